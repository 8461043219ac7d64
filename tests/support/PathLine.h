// The player's line as a user sees it on the grid: which cells show it, read
// from the pixels of an image of the window or of the grid alone.
#pragma once

#include "WindowLayout.h"

#include <QColor>
#include <QImage>
#include <QPoint>

#include <set>
#include <utility>

// The player's line: this blue, smoothed at its edges.
inline bool IsPathBlue(QRgb C)
{
    return qBlue(C) > 120 && qRed(C) < 90 && qGreen(C) < 150 && qBlue(C) - qRed(C) > 90;
}

// The cells, (column, row) from 1, that show the line: three blue pixels or
// more inside a cell, clear of the two pixels at its edges where the
// keyboard's frame (in the desktop's highlight colour, which may be a blue
// too) stands. The grid control's top-left corner is at GridOrigin in Image.
inline std::set<std::pair<int, int>> PathLineCells(const QImage& Image, QPoint GridOrigin)
{
    std::set<std::pair<int, int>> found;
    for (int col = 0; col < Layout::Cols; ++col)
        for (int row = 0; row < Layout::Rows; ++row) {
            const int left = GridOrigin.x() + ScreenGrid.CellStart(col);
            const int top = GridOrigin.y() + ScreenGrid.CellStart(row);
            int blue = 0;
            for (int x = 3; x < ScreenGrid.Cell - 3; ++x)
                for (int y = 3; y < ScreenGrid.Cell - 3; ++y)
                    blue += IsPathBlue(Image.pixelColor(left + x, top + y).rgb()) ? 1 : 0;
            if (blue >= 3)
                found.insert({col + 1, row + 1});
        }
    return found;
}
