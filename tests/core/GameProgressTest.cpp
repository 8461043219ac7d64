// The player's progress: the board of the day and the days it is counted
// in, boards dealt by grade (graded here by counting every path, the plain
// way), the statistics that wins make, and the statistics' text, read back
// and refused when it is not what the program writes.
#include "GameProgress.h"

#include "BoardCells.h"
#include "PlainPathCount.h"
#include "PlainSearch.h"

#include "TextChanges.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// ---- Dates ----

struct TDateCase {
    // Written in the cases as year, month, day.
    TDate Date;
    uint32_t Number;   // the board of the day
    int64_t DayNumber; // days since 1 January 1970 (date -u -d DATE +%s, / 86400)
};

void PrintTo(const TDateCase& Case, std::ostream* Out)
{
    *Out << Case.Date.Year << "-" << Case.Date.Month << "-" << Case.Date.Day;
}

class DateTest : public testing::TestWithParam<TDateCase> {};

// DailyBoardNumber is tried both with three numbers and with a TDate, so the two forms cannot
// drift apart.
TEST_P(DateTest, TheBoardOfTheDayIsTheDateAsANumberAndTheDaysCountFrom1970)
{
    const TDateCase& c = GetParam();
    EXPECT_TRUE(ValidDate(c.Date));
    EXPECT_EQ(DailyBoardNumber(c.Date.Year, c.Date.Month, c.Date.Day), c.Number);
    EXPECT_EQ(DailyBoardNumber(c.Date), c.Number);
    EXPECT_EQ(DayNumber(c.Date), c.DayNumber);
}

// The days around 1 January 1970 give -1, 0 and 1. 1 March 1972 is the first day after a leap day:
// 365 + 365 + 31 + 29 = 790. 2000 has a 29 February although 100 divides it, because 400 does too.
// The first and last rows are the ends of the calendar, the years 1 and 9999; year 1 gives 10101,
// with no zeros in front.
INSTANTIATE_TEST_SUITE_P(Dates, DateTest,
                         testing::Values(TDateCase{{1970, 1, 1}, 19700101, 0}, TDateCase{{1970, 1, 2}, 19700102, 1},
                                         TDateCase{{1969, 12, 31}, 19691231, -1},
                                         TDateCase{{1972, 3, 1}, 19720301, 790},
                                         TDateCase{{1999, 12, 31}, 19991231, 10956},
                                         TDateCase{{2000, 2, 29}, 20000229, 11016},
                                         TDateCase{{2000, 3, 1}, 20000301, 11017},
                                         TDateCase{{2027, 1, 4}, 20270104, 20822},
                                         TDateCase{{1, 1, 1}, 10101, -719162},
                                         TDateCase{{9999, 12, 31}, 99991231, 2932896}));

TEST(DateTest, DatesThatAreNoDaysAreRefused)
{
    // 2023 is no leap year, and neither is 1900, which 100 divides but 400 does not. The others
    // step just outside a range: day 0, 31 April and 32 January, months 0 and 13, years 0 and
    // 10000, and a negative year.
    const TDate bad[] = {{2023, 2, 29}, {1900, 2, 29}, {2027, 4, 31}, {2027, 13, 1}, {2027, 0, 5},
                         {2027, 1, 0},  {2027, 1, 32}, {0, 1, 1},     {10000, 1, 1}, {-2027, 1, 4}};
    for (const TDate& date : bad) {
        // Names the date in a failure, since all of them run in one test.
        SCOPED_TRACE(std::to_string(date.Year) + "-" + std::to_string(date.Month) + "-" + std::to_string(date.Day));
        EXPECT_FALSE(ValidDate(date));
        // ValidDate answers false, while the two that must return a number throw.
        EXPECT_THROW(DailyBoardNumber(date), std::invalid_argument);
        EXPECT_THROW(DayNumber(date), std::invalid_argument);
    }
}

