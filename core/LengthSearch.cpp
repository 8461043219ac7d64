// The exact queries of LengthSearch.h.
//
// What a path can still become depends only on its end and on the squares
// still open to it: those whose value is not on the path (which closes every
// square of the path too). Of the open squares only those the end can reach
// matter, its region, found by a flood fill from the end over open squares.
// Sets of squares are 64-bit words, bit SquareNumber(Col, Row).
//
// Upper bound: the path gains at most one square for each distinct value of
// the region, and only in the piece that one neighbour of the end leads to: it
// cannot come back through the end to try another piece. Two refinements:
// colour parity (the board is coloured like a chessboard and a path
// alternates colours: of n more squares, half rounded up have the colour the
// end has not, and the values found on each colour limit n), and dead ends (a
// square with at most one neighbour among the region and the path's ends can
// only be a path's last square, so of the values found only there, each end
// gains one at most).
//
// Known lengths: every region searched, with its end, goes into a table with
// what its search found: the exact length of the longest way on, or a bound
// on it when the search was cut short because nothing there could beat the
// best path known. The same region is reached again by paths of the same
// values in another order.
//
// The longest path, by branch and bound: a path of more than b squares holds
// more than b of the board's D values, so it holds one of any D - b of them.
// The values are taken one at a time, those whose squares have the fewest
// open neighbours first (fewest paths go through them), and for each square
// of one, the anchor, every path through it is searched, grown both ways from
// it; later anchors leave the earlier ones out, whose paths are all known.
// Once D - b values are taken, every longer path would have met one of them:
// b is the longest. A path that holds every value ends the search at once.
//
// Both ways from the anchor: a path through it is two arms from it, a short
// one S and a long one L (no shorter than S). They grow in turn, L by one
// square and then S by one, so that the two stay balanced; at each balance
// the short arm may end there, and the long one goes on alone from its end,
// the search of known lengths. Each path comes once, and twice when its arms
// are equally long. Counting goes the same way with a fixed length, and
// known counts for the arm that goes on alone.
//
// A board of few paths is searched in full sooner than the bounds pay for
// themselves: the queries first run the exhaustive search itself (the
// engine of SearchEngine.h) while it looks to be done within 400
// microseconds, and its answer stands when it gets to its end; the longest
// path it found is a start for the bounds.
//
// On several threads the search through each anchor is cut into the segments
// of three squares on each arm, and the threads take them in order, sharing
// the longest path known. A query that is over within some thousand steps
// never starts a thread.
#include "LengthSearch.h"

#include "PathSearch.h"
#include "SearchEngine.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <numeric>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

#if defined(_MSC_VER) && !defined(__clang__)
#include <intrin.h>
#endif

namespace {

using TSquareSet = uint64_t;

constexpr TSquareSet TopRow = 0x0101010101010101u;    // row 0 of every column
constexpr TSquareSet BottomRow = 0x8080808080808080u; // row 7 of every column
constexpr TSquareSet EvenSquares = 0xAA55AA55AA55AA55u; // column + row even
constexpr TSquareSet EverySquare = ~TSquareSet{0};

constexpr TSquareSet SquareBit(int32_t Square) { return TSquareSet{1} << Square; }

// The squares next to those of Set: a row up or down in the same column, a
// column left or right in the same row.
constexpr TSquareSet NextTo(TSquareSet Set)
{
    return ((Set << 1) & ~TopRow) | ((Set >> 1) & ~BottomRow) | (Set << 8) | (Set >> 8);
}

// Bit counts without the processor's own instruction, which the program is
// not built to assume.
int32_t CountBits(uint64_t Bits)
{
    Bits = Bits - ((Bits >> 1) & 0x5555555555555555u);
    Bits = (Bits & 0x3333333333333333u) + ((Bits >> 2) & 0x3333333333333333u);
    Bits = (Bits + (Bits >> 4)) & 0x0f0f0f0f0f0f0f0fu;
    return static_cast<int32_t>((Bits * 0x0101010101010101u) >> 56);
}

int32_t CountValues(TValueSet Values)
{
    Values = Values - ((Values >> 1) & 0x55555555u);
    Values = (Values & 0x33333333u) + ((Values >> 2) & 0x33333333u);
    Values = (Values + (Values >> 4)) & 0x0f0f0f0fu;
    return static_cast<int32_t>((Values * 0x01010101u) >> 24);
}

// The lowest square of a set that is not empty.
int32_t LowestSquare(TSquareSet Set)
{
#if defined(_MSC_VER) && !defined(__clang__)
    unsigned long index = 0;
    _BitScanForward64(&index, Set);
    return static_cast<int32_t>(index);
#else
    return __builtin_ctzll(Set);
#endif
}

// The board as the queries read it.
struct TBoardTables {
    std::array<int32_t, SquareCount> Value{};
    std::array<TSquareSet, SquareCount> Around{}; // each square's neighbours
    std::array<TSquareSet, ValueCount> Holding{}; // the squares of each value
    std::array<int32_t, ValueCount> Present{};    // the values on the board, the first PresentCount
    int32_t PresentCount = 0;
    // For each column, the values of the squares of it that a byte selects
    // (bit r: row r): the values of any set of squares in eight lookups.
    std::array<std::array<TValueSet, 256>, BoardSize> ColumnValues{};
    // The squares whose neighbour above, below, to the left or to the right
    // holds another number: a path can step between the two.
    TSquareSet DiffersAbove = 0, DiffersBelow = 0, DiffersLeft = 0, DiffersRight = 0;

