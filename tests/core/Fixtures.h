// A small stand-in for the window: a search owner that keeps every record it
// is shown. (The cells of a grid are stood in for by the core's TTextGrid.)
#pragma once

#include "Board.h"
#include "PathSearch.h"

#include <string>
#include <vector>

struct SeenRecord {
    int32_t MaxDepth;
    std::vector<TPoint> Squares; // BestPath[0..MaxDepth]
    bool StateConsistent;        // Depth == MaxDepth and Path agrees with BestPath
};

class RecordingSearch : public TPathSearch, private TSearchListener {
public:
    std::vector<SeenRecord> Records;

    void RunSearch(int Jobs = 1) { TPathSearch::RunSearch(*this, Jobs); }

    void FoundRecord(const TPathSearch& Search) override
    {
        SeenRecord seen{Search.MaxDepth, {}, Search.Depth == Search.MaxDepth};
        for (int i = 0; i <= Search.MaxDepth; ++i) {
            seen.Squares.push_back(Search.BestPath[i]);
            seen.StateConsistent = seen.StateConsistent && Search.Path[i] == Search.BestPath[i];
        }
        Records.push_back(seen);
    }

    void SetDefaultBoard() { Board = DefaultBoard; }
};
