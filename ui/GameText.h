// The game's messages as the window says them, in the user's language.
#pragma once

#include "GameMessage.h"

#include <QString>

// Each part's text translated (context TForm1) with its arguments filled in:
// a count of squares as "1 square" or "N squares".
QString GameText(const TMessage& Message);
// "1 square" or "N squares".
QString SquaresText(int Count);
