// dravoshpaths-solve: the longest-path search from the command line. It reads a
// board (a file, standard input, the built-in board or a random one), runs the
// same search as the window and prints each record as the result list shows it;
// or it answers one question about the board's longest paths (LengthSearch.h):
// their length, their number or the board's grade.
#include "Board.h"
#include "BoardFile.h"
#include "BoardText.h"
#include "CommandLine.h"
#include "LengthSearch.h"
#include "ParallelSearch.h"
#include "PathSearch.h"
#include "Progress.h"
#include "RecordText.h"
#include "SafeText.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <limits>
#include <new>
#include <optional>
#include <random>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

#ifndef DRAVOSH_VERSION
#error "DRAVOSH_VERSION must name the program's version"
#endif

namespace {

constexpr const char* ProgramName = "dravoshpaths-solve";

constexpr const char* UsageText =
    "Usage: dravoshpaths-solve [--final] [--jobs N] [FILE | -]\n"
    "       dravoshpaths-solve --random [--seed N] [--final] [--jobs N]\n"
    "       dravoshpaths-solve --length | --count | --grade [--jobs N]\n"
    "                          [FILE | - | --random [--seed N]]\n"
    "\n"
    "Finds the longest path through an 8 x 8 board of numbers 0 to 25 that moves\n"
    "one square at a time horizontally or vertically and never visits two squares\n"
    "holding the same number, printing every record the moment the search sets it.\n"
    "\n"
    "  FILE       read the board from FILE; '-' reads standard input; without FILE\n"
    "             the built-in board is searched\n"
    "  --random   search a random board of numbers 1 to 25 instead; it is printed\n"
    "             first, eight lines of eight numbers, each number right-aligned in\n"
    "             two columns and separated from the next by one space, then an\n"
    "             empty line\n"
    "  --seed N   with --random: deal the board from the seed N (0 to 4294967295),\n"
    "             the same board for the same N on every run and machine: the\n"
    "             32-bit Mersenne Twister mt19937 seeded with N, each number 1 plus\n"
    "             the remainder of a draw divided by 25, draws from 4294967275 up\n"
    "             drawn again; the squares column by column, each column top to\n"
    "             bottom. Without --seed the board is dealt from the clock\n"
    "  --final    print only the last record, the longest path\n"
    "  --length   print only the longest path's number of squares, alone on a\n"
    "             line (0 when no two neighbouring squares differ); found without\n"
    "             the records, far sooner than the search that sets them\n"
    "  --count    print only the number of longest paths, a path and its reverse\n"
    "             counted once (0 when the length is 0)\n"
    "  --grade    print only the board's grade, Easy, Normal or Hard, by its\n"
    "             number of longest paths: Hard up to 4, Normal up to 20, Easy\n"
    "             above (and a board without a move)\n"
    "             --final, --length, --count and --grade exclude one another\n"
    "  --jobs N   search with N threads at once (1 to 1024); by default as many as\n"
    "             the machine has cores. The output is the same for every N\n"
    "  -h, --help print this help and exit\n"
    "  --version  print the program's version and exit\n"
    "\n"
    "A board holds 64 integers from 0 to 25: row 1 first, each row from left to\n"
    "right, separated by any whitespace (usually eight numbers to a line). Blank\n"
    "lines and '#' comments to the end of a line are ignored; CR, LF and CRLF all\n"
    "end a line.\n"
    "\n"
    "Each record is the line \"Longest path: (Column, Row), Value\" and one line for\n"
    "each square of the path; records are separated by an empty line. An empty\n"
    "line and the summary \"records: R, extensions: E\" follow, R being the number\n"
    "of records set and E the number of moves the search made. With --length,\n"
    "--count or --grade the one line of the answer is all (after the board with\n"
    "--random): no records, no summary.\n"
    "\n"
    "While a search runs for longer than about a second and standard error is a\n"
    "terminal, a line there shows how many start squares are done and the longest\n"
    "path so far; it is erased when the search ends.\n"
    "\n"
    "Exit status: 0 when the search has run; 2 for a bad option or board, with one\n"
    "line on standard error and nothing on standard output; 1 when the output\n"
    "cannot be written, or 2 when memory runs out. When standard output is a pipe\n"
    "whose reader has gone (as with '| head'), the program ends at once on the\n"
    "signal SIGPIPE, as the programs of a pipeline do.\n";

// How much of a file name or an option a message shows.
constexpr std::size_t MaxShownArgumentBytes = 1024;

// A file name as messages show it, on one line, control characters escaped
// and backslashes shown once on Windows (SafeFileName); and an option, quoted.
std::string SafeArgument(const std::string& Text) { return SafeFileName(Text, MaxShownArgumentBytes); }
std::string QuotedArgument(const std::string& Text) { return Quoted(Text, MaxShownArgumentBytes); }

// Whatever stops the program before the search: a bad option, a board that
// cannot be read or is not a board. The text is the message without the
// program's name, one line that shows outside text only made safe.
class EBadInput : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The most threads --jobs asks for.
constexpr unsigned long MaxJobs = 1024;

// What the program prints of the board: every record (or with --final the
// last one), or the answer to one question.
enum class TOutput { Records, Length, Count, Grade };

struct TOptions {
    bool Help = false;
    bool Version = false;
    bool Final = false;
    TOutput Output = TOutput::Records;
    bool Random = false;
    bool HasFile = false;
    std::string File; // "-" is standard input
    bool HasSeed = false;
    uint32_t Seed = 0;
    int Jobs = 0; // 0: one for each core
};

// A whole decimal number from Low to High (at most 4294967295), digits only
// and at most ten of them; Option names it in the message.
unsigned long ParseCount(const std::string& Option, const std::string& Text, unsigned long Low, unsigned long High)
{
    // (Ten digits at most: ParseBoardNumber alone takes any number of
    // leading zeros.)
    const std::optional<uint32_t> value = Text.size() <= 10 ? ParseBoardNumber(Text) : std::nullopt;
    if (!value || *value < Low || *value > High)
        throw EBadInput(Option + " needs a whole number from " + std::to_string(Low) + " to " + std::to_string(High) +
                        ", not " + QuotedArgument(Text));
    return *value;
}

TOptions ParseArguments(int argc, char** argv)
{
    TOptions options;
    bool onlyFiles = false; // after "--"
    // The value of an option that takes one, given as "--name N" or "--name=N".
    const auto value = [&](int& i, const std::string& name, std::string& text) {
        const TOptionValue option = OptionValue(argc, argv, i, name);
        if (option.Kind == TOptionValue::TKind::Missing)
            throw EBadInput(name + " needs a number");
        text = option.Text;
        return option.Kind == TOptionValue::TKind::Given;
    };
    // Each option once: a second one would silently win over the first.
    std::vector<std::string> given;
    const auto once = [&](const std::string& name) {
        if (std::find(given.begin(), given.end(), name) != given.end())
            throw EBadInput(name + " is given more than once");
        given.push_back(name);
    };
    // --final and the questions each choose what is printed: one of them.
    std::string chosen;
    const auto choose = [&](const std::string& name) {
        once(name);
        if (!chosen.empty())
            throw EBadInput(chosen + " and " + name + " cannot be given together");
        chosen = name;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        std::string text;
        if (!onlyFiles && arg == "--") {
            onlyFiles = true;
        } else if (!onlyFiles && (arg == "--help" || arg == "-h")) {
            options.Help = true;
            return options;
        } else if (!onlyFiles && arg == "--version") {
            options.Version = true;
            return options;
        } else if (!onlyFiles && arg == "--final") {
            choose(arg);
            options.Final = true;
        } else if (!onlyFiles && arg == "--length") {
            choose(arg);
            options.Output = TOutput::Length;
        } else if (!onlyFiles && arg == "--count") {
            choose(arg);
            options.Output = TOutput::Count;
        } else if (!onlyFiles && arg == "--grade") {
            choose(arg);
            options.Output = TOutput::Grade;
        } else if (!onlyFiles && arg == "--random") {
            once(arg);
            options.Random = true;
        } else if (!onlyFiles && value(i, "--jobs", text)) {
            once("--jobs");
            options.Jobs = static_cast<int>(ParseCount("--jobs", text, 1, MaxJobs));
        } else if (!onlyFiles && value(i, "--seed", text)) {
            once("--seed");
            // A board number is read as everywhere else (ParseBoardNumber).
            const std::optional<uint32_t> seed = ParseBoardNumber(text);
            if (!seed)
                throw EBadInput("--seed needs a whole number from 0 to 4294967295, not " + QuotedArgument(text));
            options.HasSeed = true;
            options.Seed = *seed;
        } else if (!onlyFiles && arg.size() > 1 && arg[0] == '-') {
            throw EBadInput("unknown option " + QuotedArgument(arg) + " (see --help)");
        } else if (options.HasFile) {
            throw EBadInput("more than one board file: " + QuotedArgument(options.File) + " and " +
                            QuotedArgument(arg));
        } else {
            options.HasFile = true;
            options.File = arg;
        }
    }
    if (options.Random && options.HasFile)
        throw EBadInput("--random takes no board file, but " + QuotedArgument(options.File) + " was given");
    if (options.HasSeed && !options.Random)
        throw EBadInput("--seed is for --random only");
    return options;
}

// The board from an open stream, or from the named file; Where names it in
// messages.
TBoardValues ReadBoardFrom(std::FILE* Stream, const std::string& Where)
{
    try {
        return ReadBoardStream(Stream, Where);
    } catch (const EBoardFileError& e) {
        throw EBadInput(e.what());
    }
}

TBoardValues ReadBoardFrom(const std::string& Name, const std::string& Where)
{
    try {
        return ReadBoardFile(Name, Where);
    } catch (const EBoardFileError& e) {
        throw EBadInput(e.what());
    }
}

// The board the options ask for.
TBoardValues ChosenBoard(const TOptions& Options)
{
    if (Options.Random) {
        // The board numbered by the seed, or without one a board from the clock.
        TTextGrid grid;
        if (Options.HasSeed) {
            DealBoard(grid, Options.Seed);
        } else {
            std::random_device device;
            const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
            std::seed_seq seed{device(), device(), static_cast<unsigned>(ticks), static_cast<unsigned>(ticks >> 32)};
            std::mt19937 generator(seed);
            MakeRandomBoard(grid, generator);
        }
        TBoardValues board{};
        ReadBoard(grid, board);
        return board;
    }
    if (!Options.HasFile)
        return DefaultBoard;
    if (Options.File == "-")
        return ReadBoardFrom(stdin, "standard input");
    return ReadBoardFrom(Options.File, SafeArgument(Options.File));
}

// The end of all output: its status, 1 with one line on standard error when
// any of it could not be written.
int FinishOutput()
{
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "%s: standard output: cannot write: %s\n", ProgramName, std::strerror(errno));
        return 1;
    }
    return 0;
}