// Walking the calendar with the test's own month lengths, each day is one
// more than the day before.
TEST(DateTest, EachDayIsOneMoreThanTheDayBefore)
{
    // The Gregorian rule written out here, so that the test does not lean on the code it checks:
    // 1900 is no leap year, 2000 is one.
    const auto leap = [](int Year) { return Year % 4 == 0 && (Year % 100 != 0 || Year % 400 == 0); };
    const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The start comes from DayNumber itself, so this test checks only the steps from day to day;
    // the table above pins the numbers themselves. The years from 1896 to 2104 cross 1900, 2000
    // and 2100, where the rule for centuries matters.
    int64_t expected = DayNumber({1896, 1, 1});
    for (int year = 1896; year <= 2104; ++year)
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= lengths[month - 1] + (month == 2 && leap(year) ? 1 : 0); ++day) {
                // Stops at the first wrong day, since after one slip each of the days that follow,
                // out of some 76,000, could fail too.
                ASSERT_EQ(DayNumber({year, month, day}), expected) << year << "-" << month << "-" << day;
                ++expected;
            }
}

// The test reads the local date itself, before and after: one of the two
// (they differ only across midnight).
TEST(DateTest, TodayIsTheLocalDate)
{
    // localtime may return a pointer to storage that its next call overwrites, so the three
    // numbers are copied out at once.
    const auto localDate = [] {
        const std::time_t now = std::time(nullptr);
        const std::tm* local = std::localtime(&now);
        return std::vector<int>{local->tm_year + 1900, local->tm_mon + 1, local->tm_mday};
    };
    const std::vector<int> before = localDate();
    // Must stay between the two readings, or a test that runs across midnight could match neither.
    const TDate today = Today();
    const std::vector<int> after = localDate();
    // In the same order as localDate gives them, so that one comparison covers year, month and
    // day.
    const std::vector<int> got{today.Year, today.Month, today.Day};
    EXPECT_TRUE(got == before || got == after) << got[0] << "-" << got[1] << "-" << got[2];
}

// ---- Boards by grade ----

class PlainLongest : public TPlainSearch<PlainLongest> {
public:
    // Nothing to show: only the length left in MaxDepth after the search is wanted.
    void ShowRecord() {}
};

// The grade from the rules: the longest paths counted one by one, each once
// (a path and its reverse are the same line). Hard: at most 4 of them;
// Normal: at most 20; Easy: more, or no move at all.
TGrade PlainGrade(uint32_t Number)
{
    // The board must be set before the search runs, and MaxDepth is read only after it.
    PlainLongest plain;
    plain.Board = DealtBoard(Number);
    plain.RunSearch();
    // Settled before counting: a path of a single square is its own reverse, so halving the count
    // would not fit it.
    if (plain.MaxDepth == 0)
        return TGrade::Easy;
    // MaxDepth counts moves and the counter wants squares, one more: 3 moves visit 4 squares. Each
    // line is counted from both of its ends, hence the half.
    const uint64_t paths = TPlainPathCount(plain.Board, plain.MaxDepth + 1).EachWayRound() / 2;
    // The limits belong to the harder grade: 8 paths counted both ways are 4 lines and Hard, 10
    // are 5 and Normal, 40 are 20 and still Normal, 42 are 21 and Easy.
    return paths <= 4 ? TGrade::Hard : paths <= 20 ? TGrade::Normal : TGrade::Easy;
}

struct TGradeCase {
    TGrade Grade;
    // The first number tried, itself included.
    uint32_t From;
};

void PrintTo(const TGradeCase& Case, std::ostream* Out) { *Out << GradeName(Case.Grade) << " from " << Case.From; }

class NumberOfGradeTest : public testing::TestWithParam<TGradeCase> {};

// Two things make the answer right: the board found has the grade, and no board passed over on the
// way has it.
TEST_P(NumberOfGradeTest, IsTheFirstBoardOfTheGradeFromTheNumberOn)
{
    const TGradeCase& c = GetParam();
    const uint32_t found = NumberOfGrade(c.Grade, c.From);
    EXPECT_EQ(PlainGrade(found), c.Grade) << "board " << found;
    // Every board before it has another grade (past 4294967295 the numbers
    // go on from 0).
    int tried = 0;
    // Unsigned arithmetic wraps, so ++n goes from 4294967295 to 0 by itself and the loop needs no
    // case of its own for it.
    for (uint32_t n = c.From; n != found; ++n) {
        // Lets at most 49 boards be passed over. Each one costs a full search and count, and a
        // wrong answer lying just before the start would otherwise send the loop round nearly all
        // 32-bit numbers.
        ASSERT_LT(++tried, 50) << "no board of the grade near " << c.From;
        EXPECT_NE(PlainGrade(n), c.Grade) << "board " << n;
    }
}

