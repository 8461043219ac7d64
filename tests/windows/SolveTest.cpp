// The Windows solver under Wine against the Linux one: for each board and
// option of the table, the same standard output and standard error, byte for
// byte once the Windows line ends (CR LF) are plain LF, and the same exit
// status. Both run in the same folder on the same files. Needs WINEPREFIX
// (scripts/with-service wine); fails without Wine.
#include "ChildProcess.h"
#include "TestText.h"
#include "SolveCases.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A board of the given rows, eight numbers a line.
std::string Rows(const std::vector<std::string>& Lines, const char* End = "\n")
{
    std::string text;
    for (const std::string& line : Lines)
        text += line + End;
    return text;
}

const std::vector<std::string> AFileBoard = {
    "3 14 15 9 2 6 5 3",    "5 8 9 7 9 3 2 3",     "8 4 6 2 6 4 3 3",     "8 3 2 7 9 5 0 2",
    "8 8 4 1 9 7 1 6",      "9 3 9 9 3 7 5 1",     "0 5 8 2 0 9 7 4",     "9 4 4 5 9 2 3 0"};
const std::vector<std::string> AWideBoard = {
    "1 2 3 4 5 6 7 8",        "9 10 11 12 13 14 15 16", "17 18 19 20 21 22 23 24", "25 1 2 3 4 5 6 7",
    "8 9 10 11 12 13 14 15", "16 17 18 19 20 21 22 23", "24 25 0 1 2 3 4 5",     "6 7 8 9 10 11 12 13"};

struct TWineCase {
    const char* Name;
    std::vector<std::string> Args;
    std::string File;  // written to board.txt in the working folder
    std::string Input; // standard input
};

void PrintTo(const TWineCase& Case, std::ostream* Out) { *Out << Case.Name; }

const TWineCase WineCases[] = {
    {"BuiltInBoard", {}, "", ""},
    {"BuiltInBoardFinal", {"--final"}, "", ""},
    {"BuiltInBoardOneJob", {"--jobs", "1"}, "", ""},
    {"File", {"board.txt"}, Rows(AFileBoard), ""},
    {"FileWithCrLfAndComments", {"--final", "board.txt"}, "# a board\r\n\r\n" + Rows(AFileBoard, "\r\n"), ""},
    {"FileOfAllValues", {"--jobs=3", "board.txt"}, Rows(AWideBoard), ""},
    // Read as bytes, as on Linux: in Windows' text mode a Ctrl+Z would end
    // the file there and CR LF would be one byte.
    {"FileWithACtrlZ", {"board.txt"}, Rows({AFileBoard[0], AFileBoard[1]}) + "\x1a" + Rows(AFileBoard), ""},
    {"StandardInput", {"-"}, "", Rows(AWideBoard)},
    {"RandomWithASeed", {"--random", "--seed", "7"}, "", ""},
    {"RandomWithAnotherSeedFinal", {"--random", "--seed=4294967295", "--final"}, "", ""},
    {"BadNumber", {"board.txt"}, Rows({"1 2 3 4 5 6 7 8", "1 2 x 4"}), ""},
    {"OutOfRange", {"board.txt"}, Rows({"1 2 3 4 5 6 7 26"}), ""},
    {"TooFewNumbers", {"-"}, "", Rows({"1 2 3"})},
    {"MissingFile", {"no-such-board.txt"}, "", ""},
    {"UnknownOption", {"--fast"}, "", ""},
    {"BadJobs", {"--jobs", "0"}, "", ""},
    {"Help", {"--help"}, "", ""},
    {"Version", {"--version"}, "", ""},
};

// Why a run of the Windows solver that should have printed something printed
// nothing, as far as can be told from outside: the solver checks every write
// to standard output and ends with status 1 and a message when one fails
// (WineSolve.OutputThatCannotBeWrittenIsReported shows that it does so under
// Wine too), so status 0 with nothing on standard output means the solver
// wrote it all and it was lost between the program and the test: in Wine or
// in the pipe.
std::string WhoLostTheOutput(const TProcessResult& Run)
{
    if (!Run.RanToItsEnd())
        return "the solver did not run to its end under Wine (killed at the time-out, or by a signal)";
    if (Run.Status == 0)
        return "the solver ended with status 0, so every write of its output succeeded: Wine (or the pipe to "
               "the test) lost it";
    return "the solver (or Wine starting it) failed with status " + std::to_string(Run.Status) +
           ", saying: " + Run.Err;
}