    explicit TBoardTables(const TBoardValues& Board)
    {
        for (int32_t s = 0; s < SquareCount; ++s) {
            const TPoint p = SquarePoint(s);
            Value[s] = Board[p.X][p.Y];
            Holding[Value[s]] |= SquareBit(s);
            Around[s] = NextTo(SquareBit(s));
        }
        for (int32_t s = 0; s < SquareCount; ++s) {
            const TPoint p = SquarePoint(s);
            const auto differs = [&](int32_t Col, int32_t Row) {
                return InRange(Col) && InRange(Row) && Board[Col][Row] != Value[s] ? SquareBit(s) : 0;
            };
            DiffersAbove |= differs(p.X, p.Y - 1);
            DiffersBelow |= differs(p.X, p.Y + 1);
            DiffersLeft |= differs(p.X - 1, p.Y);
            DiffersRight |= differs(p.X + 1, p.Y);
        }
        for (int32_t v = 0; v < ValueCount; ++v)
            if (Holding[v] != 0)
                Present[PresentCount++] = v;
        for (int32_t c = 0; c < BoardSize; ++c)
            for (uint32_t rows = 1; rows < 256; ++rows) {
                const int32_t row = LowestSquare(rows);
                ColumnValues[c][rows] = ColumnValues[c][rows & (rows - 1)] | ValueBit(Value[SquareNumber(c, row)]);
            }
    }

    TValueSet ValuesOf(TSquareSet Set) const
    {
        TValueSet values = 0;
        for (int32_t c = 0; c < BoardSize; ++c)
            values |= ColumnValues[c][(Set >> (8 * c)) & 0xff];
        return values;
    }

    // The squares one step of a path away from those of Set: next to one of
    // them and of another number (two squares of the same number are never
    // next to each other on a path).
    TSquareSet StepFrom(TSquareSet Set) const
    {
        return ((Set << 1) & DiffersAbove) | ((Set >> 1) & DiffersBelow) | ((Set << 8) & DiffersLeft) |
               ((Set >> 8) & DiffersRight);
    }

    // The squares of Open that Seed (inside Open) reaches through Open, step
    // by step of a path.
    TSquareSet Flood(TSquareSet Seed, TSquareSet Open) const
    {
        TSquareSet reached = Seed;
        for (;;) {
            const TSquareSet next = (reached | StepFrom(reached)) & Open;
            if (next == reached)
                return reached;
            reached = next;
        }
    }

    // The squares of Set with at least two squares of Set a step away.
    TSquareSet TwoStepsIn(TSquareSet Set) const
    {
        const TSquareSet above = (Set << 1) & DiffersAbove, below = (Set >> 1) & DiffersBelow;
        const TSquareSet left = (Set << 8) & DiffersLeft, right = (Set >> 8) & DiffersRight;
        return (above & below) | (left & right) | ((above | below) & (left | right));
    }

    // Open without the squares of Square's value.
    TSquareSet Without(TSquareSet Open, int32_t Square) const { return Open & ~Holding[Value[Square]]; }
};

// A table of what is known about regions, by region and end, in a power of
// two of slots, each region in one slot by its hash; a new entry takes the
// slot. It starts small, so that a quick query costs little, and grows (its
// entries forgotten) as the search fills it.
template <class TEntry>
class TKnown {
public:
    TEntry& Slot(TSquareSet Region, int32_t End, uint32_t Salt = 0)
    {
        if (++Uses > (std::size_t{2} << Bits) && Bits < MaxBits) {
            Bits = std::min(Bits + 3, MaxBits);
            Entries.clear();
            Uses = 0;
        }
        if (Entries.empty())
            Entries.resize(std::size_t{1} << Bits);
        const uint64_t key = (Region ^ (static_cast<uint64_t>(End + 64 * Salt) * 0x9E3779B97F4A7C15u)) *
                             0xFF51AFD7ED558CCDu;
        return Entries[static_cast<std::size_t>(key >> (64 - Bits))];
    }

private:
    static constexpr int MaxBits = 16;
    int Bits = 10;
    std::size_t Uses = 0;
    std::vector<TEntry> Entries;
};

constexpr uint8_t NoEnd = 0xff;

struct TLengthEntry {
    TSquareSet Region = 0;
    uint8_t End = NoEnd;
    uint8_t Squares = 0; // the way on beyond the end, in squares
    bool Exact = false;  // or else an upper bound
};

struct TCountEntry {
    TSquareSet Region = 0;
    uint64_t Paths = 0;
    uint8_t End = NoEnd;
    uint8_t Squares = 0; // of the ways on that were counted
};

// The end of a search that another thread or the count's cap asked for, and
// of the first stretch of a query on the calling thread, which the threads then
// take over.
struct TQuit {};
struct TOutOfSteps {};

// A segment of a path through an anchor: the long arm's end and the short
// one's (both the anchor while the arms are empty), the squares still open,
// and each arm's squares beyond the anchor. The long arm is as long as the
// short one or one square longer.
struct TSegment {
    int32_t LongEnd = 0;
    int32_t ShortEnd = 0;
    TSquareSet Open = 0;
    int32_t LongArm = 0;
    int32_t ShortArm = 0;

