// Print Grid with no print service to reach: the program's own message box on
// the real screen, closed with Enter, and the window as it was and in use.
#include "DesktopFixture.h"

#include <QTest>

#include <algorithm>

using namespace Layout;

TEST_F(DesktopTest, PrintGridWithoutAPrinterShowsAMessageAndTheWindowStaysInUse)
{
    TXLaunch launch;
    launch.SetEnv = {{"CUPS_SERVER", Artefact("no-print-server.sock")}};
    launch.UnsetEnv = {"PRINTER", "LPDEST"};
    ASSERT_TRUE(StartProgram("no-printer-program.log", launch));
    // Without the board's keyboard frame, which the click on Print Grid
    // takes away.
    ASSERT_EQ(TakeFocusOffTheBoard(), "");
    const QImage before = Shot();

    ClickButton(PrintTop);

    // The error display: a message box of the program's own, over the window.
    TXWindow box = 0;
    const auto findBox = [&] {
        for (TXWindow w : X.WindowsOf(FProgram->Pid()))
            if (w != FWindow)
                box = w;
        return box != 0;
    };
    ASSERT_TRUE(QTest::qWaitFor(findBox, 10000)) << "no message box appeared after Print Grid without a printer";
    // It shows its message (dark text) once it has painted.
    const auto showsText = [&] {
        const QImage shot = X.Grab(box);
        return !shot.isNull() && CountIn(shot, shot.rect(), IsInk) > 0;
    };
    EXPECT_TRUE(QTest::qWaitFor(showsText, 5000)) << "the message box shows no text";
    Keep(X.Screenshot(), "no-printer-message.png");
    EXPECT_EQ(X.Title(box), "Dravosh Paths");

    // Enter closes it (the box has the focus); the window is as it was and
    // still answers.
    ASSERT_EQ(X.Key("Return"), "");
    const auto boxGone = [&] {
        const std::vector<TXWindow> windows = X.WindowsOf(FProgram->Pid());
        return std::find(windows.begin(), windows.end(), box) == windows.end();
    };
    EXPECT_TRUE(QTest::qWaitFor(boxGone, 5000)) << "the message box did not close";
    ASSERT_TRUE(FProgram->Running());

    // The board and the list as they were (the button clicked last may show
    // its focus now); the spot where the box stood repaints a moment later.
    const auto asBefore = [&] {
        const QImage now = Shot();
        return now.copy(Grid) == before.copy(Grid) && now.copy(List) == before.copy(List);
    };
    EXPECT_TRUE(QTest::qWaitFor(asBefore, 5000)) << "the board or the list changed";
    Keep(X.Screenshot(), "no-printer-after.png");

    ClickButton(SearchTop);
    EXPECT_TRUE(QTest::qWaitFor([this] { return State().SilverCount() > 0; }, 5000))
        << "Search did nothing after the message";
}
