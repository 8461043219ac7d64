// The keyboard user's window: the commands' keys, the frame round the board's
// current cell, where the focus goes during a search, what screen readers are
// told of each command's outcome, and the pause that keeps the window alive.
#include "BuiltInRecords.h"
#include "Colours.h"
#include "GridGeometry.h"
#include "TAnnouncer.h"
#include "WindowFixture.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPainter>
#include <QTest>

#include <cstdio>
#include <QTimer>

#include <utility>

namespace {

class KeysTest : public WindowTest {
protected:
    // A key to the window, as the user presses it; a button's key presses it
    // a moment later, so the events are handled until then, and a search it
    // starts from an idle window to its end.
    void Press(Qt::Key Key)
    {
        const bool idle = Button("SearchBtn")->isEnabled();
        QTest::keyClick(&Form, Key, Qt::ControlModifier);
        QTest::qWait(250);
        if (idle && Form.isVisible())
            WaitUntilIdle();
    }

    // The texts that screen readers were given as notices, oldest first.
    QStringList Notices()
    {
        QStringList texts;
        for (const TNotice* notice : Form.findChildren<TNotice*>()) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(const_cast<TNotice*>(notice));
            EXPECT_EQ(a->role(), QAccessible::Notification);
            EXPECT_TRUE(notice->isVisible());
            texts << a->text(QAccessible::Name);
        }
        return texts;
    }

    // Handles what is waiting, so that the notices of a command are shown.
    static void Settle() { QCoreApplication::processEvents(); }

    // The pixels of one cell's edges (left, right, top and bottom middles)
    // and its inside, in the grid as it is drawn now.
    struct TCellLook {
        QRgb Edge[4];
        QRgb Inside;
    };
    TCellLook Look(int Col, int Row)
    {
        const QImage image = Grid()->grab().toImage();
        const int left = ScreenGrid.CellStart(Col);
        const int top = ScreenGrid.CellStart(Row);
        const int last = ScreenGrid.Cell - 1;
        return {{image.pixel(left, top + 12), image.pixel(left + last, top + 12), image.pixel(left + 12, top),
                 image.pixel(left + 12, top + last)},
                image.pixel(left + 20, top + 20)};
    }
    static QRgb Highlight() { return QApplication::palette().color(QPalette::Active, QPalette::Highlight).rgb(); }
    void ExpectFramed(int Col, int Row, const char* When)
    {
        const TCellLook look = Look(Col, Row);
        for (const QRgb edge : look.Edge)
            EXPECT_EQ(DescribePixel(edge), DescribePixel(Highlight())) << When << ": cell " << Col + 1 << "," << Row + 1;
        EXPECT_EQ(DescribePixel(look.Inside), DescribePixel(White.rgb())) << When;
    }
    // No frame anywhere: every cell's edges white.
    void ExpectNoFrame(const char* When)
    {
        for (int col = 0; col < BoardSize; ++col)
            for (int row = 0; row < BoardSize; ++row)
                for (const QRgb edge : Look(col, row).Edge)
                    ASSERT_EQ(DescribePixel(edge), DescribePixel(White.rgb()))
                        << When << ": cell " << col + 1 << "," << row + 1;
    }
};

} // namespace

TEST_F(KeysTest, TheCurrentCellIsFramedWheneverTheBoardHasTheFocus)
{
    // From start-up on: the board has the focus first.
    ASSERT_EQ(QApplication::focusWidget(), Grid());
    ExpectFramed(0, 0, "at start");

    QTest::keyClick(Grid(), Qt::Key_Right);
    QTest::keyClick(Grid(), Qt::Key_Down);
    ExpectFramed(1, 1, "after Right, Down");
    QTest::keyClick(Grid(), Qt::Key_End);
    ExpectFramed(7, 1, "after End");
    EXPECT_EQ(DescribePixel(Look(1, 1).Edge[0]), DescribePixel(White.rgb())) << "the frame moved with the cell";

    // Not on paper.
    QImage paper(ScreenGridSide, ScreenGridSide, QImage::Format_RGB32);
    paper.fill(Qt::black);
    {
        QPainter painter(&paper);
        Grid()->PaintTo(painter, 0, 0, Grid()->ScreenLayout());
    }
    EXPECT_EQ(DescribePixel(paper.pixel(ScreenGrid.CellStart(7), ScreenGrid.CellStart(1) + 12)),
              DescribePixel(White.rgb()))
        << "the frame on paper";

    // Gone with the focus, and back with it.
    Button("SearchBtn")->setFocus(Qt::TabFocusReason);
    ExpectNoFrame("after the focus left");
    Grid()->setFocus(Qt::BacktabFocusReason);
    ExpectFramed(7, 1, "with the focus back");
    QTest::keyClick(Grid(), Qt::Key_Home);
    ExpectFramed(0, 1, "after Home");
}

