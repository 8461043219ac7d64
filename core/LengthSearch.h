// Exact questions about a board's longest paths, answered beside the
// exhaustive search (PathSearch.h), whose records and their order it leaves
// as they are: the longest path's length alone, how long a player's path can
// still become and which steps keep that length within reach, how many
// longest paths the board has, and the board's grade.
//
// None of them walks every path. They follow only the paths that can still
// beat what is known, with an upper bound from the squares still open to
// the path's end; see LengthSearch.cpp.
#pragma once

#include "Board.h"

#include <atomic>
#include <cstdint>
#include <limits>
#include <vector>

// The squares of the board's longest path, the length the exhaustive search's
// last record has and the window shows: 0 on a board where no two neighbouring
// squares differ, on which the search sets no record. Jobs threads (1 or less:
// the calling thread alone) give the same answer. When Stop becomes true the
// query ends soon after, raising ESearchStopped (PathSearch.h).
int32_t LongestPathSquares(const TBoardValues& Board, int Jobs = 1, const std::atomic<bool>* Stop = nullptr);

// How far a player's path can still go.
struct TPathHint {
    // The most squares the path can have, its own included: its own number
    // when it cannot go on.
    int32_t Squares = 0;
    // The neighbours of the path's end from which a path of Squares squares
    // is still within reach, in the order up, right, down, left; none when the
    // path cannot go on.
    std::vector<TPoint> Next;
};

// The hint for Path, the squares in order from its start: each a horizontal or
// vertical neighbour of the one before it, no value twice (std::invalid_argument
// otherwise). The path keeps its squares and values and goes on from its end.
// An empty path has no end: its hint is the board's longest path
// (LongestPathSquares) and the squares where a path of that length can
// start, in square order (column by column, each top to bottom), none when
// the board has no move. Stop as for LongestPathSquares.
TPathHint PathHint(const TBoardValues& Board, const std::vector<TPoint>& Path,
                   const std::atomic<bool>* Stop = nullptr);

// The board's longest paths, counted.
struct TLongestPathCount {
    int32_t Squares = 0; // as LongestPathSquares
    // How many paths of Squares squares the board has. A path and its reverse
    // are the same line on the board and count once. 0 when Squares is 0.
    uint64_t Paths = 0;
    // Counting stopped at the caller's cap: Paths is the cap, and the board
    // may have more (always so with a cap of 0).
    bool Capped = false;
};

// Counts the longest paths, stopping once Cap of them are known. Jobs and
// Stop as for LongestPathSquares; the count is the same for every Jobs.
TLongestPathCount CountLongestPaths(const TBoardValues& Board,
                                    uint64_t Cap = std::numeric_limits<uint64_t>::max(), int Jobs = 1,
                                    const std::atomic<bool>* Stop = nullptr);

// How hard a board is to solve by hand: to find one of its longest paths.
enum class TGrade { Easy, Normal, Hard };

// The grade goes by how many longest paths the board has: the fewer there
// are, the harder one of them is to come upon, and the length alone says
// little (a board of 24 squares with hundreds of ways to lay them is easier
// than one of 20 with a single way). Hard: at most HardMostPaths; Normal: at
// most NormalMostPaths; Easy: more, or no move at all.
inline constexpr uint64_t HardMostPaths = 4;
inline constexpr uint64_t NormalMostPaths = 20;

// The count that settles a grade: counting can stop past NormalMostPaths.
inline constexpr uint64_t GradeCountCap = NormalMostPaths + 1;

// The grade of a count from CountLongestPaths with a cap of GradeCountCap or
// more (a count capped below it does not settle the grade).
TGrade GradeFromCount(const TLongestPathCount& Count);

// The board's grade: CountLongestPaths with GradeCountCap, then GradeFromCount.
TGrade BoardGrade(const TBoardValues& Board, int Jobs = 1, const std::atomic<bool>* Stop = nullptr);

// "Easy", "Normal" or "Hard".
const char* GradeName(TGrade Grade);
