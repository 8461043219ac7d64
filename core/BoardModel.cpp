// The board as the window shows it.
#include "BoardModel.h"

#include "PathSearch.h"

std::string TBoardModel::CellText(int Col, int Row) const { return IntToStr(Board.at(Col).at(Row)); }

void TBoardModel::SetCellText(int Col, int Row, const std::string& Text)
{
    int32_t& cell = Board.at(Col).at(Row);
    const int32_t value = StrToInt(Text);
    CheckBoardValue(value, Col, Row);
    cell = value;
}

int32_t TBoardModel::RecordStep(int32_t Col, int32_t Row) const { return PathStep(BestPath, MaxDepth, TPoint{Col, Row}); }
