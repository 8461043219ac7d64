// The length, hint and count queries (LengthSearch.h) against what the two
// full searches say of the same boards: the engine's exhaustive search
// (PathSearch.h) and the plain search the tests keep beside it
// (PlainSearch.h), on boards dealt by number and on boards made to be odd or
// heavy, some of them kept as files. Many cheap boards, few heavy ones.
#include "LengthSearch.h"

#include "BoardText.h"
#include "CraftedBoard.h"
#include "PathSearch.h"
#include "PlainPathCount.h"
#include "PlainSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct NamedBoard {
    std::string Name;
    TBoardValues Board;
};

// ---- What the full searches say ----

class SilentSearch : public TPathSearch, private TSearchListener {
public:
    void RunSearch(int Jobs) { TPathSearch::RunSearch(*this, Jobs); }
    void FoundRecord(const TPathSearch&) override {}
};

// The exhaustive search's longest path: its last record's squares.
int32_t EngineLongest(const TBoardValues& Board, int Jobs = 1)
{
    SilentSearch search;
    search.Board = Board;
    search.RunSearch(Jobs);
    return search.RecordSquareCount();
}

class PlainLongest : public TPlainSearch<PlainLongest> {
public:
    void ShowRecord() {}
};

// The plain search's longest path, in squares as the record counts them.
int32_t PlainLongestSquares(const TBoardValues& Board)
{
    PlainLongest plain;
    plain.Board = Board;
    plain.RunSearch();
    return plain.MaxDepth > 0 ? plain.MaxDepth + 1 : 0;
}

// The squares of the longest path that begins with Path, by the plain
// search from the path's end.
int32_t PlainLongestFrom(const TBoardValues& Board, const std::vector<TPoint>& Path)
{
    PlainLongest plain;
    plain.Board = Board;
    for (std::size_t i = 0; i < Path.size(); ++i) {
        plain.Used[Board[Path[i].X][Path[i].Y]] = true;
        plain.Path[i] = Path[i];
    }
    int32_t depth = static_cast<int32_t>(Path.size()) - 1;
    plain.Depth = depth;
    plain.MaxDepth = depth;
    plain.ExtendPath(Path.back().X, Path.back().Y, depth);
    return plain.MaxDepth + 1;
}

// The longest paths, each counted once (a path and its reverse are one).
uint64_t PlainLongestPaths(const TBoardValues& Board, int32_t Squares)
{
    if (Squares == 0)
        return 0;
    const uint64_t eachWay = TPlainPathCount(Board, Squares).EachWayRound();
    EXPECT_EQ(eachWay % 2, 0u) << "a path of two squares or more differs from its reverse";
    return eachWay / 2;
}

// ---- The boards ----

TBoardValues Dealt(uint32_t Number)
{
    TTextGrid grid;
    DealBoard(grid, Number);
    TBoardValues board{};
    ReadBoard(grid, board);
    return board;
}

template <class TValue>
TBoardValues BoardOf(TValue Value)
{
    TBoardValues board{};
    for (int32_t c = 0; c < BoardSize; ++c)
        for (int32_t r = 0; r < BoardSize; ++r)
            board[c][r] = Value(c, r);
    return board;
}

// Boards of a few values (2 to 10 of 0 to 25, drawn from Seed): short paths,
// cheap to search in full.
NamedBoard FewValues(uint32_t Seed)
{
    std::mt19937 generator(Seed);
    std::vector<int32_t> values(ValueCount);
    for (int32_t v = 0; v < ValueCount; ++v)
        values[v] = v;
    std::shuffle(values.begin(), values.end(), generator);
    const uint32_t count = 2 + Seed % 9;
    const TBoardValues board = BoardOf([&](int32_t, int32_t) { return values[DrawBelow(generator, count)]; });
    return {"few_values_" + std::to_string(Seed), board};
}

