// The player's path: its rule, its changes, undo and redo, and what a click
// does, as tables of moves on the built-in board. Squares are (column, row)
// counted from 1; the built-in board's top rows read
//   row 1:  6  8 18 15 24 20  2 20
//   row 2:  6  2 15  2 17 15  3  7
//   row 3:  0 11 18 16 20 15  1 11
#include "PlayerPath.h"
#include "Squares.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each name stands for the TPlayerPath method that the switch in the test calls.
enum class TDo { Click, Start, Extend, CutBackTo, RemoveLast, Clear, Undo, Redo };

// Moves that take no square leave Col and Row at 0; that makes a point off the board, which the
// switch does not pass on for them.
struct TMove {
    TDo Do;
    int Col = 0, Row = 0; // from 1
    // What follows: the refusal, and the path.
    TRefusal::TReason Refused = TRefusal::TReason::None;
    int RefusedValue = 0;
    // The whole path after the move, not just what changed; empty means no path.
    TSquaresFromOne Path;
};

// The moves run in order on one TPlayerPath, so each starts from the path and history that the
// moves before it left.
struct TPathCase {
    const char* Name;
    std::vector<TMove> Moves;
};

using R = TRefusal::TReason;

std::vector<TPathCase> Cases()
{
    // A refused step and a cut back to a square off the path add nothing to the history, so the
    // next undo goes to the change before them. A cut is one change however many squares it
    // removes: from four squares back to two, one undo restores both. In the same case the 2 at
    // (2,2) is allowed after the cut, because the 2 at (4,2) has left the path.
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

std::string Shown(const std::vector<TPoint>& Squares)
{
    // Points count from 0 and the tables from 1, hence the + 1 below. The text holds each square
    // in order, so comparing two such texts compares length, squares and order at once.
    std::string text;
    for (const TPoint p : Squares)
        text += "(" + std::to_string(p.X + 1) + "," + std::to_string(p.Y + 1) + ")";
    return text.empty() ? "no path" : text;
}

} // namespace

TEST_P(PlayerPathTest, EachMoveGivesItsPathOrItsRefusal)
{
    TPlayerPath path;
    int index = 0;
    for (const TMove& move : GetParam().Moves) {
        SCOPED_TRACE("move " + std::to_string(++index));
        const TPoint square = PointFromOne({move.Col, move.Row});
        // Each move gets a new refusal: Start, Undo and the others whose case assigns no result
        // leave it untouched, and the table expects None and 0 for them. A refusal kept from the
        // move before would make those checks fail.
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
        EXPECT_EQ(Shown(path.Squares()), Shown(expected));
        // Step numbers are checked after undo and redo as well, so they must follow the path
        // through each kind of change. The first square is step 1.
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(path.StepOf(expected[i]), static_cast<int32_t>(i + 1));
    }
}

// ValuesIn copies the table, so the vector returned by Cases() need not outlive this line. Each
// Name becomes part of a test name and must be unique, made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Moves, PlayerPathTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<TPathCase>& Info) { return std::string(Info.param.Name); });

TEST(PlayerPathTest, ANewBoardForgetsThePathAndItsHistory)
{
    TPlayerPath path;
    path.Start({0, 0});
    // Unlike Clear, which undo can take back, Reset must also drop the history, or undo would
    // bring back squares chosen on the earlier board.
    path.Reset();
    EXPECT_TRUE(path.Empty());
    EXPECT_FALSE(path.CanUndo());
    EXPECT_FALSE(path.CanRedo());
}
