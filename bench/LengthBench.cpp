// The length query (LengthSearch.h) beside the exhaustive search that sets
// the records, on the same boards: 1,000 dealt boards (numbers 0 to 999) and
// the hard boards, those kept in data/boards (climbed against either search,
// see ClimbBoards.cpp) and the heaviest crafted ones, on one thread and on
// every core. Each board is timed alone, the best of three runs, and the
// counters give the total, the median and the worst board of each, the
// total speed-up and the worst ratio of one board (the length query's time
// over the exhaustive search's; below 1 it is quicker on every board).
//
// Then the hints, on one thread: for random paths of 0 to 12 squares on the
// dealt boards and every start square of the hard boards, the median and the
// worst time; and the counts of longest paths.
//
//   build/.../bench/dravosh_length_bench [--benchmark_filter=...]
#include "Board.h"
#include "BoardText.h"
#include "CraftedBoard.h"
#include "LengthSearch.h"
#include "ParallelSearch.h"
#include "PathSearch.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

class SilentSearch : public TPathSearch, private TSearchListener {
public:
    void RunSearch(int Jobs) { TPathSearch::RunSearch(*this, Jobs); }
    void FoundRecord(const TPathSearch&) override {}
};

TBoardValues Dealt(uint32_t Number)
{
    TTextGrid grid;
    DealBoard(grid, Number);
    TBoardValues board{};
    ReadBoard(grid, board);
    return board;
}

const std::vector<TBoardValues>& DealtBoards()
{
    static const std::vector<TBoardValues> boards = [] {
        std::vector<TBoardValues> all;
        for (uint32_t n = 0; n < 1000; ++n)
            all.push_back(Dealt(n));
        return all;
    }();
    return boards;
}

template <class TValue>
TBoardValues BoardOf(TValue Value)
{
    TBoardValues board{};
    for (int32_t c = 0; c < BoardSize; ++c)
        for (int32_t r = 0; r < BoardSize; ++r)
            board[c][r] = Value(c, r);
    return board;
}

// The boards of data/boards, then the heaviest crafted ones of the
// exhaustive search.
const std::vector<TBoardValues>& HardBoards()
{
    static const std::vector<TBoardValues> boards = [] {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(DRAVOSH_HARD_BOARDS))
            if (entry.path().extension() == ".txt")
                files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        std::vector<TBoardValues> all;
        for (const std::filesystem::path& file : files) {
            std::ifstream in(file);
            std::ostringstream text;
            text << in.rdbuf();
            all.push_back(BoardFromText(text.str()));
        }
        all.push_back(CraftedBoard());
        all.push_back(BoardOf([](int32_t c, int32_t r) { return (8 * r + c) % ValueCount; }));
        all.push_back(BoardOf([](int32_t c, int32_t r) { return c < 2 ? 0 : CraftedValue(c, r); }));
        return all;
    }();
    return boards;
}

