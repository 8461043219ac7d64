// The built-in board, random boards and the transfers through the cell texts.
#include "Board.h"
#include "BuiltInRecords.h"
#include "Fixtures.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Checks the board functions through cell texts: loading the built-in board, dealing random ones,
// reading a board back, and the number conversion and range check that reading relies on. Each
// test builds its own grid and generator, so they can run in any order. The random tests rest on
// std::mt19937, whose output the C++ standard fixes for a given seed; where exact draws matter, a
// listed generator replaces it. Columns and rows count from 0 in the calls and from 1 in the
// messages.
TEST(BoardTest, BuiltInBoardAsTheGridShowsIt)
{
    TTextGrid grid;
    LoadDefaultBoard(grid);
    for (int i = 0; i < BoardSize; ++i) {
        EXPECT_EQ(grid.CellText(i, 0), BuiltInTopRow[i]) << "column " << i + 1;
        EXPECT_EQ(grid.CellText(0, i), BuiltInLeftColumn[i]) << "row " << i + 1;
    }
    // The loop covers only the top row and the left column; these two cells lie outside both.
    EXPECT_EQ(grid.CellText(7, 7), "20");
    EXPECT_EQ(grid.CellText(4, 4), "3");

    std::set<int> distinct;
    for (auto& column : DefaultBoard)
        for (int v : column)
            distinct.insert(v);
    // A set drops repeats, so this pins which values occur, not how often: 9, 14, 19, 21, 22 and
    // 25 do not.
    EXPECT_EQ(distinct, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 15, 16, 17, 18, 20, 23, 24}));
}

TEST(BoardTest, ReadingTheBuiltInBoard)
{
    TTextGrid grid;
    LoadDefaultBoard(grid);
    TBoardValues board{};
    ReadBoard(grid, board);
    EXPECT_EQ(board[0][2], 0);
    // The column comes first: this is the top cell of the fifth column.
    EXPECT_EQ(board[4][0], 24);
    for (int c = 0; c < BoardSize; ++c)
        for (int r = 0; r < BoardSize; ++r)
            EXPECT_EQ(board[c][r], DefaultBoard[c][r]);
}

// The search is never passed to LoadDefaultBoard; its fields are set beforehand to show that
// loading leaves them alone, while the junk text shows that an old cell text is replaced.
TEST(BoardTest, LoadingTouchesOnlyTheCells)
{
    TTextGrid grid;
    grid.SetCellText(3, 5, "junk");
    RecordingSearch search;
    search.MaxDepth = 7;
    search.Board[1][1] = 9;
    LoadDefaultBoard(grid);
    EXPECT_EQ(grid.CellText(3, 5), "2");
    EXPECT_EQ(search.MaxDepth, 7);
    EXPECT_EQ(search.Board[1][1], 9);
}

TEST(BoardTest, RandomBoardsStayInOneToTwentyFiveAndReplaceEveryCell)
{
    std::mt19937 generator(12345);
    TTextGrid grid;
    std::set<int> seen;
    // 200 boards of 64 cells make 12800 draws, about 512 for each of the 25 values, so a value
    // missing at the end means it is not dealt at all.
    for (int round = 0; round < 200; ++round) {
        // Every cell is spoiled before each deal. ReadBoard throws on "x", so a cell the deal
        // skipped would fail the test instead of passing with its old number.
        for (int c = 0; c < BoardSize; ++c)
            for (int r = 0; r < BoardSize; ++r)
                grid.SetCellText(c, r, "x");
        MakeRandomBoard(grid, generator);
        TBoardValues board{};
        ReadBoard(grid, board); // every cell is a number again
        for (auto& column : board)
            for (int v : column) {
                ASSERT_GE(v, 1);
                ASSERT_LE(v, 25);
                seen.insert(v);
            }
    }
    EXPECT_EQ(seen.size(), 25u) << "every value of 1 to 25 turns up";
}

