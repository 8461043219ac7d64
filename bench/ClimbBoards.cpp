// The maker of the hard boards kept in data/boards, run by hand:
//
//   bench/dravosh_climb_boards KIND NUMBER STEPS > data/boards/NAME.txt
//
// starts from the dealt board NUMBER and climbs: STEPS times it changes one
// or two squares at random (numbers 1 to 25, drawn from NUMBER) and keeps the
// change when the board is no easier by KIND:
//   search  the moves of the exhaustive search (one thread), the heaviest work
//           for the window's search;
//   length  the time of LongestPathSquares on one thread, the heaviest work
//           for the length query;
//   ratio   that time over the exhaustive search's, where the length query
//           does worst beside the exhaustive search.
// Times are the best of three runs, so a climb by time is not repeatable to
// the square; the board it prints is what is kept. It prints the board as a
// board file, after comment lines that say how it was made and what it costs.
#include "BoardText.h"
#include "LengthSearch.h"
#include "PathSearch.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <random>
#include <string>

namespace {

class SilentSearch : public TPathSearch, private TSearchListener {
public:
    void RunSearch() { TPathSearch::RunSearch(*this, 1); }
    void FoundRecord(const TPathSearch&) override {}
};

template <class TRun>
double BestSeconds(TRun&& Run)
{
    double best = 1e9;
    for (int i = 0; i < 3; ++i) {
        const auto start = std::chrono::steady_clock::now();
        Run();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

uint64_t SearchMoves(const TBoardValues& Board)
{
    SilentSearch search;
    search.Board = Board;
    search.RunSearch();
    return search.Extensions;
}

double SearchSeconds(const TBoardValues& Board)
{
    return BestSeconds([&] { SearchMoves(Board); });
}

double LengthSeconds(const TBoardValues& Board)
{
    return BestSeconds([&] { LongestPathSquares(Board); });
}

} // namespace

int main(int argc, char** argv)
{
    const std::string kind = argc == 4 ? argv[1] : "";
    const std::optional<uint32_t> givenNumber = argc == 4 ? ParseBoardNumber(argv[2]) : std::nullopt;
    const std::optional<uint32_t> givenSteps = argc == 4 ? ParseBoardNumber(argv[3]) : std::nullopt;
    if ((kind != "search" && kind != "length" && kind != "ratio") || !givenNumber || !givenSteps) {
        std::fprintf(stderr, "usage: dravosh_climb_boards search|length|ratio NUMBER STEPS\n");
        return 2;
    }
    const uint32_t number = *givenNumber, steps = *givenSteps;
    const auto hardness = [&](const TBoardValues& Board) {
        if (kind == "search")
            return static_cast<double>(SearchMoves(Board));
        if (kind == "length")
            return LengthSeconds(Board);
        return LengthSeconds(Board) / SearchSeconds(Board);
    };
    TTextGrid grid;
    DealBoard(grid, number);
    TBoardValues board{};
    ReadBoard(grid, board);
    std::mt19937 generator(number);
    double hard = hardness(board);
    for (uint32_t i = 0; i < steps; ++i) {
        TBoardValues next = board;
        const uint32_t changes = 1 + DrawBelow(generator, 2);
        for (uint32_t k = 0; k < changes; ++k) {
            const uint32_t col = DrawBelow(generator, BoardSize), row = DrawBelow(generator, BoardSize);
            next[col][row] = static_cast<int32_t>(DrawBelow(generator, MaxBoardValue)) + 1;
        }
        const double nextHard = hardness(next);
        if (nextHard >= hard) {
            board = next;
            hard = nextHard;
        }
    }
    std::printf("# climbed by dravosh_climb_boards %s %u %u\n", kind.c_str(), number, steps);
    std::printf("# longest path %d squares; exhaustive search %llu moves, %.2f ms; length query %.2f ms (one thread)\n",
                LongestPathSquares(board), static_cast<unsigned long long>(SearchMoves(board)),
                SearchSeconds(board) * 1e3, LengthSeconds(board) * 1e3);
    std::printf("%s", BoardText(board).c_str());
    return 0;
}
