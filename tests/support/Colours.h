// Colours as the tests judge what a user sees: a pixel within a tolerance of
// an expected colour, and a pixel written out for a failure message.
#pragma once

#include <QColor>
#include <QString>

#include <cstdlib>
#include <string>

inline const QColor Silver{192, 192, 192};
inline const QColor White{255, 255, 255};

// True when each of red, green and blue lies within Tolerance of Colour's.
inline bool NearColour(QRgb Pixel, const QColor& Colour, int Tolerance)
{
    return std::abs(qRed(Pixel) - Colour.red()) <= Tolerance && std::abs(qGreen(Pixel) - Colour.green()) <= Tolerance &&
           std::abs(qBlue(Pixel) - Colour.blue()) <= Tolerance;
}

inline std::string DescribePixel(QRgb Pixel)
{
    return QStringLiteral("rgb(%1,%2,%3)").arg(qRed(Pixel)).arg(qGreen(Pixel)).arg(qBlue(Pixel)).toStdString();
}
