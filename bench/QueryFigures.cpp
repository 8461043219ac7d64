// The exact queries (LengthSearch.h) beside the exhaustive search, on the
// same boards, as one table: a plain program with no benchmark library, so
// that the very same source runs natively (bench/dravosh_query_figures, a
// CMake target) and in WebAssembly under node (bench/query_figures_wasm.sh,
// built with em++ as scripts/package-web builds the page's core).
//
//   dravosh_query_figures [--dealt N] [--boards DIR] [--jobs N] [--runs N]
//                         [--random-paths N] [--no-starts]
//
// The boards: the dealt boards 0 to N - 1 (DealBoard; 1000 unless told),
// and the hard ones: every *.txt board file of DIR (data/boards unless told)
// and the heaviest crafted boards of the exhaustive search. For each set and
// each query the table gives the items timed, the median and the worst time
// (in milliseconds) and where the worst one was:
//   exhaustive      TPathSearch::RunSearch, its records heard and dropped;
//   longest         LongestPathSquares;
//   hint empty      PathHint before the first move: the board's longest
//                   length and every square a longest path starts on;
//   hint prefix     PathHint after every prefix of the board's longest path
//                   (the exhaustive search's last record) of 1 square or
//                   more: a player who follows a longest path move by move;
//   hint random     PathHint after random paths of 1 to 12 squares (random
//                   steps onto numbers not yet on the path), N a board (8
//                   unless told);
//   hint start      PathHint after the first square, on every square of the
//                   board: a player's first move, the heaviest hint after a
//                   move (the empty path's is heavier still);
//   count 21        CountLongestPaths with the grade's cap (GradeCountCap).
// Each on one thread, and the searches and the count also on Jobs threads
// (every core the process may use unless told; left out when that is one,
// as in WebAssembly without threads). Every time is the best of Runs runs
// (3 unless told) of one item. The answers are held to the exhaustive
// search's length, and the program fails when they differ. Last comes the
// worst hint, against the 50 ms a hint after any move may take.
#include "Board.h"
#include "BoardText.h"
#include "Cpus.h"
#include "LengthSearch.h"
#include "ParallelSearch.h"
#include "PathSearch.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#ifndef DRAVOSH_HARD_BOARDS
#define DRAVOSH_HARD_BOARDS "data/boards"
#endif