TEST_F(KeysTest, EachButtonsKeyDoesWhatTheButtonDoes)
{
    // Ctrl+F searches: six records, the last one stays.
    Press(Qt::Key_F);
    EXPECT_EQ(Pauses.size(), BuiltInRecordCount);
    EXPECT_EQ(ListLines().size(), 21u);
    // Ctrl+R forgets it.
    Press(Qt::Key_R);
    EXPECT_TRUE(ListLines().empty());
    EXPECT_TRUE(SilverCells().empty());
    EXPECT_EQ(Grid()->CellText(4, 0), "24");
    // Ctrl+N deals a new board.
    Press(Qt::Key_N);
    int same = 0;
    for (int col = 0; col < BoardSize; ++col)
        for (int row = 0; row < BoardSize; ++row)
            same += Grid()->CellText(col, row) == std::to_string(DefaultBoard[col][row]);
    EXPECT_LT(same, 20) << "the board was not replaced";
    // Ctrl+P prints; with no printer reachable the error is shown.
    qputenv("CUPS_SERVER", "/nonexistent/print-server.sock");
    Press(Qt::Key_P);
    qunsetenv("CUPS_SERVER");
    EXPECT_EQ(Errors.size(), 1u) << "Print Grid's key printed nothing";
    // Ctrl+Q closes the window.
    Press(Qt::Key_Q);
    EXPECT_FALSE(Form.isVisible());
}

TEST_F(KeysTest, ScreenReadersAreToldTheKeysAsTheButtonsShortcuts)
{
    const std::pair<const char*, const char*> keys[] = {
        {"SearchBtn", "Ctrl+F"}, {"ResetBtn", "Ctrl+R"}, {"NewBtn", "Ctrl+N"}, {"PrintBtn", "Ctrl+P"}};
    for (const auto& [button, key] : keys) {
        QAccessibleActionInterface* action = QAccessible::queryAccessibleInterface(Button(button))->actionInterface();
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->keyBindingsForAction(QAccessibleActionInterface::pressAction()), QStringList{key})
            << button;
    }
}

TEST_F(KeysTest, TheKeysOfDisabledCommandsDoNothingDuringASearch)
{
    bool closedEarly = false;
    OnPause = [&] {
        QTest::keyClick(&Form, Qt::Key_N, Qt::ControlModifier);
        QTest::keyClick(&Form, Qt::Key_R, Qt::ControlModifier);
        QTest::keyClick(&Form, Qt::Key_F, Qt::ControlModifier);
        QTest::qWait(150);
        closedEarly = closedEarly || !Form.isVisible();
    };
    Click("SearchBtn");
    OnPause = nullptr;
    QTest::qWait(250); // a key's press would come now
    EXPECT_EQ(Pauses.size(), BuiltInRecordCount) << "a second search ran";
    EXPECT_EQ(ListLines().size(), 21u) << "the result was cleared";
    EXPECT_EQ(Grid()->CellText(0, 0), "6") << "a new board was dealt";
    EXPECT_FALSE(closedEarly);
}

// A button's key presses it at once: whatever comes after the key acts
// after its command, whatever the delay between them.
TEST_F(KeysTest, KeysActInTheOrderPressed)
{
    // Escape right after Ctrl+F finishes the search Ctrl+F started: no pause.
    QTest::keyClick(&Form, Qt::Key_F, Qt::ControlModifier);
    QTest::keyClick(&Form, Qt::Key_Escape);
    WaitUntilIdle();
    EXPECT_EQ(Pauses.size(), 0u) << "pauses after Escape";
    EXPECT_EQ(ListLines().size(), 21u) << "the final record is not on show";
    EXPECT_EQ(Notices().back(), "Search finished: the longest path has 20 squares");

    // Ctrl+N before a click on Search: the search is of the new board.
    Pauses.clear();
    QTest::keyClick(&Form, Qt::Key_N, Qt::ControlModifier);
    Click("SearchBtn");
    OnPause = nullptr;
    EXPECT_NE(Grid()->CellText(0, 0) + Grid()->CellText(1, 0) + Grid()->CellText(2, 0), "6818")
        << "the built-in board was searched";
    ASSERT_FALSE(ListLines().empty());
    // The list's first square is the new board's: its value as the grid shows it.
    int index = 0, col = 0, row = 0, value = 0;
    ASSERT_EQ(std::sscanf(ListLines()[1].c_str(), "%d  - (%d,%d), %d", &index, &col, &row, &value), 4);
    EXPECT_EQ(std::to_string(value), Grid()->CellText(col - 1, row - 1));
}