// ---- The search and its records ----

// Told of the search's records: prints each as it is set, or with FinalOnly
// keeps only the latest for the end, and keeps the progress line up to date.
class TSolver final : public TSearchListener {
public:
    explicit TSolver(TProgress& AProgress) : Progress(AProgress) {}

    bool FinalOnly = false;
    uint64_t Records = 0;
    std::vector<std::string> LastRecord;

    void FoundRecord(const TPathSearch& Search) override
    {
        ++Records;
        Progress.SetBestSquares(Search.RecordSquareCount());
        LastRecord = RecordLines(Search.Board, Search.BestPath, Search.MaxDepth);
        if (!FinalOnly) {
            Progress.WhileErased([this] {
                if (Records > 1)
                    std::fputs("\n", stdout);
                PrintLastRecord();
                std::fflush(stdout);
            });
        }
    }

    void StartSquareDone(int32_t Square) override { Progress.SetStartSquaresDone(Square + 1); }

    void PrintLastRecord() const
    {
        for (const std::string& line : LastRecord) {
            std::fputs(line.c_str(), stdout);
            std::fputs("\n", stdout);
        }
    }

private:
    TProgress& Progress;
};

bool IsTerminal(std::FILE* Stream)
{
#if defined(_WIN32)
    return _isatty(_fileno(Stream)) != 0;
#else
    return isatty(fileno(Stream)) != 0;
#endif
}

