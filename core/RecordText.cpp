// Formatting of the result list's lines.
#include "RecordText.h"

#include <cstdio>

// Turns a path into list lines, shifting index, column and row to count from 1: index 0 at column
// 2, row 4 gives step 1 at (3,5).
std::string RecordLine(int32_t Index, TPoint Square, int32_t Value)
{
    char line[64];
    std::snprintf(line, sizeof line, "%2d  - (%2d,%2d), %2d", Index + 1, Square.X + 1, Square.Y + 1, Value);
    return line;
}

std::vector<std::string> RecordLines(const TBoardValues& Board, const TPath& Path, int32_t MaxDepth)
{
    std::vector<std::string> lines;
    // MaxDepth moves visit MaxDepth + 1 squares; the header adds one.
    lines.reserve(static_cast<std::size_t>(MaxDepth) + 2);
    lines.emplace_back(RecordHeader);
    for (int32_t i = 0; i <= MaxDepth; ++i)
        lines.push_back(RecordLine(i, Path[i], Board[Path[i].X][Path[i].Y]));
    return lines;
}