// Two values, in many patterns.
NamedBoard TwoValues(uint32_t Seed)
{
    std::mt19937 generator(Seed);
    const int32_t a = static_cast<int32_t>(DrawBelow(generator, ValueCount));
    const int32_t b = (a + 1 + static_cast<int32_t>(DrawBelow(generator, ValueCount - 1))) % ValueCount;
    const uint32_t pattern = Seed % 4;
    const TBoardValues board = BoardOf([&](int32_t c, int32_t r) {
        switch (pattern) {
        case 0:
            return (c + r) % 2 == 0 ? a : b; // a checkerboard: every step changes
        case 1:
            return c % 2 == 0 ? a : b; // stripes
        case 2:
            return r < 4 ? a : b; // two halves: one pair of squares per column
        default:
            return DrawBelow(generator, 2) == 0 ? a : b;
        }
    });
    return {"two_values_" + std::to_string(Seed), board};
}

// Every value from 0 to 25 at least once, the rest drawn at random.
NamedBoard EveryValue(uint32_t Seed)
{
    std::mt19937 generator(Seed);
    std::vector<int32_t> values;
    for (int32_t i = 0; i < SquareCount; ++i)
        values.push_back(i < ValueCount ? i : static_cast<int32_t>(DrawBelow(generator, ValueCount)));
    std::shuffle(values.begin(), values.end(), generator);
    return {"every_value_" + std::to_string(Seed), BoardOf([&](int32_t c, int32_t r) { return values[c * 8 + r]; })};
}

// The hard boards kept as files (data/boards), each with its name.
std::vector<NamedBoard> HardBoards()
{
    std::vector<NamedBoard> boards;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(DRAVOSH_HARD_BOARDS))
        if (entry.path().extension() == ".txt")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) {
        std::ifstream in(file);
        std::ostringstream text;
        text << in.rdbuf();
        boards.push_back({file.stem().string(), BoardFromText(text.str())});
    }
    return boards;
}

// The cheap boards: both full searches run on each of them.
std::vector<NamedBoard> CheapBoards()
{
    std::vector<NamedBoard> boards;
    for (uint32_t n = 0; n < 60; ++n)
        boards.push_back({"dealt_" + std::to_string(n), Dealt(n)});
    boards.push_back({"dealt_4294967295", Dealt(4294967295u)});
    for (uint32_t seed = 0; seed < 330; ++seed)
        boards.push_back(FewValues(seed));
    for (int32_t v = 0; v < ValueCount; ++v)
        boards.push_back({"all_" + std::to_string(v), BoardOf([v](int32_t, int32_t) { return v; })});
    for (uint32_t seed = 0; seed < 60; ++seed)
        boards.push_back(TwoValues(seed));
    for (uint32_t seed = 0; seed < 20; ++seed)
        boards.push_back(EveryValue(seed));
    boards.push_back({"built_in", DefaultBoard});
    boards.push_back({"one_0_among_7s", BoardOf([](int32_t c, int32_t r) { return c == 0 && r == 0 ? 0 : 7; })});
    boards.push_back({"rings", BoardOf([](int32_t c, int32_t r) { return std::min(std::min(c, r), std::min(7 - c, 7 - r)); })});
    boards.push_back({"diagonals_mod_9", BoardOf([](int32_t c, int32_t r) { return (c + r) % 9; })});
    return boards;
}

// ---- The longest path's length ----

TEST(LengthSearchTest, TheLengthIsTheFullSearchesOnManyCheapBoards)
{
    const std::vector<NamedBoard> boards = CheapBoards();
    ASSERT_GE(boards.size(), 500u);
    for (const NamedBoard& b : boards) {
        const int32_t engine = EngineLongest(b.Board);
        EXPECT_EQ(PlainLongestSquares(b.Board), engine) << b.Name << ": the full searches disagree";
        EXPECT_EQ(LongestPathSquares(b.Board), engine) << b.Name;
    }
}