TEST(BoardTest, RandomBoardsAreDrawnColumnByColumn)
{
    // Two generators with one seed give the same draws: the first deals the board, the second
    // replays it. The order of the loops below is what is tested, rows running inside columns.
    std::mt19937 a(7), b(7);
    TTextGrid grid;
    MakeRandomBoard(grid, a);
    // DrawBelow gives 0 to 24, and the added 1 makes it 1 to 25.
    for (int c = 0; c < BoardSize; ++c)
        for (int r = 0; r < BoardSize; ++r)
            EXPECT_EQ(grid.CellText(c, r), std::to_string(DrawBelow(b, 25) + 1));
}

TEST(BoardTest, TheSameSeedDealsTheSameBoardOnEveryMachine)
{
    // Fixed numbers, not the output of another run: the generator and the
    // draw are the same with every compiler and standard library.
    std::mt19937 generator(42);
    TTextGrid grid;
    MakeRandomBoard(grid, generator);
    // The board is filled column by column, so the left column holds the first eight values drawn.
    const char* firstColumn[BoardSize] = {"18", "18", "2", "15", "2", "11", "21", "25"};
    for (int r = 0; r < BoardSize; ++r)
        EXPECT_EQ(grid.CellText(0, r), firstColumn[r]) << "row " << r + 1;
    // The last cell dealt; a draw too many or too few before it would shift the sequence it comes
    // from.
    EXPECT_EQ(grid.CellText(7, 7), "11");
}

TEST(BoardTest, TheBoardNumberedNIsTheBoardOfSeedN)
{
    // Board 42 is the board of seed 42 above, the same fixed numbers.
    TTextGrid grid;
    DealBoard(grid, 42);
    const char* firstColumn[BoardSize] = {"18", "18", "2", "15", "2", "11", "21", "25"};
    for (int r = 0; r < BoardSize; ++r)
        EXPECT_EQ(grid.CellText(0, r), firstColumn[r]) << "row " << r + 1;
    EXPECT_EQ(grid.CellText(7, 7), "11");
    // The numbers at both ends deal boards of their own.
    TTextGrid zero, last;
    DealBoard(zero, 0);
    DealBoard(last, 4294967295u);
    // Each differing cell adds 1, and a single one is enough.
    int differ = 0;
    for (int c = 0; c < BoardSize; ++c)
        for (int r = 0; r < BoardSize; ++r)
            differ += zero.CellText(c, r) != last.CellText(c, r);
    EXPECT_GT(differ, 0);
}

