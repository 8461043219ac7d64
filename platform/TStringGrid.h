// An owner-drawn grid of cell texts: the grid draws its frame and grid lines
// and asks its OnDrawCell handler to draw every cell on a canvas, and then
// its OnDrawOver handler to draw over them all, on the screen or, at another
// size, on any painter (a printed page). Its cell texts
// are its owner's (a TCellTexts). It keeps a current cell that the arrow keys
// move, framed once they have moved it while the grid has the focus, and
// screen readers read it as a table (TStringGridAccessible).
#pragma once

#include "Board.h"
#include "TCanvas.h"
#include "TStringGridAccessible.h"

#include <QPointF>
#include <QRect>
#include <QTransform>
#include <QWidget>

#include <functional>
#include <string>

class QPainter;

struct TGridDrawState {
    bool Selected = false;
    bool Focused = false;
    bool Fixed = false;
    bool OnScreen = true; // false on a printed sheet
};

// The sizes a grid is painted at: those of the grid on the screen, or those
// of a printed sheet, where everything is larger.
struct TGridLayout {
    int Width = 0;  // the whole control, frame included
    int Height = 0;
    int ColWidth = 0;
    int RowHeight = 0;
    // The cells' font height (TFont::Height).
    int FontHeight = -11;
    // How many device pixels stand for one screen pixel in the lines, the
    // frame and the cells' text offset: 1 on the screen.
    double PixelScale = 1;

    int LineWidth() const { return Scaled(1); }
    int BorderWidth() const { return 2 * LineWidth(); } // the frame: two lines
    // A length of the screen's grid in device pixels: at least one pixel for
    // any positive length.
    int Scaled(int ScreenPixels) const;
    // The rectangle of a cell inside the control.
    TRect CellRect(int Col, int Row) const;
};

// Where a grid painted at Layout on a device of DeviceScale pixels per pixel
// of the control puts its cells. Frame, lines and cells stand on whole
// device pixels, so that at a fractional scale every line is as wide as
// every other and every cell as every other; at scale 1 (and on paper) the
// device's pixels are the control's own and a cell is where CellRect says.
struct TGridPlaces {
    TGridLayout Layout;
    double DeviceScale = 1;

    // Lengths of the control in whole device pixels (at least one).
    int Whole(int Logical) const;
    int Line() const { return Whole(Layout.LineWidth()); }
    int Border() const { return 2 * Line(); } // two lines, as BorderWidth() is
    // A cell's device pixels.
    QRect DeviceCell(int Col, int Row) const;
    // The rectangle OnDrawCell is given for the cell (Layout.CellRect), and
    // the transform from its coordinates to the device's pixels.
    TRect CellRect(int Col, int Row) const { return Layout.CellRect(Col, Row); }
    QTransform CellToDevice(int Col, int Row) const;
    // The centre of a cell in device pixels.
    QPointF Centre(int Col, int Row) const;
};

class TStringGrid : public QWidget, public TCellTexts {
    Q_OBJECT
    Q_PROPERTY(int DefaultColWidth READ DefaultColWidth WRITE SetDefaultColWidth)
    Q_PROPERTY(int DefaultRowHeight READ DefaultRowHeight WRITE SetDefaultRowHeight)
public:
    // Draws one cell on Canvas, whose PixelScale is the layout's.
    using TDrawCellEvent = std::function<void(TCanvas& Canvas, int ACol, int ARow, TRect Rect, TGridDrawState State)>;

    explicit TStringGrid(QWidget* Parent = nullptr);

    // The texts the grid shows and screen readers read: its owner's. Until
    // they are set every cell is empty.
    void SetCells(TCellTexts* Cells);
    std::string CellText(int Col, int Row) const override;
    // Sets the owner's text (which may refuse it) and repaints the cell.
    void SetCellText(int Col, int Row, const std::string& Text) override;

