// The Windows window program under Wine on a private X server: what it shows
// at start-up, Random Board, --help and --version (and a style sheet it
// refuses) on the console it is started from, and Print Grid through Wine's
// printing to the private CUPS queue, the printed page looked at as an image.
// The search itself and closing during it are the desktop tests', run on this
// program too.
#include "ChildProcess.h"
#include "DesktopFixture.h"
#include "PrintServer.h"
#include "TestText.h"
// After the fixture: the window reader's colour names come first.
#include "Colours.h"

#include <QDir>
#include <QTest>

#include <cstdlib>
#include <fstream>
#include <string>

using namespace Layout;

namespace {

const std::string WindowProgram = std::string(DRAVOSH_WINDOWS_APP) + "/dravoshpaths.exe";

class WineWindowTest : public DesktopTest {
protected:
    void SetUp() override
    {
        DesktopTest::SetUp();
        const char* prefix = std::getenv("WINEPREFIX");
        ASSERT_TRUE(prefix && *prefix) << "no Wine prefix: run under scripts/with-service wine";
    }

    // The board as drawn: every cell white with its number, and the list empty.
    void ExpectFreshBoard(const QImage& Client, const char* When)
    {
        ExpectPlainBoard(Client, When);
        EXPECT_EQ(ListMarks(Client), 0) << When << ": the list box should be empty";
    }

    // Waits until Search is usable again after a click on it, with the last
    // record on the board.
    bool SearchToTheEnd()
    {
        ClickButton(SearchTop);
        const TCellSet final = CellsOf(FinalRecordSquares);
        return QTest::qWaitFor(
            [&] {
                const TWindowState s = State();
                return s.Silver == final && s.AllButtonsEnabled() && s.Lines == 21;
            },
            30000);
    }
};

TEST_F(WineWindowTest, StartUpShowsTheBuiltInBoardCentred)
{
    ASSERT_TRUE(StartProgram("wine-startup.log"));
    Keep(X.Screenshot(), "wine-startup.png");
    const QImage client = Shot();
    Keep(client, "wine-startup-window.png");

    EXPECT_EQ(X.Title(FWindow), "Dravosh Paths");
    const QRect area = X.ClientRect(FWindow);
    const QSize screen = X.ScreenSize();
    EXPECT_EQ(area.size(), QSize(ClientWidth, ClientHeight));
    // Windows centres the whole window, title bar included; on a bare X
    // server Wine draws no title bar, so the client area stands lower than
    // the middle by half a title bar.
    EXPECT_LE(std::abs(area.x() - (screen.width() - area.width()) / 2), 3) << "x " << area.x();
    const int middleY = (screen.height() - area.height()) / 2;
    EXPECT_GE(area.y(), middleY - 3) << "y " << area.y();
    EXPECT_LE(area.y(), middleY + 20) << "y " << area.y();

    ExpectFreshBoard(client, "at start-up");
    // The memo yellow, with its text on it.
    const QRect inside = Memo.adjusted(1, 1, -1, -1);
    EXPECT_GT(CountIn(client, inside, IsYellow), inside.width() * inside.height() * 6 / 10);
    EXPECT_GT(CountIn(client, inside, IsInk), 500) << "the memo shows no text";
    const TWindowState s = ReadWindow(client);
    EXPECT_TRUE(s.AllButtonsEnabled()) << Describe(s);
}

TEST_F(WineWindowTest, RandomBoardDealsNewBoards)
{
    ASSERT_TRUE(StartProgram("wine-random.log"));
    QImage before = Shot();
    for (int deal = 1; deal <= 2; ++deal) {
        const QImage grid = before.copy(Grid);
        ClickButton(RandomTop);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Shot().copy(Grid) != grid; }, 10000))
            << "the board did not change after Random Board";
        // Drawn completely: the same picture twice in a row.
        QImage now = Shot();
        (void)QTest::qWaitFor(
            [&] {
                const QImage next = Shot();
                const bool same = next == now;
                now = next;
                return same && ReadWindow(now).CellsWithNumbers == Cols * Rows;
            },
            5000);
        Keep(now, "wine-random-" + std::to_string(deal) + ".png");
        ExpectFreshBoard(now, "after Random Board");
        EXPECT_TRUE(ReadWindow(now).AllButtonsEnabled());
        before = now;
    }
}

