// The search on several threads under every order in which its threads can
// meet, on small boards with ties (paths as long as the record in other
// subtrees, before and after it): the records, one by one, and the move count
// are the plain search's in each order. Whether a path that only ties the
// record is dropped, and whether a subtree starts from a length that no path
// before it reaches, depends on which subtrees are done when another starts;
// running the threads as they come leaves that to the machine, so here they
// take turns, one at a time, at the points TSearchSchedule names, and the
// turns go through every order (or, on the larger boards, many drawn ones).
// Orders that bring the search to the same point alike (the same threads at
// the same points, the same subtrees done, from the same lengths) go on alike
// from there, so each such point is gone on from once.
#include "BoardText.h"
#include "ParallelSearch.h"
#include "PlainSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <ostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// A record as the listener hears of it: its squares and values.
struct TRecordSeen {
    std::vector<TPoint> Squares;
    std::vector<bool> Used;

    bool operator==(const TRecordSeen& Other) const { return Squares == Other.Squares && Used == Other.Used; }
};

std::ostream& operator<<(std::ostream& Out, const TRecordSeen& Record)
{
    Out << Record.Squares.size() << " squares:";
    for (const TPoint p : Record.Squares)
        Out << " (" << p.X + 1 << "," << p.Y + 1 << ")";
    return Out;
}

struct TSearchSeen {
    std::vector<TRecordSeen> Records;
    uint64_t Moves = 0;
};

// The yardstick: the plain search on one thread.
class TPlainRecords : public TPlainSearch<TPlainRecords> {
public:
    std::vector<TRecordSeen> Records;

    void ShowRecord()
    {
        TRecordSeen seen;
        for (int32_t i = 0; i <= MaxDepth; ++i)
            seen.Squares.push_back(BestPath[i]);
        for (int v = 0; v < ValueCount; ++v)
            seen.Used.push_back(Used[v]);
        Records.push_back(seen);
    }
};

TSearchSeen PlainSearchOf(const TBoardValues& Board)
{
    TPlainRecords plain;
    plain.Board = Board;
    plain.RunSearch();
    return {plain.Records, plain.Extensions};
}

class TRecordList final : public TEngineListener {
public:
    std::vector<TRecordSeen> Records;

    void FoundRecord(const TSquarePath& Squares, int32_t Depth, TValueSet Used) override
    {
        TRecordSeen seen;
        for (int32_t i = 0; i <= Depth; ++i)
            seen.Squares.push_back(SquarePoint(Squares[i]));
        for (int v = 0; v < ValueCount; ++v)
            seen.Used.push_back((Used & ValueBit(v)) != 0);
        Records.push_back(seen);
    }
    void StartSquareDone(int32_t) override {}
};

// Which thread takes the next turn, among Options that may: 0 to Options - 1.
// Where() says where the search stands, all its threads held: two orders that
// come to the same Where() go on alike from there, records included.
class TChooser {
public:
    using TWhere = std::function<std::string()>;
    virtual std::size_t Pick(std::size_t Options, const TWhere& Where) = 0;

protected:
    ~TChooser() = default;
};

// Every order, one search after another, depth first: each search makes the
// choices of the one before it up to its last choice that had an option left,
// takes that option, and then always the first. Where a search comes to a
// point where an earlier one stood, everything from there on has been seen:
// it runs to its end without choosing again.
class TEveryOrder final : public TChooser {
public:
    std::size_t Pick(std::size_t Options, const TWhere& Where) override
    {
        if (Position < Trail.size()) {
            if (Options == 1)
                return 0;
            // The same choices so far lead to the same options, or the
            // search does not follow its schedule alone.
            if (Trail[Position].Options != Options)
                Diverged = true;
            return Trail[Position++].Taken;
        }
        if (Coasting || !Seen.insert(Where()).second) {
            Coasting = true;
            return 0;
        }
        if (Options == 1)
            return 0;
        Trail.push_back({0, Options});
        ++Position;
        return 0;
    }

    // On to the next order; false when every order has been run.
    bool Advance()
    {
        Position = 0;
        Coasting = false;
        while (!Trail.empty() && Trail.back().Taken + 1 == Trail.back().Options)
            Trail.pop_back();
        if (Trail.empty())
            return false;
        ++Trail.back().Taken;
        return true;
    }

    bool Diverged = false;
    std::size_t Points() const { return Seen.size(); }

private:
    struct TChoice {
        std::size_t Taken;
        std::size_t Options;
    };
    std::vector<TChoice> Trail;
    std::size_t Position = 0;
    std::set<std::string> Seen;
    bool Coasting = false;
};