// The engine's search on one thread gives the truth here: the searches on
// several threads are held to it by tests of their own.
TEST(LengthSearchTest, TheLengthIsTheFullSearchesOnTheHardBoards)
{
    const std::vector<NamedBoard> boards = HardBoards();
    ASSERT_GE(boards.size(), 4u);
    for (const NamedBoard& b : boards) {
        const int32_t engine = EngineLongest(b.Board);
        EXPECT_EQ(LongestPathSquares(b.Board), engine) << b.Name;
        EXPECT_EQ(LongestPathSquares(b.Board, 3), engine) << b.Name << " on three threads";
        // The plain search only where it takes a moment.
        if (b.Name.rfind("search-", 0) != 0) {
            EXPECT_EQ(PlainLongestSquares(b.Board), engine) << b.Name << ": the full searches disagree";
        }
    }
}

// The solver's boards, the heaviest of the exhaustive search among them
// (each with a path of every value, which ends the query at once): the
// squares of the last record of their stored outputs, which the plain
// search made.
TEST(LengthSearchTest, TheLengthOfTheSolversBoardsIsTheirStoredLastRecords)
{
    int boards = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(DRAVOSH_SOLVE_DATA) / "boards")) {
        const std::string name = entry.path().stem().string();
        const std::filesystem::path stored = std::filesystem::path(DRAVOSH_SOLVE_DATA) / "expected" /
                                             ((name == "built-in" ? "built-in-board" : name) + ".final.out");
        std::ifstream board(entry.path()), last(stored);
        ASSERT_TRUE(board && last) << name;
        std::ostringstream text;
        text << board.rdbuf();
        int32_t squares = 0;
        for (std::string line; std::getline(last, line);)
            squares += line.size() > 6 && line.compare(2, 4, "  - ") == 0 ? 1 : 0;
        EXPECT_EQ(LongestPathSquares(BoardFromText(text.str())), squares) << name;
        EXPECT_EQ(LongestPathSquares(BoardFromText(text.str()), 4), squares) << name << " on four threads";
        ++boards;
    }
    EXPECT_GE(boards, 9);
    EXPECT_EQ(LongestPathSquares(CraftedBoard()), 26);
}

TEST(LengthSearchTest, EveryNumberOfThreadsGivesTheSameLength)
{
    std::vector<NamedBoard> boards = HardBoards();
    for (uint32_t n = 100; n < 110; ++n)
        boards.push_back({"dealt_" + std::to_string(n), Dealt(n)});
    boards.push_back({"all_3", BoardOf([](int32_t, int32_t) { return 3; })});
    for (const NamedBoard& b : boards) {
        const int32_t engine = EngineLongest(b.Board);
        for (int jobs : {2, 5, 16})
            EXPECT_EQ(LongestPathSquares(b.Board, jobs), engine) << b.Name << ", " << jobs << " threads";
    }
}

TEST(LengthSearchTest, AStopEndsTheQuery)
{
    const std::atomic<bool> stop{true};
    const std::vector<NamedBoard> boards = HardBoards();
    ASSERT_FALSE(boards.empty());
    EXPECT_THROW(LongestPathSquares(boards.front().Board, 1, &stop), ESearchStopped);
    EXPECT_THROW(LongestPathSquares(boards.front().Board, 4, &stop), ESearchStopped);
    EXPECT_THROW(CountLongestPaths(boards.front().Board, std::numeric_limits<uint64_t>::max(), 4, &stop),
                 ESearchStopped);
}

// ---- The hint ----

