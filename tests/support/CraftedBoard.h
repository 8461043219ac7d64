// The heaviest board the tests and the benchmarks search: the 26 values
// repeating along the rows, value = (column + 5 * row) mod 26, counted from 0.
// Its search takes 234,999,320 moves, far more than a random board's.
#pragma once

#include "Board.h"

#include <cstdint>

inline int32_t CraftedValue(int32_t Col, int32_t Row) { return (Col + 5 * Row) % ValueCount; }

inline constexpr uint64_t CraftedMoves = 234999320;

inline TBoardValues CraftedBoard()
{
    TBoardValues board{};
    for (int32_t c = 0; c < BoardSize; ++c)
        for (int32_t r = 0; r < BoardSize; ++r)
            board[c][r] = CraftedValue(c, r);
    return board;
}
