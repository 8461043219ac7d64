// The player's own path and its rule.
#include "PlayerPath.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <utility>

// Keeps the player's path as a list of squares beside a list of changes and a position in that
// list. Edits such as Extend and CutBackTo build the whole new path and hand it to Change, which
// records just the part that differs; Undo and Redo then move the position and swap that part out
// or in. Restore rebuilds the same state from a given list of changes, replaying them from an
// empty path and checking the path after each one.
bool Neighbours(TPoint A, TPoint B) { return std::abs(A.X - B.X) + std::abs(A.Y - B.Y) == 1; }

namespace {

bool OnBoard(TPoint Square) { return Square.X >= 0 && Square.X < BoardSize && Square.Y >= 0 && Square.Y < BoardSize; }

// Whether Squares keep the rule on Board: each on the board, each a
// neighbour of the one before it, no value twice.
bool KeepsTheRule(const TBoardValues& Board, const std::vector<TPoint>& Squares)
{
    // Indexed by board value without a check here, so Restore tests the range of the whole board
    // before it replays anything.
    bool used[ValueCount]{};
    for (std::size_t i = 0; i < Squares.size(); ++i) {
        const TPoint square = Squares[i];
        // The bounds test must come before Board is indexed below.
        if (!OnBoard(square) || (i > 0 && !Neighbours(Squares[i - 1], square)))
            return false;
        const int32_t value = Board[square.X][square.Y];
        if (used[value])
            return false;
        used[value] = true;
    }
    return true;
}

// Whether Change, made on the path Squares, is one that Change makes; if
// so, Squares become the path it leaves.
bool Replay(const TBoardValues& Board, const TPlayerPath::TChange& Change, std::vector<TPoint>& Squares)
{
    if (Change.Kept > Squares.size() || (Change.Removed.empty() && Change.Added.empty()))
        return false;
    if (!Change.Removed.empty() && !Change.Added.empty() && Change.Removed.front() == Change.Added.front())
        return false; // Kept stops short of where the two paths part
    const auto kept = static_cast<std::ptrdiff_t>(Change.Kept);
    // This form of equal compares lengths too, so Removed must be the whole tail: on a path A B C
    // with Kept 1, exactly B C.
    if (!std::equal(Squares.begin() + kept, Squares.end(), Change.Removed.begin(), Change.Removed.end()))
        return false;
    Squares.resize(Change.Kept);
    Squares.insert(Squares.end(), Change.Added.begin(), Change.Added.end());
    // Squares is already altered when this returns false, so the caller must pass a working copy,
    // as Restore does.
    return KeepsTheRule(Board, Squares);
}

} // namespace

int32_t TPlayerPath::StepOf(TPoint Square) const
{
    const std::vector<TPoint>& squares = Squares();
    const auto found = std::find(squares.begin(), squares.end(), Square);
    return found == squares.end() ? 0 : static_cast<int32_t>(found - squares.begin()) + 1;
}

TRefusal TPlayerPath::CheckStep(const TBoardValues& Board, TPoint Square) const
{
    // Empty is tested first because back() needs at least one square.
    if (Empty() || !Neighbours(Squares().back(), Square))
        return {TRefusal::TReason::NotNextToEnd, 0};
    const int32_t value = Board.at(Square.X).at(Square.Y);
    const std::vector<TPoint>& squares = Squares();
    if (std::any_of(squares.begin(), squares.end(), [&](TPoint p) { return Board[p.X][p.Y] == value; }))
        return {TRefusal::TReason::ValueOnPath, value};
    return {};
}

void TPlayerPath::Change(std::vector<TPoint> Squares)
{
    // An unchanged path, such as Clear on an empty one, adds no history and leaves what can be
    // redone in place.
    if (Squares == FSquares)
        return;
    TChange change;
    // Finds the common start: going from A B C D to A B E gives Kept 2, Removed C D and Added E.
    while (change.Kept < Squares.size() && change.Kept < FSquares.size() &&
           Squares[change.Kept] == FSquares[change.Kept])
        ++change.Kept;
    const auto kept = static_cast<std::ptrdiff_t>(change.Kept);
    change.Removed.assign(FSquares.begin() + kept, FSquares.end());
    change.Added.assign(Squares.begin() + kept, Squares.end());
    FChanges.resize(FAt); // what could be redone goes
    FChanges.push_back(std::move(change));
    ++FAt;
    FSquares = std::move(Squares);
}

