// The player's path: its rule, its changes, undo and redo, and what a click
// does, as tables of moves on the built-in board. Squares are (column, row)
// counted from 1; the built-in board's top rows read
//   row 1:  6  8 18 15 24 20  2 20
//   row 2:  6  2 15  2 17 15  3  7
//   row 3:  0 11 18 16 20 15  1 11
#include "PlayerPath.h"
#include "Squares.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The moves a table row can make, one for each call in the test's switch. Click leaves the choice
// to the path, which may start, extend, cut back or take its end off; the others name the change
// outright.
enum class TDo { Click, Start, Extend, CutBackTo, RemoveLast, Clear, Undo, Redo };

// The tables fill these fields by position, so a field put in between would shift the rows; add
// new ones at the end, with a default.
struct TMove {
    TDo Do;
    // Rows for RemoveLast, Clear, Undo and Redo give 0, 0, as these moves take no square.
    int Col = 0, Row = 0; // from 1
    // What follows: the refusal, and the path.
    TRefusal::TReason Refused = TRefusal::TReason::None;
    // The number already on the path when the reason is ValueOnPath, such as 6 for a step from
    // (1,1) to (1,2); 0 in the other rows.
    int RefusedValue = 0;
    // The whole path after the move, from its start to its end, not just the square it added. A
    // refused move lists the path unchanged.
    TSquaresFromOne Path;
};

// Name becomes part of the test's name, so it must be unique in its table and made of letters,
// digits or underscores. The moves of a case build on each other, from an empty path.
struct TPathCase {
    const char* Name;
    std::vector<TMove> Moves;
};

using R = TRefusal::TReason;

