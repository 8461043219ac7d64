// The colours the window uses, by their desktop names.
#pragma once

#include <QColor>

using TColor = QColor;

inline const TColor clWhite{255, 255, 255};
inline const TColor clSilver{192, 192, 192};
// System colours, fixed so the window looks the same on every desktop.
inline const TColor clBtnFace{240, 240, 240};
inline const TColor clBtnShadow{160, 160, 160};
inline const TColor clBtnHighlight{255, 255, 255};
inline const TColor cl3DDkShadow{105, 105, 105};
inline const TColor cl3DLight{227, 227, 227};
inline const TColor clWindow{255, 255, 255};
inline const TColor clWindowText{0, 0, 0};

// The player's path on the board. Its line, a blue that stands out from
// every cell it crosses: 7.5:1 on white, 4.1:1 on silver, 5.5:1 on the
// path's tint, 6.9:1 on the flash's yellow.
inline const TColor clPlayerPath{0, 80, 180};
// The squares of the path: a light tint of the line's blue, apart from the
// white and the silver, its black numbers at 15.6:1. A square also on the
// search's record stays silver with the tint in a band below its number.
inline const TColor clPathTint{200, 224, 255};
// A square whose number is already on the path, which the path can no
// longer enter: grey numbers on a light grey, at half the contrast of the
// black ones or less, yet read as well as any text should (5.3:1; on a
// silver square of the record a darker grey, 5.3:1 too).
inline const TColor clUsed{235, 235, 235};
inline const TColor clUsedText{96, 96, 96};
inline const TColor clUsedTextOnSilver{68, 68, 68};
// The dark orange of the corner that marks the square a hint names, apart
// from the path's blue and the refusal's red, clear of the number: 5.9:1 on
// white, 3.2:1 on silver, 4.3:1 on the path's tint.
inline const TColor clHint{170, 70, 0};
// The red that marks a refused square for a moment.
inline const TColor clRefused{200, 0, 0};
// The light the path found flashes in once, behind its black numbers.
inline const TColor clYellow{255, 255, 0};
