// The player's own path on the board, with the puzzle's rule: each step goes
// to a horizontal or vertical neighbour of the path's end, never onto a
// number that is already on the path. Every change can be undone and redone;
// a step against the rule is refused, with its reason, and changes nothing.
#pragma once

#include "Board.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Why a step was refused; None: it was not.
struct TRefusal {
    enum class TReason { None, ValueOnPath, NotNextToEnd };
    TReason Reason = TReason::None;
    int32_t Value = 0; // the number already on the path, for ValueOnPath

    explicit operator bool() const { return Reason != TReason::None; }
};

class TPlayerPath {
public:
    // One change of the path, as what it did: from the first Kept squares
    // on, the squares Removed went and the squares Added came. Undone, the
    // other way round. A step costs one square, not a copy of the path.
    struct TChange {
        std::size_t Kept = 0;
        std::vector<TPoint> Removed;
        std::vector<TPoint> Added;
    };

    // The squares, the start first.
    const std::vector<TPoint>& Squares() const { return FSquares; }
    int32_t Size() const { return static_cast<int32_t>(Squares().size()); }
    bool Empty() const { return Squares().empty(); }
    // The square's step on the path, 1 for the start, or 0 when it is not on it.
    int32_t StepOf(TPoint Square) const;
    // Whether the step to Square is allowed (on Board), and if not, why.
    TRefusal CheckStep(const TBoardValues& Board, TPoint Square) const;

    // The changes. Each one that changes the path can be undone.
    // A new path of the one square (the old one can be had back with Undo).
    void Start(TPoint Square);
    // A new path from Square with one step to Next, as one change; when the
    // step is refused, the path of the one square, and the refusal.
    TRefusal StartWithStep(const TBoardValues& Board, TPoint Square, TPoint Next);
    // One step from the end to Square, or its refusal.
    TRefusal Extend(const TBoardValues& Board, TPoint Square);
    // Back to Square, which is on the path: the squares after it go.
    void CutBackTo(TPoint Square);
    // The last square goes.
    void RemoveLast();
    // No path.
    void Clear();

    bool CanUndo() const { return FAt > 0; }
    bool CanRedo() const { return FAt < FChanges.size(); }
    void Undo();
    void Redo();

    // What a click (or Space or Enter) on Square does: on a board with no
    // path it starts one; on a neighbour of the end it extends the path (or
    // is refused); on the end it removes it; on an earlier square it cuts
    // back to it; on any other square it starts a new path there.
    TRefusal Click(const TBoardValues& Board, TPoint Square);

    // Forgets the path and its history (a new board).
    void Reset();

    // The history: the changes in the order they were made, those before
    // At() done (undone by Undo), those from At() on undone (done again by
    // Redo). A kept game keeps them, to come back as it was.
    const std::vector<TChange>& Changes() const { return FChanges; }
    std::size_t At() const { return FAt; }
    // The path with this history: the changes replayed from no path up to
    // At give the path, and the ones after it can be redone. Each change
    // must be one that this path makes: its squares all on the board, the
    // path before it holding Removed from Kept on (Kept as far as the two
    // agree), Removed and Added not both empty, and the path it leaves one
    // that keeps the rule on Board, every value of which is from 0 to 25.
    // False, and the path as it was, when the changes do not fit together
    // so, or At lies beyond them.
    bool Restore(const TBoardValues& Board, std::vector<TChange> Changes, std::size_t At);

private:
    void Change(std::vector<TPoint> Squares);

    std::vector<TPoint> FSquares;
    // The changes that can be undone (before FAt) and redone (from FAt on).
    std::vector<TChange> FChanges;
    std::size_t FAt = 0;
};

// Whether A and B are horizontal or vertical neighbours.
bool Neighbours(TPoint A, TPoint B);
