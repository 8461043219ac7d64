// The board as a user reads it at a glance, judged on the pixels of an image
// of it (a screenshot, a printed page): where its cells stand, the player's
// line from square to square, its marks, the squares' colours and how well
// each number reads on what is under it.
#pragma once

#include "Contrast.h"
#include "PathLine.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Where the grid's cells stand in the image, in its pixels: the top-left
// corner of the first cell, the distance from one cell to the next (a cell
// and its line) and the cell's width, which may be fractional on a page.
struct TBoardInImage {
    QPointF First;
    double Pitch = 25;
    double Cell = 24;

    // Column and row from 1.
    QPointF Corner(int Col, int Row) const { return First + QPointF((Col - 1) * Pitch, (Row - 1) * Pitch); }
    QPointF Centre(int Col, int Row) const { return Corner(Col, Row) + QPointF(Cell / 2, Cell / 2); }
    // The whole pixels inside the cell.
    QRect Inside(int Col, int Row) const
    {
        const QPointF c = Corner(Col, Row);
        const int left = static_cast<int>(std::ceil(c.x())), top = static_cast<int>(std::ceil(c.y()));
        const int right = static_cast<int>(std::floor(c.x() + Cell)) - 1;
        const int bottom = static_cast<int>(std::floor(c.y() + Cell)) - 1;
        return QRect(QPoint(left, top), QPoint(right, bottom));
    }
    // The part of the cell at its top-left corner where its number is
    // written: Width and Height as fractions of the cell.
    QRect NumberArea(int Col, int Row, double Width, double Height) const
    {
        const QRect inside = Inside(Col, Row);
        return QRect(inside.left(), inside.top(), static_cast<int>(Cell * Width), static_cast<int>(Cell * Height));
    }
    // The grid line between two neighbouring cells, where the line from the
    // centre of one to the centre of the other crosses it.
    QPointF Crossing(int Col, int Row, int NextCol, int NextRow) const
    {
        return (Centre(Col, Row) + Centre(NextCol, NextRow)) / 2;
    }
};

// A pixel of the line or of its marks, or one the line's smoothed edge
// tints: a blue well apart from the board's greys and its light tint.
inline bool IsLineOrItsEdge(QRgb C) { return qBlue(C) - qRed(C) > 60 && qBlue(C) > 100 && qRed(C) < 150; }

// A pixel of a number's ink: dark, and no part of the line.
inline bool IsInk(QRgb C) { return qGray(C) < 160 && !IsLineOrItsEdge(C); }

// The pixel a point of the image falls in.
inline QPoint Pixel(QPointF P)
{
    return QPoint(static_cast<int>(std::floor(P.x())), static_cast<int>(std::floor(P.y())));
}

// Whether a number's ink lies within Distance pixels of P.
inline bool NearInk(const QImage& Image, QPoint P, int Distance)
{
    for (int dy = -Distance; dy <= Distance; ++dy)
        for (int dx = -Distance; dx <= Distance; ++dx) {
            const QPoint q = P + QPoint(dx, dy);
            if (Image.valid(q) && IsInk(Image.pixel(q)))
                return true;
        }
    return false;
}

// Along the straight way from one square's centre to the next one's, a
// pixel at every step of a pixel: how many show the line, and where they do
// not (except beside a number's ink, where the number stands above the line
// with a rim of its square's colour).
struct TLineAlong {
    int Samples = 0;
    int Line = 0;
    int BesideNumbers = 0;
    std::vector<QPoint> Gaps;
};

inline TLineAlong LineAlong(const QImage& Image, QPointF From, QPointF To, int Rim)
{
    TLineAlong along;
    const QPointF step = To - From;
    const int n = static_cast<int>(std::ceil(std::max(std::abs(step.x()), std::abs(step.y()))));
    for (int i = 0; i <= n; ++i) {
        const QPoint p = Pixel(From + step * (double(i) / n));
        ++along.Samples;
        if (IsPathBlue(Image.pixel(p)))
            ++along.Line;
        else if (NearInk(Image, p, Rim))
            ++along.BesideNumbers;
        else
            along.Gaps.push_back(p);
    }
    return along;
}

// How many pixels of the disc (or the ring) of that radius round Centre,
// among those at the radius in 16 directions, show the line's blue; those
// beside a number's ink are left out, and counted in Hidden.
inline int BlueRound(const QImage& Image, QPointF Centre, double Radius, int Rim, int& Hidden)
{
    int blue = 0;
    Hidden = 0;
    for (int i = 0; i < 16; ++i) {
        const double a = i * 3.14159265358979 / 8;
        const QPoint p = Pixel(Centre + QPointF(std::cos(a), std::sin(a)) * Radius);
        if (IsPathBlue(Image.pixel(p)))
            ++blue;
        else if (NearInk(Image, p, Rim))
            ++Hidden;
    }
    return blue;
}

// The colour most of the area shows, and how many of its pixels show it.
inline std::pair<QRgb, int> Commonest(const QImage& Image, const QRect& Area)
{
    std::map<QRgb, int> counts;
    for (int y = Area.top(); y <= Area.bottom(); ++y)
        for (int x = Area.left(); x <= Area.right(); ++x)
            ++counts[Image.pixel(x, y)];
    const auto best = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    return {best->first, best->second};
}

// How many pixels of the area are within Tolerance of the colour.
inline int CountNear(const QImage& Image, const QRect& Area, QRgb Colour, int Tolerance)
{
    int n = 0;
    for (int y = Area.top(); y <= Area.bottom(); ++y)
        for (int x = Area.left(); x <= Area.right(); ++x) {
            const QRgb p = Image.pixel(x, y);
            n += std::abs(qRed(p) - qRed(Colour)) <= Tolerance && std::abs(qGreen(p) - qGreen(Colour)) <= Tolerance &&
                         std::abs(qBlue(p) - qBlue(Colour)) <= Tolerance
                     ? 1
                     : 0;
        }
    return n;
}

