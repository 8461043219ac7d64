// dravoshpaths-solve --length, --count and --grade run as a real process: the
// length against the last record of the stored outputs (made by the plain
// search), the count and the grade against paths counted one by one in the
// test, the same answer for every --jobs, the board in every form the solver
// takes, and the one-line refusals of options that exclude one another.
#include "Board.h"
#include "BoardText.h"
#include "ChildProcess.h"
#include "LengthSearch.h"
#include "PlainPathCount.h"
#include "SolveCases.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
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

fs::path DataPath(const fs::path& Name) { return fs::path(DRAVOSH_TOOLS_TEST_DATA) / Name; }

TProcessResult Solve(const std::vector<std::string>& Args, const std::string& Input = "")
{
    TProcessOptions options;
    options.StdinData = Input;
    const TProcessResult run = RunProcess(DRAVOSH_SOLVE, Args, options);
    EXPECT_TRUE(run.RanToItsEnd()) << "the solver did not run to a normal exit";
    return run;
}

// The squares of the last record of a stored --final output: the lines
// that start with a step number.
int32_t StoredLongest(const TSolveCase& Case)
{
    std::istringstream lines(ReadFile(DataPath(ExpectedFile(Case, true))));
    int32_t squares = 0;
    for (std::string line; std::getline(lines, line);)
        if (line.size() > 6 && line.compare(2, 4, "  - ") == 0)
            ++squares;
    return squares;
}

// The board of a case: read from its file, dealt from its seed, or built in.
TBoardValues CaseBoard(const TSolveCase& Case)
{
    switch (Case.Source) {
    case TSolveCase::BuiltIn:
        return DefaultBoard;
    case TSolveCase::Random: {
        TTextGrid grid;
        DealBoard(grid, Case.Seed);
        TBoardValues board{};
        ReadBoard(grid, board);
        return board;
    }
    case TSolveCase::File:
        break;
    }
    return BoardFromText(ReadFile(DataPath(BoardFile(Case))));
}

// Every path of Squares squares (two or more), one way round, counted one by
// one from the puzzle's rules: each is found from both ends.
uint64_t PlainCountOneWayRound(const TBoardValues& Board, int32_t Squares)
{
    return TPlainPathCount(Board, Squares).EachWayRound() / 2;
}

// What a run prints before its answer: the board and an empty line for a
// random board, nothing otherwise.
std::string BoardPrinted(const TSolveCase& Case)
{
    return Case.Source == TSolveCase::Random ? BoardText(CaseBoard(Case)) + "\n" : "";
}

class SolveQueriesTest : public ::testing::TestWithParam<TSolveCase> {};

TEST_P(SolveQueriesTest, LengthIsTheLastStoredRecordsSquares)
{
    const TSolveCase& c = GetParam();
    const std::string expected = BoardPrinted(c) + std::to_string(StoredLongest(c)) + "\n";
    for (const std::vector<std::string>& jobs :
         {std::vector<std::string>{"--jobs", "1"}, {"--jobs=3"}, std::vector<std::string>{}}) {
        std::vector<std::string> args = BoardArguments(c, DRAVOSH_TOOLS_TEST_DATA);
        args.insert(args.begin(), "--length");
        args.insert(args.end(), jobs.begin(), jobs.end());
        SCOPED_TRACE(jobs.empty() ? std::string("every core") : jobs.back());
        const TProcessResult run = Solve(args);
        EXPECT_EQ(run.Status, 0);
        EXPECT_EQ(run.Err, "");
        EXPECT_EQ(run.Out, expected);
    }
}

