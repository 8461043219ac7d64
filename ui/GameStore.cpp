// The game and the statistics kept in the user's settings.
#include "GameStore.h"

#include "Console.h"
#include "SafeText.h"

#include <QByteArray>
#include <QLatin1String>
#include <QMetaType>
#include <QSettings>
#include <QString>
#include <QVariant>

#include <cstdio>
#include <stdexcept>
#include <utility>

namespace {

// Each of these is the middle of the line Ignore says, between the program's name and the reason,
// so they carry no punctuation of their own.
constexpr const char* GameIgnored = "the kept game is ignored";
constexpr const char* StatsIgnored = "the statistics are ignored";

// How much of a file's name a line shows.
constexpr std::size_t MaxShownNameBytes = 1024;

} // namespace

// An empty function, as the default arguments give, is replaced here, so FSay and FToday can be
// called unchecked. The parameter hides the global function of the same name, hence ::Today.
TGameStore::TGameStore(TSay Say, TToday Today)
    : FSay(Say ? std::move(Say) : TSay(&TGameStore::SayNow)), FToday(Today ? std::move(Today) : TToday(&::Today))
{
}

void TGameStore::SayNow(const std::string& Line)
{
    UseParentConsole();
    std::fprintf(stderr, "%s\n", Line.c_str());
    std::fflush(stderr);
}

std::optional<std::string> TGameStore::Text(const char* Key, const char* Ignored)
{
    // Opened anew for each read, so the organization and application names must be set before the
    // first call, or the value is looked for elsewhere.
    const QSettings settings;
    const QVariant value = settings.value(QLatin1String(Key));
    if (!value.isValid())
        return std::nullopt;
    // What QSettings reads back as it was written; a text of several words
    // with commas between, written by hand into the file, reads as a list.
    if (value.typeId() == QMetaType::QString)
        return value.toString().toStdString();
    if (value.typeId() == QMetaType::QByteArray)
        return value.toByteArray().toStdString();
    // Only the type's name stands for the value here, so one list changed into another counts as
    // the same value and is not said again.
    Ignore(Key, std::string("a value of the type ") + value.typeName(), Ignored,
           std::string("it is not a text but ") + (value.typeId() == QMetaType::QStringList ? "a list" : "a value of another kind"));
    return std::nullopt;
}

void TGameStore::Ignore(const char* Key, const std::string& Value, const char* Ignored, const std::string& Why)
{
    // Only the last ignored value of a key is remembered: the values A, A, B, A give three lines,
    // as the second A is silent and the last one differs from B.
    const auto [at, added] = FIgnored.try_emplace(Key, Value);
    if (!added) {
        if (at->second == Value)
            return;
        at->second = Value;
    }
    FSay("dravoshpaths: " + std::string(Ignored) + ": " + Why);
}

void TGameStore::Write(const char* Key, const std::string& Text, const char* What)
{
    QSettings settings;
    settings.setValue(QLatin1String(Key), QString::fromStdString(Text));
    // setValue alone may leave the writing for later; sync does it now, so that status can tell of
    // a failure. The caller is not told: a failure ends as a line on standard error, past FSay.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        SayNow("dravoshpaths: " + std::string(What) + " could not be kept in " +
               Quoted(settings.fileName().toStdString(), MaxShownNameBytes));
}

std::optional<TSavedGame> TGameStore::KeptGame()
{
    const std::optional<std::string> text = Text(KeptGameKey, GameIgnored);
    if (!text)
        return std::nullopt;
    std::string why;
    std::optional<TSavedGame> game = ReadSavedGame(*text, why);
    // The value itself stays in the settings until KeepGame writes over it.
    if (!game)
        Ignore(KeptGameKey, *text, GameIgnored, why);
    return game;
}

void TGameStore::KeepGame(const TSavedGame& Game) { Write(KeptGameKey, SavedGameText(Game), "the game"); }

TStats TGameStore::Stats()
{
    const std::optional<std::string> text = Text(StatsKey, StatsIgnored);
    if (!text)
        return {};
    std::string why;
    std::optional<TStats> stats = ReadStats(*text, why);
    if (!stats) {
        Ignore(StatsKey, *text, StatsIgnored, why);
        return {};
    }
    return *stats;
}

void TGameStore::KeepStats(const TStats& Stats) { Write(StatsKey, StatsText(Stats), "the statistics"); }

void TGameStore::RecordWin(std::optional<uint32_t> Number, int64_t Ms, int32_t Hints)
{
    // Nothing is cached: the statistics are read, changed and written back whole. From an
    // unreadable value the count starts at empty statistics, which then replace it.
    TStats stats = Stats();
    if (const std::optional<TDate> date = TodayKnown())
        RecordWinOn(stats, Number, Ms, Hints, *date);
    else // the win counts for no day
        ::RecordWin(stats, Number, Ms, Hints, false, 0);
    KeepStats(stats);
}

std::optional<int64_t> TGameStore::BestMs(uint32_t Number)
{
    const TStats stats = Stats();
    const auto best = stats.Bests.find(Number);
    if (best == stats.Bests.end())
        return std::nullopt;
    return best->second.Ms;
}

int64_t TGameStore::TodayNumber() const
{
    const std::optional<TDate> date = TodayKnown();
    return date ? DayNumber(*date) : 0;
}

std::optional<TDate> TGameStore::TodayKnown() const
{
    // Asked anew on each call, so a session running past midnight gets the new day. An invalid
    // date ends as none too; exceptions of other kinds pass through.
    try {
        const TDate date = FToday();
        if (ValidDate(date))
            return date;
    } catch (const std::runtime_error&) {
        // The system cannot say what day it is.
    }
    return std::nullopt;
}
