// The owner-drawn string grid.
#include "TStringGrid.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <stdexcept>

TStringGrid::TStringGrid(QWidget* Parent)
    : QWidget(Parent), FCells(static_cast<std::size_t>(FColCount * FRowCount))
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

std::size_t TStringGrid::CellIndex(int Col, int Row) const
{
    if (Col < 0 || Col >= FColCount || Row < 0 || Row >= FRowCount)
        throw std::out_of_range("Grid index out of range");
    const auto row = static_cast<std::size_t>(Row);
    return row * static_cast<std::size_t>(FColCount) + static_cast<std::size_t>(Col);
}

std::string TStringGrid::CellText(int Col, int Row) const { return FCells[CellIndex(Col, Row)]; }

void TStringGrid::SetCellText(int Col, int Row, const std::string& Text)
{
    std::string& cell = FCells[CellIndex(Col, Row)];
    if (cell == Text)
        return;
    cell = Text;
    update(ToQRect(CellRect(Col, Row)));
}

void TStringGrid::SetDefaultColWidth(int Width)
{
    FDefaultColWidth = Width;
    update();
}

void TStringGrid::SetDefaultRowHeight(int Height)
{
    FDefaultRowHeight = Height;
    update();
}

void TStringGrid::SetPixelScale(double Scale)
{
    FPixelScale = Scale;
    update();
}

int TStringGrid::Scaled(int ScreenPixels) const
{
    if (ScreenPixels <= 0)
        return ScreenPixels;
    return std::max(1, static_cast<int>(std::lround(ScreenPixels * FPixelScale)));
}

TRect TStringGrid::CellRect(int Col, int Row) const
{
    const int left = BorderWidth() + Col * (FDefaultColWidth + GridLineWidth());
    const int top = BorderWidth() + Row * (FDefaultRowHeight + GridLineWidth());
    return FromQRect(QRect(left, top, FDefaultColWidth, FDefaultRowHeight));
}

void TStringGrid::paintEvent(QPaintEvent* Event)
{
    QPainter painter(this);
    painter.setClipRegion(Event->region());
    PaintControl(painter);
}

void TStringGrid::PaintTo(QPainter& Painter, int X, int Y)
{
    Painter.save();
    Painter.translate(X, Y);
    Painter.setClipRect(QRect(0, 0, width(), height()));
    PaintControl(Painter);
    Painter.restore();
}

void TStringGrid::PaintControl(QPainter& Painter)
{
    const int w = width();
    const int h = height();

    // Sunken frame: two rings of a pixel each (scaled), shadow at the top and
    // left, light below and right.
    const int o = Scaled(1);         // the outer ring
    const int i = BorderWidth() - o; // the inner ring
    Painter.fillRect(0, 0, w, o, clBtnShadow);
    Painter.fillRect(0, 0, o, h, clBtnShadow);
    Painter.fillRect(0, h - o, w, o, clBtnHighlight);
    Painter.fillRect(w - o, 0, o, h, clBtnHighlight);
    Painter.fillRect(o, o, w - 2 * o, i, cl3DDkShadow);
    Painter.fillRect(o, o, i, h - 2 * o, cl3DDkShadow);
    Painter.fillRect(o, h - o - i, w - 2 * o, i, cl3DLight);
    Painter.fillRect(w - o - i, o, i, h - 2 * o, cl3DLight);

    const QRect client(BorderWidth(), BorderWidth(), w - 2 * BorderWidth(), h - 2 * BorderWidth());
    Painter.save();
    Painter.setClipRect(client, Qt::IntersectClip);
    Painter.fillRect(client, clWindow);

    const TRect last = CellRect(FColCount - 1, FRowCount - 1);
    const int gridRight = last.Right + GridLineWidth();
    const int gridBottom = last.Bottom + GridLineWidth();
    for (int col = 0; col < FColCount; ++col) {
        const TRect r = CellRect(col, 0);
        Painter.fillRect(r.Right, BorderWidth(), GridLineWidth(), gridBottom - BorderWidth(), clSilver);
    }
    for (int row = 0; row < FRowCount; ++row) {
        const TRect r = CellRect(0, row);
        Painter.fillRect(BorderWidth(), r.Bottom, gridRight - BorderWidth(), GridLineWidth(), clSilver);
    }

    TCanvas::TBinding binding(FCanvas, Painter);
    const bool focused = hasFocus();
    for (int col = 0; col < FColCount; ++col)
        for (int row = 0; row < FRowCount; ++row) {
            const TRect r = CellRect(col, row);
            if (!client.intersects(ToQRect(r)))
                continue;
            if (OnDrawCell) {
                const bool current = col == 0 && row == 0;
                OnDrawCell(this, col, row, r, TGridDrawState{current, current && focused, false});
            }
        }
    Painter.restore();
}
