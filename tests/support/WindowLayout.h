// The main window as the program lays it out, in pixels of its client area:
// where each control stands and what its caption says. The one copy of these
// numbers for the offscreen and the desktop tests.
#pragma once

#include "GridGeometry.h"
#include "WindowTexts.h"

#include <QPoint>
#include <QRect>

namespace Layout {
// The menu bar at the top of the client area, in the window's font (11
// pixels of Liberation Sans, the tests' fonts), and the area below it, where
// the controls stand in the places they have had since before the window had
// a menu bar: the client area is the menu bar's height taller.
constexpr int MenuBarHeight = 18;
constexpr int AreaTop = MenuBarHeight;
constexpr int AreaHeight = 453; // the status bar included
constexpr int ClientWidth = 649;
constexpr int ClientHeight = MenuBarHeight + AreaHeight;
constexpr QRect MenuBar(0, 0, ClientWidth, MenuBarHeight);
// A rectangle at (X, Y) of the area below the menu bar, in the client area.
constexpr QRect InArea(int X, int Y, int Width, int Height) { return QRect(X, AreaTop + Y, Width, Height); }
constexpr QRect Grid = InArea(240, 8, ScreenGridSide, ScreenGridSide);
// The memo, a one-pixel border around its yellow inside.
constexpr QRect Memo = InArea(8, 8, 217, 393);
constexpr QRect List = InArea(456, 8, 185, 385);
constexpr QRect StatusBar = InArea(0, 434, ClientWidth, 19);
constexpr int ListItemHeight = 13;
constexpr int ButtonLeft = 304, ButtonWidth = 99, ButtonHeight = 25;
constexpr int SearchTop = AreaTop + 240, ResetTop = AreaTop + 280, RandomTop = AreaTop + 320,
              PrintTop = AreaTop + 360;

// The grid's cells, inside its frame.
constexpr int Cols = 8;
constexpr int Rows = 8;
constexpr int CellsLeft = Grid.left() + ScreenGrid.Frame;
constexpr int CellsTop = Grid.top() + ScreenGrid.Frame;
constexpr int CellSize = ScreenGrid.Cell;
constexpr int CellPitch = ScreenGrid.Pitch(); // a cell and one grid line

inline int CellLeft(int Col) { return CellsLeft + Col * CellPitch; }
inline int CellTop(int Row) { return CellsTop + Row * CellPitch; }
// A line of the list (0: the first), inside the list's frame.
constexpr QRect ListLine(int Index)
{
    return QRect(List.left() + 3, List.top() + 2 + Index * ListItemHeight, List.width() - 6, ListItemHeight);
}
// The button whose top edge is at Top, and its inside, where its caption is.
constexpr QRect Button(int Top) { return QRect(ButtonLeft, Top, ButtonWidth, ButtonHeight); }
constexpr QRect ButtonInside(int Top) { return Button(Top).adjusted(2, 2, -2, -2); }
// The memo's first lines, inside its border.
constexpr QRect MemoText(Memo.left() + 4, Memo.top() + 4, 200, 60);
// The status bar's inside, left of the size grip.
constexpr QRect StatusBarText(0, StatusBar.top() + 2, 600, 16);
// The middle of the button whose top edge is at Top.
inline QPoint ButtonMiddle(int Top) { return QPoint(ButtonLeft + ButtonWidth / 2, Top + ButtonHeight / 2); }
// Below the grid, above Search, clear of every control: a click here gives
// the window the keys without playing a cell.
constexpr QPoint ClearSpot(300, AreaTop + 226);

// A control of the window: its name, its place and, for a button, its caption.
struct TPlacement {
    const char* Name;
    QRect Geometry;
    const char* Caption;
};

// In creation order, without the status bar.
inline constexpr TPlacement Controls[] = {
    {"StringGrid1", Grid, nullptr},
    {"SearchBtn", Button(SearchTop), SearchCaption},
    {"ListBox1", List, nullptr},
    {"Memo1", Memo, nullptr},
    {"NewBtn", Button(RandomTop), RandomBoardCaption},
    {"ResetBtn", Button(ResetTop), ResetCaption},
    {"PrintBtn", Button(PrintTop), PrintGridCaption},
};
} // namespace Layout
