// The game kept from one window to the next, as the user meets it: a window
// closed with a game under way, and the next window, started without a
// board, shows that game again (its board and number, the path, the clock
// going on from where it stood, the hints taken), a won game won; a board
// given at start-up shows instead; a kept game that cannot be read is said
// in one line on standard error and the built-in board shows. And the wins
// that count in the statistics, with the best time in the win's box. The
// game's clock is the test's own, set by hand. Squares are (column, row)
// counted from 1.
#include "BoardTexts.h"
#include "BuiltInRecords.h"
#include "GameStore.h"
#include "GridGeometry.h"
#include "PathLine.h"
#include "TApplication.h"
#include "U_Dravoshpaths.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

using TCells = std::vector<std::pair<int, int>>; // from 1

// Board 7, as the solver deals it (dravoshpaths-solve --random --seed 7),
// row by row, and a longest path of it: 22 squares.
const std::string Board7Rows[8] = {"16 14 17 9 17 5 13 1", "18 12 23 19 14 12 18 16", "22 9 9 19 6 5 10 8",
                                   "12 7 19 3 2 3 20 8",   "9 9 22 6 17 3 8 1",       "23 18 16 4 3 22 9 3",
                                   "13 13 21 2 16 5 1 4",  "5 6 2 16 11 24 18 8"};
const TCells Board7Longest = {{7, 3}, {7, 4}, {7, 5}, {6, 5}, {5, 5}, {4, 5}, {3, 5}, {3, 4},
                              {2, 4}, {1, 4}, {1, 5}, {1, 6}, {2, 6}, {2, 7}, {3, 7}, {4, 7},
                              {5, 7}, {5, 8}, {6, 8}, {6, 7}, {7, 7}, {8, 7}};

// Board 7 kept with the first Squares squares of its longest path traced in
// one change, its clock at 42 s, two hints taken; Over: the game was won.
std::string Board7Kept(std::size_t Squares, bool Over)
{
    std::string text = "dravoshpaths-game 1\n";
    for (const std::string& row : Board7Rows)
        text += "row " + row + "\n";
    text += "number 7\nclock 42000\nhints 2\nseen 0\nover " + std::string(Over ? "1" : "0") + "\nchanges 1\nchange 0 removed added";
    for (std::size_t i = 0; i < Squares; ++i)
        text += " " + std::to_string(Board7Longest[i].first) + "," + std::to_string(Board7Longest[i].second);
    return text + "\nat 1\n";
}

// The built-in board kept with (1,1), (2,1) and (2,2) traced.
const std::string BuiltInKept = BuiltInKeptGameStart +
                                "number none\nclock 5000\nhints 0\nseen 0\nover 0\nchanges 3\n"
                                "change 0 removed added 1,1\nchange 1 removed added 2,1\nchange 2 removed added 2,2\n"
                                "at 3\n";

// Standard error into a file for as long as this lives; Qt's own messages
// meanwhile (the offscreen platform's warnings) are not the program's, and
// are kept apart.
class TCapturedStderr {
public:
    TCapturedStderr() : FPrevious(qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {}))
    {
        EXPECT_TRUE(FFile.open());
        std::fflush(stderr);
        FSaved = ::dup(STDERR_FILENO);
        ::dup2(FFile.handle(), STDERR_FILENO);
    }
    ~TCapturedStderr() { Restore(); }
    TCapturedStderr(const TCapturedStderr&) = delete;
    TCapturedStderr& operator=(const TCapturedStderr&) = delete;
    // What was written, standard error given back.
    std::string Text()
    {
        Restore();
        QFile file(FFile.fileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "(cannot be read)";
    }

private:
    void Restore()
    {
        if (FSaved < 0)
            return;
        qInstallMessageHandler(FPrevious);
        std::fflush(stderr);
        ::dup2(FSaved, STDERR_FILENO);
        ::close(FSaved);
        FSaved = -1;
    }
    QtMessageHandler FPrevious;
    QTemporaryFile FFile;
    int FSaved = -1;
};

class KeptGameTest : public testing::Test {
protected:
    void SetUp() override
    {
        QSettings().clear();
        TApplication::Instance().ErrorDisplay = [this](const QString& Message) { Errors.push_back(Message.toStdString()); };
    }
    void TearDown() override
    {
        Windows.clear();
        TApplication::Instance().ErrorDisplay = nullptr;
    }

