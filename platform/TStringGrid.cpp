// The owner-drawn string grid.
#include "TStringGrid.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <stdexcept>

TStringGrid::TStringGrid(QWidget* Parent)
    : QWidget(Parent), FCells(static_cast<std::size_t>(FColCount * FRowCount))
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    InstallStringGridAccessibleFactory();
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
    InvalidateCell(Col, Row);
    FAnnouncer.CellsChanged(*this, Col, Row, Col, Row);
}

void TStringGrid::InvalidateCell(int Col, int Row)
{
    update(ToQRect(CellRect(Col, Row)));
}

void TStringGrid::Invalidate()
{
    update();
    FAnnouncer.CellsChanged(*this, 0, 0, FColCount - 1, FRowCount - 1);
}

void TStringGrid::SetCurrentCell(int Col, int Row)
{
    CellIndex(Col, Row); // throws when outside the grid
    if (Col == FCol && Row == FRow)
        return;
    // Nothing of the current cell is drawn, but the cell handler is told
    // which cell it is, so both cells are painted again.
    InvalidateCell(FCol, FRow);
    FCol = Col;
    FRow = Row;
    InvalidateCell(FCol, FRow);
    if (hasFocus())
        FAnnouncer.FocusMoved(*this);
}

void TStringGrid::keyPressEvent(QKeyEvent* Event)
{
    const bool ctrl = Event->modifiers() & Qt::ControlModifier;
    const int lastCol = FColCount - 1;
    const int lastRow = FRowCount - 1;
    int col = FCol;
    int row = FRow;
    switch (Event->key()) {
    case Qt::Key_Left: --col; break;
    case Qt::Key_Right: ++col; break;
    case Qt::Key_Up: --row; break;
    case Qt::Key_Down: ++row; break;
    case Qt::Key_Home:
        col = 0;
        if (ctrl)
            row = 0;
        break;
    case Qt::Key_End:
        col = lastCol;
        if (ctrl)
            row = lastRow;
        break;
    default:
        QWidget::keyPressEvent(Event);
        return;
    }
    SetCurrentCell(std::clamp(col, 0, lastCol), std::clamp(row, 0, lastRow));
    Event->accept();
}

void TStringGrid::focusInEvent(QFocusEvent* Event)
{
    QWidget::focusInEvent(Event);
    // The window tells screen readers of the grid's focus only after this
    // handler; the current cell's focus must come after that, or the grid's
    // own would hide it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (hasFocus())
                FAnnouncer.FocusMoved(*this);
        },
        Qt::QueuedConnection);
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
                const bool current = col == FCol && row == FRow;
                OnDrawCell(this, col, row, r, TGridDrawState{current, current && focused, false});
            }
        }
    Painter.restore();
}
