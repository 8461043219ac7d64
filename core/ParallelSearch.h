// The longest-path search on several threads: the same records in the same
// order, and the same move count, as the search on one thread.
#pragma once

#include "Board.h"
#include "PathSearch.h"
#include "SearchEngine.h"

#include <cstdint>

// Told of a search's results in search order, on the thread that runs it.
class TSearchListener {
public:
    // A new record: the path Squares[0..Depth], holding the values Used.
    virtual void FoundRecord(const TSquarePath& Squares, int32_t Depth, TValueSet Used) = 0;
    // Every path from this start square (0 to 63 in search order) is done.
    virtual void StartSquareDone(int32_t Square) = 0;

protected:
    ~TSearchListener() = default;
};

// Searches Board on Jobs threads and returns the number of moves made. The
// search is split into the subtrees below the paths of a few moves; each
// subtree is searched on its own with its own records, starting from a length
// that some path before it in search order reaches (0 when none is known yet),
// and its records are taken in search order: a record of a subtree counts
// when it is longer than every path before it in search order. When
// the system starts fewer threads than asked for, the search runs on those
// that started, or on the calling thread alone if none did.
uint64_t SearchOnThreads(const TBoardValues& Board, int Jobs, TSearchListener& Listener);

// TPathSearch that can also run on several threads. The owner sees the same
// as with TPathSearch: ShowRecord() at each record, on the thread that called
// RunSearch, with the fields as they would be on one thread.
template <class TOwner>
class TParallelSearch : public TPathSearch<TOwner> {
public:
    using TPathSearch<TOwner>::RunSearch;

    // Jobs 1 (or less) is the search on the calling thread alone.
    void RunSearch(int Jobs)
    {
        if (Jobs <= 1) {
            RunSearch();
            return;
        }
        const typename TPathSearch<TOwner>::TSearchPhase phase(*this);
        TReport report(*this);
        this->Extensions = SearchOnThreads(this->Board, Jobs, report);
    }

private:
    class TReport final : public TSearchListener {
    public:
        explicit TReport(TParallelSearch& ASearch) : Search(ASearch) {}
        void FoundRecord(const TSquarePath& Squares, int32_t Depth, TValueSet Used) override
        {
            Search.SetRecord(Squares, Depth, Used);
        }
        void StartSquareDone(int32_t Square) override { Search.Owner().StartSquareDone(Square); }

    private:
        TParallelSearch& Search;
    };
};
