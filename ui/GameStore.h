// What the program keeps of the player from one session to the next: the game
// left at the last close and the statistics, in the user's settings where Qt
// keeps them for the program (QSettings, under the organization and
// application names the program sets: on Linux the file
// $XDG_CONFIG_HOME/Dravosh Paths/Dravosh Paths.conf, ~/.config when
// XDG_CONFIG_HOME is not set; on Windows the registry key
// HKEY_CURRENT_USER\Software\Dravosh Paths\Dravosh Paths).
#pragma once

#include "GameProgress.h"
#include "SavedGame.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

class TGameStore {
public:
    // The day today (GameProgress.h's Today unless a test gives its own).
    using TToday = std::function<TDate()>;
    // Where a line about a kept value that is ignored goes (SayNow unless
    // the owner gives its own, to say it later, say).
    using TSay = std::function<void(const std::string& Line)>;

    explicit TGameStore(TSay Say = nullptr, TToday Today = nullptr);

    // The keys of the settings: SavedGameText and StatsText.
    static constexpr const char* KeptGameKey = "KeptGame";
    static constexpr const char* StatsKey = "Statistics";

    // The game kept, as ReadSavedGame reads it. None when no game is kept,
    // silently; none when the kept value is no such text either, and then
    // one line says why ("dravoshpaths: the kept game is ignored: ..."), once
    // for each value.
    std::optional<TSavedGame> KeptGame();
    void KeepGame(const TSavedGame& Game);

    // The statistics kept (ReadStats); none kept: empty ones. A value that is
    // no such text is ignored as the kept game is ("dravoshpaths: the
    // statistics are ignored: ...").
    TStats Stats();
    void KeepStats(const TStats& Stats);

    // A win of the board numbered Number (none: a board without a number) in
    // Ms with Hints hints (RecordWin), kept at once. It counts for the run of
    // days when the board is the board of the day today (DailyBoardNumber).
    void RecordWin(std::optional<uint32_t> Number, int64_t Ms, int32_t Hints);
    // The best time kept for the board numbered Number, if it has one.
    std::optional<int64_t> BestMs(uint32_t Number);

    // Today's DayNumber; 0 when the system cannot say what day it is.
    int64_t TodayNumber() const;
    // Today, if the system can say what day it is.
    std::optional<TDate> TodayKnown() const;

    // Line on standard error, at once, where the user sees it.
    static void SayNow(const std::string& Line);

private:
    // The text under Key, if there is one. Ignored says what it is when it
    // is ignored ("the kept game is ignored").
    std::optional<std::string> Text(const char* Key, const char* Ignored);
    // The value under Key is ignored: Why, said once for each value.
    void Ignore(const char* Key, const std::string& Value, const char* Ignored, const std::string& Why);
    // Text under Key; What names it should it fail ("the game").
    static void Write(const char* Key, const std::string& Text, const char* What);

    TSay FSay;
    TToday FToday;
    // The values ignored so far, by key: each is said once.
    std::map<std::string, std::string> FIgnored;
};