// Every test here runs the Windows solver under Wine, in the prefix that
// scripts/with-service wine makes.
class WineSolve : public testing::Test {
protected:
    void SetUp() override
    {
        const char* prefix = std::getenv("WINEPREFIX");
        ASSERT_TRUE(prefix && *prefix) << "no Wine prefix: run under scripts/with-service wine";
    }
};

class WineSolveTest : public WineSolve, public testing::WithParamInterface<TWineCase> {
protected:
    void SetUp() override
    {
        WineSolve::SetUp();
        if (HasFatalFailure())
            return;
        Dir = fs::path(DRAVOSH_WINDOWS_ARTEFACTS) / "solve" / GetParam().Name;
        fs::remove_all(Dir);
        fs::create_directories(Dir);
        if (!GetParam().File.empty())
            WriteFile(Dir / "board.txt", GetParam().File);
    }

    TProcessResult Run(const std::string& Program, std::vector<std::string> Args)
    {
        TProcessOptions options;
        options.WorkingDirectory = Dir.string();
        options.StdinData = GetParam().Input;
        options.TimeoutMs = 120000;
        TProcessResult run = RunProcess(Program, Args, options);
        EXPECT_TRUE(run.RanToItsEnd()) << Program << " did not run to its end";
        return run;
    }

    fs::path Dir;
};

TEST_P(WineSolveTest, GivesTheLinuxOutput)
{
    const TWineCase& c = GetParam();
    const TProcessResult onLinux = Run(DRAVOSH_SOLVE, c.Args);
    std::vector<std::string> wineArgs = {std::string(DRAVOSH_WINDOWS_APP) + "/dravoshpaths-solve.exe"};
    wineArgs.insert(wineArgs.end(), c.Args.begin(), c.Args.end());
    const TProcessResult onWindows = Run("wine", wineArgs);
    WriteFile(Dir / "linux.out", onLinux.Out);
    WriteFile(Dir / "windows.out", onWindows.Out);

    if (onWindows.Out.empty() && !onLinux.Out.empty())
        ADD_FAILURE() << "the Windows solver printed nothing: " << WhoLostTheOutput(onWindows);
    EXPECT_EQ(WithoutCr(onWindows.Out), onLinux.Out);
    EXPECT_EQ(WithoutCr(onWindows.Err), onLinux.Err);
    EXPECT_EQ(onWindows.Status, onLinux.Status);
    // The output is in Windows' own line ends.
    if (!onLinux.Out.empty()) {
        EXPECT_NE(onWindows.Out.find("\r\n"), std::string::npos) << "no CR LF line ends";
    }
    EXPECT_FALSE(onLinux.Out.empty() && onLinux.Err.empty()) << "the Linux solver said nothing";
}

INSTANTIATE_TEST_SUITE_P(Table, WineSolveTest, testing::ValuesIn(WineCases),
                         [](const testing::TestParamInfo<TWineCase>& I) { return std::string(I.param.Name); });

// The boards and options of the solver's stored outputs (tests/tools/
// SolveCases.h, made by the plain search): under Wine, too, each output is
// the stored one, but for the line ends.
class WineStoredOutputTest : public WineSolve, public testing::WithParamInterface<TSolveCase> {};

