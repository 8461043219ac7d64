// Reading the program's window off a screenshot of its client area: where the
// controls stand, which cells are white or silver, how many lines the list
// shows and which buttons look usable.
#pragma once

#include "BuiltInRecords.h"
#include "WindowLayout.h"

#include <QImage>
#include <QRect>

#include <bitset>
#include <string>

// A set of the grid's squares.
using TCellSet = std::bitset<Layout::Cols * Layout::Rows>;
TCellSet CellsOf(const TSquaresFromOne& Squares);
// "(1,1) (2,1) ...", counted from 1 as the list shows them.
std::string CellList(const TCellSet& Cells);

bool IsWhite(QRgb C);
bool IsSilver(QRgb C);
bool IsYellow(QRgb C);
bool IsInk(QRgb C);

// How many pixels of Area satisfy P.
template <class TPred>
int CountIn(const QImage& Image, const QRect& Area, TPred P)
{
    int n = 0;
    for (int y = Area.top(); y <= Area.bottom(); ++y)
        for (int x = Area.left(); x <= Area.right(); ++x)
            if (P(Image.pixel(x, y)))
                ++n;
    return n;
}

enum class TCellColour { White, Silver, Other };

// A cell's background, read from its bottom-right part where no digit is.
TCellColour CellColour(const QImage& Client, int Col, int Row);
// Dark ink (its number) near the cell's top-left corner.
bool CellHasNumber(const QImage& Client, int Col, int Row);
// Pixels darker than light grey anywhere inside the list box.
int ListMarks(const QImage& Client);
// How many items the list box shows, selected or not: its 13-pixel item rows
// from the top that are not all white; -1 when a row with something in it
// follows an empty one.
int ListItems(const QImage& Client);

// What one screenshot shows of the grid, the list and the buttons.
struct TWindowState {
    TCellSet Silver;
    int OtherCells = 0; // neither white nor silver: should never happen
    int CellsWithNumbers = 0;
    int Lines = 0; // lines of text in the list box
    bool SearchEnabled = false, ResetEnabled = false, RandomEnabled = false, PrintEnabled = false;

    int SilverCount() const { return static_cast<int>(Silver.count()); }
    bool AllButtonsEnabled() const { return SearchEnabled && ResetEnabled && RandomEnabled && PrintEnabled; }
    // Seen the same on two screenshots: the same trail and as many list lines.
    bool SameAs(const TWindowState& Other) const { return Silver == Other.Silver && Lines == Other.Lines; }
};

// A null or too small image reads as an empty state with no numbers.
TWindowState ReadWindow(const QImage& Client);
std::string Describe(const TWindowState& S);
