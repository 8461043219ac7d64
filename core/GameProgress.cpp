// The board of the day, boards by grade, and the statistics with their text.
#include "GameProgress.h"

#include "BoardCells.h"
#include "SafeText.h"

#include <algorithm>
#include <ctime>
#include <limits>
#include <utility>

namespace {

// A century is a leap year only when 400 divides it: 2000 is one, 1900 is not.
bool LeapYear(int Year) { return (Year % 4 == 0 && Year % 100 != 0) || Year % 400 == 0; }

// Month must be 1 to 12, as it indexes the table unchecked.
int DaysInMonth(int Year, int Month)
{
    static constexpr int Days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return Month == 2 && LeapYear(Year) ? 29 : Days[Month - 1];
}

// The guard of the functions that calculate with a date: their formulas would give a number for 31
// February too.
void CheckDate(const TDate& Date)
{
    if (!ValidDate(Date))
        throw std::invalid_argument("no such date: " + std::to_string(Date.Year) + "-" + std::to_string(Date.Month) +
                                    "-" + std::to_string(Date.Day));
}

// The last day that a date can be, as a day number: 31 December 9999.
int64_t LastDayNumber() { return DayNumber({LastYear, 12, 31}); }


} // namespace

// ---- Dates ----

bool ValidDate(const TDate& Date)
{
    // The month is tested before DaysInMonth is called; && stops there, so a bad month never
    // reaches its table.
    return Date.Year >= FirstYear && Date.Year <= LastYear && Date.Month >= 1 && Date.Month <= 12 && Date.Day >= 1 &&
           Date.Day <= DaysInMonth(Date.Year, Date.Month);
}

TDate Today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    // localtime_s returns 0 on success, localtime_r a non-null pointer. Both fill the caller's own
    // tm, not a buffer shared between threads.
    const bool read = now != static_cast<std::time_t>(-1) && localtime_s(&local, &now) == 0;
#else
    const bool read = now != static_cast<std::time_t>(-1) && localtime_r(&now, &local) != nullptr;
#endif
    // tm_year counts from 1900 and tm_mon from 0.
    const TDate date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
    if (!read || !ValidDate(date))
        throw std::runtime_error("the local date cannot be read");
    return date;
}

// Days since 1 January 1970, which is day 0; earlier dates are negative. That date gives year
// 1969, era 4, yearOfEra 369, dayOfYear 306 and dayOfEra 135080, and 4 * 146097 + 135080 - 719468
// = 0.
int64_t DayNumber(const TDate& Date)
{
    CheckDate(Date);
    // The year from March on, so that 29 February is the year's last day:
    // 400 years are 146097 days, and a year's days before each month from
    // March follow (153 * Month + 2) / 5.
    const int64_t year = Date.Year - (Date.Month <= 2 ? 1 : 0); // 0 or more
    const int64_t era = year / 400;
    const int64_t yearOfEra = year - era * 400;
    // March is 0 and February 11; January and February belong to the year before.
    const int64_t monthFromMarch = Date.Month > 2 ? Date.Month - 3 : Date.Month + 9;
    const int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + Date.Day - 1;
    // The leap day of the 400th year is the era's very last day, so it needs no term of its own
    // here.
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 1 March of year 0 is 719468 days before 1 January 1970.
    return era * 146097 + dayOfEra - 719468;
}

// ---- The board of the day ----

uint32_t DailyBoardNumber(int Year, int Month, int Day) { return DailyBoardNumber(TDate{Year, Month, Day}); }

uint32_t DailyBoardNumber(const TDate& Date)
{
    CheckDate(Date);
    // The date's digits as one number: 5 March 2024 is 20240305. Month and day have two digits
    // each, so no two dates share a number, and the largest, 99991231, fits in 32 bits.
    return static_cast<uint32_t>(Date.Year) * 10000u + static_cast<uint32_t>(Date.Month) * 100u +
           static_cast<uint32_t>(Date.Day);
}

// ---- Boards by grade ----

