// The game object, as tables of the events a face hands it and what each one
// must give back: the player's path, what the play panel says, the notice
// screen readers hear, the squares to draw again and what the face is asked
// to do next. Squares here are TPoint{column, row} counted from 0; the
// built-in board's rows read
//   row 0:  6  8 18 15 24 20  2 20
//   row 1:  6  2 15  2 17 15  3  7
//   row 2:  0 11 18 16 20 15  1 11
//   row 3:  6  2  6 13  4 17 20 16
//   row 4:  5 12  7  2  3  5 18 23
//   row 5:  7 13  3  2  2 11  4 23
//   row 6: 16 23 10  2  4 12  5 10
//   row 7: 17 12 10  1 13 12  6 20
// A square whose number is on the path, and which is not on it itself, is
// dimmed: a step that brings a number onto the path or takes it off draws
// the other squares of that number too. Where each number stands:
//    0: (0,2)
//    1: (6,2) (3,7)
//    2: (6,0) (1,1) (3,1) (1,3) (3,4) (3,5) (4,5) (3,6)
//    3: (6,1) (4,4) (2,5)
//    4: (4,3) (6,5) (4,6)
//    5: (0,4) (5,4) (6,6)
//    6: (0,0) (0,1) (0,3) (2,3) (6,7)
//    7: (7,1) (2,4) (0,5)
//    8: (1,0)
//   10: (2,6) (7,6) (2,7)
//   11: (1,2) (7,2) (5,5)
//   12: (1,4) (5,6) (1,7) (5,7)
//   13: (3,3) (1,5) (4,7)
//   15: (3,0) (2,1) (5,1) (5,2)
//   16: (3,2) (7,3) (0,6)
//   17: (4,1) (5,3) (0,7)
//   18: (2,0) (2,2) (6,4)
//   20: (5,0) (7,0) (4,2) (6,3) (7,7)
//   23: (7,4) (7,5) (1,6)
//   24: (4,0)
#include "BuiltInRecords.h"
#include "Game.h"
#include "GameMessage.h"
#include "Squares.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using TRequest = TGame::TRequest;

// ---- Boards ----

// Nothing but zeros: no two neighbours may follow each other, so the
// longest path is one square and a search finds no record.
TBoardValues ZeroBoard()
{
    TBoardValues board{};
    return board;
}

// Zeros with a 1 in the top left corner and a 2 right of it: the longest
// paths have three squares, a 0, the 1 and the 2, as (0,1) (0,0) (1,0).
TBoardValues PairBoard()
{
    TBoardValues board{};
    board[0][0] = 1;
    board[1][0] = 2;
    return board;
}

// The built-in board's first and last records (BuiltInRecords.h).
std::vector<TPoint> FirstRecord() { return PointsFromOne(FirstRecordSquares); }
std::vector<TPoint> FinalRecord() { return PointsFromOne(FinalRecordSquares); }

// Both records' squares but (4,0), the fifth square of either: it keeps its
// step when the final record replaces the first.
std::vector<TPoint> BothRecordsButTheirFifth()
{
    std::vector<TPoint> squares = FirstRecord();
    for (const TPoint p : FinalRecord())
        if (std::find(squares.begin(), squares.end(), p) == squares.end())
            squares.push_back(p);
    squares.erase(std::find(squares.begin(), squares.end(), TPoint{4, 0}));
    return squares;
}

std::vector<TPoint> AllButTheLast(std::vector<TPoint> Squares)
{
    Squares.pop_back();
    return Squares;
}

TSearchRecord RecordOf(const std::vector<TPoint>& Squares)
{
    TSearchRecord record; // none: MaxDepth 0
    if (!Squares.empty())
        record.MaxDepth = MovesAlong(Squares.size());
    std::copy(Squares.begin(), Squares.end(), record.BestPath.begin());
    return record;
}

// ---- One event and what it must give ----

enum class TEvent {
    Press, DragOver, Release, Activate, Step, Back, Escape, Undo, Redo,
    StartBoard, NewBoard, EditCell, Reset, Search, SearchAnyway, Restart, Hint,
    SearchRecord, SearchEnded, SearchFailed, AbandonSearch, LengthStarted, LengthNotStarted, LengthFound,
    PlayOn, Wait,
};

struct TStep {
    TEvent Event = TEvent::Release;
    TPoint Square{};             // the square of a press, a drag, a click, an edit; the current square of a step
    int DCol = 0, DRow = 0;      // a step's way
    std::size_t Which = 0;       // a report's search, a length's board: the first started or shown in the case is 0
    std::vector<TPoint> Record;  // a search's record (none: no record)
    int32_t Squares = 0;         // a length found
    TBoardValues Values{};       // a board shown
    std::optional<uint32_t> Number;
    std::optional<TGrade> Grade;
    // The square a hint marks after the step ({-1, -1}: none); unset: not checked.
    std::optional<TPoint> HintMark;
    std::string Text;            // an edited cell's text
    int64_t Milliseconds = 0;    // how long the player waits

    // What the game holds after it; none: as after the step before.
    std::optional<std::vector<TPoint>> Path;
    std::optional<std::string> Panel;
    // What the update says; everything not set must be empty or false.
    std::string Notice;
    std::vector<TPoint> Cells;
    bool AllCells = false;
    bool AnyCells = false; // the squares are not this step's point
    TRequest Request = TRequest::None;
    std::optional<TPoint> Refused;
    std::optional<TPoint> Current;
    bool ListChanged = false;
    bool BoardChanged = false;
    bool SearchLength = false;
    bool Won = false;
    // Checked where set.
    std::optional<int32_t> Longest;
    std::optional<std::size_t> Lines;
    std::optional<std::string> BoardNumber;
    std::optional<bool> Searching;
    std::optional<bool> LengthWanted;

    TStep& Gives(std::vector<TPoint> Squares_) { Path = std::move(Squares_); return *this; }
    TStep& Says(std::string Text_) { Panel = std::move(Text_); return *this; }
    TStep& Tells(std::string Text_) { Notice = std::move(Text_); return *this; }
    TStep& Draws(std::vector<TPoint> Squares_) { Cells = std::move(Squares_); return *this; }
    TStep& DrawsAll() { AllCells = true; return *this; }
    TStep& DrawsSome() { AnyCells = true; return *this; }
    TStep& Asks(TRequest Request_) { Request = Request_; return *this; }
    TStep& Refuses(TPoint Square_) { Refused = Square_; return *this; }
    TStep& MovesCurrentTo(TPoint Square_) { Current = Square_; return *this; }
    TStep& ChangesList() { ListChanged = true; return *this; }
    TStep& ChangesBoard() { BoardChanged = true; return *this; }
    TStep& WantsLength() { SearchLength = true; return *this; }
    TStep& Wins() { Won = true; return *this; }
    TStep& Marks(TPoint Square_) { HintMark = Square_; return *this; }
    TStep& LongestIs(int32_t Squares_) { Longest = Squares_; return *this; }
    TStep& ListHas(std::size_t Lines_) { Lines = Lines_; return *this; }
    TStep& Numbered(std::string Text_) { BoardNumber = std::move(Text_); return *this; }
    TStep& Running(bool Searching_) { Searching = Searching_; return *this; }
    TStep& Wanted(bool Wanted_) { LengthWanted = Wanted_; return *this; }
};

TStep On(TEvent Event, TPoint Square = {})
{
    TStep step;
    step.Event = Event;
    step.Square = Square;
    return step;
}

