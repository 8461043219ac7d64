// The result list's lines.
#include "Fixtures.h"
#include "RecordText.h"

#include <gtest/gtest.h>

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
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[0], "Longest path: (Column, Row), Value");
    EXPECT_EQ(lines[1], " 1  - ( 5, 5),  3");
    EXPECT_EQ(lines[11], "11  - ( 1, 3),  0");
    EXPECT_EQ(lines[20], "20  - ( 5, 8), 13");
}
