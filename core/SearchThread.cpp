// The search on a thread of its own.
#include "SearchThread.h"

#include "Cpus.h"

#include "PathSearch.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

// One search: its thread and what the window tells it.
struct TSearchThread::TRun {
    std::mutex Mutex; // guards Released and Finishing
    std::condition_variable Wake;
    bool Released = false;
    bool Finishing = false;
    // Atomic because the running search reads it through a pointer, without the mutex.
    std::atomic<bool> Stop{false};
    // Set as the last step of Run, so a join after it is short; the thread must still be joined.
    std::atomic<bool> Ended{false};
    std::thread Thread;

    // Sets Flag (Released, Finishing or Stop) and wakes the search; under
    // the lock, so that a search about to wait sees it.
    template <class TFlag>
    void Tell(TFlag TRun::*Flag)
    {
        {
            const std::lock_guard<std::mutex> lock(Mutex);
            this->*Flag = true;
        }
        // Notified after the lock is let go, so the woken search does not run straight into a held
        // mutex.
        Wake.notify_all();
    }
};

class TSearchThread::TListener final : public TSearchListener {
public:
    TListener(TRun& ARun, bool AHold, const TOnRecord& AOnRecord) : Run(ARun), Hold(AHold), OnRecord(AOnRecord) {}

    void FoundRecord(const TPathSearch& Search) override
    {
        {
            // The lock is dropped before OnRecord is called, so Release or Finish can be called
            // meanwhile without a deadlock.
            const std::lock_guard<std::mutex> lock(Run.Mutex);
            if (Run.Finishing)
                return;
        }
        if (OnRecord)
            OnRecord(TRecord{Search.MaxDepth, Search.BestPath});
        if (!Hold)
            return;
        std::unique_lock<std::mutex> lock(Run.Mutex);
        // The flags are tested before sleeping, so a Release that came during OnRecord is not
        // lost.
        Run.Wake.wait(lock, [this] { return Run.Released || Run.Finishing || Run.Stop.load(); });
        // Uses up the release, so the next record holds again; two releases before this point
        // count as one.
        Run.Released = false;
        if (Run.Stop)
            throw ESearchStopped();
    }

private:
    TRun& Run;
    const bool Hold;
    const TOnRecord& OnRecord;
};

TSearchThread::TSearchThread(bool Background, TStarter Starter)
    : FBackground(Background), FStarter(Starter ? std::move(Starter) : [](std::function<void()> Body) {
          return std::thread(std::move(Body));
      })
{
}

TSearchThread::~TSearchThread()
{
    // Stop joins the current search, Reap those replaced earlier; each thread uses its TRun, so
    // none may outlive it.
    Stop();
    Reap(true);
}

void TSearchThread::Start(const TBoardValues& Board, int Jobs, bool Hold, TOnRecord OnRecord, TOnEnd OnEnd)
{
    Reap(false);
    auto run = std::make_unique<TRun>();
    // Stays valid when the pointer moves to FRun and later to FStopping, since the TRun itself
    // does not move.
    TRun& started = *run;
    try {
        // The thread gets its own copy of the board and owns the callbacks, so nothing of the
        // caller's arguments has to outlive this call.
        started.Thread = FStarter([&started, Board, Jobs, Hold, Background = FBackground, OnRecord = std::move(OnRecord),
                                   OnEnd = std::move(OnEnd)] { Run(started, Board, Jobs, Hold, Background, OnRecord, OnEnd); });
    } catch (const std::system_error&) {
        throw ESearchNotStarted();
    }
    // The search before it, if one still runs, is told to stop and left to
    // end beside it.
    if (FRun) {
        FRun->Tell(&TRun::Stop);
        FStopping.push_back(std::move(FRun));
    }
    FRun = std::move(run);
}

void TSearchThread::Run(TRun& Run, TBoardValues Board, int Jobs, bool Hold, bool Background, const TOnRecord& OnRecord,
                        const TOnEnd& OnEnd)
{
    if (Background)
        MakeThisThreadBackground();
    TPathSearch search;
    search.Board = Board;
    TListener listener(Run, Hold, OnRecord);
    TEnd end;
    try {
        search.RunSearch(listener, Jobs, &Run.Stop);
        end.Final = TRecord{search.MaxDepth, search.BestPath};
        end.Extensions = search.Extensions;
    } catch (const ESearchStopped&) {
        Run.Ended = true;
        return;
    } catch (...) {
        // An exception leaving the thread's function would end the program, so it travels to OnEnd
        // instead.
        end.Error = std::current_exception();
    }
    // The search may reach its end just as a stop arrives, so the flag is looked at once more.
    if (!Run.Stop && OnEnd)
        OnEnd(end);
    Run.Ended = true;
}

void TSearchThread::Release()
{
    if (FRun)
        FRun->Tell(&TRun::Released);
}

void TSearchThread::Finish()
{
    // Finishing is not reset for this run: later records are skipped, and the last one still
    // arrives through OnEnd.
    if (FRun)
        FRun->Tell(&TRun::Finishing);
}

void TSearchThread::Stop()
{
    if (!FRun)
        return;
    FRun->Tell(&TRun::Stop);
    // Waits for a callback in progress too, so none runs after Stop returns. A callback must not
    // call Stop, as it would join its own thread.
    FRun->Thread.join();
    FRun.reset();
}

void TSearchThread::Reap(bool Wait)
{
    const auto ended = [Wait](const std::unique_ptr<TRun>& Run) {
        if (!Wait && !Run->Ended)
            return false;
        Run->Thread.join();
        return true;
    };
    // The predicate joins as it selects; remove_if applies it exactly once to each run, so no
    // thread is joined twice.
    FStopping.erase(std::remove_if(FStopping.begin(), FStopping.end(), ended), FStopping.end());
}
