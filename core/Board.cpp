// The board transfers and the strict decimal conversion.
#include "Board.h"

#include <limits>

int32_t StrToInt(const std::string& Text)
{
    auto invalid = [&Text] { return EConvertError("'" + Text + "' is not a valid integer value"); };
    std::size_t i = 0;
    bool negative = false;
    if (i < Text.size() && (Text[i] == '+' || Text[i] == '-')) {
        negative = Text[i] == '-';
        ++i;
    }
    if (i == Text.size())
        throw invalid();
    int64_t magnitude = 0;
    const int64_t limit = negative ? -static_cast<int64_t>(std::numeric_limits<int32_t>::min())
                                   : std::numeric_limits<int32_t>::max();
    for (; i < Text.size(); ++i) {
        const char c = Text[i];
        if (c < '0' || c > '9')
            throw invalid();
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit)
            throw invalid();
    }
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

std::string IntToStr(int32_t Value) { return std::to_string(Value); }

void LoadDefaultBoard(TCellTexts& Grid)
{
    for (int col = 0; col < BoardSize; ++col)
        for (int row = 0; row < BoardSize; ++row)
            Grid.SetCellText(col, row, IntToStr(DefaultBoard[col][row]));
}

uint32_t DrawBelow(std::mt19937& Generator, uint32_t Count)
{
    // The generator gives 32-bit numbers; those from the largest multiple of
    // Count up are drawn again, so that every result is equally likely.
    constexpr uint64_t Range = uint64_t{1} << 32;
    const uint64_t limit = Range - Range % Count;
    for (;;) {
        const uint64_t draw = Generator() & 0xFFFFFFFFu;
        if (draw < limit)
            return static_cast<uint32_t>(draw % Count);
    }
}

void MakeRandomBoard(TCellTexts& Grid, std::mt19937& Generator)
{
    for (int col = 0; col < BoardSize; ++col)
        for (int row = 0; row < BoardSize; ++row)
            Grid.SetCellText(col, row, IntToStr(static_cast<int32_t>(DrawBelow(Generator, MaxBoardValue)) + 1));
}

void ReadBoard(const TCellTexts& Grid, TBoardValues& Board)
{
    for (int col = 0; col < BoardSize; ++col)
        for (int row = 0; row < BoardSize; ++row) {
            const int32_t value = StrToInt(Grid.CellText(col, row));
            if (value < 0 || value > MaxBoardValue)
                throw ERangeError("The number " + IntToStr(value) + " in column " + IntToStr(col + 1) +
                                  ", row " + IntToStr(row + 1) + " is outside the board's values 0 to 25");
            Board[col][row] = value;
        }
}
