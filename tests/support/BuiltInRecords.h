// The built-in board's first record and its final, longest one, square by
// square as (column, row) counted from 1, in the order the path runs.
#pragma once

#include <utility>
#include <vector>

using TSquaresFromOne = std::vector<std::pair<int, int>>;

inline const TSquaresFromOne FirstRecordSquares = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1},
                                                   {7, 1}, {7, 2}, {8, 2}, {8, 3}, {8, 4}, {8, 5}};

inline const TSquaresFromOne FinalRecordSquares = {{5, 5}, {5, 4}, {5, 3}, {5, 2}, {5, 1}, {4, 1}, {3, 1},
                                                   {2, 1}, {2, 2}, {2, 3}, {1, 3}, {1, 4}, {1, 5}, {1, 6},
                                                   {1, 7}, {2, 7}, {2, 8}, {3, 8}, {4, 8}, {5, 8}};
