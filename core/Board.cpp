// The board transfers and the strict decimal conversion.
#include "Board.h"
#include "SafeText.h"

#include <limits>

// Fills a grid of cell texts from the built-in or a random board, and turns such texts back into
// checked numbers. Text goes through a reader one character at a time; once it refuses a character
// it refuses all later ones, so the caller can stop there and ask it for the outcome. A bad cell
// ends in an exception, while a bad board number just yields nothing.
bool TDecimalReader::Add(char C)
{
    if (Bad)
        return false;
    if (!HasDigits && !Signed && (C == '+' || C == '-')) {
        Signed = true;
        Negative = C == '-';
        return true;
    }
    // Widened before negating, as 2147483648 does not fit in 32 bits: "-2147483648" passes,
    // "2147483648" fails at its last digit.
    const int64_t limit = Negative ? -static_cast<int64_t>(std::numeric_limits<int32_t>::min())
                                   : std::numeric_limits<int32_t>::max();
    if (C < '0' || C > '9') {
        Bad = true;
        return false;
    }
    Magnitude = Magnitude * 10 + (C - '0');
    HasDigits = true;
    Bad = Magnitude > limit;
    return !Bad;
}

EConvertError NotAnInteger(const std::string& Text)
{
    EConvertError error(Quoted(Text) + " is not a valid integer value");
    return error;
}

int32_t StrToInt(const std::string& Text)
{
    TDecimalReader number;
    // The characters are taken until one cannot belong to the number.
    std::size_t taken = 0;
    while (taken < Text.size() && number.Add(Text[taken]))
        ++taken;
    if (!number.Complete())
        throw NotAnInteger(Text);
    return number.Value();
}

std::string IntToStr(int32_t Value) { return std::to_string(Value); }

void LoadDefaultBoard(TCellTexts& Grid)
{
    for (int col = 0; col < BoardSize; ++col)
        for (int row = 0; row < BoardSize; ++row)
            Grid.SetCellText(col, row, IntToStr(DefaultBoard[col][row]));
}

// The draws go down each column in turn; swapping the loops would deal another board for the same
// number.
void MakeRandomBoard(TCellTexts& Grid, std::mt19937& Generator)
{
    for (int col = 0; col < BoardSize; ++col)
        for (int row = 0; row < BoardSize; ++row)
            Grid.SetCellText(col, row, IntToStr(static_cast<int32_t>(DrawBelow(Generator, MaxBoardValue)) + 1));
}

void DealBoard(TCellTexts& Grid, uint32_t Number)
{
    std::mt19937 generator(Number);
    MakeRandomBoard(Grid, generator);
}

std::optional<uint32_t> ParseBoardNumber(const std::string& Text)
{
    if (Text.empty())
        return std::nullopt;
    uint64_t value = 0;
    for (const char c : Text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<uint64_t>(c - '0');
        // Checked after each digit, so value never exceeds 42949672959 and cannot wrap;
        // "4294967296" fails at its last digit.
        if (value > 0xffffffffu)
            return std::nullopt;
    }
    return static_cast<uint32_t>(value);
}

void CheckBoardValue(int32_t Value, int Col, int Row)
{
    if (Value < 0 || Value > MaxBoardValue)
        throw ERangeError("The number " + IntToStr(Value) + " in column " + IntToStr(Col + 1) + ", row " +
                          IntToStr(Row + 1) + " is outside the board's values 0 to " + IntToStr(MaxBoardValue));
}

// Cells are stored as they pass, so an exception leaves Board with the earlier cells already
// replaced.
void ReadBoard(const TCellTexts& Grid, TBoardValues& Board)
{
    for (int col = 0; col < BoardSize; ++col)
        for (int row = 0; row < BoardSize; ++row) {
            const int32_t value = StrToInt(Grid.CellText(col, row));
            CheckBoardValue(value, col, row);
            Board[col][row] = value;
        }
}