namespace {

constexpr double HintTargetMs = 50;

struct TNamedBoard {
    std::string Name;
    TBoardValues Values{};
};

struct TOptions {
    uint32_t Dealt = 1000;
    std::string BoardsDir = DRAVOSH_HARD_BOARDS;
    int Jobs = 0; // 0: every usable core
    int Runs = 3;
    int RandomPaths = 8;
    bool Starts = true;
};

class SilentSearch : public TPathSearch, private TSearchListener {
public:
    void RunSearch(int Jobs) { TPathSearch::RunSearch(*this, Jobs); }
    void FoundRecord(const TPathSearch&) override {}
};

// The exhaustive search's record: its squares in order.
std::vector<TPoint> LongestPath(const TBoardValues& Board)
{
    SilentSearch search;
    search.Board = Board;
    search.RunSearch(1);
    std::vector<TPoint> path;
    for (int32_t i = 0; i < search.RecordSquareCount(); ++i)
        path.push_back(search.BestPath[i]);
    return path;
}

template <class TRun>
double BestMs(int Runs, TRun&& Run)
{
    double best = std::numeric_limits<double>::max();
    for (int i = 0; i < Runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        Run();
        best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

// The times of one query on one set of boards, and where the worst was.
struct TFigure {
    explicit TFigure(std::string Query_) : Query(std::move(Query_)) {}
    std::string Query;
    std::vector<double> Ms;
    double WorstMs = -1;
    std::string WorstWhere;

    void Add(double Ms_, const std::string& Where)
    {
        Ms.push_back(Ms_);
        if (Ms_ > WorstMs) {
            WorstMs = Ms_;
            WorstWhere = Where;
        }
    }
    double Median() const
    {
        std::vector<double> sorted = Ms;
        std::sort(sorted.begin(), sorted.end());
        return sorted.empty() ? 0 : sorted[sorted.size() / 2];
    }
    double Total() const
    {
        double total = 0;
        for (const double v : Ms)
            total += v;
        return total;
    }
};

std::string PathText(const std::vector<TPoint>& Path)
{
    return std::to_string(Path.size()) + " sq";
}

// A random path of 1 to MostSquares squares, each step to a random
// neighbour whose value is not on it yet (shorter where it cannot go on).
std::vector<TPoint> RandomPath(const TBoardValues& Board, std::mt19937& Generator, uint32_t MostSquares)
{
    const uint32_t squares = 1 + DrawBelow(Generator, MostSquares);
    std::vector<TPoint> path{SquarePoint(static_cast<int32_t>(DrawBelow(Generator, SquareCount)))};
    TValueSet used = ValueBit(Board[path[0].X][path[0].Y]);
    while (path.size() < squares) {
        std::vector<TPoint> steps;
        for (const TDirection& d : Directions) {
            const TPoint p{path.back().X + d.DCol, path.back().Y + d.DRow};
            if (InRange(p.X) && InRange(p.Y) && (used & ValueBit(Board[p.X][p.Y])) == 0)
                steps.push_back(p);
        }
        if (steps.empty())
            break;
        const TPoint next = steps[DrawBelow(Generator, static_cast<uint32_t>(steps.size()))];
        used |= ValueBit(Board[next.X][next.Y]);
        path.push_back(next);
    }
    return path;
}

[[noreturn]] void Fail(const std::string& What)
{
    std::fprintf(stderr, "dravosh_query_figures: %s\n", What.c_str());
    std::exit(1);
}

// Every figure of the table for one set of boards.
std::vector<TFigure> Measure(const std::vector<TNamedBoard>& Boards, const TOptions& Options, int Jobs)
{
    const std::string many = std::to_string(Jobs) + " thr";
    TFigure exhaustive1{"exhaustive, 1 thr"}, exhaustiveN{"exhaustive, " + many};
    TFigure longest1{"LongestPathSquares, 1 thr"}, longestN{"LongestPathSquares, " + many};
    TFigure empty{"PathHint, empty path"}, prefix{"PathHint, longest path's prefixes"}, random{"PathHint, random paths 1-12 sq"};
    TFigure starts{"PathHint, first square (all 64)"};
    TFigure count1{"CountLongestPaths cap 21, 1 thr"}, countN{"CountLongestPaths cap 21, " + many};
    std::mt19937 generator(1);
    for (const TNamedBoard& named : Boards) {
        const TBoardValues& board = named.Values;
        const std::vector<TPoint> longest = LongestPath(board);
        const int32_t truth = static_cast<int32_t>(longest.size());
        exhaustive1.Add(BestMs(Options.Runs, [&] {
            SilentSearch s;
            s.Board = board;
            s.RunSearch(1);
        }), named.Name);
        if (Jobs > 1)
            exhaustiveN.Add(BestMs(Options.Runs, [&] {
                SilentSearch s;
                s.Board = board;
                s.RunSearch(Jobs);
                if (s.RecordSquareCount() != truth)
                    Fail(named.Name + ": the exhaustive search on threads finds another length");
            }), named.Name);
        const auto longestOn = [&](int J) {
            return BestMs(Options.Runs, [&] {
                if (LongestPathSquares(board, J) != truth)
                    Fail(named.Name + ": LongestPathSquares and the exhaustive search disagree");
            });
        };
        longest1.Add(longestOn(1), named.Name);
        if (Jobs > 1)
            longestN.Add(longestOn(Jobs), named.Name);
        const auto hint = [&](const std::vector<TPoint>& Path, int32_t Expected) {
            return BestMs(Options.Runs, [&] {
                const TPathHint h = PathHint(board, Path);
                if (Expected >= 0 && h.Squares != Expected)
                    Fail(named.Name + ": PathHint on the longest path's prefix of " + std::to_string(Path.size()) +
                         " squares gives " + std::to_string(h.Squares) + ", not " + std::to_string(Expected));
            });
        };
        empty.Add(hint({}, truth), named.Name);
        for (size_t n = 1; n <= longest.size(); ++n) {
            const std::vector<TPoint> path(longest.begin(), longest.begin() + static_cast<std::ptrdiff_t>(n));
            prefix.Add(hint(path, truth), named.Name + ", " + PathText(path));
        }
        for (int i = 0; i < Options.RandomPaths; ++i) {
            const std::vector<TPoint> path = RandomPath(board, generator, 12);
            random.Add(hint(path, -1), named.Name + ", " + PathText(path));
        }
        if (Options.Starts)
            for (int32_t s = 0; s < SquareCount; ++s) {
                const TPoint p = SquarePoint(s);
                starts.Add(hint({p}, -1), named.Name + ", col " + std::to_string(p.X + 1) + " row " + std::to_string(p.Y + 1));
            }
        const auto countOn = [&](int J) {
            return BestMs(Options.Runs, [&] {
                const TLongestPathCount c = CountLongestPaths(board, GradeCountCap, J);
                if (c.Squares != truth)
                    Fail(named.Name + ": CountLongestPaths and the exhaustive search disagree");
            });
        };
        count1.Add(countOn(1), named.Name);
        if (Jobs > 1)
            countN.Add(countOn(Jobs), named.Name);
    }
    std::vector<TFigure> all{exhaustive1};
    if (Jobs > 1)
        all.push_back(exhaustiveN);
    all.push_back(longest1);
    if (Jobs > 1)
        all.push_back(longestN);
    all.push_back(empty);
    all.push_back(prefix);
    all.push_back(random);
    if (Options.Starts)
        all.push_back(starts);
    all.push_back(count1);
    if (Jobs > 1)
        all.push_back(countN);
    return all;
}

void PrintTable(const std::string& Set, size_t Boards, const std::vector<TFigure>& Figures)
{
    std::printf("\n%s: %zu boards\n", Set.c_str(), Boards);
    std::printf("%-36s %7s %10s %10s %11s  %s\n", "query", "items", "median ms", "worst ms", "total ms", "worst at");
    for (const TFigure& f : Figures)
        std::printf("%-36s %7zu %10.3f %10.3f %11.1f  %s\n", f.Query.c_str(), f.Ms.size(), f.Median(), f.WorstMs,
                    f.Total(), f.WorstWhere.c_str());
}

std::vector<TNamedBoard> DealtBoards(uint32_t Count)
{
    std::vector<TNamedBoard> boards;
    for (uint32_t n = 0; n < Count; ++n) {
        TTextGrid grid;
        DealBoard(grid, n);
        TNamedBoard b{"dealt " + std::to_string(n), {}};
        ReadBoard(grid, b.Values);
        boards.push_back(b);
    }
    return boards;
}

template <class TValue>
TNamedBoard BoardOf(const std::string& Name, TValue Value)
{
    TNamedBoard b{Name, {}};
    for (int32_t c = 0; c < BoardSize; ++c)
        for (int32_t r = 0; r < BoardSize; ++r)
            b.Values[c][r] = Value(c, r);
    return b;
}

// The board files of Dir, by name, then the crafted boards that are the
// exhaustive search's heaviest (as the tests' CraftedBoard and LengthBench).
std::vector<TNamedBoard> HardBoards(const std::string& Dir)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(Dir))
        if (entry.path().extension() == ".txt")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<TNamedBoard> boards;
    for (const std::filesystem::path& file : files) {
        std::ifstream in(file);
        std::ostringstream text;
        text << in.rdbuf();
        boards.push_back({file.filename().string(), BoardFromText(text.str())});
    }
    const auto crafted = [](int32_t c, int32_t r) { return (c + 5 * r) % ValueCount; };
    boards.push_back(BoardOf("crafted (c+5r)%26", crafted));
    boards.push_back(BoardOf("crafted (8r+c)%26", [](int32_t c, int32_t r) { return (8 * r + c) % ValueCount; }));
    boards.push_back(BoardOf("crafted, cols 1-2 zero", [&](int32_t c, int32_t r) { return c < 2 ? 0 : crafted(c, r); }));
    return boards;
}

std::optional<TOptions> ParseOptions(int argc, char** argv)
{
    TOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--no-starts") {
            o.Starts = false;
            continue;
        }
        if (i + 1 >= argc)
            return std::nullopt;
        const std::string v = argv[++i];
        const std::optional<uint32_t> n = ParseBoardNumber(v);
        if (a == "--boards")
            o.BoardsDir = v;
        else if (!n || *n > 1000000)
            return std::nullopt;
        else if (a == "--dealt")
            o.Dealt = *n;
        else if (a == "--jobs")
            o.Jobs = static_cast<int>(*n);
        else if (a == "--runs" && *n > 0)
            o.Runs = static_cast<int>(*n);
        else if (a == "--random-paths")
            o.RandomPaths = static_cast<int>(*n);
        else
            return std::nullopt;
    }
    return o;
}

} // namespace

