// The user's settings that the window keeps from one session to the next:
// the game left at the last close and the statistics, in the file where Qt
// keeps the program's settings (here in the test program's own folder, see
// TestSettings.h), read back as they were written, and a value that is no
// such text ignored with one line that says why.
#include "GameStore.h"

#include "BoardTexts.h"

#include <QFile>
#include <QSettings>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// A game of the built-in board with three squares traced one by one, as
// the text keeps it, and the same game as values.
const std::string ThreeSquaresText = BuiltInKeptGameStart +
                                     "number none\n"
                                     "clock 42000\n"
                                     "hints 2\n"
                                     "seen 0\n"
                                     "over 0\n"
                                     "changes 3\n"
                                     "change 0 removed added 1,1\n"
                                     "change 1 removed added 2,1\n"
                                     "change 2 removed added 2,2\n"
                                     "at 3\n";

TSavedGame ThreeSquares()
{
    TSavedGame game;
    const int rows[8][8] = {{6, 8, 18, 15, 24, 20, 2, 20}, {6, 2, 15, 2, 17, 15, 3, 7},
                            {0, 11, 18, 16, 20, 15, 1, 11}, {6, 2, 6, 13, 4, 17, 20, 16},
                            {5, 12, 7, 2, 3, 5, 18, 23}, {7, 13, 3, 2, 2, 11, 4, 23},
                            {16, 23, 10, 2, 4, 12, 5, 10}, {17, 12, 10, 1, 13, 12, 6, 20}};
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 8; ++col)
            game.Board[col][row] = rows[row][col];
    game.ElapsedMs = 42000;
    game.HintsUsed = 2;
    game.Changes = {{0, {}, {{0, 0}}}, {1, {}, {{1, 0}}}, {2, {}, {{1, 1}}}};
    game.At = 3;
    return game;
}

// 4 January 2027, day 20822 from 1 January 1970, whose board of the day is
// board 20270104; and the next day.
constexpr TDate January4{2027, 1, 4};
constexpr TDate January5{2027, 1, 5};
constexpr int64_t January4Day = 20822;

class GameStoreTest : public testing::Test {
protected:
    void SetUp() override { QSettings().clear(); }

    // A store whose lines are kept in Lines, on the day Day.
    TGameStore Store(TDate Day = January4)
    {
        return TGameStore([this](const std::string& Line) { Lines.push_back(Line); }, [Day] { return Day; });
    }
    static void Put(const char* Key, const QVariant& Value)
    {
        QSettings settings;
        settings.setValue(QLatin1String(Key), Value);
    }
    static std::string SettingsFile() { return QSettings().fileName().toStdString(); }

    std::vector<std::string> Lines;
};

} // namespace

TEST_F(GameStoreTest, NothingKeptIsSilentlyNothing)
{
    TGameStore store = Store();
    EXPECT_FALSE(store.KeptGame().has_value());
    const TStats stats = store.Stats();
    EXPECT_EQ(stats.Solved, 0);
    EXPECT_TRUE(stats.Bests.empty());
    EXPECT_TRUE(stats.LastTimes.empty());
    EXPECT_FALSE(store.BestMs(7).has_value());
    EXPECT_TRUE(Lines.empty());
}

TEST_F(GameStoreTest, TheGameIsKeptAsTextInTheProgramsSettingsFile)
{
    Store().KeepGame(ThreeSquares());
    // Where Qt keeps the settings of the organization and the program.
    const std::string file = SettingsFile();
    const std::string place = "/Dravosh Paths/Dravosh Paths.conf";
    ASSERT_GE(file.size(), place.size());
    EXPECT_EQ(file.substr(file.size() - place.size()), place);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(file)));
    // The text as another reader of the file sees it.
    const QSettings other(QString::fromStdString(file), QSettings::IniFormat);
    EXPECT_EQ(other.value(QStringLiteral("KeptGame")).toString().toStdString(), ThreeSquaresText);

    // And back, in another store.
    const std::optional<TSavedGame> back = Store().KeptGame();
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Board, ThreeSquares().Board);
    EXPECT_FALSE(back->Number.has_value());
    EXPECT_EQ(back->ElapsedMs, 42000);
    EXPECT_EQ(back->HintsUsed, 2);
    EXPECT_EQ(back->At, 3u);
    ASSERT_EQ(back->Changes.size(), 3u);
    EXPECT_EQ(back->Changes[2].Added, (std::vector<TPoint>{{1, 1}}));
    EXPECT_TRUE(Lines.empty());
}

TEST_F(GameStoreTest, ATextWrittenIntoTheSettingsReadsAsTheGame)
{
    Put("KeptGame", QString::fromStdString(ThreeSquaresText));
    const std::optional<TSavedGame> game = Store().KeptGame();
    ASSERT_TRUE(game.has_value());
    EXPECT_EQ(game->ElapsedMs, 42000);
    EXPECT_EQ(game->Changes.size(), 3u);
    EXPECT_TRUE(Lines.empty());
}

