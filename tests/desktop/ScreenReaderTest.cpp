// The real program as a screen reader meets it: started with accessibility on
// the private accessibility bus, read and worked by a real AT-SPI client
// (atspi-client.py): the board is an 8 x 8 table with the built-in numbers,
// Search is pressed through its accessible action, and at the end exactly the
// final record's 20 cells say they are on the path, each with its step.
#include "BuiltInRecords.h"
#include "Board.h"
#include "ChildProcess.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>

namespace {

// What the client read of the board.
struct TBoardReading {
    std::string Shape;
    std::vector<std::string> Rows;              // the cell names, row by row
    std::map<std::pair<int, int>, std::string> Descriptions; // by (column, row) from 1
};

class ScreenReaderTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(DRAVOSH_DESKTOP_ARTEFACTS);
        TProcessOptions options;
        options.SetEnv = {{"QT_QPA_PLATFORM", "xcb"}, {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"}};
        options.StdoutFile = std::string(DRAVOSH_DESKTOP_ARTEFACTS) + "/screen-reader-program.log";
        FProgram = std::make_unique<TChildProcess>(DRAVOSH_PROGRAM, std::vector<std::string>{}, options);
        ASSERT_TRUE(FProgram->Started()) << DRAVOSH_PROGRAM << " could not be started";
    }

    // Runs the client with a command about the program; its result.
    TProcessResult Client(const std::vector<std::string>& Args)
    {
        std::vector<std::string> args{DRAVOSH_ATSPI_CLIENT, Args.front(), std::to_string(FProgram->Pid())};
        args.insert(args.end(), Args.begin() + 1, Args.end());
        TProcessOptions options;
        options.TimeoutMs = 30000;
        return RunProcess("/usr/bin/python3", args, options);
    }

    static std::vector<std::string> LinesOf(const std::string& Text)
    {
        std::vector<std::string> lines;
        std::istringstream in(Text);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    // The board as the client reads it; an empty Shape while it cannot.
    TBoardReading ReadBoard()
    {
        TBoardReading reading;
        FLast = Client({"board"});
        if (FLast.Status != 0)
            return reading;
        const std::vector<std::string> lines = LinesOf(FLast.Out);
        if (lines.empty())
            return reading;
        reading.Shape = lines[0];
        for (std::size_t i = 1; i < lines.size(); ++i) {
            int col = 0;
            int row = 0;
            int used = 0;
            if (std::sscanf(lines[i].c_str(), "cell %d %d %n", &col, &row, &used) == 2 && used > 0)
                reading.Descriptions[{col, row}] = lines[i].substr(static_cast<std::size_t>(used));
            else
                reading.Rows.push_back(lines[i]);
        }
        return reading;
    }

    std::unique_ptr<TChildProcess> FProgram;
    TProcessResult FLast; // the client's last answer, for failure messages
};

std::string BuiltInRow(int Row)
{
    std::string line;
    for (int col = 0; col < BoardSize; ++col)
        line += (col ? " " : "") + std::to_string(DefaultBoard[col][Row]);
    return line;
}

std::string Place(int Col, int Row) { return "column " + std::to_string(Col) + ", row " + std::to_string(Row); }

// The cells that say more than their place.
std::map<std::pair<int, int>, std::string> OnThePath(const TBoardReading& Reading)
{
    std::map<std::pair<int, int>, std::string> cells;
    for (const auto& [cell, text] : Reading.Descriptions)
        if (text != Place(cell.first, cell.second))
            cells[cell] = text;
    return cells;
}

} // namespace

TEST_F(ScreenReaderTest, TheBoardIsReadAndSearchedAndTheRecordPathHeard)
{
    // The window comes onto the bus, then the built-in board into the grid.
    TBoardReading board;
    const bool read = QTest::qWaitFor(
        [&] {
            board = ReadBoard();
            return board.Rows.size() == BoardSize && board.Rows[0] == BuiltInRow(0);
        },
        20000);
    ASSERT_TRUE(read) << "status " << FLast.Status << ": " << FLast.Out << FLast.Err;
    EXPECT_EQ(board.Shape, "shape 8 8");
    for (int row = 0; row < BoardSize; ++row)
        EXPECT_EQ(board.Rows[static_cast<std::size_t>(row)], BuiltInRow(row)) << "row " << row + 1;
    EXPECT_EQ(board.Descriptions.size(), 64u);
    EXPECT_EQ(board.Descriptions[std::make_pair(5, 3)], "column 5, row 3");
    EXPECT_TRUE(OnThePath(board).empty());

    const TProcessResult pressed = Client({"press", "Search"});
    ASSERT_EQ(pressed.Status, 0) << pressed.Err;

    // The end of the search: the final record in the list and Search usable again.
    const auto ended = [&] {
        const std::vector<std::string> lines = LinesOf(Client({"list"}).Out);
        return lines.size() == 21 && lines.back() == "20  - ( 5, 8), 13" &&
               Client({"button", "Search"}).Out == "sensitive\n";
    };
    ASSERT_TRUE(QTest::qWaitFor(ended, 90000)) << "the list: " << Client({"list"}).Out;

    board = ReadBoard();
    std::map<std::pair<int, int>, std::string> expected;
    for (std::size_t i = 0; i < FinalRecordSquares.size(); ++i) {
        const auto [col, row] = FinalRecordSquares[i];
        expected[{col, row}] = Place(col, row) + ", on the path, step " + std::to_string(i + 1) + " of 20";
    }
    EXPECT_EQ(OnThePath(board), expected);
    for (int row = 0; row < BoardSize; ++row)
        EXPECT_EQ(board.Rows[static_cast<std::size_t>(row)], BuiltInRow(row)) << "the numbers stay";
}

TEST_F(ScreenReaderTest, TheArrowKeysMoveTheCellThatTheScreenReaderReads)
{
    // The grid has the focus at start, and with it its top-left cell.
    TProcessResult focus;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            focus = Client({"focus"});
            return focus.Out == "1 1 6\n";
        },
        20000))
        << focus.Out << focus.Err;

    struct Keys {
        std::vector<std::string> Names; // as xdotool names them
        std::string Focused;            // column, row and number read afterwards
    };
    const Keys steps[] = {
        {{"Right", "Down"}, "2 2 2\n"},
        {{"End"}, "8 2 7\n"},
        {{"ctrl+End"}, "8 8 20\n"},
        {{"Home", "Up"}, "1 7 16\n"},
        {{"ctrl+Home"}, "1 1 6\n"},
    };
    for (const Keys& step : steps) {
        std::vector<std::string> args{"key", "--delay", "20"};
        args.insert(args.end(), step.Names.begin(), step.Names.end());
        const TProcessResult typed = RunProcess("xdotool", args);
        ASSERT_EQ(typed.Status, 0) << typed.Err;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                focus = Client({"focus"});
                return focus.Out == step.Focused;
            },
            10000))
            << step.Names.front() << ": " << focus.Out << focus.Err;
    }
}

