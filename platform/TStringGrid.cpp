// The owner-drawn string grid.
#include "TStringGrid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <stdexcept>

int TGridLayout::Scaled(int ScreenPixels) const { return ScaledPixels(ScreenPixels, PixelScale); }

TRect TGridLayout::CellRect(int Col, int Row) const
{
    const int left = BorderWidth() + Col * (ColWidth + LineWidth());
    const int top = BorderWidth() + Row * (RowHeight + LineWidth());
    return FromQRect(QRect(left, top, ColWidth, RowHeight));
}

TStringGrid::TStringGrid(QWidget* Parent) : QWidget(Parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    InstallStringGridAccessibleFactory();
}

void TStringGrid::CheckCell(int Col, int Row) const
{
    if (Col < 0 || Col >= FColCount || Row < 0 || Row >= FRowCount)
        throw std::out_of_range("Grid index out of range");
}

void TStringGrid::SetCells(TCellTexts* Cells)
{
    FCells = Cells;
    Invalidate();
}

std::string TStringGrid::CellText(int Col, int Row) const
{
    CheckCell(Col, Row);
    return FCells ? FCells->CellText(Col, Row) : std::string();
}

void TStringGrid::SetCellText(int Col, int Row, const std::string& Text)
{
    CheckCell(Col, Row);
    if (!FCells || FCells->CellText(Col, Row) == Text)
        return;
    FCells->SetCellText(Col, Row, Text);
    // The whole control: at a fractional scale a cell does not lie exactly
    // where its rectangle says (see PaintControl).
    update();
    FAnnouncer.CellsChanged(*this, Col, Row, Col, Row);
    if (OnCellTextChanged)
        OnCellTextChanged();
}

void TStringGrid::Invalidate()
{
    update();
    FAnnouncer.CellsChanged(*this, 0, 0, FColCount - 1, FRowCount - 1);
}

void TStringGrid::SetCurrentCell(int Col, int Row)
{
    CheckCell(Col, Row);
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
    const Qt::KeyboardModifiers modifiers = Event->modifiers() & ~Qt::KeypadModifier;
    const bool ctrl = modifiers & Qt::ControlModifier;
    const int lastCol = FColCount - 1;
    const int lastRow = FRowCount - 1;
    int col = FCol;
    int row = FRow;
    int dCol = 0;
    int dRow = 0;
    switch (Event->key()) {
    case Qt::Key_Left: dCol = -1; break;
    case Qt::Key_Right: dCol = 1; break;
    case Qt::Key_Up: dRow = -1; break;
    case Qt::Key_Down: dRow = 1; break;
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
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (modifiers != Qt::NoModifier) {
            QWidget::keyPressEvent(Event);
            return;
        }
        if (OnCellActivate)
            OnCellActivate(FCol, FRow);
        Event->accept();
        return;
    case Qt::Key_Backspace:
        if (modifiers != Qt::NoModifier) {
            QWidget::keyPressEvent(Event);
            return;
        }
        if (OnBackKey)
            OnBackKey();
        Event->accept();
        return;
    default:
        QWidget::keyPressEvent(Event);
        return;
    }
    // An arrow, Home or End: taken even where the current cell stays.
    if (dCol != 0 || dRow != 0) {
        if (modifiers == Qt::ShiftModifier) {
            if (OnStepKey)
                OnStepKey(dCol, dRow);
            Event->accept();
            return;
        }
        col += dCol;
        row += dRow;
    }
    SetCurrentCell(std::clamp(col, 0, lastCol), std::clamp(row, 0, lastRow));
    Event->accept();
}

bool TStringGrid::CellAt(QPoint Point, int& Col, int& Row) const
{
    const TGridLayout layout = ScreenLayout();
    for (int col = 0; col < FColCount; ++col)
        for (int row = 0; row < FRowCount; ++row) {
            const TRect r = layout.CellRect(col, row);
            if (Point.x() >= r.Left && Point.x() < r.Right && Point.y() >= r.Top && Point.y() < r.Bottom) {
                Col = col;
                Row = row;
                return true;
            }
        }
    return false;
}

void TStringGrid::mousePressEvent(QMouseEvent* Event)
{
    int col = 0;
    int row = 0;
    if (Event->button() != Qt::LeftButton || !CellAt(Event->position().toPoint(), col, row)) {
        QWidget::mousePressEvent(Event);
        return;
    }
    FDragCol = col;
    FDragRow = row;
    SetCurrentCell(col, row);
    if (OnCellPress)
        OnCellPress(col, row);
    Event->accept();
}

void TStringGrid::mouseMoveEvent(QMouseEvent* Event)
{
    int col = 0;
    int row = 0;
    if (FDragCol < 0 || !(Event->buttons() & Qt::LeftButton) || !CellAt(Event->position().toPoint(), col, row) ||
        (col == FDragCol && row == FDragRow)) {
        QWidget::mouseMoveEvent(Event);
        return;
    }
    FDragCol = col;
    FDragRow = row;
    SetCurrentCell(col, row);
    if (OnCellDrag)
        OnCellDrag(col, row);
    Event->accept();
}

void TStringGrid::mouseReleaseEvent(QMouseEvent* Event)
{
    if (Event->button() != Qt::LeftButton || FDragCol < 0) {
        QWidget::mouseReleaseEvent(Event);
        return;
    }
    FDragCol = -1;
    FDragRow = -1;
    if (OnCellRelease)
        OnCellRelease();
    Event->accept();
}

