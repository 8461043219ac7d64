// The built-in board, random boards and the transfers through the cell texts.
#include "Board.h"
#include "Fixtures.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

TEST(BoardTest, BuiltInBoardAsTheGridShowsIt)
{
    FakeGrid grid;
    LoadDefaultBoard(grid);
    const char* topRow[BoardSize] = {"6", "8", "18", "15", "24", "20", "2", "20"};
    const char* leftColumn[BoardSize] = {"6", "6", "0", "6", "5", "7", "16", "17"};
    for (int i = 0; i < BoardSize; ++i) {
        EXPECT_EQ(grid.Cells[i][0], topRow[i]) << "column " << i + 1;
        EXPECT_EQ(grid.Cells[0][i], leftColumn[i]) << "row " << i + 1;
    }
    EXPECT_EQ(grid.Cells[7][7], "20");
    EXPECT_EQ(grid.Cells[4][4], "3");

    std::set<int> distinct;
    for (auto& column : DefaultBoard)
        for (int v : column)
            distinct.insert(v);
    EXPECT_EQ(distinct, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 15, 16, 17, 18, 20, 23, 24}));
}

TEST(BoardTest, ReadingTheBuiltInBoard)
{
    FakeGrid grid;
    LoadDefaultBoard(grid);
    TBoardValues board{};
    ReadBoard(grid, board);
    EXPECT_EQ(board[0][2], 0);
    EXPECT_EQ(board[4][0], 24);
    for (int c = 0; c < BoardSize; ++c)
        for (int r = 0; r < BoardSize; ++r)
            EXPECT_EQ(board[c][r], DefaultBoard[c][r]);
}

TEST(BoardTest, LoadingTouchesOnlyTheCells)
{
    FakeGrid grid;
    grid.Cells[3][5] = "junk";
    RecordingSearch search;
    search.MaxDepth = 7;
    search.Board[1][1] = 9;
    LoadDefaultBoard(grid);
    EXPECT_EQ(grid.Cells[3][5], "2");
    EXPECT_EQ(search.MaxDepth, 7);
    EXPECT_EQ(search.Board[1][1], 9);
}

TEST(BoardTest, RandomBoardsStayInOneToTwentyFiveAndReplaceEveryCell)
{
    std::mt19937 generator(12345);
    FakeGrid grid;
    std::set<int> seen;
    for (int round = 0; round < 200; ++round) {
        for (auto& column : grid.Cells)
            for (auto& cell : column)
                cell = "x";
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
    std::mt19937 a(7), b(7);
    FakeGrid grid;
    MakeRandomBoard(grid, a);
    for (int c = 0; c < BoardSize; ++c)
        for (int r = 0; r < BoardSize; ++r)
            EXPECT_EQ(grid.Cells[c][r], std::to_string(DrawBelow(b, 25) + 1));
}

TEST(BoardTest, TheSameSeedDealsTheSameBoardOnEveryMachine)
{
    // Fixed numbers, not the output of another run: the generator and the
    // draw are the same with every compiler and standard library.
    std::mt19937 generator(42);
    FakeGrid grid;
    MakeRandomBoard(grid, generator);
    const char* firstColumn[BoardSize] = {"18", "18", "2", "15", "2", "11", "21", "25"};
    for (int r = 0; r < BoardSize; ++r)
        EXPECT_EQ(grid.Cells[0][r], firstColumn[r]) << "row " << r + 1;
    EXPECT_EQ(grid.Cells[7][7], "11");
}

TEST(BoardTest, DrawsBelowACountCoverItEvenly)
{
    std::mt19937 generator(1);
    for (uint32_t count : {1u, 2u, 25u, 26u}) {
        std::vector<int> seen(count, 0);
        for (int i = 0; i < 2600; ++i) {
            const uint32_t v = DrawBelow(generator, count);
            ASSERT_LT(v, count);
            ++seen[v];
        }
        for (uint32_t v = 0; v < count; ++v)
            EXPECT_GT(seen[v], 2600 / static_cast<int>(count) / 2) << v << " of " << count;
    }
}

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
        FAIL() << "'" << c.Text << "' was accepted";
    } catch (const EConvertError& e) {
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
                             return (param.param.Valid ? "Valid" : "Invalid") + std::to_string(param.index);
                         });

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
        FakeGrid grid;
        LoadDefaultBoard(grid);
        grid.Cells[c.Col][c.Row] = c.Text;
        TBoardValues board{};
        try {
            ReadBoard(grid, board);
            ADD_FAILURE() << c.Text << " was read";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), c.Message);
        }
        EXPECT_EQ(board[c.Col][c.Row], 0) << "the bad cell is not stored";
    }
}
