// dravoshpaths-solve run as a real process: its output for the built-in board,
// the same board from a file and from standard input, --final, --random and
// --seed, the same output for every --jobs, --help, and the one-line messages
// for bad options and bad boards.
#include "BoardText.h"
#include "BuiltInRecords.h"
#include "ChildProcess.h"
#include "SafeLine.h"
#include "SolveCases.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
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

struct RunResult {
    int Status = -1;
    std::string Out;
    std::string Err;
};

class SolveTest : public ::testing::Test {
protected:
    fs::path Dir;
    // The solver that RunWith starts.
    std::string Program = DRAVOSH_SOLVE;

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
        return RunWith(Args, options);
    }

    RunResult RunWith(const std::vector<std::string>& Args, const TProcessOptions& Options)
    {
        const TProcessResult run = RunProcess(Program, Args, Options);
        RunResult result;
        if (!run.RanToItsEnd()) {
            ADD_FAILURE() << "the solver did not run to a normal exit";
            return result;
        }
        result.Status = run.Status;
        result.Out = run.Out;
        result.Err = run.Err;
        return result;
    }
};

fs::path DataPath(const fs::path& Name) { return fs::path(DRAVOSH_TOOLS_TEST_DATA) / Name; }

// The stored output of a case of SolveCases.h, every record or --final.
std::string ExpectedOutput(const TSolveCase& Case, bool Final)
{
    return ReadFile(DataPath(ExpectedFile(Case, Final)));
}

const TSolveCase& SolveCase(const std::string& Name)
{
    for (const TSolveCase& c : SolveCases)
        if (Name == c.Name)
            return c;
    throw std::invalid_argument("no solve case " + Name);
}

// The solver's arguments for the board of Case.
std::vector<std::string> BoardArguments(const TSolveCase& Case)
{
    return BoardArguments(Case, DRAVOSH_TOOLS_TEST_DATA);
}

std::string ExpectedBuiltInOutput() { return ExpectedOutput(SolveCase("built-in-board"), false); }

