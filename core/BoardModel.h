// The board as the window shows it: its 64 values, the record shown on it
// and the player's own path. The window owns one; its grid shows it, Search
// reads it, and printing and the saved sheet paint it.
#pragma once

#include "Board.h"
#include "PlayerPath.h"
#include "SearchEngine.h"

#include <cstdint>
#include <string>

class TBoardModel final : public TCellTexts {
public:
    // The board on show, Board[column][row], values 0 to 25.
    TBoardValues Board{};
    // The record shown on the board: MaxDepth moves along
    // BestPath[0..MaxDepth]; 0: none.
    int32_t MaxDepth = 0;
    TPath BestPath{};
    // The path the player traces.
    TPlayerPath Player;

    // The cell texts, as the transfers and the grid read and write them: the
    // plain decimal text of the value. Setting a text that is not a number
    // raises EConvertError, one outside 0 to 25 ERangeError, and changes
    // nothing.
    std::string CellText(int Col, int Row) const override;
    void SetCellText(int Col, int Row, const std::string& Text) override;

    // Where the square lies on the record: its step, 1 for the start square,
    // or 0 when it is not on it or there is no record.
    int32_t RecordStep(int32_t Col, int32_t Row) const;
    // The record's squares, 0 when there is none.
    int32_t RecordSquareCount() const { return MaxDepth > 0 ? PathSquares(MaxDepth) : 0; }
};
