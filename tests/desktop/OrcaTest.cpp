// The real program heard through Debian's Orca: what Orca speaks (one line an
// utterance, as its speech-dispatcher voice writes them) while the user works
// the window with real keys and clicks. Run by with-orca.sh, which starts the
// screen reader's session; without it the test fails. Each test starts the
// program afresh: what comes first after the start (the first record, the
// first move) is what a screen reader most easily misses.
#include "BuiltInRecords.h"
#include "ChildProcess.h"
#include "DesktopFixture.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace Layout;

namespace {

std::vector<std::string> ReadLines(const std::string& Path)
{
    std::vector<std::string> lines;
    std::ifstream in(Path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string Joined(const std::vector<std::string>& Lines)
{
    std::ostringstream out;
    for (const std::string& line : Lines)
        out << "  '" << line << "'\n";
    return out.str();
}

// Orca's echo of a modifier key pressed ("left control "), which depends on
// its key echo setting, not on the program.
bool KeyEcho(const std::string& Line) { return Line.rfind("left ", 0) == 0 || Line.rfind("right ", 0) == 0; }

class OrcaTest : public DesktopTest {
protected:
    void SetUp() override
    {
        DesktopTest::SetUp();
        const char* spoken = std::getenv("DRAVOSH_SPOKEN");
        ASSERT_TRUE(spoken && *spoken) << "no screen reader session: run the test under tests/desktop/with-orca.sh";
        FSpoken = spoken;
        // What Orca said before this test (for an earlier one) is not heard.
        FSeen = ReadLines(FSpoken).size();
    }

    // Starts the program, its output into a log named after the test, and
    // waits until Orca has read the board's first cell, which has the focus
    // at start.
    void StartHeard()
    {
        const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        ASSERT_TRUE(StartProgram("orca-" + name + ".log"));
        SpokenUntil("column 1, row 1.");
    }

    // A real click in the middle of Square, (column, row) counted from 1.
    void ClickSquare(std::pair<int, int> Square)
    {
        const QPoint middle(CellLeft(Square.first - 1) + CellSize / 2, CellTop(Square.second - 1) + CellSize / 2);
        ASSERT_EQ(X.Click(FWindow, middle), "");
    }

    // What Orca has spoken since the last call, key echoes left out.
    std::vector<std::string> NewUtterances()
    {
        const std::vector<std::string> all = ReadLines(FSpoken);
        std::vector<std::string> fresh = std::exchange(FKept, {});
        for (std::size_t i = FSeen; i < all.size(); ++i)
            if (!KeyEcho(all[i]))
                fresh.push_back(all[i]);
        FSeen = all.size();
        return fresh;
    }

    // Waits until Orca has spoken Last (since the last call), then gives all
    // it spoke up to and including it; what it said after is dropped.
    std::vector<std::string> SpokenUntil(const std::string& Last, int TimeoutMs = 20000)
    {
        return SpokenUntilLine([&](const std::string& Line) { return Line == Last; }, "'" + Last + "'", TimeoutMs);
    }

    // The same up to the first line that starts with Start.
    std::vector<std::string> SpokenUntilStarting(const std::string& Start, int TimeoutMs = 20000)
    {
        return SpokenUntilLine([&](const std::string& Line) { return Line.rfind(Start, 0) == 0; },
                               "a line starting '" + Start + "'", TimeoutMs);
    }

    // The same, but what Orca said after Last is kept for the next call.
    std::vector<std::string> SpokenUntilKeepingTheRest(const std::string& Last, int TimeoutMs = 20000)
    {
        return SpokenUntilLine([&](const std::string& Line) { return Line == Last; }, "'" + Last + "'", TimeoutMs,
                               true);
    }

    template <class TIsLast>
    std::vector<std::string> SpokenUntilLine(TIsLast IsLast, const std::string& What, int TimeoutMs,
                                             bool KeepTheRest = false)
    {
        std::vector<std::string> heard;
        // A miss is reported below, with what was heard instead.
        [[maybe_unused]] const bool said = QTest::qWaitFor(
            [&] {
                const std::vector<std::string> fresh = NewUtterances();
                heard.insert(heard.end(), fresh.begin(), fresh.end());
                return std::find_if(heard.begin(), heard.end(), IsLast) != heard.end();
            },
            TimeoutMs);
        const auto last = std::find_if(heard.begin(), heard.end(), IsLast);
        EXPECT_TRUE(last != heard.end()) << "Orca did not say " << What << "; it said:\n" << Joined(heard);
        const auto rest = last == heard.end() ? last : last + 1;
        if (KeepTheRest)
            FKept.assign(rest, heard.end());
        heard.erase(rest, heard.end());
        return heard;
    }

    std::string FSpoken;
    std::size_t FSeen = 0;
    std::vector<std::string> FKept; // said after the line waited for, for the next call
};

std::vector<std::string> Notifications(const std::vector<std::string>& Lines)
{
    std::vector<std::string> notices;
    for (const std::string& line : Lines)
        if (line.rfind("notification ", 0) == 0)
            notices.push_back(line);
    return notices;
}

// The places of the cells Orca read ("column 5, row 5, on your path, step 1
// of 1."), without their numbers, which it says on lines of their own.
std::vector<std::string> Places(const std::vector<std::string>& Lines)
{
    std::vector<std::string> places;
    for (const std::string& line : Lines)
        if (line.rfind("column ", 0) == 0 && line.find(", row ") != std::string::npos)
            places.push_back(line);
    return places;
}

// What a search of the built-in board says, with no path of the player's:
// each record as it is found, then the end.
const std::string SearchFinished = "notification Search finished: the longest path has 20 squares.";

std::vector<std::string> SearchNotices()
{
    std::vector<std::string> notices;
    for (std::size_t squares : RecordSquareCounts)
        notices.push_back("notification Longest path so far: " + std::to_string(squares) + " squares.");
    notices.push_back(SearchFinished);
    return notices;
}

// Searches pressed in each way a user presses Search.
class OrcaSearchTest : public OrcaTest {
protected:
    // Waits for the end of the search just pressed (How says how) and checks
    // that Orca said every record and the end, in order.
    void ExpectTheWholeSearchHeard(const std::string& How)
    {
        const std::vector<std::string> heard = SpokenUntil(SearchFinished, 60000);
        EXPECT_EQ(Notifications(heard), SearchNotices()) << How << "; all that Orca said:\n" << Joined(heard);
    }

    // Search was pressed on its button, which is disabled while the search
    // runs: the focus went on to the result list (the next control), which
    // the user can read, and the way back to Search is the control before.
    void ExpectTheFocusOnTheList()
    {
        ASSERT_EQ(X.Key("Down"), "");
        SpokenUntil(std::string(RecordHeaderLine) + ".");
        ASSERT_EQ(X.Key("shift+Tab"), "");
        SpokenUntil("Search push button.");
    }

    // Tab from the board, where the focus is at start, to Search.
    void TabToSearch()
    {
        ASSERT_EQ(X.Key("Tab"), "");
        SpokenUntil("Search push button.");
    }
};

// The player's first move by a click, with the board's focus in each state
// it can be in then.
class OrcaFirstClickTest : public OrcaTest {
protected:
    // The first two squares of the longest path, clicked one after the other.
    const std::pair<int, int> First = FinalRecordSquares[0];
    const std::pair<int, int> Second = FinalRecordSquares[1];
    const std::string FirstPlace = "column 5, row 5, on your path, step 1 of 1.";
    const std::string FirstNotice = "notification Your path: 1 square, 3 added.";
    const std::string SecondNotice = "notification Your path: 2 squares, 4 added.";

    // Clicks the first square and waits for its notice, said once; every
    // square that Orca named meanwhile is the one clicked.
    void ClickTheFirstSquare()
    {
        ClickSquare(First);
        const std::vector<std::string> heard = SpokenUntil(FirstNotice);
        EXPECT_EQ(Notifications(heard), std::vector<std::string>{FirstNotice}) << Joined(heard);
        for (const std::string& place : Places(heard))
            EXPECT_EQ(place, FirstPlace) << "a square that was not clicked; all that Orca said:\n" << Joined(heard);
    }

    // Asked where it is (Orca's Where Am I, on the keypad's Enter), Orca
    // reads the square clicked last; then the next click is heard as well.
    void ExpectTheFirstSquareCurrentAndTheNextClickHeard()
    {
        ASSERT_EQ(X.Key("KP_Enter"), "");
        SpokenUntilKeepingTheRest("column 5 of 8 row 5 of 8."); // Where Am I's own words
        EXPECT_EQ(Places(SpokenUntil(FirstPlace)), std::vector<std::string>{FirstPlace});
        ClickSquare(Second);
        const std::vector<std::string> heard = SpokenUntil(SecondNotice);
        EXPECT_EQ(Notifications(heard), std::vector<std::string>{SecondNotice}) << Joined(heard);
        for (const std::string& place : Places(heard))
            EXPECT_EQ(place, "column 5, row 4, on your path, step 2 of 2.") << Joined(heard);
    }
};

} // namespace

TEST_F(OrcaTest, OrcaSpeaksTheMovesTheRecordsTheEndAndTheCommands)
{
    // The program is started with no accessibility switch of its own: the
    // screen reader's presence turns it on.
    ASSERT_TRUE(StartProgram("orca-program.log"));
    // At start the board has the focus, and with it its first cell.
    SpokenUntil("column 1, row 1.");

    // A move along the row says the new cell's number and place; a move
    // down reads the new row (Orca's way with tables), then the place. Once.
    ASSERT_EQ(X.Key("Right"), "");
    EXPECT_EQ(SpokenUntil("column 2, row 1."), (std::vector<std::string>{"8.", "column 2, row 1."}));
    ASSERT_EQ(X.Key("Down"), "");
    EXPECT_EQ(SpokenUntil("column 2, row 2."),
              (std::vector<std::string>{"6.", "2.", "15.", "2.", "17.", "15.", "3.", "7.", "column 2, row 2."}));
    ASSERT_EQ(X.Key("End"), "");
    EXPECT_EQ(SpokenUntil("column 8, row 2."), (std::vector<std::string>{"7.", "column 8, row 2."}));

    // Play: a step, a refusal, another step, the path cleared, each one
    // notice; then a longest path clicked, and its notice.
    ASSERT_EQ(X.Key("ctrl+Home"), "");
    SpokenUntil("column 1, row 1.");
    ASSERT_EQ(X.Key("space"), "");
    EXPECT_EQ(Notifications(SpokenUntil("notification Your path: 1 square, 6 added.")),
              std::vector<std::string>{"notification Your path: 1 square, 6 added."});
    ASSERT_EQ(X.Key("shift+Down"), "");
    EXPECT_EQ(Notifications(SpokenUntil("notification 6 is already on your path.")),
              std::vector<std::string>{"notification 6 is already on your path."});
    ASSERT_EQ(X.Key("shift+Right"), "");
    EXPECT_EQ(Notifications(SpokenUntil("notification Your path: 2 squares, 8 added.")),
              std::vector<std::string>{"notification Your path: 2 squares, 8 added."});
    ASSERT_EQ(X.Key("Escape"), "");
    EXPECT_EQ(Notifications(SpokenUntil("notification Your path cleared.")),
              std::vector<std::string>{"notification Your path cleared."});
    // The longest path as a blind player plays it: to its start, then one
    // step at a time, each heard before the next.
    ASSERT_EQ(X.Key(KeysToSquare(FinalRecordSquares.front())), "");
    SpokenUntil("column 5, row 5.");
    ASSERT_EQ(X.Key("space"), "");
    SpokenUntil("notification Your path: 1 square, 3 added.");
    for (std::size_t i = 1; i < FinalRecordSquares.size(); ++i) {
        ASSERT_EQ(X.Key("shift+" + StepKey(FinalRecordSquares[i - 1], FinalRecordSquares[i])), "");
        const auto [col, row] = FinalRecordSquares[i];
        if (i + 1 < FinalRecordSquares.size())
            SpokenUntil("notification Your path: " + std::to_string(i + 1) + " squares, " +
                        std::to_string(DefaultBoard[col - 1][row - 1]) + " added.");
        else // with the time it took, or without
            SpokenUntilStarting("notification You found a longest path: 20 squares");
    }

    // Search, clicked: each record as it is found, then the end.
    ClickButton(SearchTop);
    const std::string finished = "notification Search finished: the longest path has 20 squares; yours has 20.";
    const std::vector<std::string> search = SpokenUntil(finished, 60000);
    std::vector<std::string> expected;
    for (std::size_t squares : RecordSquareCounts)
        expected.push_back("notification Longest path so far: " + std::to_string(squares) + " squares.");
    expected.push_back(finished);
    EXPECT_EQ(Notifications(search), expected) << "all that Orca said:\n" << Joined(search);

    // Reset and Random Board, by their keys: one notice each, and a board
    // dealt is that notice alone, not its 64 numbers.
    ASSERT_EQ(X.Key("ctrl+r"), "");
    EXPECT_EQ(SpokenUntil("notification Result cleared."), std::vector<std::string>{"notification Result cleared."});
    ASSERT_EQ(X.Key("ctrl+n"), "");
    EXPECT_EQ(SpokenUntil("notification New board."), std::vector<std::string>{"notification New board."});
    ASSERT_EQ(X.Key("ctrl+r"), "");
    EXPECT_EQ(SpokenUntil("notification Result cleared."), std::vector<std::string>{"notification Result cleared."})
        << "between the new board and this";

    // Ctrl+Q closes the window, and the program ends.
    ASSERT_EQ(X.Key("ctrl+q"), "");
    EXPECT_TRUE(FProgram->Process().WaitForExit(20000)) << "Ctrl+Q did not end the program";
    Keep(FLastShot, "orca-last.png");
}

TEST_F(OrcaSearchTest, AClickOnSearchIsHeardFromTheFirstRecord)
{
    ASSERT_NO_FATAL_FAILURE(StartHeard());
    ClickButton(SearchTop);
    ExpectTheWholeSearchHeard("Search clicked");
    ExpectTheFocusOnTheList();
}

TEST_F(OrcaSearchTest, SpaceOnSearchIsHeardFromTheFirstRecord)
{
    ASSERT_NO_FATAL_FAILURE(StartHeard());
    TabToSearch();
    ASSERT_EQ(X.Key("space"), "");
    ExpectTheWholeSearchHeard("Space on Search");
    ExpectTheFocusOnTheList();
}

TEST_F(OrcaSearchTest, CtrlFOnSearchIsHeardFromTheFirstRecord)
{
    ASSERT_NO_FATAL_FAILURE(StartHeard());
    TabToSearch();
    ASSERT_EQ(X.Key("ctrl+f"), "");
    ExpectTheWholeSearchHeard("Ctrl+F on Search");
    ExpectTheFocusOnTheList();
}

TEST_F(OrcaSearchTest, CtrlFOnTheBoardIsHeardFromTheFirstRecordAndTheBoardKeepsTheFocus)
{
    ASSERT_NO_FATAL_FAILURE(StartHeard());
    ASSERT_EQ(X.Key("ctrl+f"), "");
    ExpectTheWholeSearchHeard("Ctrl+F on the board");
    // The board kept the focus: the next cell is read, on the final trail.
    ASSERT_EQ(X.Key("Right"), "");
    EXPECT_EQ(Places(SpokenUntil("column 2, row 1, on the path, step 8 of 20.")),
              std::vector<std::string>{"column 2, row 1, on the path, step 8 of 20."});
}

TEST_F(OrcaFirstClickTest, OnTheBoardThatHasTheFocus)
{
    ASSERT_NO_FATAL_FAILURE(StartHeard());
    ClickTheFirstSquare();
    ExpectTheFirstSquareCurrentAndTheNextClickHeard();
}

TEST_F(OrcaFirstClickTest, ThatGivesTheBoardTheFocus)
{
    ASSERT_NO_FATAL_FAILURE(StartHeard());
    ASSERT_EQ(X.Key("Tab"), "");
    SpokenUntil("Search push button.");
    ClickTheFirstSquare();
    ExpectTheFirstSquareCurrentAndTheNextClickHeard();
}

TEST_F(OrcaFirstClickTest, ThatBringsTheWindowBackFromAnother)
{
    ASSERT_NO_FATAL_FAILURE(StartHeard());
    // Another program's window, in the screen's corner clear of the board,
    // takes the focus (xmessage: not one that Orca reads).
    TXProgram other("xmessage", TXLaunch{{"-geometry", "+0+0", "another program"}, {}, {}, Artefact("orca-xmessage.log")});
    TProcessOptions search;
    search.TimeoutMs = 15000;
    const TProcessResult shown =
        RunProcess("xdotool", {"search", "--sync", "--onlyvisible", "--class", "Xmessage"}, search);
    ASSERT_TRUE(shown.RanToItsEnd() && shown.Status == 0) << "xmessage (x11-utils) showed no window: " << shown.Err;
    const std::string xmessage = shown.Out.substr(0, shown.Out.find('\n'));
    ASSERT_TRUE(QTest::qWaitFor([&] { return RunProcess("xdotool", {"getactivewindow"}).Out == xmessage + "\n"; },
                                10000))
        << "the window manager did not give xmessage the focus";
    // The click brings the window back with the focus on the board: Orca
    // says the window, and the board with the square clicked unless it has
    // taken the click first (then, as on any click, it does not read the
    // square under the pointer); then the notice.
    ClickTheFirstSquare();
    ExpectTheFirstSquareCurrentAndTheNextClickHeard();
}

// The game heard: the hints, the question before a search shows the answer
// while a game is under way, and the win with its time and the hints taken.
class OrcaGameTest : public OrcaTest {};

TEST_F(OrcaGameTest, HintsTheQuestionAndTheWinAreHeard)
{
    ASSERT_NO_FATAL_FAILURE(StartHeard());
    // The longest path's first square, then the first hint: how far the
    // path can go; the second: where to step next, the square named by its
    // column and row (the longest path goes up from its start).
    ASSERT_EQ(X.Key(KeysToSquare(FinalRecordSquares.front())), "");
    SpokenUntil("column 5, row 5.");
    ASSERT_EQ(X.Key("space"), "");
    SpokenUntil("notification Your path: 1 square, 3 added.");
    ASSERT_EQ(X.Key("h"), "");
    EXPECT_EQ(Notifications(SpokenUntil("notification Your path can still reach 20 squares.")),
              std::vector<std::string>{"notification Your path can still reach 20 squares."});
    ASSERT_EQ(X.Key("h"), "");
    EXPECT_EQ(Notifications(SpokenUntil("notification Step to column 5, row 4.")),
              std::vector<std::string>{"notification Step to column 5, row 4."});

    // Search while the game is under way asks first; Orca reads the question.
    ASSERT_EQ(X.Key("ctrl+f"), "");
    const std::vector<std::string> asked = SpokenUntilLine(
        [](const std::string& Line) { return Line.find("Show a longest path? Your path stays.") != std::string::npos; },
        "the question", 20000);
    // No: the game goes on, and no search ran.
    ASSERT_EQ(X.Key("Escape"), "");
    ASSERT_TRUE(QTest::qWaitFor([&] { return RunProcess("xdotool", {"getactivewindow"}).Out == std::to_string(FWindow) + "\n"; },
                                10000))
        << "the window did not get the focus back from the question";

    // The rest of the longest path, step by step; the win says its time and
    // the two hints.
    for (std::size_t i = 1; i < FinalRecordSquares.size(); ++i) {
        ASSERT_EQ(X.Key("shift+" + StepKey(FinalRecordSquares[i - 1], FinalRecordSquares[i])), "");
        if (i + 1 < FinalRecordSquares.size()) {
            const auto [col, row] = FinalRecordSquares[i];
            SpokenUntil("notification Your path: " + std::to_string(i + 1) + " squares, " +
                        std::to_string(DefaultBoard[col - 1][row - 1]) + " added.");
        }
    }
    const std::vector<std::string> won = SpokenUntilStarting("notification You found a longest path: 20 squares in ");
    const std::string win = Notifications(won).back();
    const std::string hints = " with 2 hints.";
    EXPECT_TRUE(win.size() > hints.size() && win.compare(win.size() - hints.size(), hints.size(), hints) == 0) << win;
    for (const std::string& line : Notifications(won))
        EXPECT_EQ(line.find("Search"), std::string::npos) << "a search ran after No: " << line;
}
