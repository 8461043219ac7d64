// A game kept from one session to the next, so that a board half played
// comes back on the next start as it was left: the board and its number, the
// player's path with its history, the clock, the hints and how the game
// stands; and the text it is kept in.
#pragma once

#include "Board.h"
#include "PlayerPath.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct TSavedGame {
    TBoardValues Board{};
    // The random board's number (DealBoard); none for other boards.
    std::optional<uint32_t> Number;
    // The player's path as its history (TPlayerPath::Changes and At).
    std::vector<TPlayerPath::TChange> Changes;
    std::size_t At = 0;
    // The game's clock, and the hints taken so far.
    int64_t ElapsedMs = 0;
    int32_t HintsUsed = 0;
    // A search has shown a longest path; the player has found one.
    bool SolutionSeen = false;
    bool Over = false;
};

// The game as text: after the header "dravoshpaths-game 1", lines of a key
// and its values: the board's rows, its number, the clock, the hints, the
// two flags, then the path's changes and where in them the path is. Squares
// are written (column,row) counted from 1. A game that ReadSavedGame would
// refuse (a clock below 0, say) is written as it is, and does not read back.
std::string SavedGameText(const TSavedGame& Game);

// The game that Text holds, as SavedGameText writes it; nothing when it is
// not such a text, when a value is out of its range (a board value outside
// 0 to 25, a clock outside 0 to MaxClockMs, GameProgress.h), when a numbered
// board is not the board of that number, when the path's history does not
// come back on the board (TPlayerPath::Restore), or when the game is over
// without a path of two squares; and then Why says what is wrong, in one line.
std::optional<TSavedGame> ReadSavedGame(const std::string& Text, std::string& Why);
