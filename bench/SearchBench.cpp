// The full longest-path search, with an owner that ignores its records: the
// engine in core side by side with the plain search the tests check it
// against, on the built-in board, a heavy random board and a crafted heavy
// board; reports moves per second.
#include "Board.h"
#include "PathSearch.h"
#include "PlainSearch.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A random board with every value from 1 to 25 whose search makes 2,702,050
// moves and finds a 24-square path; as the grid shows it, HeavyRows[row][column].
constexpr int HeavyRows[BoardSize][BoardSize] = {
    {10, 16, 7, 13, 12, 25, 17, 20},
    {23, 23, 21, 18, 1, 12, 24, 14},
    {22, 16, 2, 22, 18, 22, 24, 19},
    {23, 14, 21, 17, 4, 1, 2, 9},
    {24, 6, 8, 14, 13, 8, 25, 3},
    {23, 5, 21, 16, 12, 7, 11, 5},
    {18, 10, 11, 15, 21, 14, 12, 20},
    {11, 4, 17, 19, 14, 1, 19, 12},
};

TBoardValues HeavyBoard()
{
    TBoardValues board{};
    for (int c = 0; c < BoardSize; ++c)
        for (int r = 0; r < BoardSize; ++r)
            board[c][r] = HeavyRows[r][c];
    return board;
}

// 26 values repeating along the rows: value = (column + 5 * row) mod 26,
// counted from 0: 234,999,320 moves, far heavier than random boards.
constexpr uint64_t CraftedMoves = 234999320;

TBoardValues CraftedBoard()
{
    TBoardValues board{};
    for (int c = 0; c < BoardSize; ++c)
        for (int r = 0; r < BoardSize; ++r)
            board[c][r] = (c + 5 * r) % ValueCount;
    return board;
}

template <template <class> class TSearch>
class SilentSearch : public TSearch<SilentSearch<TSearch>> {
public:
    void ShowRecord() {}
};

// Runs the whole search once per iteration; a different move count than
// Expected means the board or the search has changed, and the figures would
// not compare with earlier runs.
template <template <class> class TSearch>
void RunSearches(benchmark::State& State, const TBoardValues& Board, uint64_t Expected)
{
    SilentSearch<TSearch> search;
    search.Board = Board;
    uint64_t total = 0;
    for (auto _ : State) {
        search.RunSearch();
        benchmark::DoNotOptimize(search.BestPath);
        total += search.Extensions;
    }
    if (search.Extensions != Expected) {
        const std::string message =
            "the search made " + std::to_string(search.Extensions) + " moves, not " + std::to_string(Expected);
        State.SkipWithError(message.c_str());
        return;
    }
    State.counters["extensions/s"] = benchmark::Counter(static_cast<double>(total), benchmark::Counter::kIsRate);
    State.counters["extensions"] = static_cast<double>(search.Extensions);
    State.counters["squares"] = search.MaxDepth + 1;
}

void BM_BuiltInBoard(benchmark::State& State) { RunSearches<TPathSearch>(State, DefaultBoard, 116170); }
void BM_HeavyBoard(benchmark::State& State) { RunSearches<TPathSearch>(State, HeavyBoard(), 2702050); }
void BM_CraftedBoard(benchmark::State& State) { RunSearches<TPathSearch>(State, CraftedBoard(), CraftedMoves); }
void BM_PlainBuiltInBoard(benchmark::State& State) { RunSearches<TPlainSearch>(State, DefaultBoard, 116170); }
void BM_PlainHeavyBoard(benchmark::State& State) { RunSearches<TPlainSearch>(State, HeavyBoard(), 2702050); }
void BM_PlainCraftedBoard(benchmark::State& State) { RunSearches<TPlainSearch>(State, CraftedBoard(), CraftedMoves); }

} // namespace

BENCHMARK(BM_PlainBuiltInBoard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuiltInBoard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainHeavyBoard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeavyBoard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainCraftedBoard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CraftedBoard)->Unit(benchmark::kMillisecond);
