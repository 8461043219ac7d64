// The result list's lines.
#include "BuiltInRecords.h"
#include "Fixtures.h"
#include "RecordText.h"

#include <gtest/gtest.h>

// The index and the square are counted from 0 but printed from 1, each number padded to two
// places: index 11 at (7, 4) with value 23 becomes "12  - ( 8, 5), 23".
TEST(RecordTextTest, LinesArePaddedAsTheListShowsThem)
{
    EXPECT_EQ(RecordLine(0, TPoint{0, 0}, 6), " 1  - ( 1, 1),  6");
    EXPECT_EQ(RecordLine(11, TPoint{7, 4}, 23), "12  - ( 8, 5), 23");
    EXPECT_EQ(RecordLine(19, TPoint{4, 7}, 13), "20  - ( 5, 8), 13");
}

TEST(RecordTextTest, FinalRecordOfTheBuiltInBoard)
{
    RecordingSearch search;
    search.SetDefaultBoard();
    search.RunSearch();
    const auto lines = RecordLines(search.Board, search.BestPath, search.MaxDepth);
    // The list has one line more than the path has squares. ASSERT ends the test on a wrong size,
    // before the loop indexes the lines.
    ASSERT_EQ(lines.size(), FinalRecordSquares.size() + 1);
    for (const TListLine& line : FinalRecordLines)
        EXPECT_EQ(lines[line.Index], line.Text);
}
