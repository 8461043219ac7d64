// The full longest-path search, with an owner that ignores its records, on the
// built-in board and on a heavy board; reports moves per second.
#include "Board.h"
#include "BoardText.h"
#include "PathSearch.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A board with every value from 1 to 25 whose search makes 2,702,050 moves and
// finds a 24-square path, as the grid shows it.
constexpr const char* HeavyBoardText = "10 16  7 13 12 25 17 20\n"
                                       "23 23 21 18  1 12 24 14\n"
                                       "22 16  2 22 18 22 24 19\n"
                                       "23 14 21 17  4  1  2  9\n"
                                       "24  6  8 14 13  8 25  3\n"
                                       "23  5 21 16 12  7 11  5\n"
                                       "18 10 11 15 21 14 12 20\n"
                                       "11  4 17 19 14  1 19 12\n";

class SilentSearch : public TPathSearch<SilentSearch> {
public:
    void ShowRecord() {}
};

// Runs the whole search once per iteration; a different move count than
// Expected means the board or the search has changed, and the figures would
// not compare with earlier runs.
void RunSearches(benchmark::State& State, SilentSearch& Search, uint64_t Expected)
{
    uint64_t total = 0;
    for (auto _ : State) {
        Search.RunSearch();
        benchmark::DoNotOptimize(Search.BestPath);
        total += Search.Extensions;
    }
    if (Search.Extensions != Expected) {
        const std::string message =
            "the search made " + std::to_string(Search.Extensions) + " moves, not " + std::to_string(Expected);
        State.SkipWithError(message.c_str());
        return;
    }
    State.counters["extensions/s"] = benchmark::Counter(static_cast<double>(total), benchmark::Counter::kIsRate);
    State.counters["extensions"] = static_cast<double>(Search.Extensions);
    State.counters["squares"] = Search.MaxDepth + 1;
}

void BM_BuiltInBoard(benchmark::State& State)
{
    SilentSearch search;
    search.Board = DefaultBoard;
    RunSearches(State, search, 116170);
}

void BM_HeavyBoard(benchmark::State& State)
{
    SilentSearch search;
    search.Board = BoardFromText(HeavyBoardText);
    RunSearches(State, search, 2702050);
}

} // namespace

BENCHMARK(BM_BuiltInBoard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeavyBoard)->Unit(benchmark::kMillisecond);
