// The longest-path search as its owner (the main window) takes it on: the
// search state as the owner's own fields, and each new record reported to the
// owner the moment it is set.
#pragma once

#include "Board.h"
#include "SearchEngine.h"

#include <cstdint>
#include <type_traits>
#include <utility>

// What an owner of the search provides, checked when the search is compiled
// for it: it derives from TPathSearch<TOwner> and has
// - void ShowRecord(), always: called at every new record, and the search goes
//   on only when it has returned; at that moment Depth == MaxDepth,
//   Path[0..MaxDepth] == BestPath[0..MaxDepth] and Used holds the path's
//   values;
// - void StartSquareDone(int32_t Square), optional: called after the search of
//   each start square (0 to 63 in search order); an owner that shows progress
//   declares its own, the others get the one below, which does nothing.
template <class TOwner, class = void>
struct TShowsRecords : std::false_type {};
template <class TOwner>
struct TShowsRecords<TOwner, std::void_t<decltype(std::declval<TOwner&>().ShowRecord())>> : std::true_type {};

template <class TOwner, class = void>
struct THearsOfStartSquares : std::false_type {};
template <class TOwner>
struct THearsOfStartSquares<TOwner, std::void_t<decltype(std::declval<TOwner&>().StartSquareDone(int32_t{}))>>
    : std::true_type {};

// The search itself runs on the engine's own compact state (a bit set of used
// values, square numbers); the fields are brought up to date at each record,
// and between searches Used is all false and Depth is 0.
template <class TOwner>
class TPathSearch {
public:
    TBoardValues Board{};
    bool Used[ValueCount]{};
    int32_t Depth = 0;    // moves of the current path
    int32_t MaxDepth = 0; // moves of the record; 0: no record
    TPath Path{};
    TPath BestPath{}; // entries 0 to MaxDepth are the record, the rest mean nothing
    uint64_t Extensions = 0; // moves made by the last search, for reports

    // Searches Board from every start square, column by column, top to bottom.
    void RunSearch()
    {
        const TSearchPhase phase(*this);
        const TFlatBoard flat(Board);
        TSearchEngine<TPathSearch> engine(flat, *this);
        Extensions = engine.SearchEveryStart([this](int32_t Square) { Owner().StartSquareDone(Square); });
    }

    // The owner's default: nothing to do after a start square.
    void StartSquareDone(int32_t) {}

    // Where the square lies on the record path: its step, 1 for the start
    // square, or 0 when it is not on the path or there is no record.
    int32_t RecordStep(int32_t Col, int32_t Row) const
    {
        if (MaxDepth > 0)
            for (int32_t i = 0; i <= MaxDepth; ++i)
                if (BestPath[i] == TPoint{Col, Row})
                    return PathSquares(i);
        return 0;
    }

    // The record's squares, 0 when there is no record.
    int32_t RecordSquareCount() const { return MaxDepth > 0 ? PathSquares(MaxDepth) : 0; }

protected:
    // The engine reports its records here, and checks that it can.
    friend class TSearchEngine<TPathSearch>;
    template <class, class>
    friend struct TTakesRecords;

    // The state before a search (no record yet, no moves made, Used all
    // false) and, when this ends however the search ended, after it: Depth 0
    // and Used all false.
    class TSearchPhase {
    public:
        explicit TSearchPhase(TPathSearch& ASearch) : Search(ASearch)
        {
            Search.ClearUsed();
            Search.MaxDepth = 0;
            Search.Extensions = 0;
        }
        ~TSearchPhase()
        {
            Search.Depth = 0;
            Search.ClearUsed();
        }
        TSearchPhase(const TSearchPhase&) = delete;
        TSearchPhase& operator=(const TSearchPhase&) = delete;

    private:
        TPathSearch& Search;
    };

    TOwner& Owner()
    {
        static_assert(std::is_base_of_v<TPathSearch, TOwner>, "the owner derives from TPathSearch<TOwner>");
        static_assert(TShowsRecords<TOwner>::value, "the owner shows each record: void ShowRecord()");
        static_assert(THearsOfStartSquares<TOwner>::value, "StartSquareDone takes the start square's number");
        return static_cast<TOwner&>(*this);
    }

    void ClearUsed()
    {
        for (bool& used : Used)
            used = false;
    }

    // The engine's record: the fields as the owner expects them, then the
    // notification. Only the record's own entries are copied.
    void SetRecord(const TSquarePath& Squares, int32_t ADepth, TValueSet AUsed)
    {
        Depth = ADepth;
        MaxDepth = ADepth;
        for (int32_t i = 0; i <= ADepth; ++i) {
            Path[i] = SquarePoint(Squares[i]);
            BestPath[i] = Path[i];
        }
        for (int v = 0; v < ValueCount; ++v)
            Used[v] = (AUsed & ValueBit(v)) != 0;
        Owner().ShowRecord();
    }
};
