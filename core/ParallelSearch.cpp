// The search on several threads: a first pass over the paths of a few moves
// lays out the search order as steps (records of its own, subtrees to search,
// start squares done), a pool of threads searches the subtrees, and the
// calling thread walks the steps in order and takes the records that count.
#include "ParallelSearch.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <future>
#include <thread>
#include <vector>

namespace {

// A path as the engine holds it.
struct TPathState {
    TSquarePath Squares;
    int32_t Depth;
    TValueSet Used;
};

enum class TStepKind { Record, Subtree, StartSquareDone };

// One step of the search order; Index is into the paths of its kind, or the
// start square.
struct TStep {
    TStepKind Kind;
    int32_t Index;
};

// The first pass: the engine stops at SplitDepth and hands each path that can
// go on over as a subtree. The paths that end before it are its own records:
// a path that is not longer than the longest one before it among them cannot
// be a record of the whole search either.
class TSplitter {
public:
    // Deep enough for some thousand subtrees on heavy boards, so that the
    // threads share the work evenly.
    static constexpr int32_t SplitDepth = 3;

    std::vector<TStep> Steps;
    std::vector<TPathState> Records;
    std::vector<TPathState> Subtrees;

    void SetRecord(const TSquarePath& Squares, int32_t Depth, TValueSet Used)
    {
        Steps.push_back({TStepKind::Record, static_cast<int32_t>(Records.size())});
        Records.push_back({Squares, Depth, Used});
    }

    void TakeSubtree(const TSquarePath& Squares, int32_t Depth, TValueSet Used)
    {
        Steps.push_back({TStepKind::Subtree, static_cast<int32_t>(Subtrees.size())});
        Subtrees.push_back({Squares, Depth, Used});
    }
};

// What the search of one subtree found.
struct TSubtreeResult {
    std::vector<TPathState> Records;
    uint64_t Moves = 0;
};

class TSubtreeRecords {
public:
    std::vector<TPathState>& Records;

    void SetRecord(const TSquarePath& Squares, int32_t Depth, TValueSet Used)
    {
        Records.push_back({Squares, Depth, Used});
    }
};

TSubtreeResult SearchSubtree(const TFlatBoard& Board, const TPathState& Start)
{
    TSubtreeResult result;
    TSubtreeRecords sink{result.Records};
    TSearchEngine<TSubtreeRecords> engine(Board, sink);
    engine.Squares = Start.Squares;
    result.Moves = engine.ExtendPath(Start.Squares[Start.Depth], Start.Depth, Start.Used);
    return result;
}

// The threads that search the subtrees, each taking the next one not taken
// yet; the results arrive through one promise per subtree. The threads are
// stopped (after the subtree each is on) and joined when this ends.
class TSubtreeWorkers {
public:
    TSubtreeWorkers(const TFlatBoard& ABoard, const std::vector<TPathState>& ASubtrees,
                    std::vector<std::promise<TSubtreeResult>>& AResults, int Count)
        : Board(ABoard), Subtrees(ASubtrees), Results(AResults)
    {
        try {
            for (int i = 0; i < Count; ++i)
                Threads.emplace_back([this] { Work(); });
        } catch (...) {
            Stop();
            throw;
        }
    }
    ~TSubtreeWorkers() { Stop(); }
    TSubtreeWorkers(const TSubtreeWorkers&) = delete;
    TSubtreeWorkers& operator=(const TSubtreeWorkers&) = delete;

private:
    const TFlatBoard& Board;
    const std::vector<TPathState>& Subtrees;
    std::vector<std::promise<TSubtreeResult>>& Results;
    std::atomic<std::size_t> Next{0};
    std::atomic<bool> Stopping{false};
    std::vector<std::thread> Threads;

    void Work()
    {
        while (!Stopping) {
            const std::size_t i = Next++;
            if (i >= Subtrees.size())
                return;
            try {
                Results[i].set_value(SearchSubtree(Board, Subtrees[i]));
            } catch (...) {
                Results[i].set_exception(std::current_exception());
            }
        }
    }

    void Stop()
    {
        Stopping = true;
        for (std::thread& thread : Threads)
            thread.join();
    }
};

} // namespace

uint64_t SearchOnThreads(const TBoardValues& Board, int Jobs, TSearchListener& Listener)
{
    const TFlatBoard flat(Board);

    TSplitter splitter;
    uint64_t moves = 0;
    {
        TSearchEngine<TSplitter> engine(flat, splitter);
        for (int32_t s = 0; s < SquareCount; ++s) {
            engine.Squares[0] = s;
            moves += engine.ExtendPath(s, 0, StartSet(flat, s));
            splitter.Steps.push_back({TStepKind::StartSquareDone, s});
        }
    }

    std::vector<std::promise<TSubtreeResult>> results(splitter.Subtrees.size());
    std::vector<std::future<TSubtreeResult>> arriving;
    arriving.reserve(results.size());
    for (std::promise<TSubtreeResult>& result : results)
        arriving.push_back(result.get_future());
    const int threads = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(std::max(Jobs, 1)),
                                                               splitter.Subtrees.size()));
    const TSubtreeWorkers workers(flat, splitter.Subtrees, results, threads);

    int32_t best = 0; // the longest path so far in search order
    const auto take = [&](const TPathState& path) {
        if (path.Depth > best) {
            best = path.Depth;
            Listener.FoundRecord(path.Squares, path.Depth, path.Used);
        }
    };
    for (const TStep& step : splitter.Steps) {
        switch (step.Kind) {
        case TStepKind::Record:
            take(splitter.Records[step.Index]);
            break;
        case TStepKind::Subtree: {
            const TSubtreeResult result = arriving[step.Index].get();
            moves += result.Moves;
            for (const TPathState& path : result.Records)
                take(path);
            break;
        }
        case TStepKind::StartSquareDone:
            Listener.StartSquareDone(step.Index);
            break;
        }
    }
    return moves;
}
