// Where the grid puts its cells: inside a two-pixel sunken frame, cells of
// one size, each followed by its grid line to the right and below. On screen
// the cells are 24 pixels square; printed, the grid has cells of its own size,
// and its lines and frame grow with them.
#pragma once

struct TGridGeometry {
    int Cell = 24; // a cell's width and height
    int Line = 1;  // the grid line's width
    int Frame = 2; // the frame's width on each side

    constexpr int Pitch() const { return Cell + Line; }
    // A cell's left (top) edge inside the control.
    constexpr int CellStart(int ColOrRow) const { return Frame + ColOrRow * Pitch(); }
    // The grid line right of (below) a column (row).
    constexpr int LineAfter(int ColOrRow) const { return CellStart(ColOrRow) + Cell; }
};

inline constexpr TGridGeometry ScreenGrid{};
// The grid control's width and height on screen.
inline constexpr int ScreenGridSide = 206;
