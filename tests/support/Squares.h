// Squares as the user counts them, (column, row) from 1, and as the program
// holds them, from 0.
#pragma once

#include "Board.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

// (column, row) from 1, in the order a path runs.
using TSquaresFromOne = std::vector<std::pair<int, int>>;
// (column, row) from 0, as a set of cells.
using TSquares = std::set<std::pair<int, int>>;

// The moves along a path of that many squares: one fewer.
constexpr int32_t MovesAlong(std::size_t Squares) { return static_cast<int32_t>(Squares) - 1; }

// A square as the program's point.
inline TPoint PointFromOne(std::pair<int, int> Square) { return TPoint{Square.first - 1, Square.second - 1}; }

// The squares as the program's points, in the same order.
inline std::vector<TPoint> PointsFromOne(const TSquaresFromOne& Squares)
{
    std::vector<TPoint> points;
    for (const auto& square : Squares)
        points.push_back(PointFromOne(square));
    return points;
}

// The cells the squares cover.
inline TSquares CellsFromOne(const TSquaresFromOne& Squares)
{
    TSquares cells;
    for (auto [col, row] : Squares)
        cells.insert({col - 1, row - 1});
    return cells;
}