std::vector<TPathCase> Cases()
{
    // Some rows pin down finer rules. Extending to the end itself gives NotNextToEnd although its
    // 6 is on the path, so the place of a step counts before its number. A refused step or a cut
    // to a square off the path leaves nothing in the history: after Start (8,8) and such a cut,
    // one Undo already gives the empty path.
    return {
        {"ClicksStartExtendAndRemoveTheEnd",
         {{TDo::Click, 1, 1, R::None, 0, {{1, 1}}},
          {TDo::Click, 2, 1, R::None, 0, {{1, 1}, {2, 1}}},
          {TDo::Click, 2, 2, R::None, 0, {{1, 1}, {2, 1}, {2, 2}}},
          {TDo::Click, 2, 2, R::None, 0, {{1, 1}, {2, 1}}},
          {TDo::Click, 2, 1, R::None, 0, {{1, 1}}},
          {TDo::Click, 1, 1, R::None, 0, {}}}},
        {"AClickOnANumberAlreadyOnThePathIsRefusedWithIt",
         // 6 8 2 and then (1,2), a 6 again, next to the end (2,2).
         {{TDo::Click, 1, 1, R::None, 0, {{1, 1}}},
          {TDo::Click, 2, 1, R::None, 0, {{1, 1}, {2, 1}}},
          {TDo::Click, 2, 2, R::None, 0, {{1, 1}, {2, 1}, {2, 2}}},
          {TDo::Click, 1, 2, R::ValueOnPath, 6, {{1, 1}, {2, 1}, {2, 2}}}}},
        {"AClickOnAnEarlierSquareCutsBackAndElsewhereStartsAnew",
         {{TDo::Click, 1, 1, R::None, 0, {{1, 1}}},
          {TDo::Click, 2, 1, R::None, 0, {{1, 1}, {2, 1}}},
          {TDo::Click, 3, 1, R::None, 0, {{1, 1}, {2, 1}, {3, 1}}},
          {TDo::Click, 1, 1, R::None, 0, {{1, 1}}},
          {TDo::Click, 5, 5, R::None, 0, {{5, 5}}},
          {TDo::Undo, 0, 0, R::None, 0, {{1, 1}}},
          {TDo::Undo, 0, 0, R::None, 0, {{1, 1}, {2, 1}, {3, 1}}},
          {TDo::Redo, 0, 0, R::None, 0, {{1, 1}}}}},
        {"AStepMustGoToANeighbourOfTheEnd",
         {{TDo::Start, 1, 1, R::None, 0, {{1, 1}}},
          {TDo::Extend, 2, 2, R::NotNextToEnd, 0, {{1, 1}}}, // diagonal
          {TDo::Extend, 3, 1, R::NotNextToEnd, 0, {{1, 1}}}, // two squares on
          {TDo::Extend, 1, 1, R::NotNextToEnd, 0, {{1, 1}}}, // the end itself
          {TDo::Extend, 1, 2, R::ValueOnPath, 6, {{1, 1}}},  // a 6 below the 6
          {TDo::Extend, 2, 1, R::None, 0, {{1, 1}, {2, 1}}}}},
        {"NoStepWithoutAPath", {{TDo::Extend, 1, 1, R::NotNextToEnd, 0, {}}}},
        {"ARefusalCanBeUndoneNeverTheRefusedStepIsRedone",
         {{TDo::Start, 1, 1, R::None, 0, {{1, 1}}},
          {TDo::Extend, 1, 2, R::ValueOnPath, 6, {{1, 1}}},
          {TDo::Undo, 0, 0, R::None, 0, {}},
          {TDo::Redo, 0, 0, R::None, 0, {{1, 1}}},
          {TDo::Redo, 0, 0, R::None, 0, {{1, 1}}}}},
        {"CutRemoveAndClearAreUndoneAndRedone",
         {{TDo::Start, 3, 3, R::None, 0, {{3, 3}}},
          {TDo::Extend, 3, 2, R::None, 0, {{3, 3}, {3, 2}}},
          {TDo::Extend, 4, 2, R::None, 0, {{3, 3}, {3, 2}, {4, 2}}},
          {TDo::Extend, 5, 2, R::None, 0, {{3, 3}, {3, 2}, {4, 2}, {5, 2}}},
          {TDo::CutBackTo, 3, 2, R::None, 0, {{3, 3}, {3, 2}}},
          {TDo::RemoveLast, 0, 0, R::None, 0, {{3, 3}}},
          {TDo::Clear, 0, 0, R::None, 0, {}},
          {TDo::Undo, 0, 0, R::None, 0, {{3, 3}}},
          {TDo::Undo, 0, 0, R::None, 0, {{3, 3}, {3, 2}}},
          {TDo::Undo, 0, 0, R::None, 0, {{3, 3}, {3, 2}, {4, 2}, {5, 2}}},
          {TDo::Redo, 0, 0, R::None, 0, {{3, 3}, {3, 2}}},
          // A new change drops what could be redone.
          {TDo::Extend, 2, 2, R::None, 0, {{3, 3}, {3, 2}, {2, 2}}},
          {TDo::Redo, 0, 0, R::None, 0, {{3, 3}, {3, 2}, {2, 2}}}}},
        {"UndoAtTheStartAndChangesThatChangeNothing",
         {{TDo::Undo, 0, 0, R::None, 0, {}},
          {TDo::RemoveLast, 0, 0, R::None, 0, {}},
          {TDo::Clear, 0, 0, R::None, 0, {}},
          {TDo::Start, 8, 8, R::None, 0, {{8, 8}}},
          {TDo::CutBackTo, 1, 1, R::None, 0, {{8, 8}}}, // not on the path
          {TDo::Undo, 0, 0, R::None, 0, {}},
          {TDo::Undo, 0, 0, R::None, 0, {}}}},
    };
}

class PlayerPathTest : public testing::TestWithParam<TPathCase> {};

// Adds 1 to each coordinate, so the text uses the same counting as the tables: the points {0,0}
// and {1,0} read "(1,1)(2,1)".
std::string Shown(const std::vector<TPoint>& Squares)
{
    std::string text;
    for (const TPoint p : Squares)
        text += "(" + std::to_string(p.X + 1) + "," + std::to_string(p.Y + 1) + ")";
    // An empty path gets words of its own, so that a failure message shows it plainly.
    return text.empty() ? "no path" : text;
}

} // namespace

