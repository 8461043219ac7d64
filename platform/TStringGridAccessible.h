// The string grid as screen readers meet it: an accessible table of 8 × 8
// cells, each named by its number and described by its place and its step on
// the record path, and the events that tell a screen reader what changed.
#pragma once

#include <QString>

#include <vector>

class TStringGrid;

// Makes queryAccessibleInterface() give every TStringGrid its table
// interface. Installing it again changes nothing.
void InstallStringGridAccessibleFactory();

// What a cell says of itself: "column C, row R", counted from 1, while it
// lies on the record's path ", on the path, step k of n", and while it lies
// on the player's ", on your path, step k of n".
QString CellDescription(const TStringGrid& Grid, int Col, int Row);

// Tells accessibility clients what changed in the grid's cells since the
// last look: each cell whose name or description is new, then that the
// table's data changed. Also moves their focus to the current cell. While no
// client listens it tells nothing but still keeps what the cells show, so
// that a client that comes later hears only of the cells that change after.
class TGridAnnouncer {
public:
    // Compares the cells from (Col1, Row1) to (Col2, Row2) with what was told.
    void CellsChanged(TStringGrid& Grid, int Col1, int Row1, int Col2, int Row2);
    // The current cell has the focus now (the grid has it).
    void FocusMoved(TStringGrid& Grid);

private:
    struct TTold {
        QString Name;
        QString Description;
    };
    std::vector<TTold> FTold; // what each cell showed at the last look, by child index
};
