// How well a text reads on its background, as the tests judge it on what the
// window shows: the contrast of two colours and of a text's strongest ink.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <map>

// The least contrast at which a text of the window's size reads well (the
// WCAG's level AA for normal text).
inline constexpr double ReadableContrast = 4.5;

// How well one colour reads on the other, by their relative luminances
// (sRGB, as the WCAG define them): from 1 (the same) to 21 (black on white).
inline double Contrast(QRgb A, QRgb B)
{
    auto luminance = [](QRgb c) {
        auto linear = [](int v) {
            const double x = v / 255.0;
            return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
    };
    const double a = luminance(A), b = luminance(B);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The colour most pixels of the area have: the background behind a text.
inline QRgb MostCommon(const QImage& Image, const QRect& Area)
{
    std::map<QRgb, int> counts;
    for (int y = Area.top(); y <= Area.bottom(); ++y)
        for (int x = Area.left(); x <= Area.right(); ++x)
            ++counts[Image.pixel(x, y)];
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

// How well the text in the area reads: the contrast of its strongest ink
// (the pixel that differs most from the background) against the background.
inline double TextContrast(const QImage& Image, const QRect& Area)
{
    const QRgb background = MostCommon(Image, Area);
    double best = 1;
    for (int y = Area.top(); y <= Area.bottom(); ++y)
        for (int x = Area.left(); x <= Area.right(); ++x)
            best = std::max(best, Contrast(Image.pixel(x, y), background));
    return best;
}
