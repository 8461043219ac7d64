// The setup program under Wine: installed silently (/S) it puts both
// programs and what they need into Program Files\Dravosh Paths, a Start-menu
// entry and an entry in the list of installed programs; the installed
// programs run; its uninstaller, run silently, takes all of it away again.
// Needs WINEPREFIX (scripts/with-service wine); fails without Wine.
#include "ChildProcess.h"
#include "TestText.h"

#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char* const UninstallKey = "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Dravosh Paths";

TProcessResult Wine(const std::vector<std::string>& Args)
{
    TProcessOptions options;
    options.TimeoutMs = 120000;
    return RunProcess("wine", Args, options);
}

// Every file and folder under Root whose name contains Text.
std::vector<fs::path> Named(const fs::path& Root, const std::string& Text)
{
    std::vector<fs::path> found;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(Root, fs::directory_options::skip_permission_denied, ec);
         it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (ec)
            break;
        if (it->path().filename().string().find(Text) != std::string::npos)
            found.push_back(it->path());
    }
    return found;
}

// The program a shortcut (.lnk) starts, as the Windows path it holds (in
// single-byte or in UTF-16 characters), or "" when none is found.
std::string ShortcutTarget(const std::string& Link)
{
    const std::regex path(R"([A-Za-z]:\\[ -~]*?dravoshpaths\.exe)");
    std::smatch found;
    if (std::regex_search(Link, found, path))
        return found.str();
    std::string narrow;
    for (char c : Link)
        if (c != '\0')
            narrow += c;
    return std::regex_search(narrow, found, path) ? found.str() : "";
}

// A Windows path on drive C: as the path of the file in the prefix.
fs::path InPrefix(const fs::path& Drive, std::string Windows)
{
    for (char& c : Windows)
        if (c == '\\')
            c = '/';
    return (Drive / Windows.substr(3)).lexically_normal();
}

// Waits until Holds() or Ms milliseconds have passed; whether it holds.
template <class TCondition>
bool WaitFor(TCondition Holds, int Ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!Holds()) {
        if (clock.elapsed() > Ms)
            return false;
        QThread::msleep(100);
    }
    return true;
}

TEST(WineSetup, InstallsSilentlyRunsAndUninstallsWithoutATrace)
{
    const char* prefix = std::getenv("WINEPREFIX");
    ASSERT_TRUE(prefix && *prefix) << "no Wine prefix: run under scripts/with-service wine";
    const fs::path drive = fs::path(prefix) / "drive_c";
    const fs::path folder = drive / "Program Files" / "Dravosh Paths";
    ASSERT_TRUE(fs::is_directory(drive / "Program Files")) << "the prefix has no Program Files";
    ASSERT_FALSE(fs::exists(folder)) << "an earlier install was left in " << folder;

    const TProcessResult setup = Wine({DRAVOSH_WINDOWS_SETUP, "/S"});
    ASSERT_TRUE(setup.Started && !setup.TimedOut);
    EXPECT_EQ(setup.Status, 0) << setup.Err;

    // The programs, Qt, its plugins, the translations (the program's and
    // Qt's own) and the uninstaller in Program Files.
    for (const char* file : {"dravoshpaths.exe", "dravoshpaths-solve.exe", "Qt6Core.dll", "Qt6Widgets.dll",
                             "platforms/qwindows.dll", "styles/qwindowsvistastyle.dll",
                             "translations/dravoshpaths_ar.qm", "translations/qtbase_ar.qm", "Uninstall.exe"})
        EXPECT_TRUE(fs::exists(folder / file)) << file << " was not installed";
    const std::vector<fs::path> shortcuts = Named(drive / "ProgramData", "Dravosh Paths.lnk");
    ASSERT_EQ(shortcuts.size(), 1u) << "no Start-menu entry for the program";
    // It starts the installed window program.
    const std::string target = ShortcutTarget(ReadFile(shortcuts.front()));
    ASSERT_FALSE(target.empty()) << "the Start-menu entry names no program";
    EXPECT_EQ(InPrefix(drive, target), (folder / "dravoshpaths.exe").lexically_normal()) << target;
    const TProcessResult listed = Wine({"reg", "query", UninstallKey});
    EXPECT_EQ(listed.Status, 0) << "not in the list of installed programs";
    EXPECT_NE(listed.Out.find("Dravosh Paths"), std::string::npos) << listed.Out;

    // The installed programs run.
    const TProcessResult solver = Wine({"C:\\Program Files\\Dravosh Paths\\dravoshpaths-solve.exe", "--final"});
    EXPECT_EQ(solver.Status, 0);
    EXPECT_NE(solver.Out.find("Longest path: (Column, Row), Value"), std::string::npos) << solver.Out;
    const TProcessResult window = Wine({"C:\\Program Files\\Dravosh Paths\\dravoshpaths.exe", "--version"});
    EXPECT_EQ(window.Status, 0);
    EXPECT_EQ(window.Out, "dravoshpaths " DRAVOSH_VERSION "\r\n");

    // The uninstaller copies itself elsewhere and works from there, so the
    // run that is started ends at once: wait until the folder has gone.
    const TProcessResult uninstall = Wine({"C:\\Program Files\\Dravosh Paths\\Uninstall.exe", "/S"});
    EXPECT_EQ(uninstall.Status, 0);
    EXPECT_TRUE(WaitFor([&] { return !fs::exists(folder); }, 60000))
        << "the uninstaller left " << folder << " behind";
    // It takes the Start-menu entry and the list entry away after the
    // folder, while it still runs.
    EXPECT_TRUE(WaitFor([&] { return Named(drive / "ProgramData", "Dravosh Paths").empty(); }, 20000))
        << "the Start-menu entry is left";
    EXPECT_TRUE(WaitFor([&] { return Wine({"reg", "query", UninstallKey}).Status != 0; }, 20000))
        << "still in the list of installed programs";
    EXPECT_TRUE(Named(drive / "Program Files", "ravosh").empty()) << "something is left under Program Files";
}

} // namespace
