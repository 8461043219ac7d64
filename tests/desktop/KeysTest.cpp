// The keyboard on the real window: the frame round the board's current cell
// as the screen shows it, and each command's key against its button.
#include "DesktopFixture.h"

#include <QElapsedTimer>
#include <QTest>

#include <functional>
#include <ostream>
#include <string>

using namespace Layout;

namespace {

// Pixels of the cell's outermost ring that are not the cell's white.
int FramePixels(const QImage& Client, int Col, int Row)
{
    const QRect cell(CellLeft(Col), CellTop(Row), CellSize, CellSize);
    return CountIn(Client, cell, [](QRgb) { return true; }) -
           CountIn(Client, cell.adjusted(1, 1, -1, -1), [](QRgb) { return true; }) -
           CountIn(Client, cell, IsWhite) + CountIn(Client, cell.adjusted(1, 1, -1, -1), IsWhite);
}

// Frame pixels anywhere on the board.
int FramePixelsOnBoard(const QImage& Client)
{
    int n = 0;
    for (int col = 0; col < Cols; ++col)
        for (int row = 0; row < Rows; ++row)
            n += FramePixels(Client, col, row);
    return n;
}

} // namespace

TEST_F(DesktopTest, TheBoardsCurrentCellIsFramedWhileTheBoardHasTheFocus)
{
    ASSERT_TRUE(StartProgram("cursor-program.log"));
    // At start the board has the focus, and its first cell is framed.
    const int ring = 4 * (CellSize - 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return FramePixels(Shot(), 0, 0) == ring; }, 5000))
        << "no frame round column 1, row 1 at start-up: " << FramePixels(FLastShot, 0, 0) << " of " << ring;
    Keep(FLastShot, "cursor-at-start.png");
    EXPECT_EQ(FramePixelsOnBoard(FLastShot), ring) << "a frame round another cell too";

    ASSERT_EQ(X.Key("Right"), "");
    EXPECT_TRUE(QTest::qWaitFor([&] { return FramePixels(Shot(), 1, 0) == ring; }, 5000))
        << "no frame round column 2, row 1: " << FramePixels(FLastShot, 1, 0) << " of " << ring << " pixels";
    Keep(FLastShot, "cursor-after-right.png");
    EXPECT_EQ(FramePixelsOnBoard(FLastShot), ring) << "a frame round another cell too";

    ASSERT_EQ(X.Key("Tab"), "");
    EXPECT_TRUE(QTest::qWaitFor([&] { return FramePixelsOnBoard(Shot()) == 0; }, 5000))
        << "the frame stayed after the focus left the board";
    Keep(FLastShot, "cursor-after-tab.png");
    ExpectPlainBoard(FLastShot, "after the focus left");
}

namespace {

// One command, given by its key or by its button.
struct TCommandKey {
    const char* Name;
    const char* Key; // as xdotool names it
    int ButtonTop;   // its button, or 0 for the window's close
    bool SearchFirst; // a search has shown its record before the command
    // What shows that the command ran, on the window after it.
    std::function<bool(const TWindowState& After, const QImage& Shot, const QImage& Before)> Done;
};

struct TKeyCase {
    TCommandKey Command;
    bool ByKey;
};

void PrintTo(const TKeyCase& C, std::ostream* Out) { *Out << C.Command.Name << (C.ByKey ? " by key" : " by button"); }

const TCommandKey Commands[] = {
    {"Search", "ctrl+f", SearchTop, false,
     [](const TWindowState& s, const QImage&, const QImage&) {
         return s.Silver == CellsOf(FinalRecordSquares) && s.Lines == 21 && s.AllButtonsEnabled();
     }},
    {"Reset", "ctrl+r", ResetTop, true,
     [](const TWindowState& s, const QImage&, const QImage&) { return s.SilverCount() == 0 && s.Lines == 0; }},
    {"RandomBoard", "ctrl+n", RandomTop, false,
     [](const TWindowState& s, const QImage& Shot, const QImage& Before) {
         return s.SilverCount() == 0 && s.Lines == 0 && s.CellsWithNumbers == Cols * Rows &&
                Shot.copy(Grid) != Before.copy(Grid);
     }},
};

class CommandKeyTest : public DesktopTest, public testing::WithParamInterface<TKeyCase> {};

} // namespace

