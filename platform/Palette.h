// The window's palette: the desktop's own colours, with every text colour
// readable on the background it is drawn on.
#pragma once

#include <QColor>
#include <QPalette>

// How well text in one colour reads on the other: the ratio of their relative
// luminances (each plus 0.05), from 1 (the same) to 21 (black and white).
double ContrastRatio(const QColor& A, const QColor& B);

// What every text needs against its background.
inline constexpr double MinimumContrast = 4.5;

// The palette with each background of a text (window, base, button and
// selection, active and inactive) moved in lightness, as little as needed,
// until its text reaches MinimumContrast on it. A palette that already reads
// well comes back unchanged. Disabled colours are left dim on purpose.
QPalette ReadablePalette(QPalette Palette);

// True when the desktop's palette names no colours of its own: it is the
// style's standard palette, as it is or made readable.
bool NamesNoColours(const QPalette& Desktop, const QPalette& Standard);

// The window's own colour on such a desktop, the classic clBtnFace; only the
// window role is set, so every other colour still comes from the desktop.
QPalette ClassicWindowColour();
