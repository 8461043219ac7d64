// The program's command-line arguments as UTF-8 text on Windows, where the
// narrow argv holds them in the system's code page (in which most names of
// other languages do not fit, and become '?'), and as they are elsewhere;
// the reading of an option's value, the same in both programs; and the
// window program's options that choose the board it starts with.
#pragma once

#include "GameProgress.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class TArguments {
public:
    TArguments(int argc, char** argv);
    ~TArguments() = default;
    TArguments(const TArguments&) = delete;
    TArguments& operator=(const TArguments&) = delete;
    TArguments(TArguments&&) = delete;
    TArguments& operator=(TArguments&&) = delete;

    // The arguments in argv's form: Argc strings, then a null pointer.
    int Argc() const { return static_cast<int>(FText.size()); }
    char** Argv() { return FPointers.data(); }

private:
    std::vector<std::string> FText;
    std::vector<char*> FPointers;
};

// What an argument is to an option that takes a value, given as "NAME VALUE"
// (two arguments) or "NAME=VALUE": not that option, that option with its
// value missing (NAME is the last argument), or its value. Each program words
// its own message for a value that is missing or wrong.
struct TOptionValue {
    enum class TKind { NotThisOption, Missing, Given };
    TKind Kind = TKind::NotThisOption;
    std::string Text; // the value, when given
};

// What argv[I] is to the option Name; for "NAME VALUE" I moves on to the
// value.
TOptionValue OptionValue(int argc, char** argv, int& I, const std::string& Name);

// The window program's choice of the board it starts with: --seed N (or
// --seed=N), the random board numbered N; --daily, today's board of the day
// (DailyBoardNumber), which is the random board of that number; or FILE, a
// board file, the one argument that is no option. At most one of them, and
// each once. Each argument is offered to Take in turn, and Finish settles
// the choice after the last one.
class TStartBoardOptions {
public:
    // The local date, read by Finish: Today() unless a test gives its own.
    using TToday = std::function<TDate()>;
    // MaxShownBytes: how much of an argument a message shows.
    explicit TStartBoardOptions(std::size_t MaxShownBytes, TToday ReadToday = nullptr);

    enum class TTaken {
        No,      // argv[I] is neither option
        Yes,     // it is, and is taken ("--seed N": I moves on to N)
        Refused, // it is, but wrong or given again: Why says why
    };
    TTaken Take(int argc, char** argv, int& I, std::string& Why);

    // After the last argument, with the board FILE if one was given: the
    // board number to start with in Number (none: the built-in board or
    // FILE), or false with Why when the choices clash or the date cannot be
    // read.
    bool Finish(const std::optional<std::string>& BoardFile, std::optional<uint32_t>& Number, std::string& Why) const;

private:
    std::size_t FMaxShown;
    TToday FToday;
    std::optional<uint32_t> FSeed;
    bool FDaily = false;
};