    int32_t Squares() const { return LongArm + ShortArm + 1; }
    bool Balanced() const { return LongArm == ShortArm; }
};

// What the threads of one query share.
struct TShared {
    const TBoardTables& Tables;
    const std::atomic<bool>* Stop;
    std::atomic<bool> Quit{false};  // a thread failed, or the count's cap is reached
    std::atomic<int32_t> Best{0};   // the longest path known, in squares
    // Counting: the length counted, and twice the paths counted so far
    // (a path whose arms are equal comes twice, any other one once, counted
    // twice), against twice the cap.
    int32_t CountSquares = 0;
    std::atomic<uint64_t> Twice{0};
    uint64_t TwiceCap = 0;

    TShared(const TBoardTables& ATables, const std::atomic<bool>* AStop) : Tables(ATables), Stop(AStop) {}

    void Raise(int32_t Squares)
    {
        int32_t best = Best.load(std::memory_order_relaxed);
        while (Squares > best && !Best.compare_exchange_weak(best, Squares, std::memory_order_relaxed)) {
        }
    }
};

// One thread's search, with its own tables of what it knows.
class TWorker {
public:
    explicit TWorker(TShared& AShared) : Shared(AShared), Tables(AShared.Tables) {}

    // The search ends (TOutOfSteps) after about this many more steps; 0: never.
    uint64_t StepLimit = 0;
    uint64_t Steps = 0;

    int32_t Best() const { return Shared.Best.load(std::memory_order_relaxed); }

    // The most squares a path can still gain beyond End with the squares
    // Open: exact when it is more than Alpha, else a bound no more than Alpha.
    int32_t Extend(int32_t End, TSquareSet Open, int32_t Alpha)
    {
        Step();
        const TSquareSet free = Tables.Around[End] & Open;
        if (free == 0)
            return 0;
        TSquareSet region = 0;
        int32_t most = Bound(End, Open, region);
        if (most <= Alpha)
            return most;
        if (most - Alpha <= 1) {
            most = std::min(most, DeadEndBound(region, SquareBit(End), 1));
            if (most <= Alpha)
                return most;
        }
        TLengthEntry& known = Lengths.Slot(region, End);
        const bool same = known.End == End && known.Region == region;
        if (same) {
            if (known.Exact || known.Squares <= Alpha)
                return known.Squares;
            most = std::min<int32_t>(most, known.Squares);
        }
        int32_t best = 0;
        for (TSquareSet f = free; f != 0; f &= f - 1) {
            const int32_t next = LowestSquare(f);
            const int32_t on = 1 + Extend(next, Tables.Without(Open, next), std::max(Alpha, best) - 1);
            best = std::max(best, on);
            if (best >= most)
                break;
        }
        const bool exact = best > Alpha;
        if (!exact)
            best = std::min(best, most);
        // The slot may have gone to another region meanwhile: it is taken anew.
        TLengthEntry& slot = Lengths.Slot(region, End);
        slot.Region = region;
        slot.End = static_cast<uint8_t>(End);
        slot.Squares = static_cast<uint8_t>(best);
        slot.Exact = exact;
        return best;
    }

    // Every path through the segment that could be longer than the best one
    // known; the best one known grows with those found.
    void Grow(const TSegment& Segment)
    {
        Step();
        const int32_t values = Tables.PresentCount;
        if (Segment.Balanced()) {
            // The short arm ends here, the long one goes on alone.
            const int32_t have = Segment.Squares();
            const int32_t alpha = std::max(Best() - have, -1);
            const int32_t on = Extend(Segment.LongEnd, Segment.Open, alpha);
            if (on > alpha)
                Shared.Raise(have + on);
            for (TSquareSet f = Tables.Around[Segment.LongEnd] & Segment.Open; f != 0 && Best() < values; f &= f - 1) {
                const int32_t next = LowestSquare(f);
                const TSquareSet open = Tables.Without(Segment.Open, next);
                // The short arm grows next: it needs a square to go to.
                if ((Tables.Around[Segment.ShortEnd] & open) == 0)
                    continue;
                const TSegment grown{next, Segment.ShortEnd, open, Segment.LongArm + 1, Segment.ShortArm};
                if (MostSquares(grown) > Best())
                    Grow(grown);
            }
        } else {
            for (TSquareSet f = Tables.Around[Segment.ShortEnd] & Segment.Open; f != 0 && Best() < values;
                 f &= f - 1) {
                const int32_t next = LowestSquare(f);
                const TSegment grown{Segment.LongEnd, next, Tables.Without(Segment.Open, next), Segment.LongArm,
                                     Segment.ShortArm + 1};
                if (MostSquares(grown) > Best())
                    Grow(grown);
            }
        }
    }