void TPlayerPath::Start(TPoint Square) { Change({Square}); }

TRefusal TPlayerPath::StartWithStep(const TBoardValues& Board, TPoint Square, TPoint Next)
{
    // The step is checked on a scratch path, so the real one changes once and a single Undo brings
    // the old path back.
    TPlayerPath start;
    start.FSquares = {Square};
    const TRefusal refusal = start.CheckStep(Board, Next);
    Change(refusal ? std::vector<TPoint>{Square} : std::vector<TPoint>{Square, Next});
    return refusal;
}

TRefusal TPlayerPath::Extend(const TBoardValues& Board, TPoint Square)
{
    const TRefusal refusal = CheckStep(Board, Square);
    if (refusal)
        return refusal;
    std::vector<TPoint> squares = Squares();
    squares.push_back(Square);
    Change(std::move(squares));
    return {};
}

void TPlayerPath::CutBackTo(TPoint Square)
{
    const int32_t step = StepOf(Square);
    if (step == 0)
        return;
    const std::vector<TPoint>& squares = Squares();
    // Steps count from 1, so the range includes Square itself: step 3 of 5 keeps three squares.
    Change(std::vector<TPoint>(squares.begin(), squares.begin() + step));
}

void TPlayerPath::RemoveLast()
{
    if (Empty())
        return;
    std::vector<TPoint> squares = Squares();
    squares.pop_back();
    Change(std::move(squares));
}

void TPlayerPath::Clear() { Change({}); }

void TPlayerPath::Undo()
{
    if (!CanUndo())
        return;
    // FAt moves down first, since the last change done is the one just before it: from 3, entry 2
    // is undone.
    const TChange& change = FChanges[--FAt];
    FSquares.resize(change.Kept);
    FSquares.insert(FSquares.end(), change.Removed.begin(), change.Removed.end());
}

void TPlayerPath::Redo()
{
    if (!CanRedo())
        return;
    const TChange& change = FChanges[FAt++];
    FSquares.resize(change.Kept);
    FSquares.insert(FSquares.end(), change.Added.begin(), change.Added.end());
}

TRefusal TPlayerPath::Click(const TBoardValues& Board, TPoint Square)
{
    if (Empty()) {
        Start(Square);
        return {};
    }
    // Tested before StepOf, which also finds the end square; cutting back to the end would change
    // nothing.
    if (Square == Squares().back()) {
        RemoveLast();
        return {};
    }
    if (StepOf(Square) > 0) {
        CutBackTo(Square);
        return {};
    }
    if (Neighbours(Squares().back(), Square))
        return Extend(Board, Square);
    Start(Square);
    return {};
}

void TPlayerPath::Reset()
{
    FSquares.clear();
    FChanges.clear();
    FAt = 0;
}

bool TPlayerPath::Restore(const TBoardValues& Board, std::vector<TChange> Changes, std::size_t At)
{
    const auto outOfRange = [](const std::array<int32_t, BoardSize>& Column) {
        return std::any_of(Column.begin(), Column.end(), [](int32_t v) { return v < 0 || v > MaxBoardValue; });
    };
    if (std::any_of(Board.begin(), Board.end(), outOfRange))
        return false;
    if (At > Changes.size())
        return false;
    // squares runs through the whole history, so the changes after At are checked as well;
    // atSquares keeps the path as it was at At.
    std::vector<TPoint> squares, atSquares;
    for (std::size_t i = 0; i < Changes.size(); ++i) {
        if (i == At)
            atSquares = squares;
        if (!Replay(Board, Changes[i], squares))
            return false;
    }
    // With nothing to redo, the loop never meets i == At, and the final path is the wanted one.
    if (At == Changes.size())
        atSquares = std::move(squares);
    // The fields are set only after every check has passed, so a refused history leaves the
    // current path and its changes untouched.
    FSquares = std::move(atSquares);
    FChanges = std::move(Changes);
    FAt = At;
    return true;
}
