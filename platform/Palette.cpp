// The window's palette.
#include "Palette.h"

#include "Colors.h"

#include <cmath>
#include <utility>

namespace {

// A colour's relative luminance: each channel back to linear light, weighted
// by how bright the eye finds it.
double Luminance(const QColor& C)
{
    auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(C.red()) + 0.7152 * linear(C.green()) + 0.0722 * linear(C.blue());
}

// The background nearest in lightness to the given one, same hue and
// saturation, on which the text reaches MinimumContrast. Away from the text's
// own lightness first; across it if that side has no room.
QColor ReadableBackground(const QColor& Background, const QColor& Text)
{
    if (ContrastRatio(Background, Text) >= MinimumContrast)
        return Background;
    const QColor hsl = Background.toHsl();
    const int lightness = hsl.lightness();
    const int away = Luminance(Text) > Luminance(Background) ? -1 : 1;
    for (int step = 1; step <= 255; ++step)
        for (const int direction : {away, -away}) {
            const int l = lightness + direction * step;
            if (l < 0 || l > 255)
                continue;
            const QColor c = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), l, Background.alpha());
            if (ContrastRatio(c, Text) >= MinimumContrast)
                return c;
        }
    return Background; // not reached: black or white reads on any text
}

} // namespace

double ContrastRatio(const QColor& A, const QColor& B)
{
    double lighter = Luminance(A), darker = Luminance(B);
    if (lighter < darker)
        std::swap(lighter, darker);
    return (lighter + 0.05) / (darker + 0.05);
}

QPalette ReadablePalette(QPalette Palette)
{
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
        {QPalette::Window, QPalette::WindowText},
        {QPalette::Base, QPalette::Text},
        {QPalette::Button, QPalette::ButtonText},
        {QPalette::Highlight, QPalette::HighlightedText},
    };
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        for (const auto& [background, text] : pairs) {
            const QColor was = Palette.color(group, background);
            const QColor readable = ReadableBackground(was, Palette.color(group, text));
            // Only a colour that changes is set, so the others go on following
            // the desktop's palette.
            if (readable != was)
                Palette.setColor(group, background, readable);
        }
    return Palette;
}

bool NamesNoColours(const QPalette& Desktop, const QPalette& Standard)
{
    return Desktop == Standard || Desktop == ReadablePalette(Standard);
}

QPalette ClassicWindowColour()
{
    QPalette palette;
    palette.setColor(QPalette::Window, clBtnFace); // every colour group
    return palette;
}
