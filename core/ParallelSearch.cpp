// The search on several threads: a first pass over the paths of a few moves
// lays out the search order as steps (records of its own, subtrees to search,
// start squares done), a pool of threads searches the subtrees, and the
// calling thread walks the steps in order and takes the records that count.
//
// A subtree's search needs a record threshold only to leave out paths that
// could not be records anyway: any length that some path before the subtree
// in search order reaches will do, 0 included. Each subtree starts from the
// longest path known before it when its search begins (from the first pass
// and from the subtrees before it that are done), so that it spends less time
// on record tests; which ones are done by then depends on the timing, but not
// what is printed: every record of the whole search is longer than that
// threshold, so its subtree reports it, and the walk in search order drops
// the rest.
//
// Which subtrees are done when another starts depends on the timing, so the
// threads meet at a few points (a subtree picked, searched, taken) that a
// schedule can hold them at: the tests run a small search through every
// order in which its threads can meet there (TSearchSchedule in
// ParallelSearch.h). The search for the window and the solver takes a
// schedule whose calls are empty, so that it compiles to what it would be
// without them; none of them is inside the search of a subtree.
#include "ParallelSearch.h"

#include "PathSearch.h"

#include "Cpus.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <system_error>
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
    // For each subtree, the longest path of this pass before it.
    std::vector<int32_t> LongestBefore;

    void SetRecord(const TSquarePath& Squares, int32_t Depth, TValueSet Used)
    {
        Steps.push_back({TStepKind::Record, static_cast<int32_t>(Records.size())});
        Records.push_back({Squares, Depth, Used});
    }

    void TakeSubtree(const TSquarePath& Squares, int32_t Depth, TValueSet Used)
    {
        Steps.push_back({TStepKind::Subtree, static_cast<int32_t>(Subtrees.size())});
        Subtrees.push_back({Squares, Depth, Used});
        LongestBefore.push_back(Records.empty() ? 0 : Records.back().Depth);
    }
};

// What the search of one subtree found.
struct TSubtreeResult {
    std::vector<TPathState> Records;
    uint64_t Moves = 0;
    std::exception_ptr Error; // what stopped its search, if anything did
};

void ThrowIfStopped(const std::atomic<bool>* Stop)
{
    if (Stop && Stop->load(std::memory_order_relaxed))
        throw ESearchStopped();
}

// The stop hook of the engine's sinks here (SearchEngine.h): the check at a
// depth deep enough that it costs nothing beside the search, shallow enough
// that a search told to stop ends within a moment on the heaviest boards.
struct TStopHook {
    const std::atomic<bool>* Stop;

    static constexpr int32_t StopCheckDepth = 8;
    void CheckStop() const { ThrowIfStopped(Stop); }
};

class TSubtreeRecords : public TStopHook {
public:
    std::vector<TPathState>& Records;

    void SetRecord(const TSquarePath& Squares, int32_t Depth, TValueSet Used)
    {
        Records.push_back({Squares, Depth, Used});
    }
};

// Its records longer than Threshold, and its longest path (or Threshold).
TSubtreeResult SearchSubtree(const TFlatBoard& Board, const TPathState& Start, int32_t Threshold, int32_t& Longest,
                             const std::atomic<bool>* Stop)
{
    TSubtreeResult result;
    // Never so (a subtree starts at SplitDepth), but said here so that the compiler
    // knows that the indices into the path stay inside it.
    if (Start.Depth < 0 || Start.Depth + 2 > MaxPathMoves)
        return result;
    TSubtreeRecords sink{{Stop}, result.Records};
    TSearchEngine<TSubtreeRecords> engine(Board, sink);
    engine.Squares = Start.Squares;
    engine.BestDepth = Threshold;
    result.Moves = engine.ExtendPath(Start.Squares[Start.Depth], Start.Depth, Start.Used);
    Longest = engine.BestDepth;
    return result;
}

// How the threads of a search meet (TSearchSchedule in ParallelSearch.h).
// The search as it runs for the window and the solver: the threads run as
// they come, and the calls below are empty and compile to nothing.
struct TFreeRunning {
    static void Begin(std::size_t, int) {}
    static void WorkerStarts(int) {}
    static void SubtreePicked(int, std::size_t) {}
    static void SubtreeSearched(int, std::size_t, int32_t) {}
    static void WorkerEnds(int) {}
    static void BeforeTake(std::size_t, int32_t) {}
    template <class TReady>
    static void Wait(std::unique_lock<std::mutex>& Lock, std::condition_variable& Arrived, TReady Ready)
    {
        Arrived.wait(Lock, Ready);
    }
    static void End() {}
};

// The search as a test orders it: each point passed on to its schedule.
struct TScheduled {
    TSearchSchedule& Schedule;