TStep Press(TPoint Square) { return On(TEvent::Press, Square); }
TStep DragOver(TPoint Square) { return On(TEvent::DragOver, Square); }
TStep Release() { return On(TEvent::Release); }
TStep Activate(TPoint Square) { return On(TEvent::Activate, Square); }
TStep Step(int DCol, int DRow, TPoint Current)
{
    TStep step = On(TEvent::Step, Current);
    step.DCol = DCol;
    step.DRow = DRow;
    return step;
}
TStep Back() { return On(TEvent::Back); }
TStep Escape() { return On(TEvent::Escape); }
TStep Undo() { return On(TEvent::Undo); }
TStep Redo() { return On(TEvent::Redo); }
TStep ShowBoard(TEvent Event, const TBoardValues& Values, std::optional<uint32_t> Number)
{
    TStep step = On(Event);
    step.Values = Values;
    step.Number = Number;
    return step;
}
TStep StartBoard(const TBoardValues& Values) { return ShowBoard(TEvent::StartBoard, Values, std::nullopt); }
TStep NewBoard(const TBoardValues& Values, std::optional<uint32_t> Number = std::nullopt,
               std::optional<TGrade> Grade = std::nullopt)
{
    TStep step = ShowBoard(TEvent::NewBoard, Values, Number);
    step.Grade = Grade;
    return step;
}
// The cell's text set, then BoardEdited.
TStep EditCell(TPoint Square, std::string Text)
{
    TStep step = On(TEvent::EditCell, Square);
    step.Text = std::move(Text);
    return step;
}
TStep Reset() { return On(TEvent::Reset); }
TStep PlayOn() { return On(TEvent::PlayOn); }
// The game's clock moves on by Milliseconds; nothing else happens.
TStep Wait(int64_t Milliseconds)
{
    TStep step = On(TEvent::Wait);
    step.Milliseconds = Milliseconds;
    return step;
}
TStep Search() { return On(TEvent::Search); }
// Search once the player said yes to its question.
TStep SearchAnyway() { return On(TEvent::SearchAnyway); }
TStep Restart() { return On(TEvent::Restart); }
TStep Hint() { return On(TEvent::Hint); }
TStep Report(TEvent Event, std::size_t Which, std::vector<TPoint> Record = {})
{
    TStep step = On(Event);
    step.Which = Which;
    step.Record = std::move(Record);
    return step;
}
TStep SearchRecord(std::size_t Which, std::vector<TPoint> Record)
{
    return Report(TEvent::SearchRecord, Which, std::move(Record));
}
TStep SearchEnded(std::size_t Which, std::vector<TPoint> Record)
{
    return Report(TEvent::SearchEnded, Which, std::move(Record));
}
TStep SearchFailed(std::size_t Which) { return Report(TEvent::SearchFailed, Which); }
TStep AbandonSearch() { return On(TEvent::AbandonSearch); }
TStep LengthStarted(std::size_t Which) { return Report(TEvent::LengthStarted, Which); }
TStep LengthNotStarted(std::size_t Which) { return Report(TEvent::LengthNotStarted, Which); }
TStep LengthFound(std::size_t Which, int32_t Squares)
{
    TStep step = Report(TEvent::LengthFound, Which);
    step.Squares = Squares;
    return step;
}

struct TGameCase {
    const char* Name;
    TBoardValues Board;
    // Squares clicked one after the other before the steps; only the path
    // they make is checked, so the first step says what the panel says.
    std::vector<TPoint> Clicked;
    std::vector<TStep> Steps;
};

void PrintTo(const TGameCase& Case, std::ostream* Out) { *Out << Case.Name; }

// ---- How the results are shown ----

std::string Shown(TPoint Square) { return "(" + std::to_string(Square.X) + "," + std::to_string(Square.Y) + ")"; }

std::string Shown(const std::vector<TPoint>& Squares)
{
    std::string text;
    for (const TPoint p : Squares)
        text += Shown(p);
    return text.empty() ? "none" : text;
}

std::string Shown(const std::optional<TPoint>& Square) { return Square ? Shown(*Square) : "none"; }

// As a set, column by column.
std::string ShownAsSet(std::vector<TPoint> Squares)
{
    std::sort(Squares.begin(), Squares.end(),
              [](TPoint A, TPoint B) { return std::make_pair(A.X, A.Y) < std::make_pair(B.X, B.Y); });
    return Shown(Squares);
}

const char* Shown(TRequest Request)
{
    switch (Request) {
    case TRequest::None: return "None";
    case TRequest::StartSearch: return "StartSearch";
    case TRequest::FinishSearch: return "FinishSearch";
    case TRequest::StopSearch: return "StopSearch";
    case TRequest::AskSolution: return "AskSolution";
    }
    return "?";
}

std::vector<TPoint> EverySquare()
{
    std::vector<TPoint> squares;
    for (int col = 0; col < BoardSize; ++col)
        for (int row = 0; row < BoardSize; ++row)
            squares.push_back({col, row});
    return squares;
}

// Every square but the ones named.
std::vector<TPoint> EverySquareBut(const std::vector<TPoint>& Left)
{
    std::vector<TPoint> squares;
    for (const TPoint p : EverySquare())
        if (std::find(Left.begin(), Left.end(), p) == Left.end())
            squares.push_back(p);
    return squares;
}

// ---- The cases ----

// What the panel says with no path while the longest length is not known.
const std::string Invite = "Click a square to start your path";

const std::vector<TPoint> NoPath;