TEST_P(PlayerPathTest, EachMoveGivesItsPathOrItsRefusal)
{
    TPlayerPath path;
    int index = 0;
    for (const TMove& move : GetParam().Moves) {
        // Moves are numbered from 1 in failure messages. The checks below are EXPECT, so a wrong
        // move does not end the case, and later failures may only follow from the first.
        SCOPED_TRACE("move " + std::to_string(++index));
        const TPoint square = PointFromOne({move.Col, move.Row});
        // Made anew for each move, because only Click and Extend assign it. For the other moves
        // the checks below rely on a default refusal having reason None and value 0.
        TRefusal refusal;
        switch (move.Do) {
        case TDo::Click: refusal = path.Click(DefaultBoard, square); break;
        case TDo::Start: path.Start(square); break;
        case TDo::Extend: refusal = path.Extend(DefaultBoard, square); break;
        case TDo::CutBackTo: path.CutBackTo(square); break;
        case TDo::RemoveLast: path.RemoveLast(); break;
        case TDo::Clear: path.Clear(); break;
        case TDo::Undo: path.Undo(); break;
        case TDo::Redo: path.Redo(); break;
        }
        EXPECT_EQ(refusal.Reason, move.Refused);
        EXPECT_EQ(refusal.Value, move.RefusedValue);
        const std::vector<TPoint> expected = PointsFromOne(move.Path);
        // Compared as text, so that a failure prints the squares themselves.
        EXPECT_EQ(Shown(path.Squares()), Shown(expected));
        // StepOf counts from 1: on the path (1,1)(2,1) the square (2,1) is step 2. Only squares on
        // the expected path are asked for.
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(path.StepOf(expected[i]), static_cast<int32_t>(i + 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Moves, PlayerPathTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<TPathCase>& Info) { return std::string(Info.param.Name); });

TEST(PlayerPathTest, ANewBoardForgetsThePathAndItsHistory)
{
    TPlayerPath path;
    // Gives Reset a path and a change to forget; on a new path the checks below would hold without
    // it. Clear, by contrast, is itself a change that Undo takes back.
    path.Start({0, 0});
    path.Reset();
    EXPECT_TRUE(path.Empty());
    EXPECT_FALSE(path.CanUndo());
    EXPECT_FALSE(path.CanRedo());
}

// ---- The history, read and restored ----

namespace {

using TChange = TPlayerPath::TChange;

// A change as text, squares from 1: "kept 1 removed (2,1) added (1,2)(1,3)".
std::string ChangeText(const TChange& Change)
{
    // Kept is how many squares from the start stay. Removed is what followed them before the
    // change, and Added what follows them after it.
    return "kept " + std::to_string(Change.Kept) + " removed " + Shown(Change.Removed) + " added " +
           Shown(Change.Added);
}

std::vector<std::string> HistoryText(const std::vector<TChange>& Changes)
{
    std::vector<std::string> texts;
    for (const TChange& change : Changes)
        texts.push_back(ChangeText(change));
    return texts;
}

// A path traced, cut back, taken back and traced anew on the built-in board.
TPlayerPath TracedPath()
{
    // Makes seven changes and takes two back, so the history has something to undo and something
    // to redo. The refusals of Extend are not looked at here; a refused step would show up as a
    // missing line in the history's text.
    TPlayerPath path;
    path.Start(PointFromOne({3, 3}));
    path.Extend(DefaultBoard, PointFromOne({3, 2}));
    path.Extend(DefaultBoard, PointFromOne({4, 2}));
    path.Extend(DefaultBoard, PointFromOne({5, 2}));
    path.CutBackTo(PointFromOne({3, 2}));
    // (2,2) holds 2, as (4,2) does, so it can join the path only because the cut has just taken
    // (4,2) off.
    path.Extend(DefaultBoard, PointFromOne({2, 2}));
    // (8,8) is neither on the path nor next to its end (2,2), so this click starts anew, as one
    // change that removes three squares and adds one.
    path.Click(DefaultBoard, PointFromOne({8, 8}));
    path.Undo();
    path.Undo();
    return path;
}

} // namespace

TEST(PlayerPathHistoryTest, TheChangesAreWhatEachOneDid)
{
    const TPlayerPath path = TracedPath();
    // Seven entries although two were undone: an undone change stays in the list until a new
    // change drops it. The cut keeps 2 squares and removes the two after them.
    const std::vector<std::string> expected{
        "kept 0 removed no path added (3,3)",
        "kept 1 removed no path added (3,2)",
        "kept 2 removed no path added (4,2)",
        "kept 3 removed no path added (5,2)",
        "kept 2 removed (4,2)(5,2) added no path",
        "kept 2 removed no path added (2,2)",
        "kept 0 removed (3,3)(3,2)(2,2) added (8,8)",
    };
    EXPECT_EQ(HistoryText(path.Changes()), expected);
    // At counts the changes in force, here 7 made less 2 undone, and so is also the index of the
    // next one to redo.
    EXPECT_EQ(path.At(), 5u);
    EXPECT_EQ(Shown(path.Squares()), "(3,3)(3,2)");
}

TEST(PlayerPathHistoryTest, ARestoredPathUndoesAndRedoesAsTheOneItCameFrom)
{
    TPlayerPath original = TracedPath();
    TPlayerPath restored;
    // Gives the target a path of its own first, to show that Restore replaces what was there and
    // does not add to it.
    restored.Start(PointFromOne({1, 1}));
    ASSERT_TRUE(restored.Restore(DefaultBoard, original.Changes(), original.At()));
    EXPECT_EQ(Shown(restored.Squares()), "(3,3)(3,2)");
    EXPECT_EQ(restored.At(), 5u);
    EXPECT_EQ(HistoryText(restored.Changes()), HistoryText(original.Changes()));
    // Redone to the end and undone to the start, step by step: the same paths.
    const std::vector<std::string> forward{"(3,3)(3,2)(2,2)", "(8,8)", "(8,8)"};
    // Two changes wait to be redone; the third Redo finds none and must leave (8,8) as it is.
    for (const std::string& expected : forward) {
        original.Redo();
        restored.Redo();
        EXPECT_EQ(Shown(restored.Squares()), expected);
        EXPECT_EQ(Shown(restored.Squares()), Shown(original.Squares()));
    }
    // Seven undos lead from the last change to the empty path, and an eighth must do nothing. The
    // cut shows on the way: undoing it brings (4,2)(5,2) back.
    const std::vector<std::string> back{"(3,3)(3,2)(2,2)", "(3,3)(3,2)", "(3,3)(3,2)(4,2)(5,2)", "(3,3)(3,2)(4,2)",
                                        "(3,3)(3,2)", "(3,3)", "no path", "no path"};
    for (const std::string& expected : back) {
        original.Undo();
        restored.Undo();
        EXPECT_EQ(Shown(restored.Squares()), expected);
        EXPECT_EQ(Shown(restored.Squares()), Shown(original.Squares()));
    }
}

TEST(PlayerPathHistoryTest, EveryPlaceInTheHistoryCanBeRestored)
{
    const TPlayerPath original = TracedPath();
    // Entry i is the path after the first i changes, so seven changes give eight places, from 0 to
    // 7.
    const std::vector<std::string> at{"no path",
                                      "(3,3)",
                                      "(3,3)(3,2)",
                                      "(3,3)(3,2)(4,2)",
                                      "(3,3)(3,2)(4,2)(5,2)",
                                      "(3,3)(3,2)",
                                      "(3,3)(3,2)(2,2)",
                                      "(8,8)"};
    for (std::size_t i = 0; i < at.size(); ++i) {
        TPlayerPath restored;
        ASSERT_TRUE(restored.Restore(DefaultBoard, original.Changes(), i)) << "at " << i;
        EXPECT_EQ(Shown(restored.Squares()), at[i]) << "at " << i;
        EXPECT_EQ(restored.CanUndo(), i > 0);
        // 7 is the number of changes TracedPath makes; it and the list above must change along
        // with that function.
        EXPECT_EQ(restored.CanRedo(), i < 7);
    }
    // No changes with At 0 is a valid history, that of a new path. The same empty list with At 1
    // is among the refused ones below.
    TPlayerPath none;
    EXPECT_TRUE(none.Restore(DefaultBoard, {}, 0));
    EXPECT_TRUE(none.Empty());
    EXPECT_FALSE(none.CanUndo());
}

namespace {

struct TTampered {
    const char* Name;
    std::vector<TChange> Changes;
    std::size_t At;
};

// googletest finds this by the argument's type, so it must stay in the namespace of TTampered.
// Failures then show the case by its name.
void PrintTo(const TTampered& Case, std::ostream* Out) { *Out << Case.Name; }

// Takes squares from 1, like the tables. Column 0 is thus a square just left of the board, and 9
// one just right of it.
TChange ChangeOf(std::size_t Kept, const TSquaresFromOne& Removed, const TSquaresFromOne& Added)
{
    return {Kept, PointsFromOne(Removed), PointsFromOne(Added)};
}

class PlayerPathRestoreTest : public testing::TestWithParam<TTampered> {};

} // namespace

// A history that the path would never have made is refused, and the path
// stays as it was, history and all.
TEST_P(PlayerPathRestoreTest, RefusesAHistoryThatDoesNotFit)
{
    // Leaves one change in force and one undone, so the checks after the refusal cover the path,
    // the place in the history and what can still be redone.
    TPlayerPath path;
    path.Start(PointFromOne({1, 1}));
    path.Extend(DefaultBoard, PointFromOne({2, 1}));
    path.Undo();
    EXPECT_FALSE(path.Restore(DefaultBoard, GetParam().Changes, GetParam().At));
    EXPECT_EQ(Shown(path.Squares()), "(1,1)");
    EXPECT_EQ(path.At(), 1u);
    EXPECT_EQ(HistoryText(path.Changes()),
              (std::vector<std::string>{"kept 0 removed no path added (1,1)", "kept 1 removed no path added (2,1)"}));
}

// Each history breaks one rule. KeptShortOfWhereThePathsPart would end at the right path, but
// going from (1,1) to (1,1)(2,1) must be kept 1 and added (2,1), not the first square removed and
// added again. In the two ARedo cases At is 1 and the bad change comes after it, so changes still
// to be redone are checked too, one after another.
INSTANTIATE_TEST_SUITE_P(
    Histories, PlayerPathRestoreTest,
    testing::Values(
        TTampered{"AStepNotNextToTheOneBefore", {ChangeOf(0, {}, {{1, 1}, {3, 1}})}, 1},
        TTampered{"ADiagonalStep", {ChangeOf(0, {}, {{1, 1}}), ChangeOf(1, {}, {{2, 2}})}, 2},
        // (1,1) and (1,2) both hold 6.
        TTampered{"ANumberTwice", {ChangeOf(0, {}, {{1, 1}, {1, 2}})}, 1},
        TTampered{"ASquareTwice", {ChangeOf(0, {}, {{1, 1}, {2, 1}, {1, 1}})}, 1},
        TTampered{"ASquareLeftOfTheBoard", {ChangeOf(0, {}, {{0, 1}})}, 1},
        TTampered{"ASquareRightOfTheBoard", {ChangeOf(0, {}, {{9, 1}})}, 1},
        TTampered{"ASquareBelowTheBoard", {ChangeOf(0, {}, {{1, 9}})}, 1},
        TTampered{"KeptBeyondThePath", {ChangeOf(0, {}, {{1, 1}}), ChangeOf(2, {}, {{2, 1}})}, 2},
        TTampered{"RemovedNotWhatIsThere", {ChangeOf(0, {}, {{1, 1}, {2, 1}}), ChangeOf(1, {{2, 2}}, {})}, 2},
        TTampered{"RemovedLessThanIsThere", {ChangeOf(0, {}, {{1, 1}, {2, 1}, {3, 1}}), ChangeOf(1, {{2, 1}}, {})}, 2},
        TTampered{"AChangeOfNothing", {ChangeOf(0, {}, {{1, 1}}), ChangeOf(1, {}, {})}, 2},
        TTampered{"KeptShortOfWhereThePathsPart",
                  {ChangeOf(0, {}, {{1, 1}}), ChangeOf(0, {{1, 1}}, {{1, 1}, {2, 1}})}, 2},
        TTampered{"AtBeyondTheChanges", {ChangeOf(0, {}, {{1, 1}})}, 2},
        TTampered{"AtWithoutChanges", {}, 1},
        TTampered{"ARedoThatDoesNotApply", {ChangeOf(0, {}, {{1, 1}}), ChangeOf(1, {}, {{3, 3}})}, 1},
        TTampered{"ARedoAfterAnotherThatDoesNotApply",
                  {ChangeOf(0, {}, {{1, 1}}), ChangeOf(1, {}, {{2, 1}}), ChangeOf(1, {{3, 1}}, {})}, 1}),
    [](const testing::TestParamInfo<TTampered>& Info) { return std::string(Info.param.Name); });

TEST(PlayerPathHistoryTest, ABoardWithAValueBeyond25RestoresNothing)
{
    TBoardValues board = DefaultBoard;
    // This is square (8,8), while the history only uses (1,1): a bad value anywhere matters, not
    // just under the path. 26 is one above the largest number allowed, and -1 below is one under
    // the smallest.
    board[7][7] = 26;
    TPlayerPath path;
    EXPECT_FALSE(path.Restore(board, {ChangeOf(0, {}, {{1, 1}})}, 1));
    board[7][7] = -1;
    EXPECT_FALSE(path.Restore(board, {ChangeOf(0, {}, {{1, 1}})}, 1));
    EXPECT_TRUE(path.Empty());
}
