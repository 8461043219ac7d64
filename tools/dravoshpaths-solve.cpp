// dravoshpaths-solve: the longest-path search from the command line. It reads a
// board (a file, standard input, the built-in board or a random one), runs the
// same search as the window and prints each record as the result list shows it.
#include "Board.h"
#include "ParallelSearch.h"
#include "Progress.h"
#include "RecordText.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

constexpr const char* ProgramName = "dravoshpaths-solve";

constexpr const char* UsageText =
    "Usage: dravoshpaths-solve [--final] [--jobs N] [FILE | -]\n"
    "       dravoshpaths-solve --random [--seed N] [--final] [--jobs N]\n"
    "\n"
    "Finds the longest path through an 8 x 8 board of numbers 0 to 25 that moves\n"
    "one square at a time horizontally or vertically and never visits two squares\n"
    "holding the same number, printing every record the moment the search sets it.\n"
    "\n"
    "  FILE      read the board from FILE; '-' reads standard input; without FILE\n"
    "            the built-in board is searched\n"
    "  --random  search a random board of numbers 1 to 25 instead; it is printed\n"
    "            first, eight lines of eight numbers, each number right-aligned in\n"
    "            two columns and separated from the next by one space, then an\n"
    "            empty line\n"
    "  --seed N  with --random: deal the board from the seed N (0 to 4294967295),\n"
    "            the same board for the same N on every run and machine: the\n"
    "            32-bit Mersenne Twister mt19937 seeded with N, each number 1 plus\n"
    "            the remainder of a draw divided by 25, draws from 4294967275 up\n"
    "            drawn again; the squares column by column, each column top to\n"
    "            bottom. Without --seed the board is dealt from the clock\n"
    "  --final   print only the last record, the longest path\n"
    "  --jobs N  search with N threads at once (1 to 1024); by default as many as\n"
    "            the machine has cores. The output is the same for every N\n"
    "  --help    print this help and exit\n"
    "\n"
    "A board holds 64 integers from 0 to 25: row 1 first, each row from left to\n"
    "right, separated by any whitespace (usually eight numbers to a line). Blank\n"
    "lines and '#' comments to the end of a line are ignored.\n"
    "\n"
    "Each record is the line \"Longest path: (Column, Row), Value\" and one line for\n"
    "each square of the path; records are separated by an empty line. An empty\n"
    "line and the summary \"records: R, extensions: E\" follow, R being the number\n"
    "of records set and E the number of moves the search made.\n"
    "\n"
    "While a search runs for longer than about a second and standard error is a\n"
    "terminal, a line there shows how many start squares are done and the longest\n"
    "path so far; it is erased when the search ends.\n"
    "\n"
    "Exit status: 0 when the search has run; 2 for a bad option or board, with one\n"
    "line on standard error and nothing on standard output; 1 when the output\n"
    "cannot be written.\n";

// Whatever stops the program before the search: a bad option, a board that
// cannot be read or is not a board. The text is the message without the
// program's name.
class EBadInput : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The most threads --jobs asks for.
constexpr unsigned long MaxJobs = 1024;

struct TOptions {
    bool Help = false;
    bool Final = false;
    bool Random = false;
    bool HasFile = false;
    std::string File; // "-" is standard input
    bool HasSeed = false;
    uint32_t Seed = 0;
    int Jobs = 0; // 0: one for each core
};

// A whole decimal number from Low to High, digits only; Option names it in
// the message.
unsigned long ParseCount(const std::string& Option, const std::string& Text, unsigned long Low, unsigned long High)
{
    bool digits = !Text.empty() && Text.size() <= 10;
    for (const char c : Text)
        digits = digits && c >= '0' && c <= '9';
    const unsigned long long value = digits ? std::stoull(Text) : 0;
    if (!digits || value < Low || value > High)
        throw EBadInput(Option + " needs a whole number from " + std::to_string(Low) + " to " + std::to_string(High) +
                        ", not '" + Text + "'");
    return static_cast<unsigned long>(value);
}