uint32_t NumberOfGrade(TGrade Grade, uint32_t From, int Jobs, const std::atomic<bool>* Stop)
{
    uint32_t number = From;
    // The number wraps from its largest value to 0, so each board is tried once wherever From
    // lies. The counter needs 64 bits: one of 32 bits could never pass the limit, and the loop
    // would not end.
    for (uint64_t tried = 0; tried <= std::numeric_limits<uint32_t>::max(); ++tried, ++number)
        if (BoardGrade(DealtBoard(number), Jobs, Stop) == Grade)
            return number;
    throw std::logic_error(std::string("no board is ") + GradeName(Grade));
}

// ---- Statistics ----

void RecordWin(TStats& Stats, std::optional<uint32_t> Number, int64_t Ms, int32_t Hints, bool DailyBoard,
               int64_t Today)
{
    // Values are brought within the limits that ReadStats checks, so that the text written from
    // them can be read back.
    const int64_t ms = std::clamp<int64_t>(Ms, 0, MaxClockMs);
    const int32_t hints = std::max(Hints, 0);
    if (Stats.Solved < MaxKeptCount)
        ++Stats.Solved;
    Stats.LastTimes.push_back(ms);
    // The newest time is last, so the oldest go from the front.
    if (Stats.LastTimes.size() > KeptTimes)
        Stats.LastTimes.erase(Stats.LastTimes.begin(),
                              Stats.LastTimes.end() - static_cast<std::ptrdiff_t>(KeptTimes));
    if (Number) {
        // try_emplace leaves an existing best alone, and first tells whether this one went in.
        // Otherwise the shorter time wins, and at equal times fewer hints: 60000 ms with 1 hint
        // beats 60000 ms with 2.
        const auto [best, first] = Stats.Bests.try_emplace(*Number, TBest{ms, hints});
        if (!first && (ms < best->second.Ms || (ms == best->second.Ms && hints < best->second.Hints)))
            best->second = TBest{ms, hints};
    }
    // What follows counts days, not wins: a second win on the same day changes nothing more. Day 0
    // is refused because a LastDailyDay of 0 means that there is none yet.
    if (!DailyBoard || Today <= 0 || Today > LastDayNumber() || Today == Stats.LastDailyDay)
        return;
    // With last day 100 and a run of 3, a win on day 101 makes it 4, and one on day 103 starts
    // again at 1. The limit is applied before the 1 is added, so the sum cannot pass MaxKeptCount.
    if (Stats.LastDailyDay > 0 && Today - 1 == Stats.LastDailyDay)
        Stats.DailyRun = std::min(Stats.DailyRun, MaxKeptCount - 1) + 1;
    else
        Stats.DailyRun = 1;
    Stats.LastDailyDay = Today;
    Stats.LongestDailyRun = std::max(Stats.LongestDailyRun, Stats.DailyRun);
}

void RecordWinOn(TStats& Stats, std::optional<uint32_t> Number, int64_t Ms, int32_t Hints, const TDate& Date)
{
    // An impossible date throws while the arguments are worked out, before Stats is touched.
    RecordWin(Stats, Number, Ms, Hints, Number && *Number == DailyBoardNumber(Date), DayNumber(Date));
}

int32_t CurrentDailyRun(const TStats& Stats, int64_t Today)
{
    // A run stays alive through the day after its last win, as that day's board can still be
    // solved. From the second day on the answer is 0, though Stats keeps the old run.
    const bool alive = Stats.LastDailyDay > 0 && (Today == Stats.LastDailyDay || Today - 1 == Stats.LastDailyDay);
    return alive ? Stats.DailyRun : 0;
}

namespace {

const std::string StatsHeader = "dravoshpaths-stats 1";

} // namespace

// ReadStats asks for the lines by key in this same order, so the two must be changed together.
std::string StatsText(const TStats& Stats)
{
    std::string text = StatsHeader + "\n";
    text += "solved " + std::to_string(Stats.Solved) + "\n";
    text += "times " + std::to_string(Stats.LastTimes.size());
    for (const int64_t ms : Stats.LastTimes)
        text += " " + std::to_string(ms);
    text += "\n";
    text += "daily " + std::to_string(Stats.LastDailyDay) + " " + std::to_string(Stats.DailyRun) + " " +
            std::to_string(Stats.LongestDailyRun) + "\n";
    text += "bests " + std::to_string(Stats.Bests.size()) + "\n";
    // The bests go out by rising board number, which ReadStats insists on.
    for (const auto& [number, best] : Stats.Bests)
        text += "best " + std::to_string(number) + " " + std::to_string(best.Ms) + " " + std::to_string(best.Hints) +
                "\n";
    return text;
}

