// The longest-path search on several threads: the same records in the same
// order, and the same move count, as the search on one thread.
#pragma once

#include "Board.h"
#include "SearchEngine.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>

// What the engine's searches report, in search order, on the thread that runs
// the search.
class TEngineListener {
public:
    // A new record: the path Squares[0..Depth], holding the values Used.
    virtual void FoundRecord(const TSquarePath& Squares, int32_t Depth, TValueSet Used) = 0;
    // Every path from this start square (0 to 63 in search order) is done.
    virtual void StartSquareDone(int32_t Square) = 0;

protected:
    ~TEngineListener() = default;
};

// Searches Board on Jobs threads and returns the number of moves made. The
// search is split into the subtrees below the paths of a few moves; each
// subtree is searched on its own with its own records, starting from a length
// that some path before it in search order reaches (0 when none is known yet),
// and its records are taken in search order: a record of a subtree counts
// when it is longer than every path before it in search order. When
// the system starts fewer threads than asked for, the search runs on those
// that started, or on the calling thread alone if none did. When Stop becomes
// true, the threads search no further subtree and ESearchStopped is raised.
uint64_t SearchOnThreads(const TBoardValues& Board, int Jobs, TEngineListener& Listener,
                         const std::atomic<bool>* Stop);

// The points where the threads of a search on several threads meet, for the
// tests that go through every order in which they can meet on a small board:
// the search calls these only where a subtree is picked, begun, ended or
// taken, never inside a subtree's search. A worker is one of the threads that
// search the subtrees (0 to Workers - 1); the taking thread is the one that
// called the search. Each call may hold its thread for as long as it likes;
// the search's results are the same whatever the order.
class TSearchSchedule {
public:
    // On the taking thread, once the worker threads have started: the number
    // of subtrees and of workers. Every worker that started calls WorkerStarts,
    // which may come before or after this.
    virtual void Begin(std::size_t Subtrees, int Workers) = 0;
    // On a worker, before it picks its first subtree.
    virtual void WorkerStarts(int Worker) = 0;
    // The worker has picked subtree I and is about to read the lengths that
    // the subtrees before it have reached so far.
    virtual void SubtreePicked(int Worker, std::size_t I) = 0;
    // The worker has searched subtree I from Threshold and is about to hand
    // its result over.
    virtual void SubtreeSearched(int Worker, std::size_t I, int32_t Threshold) = 0;
    // On a worker, after its last subtree: it picks no other.
    virtual void WorkerEnds(int Worker) = 0;
    // On the taking thread, before it tells the workers that the paths before
    // subtree I reach MergedBest and takes the result of I.
    virtual void BeforeTake(std::size_t I, int32_t MergedBest) = 0;
    // On the taking thread: it is to wait until Ready() holds, which it does
    // once some subtrees are done. Ready may be called on any thread, while
    // no worker is between two of the calls here.
    virtual void Wait(const std::function<bool()>& Ready) = 0;
    // On the taking thread, when it takes no more results (at the end of the
    // search, or when it ends early): the workers then run to their end.
    virtual void End() = 0;

protected:
    ~TSearchSchedule() = default;
};

// SearchOnThreads(Board, Jobs, Listener, nullptr), its threads meeting as
// Schedule lets them.
uint64_t SearchOnThreadsScheduled(const TBoardValues& Board, int Jobs, TEngineListener& Listener,
                                  TSearchSchedule& Schedule);

// The same search on the calling thread alone.
uint64_t SearchOnCallingThread(const TBoardValues& Board, TEngineListener& Listener, const std::atomic<bool>* Stop);

// How many threads a search takes to have one for each core of the machine:
// the number of cores (1 when the system does not say), at most Max (which
// is at least 1).
int JobsForCores(int Max);
