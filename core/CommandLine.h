// The program's command-line arguments as UTF-8 text on Windows, where the
// narrow argv holds them in the system's code page (in which most names of
// other languages do not fit, and become '?'), and as they are elsewhere.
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
