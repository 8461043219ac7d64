// The search beside the window: records handed over in order and held until
// released, Finish to the end without holding, Stop that abandons at once.
#include "BuiltInRecords.h"
#include "CraftedBoard.h"
#include "SearchThread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <functional>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// What a search told, seen from the thread that started it.
class TWatch {
public:
    // The callback keeps a pointer to this watch, so the watch must outlive the search. The tests
    // declare it before the TSearchThread, which is therefore destroyed first. MaxDepth is the
    // last square's index, hence the + 1.
    TSearchThread::TOnRecord OnRecord()
    {
        return [this](const TSearchThread::TRecord& Record) {
            const std::lock_guard<std::mutex> lock(FMutex);
            Squares.push_back(Record.MaxDepth + 1);
            FChanged.notify_all();
        };
    }
    TSearchThread::TOnEnd OnEnd()
    {
        return [this](const TSearchThread::TEnd& End) {
            const std::lock_guard<std::mutex> lock(FMutex);
            Ended = End;
            FChanged.notify_all();
        };
    }
    // Waits (at most 30 s) until Done holds.
    template <class TDone>
    bool WaitFor(TDone Done)
    {
        // Done is called with FMutex held, so it may read Squares and Ended directly, but must not
        // call Seen() or HasEnded(), which would lock the same mutex again. After a timeout the
        // result is whatever Done gives at that point.
        std::unique_lock<std::mutex> lock(FMutex);
        return FChanged.wait_for(lock, 30s, Done);
    }
    std::vector<int> Seen()
    {
        // Returns a copy made under the lock, so the caller can compare it while the search may
        // still be adding to the original.
        const std::lock_guard<std::mutex> lock(FMutex);
        return Squares;
    }
    // Whether the search told of its end, while it may still be telling.
    bool HasEnded()
    {
        const std::lock_guard<std::mutex> lock(FMutex);
        return Ended.has_value();
    }

    // Public for the conditions passed to WaitFor. While a search may still be telling, other code
    // goes through Seen() and HasEnded().
    std::vector<int> Squares;
    std::optional<TSearchThread::TEnd> Ended;

private:
    std::mutex FMutex;
    std::condition_variable FChanged;
};

std::vector<int> BuiltInSquares() { return {std::begin(RecordSquareCounts), std::end(RecordSquareCounts)}; }

} // namespace

TEST(SearchThreadTest, EachRecordIsHeldUntilReleasedAndAllComeInOrder)
{
    for (const int jobs : {1, 4}) {
        SCOPED_TRACE("jobs " + std::to_string(jobs));
        TWatch watch;
        TSearchThread search;
        search.Start(DefaultBoard, jobs, true, watch.OnRecord(), watch.OnEnd());
        for (std::size_t i = 1; i <= BuiltInRecordCount; ++i) {
            // Waits for at least i records, not exactly i: a search that ran ahead then fails at
            // the count below with its message, and not by a timeout here.
            ASSERT_TRUE(watch.WaitFor([&] { return watch.Squares.size() >= i; }));
            // Held: nothing more comes until the release.
            std::this_thread::sleep_for(20ms);
            EXPECT_EQ(watch.Seen().size(), i) << "the search went on without a release";
            search.Release();
        }
        // The last record is held like the others, so the end is told only after the loop's last
        // Release.
        ASSERT_TRUE(watch.WaitFor([&] { return watch.Ended.has_value(); }));
        EXPECT_EQ(watch.Seen(), BuiltInSquares());
        EXPECT_EQ(watch.Ended->Final.MaxDepth + 1, static_cast<int>(FinalRecordSquareCount));
        EXPECT_EQ(watch.Ended->Extensions, BuiltInExtensions);
    }
}

TEST(SearchThreadTest, FinishRunsToTheEndWithoutHoldingOrTellingOfRecords)
{
    TWatch watch;
    TSearchThread search;
    search.Start(DefaultBoard, 4, true, watch.OnRecord(), watch.OnEnd());
    ASSERT_TRUE(watch.WaitFor([&] { return !watch.Squares.empty(); }));
    // The first record is still held here and is never released, so Finish itself has to let the
    // search go on. That is why exactly one record, the one with 12 squares, has been told by the
    // end.
    search.Finish();
    ASSERT_TRUE(watch.WaitFor([&] { return watch.Ended.has_value(); }));
    EXPECT_EQ(watch.Seen(), std::vector<int>{12}) << "records told after Finish";
    EXPECT_EQ(watch.Ended->Final.MaxDepth + 1, static_cast<int>(FinalRecordSquareCount));
}

TEST(SearchThreadTest, StopAbandonsASearchWhereverItIs)
{
    // Held at a record, and in the middle of the heaviest board's search.
    for (const bool held : {true, false}) {
        SCOPED_TRACE(held ? "held at a record" : "computing");
        TWatch watch;
        TSearchThread search;
        // held chooses both the board and whether records are held. In the second round nothing is
        // held, so Stop has to reach threads that are computing.
        search.Start(held ? DefaultBoard : CraftedBoard(), 4, held, watch.OnRecord(), watch.OnEnd());
        if (held)
            ASSERT_TRUE(watch.WaitFor([&] { return !watch.Squares.empty(); }));
        else
            std::this_thread::sleep_for(30ms);
        search.Stop();
        // Leaves time for an end told by mistake to arrive, since the check right after Stop could
        // come too early to see it.
        std::this_thread::sleep_for(50ms);
        EXPECT_FALSE(watch.HasEnded()) << "a stopped search told of its end";
    }
}

TEST(SearchThreadTest, ANewSearchLeavesTheOldOneToStopBesideIt)
{
    // Both watches are declared before the search, so both are still there if the replaced search
    // calls back late.
    TWatch old, fresh;
    TSearchThread search;
    search.Start(CraftedBoard(), 4, false, nullptr, old.OnEnd());
    // Started on the same object with no Stop in between: Start itself has to give up the running
    // search, and the new one must not be kept from its end by the heavy board.
    search.Start(DefaultBoard, 4, false, nullptr, fresh.OnEnd());
    ASSERT_TRUE(fresh.WaitFor([&] { return fresh.Ended.has_value(); }));
    EXPECT_EQ(fresh.Ended->Final.MaxDepth + 1, static_cast<int>(FinalRecordSquareCount));
    EXPECT_FALSE(old.HasEnded()) << "the search that was replaced told of its end";
}

// Where the system has no room for another thread, a search does not start
// and says so; the search that ran before it goes on as if nothing was asked.
TEST(SearchThreadTest, ASearchTheSystemGivesNoThreadSaysSoAndTheOneBeforeGoesOn)
{
    bool refuse = false;
    TSearchThread search(false, [&refuse](std::function<void()> Body) {
        if (refuse)
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        return std::thread(std::move(Body));
    });
    TWatch watch;
    search.Start(DefaultBoard, 2, true, watch.OnRecord(), watch.OnEnd());
    ASSERT_TRUE(watch.WaitFor([&] { return !watch.Squares.empty(); }));
    refuse = true;
    try {
        search.Start(CraftedBoard(), 2, false, nullptr, nullptr);
        ADD_FAILURE() << "a search started without a thread";
    } catch (const ESearchNotStarted& e) {
        EXPECT_STREQ(e.what(), "The search could not start: the system has no room for another thread");
    }
    search.Finish();
    ASSERT_TRUE(watch.WaitFor([&] { return watch.Ended.has_value(); }));
    EXPECT_EQ(watch.Ended->Final.MaxDepth + 1, static_cast<int>(FinalRecordSquareCount));
}
