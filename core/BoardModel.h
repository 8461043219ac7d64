// The board as the window shows it: its 64 values, the record shown on it
// and the player's own path. The window owns one; its grid shows it, Search
// reads it, and printing and the saved sheet paint it.
#pragma once

#include "Board.h"
#include "PlayerPath.h"
#include "PathSearch.h"

#include <cstdint>
#include <string>

class TBoardModel final : public TCellTexts {
public:
    // The board on show, Board[column][row], values 0 to 25.
    TBoardValues Board{};
    // The record shown on the board.
    TSearchRecord Record;
    // The path the player traces.
    TPlayerPath Player;

    // The cell texts, as the transfers and the grid read and write them: the
    // plain decimal text of the value. Setting a text that is not a number
    // raises EConvertError, one outside 0 to 25 ERangeError, and changes
    // nothing.
    std::string CellText(int Col, int Row) const override;
    void SetCellText(int Col, int Row, const std::string& Text) override;
};
