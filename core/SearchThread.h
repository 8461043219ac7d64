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
#include <vector>

// A record as the search hands it over and the window shows it: MaxDepth
// moves along BestPath[0..MaxDepth]; 0: none.
struct TSearchRecord {
    int32_t MaxDepth = 0;
    TPath BestPath{};

    // Where the square lies on the record: its step, 1 for the start square,
    // or 0 when it is not on it or there is no record.
    int32_t Step(int32_t Col, int32_t Row) const { return PathStep(BestPath, MaxDepth, TPoint{Col, Row}); }
    // The record's squares, 0 when there is none.
    int32_t SquareCount() const { return MaxDepth > 0 ? PathSquares(MaxDepth) : 0; }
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

    TSearchThread();
    // Stops a search that still runs.
    ~TSearchThread();
    TSearchThread(const TSearchThread&) = delete;
    TSearchThread& operator=(const TSearchThread&) = delete;

    // Starts searching Board on Jobs threads; a search that still runs is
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
    static void Run(TRun& Run, TBoardValues Board, int Jobs, bool Hold, const TOnRecord& OnRecord,
                    const TOnEnd& OnEnd);
    // Joins the searches told to stop that have ended; with Wait, all.
    void Reap(bool Wait);

    std::unique_ptr<TRun> FRun;
    std::vector<std::unique_ptr<TRun>> FStopping;
};
