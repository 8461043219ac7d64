// The board's painter.
#include "BoardPainter.h"

#include "Colors.h"

#include <QPainterPathStroker>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <tuple>
#include <vector>

namespace {

// The sizes of the path's drawing, in pixels of the screen's grid (24-pixel
// cells); on paper they grow with the cells.
constexpr int LineWidth = 4;
constexpr double StartRadius = 8;  // the disc at the start
constexpr double EndRadius = 8.5;  // the ring at the end, to the middle of its stroke
constexpr int EndWidth = 2;        // the ring's stroke
constexpr double NumberRim = 1.25; // the rim round each digit that the line leaves clear
constexpr int HintCorner = 11;     // the legs of the hint's corner

QString NumberText(const TGame& Game, TPoint Square)
{
    return QString::fromStdString(Game.CellText(Square.X, Square.Y));
}

} // namespace

void PaintBoardCell(TCanvas& Canvas, const TGame& Game, TPoint Square, TRect Rect, TGridDrawState State,
                    const TBoardMarks& Marks)
{
    const bool onRecord = Game.Record().Step(Square.X, Square.Y) > 0;
    const bool onPath = Game.Player().StepOf(Square) > 0;
    const bool used = Game.Used(Square);
    // The path found lights up once, on the screen.
    const bool lit = State.OnScreen && Marks.Flash && onPath;
    const QString text = NumberText(Game, Square);
    // Two pixels in from the corner; on paper two of the enlarged pixels.
    const int offset = Canvas.Scaled(2);

    Canvas.Brush.Color = lit ? clYellow : onRecord ? clSilver : onPath ? clPathTint : used ? clUsed : clWhite;
    Canvas.FillRect(Rect);
    // On the record and on the player's path: silver round the number, as
    // the record's squares are, and the path's tint in a band below it.
    if (!lit && onRecord && onPath) {
        const QColor silver = Canvas.Brush.Color;
        Canvas.Brush.Color = clPathTint;
        const int bandTop = Rect.Top + offset + Canvas.TextHeight(text) + Canvas.Scaled(1);
        Canvas.FillRect(TRect{Rect.Left, bandTop, Rect.Right, Rect.Bottom});
        Canvas.Brush.Color = silver;
    }

    // A refused square, for a moment, on the screen.
    if (State.OnScreen && Square == Marks.Refused) {
        Canvas.Pen.Color = clRefused;
        Canvas.Pen.Width = Canvas.Scaled(2);
        const int inset = Canvas.Scaled(2);
        Canvas.Line(Rect.Left + inset, Rect.Top + inset, Rect.Right - inset, Rect.Bottom - inset);
        Canvas.Line(Rect.Left + inset, Rect.Bottom - inset, Rect.Right - inset, Rect.Top + inset);
    }

    // The square a hint names, on the screen: a triangle in its bottom
    // right corner, clear of the number at the top left and of the line
    // through the middle.
    if (State.OnScreen && Game.HintSquare() == Square) {
        const double leg = Canvas.Scaled(HintCorner);
        const QPointF corner(Rect.Right, Rect.Bottom);
        const QColor square = Canvas.Brush.Color; // behind the number
        Canvas.Brush.Color = clHint;
        Canvas.Polygon(QPolygonF{corner, corner - QPointF(leg, 0), corner - QPointF(0, leg)});
        Canvas.Brush.Color = square;
    }

    // A number the path cannot take again, in grey.
    Canvas.Font.Color = !used ? clWindowText : onRecord ? clUsedTextOnSilver : clUsedText;
    Canvas.TextOut(Rect.Left + offset, Rect.Top + offset, text);
    Canvas.Font.Color = clWindowText;
}

