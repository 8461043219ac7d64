// The longest-path search: exhaustive depth-first backtracking over the board,
// never visiting two squares with the same value, reporting each new record to
// its owner the moment it is set.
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

// The search state and the search itself, taken on by its owner (the main
// window) as its own fields. At every new record the search calls
// TOwner::ShowRecord() and goes on only when that call has returned; at that
// moment Depth == MaxDepth and Path[0..MaxDepth] == BestPath[0..MaxDepth].
template <class TOwner>
class TPathSearch {
public:
    TBoardValues Board{};
    bool Used[ValueCount]{};
    int32_t Depth = 0;
    int32_t MaxDepth = 0; // 0: no record
    TPath Path{};
    TPath BestPath{};
    uint64_t Extensions = 0; // moves made by the last search, for reports

    // Searches Board from every start square, column by column, top to bottom.
    void RunSearch()
    {
        for (int v = 1; v < ValueCount; ++v)
            Used[v] = false;
        MaxDepth = 0;
        Extensions = 0;
        for (int32_t c = 0; c < BoardSize; ++c)
            for (int32_t r = 0; r < BoardSize; ++r) {
                Path[0] = TPoint{c, r};
                Used[Board[c][r]] = true;
                Depth = 0;
                ExtendPath(c, r, Depth);
                Used[Board[c][r]] = false;
            }
    }

    // Follows every path that goes on from the square (C0, R0). ADepth is
    // always the field Depth itself.
    void ExtendPath(int32_t C0, int32_t R0, int32_t& ADepth)
    {
        for (const TDirection& d : Directions) {
            const int32_t c = C0 + d.DCol;
            if (!InRange(c))
                continue;
            const int32_t r = R0 + d.DRow;
            if (!InRange(r))
                continue;
            const int32_t v = Board[c][r];
            if (Used[v])
                continue;
            ++ADepth;
            ++Extensions;
            Path[ADepth] = TPoint{c, r};
            Used[v] = true;
            ExtendPath(c, r, ADepth);
            if (ADepth > MaxDepth) {
                MaxDepth = ADepth;
                BestPath = Path;
                static_cast<TOwner&>(*this).ShowRecord();
            }
            Used[v] = false;
            --ADepth;
        }
    }
};