// Each grade is looked for from 0, from a board of the day, and from 4294967294, where only two
// numbers are left before the count starts again at 0.
INSTANTIATE_TEST_SUITE_P(Grades, NumberOfGradeTest,
                         testing::Values(TGradeCase{TGrade::Easy, 0}, TGradeCase{TGrade::Normal, 0},
                                         TGradeCase{TGrade::Hard, 0}, TGradeCase{TGrade::Easy, 20270104},
                                         TGradeCase{TGrade::Normal, 20270104}, TGradeCase{TGrade::Hard, 20270104},
                                         TGradeCase{TGrade::Easy, 4294967294u}, TGradeCase{TGrade::Normal, 4294967294u},
                                         TGradeCase{TGrade::Hard, 4294967294u}));

// From the last number the count goes on from 0: the test finds, by its own
// count, a grade that board 4294967295 does not have, and where it comes
// after it.
TEST(NumberOfGradeTest, PastTheLastNumberItGoesOnFromZero)
{
    const TGrade last = PlainGrade(4294967295u);
    // Any grade will do that the last board does not have: Hard, unless that is the last board's
    // own.
    const TGrade other = last == TGrade::Hard ? TGrade::Easy : TGrade::Hard;
    // Counting from 0 is right because board 4294967295 has been ruled out for this grade, so the
    // next one to try is 0.
    uint32_t expected = 0;
    while (PlainGrade(expected) != other)
        ++expected;
    EXPECT_EQ(NumberOfGrade(other, 4294967295u), expected);
    // The start counts too: a board that already has the grade is its own answer, with no wrap.
    EXPECT_EQ(NumberOfGrade(last, 4294967295u), 4294967295u);
}

TEST(NumberOfGradeTest, GradesHaveTheSolversNames)
{
    // Compares the characters; a plain comparison of C strings would compare their addresses.
    EXPECT_STREQ(GradeName(TGrade::Easy), "Easy");
    EXPECT_STREQ(GradeName(TGrade::Normal), "Normal");
    EXPECT_STREQ(GradeName(TGrade::Hard), "Hard");
}

// ---- Wins ----

struct TWin {
    // Empty for a board without a number, which counts as solved but can have no best time.
    std::optional<uint32_t> Number;
    int64_t Ms = 0;
    int32_t Hints = 0;
    bool Daily = false;
    // Counted as DayNumber counts; it matters only for a win marked as daily.
    int64_t Day = 0;
};

// The cases fill these fields by position, so their order here and in the table must stay the
// same.
struct TWinCase {
    const char* Name;
    std::vector<TWin> Wins;
    // What the statistics come to.
    std::map<uint32_t, std::pair<int64_t, int32_t>> Bests;
    int32_t Solved;
    // The latest times in the order of the wins, the oldest first, and no more than 30 of them.
    std::vector<int64_t> LastTimes;
    // 0 while no board of the day has been solved; it then goes with a run of 0.
    int64_t LastDailyDay;
    // The run that ends on LastDailyDay, while the longest run below keeps its length after a gap.
    int32_t DailyRun;
    int32_t LongestDailyRun;
};

void PrintTo(const TWinCase& Case, std::ostream* Out) { *Out << Case.Name; }

class RecordWinTest : public testing::TestWithParam<TWinCase> {};

// The wins go into the same statistics one after another, so their order in a case is part of what
// it tests.
TEST_P(RecordWinTest, WinsMakeTheStatistics)
{
    const TWinCase& c = GetParam();
    TStats stats;
    for (const TWin& win : c.Wins)
        RecordWin(stats, win.Number, win.Ms, win.Hints, win.Daily, win.Day);
    // Copied into plain pairs so that the whole map is compared at once, and a board too many
    // fails as well as one missing.
    std::map<uint32_t, std::pair<int64_t, int32_t>> bests;
    for (const auto& [number, best] : stats.Bests)
        bests[number] = {best.Ms, best.Hints};
    EXPECT_EQ(bests, c.Bests);
    EXPECT_EQ(stats.Solved, c.Solved);
    EXPECT_EQ(stats.LastTimes, c.LastTimes);
    EXPECT_EQ(stats.LastDailyDay, c.LastDailyDay);
    EXPECT_EQ(stats.DailyRun, c.DailyRun);
    EXPECT_EQ(stats.LongestDailyRun, c.LongestDailyRun);
}

