// What the Windows programs' files hold, read from the files themselves: the
// window program is a GUI program (no console window opens with it) and the
// solver a console program; the window program carries the program's icon,
// every size of it byte for byte as packaging/icons has it; both carry their
// version information; and every program and DLL of the folder is stripped.
#include "TestText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::uint32_t Little(const std::string& Bytes, std::size_t At, int Size)
{
    std::uint32_t value = 0;
    for (int i = Size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(Bytes.at(At + static_cast<std::size_t>(i)));
    return value;
}

// The parts of a PE file's headers the tests read.
struct TPeHeaders {
    bool Valid = false;
    std::uint32_t Symbols = 0; // entries of the COFF symbol table: none when stripped
    std::uint32_t Subsystem = 0;                // 2: Windows GUI, 3: Windows console
};

TPeHeaders ReadPe(const std::string& Bytes)
{
    TPeHeaders pe;
    if (Bytes.size() < 0x40 || Bytes.compare(0, 2, "MZ") != 0)
        return pe;
    const std::size_t at = Little(Bytes, 0x3C, 4);
    if (Bytes.size() < at + 24 + 70 || Bytes.compare(at, 4, std::string("PE\0\0", 4)) != 0)
        return pe;
    pe.Symbols = Little(Bytes, at + 16, 4);
    // The optional header follows the 20-byte file header; its subsystem
    // field is at offset 68 in both PE32 and PE32+.
    pe.Subsystem = Little(Bytes, at + 24 + 68, 2);
    pe.Valid = true;
    return pe;
}

// Text as the resources hold it: UTF-16, little end first (ASCII only here).
std::string Utf16(const std::string& Text)
{
    std::string wide;
    for (char c : Text) {
        wide += c;
        wide += '\0';
    }
    return wide;
}

const fs::path App = DRAVOSH_WINDOWS_APP;

TEST(WindowsFiles, TheWindowProgramIsAGuiProgramAndTheSolverAConsoleProgram)
{
    const TPeHeaders window = ReadPe(ReadFile(App / "dravoshpaths.exe"));
    const TPeHeaders solver = ReadPe(ReadFile(App / "dravoshpaths-solve.exe"));
    ASSERT_TRUE(window.Valid && solver.Valid);
    EXPECT_EQ(window.Subsystem, 2u) << "the window program should open no console window";
    EXPECT_EQ(solver.Subsystem, 3u);
}

TEST(WindowsFiles, TheWindowProgramCarriesTheProgramsIconInEverySize)
{
    const std::string exe = ReadFile(App / "dravoshpaths.exe");
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const std::string png = ReadFile(fs::path(DRAVOSH_ICONS) / (std::to_string(size) + ".png"));
        ASSERT_FALSE(png.empty()) << size;
        EXPECT_NE(exe.find(png), std::string::npos) << "the " << size << " px icon is not in the program";
    }
}

TEST(WindowsFiles, BothProgramsCarryTheirVersionInformation)
{
    for (const std::string name : {"dravoshpaths", "dravoshpaths-solve"}) {
        const std::string exe = ReadFile(App / (name + ".exe"));
        for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
                 {"ProductName", "Dravosh Paths"},
                 {"ProductVersion", DRAVOSH_VERSION},
                 {"FileVersion", DRAVOSH_VERSION},
                 {"OriginalFilename", name + ".exe"},
                 {"CompanyName", "Dravosh Paths developers"}}) {
            const std::size_t at = exe.find(Utf16(key));
            ASSERT_NE(at, std::string::npos) << name << ": no " << key;
            // The value follows its key within the same entry, after padding.
            const std::size_t valueAt = exe.find(Utf16(value) + std::string(2, '\0'), at + 2 * key.size());
            EXPECT_TRUE(valueAt != std::string::npos && valueAt - at < 2 * key.size() + 8)
                << name << ": " << key << " is not \"" << value << "\"";
        }
    }
}

TEST(WindowsFiles, EveryProgramAndDllOfTheFolderIsStripped)
{
    int files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(App)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".exe" && ext != ".dll")
            continue;
        ++files;
        const TPeHeaders pe = ReadPe(ReadFile(entry.path()));
        ASSERT_TRUE(pe.Valid) << entry.path();
        EXPECT_EQ(pe.Symbols, 0u) << entry.path() << " has a symbol table";
    }
    // The two programs, four Qt DLLs, two plugins and MinGW's runtime.
    EXPECT_GE(files, 8);
    for (const char* needed : {"platforms/qwindows.dll", "styles/qwindowsvistastyle.dll", "Qt6Core.dll",
                               "Qt6Gui.dll", "Qt6Widgets.dll", "Qt6PrintSupport.dll", "libstdc++-6.dll"})
        EXPECT_TRUE(fs::exists(App / needed)) << needed << " is missing from the folder";
}

} // namespace