// Searches Board on Jobs threads (0: one for each core) and prints the
// records and the summary.
void SearchAndPrint(const TBoardValues& Board, bool FinalOnly, int Jobs)
{
    uint64_t records = 0;
    uint64_t extensions = 0;
    {
        TProgress progress(stderr, IsTerminal(stderr));
        TSolver solver(progress);
        solver.FinalOnly = FinalOnly;
        TPathSearch search;
        search.Board = Board;
        search.RunSearch(solver, Jobs == 0 ? JobsForCores(static_cast<int>(MaxJobs)) : Jobs);
        records = solver.Records;
        extensions = search.Extensions;
        progress.WhileErased([&] {
            if (FinalOnly && records > 0)
                solver.PrintLastRecord();
        });
    }
    if (records > 0)
        std::fputs("\n", stdout);
    std::printf("records: %llu, extensions: %llu\n", static_cast<unsigned long long>(records),
                static_cast<unsigned long long>(extensions));
}

// ---- End of the search ----

// The answer to the question Output asks of Board, on Jobs threads (0: one
// for each core), alone on a line.
void AnswerAndPrint(const TBoardValues& Board, TOutput Output, int Jobs)
{
    const int jobs = Jobs == 0 ? JobsForCores(static_cast<int>(MaxJobs)) : Jobs;
    switch (Output) {
    case TOutput::Length:
        std::printf("%d\n", LongestPathSquares(Board, jobs));
        break;
    case TOutput::Count:
        std::printf("%llu\n", static_cast<unsigned long long>(
                                  CountLongestPaths(Board, std::numeric_limits<uint64_t>::max(), jobs).Paths));
        break;
    case TOutput::Grade:
        std::printf("%s\n", GradeName(BoardGrade(Board, jobs)));
        break;
    case TOutput::Records:
        break;
    }
}

