// The owner-drawn string grid.
#include "TStringGrid.h"

#include <QKeyEvent>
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
    // The whole control: at a fractional scale a cell does not lie exactly
    // where its rectangle says (see PaintControl).
    update();
    FAnnouncer.CellsChanged(*this, Col, Row, Col, Row);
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
    // The cell handler is told which cell is current, and the focus frame
    // may move, so the grid is painted again.
    FCol = Col;
    FRow = Row;
    update();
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
    if (!FCursorShown) {
        FCursorShown = true;
        update();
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

void TStringGrid::focusOutEvent(QFocusEvent* Event)
{
    QWidget::focusOutEvent(Event);
    if (FCursorShown) {
        FCursorShown = false;
        update();
    }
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
    PaintControl(painter, FCursorShown && hasFocus());
}

void TStringGrid::PaintTo(QPainter& Painter, int X, int Y)
{
    Painter.save();
    Painter.translate(X, Y);
    Painter.setClipRect(QRect(0, 0, width(), height()));
    PaintControl(Painter, false);
    Painter.restore();
}

void TStringGrid::PaintControl(QPainter& Painter, bool Cursor)
{
    // Frame, lines and cells are laid out in whole pixels of the device, so
    // that at a fractional scale factor every line is as wide as every other
    // and every cell as every other; what that leaves at the right and the
    // bottom is client area in the grid's colour. At scale 1 (and on paper)
    // device pixels are the control's own.
    const qreal scale = Painter.device() ? Painter.device()->devicePixelRatioF() : 1.0;
    auto whole = [scale](int logical) { return std::max(1, static_cast<int>(std::floor(logical * scale + 1e-6))); };
    // While printing the line is the enlarged one (GridLineWidth).
    const int line = whole(GridLineWidth());
    const int border = 2 * line; // two lines, as BorderWidth() is
    const int colWidth = whole(FDefaultColWidth);
    const int rowHeight = whole(FDefaultRowHeight);
    const int w = static_cast<int>(std::lround(width() * scale));
    const int h = static_cast<int>(std::lround(height() * scale));

    Painter.save();
    Painter.scale(1 / scale, 1 / scale);

    // Sunken frame: two lines, shadow at the top and left, light below and right.
    Painter.fillRect(0, 0, w, line, clBtnShadow);
    Painter.fillRect(0, 0, line, h, clBtnShadow);
    Painter.fillRect(0, h - line, w, line, clBtnHighlight);
    Painter.fillRect(w - line, 0, line, h, clBtnHighlight);
    Painter.fillRect(line, line, w - 2 * line, line, cl3DDkShadow);
    Painter.fillRect(line, line, line, h - 2 * line, cl3DDkShadow);
    Painter.fillRect(line, h - 2 * line, w - 2 * line, line, cl3DLight);
    Painter.fillRect(w - 2 * line, line, line, h - 2 * line, cl3DLight);

    const QRect client(border, border, w - 2 * border, h - 2 * border);
    Painter.setClipRect(client, Qt::IntersectClip);
    Painter.fillRect(client, clWindow);

    // Each cell followed by its line to the right and below.
    auto cellLeft = [&](int col) { return border + col * (colWidth + line); };
    auto cellTop = [&](int row) { return border + row * (rowHeight + line); };
    const int gridRight = cellLeft(FColCount);
    const int gridBottom = cellTop(FRowCount);
    for (int col = 0; col < FColCount; ++col)
        Painter.fillRect(cellLeft(col) + colWidth, border, line, gridBottom - border, clSilver);
    for (int row = 0; row < FRowCount; ++row)
        Painter.fillRect(border, cellTop(row) + rowHeight, gridRight - border, line, clSilver);

    // The handler draws each cell in the control's coordinates, its rectangle
    // moved onto the cell's device pixels and clipped to them.
    TCanvas::TBinding binding(FCanvas, Painter);
    const bool focused = hasFocus();
    for (int col = 0; col < FColCount; ++col)
        for (int row = 0; row < FRowCount; ++row) {
            const QRect cell(cellLeft(col), cellTop(row), colWidth, rowHeight);
            if (!OnDrawCell || !cell.intersects(client))
                continue;
            const TRect r = CellRect(col, row);
            Painter.save();
            Painter.setClipRect(cell, Qt::IntersectClip);
            Painter.translate(cell.left() - r.Left * scale, cell.top() - r.Top * scale);
            Painter.scale(scale, scale);
            const bool current = col == FCol && row == FRow;
            OnDrawCell(this, col, row, r, TGridDrawState{current, current && focused, false});
            Painter.restore();
        }
    // The focus frame: two lines just inside the current cell, in the
    // desktop's highlight colour.
    if (Cursor) {
        const QRect cell(cellLeft(FCol), cellTop(FRow), colWidth, rowHeight);
        const QColor colour = palette().color(QPalette::Active, QPalette::Highlight);
        const int frame = 2 * line;
        Painter.fillRect(cell.left(), cell.top(), cell.width(), frame, colour);
        Painter.fillRect(cell.left(), cell.bottom() + 1 - frame, cell.width(), frame, colour);
        Painter.fillRect(cell.left(), cell.top(), frame, cell.height(), colour);
        Painter.fillRect(cell.right() + 1 - frame, cell.top(), frame, cell.height(), colour);
    }
    Painter.restore();
}