TEST_P(WineStoredOutputTest, GivesTheStoredOutput)
{
    const TSolveCase& c = GetParam();
    const fs::path data = DRAVOSH_TOOLS_TEST_DATA;
    std::vector<std::string> args = {std::string(DRAVOSH_WINDOWS_APP) + "/dravoshpaths-solve.exe"};
    const std::vector<std::string> board = BoardArguments(c, data);
    args.insert(args.end(), board.begin(), board.end());
    for (const bool final : {false, true}) {
        SCOPED_TRACE(final ? "--final" : "every record");
        std::vector<std::string> run = args;
        if (final)
            run.push_back("--final");
        TProcessOptions options;
        options.TimeoutMs = 120000;
        const TProcessResult seen = RunProcess("wine", run, options);
        const std::string expected = ReadFile(data / ExpectedFile(c, final));
        ASSERT_FALSE(expected.empty());
        if (seen.Out.empty())
            ADD_FAILURE() << "the Windows solver printed nothing: " << WhoLostTheOutput(seen);
        EXPECT_EQ(seen.Status, 0);
        EXPECT_EQ(WithoutCr(seen.Err), "");
        EXPECT_EQ(WithoutCr(seen.Out), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Stored, WineStoredOutputTest, testing::ValuesIn(SolveCases),
                         [](const testing::TestParamInfo<TSolveCase>& I) { return CaseTestName(I.param); });

// Output that cannot be written, to a full device or a closed standard
// output, is said in one line and status 1 under Wine too: so the solver's
// status tells whether its output went out.
TEST_F(WineSolve, OutputThatCannotBeWrittenIsReported)
{
    const std::string solver = std::string(DRAVOSH_WINDOWS_APP) + "/dravoshpaths-solve.exe";
    struct TCase {
        const char* Name;
        TProcessOptions Options;
        const char* Reason;
    };
    TProcessOptions full;
    full.StdoutFile = "/dev/full";
    TProcessOptions closed;
    closed.ChildSetup = [] { ::close(STDOUT_FILENO); };
    for (const TCase& c : {TCase{"a full device", full, "No space left on device"},
                           TCase{"a closed standard output", closed, "Bad file descriptor"}}) {
        SCOPED_TRACE(c.Name);
        TProcessOptions options = c.Options;
        options.TimeoutMs = 120000;
        const TProcessResult run = RunProcess("wine", {solver, "--final"}, options);
        ASSERT_TRUE(run.RanToItsEnd());
        EXPECT_EQ(run.Status, 1);
        EXPECT_EQ(WithoutCr(run.Err), std::string("dravoshpaths-solve: standard output: cannot write: ") + c.Reason + "\n");
    }
}

// The built-in board's output under Wine is also the one the solver's own
// tests know.
TEST_F(WineSolve, TheBuiltInBoardGivesTheKnownOutput)
{
    const TProcessResult run = RunProcess("wine", {std::string(DRAVOSH_WINDOWS_APP) + "/dravoshpaths-solve.exe"});
    ASSERT_TRUE(run.RanToItsEnd());
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(WithoutCr(run.Out), ReadFile(DRAVOSH_BUILT_IN_OUTPUT));
}

// Board files named in other languages, in the working folder and in a
// folder below it named with a backslash, the Windows way: the Windows solver
// opens each, and names it in its messages as it was given, backslash and
// all, once.
TEST_F(WineSolve, OpensFilesNamedInAnyLanguage)
{
    // In a short folder of the run's own: Windows programs cannot work in a
    // folder whose path is longer than 260 characters, which the build
    // folder's may be.
    std::string folder = (fs::temp_directory_path() / "dravosh-names-XXXXXX").string();
    ASSERT_NE(::mkdtemp(folder.data()), nullptr) << folder;
    const fs::path dir = folder;
    struct TRemove {
        fs::path Dir;
        ~TRemove()
        {
            std::error_code ignored;
            fs::remove_all(Dir, ignored);
        }
    } remove{dir};
    fs::create_directories(dir / "sub");
    const char* const names[] = {"gr\u00f6\u00dfe-\u00e9t\u00e9.txt", "\u0434\u043e\u0441\u043a\u0430.txt",
                                 "\u76e4\u9762.txt"};
    const std::string solver = std::string(DRAVOSH_WINDOWS_APP) + "/dravoshpaths-solve.exe";
    TProcessOptions options;
    options.WorkingDirectory = dir.string();
    options.TimeoutMs = 120000;
    // Wine reads the command line and the names in the locale's encoding.
    options.SetEnv = {{"LC_ALL", "C.UTF-8"}};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        WriteFile(dir / fs::u8path(name), Rows(AFileBoard));
        WriteFile(dir / "sub" / fs::u8path(name), Rows({"1 2 3 4 5 6 7 8", "1 2 x 4"}));
        const TProcessResult good = RunProcess("wine", {solver, "--final", name}, options);
        ASSERT_TRUE(good.RanToItsEnd());
        EXPECT_EQ(good.Status, 0) << good.Err;
        const TProcessResult linux = RunProcess(DRAVOSH_SOLVE, {"--final", name}, options);
        EXPECT_EQ(WithoutCr(good.Out), linux.Out);
        const std::string inSub = std::string("sub\\") + name;
        const TProcessResult bad = RunProcess("wine", {solver, inSub}, options);
        EXPECT_EQ(bad.Status, 2);
        EXPECT_EQ(WithoutCr(bad.Err), "dravoshpaths-solve: " + inSub + ": line 2: 'x' is not a valid integer value\n");
    }
}

} // namespace
