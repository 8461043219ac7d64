// The built-in board as the user meets it: its first row and column as the
// grid shows them, the records the search finds on it, and lines of the list
// that shows them. Squares are (column, row) counted from 1.
#pragma once

#include "Board.h"
#include "Squares.h"
#include "WindowTexts.h"

#include <cstddef>
#include <cstdint>

// The built-in board as a user would type it: row by row, with comments,
// blank lines, uneven spacing, other blanks, signs and leading zeros, and no
// line end after the last number.
inline constexpr const char* BuiltInBoardTyped = "# the built-in board, row 1 first\n"
                                                 "\n"
                                                 " 6  8 18 15 24 20  2 20\n"
                                                 " 6  2 15  2 17 15  3  7   # row 2\n"
                                                 "0 11 18 16 20 15 1 11\n"
                                                 "\n"
                                                 "6\t2\t6\t13\t4\t17\t20\t16\r\n"
                                                 "5 12 7 2\v\f\n"
                                                 "+3 5 18 023\n"
                                                 "7 13 3 2 2 11 4 23 16 23 10 2 4 12 5 10\n"
                                                 "# the last row#\n"
                                                 "17 12 10 1 13 12 6 20#no line end";

// The texts of the grid's top row, left to right, and of its left column, top
// to bottom.
inline constexpr const char* BuiltInTopRow[BoardSize] = {"6", "8", "18", "15", "24", "20", "2", "20"};
inline constexpr const char* BuiltInLeftColumn[BoardSize] = {"6", "6", "0", "6", "5", "7", "16", "17"};

// The six records in the order they are found: how many squares each has and
// where each starts.
inline constexpr std::size_t BuiltInRecordCount = 6;
inline constexpr std::size_t RecordSquareCounts[BuiltInRecordCount] = {12, 15, 17, 18, 19, 20};
inline constexpr std::pair<int, int> RecordStarts[BuiltInRecordCount] = {{1, 1}, {1, 1}, {1, 1},
                                                                          {1, 6}, {1, 6}, {5, 5}};
// The squares of the last, longest record.
inline constexpr std::size_t FinalRecordSquareCount = RecordSquareCounts[BuiltInRecordCount - 1];
// The moves the whole search makes.
inline constexpr uint64_t BuiltInExtensions = 116170;

// The first record and the final, longest one, square by square in the order
// the path runs.
inline const TSquaresFromOne FirstRecordSquares = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1},
                                                   {7, 1}, {7, 2}, {8, 2}, {8, 3}, {8, 4}, {8, 5}};

inline const TSquaresFromOne FinalRecordSquares = {{5, 5}, {5, 4}, {5, 3}, {5, 2}, {5, 1}, {4, 1}, {3, 1},
                                                   {2, 1}, {2, 2}, {2, 3}, {1, 3}, {1, 4}, {1, 5}, {1, 6},
                                                   {1, 7}, {2, 7}, {2, 8}, {3, 8}, {4, 8}, {5, 8}};

// A line of the list while it shows a record: its index (0 is the header) and
// its text.
struct TListLine {
    std::size_t Index;
    const char* Text;
};

inline constexpr TListLine FirstRecordLines[] = {
    {0, RecordHeaderLine}, {1, " 1  - ( 1, 1),  6"}, {12, "12  - ( 8, 5), 23"}};

inline constexpr TListLine FinalRecordLines[] = {
    {0, RecordHeaderLine}, {1, " 1  - ( 5, 5),  3"}, {11, "11  - ( 1, 3),  0"}, {20, "20  - ( 5, 8), 13"}};
