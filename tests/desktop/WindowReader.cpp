// Reading the program's window off a screenshot of its client area.
#include "WindowReader.h"

#include "Colours.h"
#include "Contrast.h"
#include "XSession.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

using namespace Layout;

namespace {

int CellIndex(int Col, int Row) { return Row * Cols + Col; }

// The list box's lines of text, counted down its left edge where each line
// starts with a digit (or the header's capital): runs of rows with ink.
int ListLines(const QImage& Client)
{
    int lines = 0;
    bool inLine = false;
    for (int y = List.top() + 2; y < List.bottom() - 1; ++y) {
        const bool ink = CountIn(Client, QRect(List.left() + 3, y, 21, 1), IsInk) > 0;
        if (ink && !inLine)
            ++lines;
        inLine = ink;
    }
    return lines;
}

// A button's caption reads well on the button's face while it is enabled and
// is a dim grey while disabled. Told by the contrast of its strongest ink
// against the face: enabled, 17 to 21 in the light scheme, 6.6 in qt6ct's
// dark one and 21 in the Windows style; disabled, 1.6 in the light scheme
// and 4.3 in the Windows style, whose grey caption on white is nearly
// readable. The bound lies between, as far from either side (by ratio).
bool ButtonEnabled(const QImage& Client, int Top)
{
    constexpr double EnabledCaptionContrast = 5.3;
    const QRect inside(ButtonLeft + 4, Top + 4, ButtonWidth - 8, ButtonHeight - 8);
    return TextContrast(Client, inside) >= EnabledCaptionContrast;
}

} // namespace

TCellSet CellsOf(const TSquaresFromOne& Squares)
{
    TCellSet set;
    for (const auto& [col, row] : Squares)
        set.set(static_cast<std::size_t>(CellIndex(col - 1, row - 1)));
    return set;
}

std::string CellList(const TCellSet& Cells)
{
    std::string s;
    for (int row = 0; row < Rows; ++row)
        for (int col = 0; col < Cols; ++col)
            if (Cells.test(static_cast<std::size_t>(CellIndex(col, row))))
                s += "(" + std::to_string(col + 1) + "," + std::to_string(row + 1) + ") ";
    return s.empty() ? "none" : s;
}

bool IsWhite(QRgb C) { return qRed(C) >= 248 && qGreen(C) >= 248 && qBlue(C) >= 248; }
bool IsSilver(QRgb C) { return NearColour(C, Silver, 6); }
bool IsYellow(QRgb C) { return qRed(C) >= 245 && qGreen(C) >= 245 && qBlue(C) <= 20; }
bool IsInk(QRgb C) { return qGray(C) < 128; }

// The player's blue line and its smoothed edges (white, silver and the
// numbers' ink are grey: as much blue as red; the path's light tint is not
// ink).
bool IsPathInk(QRgb C) { return qBlue(C) - qRed(C) > 40 && qRed(C) < 160; }

// What a square off the record path may be filled with: white, or, for the
// player's own path, its light blue tint, or the light grey of a square
// whose number is already on it.
bool IsOffTheRecord(QRgb C)
{
    return IsWhite(C) || NearColour(C, qRgb(200, 224, 255), 8) || NearColour(C, qRgb(235, 235, 235), 6);
}

TCellColour CellColour(const QImage& Client, int Col, int Row)
{
    // High in the cell, right of where its number could reach (in any font)
    // and above the band a square on both paths has in the player's tint,
    // clear of the two pixels at the edges where the focus frame may stand;
    // the player's line, which may pass here, is looked through.
    const QRect corner(CellLeft(Col) + 17, CellTop(Row) + 3, 5, 8);
    // The marks at the player's path's ends and their smoothed edges may
    // reach in: the square's own colour is what fills most of the rest.
    const int area = corner.width() * corner.height() - CountIn(Client, corner, IsPathInk);
    if (area <= 0)
        return TCellColour::Other;
    if (2 * CountIn(Client, corner, IsOffTheRecord) > area && CountIn(Client, corner, IsSilver) == 0)
        return TCellColour::White;
    if (2 * CountIn(Client, corner, IsSilver) > area && CountIn(Client, corner, IsOffTheRecord) == 0)
        return TCellColour::Silver;
    return TCellColour::Other;
}

bool CellHasNumber(const QImage& Client, int Col, int Row)
{
    return CountIn(Client, QRect(CellLeft(Col) + 2, CellTop(Row) + 2, 14, 10), IsInk) > 0;
}

int ListMarks(const QImage& Client)
{
    return CountIn(Client, List.adjusted(2, 2, -2, -2), [](QRgb C) { return qGray(C) < 200; });
}

int ListItems(const QImage& Client)
{
    // The items start right inside the list's one-pixel frame.
    int items = 0;
    bool gap = false;
    for (int top = List.top() + 1; top + ListItemHeight <= List.bottom(); top += ListItemHeight) {
        const QRect row(List.left() + 1, top, List.width() - 2, ListItemHeight);
        const bool empty = CountIn(Client, row, IsWhite) == row.width() * row.height();
        if (empty) {
            gap = true;
        } else {
            if (gap)
                return -1;
            ++items;
        }
    }
    return items;
}

TWindowState ReadWindow(const QImage& Client)
{
    TWindowState s;
    if (Client.width() < ClientWidth || Client.height() < ClientHeight)
        return s;
    for (int row = 0; row < Rows; ++row)
        for (int col = 0; col < Cols; ++col) {
            switch (CellColour(Client, col, row)) {
            case TCellColour::Silver:
                s.Silver.set(static_cast<std::size_t>(CellIndex(col, row)));
                break;
            case TCellColour::Other:
                ++s.OtherCells;
                break;
            case TCellColour::White:
                break;
            }
            if (CellHasNumber(Client, col, row))
                ++s.CellsWithNumbers;
        }
    s.Lines = ListLines(Client);
    s.SearchEnabled = ButtonEnabled(Client, SearchTop);
    s.ResetEnabled = ButtonEnabled(Client, ResetTop);
    s.RandomEnabled = ButtonEnabled(Client, RandomTop);
    s.PrintEnabled = ButtonEnabled(Client, PrintTop);
    return s;
}

std::string Describe(const TWindowState& S)
{
    std::ostringstream o;
    o << S.SilverCount() << " silver, " << S.OtherCells << " odd, " << S.CellsWithNumbers << " numbered, "
      << S.Lines << " list lines, buttons " << (S.SearchEnabled ? "S" : "s") << (S.ResetEnabled ? "R" : "r")
      << (S.RandomEnabled ? "N" : "n") << (S.PrintEnabled ? "P" : "p");
    return o.str();
}
