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

// The player's path on the board: a blue that stands out from the white and
// the silver cells (contrast 6.6:1 and 3.6:1), and the red that marks a
// refused square for a moment.
inline const TColor clPlayerPath{0, 90, 190};
inline const TColor clRefused{200, 0, 0};