// All or nothing: the values gather in a local TStats that is returned only when the whole text
// has passed. The first fault ends the reading, with its message in Why.
std::optional<TStats> ReadStats(const std::string& Text, std::string& Why)
{
    try {
        TKeptText text(Text, StatsHeader, {"solved", "times", "daily", "bests", "best"});
        TStats stats;
        stats.Solved = static_cast<int32_t>(text.Number(text.Line("solved", 1)[0], MaxKeptCount));

        const std::vector<std::string> times = text.Line("times");
        if (times.empty())
            text.Fail("'times' has no count");
        const std::size_t count = text.Number(times[0], KeptTimes);
        // The first word is the count itself, hence the 1 more: "times 2 61000 58000" has three
        // words.
        if (times.size() != count + 1)
            text.Fail("'times' has " + std::to_string(times.size() - 1) + " times, not " + std::to_string(count));
        // RecordWin adds one time for each win, so there can never be more times than wins.
        if (count > static_cast<std::size_t>(stats.Solved))
            text.Fail("more times than boards solved");
        for (std::size_t i = 1; i < times.size(); ++i)
            stats.LastTimes.push_back(static_cast<int64_t>(text.Number(times[i], MaxClockMs)));

        const std::vector<std::string> daily = text.Line("daily", 3);
        stats.LastDailyDay = static_cast<int64_t>(text.Number(daily[0], static_cast<uint64_t>(LastDayNumber())));
        stats.DailyRun = static_cast<int32_t>(text.Number(daily[1], MaxKeptCount));
        stats.LongestDailyRun = static_cast<int32_t>(text.Number(daily[2], MaxKeptCount));
        // RecordWin sets both in one go, so either both are 0 or neither is.
        if ((stats.LastDailyDay > 0) != (stats.DailyRun > 0))
            text.Fail(stats.LastDailyDay > 0 ? "a last day of the board of the day, but no run"
                                             : "a run of days, but no last day");
        // Days count from 1, so a run of 4 cannot end on day 3.
        if (stats.DailyRun > stats.LastDailyDay)
            text.Fail("a run of more days than there were up to its last day");
        if (stats.DailyRun > stats.LongestDailyRun)
            text.Fail("the run of days is longer than the longest run");
        // Each day of a run took a win of its own.
        if (stats.LongestDailyRun > stats.Solved)
            text.Fail("a longest run of more days than boards solved");

        const uint64_t bests = text.Number(text.Line("bests", 1)[0], static_cast<uint64_t>(stats.Solved));
        for (uint64_t i = 0; i < bests; ++i) {
            const std::vector<std::string> best = text.Line("best", 3);
            const auto number = static_cast<uint32_t>(text.Number(best[0], std::numeric_limits<uint32_t>::max()));
            const TBest game{static_cast<int64_t>(text.Number(best[1], MaxClockMs)),
                             static_cast<int32_t>(text.Number(best[2], MaxKeptCount))};
            // Accepted numbers only rise, so comparing with the last one finds every duplicate.
            if (!stats.Bests.empty() && number == stats.Bests.rbegin()->first)
                text.Fail("board " + std::to_string(number) + " has a second best");
            if (!stats.Bests.empty() && number < stats.Bests.rbegin()->first)
                text.Fail("board " + std::to_string(number) + " after board " +
                          std::to_string(stats.Bests.rbegin()->first));
            stats.Bests.emplace_hint(stats.Bests.end(), number, game);
        }
        text.End();
        Why.clear();
        return stats;
    } catch (const EKeptText& Error) {
        Why = Error.what();
        return std::nullopt;
    }
}