TEST(BoardTest, BoardNumbersAreDecimalDigitsWithin32Bits)
{
    // Leading zeros are accepted, signs and spaces are not. 4294967296 is the first number too
    // large for 32 bits, and the twenty nines do not fit in 64 bits either, so an overflow while
    // reading the digits must be noticed too.
    const std::pair<const char*, std::optional<uint32_t>> cases[] = {
        {"0", 0u},
        {"1", 1u},
        {"42", 42u},
        {"0042", 42u},
        {"4294967295", 4294967295u},
        {"4294967296", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"-1", std::nullopt},
        {"+1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1x", std::nullopt},
        {"0x10", std::nullopt},
        {"1e3", std::nullopt},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(ParseBoardNumber(text), number) << "'" << text << "'";
}

TEST(BoardTest, DrawsBelowACountCoverItEvenly)
{
    std::mt19937 generator(1);
    for (uint32_t count : {1u, 2u, 25u, 26u}) {
        std::vector<int> seen(count, 0);
        for (int i = 0; i < 2600; ++i) {
            const uint32_t v = DrawBelow(generator, count);
            // ASSERT leaves the test at once, which keeps the index below within the vector.
            ASSERT_LT(v, count);
            ++seen[v];
        }
        // The limit is half the even share: for 25 that is 2600 / 25 = 104, so each value must
        // turn up more than 52 times. The seed is fixed, so the outcome does not vary between
        // runs.
        for (uint32_t v = 0; v < count; ++v)
            EXPECT_GT(seen[v], 2600 / static_cast<int>(count) / 2) << v << " of " << count;
    }
}

namespace {

// A generator that gives the draws it is handed, in turn.
class ListedDraws {
public:
    using result_type = uint32_t;
    // The range tells DrawBelow that a draw has the full 32 bits, as with std::mt19937.
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return 0xffffffffu; }

    explicit ListedDraws(std::vector<uint32_t> ADraws) : Draws(std::move(ADraws)) {}
    // at() throws once the list is used up, so drawing too often fails the test instead of reading
    // past the end.
    result_type operator()() { return Draws.at(Taken++); }

    std::vector<uint32_t> Draws;
    std::size_t Taken = 0;
};

// Draws of 32 bits near the bound above which they would favour the small
// results: for 25 the largest multiple of 25 not above 2^32 is 4294967275, so
// 4294967274 is the last draw kept and 4294967275 the first drawn again.
struct DrawCase {
    uint32_t Count;
    uint32_t Draw;
    bool Kept;
    uint32_t Result; // of the draw when kept, else of the next draw, 30
};

// The expected results are remainders: 4294967274 leaves 24 when divided by 25, and the second
// draw, 30, leaves 5 for 25 and 4 for 26.
const DrawCase DrawCases[] = {
    {25, 4294967274u, true, 24},  // the bound - 1
    {25, 4294967275u, false, 5},  // the bound
    {25, 4294967276u, false, 5},  // the bound + 1
    {25, 4294967295u, false, 5},  // the largest draw
    {25, 0, true, 0},
    {26, 4294967273u, true, 25}, // 26 * 165191049 = 4294967274: the bound - 1
    {26, 4294967274u, false, 4}, // the bound
    {26, 4294967275u, false, 4}, // the bound + 1
    {2, 4294967295u, true, 1},   // a power of two: every draw is kept
    {1, 4294967295u, true, 0},
};

} // namespace

TEST(BoardTest, DrawsAtTheBoundAreKeptOrDrawnAgain)
{
    for (const DrawCase& c : DrawCases) {
        // 30 lies far below every bound, so a second draw is always kept and two are enough.
        ListedDraws draws({c.Draw, 30});
        EXPECT_EQ(DrawBelow(draws, c.Count), c.Result) << c.Draw << " below " << c.Count;
        // The number of draws taken shows whether the first was kept, apart from the result.
        EXPECT_EQ(draws.Taken, c.Kept ? 1u : 2u) << c.Draw << " below " << c.Count;
    }
}

// Value counts only when Valid is set; the refused texts carry 0 as a filler.
struct ConversionCase {
    const char* Text;
    bool Valid;
    int32_t Value;
};

class StrToIntTest : public testing::TestWithParam<ConversionCase> {};