// A random path of up to MostSquares squares on Board, from a random start
// square, each step to a random neighbour whose value is not on it yet.
std::vector<TPoint> RandomPath(const TBoardValues& Board, std::mt19937& Generator, uint32_t MostSquares)
{
    std::vector<TPoint> path{SquarePoint(static_cast<int32_t>(DrawBelow(Generator, SquareCount)))};
    std::vector<bool> used(ValueCount, false);
    used[Board[path[0].X][path[0].Y]] = true;
    const uint32_t squares = 1 + DrawBelow(Generator, MostSquares);
    while (path.size() < squares) {
        std::vector<TPoint> steps;
        for (const TDirection& d : Directions) {
            const TPoint p{path.back().X + d.DCol, path.back().Y + d.DRow};
            if (InRange(p.X) && InRange(p.Y) && !used[Board[p.X][p.Y]])
                steps.push_back(p);
        }
        if (steps.empty())
            break;
        const TPoint next = steps[DrawBelow(Generator, static_cast<uint32_t>(steps.size()))];
        used[Board[next.X][next.Y]] = true;
        path.push_back(next);
    }
    return path;
}

std::string PathText(const std::vector<TPoint>& Path)
{
    std::string text;
    for (const TPoint p : Path)
        text += "(" + std::to_string(p.X + 1) + "," + std::to_string(p.Y + 1) + ")";
    return text;
}

// The hint against the plain search from the path's end, and from the end of
// the path with each neighbour added.
// Whether the path could go on, as the hint says.
bool ExpectPlainHint(const NamedBoard& B, const std::vector<TPoint>& Path)
{
    SCOPED_TRACE(B.Name + " " + PathText(Path));
    const TPathHint hint = PathHint(B.Board, Path);
    const int32_t most = PlainLongestFrom(B.Board, Path);
    EXPECT_EQ(hint.Squares, most);
    std::vector<TPoint> next;
    for (const TDirection& d : Directions) {
        const TPoint p{Path.back().X + d.DCol, Path.back().Y + d.DRow};
        if (!InRange(p.X) || !InRange(p.Y))
            continue;
        bool onPath = false;
        for (const TPoint q : Path)
            onPath = onPath || B.Board[q.X][q.Y] == B.Board[p.X][p.Y];
        if (onPath)
            continue;
        std::vector<TPoint> longer = Path;
        longer.push_back(p);
        if (PlainLongestFrom(B.Board, longer) == most)
            next.push_back(p);
    }
    EXPECT_EQ(PathText(hint.Next), PathText(next));
    return !hint.Next.empty();
}

TEST(LengthSearchTest, TheHintIsThePlainSearchesFromThePathsEnd)
{
    std::mt19937 generator(2026);
    std::vector<NamedBoard> boards;
    for (uint32_t n = 0; n < 12; ++n)
        boards.push_back({"dealt_" + std::to_string(n), Dealt(n)});
    for (uint32_t seed = 0; seed < 40; ++seed)
        boards.push_back(FewValues(seed));
    for (uint32_t seed = 0; seed < 8; ++seed)
        boards.push_back(TwoValues(seed));
    for (uint32_t seed = 0; seed < 6; ++seed)
        boards.push_back(EveryValue(seed));
    boards.push_back({"all_0", BoardOf([](int32_t, int32_t) { return 0; })});
    int paths = 0, goingOn = 0;
    for (const NamedBoard& b : boards)
        for (int i = 0; i < 8; ++i, ++paths)
            goingOn += ExpectPlainHint(b, RandomPath(b.Board, generator, 12)) ? 1 : 0;
    EXPECT_GE(paths, 500);
    // Many of them can go on: the hints are not mostly empty. (A random walk
    // on a board of few values soon has no step left.)
    EXPECT_GT(goingOn, paths / 3);
}

TEST(LengthSearchTest, TheHintOnTheHardBoardsIsThePlainSearches)
{
    std::mt19937 generator(7);
    for (const NamedBoard& b : HardBoards())
        for (int i = 0; i < 6; ++i)
            // Paths of a few squares or more: the plain search from a lone
            // square of these boards is a full search of its own.
            ExpectPlainHint(b, RandomPath(b.Board, generator, 12));
}