    // The number of ways on of exactly Squares more squares beyond End.
    uint64_t CountOn(int32_t End, TSquareSet Open, int32_t Squares)
    {
        Step();
        if (Squares == 0)
            return 1;
        const TSquareSet free = Tables.Around[End] & Open;
        if (Squares == 1)
            return static_cast<uint64_t>(CountBits(free));
        if (free == 0)
            return 0;
        TSquareSet region = 0;
        int32_t most = Bound(End, Open, region);
        if (most == Squares)
            most = std::min(most, DeadEndBound(region, SquareBit(End), 1));
        if (most < Squares)
            return 0;
        {
            const TCountEntry& known = Counts.Slot(region, End, static_cast<uint32_t>(Squares));
            if (known.End == End && known.Squares == Squares && known.Region == region)
                return known.Paths;
        }
        uint64_t paths = 0;
        for (TSquareSet f = free; f != 0; f &= f - 1) {
            const int32_t next = LowestSquare(f);
            paths += CountOn(next, Tables.Without(Open, next), Squares - 1);
        }
        TCountEntry& slot = Counts.Slot(region, End, static_cast<uint32_t>(Squares));
        slot.Region = region;
        slot.End = static_cast<uint8_t>(End);
        slot.Squares = static_cast<uint8_t>(Squares);
        slot.Paths = paths;
        return paths;
    }

    // Counts the paths of Shared.CountSquares squares through the segment
    // into Twice (twice their number, as TShared::Twice).
    void CountGrow(const TSegment& Segment)
    {
        Step();
        const int32_t squares = Shared.CountSquares;
        const int32_t have = Segment.Squares();
        if (Segment.Balanced()) {
            FinishCount(Segment);
            // The long arm and then the short one grow: two more squares.
            if (have + 2 > squares)
                return;
            for (TSquareSet f = Tables.Around[Segment.LongEnd] & Segment.Open; f != 0; f &= f - 1) {
                const int32_t next = LowestSquare(f);
                const TSquareSet open = Tables.Without(Segment.Open, next);
                if ((Tables.Around[Segment.ShortEnd] & open) == 0)
                    continue;
                const TSegment grown{next, Segment.ShortEnd, open, Segment.LongArm + 1, Segment.ShortArm};
                if (MostSquares(grown) >= squares)
                    CountGrow(grown);
            }
        } else {
            for (TSquareSet f = Tables.Around[Segment.ShortEnd] & Segment.Open; f != 0; f &= f - 1) {
                const int32_t next = LowestSquare(f);
                const TSegment grown{Segment.LongEnd, next, Tables.Without(Segment.Open, next), Segment.LongArm,
                                     Segment.ShortArm + 1};
                if (MostSquares(grown) >= squares)
                    CountGrow(grown);
            }
        }
    }

    // At a balanced segment: the paths whose short arm ends here.
    void FinishCount(const TSegment& Segment)
    {
        const int32_t on = Shared.CountSquares - Segment.Squares();
        if (on < 0)
            return;
        const uint64_t paths = CountOn(Segment.LongEnd, Segment.Open, on);
        if (paths == 0)
            return;
        // Arms of equal length come twice, once each way round.
        const uint64_t twice = on == 0 ? paths : 2 * paths;
        Twice += twice;
        if (Shared.Twice.fetch_add(twice, std::memory_order_relaxed) + twice >= Shared.TwiceCap) {
            Shared.Quit = true;
            throw TQuit();
        }
    }

    // Twice the paths this worker counted (FinishCount).
    uint64_t Twice = 0;

private:
    TShared& Shared;
    const TBoardTables& Tables;
    TKnown<TLengthEntry> Lengths;
    TKnown<TCountEntry> Counts;

    // Checks every so often whether the search is to end.
    void Step()
    {
        if ((++Steps & 255) != 0)
            return;
        if (Shared.Stop && Shared.Stop->load(std::memory_order_relaxed))
            throw ESearchStopped();
        if (Shared.Quit.load(std::memory_order_relaxed))
            throw TQuit();
        if (StepLimit != 0 && Steps > StepLimit)
            throw TOutOfSteps();
    }

    // The bound of one piece of the region, the path's next square of the
    // colour Next: the values there, and how they lie on the two colours.
    int32_t PieceBound(TSquareSet Piece, TSquareSet Next) const
    {
        const TValueSet near = Tables.ValuesOf(Piece & Next), far = Tables.ValuesOf(Piece & ~Next);
        // Of n more squares, (n + 1) / 2 are of the next square's colour and
        // n / 2 of the other, each of a value of its own.
        return std::min({CountValues(near | far), 2 * CountValues(near), 2 * CountValues(far) + 1});
    }