// Orders drawn at random from a seed.
class TDrawnOrder final : public TChooser {
public:
    explicit TDrawnOrder(uint32_t Seed) : Generator(Seed) {}
    std::size_t Pick(std::size_t Options, const TWhere&) override
    {
        return static_cast<std::size_t>(DrawBelow(Generator, static_cast<uint32_t>(Options)));
    }

private:
    std::mt19937 Generator;
};

// The threads of one search take turns: one runs at a time, from one point
// of TSearchSchedule to its next, and at each point the chooser says which
// thread runs next among those that can. The taking thread is thread 0 and
// holds the first turn; worker w is thread w + 1.
class TTurns final : public TSearchSchedule {
public:
    explicit TTurns(TChooser& AChooser) : Chooser(AChooser) {}

    // The length each subtree was searched from, in this order.
    std::map<std::size_t, int32_t> Thresholds;
    std::size_t Subtrees = 0;
    // The points in the order the threads came to them, for a message.
    std::string Log;

    void Begin(std::size_t ASubtrees, int Workers) override
    {
        const std::lock_guard<std::mutex> lock(Mutex);
        Subtrees = ASubtrees;
        ExpectedWorkers = Workers;
        Begun = true;
    }
    void WorkerStarts(int Worker) override
    {
        std::unique_lock<std::mutex> lock(Mutex);
        Threads[Worker + 1] = {TState::NotStarted, TAt::Start, 0, 0};
        Arrived.notify_all();
        AwaitTurn(lock, Worker + 1);
    }
    void SubtreePicked(int Worker, std::size_t I) override { Pass(Worker + 1, TState::Waiting, TAt::Picked, I); }
    void SubtreeSearched(int Worker, std::size_t I, int32_t Threshold) override
    {
        Pass(Worker + 1, TState::Waiting, TAt::Searched, I, Threshold);
    }
    void WorkerEnds(int Worker) override { Pass(Worker + 1, TState::Ended, TAt::End, 0); }
    void BeforeTake(std::size_t I, int32_t MergedBest) override
    {
        Pass(0, TState::Waiting, TAt::Take, I, MergedBest);
    }
    void Wait(const std::function<bool()>& Ready) override
    {
        // Waiting for the subtree it was about to take.
        Pass(0, TState::Blocked, TAt::Wait, 0, 0, &Ready);
    }
    void End() override { Pass(0, TState::Ended, TAt::End, 0); }

private:
    enum class TState { NotStarted, Running, Waiting, Blocked, Ended };
    // The point a thread is held at or came from last.
    enum class TAt : char { Start = 'n', Picked = 'p', Searched = 's', Take = 't', Wait = 'w', End = 'e' };
    struct TThread {
        TState State;
        TAt Point;
        std::size_t Subtree;
        int32_t Length; // the threshold at Searched, the longest path so far at Take
    };

    TChooser& Chooser;
    std::mutex Mutex;
    std::condition_variable Arrived; // a worker is at its first point
    std::map<int, TThread> Threads{{0, {TState::Running, TAt::Start, 0, 0}}};
    std::map<int, std::condition_variable> Go; // each thread's: its turn has come
    int Turn = 0;
    int ExpectedWorkers = 0;
    bool Begun = false;
    const std::function<bool()>* ReadyToTake = nullptr;
    // What the threads have handed over: the subtrees whose results are
    // out, and the longest path before the subtree the taking thread is at.
    std::set<std::size_t> Published;
    int32_t Merged = 0;

