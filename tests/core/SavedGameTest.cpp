// A kept game's text: written as lines of keys and values, read back as it
// was, and refused, with the reason in one line, when it is anything else:
// cut short, another file, numbers out of range, counts that do not agree,
// a path's history that does not come back on its board, bytes at random.
// Squares in the text count from 1, TPoint from 0. The built-in board's rows:
//   row 1:  6  8 18 15 24 20  2 20
//   row 2:  6  2 15  2 17 15  3  7
//   row 3:  0 11 18 16 20 15  1 11
#include "SavedGame.h"

#include "BoardCells.h"

#include "BoardTexts.h"

#include "TextChanges.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

// A game on the built-in board: a path of three squares, traced, a step
// taken back and another one made, then a new path started elsewhere and
// taken back.
TSavedGame BuiltInGame()
{
    // Points count from 0 here, so {1, 0} is written as 2,1 in the text.
    TPlayerPath path;
    path.Start({0, 0});
    path.Extend(DefaultBoard, {1, 0});
    path.Extend(DefaultBoard, {1, 1});
    path.Undo();
    // Making this step after the Undo drops the undone one to {1, 1}, which is why 2,2 does not
    // occur in the expected text.
    path.Extend(DefaultBoard, {2, 0});
    // Starting elsewhere is one change that removes all three squares. Undoing it leaves four
    // changes with At 3, so the kept game also has something to redo.
    path.Start({4, 4});
    path.Undo();
    // Number, SolutionSeen and Over keep their defaults, which are written as "number none", "seen
    // 0" and "over 0".
    TSavedGame game;
    game.Board = DefaultBoard;
    game.Changes = path.Changes();
    game.At = path.At();
    game.ElapsedMs = 61000;
    game.HintsUsed = 2;
    return game;
}

const std::string BuiltInGameText = BuiltInKeptGameStart +
                                    "number none\n"
                                    "clock 61000\n"
                                    "hints 2\n"
                                    "seen 0\n"
                                    "over 0\n"
                                    "changes 4\n"
                                    "change 0 removed added 1,1\n"
                                    "change 1 removed added 2,1\n"
                                    "change 2 removed added 3,1\n"
                                    "change 0 removed 1,1 2,1 3,1 added 5,5\n"
                                    "at 3\n";

// The text with line Line (from 1) as Replacement.
std::string WithLine(const std::string& Text, int Line, const std::string& Replacement)
{
    // Copies the text line by line and puts Replacement in place of one of them, without its
    // newline, which is added here. A Line past the end changes nothing.
    std::string result;
    std::size_t from = 0;
    for (int line = 1; from < Text.size(); ++line) {
        // Text must end with a newline, since the next line is taken to begin right after the one
        // found here.
        const std::size_t end = Text.find('\n', from);
        result += line == Line ? Replacement : Text.substr(from, end - from);
        result += "\n";
        from = end + 1;
    }
    return result;
}

// Unlike the kept text, this shows points as they are stored, counted from 0; no squares give an
// empty string.
std::string Shown(const std::vector<TPoint>& Squares)
{
    std::string text;
    for (const TPoint p : Squares)
        text += "(" + std::to_string(p.X) + "," + std::to_string(p.Y) + ")";
    return text;
}

void ExpectSameGame(const TSavedGame& Got, const TSavedGame& Expected)
{
    EXPECT_EQ(Got.Board, Expected.Board);
    EXPECT_EQ(Got.Number, Expected.Number);
    // Must hold before the loop, which uses one index for both lists. ASSERT leaves only this
    // function, so the calling test goes on after a failure.
    ASSERT_EQ(Got.Changes.size(), Expected.Changes.size());
    for (std::size_t i = 0; i < Got.Changes.size(); ++i) {
        SCOPED_TRACE("change " + std::to_string(i + 1));
        EXPECT_EQ(Got.Changes[i].Kept, Expected.Changes[i].Kept);
        EXPECT_EQ(Shown(Got.Changes[i].Removed), Shown(Expected.Changes[i].Removed));
        EXPECT_EQ(Shown(Got.Changes[i].Added), Shown(Expected.Changes[i].Added));
    }
    EXPECT_EQ(Got.At, Expected.At);
    EXPECT_EQ(Got.ElapsedMs, Expected.ElapsedMs);
    EXPECT_EQ(Got.HintsUsed, Expected.HintsUsed);
    EXPECT_EQ(Got.SolutionSeen, Expected.SolutionSeen);
    EXPECT_EQ(Got.Over, Expected.Over);
}

