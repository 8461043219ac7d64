// The board: its geometry, the built-in puzzle, and the transfers between the
// grid's cell texts and the integer board that the search works on.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>

// The number of columns and of rows; no other size exists in the program.
constexpr int BoardSize = 8;

// Board values lie in 0 to MaxBoardValue; the used-number set has one entry each.
constexpr int MaxBoardValue = 25;
constexpr int ValueCount = MaxBoardValue + 1;

// A square: X is the column, Y the row, both 0 to 7 inside the program.
struct TPoint {
    int32_t X = 0;
    int32_t Y = 0;
};

inline bool operator==(TPoint a, TPoint b) { return a.X == b.X && a.Y == b.Y; }
inline bool operator!=(TPoint a, TPoint b) { return !(a == b); }

// Addressed [column][row].
using TBoardValues = std::array<std::array<int32_t, BoardSize>, BoardSize>;

// The built-in board, DefaultBoard[column][row]; each line below is one column.
inline constexpr TBoardValues DefaultBoard = {{
    {6, 6, 0, 6, 5, 7, 16, 17},
    {8, 2, 11, 2, 12, 13, 23, 12},
    {18, 15, 18, 6, 7, 3, 10, 10},
    {15, 2, 16, 13, 2, 2, 2, 1},
    {24, 17, 20, 4, 3, 2, 4, 13},
    {20, 15, 15, 17, 5, 11, 12, 12},
    {2, 3, 1, 20, 18, 4, 5, 6},
    {20, 7, 11, 16, 23, 23, 10, 20},
}};

// The cell texts of the grid that shows the board, addressed by column, then row.
class TCellTexts {
public:
    virtual std::string CellText(int Col, int Row) const = 0;
    virtual void SetCellText(int Col, int Row, const std::string& Text) = 0;

protected:
    ~TCellTexts() = default;
};

// Cell texts held in memory, for a board without a window: the command-line
// solver deals its random boards into one, and tests stand one in for the grid.
class TTextGrid final : public TCellTexts {
public:
    std::string CellText(int Col, int Row) const override { return Cells[Col][Row]; }
    void SetCellText(int Col, int Row, const std::string& Text) override { Cells[Col][Row] = Text; }

private:
    std::array<std::array<std::string, BoardSize>, BoardSize> Cells;
};

// A text that is not entirely a decimal integer.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A number that lies outside the board's values 0 to 25.
class ERangeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Strict decimal conversion: an optional sign and digits, nothing else, and
// within 32 bits; anything else raises EConvertError naming the text.
int32_t StrToInt(const std::string& Text);

// The same conversion for a text that arrives one character at a time, so
// that a text of any length takes no memory (the board file reader's words).
class TDecimalReader {
public:
    // Takes the next character; false once the text can no longer be a number.
    bool Add(char C);
    // The text so far is a number within 32 bits.
    bool Complete() const { return HasDigits && !Bad; }
    // The number, when Complete().
    int32_t Value() const { return static_cast<int32_t>(Negative ? -Magnitude : Magnitude); }

private:
    bool Signed = false;
    bool Negative = false;
    bool Bad = false;
    bool HasDigits = false;
    int64_t Magnitude = 0;
};

// The conversion error for Text, which it names safely quoted.
EConvertError NotAnInteger(const std::string& Text);

// Plain decimal text of a value.
std::string IntToStr(int32_t Value);

// Every cell shows DefaultBoard[column][row]; nothing else changes.
void LoadDefaultBoard(TCellTexts& Grid);

// A number from 0 to Count - 1 (Count at least 1), each equally likely; the
// same numbers from the same generator state with every standard library.
// TGenerator is any uniform random bit generator of 32 bits (std::mt19937,
// or a test's list of draws).
template <class TGenerator>
uint32_t DrawBelow(TGenerator& Generator, uint32_t Count)
{
    static_assert(TGenerator::min() == 0 && TGenerator::max() == 0xffffffffu,
                  "DrawBelow takes a generator of 32-bit numbers");
    // Those from the largest multiple of Count up are drawn again, so that
    // every result is equally likely.
    constexpr uint64_t Range = uint64_t{1} << 32;
    const uint64_t limit = Range - Range % Count;
    for (;;) {
        const uint64_t draw = Generator();
        if (draw < limit)
            return static_cast<uint32_t>(draw % Count);
    }
}

// Every cell gets a number from 1 to 25 (DrawBelow(Generator, 25) + 1), drawn
// column by column, top to bottom: from the same seed, the same board on every
// machine.
void MakeRandomBoard(TCellTexts& Grid, std::mt19937& Generator);

// Random boards by number: the board numbered Number (0 to 4294967295) is
// the one MakeRandomBoard deals from std::mt19937 seeded with Number. Both
// programs deal it so: dravoshpaths-solve --random --seed N and the window's
// --seed N show the same board, which a player can have again by its number.
void DealBoard(TCellTexts& Grid, uint32_t Number);

// The board number that Text is: decimal digits only (no sign, blank or other
// character), its value within 0 to 4294967295; nothing otherwise.
std::optional<uint32_t> ParseBoardNumber(const std::string& Text);

// The one check of a board value: a value outside 0 to 25 raises ERangeError
// naming the value and its square (Col, Row from 0).
void CheckBoardValue(int32_t Value, int Col, int Row);

// Board[column][row] := the value of the cell's text. A text that is not a
// number raises EConvertError, a value outside 0 to 25 ERangeError; either way
// the cells read before the bad one have been stored.
void ReadBoard(const TCellTexts& Grid, TBoardValues& Board);