void TStringGrid::focusInEvent(QFocusEvent* Event)
{
    QWidget::focusInEvent(Event);
    update(); // the focus frame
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
    update(); // the focus frame goes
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

TGridLayout TStringGrid::ScreenLayout() const
{
    TGridLayout layout;
    layout.Width = width();
    layout.Height = height();
    layout.ColWidth = FDefaultColWidth;
    layout.RowHeight = FDefaultRowHeight;
    layout.FontHeight = -ScaledPixels(-layout.FontHeight, FScreenScale);
    layout.PixelScale = FScreenScale;
    return layout;
}

void TStringGrid::SetScreenScale(double Scale)
{
    FScreenScale = Scale;
    update();
}

TRect TStringGrid::CellRect(int Col, int Row) const { return ScreenLayout().CellRect(Col, Row); }

void TStringGrid::paintEvent(QPaintEvent* Event)
{
    QPainter painter(this);
    painter.setClipRegion(Event->region());
    PaintControl(painter, ScreenLayout(), true);
}

void TStringGrid::PaintTo(QPainter& Painter, int X, int Y, const TGridLayout& Layout) const
{
    Painter.save();
    Painter.translate(X, Y);
    Painter.setClipRect(QRect(0, 0, Layout.Width, Layout.Height));
    PaintControl(Painter, Layout, false);
    Painter.restore();
}

int TGridPlaces::Whole(int Logical) const
{
    return std::max(1, static_cast<int>(std::floor(Logical * DeviceScale + 1e-6)));
}

QRect TGridPlaces::DeviceCell(int Col, int Row) const
{
    const int line = Line();
    const int colWidth = Whole(Layout.ColWidth);
    const int rowHeight = Whole(Layout.RowHeight);
    return {Border() + Col * (colWidth + line), Border() + Row * (rowHeight + line), colWidth, rowHeight};
}

QTransform TGridPlaces::CellToDevice(int Col, int Row) const
{
    // The cell's rectangle moved onto its device pixels.
    const QRect cell = DeviceCell(Col, Row);
    const TRect r = CellRect(Col, Row);
    return QTransform::fromTranslate(cell.left() - r.Left * DeviceScale, cell.top() - r.Top * DeviceScale)
        .scale(DeviceScale, DeviceScale);
}

QPointF TGridPlaces::Centre(int Col, int Row) const
{
    const TRect r = CellRect(Col, Row);
    return CellToDevice(Col, Row).map(QPointF((r.Left + r.Right) / 2.0, (r.Top + r.Bottom) / 2.0));
}

void TStringGrid::PaintControl(QPainter& Painter, const TGridLayout& Layout, bool OnScreen) const
{
    // The focus frame: on the screen only, never on paper.
    const bool cursor = OnScreen && hasFocus();
    // Frame, lines and cells are laid out in whole pixels of the device (see
    // TGridPlaces); what that leaves at the right and the bottom is client
    // area in the grid's colour. On paper the line is the enlarged one
    // (LineWidth).
    const qreal scale = Painter.device() ? Painter.device()->devicePixelRatioF() : 1.0;
    const TGridPlaces places{Layout, scale};
    const int line = places.Line();
    const int border = places.Border();
    const int w = static_cast<int>(std::lround(Layout.Width * scale));
    const int h = static_cast<int>(std::lround(Layout.Height * scale));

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
    const QRect last = places.DeviceCell(FColCount - 1, FRowCount - 1);
    const int gridRight = last.right() + 1 + line;
    const int gridBottom = last.bottom() + 1 + line;
    for (int col = 0; col < FColCount; ++col)
        Painter.fillRect(places.DeviceCell(col, 0).right() + 1, border, line, gridBottom - border, clSilver);
    for (int row = 0; row < FRowCount; ++row)
        Painter.fillRect(border, places.DeviceCell(0, row).bottom() + 1, gridRight - border, line, clSilver);

    // The handler draws each cell in the control's coordinates, its rectangle
    // moved onto the cell's device pixels and clipped to them.
    TCanvas canvas;
    canvas.Font.Height = Layout.FontHeight;
    canvas.PixelScale = Layout.PixelScale;
    const TCanvas::TBinding binding(canvas, Painter);
    const bool focused = hasFocus();
    for (int col = 0; col < FColCount; ++col)
        for (int row = 0; row < FRowCount; ++row) {
            const QRect cell = places.DeviceCell(col, row);
            if (!OnDrawCell || !cell.intersects(client))
                continue;
            Painter.save();
            Painter.setClipRect(cell, Qt::IntersectClip);
            Painter.setTransform(places.CellToDevice(col, row), true);
            const bool current = col == FCol && row == FRow;
            const TGridDrawState state{current, current && focused, false, OnScreen};
            OnDrawCell(canvas, col, row, places.CellRect(col, row), state);
            Painter.restore();
        }
    // The focus frame: two lines just inside the current cell, in the
    // desktop's highlight colour.
    if (cursor) {
        const QRect cell = places.DeviceCell(FCol, FRow);
        const QColor colour = palette().color(QPalette::Active, QPalette::Highlight);
        const int frame = 2 * line;
        Painter.fillRect(cell.left(), cell.top(), cell.width(), frame, colour);
        Painter.fillRect(cell.left(), cell.bottom() + 1 - frame, cell.width(), frame, colour);
        Painter.fillRect(cell.left(), cell.top(), frame, cell.height(), colour);
        Painter.fillRect(cell.right() + 1 - frame, cell.top(), frame, cell.height(), colour);
    }
    // What stands over the whole grid, in the device's pixels, over the
    // lines between the cells and the focus frame too.
    if (OnDrawOver) {
        TCanvas over;
        over.Font.Height = Layout.FontHeight;
        over.PixelScale = Layout.PixelScale * scale;
        const TCanvas::TBinding overBinding(over, Painter);
        Painter.save();
        OnDrawOver(over, places, TGridDrawState{false, false, false, OnScreen});
        Painter.restore();
    }
    Painter.restore();
}