TEST(LengthSearchTest, TheHintOfAnEmptyPathIsWhereLongestPathsStart)
{
    std::vector<NamedBoard> boards = {{"built_in", DefaultBoard}, {"all_5", BoardOf([](int32_t, int32_t) { return 5; })}};
    for (uint32_t n = 0; n < 3; ++n)
        boards.push_back({"dealt_" + std::to_string(n), Dealt(n)});
    for (uint32_t seed = 0; seed < 10; ++seed)
        boards.push_back(FewValues(seed));
    for (const NamedBoard& b : boards) {
        SCOPED_TRACE(b.Name);
        const int32_t longest = EngineLongest(b.Board);
        const TPathHint hint = PathHint(b.Board, {});
        EXPECT_EQ(hint.Squares, longest);
        std::vector<TPoint> starts;
        for (int32_t s = 0; s < SquareCount && longest > 0; ++s)
            if (PlainLongestFrom(b.Board, {SquarePoint(s)}) == longest)
                starts.push_back(SquarePoint(s));
        EXPECT_EQ(PathText(hint.Next), PathText(starts));
    }
}

TEST(LengthSearchTest, APathThatBreaksTheRulesIsRefused)
{
    EXPECT_THROW(PathHint(DefaultBoard, {{0, 0}, {1, 1}}), std::invalid_argument);   // not a neighbour
    EXPECT_THROW(PathHint(DefaultBoard, {{0, 0}, {0, 1}}), std::invalid_argument);   // 6 twice
    EXPECT_THROW(PathHint(DefaultBoard, {{0, 0}, {-1, 0}}), std::invalid_argument);  // off the board
    EXPECT_THROW(PathHint(DefaultBoard, {{8, 0}}), std::invalid_argument);
    EXPECT_NO_THROW(PathHint(DefaultBoard, {{0, 1}, {1, 1}}));
}

TEST(LengthSearchTest, APathThatCannotGoOnHasItsOwnLengthAndNoNextSquare)
{
    // One 1 among 2s: from a 2 no step, from the 1 a step to any side.
    const TBoardValues board = BoardOf([](int32_t c, int32_t r) { return c == 3 && r == 3 ? 1 : 2; });
    const TPathHint lone = PathHint(board, {{0, 0}});
    EXPECT_EQ(lone.Squares, 1);
    EXPECT_TRUE(lone.Next.empty());
    const TPathHint full = PathHint(board, {{3, 2}, {3, 3}});
    EXPECT_EQ(full.Squares, 2);
    EXPECT_TRUE(full.Next.empty());
    const TPathHint one = PathHint(board, {{3, 3}});
    EXPECT_EQ(one.Squares, 2);
    EXPECT_EQ(PathText(one.Next), "(4,3)(5,4)(4,5)(3,4)");
}

// ---- The count ----

// Boards whose paths are few enough to count one by one.
std::vector<NamedBoard> CountableBoards()
{
    std::vector<NamedBoard> boards;
    for (uint32_t seed = 0; seed < 120; ++seed)
        boards.push_back(FewValues(seed));
    for (uint32_t seed = 0; seed < 24; ++seed)
        boards.push_back(TwoValues(seed));
    for (int32_t v : {0, 25})
        boards.push_back({"all_" + std::to_string(v), BoardOf([v](int32_t, int32_t) { return v; })});
    for (uint32_t n = 0; n < 12; ++n)
        boards.push_back({"dealt_" + std::to_string(n), Dealt(n)});
    boards.push_back({"built_in", DefaultBoard});
    boards.push_back({"stripes_of_four", BoardOf([](int32_t c, int32_t) { return c % 4; })});
    return boards;
}