    // A new window on the test's clock, before it is shown.
    TForm1& NewWindow()
    {
        Windows.push_back(std::make_unique<TForm1>(nullptr, [this] { return Now; }));
        return *Windows.back();
    }
    // Shown and active, its first events handled.
    static void Show(TForm1& Window)
    {
        Window.show();
        Window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
        Settle();
    }
    TForm1& OpenWindow()
    {
        TForm1& window = NewWindow();
        Show(window);
        return window;
    }
    static void Settle()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    static std::string Text(TForm1& Window, const char* Label)
    {
        const auto* label = Window.findChild<QLabel*>(QString::fromLatin1(Label));
        return label ? label->text().toStdString() : "(no " + std::string(Label) + ")";
    }
    static std::string Panel(TForm1& Window) { return Text(Window, "PlayPanel"); }
    // Waits until the play panel says Expected (the longest length is
    // searched beside the window).
    static void WaitForPanel(TForm1& Window, const std::string& Expected)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return Panel(Window) == Expected; }, 20000)) << Panel(Window);
    }
    static TStringGrid* Grid(TForm1& Window) { return Window.findChild<TStringGrid*>(QStringLiteral("StringGrid1")); }
    static void ClickCell(TForm1& Window, int Col, int Row)
    {
        const QPoint centre(ScreenGrid.CellStart(Col - 1) + ScreenGrid.Cell / 2,
                            ScreenGrid.CellStart(Row - 1) + ScreenGrid.Cell / 2);
        QTest::mouseClick(Grid(Window), Qt::LeftButton, Qt::NoModifier, centre);
        Settle();
    }
    // The board's numbers as the grid shows them, a line for each row.
    static std::string BoardShown(TForm1& Window)
    {
        std::string text;
        for (int row = 0; row < 8; ++row) {
            for (int col = 0; col < 8; ++col)
                text += (col > 0 ? " " : "") + Grid(Window)->CellText(col, row);
            text += "\n";
        }
        return text;
    }
    // The cells that show the player's line, as the grid paints it.
    static std::set<std::pair<int, int>> LineCells(TForm1& Window)
    {
        return PathLineCells(Grid(Window)->grab().toImage(), QPoint(0, 0));
    }
    static std::set<std::pair<int, int>> Set(const TCells& Cells) { return {Cells.begin(), Cells.end()}; }
    static QMessageBox* WinBox(TForm1& Window)
    {
        auto* box = Window.findChild<QMessageBox*>(QStringLiteral("WinBox"));
        return box && box->isVisible() ? box : nullptr;
    }
    static void Put(const std::string& Kept)
    {
        QSettings settings;
        settings.setValue(QStringLiteral("KeptGame"), QString::fromStdString(Kept));
    }
    // The statistics kept, read as the next window reads them.
    static TStats Kept()
    {
        TGameStore store([](const std::string& Line) { ADD_FAILURE() << Line; });
        return store.Stats();
    }

    int64_t Now = 1000000;
    std::vector<std::unique_ptr<TForm1>> Windows;
    std::vector<std::string> Errors;
};

std::string Rows(const std::string (&Lines)[8])
{
    std::string text;
    for (const std::string& line : Lines)
        text += line + "\n";
    return text;
}

// The built-in board as the grid shows it, a line for each row.
std::string BuiltInRows()
{
    return "6 8 18 15 24 20 2 20\n6 2 15 2 17 15 3 7\n0 11 18 16 20 15 1 11\n6 2 6 13 4 17 20 16\n"
           "5 12 7 2 3 5 18 23\n7 13 3 2 2 11 4 23\n16 23 10 2 4 12 5 10\n17 12 10 1 13 12 6 20\n";
}

} // namespace

