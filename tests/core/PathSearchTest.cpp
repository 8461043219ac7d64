// The longest-path search: the records on the built-in board, their validity on
// random boards, ties and boards without a record.
#include "BoardText.h"
#include "BuiltInRecords.h"
#include "Fixtures.h"
#include "PathSearch.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Call this after RunSearch. It checks each record as it was copied at the time of its report,
// then the state the search was left in.
void ExpectValidRecords(const RecordingSearch& search)
{
    // Starting from 0 means the first record must have at least one move, that is two squares.
    int32_t previous = 0;
    for (const SeenRecord& record : search.Records) {
        EXPECT_TRUE(record.StateConsistent);
        EXPECT_GT(record.MaxDepth, previous) << "each record is strictly longer";
        previous = record.MaxDepth;
        bool used[ValueCount] = {};
        for (std::size_t i = 0; i < record.Squares.size(); ++i) {
            const TPoint p = record.Squares[i];
            // ASSERT rather than EXPECT, because a point off the board would index outside Board
            // on the next line.
            ASSERT_TRUE(InRange(p.X) && InRange(p.Y));
            const int32_t v = search.Board[p.X][p.Y];
            EXPECT_FALSE(used[v]) << "value " << v << " twice";
            used[v] = true;
            if (i > 0) {
                const TPoint q = record.Squares[i - 1];
                EXPECT_EQ(std::abs(p.X - q.X) + std::abs(p.Y - q.Y), 1) << "not one step";
            }
        }
        // A record must be reported at a dead end: a neighbour of its last square that is on the
        // board has to hold a value already used. A search that reported each step of a growing
        // path would pass the length check above and fail here.
        const TPoint end = record.Squares.back();
        for (const TDirection& d : Directions) {
            const int32_t c = end.X + d.DCol, r = end.Y + d.DRow;
            if (InRange(c) && InRange(r)) {
                EXPECT_TRUE(used[search.Board[c][r]]) << "the record could go on to (" << c + 1 << "," << r + 1 << ")";
            }
        }
    }
    EXPECT_EQ(search.MaxDepth, previous);
    for (int v = 0; v < ValueCount; ++v)
        EXPECT_FALSE(search.Used[v]) << "Used[" << v << "] left set";
}

} // namespace

TEST(PathSearchTest, InRange)
{
    EXPECT_FALSE(InRange(-1));
    EXPECT_TRUE(InRange(0));
    EXPECT_TRUE(InRange(7));
    EXPECT_FALSE(InRange(8));
}

TEST(PathSearchTest, BuiltInBoardSetsSixRecords)
{
    RecordingSearch search;
    search.SetDefaultBoard();
    search.RunSearch();

    ASSERT_EQ(search.Records.size(), BuiltInRecordCount);
    for (std::size_t i = 0; i < BuiltInRecordCount; ++i) {
        // MaxDepth counts moves, not squares, so it is one less than the number of squares copied
        // from BestPath[0..MaxDepth].
        EXPECT_EQ(search.Records[i].MaxDepth, MovesAlong(RecordSquareCounts[i]));
        EXPECT_EQ(search.Records[i].Squares.size(), RecordSquareCounts[i]);
        EXPECT_EQ(search.Records[i].Squares.front(), PointFromOne(RecordStarts[i])) << "record " << i + 1;
    }
    EXPECT_EQ(search.Records.front().Squares, PointsFromOne(FirstRecordSquares));
    EXPECT_EQ(search.Records.back().Squares, PointsFromOne(FinalRecordSquares));
    EXPECT_EQ(search.Extensions, BuiltInExtensions);
    EXPECT_EQ(search.MaxDepth, MovesAlong(RecordSquareCounts[BuiltInRecordCount - 1]));
    EXPECT_EQ(search.Depth, 0);
    // The search unwinds to depth 0, yet BestPath must still hold the last record.
    for (int i = 0; i <= search.MaxDepth; ++i)
        EXPECT_EQ(search.BestPath[i], search.Records.back().Squares[i]);
    ExpectValidRecords(search);
}