    // The most squares a path can gain beyond End with the squares Open, and
    // the region: the largest bound of the pieces the end's open neighbours
    // lead to.
    int32_t Bound(int32_t End, TSquareSet Open, TSquareSet& Region) const
    {
        const TSquareSet next = (EvenSquares >> End) & 1 ? ~EvenSquares : EvenSquares;
        Region = 0;
        int32_t most = 0;
        for (TSquareSet free = Tables.Around[End] & Open; free != 0;) {
            const TSquareSet piece = Tables.Flood(free & (0 - free), Open);
            free &= ~piece;
            Region |= piece;
            most = std::max(most, PieceBound(piece, next));
        }
        return most;
    }

    // The dead-end bound of Region for EndCount path ends Ends: every value
    // of a square with two neighbours among the region and the ends, and at
    // most one more for each end of those found only on the others.
    int32_t DeadEndBound(TSquareSet Region, TSquareSet Ends, int32_t EndCount) const
    {
        const TSquareSet inner = Region & Tables.TwoStepsIn(Region | Ends);
        const TValueSet passed = Tables.ValuesOf(inner);
        const int32_t last = CountValues(Tables.ValuesOf(Region & ~inner) & ~passed);
        return CountValues(passed) + std::min(last, EndCount);
    }

    // The most squares a path through the segment can have: its own and one
    // for each value that either end can reach.
    int32_t MostSquares(const TSegment& Segment) const
    {
        const TSquareSet seed = (Tables.Around[Segment.LongEnd] | Tables.Around[Segment.ShortEnd]) & Segment.Open;
        const TSquareSet region = seed != 0 ? Tables.Flood(seed, Segment.Open) : 0;
        const int32_t have = Segment.Squares();
        const int32_t most = have + CountValues(Tables.ValuesOf(region));
        if (most - Best() > 1)
            return most;
        return std::min(most, have + DeadEndBound(region, SquareBit(Segment.LongEnd) | SquareBit(Segment.ShortEnd), 2));
    }
};

// ---- A board of few paths ----

// The exhaustive search itself, for as long as it looks to be done within
// some hundreds of microseconds: on a board of few paths it is done before
// the bounds would pay for themselves. From its start squares done so far it
// foresees its whole time, and stops when that is too long (a dealt board's
// foreseen time is milliseconds, told within a few tens of microseconds); it
// never stops with little left to do. Its checks come at every path of
// StopCheckDepth moves, some 75 moves apart on a dealt board.
class TShortSearch {
public:
    static constexpr int32_t StopCheckDepth = 6;

    explicit TShortSearch(const std::atomic<bool>* AStop) : Stop(AStop), Start(std::chrono::steady_clock::now()) {}

    int32_t LongestMoves = 0;
    int32_t StartSquaresDone = 0;

