// The one painter of the board: the screen's grid, the printed page and the
// saved sheet all draw each square, and then the player's line over them
// all, through it, on whatever is behind the canvas, at any cell size.
#pragma once

#include "Board.h"
#include "Game.h"
#include "TCanvas.h"
#include "TStringGrid.h"

// What the screen shows for a moment beside the game's own state.
struct TBoardMarks {
    TPoint Refused{-1, -1}; // a square the player was refused
    bool Flash = false;     // the path found lights up
};

// Square as the game holds it: its number, on white, silver on the record
// path, tinted on the player's path (silver with a band of the tint on
// both), dimmed where its number is already on the player's path; on the
// screen only, the marks.
void PaintBoardCell(TCanvas& Canvas, const TGame& Game, TPoint Square, TRect Rect, TGridDrawState State,
                    const TBoardMarks& Marks);
// Over the squares and the lines between them: the player's path as one
// line through its squares' centres, a disc at its start and a ring at its
// end, kept off the numbers, which stand above it with a rim of their
// square's colour.
void PaintBoardPath(TCanvas& Canvas, const TGame& Game, const TGridPlaces& Places);