template <class TRun>
double BestSeconds(int Runs, TRun&& Run)
{
    double best = std::numeric_limits<double>::max();
    for (int i = 0; i < Runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        Run();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

double Median(std::vector<double> Values)
{
    std::sort(Values.begin(), Values.end());
    return Values.empty() ? 0 : Values[Values.size() / 2];
}

double Worst(const std::vector<double>& Values)
{
    return Values.empty() ? 0 : *std::max_element(Values.begin(), Values.end());
}

double Total(const std::vector<double>& Values)
{
    double total = 0;
    for (const double v : Values)
        total += v;
    return total;
}

// The exhaustive search's longest path on one thread.
int32_t Recorded(const TBoardValues& Board, int Jobs)
{
    SilentSearch search;
    search.Board = Board;
    search.RunSearch(Jobs);
    return search.RecordSquareCount();
}

// Both searches on every board of Boards; Jobs 0: every core. The length
// query must give the exhaustive search's length on one thread, or the
// figures mean nothing; the exhaustive search on threads is held to it as
// well (a count of its boards otherwise).
void SideBySide(benchmark::State& State, const std::vector<TBoardValues>& Boards)
{
    const int jobs = State.range(0) == 0 ? JobsForCores(std::numeric_limits<int>::max()) : static_cast<int>(State.range(0));
    std::vector<double> exhaustive, length, ratio;
    int threadsDisagree = 0;
    for (auto _ : State) {
        exhaustive.clear();
        length.clear();
        ratio.clear();
        threadsDisagree = 0;
        for (const TBoardValues& board : Boards) {
            int32_t recorded = 0, found = 0;
            const double e = BestSeconds(3, [&] { recorded = Recorded(board, jobs); });
            const double l = BestSeconds(3, [&] { found = LongestPathSquares(board, jobs); });
            const int32_t truth = jobs == 1 ? recorded : Recorded(board, 1);
            if (found != truth) {
                State.SkipWithError("the length query and the exhaustive search disagree");
                return;
            }
            threadsDisagree += recorded != truth ? 1 : 0;
            exhaustive.push_back(e);
            length.push_back(l);
            ratio.push_back(l / e);
        }
    }
    const auto ms = [](double Seconds) { return Seconds * 1e3; };
    State.counters["jobs"] = jobs;
    State.counters["boards"] = static_cast<double>(Boards.size());
    State.counters["exhaustive_total_ms"] = ms(Total(exhaustive));
    State.counters["length_total_ms"] = ms(Total(length));
    State.counters["speedup_total"] = Total(exhaustive) / Total(length);
    State.counters["exhaustive_median_ms"] = ms(Median(exhaustive));
    State.counters["length_median_ms"] = ms(Median(length));
    State.counters["exhaustive_worst_ms"] = ms(Worst(exhaustive));
    State.counters["length_worst_ms"] = ms(Worst(length));
    State.counters["worst_board_ratio"] = Worst(ratio);
    State.counters["boards_slower"] =
        static_cast<double>(std::count_if(ratio.begin(), ratio.end(), [](double r) { return r > 1; }));
    if (threadsDisagree > 0)
        State.counters["exhaustive_on_threads_disagrees"] = threadsDisagree;
}

void BM_DealtBoards(benchmark::State& State) { SideBySide(State, DealtBoards()); }
void BM_HardBoards(benchmark::State& State) { SideBySide(State, HardBoards()); }

// A random path of up to MostSquares squares (0: none), each step to a
// random neighbour whose value is not on it yet.
std::vector<TPoint> RandomPath(const TBoardValues& Board, std::mt19937& Generator, uint32_t MostSquares)
{
    std::vector<TPoint> path;
    const uint32_t squares = DrawBelow(Generator, MostSquares + 1);
    if (squares == 0)
        return path;
    path.push_back(SquarePoint(static_cast<int32_t>(DrawBelow(Generator, SquareCount))));
    std::vector<bool> used(ValueCount, false);
    used[Board[path[0].X][path[0].Y]] = true;
    while (path.size() < squares) {
        std::vector<TPoint> steps;
        for (const TDirection& d : Directions) {
            const TPoint p{path.back().X + d.DCol, path.back().Y + d.DRow};
            if (InRange(p.X) && InRange(p.Y) && !used[Board[p.X][p.Y]])
                steps.push_back(p);
        }
        if (steps.empty())
            break;
        const TPoint next = steps[DrawBelow(Generator, static_cast<uint32_t>(steps.size()))];
        used[Board[next.X][next.Y]] = true;
        path.push_back(next);
    }
    return path;
}

void ReportTimes(benchmark::State& State, const std::vector<double>& Seconds)
{
    State.counters["hints"] = static_cast<double>(Seconds.size());
    State.counters["median_ms"] = Median(Seconds) * 1e3;
    State.counters["worst_ms"] = Worst(Seconds) * 1e3;
}

// Hints for random paths, the empty one among them, on the dealt boards.
void BM_HintsDealtBoards(benchmark::State& State)
{
    std::vector<double> times;
    for (auto _ : State) {
        times.clear();
        std::mt19937 generator(1);
        for (const TBoardValues& board : DealtBoards())
            for (int i = 0; i < 4; ++i) {
                const std::vector<TPoint> path = RandomPath(board, generator, 12);
                times.push_back(BestSeconds(1, [&] { benchmark::DoNotOptimize(PathHint(board, path)); }));
            }
    }
    ReportTimes(State, times);
}

// Hints on the hard boards: the empty path, and the path of one square on
// every start square (the longest way from it is the heaviest hint there is).
void BM_HintsHardBoards(benchmark::State& State)
{
    std::vector<double> times;
    for (auto _ : State) {
        times.clear();
        for (const TBoardValues& board : HardBoards()) {
            times.push_back(BestSeconds(1, [&] { benchmark::DoNotOptimize(PathHint(board, {})); }));
            for (int32_t s = 0; s < SquareCount; ++s)
                times.push_back(BestSeconds(1, [&] { benchmark::DoNotOptimize(PathHint(board, {SquarePoint(s)})); }));
        }
    }
    ReportTimes(State, times);
}

// The counts of longest paths, one thread or every core.
void Counts(benchmark::State& State, const std::vector<TBoardValues>& Boards)
{
    const int jobs = State.range(0) == 0 ? JobsForCores(std::numeric_limits<int>::max()) : static_cast<int>(State.range(0));
    std::vector<double> times;
    for (auto _ : State) {
        times.clear();
        for (const TBoardValues& board : Boards)
            times.push_back(BestSeconds(1, [&] { benchmark::DoNotOptimize(CountLongestPaths(board, std::numeric_limits<uint64_t>::max(), jobs)); }));
    }
    State.counters["jobs"] = jobs;
    State.counters["boards"] = static_cast<double>(Boards.size());
    State.counters["median_ms"] = Median(times) * 1e3;
    State.counters["worst_ms"] = Worst(times) * 1e3;
    State.counters["total_ms"] = Total(times) * 1e3;
}

void BM_CountDealtBoards(benchmark::State& State) { Counts(State, DealtBoards()); }
void BM_CountHardBoards(benchmark::State& State) { Counts(State, HardBoards()); }

} // namespace

// The argument: threads, 1 or 0 for every core. Wall time throughout.
BENCHMARK(BM_DealtBoards)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HardBoards)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HintsDealtBoards)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HintsHardBoards)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CountDealtBoards)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CountHardBoards)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