// ---- The texts kept from one session to the next ----

TKeptText::TKeptText(const std::string& Text, const std::string& Header, std::vector<std::string> Keys)
    : FText(Text), FKeys(std::move(Keys))
{
    if (FText.empty())
        throw EKeptText("the text is empty");
    // Without a line end the whole text is compared, so a wrong header is reported before a
    // missing line end.
    const std::size_t end = FText.find('\n');
    const std::string_view first = FText.substr(0, end);
    if (first != Header)
        throw EKeptText("the first line is " + Quoted(first) + ", not '" + Header + "'");
    if (end == std::string_view::npos)
        throw EKeptText("the text ends inside its first line");
    // FAt is where the next unread line starts, FLine the number of the last line read, which Fail
    // puts in its messages.
    FAt = end + 1;
    FLine = 1;
}

std::vector<std::string> TKeptText::Line(const std::string& Key)
{
    if (FAt >= FText.size())
        throw EKeptText("the text ends before its '" + Key + "' line");
    // Counted before the checks, so that a failure names the line being read.
    ++FLine;
    const std::size_t end = FText.find('\n', FAt);
    // Each line must end in a line feed, the last one too; otherwise a text cut off inside a
    // number would pass with a shorter number.
    if (end == std::string_view::npos)
        Fail("the text ends inside the line");
    const std::string_view line = FText.substr(FAt, end - FAt);
    FAt = end + 1;
    if (line.empty())
        Fail("an empty line where '" + Key + "' belongs");
    std::vector<std::string> words;
    std::size_t from = 0;
    for (;;) {
        const std::size_t blank = line.find(' ', from);
        const std::string_view word = line.substr(from, blank == std::string_view::npos ? blank : blank - from);
        // An empty word means a blank at the start or end of the line, or two in a row.
        if (word.empty())
            Fail("a blank too many");
        words.emplace_back(word);
        if (blank == std::string_view::npos)
            break;
        from = blank + 1;
    }
    // FKeys serves only the message: it tells a known key in the wrong place from an unknown one.
    if (words[0] != Key) {
        const bool known = std::find(FKeys.begin(), FKeys.end(), words[0]) != FKeys.end();
        Fail(known ? Quoted(words[0]) + " where '" + Key + "' belongs" : "unknown key " + Quoted(words[0]));
    }
    words.erase(words.begin());
    return words;
}

// Callers index the returned words directly, relying on this exact count.
std::vector<std::string> TKeptText::Line(const std::string& Key, std::size_t Count)
{
    std::vector<std::string> words = Line(Key);
    if (words.size() != Count)
        Fail("'" + Key + "' has " + std::to_string(words.size()) + " values, not " + std::to_string(Count));
    return words;
}

void TKeptText::End() const
{
    // The line left over has not been read, so its number is FLine + 1.
    if (FAt < FText.size())
        throw EKeptText("line " + std::to_string(FLine + 1) + ": more than the text holds, from " +
                        Quoted(FText.substr(FAt, FText.find('\n', FAt) - FAt)));
}

uint64_t TKeptText::Number(const std::string& Word, uint64_t Most) const
{
    uint64_t value = 0;
    // (No leading zeros: each number has one way to be written.)
    bool fits = !Word.empty() && (Word.size() == 1 || Word[0] != '0');
    for (const char c : Word) {
        const auto digit = static_cast<uint64_t>(c - '0');
        // value * 10 + digit within Most, without going past 64 bits
        if (c < '0' || c > '9' || digit > Most || value > (Most - digit) / 10) {
            fits = false;
            break;
        }
        value = value * 10 + digit;
    }
    if (!fits)
        Fail(Quoted(Word) + " is not a number from 0 to " + std::to_string(Most));
    return value;
}

bool TKeptText::Flag(const std::string& Word) const
{
    if (Word != "0" && Word != "1")
        Fail(Quoted(Word) + " is neither 0 nor 1");
    return Word == "1";
}

// Never returns: the callers go on as if the value they checked were good.
void TKeptText::Fail(const std::string& What) const { throw EKeptText("line " + std::to_string(FLine) + ": " + What); }
