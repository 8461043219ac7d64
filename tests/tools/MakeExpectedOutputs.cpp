// Makes the solver's expected outputs in data/expected from the tests' own
// plain search (PlainSearch.h), without any of the solver's or the core's
// search, board reading, random boards or formatting: run once by hand when a
// case is added, and the files it writes are kept in the tree.
//
//   tools_make_expected_outputs tests/tools/data
#include "PlainSearch.h"
#include "SolveCases.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>

namespace {

using TBoard = TBoardValues; // [column][row]

// 64 numbers, row 1 first, '#' to the end of a line ignored.
bool ReadBoard(const std::string& Path, TBoard& Board)
{
    std::ifstream in(Path);
    std::string numbers;
    for (std::string line; std::getline(in, line);)
        numbers += line.substr(0, line.find('#')) + "\n";
    std::istringstream words(numbers);
    int count = 0;
    for (int value = 0; count < 64 && words >> value; ++count)
        Board[count % 8][count / 8] = value;
    return count == 64;
}

// The board that --random --seed Seed deals: mt19937 seeded with Seed, each
// number 1 plus the draw mod 25, draws from 4294967275 up (where the 25
// remainders are not equally likely) drawn again; column by column, each top
// to bottom.
TBoard DealtBoard(uint32_t Seed)
{
    std::mt19937 draws(Seed);
    TBoard board{};
    for (int c = 0; c < 8; ++c)
        for (int r = 0; r < 8; ++r) {
            uint32_t draw = 0;
            do
                draw = static_cast<uint32_t>(draws());
            while (draw >= 4294967275u);
            board[c][r] = static_cast<int32_t>(1 + draw % 25);
        }
    return board;
}

std::string Printf(const char* Format, int A, int B, int C, int D)
{
    char text[64];
    std::snprintf(text, sizeof text, Format, A, B, C, D);
    return text;
}

class TRecorder : public TPlainSearch<TRecorder> {
public:
    std::string All;  // every record, an empty line between two
    std::string Last; // the last record
    int Records = 0;

    void ShowRecord()
    {
        std::string record = "Longest path: (Column, Row), Value\n";
        for (int i = 0; i <= MaxDepth; ++i)
            record += Printf("%2d  - (%2d,%2d), %2d\n", i + 1, BestPath[i].X + 1, BestPath[i].Y + 1,
                             Board[BestPath[i].X][BestPath[i].Y]);
        All += (Records > 0 ? "\n" : "") + record;
        Last = record;
        ++Records;
    }
};

bool Write(const std::string& Path, const std::string& Text)
{
    std::ofstream out(Path, std::ios::binary);
    out << Text;
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: tools_make_expected_outputs DATA_FOLDER\n";
        return 2;
    }
    const std::filesystem::path data = argv[1];
    for (const TSolveCase& c : SolveCases) {
        TRecorder search;
        std::string head;
        if (c.Source == TSolveCase::Random) {
            search.Board = DealtBoard(c.Seed);
            for (int r = 0; r < 8; ++r)
                for (int col = 0; col < 8; ++col)
                    head += Printf(col == 7 ? "%2d\n" : "%2d ", search.Board[col][r], 0, 0, 0);
            head += "\n";
        } else if (!ReadBoard((data / BoardFile(c)).string(), search.Board)) {
            std::cerr << c.Name << ": cannot read its board\n";
            return 1;
        }
        search.RunSearch();
        const std::string tail = (search.Records > 0 ? "\n" : "") + std::string("records: ") +
                                 std::to_string(search.Records) + ", extensions: " +
                                 std::to_string(search.Extensions) + "\n";
        if (!Write((data / ExpectedFile(c, false)).string(), head + search.All + tail) ||
            !Write((data / ExpectedFile(c, true)).string(), head + search.Last + tail)) {
            std::cerr << c.Name << ": cannot write its output\n";
            return 1;
        }
        std::cout << c.Name << ": " << search.Records << " records, " << search.Extensions << " moves\n";
    }
    return 0;
}