TOptions ParseArguments(int argc, char** argv)
{
    TOptions options;
    bool onlyFiles = false; // after "--"
    // The value of an option that takes one, given as "--name N" or "--name=N".
    const auto value = [&](int& i, const std::string& arg, const std::string& name, std::string& text) {
        if (arg == name) {
            if (i + 1 >= argc)
                throw EBadInput(name + " needs a number");
            text = argv[++i];
            return true;
        }
        if (arg.compare(0, name.size() + 1, name + "=") == 0) {
            text = arg.substr(name.size() + 1);
            return true;
        }
        return false;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        std::string text;
        if (!onlyFiles && arg == "--") {
            onlyFiles = true;
        } else if (!onlyFiles && arg == "--help") {
            options.Help = true;
            return options;
        } else if (!onlyFiles && arg == "--final") {
            options.Final = true;
        } else if (!onlyFiles && arg == "--random") {
            options.Random = true;
        } else if (!onlyFiles && value(i, arg, "--jobs", text)) {
            options.Jobs = static_cast<int>(ParseCount("--jobs", text, 1, MaxJobs));
        } else if (!onlyFiles && value(i, arg, "--seed", text)) {
            options.HasSeed = true;
            options.Seed = static_cast<uint32_t>(ParseCount("--seed", text, 0, 4294967295ul));
        } else if (!onlyFiles && arg.size() > 1 && arg[0] == '-') {
            throw EBadInput("unknown option '" + arg + "' (see --help)");
        } else if (options.HasFile) {
            throw EBadInput("more than one board file: '" + options.File + "' and '" + arg + "'");
        } else {
            options.HasFile = true;
            options.File = arg;
        }
    }
    if (options.Random && options.HasFile)
        throw EBadInput("--random takes no board file, but '" + options.File + "' was given");
    if (options.HasSeed && !options.Random)
        throw EBadInput("--seed is for --random only");
    return options;
}

// The whole of an open stream; Name is only for the message.
std::string ReadStream(std::FILE* Stream, const std::string& Name)
{
    std::string text;
    char buffer[4096];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, Stream)) > 0)
        text.append(buffer, count);
    if (std::ferror(Stream))
        throw EBadInput(Name + ": cannot read: " + std::strerror(errno));
    return text;
}