TEST_F(KeysTest, CtrlQDuringASearchClosesTheWindowAtOnceAndAbandonsTheSearch)
{
    std::size_t records = 0;
    OnPause = [&] {
        if (++records == 2)
            QTest::keyClick(&Form, Qt::Key_Q, Qt::ControlModifier);
    };
    QTest::mouseClick(Button("SearchBtn"), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Form.isVisible(); }, 1000)) << "the window is still open";
    EXPECT_EQ(records, 2u);
    QTest::qWait(300);
    EXPECT_EQ(Pauses.size(), 2u) << "the search went on after the close";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the hourglass stayed";
    OnPause = nullptr;
}

TEST_F(KeysTest, EscapeFinishesASearchAtOnceWithItsFinalRecord)
{
    // In the computing before the first record, and in the pauses after the
    // first and the third.
    for (const std::size_t at : {std::size_t{0}, std::size_t{1}, std::size_t{3}}) {
        SCOPED_TRACE("Escape after record " + std::to_string(at));
        Pauses.clear();
        std::size_t records = 0;
        OnPause = [&] {
            if (++records == at)
                QTest::keyClick(&Form, Qt::Key_Escape);
        };
        QTest::mouseClick(Button("SearchBtn"), Qt::LeftButton);
        if (at == 0)
            QTest::keyClick(&Form, Qt::Key_Escape);
        WaitUntilIdle();
        OnPause = nullptr;
        EXPECT_EQ(Pauses.size(), at) << "pauses after Escape";
        EXPECT_EQ(ListLines().size(), 21u) << "the final record is not on show";
        EXPECT_EQ(SilverCells(), CellsFromOne(FinalRecordSquares));
        EXPECT_EQ(Notices().back(), "Search finished: the longest path has 20 squares");
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

TEST_F(KeysTest, SearchDisabledUnderTheFocusGivesItToTheResultList)
{
    QWidget* focusDuringSearch = nullptr;
    OnPause = [&] { focusDuringSearch = QApplication::focusWidget(); };
    Button("SearchBtn")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Button("SearchBtn"), Qt::Key_Space);
    WaitUntilIdle();
    OnPause = nullptr;
    EXPECT_EQ(focusDuringSearch, List());
    EXPECT_EQ(QApplication::focusWidget(), List()) << "the focus stays where the search put it";

    // Elsewhere it stays where it is.
    Grid()->setFocus(Qt::TabFocusReason);
    OnPause = [&] { focusDuringSearch = QApplication::focusWidget(); };
    Press(Qt::Key_F);
    OnPause = nullptr;
    EXPECT_EQ(focusDuringSearch, Grid());
}

TEST_F(KeysTest, ScreenReadersAreToldEachRecordTheEndAndEachCommandsOutcome)
{
    Click("SearchBtn");
    Settle();
    EXPECT_EQ(Notices(), (QStringList{"Longest path so far: 12 squares", "Longest path so far: 15 squares",
                                      "Longest path so far: 17 squares", "Longest path so far: 18 squares",
                                      "Longest path so far: 19 squares", "Longest path so far: 20 squares",
                                      "Search finished: the longest path has 20 squares"}));
    Click("ResetBtn");
    Settle();
    EXPECT_EQ(Notices().back(), "Result cleared");
    const qsizetype before = Form.findChildren<TNotice*>().size();
    Click("NewBtn");
    Settle();
    EXPECT_EQ(Notices().back(), "New board") << "one notice for the new board, not Reset's as well";
    EXPECT_EQ(Notices().at(Notices().size() - 2), "Result cleared");
    EXPECT_LE(Form.findChildren<TNotice*>().size(), before + 1);

    // A board with no path: the end says so.
    for (int col = 0; col < BoardSize; ++col)
        for (int row = 0; row < BoardSize; ++row)
            Grid()->SetCellText(col, row, "5");
    Click("SearchBtn");
    Settle();
    EXPECT_EQ(Notices().back(), "Search finished: no path found");
}

TEST(PauseTest, ThePauseLetsTheWindowsEventsRunUntilItsTimeHasPassed)
{
    // The real pause, no seam: a timer due meanwhile fires before its end.
    bool fired = false;
    QTimer::singleShot(100, [&] { fired = true; });
    QElapsedTimer clock;
    clock.start();
    QObject context;
    QEventLoop loop;
    qint64 endedAt = -1;
    bool firedBefore = false;
    TApplication::Instance().After(400, context, [&] {
        endedAt = clock.elapsed();
        firedBefore = fired;
        loop.quit();
    });
    EXPECT_EQ(endedAt, -1) << "the pause blocked the window";
    loop.exec();
    EXPECT_TRUE(firedBefore) << "the window's events waited for the end of the pause";
    EXPECT_GE(endedAt, 400) << "the pause was cut short";
}
