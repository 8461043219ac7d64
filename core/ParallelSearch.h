// The longest-path search on several threads: the same records in the same
// order, and the same move count, as the search on one thread.
#pragma once

#include "Board.h"
#include "SearchEngine.h"

#include <atomic>
#include <cstdint>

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

// The same search on the calling thread alone.
uint64_t SearchOnCallingThread(const TBoardValues& Board, TEngineListener& Listener, const std::atomic<bool>* Stop);

// How many threads a search takes to have one for each core of the machine:
// the number of cores (1 when the system does not say), at most Max (which
// is at least 1).
int JobsForCores(int Max);
