// The main window as the program lays it out, in pixels of its client area:
// where each control stands and what its caption says. The one copy of these
// numbers for the offscreen and the desktop tests.
#pragma once

#include "GridGeometry.h"
#include "WindowTexts.h"

#include <QPoint>
#include <QRect>

namespace Layout {
constexpr int ClientWidth = 649;
constexpr int ClientHeight = 453;
constexpr QRect Grid(240, 8, ScreenGridSide, ScreenGridSide);
// The memo, a one-pixel border around its yellow inside.
constexpr QRect Memo(8, 8, 217, 393);
constexpr QRect List(456, 8, 185, 385);
constexpr QRect StatusBar(0, 434, ClientWidth, 19);
constexpr int ListItemHeight = 13;
constexpr int ButtonLeft = 304, ButtonWidth = 99, ButtonHeight = 25;
constexpr int SearchTop = 240, ResetTop = 280, RandomTop = 320, PrintTop = 360;

// The grid's cells, inside its frame.
constexpr int Cols = 8;
constexpr int Rows = 8;
constexpr int CellsLeft = Grid.left() + ScreenGrid.Frame;
constexpr int CellsTop = Grid.top() + ScreenGrid.Frame;
constexpr int CellSize = ScreenGrid.Cell;
constexpr int CellPitch = ScreenGrid.Pitch(); // a cell and one grid line

inline int CellLeft(int Col) { return CellsLeft + Col * CellPitch; }
inline int CellTop(int Row) { return CellsTop + Row * CellPitch; }
// The middle of the button whose top edge is at Top.
inline QPoint ButtonMiddle(int Top) { return QPoint(ButtonLeft + ButtonWidth / 2, Top + ButtonHeight / 2); }

// A control of the window: its name, its place and, for a button, its caption.
struct TPlacement {
    const char* Name;
    QRect Geometry;
    const char* Caption;
};

// In creation order, without the status bar.
inline constexpr TPlacement Controls[] = {
    {"StringGrid1", Grid, nullptr},
    {"SearchBtn", {ButtonLeft, SearchTop, ButtonWidth, ButtonHeight}, SearchCaption},
    {"ListBox1", List, nullptr},
    {"Memo1", Memo, nullptr},
    {"NewBtn", {ButtonLeft, RandomTop, ButtonWidth, ButtonHeight}, RandomBoardCaption},
    {"ResetBtn", {ButtonLeft, ResetTop, ButtonWidth, ButtonHeight}, ResetCaption},
    {"PrintBtn", {ButtonLeft, PrintTop, ButtonWidth, ButtonHeight}, PrintGridCaption},
};
} // namespace Layout
