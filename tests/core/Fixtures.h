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

class RecordingSearch : public TPathSearch<RecordingSearch> {
public:
    std::vector<SeenRecord> Records;

    void ShowRecord()
    {
        SeenRecord seen{MaxDepth, {}, Depth == MaxDepth};
        for (int i = 0; i <= MaxDepth; ++i) {
            seen.Squares.push_back(BestPath[i]);
            seen.StateConsistent = seen.StateConsistent && Path[i] == BestPath[i];
        }
        Records.push_back(seen);
    }

    void SetDefaultBoard() { Board = DefaultBoard; }
};
