// The owner-drawn string grid.
#include "TStringGrid.h"

#include <QPaintEvent>
#include <QPainter>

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

TRect TStringGrid::CellRect(int Col, int Row) const
{
    const int left = BorderWidth + Col * (FDefaultColWidth + GridLineWidth);
    const int top = BorderWidth + Row * (FDefaultRowHeight + GridLineWidth);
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

    // Sunken frame: two pixels, shadow at the top and left, light below and right.
    Painter.fillRect(0, 0, w, 1, clBtnShadow);
    Painter.fillRect(0, 0, 1, h, clBtnShadow);
    Painter.fillRect(0, h - 1, w, 1, clBtnHighlight);
    Painter.fillRect(w - 1, 0, 1, h, clBtnHighlight);
    Painter.fillRect(1, 1, w - 2, 1, cl3DDkShadow);
    Painter.fillRect(1, 1, 1, h - 2, cl3DDkShadow);
    Painter.fillRect(1, h - 2, w - 2, 1, cl3DLight);
    Painter.fillRect(w - 2, 1, 1, h - 2, cl3DLight);

    const QRect client(BorderWidth, BorderWidth, w - 2 * BorderWidth, h - 2 * BorderWidth);
    Painter.save();
    Painter.setClipRect(client, Qt::IntersectClip);
    Painter.fillRect(client, clWindow);

    const TRect last = CellRect(FColCount - 1, FRowCount - 1);
    const int gridRight = last.Right + GridLineWidth;
    const int gridBottom = last.Bottom + GridLineWidth;
    for (int col = 0; col < FColCount; ++col) {
        const TRect r = CellRect(col, 0);
        Painter.fillRect(r.Right, BorderWidth, GridLineWidth, gridBottom - BorderWidth, clSilver);
    }
    for (int row = 0; row < FRowCount; ++row) {
        const TRect r = CellRect(0, row);
        Painter.fillRect(BorderWidth, r.Bottom, gridRight - BorderWidth, GridLineWidth, clSilver);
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
