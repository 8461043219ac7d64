// The full longest-path search, with an owner that ignores its records: the
// engine in core side by side with the plain search the tests check it
// against (the search as it was before the engine), on the built-in board, a
// heavy random board and a crafted heavy board; then the search on 1, 2, 4 and
// all cores as the command-line solver runs it. Reports moves per second.
#include "Board.h"
#include "BoardText.h"
#include "BuiltInRecords.h"
#include "CraftedBoard.h"
#include "ParallelSearch.h"
#include "PathSearch.h"
#include "PlainSearch.h"

#include <benchmark/benchmark.h>

#include <limits>
#include <string>

namespace {

// A random board with every value from 1 to 25 whose search makes 2,702,050 moves and
// finds a 24-square path, as the grid shows it.
constexpr const char* HeavyBoardText = "10 16  7 13 12 25 17 20\n"
                                       "23 23 21 18  1 12 24 14\n"
                                       "22 16  2 22 18 22 24 19\n"
                                       "23 14 21 17  4  1  2  9\n"
                                       "24  6  8 14 13  8 25  3\n"
                                       "23  5 21 16 12  7 11  5\n"
                                       "18 10 11 15 21 14 12 20\n"
                                       "11  4 17 19 14  1 19 12\n";

TBoardValues HeavyBoard() { return BoardFromText(HeavyBoardText); }

// The engine's search, told of its records by a listener that ignores them.
class SilentSearch : public TPathSearch, private TSearchListener {
public:
    void RunSearch(int Jobs) { TPathSearch::RunSearch(*this, Jobs); }
    void FoundRecord(const TPathSearch&) override {}
};

// The plain search with an owner that ignores its records.
class SilentPlainSearch : public TPlainSearch<SilentPlainSearch> {
public:
    void ShowRecord() {}
    void RunSearch(int) { TPlainSearch::RunSearch(); }
};

// Runs the whole search once per iteration; a different move count than
// Expected means the board or the search has changed, and the figures would
// not compare with earlier runs.
template <class TSearch>
void RunSearches(benchmark::State& State, const TBoardValues& Board, uint64_t Expected, int Jobs = 1)
{
    TSearch search;
    search.Board = Board;
    uint64_t total = 0;
    for (auto _ : State) {
        search.RunSearch(Jobs);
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
    State.counters["squares"] = PathSquares(search.MaxDepth);
}

void BM_BuiltInBoard(benchmark::State& State) { RunSearches<SilentSearch>(State, DefaultBoard, BuiltInExtensions); }
void BM_HeavyBoard(benchmark::State& State) { RunSearches<SilentSearch>(State, HeavyBoard(), 2702050); }
void BM_CraftedBoard(benchmark::State& State) { RunSearches<SilentSearch>(State, CraftedBoard(), CraftedMoves); }
void BM_PlainBuiltInBoard(benchmark::State& State) { RunSearches<SilentPlainSearch>(State, DefaultBoard, BuiltInExtensions); }
void BM_PlainHeavyBoard(benchmark::State& State) { RunSearches<SilentPlainSearch>(State, HeavyBoard(), 2702050); }
void BM_PlainCraftedBoard(benchmark::State& State) { RunSearches<SilentPlainSearch>(State, CraftedBoard(), CraftedMoves); }

// The argument is the number of threads (1: the search on the calling thread).
void BM_JobsHeavyBoard(benchmark::State& State)
{
    RunSearches<SilentSearch>(State, HeavyBoard(), 2702050, static_cast<int>(State.range(0)));
}
void BM_JobsCraftedBoard(benchmark::State& State)
{
    RunSearches<SilentSearch>(State, CraftedBoard(), CraftedMoves, static_cast<int>(State.range(0)));
}

// 1, 2, 4 and every core.
void JobCounts(benchmark::internal::Benchmark* Bench)
{
    const int cores = JobsForCores(std::numeric_limits<int>::max());
    for (int jobs : {1, 2, 4})
        if (jobs < cores)
            Bench->Arg(jobs);
    Bench->Arg(cores);
}

} // namespace

BENCHMARK(BM_PlainBuiltInBoard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuiltInBoard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainHeavyBoard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeavyBoard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainCraftedBoard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CraftedBoard)->Unit(benchmark::kMillisecond);
// Wall time, not the calling thread's processor time.
BENCHMARK(BM_JobsHeavyBoard)->Apply(JobCounts)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_JobsCraftedBoard)->Apply(JobCounts)->Unit(benchmark::kMillisecond)->UseRealTime();