TEST(LengthSearchTest, TheCountIsThePlainCountOfTheLongestPaths)
{
    for (const NamedBoard& b : CountableBoards()) {
        const int32_t longest = EngineLongest(b.Board);
        const uint64_t plain = PlainLongestPaths(b.Board, longest);
        for (int jobs : {1, 3}) {
            const TLongestPathCount count = CountLongestPaths(b.Board, std::numeric_limits<uint64_t>::max(), jobs);
            EXPECT_EQ(count.Squares, longest) << b.Name;
            EXPECT_EQ(count.Paths, plain) << b.Name << ", " << jobs << " threads";
            EXPECT_FALSE(count.Capped) << b.Name;
        }
    }
}

// The hard boards whose paths the plain count can still walk in a moment
// (all but those climbed against the exhaustive search): on them the count
// runs long enough for threads to join in.
TEST(LengthSearchTest, TheCountOnTheHardBoardsIsThePlainCount)
{
    for (const NamedBoard& b : HardBoards()) {
        if (b.Name.rfind("search-", 0) == 0)
            continue;
        const int32_t longest = EngineLongest(b.Board);
        const uint64_t plain = PlainLongestPaths(b.Board, longest);
        for (int jobs : {1, 4})
            EXPECT_EQ(CountLongestPaths(b.Board, std::numeric_limits<uint64_t>::max(), jobs).Paths, plain)
                << b.Name << ", " << jobs << " threads";
    }
}

TEST(LengthSearchTest, TheCountStopsAtTheCap)
{
    for (const NamedBoard& b : CountableBoards()) {
        const uint64_t plain = PlainLongestPaths(b.Board, EngineLongest(b.Board));
        if (plain < 2)
            continue;
        for (const uint64_t cap : {uint64_t{1}, plain - 1, plain, plain + 1}) {
            const TLongestPathCount count = CountLongestPaths(b.Board, cap, 2);
            EXPECT_EQ(count.Paths, std::min(plain, cap)) << b.Name << ", cap " << cap;
            // At the cap it is not known whether there are more.
            EXPECT_EQ(count.Capped, cap <= plain) << b.Name << ", cap " << cap;
        }
    }
}

TEST(LengthSearchTest, ABoardWithoutAMoveHasNoLongestPathAndIsEasy)
{
    const TBoardValues board = BoardOf([](int32_t, int32_t) { return 17; });
    const TLongestPathCount count = CountLongestPaths(board);
    EXPECT_EQ(count.Squares, 0);
    EXPECT_EQ(count.Paths, 0u);
    EXPECT_FALSE(count.Capped);
    EXPECT_EQ(BoardGrade(board), TGrade::Easy);
    const TPathHint hint = PathHint(board, {});
    EXPECT_EQ(hint.Squares, 0);
    EXPECT_TRUE(hint.Next.empty());
}

// ---- The grade ----

TEST(LengthSearchTest, TheGradeGoesByTheNumberOfLongestPaths)
{
    EXPECT_STREQ(GradeName(TGrade::Easy), "Easy");
    EXPECT_STREQ(GradeName(TGrade::Normal), "Normal");
    EXPECT_STREQ(GradeName(TGrade::Hard), "Hard");
    const auto grade = [](uint64_t Paths, bool Capped = false) { return GradeFromCount({20, Paths, Capped}); };
    EXPECT_EQ(grade(1), TGrade::Hard);
    EXPECT_EQ(grade(HardMostPaths), TGrade::Hard);
    EXPECT_EQ(grade(HardMostPaths + 1), TGrade::Normal);
    EXPECT_EQ(grade(NormalMostPaths), TGrade::Normal);
    EXPECT_EQ(grade(NormalMostPaths + 1), TGrade::Easy);
    EXPECT_EQ(grade(GradeCountCap, true), TGrade::Easy);
    EXPECT_EQ(GradeFromCount({0, 0, false}), TGrade::Easy);
    for (const NamedBoard& b : CountableBoards()) {
        const int32_t longest = EngineLongest(b.Board);
        EXPECT_EQ(BoardGrade(b.Board), GradeFromCount({longest, PlainLongestPaths(b.Board, longest), false}))
            << b.Name;
    }
}

} // namespace