std::vector<TWin> ThirtyOneWins()
{
    std::vector<TWin> wins;
    // The times are whole seconds, 1000 to 31000, all different, so it shows which of them is
    // dropped. The fields left out keep their defaults: no hints and not daily.
    for (int64_t ms = 1; ms <= 31; ++ms)
        wins.push_back({std::nullopt, ms * 1000});
    return wins;
}

// The 30 times that remain: the first win's 1000 has gone, and the order is kept.
std::vector<int64_t> TimesFrom2To31()
{
    std::vector<int64_t> times;
    for (int64_t ms = 2; ms <= 31; ++ms)
        times.push_back(ms * 1000);
    return times;
}

// A best is the shorter time, and hints decide only between equal times. In the run with a gap,
// days 20822 to 20824 make 3, 20826 skips a day and starts again at 1, and 20827 makes 2, so the
// longest stays 3. Day 100 after day 102 also starts a new run. Days below 1 or above 2932896, the
// last day of the year 9999, leave the run alone, though the win still counts as solved. The
// greatest time is 36525 days of 86400000 ms, or 3155760000000.
INSTANTIATE_TEST_SUITE_P(
    Wins, RecordWinTest,
    testing::Values(
        TWinCase{"NothingYet", {}, {}, 0, {}, 0, 0, 0},
        TWinCase{"AFasterTimeIsTheNewBest", {{7, 90000, 0}, {7, 60000, 3}}, {{7, {60000, 3}}}, 2, {90000, 60000}, 0, 0,
                 0},
        TWinCase{"FewerHintsDoNotBeatAFasterTime", {{7, 60000, 3}, {7, 90000, 0}}, {{7, {60000, 3}}}, 2,
                 {60000, 90000}, 0, 0, 0},
        TWinCase{"OnEqualTimesFewerHintsWin",
                 {{7, 60000, 3}, {7, 60000, 1}, {7, 60000, 2}},
                 {{7, {60000, 1}}},
                 3,
                 {60000, 60000, 60000},
                 0,
                 0,
                 0},
        TWinCase{"EachBoardHasItsOwnBest",
                 {{7, 60000, 0}, {4294967295u, 5000, 1}, {0, 7000, 0}, {7, 80000, 0}},
                 {{0, {7000, 0}}, {7, {60000, 0}}, {4294967295u, {5000, 1}}},
                 4,
                 {60000, 5000, 7000, 80000},
                 0,
                 0,
                 0},
        TWinCase{"ABoardWithoutANumberIsSolvedButHasNoBest", {{std::nullopt, 5000, 2}}, {}, 1, {5000}, 0, 0, 0},
        TWinCase{"TimesAndHintsBelowNothingCountAsNothing", {{3, -5, -2}}, {{3, {0, 0}}}, 1, {0}, 0, 0, 0},
        // 100 years of 365.25 days.
        TWinCase{"TimesBeyondAHundredYearsCountAsAHundredYears",
                 {{3, std::numeric_limits<int64_t>::max(), 0}},
                 {{3, {3155760000000, 0}}},
                 1,
                 {3155760000000},
                 0,
                 0,
                 0},
        TWinCase{"ThirtyOneWinsKeepTheLastThirtyTimes", ThirtyOneWins(), {}, 31, TimesFrom2To31(), 0, 0, 0},
        TWinCase{"DaysInARunAndAGapThatStartsANewOne",
                 {{20270104, 1000, 0, true, 20822},
                  {20270105, 2000, 0, true, 20823},
                  {20270106, 3000, 0, true, 20824},
                  {20270108, 4000, 0, true, 20826},
                  {20270109, 5000, 0, true, 20827}},
                 {{20270104, {1000, 0}}, {20270105, {2000, 0}}, {20270106, {3000, 0}}, {20270108, {4000, 0}},
                  {20270109, {5000, 0}}},
                 5,
                 {1000, 2000, 3000, 4000, 5000},
                 20827,
                 2,
                 3},
        TWinCase{"TheSameDayTwiceCountsOnce",
                 {{20270104, 9000, 0, true, 20822}, {20270104, 4000, 0, true, 20822}, {20270105, 3000, 0, true, 20823}},
                 {{20270104, {4000, 0}}, {20270105, {3000, 0}}},
                 3,
                 {9000, 4000, 3000},
                 20823,
                 2,
                 2},
        TWinCase{"AnotherBoardDoesNotJoinTheRun",
                 {{20270104, 9000, 0, true, 20822}, {17, 4000, 0, false, 20823}, {20270106, 3000, 0, true, 20824}},
                 {{17, {4000, 0}}, {20270104, {9000, 0}}, {20270106, {3000, 0}}},
                 3,
                 {9000, 4000, 3000},
                 20824,
                 1,
                 1},
        TWinCase{"ADayBeforeTheLastOneStartsANewRun",
                 {{1, 1000, 0, true, 101}, {2, 1000, 0, true, 102}, {3, 1000, 0, true, 100}},
                 {{1, {1000, 0}}, {2, {1000, 0}}, {3, {1000, 0}}},
                 3,
                 {1000, 1000, 1000},
                 100,
                 1,
                 2},
        TWinCase{"DaysOutsideTheCalendarLeaveTheRunAsItIs",
                 {{1, 1000, 0, true, 0}, {2, 1000, 0, true, -5}, {3, 1000, 0, true, 2932897}},
                 {{1, {1000, 0}}, {2, {1000, 0}}, {3, {1000, 0}}},
                 3,
                 {1000, 1000, 1000},
                 0,
                 0,
                 0}),
    [](const testing::TestParamInfo<TWinCase>& Info) { return std::string(Info.param.Name); });

