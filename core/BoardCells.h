// A board's 64 values as the cell texts that the transfers write and read:
// a random board is dealt into one, and the game shows its values.
#pragma once

#include "Board.h"

#include <cstdint>
#include <string>

class TBoardCells final : public TCellTexts {
public:
    // Board[column][row], values 0 to 25.
    TBoardValues Board{};

    // The plain decimal text of the value. Setting a text that is not a
    // number raises EConvertError, one outside 0 to 25 ERangeError, and
    // changes nothing.
    std::string CellText(int Col, int Row) const override;
    void SetCellText(int Col, int Row, const std::string& Text) override;
};

// The random board numbered Number, as DealBoard deals it.
TBoardValues DealtBoard(uint32_t Number);
