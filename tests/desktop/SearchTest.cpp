// Search on the real window: each record of the built-in board shown in the
// list and as a trail, with the real one-second pauses; Reset and Random Board
// clicked meanwhile do nothing; the final 20-square trail; Reset clears it.
#include "DesktopFixture.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>
#include <vector>

using namespace Layout;

namespace {

// The lengths of the built-in board's records, in the order they are found.
const std::vector<int> RecordLengths(std::begin(RecordSquareCounts), std::end(RecordSquareCounts));

// One screenshot taken while the search runs.
struct TFrame {
    qint64 Start = 0, End = 0; // ms after the click, before and after the capture
    TWindowState State;
};

std::string Timeline(const std::vector<TFrame>& Frames)
{
    std::ostringstream o;
    for (const TFrame& f : Frames)
        o << "  " << f.Start << "-" << f.End << " ms: " << Describe(f.State) << "\n";
    return o.str();
}

} // namespace

TEST_F(DesktopTest, SearchShowsEachRecordAndResetClearsThem)
{
    ASSERT_TRUE(StartProgram("search-program.log"));
    // The board has the keyboard focus at start-up, and its frame with it;
    // the click on Search takes the focus, so the board is compared without.
    ASSERT_EQ(TakeFocusOffTheBoard(), "");
    const QImage before = Shot();
    Keep(before, "search-before.png");
    ExpectPlainBoard(before, "before the search");
    ASSERT_EQ(ListMarks(before), 0) << "the list box should be empty before the search";

    QElapsedTimer clock;
    clock.start();
    ClickButton(SearchTop);

    // Screenshots every ~150 ms, 20 s at most, until the search has ended:
    // the Search button looked disabled and is usable again, or the last
    // record's trail has stayed for 1.5 s with the whole list beside it (5 s
    // without); and the list has stopped changing.
    const TCellSet finalRecord = CellsOf(FinalRecordSquares);
    std::vector<TFrame> frames;
    std::set<int> kept;
    bool sawDisabledLook = false, clickedDuringSearch = false;
    qint64 finalSince = -1; // when the last record's trail was first seen, -1 while it is not shown
    for (qint64 next = 0;; next += 150) {
        QTest::qWait(static_cast<int>(std::max<qint64>(0, next - clock.elapsed())));
        TFrame f;
        f.Start = clock.elapsed();
        const QImage shot = Shot();
        ASSERT_FALSE(shot.isNull()) << Timeline(frames);
        f.End = clock.elapsed();
        f.State = ReadWindow(shot);

        const int count = f.State.SilverCount();
        if (count > 0 && kept.insert(count).second)
            Keep(shot, "search-" + std::to_string(count) + ".png");
        if (!f.State.SearchEnabled)
            sawDisabledLook = true;
        if (f.State.Silver != finalRecord)
            finalSince = -1;
        else if (finalSince < 0)
            finalSince = f.Start;
        const qint64 finalFor = finalSince < 0 ? -1 : f.Start - finalSince;
        const bool ended = (sawDisabledLook && f.State.SearchEnabled) ||
                           (finalFor >= 1500 && f.State.Lines == 21) || finalFor >= 5000;
        const bool settled = !frames.empty() && frames.back().State.SameAs(f.State);
        frames.push_back(f);
        if ((ended && settled) || clock.elapsed() >= 20000)
            break;
        ASSERT_TRUE(FProgram->Running()) << "the program ended during the search\n" << Timeline(frames);

        // With a record on the board, try Reset and Random Board: while the
        // search runs they must do nothing.
        if (!clickedDuringSearch && count > 0 && count < 20) {
            clickedDuringSearch = true;
            ClickButton(ResetTop);
            ClickButton(RandomTop);
        }
    }
    Keep(FLastShot, "search-final.png");
    const std::string timeline = Timeline(frames);
    std::cout << "What the screenshots showed after the click on Search:\n" << timeline;

    // Never a cell that is neither white nor silver, nor one without its number.
    for (const TFrame& f : frames) {
        EXPECT_EQ(f.State.OtherCells, 0) << "at " << f.Start << " ms";
        EXPECT_EQ(f.State.CellsWithNumbers, Cols * Rows) << "at " << f.Start << " ms";
    }

    // During each pause the list shows the record that the grid shows: a
    // header and a line for each silver square. (A screenshot taken just as
    // a record is being drawn may catch the list and the grid apart, so only
    // screenshots that the next one agrees with count.)
    for (std::size_t i = 0; i + 1 < frames.size(); ++i) {
        const TWindowState& f = frames[i].State;
        if (f.SilverCount() > 0 && f.SameAs(frames[i + 1].State)) {
            EXPECT_EQ(f.Lines, f.SilverCount() + 1) << "at " << frames[i].Start << " ms";
        }
    }
    EXPECT_TRUE(sawDisabledLook) << "Search never looked disabled during the search";

    // The records one after another, each longer than the one before, and no
    // gap without a trail once the first was shown (so Reset did nothing).
    std::vector<int> counts;
    bool gap = false;
    for (const TFrame& f : frames) {
        const int n = f.State.SilverCount();
        if (n == 0 && !counts.empty())
            gap = true;
        if (n > 0 && (counts.empty() || counts.back() != n))
            counts.push_back(n);
    }
    std::string seen;
    for (int n : counts)
        seen += std::to_string(n) + " ";
    std::cout << "Trail lengths seen, in order: " << seen << "\n";
    EXPECT_FALSE(gap) << "the trail went away during the search\n" << timeline;
    EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end()) &&
                std::adjacent_find(counts.begin(), counts.end()) == counts.end())
        << "the trail should only grow: " << seen;
    for (int n : counts)
        EXPECT_NE(std::find(RecordLengths.begin(), RecordLengths.end(), n), RecordLengths.end())
            << "a trail of " << n << " squares is none of the board's records";
    const auto intermediate = std::count_if(counts.begin(), counts.end(), [](int n) { return n != 20; });
    EXPECT_GE(intermediate, 3) << "expected to see at least three records before the last: " << seen;
    ASSERT_FALSE(counts.empty()) << "no trail appeared\n" << timeline;
    EXPECT_EQ(counts.back(), static_cast<int>(FinalRecordSquareCount)) << seen;
    for (const TFrame& f : frames) {
        if (f.State.SilverCount() == 12) {
            EXPECT_EQ(f.State.Silver, CellsOf(FirstRecordSquares))
                << "the first record's squares: " << CellList(f.State.Silver);
        }
    }

    // The one-second pauses are real: the last record comes after five of them.
    const auto firstFinal = std::find_if(frames.begin(), frames.end(),
                                         [&](const TFrame& f) { return f.State.Silver == finalRecord; });
    ASSERT_NE(firstFinal, frames.end()) << "the last record never appeared\n" << timeline;
    ASSERT_NE(firstFinal, frames.begin());
    const qint64 notYet = std::prev(firstFinal)->Start; // it appeared after this capture began...
    const qint64 shown = firstFinal->End;               // ...and before this one ended
    std::cout << "The last record appeared between " << notYet << " and " << shown << " ms after the click; "
              << "the screenshots ended at " << frames.back().End << " ms.\n";
    // The click was sent after the clock started, so this holds whenever the
    // pauses are real, however slowly the screenshots come.
    EXPECT_GE(shown, 5000) << "the search went too fast for five one-second pauses";

    // At the end: exactly the last record's squares silver, the list complete
    // with a header and one line per square, every button usable.
    const TWindowState last = frames.back().State;
    EXPECT_EQ(last.Silver, finalRecord) << "silver: " << CellList(last.Silver)
                                        << "\nexpected: " << CellList(finalRecord);
    EXPECT_EQ(last.Lines, 21) << "the list box should show a header and one line per square\n" << timeline;
    EXPECT_TRUE(last.AllButtonsEnabled()) << Describe(last);

    // Reset: every cell white again and the list empty.
    ClickButton(ResetTop);
    (void)QTest::qWaitFor(
        [this] {
            const QImage shot = Shot();
            return ReadWindow(shot).SilverCount() == 0 && ListMarks(shot) == 0;
        },
        5000);
    const QImage afterReset = FLastShot;
    Keep(afterReset, "reset.png");
    ExpectPlainBoard(afterReset, "after Reset");
    EXPECT_TRUE(afterReset.copy(Grid) == before.copy(Grid))
        << "after Reset the grid should look as it did before the search: the same board, all white";
    EXPECT_EQ(ListMarks(afterReset), 0) << "the list box should be empty after Reset";
    const TWindowState s = ReadWindow(afterReset);
    EXPECT_TRUE(s.AllButtonsEnabled()) << Describe(s);
}
