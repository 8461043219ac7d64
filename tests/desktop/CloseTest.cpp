// Closing the window ends the program normally, status 0, however the close
// comes: the window system's close request (a window manager's close button),
// that request while a message box is open, that request sent right behind a
// click on Print Grid (the box opens before the request is handled), or
// another X client destroying the window (xdotool windowclose). During a
// search the search is abandoned: the window goes within a second of the
// close (of the message box's end, while a box holds it).
#include "DesktopFixture.h"

#include <QElapsedTimer>
#include <QTest>

#include <ostream>

using namespace Layout;

namespace {

enum class TCloseBy { Request, RequestWhileAMessageIsOpen, RequestRightAfterPrintGrid, DestroyingTheWindow };

struct TCloseCase {
    const char* Name;
    TCloseBy By;
    bool DuringSearch;
};

// How a case is named in the list of tests.
void PrintTo(const TCloseCase& Case, std::ostream* Out) { *Out << Case.Name; }

class CloseTest : public DesktopTest, public testing::WithParamInterface<TCloseCase> {};

} // namespace

TEST_P(CloseTest, EndsTheProgram)
{
    const TCloseCase& c = GetParam();
    TXLaunch launch;
    // No print service to reach: Print Grid shows a message.
    launch.SetEnv = {{"CUPS_SERVER", Artefact("no-print-server.sock")}};
    launch.UnsetEnv = {"PRINTER", "LPDEST"};
    ASSERT_TRUE(StartProgram("close-" + std::string(c.Name) + ".log", launch));
    const qint64 pid = FProgram->Pid();

    QElapsedTimer clock;
    clock.start();
    if (c.DuringSearch) {
        ClickButton(SearchTop);
        ASSERT_TRUE(QTest::qWaitFor([this] { return State().SilverCount() > 0; }, 10000))
            << "no record appeared after Search";
    }
    if (c.By == TCloseBy::RequestWhileAMessageIsOpen) {
        // During a search the click waits for the next record's event handling.
        ClickButton(PrintTop);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !MessageBoxes().empty(); }, 10000))
            << "no message box appeared after Print Grid without a printer";
    }

    if (c.By == TCloseBy::RequestRightAfterPrintGrid) {
        // Both wait for the program together (during a search, for the next
        // record's event handling): the click opens the message box, and the
        // close request is handled while the box is open.
        ClickButton(PrintTop);
        ASSERT_EQ(X.RequestClose(FWindow), "");
        ASSERT_TRUE(QTest::qWaitFor([this] { return !MessageBoxes().empty() || !FProgram->Running(); }, 10000))
            << "no message box appeared after Print Grid without a printer";
    } else if (c.By == TCloseBy::DestroyingTheWindow) {
        ASSERT_EQ(X.DestroyFromOutside(FWindow), "");
    } else {
        ASSERT_EQ(X.RequestClose(FWindow), "");
    }
    qint64 closedAt = clock.elapsed();
    if (c.By == TCloseBy::RequestWhileAMessageIsOpen || c.By == TCloseBy::RequestRightAfterPrintGrid) {
        // The close comes first; then the box is closed with Enter.
        if (FProgram->Running()) {
            ASSERT_EQ(X.Key("Return"), "");
        }
        closedAt = clock.elapsed();
        EXPECT_TRUE(QTest::qWaitFor([this] { return MessageBoxes().empty() || !FProgram->Running(); }, 5000))
            << "the message box did not close";
    }

    const bool gone = QTest::qWaitFor([&] { return X.WindowsOf(pid).empty(); }, 20000);
    const qint64 goneAt = clock.elapsed();
    const bool ended = QTest::qWaitFor([&] { return !FProgram->Running(); }, 20000);
    ASSERT_TRUE(ended) << "the program still runs 20 s after the close";
    ASSERT_TRUE(FProgram->Process().WaitForExit(5000));
    const TProcessResult result = FProgram->Process().Result();
    EXPECT_FALSE(result.Crashed);
    EXPECT_EQ(result.Status, 0);
    EXPECT_TRUE(X.WindowsOf(pid).empty()) << "a window of the program is still on the screen";
    ASSERT_TRUE(gone);
    // The search is abandoned: the close is as prompt as when idle.
    EXPECT_LE(goneAt - closedAt, WindowGoneBoundMs())
        << "the window went " << goneAt - closedAt << " ms after the close";
}

INSTANTIATE_TEST_SUITE_P(
    Closing, CloseTest,
    testing::Values(TCloseCase{"Request", TCloseBy::Request, false},
                    TCloseCase{"RequestDuringASearch", TCloseBy::Request, true},
                    TCloseCase{"RequestWhileAMessageIsOpen", TCloseBy::RequestWhileAMessageIsOpen, false},
                    TCloseCase{"RequestWhileAMessageIsOpenDuringASearch", TCloseBy::RequestWhileAMessageIsOpen, true},
                    TCloseCase{"RequestRightAfterPrintGrid", TCloseBy::RequestRightAfterPrintGrid, false},
                    TCloseCase{"RequestRightAfterPrintGridDuringASearch", TCloseBy::RequestRightAfterPrintGrid, true},
                    TCloseCase{"DestroyingTheWindow", TCloseBy::DestroyingTheWindow, false},
                    TCloseCase{"DestroyingTheWindowDuringASearch", TCloseBy::DestroyingTheWindow, true}),
    [](const testing::TestParamInfo<TCloseCase>& I) { return std::string(I.param.Name); });
