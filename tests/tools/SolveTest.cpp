// dravoshpaths-solve run as a real process: its output for the built-in board,
// the same board from a file and from standard input, --final, --random and
// --seed, the same output for every --jobs, --help, and the one-line messages
// for bad options and bad boards.
#include "ChildProcess.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& Path)
{
    std::ifstream in(Path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& Path, const std::string& Text)
{
    std::ofstream out(Path, std::ios::binary);
    out << Text;
}

std::vector<std::string> Lines(const std::string& Text)
{
    std::vector<std::string> lines;
    std::istringstream in(Text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The built-in board as a user would type it: row by row, with comments,
// blank lines and uneven spacing.
constexpr const char* BuiltInBoardFile = "# the built-in board, row 1 first\n"
                                         "\n"
                                         " 6  8 18 15 24 20  2 20\n"
                                         " 6  2 15  2 17 15  3  7   # row 2\n"
                                         "0 11 18 16 20 15 1 11\n"
                                         "\n"
                                         "6\t2\t6\t13\t4\t17\t20\t16\r\n"
                                         "5 12 7 2\n"
                                         "3 5 18 23\n"
                                         "7 13 3 2 2 11 4 23 16 23 10 2 4 12 5 10\n"
                                         "# the last row\n"
                                         "17 12 10 1 13 12 6 20";

struct RunResult {
    int Status = -1;
    std::string Out;
    std::string Err;
};

class SolveTest : public ::testing::Test {
protected:
    fs::path Dir;

    void SetUp() override
    {
        std::string pattern = std::string(DRAVOSH_TOOLS_TEST_TMP) + "/solve-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr) << "cannot make a directory under " << DRAVOSH_TOOLS_TEST_TMP;
        Dir = pattern;
    }

    void TearDown() override
    {
        if (!Dir.empty())
            fs::remove_all(Dir);
    }

    // Runs the solver with Args, Input on its standard input.
    RunResult Run(const std::vector<std::string>& Args, const std::string& Input = "")
    {
        TProcessOptions options;
        options.StdinData = Input;
        const TProcessResult run = RunProcess(DRAVOSH_SOLVE, Args, options);
        RunResult result;
        if (!run.Started || run.Crashed || run.TimedOut) {
            ADD_FAILURE() << "the solver did not run to a normal exit";
            return result;
        }
        result.Status = run.Status;
        result.Out = run.Out;
        result.Err = run.Err;
        return result;
    }
};

std::string ExpectedBuiltInOutput() { return ReadFile(fs::path(DRAVOSH_TOOLS_TEST_DATA) / "built-in-board.out"); }

// The squares in each record of a solver's output lines, from First on.
std::vector<std::size_t> RecordSizes(const std::vector<std::string>& Lines, std::size_t First = 0)
{
    std::vector<std::size_t> sizes;
    for (std::size_t i = First; i < Lines.size(); ++i) {
        if (Lines[i] == "Longest path: (Column, Row), Value")
            sizes.push_back(0);
        else if (!sizes.empty() && Lines[i].size() > 4 && Lines[i].compare(2, 4, "  - ") == 0)
            ++sizes.back();
    }
    return sizes;
}

TEST_F(SolveTest, BuiltInBoardPrintsEveryRecordAndTheSummary)
{
    const RunResult run = Run({});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(run.Out, ExpectedBuiltInOutput());
    EXPECT_EQ(RecordSizes(Lines(run.Out)), (std::vector<std::size_t>{12, 15, 17, 18, 19, 20}));
    EXPECT_EQ(Lines(run.Out).back(), "records: 6, extensions: 116170");
}

TEST_F(SolveTest, TheBoardFromAFileOrStandardInputGivesTheSameOutput)
{
    WriteFile(Dir / "board.txt", BuiltInBoardFile);
    const RunResult file = Run({(Dir / "board.txt").string()});
    EXPECT_EQ(file.Status, 0);
    EXPECT_EQ(file.Err, "");
    EXPECT_EQ(file.Out, ExpectedBuiltInOutput());

    const RunResult piped = Run({"-"}, BuiltInBoardFile);
    EXPECT_EQ(piped.Status, 0);
    EXPECT_EQ(piped.Err, "");
    EXPECT_EQ(piped.Out, ExpectedBuiltInOutput());
}

TEST_F(SolveTest, FinalPrintsOnlyTheLongestPath)
{
    const std::string all = ExpectedBuiltInOutput();
    const std::string last = all.substr(all.rfind("Longest path:"));
    const RunResult run = Run({"--final"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(run.Out, last);
    EXPECT_EQ(RecordSizes(Lines(run.Out)), std::vector<std::size_t>{20});
    EXPECT_EQ(Lines(run.Out)[1], " 1  - ( 5, 5),  3");
    EXPECT_EQ(Lines(run.Out)[20], "20  - ( 5, 8), 13");
}

TEST_F(SolveTest, RandomBoardIsPrintedAndItsRecordsFollowIt)
{
    const RunResult run = Run({"--random"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "");
    const std::vector<std::string> lines = Lines(run.Out);
    ASSERT_GT(lines.size(), 11u);

    // Eight rows of eight numbers from 1 to 25, each "%2d", one space apart.
    int board[8][8] = {}; // [column][row]
    for (int row = 0; row < 8; ++row) {
        const std::string& line = lines[row];
        ASSERT_EQ(line.size(), 23u) << line;
        for (int col = 0; col < 8; ++col) {
            if (col > 0) {
                EXPECT_EQ(line[3 * col - 1], ' ') << line;
            }
            const std::string number = line.substr(3 * col, 2);
            ASSERT_NE(number.find_first_of("0123456789"), std::string::npos) << line;
            board[col][row] = std::stoi(number);
            EXPECT_GE(board[col][row], 1);
            EXPECT_LE(board[col][row], 25);
        }
    }
    EXPECT_EQ(lines[8], "");
    EXPECT_EQ(lines[9], "Longest path: (Column, Row), Value");

    // Every record is a path of single steps over distinct values of that
    // board, each longer than the one before.
    std::size_t records = 0, previousSize = 0, i = 9;
    while (i < lines.size() && lines[i] == "Longest path: (Column, Row), Value") {
        ++records;
        std::set<int> values;
        int lastCol = 0, lastRow = 0;
        std::size_t size = 0;
        for (++i; i < lines.size() && !lines[i].empty(); ++i) {
            int index = 0, col = 0, row = 0, value = 0;
            ASSERT_EQ(std::sscanf(lines[i].c_str(), "%d  - (%d,%d), %d", &index, &col, &row, &value), 4) << lines[i];
            ++size;
            EXPECT_EQ(static_cast<std::size_t>(index), size);
            ASSERT_TRUE(col >= 1 && col <= 8 && row >= 1 && row <= 8) << lines[i];
            EXPECT_EQ(value, board[col - 1][row - 1]) << lines[i];
            EXPECT_TRUE(values.insert(value).second) << "value " << value << " twice";
            if (size > 1) {
                EXPECT_EQ(std::abs(col - lastCol) + std::abs(row - lastRow), 1) << lines[i];
            }
            lastCol = col;
            lastRow = row;
        }
        EXPECT_GT(size, previousSize);
        previousSize = size;
        ++i; // the empty line after the record
    }
    ASSERT_EQ(i, lines.size() - 1);
    EXPECT_EQ(lines.back().rfind("records: " + std::to_string(records) + ", extensions: ", 0), 0u) << lines.back();
}

TEST_F(SolveTest, HelpGoesToStandardOutput)
{
    const RunResult run = Run({"--help"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(run.Out.rfind("Usage: dravoshpaths-solve [--final] [--jobs N] [FILE | -]\n", 0), 0u);
    for (const char* option : {"  --jobs N ", "  --seed N ", "mt19937"})
        EXPECT_NE(run.Out.find(option), std::string::npos) << option;
}

// A board as rows of text, value(column, row) from 0.
template <class TValue>
std::string BoardOf(TValue Value)
{
    std::string text;
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 8; ++col)
            text += std::to_string(Value(col, row)) + (col == 7 ? "\n" : " ");
    return text;
}

// The 26 values repeating along the rows, value = (column + 5 * row) mod 26:
// a heavy board, some 235 million moves.
std::string CraftedHeavyBoard()
{
    return BoardOf([](int col, int row) { return (col + 5 * row) % 26; });
}

struct JobsCase {
    const char* Name;
    std::vector<std::string> Args; // BOARD: a file holding Board
    std::string Board;
};

void PrintTo(const JobsCase& Case, std::ostream* Out) { *Out << Case.Name; }

class SolveJobsTest : public SolveTest, public ::testing::WithParamInterface<JobsCase> {};

TEST_P(SolveJobsTest, EveryNumberOfJobsGivesTheOutputOfOne)
{
    const std::string path = (Dir / "board.txt").string();
    WriteFile(path, GetParam().Board);
    std::vector<std::string> args = GetParam().Args;
    for (std::string& arg : args)
        if (arg == "BOARD")
            arg = path;
    for (const bool final : {false, true}) {
        std::vector<std::string> base = args;
        if (final)
            base.push_back("--final");
        std::vector<std::string> one = base;
        one.insert(one.end(), {"--jobs", "1"});
        const RunResult expected = Run(one);
        ASSERT_EQ(expected.Status, 0);
        EXPECT_EQ(expected.Err, "");
        ASSERT_NE(expected.Out.find("records: "), std::string::npos);
        for (const std::vector<std::string>& jobs :
             std::vector<std::vector<std::string>>{{"--jobs", "2"}, {"--jobs=3"}, {"--jobs", "8"}, {"--jobs", "64"}, {}}) {
            std::vector<std::string> many = base;
            many.insert(many.end(), jobs.begin(), jobs.end());
            const RunResult run = Run(many);
            SCOPED_TRACE((final ? "--final " : "") + (jobs.empty() ? std::string("every core") : jobs.back()));
            EXPECT_EQ(run.Status, 0);
            EXPECT_EQ(run.Err, "");
            EXPECT_EQ(run.Out, expected.Out);
        }
    }
}

const JobsCase JobsCases[] = {
    {"BuiltInBoard", {}, ""},
    {"CraftedHeavyBoard", {"BOARD"}, CraftedHeavyBoard()},
    {"SeededRandomBoard", {"--random", "--seed", "2026"}, ""},
    {"FourValues", {"BOARD"}, BoardOf([](int col, int row) { return (3 * col + 5 * row) % 4 + 1; })},
    {"Checkerboard", {"BOARD"}, BoardOf([](int col, int row) { return (col + row) % 2; })},
    {"NoRecord", {"BOARD"}, BoardOf([](int, int) { return 25; })},
};

INSTANTIATE_TEST_SUITE_P(Solve, SolveJobsTest, ::testing::ValuesIn(JobsCases),
                         [](const ::testing::TestParamInfo<JobsCase>& param) { return std::string(param.param.Name); });

TEST_F(SolveTest, TheSameSeedGivesTheSameBoardAndDifferentSeedsDifferentOnes)
{
    const RunResult first = Run({"--random", "--seed", "42"});
    const RunResult again = Run({"--random", "--seed=42"});
    const RunResult other = Run({"--random", "--seed", "43"});
    for (const RunResult* run : {&first, &again, &other}) {
        EXPECT_EQ(run->Status, 0);
        EXPECT_EQ(run->Err, "");
        ASSERT_GT(Lines(run->Out).size(), 9u);
    }
    EXPECT_EQ(again.Out, first.Out);
    // The board of seed 42 is fixed: mt19937 and the program's own draw are
    // the same on every machine.
    const std::vector<std::string> firstLines = Lines(first.Out), otherLines = Lines(other.Out);
    const std::vector<std::string> board(firstLines.begin(), firstLines.begin() + 8);
    EXPECT_EQ(board.front(), "18  1 16 25  1 12 19 16");
    EXPECT_EQ(board.back(), "25 23 12  6 11 20 25 11");
    const std::vector<std::string> otherBoard(otherLines.begin(), otherLines.begin() + 8);
    EXPECT_NE(otherBoard, board);

    // Without a seed, two runs deal two boards (the chance of the same one is
    // nil).
    EXPECT_NE(Run({"--random", "--final"}).Out.substr(0, 8 * 24), Run({"--random", "--final"}).Out.substr(0, 8 * 24));
}

TEST_F(SolveTest, NoProgressLineWhenStandardErrorIsNotATerminal)
{
    // More than a second for one thread on this board: the line would be due.
    WriteFile(Dir / "heavy.txt", CraftedHeavyBoard());
    const RunResult run = Run({"--jobs", "1", (Dir / "heavy.txt").string()});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(Lines(run.Out).back(), "records: 1, extensions: 234999320");
}

// A bad command line or board. In Args and Message, BOARD stands for a file
// holding Content; Message is what follows "dravoshpaths-solve: ".
struct BadInput {
    const char* Name;
    std::vector<std::string> Args;
    std::string Content;
    std::string Message;
};

void PrintTo(const BadInput& Bad, std::ostream* Out) { *Out << Bad.Name; }

// Eight rows of a valid board; Word in place of the fourth number of Row
// (from 1) when Row is not 0.
std::string BoardWith(int Row = 0, const std::string& Word = "")
{
    std::string text;
    for (int row = 1; row <= 8; ++row) {
        for (int col = 1; col <= 8; ++col) {
            text += col == 1 ? "" : " ";
            text += row == Row && col == 4 ? Word : std::to_string((row * 8 + col) % 26);
        }
        text += "\n";
    }
    return text;
}

std::string Numbers(int Count)
{
    std::string text;
    for (int k = 0; k < Count; ++k)
        text += std::to_string(k % 26) + (k % 8 == 7 ? "\n" : " ");
    return text;
}

void ReplaceBoard(std::string& Text, const std::string& Path)
{
    for (std::size_t at = Text.find("BOARD"); at != std::string::npos; at = Text.find("BOARD", at + Path.size()))
        Text.replace(at, 5, Path);
}

class SolveBadInputTest : public SolveTest, public ::testing::WithParamInterface<BadInput> {};

TEST_P(SolveBadInputTest, OneMessageStatusTwoAndNoOutput)
{
    const BadInput& bad = GetParam();
    const std::string path = (Dir / "board.txt").string();
    WriteFile(path, bad.Content);
    std::vector<std::string> args = bad.Args;
    for (std::string& arg : args)
        ReplaceBoard(arg, path);
    std::string message = bad.Message;
    ReplaceBoard(message, path);

    const RunResult run = Run(args, bad.Content);
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "dravoshpaths-solve: " + message + "\n");
}

const BadInput BadInputs[] = {
    {"Letters", {"BOARD"}, BoardWith(2, "abc"), "BOARD: line 2: 'abc' is not a valid integer value"},
    {"TrailingLetter", {"BOARD"}, BoardWith(3, "7x"), "BOARD: line 3: '7x' is not a valid integer value"},
    {"TooLarge", {"BOARD"}, "# two lines\n\n" + BoardWith(3, "26"),
     "BOARD: line 5: 26 is outside the board's values 0 to 25"},
    {"Negative", {"BOARD"}, BoardWith(1, "-1"), "BOARD: line 1: -1 is outside the board's values 0 to 25"},
    {"TooFew", {"BOARD"}, Numbers(63), "BOARD: 63 numbers, a board needs 64"},
    {"TooMany", {"BOARD"}, Numbers(65), "BOARD: line 9: more than 64 numbers"},
    {"Empty", {"BOARD"}, "", "BOARD: no numbers, a board needs 64"},
    {"BadStandardInput", {"-"}, BoardWith(4, "1.5"), "standard input: line 4: '1.5' is not a valid integer value"},
    {"MissingFile", {"BOARD.missing"}, "", "BOARD.missing: cannot open: No such file or directory"},
    {"UnknownOption", {"--fast"}, "", "unknown option '--fast' (see --help)"},
    {"TwoFiles", {"BOARD", "-"}, BoardWith(), "more than one board file: 'BOARD' and '-'"},
    {"RandomWithAFile", {"--random", "BOARD"}, BoardWith(), "--random takes no board file, but 'BOARD' was given"},
    {"NoJobs", {"--jobs", "0"}, "", "--jobs needs a whole number from 1 to 1024, not '0'"},
    {"TooManyJobs", {"--jobs=1025"}, "", "--jobs needs a whole number from 1 to 1024, not '1025'"},
    {"NegativeJobs", {"--jobs", "-2"}, "", "--jobs needs a whole number from 1 to 1024, not '-2'"},
    {"JobsNotANumber", {"--jobs", "many"}, "", "--jobs needs a whole number from 1 to 1024, not 'many'"},
    {"JobsWithASign", {"--jobs=+4"}, "", "--jobs needs a whole number from 1 to 1024, not '+4'"},
    {"JobsEmpty", {"--jobs="}, "", "--jobs needs a whole number from 1 to 1024, not ''"},
    {"JobsWithoutANumber", {"--jobs"}, "", "--jobs needs a number"},
    {"SeedWithoutRandom", {"--seed", "1"}, "", "--seed is for --random only"},
    {"SeedTooLarge", {"--random", "--seed", "4294967296"}, "",
     "--seed needs a whole number from 0 to 4294967295, not '4294967296'"},
    {"SeedNotANumber", {"--random", "--seed=x1"}, "", "--seed needs a whole number from 0 to 4294967295, not 'x1'"},
    {"SeedWithoutANumber", {"--random", "--seed"}, "", "--seed needs a number"},
};

INSTANTIATE_TEST_SUITE_P(Solve, SolveBadInputTest, ::testing::ValuesIn(BadInputs),
                         [](const ::testing::TestParamInfo<BadInput>& param) { return std::string(param.param.Name); });

} // namespace
