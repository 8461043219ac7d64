// The memo on the real X server: typing goes in, and a paste from an empty
// clipboard, by key or by the middle button, leaves the program running.
#include "DesktopFixture.h"

#include <QTest>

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