    // Thread Id, which holds the turn, stops at a point and hands the turn
    // on; unless it has ended, it goes on when the turn is its own again. The
    // taking thread, blocked, can have the turn once Ready().
    void Pass(int Id, TState AState, TAt APoint, std::size_t Subtree, int32_t Length = 0,
              const std::function<bool()>* Ready = nullptr)
    {
        std::unique_lock<std::mutex> lock(Mutex);
        if (Turn != Id)
            Fail("a thread went on without its turn");
        TThread& thread = Threads[Id];
        if (APoint == TAt::Wait)
            Subtree = thread.Subtree;
        // What the step from its last point did.
        if (thread.Point == TAt::Searched)
            Published.insert(thread.Subtree);
        if (thread.Point == TAt::Take)
            Merged = thread.Length;
        if (APoint == TAt::Searched)
            Thresholds[Subtree] = Length;
        thread = {AState, APoint, Subtree, Length};
        Log += (Log.empty() ? "" : " ") + (Id == 0 ? std::string("T") : "W" + std::to_string(Id)) + ":" +
               static_cast<char>(APoint) + (APoint == TAt::End ? "" : std::to_string(Subtree));
        if (AState == TState::Blocked)
            ReadyToTake = Ready;
        // Before the first choice, every worker is at its first point: the
        // options do not depend on how fast the system starts them.
        Arrived.wait(lock, [&] { return Begun && static_cast<int>(Threads.size()) == ExpectedWorkers + 1; });
        std::vector<int> options;
        bool notStartedOffered = false;
        for (const auto& [id, other] : Threads) {
            switch (other.State) {
            case TState::Waiting:
                options.push_back(id);
                break;
            case TState::NotStarted:
                // The workers that have not run yet are alike: one of them
                // stands for all.
                if (!notStartedOffered)
                    options.push_back(id);
                notStartedOffered = true;
                break;
            case TState::Blocked:
                if ((*ReadyToTake)())
                    options.push_back(id);
                break;
            case TState::Running:
            case TState::Ended:
                break;
            }
        }
        if (options.empty()) {
            for (const auto& [id, other] : Threads)
                if (other.State != TState::Ended)
                    Fail("no thread can go on, and not all have ended");
            Turn = -1;
            return;
        }
        Turn = options[Chooser.Pick(options.size(), [this] { return Where(); })];
        Go[Turn].notify_one();
        if (AState != TState::Ended)
            AwaitTurn(lock, Id);
    }

    void AwaitTurn(std::unique_lock<std::mutex>& Lock, int Id)
    {
        Go[Id].wait(Lock, [&] { return Turn == Id; });
        Threads[Id].State = TState::Running;
    }

    // Where the search stands: each thread's point (the workers, which are
    // alike, in any order), the subtrees' thresholds, what has been handed
    // over. The subtrees' results follow from their thresholds, and what the
    // taking thread has taken from where it is.
    std::string Where() const
    {
        std::vector<std::string> workers;
        std::string taker;
        for (const auto& [id, thread] : Threads) {
            std::string point = static_cast<char>(thread.Point) + std::to_string(thread.Subtree) + "/" +
                                std::to_string(thread.Length);
            if (id == 0)
                taker = point;
            else
                workers.push_back(point);
        }
        std::sort(workers.begin(), workers.end());
        std::string where = taker + " |";
        for (const std::string& w : workers)
            where += " " + w;
        where += " | merged " + std::to_string(Merged) + " | out";
        for (const std::size_t i : Published)
            where += " " + std::to_string(i);
        where += " | from";
        for (const auto& [i, threshold] : Thresholds)
            where += " " + std::to_string(i) + ":" + std::to_string(threshold);
        return where;
    }

    // A search that has lost its way cannot be let go on: its threads wait
    // for turns that would never come.
    [[noreturn]] static void Fail(const char* What)
    {
        std::fprintf(stderr, "SearchInterleavingTest: %s\n", What);
        std::abort();
    }
};

struct TOrderRun {
    TSearchSeen Seen;
    std::size_t Subtrees = 0;
    std::vector<int32_t> Thresholds; // of each subtree
    std::string Log;
};

TOrderRun RunInOrder(const TBoardValues& Board, int Jobs, TChooser& Chooser)
{
    TTurns turns(Chooser);
    TRecordList records;
    TOrderRun run;
    run.Seen.Moves = SearchOnThreadsScheduled(Board, Jobs, records, turns);
    run.Seen.Records = records.Records;
    for (const auto& [i, threshold] : turns.Thresholds)
        run.Thresholds.push_back(threshold);
    run.Subtrees = turns.Subtrees;
    run.Log = turns.Log;
    return run;
}

// The first difference from the plain search, or "" when there is none.
std::string Difference(const TSearchSeen& Plain, const TSearchSeen& Seen)
{
    std::ostringstream out;
    if (Seen.Moves != Plain.Moves)
        out << Seen.Moves << " moves, not " << Plain.Moves << "; ";
    for (std::size_t i = 0; i < std::max(Plain.Records.size(), Seen.Records.size()); ++i) {
        if (i < Plain.Records.size() && i < Seen.Records.size() && Plain.Records[i] == Seen.Records[i])
            continue;
        out << "record " << i + 1 << ": ";
        if (i < Seen.Records.size())
            out << Seen.Records[i];
        else
            out << "none";
        out << ", not ";
        if (i < Plain.Records.size())
            out << Plain.Records[i];
        else
            out << "none";
        break;
    }
    return out.str();
}

