// The memo on the real X server: typing goes in, and a paste from an empty
// clipboard, by key or by the middle button, leaves the program running; text
// dragged over it from another program.
#include "ChildProcess.h"
#include "DesktopFixture.h"

#include <QTest>

#include <string>

using namespace Layout;

TEST_F(DesktopTest, PastingIntoTheMemoFromAnEmptyClipboardDoesNoHarm)
{
    ASSERT_EQ(X.EmptyClipboards(), "");
    ASSERT_TRUE(StartProgram("memo-paste.log"));
    const QImage before = Shot();
    const QPoint inMemo(Memo.left() + 40, Memo.top() + 40);

    ASSERT_EQ(X.Click(FWindow, inMemo), "");
    ASSERT_EQ(X.Type("xyz"), "");
    EXPECT_TRUE(QTest::qWaitFor([&] { return Shot().copy(Memo) != before.copy(Memo); }, 5000))
        << "the typed text did not appear in the memo";

    for (const char* paste : {"ctrl+v", "shift+Insert"}) {
        ASSERT_EQ(X.Key(paste), "");
        QTest::qWait(300);
        ASSERT_TRUE(FProgram->Running()) << "the program ended on " << paste;
    }
    ASSERT_EQ(X.Click(FWindow, inMemo, 2), "");
    QTest::qWait(300);
    ASSERT_TRUE(FProgram->Running()) << "the program ended on a middle click";

    // Still in use: Search shows a record.
    ClickButton(SearchTop);
    EXPECT_TRUE(QTest::qWaitFor([this] { return State().SilverCount() > 0; }, 5000))
        << "Search did nothing after the pastes";
}

// Text dragged from another program over the memo: the window fetches it
// once for the whole drag (Qt's text box fetched all of it on each move, and
// a text of 10 MB froze the window for seconds), takes a text of a usual
// size, and refuses one too large for the memo; the window stays in use.
TEST_F(DesktopTest, TextDraggedOverTheMemoIsFetchedOnceAndAHugeOneRefused)
{
    const struct {
        const char* Name;
        long long Bytes;
        const char* Outcome;
    } cases[] = {{"UsualText", 100 * 1000, "taken"}, {"HugeText", 10 * 1000 * 1000, "refused"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        FProgram.reset();
        ASSERT_TRUE(StartProgram(std::string("memo-drag-") + c.Name + ".log"));
        const QImage before = Shot();
        TProcessOptions options;
        options.SetEnv = {{"QT_QPA_PLATFORM", "xcb"}};
        TChildProcess source(DRAVOSH_DRAG_SOURCE, {"--text=" + std::to_string(c.Bytes)}, options);
        ASSERT_TRUE(source.Started());
        TXWindow sourceWindow = 0;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (sourceWindow = X.FirstWindowOf(source.Pid())) != 0; }, 10000))
            << "the drag source did not appear";
        QTest::qWait(300); // until it takes the press
        ASSERT_EQ(X.Drag(sourceWindow, QPoint(100, 60), FWindow, QPoint(Memo.left() + 60, Memo.top() + 200)), "");
        ASSERT_TRUE(source.WaitForExit(30000));
        EXPECT_EQ(source.Result().Out, std::string(c.Outcome) + "\nfetched: 1\n");
        if (std::string(c.Outcome) == "taken") {
            EXPECT_TRUE(QTest::qWaitFor([&] { return Shot().copy(Memo) != before.copy(Memo); }, 5000))
                << "the text did not go into the memo";
        }
        // Still in use: Search shows a record.
        ClickButton(SearchTop);
        EXPECT_TRUE(QTest::qWaitFor([this] { return State().SilverCount() > 0; }, 5000))
            << "Search did nothing after the drag";
    }
}
