// The longest-path search written the plain way, straight from the puzzle's
// rules, one square and one array lookup at a time: the yardstick that the
// fast search in core is checked against in the tests and measured against in
// the benchmarks. It keeps its own move order and start order, so that a change
// to the core's tables shows as a difference.
#pragma once

#include "Board.h"

#include <array>
#include <cstdint>

// The same fields and the same contract as TPathSearch: start squares column by
// column, top to bottom; moves up, right, down, left; at each new record
// TOwner::ShowRecord() with Depth == MaxDepth and Path == BestPath.
template <class TOwner>
class TPlainSearch {
public:
    // Board values 0 to 25; a path holds each value once, so 26 squares at most.
    static constexpr int ValueCount = 26;
    static constexpr int Side = 8;

    TBoardValues Board{}; // [column][row]
    bool Used[ValueCount]{};
    int32_t Depth = 0;    // moves from the start square
    int32_t MaxDepth = 0; // moves of the record, 0: none
    std::array<TPoint, ValueCount> Path{};
    std::array<TPoint, ValueCount> BestPath{};
    uint64_t Extensions = 0; // moves made

    void RunSearch()
    {
        for (int v = 1; v < ValueCount; ++v)
            Used[v] = false;
        MaxDepth = 0;
        Extensions = 0;
        // Column by column, and inside a column from the top row down.
        for (int32_t c = 0; c < Side; ++c)
            for (int32_t r = 0; r < Side; ++r) {
                Path[0] = TPoint{c, r};
                Used[Board[c][r]] = true;
                Depth = 0;
                ExtendPath(c, r, Depth);
                Used[Board[c][r]] = false;
            }
    }

    void ExtendPath(int32_t C0, int32_t R0, int32_t& ADepth)
    {
        struct TMove {
            int32_t DCol, DRow;
        };
        // Up (the row above), right, down, left.
        static constexpr TMove Moves[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
        for (const TMove& m : Moves) {
            const int32_t c = C0 + m.DCol;
            if (c < 0 || c >= Side)
                continue;
            const int32_t r = R0 + m.DRow;
            if (r < 0 || r >= Side)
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