std::string Thresholds(const std::vector<int32_t>& Thresholds)
{
    std::string text;
    for (const int32_t t : Thresholds)
        text += (text.empty() ? "" : " ") + std::to_string(t);
    return text;
}

std::string OrderText(const TOrderRun& Run)
{
    return "subtrees searched from " + Thresholds(Run.Thresholds) + "; the threads' points in turn (T the taking thread, "
           "Wn a worker; p picked, s searched, t take, w wait, e end): " + Run.Log;
}

// A board whose search splits into a few subtrees, with paths as long as the
// record in other subtrees. The subtrees are the paths of three moves that
// can go on; each board is 0 outside its top left corner, so that only a few
// paths there are long.
struct TTieBoard {
    const char* Name;
    const char* Text;
};

const TTieBoard TieBoards[] = {
    // Row 1 holds six values, each once: the path along it, left to right
    // (5 moves), is the first subtree's; two subtrees of 4 moves follow, then
    // the same path backwards from its right end, as long: the longer first,
    // the equal later.
    {"longer_first_equal_later",
     "2 3 5 4 1 0 0 0\n"
     "2 5 5 4 5 0 0 0\n"
     "0 0 0 0 0 0 0 0\n"
     "0 0 0 0 0 0 0 0\n"
     "0 0 0 0 0 0 0 0\n"
     "0 0 0 0 0 0 0 0\n"
     "0 0 0 0 0 0 0 0\n"
     "0 0 0 0 0 0 0 0\n"},
    // Down column 1 and on to (2,1): the subtrees reach 4, 4, 5 and 5 moves,
    // each length first in one subtree and then again in the next: the
    // equal earlier (a tie with the record that a longer path then beats),
    // and the equal later.
    {"equal_earlier_then_longer",
     "2 5 7 0 0 0 0 0\n"
     "7 7 7 0 0 0 0 0\n"
     "6 7 3 0 0 0 0 0\n"
     "3 7 7 0 0 0 0 0\n"
     "0 0 0 0 0 0 0 0\n"
     "0 0 0 0 0 0 0 0\n"
     "0 0 0 0 0 0 0 0\n"
     "0 0 0 0 0 0 0 0\n"},
    // 4, 5, 5 and 4 moves: the record's path and the same path backwards in
    // the subtrees right after each other, then a shorter one.
    {"equal_right_after",
     "2 2 7 2 0 0 0 0\n"
     "6 2 5 2 0 0 0 0\n"
     "4 2 2 5 0 0 0 0\n"
     "0 0 0 0 0 0 0 0\n"
     "0 0 0 0 0 0 0 0\n"
     "0 0 0 0 0 0 0 0\n"
     "0 0 0 0 0 0 0 0\n"
     "0 0 0 0 0 0 0 0\n"},
    // Five subtrees: 5, 4, 4, 5 and 5 moves, the longer first and two equal
    // later.
    {"longer_first_two_equal_later",
     "3 4 1 4 4 0 0 0\n"
     "3 3 2 2 2 0 0 0\n"
     "2 2 3 2 5 0 0 0\n"
     "3 2 5 2 2 0 0 0\n"
     "0 0 0 0 0 0 0 0\n"
     "0 0 0 0 0 0 0 0\n"
     "0 0 0 0 0 0 0 0\n"
     "0 0 0 0 0 0 0 0\n"},
    // Five subtrees: 4, 5, 5, 4 and 5 moves, the equal both right after the
    // record and after a shorter subtree.
    {"equal_after_and_after_shorter",
     "4 5 1 2 5 0 0 0\n"
     "4 5 2 1 2 0 0 0\n"
     "3 5 5 2 3 0 0 0\n"
     "0 0 0 0 0 0 0 0\n"
     "0 0 0 0 0 0 0 0\n"
     "0 0 0 0 0 0 0 0\n"
     "0 0 0 0 0 0 0 0\n"
     "0 0 0 0 0 0 0 0\n"},
};

struct TOrderCase {
    TTieBoard Board;
    int Jobs;
};

std::ostream& operator<<(std::ostream& Out, const TOrderCase& Case)
{
    return Out << Case.Board.Name << " on " << Case.Jobs << " threads";
}

