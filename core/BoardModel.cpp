// The board as the window shows it.
#include "BoardModel.h"

std::string TBoardModel::CellText(int Col, int Row) const { return IntToStr(Board.at(Col).at(Row)); }

void TBoardModel::SetCellText(int Col, int Row, const std::string& Text)
{
    int32_t& cell = Board.at(Col).at(Row);
    const int32_t value = StrToInt(Text);
    CheckBoardValue(value, Col, Row);
    cell = value;
}