    void Begin(std::size_t Subtrees, int Workers) const { Schedule.Begin(Subtrees, Workers); }
    void WorkerStarts(int Worker) const { Schedule.WorkerStarts(Worker); }
    void SubtreePicked(int Worker, std::size_t I) const { Schedule.SubtreePicked(Worker, I); }
    void SubtreeSearched(int Worker, std::size_t I, int32_t Threshold) const
    {
        Schedule.SubtreeSearched(Worker, I, Threshold);
    }
    void WorkerEnds(int Worker) const { Schedule.WorkerEnds(Worker); }
    void BeforeTake(std::size_t I, int32_t MergedBest) const { Schedule.BeforeTake(I, MergedBest); }
    // The schedule does the waiting, without the lock, so that the workers it
    // lets run can hand their results over; Ready takes the lock itself.
    template <class TReady>
    void Wait(std::unique_lock<std::mutex>& Lock, std::condition_variable&, TReady Ready) const
    {
        std::mutex& mutex = *Lock.mutex();
        Lock.unlock();
        Schedule.Wait([&] {
            const std::lock_guard<std::mutex> relock(mutex);
            return Ready();
        });
        Lock.lock();
    }
    void End() const { Schedule.End(); }
};

// The threads that search the subtrees, each taking the next one not taken
// yet, and the hand-over of their results to the thread that takes them in
// search order. The threads are stopped (after the subtree each is on) and
// joined when this ends. They meet as TSchedule lets them.
template <class TSchedule>
class TSubtreeWorkers {
public:
    TSubtreeWorkers(const TFlatBoard& ABoard, const TSplitter& ASplit, int Count, const std::atomic<bool>* AStop,
                    const TSchedule& ASchedule)
        : Board(ABoard), Split(ASplit), StopAsked(AStop), Schedule(ASchedule), Results(ASplit.Subtrees.size()),
          Longest(ASplit.Subtrees.size()), Done(ASplit.Subtrees.size(), false)
    {
        try {
            // The workers of a search in the background are in the background too.
            const bool background = BackgroundThread();
            for (int i = 0; i < Count; ++i)
                Threads.emplace_back([this, background, i] {
                    if (background)
                        MakeThisThreadBackground();
                    Schedule.WorkerStarts(i);
                    Work(i);
                    Schedule.WorkerEnds(i);
                });
        } catch (const std::system_error&) {
            // The system gives no more threads (a limit on memory, say): the
            // ones that did start do the work.
        } catch (...) {
            Stop();
            throw;
        }
        Schedule.Begin(Split.Subtrees.size(), static_cast<int>(Threads.size()));
    }
    ~TSubtreeWorkers() { Stop(); }
    std::size_t Started() const { return Threads.size(); }
    TSubtreeWorkers(const TSubtreeWorkers&) = delete;
    TSubtreeWorkers& operator=(const TSubtreeWorkers&) = delete;

    // The result of subtree I, once it is there; MergedBest is the longest
    // path of everything before it in search order.
    TSubtreeResult Take(std::size_t I, int32_t MergedBest)
    {
        Schedule.BeforeTake(I, MergedBest);
        Merged.store(MergedBest, std::memory_order_relaxed);
        {
            std::unique_lock<std::mutex> lock(Mutex);
            if (DonePrefix <= I) {
                // Woken only when a whole batch of subtrees is done: few
                // wake-ups, each of which would cost the searching threads
                // some speed.
                WaitFor = std::min(I + Batch, Results.size());
                Schedule.Wait(lock, Arrived, [&] { return DonePrefix >= WaitFor; });
            }
        }
        TSubtreeResult result = std::move(Results[I]);
        if (result.Error)
            std::rethrow_exception(result.Error);
        return result;
    }

private:
    // How many of the subtrees just before one are asked for their longest
    // path when it starts.
    static constexpr std::size_t LookBack = 64;
    // How many subtrees the taking thread waits for at a time.
    static constexpr std::size_t Batch = 64;

    const TFlatBoard& Board;
    const TSplitter& Split;
    // Set from outside when the whole search is to stop (may be null).
    const std::atomic<bool>* StopAsked;
    TSchedule Schedule;
    std::vector<TSubtreeResult> Results;
    // The longest path of each subtree that is done (with its threshold), else 0.
    std::vector<std::atomic<int32_t>> Longest;
    // The longest path of all that the taking thread has taken.
    std::atomic<int32_t> Merged{0};
    std::atomic<std::size_t> Next{0};
    std::atomic<bool> Stopping{false};
    std::mutex Mutex; // guards Done, DonePrefix and WaitFor
    std::condition_variable Arrived;
    std::vector<bool> Done;
    std::size_t DonePrefix = 0; // every subtree before it is done
    std::size_t WaitFor = 0;    // the taking thread waits until DonePrefix reaches it
    std::vector<std::thread> Threads; // last: started when everything else is ready