TEST(PathSearchTest, SearchingTwiceGivesTheSameRecords)
{
    RecordingSearch search;
    search.SetDefaultBoard();
    search.RunSearch();
    const auto first = search.Records;
    // FoundRecord only appends, so without this the second run's records would follow the first's
    // and the sizes would differ.
    search.Records.clear();
    search.RunSearch();
    ASSERT_EQ(search.Records.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(search.Records[i].Squares, first[i].Squares);
    // This is the same number as after a single run, so the counter must start over with each
    // search.
    EXPECT_EQ(search.Extensions, BuiltInExtensions);
}

TEST(PathSearchTest, RecordsOnRandomBoardsAreValid)
{
    // The seed is fixed, so a failure can be repeated, but standard libraries may draw different
    // numbers from the distribution. The checks are therefore rules that hold whatever board is
    // drawn, not exact paths.
    std::mt19937 generator(2026);
    std::uniform_int_distribution<int32_t> draw(1, 25);
    for (int board = 0; board < 12; ++board) {
        RecordingSearch search;
        for (auto& column : search.Board)
            for (auto& v : column)
                v = draw(generator);
        search.RunSearch();
        ASSERT_FALSE(search.Records.empty());
        // A path uses each value at most once and 25 values can be drawn, so it has at most 25
        // squares, which is 24 moves.
        EXPECT_LE(search.MaxDepth, 24);
        ExpectValidRecords(search);
    }
}

TEST(PathSearchTest, TiesKeepTheFirstPathInSearchOrder)
{
    // One 0 in a field of 7s: every record-length path is two squares, and the
    // first one tried is from the 0 to the right.
    RecordingSearch search;
    search.Board = BoardFromText("0 7 7 7 7 7 7 7\n"
                                 "7 7 7 7 7 7 7 7\n"
                                 "7 7 7 7 7 7 7 7\n"
                                 "7 7 7 7 7 7 7 7\n"
                                 "7 7 7 7 7 7 7 7\n"
                                 "7 7 7 7 7 7 7 7\n"
                                 "7 7 7 7 7 7 7 7\n"
                                 "7 7 7 7 7 7 7 7\n");
    search.RunSearch();
    ASSERT_EQ(search.Records.size(), 1u);
    // The equally long path from (1,1) down to (1,2) must neither come first nor replace this one.
    // That fixes both the order of directions and the rule that a tie sets no record.
    EXPECT_EQ(search.Records[0].Squares, PointsFromOne({{1, 1}, {2, 1}}));
    EXPECT_EQ(search.MaxDepth, 1);
    ExpectValidRecords(search);
}

TEST(PathSearchTest, UniformBoardsSetNoRecord)
{
    for (int value : {0, 13, 25}) {
        RecordingSearch search;
        for (auto& column : search.Board)
            for (auto& v : column)
                v = value;
        search.MaxDepth = 5; // a record of an earlier board is forgotten
        search.RunSearch();
        EXPECT_TRUE(search.Records.empty());
        EXPECT_EQ(search.MaxDepth, 0);
        // No neighbour holds an unused value, so not even one step is taken.
        EXPECT_EQ(search.Extensions, 0u);
    }
}

TEST(PathSearchTest, TheSearchDoesNotStopAtAPathThroughEveryValue)
{
    // Two values in a checkerboard: the first move is already the longest path,
    // yet every start square is still searched.
    RecordingSearch search;
    for (int c = 0; c < BoardSize; ++c)
        for (int r = 0; r < BoardSize; ++r)
            search.Board[c][r] = (c + r) % 2 + 1;
    search.RunSearch();
    ASSERT_EQ(search.Records.size(), 1u);
    EXPECT_EQ(search.Records[0].Squares, PointsFromOne({{1, 1}, {2, 1}}));
    // There are 8 * 7 pairs of neighbours across and as many down, 112 in all, and each is entered
    // from both ends: 224 first moves. A second move is never possible, because both values are
    // used.
    EXPECT_EQ(search.Extensions, 2u * BoardSize * (BoardSize - 1) * 2);
}

TEST(PathSearchTest, EachSquareKnowsItsStepOnTheRecordPath)
{
    RecordingSearch search;
    search.SetDefaultBoard();
    EXPECT_EQ(search.RecordSquareCount(), 0) << "no record before a search";
    search.RunSearch();
    EXPECT_EQ(search.RecordSquareCount(), static_cast<int32_t>(FinalRecordSquareCount));
    const TSquares onPath = CellsFromOne(FinalRecordSquares);
    for (std::size_t i = 0; i < FinalRecordSquares.size(); ++i) {
        const TPoint p = PointFromOne(FinalRecordSquares[i]);
        // Steps count from 1, since 0 is the answer for a square off the path.
        EXPECT_EQ(search.RecordStep(p.X, p.Y), static_cast<int32_t>(i + 1)) << "square " << i + 1;
    }
    for (int c = 0; c < BoardSize; ++c)
        for (int r = 0; r < BoardSize; ++r)
            if (onPath.count({c, r}) == 0) {
                EXPECT_EQ(search.RecordStep(c, r), 0) << c + 1 << "," << r + 1;
            }

    // Reset forgets the record; BestPath keeps what it held.
    search.Depth = 0;
    search.MaxDepth = 0;
    // Depth is already 0 after a search, so it is MaxDepth that turns both answers to 0 while the
    // squares are still in BestPath.
    EXPECT_EQ(search.RecordSquareCount(), 0);
    EXPECT_EQ(search.RecordStep(4, 4), 0) << "the old start square";
}