int main(int argc, char** argv)
{
    const std::optional<TOptions> options = ParseOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: dravosh_query_figures [--dealt N] [--boards DIR] [--jobs N] [--runs N] "
                             "[--random-paths N] [--no-starts]\n");
        return 2;
    }
    const int jobs = options->Jobs > 0 ? options->Jobs : JobsForCores(std::numeric_limits<int>::max());
#ifdef __EMSCRIPTEN__
    const char* where = "WebAssembly";
#else
    const char* where = "native";
#endif
    std::printf("%s; threads: %d (usable cpus %d, hardware threads %u); best of %d runs each\n", where, jobs,
                UsableCpus(), std::thread::hardware_concurrency(), options->Runs);
    const std::vector<TNamedBoard> hard = HardBoards(options->BoardsDir);
    std::vector<TFigure> worstHints;
    const auto run = [&](const std::string& Set, const std::vector<TNamedBoard>& Boards) {
        if (Boards.empty())
            return;
        const std::vector<TFigure> figures = Measure(Boards, *options, jobs);
        PrintTable(Set, Boards.size(), figures);
        std::fflush(stdout);
        for (const TFigure& f : figures)
            if (f.Query.rfind("PathHint", 0) == 0)
                worstHints.push_back(f);
    };
    run("dealt boards 0-" + std::to_string(options->Dealt ? options->Dealt - 1 : 0), DealtBoards(options->Dealt));
    run("hard boards (" + options->BoardsDir + " and crafted)", hard);
    const auto worst = std::max_element(worstHints.begin(), worstHints.end(),
                                        [](const TFigure& a, const TFigure& b) { return a.WorstMs < b.WorstMs; });
    if (worst != worstHints.end())
        std::printf("\nworst hint: %.3f ms (%s, %s); target %.0f ms: %s\n", worst->WorstMs, worst->Query.c_str(),
                    worst->WorstWhere.c_str(), HintTargetMs, worst->WorstMs <= HintTargetMs ? "met" : "MISSED");
    return 0;
}
