// The game kept from one run of the real program to the next: a path traced
// with real clicks, the program closed with Ctrl+Q, started again with the
// same settings folder, and the path is back on the board (on a screenshot,
// and in what Ctrl+C tells another program). And a kept game that cannot be
// read: one line on standard error, and the built-in board.
#include "DesktopFixture.h"

#include "BoardTexts.h"
#include "PathLine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>

using namespace Layout;

namespace {

using TCells = std::set<std::pair<int, int>>; // from 1

class KeptGameTest : public DesktopTest {
protected:
    // The program's settings in the test's own folder, the same for each
    // start.
    TXLaunch Launch() const
    {
        TXLaunch launch;
        launch.SetEnv = {{"XDG_CONFIG_HOME", FConfig.path().toStdString()}};
        return launch;
    }
    // Where the program keeps its settings on Linux, under XDG_CONFIG_HOME.
    QString SettingsFile() const { return FConfig.filePath(QStringLiteral("Dravosh Paths/Dravosh Paths.conf")); }

    static QPoint Centre(int Col, int Row) { return {CellLeft(Col - 1) + CellSize / 2, CellTop(Row - 1) + CellSize / 2}; }
    TCells LineCells() { return PathLineCells(Shot(), Grid.topLeft()); }

    // Ctrl+C, and what the clipboard then holds once it holds Expected (or
    // after 5 s).
    std::string Copied(const std::string& Expected)
    {
        EXPECT_EQ(X.Click(FWindow, ClearSpot), "");
        EXPECT_EQ(X.Key("ctrl+c"), "");
        // (The test says what it expected when it is not there.)
        static_cast<void>(QTest::qWaitFor([&] { return ClipboardText().find(Expected) != std::string::npos; }, 5000));
        return ClipboardText();
    }

    // Ctrl+Q, and the program ends with status 0.
    void Quit()
    {
        ASSERT_EQ(X.Key("ctrl+q"), "");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !FProgram->Running(); }, 5000)) << "the program did not end after Ctrl+Q";
        EXPECT_EQ(FProgram->Process().Result().Status, 0);
    }

    static std::string FileText(const std::string& Name)
    {
        std::ifstream in(Name);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    QTemporaryDir FConfig;
};

} // namespace

TEST_F(KeptGameTest, APathTracedComesBackAfterTheProgramIsClosedAndStartedAgain)
{
    ASSERT_TRUE(FConfig.isValid());
    ASSERT_TRUE(StartProgram("kept-game-first.log", Launch()));
    // 6 8 2 11 on the built-in board.
    const TCells path = {{1, 1}, {2, 1}, {2, 2}, {2, 3}};
    for (const auto& [col, row] : {std::pair{1, 1}, {2, 1}, {2, 2}, {2, 3}})
        ASSERT_EQ(X.Click(FWindow, Centre(col, row)), "");
    EXPECT_TRUE(QTest::qWaitFor([&] { return LineCells() == path; }, 5000))
        << "the line shows on " << LineCells().size() << " cells";
    Keep(FLastShot, "kept-game-traced.png");
    Quit();
    EXPECT_TRUE(QFile::exists(SettingsFile())) << SettingsFile().toStdString();
    EXPECT_NE(FileText(SettingsFile().toStdString()).find("KeptGame="), std::string::npos);

    ASSERT_TRUE(StartProgram("kept-game-again.log", Launch()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return LineCells() == path; }, 5000))
        << "the line shows on " << LineCells().size() << " cells";
    Keep(FLastShot, "kept-game-back.png");
    const std::string line = "# Your path: 4 squares: (1, 1) (2, 1) (2, 2) (2, 3)\n";
    const std::string copied = Copied(line);
    EXPECT_EQ(copied.rfind(BuiltInBoardText, 0), 0u) << copied;
    EXPECT_NE(copied.find(line), std::string::npos) << copied;
    // The path goes on from there.
    ASSERT_EQ(X.Click(FWindow, Centre(1, 3)), "");
    EXPECT_TRUE(QTest::qWaitFor([&] { return LineCells().count({1, 3}) == 1; }, 5000));
    Quit();

    // And once more: the longer path.
    ASSERT_TRUE(StartProgram("kept-game-third.log", Launch()));
    const std::string longer = "# Your path: 5 squares: (1, 1) (2, 1) (2, 2) (2, 3) (1, 3)\n";
    EXPECT_NE(Copied(longer).find(longer), std::string::npos) << ClipboardText();
}

TEST_F(KeptGameTest, ACorruptKeptGameIsSaidInOneLineAndTheBuiltInBoardShows)
{
    ASSERT_TRUE(FConfig.isValid());
    ASSERT_TRUE(FConfig.path().size() > 0);
    ASSERT_TRUE(QDir(FConfig.path()).mkpath(QStringLiteral("Dravosh Paths")));
    std::ofstream(SettingsFile().toStdString()) << "[General]\nKeptGame=a game of another program\n";
    ASSERT_TRUE(StartProgram("kept-game-corrupt.log", Launch()));
    const std::string log = Artefact("kept-game-corrupt.log");
    const std::string expected =
        "dravoshpaths: the kept game is ignored: the first line is 'a game of another program', not 'dravoshpaths-game 1'\n";
    EXPECT_TRUE(QTest::qWaitFor([&] { return FileText(log).find('\n') != std::string::npos; }, 5000))
        << "nothing said";
    // Nothing more comes.
    QTest::qWait(500);
    EXPECT_EQ(FileText(log), expected);
    ExpectPlainBoard(Shot(), "with a corrupt kept game");
    EXPECT_TRUE(MessageBoxes().empty()) << "a message box";
    EXPECT_EQ(Copied(BuiltInBoardText), BuiltInBoardText);
}