    void SetRecord(const TSquarePath&, int32_t Depth, TValueSet) { LongestMoves = Depth; }
    void CheckStop()
    {
        // The clock every sixteenth time: on a board of short paths the
        // checks come only a few moves apart.
        if ((++Checks & 15) != 0)
            return;
        if (Stop && Stop->load(std::memory_order_relaxed))
            throw ESearchStopped();
        const auto spent = std::chrono::steady_clock::now() - Start;
        if (spent < FirstLook)
            return;
        const auto foreseen = spent * SquareCount / std::max<int32_t>(StartSquaresDone, 1);
        if (foreseen > MostTime && foreseen - spent > MostLeft)
            throw TOutOfSteps();
    }

private:
    // It goes on while its whole time looks to be no more than MostTime, or
    // what is left no more than MostLeft.
    static constexpr std::chrono::microseconds MostTime{400};
    static constexpr std::chrono::microseconds MostLeft{100};
    static constexpr std::chrono::microseconds FirstLook{20};
    const std::atomic<bool>* Stop;
    std::chrono::steady_clock::time_point Start;
    uint32_t Checks = 0;
};

// Whether the short search gets to its end; either way Found is the longest
// path it found, in squares.
bool ShortSearch(const TBoardValues& Board, const std::atomic<bool>* Stop, int32_t& Found)
{
    const TFlatBoard flat(Board);
    TShortSearch sink(Stop);
    TSearchEngine<TShortSearch> engine(flat, sink);
    bool done = true;
    try {
        engine.SearchEveryStart([&sink](int32_t) { ++sink.StartSquaresDone; });
    } catch (const TOutOfSteps&) {
        done = false;
    }
    Found = sink.LongestMoves > 0 ? PathSquares(sink.LongestMoves) : 0;
    return done;
}

// Whether two neighbouring squares differ: a path of one move exists.
bool HasMove(const TBoardValues& Board)
{
    for (int32_t c = 0; c < BoardSize; ++c)
        for (int32_t r = 0; r < BoardSize; ++r)
            if ((c + 1 < BoardSize && Board[c + 1][r] != Board[c][r]) ||
                (r + 1 < BoardSize && Board[c][r + 1] != Board[c][r]))
                return true;
    return false;
}

// ---- The anchors ----

// The values in the order their squares are taken as anchors: next always
// the one whose squares have the fewest open neighbours, counting 2^n for a
// square with n (a square with more neighbours has far more paths through
// it), the squares of the values taken before closed.
std::vector<int32_t> AnchorOrder(const TBoardTables& Tables)
{
    std::vector<int32_t> order;
    TSquareSet closed = 0;
    uint32_t taken = 0;
    while (static_cast<int32_t>(order.size()) < Tables.PresentCount) {
        int32_t best = -1;
        int32_t bestCost = 0;
        for (int32_t i = 0; i < Tables.PresentCount; ++i) {
            const int32_t v = Tables.Present[i];
            if ((taken & ValueBit(v)) != 0)
                continue;
            int32_t cost = 0;
            for (TSquareSet f = Tables.Holding[v]; f != 0; f &= f - 1)
                cost += 1 << CountBits(Tables.Around[LowestSquare(f)] & ~Tables.Holding[v] & ~closed);
            if (best < 0 || cost < bestCost) {
                best = v;
                bestCost = cost;
            }
        }
        order.push_back(best);
        taken |= ValueBit(best);
        closed |= Tables.Holding[best];
    }
    return order;
}

// One anchor: its square, the place of its value in the anchor order, and
// the squares open to paths through it (the earlier anchors closed).
struct TAnchor {
    int32_t Square;
    int32_t Rank;
    TSquareSet Open;
};

std::vector<TAnchor> Anchors(const TBoardTables& Tables)
{
    std::vector<TAnchor> anchors;
    const std::vector<int32_t> order = AnchorOrder(Tables);
    TSquareSet closed = 0;
    for (std::size_t rank = 0; rank < order.size(); ++rank)
        for (TSquareSet f = Tables.Holding[order[rank]]; f != 0; f &= f - 1) {
            const int32_t square = LowestSquare(f);
            anchors.push_back({square, static_cast<int32_t>(rank), EverySquare & ~Tables.Holding[order[rank]] & ~closed});
            closed |= SquareBit(square);
        }
    return anchors;
}

// ---- The threads ----

// One piece of the work on several threads: a segment through an anchor,
// searched whole (Grow) or only for the paths whose short arm ends there.
struct TTask {
    int32_t Rank; // of the anchor's value
    bool WholeSegment;
    TSegment Segment;
};

// The segments of two squares on each arm from the anchor, and the shorter
// ones, whose short arm ends there, in the order of the search on one thread.
void SplitSegment(const TBoardTables& Tables, const TSegment& Segment, int32_t Rank, std::vector<TTask>& Tasks)
{
    constexpr int32_t SplitSquares = 7;
    if (Segment.Squares() == SplitSquares) {
        Tasks.push_back({Rank, true, Segment});
        return;
    }
    if (Segment.Balanced()) {
        Tasks.push_back({Rank, false, Segment});
        for (TSquareSet f = Tables.Around[Segment.LongEnd] & Segment.Open; f != 0; f &= f - 1) {
            const int32_t next = LowestSquare(f);
            const TSquareSet open = Tables.Without(Segment.Open, next);
            if ((Tables.Around[Segment.ShortEnd] & open) != 0)
                SplitSegment(Tables, {next, Segment.ShortEnd, open, Segment.LongArm + 1, Segment.ShortArm}, Rank, Tasks);
        }
    } else {
        for (TSquareSet f = Tables.Around[Segment.ShortEnd] & Segment.Open; f != 0; f &= f - 1) {
            const int32_t next = LowestSquare(f);
            SplitSegment(Tables,
                         {Segment.LongEnd, next, Tables.Without(Segment.Open, next), Segment.LongArm,
                          Segment.ShortArm + 1},
                         Rank, Tasks);
        }
    }
}

// Runs Work(Worker, Task) for every task on Jobs threads, the calling one
// among them with its own Worker, each of the others with a worker of its own;
// Skip(Task) leaves a task out. The first failure of any of them (but TQuit)
// ends all and is raised here; TQuit alone ends them quietly.
template <class TWork, class TSkip>
void RunTasks(TShared& Shared, TWorker& Caller, int Jobs, const std::vector<TTask>& Tasks, TWork&& Work, TSkip&& Skip)
{
    std::atomic<std::size_t> next{0};
    std::mutex failed;
    std::exception_ptr failure;
    const auto run = [&](TWorker& worker) {
        try {
            for (std::size_t i = next++; i < Tasks.size(); i = next++)
                if (!Skip(Tasks[i]))
                    Work(worker, Tasks[i]);
        } catch (const TQuit&) {
        } catch (...) {
            const std::lock_guard<std::mutex> lock(failed);
            if (!failure)
                failure = std::current_exception();
            Shared.Quit = true;
        }
    };
    // Each worker lives as long as its thread: the caller's counts are added
    // up at the end, the others' here. Neither list grows past what it
    // reserves, so that a worker stays where its thread finds it.
    const std::size_t helpers = std::min(static_cast<std::size_t>(std::max(Jobs - 1, 0)), Tasks.size());
    std::vector<TWorker> workers;
    workers.reserve(helpers);
    std::vector<std::thread> threads;
    threads.reserve(helpers);
    const auto joinAll = [&] {
        for (std::thread& thread : threads)
            thread.join();
    };
    for (std::size_t i = 0; i < helpers; ++i) {
        workers.emplace_back(Shared);
        TWorker& worker = workers.back();
        try {
            threads.emplace_back([&run, &worker] { run(worker); });
        } catch (const std::system_error&) {
            // The system gives no more threads: those that did start and the
            // calling one do the work.
            workers.pop_back();
            break;
        } catch (...) {
            Shared.Quit = true;
            joinAll();
            throw;
        }
    }
    run(Caller);
    joinAll();
    for (const TWorker& worker : workers)
        Caller.Twice += worker.Twice;
    if (failure)
        std::rethrow_exception(failure);
}

// How many steps the calling thread takes alone before threads help: a few
// milliseconds, more than most boards need.
constexpr uint64_t StepsBeforeThreads = 8000;

// The longest path, in squares: the board has a move.
int32_t Longest(TShared& Shared, TWorker& Worker, int Jobs)
{
    const TBoardTables& tables = Shared.Tables;
    const int32_t values = tables.PresentCount;
    Shared.Raise(2);
    const std::vector<TAnchor> anchors = Anchors(tables);
    const auto needed = [&](int32_t Rank) { return Rank < values - Shared.Best.load(std::memory_order_relaxed); };
    std::size_t first = 0; // the first anchor not done
    Worker.StepLimit = Jobs > 1 ? Worker.Steps + StepsBeforeThreads : 0;
    try {
        for (; first < anchors.size() && needed(anchors[first].Rank) && Shared.Best < values; ++first) {
            const TAnchor& a = anchors[first];
            Worker.Grow({a.Square, a.Square, a.Open, 0, 0});
        }
        return Shared.Best;
    } catch (const TOutOfSteps&) {
        // The threads take over from the anchor in hand.
    }
    Worker.StepLimit = 0;
    std::vector<TTask> tasks;
    for (std::size_t i = first; i < anchors.size() && needed(anchors[i].Rank); ++i)
        SplitSegment(tables, {anchors[i].Square, anchors[i].Square, anchors[i].Open, 0, 0}, anchors[i].Rank, tasks);
    RunTasks(
        Shared, Worker, Jobs, tasks,
        [&](TWorker& worker, const TTask& task) {
            if (task.WholeSegment) {
                worker.Grow(task.Segment);
            } else {
                const int32_t have = task.Segment.Squares();
                const int32_t alpha = std::max(worker.Best() - have, -1);
                const int32_t on = worker.Extend(task.Segment.LongEnd, task.Segment.Open, alpha);
                if (on > alpha)
                    Shared.Raise(have + on);
            }
        },
        [&](const TTask& task) { return !needed(task.Rank) || Shared.Best >= values; });
    return Shared.Best;
}

// Twice the number of paths of Shared.CountSquares squares (see TShared::Twice).
void CountPaths(TShared& Shared, TWorker& Worker, int Jobs)
{
    const TBoardTables& tables = Shared.Tables;
    const int32_t values = tables.PresentCount;
    // A path of that length misses values - squares values: it holds one of
    // any values - squares + 1 of them.
    const auto needed = [&](int32_t Rank) { return Rank <= values - Shared.CountSquares; };
    const std::vector<TAnchor> anchors = Anchors(tables);
    std::size_t first = 0;
    uint64_t before = 0; // twice the paths of the anchors done
    Worker.StepLimit = Jobs > 1 ? Worker.Steps + StepsBeforeThreads : 0;
    try {
        for (; first < anchors.size() && needed(anchors[first].Rank); ++first) {
            const TAnchor& a = anchors[first];
            Worker.CountGrow({a.Square, a.Square, a.Open, 0, 0});
            before = Worker.Twice;
        }
        return;
    } catch (const TOutOfSteps&) {
        // The paths of the anchor in hand are counted anew by the threads.
        Shared.Twice -= Worker.Twice - before;
        Worker.Twice = before;
    }
    Worker.StepLimit = 0;
    std::vector<TTask> tasks;
    for (std::size_t i = first; i < anchors.size() && needed(anchors[i].Rank); ++i)
        SplitSegment(tables, {anchors[i].Square, anchors[i].Square, anchors[i].Open, 0, 0}, anchors[i].Rank, tasks);
    RunTasks(
        Shared, Worker, Jobs, tasks,
        [&](TWorker& worker, const TTask& task) {
            if (task.WholeSegment)
                worker.CountGrow(task.Segment);
            else
                worker.FinishCount(task.Segment);
        },
        [](const TTask&) { return false; });
}

// A path from the caller: its squares on the board, each next to the one
// before, no value twice.
void CheckPath(const TBoardValues& Board, const std::vector<TPoint>& Path)
{
    TValueSet used = 0;
    for (std::size_t i = 0; i < Path.size(); ++i) {
        const TPoint p = Path[i];
        if (!InRange(p.X) || !InRange(p.Y))
            throw std::invalid_argument("a square of the path is off the board");
        if (i > 0 && std::abs(p.X - Path[i - 1].X) + std::abs(p.Y - Path[i - 1].Y) != 1)
            throw std::invalid_argument("a square of the path is not next to the one before it");
        const TValueSet bit = ValueBit(Board[p.X][p.Y]);
        if ((used & bit) != 0)
            throw std::invalid_argument("a number is twice on the path");
        used |= bit;
    }
}

} // namespace