TEST_F(WineWindowTest, HelpVersionAndBadOptionsAnswerOnTheConsole)
{
    const TProcessResult version = RunProcess("wine", {WindowProgram, "--version"});
    ASSERT_TRUE(version.Started && !version.TimedOut);
    EXPECT_EQ(version.Status, 0);
    EXPECT_EQ(version.Out, "dravoshpaths " DRAVOSH_VERSION "\r\n");

    const TProcessResult help = RunProcess("wine", {WindowProgram, "--help"});
    EXPECT_EQ(help.Status, 0);
    EXPECT_EQ(WithoutCr(help.Out).rfind("Usage: dravoshpaths [QT-OPTION...] [FILE]\n", 0), 0u) << help.Out;
    const TProcessResult shortHelp = RunProcess("wine", {WindowProgram, "-h"});
    EXPECT_EQ(shortHelp.Status, 0);
    EXPECT_EQ(shortHelp.Out, help.Out);

    const TProcessResult bad = RunProcess("wine", {WindowProgram, "--bogus"});
    EXPECT_EQ(bad.Status, 2);
    EXPECT_EQ(bad.Out, "");
    EXPECT_EQ(WithoutCr(bad.Err), "dravoshpaths: unknown option '--bogus' (see --help)\n");
}

// A style sheet that is no regular file, or is larger than 1 MiB, is refused
// before any window, on the console.
TEST_F(WineWindowTest, AStyleSheetThatCannotBeUsedIsRefused)
{
    const std::string directory = Artefact("style-sheet-folder");
    QDir().mkpath(QString::fromStdString(directory));
    const std::string large = Artefact("large.qss");
    std::ofstream(large) << std::string((1 << 20) + 1, ' ');
    const struct {
        std::string File, Fault;
    } cases[] = {{directory, "not a regular file"}, {large, "larger than 1 MiB"}};
    for (const auto& c : cases) {
        const TProcessResult refused = RunProcess("wine", {WindowProgram, "-stylesheet", c.File});
        EXPECT_EQ(refused.Status, 2) << c.File;
        EXPECT_EQ(refused.Out, "") << c.File;
        EXPECT_EQ(WithoutCr(refused.Err), "dravoshpaths: style sheet '" + c.File + "': " + c.Fault + "\n");
    }
}

// The printed page, read as an image: the grid is the framed square of the
// page's ink; its 8 x 8 cells are sampled where no number is drawn.
TEST_F(WineWindowTest, PrintGridPrintsTheBoardWithTheTrailOnTheDefaultPrinter)
{
    TPrintServer server;
    ASSERT_TRUE(server.Usable());
    server.ClearOutput();
    ASSERT_TRUE(StartProgram("wine-print.log"));
    ASSERT_TRUE(SearchToTheEnd()) << "the search did not end with the last record: " << Describe(State());

    const QSet<int> before = server.AllJobs();
    ClickButton(PrintTop);
    int job = 0;
    ASSERT_TRUE(server.WaitForNewJob(before, job, 90000)) << server.LogTail().toStdString();
    EXPECT_TRUE(MessageBoxes().empty()) << "a message box opened on Print Grid";

    const QString dir = QString::fromStdString(Artefact("wine-print"));
    QDir().mkpath(dir);
    QList<QImage> pages;
    ASSERT_TRUE(RenderPages(server.JobOutput(job), 100, dir, pages));
    ASSERT_EQ(pages.size(), 1);
    const QImage& page = pages.front();

    // The ink's bounding box: the grid with its frame.
    QRect ink;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (!NearColour(page.pixel(x, y), White, 5))
                ink |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ink.isEmpty()) << "the page is blank";
    // About half the paper wide, square, in the top-left quarter.
    EXPECT_NEAR(ink.width(), ink.height(), 3);
    EXPECT_GT(ink.width(), page.width() * 4 / 10);
    EXPECT_LT(ink.right(), page.width() * 6 / 10);
    EXPECT_LT(ink.bottom(), page.height() / 2);

    // The grid is painted as it stands in the window, enlarged: a ninth of
    // its width for each cell with its line, the rest of its area (right and
    // below the cells) in the window colour. Each cell's colour is read a
    // little up and left of its bottom-right corner.
    const double pitch = ink.width() / 9.0;
    TCellSet silver;
    int other = 0;
    for (int row = 0; row < Rows; ++row)
        for (int col = 0; col < Cols; ++col) {
            const QRgb p = page.pixel(ink.left() + static_cast<int>((col + 0.8) * pitch),
                                      ink.top() + static_cast<int>((row + 0.8) * pitch));
            if (NearColour(p, Silver, 8))
                silver.set(static_cast<std::size_t>(row * Cols + col));
            else if (!NearColour(p, White, 8))
                ++other;
        }
    EXPECT_EQ(silver, CellsOf(FinalRecordSquares))
        << "printed silver: " << CellList(silver) << "\nexpected: " << CellList(CellsOf(FinalRecordSquares));
    EXPECT_EQ(other, 0) << "cells neither white nor silver on the page";
}

} // namespace
