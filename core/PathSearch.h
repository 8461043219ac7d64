// The longest-path search: the search state as plain fields, and one
// listener that is told of each new record the moment it is set.
#pragma once

#include "Board.h"
#include "SearchEngine.h"

#include <atomic>
#include <cstdint>
#include <stdexcept>

class TPathSearch;

// Told of a search's results in search order, on the thread that runs the
// search; the search goes on only when a call has returned.
class TSearchListener {
public:
    // A new record. At that moment Search.Depth == Search.MaxDepth,
    // Search.Path[0..MaxDepth] == Search.BestPath[0..MaxDepth] and Used holds
    // the path's values.
    virtual void FoundRecord(const TPathSearch& Search) = 0;
    // Every path from this start square (0 to 63 in search order) is done.
    virtual void StartSquareDone(int32_t Square);

protected:
    ~TSearchListener() = default;
};

// What a search raises when it was told to stop before its end.
class ESearchStopped : public std::runtime_error {
public:
    ESearchStopped() : std::runtime_error("The search was stopped") {}
};

// The search state. The search itself runs on the engine's own compact state
// (a bit set of used values, square numbers); the fields are brought up to
// date at each record, and between searches Used is all false and Depth is 0.
class TPathSearch {
public:
    TBoardValues Board{};
    bool Used[ValueCount]{};
    int32_t Depth = 0;    // moves of the current path
    int32_t MaxDepth = 0; // moves of the record; 0: no record
    TPath Path{};
    TPath BestPath{}; // entries 0 to MaxDepth are the record, the rest mean nothing
    uint64_t Extensions = 0; // moves made by the last search

    // Searches Board from every start square, column by column, top to
    // bottom, on Jobs threads (1 or less: the calling thread alone), and
    // tells Listener of each record and start square in search order, on the
    // calling thread. The records and the move count are the same for every
    // Jobs. When Stop becomes true the search ends soon after, raising
    // ESearchStopped.
    void RunSearch(TSearchListener& Listener, int Jobs = 1, const std::atomic<bool>* Stop = nullptr);

    // Where the square lies on the record path: its step, 1 for the start
    // square, or 0 when it is not on the path or there is no record.
    int32_t RecordStep(int32_t Col, int32_t Row) const;
    // The record's squares, 0 when there is no record.
    int32_t RecordSquareCount() const { return MaxDepth > 0 ? PathSquares(MaxDepth) : 0; }

private:
    class TReport;
};

// Where Square lies on the path of MaxDepth moves: as TPathSearch::RecordStep.
int32_t PathStep(const TPath& Path, int32_t MaxDepth, TPoint Square);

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