TEST(SavedGameTest, IsLinesOfKeysAndValues) { EXPECT_EQ(SavedGameText(BuiltInGame()), BuiltInGameText); }

TEST(SavedGameTest, ReadsBackAsItWasWithThePathThatComesBack)
{
    // Starts with words in it, to show that a successful read empties the reason.
    std::string why = "not cleared";
    const std::optional<TSavedGame> read = ReadSavedGame(BuiltInGameText, why);
    ASSERT_TRUE(read) << why;
    EXPECT_EQ(why, "");
    ExpectSameGame(*read, BuiltInGame());
    // Builds a path from what was read, as the changes alone are not yet a path. At 3 gives the
    // three squares, and the one Redo left leads to the new start at (4,4).
    TPlayerPath path;
    ASSERT_TRUE(path.Restore(read->Board, read->Changes, read->At));
    EXPECT_EQ(Shown(path.Squares()), "(0,0)(1,0)(2,0)");
    path.Redo();
    EXPECT_EQ(Shown(path.Squares()), "(4,4)");
}

TEST(SavedGameTest, ANumberedBoardAndEveryFlagReadBack)
{
    TSavedGame game;
    // Board and number must belong together: the reader refuses a board that is not the one its
    // number stands for. This number is the largest that 32 bits hold.
    game.Board = DealtBoard(4294967295u);
    game.Number = 4294967295u;
    // A start at (8,8) and its removal, both in force with At 2, so the path is empty and each of
    // the two lists is empty once.
    game.Changes = {{0, {}, {{7, 7}}}, {0, {{7, 7}}, {}}};
    game.At = 2;
    // The largest clock the reader takes: 100 years of 365.25 days, at 86400000 ms a day.
    game.ElapsedMs = 3155760000000; // a hundred years
    // The largest count of hints the reader takes; 2147483648 is refused in the table below.
    game.HintsUsed = 2147483647;
    game.SolutionSeen = true;
    const std::string text = SavedGameText(game);
    // The newlines on both sides make sure that this is a whole line and not part of a longer one.
    EXPECT_NE(text.find("\nnumber 4294967295\n"), std::string::npos) << text;
    // An empty list leaves just its word, with no space at the end of the line.
    EXPECT_NE(text.find("\nchange 0 removed added 8,8\nchange 0 removed 8,8 added\nat 2\n"), std::string::npos)
        << text;
    std::string why;
    const std::optional<TSavedGame> read = ReadSavedGame(text, why);
    ASSERT_TRUE(read) << why;
    ExpectSameGame(*read, game);
}

TEST(SavedGameTest, AGameOverWithItsPathReadsBack)
{
    // Over, the three squares at the end of the history.
    const std::string text = WithLine(BuiltInGameText, 14, "over 1");
    std::string why;
    const std::optional<TSavedGame> read = ReadSavedGame(text, why);
    ASSERT_TRUE(read) << why;
    // Over is accepted because the path at "at 3" has three squares; with fewer than two the
    // reader refuses it.
    EXPECT_TRUE(read->Over);
    EXPECT_EQ(SavedGameText(*read), text);
}

TEST(SavedGameTest, ANewGameHasNoChanges)
{
    // Only the board is set, so this also shows that the defaults of a game make a text the reader
    // accepts, with no change and At 0.
    TSavedGame game;
    game.Board = DefaultBoard;
    std::string why;
    const std::optional<TSavedGame> read = ReadSavedGame(SavedGameText(game), why);
    ASSERT_TRUE(read) << why;
    ExpectSameGame(*read, game);
}

TEST(SavedGameTest, EveryTextCutShortIsRefused)
{
    // The longest cut lacks just the last newline. "at 3" without it is refused as well, so a
    // number cut in its middle cannot pass for a whole one.
    for (std::size_t size = 0; size < BuiltInGameText.size(); ++size) {
        std::string why;
        EXPECT_FALSE(ReadSavedGame(BuiltInGameText.substr(0, size), why)) << "cut at " << size;
        EXPECT_FALSE(why.empty()) << "cut at " << size;
    }
}

// Why is the exact reason expected, so rewording a message in the reader means changing it here
// too.
struct TBadGame {
    const char* Name;
    std::string Text;
    std::string Why;
};

// Shows a failing case by its name; without it the whole text would not be readable in the
// message.
void PrintTo(const TBadGame& Case, std::ostream* Out) { *Out << Case.Name; }

class BadSavedGameTest : public testing::TestWithParam<TBadGame> {};

