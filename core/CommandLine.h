// The program's command-line arguments as UTF-8 text on Windows, where the
// narrow argv holds them in the system's code page (in which most names of
// other languages do not fit, and become '?'), and as they are elsewhere;
// and the reading of an option's value, the same in both programs.
#pragma once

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