TEST(RecordWinTest, TheRunGoesOnUntilADayIsMissed)
{
    TStats stats;
    // Statistics without any daily win have no run, whatever the day.
    EXPECT_EQ(CurrentDailyRun(stats, 20822), 0);
    // Two days in a row, the second being the day asked about first.
    RecordWin(stats, 20270103, 1000, 0, true, 20821);
    RecordWin(stats, 20270104, 1000, 0, true, 20822);
    EXPECT_EQ(CurrentDailyRun(stats, 20822), 2); // solved today
    EXPECT_EQ(CurrentDailyRun(stats, 20823), 2); // yesterday: today's can still join it
    EXPECT_EQ(CurrentDailyRun(stats, 20824), 0); // a day missed
    EXPECT_EQ(CurrentDailyRun(stats, 20821), 0); // the clock set back
    // The longest run is kept whatever the current one has come to.
    EXPECT_EQ(stats.LongestDailyRun, 2);
    // Day 20823 was missed, so this win makes a run of 1 and leaves the longest at 2.
    RecordWin(stats, 20270106, 1000, 0, true, 20824);
    EXPECT_EQ(CurrentDailyRun(stats, 20824), 1);
    EXPECT_EQ(stats.LongestDailyRun, 2);
}

// ---- The statistics' text ----

TStats SomeStats()
{
    // The values keep to the rules the reader enforces, or it would refuse the text: 3 times and 3
    // bests for 12 boards solved, and a run of 3 within a longest of 7, itself no more than 12.
    TStats stats;
    stats.Solved = 12;
    // Includes 0, the smallest time allowed.
    stats.LastTimes = {61000, 72000, 0};
    stats.LastDailyDay = 20822;
    stats.DailyRun = 3;
    stats.LongestDailyRun = 7;
    // The last entry has the greatest board number, time and hint count that the text may hold, so
    // the upper limits are written and read back as well.
    stats.Bests = {{42, {90000, 2}}, {20270104, {61000, 0}}, {4294967295u, {3155760000000, 2147483647}}};
    return stats;
}

// Written out by hand, so that a change of the format shows. The refusal cases below count its
// lines from 1: the header, solved, times, daily, bests, then the three best lines as 6 to 8.
// Adding or moving a line here shifts the line numbers they expect. The times and the bests are
// preceded by their count, and the bests go up by board number.
const std::string SomeStatsText = "dravoshpaths-stats 1\n"
                                  "solved 12\n"
                                  "times 3 61000 72000 0\n"
                                  "daily 20822 3 7\n"
                                  "bests 3\n"
                                  "best 42 90000 2\n"
                                  "best 20270104 61000 0\n"
                                  "best 4294967295 3155760000000 2147483647\n";

