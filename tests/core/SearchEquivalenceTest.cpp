// The fast search against the plain one, on board families from the easy to
// the heavy: the same records, one by one, and the same number of moves, on
// one thread and on several.
#include "CraftedBoard.h"
#include "PathSearch.h"
#include "PlainSearch.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

// What one search showed at the moment it reported a record. Seen() fills it from either search
// through the same field names, and the tests compare the two lists element by element. It holds
// copies, because the search goes on to change its own fields after the report.
struct SeenRecord {
    int32_t MaxDepth;
    std::vector<TPoint> Squares; // BestPath[0..MaxDepth]
    std::vector<bool> Used;      // Used as the owner sees it
    bool PathIsBestPath;         // Depth == MaxDepth and Path[0..MaxDepth] == BestPath[0..MaxDepth]

    bool operator==(const SeenRecord& Other) const
    {
        return MaxDepth == Other.MaxDepth && Squares == Other.Squares && Used == Other.Used &&
               PathIsBestPath == Other.PathIsBestPath;
    }
};

// GoogleTest prints a record with this when a comparison fails, with squares counted from 1. Used
// and PathIsBestPath are compared but not printed, so two records that print alike can still
// differ.
std::ostream& operator<<(std::ostream& Out, const SeenRecord& Record)
{
    Out << Record.Squares.size() << " squares:";
    for (const TPoint p : Record.Squares)
        Out << " (" << p.X + 1 << "," << p.Y + 1 << ")";
    return Out;
}

// A record as the search's fields hold it when it is reported.
template <class TSearch>
SeenRecord Seen(const TSearch& Search)
{
    // PathIsBestPath starts as the depth comparison, and the loop can only turn it false. MaxDepth
    // is the index of the last square, so the loop includes it and a record has MaxDepth + 1
    // squares.
    SeenRecord seen{Search.MaxDepth, {}, {}, Search.Depth == Search.MaxDepth};
    for (int i = 0; i <= Search.MaxDepth; ++i) {
        seen.Squares.push_back(Search.BestPath[i]);
        seen.PathIsBestPath = seen.PathIsBestPath && Search.Path[i] == Search.BestPath[i];
    }
    for (int v = 0; v < ValueCount; ++v)
        seen.Used.push_back(Search.Used[v]);
    return seen;
}

// The fast search as its own listener: RunSearch hands the base class *this, and each FoundRecord
// call adds a copy to Records. The listener base is private, so the conversion to it works only
// inside this class, which is why RunSearch is wrapped here.
class Recorder : public TPathSearch, private TSearchListener {
public:
    std::vector<SeenRecord> Records;

    void RunSearch(int Jobs = 1) { TPathSearch::RunSearch(*this, Jobs); }
    void FoundRecord(const TPathSearch& Search) override { Records.push_back(Seen(Search)); }
};

// The plain search takes this class as its template argument instead of a listener. ShowRecord
// stores the same kind of copy as Recorder does, so the two lists can be compared directly.
class PlainRecorder : public TPlainSearch<PlainRecorder> {
public:
    std::vector<SeenRecord> Records;

    void ShowRecord() { Records.push_back(Seen(*this)); }
};

// A named rule that gives each square its value, column first. Name is both the key of the cache
// in PlainSearchOf and a part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
struct BoardCase {
    std::string Name;
    std::function<int32_t(int32_t Col, int32_t Row)> Value;
};

std::ostream& operator<<(std::ostream& Out, const BoardCase& Case) { return Out << Case.Name; }

TBoardValues MakeBoard(const BoardCase& Case)
{
    TBoardValues board{};
    for (int32_t c = 0; c < BoardSize; ++c)
        for (int32_t r = 0; r < BoardSize; ++r)
            board[c][r] = Case.Value(c, r);
    return board;
}

// Values 1 to Count (with 0 when FromZero), drawn from Seed.
BoardCase RandomBoard(uint32_t Seed, int32_t Count, bool FromZero = false)
{
    // The board is filled column by column, so the order of the draws decides which square gets
    // which value. Changing the loops would change every random board.
    TBoardValues board{};
    std::mt19937 generator(Seed);
    for (auto& column : board)
        for (int32_t& v : column)
            v = static_cast<int32_t>(DrawBelow(generator, static_cast<uint32_t>(Count))) + (FromZero ? 0 : 1);
    // The lambda holds its own copy of the board, since the local one is gone when the case is
    // used. FromZero is not part of the name, so two random boards must differ in Count or Seed:
    // RandomBoard(7, 26, true) is named random_26_values_seed_7.
    return {"random_" + std::to_string(Count) + "_values_seed_" + std::to_string(Seed),
            [board](int32_t c, int32_t r) { return board[c][r]; }};
}

