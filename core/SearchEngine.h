// The search engine: exhaustive longest-path backtracking on a flat copy of the
// board. The window's search, the command-line solver and its threads all run
// this one ExtendPath.
#pragma once

#include "Board.h"

#include <array>
#include <cstdint>
#include <type_traits>
#include <utility>
#if defined(_MSC_VER) && !defined(__clang__)
#include <intrin.h>
#endif

// True when n is a column or row of the board.
constexpr bool InRange(int32_t n) { return n >= 0 && n < BoardSize; }

struct TDirection {
    int32_t DCol;
    int32_t DRow;
};

// The moves, tried in this order: up, right, down, left.
inline constexpr TDirection Directions[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

// A path is counted two ways: by its moves (Depth, MaxDepth, the engine's
// BestDepth, the extension count) and by its squares (the list's lines, a
// record's size); a path of n moves has n + 1 squares.
constexpr int32_t PathSquares(int32_t Moves) { return Moves + 1; }
constexpr int32_t PathMoves(int32_t Squares) { return Squares - 1; }

// The most squares a path can have, one for each value, and so its most moves.
constexpr int MaxPathSquares = ValueCount;
constexpr int MaxPathMoves = PathMoves(MaxPathSquares);

using TPath = std::array<TPoint, MaxPathSquares>;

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

// The most pairs of moves from one square: four first moves, each with three
// second moves that do not lead straight back.
constexpr int MaxTwoMoves = 12;

// Every pair of moves from one square, in search order (first move, then
// second move, each up, right, down, left), as columns of numbers so that one
// loop over them runs as vector instructions. A pair that can never be made
// (off the board, straight back, or two squares of the same value) is left out;
// the entries at the end hold EdgeBit and are never taken.
struct TTwoMoves {
    std::array<TValueSet, MaxTwoMoves> Values{}; // the values of both squares
    std::array<TValueSet, MaxTwoMoves> EndAround{}; // Around of the second square
    std::array<int32_t, MaxTwoMoves> Middle{};
    std::array<int32_t, MaxTwoMoves> End{};
};

struct TFlatBoard {
    std::array<TFlatSquare, SquareCount> Squares{};
    std::array<TTwoMoves, SquareCount> TwoMoves{};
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
        for (int32_t s = 0; s < SquareCount; ++s) {
            TTwoMoves& two = TwoMoves[s];
            two.Values.fill(EdgeBit);
            int k = 0;
            for (int i = 0; i < 4; ++i) {
                const TValueSet first = Squares[s].NextBit[i];
                if (first == EdgeBit)
                    continue;
                const TFlatSquare& middle = Squares[Squares[s].Next[i]];
                for (int j = 0; j < 4; ++j) {
                    const TValueSet second = middle.NextBit[j];
                    if (second == EdgeBit || second == first || middle.Next[j] == s)
                        continue;
                    two.Values[k] = first | second;
                    two.EndAround[k] = Squares[middle.Next[j]].Around;
                    two.Middle[k] = Squares[s].Next[i];
                    two.End[k] = middle.Next[j];
                    ++k;
                }
            }
        }
    }
};

// The lowest set bit of a non-zero set, as its number.
inline int32_t LowestBit(uint32_t Bits)
{
#if defined(_MSC_VER) && !defined(__clang__)
    unsigned long index = 0;
    _BitScanForward(&index, Bits);
    return static_cast<int32_t>(index);
#else
    return __builtin_ctz(Bits);
#endif
}

// The square numbers of a path; Squares[0] is the start.
using TSquarePath = std::array<int32_t, MaxPathSquares>;

// The used set of a path that is only its start square.
inline TValueSet StartSet(const TFlatBoard& Board, int32_t Square) { return EdgeBit | Board.Bit[Square]; }

// What the engine asks of the sink it reports to, checked when the engine is
// compiled for it:
// - SetRecord(Squares, Depth, Used), always: called at each new record with
//   the path in Squares[0..Depth] (Depth moves) holding the values Used;
//   after it returns the search goes on;
// - the splitting hook, optional: a sink with a constant SplitDepth gets
//   TakeSubtree(Squares, Depth, Used) for each path that reaches that many
//   moves and can go on, instead of the search following it (the search on
//   threads splits its work so);
// - the stop hook, optional: a sink with a constant StopCheckDepth gets
//   CheckStop() each time a path reaches that many moves or one more, and
//   ends the search by raising an exception from it when it is to stop.
template <class TSink, class = void>
struct TTakesRecords : std::false_type {};
template <class TSink>
struct TTakesRecords<TSink, std::void_t<decltype(std::declval<TSink&>().SetRecord(
                                std::declval<const TSquarePath&>(), int32_t{}, TValueSet{}))>> : std::true_type {};

template <class TSink, class = void>
struct THasSplitDepth : std::false_type {};
template <class TSink>
struct THasSplitDepth<TSink, std::void_t<decltype(TSink::SplitDepth)>> : std::true_type {};