void ExpectSameStats(const TStats& Got, const TStats& Expected)
{
    // Equal sizes together with every expected board being found mean the same set of boards. A
    // failed ASSERT leaves this helper only, not the test that called it.
    ASSERT_EQ(Got.Bests.size(), Expected.Bests.size());
    for (const auto& [number, best] : Expected.Bests) {
        // Stops before the lookups below, as at() throws for a board that is not there.
        ASSERT_EQ(Got.Bests.count(number), 1u) << "board " << number;
        EXPECT_EQ(Got.Bests.at(number).Ms, best.Ms) << "board " << number;
        EXPECT_EQ(Got.Bests.at(number).Hints, best.Hints) << "board " << number;
    }
    EXPECT_EQ(Got.Solved, Expected.Solved);
    EXPECT_EQ(Got.LastTimes, Expected.LastTimes);
    EXPECT_EQ(Got.LastDailyDay, Expected.LastDailyDay);
    EXPECT_EQ(Got.DailyRun, Expected.DailyRun);
    EXPECT_EQ(Got.LongestDailyRun, Expected.LongestDailyRun);
}

TEST(StatsTextTest, IsLinesOfKeysAndValues)
{
    EXPECT_EQ(StatsText(SomeStats()), SomeStatsText);
    // Empty statistics still write every line, with counts of 0 and no values or best lines after
    // them.
    EXPECT_EQ(StatsText(TStats{}), "dravoshpaths-stats 1\nsolved 0\ntimes 0\ndaily 0 0 0\nbests 0\n");
}

TEST(StatsTextTest, ReadsBackWhatItWrites)
{
    // Starts with text in it, so that the check after the read shows that a successful read
    // empties it.
    std::string why = "not cleared";
    const std::optional<TStats> read = ReadStats(SomeStatsText, why);
    ASSERT_TRUE(read) << why;
    EXPECT_EQ(why, "");
    ExpectSameStats(*read, SomeStats());

    // Statistics that wins made, with thirty times kept.
    TStats made;
    // Forty wins on boards 0 to 6, with times from 0 to 10000 and up to 2 hints. The even turns
    // are daily, on days 20000 + i / 2: turn 0 is day 20000, turn 2 is 20001 and turn 38 is 20019,
    // a run of 20 days without a gap. The text thus holds 30 times for 40 boards solved.
    for (int32_t i = 0; i < 40; ++i)
        RecordWin(made, static_cast<uint32_t>(i % 7), 1000 * (i % 11), i % 3, i % 2 == 0, 20000 + i / 2);
    const std::optional<TStats> again = ReadStats(StatsText(made), why);
    ASSERT_TRUE(again) << why;
    ExpectSameStats(*again, made);
}

// Each text cut short anywhere is refused.
TEST(StatsTextTest, EveryTextCutShortIsRefused)
{
    // From the empty text up to the one that lacks only its last line end, which must be refused
    // too although all its values are there.
    for (std::size_t size = 0; size < SomeStatsText.size(); ++size) {
        std::string why;
        EXPECT_FALSE(ReadStats(SomeStatsText.substr(0, size), why)) << "cut at " << size;
        // A refusal must say why, wherever the cut falls; the wording is left to the cases below.
        EXPECT_FALSE(why.empty()) << "cut at " << size;
    }
}

struct TBadText {
    // Used as the test's name too, so only letters, digits and underscores, and no name twice.
    const char* Name;
    std::string Text;
    std::string Why; // what the reason says
};

void PrintTo(const TBadText& Case, std::ostream* Out) { *Out << Case.Name; }

// The text with line Line (from 1) as Replacement.
std::string WithLine(const std::string& Text, int Line, const std::string& Replacement)
{
    // Goes through the text line by line and writes each one again, the chosen one replaced. A
    // Line beyond the last leaves the text as it was.
    std::string result;
    std::size_t from = 0;
    for (int line = 1; from < Text.size(); ++line) {
        // Text must end with a line end. Without one, find() gives npos, end + 1 wraps to 0 and
        // the loop would start over from the top.
        const std::size_t end = Text.find('\n', from);
        // Replacement comes without its line end, which is added below; an empty one leaves an
        // empty line rather than taking the line out.
        result += line == Line ? Replacement : Text.substr(from, end - from);
        result += "\n";
        from = end + 1;
    }
    return result;
}

class BadStatsTest : public testing::TestWithParam<TBadText> {};

