// The boards and options whose solver output is kept in data/expected, made
// once by MakeExpectedOutputs from the plain search and checked byte for byte
// by SolveTest. Each case is stored twice: NAME.out for every record, and
// NAME.final.out for --final.
#pragma once

#include <cstdint>
#include <ostream>

struct TSolveCase {
    const char* Name;
    // The board: data/boards/NAME.txt, searched from that file; the built-in
    // board is also searched without a file. A random board has no file.
    enum TSource { File, BuiltIn, Random } Source;
    uint32_t Seed = 0; // Random: --seed
    bool Heavy = false; // a long search: fewer runs of it
};

inline constexpr TSolveCase SolveCases[] = {
    {"built-in-board", TSolveCase::BuiltIn},
    {"twenty-values", TSolveCase::File},
    {"four-values", TSolveCase::File},
    {"checkerboard", TSolveCase::File},
    {"all-zero", TSolveCase::File},
    {"all-twenty-five", TSolveCase::File},
    {"every-value", TSolveCase::File, 0, true},
    {"crafted-heavy", TSolveCase::File, 0, true},
    // Records first set from the ninth start square on, after a long search.
    {"two-columns-of-zero", TSolveCase::File, 0, true},
    // The ends of the seed's range.
    {"seed-0", TSolveCase::Random, 0},
    {"seed-4294967295", TSolveCase::Random, 4294967295u},
};

// The board file of a case that has one.
inline const char* BoardFileName(const TSolveCase& Case)
{
    return Case.Source == TSolveCase::BuiltIn ? "built-in" : Case.Name;
}

// How a test names a case.
inline void PrintTo(const TSolveCase& Case, std::ostream* Out) { *Out << Case.Name; }