template <class TSink, class = void>
struct THasStopCheck : std::false_type {};
template <class TSink>
struct THasStopCheck<TSink, std::void_t<decltype(TSink::StopCheckDepth), decltype(std::declval<TSink&>().CheckStop())>>
    : std::true_type {};

template <class TSink, class = void>
struct TTakesSubtrees : std::false_type {};
template <class TSink>
struct TTakesSubtrees<TSink, std::void_t<decltype(std::declval<TSink&>().TakeSubtree(
                                 std::declval<const TSquarePath&>(), int32_t{}, TValueSet{}))>> : std::true_type {};

// The backtracking, reporting to a TSink as said above.
template <class TSink>
class TSearchEngine {
    static_assert(TTakesRecords<TSink>::value, "a sink of the search takes its records: SetRecord(Squares, Depth, Used)");
    // Known when the engine is compiled: the test costs nothing for a sink that
    // does not split.
    static constexpr bool Splits = THasSplitDepth<TSink>::value;
    static_assert(!Splits || TTakesSubtrees<TSink>::value,
                  "a sink with a SplitDepth takes the subtrees: TakeSubtree(Squares, Depth, Used)");
    static constexpr bool Stoppable = THasStopCheck<TSink>::value;

public:
    TSearchEngine(const TFlatBoard& ABoard, TSink& ASink) : Board(ABoard), Sink(ASink) {}

    // The moves of the longest path so far; only a longer one is a record.
    // 0: none yet.
    int32_t BestDepth = 0;
    TSquarePath Squares{};

    // The whole search: from every start square, column by column and top to
    // bottom (square numbers 0 to 63), every path; StartSquareDone(Square)
    // after each start square. Returns the number of moves made.
    template <class TStartSquareDone>
    uint64_t SearchEveryStart(TStartSquareDone&& StartSquareDone)
    {
        uint64_t moves = 0;
        for (int32_t s = 0; s < SquareCount; ++s) {
            Squares[0] = s;
            moves += ExtendPath(s, 0, StartSet(Board, s));
            StartSquareDone(s);
        }
        return moves;
    }

    // Follows every path that goes on from Squares[0..Depth], which ends at
    // Square and holds the values Used; returns the number of moves made.
    // Square, Depth, Used and the move count travel as arguments and the
    // result, so they stay in registers.
    uint64_t ExtendPath(int32_t Square, int32_t Depth, TValueSet Used)
    {
        // Two moves at a time skip a depth, so the check is at two.
        if constexpr (Stoppable) {
            if ((Depth | 1) == (TSink::StopCheckDepth | 1))
                Sink.CheckStop();
        }
        const int32_t next = Depth + 1;
        // Where no path ending at the next two depths can be a record, two
        // moves are made at a time, without a record test.
        if constexpr (!Splits) {
            if (next < BestDepth)
                return MakeTwoMoves(Square, Depth, Used);
        }
        const TFlatSquare& here = Board.Squares[Square];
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
                if (next > BestDepth) {
                    BestDepth = next;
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

    // The slot bits for the pairs of moves: a constant per entry rather than a
    // shift by the entry's number, so that the loop below runs as vector
    // instructions without needing more than the basic instruction set.
    static constexpr uint32_t PairBit[MaxTwoMoves] = {1u << 0, 1u << 1, 1u << 2, 1u << 3,  1u << 4,  1u << 5,
                                                      1u << 6, 1u << 7, 1u << 8, 1u << 9, 1u << 10, 1u << 11};

    // The moves from Square to Depth + 1 and Depth + 2, all counted at once:
    // each free first move and each free pair of moves is one more move. The
    // search follows on only from the pairs whose second square can go on, in
    // search order. Called only when no path ending at those depths can be a
    // record.
    uint64_t MakeTwoMoves(int32_t Square, int32_t Depth, TValueSet Used)
    {
        const TFlatSquare& here = Board.Squares[Square];
        const TTwoMoves& two = Board.TwoMoves[Square];
        uint32_t moves = 0;
        for (int i = 0; i < 4; ++i)
            moves += (Used & here.NextBit[i]) == 0 ? 1u : 0u;
        uint32_t goOn = 0; // bit k: pair k is free and its second square can go on
        for (int k = 0; k < MaxTwoMoves; ++k) {
            // All ones or all zeros, and no branch.
            const uint32_t free = (Used & two.Values[k]) == 0 ? ~0u : 0u;
            const uint32_t open = (two.EndAround[k] & ~(Used | two.Values[k])) != 0 ? ~0u : 0u;
            moves += free & 1u;
            goOn |= free & open & PairBit[k];
        }
        uint64_t total = moves;
        while (goOn != 0) {
            const int32_t k = LowestBit(goOn);
            goOn &= goOn - 1;
            Squares[Depth + 1] = two.Middle[k];
            Squares[Depth + 2] = two.End[k];
            total += ExtendPath(two.End[k], Depth + 2, Used | two.Values[k]);
        }
        return total;
    }
};
