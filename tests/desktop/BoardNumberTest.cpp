// Board Number… on a real X server: Ctrl+G, a number typed, Enter; what is
// no board number is refused and the dialog stays.
#include "ChildProcess.h"
#include "DesktopFixture.h"
#include "WindowLayout.h"

#include <QTest>

#include <string>

namespace {

class BoardNumberTest : public DesktopTest {};

// The board numbered Number as the solver deals it, eight numbers a line.
std::string SolverBoard(unsigned Number)
{
    const TProcessResult dealt = RunProcess(DRAVOSH_SOLVER, {"--random", "--seed", std::to_string(Number), "--grade"});
    EXPECT_EQ(dealt.Status, 0) << dealt.Err;
    return dealt.Out.substr(0, dealt.Out.find("\n\n") + 1);
}

} // namespace

TEST_F(BoardNumberTest, ATypedNumberDealsThatBoard)
{
    ASSERT_TRUE(StartProgram("board-number.log"));
    ASSERT_EQ(X.Key("ctrl+g"), "");
    ASSERT_TRUE(QTest::qWaitFor([&] { return MessageBoxes().size() == 1; }, 5000)) << "no dialog";
    const TXWindow dialog = MessageBoxes().front();
    EXPECT_EQ(X.Title(dialog), "Board Number");
    QTest::qWait(300);
    ASSERT_EQ(X.Type("12a"), "");
    ASSERT_EQ(X.Key("Return"), "");
    QTest::qWait(700);
    EXPECT_EQ(MessageBoxes().size(), 1u) << "the dialog took 12a";
    Keep(X.Grab(dialog), "board-number-refused.png");
    ASSERT_EQ(X.Key("ctrl+a"), "");
    ASSERT_EQ(X.Type("0042"), "");
    ASSERT_EQ(X.Key("Return"), "");
    ASSERT_TRUE(QTest::qWaitFor([&] { return MessageBoxes().empty(); }, 5000)) << "the dialog stayed";
    // The keys to the window again, as a window manager gives them.
    ASSERT_EQ(X.Click(FWindow, Layout::ClearSpot), "");
    QTest::qWait(300);
    ASSERT_EQ(X.Key("ctrl+c"), "");
    const std::string expected = "# Board 42\n" + SolverBoard(42);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ClipboardText().rfind(expected, 0) == 0; }, 5000))
        << "the clipboard holds:\n" << ClipboardText() << "\nnot:\n" << expected;
}