    void Work(int Worker)
    {
        while (!Stopping) {
            const std::size_t i = Next++;
            if (i >= Split.Subtrees.size())
                return;
            Schedule.SubtreePicked(Worker, i);
            // Every path that these lengths come from lies before subtree i:
            // the taking thread has not gone past it, since it is not done.
            int32_t threshold = std::max(Split.LongestBefore[i], Merged.load(std::memory_order_relaxed));
            for (std::size_t j = i > LookBack ? i - LookBack : 0; j < i; ++j)
                threshold = std::max(threshold, Longest[j].load(std::memory_order_relaxed));
            int32_t longest = 0; // stays 0 when the search of the subtree is stopped
            try {
                // Once the search is to stop, the subtrees left are done at
                // once, each with the stop as its result, so that the taking
                // thread is not kept waiting for them.
                ThrowIfStopped(StopAsked);
                Results[i] = SearchSubtree(Board, Split.Subtrees[i], threshold, longest, StopAsked);
            } catch (...) {
                Results[i].Error = std::current_exception();
            }
            Schedule.SubtreeSearched(Worker, i, threshold);
            Longest[i].store(longest, std::memory_order_relaxed);
            const std::lock_guard<std::mutex> lock(Mutex);
            Done[i] = true;
            const bool waiting = DonePrefix < WaitFor;
            while (DonePrefix < Done.size() && Done[DonePrefix])
                ++DonePrefix;
            if (waiting && DonePrefix >= WaitFor)
                Arrived.notify_one();
        }
    }

    void Stop()
    {
        // The taking thread takes nothing more: under a schedule, the workers
        // now run to their end without it.
        Schedule.End();
        Stopping = true;
        for (std::thread& thread : Threads)
            thread.join();
    }
};

// The engine's records straight to the listener.
class TListenerRecords : public TStopHook {
public:
    TEngineListener& Listener;

    void SetRecord(const TSquarePath& Squares, int32_t Depth, TValueSet Used)
    {
        Listener.FoundRecord(Squares, Depth, Used);
    }
};

uint64_t SearchFlatOnCallingThread(const TFlatBoard& Board, TEngineListener& Listener, const std::atomic<bool>* Stop)
{
    TListenerRecords sink{{Stop}, Listener};
    TSearchEngine<TListenerRecords> engine(Board, sink);
    return engine.SearchEveryStart([&](int32_t Square) {
        ThrowIfStopped(Stop);
        Listener.StartSquareDone(Square);
    });
}

// The search on Jobs threads, its threads meeting as Schedule lets them.
template <class TSchedule>
uint64_t SearchSplit(const TBoardValues& Board, int Jobs, TEngineListener& Listener, const std::atomic<bool>* Stop,
                     const TSchedule& Schedule)
{
    const TFlatBoard flat(Board);

    TSplitter splitter;
    uint64_t moves = 0;
    {
        TSearchEngine<TSplitter> engine(flat, splitter);
        moves = engine.SearchEveryStart(
            [&](int32_t Square) { splitter.Steps.push_back({TStepKind::StartSquareDone, Square}); });
    }

    const int threads = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(std::max(Jobs, 1)),
                                                               splitter.Subtrees.size()));
    TSubtreeWorkers<TSchedule> workers(flat, splitter, threads, Stop, Schedule);
    if (threads > 0 && workers.Started() == 0)
        return SearchFlatOnCallingThread(flat, Listener, Stop);

    int32_t best = 0; // the longest path so far in search order
    const auto take = [&](const TPathState& path) {
        if (path.Depth > best) {
            best = path.Depth;
            Listener.FoundRecord(path.Squares, path.Depth, path.Used);
        }
    };
    for (const TStep& step : splitter.Steps) {
        ThrowIfStopped(Stop);
        switch (step.Kind) {
        case TStepKind::Record:
            take(splitter.Records[step.Index]);
            break;
        case TStepKind::Subtree: {
            const TSubtreeResult result = workers.Take(static_cast<std::size_t>(step.Index), best);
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

} // namespace

uint64_t SearchOnCallingThread(const TBoardValues& Board, TEngineListener& Listener, const std::atomic<bool>* Stop)
{
    const TFlatBoard flat(Board);
    return SearchFlatOnCallingThread(flat, Listener, Stop);
}

uint64_t SearchOnThreads(const TBoardValues& Board, int Jobs, TEngineListener& Listener,
                         const std::atomic<bool>* Stop)
{
    return SearchSplit(Board, Jobs, Listener, Stop, TFreeRunning{});
}

uint64_t SearchOnThreadsScheduled(const TBoardValues& Board, int Jobs, TEngineListener& Listener,
                                  TSearchSchedule& Schedule)
{
    return SearchSplit(Board, Jobs, Listener, nullptr, TScheduled{Schedule});
}

int JobsForCores(int Max) { return std::clamp(UsableCpus(), 1, std::max(Max, 1)); }