std::vector<TGameCase> Cases()
{
    return {
        {"APressOnTheEndAndAReleaseTakeTheEndBack", DefaultBoard, {},
         {Activate({0, 0}).Gives({{0, 0}}).Says("Your path: 1 square")
              .Tells("Your path: 1 square, 6 added")
              // The other 6s dim: (0,1) (0,3) (2,3) (6,7).
              .Draws({{0, 0}, {0, 1}, {0, 3}, {2, 3}, {6, 7}}),
          Activate({1, 0}).Gives({{0, 0}, {1, 0}}).Says("Your path: 2 squares")
              .Tells("Your path: 2 squares, 8 added").Draws({{0, 0}, {1, 0}}),
          // The press alone changes nothing yet.
          Press({1, 0}),
          Release().Gives({{0, 0}}).Says("Your path: 1 square").Tells("Your path: 1 square").Draws({{0, 0}, {1, 0}}),
          Press({0, 0}),
          Release().Gives(NoPath).Says(Invite).Tells("Your path cleared")
              // The other 6s are dim no longer.
              .Draws({{0, 0}, {0, 1}, {0, 3}, {2, 3}, {6, 7}})}},

        // The 6s: (0,0) (0,1) (0,3) (2,3) (6,7).
        {"AStartOnASixDimsTheOtherSixesAndTakingItBackUndimsThem", DefaultBoard, {},
         {Activate({0, 0}).Gives({{0, 0}}).Says("Your path: 1 square").Tells("Your path: 1 square, 6 added")
              // The other 6s dim.
              .Draws({{0, 0}, {0, 1}, {0, 3}, {2, 3}, {6, 7}}),
          // A click on the end takes it back: the other 6s are dim no longer.
          Activate({0, 0}).Gives(NoPath).Says(Invite).Tells("Your path cleared")
              .Draws({{0, 0}, {0, 1}, {0, 3}, {2, 3}, {6, 7}}),
          Activate({0, 0}).Gives({{0, 0}}).Says("Your path: 1 square").Tells("Your path: 1 square, 6 added")
              .Draws({{0, 0}, {0, 1}, {0, 3}, {2, 3}, {6, 7}}),
          // A new path on another 6, away from the end: a 6 is still on the
          // path, so (0,1) (0,3) (2,3) stay dim; only (0,0), now dim, and
          // (6,7) change.
          Activate({6, 7}).Gives({{6, 7}}).Says("Your path: 1 square").Tells("Your path: 1 square")
              .Draws({{0, 0}, {6, 7}}),
          // No 6 on the path: the four others are dim no longer.
          Back().Gives(NoPath).Says(Invite).Tells("Your path cleared")
              .Draws({{6, 7}, {0, 0}, {0, 1}, {0, 3}, {2, 3}})}},

        // The path 6 8 2 from the top left corner: (0,1) is a 6 and (3,1) a 2.
        {"ANumberOnThePathNextToTheEndIsRefusedAndChangesNoLook", DefaultBoard, {{0, 0}, {1, 0}, {1, 1}},
         {// The dim 6 left of the end: only the refusal, no square drawn.
          Activate({0, 1}).Says("6 is already on your path").Tells("6 is already on your path").Refuses({0, 1}),
          Activate({2, 1}).Gives({{0, 0}, {1, 0}, {1, 1}, {2, 1}}).Says("Your path: 4 squares")
              .Tells("Your path: 4 squares, 15 added")
              // The other 15s dim: (3,0) (5,1) (5,2).
              .Draws({{1, 1}, {2, 1}, {3, 0}, {5, 1}, {5, 2}}),
          // The dim 2 right of the new end, clicked, and then dragged onto
          // from the end: refused, and no square drawn either way.
          Activate({3, 1}).Says("2 is already on your path").Tells("2 is already on your path").Refuses({3, 1}),
          Press({2, 1}),
          DragOver({3, 1}).Tells("2 is already on your path").Refuses({3, 1}),
          Release()}},

        {"APressOnTheEndThenADragGoesOnFromThere", DefaultBoard, {{0, 0}, {1, 0}},
         {Press({1, 0}).Says("Your path: 2 squares"),
          // Each step draws the old end, the new one and the other squares
          // of the new one's number, which it dims; no other square.
          DragOver({2, 0}).Gives({{0, 0}, {1, 0}, {2, 0}}).Says("Your path: 3 squares")
              .Tells("Your path: 3 squares, 18 added")
              // The other 18s dim: (2,2) (6,4).
              .Draws({{1, 0}, {2, 0}, {2, 2}, {6, 4}}),
          DragOver({2, 1}).Gives({{0, 0}, {1, 0}, {2, 0}, {2, 1}}).Says("Your path: 4 squares")
              .Tells("Your path: 4 squares, 15 added")
              // The other 15s dim: (3,0) (5,1) (5,2).
              .Draws({{2, 0}, {2, 1}, {3, 0}, {5, 1}, {5, 2}}),
          // The pointer over the square it is already over again.
          DragOver({2, 1}),
          Release()}},

        {"ADragStopsAtANumberAlreadyOnThePath", DefaultBoard, {},
         {Press({0, 0}).Gives({{0, 0}}).Says("Your path: 1 square")
              .Tells("Your path: 1 square, 6 added")
              // The other 6s dim: (0,1) (0,3) (2,3) (6,7).
              .Draws({{0, 0}, {0, 1}, {0, 3}, {2, 3}, {6, 7}}),
          DragOver({1, 0}).Gives({{0, 0}, {1, 0}}).Says("Your path: 2 squares")
              .Tells("Your path: 2 squares, 8 added").Draws({{0, 0}, {1, 0}}),
          DragOver({1, 1}).Gives({{0, 0}, {1, 0}, {1, 1}}).Says("Your path: 3 squares")
              .Tells("Your path: 3 squares, 2 added")
              // The other 2s dim: (6,0) (3,1) (1,3) (3,4) (3,5) (4,5) (3,6).
              .Draws({{1, 0}, {1, 1}, {6, 0}, {3, 1}, {1, 3}, {3, 4}, {3, 5}, {4, 5}, {3, 6}}),
          // The 6 below the first 6.
          DragOver({0, 1}).Says("6 is already on your path").Tells("6 is already on your path").Refuses({0, 1}),
          // The 11 below the end would do, but the trace has ended.
          DragOver({1, 2}),
          Release(),
          // A click goes on, and the refusal is no longer said.
          Activate({1, 2}).Gives({{0, 0}, {1, 0}, {1, 1}, {1, 2}}).Says("Your path: 4 squares")
              .Tells("Your path: 4 squares, 11 added")
              // The other 11s dim: (7,2) (5,5).
              .Draws({{1, 1}, {1, 2}, {7, 2}, {5, 5}})}},

        {"ADragStopsAtASquareNotNextToTheEnd", DefaultBoard, {},
         {Press({4, 4}).Gives({{4, 4}}).Says("Your path: 1 square")
              .Tells("Your path: 1 square, 3 added")
              // The other 3s dim: (6,1) (2,5).
              .Draws({{4, 4}, {6, 1}, {2, 5}}),
          // A diagonal jump: no square between to step through.
          DragOver({5, 5}).Says("Not next to the end of your path").Tells("Not next to the end of your path")
              .Refuses({5, 5}),
          DragOver({5, 4}),
          Release(),
          // A press on the end after a refusal starts a drag that goes on.
          Press({4, 4}),
          DragOver({5, 4}).Gives({{4, 4}, {5, 4}}).Says("Your path: 2 squares")
              .Tells("Your path: 2 squares, 5 added")
              // The other 5s dim: (0,4) (6,6).
              .Draws({{4, 4}, {5, 4}, {0, 4}, {6, 6}}),
          Release()}},

        // Row 5 reads 5 12 7 2 3 5 18 23, row 6 reads 7 13 3 2 2 11 4 23.
        {"AFastDragStepsOntoEachSquareItJumpedInAStraightLine", DefaultBoard, {},
         {Press({4, 4}).Gives({{4, 4}}).Says("Your path: 1 square")
              .Tells("Your path: 1 square, 3 added")
              // The other 3s dim: (6,1) (2,5).
              .Draws({{4, 4}, {6, 1}, {2, 5}}),
          // Two squares in one move: the one between is stepped onto first.
          DragOver({6, 4}).Gives({{4, 4}, {5, 4}, {6, 4}}).Says("Your path: 3 squares")
              .Tells("Your path: 3 squares, 18 added")
              // The other 5s dim, (0,4) (6,6), and the other 18s, (2,0) (2,2).
              .Draws({{4, 4}, {5, 4}, {6, 4}, {0, 4}, {6, 6}, {2, 0}, {2, 2}}),
          Release()}},

        {"AFastDragEndsAtTheFirstRefusedSquareItJumped", DefaultBoard, {},
         {Press({2, 5}).Gives({{2, 5}}).Says("Your path: 1 square")
              .Tells("Your path: 1 square, 3 added")
              // The other 3s dim: (6,1) (4,4).
              .Draws({{2, 5}, {6, 1}, {4, 4}}),
          // Over the 2, then the second 2 is refused, and the 11 not reached.
          DragOver({5, 5}).Gives({{2, 5}, {3, 5}}).Says("2 is already on your path")
              .Tells("2 is already on your path").Refuses({4, 5})
              // The other 2s dim, the refused one too: (6,0) (1,1) (3,1) (1,3) (3,4) (4,5) (3,6).
              .Draws({{2, 5}, {3, 5}, {6, 0}, {1, 1}, {3, 1}, {1, 3}, {3, 4}, {4, 5}, {3, 6}}),
          DragOver({5, 4}),
          Release()}},

        {"ADragBackOntoTheSquareBeforeTheEndTakesTheEndBack", DefaultBoard, {},
         {Press({0, 0}).Gives({{0, 0}}).Says("Your path: 1 square")
              .Tells("Your path: 1 square, 6 added")
              // The other 6s dim: (0,1) (0,3) (2,3) (6,7).
              .Draws({{0, 0}, {0, 1}, {0, 3}, {2, 3}, {6, 7}}),
          DragOver({1, 0}).Gives({{0, 0}, {1, 0}}).Says("Your path: 2 squares")
              .Tells("Your path: 2 squares, 8 added").Draws({{0, 0}, {1, 0}}),
          DragOver({2, 0}).Gives({{0, 0}, {1, 0}, {2, 0}}).Says("Your path: 3 squares")
              .Tells("Your path: 3 squares, 18 added")
              // The other 18s dim: (2,2) (6,4).
              .Draws({{1, 0}, {2, 0}, {2, 2}, {6, 4}}),
          DragOver({1, 0}).Gives({{0, 0}, {1, 0}}).Says("Your path: 2 squares").Tells("Your path: 2 squares")
              // The other 18s are dim no longer; the 8 that goes next is the only one.
              .Draws({{1, 0}, {2, 0}, {2, 2}, {6, 4}}),
          DragOver({0, 0}).Gives({{0, 0}}).Says("Your path: 1 square").Tells("Your path: 1 square")
              .Draws({{0, 0}, {1, 0}}),
          DragOver({1, 0}).Gives({{0, 0}, {1, 0}}).Says("Your path: 2 squares")
              .Tells("Your path: 2 squares, 8 added").Draws({{0, 0}, {1, 0}}),
          Release()}},

        // 15 24 17 2 round a block of four: the end (3,1) comes next to
        // the start (3,0).
        {"ADragOverAnEarlierSquareOfThePathChangesNothing", DefaultBoard, {},
         {Press({3, 0}).Gives({{3, 0}}).Says("Your path: 1 square")
              .Tells("Your path: 1 square, 15 added")
              // The other 15s dim: (2,1) (5,1) (5,2).
              .Draws({{3, 0}, {2, 1}, {5, 1}, {5, 2}}),
          // The only 24: no other square dims.
          DragOver({4, 0}).Gives({{3, 0}, {4, 0}}).Says("Your path: 2 squares")
              .Tells("Your path: 2 squares, 24 added").Draws({{3, 0}, {4, 0}}),
          DragOver({4, 1}).Gives({{3, 0}, {4, 0}, {4, 1}}).Says("Your path: 3 squares")
              .Tells("Your path: 3 squares, 17 added")
              // The other 17s dim: (5,3) (0,7).
              .Draws({{4, 0}, {4, 1}, {5, 3}, {0, 7}}),
          DragOver({3, 1}).Gives({{3, 0}, {4, 0}, {4, 1}, {3, 1}}).Says("Your path: 4 squares")
              .Tells("Your path: 4 squares, 2 added")
              // The other 2s dim: (6,0) (1,1) (1,3) (3,4) (3,5) (4,5) (3,6).
              .Draws({{4, 1}, {3, 1}, {6, 0}, {1, 1}, {1, 3}, {3, 4}, {3, 5}, {4, 5}, {3, 6}}),
          DragOver({3, 0}),
          // Back onto the end: nothing either.
          DragOver({3, 1}),
          Release()}},

        {"APressOnTheEndThenAMoveOverAnEarlierSquareTakesNothingBack", DefaultBoard, {{3, 0}, {4, 0}, {4, 1}, {3, 1}},
         {Press({3, 1}).Says("Your path: 4 squares"),
          // Over a square of the path other than the one before the end.
          DragOver({3, 0}),
          // The pointer moved: this release is no click on the end.
          Release()}},

        {"AClickOnAnEarlierSquareCutsBackAndElsewhereStartsAnew", DefaultBoard, {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
         {Activate({1, 0}).Gives({{0, 0}, {1, 0}}).Says("Your path: 2 squares").Tells("Your path: 2 squares")
              // The 18 and the 15 go: the other 18s (2,2) (6,4) and 15s (2,1) (5,1) (5,2) are dim no longer.
              .Draws({{1, 0}, {2, 0}, {3, 0}, {2, 2}, {6, 4}, {2, 1}, {5, 1}, {5, 2}}),
          Activate({5, 5}).Gives({{5, 5}}).Says("Your path: 1 square").Tells("Your path: 1 square")
              // The 6 goes, the other 6s (0,1) (0,3) (2,3) (6,7) undimmed; the other 11s dim: (1,2) (7,2).
              .Draws({{0, 0}, {1, 0}, {5, 5}, {0, 1}, {0, 3}, {2, 3}, {6, 7}, {1, 2}, {7, 2}}),
          // A press does as a click, and the drag goes on from there.
          Press({2, 2}).Gives({{2, 2}}).Tells("Your path: 1 square")
              // The other 11s (1,2) (7,2) are undimmed, the other 18s dim: (2,0) (6,4).
              .Draws({{5, 5}, {2, 2}, {1, 2}, {7, 2}, {2, 0}, {6, 4}}),
          DragOver({2, 3}).Gives({{2, 2}, {2, 3}}).Says("Your path: 2 squares")
              .Tells("Your path: 2 squares, 6 added")
              // The other 6s dim: (0,0) (0,1) (0,3) (6,7).
              .Draws({{2, 2}, {2, 3}, {0, 0}, {0, 1}, {0, 3}, {6, 7}}),
          Release(),
          Press({2, 2}).Gives({{2, 2}}).Says("Your path: 1 square").Tells("Your path: 1 square")
              // The other 6s are dim no longer.
              .Draws({{2, 2}, {2, 3}, {0, 0}, {0, 1}, {0, 3}, {6, 7}}),
          DragOver({3, 2}).Gives({{2, 2}, {3, 2}}).Says("Your path: 2 squares")
              .Tells("Your path: 2 squares, 16 added")
              // The other 16s dim: (7,3) (0,6).
              .Draws({{2, 2}, {3, 2}, {7, 3}, {0, 6}}),
          Release(),
          Activate({3, 3}).Gives({{2, 2}, {3, 2}, {3, 3}}).Says("Your path: 3 squares")
              .Tells("Your path: 3 squares, 13 added")
              // The other 13s dim: (1,5) (4,7).
              .Draws({{3, 2}, {3, 3}, {1, 5}, {4, 7}}),
          Activate({3, 4}).Gives({{2, 2}, {3, 2}, {3, 3}, {3, 4}}).Says("Your path: 4 squares")
              .Tells("Your path: 4 squares, 2 added")
              // The other 2s dim: (6,0) (1,1) (3,1) (1,3) (3,5) (4,5) (3,6).
              .Draws({{3, 3}, {3, 4}, {6, 0}, {1, 1}, {3, 1}, {1, 3}, {3, 5}, {4, 5}, {3, 6}}),
          // A click on a neighbour of the end that the rule refuses: the 2
          // below the 2.
          Activate({3, 5}).Says("2 is already on your path").Tells("2 is already on your path").Refuses({3, 5})}},

        {"AStepStartsAtTheCurrentSquareAndTheCurrentSquareFollowsTheEnd", DefaultBoard, {},
         {Step(1, 0, {2, 2}).Gives({{2, 2}, {3, 2}}).Says("Your path: 2 squares")
              .Tells("Your path: 2 squares, 16 added")
              // The other 18s dim, (2,0) (6,4), and the other 16s, (7,3) (0,6).
              .Draws({{2, 2}, {3, 2}, {2, 0}, {6, 4}, {7, 3}, {0, 6}}).MovesCurrentTo({3, 2}),
          // The current square the face hands over does not count while
          // there is a path.
          Step(0, 1, {7, 7}).Gives({{2, 2}, {3, 2}, {3, 3}}).Says("Your path: 3 squares")
              .Tells("Your path: 3 squares, 13 added")
              // The other 13s dim: (1,5) (4,7).
              .Draws({{3, 2}, {3, 3}, {1, 5}, {4, 7}}).MovesCurrentTo({3, 3}),
          Step(0, -1, {3, 3}).Gives({{2, 2}, {3, 2}}).Says("Your path: 2 squares").Tells("Your path: 2 squares")
              // The other 13s are dim no longer.
              .Draws({{3, 2}, {3, 3}, {1, 5}, {4, 7}}).MovesCurrentTo({3, 2}),
          Step(-1, 0, {3, 2}).Gives({{2, 2}}).Says("Your path: 1 square").Tells("Your path: 1 square")
              // The other 16s are dim no longer: (7,3) (0,6).
              .Draws({{2, 2}, {3, 2}, {7, 3}, {0, 6}}).MovesCurrentTo({2, 2}),
          Step(0, -1, {2, 2}).Gives({{2, 2}, {2, 1}}).Says("Your path: 2 squares")
              .Tells("Your path: 2 squares, 15 added")
              // The other 15s dim: (3,0) (5,1) (5,2).
              .Draws({{2, 2}, {2, 1}, {3, 0}, {5, 1}, {5, 2}}).MovesCurrentTo({2, 1}),
          // The 18 above is the start's number.
          Step(0, -1, {2, 1}).Says("18 is already on your path").Tells("18 is already on your path")
              .Refuses({2, 0}).MovesCurrentTo({2, 1}),
          Back().Gives({{2, 2}}).Says("Your path: 1 square").Tells("Your path: 1 square")
              // The other 15s are dim no longer.
              .Draws({{2, 2}, {2, 1}, {3, 0}, {5, 1}, {5, 2}}),
          Back().Gives(NoPath).Says(Invite).Tells("Your path cleared")
              // The other 18s are dim no longer: (2,0) (6,4).
              .Draws({{2, 2}, {2, 0}, {6, 4}}),
          Back(),
          // At the top edge: the path starts, and goes no further.
          Step(0, -1, {4, 0}).Gives({{4, 0}}).Says("Your path: 1 square").Tells("Your path: 1 square, 24 added")
              .Draws({{4, 0}}).MovesCurrentTo({4, 0}),
          Step(0, -1, {4, 0}).MovesCurrentTo({4, 0})}},

        {"UndoAndRedoGoThroughTheChangesAndAChangeOfNothingIsNone", DefaultBoard, {{0, 0}, {1, 0}},
         {Escape().Gives(NoPath).Says(Invite).Tells("Your path cleared")
              // The other 6s, (0,1) (0,3) (2,3) (6,7), are dim no longer; each change below that takes the 6 off the
              // path or puts it back draws them too (the 8 is the only one).
              .Draws({{0, 0}, {1, 0}, {0, 1}, {0, 3}, {2, 3}, {6, 7}}),
          // No path to clear or shorten: nothing to undo either.
          Escape(),
          Back(),
          Undo().Gives({{0, 0}, {1, 0}}).Says("Your path: 2 squares").Tells("Your path: 2 squares, 8 added")
              .Draws({{0, 0}, {1, 0}, {0, 1}, {0, 3}, {2, 3}, {6, 7}}),
          Redo().Gives(NoPath).Says(Invite).Tells("Your path cleared")
              .Draws({{0, 0}, {1, 0}, {0, 1}, {0, 3}, {2, 3}, {6, 7}}),
          Redo(),
          Undo().Gives({{0, 0}, {1, 0}}).Says("Your path: 2 squares").Tells("Your path: 2 squares, 8 added")
              .Draws({{0, 0}, {1, 0}, {0, 1}, {0, 3}, {2, 3}, {6, 7}}),
          Undo().Gives({{0, 0}}).Says("Your path: 1 square").Tells("Your path: 1 square").Draws({{0, 0}, {1, 0}}),
          Undo().Gives(NoPath).Says(Invite).Tells("Your path cleared")
              .Draws({{0, 0}, {0, 1}, {0, 3}, {2, 3}, {6, 7}}),
          Undo(),
          Redo().Gives({{0, 0}}).Says("Your path: 1 square").Tells("Your path: 1 square, 6 added")
              .Draws({{0, 0}, {0, 1}, {0, 3}, {2, 3}, {6, 7}}),
          // A refusal is no change: what can be redone stays.
          Activate({0, 1}).Says("6 is already on your path").Tells("6 is already on your path").Refuses({0, 1}),
          Redo().Gives({{0, 0}, {1, 0}}).Says("Your path: 2 squares").Tells("Your path: 2 squares, 8 added")
              .Draws({{0, 0}, {1, 0}}),
          // A change drops what could be redone.
          Undo().Gives({{0, 0}}).Says("Your path: 1 square").Tells("Your path: 1 square").Draws({{0, 0}, {1, 0}}),
          Activate({5, 5}).Gives({{5, 5}}).Tells("Your path: 1 square")
              // The 6 goes and the 11 comes: the other 6s are undimmed, the other 11s (1,2) (7,2) dim.
              .Draws({{0, 0}, {5, 5}, {0, 1}, {0, 3}, {2, 3}, {6, 7}, {1, 2}, {7, 2}}),
          Redo()}},

        {"EventsDuringASearchChangeNothingAndThePathStaysAfterIt", DefaultBoard, {{0, 0}, {1, 0}},
         {SearchAnyway().Says("Search running").Asks(TRequest::StartSearch).Running(true),
          Press({2, 0}),
          DragOver({2, 1}),
          Release(),
          Activate({2, 0}),
          Activate({0, 0}),
          Step(1, 0, {0, 0}),
          Back(),
          Undo(),
          Redo(),
          Reset().ListHas(0),
          Search(),
          // A press during the search, held until after its end.
          Press({1, 0}),
          SearchRecord(0, FirstRecord()).Tells("Longest path so far: 12 squares").Draws(FirstRecord()).ChangesList()
              .ListHas(13),
          Escape().Asks(TRequest::FinishSearch).Running(true),
          Escape().Running(true),
          SearchEnded(0, FinalRecord()).Says("Search found 20 squares; yours has 2")
              .Tells("Search finished: the longest path has 20 squares; yours has 2").Draws(BothRecordsButTheirFifth())
              .ChangesList().ListHas(21).LongestIs(20).Running(false),
          DragOver({2, 0}),
          Release(),
          // Whatever of it is still on its way.
          SearchRecord(0, FirstRecord()).ListHas(21),
          Activate({2, 0}).Gives({{0, 0}, {1, 0}, {2, 0}}).Says("Your path: 3 of 20 squares")
              .Tells("Your path: 3 squares, 18 added")
              // The other 18s dim: (2,2) (6,4).
              .Draws({{1, 0}, {2, 0}, {2, 2}, {6, 4}})}},

        {"AnEarlierSearchsReportsAreDropped", DefaultBoard, {},
         {Search().Says("Search running").Asks(TRequest::StartSearch),
          SearchEnded(0, FirstRecord()).Says("Search found 12 squares")
              .Tells("Search finished: the longest path has 12 squares")
              .Draws(FirstRecord()).ChangesList().LongestIs(12).Running(false),
          // Nothing is drawn again: the old trail and lines stay on show
          // until the first new record.
          Search().Says("Search running").Asks(TRequest::StartSearch).ListHas(13).Running(true),
          SearchRecord(0, FinalRecord()),
          SearchEnded(0, FinalRecord()).Running(true),
          SearchFailed(0).Running(true),
          SearchRecord(1, FinalRecord()).Tells("Longest path so far: 20 squares").DrawsSome().ChangesList()
              .ListHas(21),
          SearchFailed(1).Says("Longest path: 12 squares. Click a square to start your path").Running(false),
          SearchEnded(1, FinalRecord()).LongestIs(12),
          Search().Says("Search running").Asks(TRequest::StartSearch),
          // The window closes.
          AbandonSearch().Says("Longest path: 12 squares. Click a square to start your path").Asks(TRequest::StopSearch).Running(false),
          AbandonSearch(),
          SearchRecord(2, FirstRecord())}},

        {"ASearchWithNoRecordAndItsPanel", ZeroBoard(), {{3, 3}},
         // While a game is under way, Search asks first.
         {Search().Says("Your path: 1 square").Tells("Show a longest path? Your path stays.")
              .Asks(TRequest::AskSolution).Running(false),
          SearchAnyway().Says("Search running").Asks(TRequest::StartSearch),
          SearchEnded(0, {}).Says("Search found no path; yours has 1")
              .Tells("Search finished: no path found; yours has 1").LongestIs(1),
          Back().Gives(NoPath).Says("Longest path: 1 square. Click a square to start your path").Tells("Your path cleared")
              // Every other square is a 0, dim no longer: all 64 are drawn.
              .DrawsAll(),
          Search().Says("Search running").Asks(TRequest::StartSearch),
          SearchEnded(1, {}).Says("Search found no path").Tells("Search finished: no path found").LongestIs(1)}},

        {"ALengthFoundIsTheBoardsOnlyAndZeroMeansOneSquare", DefaultBoard, {},
         {NewBoard(ZeroBoard(), 7).Says(Invite).Tells("New board").DrawsAll().ChangesBoard().ChangesList().WantsLength()
              .Numbered("Board 7"),
          // The built-in board's length, late.
          LengthFound(0, 20).Says(Invite).LongestIs(0),
          LengthFound(1, 0).Says("Longest path: 1 square. Click a square to start your path").LongestIs(1),
          // One square is a longest path, found at once.
          Activate({3, 3}).Gives({{3, 3}}).Says("You found a longest path: 1 square in 0:00")
              .Tells("You found a longest path: 1 square in 0:00").Wins()
              // Every other square is a 0, and dims: all 64 are drawn.
              .DrawsAll(),
          // The path found stays: the click does nothing.
          Activate({3, 4}),
          // Played on, the click is a step again.
          PlayOn().Says("You found a longest path: 1 square"),
          Activate({3, 4}).Says("0 is already on your path").Tells("0 is already on your path").Refuses({3, 4}),
          // An edit makes another board: no number, no path, no length.
          EditCell({2, 2}, "5").Gives(NoPath).Says(Invite).DrawsSome().ChangesBoard().WantsLength().LongestIs(0)
              .Numbered(""),
          LengthFound(1, 0).Says(Invite).LongestIs(0),
          LengthFound(2, 2).Says("Longest path: 2 squares. Click a square to start your path").LongestIs(2)}},

        // The length's search could not start: it is wanted until one of
        // this board starts, or a length or a search's end gives it.
        {"ALengthThatCouldNotBeSearchedIsWantedAgain", DefaultBoard, {},
         {LengthNotStarted(0).Says(Invite).Wanted(true),
          LengthStarted(0).Wanted(false),
          LengthNotStarted(0).Wanted(true),
          NewBoard(DefaultBoard).Tells("New board").DrawsAll().ChangesBoard().ChangesList().WantsLength().Wanted(false),
          // The board before's.
          LengthNotStarted(0).Wanted(false),
          LengthNotStarted(1).Wanted(true),
          EditCell({0, 0}, "9").DrawsSome().ChangesBoard().WantsLength().Wanted(false),
          LengthNotStarted(1).Wanted(false),
          LengthNotStarted(2).Wanted(true),
          LengthStarted(1).Wanted(true),
          LengthFound(2, 20).Says("Longest path: 20 squares. Click a square to start your path").Wanted(false),
          // Known already.
          LengthNotStarted(2).Wanted(false),
          NewBoard(DefaultBoard).Says(Invite).Tells("New board").DrawsAll().ChangesBoard().ChangesList().WantsLength(),
          LengthNotStarted(3).Wanted(true),
          Search().Says("Search running").Asks(TRequest::StartSearch).Wanted(true),
          SearchEnded(0, FinalRecord()).Says("Search found 20 squares")
              .Tells("Search finished: the longest path has 20 squares").Draws(FinalRecord()).ChangesList()
              .LongestIs(20).Wanted(false)}},

        {"AnEditedSquareIsDrawnAgain", DefaultBoard, {{0, 0}, {1, 0}},
         {EditCell({5, 5}, "9").Gives(NoPath).Says(Invite)
              // The path's 6 goes: the other 6s (0,1) (0,3) (2,3) (6,7) are dim no longer.
              .Draws({{0, 0}, {1, 0}, {5, 5}, {0, 1}, {0, 3}, {2, 3}, {6, 7}}).ChangesBoard().WantsLength()}},

        {"ThePathThatReachesTheLongestLengthWins", PairBoard(), {},
         {LengthFound(0, 3).Says("Longest path: 3 squares. Click a square to start your path").LongestIs(3),
          // The clock runs from the first step.
          Wait(5000),
          Activate({0, 1}).Gives({{0, 1}}).Says("Your path: 1 of 3 squares").Tells("Your path: 1 square, 0 added")
              // The other 0s dim: every square but the 1 and the 2.
              .Draws(EverySquareBut({{0, 0}, {1, 0}})),
          Wait(30000),
          Activate({0, 0}).Gives({{0, 1}, {0, 0}}).Says("Your path: 2 of 3 squares")
              .Tells("Your path: 2 squares, 1 added").Draws({{0, 1}, {0, 0}}),
          Wait(35000),
          Activate({1, 0}).Gives({{0, 1}, {0, 0}, {1, 0}}).Says("You found a longest path: 3 squares in 1:05")
              .Tells("You found a longest path: 3 squares in 1:05").Draws({{0, 0}, {1, 0}}).Wins(),
          // The clock has stopped, and the path found stays: a stray key or
          // click changes nothing.
          Wait(10000),
          Back(),
          Escape(),
          Activate({2, 0}),
          Step(1, 0, {2, 0}),
          Press({1, 0}),
          Release(),
          // An undo takes the game up again, and its clock.
          Undo().Gives({{0, 1}, {0, 0}}).Says("Your path: 2 of 3 squares").Tells("Your path: 2 squares")
              .Draws({{0, 0}, {1, 0}}),
          Wait(5000),
          Redo().Gives({{0, 1}, {0, 0}, {1, 0}}).Says("You found a longest path: 3 squares in 1:10")
              .Tells("You found a longest path: 3 squares in 1:10").Draws({{0, 0}, {1, 0}}).Wins(),
          // The length may come after the path; a new board's clock starts
          // at nothing.
          NewBoard(PairBoard()).Gives(NoPath).Says(Invite).Tells("New board").DrawsAll().ChangesBoard().ChangesList()
              .WantsLength().LongestIs(0).Numbered(""),
          Activate({2, 0}).Gives({{2, 0}}).Says("Your path: 1 square").Tells("Your path: 1 square, 0 added")
              // The other 0s dim: every square but the 1 and the 2.
              .Draws(EverySquareBut({{0, 0}, {1, 0}})),
          Activate({1, 0}).Gives({{2, 0}, {1, 0}}).Says("Your path: 2 squares").Tells("Your path: 2 squares, 2 added")
              .Draws({{2, 0}, {1, 0}}),
          Wait(2000),
          Activate({0, 0}).Gives({{2, 0}, {1, 0}, {0, 0}}).Says("Your path: 3 squares")
              .Tells("Your path: 3 squares, 1 added").Draws({{1, 0}, {0, 0}}),
          Wait(1500),
          LengthFound(1, 3).Says("You found a longest path: 3 squares in 0:03")
              .Tells("You found a longest path: 3 squares in 0:03").Wins()}},

        // A path traced after a search has shown one is no win.
        {"APathTracedAfterTheSolutionWasShownIsNoWin", PairBoard(), {},
         {Search().Says("Search running").Asks(TRequest::StartSearch),
          SearchEnded(0, {{0, 1}, {0, 0}, {1, 0}}).Says("Search found 3 squares")
              .Tells("Search finished: the longest path has 3 squares").Draws({{0, 1}, {0, 0}, {1, 0}}).ChangesList()
              .LongestIs(3),
          Activate({0, 1}).Gives({{0, 1}}).Says("Your path: 1 of 3 squares").Tells("Your path: 1 square, 0 added")
              .Draws(EverySquareBut({{0, 0}, {1, 0}})),
          Activate({0, 0}).Gives({{0, 1}, {0, 0}}).Says("Your path: 2 of 3 squares")
              .Tells("Your path: 2 squares, 1 added").Draws({{0, 1}, {0, 0}}),
          Activate({1, 0}).Gives({{0, 1}, {0, 0}, {1, 0}})
              .Says("You traced a longest path of 3 squares, but after seeing the solution")
              .Tells("You traced a longest path of 3 squares, but after seeing the solution").Draws({{0, 0}, {1, 0}}),
          // Reset forgets the result, not that the solution was seen.
          Reset().Gives(NoPath).Says("Longest path: 3 squares. Click a square to start your path").Tells("Result cleared").DrawsAll().ChangesList()
              .ListHas(0)}},

        // The first 19 squares of the built-in board's longest path.
        {"TheBuiltInBoardsLongestPathWins", DefaultBoard,
         AllButTheLast(FinalRecord()),
         {LengthFound(0, 20).Says("Your path: 19 of 20 squares").LongestIs(20),
          Wait(125000),
          Activate({4, 7}).Gives(FinalRecord()).Says("You found a longest path: 20 squares in 2:05")
              .Tells("You found a longest path: 20 squares in 2:05").Wins()
              // The other 13s dim: (3,3) (1,5).
              .Draws({{3, 7}, {4, 7}, {3, 3}, {1, 5}}),
          // A click elsewhere starts no new path.
          Activate({0, 0})}},

        // The ladder of hints on the pair board: its longest paths have 3
        // squares, and the first square (in column order) where one starts is
        // the 1 at (0,0), whose step right onto the 2 keeps 3 within reach
        // (then a 0 below or right of the 2); its step down onto the 0 does
        // not (that 0 has nothing but zeros and the 1 around it).
        {"HintsGoOneStepAtATimeAndTheWinSaysHowMany", PairBoard(), {},
         {LengthFound(0, 3).Says("Longest path: 3 squares. Click a square to start your path").LongestIs(3),
          Hint().Says("A longest path starts at column 1, row 1").Tells("A longest path starts at column 1, row 1")
              .Draws({{0, 0}}).Marks({0, 0}),
          // Asked again, the same hint, not counted again.
          Hint().Says("A longest path starts at column 1, row 1").Tells("A longest path starts at column 1, row 1")
              .Marks({0, 0}),
          // A move takes the mark away and starts the ladder again.
          Activate({0, 0}).Gives({{0, 0}}).Says("Your path: 1 of 3 squares").Tells("Your path: 1 square, 1 added")
              .Draws({{0, 0}}).Marks({-1, -1}),
          Hint().Says("Your path can still reach 3 squares").Tells("Your path can still reach 3 squares")
              .Marks({-1, -1}),
          Hint().Says("Step to column 2, row 1").Tells("Step to column 2, row 1").Draws({{1, 0}}).Marks({1, 0}),
          Activate({0, 1}).Gives({{0, 0}, {0, 1}}).Says("Your path: 2 of 3 squares").Tells("Your path: 2 squares, 0 added")
              .DrawsSome().Marks({-1, -1}),
          Hint().Says("From here your path can reach at most 2 of 3 squares")
              .Tells("From here your path can reach at most 2 of 3 squares"),
          Hint().Says("Your path cannot go on from here").Tells("Your path cannot go on from here"),
          Undo().Gives({{0, 0}}).Says("Your path: 1 of 3 squares").Tells("Your path: 1 square").DrawsSome(),
          Activate({1, 0}).Gives({{0, 0}, {1, 0}}).Says("Your path: 2 of 3 squares").Tells("Your path: 2 squares, 2 added")
              .DrawsSome(),
          Wait(2000),
          Activate({2, 0}).Gives({{0, 0}, {1, 0}, {2, 0}}).Says("You found a longest path: 3 squares in 0:02 with 5 hints")
              .Tells("You found a longest path: 3 squares in 0:02 with 5 hints").DrawsSome().Wins(),
          // After the win there is nothing to hint.
          Hint()}},

        {"OneHintIsSaidAsOne", PairBoard(), {{0, 1}, {0, 0}},
         {LengthFound(0, 3).Says("Your path: 2 of 3 squares").LongestIs(3),
          Hint().Says("Your path can still reach 3 squares").Tells("Your path can still reach 3 squares"),
          Activate({1, 0}).Gives({{0, 1}, {0, 0}, {1, 0}}).Says("You found a longest path: 3 squares in 0:00 with 1 hint")
              .Tells("You found a longest path: 3 squares in 0:00 with 1 hint").DrawsSome().Wins()}},

        // Restart: the same board, no path, the clock and the hints at
        // nothing; Undo brings the game before back.
        {"RestartBeginsTheBoardAgainAndUndoBringsTheGameBack", PairBoard(), {{0, 1}, {0, 0}},
         {LengthFound(0, 3).Says("Your path: 2 of 3 squares").LongestIs(3),
          Hint().Says("Your path can still reach 3 squares").Tells("Your path can still reach 3 squares"),
          Wait(4000),
          Restart().Gives(NoPath).Says("Longest path: 3 squares. Click a square to start your path")
              .Tells("The board starts again").DrawsSome(),
          Activate({0, 1}).Gives({{0, 1}}).Says("Your path: 1 of 3 squares").Tells("Your path: 1 square, 0 added")
              .DrawsSome(),
          Undo().Gives(NoPath).Says("Longest path: 3 squares. Click a square to start your path")
              .Tells("Your path cleared").DrawsSome(),
          Undo().Gives({{0, 1}, {0, 0}}).Says("Your path: 2 of 3 squares").Tells("The board before is back")
              .DrawsSome().ChangesBoard().ChangesList(),
          Wait(1000),
          Activate({1, 0}).Gives({{0, 1}, {0, 0}, {1, 0}}).Says("You found a longest path: 3 squares in 0:05 with 1 hint")
              .Tells("You found a longest path: 3 squares in 0:05 with 1 hint").DrawsSome().Wins()}},

        // A board dealt for a grade shows it beside its number.
        {"ABoardDealtForAGradeShowsIt", DefaultBoard, {},
         {NewBoard(PairBoard(), 42, TGrade::Hard).Says(Invite).Tells("New board").DrawsAll().ChangesBoard()
              .ChangesList().WantsLength().Numbered("Board 42 · Hard"),
          NewBoard(PairBoard(), 43).Says(Invite).Tells("New board").DrawsAll().ChangesBoard().ChangesList()
              .WantsLength().Numbered("Board 43"),
          Undo().Says(Invite).Tells("The board before is back").DrawsAll().ChangesBoard().ChangesList().WantsLength()
              .Numbered("Board 42 · Hard")}},

        {"ResetClearsTheResultAndThePath", DefaultBoard, {{0, 0}, {1, 0}},
         {SearchAnyway().Says("Search running").Asks(TRequest::StartSearch),
          SearchEnded(0, FinalRecord()).Says("Search found 20 squares; yours has 2")
              .Tells("Search finished: the longest path has 20 squares; yours has 2").Draws(FinalRecord())
              .ChangesList().ListHas(21),
          // The record's squares and the path's: (1,0) is on both; and the
          // other 6s, dim no longer: (0,1) (2,3) (6,7), and (0,3), which is
          // on the record.
          Reset().Gives(NoPath).Says("Longest path: 20 squares. Click a square to start your path").Tells("Result cleared")
              .Draws([] {
                  std::vector<TPoint> squares = FinalRecord();
                  squares.insert(squares.end(), {{0, 0}, {0, 1}, {2, 3}, {6, 7}});
                  return squares;
              }())
              .ChangesList().ListHas(0).LongestIs(20),
          // Undo brings back the board before the reset: its record, its
          // list and the path.
          Undo().Gives({{0, 0}, {1, 0}}).Says("Your path: 2 of 20 squares").Tells("The board before is back")
              .DrawsAll().ChangesBoard().ChangesList().ListHas(21).LongestIs(20),
          Reset().Gives(NoPath).Says("Longest path: 20 squares. Click a square to start your path").Tells("Result cleared")
              .Draws([] {
                  std::vector<TPoint> squares = FinalRecord();
                  squares.insert(squares.end(), {{0, 0}, {0, 1}, {2, 3}, {6, 7}});
                  return squares;
              }())
              .ChangesList().ListHas(0),
          // And again; with no board before left, undo does nothing.
          Undo().Gives({{0, 0}, {1, 0}}).Says("Your path: 2 of 20 squares").Tells("The board before is back")
              .DrawsAll().ChangesBoard().ChangesList().ListHas(21),
          Undo().Gives({{0, 0}}).Says("Your path: 1 of 20 squares").Tells("Your path: 1 square")
              .Draws({{0, 0}, {1, 0}}),
          Undo().Gives(NoPath).Says("Longest path: 20 squares. Click a square to start your path").Tells("Your path cleared")
              // The other 6s are dim no longer: (0,1) (0,3) (2,3) (6,7).
              .Draws({{0, 0}, {0, 1}, {0, 3}, {2, 3}, {6, 7}}),
          Undo()}},

        {"ANewBoardDuringASearchStopsIt", DefaultBoard, {{0, 0}},
         {NewBoard(DefaultBoard, 42).Gives(NoPath).Says(Invite).Tells("New board").DrawsAll().ChangesBoard().ChangesList()
              .WantsLength().Numbered("Board 42"),
          Search().Says("Search running").Asks(TRequest::StartSearch),
          SearchRecord(0, FirstRecord()).Tells("Longest path so far: 12 squares").Draws(FirstRecord()).ChangesList(),
          NewBoard(PairBoard(), 43).Says(Invite).Tells("New board").DrawsAll().ChangesBoard().ChangesList().WantsLength()
              .Asks(TRequest::StopSearch).ListHas(0).Numbered("Board 43").Running(false),
          SearchRecord(0, FinalRecord()).ListHas(0),
          SearchEnded(0, FinalRecord()).LongestIs(0),
          // No search to finish and no path to clear.
          Escape(),
          Search().Says("Search running").Asks(TRequest::StartSearch),
          SearchEnded(1, {{0, 1}, {0, 0}, {1, 0}}).Says("Search found 3 squares")
              .Tells("Search finished: the longest path has 3 squares").Draws({{0, 1}, {0, 0}, {1, 0}}).ChangesList()
              .ListHas(4).LongestIs(3),
          // The board shown at start-up says nothing.
          StartBoard(DefaultBoard).Says(Invite).DrawsAll().ChangesBoard().ChangesList().WantsLength().LongestIs(0)
              .ListHas(0)}},
    };
}

class GameTest : public testing::TestWithParam<TGameCase> {};

} // namespace

