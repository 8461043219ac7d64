// The window at twice its size on a real X server, as a user sets it with
// Ctrl+= and finds it again at the next start; on a screen large enough for
// it (DRAVOSH_XVFB_SCREEN), the window growing from its place.
#include "DesktopFixture.h"
#include "WindowLayout.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace Layout;

const QColor WhiteSquare(255, 255, 255);
const QColor SilverLine(192, 192, 192);

class ZoomTest : public DesktopTest {
protected:
    // The client area's width, once it is Width.
    bool WidthBecomes(TXWindow Window, int Width)
    {
        return QTest::qWaitFor([&] { return X.ClientRect(Window).width() == Width; }, 5000);
    }
};

} // namespace

TEST_F(ZoomTest, TwiceTheSizeAndAgainAtTheNextStart)
{
    const QTemporaryDir settings;
    ASSERT_TRUE(settings.isValid());
    TXLaunch launch;
    launch.SetEnv = {{"XDG_CONFIG_HOME", settings.path().toStdString()}};
    ASSERT_TRUE(StartProgram("zoom-first.log", launch));
    // 125, 150, 175, 200 %.
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(X.Key("ctrl+equal"), "");
    ASSERT_TRUE(WidthBecomes(FWindow, 2 * ClientWidth)) << X.ClientRect(FWindow).width();
    QTest::qWait(500);
    const QImage shot = Shot();
    Keep(shot, "zoom-200.png");
    // Below the menu bar, twice the area the controls have at 100 %.
    const int bar = shot.height() - 2 * AreaHeight;
    EXPECT_GE(bar, 2 * MenuBarHeight - 6);
    EXPECT_LE(bar, 2 * MenuBarHeight + 6);
    // A point of the area at 100 %, at twice the size.
    const auto at = [bar](int X100, int Y100) { return QPoint(2 * X100, bar + 2 * (Y100 - AreaTop)); };
    for (int col = 0; col < Cols; ++col)
        for (int row = 0; row < Rows; ++row) {
            // The bottom right of each square, clear of its number: white;
            // the grid line after it: silver, two pixels wide.
            const QPoint inside = at(CellLeft(col) + CellSize - 3, CellTop(row) + CellSize - 3);
            EXPECT_EQ(shot.pixelColor(inside), WhiteSquare) << col + 1 << "," << row + 1;
            const QPoint line = at(CellLeft(col) + CellSize, CellTop(row) + CellSize / 2);
            EXPECT_EQ(shot.pixelColor(line), SilverLine) << col + 1 << "," << row + 1;
            EXPECT_EQ(shot.pixelColor(line + QPoint(1, 0)), SilverLine) << col + 1 << "," << row + 1;
        }
    EXPECT_EQ(shot.pixelColor(at(Memo.right() - 10, Memo.bottom() - 10)), QColor(255, 255, 0)) << "the memo";
    ASSERT_EQ(X.RequestClose(FWindow), "");
    ASSERT_TRUE(FProgram->Process().WaitForExit(10000));

    // The next start opens at twice the size; Ctrl+0 brings it back.
    launch.LogFile = Artefact("zoom-next.log");
    TXProgram next(ProgramPath(), launch);
    ASSERT_TRUE(next.Started());
    const TXWindow window = X.WaitForWindowOf(next.Process(), 15000);
    ASSERT_NE(window, 0u);
    EXPECT_TRUE(WidthBecomes(window, 2 * ClientWidth)) << X.ClientRect(window).width();
    ASSERT_EQ(X.Key("ctrl+0"), "");
    EXPECT_TRUE(WidthBecomes(window, ClientWidth)) << X.ClientRect(window).width();
    EXPECT_TRUE(QTest::qWaitFor([&] { return X.ClientRect(window).height() == ClientHeight; }, 5000));
    ASSERT_EQ(X.RequestClose(window), "");
    EXPECT_TRUE(next.Process().WaitForExit(10000));
}
