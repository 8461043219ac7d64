// The player's own path and its rule.
#include "PlayerPath.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <utility>

bool Neighbours(TPoint A, TPoint B) { return std::abs(A.X - B.X) + std::abs(A.Y - B.Y) == 1; }

int32_t TPlayerPath::StepOf(TPoint Square) const
{
    const std::vector<TPoint>& squares = Squares();
    const auto found = std::find(squares.begin(), squares.end(), Square);
    return found == squares.end() ? 0 : static_cast<int32_t>(found - squares.begin()) + 1;
}

TRefusal TPlayerPath::CheckStep(const TBoardValues& Board, TPoint Square) const
{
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
    if (Squares == FSquares)
        return;
    TChange change;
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