int32_t LongestPathSquares(const TBoardValues& Board, int Jobs, const std::atomic<bool>* Stop)
{
    if (!HasMove(Board))
        return 0;
    int32_t found = 0;
    if (ShortSearch(Board, Stop, found))
        return found;
    const TBoardTables tables(Board);
    TShared shared(tables, Stop);
    shared.Raise(found);
    TWorker worker(shared);
    return Longest(shared, worker, Jobs);
}

TPathHint PathHint(const TBoardValues& Board, const std::vector<TPoint>& Path, const std::atomic<bool>* Stop)
{
    CheckPath(Board, Path);
    const TBoardTables tables(Board);
    TShared shared(tables, Stop);
    TWorker worker(shared);
    TPathHint hint;
    if (Path.empty()) {
        if (!HasMove(Board))
            return hint;
        hint.Squares = Longest(shared, worker, 1);
        for (int32_t s = 0; s < SquareCount; ++s)
            if (1 + worker.Extend(s, tables.Without(EverySquare, s), hint.Squares - 2) == hint.Squares)
                hint.Next.push_back(SquarePoint(s));
        return hint;
    }
    // Open: the squares of no value of the path.
    const TSquareSet open = std::accumulate(Path.begin(), Path.end(), EverySquare, [&](TSquareSet Open, TPoint P) {
        return tables.Without(Open, SquareNumber(P.X, P.Y));
    });
    const TPoint last = Path.back();
    const int32_t end = SquareNumber(last.X, last.Y);
    const int32_t on = worker.Extend(end, open, -1);
    hint.Squares = static_cast<int32_t>(Path.size()) + on;
    if (on == 0)
        return hint;
    for (const TDirection& d : Directions) {
        const TPoint p{last.X + d.DCol, last.Y + d.DRow};
        if (!InRange(p.X) || !InRange(p.Y))
            continue;
        const int32_t next = SquareNumber(p.X, p.Y);
        if ((open & SquareBit(next)) != 0 && 1 + worker.Extend(next, tables.Without(open, next), on - 2) == on)
            hint.Next.push_back(p);
    }
    return hint;
}

