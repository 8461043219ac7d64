// The memo on the real X server: typing goes in, and a paste from an empty
// clipboard, by key or by the middle button, leaves the program running; text
// dragged over it from another program.
#include "ChildProcess.h"
#include "DesktopFixture.h"
#include "DragFromSource.h"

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
        TProcessResult source;
        ASSERT_NO_FATAL_FAILURE(DragFromSource(X, {"--text=" + std::to_string(c.Bytes)}, FWindow,
                                               QPoint(Memo.left() + 60, Memo.top() + 200), 30000, source));
        EXPECT_EQ(source.Out, std::string(c.Outcome) + "\nfetched: 1\n");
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