TEST_P(StrToIntTest, StrictDecimal)
{
    const ConversionCase& c = GetParam();
    if (c.Valid) {
        EXPECT_EQ(StrToInt(c.Text), c.Value);
        return;
    }
    try {
        StrToInt(c.Text);
        // Reached only when StrToInt did not throw.
        FAIL() << "'" << c.Text << "' was accepted";
    } catch (const EConvertError& e) {
        // The message quotes the text unchanged, since none of the refused texts here holds a
        // control character or is long enough to be cut.
        EXPECT_EQ(e.what(), "'" + std::string(c.Text) + "' is not a valid integer value");
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, StrToIntTest,
                         testing::Values(ConversionCase{"0", true, 0}, ConversionCase{"25", true, 25},
                                         ConversionCase{"-1", true, -1}, ConversionCase{"+7", true, 7},
                                         ConversionCase{"2147483647", true, 2147483647},
                                         ConversionCase{"-2147483648", true, INT32_MIN},
                                         ConversionCase{"2147483648", false, 0}, ConversionCase{"", false, 0},
                                         ConversionCase{"7x", false, 0}, ConversionCase{" 7", false, 0},
                                         ConversionCase{"7 ", false, 0}, ConversionCase{"-", false, 0},
                                         ConversionCase{"abc", false, 0}, ConversionCase{"1.5", false, 0},
                                         ConversionCase{"99999999999999999999", false, 0}),
                         [](const testing::TestParamInfo<ConversionCase>& param) {
                             // Test names may hold only letters, digits and underscores, so the
                             // texts cannot serve as names. The index keeps them unique:
                             // "2147483648" becomes Invalid6.
                             return (param.param.Valid ? "Valid" : "Invalid") + std::to_string(param.index);
                         });

TEST(BoardTest, ConversionErrorsQuoteTheTextSafely)
{
    // Control characters appear as \x and two hex digits, and a text of 40 characters is cut after
    // 32 with an ellipsis. The text with a zero byte is given its length, 3, because a plain C
    // string would end at that byte; its literal is split so that the 2 is not read as part of the
    // octal escape.
    const std::pair<std::string, std::string> cases[] = {
        {"\x1b[31m7", "'\\x1b[31m7' is not a valid integer value"},
        {std::string("1\0" "2", 3), "'1\\x002' is not a valid integer value"},
        {"7\n", "'7\\x0a' is not a valid integer value"},
        {std::string(40, 'x'), "'" + std::string(32, 'x') + "\u2026' is not a valid integer value"},
    };
    for (const auto& [text, message] : cases) {
        try {
            StrToInt(text);
            ADD_FAILURE() << message;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.what(), message);
        }
    }
}

TEST(BoardTest, TheOneRangeCheck)
{
    // Both ends of the range and their inner neighbours. 0 is accepted although random boards
    // never deal it, for the built-in board contains it.
    for (int32_t value : {0, 1, 24, 25})
        EXPECT_NO_THROW(CheckBoardValue(value, 0, 0)) << value;
    const std::pair<int32_t, std::string> cases[] = {
        {26, "The number 26 in column 1, row 1 is outside the board's values 0 to 25"},
        {-1, "The number -1 in column 1, row 1 is outside the board's values 0 to 25"},
        {INT32_MIN, "The number -2147483648 in column 1, row 1 is outside the board's values 0 to 25"},
        {INT32_MAX, "The number 2147483647 in column 1, row 1 is outside the board's values 0 to 25"},
    };
    for (const auto& [value, message] : cases) {
        try {
            CheckBoardValue(value, 0, 0);
            ADD_FAILURE() << message;
        } catch (const ERangeError& e) {
            EXPECT_EQ(e.what(), message);
        }
    }
    // The check does not depend on the cell, which only goes into the message.
    EXPECT_THROW(CheckBoardValue(26, 7, 5), ERangeError);
}

TEST(BoardTest, ReadingStopsAtTheFirstBadCell)
{
    struct Case {
        int Col, Row;
        const char* Text;
        const char* Message;
    };
    const Case cases[] = {
        {2, 5, "7x", "'7x' is not a valid integer value"},
        {0, 0, "", "'' is not a valid integer value"},
        {7, 7, "26", "The number 26 in column 8, row 8 is outside the board's values 0 to 25"},
        {3, 1, "-1", "The number -1 in column 4, row 2 is outside the board's values 0 to 25"},
    };
    for (const Case& c : cases) {
        // A new grid for each case, so that the bad text of an earlier one is gone.
        TTextGrid grid;
        LoadDefaultBoard(grid);
        grid.SetCellText(c.Col, c.Row, c.Text);
        TBoardValues board{};
        try {
            ReadBoard(grid, board);
            ADD_FAILURE() << c.Text << " was read";
        } catch (const std::runtime_error& e) {
            // One side is made a std::string because two C strings would be compared by address.
            EXPECT_EQ(std::string(e.what()), c.Message);
        }
        // The board started as zeros, so 0 means nothing was written. 26 and -1 convert well,
        // which shows that the range check comes before the store.
        EXPECT_EQ(board[c.Col][c.Row], 0) << "the bad cell is not stored";
    }
}
