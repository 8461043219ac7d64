// The search engine: exhaustive longest-path backtracking on a flat copy of the
// board. The window's search, the command-line solver and its threads all run
// this one ExtendPath.
#pragma once

#include "Board.h"

#include <array>
#include <cstdint>

// True when n is a column or row of the board.
constexpr bool InRange(int32_t n) { return n >= 0 && n < BoardSize; }

struct TDirection {
    int32_t DCol;
    int32_t DRow;
};

// The moves, tried in this order: up, right, down, left.
inline constexpr TDirection Directions[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

// The most squares a path can have: one for each value.
constexpr int MaxPathLength = ValueCount;

using TPath = std::array<TPoint, MaxPathLength>;

// Squares are numbered column * 8 + row, so 0 to 63 is also the order in which
// the search takes its start squares.
constexpr int32_t SquareCount = BoardSize * BoardSize;
constexpr int32_t SquareNumber(int32_t Col, int32_t Row) { return Col * BoardSize + Row; }
constexpr TPoint SquarePoint(int32_t Square) { return TPoint{Square / BoardSize, Square % BoardSize}; }

// A set of board values, bit v for value v: the values on the current path.
using TValueSet = uint32_t;

// A bit that is no value and is in every used set: a neighbour slot with this
// bit (an edge of the board) is never taken, so each square has exactly four
// slots and the move loop needs no count.
constexpr TValueSet EdgeBit = TValueSet{1} << 31;

constexpr TValueSet ValueBit(int32_t Value) { return TValueSet{1} << Value; }

// One square as the engine reads it.
struct TFlatSquare {
    // Its neighbours in move order (up, right, down, left), those off the board
    // left out and the free slots at the end filled with EdgeBit.
    std::array<TValueSet, 4> NextBit{EdgeBit, EdgeBit, EdgeBit, EdgeBit};
    std::array<int32_t, 4> Next{};
    // The values of all its neighbours: a path that ends here can go on exactly
    // when one of them is not used yet.
    TValueSet Around = 0;
};

struct TFlatBoard {
    std::array<TFlatSquare, SquareCount> Squares{};
    std::array<TValueSet, SquareCount> Bit{}; // each square's own value

    explicit TFlatBoard(const TBoardValues& Board)
    {
        for (int32_t c = 0; c < BoardSize; ++c)
            for (int32_t r = 0; r < BoardSize; ++r) {
                const int32_t s = SquareNumber(c, r);
                Bit[s] = ValueBit(Board[c][r]);
                int slot = 0;
                for (const TDirection& d : Directions) {
                    const int32_t nc = c + d.DCol, nr = r + d.DRow;
                    if (!InRange(nc) || !InRange(nr))
                        continue;
                    Squares[s].Next[slot] = SquareNumber(nc, nr);
                    Squares[s].NextBit[slot] = ValueBit(Board[nc][nr]);
                    Squares[s].Around |= ValueBit(Board[nc][nr]);
                    ++slot;
                }
            }
    }
};

// The square numbers of a path; Squares[0] is the start.
using TSquarePath = std::array<int32_t, MaxPathLength>;

// The used set of a path that is only its start square.
inline TValueSet StartSet(const TFlatBoard& Board, int32_t Square) { return EdgeBit | Board.Bit[Square]; }

// The backtracking. TSink::SetRecord(Squares, Depth, Used) is called at each
// new record with the path in Squares[0..Depth]; after it returns the search
// goes on. A TSink that has a member SplitDepth (see the parallel search)
// gets TakeSubtree(Squares, Depth, Used) for each path that reaches that depth
// and can go on, instead of the search following it.
template <class TSink>
class TSearchEngine {
public:
    TSearchEngine(const TFlatBoard& ABoard, TSink& ASink) : Board(ABoard), Sink(ASink) {}

    // The longest path so far (its number of moves); only a longer one is a
    // record. 0: none yet.
    int32_t Best = 0;
    TSquarePath Squares{};

    // Follows every path that goes on from Squares[0..Depth], which ends at
    // Square and holds the values Used; returns the number of moves made.
    // Square, Depth, Used and the move count travel as arguments and the
    // result, so they stay in registers.
    uint64_t ExtendPath(int32_t Square, int32_t Depth, TValueSet Used)
    {
        const TFlatSquare& here = Board.Squares[Square];
        const int32_t next = Depth + 1;
        uint64_t moves = 0;
        for (int i = 0; i < 4; ++i) {
            const TValueSet bit = here.NextBit[i];
            if ((Used & bit) != 0)
                continue;
            ++moves;
            const int32_t n = here.Next[i];
            const TValueSet used = Used | bit;
            Squares[next] = n;
            if ((Board.Squares[n].Around & ~used) == 0) {
                // A dead end: counted here without a call. Only a path that
                // cannot go on can be a record (any longer path through it is
                // tried first), so this is the one place for the record test.
                if (next > Best) {
                    Best = next;
                    Sink.SetRecord(Squares, next, used);
                }
            } else {
                if constexpr (Splits) {
                    if (next == Sink.SplitDepth) {
                        Sink.TakeSubtree(Squares, next, used);
                        continue;
                    }
                }
                moves += ExtendPath(n, next, used);
            }
        }
        return moves;
    }

private:
    const TFlatBoard& Board;
    TSink& Sink;

    template <class T>
    static constexpr auto HasSplitDepth(int) -> decltype(T::SplitDepth, true) { return true; }
    template <class T>
    static constexpr bool HasSplitDepth(long) { return false; }

    // Known when the engine is compiled: the test costs nothing for a sink that
    // does not split.
    static constexpr bool Splits = HasSplitDepth<TSink>(0);
};
