// The longest-path search written the plain way, one square and one array
// lookup at a time: the yardstick that the fast search in core is checked
// against in the tests and measured against in the benchmarks.
#pragma once

#include "Board.h"
#include "SearchEngine.h"

#include <cstdint>

// The same fields and the same contract as TPathSearch: start squares column by
// column, top to bottom; moves up, right, down, left; at each new record
// TOwner::ShowRecord() with Depth == MaxDepth and Path == BestPath.
template <class TOwner>
class TPlainSearch {
public:
    TBoardValues Board{};
    bool Used[ValueCount]{};
    int32_t Depth = 0;
    int32_t MaxDepth = 0;
    TPath Path{};
    TPath BestPath{};
    uint64_t Extensions = 0;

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
