// The boards and options whose solver output is kept in data/expected, made
// once by MakeExpectedOutputs from the plain search and checked byte for byte
// by SolveTest. Each case is stored twice: NAME.out for every record, and
// NAME.final.out for --final.
#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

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

// The board file of a case that has one, in the data folder.
inline std::filesystem::path BoardFile(const TSolveCase& Case)
{
    return std::filesystem::path("boards") /
           (std::string(Case.Source == TSolveCase::BuiltIn ? "built-in" : Case.Name) + ".txt");
}

// The stored output of a case, every record or --final, in the data folder.
inline std::filesystem::path ExpectedFile(const TSolveCase& Case, bool Final)
{
    return std::filesystem::path("expected") / (std::string(Case.Name) + (Final ? ".final.out" : ".out"));
}

// The solver's arguments for the board of Case, its file in the data folder
// Data.
inline std::vector<std::string> BoardArguments(const TSolveCase& Case, const std::filesystem::path& Data)
{
    switch (Case.Source) {
    case TSolveCase::BuiltIn:
        return {};
    case TSolveCase::Random:
        return {"--random", "--seed", std::to_string(Case.Seed)};
    case TSolveCase::File:
        break;
    }
    return {(Data / BoardFile(Case)).string()};
}

// A case's name as a test's name: letters, digits and '_' only.
inline std::string CaseTestName(const TSolveCase& Case)
{
    std::string name;
    for (const char ch : std::string(Case.Name))
        name += ch == '-' ? '_' : ch;
    return name;
}

// How a test names a case.
inline void PrintTo(const TSolveCase& Case, std::ostream* Out) { *Out << Case.Name; }
