// The longest-path search: the engine's records as the search state's fields.
#include "PathSearch.h"

#include "ParallelSearch.h"

void TSearchListener::StartSquareDone(int32_t) {}

// The engine's reports, turned into the fields and passed on.
class TPathSearch::TReport final : public TEngineListener {
public:
    TReport(TPathSearch& ASearch, TSearchListener& AListener) : Search(ASearch), Listener(AListener) {}

    void FoundRecord(const TSquarePath& Squares, int32_t ADepth, TValueSet AUsed) override
    {
        Search.Depth = ADepth;
        Search.MaxDepth = ADepth;
        for (int32_t i = 0; i <= ADepth; ++i) {
            Search.Path[i] = SquarePoint(Squares[i]);
            Search.BestPath[i] = Search.Path[i];
        }
        for (int v = 0; v < ValueCount; ++v)
            Search.Used[v] = (AUsed & ValueBit(v)) != 0;
        Listener.FoundRecord(Search);
    }
    void StartSquareDone(int32_t Square) override { Listener.StartSquareDone(Square); }

private:
    TPathSearch& Search;
    TSearchListener& Listener;
};

namespace {

// The state before a search (no record yet, no moves made, Used all false)
// and, when this ends however the search ended, after it: Depth 0 and Used
// all false.
class TSearchPhase {
public:
    explicit TSearchPhase(TPathSearch& ASearch) : Search(ASearch)
    {
        ClearUsed();
        Search.MaxDepth = 0;
        Search.Extensions = 0;
    }
    ~TSearchPhase()
    {
        Search.Depth = 0;
        ClearUsed();
    }
    TSearchPhase(const TSearchPhase&) = delete;
    TSearchPhase& operator=(const TSearchPhase&) = delete;

private:
    void ClearUsed()
    {
        for (bool& used : Search.Used)
            used = false;
    }
    TPathSearch& Search;
};

} // namespace

void TPathSearch::RunSearch(TSearchListener& Listener, int Jobs, const std::atomic<bool>* Stop)
{
    const TSearchPhase phase(*this);
    TReport report(*this, Listener);
    Extensions = Jobs <= 1 ? SearchOnCallingThread(Board, report, Stop) : SearchOnThreads(Board, Jobs, report, Stop);
}

int32_t PathStep(const TPath& Path, int32_t MaxDepth, TPoint Square)
{
    if (MaxDepth > 0)
        for (int32_t i = 0; i <= MaxDepth; ++i)
            if (Path[i] == Square)
                return PathSquares(i);
    return 0;
}

int32_t TPathSearch::RecordStep(int32_t Col, int32_t Row) const { return PathStep(BestPath, MaxDepth, TPoint{Col, Row}); }
