// The player's progress from game to game: the board of the day, dealing a
// board of a chosen grade, and the statistics (boards solved, the best time
// of each numbered board, the last times, the run of days on which the board
// of the day was solved) with the text they are kept in.
#pragma once

#include "LengthSearch.h" // TGrade, GradeName

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// ---- Dates ----

// A day of the civil calendar (the Gregorian one, also before it began).
struct TDate {
    int Year = 1970;
    int Month = 1; // 1 to 12
    int Day = 1;   // 1 to the month's last
};

// The years a date may have: four digits, so that the board of the day's
// number (DailyBoardNumber) reads as the date.
inline constexpr int FirstYear = 1;
inline constexpr int LastYear = 9999;

// Whether Date is a day of the calendar within FirstYear to LastYear
// (29 February only in a leap year).
bool ValidDate(const TDate& Date);

// Today in the local time zone. Raises std::runtime_error when the system
// cannot say (its clock is beyond what the calendar can read).
TDate Today();

// The days from 1 January 1970 to Date: 0 for that day, 1 for the next one,
// negative before it; one more for each day, across months and years, so
// that a run of days is a run of numbers. Raises std::invalid_argument for a
// date that is not valid (ValidDate).
int64_t DayNumber(const TDate& Date);

// ---- The board of the day ----

// The number of the board of the day: the date read as the number YYYYMMDD
// (4 January 2027: 20270104). The board is the random board of that number,
// the one that --seed 20270104 starts with, the same on every machine.
// Raises std::invalid_argument for a date that is not valid (ValidDate).
uint32_t DailyBoardNumber(int Year, int Month, int Day);
uint32_t DailyBoardNumber(const TDate& Date);

// ---- Boards by grade ----

// The first board number from From on (past 4294967295 it goes on from 0)
// whose board (DealtBoard) has Grade (BoardGrade). Each grade takes about a
// third of the boards, so a few boards are graded. Jobs and Stop as for
// CountLongestPaths (LengthSearch.h): when Stop becomes true it raises
// ESearchStopped.
uint32_t NumberOfGrade(TGrade Grade, uint32_t From, int Jobs = 1, const std::atomic<bool>* Stop = nullptr);

// ---- Statistics ----

// The best game of a board: its time, and the hints it took.
struct TBest {
    int64_t Ms = 0;
    int32_t Hints = 0;
};

// How many last times the statistics keep.
inline constexpr std::size_t KeptTimes = 30;

// The longest time the statistics (and a kept game's clock) hold: 100 years.
// A longer one is held as this.
inline constexpr int64_t MaxClockMs = int64_t{1000} * 60 * 60 * 24 * 36525;

struct TStats {
    // By board number: the best game among the wins without a shown
    // solution. The time decides; of two equal times, the one with fewer
    // hints.
    std::map<uint32_t, TBest> Bests;
    // The boards solved: the wins without a shown solution.
    int32_t Solved = 0;
    // The last KeptTimes solve times, the oldest first.
    std::vector<int64_t> LastTimes;
    // The DayNumber of the last day on which the board of the day was
    // solved; 0: none yet.
    int64_t LastDailyDay = 0;
    // The run of consecutive days on which the board of the day was solved,
    // up to LastDailyDay (CurrentDailyRun says whether it still goes on),
    // and the longest such run.
    int32_t DailyRun = 0;
    int32_t LongestDailyRun = 0;
};

// A win in Ms with Hints hints (a win after the solution was shown is none,
// and is not recorded). It counts as solved and its time goes to the last
// times; a numbered board keeps its best game. DailyBoard: the board was
// the board of the day, solved on day Today (DayNumber): that day joins the
// run, once however often it is solved; a day after the last one makes the
// run longer, any other day starts a new one (Today 0 or before: the run is
// left as it is). Times below 0 count as 0, above MaxClockMs as MaxClockMs,
// hints below 0 as 0; Solved stops at its largest value.
void RecordWin(TStats& Stats, std::optional<uint32_t> Number, int64_t Ms, int32_t Hints, bool DailyBoard,
               int64_t Today);

// The same for a win on Date: it is the board of the day when the board's
// number is Date's (DailyBoardNumber), and it counts for that day.
void RecordWinOn(TStats& Stats, std::optional<uint32_t> Number, int64_t Ms, int32_t Hints, const TDate& Date);

// The largest count the kept texts hold (boards solved, hints, runs).
inline constexpr int32_t MaxKeptCount = std::numeric_limits<int32_t>::max();

// The run of days still going on, on day Today: the board of the day was
// solved today or yesterday; else 0.
int32_t CurrentDailyRun(const TStats& Stats, int64_t Today);

// The statistics as text: lines of a key and its values, after the header
// "dravoshpaths-stats 1"; the bests in the order of their boards' numbers.
std::string StatsText(const TStats& Stats);

// The statistics that Text holds, as StatsText writes them; nothing when it
// is not such a text, or a value is out of its range or does not agree with
// the others, and then Why says what is wrong, in one line.
std::optional<TStats> ReadStats(const std::string& Text, std::string& Why);

// ---- The texts kept from one session to the next ----

// What is wrong with a kept text, in one line.
class EKeptText : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The reading of a text that the program keeps between sessions (the
// statistics, a kept game): a header line, then lines of a key and its
// values, one blank between two words, each line ending in a newline, each
// key where it belongs. Any fault raises EKeptText, naming the line and,
// safely quoted, the word.
class TKeptText {
public:
    // Text, whose first line must be Header; Keys: the keys its lines have.
    // Text is read where it is, and must stay while it is read.
    TKeptText(const std::string& Text, const std::string& Header, std::vector<std::string> Keys);
    TKeptText(std::string&& Text, const std::string& Header, std::vector<std::string> Keys) = delete;

    // The words after the key of the next line, which must be Key.
    std::vector<std::string> Line(const std::string& Key);
    // The same, and there must be Count of them.
    std::vector<std::string> Line(const std::string& Key, std::size_t Count);
    // The text must end after the line read last.
    void End() const;

    // Word as a number from 0 to Most: decimal digits only, the first of
    // them no 0 unless it is the only one.
    uint64_t Number(const std::string& Word, uint64_t Most) const;
    // Word as a flag: "0" or "1".
    bool Flag(const std::string& Word) const;

    // Raises EKeptText: What, on the line read last.
    [[noreturn]] void Fail(const std::string& What) const;

private:
    std::string_view FText;
    std::vector<std::string> FKeys;
    std::size_t FAt = 0;   // where the next line starts
    std::size_t FLine = 0; // the line read last, from 1
};
