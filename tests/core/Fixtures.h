// Small stand-ins for the window: a grid of cell texts and a search owner that
// keeps every record it is shown.
#pragma once

#include "Board.h"
#include "PathSearch.h"

#include <string>
#include <vector>

class FakeGrid : public TCellTexts {
public:
    std::string Cells[BoardSize][BoardSize];
    std::string CellText(int Col, int Row) const override { return Cells[Col][Row]; }
    void SetCellText(int Col, int Row, const std::string& Text) override { Cells[Col][Row] = Text; }
};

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

    // Board from rows as the grid shows them: rows[row][column].
    void SetRows(const int (&rows)[BoardSize][BoardSize])
    {
        for (int c = 0; c < BoardSize; ++c)
            for (int r = 0; r < BoardSize; ++r)
                Board[c][r] = rows[r][c];
    }

    void SetDefaultBoard() { Board = DefaultBoard; }
};
