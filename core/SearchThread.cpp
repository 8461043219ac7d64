// The search on a thread of its own.
#include "SearchThread.h"

#include "PathSearch.h"

#include <utility>

class TSearchThread::TListener final : public TSearchListener {
public:
    TListener(TSearchThread& AThread, bool AHold, const TOnRecord& AOnRecord)
        : Thread(AThread), Hold(AHold), OnRecord(AOnRecord)
    {
    }

    void FoundRecord(const TPathSearch& Search) override
    {
        {
            const std::lock_guard<std::mutex> lock(Thread.FMutex);
            if (Thread.FFinishing)
                return;
        }
        if (OnRecord)
            OnRecord(TRecord{Search.MaxDepth, Search.BestPath});
        if (!Hold)
            return;
        std::unique_lock<std::mutex> lock(Thread.FMutex);
        Thread.FWake.wait(lock, [this] { return Thread.FReleased || Thread.FFinishing || Thread.FStop.load(); });
        Thread.FReleased = false;
        if (Thread.FStop)
            throw ESearchStopped();
    }

private:
    TSearchThread& Thread;
    const bool Hold;
    const TOnRecord& OnRecord;
};

TSearchThread::~TSearchThread() { Stop(); }

void TSearchThread::Start(const TBoardValues& Board, int Jobs, bool Hold, TOnRecord OnRecord, TOnEnd OnEnd)
{
    Stop();
    {
        const std::lock_guard<std::mutex> lock(FMutex);
        FReleased = false;
        FFinishing = false;
    }
    FStop = false;
    FThread = std::thread([this, Board, Jobs, Hold, OnRecord = std::move(OnRecord), OnEnd = std::move(OnEnd)] {
        Run(Board, Jobs, Hold, OnRecord, OnEnd);
    });
}

void TSearchThread::Run(TBoardValues Board, int Jobs, bool Hold, const TOnRecord& OnRecord, const TOnEnd& OnEnd)
{
    TPathSearch search;
    search.Board = Board;
    TListener listener(*this, Hold, OnRecord);
    TEnd end;
    try {
        search.RunSearch(listener, Jobs, &FStop);
        end.Final = TRecord{search.MaxDepth, search.BestPath};
        end.Extensions = search.Extensions;
    } catch (const ESearchStopped&) {
        return;
    } catch (...) {
        end.Error = std::current_exception();
    }
    if (!FStop && OnEnd)
        OnEnd(end);
}

void TSearchThread::Release()
{
    {
        const std::lock_guard<std::mutex> lock(FMutex);
        FReleased = true;
    }
    FWake.notify_all();
}

void TSearchThread::Finish()
{
    {
        const std::lock_guard<std::mutex> lock(FMutex);
        FFinishing = true;
    }
    FWake.notify_all();
}

void TSearchThread::Stop()
{
    if (!FThread.joinable())
        return;
    {
        // Under the lock, so that a search about to wait sees it.
        const std::lock_guard<std::mutex> lock(FMutex);
        FStop = true;
    }
    FWake.notify_all();
    FThread.join();
}