    int ColCount() const { return FColCount; }
    int RowCount() const { return FRowCount; }
    int DefaultColWidth() const { return FDefaultColWidth; }
    int DefaultRowHeight() const { return FDefaultRowHeight; }
    void SetDefaultColWidth(int Width);
    void SetDefaultRowHeight(int Height);

    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetWidth(int Width) { resize(Width, height()); }
    void SetHeight(int Height) { resize(width(), Height); }

    // The grid's sizes on the screen: its cells as DefaultColWidth and
    // DefaultRowHeight say, and its lines, frame, text offset and font
    // ScreenScale times those of a grid at its own size (1: the grid's own
    // one-pixel lines and 11-pixel numbers).
    TGridLayout ScreenLayout() const;
    double ScreenScale() const { return FScreenScale; }
    void SetScreenScale(double Scale);

    TDrawCellEvent OnDrawCell;
    // Draws over the whole grid once its cells, its lines and the focus
    // frame are painted, on the screen and in PaintTo: Canvas draws in the
    // device's pixels (its PixelScale counts device pixels per screen pixel)
    // and Places says where each cell stands in them.
    using TDrawOverEvent = std::function<void(TCanvas& Canvas, const TGridPlaces& Places, TGridDrawState State)>;
    TDrawOverEvent OnDrawOver;

    // Asked by screen readers: the cell's step on the path its owner shows,
    // from 1, or 0 when the cell is not on it (or no handler is set).
    std::function<int(int Col, int Row)> OnCellPathStep;
    // And how many cells that path has (0: none, or no handler is set).
    std::function<int()> OnPathSquareCount;
    // The same for the player's own path.
    std::function<int(int Col, int Row)> OnCellPlayerStep;
    std::function<int()> OnPlayerSquareCount;

    // The player's gestures on the cells: a press of the left button on a
    // cell; the pointer moved onto another cell with the button held; the
    // button released; Space or Enter at the current cell; Shift and an
    // arrow key (a step that way); Backspace.
    std::function<void(int Col, int Row)> OnCellPress;
    std::function<void(int Col, int Row)> OnCellDrag;
    std::function<void()> OnCellRelease;
    std::function<void(int Col, int Row)> OnCellActivate;
    std::function<void(int DCol, int DRow)> OnStepKey;
    std::function<void()> OnBackKey;
    // A cell's text was set through the grid.
    std::function<void()> OnCellTextChanged;

    // The current cell: the top-left one at first; with the grid focused the
    // arrow keys, Home, End, Ctrl+Home and Ctrl+End move it, and a click
    // puts it where it clicks. While the grid has the focus a focus frame
    // stands round it (on the screen only, never on paper).
    int Col() const { return FCol; }
    int Row() const { return FRow; }
    void SetCurrentCell(int Col, int Row);

    // The rectangle of a cell inside the control.
    TRect CellRect(int Col, int Row) const;
    // The cell under a point of the control; false when there is none.
    bool CellAt(QPoint Point, int& Col, int& Row) const;

    // Marks the whole control for a repaint; screen readers hear of the
    // cells that changed.
    void Invalidate();

    // Paints the whole control, frame included, at Layout's sizes with the
    // painter, its top-left corner at (X, Y) in the painter's coordinates,
    // without the focus frame. The grid on the screen stays as it is.
    void PaintTo(QPainter& Painter, int X, int Y, const TGridLayout& Layout) const;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;

private:
    // On the screen (with the focus frame round the current cell while the
    // grid has the focus), or on paper.
    void PaintControl(QPainter& Painter, const TGridLayout& Layout, bool OnScreen) const;
    void CheckCell(int Col, int Row) const;

    int FColCount = BoardSize;
    int FRowCount = BoardSize;
    int FDefaultColWidth = 64;
    int FDefaultRowHeight = 24;
    double FScreenScale = 1;
    TCellTexts* FCells = nullptr;
    int FCol = 0;
    int FRow = 0;
    // The cell the pointer was last dragged onto while the button is held.
    int FDragCol = -1;
    int FDragRow = -1;
    TGridAnnouncer FAnnouncer;
};
