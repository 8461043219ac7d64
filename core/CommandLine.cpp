// The command line, in UTF-8 on Windows, an option's value, and the start
// board's options.
#include "CommandLine.h"

#include "Board.h"
#include "SafeText.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <utility>

#ifdef _WIN32
#include <windows.h>

#include <shellapi.h>
#endif

namespace {

#ifdef _WIN32
std::string Utf8(const wchar_t* Text)
{
    // Given -1 as the length, the call counts the terminating null too: "abc" gives 4, an empty
    // text 1, and a failure 0. The last two both return an empty string.
    const int size = WideCharToMultiByte(CP_UTF8, 0, Text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return {};
    std::string text(static_cast<std::size_t>(size - 1), '\0');
    // This writes size bytes, one more than text holds; the extra one is the null, which lands on
    // the string's own terminator.
    WideCharToMultiByte(CP_UTF8, 0, Text, -1, text.data(), size, nullptr, nullptr);
    return text;
}
#endif

} // namespace

TArguments::TArguments(int argc, char** argv)
{
#ifdef _WIN32
    // The command line as Windows keeps it, in UTF-16, split as the C
    // runtime splits it; where that fails, the narrow argv.
    int count = 0;
    if (wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        // When the two splits disagree on the number of arguments, the wide ones are dropped;
        // FText then stays empty and the loop below copies argv instead.
        if (count == argc)
            for (int i = 0; i < count; ++i)
                FText.push_back(Utf8(wide[i]));
        LocalFree(wide);
    }
#endif
    if (FText.empty())
        for (int i = 0; i < argc; ++i)
            FText.emplace_back(argv[i]);
    // Pointers are taken only once FText is complete, because a push_back that reallocates would
    // move the strings and leave earlier pointers dangling.
    std::transform(FText.begin(), FText.end(), std::back_inserter(FPointers),
                   [](std::string& Text) { return Text.data(); });
    FPointers.push_back(nullptr);
}

TOptionValue OptionValue(int argc, char** argv, int& I, const std::string& Name)
{
    const std::string arg = argv[I];
    if (arg == Name) {
        if (I + 1 >= argc)
            return {TOptionValue::TKind::Missing, {}};
        return {TOptionValue::TKind::Given, argv[++I]};
    }
    // Comparing one character past the name includes the '=': "--seed=7" matches and gives "7",
    // "--seeds" does not match, and "--seed=" gives an empty value.
    if (arg.compare(0, Name.size() + 1, Name + "=") == 0)
        return {TOptionValue::TKind::Given, arg.substr(Name.size() + 1)};
    return {};
}

TStartBoardOptions::TStartBoardOptions(std::size_t MaxShownBytes, TToday ReadToday)
    : FMaxShown(MaxShownBytes), FToday(ReadToday ? std::move(ReadToday) : TToday(&Today))
{
}

TStartBoardOptions::TTaken TStartBoardOptions::Take(int argc, char** argv, int& I, std::string& Why)
{
    const std::string arg = argv[I];
    if (arg == "--daily") {
        if (FDaily) {
            Why = "--daily is given more than once";
            return TTaken::Refused;
        }
        FDaily = true;
        return TTaken::Yes;
    }
    if (arg.compare(0, 8, "--daily=") == 0) {
        Why = "--daily takes no value, but " + Quoted(arg.substr(8), FMaxShown) + " was given";
        return TTaken::Refused;
    }
    // --seed N or --seed=N: the board number to start with.
    const TOptionValue seed = OptionValue(argc, argv, I, "--seed");
    if (seed.Kind == TOptionValue::TKind::NotThisOption)
        return TTaken::No;
    if (seed.Kind == TOptionValue::TKind::Missing) {
        Why = "--seed needs a board number from 0 to 4294967295 (see --help)";
        return TTaken::Refused;
    }
    // Once: a second one would silently win over the first.
    if (FSeed) {
        Why = "--seed is given more than once";
        return TTaken::Refused;
    }
    // A refused number leaves FSeed empty, as it was before.
    FSeed = ParseBoardNumber(seed.Text);
    if (!FSeed) {
        Why = "--seed needs a board number from 0 to 4294967295, not " + Quoted(seed.Text, FMaxShown);
        return TTaken::Refused;
    }
    return TTaken::Yes;
}

bool TStartBoardOptions::Finish(const std::optional<std::string>& BoardFile, std::optional<uint32_t>& Number,
                                std::string& Why) const
{
    if (FDaily && FSeed) {
        Why = "--daily deals a board of its own; it takes no --seed, but --seed " + std::to_string(*FSeed) +
              " was given";
        return false;
    }
    if ((FDaily || FSeed) && BoardFile) {
        Why = std::string(FDaily ? "--daily" : "--seed") + " deals a board of its own; it takes no board file, but " +
              Quoted(*BoardFile, FMaxShown) + " was given";
        return false;
    }
    // A clash above returns with Number untouched; from here on it is overwritten, with nothing
    // when neither option was given.
    Number = FSeed;
    if (FDaily) {
        // An exception from reading the date or numbering the board becomes a message and false,
        // rather than leaving Finish.
        try {
            Number = DailyBoardNumber(FToday());
        } catch (const std::exception& Error) {
            Why = std::string("--daily: ") + Error.what();
            return false;
        }
    }
    return true;
}
