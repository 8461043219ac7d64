// The text of a record as the result list shows it.
#pragma once

#include "Board.h"
#include "PathSearch.h"

#include <string>
#include <vector>

// The list's first line.
inline constexpr const char* RecordHeader = "Longest path: (Column, Row), Value";

// Line i of a record (from 0): "%2d  - (%2d,%2d), %2d" of i + 1, column + 1,
// row + 1 and the square's value.
std::string RecordLine(int32_t Index, TPoint Square, int32_t Value);

// The header and one line for each of Path[0..MaxDepth].
std::vector<std::string> RecordLines(const TBoardValues& Board, const TPath& Path, int32_t MaxDepth);