TEST_P(BadSavedGameTest, IsRefusedWithItsReasonInOneLine)
{
    std::string why;
    EXPECT_FALSE(ReadSavedGame(GetParam().Text, why));
    EXPECT_EQ(why, GetParam().Why);
}

// Names no line, because it is about the changes taken together. The cases that use it have lines
// that are each well formed but cannot follow one another on this board.
const std::string NotFit = "the path's changes do not fit together on the board";

// Each square begins with a space, so the result can be joined straight to "added". Numbers from 0
// to 25, each at most once, allow 26 squares, so 27 is the first count too many.
std::string ManySquares(int Count)
{
    std::string squares;
    for (int i = 0; i < Count; ++i)
        squares += " 1,1";
    return squares;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BadSavedGameTest,
    testing::Values(
        TBadGame{"Empty", "", "the text is empty"},
        TBadGame{"StatisticsInstead", "dravoshpaths-stats 1\nsolved 0\n",
                 "the first line is 'dravoshpaths-stats 1', not 'dravoshpaths-game 1'"},
        TBadGame{"AnotherVersion", WithLine(BuiltInGameText, 1, "dravoshpaths-game 2"),
                 "the first line is 'dravoshpaths-game 2', not 'dravoshpaths-game 1'"},
        TBadGame{"ABoardFile", "6 8 18 15 24 20 2 20\n6 2 15 2 17 15 3 7\n",
                 "the first line is '6 8 18 15 24 20 2 20', not 'dravoshpaths-game 1'"},
        TBadGame{"BinaryGarbage", std::string("\x89PNG\r\n\x1a\n\0\0", 10),
                 "the first line is '\\x89PNG\\x0d', not 'dravoshpaths-game 1'"},
        TBadGame{"ALineTooMany", BuiltInGameText + "at 3\n", "line 21: more than the text holds, from 'at 3'"},
        TBadGame{"AValueAbove25", WithLine(BuiltInGameText, 2, "row 26 8 18 15 24 20 2 20"),
                 "line 2: '26' is not a number from 0 to 25"},
        TBadGame{"ANegativeValue", WithLine(BuiltInGameText, 3, "row 6 2 15 2 17 15 3 -7"),
                 "line 3: '-7' is not a number from 0 to 25"},
        TBadGame{"AHugeValue", WithLine(BuiltInGameText, 3, "row 6 2 15 2 17 15 3 99999999999999999999999"),
                 "line 3: '99999999999999999999999' is not a number from 0 to 25"},
        TBadGame{"ARowShort", WithLine(BuiltInGameText, 4, "row 0 11 18 16 20 15 1"),
                 "line 4: 'row' has 7 values, not 8"},
        TBadGame{"ARowMissing", WithLine(BuiltInGameText, 9, "number none"), "line 9: 'number' where 'row' belongs"},
        TBadGame{"AnotherBoardsNumber", WithLine(BuiltInGameText, 10, "number 7"),
                 "line 10: the board is not board 7"},
        TBadGame{"ANumberBeyond32Bits", WithLine(BuiltInGameText, 10, "number 4294967296"),
                 "line 10: '4294967296' is not a number from 0 to 4294967295"},
        TBadGame{"ANumberNeitherNoneNorANumber", WithLine(BuiltInGameText, 10, "number None"),
                 "line 10: 'None' is not a number from 0 to 4294967295"},
        TBadGame{"ANegativeClock", WithLine(BuiltInGameText, 11, "clock -1"),
                 "line 11: '-1' is not a number from 0 to 3155760000000"},
        TBadGame{"AClockBeyondAHundredYears", WithLine(BuiltInGameText, 11, "clock 18446744073709551616"),
                 "line 11: '18446744073709551616' is not a number from 0 to 3155760000000"},
        TBadGame{"HintsBeyond32Bits", WithLine(BuiltInGameText, 12, "hints 2147483648"),
                 "line 12: '2147483648' is not a number from 0 to 2147483647"},
        TBadGame{"AFlagNeither0Nor1", WithLine(BuiltInGameText, 13, "seen 2"), "line 13: '2' is neither 0 nor 1"},
        TBadGame{"AFlagAsAWord", WithLine(BuiltInGameText, 14, "over true"), "line 14: 'true' is neither 0 nor 1"},
        TBadGame{"MoreChangesCountedThanThere", WithLine(BuiltInGameText, 15, "changes 5"),
                 "line 20: 'at' where 'change' belongs"},
        TBadGame{"FewerChangesCountedThanThere", WithLine(BuiltInGameText, 15, "changes 3"),
                 "line 19: 'change' where 'at' belongs"},
        TBadGame{"AHugeCountOfChanges", WithLine(BuiltInGameText, 15, "changes 9223372036854775807"),
                 "line 15: '9223372036854775807' is not a number from 0 to 2147483647"},
        TBadGame{"AChangeWithoutRemoved", WithLine(BuiltInGameText, 16, "change 0 added 1,1"),
                 "line 16: a change is 'change KEPT removed SQUARE... added SQUARE...'"},
        TBadGame{"AChangeWithoutAdded", WithLine(BuiltInGameText, 16, "change 0 removed 1,1"),
                 "line 16: a change without 'added'"},
        TBadGame{"AChangeWithTwoAdded", WithLine(BuiltInGameText, 16, "change 0 removed added 1,1 added"),
                 "line 16: a change with a second 'added'"},
        TBadGame{"AChangeWithNothing", WithLine(BuiltInGameText, 16, "change"),
                 "line 16: a change is 'change KEPT removed SQUARE... added SQUARE...'"},
        TBadGame{"ASquareLeftOfTheBoard", WithLine(BuiltInGameText, 16, "change 0 removed added 0,1"),
                 "line 16: '0,1' is not a square (column,row from 1 to 8)"},
        TBadGame{"ASquareBelowTheBoard", WithLine(BuiltInGameText, 16, "change 0 removed added 1,9"),
                 "line 16: '1,9' is not a square (column,row from 1 to 8)"},
        TBadGame{"ASquareOfThreeNumbers", WithLine(BuiltInGameText, 16, "change 0 removed added 1,1,1"),
                 "line 16: '1,1,1' is not a square (column,row from 1 to 8)"},
        TBadGame{"ASquareOfLetters", WithLine(BuiltInGameText, 16, "change 0 removed added a,b"),
                 "line 16: 'a,b' is not a square (column,row from 1 to 8)"},
        TBadGame{"ASquareOfTwoDigits", WithLine(BuiltInGameText, 16, "change 0 removed added 11"),
                 "line 16: '11' is not a square (column,row from 1 to 8)"},
        TBadGame{"KeptBeyondAnyPath", WithLine(BuiltInGameText, 16, "change 27 removed added 1,1"),
                 "line 16: '27' is not a number from 0 to 26"},
        TBadGame{"MoreSquaresThanAPathCanHave", WithLine(BuiltInGameText, 16, "change 0 removed added" + ManySquares(27)),
                 "line 16: more squares than a path can have"},
        TBadGame{"KeptBeyondThePath", WithLine(BuiltInGameText, 16, "change 1 removed added 1,1"), NotFit},
        TBadGame{"AStepNotNextToTheEnd", WithLine(BuiltInGameText, 17, "change 1 removed added 3,1"), NotFit},
        // (1,1) and (1,2) both hold 6.
        TBadGame{"ANumberTwice", WithLine(BuiltInGameText, 17, "change 1 removed added 1,2"), NotFit},
        TBadGame{"RemovedNotWhatIsThere", WithLine(BuiltInGameText, 19, "change 0 removed 1,1 2,1 added 5,5"),
                 NotFit},
        TBadGame{"ARedoThatDoesNotApply", WithLine(BuiltInGameText, 19, "change 0 removed 1,1 2,1 3,1 added 5,5 6,6"),
                 NotFit},
        TBadGame{"AtBeyondTheChanges", WithLine(BuiltInGameText, 20, "at 5"), "line 20: '5' is not a number from 0 to 4"},
        TBadGame{"OverWithOneSquare", WithLine(WithLine(BuiltInGameText, 14, "over 1"), 20, "at 1"),
                 "the game is over, but the path has fewer than two squares"}),
    [](const testing::TestParamInfo<TBadGame>& Info) { return std::string(Info.param.Name); });

// Texts changed at random here and there never crash the reader; each one
// is refused in one line, or read as a game that writes back the same.
TEST(SavedGameTest, TextsChangedAtRandomAreRefusedOrReadWhole)
{
    // The helper is shared, so the two lambdas give it this format's reader and writer. Because a
    // text that is accepted must be written back the same, the reader has to refuse other
    // spellings of a value, not just wrong ones.
    ExpectTextsChangedAtRandomRefusedOrReadWhole(
        BuiltInGameText, "012345678 ,\n-x", 20822, [](const std::string& Text, std::string& Why) { return ReadSavedGame(Text, Why); },
        [](const TSavedGame& Read) { return SavedGameText(Read); });
}

} // namespace