// How far apart two colours are: the largest difference of red, green, blue.
inline int ColourDistance(QRgb A, QRgb B)
{
    return std::max({std::abs(qRed(A) - qRed(B)), std::abs(qGreen(A) - qGreen(B)), std::abs(qBlue(A) - qBlue(B))});
}

// A number as it reads: what is under it (the colour most pixels of its
// area have, the line left out), its strongest ink, their contrast, and
// whether any pixel of the line touches its ink.
struct TNumberLook {
    QRgb Under = 0;
    QRgb Ink = 0;
    double Contrast = 1;
    bool InkFound = false;
    bool LineTouchesInk = false;
    QPoint Touch; // the first pixel of ink the line touches
};

inline TNumberLook NumberLook(const QImage& Image, const QRect& Area)
{
    TNumberLook look;
    std::map<QRgb, int> counts;
    for (int y = Area.top(); y <= Area.bottom(); ++y)
        for (int x = Area.left(); x <= Area.right(); ++x)
            if (!IsLineOrItsEdge(Image.pixel(x, y)))
                ++counts[Image.pixel(x, y)];
    look.Under = std::max_element(counts.begin(), counts.end(),
                                  [](const auto& a, const auto& b) { return a.second < b.second; })
                     ->first;
    for (int y = Area.top(); y <= Area.bottom(); ++y)
        for (int x = Area.left(); x <= Area.right(); ++x) {
            const QRgb p = Image.pixel(x, y);
            if (IsLineOrItsEdge(p))
                continue;
            const double c = ::Contrast(p, look.Under);
            if (c > look.Contrast) {
                look.Contrast = c;
                look.Ink = p;
            }
        }
    // Ink that reads: a pixel of the number at a third of the way from what
    // is under it to its strongest ink, or more.
    const double inkEnough = 1 + (look.Contrast - 1) / 3;
    for (int y = Area.top(); y <= Area.bottom(); ++y)
        for (int x = Area.left(); x <= Area.right(); ++x) {
            const QRgb p = Image.pixel(x, y);
            if (IsLineOrItsEdge(p) || ::Contrast(p, look.Under) < inkEnough)
                continue;
            look.InkFound = true;
            for (const QPoint d : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)}) {
                const QPoint q = QPoint(x, y) + d;
                if (Image.valid(q) && IsPathBlue(Image.pixel(q)) && !look.LineTouchesInk) {
                    look.LineTouchesInk = true;
                    look.Touch = QPoint(x, y);
                }
            }
        }
    return look;
}

// The colours a square can show, as a user names them.
enum class TFill {
    White,
    Silver,         // the search's record
    Tint,           // a light colour of its own, bluish: the player's path
    SilverAndTint,  // both at once, each over a good part of the square
    LightGrey,      // lighter than silver, darker than white: a dimmed square
    Yellow,         // the flash after a win
    Other,
};

inline const char* FillName(TFill Fill)
{
    switch (Fill) {
    case TFill::White: return "white";
    case TFill::Silver: return "silver";
    case TFill::Tint: return "tint";
    case TFill::SilverAndTint: return "silver and tint";
    case TFill::LightGrey: return "light grey";
    case TFill::Yellow: return "yellow";
    case TFill::Other: break;
    }
    return "other";
}

inline bool IsWhitish(QRgb P) { return qRed(P) >= 249 && qGreen(P) >= 249 && qBlue(P) >= 249; }
inline bool IsSilverish(QRgb P)
{
    return std::abs(qRed(P) - 192) <= 8 && std::abs(qGreen(P) - 192) <= 8 && std::abs(qBlue(P) - 192) <= 8;
}
// Light, and clearly bluer than it is red: no grey, no white.
inline bool IsLightTint(QRgb P) { return qGray(P) >= 180 && qBlue(P) - qRed(P) >= 25 && qBlue(P) >= 230; }
inline bool IsLightGrey(QRgb P)
{
    const int lo = std::min({qRed(P), qGreen(P), qBlue(P)}), hi = std::max({qRed(P), qGreen(P), qBlue(P)});
    return hi - lo <= 6 && lo >= 212 && hi <= 246;
}
inline bool IsYellowish(QRgb P) { return qRed(P) >= 240 && qGreen(P) >= 240 && qBlue(P) <= 40; }

// What the square shows, from the share of its pixels in each colour.
inline TFill FillOf(const QImage& Image, const QRect& Square)
{
    int white = 0, silver = 0, tint = 0, grey = 0, yellow = 0;
    for (int y = Square.top(); y <= Square.bottom(); ++y)
        for (int x = Square.left(); x <= Square.right(); ++x) {
            const QRgb p = Image.pixel(x, y);
            white += IsWhitish(p);
            silver += IsSilverish(p);
            tint += IsLightTint(p);
            grey += IsLightGrey(p);
            yellow += IsYellowish(p);
        }
    const double all = Square.width() * Square.height();
    if (yellow >= 0.4 * all)
        return TFill::Yellow;
    if (silver >= 0.25 * all && tint >= 0.05 * all)
        return TFill::SilverAndTint;
    const std::pair<int, TFill> shares[] = {
        {white, TFill::White}, {silver, TFill::Silver}, {tint, TFill::Tint}, {grey, TFill::LightGrey}};
    const auto most = std::max_element(std::begin(shares), std::end(shares),
                                       [](const auto& a, const auto& b) { return a.first < b.first; });
    return most->first >= 0.4 * all ? most->second : TFill::Other;
}
