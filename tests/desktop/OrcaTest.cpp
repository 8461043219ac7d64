// The real program heard through Debian's Orca: what Orca speaks (one line an
// utterance, as its speech-dispatcher voice writes them) while the user works
// the window with real keys and clicks. Run by with-orca.sh, which starts the
// screen reader's session; without it the test fails.
#include "BuiltInRecords.h"
#include "DesktopFixture.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <algorithm>
#include <sstream>
#include <string>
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
    }

    // What Orca has spoken since the last call, key echoes left out.
    std::vector<std::string> NewUtterances()
    {
        const std::vector<std::string> all = ReadLines(FSpoken);
        std::vector<std::string> fresh;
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
        std::vector<std::string> heard;
        // A miss is reported below, with what was heard instead.
        [[maybe_unused]] const bool said = QTest::qWaitFor(
            [&] {
                const std::vector<std::string> fresh = NewUtterances();
                heard.insert(heard.end(), fresh.begin(), fresh.end());
                return std::find(heard.begin(), heard.end(), Last) != heard.end();
            },
            TimeoutMs);
        const auto last = std::find(heard.begin(), heard.end(), Last);
        EXPECT_NE(last, heard.end()) << "Orca did not say '" << Last << "'; it said:\n" << Joined(heard);
        heard.erase(last == heard.end() ? last : last + 1, heard.end());
        return heard;
    }

    std::string FSpoken;
    std::size_t FSeen = 0;
};

std::vector<std::string> Notifications(const std::vector<std::string>& Lines)
{
    std::vector<std::string> notices;
    for (const std::string& line : Lines)
        if (line.rfind("notification ", 0) == 0)
            notices.push_back(line);
    return notices;
}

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
        const std::string notice =
            i + 1 < FinalRecordSquares.size()
                ? "notification Your path: " + std::to_string(i + 1) + " squares, " +
                      std::to_string(DefaultBoard[col - 1][row - 1]) + " added."
                : std::string("notification You found a longest path: 20 squares.");
        SpokenUntil(notice);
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