TLongestPathCount CountLongestPaths(const TBoardValues& Board, uint64_t Cap, int Jobs, const std::atomic<bool>* Stop)
{
    TLongestPathCount count;
    if (!HasMove(Board))
        return count;
    const TBoardTables tables(Board);
    TShared shared(tables, Stop);
    TWorker worker(shared);
    count.Squares = Longest(shared, worker, Jobs);
    shared.CountSquares = count.Squares;
    // Twice the cap, or as near as 64 bits go (no board has that many paths).
    shared.TwiceCap = Cap > std::numeric_limits<uint64_t>::max() / 2 ? std::numeric_limits<uint64_t>::max() : 2 * Cap;
    shared.Quit = false;
    if (Cap == 0) {
        count.Capped = true;
        return count;
    }
    try {
        CountPaths(shared, worker, Jobs);
    } catch (const TQuit&) {
    }
    const uint64_t twice = shared.Twice.load();
    if (twice >= shared.TwiceCap) {
        count.Paths = Cap;
        count.Capped = true;
    } else {
        count.Paths = twice / 2;
    }
    return count;
}

TGrade GradeFromCount(const TLongestPathCount& Count)
{
    if (Count.Squares == 0 || Count.Paths > NormalMostPaths)
        return TGrade::Easy;
    return Count.Paths > HardMostPaths ? TGrade::Normal : TGrade::Hard;
}

TGrade BoardGrade(const TBoardValues& Board, int Jobs, const std::atomic<bool>* Stop)
{
    return GradeFromCount(CountLongestPaths(Board, GradeCountCap, Jobs, Stop));
}

const char* GradeName(TGrade Grade)
{
    switch (Grade) {
    case TGrade::Easy:
        return "Easy";
    case TGrade::Normal:
        return "Normal";
    case TGrade::Hard:
        return "Hard";
    }
    return "Easy";
}
