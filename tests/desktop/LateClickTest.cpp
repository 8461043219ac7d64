// A command clicked while it is greyed out never runs, not even when the click
// falls into the pause after the search's last record, the moment just before
// the commands become usable again. Real clicks on the real window.
#include "DesktopFixture.h"

#include <QElapsedTimer>
#include <QTest>

#include <iostream>
#include <ostream>
#include <sstream>
#include <vector>

using namespace Layout;

namespace {

struct TLateClick {
    const char* Caption;
    int Top;
};

// How a case is named in the list of tests.
void PrintTo(const TLateClick& Click, std::ostream* Out) { *Out << Click.Caption; }

class LateClickTest : public DesktopTest, public testing::WithParamInterface<TLateClick> {
protected:
    struct TFrame {
        qint64 At = 0;
        TWindowState State;
        bool SameNumbers = false;
    };

    // Starts the program, clicks Search and then, as soon as the last record
    // is on the screen with the commands greyed out, clicks the command under
    // test. True when the click was made inside that record's one-second
    // pause: the frame before the record showed was taken less than 900 ms
    // before the click had been sent.
    bool ClickInTheLastPause()
    {
        if (!StartProgram("late-click-" + std::string(GetParam().Caption) + ".log"))
            return false;
        QElapsedTimer clock;
        clock.start();
        ClickButton(SearchTop);
        const TCellSet finalRecord = CellsOf(FinalRecordSquares);
        qint64 notYet = 0; // when the last capture that did not show the last record began
        while (clock.elapsed() < 20000) {
            const qint64 start = clock.elapsed();
            const QImage shot = Shot();
            if (shot.isNull())
                return false;
            const TWindowState s = ReadWindow(shot);
            if (s.Silver == finalRecord && s.Lines == 21 && !s.SearchEnabled && !s.ResetEnabled && !s.RandomEnabled) {
                FPauseGrid = shot.copy(Grid);
                ClickButton(GetParam().Top);
                FClickedAt = clock.elapsed();
                FInPause = FClickedAt - notYet < 900;
                return true;
            }
            notYet = start;
            QTest::qWait(15);
        }
        ADD_FAILURE() << "the last record did not appear within 20 s";
        return false;
    }

    QImage FPauseGrid;
    qint64 FClickedAt = 0;
    bool FInPause = false;
};

} // namespace

TEST_P(LateClickTest, IsIgnored)
{
    // On a busy machine the click may come too late for the pause; try again.
    for (int attempt = 1; attempt <= 3; ++attempt) {
        if (!ClickInTheLastPause())
            return;
        if (FInPause)
            break;
        std::cout << "attempt " << attempt << ": the click came " << FClickedAt
                  << " ms after the click on Search, maybe after the pause; again\n";
        FProgram.reset();
    }
    ASSERT_TRUE(FInPause) << "the click never fell into the last record's pause";

    // From now on every screenshot shows the last record as it was: the same
    // numbers, the same trail, the whole list; once the commands are usable
    // again they stay so (no second search), for 1.5 s after.
    QElapsedTimer clock;
    clock.start();
    std::vector<TFrame> frames;
    qint64 usableSince = -1;
    while (clock.elapsed() < 20000 && (usableSince < 0 || clock.elapsed() - usableSince < 1500)) {
        const QImage shot = Shot();
        ASSERT_FALSE(shot.isNull());
        TFrame f;
        f.At = clock.elapsed();
        f.State = ReadWindow(shot);
        f.SameNumbers = shot.copy(Grid) == FPauseGrid;
        frames.push_back(f);
        if (usableSince < 0 && f.State.AllButtonsEnabled())
            usableSince = f.At;
        if (!f.SameNumbers || f.State.Silver != CellsOf(FinalRecordSquares) || f.State.Lines != 21)
            break;
        QTest::qWait(50);
    }
    Keep(FLastShot, "late-click-" + std::string(GetParam().Caption) + ".png");
    std::ostringstream timeline;
    for (const TFrame& f : frames)
        timeline << "  " << f.At << " ms: " << Describe(f.State) << (f.SameNumbers ? "" : ", other numbers") << "\n";

    const TFrame& last = frames.back();
    EXPECT_TRUE(last.SameNumbers) << "the board changed\n" << timeline.str();
    EXPECT_EQ(last.State.Silver, CellsOf(FinalRecordSquares)) << "the trail changed\n" << timeline.str();
    EXPECT_EQ(last.State.Lines, 21) << "the list changed\n" << timeline.str();
    EXPECT_GE(usableSince, 0) << "the commands never became usable again\n" << timeline.str();
    EXPECT_TRUE(last.State.AllButtonsEnabled()) << "a command is greyed out again\n" << timeline.str();
    EXPECT_TRUE(FProgram->Running());
}

INSTANTIATE_TEST_SUITE_P(ClickedInTheLastPause, LateClickTest,
                         testing::Values(TLateClick{"Reset", ResetTop}, TLateClick{"RandomBoard", RandomTop},
                                         TLateClick{"Search", SearchTop}),
                         [](const testing::TestParamInfo<TLateClick>& I) { return std::string(I.param.Caption); });
