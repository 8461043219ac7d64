// The search beside the window: TPathSearch on a thread of its own, which
// can hold after each record until the window has shown it, be told to run
// on to its end without holding, or be stopped at once.
#pragma once

#include "Board.h"
#include "PathSearch.h"
#include "SearchEngine.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

// A search that could not start: the system gave it no thread.
class ESearchNotStarted : public std::runtime_error {
public:
    ESearchNotStarted() : std::runtime_error("The search could not start: the system has no room for another thread") {}
};

class TSearchThread {
public:
    using TRecord = TSearchRecord;
    // How a search ended: its last record, its moves, or what stopped it.
    struct TEnd {
        TRecord Final;
        uint64_t Extensions = 0;
        std::exception_ptr Error; // set when the search failed
    };
    using TOnRecord = std::function<void(const TRecord& Record)>;
    using TOnEnd = std::function<void(const TEnd& End)>;

    // Starts a thread that runs Body; std::thread's constructor, or a test's
    // stand-in, which raises std::system_error as the system does when it has
    // no room for another thread.
    using TStarter = std::function<std::thread(std::function<void()> Body)>;

    // A search in the background runs at the system's lowest priority
    // (MakeThisThreadBackground), its workers too.
    explicit TSearchThread(bool Background = false, TStarter Starter = nullptr);
    // Stops a search that still runs.
    ~TSearchThread();
    TSearchThread(const TSearchThread&) = delete;
    TSearchThread& operator=(const TSearchThread&) = delete;

    // Starts searching Board on Jobs threads (raising ESearchNotStarted,
    // changing nothing, when the system gives it no thread); a search that still runs is
    // told to stop and left to end beside it. OnRecord (may be empty) is called at each new record, on
    // the search's thread; with Hold the search then waits until Release(),
    // Finish() or Stop(). OnEnd is called on the search's thread when the
    // search has run to its end or failed, never after Stop().
    void Start(const TBoardValues& Board, int Jobs, bool Hold, TOnRecord OnRecord, TOnEnd OnEnd);
    // The search goes on after the record it holds.
    void Release();
    // The search runs on to its end without holding or telling of records.
    void Finish();
    // Abandons the search and returns once its threads have ended (within
    // a moment: the search looks at the stop often).
    void Stop();

private:
    struct TRun;
    class TListener;
    static void Run(TRun& Run, TBoardValues Board, int Jobs, bool Hold, bool Background, const TOnRecord& OnRecord,
                    const TOnEnd& OnEnd);
    // Joins the searches told to stop that have ended; with Wait, all.
    void Reap(bool Wait);

    const bool FBackground;
    const TStarter FStarter;
    std::unique_ptr<TRun> FRun;
    std::vector<std::unique_ptr<TRun>> FStopping;
};