namespace {

// What of a square the line may cover: all but its number and the rim round
// each digit, in device pixels from the square's top-left corner. The same
// for every square of a number at one size, so kept once worked out: its
// outline takes the time of a whole repaint. (The board is painted on the
// window's thread only.)
QPainterPath OutsideNumber(TCanvas& Canvas, const TGridPlaces& Places, const QString& Text)
{
    using TKey = std::tuple<QString, QString, int, double, double, int, int>;
    static std::map<TKey, QPainterPath> known;
    const TKey key{Text,
                   Canvas.Font.Name,
                   Canvas.Font.Height,
                   Places.Layout.PixelScale,
                   Places.DeviceScale,
                   Places.Layout.ColWidth,
                   Places.Layout.RowHeight};
    if (const auto it = known.find(key); it != known.end())
        return it->second;

    // The number as the squares write it, in the first square's place.
    const TRect r = Places.CellRect(0, 0);
    const QRect cell = Places.DeviceCell(0, 0);
    const int offset = Places.Layout.Scaled(2);
    const QPainterPath number = (Places.CellToDevice(0, 0) * QTransform::fromTranslate(-cell.left(), -cell.top()))
                                    .map(Canvas.TextShape(r.Left + offset, r.Top + offset, Text));
    // Each glyph whole, the holes in its 0, 4, 6, 8 and 9 filled: every
    // outline turned the same way round and all of them filled by winding.
    QPainterPath whole;
    whole.setFillRule(Qt::WindingFill);
    for (QPolygonF outline : number.toSubpathPolygons()) {
        double area = 0;
        for (int i = 0; i < outline.size(); ++i) {
            const QPointF a = outline[i], b = outline[(i + 1) % outline.size()];
            area += a.x() * b.y() - b.x() * a.y();
        }
        if (area < 0)
            std::reverse(outline.begin(), outline.end());
        whole.addPolygon(outline);
        whole.closeSubpath();
    }
    QPainterPathStroker rim;
    rim.setWidth(2 * NumberRim * Canvas.PixelScale);
    rim.setJoinStyle(Qt::RoundJoin);
    rim.setCapStyle(Qt::RoundCap);
    QPainterPath square;
    square.addRect(QRectF(QPointF(0, 0), QSizeF(cell.size())));
    if (known.size() > 1000)
        known.clear();
    return known[key] = square.subtracted(rim.createStroke(whole).united(whole));
}

// The player's line and its marks, wherever the canvas lets them be drawn.
void PaintLine(TCanvas& Canvas, const QPolygonF& Line, QPointF End)
{
    const double scale = Canvas.PixelScale; // device pixels per screen pixel
    Canvas.Pen.Color = clPlayerPath;
    Canvas.Brush.Color = clPlayerPath;
    if (Line.size() > 1) {
        Canvas.Pen.Width = Canvas.Scaled(LineWidth);
        Canvas.Polyline(Line);
        Canvas.Pen.Width = Canvas.Scaled(EndWidth);
        Canvas.Circle(End, EndRadius * scale, false);
    }
    Canvas.Circle(Line.front(), StartRadius * scale, true);
}

} // namespace

void PaintBoardPath(TCanvas& Canvas, const TGame& Game, const TGridPlaces& Places)
{
    const std::vector<TPoint>& path = Game.Player().Squares();
    if (path.empty())
        return;
    const double scale = Canvas.PixelScale; // device pixels per screen pixel

    // From centre to centre; the line stops at the ring round the end,
    // which stays open in the middle.
    QPolygonF line;
    for (const TPoint square : path)
        line << Places.Centre(square.X, square.Y);
    const QPointF end = line.back();
    if (line.size() > 1) {
        const QPointF from = line[line.size() - 2];
        const QPointF along = (end - from) / std::hypot(end.x() - from.x(), end.y() - from.y());
        line.back() = end - along * (EndRadius * scale);
    }

    // Square by square, the line passes under the number, which keeps a rim
    // of its square's colour round each digit.
    for (const TPoint square : path) {
        const QPoint corner = Places.DeviceCell(square.X, square.Y).topLeft();
        const TCanvas::TClip clip(Canvas, OutsideNumber(Canvas, Places, NumberText(Game, square)).translated(corner));
        PaintLine(Canvas, line, end);
    }
    // And over the grid lines between the squares, unbroken.
    QPainterPath lines;
    lines.setFillRule(Qt::WindingFill);
    const QRect grid = Places.DeviceCell(0, 0).united(Places.DeviceCell(BoardSize - 1, BoardSize - 1));
    for (int i = 0; i + 1 < BoardSize; ++i) {
        const QRect cell = Places.DeviceCell(i, i);
        const QRect next = Places.DeviceCell(i + 1, i + 1);
        lines.addRect(QRectF(cell.right() + 1, grid.top(), next.left() - cell.right() - 1, grid.height()));
        lines.addRect(QRectF(grid.left(), cell.bottom() + 1, grid.width(), next.top() - cell.bottom() - 1));
    }
    const TCanvas::TClip clip(Canvas, lines);
    PaintLine(Canvas, line, end);
}