TEST_F(KeptGameTest, AGameClosedComesBackInTheNextWindowAndItsClockGoesOn)
{
    TForm1& first = OpenWindow();
    WaitForPanel(first, "Longest path: 20 squares. Click a square to start your path");
    ClickCell(first, 1, 1);
    ClickCell(first, 2, 1);
    Now += 30000;
    ClickCell(first, 2, 2);
    Now += 12000;
    ASSERT_TRUE(first.close());

    Now += 3600000; // an hour later, which the clock does not count
    TForm1& next = OpenWindow();
    EXPECT_EQ(BoardShown(next), BuiltInRows());
    EXPECT_EQ(Text(next, "BoardPanel"), "");
    EXPECT_EQ(LineCells(next), Set({{1, 1}, {2, 1}, {2, 2}}));
    EXPECT_EQ(Text(next, "ClockPanel"), "0:42");
    WaitForPanel(next, "Your path: 3 of 20 squares");
    // The clock goes on from where it stood.
    Now += 5000;
    ClickCell(next, 2, 3);
    EXPECT_EQ(Panel(next), "Your path: 4 of 20 squares");
    EXPECT_EQ(Text(next, "ClockPanel"), "0:47");
    // The path's history came too: an undo takes back the step just made,
    // and the one before.
    QTest::keyClick(Grid(next), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(Grid(next), Qt::Key_Z, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(LineCells(next), Set({{1, 1}, {2, 1}}));
    EXPECT_TRUE(Errors.empty()) << Errors.front();
}

TEST_F(KeptGameTest, TheGameIsKeptWhenTheProgramEndsWithoutAClose)
{
    TForm1& first = OpenWindow();
    ClickCell(first, 5, 5);
    ClickCell(first, 5, 4);
    // What the application says as it quits.
    ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
    Windows.clear();

    TForm1& next = OpenWindow();
    EXPECT_EQ(LineCells(next), Set({{5, 5}, {5, 4}}));
}

TEST_F(KeptGameTest, AKeptNumberedGameComesBackWithItsClockAndHintsAndItsWinCounts)
{
    Put(Board7Kept(19, false));
    TForm1& window = OpenWindow();
    EXPECT_EQ(BoardShown(window), Rows(Board7Rows));
    EXPECT_EQ(Text(window, "BoardPanel"), "Board 7");
    EXPECT_EQ(LineCells(window), Set(TCells(Board7Longest.begin(), Board7Longest.begin() + 19)));
    EXPECT_EQ(Text(window, "ClockPanel"), "0:42");
    WaitForPanel(window, "Your path: 19 of 22 squares");
    EXPECT_EQ(WinBox(window), nullptr);

    // The last three squares, 5 s later: the win, with the two hints kept.
    Now += 5000;
    for (std::size_t i = 19; i < Board7Longest.size(); ++i)
        ClickCell(window, Board7Longest[i].first, Board7Longest[i].second);
    const std::string won = "You found a longest path: 22 squares in 0:47 with 2 hints";
    EXPECT_EQ(Panel(window), won);
    QMessageBox* box = WinBox(window);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text().toStdString(), won + "\nBest time for board 7: 0:47");

    const TStats stats = Kept();
    EXPECT_EQ(stats.Solved, 1);
    EXPECT_EQ(stats.LastTimes, std::vector<int64_t>{47000});
    ASSERT_EQ(stats.Bests.count(7), 1u);
    EXPECT_EQ(stats.Bests.at(7).Ms, 47000);
    EXPECT_EQ(stats.Bests.at(7).Hints, 2);
    // Board 7 is no board of the day.
    EXPECT_EQ(stats.DailyRun, 0);
}

TEST_F(KeptGameTest, ABetterTimeBeforeStaysTheBestInTheWinsBox)
{
    {
        TGameStore store;
        store.RecordWin(7, 31000, 0);
    }
    Put(Board7Kept(21, false));
    TForm1& window = OpenWindow();
    WaitForPanel(window, "Your path: 21 of 22 squares");
    Now += 1000;
    ClickCell(window, 8, 7);
    QMessageBox* box = WinBox(window);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text().toStdString(), "You found a longest path: 22 squares in 0:43 with 2 hints\n"
                                         "Best time for board 7: 0:31");
    EXPECT_EQ(Kept().Solved, 2);
    EXPECT_EQ(Kept().LastTimes, (std::vector<int64_t>{31000, 43000}));
}

TEST_F(KeptGameTest, AWonGameComesBackWon)
{
    Put(Board7Kept(22, true));
    TForm1& window = OpenWindow();
    EXPECT_EQ(Text(window, "BoardPanel"), "Board 7");
    EXPECT_EQ(LineCells(window), Set(Board7Longest));
    EXPECT_EQ(Panel(window), "You found a longest path: 22 squares in 0:42 with 2 hints");
    EXPECT_EQ(Text(window, "ClockPanel"), "0:42");
    // No second win: no box, nothing counted; a click starts no new path.
    EXPECT_EQ(WinBox(window), nullptr);
    ClickCell(window, 1, 1);
    EXPECT_EQ(LineCells(window), Set(Board7Longest));
    QTest::qWait(200);
    Settle();
    EXPECT_EQ(WinBox(window), nullptr);
    EXPECT_EQ(Kept().Solved, 0);
}

