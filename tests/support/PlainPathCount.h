// Every path of a given number of squares on a board, counted one by one
// from the puzzle's rules alone: a step goes to a horizontal or vertical
// neighbour, never onto a number already on the path. The tests' yardstick
// for the number of longest paths.
#pragma once

#include "Board.h"

#include <cstdint>

class TPlainPathCount {
public:
    TPlainPathCount(const TBoardValues& ABoard, int32_t ASquares) : Board(ABoard), Squares(ASquares) {}

    // Each path counted from both of its ends (a path of one square once).
    uint64_t EachWayRound()
    {
        if (Squares <= 0)
            return 0;
        Found = 0;
        for (int32_t c = 0; c < BoardSize; ++c)
            for (int32_t r = 0; r < BoardSize; ++r) {
                Used[Board[c][r]] = true;
                Walk(c, r, 1);
                Used[Board[c][r]] = false;
            }
        return Found;
    }

private:
    const TBoardValues& Board;
    int32_t Squares;
    bool Used[ValueCount]{};
    uint64_t Found = 0;

    void Walk(int32_t Col, int32_t Row, int32_t Have)
    {
        if (Have == Squares) {
            ++Found;
            return;
        }
        static constexpr int32_t Steps[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
        for (const auto& step : Steps) {
            const int32_t c = Col + step[0], r = Row + step[1];
            if (c < 0 || c >= BoardSize || r < 0 || r >= BoardSize || Used[Board[c][r]])
                continue;
            Used[Board[c][r]] = true;
            Walk(c, r, Have + 1);
            Used[Board[c][r]] = false;
        }
    }
};