TEST_P(BadStatsTest, IsRefusedWithItsReasonInOneLine)
{
    std::string why;
    EXPECT_FALSE(ReadStats(GetParam().Text, why));
    // The whole reason is compared, so a change of wording or of a line number in the reader has
    // to be made in the cases too.
    EXPECT_EQ(why, GetParam().Why);
}

const std::string Head = "dravoshpaths-stats 1\n";

INSTANTIATE_TEST_SUITE_P(
    Texts, BadStatsTest,
    testing::Values(
        TBadText{"Empty", "", "the text is empty"},
        TBadText{"AGameInstead", "dravoshpaths-game 1\nrow 1 2 3\n",
                 "the first line is 'dravoshpaths-game 1', not 'dravoshpaths-stats 1'"},
        TBadText{"AnotherVersion", WithLine(SomeStatsText, 1, "dravoshpaths-stats 2"),
                 "the first line is 'dravoshpaths-stats 2', not 'dravoshpaths-stats 1'"},
        TBadText{"OnlyTheHeaderUnfinished", "dravoshpaths-stats 1", "the text ends inside its first line"},
        TBadText{"OnlyTheHeader", Head, "the text ends before its 'solved' line"},
        TBadText{"TheLastLineUnfinished", SomeStatsText.substr(0, SomeStatsText.size() - 1),
                 "line 8: the text ends inside the line"},
        TBadText{"ABestMissing", WithLine(SomeStatsText, 5, "bests 4"), "the text ends before its 'best' line"},
        TBadText{"ALineTooMany", SomeStatsText + "best 43 1 1\n",
                 "line 9: more than the text holds, from 'best 43 1 1'"},
        TBadText{"AnUnknownKey", WithLine(SomeStatsText, 3, "colour 3"), "line 3: unknown key 'colour'"},
        TBadText{"AKeyOutOfPlace", WithLine(SomeStatsText, 2, "daily 20822 3 7"),
                 "line 2: 'daily' where 'solved' belongs"},
        TBadText{"AnEmptyLine", WithLine(SomeStatsText, 4, ""), "line 4: an empty line where 'daily' belongs"},
        TBadText{"TwoBlanks", WithLine(SomeStatsText, 2, "solved  12"), "line 2: a blank too many"},
        TBadText{"ABlankAtTheEnd", WithLine(SomeStatsText, 2, "solved 12 "), "line 2: a blank too many"},
        TBadText{"WindowsLineEnds", "dravoshpaths-stats 1\r\nsolved 12\r\n",
                 "the first line is 'dravoshpaths-stats 1\\x0d', not 'dravoshpaths-stats 1'"},
        TBadText{"ANegativeCount", WithLine(SomeStatsText, 2, "solved -1"),
                 "line 2: '-1' is not a number from 0 to 2147483647"},
        TBadText{"ACountBeyond32Bits", WithLine(SomeStatsText, 2, "solved 2147483648"),
                 "line 2: '2147483648' is not a number from 0 to 2147483647"},
        TBadText{"AHugeNumber", WithLine(SomeStatsText, 2, "solved 99999999999999999999999999"),
                 "line 2: '99999999999999999999999999' is not a number from 0 to 2147483647"},
        TBadText{"ASignedNumber", WithLine(SomeStatsText, 2, "solved +12"),
                 "line 2: '+12' is not a number from 0 to 2147483647"},
        TBadText{"NotANumber", WithLine(SomeStatsText, 2, "solved twelve"),
                 "line 2: 'twelve' is not a number from 0 to 2147483647"},
        TBadText{"TwoValues", WithLine(SomeStatsText, 2, "solved 12 13"), "line 2: 'solved' has 2 values, not 1"},
        TBadText{"NoValue", WithLine(SomeStatsText, 2, "solved"), "line 2: 'solved' has 0 values, not 1"},
        TBadText{"TimesWithoutACount", WithLine(SomeStatsText, 3, "times"), "line 3: 'times' has no count"},
        TBadText{"TimesFewerThanCounted", WithLine(SomeStatsText, 3, "times 3 61000 72000"),
                 "line 3: 'times' has 2 times, not 3"},
        TBadText{"ThirtyOneTimes",
                 WithLine(WithLine(SomeStatsText, 2, "solved 40"), 3,
                          "times 31 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31"),
                 "line 3: '31' is not a number from 0 to 30"},
        TBadText{"MoreTimesThanBoardsSolved", WithLine(SomeStatsText, 2, "solved 2"),
                 "line 3: more times than boards solved"},
        TBadText{"ANegativeTime", WithLine(SomeStatsText, 3, "times 3 61000 -72000 0"),
                 "line 3: '-72000' is not a number from 0 to 3155760000000"},
        TBadText{"ATimeBeyondAHundredYears", WithLine(SomeStatsText, 3, "times 3 61000 3155760000001 0"),
                 "line 3: '3155760000001' is not a number from 0 to 3155760000000"},
        TBadText{"ARunWithoutADay", WithLine(SomeStatsText, 4, "daily 0 1 7"), "line 4: a run of days, but no last day"},
        TBadText{"ADayWithoutARun", WithLine(SomeStatsText, 4, "daily 20822 0 7"),
                 "line 4: a last day of the board of the day, but no run"},
        TBadText{"ARunLongerThanTheDays", WithLine(SomeStatsText, 4, "daily 2 3 7"),
                 "line 4: a run of more days than there were up to its last day"},
        TBadText{"ARunLongerThanTheLongest", WithLine(SomeStatsText, 4, "daily 20822 8 7"),
                 "line 4: the run of days is longer than the longest run"},
        TBadText{"ALongestRunBeyondTheBoardsSolved", WithLine(SomeStatsText, 4, "daily 20822 3 13"),
                 "line 4: a longest run of more days than boards solved"},
        TBadText{"ADayAfterTheYear9999", WithLine(SomeStatsText, 4, "daily 2932897 3 7"),
                 "line 4: '2932897' is not a number from 0 to 2932896"},
        TBadText{"TheDailyLineShort", WithLine(SomeStatsText, 4, "daily 20822 3"),
                 "line 4: 'daily' has 2 values, not 3"},
        TBadText{"MoreBestsThanBoardsSolved", WithLine(SomeStatsText, 5, "bests 13"),
                 "line 5: '13' is not a number from 0 to 12"},
        TBadText{"ABoardTwice", WithLine(SomeStatsText, 7, "best 42 1000 0"), "line 7: board 42 has a second best"},
        TBadText{"BoardsOutOfOrder", WithLine(SomeStatsText, 7, "best 41 1000 0"), "line 7: board 41 after board 42"},
        TBadText{"ALeadingZero", WithLine(SomeStatsText, 2, "solved 012"),
                 "line 2: '012' is not a number from 0 to 2147483647"},
        TBadText{"ABoardNumberBeyond32Bits", WithLine(SomeStatsText, 6, "best 4294967296 1000 0"),
                 "line 6: '4294967296' is not a number from 0 to 4294967295"},
        TBadText{"ANegativeHint", WithLine(SomeStatsText, 6, "best 42 1000 -1"),
                 "line 6: '-1' is not a number from 0 to 2147483647"},
        TBadText{"ControlBytes", WithLine(SomeStatsText, 2, std::string("solved 1\0\x1b[2J", 13)),
                 "line 2: '1\\x00\\x1b[2J' is not a number from 0 to 2147483647"},
        TBadText{"BinaryGarbage", std::string("\x7f" "ELF\x02\x01\x01\0\0\0\n\xff\xfe", 13),
                 "the first line is '\\x7fELF\\x02\\x01\\x01\\x00\\x00\\x00', not 'dravoshpaths-stats 1'"}),
    [](const testing::TestParamInfo<TBadText>& Info) { return std::string(Info.param.Name); });

// Texts changed at random here and there never crash the reader; each one
// is refused in one line, or read as statistics that write back the same.
TEST(StatsTextTest, TextsChangedAtRandomAreRefusedOrReadWhole)
{
    // The helper gets the good text, the characters to change it with, and this format's reader
    // and writer. Those characters are digits, a blank, a line end, a minus and an "x", so a
    // changed text can still come close to a valid one. The lambdas fit ReadStats and StatsText to
    // the form the helper calls.
    ExpectTextsChangedAtRandomRefusedOrReadWhole(
        SomeStatsText, "0123456789 \n-x", 20270104, [](const std::string& Text, std::string& Why) { return ReadStats(Text, Why); },
        [](const TStats& Read) { return StatsText(Read); });
}

} // namespace