// On a heavy board, with paths far too many to count one by one here, the
// count of one thread instead (the core's tests hold the count to the plain
// one on many boards).
TEST_P(SolveQueriesTest, CountAndGradeAreThoseOfThePathsCountedOneByOne)
{
    const TSolveCase& c = GetParam();
    const int32_t longest = StoredLongest(c);
    const uint64_t paths = c.Heavy ? CountLongestPaths(CaseBoard(c)).Paths : PlainCountOneWayRound(CaseBoard(c), longest);
    const char* grade = GradeName(GradeFromCount({longest, paths, false}));
    for (const std::vector<std::string>& jobs : {std::vector<std::string>{"--jobs", "1"}, std::vector<std::string>{}}) {
        SCOPED_TRACE(jobs.empty() ? std::string("every core") : jobs.back());
        std::vector<std::string> args = BoardArguments(c, DRAVOSH_TOOLS_TEST_DATA);
        args.insert(args.end(), jobs.begin(), jobs.end());
        std::vector<std::string> count = args, graded = args;
        count.push_back("--count");
        graded.insert(graded.begin(), "--grade");
        const TProcessResult counted = Solve(count);
        EXPECT_EQ(counted.Status, 0);
        EXPECT_EQ(counted.Err, "");
        EXPECT_EQ(counted.Out, BoardPrinted(c) + std::to_string(paths) + "\n");
        const TProcessResult gradedRun = Solve(graded);
        EXPECT_EQ(gradedRun.Status, 0);
        EXPECT_EQ(gradedRun.Err, "");
        EXPECT_EQ(gradedRun.Out, BoardPrinted(c) + grade + "\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Solve, SolveQueriesTest, ::testing::ValuesIn(SolveCases),
                         [](const ::testing::TestParamInfo<TSolveCase>& param) { return CaseTestName(param.param); });

// A heavy board's count, the same on one thread and on several.
TEST(SolveQueries, TheCountOfAHeavyBoardIsTheSameForEveryNumberOfJobs)
{
    const std::string board = DataPath("boards/every-value.txt").string();
    const TProcessResult one = Solve({"--count", "--jobs", "1", board});
    EXPECT_EQ(one.Status, 0);
    EXPECT_EQ(one.Err, "");
    ASSERT_FALSE(one.Out.empty());
    for (const char* jobs : {"2", "7"}) {
        const TProcessResult many = Solve({"--count", "--jobs", jobs, board});
        EXPECT_EQ(many.Out, one.Out) << jobs << " jobs";
    }
}

TEST(SolveQueries, TheBoardFromStandardInputGivesTheSameAnswers)
{
    const std::string board = ReadFile(DataPath("boards/built-in.txt"));
    for (const char* option : {"--length", "--count", "--grade"}) {
        const TProcessResult file = Solve({option, DataPath("boards/built-in.txt").string()});
        const TProcessResult piped = Solve({option, "-"}, board);
        const TProcessResult builtIn = Solve({option});
        EXPECT_EQ(piped.Status, 0) << option;
        EXPECT_EQ(piped.Out, file.Out) << option;
        EXPECT_EQ(builtIn.Out, file.Out) << option;
    }
    // The built-in board's longest path is one of a kind.
    EXPECT_EQ(Solve({"--length"}).Out, "20\n");
    EXPECT_EQ(Solve({"--count"}).Out, "1\n");
    EXPECT_EQ(Solve({"--grade"}).Out, "Hard\n");
}

TEST(SolveQueries, TheHelpListsTheQuestions)
{
    const TProcessResult run = Solve({"--help"});
    EXPECT_EQ(run.Status, 0);
    for (const char* line : {"\n  --length ", "\n  --count ", "\n  --grade ",
                             "\n       dravoshpaths-solve --length | --count | --grade [--jobs N]\n"})
        EXPECT_NE(run.Out.find(line), std::string::npos) << line;
}

TEST(SolveQueries, AnAnswerThatCannotBeWrittenIsReported)
{
    for (const char* option : {"--length", "--count", "--grade"}) {
        TProcessOptions full;
        full.StdoutFile = "/dev/full";
        const TProcessResult run = RunProcess(DRAVOSH_SOLVE, {option}, full);
        EXPECT_EQ(run.Status, 1) << option;
        EXPECT_EQ(run.Err, "dravoshpaths-solve: standard output: cannot write: No space left on device\n") << option;
    }
}

struct Refusal {
    const char* Name;
    std::vector<std::string> Args;
    std::string Message;
};

void PrintTo(const Refusal& Bad, std::ostream* Out) { *Out << Bad.Name; }

class SolveQueriesRefusalTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(SolveQueriesRefusalTest, OneMessageStatusTwoAndNoOutput)
{
    const TProcessResult run = Solve(GetParam().Args);
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "dravoshpaths-solve: " + GetParam().Message + "\n");
}

const Refusal Refusals[] = {
    {"LengthAndFinal", {"--length", "--final"}, "--length and --final cannot be given together"},
    {"FinalAndCount", {"--final", "--random", "--count"}, "--final and --count cannot be given together"},
    {"CountAndGrade", {"--count", "--grade"}, "--count and --grade cannot be given together"},
    {"GradeAndLength", {"--grade", "--jobs", "2", "--length"}, "--grade and --length cannot be given together"},
    {"LengthTwice", {"--length", "--length"}, "--length is given more than once"},
    {"CountTwice", {"--count", "--count"}, "--count is given more than once"},
    {"GradeTwice", {"--grade", "--grade"}, "--grade is given more than once"},
    {"GradeWithASeedAlone", {"--grade", "--seed", "3"}, "--seed is for --random only"},
    {"LengthWithBadJobs", {"--length", "--jobs", "0"}, "--jobs needs a whole number from 1 to 1024, not '0'"},
    {"CountWithTwoFiles", {"--count", "a", "b"}, "more than one board file: 'a' and 'b'"},
    {"LengthOfAMissingFile", {"--length", "/nonexistent/board.txt"},
     "/nonexistent/board.txt: cannot open: No such file or directory"},
};

INSTANTIATE_TEST_SUITE_P(Solve, SolveQueriesRefusalTest, ::testing::ValuesIn(Refusals),
                         [](const ::testing::TestParamInfo<Refusal>& param) { return std::string(param.param.Name); });

} // namespace