TEST_F(KeptGameTest, ABuiltInWinCountsWithItsTimeAndNoBestTime)
{
    TForm1& window = OpenWindow();
    WaitForPanel(window, "Longest path: 20 squares. Click a square to start your path");
    for (std::size_t i = 0; i < FinalRecordSquares.size(); ++i) {
        if (i == 1)
            Now += 83000;
        ClickCell(window, FinalRecordSquares[i].first, FinalRecordSquares[i].second);
    }
    const std::string won = "You found a longest path: 20 squares in 1:23";
    EXPECT_EQ(Panel(window), won);
    QMessageBox* box = WinBox(window);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text().toStdString(), won);
    const TStats stats = Kept();
    EXPECT_EQ(stats.Solved, 1);
    EXPECT_EQ(stats.LastTimes, std::vector<int64_t>{83000});
    EXPECT_TRUE(stats.Bests.empty());
}

TEST_F(KeptGameTest, APathTracedAfterTheSolutionWasShownCountsForNothing)
{
    TForm1& window = NewWindow();
    // The records shown without their pauses.
    TApplication::Instance().Pause = [&window](unsigned, std::function<void()> Then) {
        QTimer::singleShot(0, &window, std::move(Then));
    };
    Show(window);
    auto* search = window.findChild<QPushButton*>(QStringLiteral("SearchBtn"));
    QTest::mouseClick(search, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return search->isEnabled(); }, 60000)) << "the search did not end";
    TApplication::Instance().Pause = nullptr;
    Settle();
    for (const auto& [col, row] : FinalRecordSquares)
        ClickCell(window, col, row);
    EXPECT_EQ(Panel(window), "You traced a longest path of 20 squares, but after seeing the solution");
    EXPECT_EQ(WinBox(window), nullptr);
    EXPECT_EQ(Kept().Solved, 0);
    EXPECT_TRUE(Kept().LastTimes.empty());

    // Kept so, it counts for nothing in the next window either.
    ASSERT_TRUE(window.close());
    TForm1& next = OpenWindow();
    EXPECT_EQ(Panel(next), "You traced a longest path of 20 squares, but after seeing the solution");
    EXPECT_EQ(Kept().Solved, 0);
}

TEST_F(KeptGameTest, ABoardGivenAtStartUpShowsInsteadOfTheKeptGame)
{
    // A numbered board.
    Put(BuiltInKept);
    TForm1& numbered = NewWindow();
    numbered.SetStartSeed(7);
    Show(numbered);
    EXPECT_EQ(BoardShown(numbered), Rows(Board7Rows));
    EXPECT_TRUE(LineCells(numbered).empty());

    // A board file.
    Put(BuiltInKept);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("board.txt"));
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QByteArray::fromStdString(Rows(Board7Rows)));
    }
    TForm1& fromFile = NewWindow();
    fromFile.SetStartBoardFile(QFile::encodeName(file));
    Show(fromFile);
    EXPECT_EQ(BoardShown(fromFile), Rows(Board7Rows));
    EXPECT_EQ(Text(fromFile, "BoardPanel"), "");
    EXPECT_TRUE(LineCells(fromFile).empty());

    // A board file that cannot be read: the built-in board, as before,
    // with no path.
    Put(BuiltInKept);
    TForm1& unreadable = NewWindow();
    unreadable.SetStartBoardFile(QFile::encodeName(folder.filePath(QStringLiteral("no-such-board.txt"))));
    {
        TCapturedStderr quiet;
        Show(unreadable);
        Settle();
    }
    EXPECT_EQ(BoardShown(unreadable), BuiltInRows());
    EXPECT_TRUE(LineCells(unreadable).empty());
    EXPECT_EQ(Errors.size(), 1u);
}

TEST_F(KeptGameTest, ACorruptKeptGameIsSaidInOneLineAndTheBuiltInBoardShows)
{
    // A row with one number too few.
    std::string text = BuiltInKept;
    text.replace(text.find("row 6 8 18 15 24 20 2 20"), 24, "row 6 8 18 15 24 20 2");
    Put(text);
    TCapturedStderr captured;
    TForm1& window = OpenWindow();
    Settle();
    const std::string said = captured.Text();
    EXPECT_EQ(said.rfind("dravoshpaths: the kept game is ignored: ", 0), 0u) << said;
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.find('\n'), said.size() - 1) << "not one line:\n" << said;
    EXPECT_EQ(BoardShown(window), BuiltInRows());
    EXPECT_TRUE(LineCells(window).empty());
    EXPECT_EQ(Text(window, "ClockPanel"), "");
    EXPECT_TRUE(Errors.empty()) << Errors.front();
}