TEST_P(GameTest, EachEventGivesWhatItMust)
{
    const TGameCase& c = GetParam();
    // The game's clock stands still but for the waits of the case.
    int64_t now = 1000000;
    TGame game([&now] { return now; });
    // The face's memory: the numbers of the searches it started and the
    // serials of the boards it showed, for their reports.
    std::vector<unsigned> searches;
    std::vector<unsigned> boards;

    const TGame::TUpdate start = game.StartBoard(c.Board);
    ASSERT_EQ(ShownAsSet(start.Cells), ShownAsSet(EverySquare()));
    ASSERT_TRUE(start.SearchLength);
    ASSERT_TRUE(start.Notice.empty());
    boards.push_back(game.BoardSerial());

    for (const TPoint square : c.Clicked)
        game.Activate(square);
    ASSERT_EQ(Shown(game.Player().Squares()), Shown(c.Clicked)) << "the squares clicked first";
    std::vector<TPoint> path = c.Clicked;
    std::optional<std::string> panel;
    if (c.Clicked.empty())
        panel = Invite;

    int index = 0;
    for (const TStep& step : c.Steps) {
        SCOPED_TRACE("step " + std::to_string(++index));
        TGame::TUpdate update;
        switch (step.Event) {
        case TEvent::Press: update = game.Press(step.Square); break;
        case TEvent::DragOver: update = game.DragOver(step.Square); break;
        case TEvent::Release: update = game.Release(); break;
        case TEvent::Activate: update = game.Activate(step.Square); break;
        case TEvent::Step: update = game.Step(step.DCol, step.DRow, step.Square); break;
        case TEvent::Back: update = game.Back(); break;
        case TEvent::Escape: update = game.Escape(); break;
        case TEvent::Undo: update = game.Undo(); break;
        case TEvent::Redo: update = game.Redo(); break;
        case TEvent::StartBoard:
            update = game.StartBoard(step.Values, step.Number);
            boards.push_back(game.BoardSerial());
            break;
        case TEvent::NewBoard:
            update = game.NewBoard(step.Values, step.Number, step.Grade);
            boards.push_back(game.BoardSerial());
            break;
        case TEvent::EditCell:
            game.SetCellText(step.Square.X, step.Square.Y, step.Text);
            update = game.BoardEdited();
            boards.push_back(game.BoardSerial());
            break;
        case TEvent::Reset: update = game.Reset(); break;
        case TEvent::Restart: update = game.Restart(); break;
        case TEvent::Hint: update = game.Hint(); break;
        case TEvent::Search:
        case TEvent::SearchAnyway:
            update = game.Search(step.Event == TEvent::SearchAnyway);
            if (update.Request == TRequest::StartSearch)
                searches.push_back(game.SearchNumber());
            break;
        case TEvent::SearchRecord: update = game.SearchRecord(searches.at(step.Which), RecordOf(step.Record)); break;
        case TEvent::SearchEnded: update = game.SearchEnded(searches.at(step.Which), RecordOf(step.Record)); break;
        case TEvent::SearchFailed: update = game.SearchFailed(searches.at(step.Which)); break;
        case TEvent::AbandonSearch: update = game.AbandonSearch(); break;
        case TEvent::LengthStarted: game.LengthStarted(boards.at(step.Which)); break;
        case TEvent::LengthNotStarted: game.LengthNotStarted(boards.at(step.Which)); break;
        case TEvent::LengthFound: update = game.LengthFound(boards.at(step.Which), step.Squares); break;
        case TEvent::PlayOn: update = game.PlayOn(); break;
        case TEvent::Wait: now += step.Milliseconds; break;
        }

        if (step.Path)
            path = *step.Path;
        EXPECT_EQ(Shown(game.Player().Squares()), Shown(path)) << "the path";
        if (step.Panel)
            panel = step.Panel;
        if (panel) {
            EXPECT_EQ(EnglishText(game.Panel()), *panel) << "the panel";
        } else {
            ADD_FAILURE() << "the case does not say what the panel says";
        }
        EXPECT_EQ(EnglishText(update.Notice), step.Notice) << "the notice";
        if (!step.AnyCells) {
            EXPECT_EQ(ShownAsSet(update.Cells), ShownAsSet(step.AllCells ? EverySquare() : step.Cells))
                << "the squares drawn again";
        }
        EXPECT_EQ(Shown(update.Request), Shown(step.Request)) << "the request";
        EXPECT_EQ(Shown(update.Refused), Shown(step.Refused)) << "the refused square";
        EXPECT_EQ(Shown(update.Current), Shown(step.Current)) << "the current square";
        EXPECT_EQ(update.ListChanged, step.ListChanged) << "the list changed";
        EXPECT_EQ(update.BoardChanged, step.BoardChanged) << "another board";
        EXPECT_EQ(update.SearchLength, step.SearchLength) << "the length wanted";
        EXPECT_EQ(update.Won, step.Won) << "the win";
        if (step.Longest) {
            EXPECT_EQ(game.LongestSquares(), *step.Longest) << "the longest length";
        }
        if (step.Lines) {
            EXPECT_EQ(game.ListLines().size(), *step.Lines) << "the list's lines";
        }
        if (step.BoardNumber) {
            EXPECT_EQ(EnglishText(game.NumberText()), *step.BoardNumber) << "the board's number";
        }
        if (step.Searching) {
            EXPECT_EQ(game.Searching(), *step.Searching) << "whether a search runs";
        }
        if (step.HintMark) {
            EXPECT_EQ(Shown(game.HintSquare()), Shown(*step.HintMark == TPoint{-1, -1}
                                                            ? std::optional<TPoint>()
                                                            : step.HintMark))
                << "the square the hint marks";
        }
        if (step.LengthWanted) {
            EXPECT_EQ(game.LengthWanted(), *step.LengthWanted) << "whether the length is still to be searched";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Events, GameTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<TGameCase>& Info) { return std::string(Info.param.Name); });

// A game kept as text and brought back in another game object, as across a
// restart of the program: the same board and number, the same path, whose
// changes undo and redo as before, the clock going on from where it stood,
// the hints counted.
TEST(KeptGameTest, AGameKeptAsTextComesBackWithItsHistoryClockAndHints)
{
    int64_t now = 0;
    TGame game([&] { return now; });
    game.StartBoard(PairBoard());
    game.LengthFound(game.BoardSerial(), 3);
    game.Activate({2, 0});
    game.Activate({1, 0});
    game.Undo();
    game.Activate({1, 1});
    game.Activate({1, 0});
    game.Hint();
    now += 65000;

    std::string why;
    const std::optional<TSavedGame> read = ReadSavedGame(SavedGameText(game.Kept()), why);
    ASSERT_TRUE(read) << why;

    int64_t later = 1000000;
    TGame again([&] { return later; });
    const TGame::TUpdate update = again.Restore(*read);
    EXPECT_TRUE(update.BoardChanged);
    EXPECT_TRUE(update.SearchLength) << "the length is searched again";
    EXPECT_TRUE(update.Notice.empty());
    EXPECT_FALSE(again.Number());
    EXPECT_EQ(Shown(again.Player().Squares()), "(1,1)(1,0)");
    EXPECT_EQ(again.HintsUsed(), 1);
    EXPECT_EQ(again.ElapsedMs(), 65000);
    later += 5000;
    EXPECT_EQ(again.ElapsedMs(), 70000) << "the clock goes on";
    // The history: back to (1,1), to the path before it, (2,0), and to none.
    again.Undo();
    EXPECT_EQ(Shown(again.Player().Squares()), "(1,1)");
    again.Undo();
    EXPECT_EQ(Shown(again.Player().Squares()), "(2,0)");
    again.Undo();
    EXPECT_EQ(Shown(again.Player().Squares()), "none");
    again.Redo();
    again.Redo();
    EXPECT_EQ(Shown(again.Player().Squares()), "(1,1)");
    again.LengthFound(again.BoardSerial(), 3);
    again.Redo();
    again.Activate({0, 0});
    EXPECT_TRUE(again.Over());
    EXPECT_EQ(EnglishText(again.Panel()), "You found a longest path: 3 squares in 1:10 with 1 hint");
}

TEST(KeptGameTest, AWonGameComesBackWonAndAShownSolutionStaysSeen)
{
    TGame game([] { return int64_t{0}; });
    game.StartBoard(PairBoard());
    game.LengthFound(game.BoardSerial(), 3);
    for (const TPoint p : {TPoint{0, 1}, TPoint{0, 0}, TPoint{1, 0}})
        game.Activate(p);
    ASSERT_TRUE(game.Over());
    TSavedGame kept = game.Kept();
    kept.SolutionSeen = true;
    TGame again([] { return int64_t{0}; });
    again.Restore(kept);
    EXPECT_TRUE(again.Over());
    EXPECT_EQ(EnglishText(again.Panel()), "You traced a longest path of 3 squares, but after seeing the solution");
    // The path found stays: a click starts no new one.
    again.Activate({5, 5});
    EXPECT_EQ(Shown(again.Player().Squares()), "(0,1)(0,0)(1,0)");
}