TEST_F(ScreenReaderTest, TheWindowAnswersAtOnceAllThroughASearch)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return ReadBoard().Rows.size() == BoardSize; }, 20000))
        << FLast.Out << FLast.Err;

    // The client presses Search and asks on until the search has ended; a
    // window that sleeps through its pauses keeps a question waiting for up
    // to a second.
    const TProcessResult measured = Client({"search-latency"});
    ASSERT_EQ(measured.Status, 0) << measured.Err;
    int requests = 0;
    int slowest = 0;
    int records = 0;
    ASSERT_EQ(std::sscanf(measured.Out.c_str(), "requests %d slowest %d\nrecords %d", &requests, &slowest, &records), 3)
        << measured.Out;
    std::cout << "requests " << requests << ", slowest answer " << slowest << " ms\n";
    EXPECT_GE(requests, 20) << "too few questions to tell";
    EXPECT_LE(slowest, 200) << "an answer took " << slowest << " ms";
    EXPECT_EQ(records, static_cast<int>(BuiltInRecordCount)) << "each record's list was seen while it showed";
}

// Search while a path is traced asks first: a screen reader reads the
// question and both answers, each saying what it does.
TEST_F(ScreenReaderTest, SearchsQuestionIsReadWithBothAnswers)
{
    TProcessResult focus;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            focus = Client({"focus"});
            return focus.Out == "1 1 6\n";
        },
        20000))
        << focus.Out << focus.Err;
    // Space on the focused square: a path of one square.
    const TProcessResult typed = RunProcess("xdotool", {"key", "space"});
    ASSERT_EQ(typed.Status, 0) << typed.Err;
    ASSERT_TRUE(QTest::qWaitFor([&] { return Client({"board"}).Out.find("on your path") != std::string::npos; },
                                10000))
        << Client({"board"}).Out;
    const TProcessResult pressed = Client({"press", "Search"});
    ASSERT_EQ(pressed.Status, 0) << pressed.Err;

    // The question's box, its text and its two buttons, as the client reads them.
    std::vector<std::string> objects;
    const auto has = [&objects](const std::string& Role, const std::string& Part) {
        return std::any_of(objects.begin(), objects.end(), [&](const std::string& Line) {
            return Line.rfind(Role + "\t", 0) == 0 && Line.find(Part) != std::string::npos;
        });
    };
    const bool asked = QTest::qWaitFor(
        [&] {
            objects = LinesOf(Client({"window"}).Out);
            return has("push_button", "Show the solution");
        },
        10000);
    std::string all;
    for (const std::string& line : objects)
        all += line + "\n";
    ASSERT_TRUE(asked) << all;
    EXPECT_TRUE(has("push_button", "Keep playing")) << all;
    EXPECT_TRUE(std::any_of(objects.begin(), objects.end(), [](const std::string& Line) {
        return Line.find("Show a longest path? Your path stays.") != std::string::npos;
    })) << "the question is not read:\n" << all;
    EXPECT_TRUE(std::any_of(objects.begin(), objects.end(), [](const std::string& Line) {
        return (Line.rfind("dialog\t", 0) == 0 || Line.rfind("alert\t", 0) == 0) &&
               Line.find("Show Solution") != std::string::npos;
    })) << "the box is not named:\n" << all;
}