std::vector<TOrderCase> OrderCases()
{
    std::vector<TOrderCase> cases;
    for (const TTieBoard& board : TieBoards)
        for (int jobs : {2, 3})
            cases.push_back({board, jobs});
    // Four threads for four subtrees: every subtree can start before any
    // other is done.
    cases.push_back({TieBoards[0], 4});
    cases.push_back({TieBoards[1], 4});
    return cases;
}

class SearchInterleavingTest : public ::testing::TestWithParam<TOrderCase> {};

TEST_P(SearchInterleavingTest, EveryOrderSetsThePlainSearchesRecordsAndMoves)
{
    const TBoardValues board = BoardFromText(GetParam().Board.Text);
    const TSearchSeen plain = PlainSearchOf(board);
    TEveryOrder every;
    std::size_t orders = 0;
    std::set<std::vector<int32_t>> thresholds;
    do {
        const TOrderRun run = RunInOrder(board, GetParam().Jobs, every);
        ++orders;
        // A few subtrees, so that the orders are few enough to go through.
        ASSERT_GE(run.Subtrees, 2u);
        ASSERT_LE(run.Subtrees, 6u);
        thresholds.insert(run.Thresholds);
        const std::string difference = Difference(plain, run.Seen);
        // The first order that goes wrong is enough to tell.
        ASSERT_EQ(difference, "") << "order " << orders << ": " << OrderText(run);
    } while (every.Advance());
    EXPECT_FALSE(every.Diverged) << "the same turns did not always lead to the same points";
    // The orders matter: in some the subtrees start from other lengths than
    // in others.
    EXPECT_GE(thresholds.size(), 2u);
    RecordProperty("orders", static_cast<int>(orders));
    RecordProperty("thresholds", static_cast<int>(thresholds.size()));
}

INSTANTIATE_TEST_SUITE_P(TieBoards, SearchInterleavingTest, ::testing::ValuesIn(OrderCases()),
                         [](const ::testing::TestParamInfo<TOrderCase>& Info) {
                             return std::string(Info.param.Board.Name) + "_jobs_" + std::to_string(Info.param.Jobs);
                         });

// Boards with too many subtrees to go through every order: many orders drawn
// at random instead, the same ones in every run.
struct TDrawnCase {
    const char* Name;
    TBoardValues Board;
    int Orders; // for each number of threads
};

std::ostream& operator<<(std::ostream& Out, const TDrawnCase& Case) { return Out << Case.Name; }

std::vector<TDrawnCase> DrawnCases()
{
    TBoardValues diagonals{};
    for (int32_t c = 0; c < BoardSize; ++c)
        for (int32_t r = 0; r < BoardSize; ++r)
            diagonals[c][r] = (c + r) % 9;
    return {
        // 30 subtrees, of 4 to 7 moves, that tie the record 10 times.
        {"corner_of_thirty_subtrees",
         BoardFromText("3 5 2 7 0 0 0 0\n"
                       "1 7 7 7 0 0 0 0\n"
                       "8 7 2 2 0 0 0 0\n"
                       "7 9 7 8 0 0 0 0\n"
                       "0 0 0 0 0 0 0 0\n"
                       "0 0 0 0 0 0 0 0\n"
                       "0 0 0 0 0 0 0 0\n"
                       "0 0 0 0 0 0 0 0\n"),
         300},
        // Hundreds of subtrees: more than the workers look back on and than
        // the taking thread waits for at a time.
        {"built_in", DefaultBoard, 20},
        {"diagonals_mod_9", diagonals, 20},
    };
}

class SearchInterleavingDrawnTest : public ::testing::TestWithParam<TDrawnCase> {};

TEST_P(SearchInterleavingDrawnTest, DrawnOrdersSetThePlainSearchesRecordsAndMoves)
{
    const TSearchSeen plain = PlainSearchOf(GetParam().Board);
    for (int jobs : {2, 3, 5}) {
        for (int order = 1; order <= GetParam().Orders; ++order) {
            TDrawnOrder drawn(static_cast<uint32_t>(jobs * 100000 + order));
            const TOrderRun run = RunInOrder(GetParam().Board, jobs, drawn);
            ASSERT_EQ(Difference(plain, run.Seen), "") << jobs << " threads, order " << order << ": " << OrderText(run);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, SearchInterleavingDrawnTest, ::testing::ValuesIn(DrawnCases()),
                         [](const ::testing::TestParamInfo<TDrawnCase>& Info) { return std::string(Info.param.Name); });

} // namespace