TEST_F(GameStoreTest, ACorruptKeptGameIsIgnoredWithOneLineSaidOnce)
{
    // The clock beyond 100 years.
    std::string text = ThreeSquaresText;
    text.replace(text.find("clock 42000"), 11, "clock 99999999999999");
    Put("KeptGame", QString::fromStdString(text));
    TGameStore store = Store();
    EXPECT_FALSE(store.KeptGame().has_value());
    EXPECT_FALSE(store.KeptGame().has_value());
    ASSERT_EQ(Lines.size(), 1u);
    const std::string start = "dravoshpaths: the kept game is ignored: ";
    EXPECT_EQ(Lines[0].rfind(start, 0), 0u) << Lines[0];
    EXPECT_GT(Lines[0].size(), start.size()) << "no reason given";
    EXPECT_EQ(Lines[0].find('\n'), std::string::npos) << Lines[0];
    EXPECT_NE(Lines[0].find("99999999999999"), std::string::npos) << Lines[0];
}

TEST_F(GameStoreTest, AForeignKeptGameIsIgnoredWithOneLine)
{
    // What a hand-written line with a comma reads as.
    Put("KeptGame", QStringList{QStringLiteral("a game"), QStringLiteral("another")});
    EXPECT_FALSE(Store().KeptGame().has_value());
    EXPECT_EQ(Lines, std::vector<std::string>{"dravoshpaths: the kept game is ignored: it is not a text but a list"});
    Lines.clear();
    Put("KeptGame", QStringLiteral("solitaire 3\nscore 12\n"));
    EXPECT_FALSE(Store().KeptGame().has_value());
    ASSERT_EQ(Lines.size(), 1u);
    EXPECT_EQ(Lines[0].rfind("dravoshpaths: the kept game is ignored: ", 0), 0u) << Lines[0];
}

TEST_F(GameStoreTest, CorruptStatisticsAreIgnoredWithOneLine)
{
    Put("Statistics", QStringLiteral("dravoshpaths-stats 1\nsolved many\n"));
    TGameStore store = Store();
    EXPECT_EQ(store.Stats().Solved, 0);
    EXPECT_EQ(store.Stats().Solved, 0);
    ASSERT_EQ(Lines.size(), 1u);
    const std::string start = "dravoshpaths: the statistics are ignored: ";
    EXPECT_EQ(Lines[0].rfind(start, 0), 0u) << Lines[0];
    EXPECT_GT(Lines[0].size(), start.size()) << "no reason given";
    // A win starts them anew.
    store.RecordWin(7, 47000, 2);
    EXPECT_EQ(Store().Stats().Solved, 1);
    EXPECT_EQ(Lines.size(), 1u);
}

TEST_F(GameStoreTest, WinsAreKeptWithTheBestTimesAndTheRunOfDays)
{
    {
        TGameStore store = Store(January4);
        store.RecordWin(20270104, 65000, 1); // the board of the day
        store.RecordWin(std::nullopt, 30000, 0);
        store.RecordWin(7, 90000, 0);
        store.RecordWin(7, 80000, 3);
    }
    TStats stats = Store().Stats();
    EXPECT_EQ(stats.Solved, 4);
    EXPECT_EQ(stats.LastTimes, (std::vector<int64_t>{65000, 30000, 90000, 80000}));
    ASSERT_EQ(stats.Bests.size(), 2u);
    EXPECT_EQ(stats.Bests[7].Ms, 80000);
    EXPECT_EQ(stats.Bests[7].Hints, 3);
    EXPECT_EQ(stats.Bests[20270104].Ms, 65000);
    EXPECT_EQ(stats.LastDailyDay, January4Day);
    EXPECT_EQ(stats.DailyRun, 1);
    EXPECT_EQ(stats.LongestDailyRun, 1);
    EXPECT_EQ(Store().BestMs(7), std::optional<int64_t>(80000));

    // The next day: yesterday's board is no board of the day; today's is.
    TGameStore next = Store(January5);
    next.RecordWin(20270104, 60000, 0);
    EXPECT_EQ(Store().Stats().DailyRun, 1);
    next.RecordWin(20270105, 70000, 0);
    stats = Store().Stats();
    EXPECT_EQ(stats.LastDailyDay, January4Day + 1);
    EXPECT_EQ(stats.DailyRun, 2);
    EXPECT_EQ(stats.LongestDailyRun, 2);
    EXPECT_EQ(stats.Bests[20270104].Ms, 60000);
    EXPECT_EQ(next.TodayNumber(), January4Day + 1);
    EXPECT_TRUE(Lines.empty());
}

TEST_F(GameStoreTest, TheStatisticsAreKeptAsTextBesideTheGame)
{
    Store().RecordWin(7, 47000, 2);
    Store().KeepGame(ThreeSquares());
    const QSettings other(QString::fromStdString(SettingsFile()), QSettings::IniFormat);
    const std::string text = other.value(QStringLiteral("Statistics")).toString().toStdString();
    EXPECT_EQ(text.rfind("dravoshpaths-stats 1\n", 0), 0u) << text;
    EXPECT_EQ(other.value(QStringLiteral("KeptGame")).toString().toStdString(), ThreeSquaresText);
}
