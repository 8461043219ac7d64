// The command line, in UTF-8 on Windows, and an option's value.
#include "CommandLine.h"

#include <algorithm>
#include <iterator>

#ifdef _WIN32
#include <windows.h>

#include <shellapi.h>
#endif

namespace {

#ifdef _WIN32
std::string Utf8(const wchar_t* Text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, Text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return {};
    std::string text(static_cast<std::size_t>(size - 1), '\0');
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
        if (count == argc)
            for (int i = 0; i < count; ++i)
                FText.push_back(Utf8(wide[i]));
        LocalFree(wide);
    }
#endif
    if (FText.empty())
        for (int i = 0; i < argc; ++i)
            FText.emplace_back(argv[i]);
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
    if (arg.compare(0, Name.size() + 1, Name + "=") == 0)
        return {TOptionValue::TKind::Given, arg.substr(Name.size() + 1)};
    return {};
}
