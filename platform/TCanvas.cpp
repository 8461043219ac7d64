// The canvas on QPainter.
#include "TCanvas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <stdexcept>

// Draws through a QPainter that is lent to the canvas: a TBinding puts one in place, and without
// one the drawing calls throw from Painter(). Colours and widths come from Pen, Brush and Font as
// they stand at the call. The line and shape methods restore the painter's state afterwards, while
// TextOut leaves its font and pen set.
QFont TFont::QtFont() const
{
    QFont font(Name);
    font.setStyleStrategy(QFont::PreferAntialias);
    // A negative height is the em size itself, so -13 gives 13 pixels; zero leaves Qt's default
    // size.
    if (Height < 0) {
        font.setPixelSize(-Height);
    } else if (Height > 0) {
        // A cell height: scale the em so that ascent plus descent come to it.
        constexpr int reference = 1000;
        font.setPixelSize(reference);
        const QFontMetricsF metrics(font);
        const qreal cell = metrics.ascent() + metrics.descent();
        // If the 1000 pixel font has a cell of 1150, a Height of 16 gives 16 * 1000 / 1150,
        // rounded to an em of 14.
        const int em = cell > 0 ? static_cast<int>(std::lround(Height * reference / cell)) : Height;
        font.setPixelSize(std::max(1, em));
    }
    return font;
}

int ScaledPixels(int ScreenPixels, double Scale)
{
    if (ScreenPixels <= 0)
        return ScreenPixels;
    // A positive size never vanishes: 1 at a scale of 0.3 rounds to 0 and is kept at 1.
    return std::max(1, static_cast<int>(std::lround(ScreenPixels * Scale)));
}

QPainter& TCanvas::Painter() const
{
    if (!FPainter)
        throw std::logic_error("Canvas does not allow drawing");
    return *FPainter;
}

void TCanvas::FillRect(const TRect& Rect)
{
    Painter().fillRect(ToQRect(Rect), Brush.Color);
}

void TCanvas::Line(int X1, int Y1, int X2, int Y2)
{
    QPainter& painter = Painter();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Pen.Color, Pen.Width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(X1, Y1, X2, Y2);
    painter.restore();
}

void TCanvas::Polyline(const QPolygonF& Points)
{
    QPainter& painter = Painter();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Pen.Color, Pen.Width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(Points);
    painter.restore();
}

void TCanvas::Polygon(const QPolygonF& Points)
{
    QPainter& painter = Painter();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(Brush.Color));
    painter.drawPolygon(Points);
    painter.restore();
}

void TCanvas::Circle(QPointF Centre, double Radius, bool Filled)
{
    QPainter& painter = Painter();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (Filled) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Brush.Color);
    } else {
        painter.setPen(QPen(Pen.Color, Pen.Width));
        painter.setBrush(Qt::NoBrush);
    }
    painter.drawEllipse(Centre, Radius, Radius);
    painter.restore();
}

void TCanvas::TextOut(int X, int Y, const QString& Text)
{
    QPainter& painter = Painter();
    const QFont font = Font.QtFont();
    const QFontMetrics metrics(font, painter.device());
    // The background goes first, so that the text lands on top of it.
    painter.fillRect(QRect(X, Y, metrics.horizontalAdvance(Text), metrics.height()), Brush.Color);
    painter.setFont(font);
    painter.setPen(Font.Color);
    painter.drawText(QPoint(X, Y + metrics.ascent()), Text);
}

// The height depends on the font alone, but a painter must be bound, since its device is measured
// against.
int TCanvas::TextHeight(const QString&) const { return QFontMetrics(Font.QtFont(), Painter().device()).height(); }

QPainterPath TCanvas::TextShape(int X, int Y, const QString& Text) const
{
    const QPainter& painter = Painter();
    const QFont font = Font.QtFont();
    const QFontMetrics metrics(font, painter.device());
    QPainterPath shape;
    // The baseline is the one TextOut uses, so the outline matches text drawn at the same X and Y.
    shape.addText(QPointF(X, Y + metrics.ascent()), font, Text);
    return shape;
}

TCanvas::TClip::TClip(TCanvas& Canvas, const QPainterPath& Area) : FPainter(Canvas.Painter())
{
    FPainter.save();
    // Intersecting keeps an outer clip in force, so nested clips can only narrow the area.
    FPainter.setClipPath(Area, Qt::IntersectClip);
}

TCanvas::TClip::~TClip() { FPainter.restore(); }

// The painter bound before is remembered and put back at the end, so bindings may nest but must
// end in reverse order.
TCanvas::TBinding::TBinding(TCanvas& Canvas, QPainter& Painter) : FCanvas(Canvas), FPrevious(Canvas.FPainter)
{
    FCanvas.FPainter = &Painter;
}

TCanvas::TBinding::~TBinding() { FCanvas.FPainter = FPrevious; }

void InstallFontSubstitutes()
{
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
                                QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
}
