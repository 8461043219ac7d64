// The longest-path search as its owner (the main window) takes it on: the
// search state as the owner's own fields, and each new record reported to the
// owner the moment it is set.
#pragma once

#include "Board.h"
#include "SearchEngine.h"

#include <cstdint>

// At every new record the search calls TOwner::ShowRecord() and goes on only
// when that call has returned; at that moment Depth == MaxDepth,
// Path[0..MaxDepth] == BestPath[0..MaxDepth] and Used holds the path's values.
// The search itself runs on the engine's own compact state (a bit set of used
// values, square numbers); the fields are brought up to date at each record,
// and between searches Used is all false and Depth is 0.
template <class TOwner>
class TPathSearch {
public:
    TBoardValues Board{};
    bool Used[ValueCount]{};
    int32_t Depth = 0;
    int32_t MaxDepth = 0; // 0: no record
    TPath Path{};
    TPath BestPath{}; // entries 0 to MaxDepth are the record, the rest mean nothing
    uint64_t Extensions = 0; // moves made by the last search, for reports

    // Searches Board from every start square, column by column, top to bottom.
    void RunSearch()
    {
        ClearUsed();
        MaxDepth = 0;
        Extensions = 0;
        const TFlatBoard flat(Board);
        TSearchEngine<TPathSearch> engine(flat, *this);
        for (int32_t s = 0; s < SquareCount; ++s) {
            engine.Squares[0] = s;
            Extensions += engine.ExtendPath(s, 0, StartSet(flat, s));
            static_cast<TOwner&>(*this).StartSquareDone(s);
        }
        Depth = 0;
        ClearUsed();
    }

    // Called after the search of each start square (0 to 63 in search order);
    // an owner that shows progress declares its own.
    void StartSquareDone(int32_t) {}

protected:
    friend class TSearchEngine<TPathSearch>;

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
        static_cast<TOwner&>(*this).ShowRecord();
    }
};
