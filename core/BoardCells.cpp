// A board's values as cell texts.
#include "BoardCells.h"

std::string TBoardCells::CellText(int Col, int Row) const { return IntToStr(Board.at(Col).at(Row)); }

void TBoardCells::SetCellText(int Col, int Row, const std::string& Text)
{
    // The cell is assigned only after at(), the conversion and the range check have all passed, so
    // whichever of them throws, the board stays unchanged.
    int32_t& cell = Board.at(Col).at(Row);
    const int32_t value = StrToInt(Text);
    CheckBoardValue(value, Col, Row);
    cell = value;
}

TBoardValues DealtBoard(uint32_t Number)
{
    TBoardCells cells;
    DealBoard(cells, Number);
    return cells.Board;
}