int Run(int argc, char** argv)
{
    TOptions options;
    TBoardValues board{};
    try {
        options = ParseArguments(argc, argv);
        if (options.Help || options.Version) {
            if (options.Help)
                std::fputs(UsageText, stdout);
            else
                std::printf("%s %s\n", ProgramName, DRAVOSH_VERSION);
            return FinishOutput();
        }
        board = ChosenBoard(options);
    } catch (const EBadInput& e) {
        std::fprintf(stderr, "%s: %s\n", ProgramName, e.what());
        return 2;
    }
    if (options.Random)
        std::printf("%s\n", BoardText(board).c_str());
    if (options.Output == TOutput::Records)
        SearchAndPrint(board, options.Final, options.Jobs);
    else
        AnswerAndPrint(board, options.Output, options.Jobs);
    return FinishOutput();
}

} // namespace

int main(int argc, char** argv)
{
    // Nothing may end the program on an uncaught exception (running out of
    // memory, say): one line and status 2 instead.
    try {
        TArguments arguments(argc, argv);
        return Run(arguments.Argc(), arguments.Argv());
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "%s: out of memory\n", ProgramName);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", ProgramName, SafeText(e.what(), MaxShownArgumentBytes).c_str());
    } catch (...) {
        std::fprintf(stderr, "%s: unexpected failure\n", ProgramName);
    }
    return 2;
}