// RAII for the board file.
class TInputFile {
public:
    explicit TInputFile(const std::string& Name) : Stream(std::fopen(Name.c_str(), "rb"))
    {
        if (Stream == nullptr)
            throw EBadInput(Name + ": cannot open: " + std::strerror(errno));
    }
    ~TInputFile() { std::fclose(Stream); }
    TInputFile(const TInputFile&) = delete;
    TInputFile& operator=(const TInputFile&) = delete;
    std::FILE* Get() const { return Stream; }

private:
    std::FILE* Stream;
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// Board[column][row] from the text of a board file: the k-th number (from 0)
// is column k % 8 of row k / 8. Where names the input in messages.
void ParseBoard(const std::string& Text, const std::string& Where, TBoardValues& Board)
{
    constexpr int Squares = BoardSize * BoardSize;
    int count = 0;
    int line = 1;
    std::size_t i = 0;
    while (i < Text.size()) {
        const char c = Text[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (IsBlank(c)) {
            ++i;
        } else if (c == '#') {
            while (i < Text.size() && Text[i] != '\n')
                ++i;
        } else {
            std::size_t end = i;
            while (end < Text.size() && !IsBlank(Text[end]) && Text[end] != '#')
                ++end;
            const std::string word = Text.substr(i, end - i);
            i = end;
            const std::string here = Where + ": line " + std::to_string(line) + ": ";
            if (count == Squares)
                throw EBadInput(here + "more than " + std::to_string(Squares) + " numbers");
            int32_t value = 0;
            try {
                value = StrToInt(word);
            } catch (const EConvertError& e) {
                throw EBadInput(here + e.what());
            }
            if (value < 0 || value > MaxBoardValue)
                throw EBadInput(here + IntToStr(value) + " is outside the board's values 0 to " +
                                IntToStr(MaxBoardValue));
            Board[count % BoardSize][count / BoardSize] = value;
            ++count;
        }
    }
    if (count < Squares) {
        const std::string found = count == 0 ? "no numbers" : count == 1 ? "1 number" : std::to_string(count) + " numbers";
        throw EBadInput(Where + ": " + found + ", a board needs " + std::to_string(Squares));
    }
}

// The cells MakeRandomBoard deals into.
class TTextGrid : public TCellTexts {
public:
    std::string CellText(int Col, int Row) const override { return Cells[Col][Row]; }
    void SetCellText(int Col, int Row, const std::string& Text) override { Cells[Col][Row] = Text; }

private:
    std::string Cells[BoardSize][BoardSize];
};

// A board from the seed, or from the clock without one.
void MakeRandomValues(const TOptions& Options, TBoardValues& Board)
{
    std::mt19937 generator(Options.Seed);
    if (!Options.HasSeed) {
        std::random_device device;
        const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
        std::seed_seq seed{device(), device(), static_cast<unsigned>(ticks), static_cast<unsigned>(ticks >> 32)};
        generator.seed(seed);
    }
    TTextGrid grid;
    MakeRandomBoard(grid, generator);
    ReadBoard(grid, Board);
}

// The board as the grid shows it, row by row: "%2d" numbers separated by a space.
std::string BoardText(const TBoardValues& Board)
{
    std::string text;
    for (int row = 0; row < BoardSize; ++row) {
        for (int col = 0; col < BoardSize; ++col) {
            char number[16];
            std::snprintf(number, sizeof number, col == 0 ? "%2d" : " %2d", Board[col][row]);
            text += number;
        }
        text += '\n';
    }
    return text;
}

// The search's owner: prints each record as it is set, or with FinalOnly keeps
// only the latest for the end, and keeps the progress line up to date.
class TSolver : public TParallelSearch<TSolver> {
public:
    explicit TSolver(TProgress& AProgress) : Progress(AProgress) {}

    bool FinalOnly = false;
    uint64_t Records = 0;
    std::vector<std::string> LastRecord;

    void ShowRecord()
    {
        ++Records;
        Progress.SetBestSquares(MaxDepth + 1);
        LastRecord = RecordLines(Board, BestPath, MaxDepth);
        if (!FinalOnly) {
            const TProgress::THold hold(Progress);
            if (Records > 1)
                std::fputs("\n", stdout);
            PrintLastRecord();
            std::fflush(stdout);
        }
    }

    void StartSquareDone(int32_t Square) { Progress.SetStartSquaresDone(Square + 1); }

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

int DefaultJobs()
{
    const unsigned cores = std::thread::hardware_concurrency();
    return cores == 0 ? 1 : static_cast<int>(std::min<unsigned long>(cores, MaxJobs));
}

} // namespace

int main(int argc, char** argv)
{
    TBoardValues board{};
    TOptions options;
    try {
        options = ParseArguments(argc, argv);
        if (options.Help) {
            std::fputs(UsageText, stdout);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
        if (options.Random) {
            MakeRandomValues(options, board);
        } else if (!options.HasFile) {
            board = DefaultBoard;
        } else if (options.File == "-") {
            ParseBoard(ReadStream(stdin, "standard input"), "standard input", board);
        } else {
            const TInputFile file(options.File);
            ParseBoard(ReadStream(file.Get(), options.File), options.File, board);
        }
        if (options.Random)
            std::printf("%s\n", BoardText(board).c_str());
    } catch (const EBadInput& e) {
        std::fprintf(stderr, "%s: %s\n", ProgramName, e.what());
        return 2;
    }

    uint64_t records = 0;
    uint64_t extensions = 0;
    {
        TProgress progress(stderr, IsTerminal(stderr));
        TSolver solver(progress);
        solver.Board = board;
        solver.FinalOnly = options.Final;
        solver.RunSearch(options.Jobs == 0 ? DefaultJobs() : options.Jobs);
        records = solver.Records;
        extensions = solver.Extensions;
        const TProgress::THold hold(progress);
        if (solver.FinalOnly && records > 0)
            solver.PrintLastRecord();
    }
    if (records > 0)
        std::fputs("\n", stdout);
    std::printf("records: %llu, extensions: %llu\n", static_cast<unsigned long long>(records),
                static_cast<unsigned long long>(extensions));
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "%s: standard output: cannot write: %s\n", ProgramName, std::strerror(errno));
        return 1;
    }
    return 0;
}
