// A drawing surface in the manner of the desktop canvas: a brush colour, a
// font whose height is given in device pixels, filled rectangles, and text
// placed by its top-left corner. Bound to a QPainter while something paints.
#pragma once

#include "Colors.h"

#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QString>

class QPainter;

// A rectangle by its edges; Right and Bottom lie just outside it.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

// The same rectangle as Qt holds it, and back.
inline QRect ToQRect(const TRect& Rect) { return {Rect.Left, Rect.Top, Rect.Right - Rect.Left, Rect.Bottom - Rect.Top}; }
inline TRect FromQRect(const QRect& Rect)
{
    return TRect{Rect.left(), Rect.top(), Rect.left() + Rect.width(), Rect.top() + Rect.height()};
}

// Length in device pixels of a length of the screen's drawing, at Scale
// device pixels per screen pixel: at least one pixel for any positive length.
int ScaledPixels(int ScreenPixels, double Scale);

class TFont {
public:
    // Negative: the characters' height (em) in pixels; positive: the
    // character cell's height (ascent plus descent) in pixels; 0: default.
    int Height = -11;
    QString Name = QStringLiteral("MS Sans Serif");
    TColor Color = clWindowText;

    // The Qt font to draw with: the family and, for a negative height, that
    // pixel size; for a positive one, the pixel size whose ascent plus
    // descent come to it on the screen.
    QFont QtFont() const;
};

class TBrush {
public:
    TColor Color = clWhite;
};

class TPen {
public:
    TColor Color = clWindowText;
    int Width = 1; // in device pixels
};

class TCanvas {
public:
    TBrush Brush;
    TFont Font;
    // How many device pixels stand for one pixel of the screen's drawing:
    // 1 on the screen, more on a printed sheet.
    double PixelScale = 1;

    // A length of the screen's drawing in device pixels: at least one pixel
    // for any positive length.
    int Scaled(int ScreenPixels) const { return ScaledPixels(ScreenPixels, PixelScale); }

    TPen Pen;

    // Fills the rectangle with the brush colour.
    void FillRect(const TRect& Rect);
    // A smoothed line with the pen, with round ends.
    void Line(int X1, int Y1, int X2, int Y2);
    // One smoothed line through the points in turn, with the pen: round
    // where it turns, its ends cut square at the first and the last point.
    void Polyline(const QPolygonF& Points);
    // A smoothed circle round Centre: filled with the brush colour, or its
    // outline drawn with the pen.
    void Circle(QPointF Centre, double Radius, bool Filled);
    // A smoothed polygon through the points, filled with the brush colour.
    void Polygon(const QPolygonF& Points);
    // Writes the text with its top-left corner at (X, Y), on the brush colour.
    void TextOut(int X, int Y, const QString& Text);
    // The height of the box TextOut fills behind the text.
    int TextHeight(const QString& Text) const;
    // The outline of the text's glyphs as TextOut writes them at (X, Y).
    QPainterPath TextShape(int X, int Y, const QString& Text) const;

    // While it lives, what the canvas draws stays inside Area: the rest is
    // left as it was drawn before.
    class TClip {
    public:
        TClip(TCanvas& Canvas, const QPainterPath& Area);
        ~TClip();
        TClip(const TClip&) = delete;
        TClip& operator=(const TClip&) = delete;

    private:
        QPainter& FPainter;
    };

    // Binds the canvas to a painter for as long as the binding lives.
    class TBinding {
    public:
        TBinding(TCanvas& Canvas, QPainter& Painter);
        ~TBinding();
        TBinding(const TBinding&) = delete;
        TBinding& operator=(const TBinding&) = delete;

    private:
        TCanvas& FCanvas;
        QPainter* FPrevious;
    };

private:
    QPainter& Painter() const;
    QPainter* FPainter = nullptr;
};

// Font families tried, in order, where a named family is not installed.
void InstallFontSubstitutes();