// The squares in each record of a solver's output lines, from First on.
std::vector<std::size_t> RecordSizes(const std::vector<std::string>& Lines, std::size_t First = 0)
{
    std::vector<std::size_t> sizes;
    for (std::size_t i = First; i < Lines.size(); ++i) {
        if (Lines[i] == RecordHeaderLine)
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
    EXPECT_EQ(RecordSizes(Lines(run.Out)),
              std::vector<std::size_t>(std::begin(RecordSquareCounts), std::end(RecordSquareCounts)));
    EXPECT_EQ(Lines(run.Out).back(), "records: " + std::to_string(BuiltInRecordCount) +
                                         ", extensions: " + std::to_string(BuiltInExtensions));
}

TEST_F(SolveTest, TheBoardFromAFileOrStandardInputGivesTheSameOutput)
{
    WriteFile(Dir / "board.txt", BuiltInBoardTyped);
    const RunResult file = Run({(Dir / "board.txt").string()});
    EXPECT_EQ(file.Status, 0);
    EXPECT_EQ(file.Err, "");
    EXPECT_EQ(file.Out, ExpectedBuiltInOutput());

    const RunResult piped = Run({"-"}, BuiltInBoardTyped);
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

    // Eight rows of eight numbers from 1 to 25, each "%2d", one space apart:
    // the board as a board file holds it.
    std::string rows;
    for (int row = 0; row < 8; ++row) {
        const std::string& line = lines[row];
        ASSERT_EQ(line.size(), 23u) << line;
        rows += line + "\n";
    }
    TBoardValues board{};
    ASSERT_NO_THROW(board = BoardFromText(rows)) << rows;
    EXPECT_EQ(BoardText(board), rows) << "each number \"%2d\", one space apart";
    for (const auto& column : board)
        for (const int32_t value : column) {
            EXPECT_GE(value, 1);
            EXPECT_LE(value, 25);
        }
    EXPECT_EQ(lines[8], "");
    EXPECT_EQ(lines[9], RecordHeaderLine);

    // Every record is a path of single steps over distinct values of that
    // board, each longer than the one before.
    std::size_t records = 0, previousSize = 0, i = 9;
    while (i < lines.size() && lines[i] == RecordHeaderLine) {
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
    // -h as well, as GNU programs take it.
    for (const char* help : {"--help", "-h"}) {
        const RunResult run = Run({help});
        EXPECT_EQ(run.Status, 0) << help;
        EXPECT_EQ(run.Err, "") << help;
        EXPECT_EQ(run.Out.rfind("Usage: dravoshpaths-solve [--final] [--jobs N] [FILE | -]\n", 0), 0u) << help;
        for (const char* option : {"  --jobs N ", "  --seed N ", "mt19937", "  -h, --help "})
            EXPECT_NE(run.Out.find(option), std::string::npos) << option;
    }
}

// Output into a pipe whose reader has gone ends the solver on SIGPIPE, as
// its help says.
TEST_F(SolveTest, APipeWithoutAReaderEndsItOnSigpipeAsTheHelpSays)
{
    const RunResult help = Run({"--help"});
    EXPECT_NE(help.Out.find("signal SIGPIPE"), std::string::npos) << help.Out;
    TProcessOptions options;
    options.ChildSetup = [] {
        int ends[2];
        if (::pipe(ends) != 0)
            ::_exit(120);
        ::close(ends[0]);
        ::dup2(ends[1], STDOUT_FILENO);
        ::close(ends[1]);
        // The test runner may ignore SIGPIPE; a shell's pipeline does not.
        ::signal(SIGPIPE, SIG_DFL);
    };
    const TProcessResult run = RunProcess(DRAVOSH_SOLVE, {"--final"}, options);
    EXPECT_TRUE(run.Started);
    EXPECT_TRUE(run.Crashed) << "status " << run.Status << ": " << run.Err;
    EXPECT_EQ(run.Err, "");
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

struct JobsCase {
    const char* Name;
    // The board: a case of SolveCases.h by its name (a heavy one gets fewer
    // runs: it takes long in a sanitized build), or else these arguments.
    const char* Case;
    std::vector<std::string> Args = {};
};

void PrintTo(const JobsCase& Case, std::ostream* Out) { *Out << Case.Name; }

class SolveJobsTest : public SolveTest, public ::testing::WithParamInterface<JobsCase> {};

TEST_P(SolveJobsTest, EveryNumberOfJobsGivesTheOutputOfOne)
{
    const char* const name = GetParam().Case;
    const std::vector<std::string> args = name ? BoardArguments(SolveCase(name)) : GetParam().Args;
    const bool heavy = name && SolveCase(name).Heavy;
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
        const std::vector<std::vector<std::string>> jobsToTry =
            heavy ? std::vector<std::vector<std::string>>{{"--jobs", "3"}, {}}
                  : std::vector<std::vector<std::string>>{
                        {"--jobs", "2"}, {"--jobs=3"}, {"--jobs", "8"}, {"--jobs", "64"}, {}};
        for (const std::vector<std::string>& jobs : jobsToTry) {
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
    {"BuiltInBoard", "built-in-board"},
    {"CraftedHeavyBoard", "crafted-heavy"},
    {"CraftedBoardOf20Values", "twenty-values"},
    {"SeededRandomBoard", nullptr, {"--random", "--seed", "2026"}},
    {"FourValues", "four-values"},
    {"Checkerboard", "checkerboard"},
    {"NoRecord", "all-twenty-five"},
};

INSTANTIATE_TEST_SUITE_P(Solve, SolveJobsTest, ::testing::ValuesIn(JobsCases),
                         [](const ::testing::TestParamInfo<JobsCase>& param) { return std::string(param.param.Name); });

TEST_F(SolveTest, TheSameSeedGivesTheSameBoardAndDifferentSeedsDifferentOnes)
{
    const RunResult first = Run({"--random", "--seed", "42"});
    const RunResult again = Run({"--random", "--seed=42"});
    // Leading zeros are read as in the window's --seed and the page's address.
    const RunResult zeros = Run({"--random", "--seed", "000000000000000000042"});
    const RunResult other = Run({"--random", "--seed", "43"});
    for (const RunResult* run : {&first, &again, &zeros, &other}) {
        EXPECT_EQ(run->Status, 0);
        EXPECT_EQ(run->Err, "");
        ASSERT_GT(Lines(run->Out).size(), 9u);
    }
    EXPECT_EQ(again.Out, first.Out);
    EXPECT_EQ(zeros.Out, first.Out);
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
    const RunResult run = Run({"--jobs", "1", DataPath(BoardFile(SolveCase("crafted-heavy"))).string()});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(Lines(run.Out).back(), "records: 1, extensions: 234999320");
}

TEST_F(SolveTest, VersionGoesToStandardOutputAndIsListedInTheHelp)
{
    const RunResult run = Run({"--version"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(run.Out, std::string("dravoshpaths-solve ") + DRAVOSH_VERSION + "\n");
    EXPECT_NE(Run({"--help"}).Out.find("\n  --version "), std::string::npos);
}

// Every kind of output, to a full device and to a closed standard output:
// one line that says so, status 1.
TEST_F(SolveTest, OutputThatCannotBeWrittenIsReported)
{
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, {"--version"}, {}, {"--final"}, {"--random"}}) {
        const std::string name = args.empty() ? "the built-in board" : args[0];
        TProcessOptions full;
        full.StdoutFile = "/dev/full";
        const RunResult toFull = RunWith(args, full);
        EXPECT_EQ(toFull.Status, 1) << name;
        EXPECT_EQ(toFull.Err, "dravoshpaths-solve: standard output: cannot write: No space left on device\n") << name;

        TProcessOptions closed;
        closed.ChildSetup = [] { ::close(STDOUT_FILENO); };
        const RunResult toClosed = RunWith(args, closed);
        EXPECT_EQ(toClosed.Status, 1) << name;
        EXPECT_EQ(toClosed.Err, "dravoshpaths-solve: standard output: cannot write: Bad file descriptor\n") << name;
    }
}

// Input that never ends or is huge is read a little at a time: under a limit
// of address space far below the input's size the solver still stops at the
// first bad word, or reads a board after a long run of blanks. The sanitizers
// reserve far more address space than any such limit leaves, so in their build
// the same runs go without the limit and only the time-out bounds them.
#ifdef DRAVOSH_SOLVE_SANITIZED
constexpr bool MemoryLimitApplies = false;
#else
constexpr bool MemoryLimitApplies = true;
#endif
constexpr rlim_t SolverMemoryLimit = rlim_t{96} << 20;

TProcessOptions UnderMemoryLimit()
{
    TProcessOptions options;
    if (MemoryLimitApplies)
        options.ChildSetup = [] {
            const rlimit limit{SolverMemoryLimit, SolverMemoryLimit};
            ::setrlimit(RLIMIT_AS, &limit);
        };
    options.TimeoutMs = 30000;
    return options;
}

TEST_F(SolveTest, EndlessInputStopsAtTheFirstBadWord)
{
    const std::string nuls = "'" + [] {
        std::string escaped;
        for (int i = 0; i < 32; ++i)
            escaped += "\\x00";
        return escaped;
    }() + "\u2026' is not a valid integer value\n";

    const RunResult zero = RunWith({"/dev/zero"}, UnderMemoryLimit());
    EXPECT_EQ(zero.Status, 2);
    EXPECT_EQ(zero.Out, "");
    EXPECT_EQ(zero.Err, "dravoshpaths-solve: /dev/zero: line 1: " + nuls);

    TProcessOptions piped = UnderMemoryLimit();
    piped.StdinFile = "/dev/zero";
    const RunResult zeroIn = RunWith({"-"}, piped);
    EXPECT_EQ(zeroIn.Status, 2);
    EXPECT_EQ(zeroIn.Err, "dravoshpaths-solve: standard input: line 1: " + nuls);

    // Random bytes: some bad word on some line, said in one safe line.
    const RunResult random = RunWith({"/dev/urandom"}, UnderMemoryLimit());
    EXPECT_EQ(random.Status, 2);
    EXPECT_EQ(random.Out, "");
    EXPECT_EQ(random.Err.rfind("dravoshpaths-solve: /dev/urandom: line ", 0), 0u) << random.Err;
    ASSERT_FALSE(random.Err.empty());
    EXPECT_EQ(random.Err.back(), '\n');
    EXPECT_TRUE(IsSafeLine(std::string_view(random.Err).substr(0, random.Err.size() - 1))) << random.Err;
}

TEST_F(SolveTest, ABoardAfterMoreBlanksThanMemoryAllowsIsRead)
{
    const fs::path path = Dir / "blanks.txt";
    {
        std::ofstream out(path, std::ios::binary);
        const std::string blanks(1 << 20, ' ');
        for (int i = 0; i < 160; ++i)
            out << blanks;
        out << "\n# the board after 160 MiB of blanks\n" << BuiltInBoardTyped;
    }
    const RunResult run = RunWith({path.string()}, UnderMemoryLimit());
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(run.Out, ExpectedBuiltInOutput());
}

TEST_F(SolveTest, ThreadsThatCannotStartLeaveTheOutputAsItIs)
{
    // Under the memory limit the system refuses most of 64 threads' stacks.
    WriteFile(Dir / "board.txt", BoardOf([](int col, int row) { return (col + 3 * row) % 13; }));
    const RunResult one = Run({"--jobs", "1", (Dir / "board.txt").string()});
    const RunResult many = RunWith({"--jobs", "64", (Dir / "board.txt").string()}, UnderMemoryLimit());
    EXPECT_EQ(many.Status, 0);
    EXPECT_EQ(many.Err, "");
    EXPECT_EQ(many.Out, one.Out);
}

// Under a limit on processes ("ulimit -u") that leaves no thread to start,
// with standard error on a terminal: the search runs on the calling thread
// and gives its output, without the progress line. As root the limit does
// not hold, so the solver runs as the user nobody.
// A copy of the solver in a folder of /tmp that every user may enter, for as
// long as it lives: the build may lie where only its owner gets in (a clone
// in /root).
class TSharedSolverCopy {
public:
    TSharedSolverCopy()
    {
        char folder[] = "/tmp/dravosh-solve-XXXXXX";
        if (!::mkdtemp(folder))
            return;
        FFolder = folder;
        const fs::path program = FFolder / "dravoshpaths-solve";
        std::error_code failed;
        fs::copy_file(DRAVOSH_SOLVE, program, failed);
        const fs::perms everyone = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                   fs::perms::others_read | fs::perms::others_exec;
        if (!failed)
            fs::permissions(FFolder, everyone, failed);
        if (!failed)
            fs::permissions(program, everyone, failed);
        if (!failed)
            FProgram = program.string();
    }
    ~TSharedSolverCopy()
    {
        std::error_code ignored;
        if (!FFolder.empty())
            fs::remove_all(FFolder, ignored);
    }
    TSharedSolverCopy(const TSharedSolverCopy&) = delete;
    TSharedSolverCopy& operator=(const TSharedSolverCopy&) = delete;
    // Empty when the copy could not be made.
    const std::string& Program() const { return FProgram; }

private:
    fs::path FFolder;
    std::string FProgram;
};

TEST_F(SolveTest, NoThreadForTheProgressLineLeavesTheSearchToRun)
{
    // Root is held to no process limit, so as root the solver runs as
    // nobody, from a copy that nobody can reach.
    std::optional<TSharedSolverCopy> copy;
    if (::geteuid() == 0) {
        copy.emplace();
        ASSERT_FALSE(copy->Program().empty()) << "cannot copy the solver into /tmp";
        Program = copy->Program();
    }
    int master = -1, slave = -1;
    ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    TProcessOptions options;
    options.StdoutFile = ttyname(slave);
    options.MergeOutput = true;
    options.ChildSetup = [] {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(120);
        const rlimit limit{1, 1};
        ::setrlimit(RLIMIT_NPROC, &limit);
    };
#ifdef DRAVOSH_SOLVE_SANITIZED
    // LeakSanitizer's check at the end needs a thread of its own.
    options.SetEnv = {{"ASAN_OPTIONS", "detect_leaks=0:abort_on_error=1"}};
#endif
    const RunResult run = RunWith({"--final", "--jobs", "4"}, options);
    ::close(slave);
    std::string shown;
    char buffer[4096];
    for (ssize_t n; (n = ::read(master, buffer, sizeof buffer)) > 0;)
        shown.append(buffer, static_cast<std::size_t>(n));
    ::close(master);
    EXPECT_EQ(run.Status, 0) << shown;
    EXPECT_NE(shown.find("records: 6, extensions: 116170"), std::string::npos) << shown;
}

// Under ever larger limits of address space, the runs that fail for want of
// memory say "out of memory" in one line, status 2; those with room enough
// give the output. (Below the smallest limit the program cannot even load.)
TEST_F(SolveTest, RunningOutOfMemoryIsSaidPlainly)
{
    if (!MemoryLimitApplies)
        GTEST_SKIP() << "the sanitizers' address space is far beyond any limit";
    int outOfMemory = 0, searched = 0;
    for (rlim_t kib = 4096; kib <= 16384; kib += 256) {
        TProcessOptions options;
        options.ChildSetup = [kib] {
            const rlimit limit{kib << 10, kib << 10};
            ::setrlimit(RLIMIT_AS, &limit);
        };
        const TProcessResult run = RunProcess(DRAVOSH_SOLVE, {"--final", "--jobs", "2"}, options);
        ASSERT_TRUE(run.Started);
        ASSERT_FALSE(run.Crashed) << kib << " KiB: " << run.Err;
        if (run.Status == 127)
            continue; // the loader could not map the program
        if (run.Status == 0) {
            ++searched;
            EXPECT_NE(run.Out.find("records: 6, extensions: 116170"), std::string::npos) << kib << " KiB";
            continue;
        }
        ++outOfMemory;
        EXPECT_EQ(run.Status, 2) << kib << " KiB";
        EXPECT_EQ(run.Err, "dravoshpaths-solve: out of memory\n") << kib << " KiB";
        EXPECT_EQ(run.Out, "") << kib << " KiB";
    }
    EXPECT_GT(outOfMemory, 0) << "no limit left the solver short of memory";
    EXPECT_GT(searched, 0) << "no limit left the solver room to search";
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

// Text with each "\n" replaced by End.
std::string WithLineEnds(const std::string& Text, const std::string& End)
{
    std::string text;
    for (char c : Text)
        text += c == '\n' ? End : std::string(1, c);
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
    fs::create_directory(path + ".d");
    std::vector<std::string> args = bad.Args;
    bool readsStandardInput = false;
    for (std::string& arg : args) {
        ReplaceBoard(arg, path);
        readsStandardInput = readsStandardInput || arg == "-";
    }
    std::string message = bad.Message;
    ReplaceBoard(message, path);

    const RunResult run = Run(args, readsStandardInput ? bad.Content : "");
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "dravoshpaths-solve: " + message + "\n");
}

const BadInput BadInputs[] = {
    {"Letters", {"BOARD"}, BoardWith(2, "abc"), "BOARD: line 2: 'abc' is not a valid integer value"},
    {"TrailingLetter", {"BOARD"}, BoardWith(3, "7x"), "BOARD: line 3: '7x' is not a valid integer value"},
    {"TooLarge", {"BOARD"}, "# two lines\n\n" + BoardWith(3, "26"),
     "BOARD: line 5: The number 26 in column 4, row 3 is outside the board's values 0 to 25"},
    {"Negative", {"BOARD"}, BoardWith(1, "-1"), "BOARD: line 1: The number -1 in column 4, row 1 is outside the board's values 0 to 25"},
    {"TooFew", {"BOARD"}, Numbers(63), "BOARD: 63 numbers, a board needs 64"},
    {"TooMany", {"BOARD"}, Numbers(65), "BOARD: line 9: '12' after the 64th number"},
    {"WordAfterTheBoard", {"BOARD"}, Numbers(64) + "end\n", "BOARD: line 9: 'end' after the 64th number"},
    {"Empty", {"BOARD"}, "", "BOARD: no numbers, a board needs 64"},
    {"BadStandardInput", {"-"}, BoardWith(4, "1.5"), "standard input: line 4: '1.5' is not a valid integer value"},
    {"MissingFile", {"BOARD.missing"}, "", "BOARD.missing: cannot open: No such file or directory"},
    {"UnknownOption", {"--fast"}, "", "unknown option '--fast' (see --help)"},
    {"TwoFiles", {"BOARD", "-"}, BoardWith(), "more than one board file: 'BOARD' and '-'"},
    {"RandomWithAFile", {"--random", "BOARD"}, BoardWith(), "--random takes no board file, but 'BOARD' was given"},
    {"Directory", {"BOARD.d"}, "", "BOARD.d: cannot read: Is a directory"},
    // What a message shows of the input is quoted safely, on one line.
    {"NulByte", {"BOARD"}, BoardWith(3, std::string("1\0" "2", 3)),
     "BOARD: line 3: '1\\x002' is not a valid integer value"},
    {"EscapeSequence", {"BOARD"}, BoardWith(2, "\x1b[2J7"), "BOARD: line 2: '\\x1b[2J7' is not a valid integer value"},
    {"NotUtf8", {"BOARD"}, BoardWith(2, "\xff\xfe" "7"), "BOARD: line 2: '\\xff\\xfe7' is not a valid integer value"},
    {"Utf8", {"BOARD"}, BoardWith(2, "7\u00f6"), "BOARD: line 2: '7\u00f6' is not a valid integer value"},
    // A byte 0xff where the reading of a buffer starts is a byte, not the
    // end of the input: at the very start, and 64 KiB in.
    {"ByteFfFirst", {"BOARD"}, "\xff" + BoardWith(), "BOARD: line 1: '\\xff9' is not a valid integer value"},
    {"ByteFfFirstOnStandardInput", {"-"}, "\xff" + BoardWith(),
     "standard input: line 1: '\\xff9' is not a valid integer value"},
    {"ByteFfAfter64KiB", {"BOARD"}, std::string(65536, ' ') + "\xff" + BoardWith(),
     "BOARD: line 1: '\\xff9' is not a valid integer value"},
    {"Backslash", {"BOARD"}, BoardWith(2, "\\x41"), "BOARD: line 2: '\\\\x41' is not a valid integer value"},
    {"LongWord", {"BOARD"}, BoardWith(6, std::string(10000000, 'a')),
     "BOARD: line 6: '" + std::string(32, 'a') + "\u2026' is not a valid integer value"},
    {"LongNumber", {"BOARD"}, BoardWith(7, std::string(10000000, '1')),
     "BOARD: line 7: '" + std::string(32, '1') + "\u2026' is not a valid integer value"},
    {"NameWithANewline", {"BOARD\n.missing"}, "", "BOARD\\x0a.missing: cannot open: No such file or directory"},
    {"OptionWithANewline", {"--fa\nst"}, "", "unknown option '--fa\\x0ast' (see --help)"},
    {"OptionWithAnEscape", {"--\x1b]0;x\x07"}, "", "unknown option '--\\x1b]0;x\\x07' (see --help)"},
    // CR, LF and CRLF all end a line.
    {"CrLineEnds", {"BOARD"}, WithLineEnds(BoardWith(5, "abc"), "\r"),
     "BOARD: line 5: 'abc' is not a valid integer value"},
    {"CrLfLineEnds", {"BOARD"}, WithLineEnds(BoardWith(5, "abc"), "\r\n"),
     "BOARD: line 5: 'abc' is not a valid integer value"},
    {"MixedLineEnds", {"BOARD"}, "# lines end in CR, LF and CRLF\r\n\r\r\n\n\r" + BoardWith(2, "x"),
     "BOARD: line 7: 'x' is not a valid integer value"},
    // Bad numbers of jobs and seeds.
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
    {"SeedTwice", {"--random", "--seed", "1", "--seed=2"}, "", "--seed is given more than once"},
    {"JobsTwice", {"--jobs", "2", "--jobs", "2"}, "", "--jobs is given more than once"},
    {"RandomTwice", {"--random", "--random"}, "", "--random is given more than once"},
    {"FinalTwice", {"--final", "--final"}, "", "--final is given more than once"},
    {"JobsWithAnEscape", {"--jobs=\x1b[2J"}, "", "--jobs needs a whole number from 1 to 1024, not '\\x1b[2J'"},
};

INSTANTIATE_TEST_SUITE_P(Solve, SolveBadInputTest, ::testing::ValuesIn(BadInputs),
                         [](const ::testing::TestParamInfo<BadInput>& param) { return std::string(param.param.Name); });

// ---- Stored outputs, made once by the plain search (MakeExpectedOutputs) ----

class SolveStoredOutputTest : public SolveTest, public ::testing::WithParamInterface<TSolveCase> {};

// Every board of the table, with and without --final, on one thread, on
// three and on every core: byte for byte the stored output.
TEST_P(SolveStoredOutputTest, EachOptionGivesTheStoredOutput)
{
    const TSolveCase& c = GetParam();
    for (const bool final : {false, true}) {
        const std::string expected = ExpectedOutput(c, final);
        ASSERT_NE(expected.find("records: "), std::string::npos) << "no stored output for " << c.Name;
        // A long search only on three threads: the threads test runs the
        // heaviest with the other numbers of jobs.
        const std::vector<std::vector<std::string>> jobsToTry =
            c.Heavy ? std::vector<std::vector<std::string>>{{"--jobs=3"}}
                    : std::vector<std::vector<std::string>>{{"--jobs", "1"}, {"--jobs=3"}, {}};
        for (const std::vector<std::string>& jobs : jobsToTry) {
            std::vector<std::string> args = BoardArguments(c);
            if (final)
                args.push_back("--final");
            args.insert(args.end(), jobs.begin(), jobs.end());
            SCOPED_TRACE((final ? "--final " : "") + (jobs.empty() ? std::string("every core") : jobs.back()));
            const RunResult run = Run(args);
            EXPECT_EQ(run.Status, 0);
            EXPECT_EQ(run.Err, "");
            EXPECT_EQ(run.Out, expected);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Solve, SolveStoredOutputTest, ::testing::ValuesIn(SolveCases),
                         [](const ::testing::TestParamInfo<TSolveCase>& param) { return CaseTestName(param.param); });

// What tells the cases apart is really in the stored files: --final keeps
// only the last record, the two seeds deal two boards, and a board without a
// move has no record at all.
TEST(SolveStoredOutputs, TheOptionsChangeWhatTheyMustChange)
{
    const std::string all = ExpectedOutput(SolveCase("seed-0"), false);
    const std::string last = ExpectedOutput(SolveCase("seed-0"), true);
    EXPECT_NE(all, last);
    // The board and its empty line (9 lines of 24 bytes, one of 1), then the
    // last record and the same summary.
    EXPECT_EQ(last.substr(0, 8 * 24 + 1), all.substr(0, 8 * 24 + 1));
    EXPECT_EQ(last.substr(8 * 24 + 1), all.substr(all.rfind("Longest path:")));
    EXPECT_NE(ExpectedOutput(SolveCase("seed-4294967295"), false).substr(0, 8 * 24),
              all.substr(0, 8 * 24));
    for (const char* none : {"all-zero", "all-twenty-five"})
        EXPECT_EQ(ExpectedOutput(SolveCase(none), true), "records: 0, extensions: 0\n") << none;
    // The board of every value holds each of 0 to 25.
    std::set<int> values;
    std::istringstream board(ReadFile(DataPath("boards") / "every-value.txt"));
    for (std::string line; std::getline(board, line);) {
        std::istringstream numbers(line.substr(0, line.find('#')));
        for (int value = 0; numbers >> value;)
            values.insert(value);
    }
    EXPECT_EQ(values.size(), 26u);
    EXPECT_EQ(*values.begin(), 0);
    EXPECT_EQ(*values.rbegin(), 25);
}

// ---- Threads: what --jobs changes, as a user can see it in /proc ----

// The number of threads of process Pid now; 0 once it is gone.
std::size_t ThreadCount(qint64 Pid)
{
    std::error_code failed;
    std::size_t count = 0;
    for (fs::directory_iterator it(fs::path("/proc") / std::to_string(Pid) / "task", failed), end;
         !failed && it != end; it.increment(failed))
        ++count;
    return count;
}

// How many processors a list of ranges names ("0-14", "0,2-5").
std::size_t ProcessorsIn(const std::string& List)
{
    std::istringstream ranges(List);
    std::size_t count = 0;
    for (std::string range; std::getline(ranges, range, ',');) {
        const std::size_t dash = range.find('-');
        const unsigned long first = std::stoul(range.substr(0, dash));
        const unsigned long last = dash == std::string::npos ? first : std::stoul(range.substr(dash + 1));
        count += last - first + 1;
    }
    return count;
}

// The processors this test, and so the solver it starts, may run on: its
// CPU affinity as the kernel tells it in /proc/self/status.
std::size_t AllowedProcessors()
{
    std::istringstream status(ReadFile("/proc/self/status"));
    for (std::string line; std::getline(status, line);)
        if (line.rfind("Cpus_allowed_list:", 0) == 0)
            return ProcessorsIn(line.substr(line.find_first_not_of(" \t", 18)));
    return 0;
}

struct ThreadsCase {
    const char* Name;
    std::vector<std::string> Jobs;
    std::size_t Searching; // 0: one for each processor it may run on
    const char* Processors = nullptr; // the affinity taskset gives it, if any
};

void PrintTo(const ThreadsCase& Case, std::ostream* Out) { *Out << Case.Name; }

class SolveThreadsTest : public SolveTest, public ::testing::WithParamInterface<ThreadsCase> {};

// During a long search the process has the main thread and, beside it, one
// searching thread for each job (none with one job: the main thread searches);
// standard error is not a terminal, so there is no thread for the progress
// line. The most threads seen while the process runs is that number.
TEST_P(SolveThreadsTest, TheProcessRunsThatManyThreads)
{
    const TSolveCase& heavy = SolveCase("crafted-heavy");
    std::vector<std::string> args = BoardArguments(heavy);
    args.push_back("--final");
    args.insert(args.end(), GetParam().Jobs.begin(), GetParam().Jobs.end());
    const char* pinned = GetParam().Processors;
    const std::size_t searching = GetParam().Searching != 0 ? GetParam().Searching
                                  : pinned ? ProcessorsIn(pinned)
                                           : AllowedProcessors();
    ASSERT_GT(searching, 0u);
    const std::size_t expected = searching == 1 ? 1 : searching + 1;
    if (pinned) {
        ASSERT_LE(ProcessorsIn(pinned), AllowedProcessors()) << "the test may not run on processors " << pinned;
        args.insert(args.begin(), {"-c", pinned, DRAVOSH_SOLVE});
    }

    // taskset starts the solver in its own place, with the same process.
    TChildProcess solver(pinned ? "/usr/bin/taskset" : DRAVOSH_SOLVE, args);
    ASSERT_TRUE(solver.Started());
    const qint64 pid = solver.Pid();
    std::size_t most = 0;
    // The searching threads live from the start to nearly the end of a search
    // of seconds; the count is read every millisecond.
    while (!solver.WaitForExit(1))
        most = std::max(most, ThreadCount(pid));
    const TProcessResult run = solver.Result();
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(run.Out, ExpectedOutput(heavy, true));
    EXPECT_EQ(most, expected) << "threads seen at most";
}

const ThreadsCase ThreadsCases[] = {
    {"One", {"--jobs", "1"}, 1},
    {"Three", {"--jobs", "3"}, 3},
    {"SevenAfterAnEqualsSign", {"--jobs=7"}, 7},
    {"EveryProcessor", {}, 0},
    {"EveryProcessorOfItsAffinity", {}, 0, "0,1"},
};

INSTANTIATE_TEST_SUITE_P(Solve, SolveThreadsTest, ::testing::ValuesIn(ThreadsCases),
                         [](const ::testing::TestParamInfo<ThreadsCase>& param) { return std::string(param.param.Name); });

// ---- The progress line on a terminal ----

// Lengths in squares of a stored output's records, with the start square of
// each in search order (column by column, each top to bottom, from 0).
struct StoredRecord {
    int StartSquare;
    int Squares;
};

std::vector<StoredRecord> StoredRecords(const std::string& Output)
{
    std::vector<StoredRecord> records;
    const std::vector<std::string> lines = Lines(Output);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i] != RecordHeaderLine)
            continue;
        int index = 0, col = 0, row = 0, value = 0;
        if (std::sscanf(lines[i + 1].c_str(), "%d  - (%d,%d), %d", &index, &col, &row, &value) != 4)
            continue;
        StoredRecord record{(col - 1) * 8 + (row - 1), 0};
        for (std::size_t j = i + 1; j < lines.size() && !lines[j].empty(); ++j)
            ++record.Squares;
        records.push_back(record);
    }
    return records;
}

// The longest record set from a start square before Square.
int LongestBefore(const std::vector<StoredRecord>& Records, int Square)
{
    int longest = 0;
    for (const StoredRecord& r : Records)
        if (r.StartSquare < Square)
            longest = std::max(longest, r.Squares);
    return longest;
}

// With standard error on a terminal, the line tells the truth each time it
// is drawn: D start squares done, and the longest path so far in squares,
// which is at least the longest record from the squares before D and at most
// the longest one up to square D itself, on one thread. The board's first
// records come from the ninth start square, after eight without a move. The
// search is let run
// in short slices, stopped (SIGSTOP) for 220 ms between them,
// so that the line is drawn many times at many points of the search whatever
// the machine's speed; at the end the line is erased.
TEST_F(SolveTest, TheProgressLineOnATerminalSaysHowFarTheSearchIs)
{
    const TSolveCase& board = SolveCase("two-columns-of-zero");
    const std::vector<StoredRecord> records = StoredRecords(ExpectedOutput(board, false));
    ASSERT_FALSE(records.empty());

    int master = -1, slave = -1;
    winsize size{};
    size.ws_row = 24;
    size.ws_col = 200;
    ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, &size), 0);
    const std::string terminal = ttyname(slave);
    TProcessOptions options;
    options.ChildSetup = [&terminal] {
        const int fd = ::open(terminal.c_str(), O_WRONLY);
        if (fd < 0 || ::dup2(fd, STDERR_FILENO) < 0)
            ::_exit(120);
        ::close(fd);
    };
    std::vector<std::string> args = BoardArguments(board);
    args.insert(args.end(), {"--jobs", "1"});
    TChildProcess solver(DRAVOSH_SOLVE, args, options);
    ASSERT_TRUE(solver.Started());
    ::close(slave);
    std::string shown;
    const auto readShown = [&] {
        char buffer[4096];
        pollfd wait{master, POLLIN, 0};
        while (::poll(&wait, 1, 0) > 0 && (wait.revents & POLLIN) != 0) {
            const ssize_t n = ::read(master, buffer, sizeof buffer);
            if (n <= 0)
                break;
            shown.append(buffer, static_cast<std::size_t>(n));
        }
    };
    // The stop is longer than the line's interval, so the line is due each
    // time the search goes on; under the sanitizers the search is far slower.
#ifdef DRAVOSH_SOLVE_SANITIZED
    constexpr int SliceMs = 500;
#else
    constexpr int SliceMs = 20;
#endif
    while (true) {
        ::kill(static_cast<pid_t>(solver.Pid()), SIGCONT);
        if (solver.WaitForExit(SliceMs))
            break;
        ::kill(static_cast<pid_t>(solver.Pid()), SIGSTOP);
        std::this_thread::sleep_for(std::chrono::milliseconds(220));
        readShown();
    }
    readShown();
    ::close(master);
    const TProcessResult run = solver.Result();
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, ExpectedOutput(board, false));

    const std::string erase = "\r\x1b[K";
    ASSERT_GE(shown.size(), erase.size()) << shown;
    EXPECT_EQ(shown.substr(shown.size() - erase.size()), erase) << "the line is erased at the end";
    int lines = 0, lastDone = 0;
    for (std::size_t at = 0; at < shown.size();) {
        const std::size_t end = shown.find("\x1b[K", at);
        ASSERT_NE(end, std::string::npos) << shown.substr(at);
        ASSERT_EQ(shown[at], '\r') << shown.substr(at);
        const std::string text = shown.substr(at + 1, end - at - 1);
        at = end + 3;
        if (text.empty())
            continue; // an erase
        ++lines;
        int done = -1, best = -1;
        char tail[32] = "";
        ASSERT_EQ(std::sscanf(text.c_str(), "searching: %d of 64 start squares done, longest path so far %d %31s",
                              &done, &best, tail),
                  3)
            << text;
        EXPECT_EQ(text, "searching: " + std::to_string(done) + " of 64 start squares done, longest path so far " +
                            std::to_string(best) + " squares");
        EXPECT_GE(done, lastDone) << text;
        EXPECT_LE(done, 64) << text;
        lastDone = done;
        EXPECT_GE(best, LongestBefore(records, done)) << text;
        EXPECT_LE(best, LongestBefore(records, done + 1)) << text;
    }
    EXPECT_GT(lines, 1) << shown;
}

} // namespace