TEST_P(CommandKeyTest, DoesWhatItsButtonDoes)
{
    const TCommandKey& command = GetParam().Command;
    const std::string name = std::string(command.Name) + (GetParam().ByKey ? "-key" : "-button");
    ASSERT_TRUE(StartProgram("command-" + name + ".log"));
    if (command.SearchFirst) {
        ClickButton(SearchTop);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const TWindowState s = State();
                return s.Lines == 21 && s.AllButtonsEnabled();
            },
            30000));
    }
    const QImage before = Shot();
    if (GetParam().ByKey)
        ASSERT_EQ(X.Key(command.Key), "");
    else
        ClickButton(command.ButtonTop);
    EXPECT_TRUE(QTest::qWaitFor([&] { return command.Done(State(), FLastShot, before); }, 30000))
        << Describe(ReadWindow(FLastShot));
    Keep(FLastShot, "command-" + name + ".png");
}

INSTANTIATE_TEST_SUITE_P(EachCommand, CommandKeyTest,
                         testing::Values(TKeyCase{Commands[0], true}, TKeyCase{Commands[0], false},
                                         TKeyCase{Commands[1], true}, TKeyCase{Commands[1], false},
                                         TKeyCase{Commands[2], true}, TKeyCase{Commands[2], false}),
                         [](const testing::TestParamInfo<TKeyCase>& I) {
                             return std::string(I.param.Command.Name) + (I.param.ByKey ? "ByKey" : "ByButton");
                         });

TEST_F(DesktopTest, CtrlPPrintsAsPrintGridDoes)
{
    // With no print service the error message shows, as after a click.
    TXLaunch launch;
    launch.SetEnv = {{"CUPS_SERVER", Artefact("no-print-server.sock")}};
    launch.UnsetEnv = {"PRINTER", "LPDEST"};
    ASSERT_TRUE(StartProgram("ctrl-p-program.log", launch));
    ASSERT_EQ(X.Key("ctrl+p"), "");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !MessageBoxes().empty(); }, 10000))
        << "no message box after Ctrl+P without a printer";
    Keep(X.Screenshot(), "ctrl-p-message.png");
}

TEST_F(DesktopTest, CtrlQDuringASearchClosesTheWindowWithinASecond)
{
    ASSERT_TRUE(StartProgram("ctrl-q-program.log"));
    const qint64 pid = FProgram->Pid();
    ClickButton(SearchTop);
    ASSERT_TRUE(QTest::qWaitFor([&] { return State().Lines > 0; }, 10000));
    QElapsedTimer clock;
    ASSERT_EQ(X.Key("ctrl+q"), "");
    clock.start();
    // The search is abandoned: the window goes at once and the program ends.
    EXPECT_TRUE(QTest::qWaitFor([&] { return X.WindowsOf(pid).empty(); }, WindowGoneBoundMs()))
        << "the window is still on the screen " << WindowGoneBoundMs() << " ms after Ctrl+Q";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !FProgram->Running(); }, 5000)) << "the program did not end after Ctrl+Q";
    EXPECT_EQ(FProgram->Process().Result().Status, 0);
}

TEST_F(DesktopTest, EscapeDuringASearchShowsTheFinalRecordAtOnce)
{
    ASSERT_TRUE(StartProgram("escape-program.log"));
    ClickButton(SearchTop);
    ASSERT_TRUE(QTest::qWaitFor([&] { return State().Lines > 0; }, 10000));
    ASSERT_EQ(X.Key("Escape"), "");
    // Six records a second apart would take five seconds more.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QImage shot = X.Grab(FWindow);
            return !shot.isNull() && ReadWindow(shot).Silver == CellsOf(FinalRecordSquares);
        },
        1500))
        << "the final record did not show at once after Escape";
    EXPECT_TRUE(QTest::qWaitFor([&] { return State().SearchEnabled; }, 2000))
        << "the search did not end after Escape";
}