std::vector<BoardCase> BoardCases()
{
    // An example of these rules is "rings", where a square's value is its distance from the
    // nearest edge: column 2, row 5 gives min(min(2, 5), min(5, 2)) = 2.
    std::vector<BoardCase> cases = {
        {"built_in", [](int32_t c, int32_t r) { return DefaultBoard[c][r]; }},
        {"uniform_0", [](int32_t, int32_t) { return 0; }},
        {"uniform_25", [](int32_t, int32_t) { return 25; }},
        {"checkerboard", [](int32_t c, int32_t r) { return (c + r) % 2 == 0 ? 3 : 17; }},
        {"checkerboard_with_0", [](int32_t c, int32_t r) { return (c + r) % 2; }},
        // Ties everywhere: many paths of the record's length.
        {"stripes_of_four", [](int32_t c, int32_t) { return c % 4; }},
        {"rings", [](int32_t c, int32_t r) { return std::min(std::min(c, r), std::min(7 - c, 7 - r)); }},
        {"one_0_among_7s", [](int32_t c, int32_t r) { return c == 0 && r == 0 ? 0 : 7; }},
        {"diagonals_mod_9", [](int32_t c, int32_t r) { return (c + r) % 9; }},
        {"every_value_0_to_25", [](int32_t c, int32_t r) { return (c * BoardSize + r) % ValueCount; }},
        // Heavy: the 26 values repeating along the rows.
        {"crafted_column_plus_5_rows_mod_26", CraftedValue},
        {"crafted_column_plus_3_rows_mod_13", [](int32_t c, int32_t r) { return (c + 3 * r) % 13; }},
    };
    // Few different values, from a board of nothing but 1 up to nine values. The seeds run from
    // 101 to 109, so each name stays different.
    for (int32_t count : {1, 2, 3, 4, 6, 9})
        cases.push_back(RandomBoard(100 + static_cast<uint32_t>(count), count));
    for (uint32_t seed : {1u, 2u, 3u, 2026u})
        cases.push_back(RandomBoard(seed, MaxBoardValue));
    cases.push_back(RandomBoard(7, ValueCount, true));
    return cases;
}

// The plain search's records and moves, worked out once per board.
struct PlainResult {
    std::vector<SeenRecord> Records;
    uint64_t Extensions = 0;
};

// Both parameterised tests ask for the same boards, so within one process the slow search runs
// once per board. The result is a reference into a vector that may move its elements when a new
// board is added: it holds only until the next call with another board. Each test calls this once
// and is done with the result before the next one starts.
const PlainResult& PlainSearchOf(const BoardCase& Case)
{
    static std::vector<std::pair<std::string, PlainResult>> done;
    for (const auto& [name, result] : done)
        if (name == Case.Name)
            return result;
    PlainRecorder plain;
    plain.Board = MakeBoard(Case);
    plain.RunSearch();
    done.push_back({Case.Name, {plain.Records, plain.Extensions}});
    return done.back().second;
}

class SearchEquivalenceTest : public ::testing::TestWithParam<BoardCase> {};

// The move count is checked first and with EXPECT, so it is reported even when the number of
// records differs. The ASSERT protects the indexing below it, but leaves only this function: the
// caller goes on with its own checks.
void ExpectSameAsPlain(const PlainResult& Plain, const std::vector<SeenRecord>& Records, uint64_t Extensions)
{
    EXPECT_EQ(Extensions, Plain.Extensions);
    ASSERT_EQ(Records.size(), Plain.Records.size());
    for (std::size_t i = 0; i < Records.size(); ++i)
        EXPECT_EQ(Records[i], Plain.Records[i]) << "record " << i + 1;
}

TEST_P(SearchEquivalenceTest, OneThreadSetsThePlainSearchesRecordsAndMoves)
{
    const PlainResult& plain = PlainSearchOf(GetParam());
    Recorder fast;
    fast.Board = MakeBoard(GetParam());
    fast.RunSearch();
    ExpectSameAsPlain(plain, fast.Records, fast.Extensions);
    // After the run the search must have taken back every step: no depth left and no value still
    // marked as used.
    EXPECT_EQ(fast.Depth, 0);
    for (int v = 0; v < ValueCount; ++v)
        EXPECT_FALSE(fast.Used[v]) << "Used[" << v << "] left set";
}

TEST_P(SearchEquivalenceTest, SeveralThreadsSetThePlainSearchesRecordsAndMoves)
{
    const PlainResult& plain = PlainSearchOf(GetParam());
    // The count of moves must match too, not just the records, so work done twice or skipped when
    // the start squares are shared out among threads shows up here.
    for (int jobs : {2, 3, 8}) {
        SCOPED_TRACE("jobs " + std::to_string(jobs));
        Recorder fast;
        fast.Board = MakeBoard(GetParam());
        fast.MaxDepth = 9; // left from an earlier search, and forgotten
        fast.RunSearch(jobs);
        ExpectSameAsPlain(plain, fast.Records, fast.Extensions);
        EXPECT_EQ(fast.Depth, 0);
        for (int v = 0; v < ValueCount; ++v)
            EXPECT_FALSE(fast.Used[v]) << "Used[" << v << "] left set";
    }
}

// Boards are built when the tests are registered, but searched only when a test asks for them.
INSTANTIATE_TEST_SUITE_P(Boards, SearchEquivalenceTest, ::testing::ValuesIn(BoardCases()),
                         [](const ::testing::TestParamInfo<BoardCase>& Info) { return Info.param.Name; });

// The owner hears of every start square once, in search order, on one thread
// and on several.
class StartSquares : public TSearchListener {
public:
    std::vector<int32_t> Done;
    void FoundRecord(const TPathSearch&) override {}
    void StartSquareDone(int32_t Square) override { Done.push_back(Square); }
};

TEST(SearchEquivalenceTest, EveryStartSquareIsReportedDoneInOrder)
{
    std::vector<int32_t> all;
    for (int32_t s = 0; s < SquareCount; ++s)
        all.push_back(s);
    // Several threads may finish their start squares in another order, but the listener must still
    // hear 0, 1, 2 and so on up to SquareCount - 1. It is created anew for each job count, so Done
    // starts empty.
    for (int jobs : {1, 4}) {
        StartSquares listener;
        TPathSearch search;
        search.Board = DefaultBoard;
        search.RunSearch(listener, jobs);
        EXPECT_EQ(listener.Done, all) << "jobs " << jobs;
    }
}

} // namespace
