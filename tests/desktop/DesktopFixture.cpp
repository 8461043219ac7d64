// What every desktop test starts from.
#include "DesktopFixture.h"

#include "ChildProcess.h"

#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

// Checks the whole board from one reading, so the three counts describe the same picture. They are
// EXPECTs: a board wrong in several ways reports each of them, with When telling which step of the
// test it was.
void ExpectPlainBoard(const QImage& Client, const char* When)
{
    const TWindowState s = ReadWindow(Client);
    EXPECT_EQ(s.SilverCount(), 0) << When << ": silver cells " << CellList(s.Silver);
    EXPECT_EQ(s.OtherCells, 0) << When << ": cells neither white nor silver";
    EXPECT_EQ(s.CellsWithNumbers, Layout::Cols * Layout::Rows) << When << ": cells without a number";
}

// Rows count downwards, so from (3, 4) the square (3, 3) is "Up" and (4, 4) is "Right". Squares
// that are equal, diagonal or further apart record a failure and give an empty string.
std::string StepKey(std::pair<int, int> From, std::pair<int, int> To)
{
    const auto [col, row] = From;
    if (To == std::pair{col, row - 1})
        return "Up";
    if (To == std::pair{col, row + 1})
        return "Down";
    if (To == std::pair{col - 1, row})
        return "Left";
    if (To == std::pair{col + 1, row})
        return "Right";
    ADD_FAILURE() << "(" << To.first << ", " << To.second << ") is not beside (" << col << ", " << row << ")";
    return "";
}

// Both loops start at 1 because Ctrl+Home already stands on (1, 1): (3, 2) gives "ctrl+Home Right
// Right Down", and (1, 1) gives "ctrl+Home" alone.
std::string KeysToSquare(std::pair<int, int> Square)
{
    std::string keys = "ctrl+Home";
    for (int col = 1; col < Square.first; ++col)
        keys += " Right";
    for (int row = 1; row < Square.second; ++row)
        keys += " Down";
    return keys;
}

std::string ClipboardText()
{
    const TProcessResult r = RunProcess("xclip", {"-o", "-selection", "clipboard"}, TProcessOptions{});
    // A failed xclip comes back as text, so a test that compares the clipboard fails with the
    // reason in its message.
    return r.Status == 0 ? r.Out : "(xclip -o failed: " + r.Err + ")";
}

void DesktopTest::SetUp()
{
    ASSERT_TRUE(X.Connected()) << X.Error();
    std::error_code ec;
    std::filesystem::create_directories(ArtefactsDir(), ec);
    ASSERT_FALSE(ec) << "cannot create " << ArtefactsDir() << ": " << ec.message();
}

int DesktopTest::WindowGoneBoundMs()
{
    const char* wine = std::getenv("DRAVOSH_WINE_PREFIX");
    // A variable that is set but empty counts as not set, here and in the two path lookups below.
    return wine && *wine ? 4000 : 1000;
}

std::string DesktopTest::ProgramPath()
{
    const char* other = std::getenv("DRAVOSH_DESKTOP_PROGRAM");
    return other && *other ? other : DRAVOSH_PROGRAM;
}

std::string DesktopTest::ArtefactsDir()
{
    const char* other = std::getenv("DRAVOSH_DESKTOP_ARTEFACTS");
    return other && *other ? other : DRAVOSH_DESKTOP_ARTEFACTS;
}

std::string DesktopTest::Artefact(const std::string& Name) { return ArtefactsDir() + "/" + Name; }

// Launch is a copy, so the log file and settings folder added here do not reach the caller's
// object.
bool DesktopTest::StartProgram(const std::string& LogName, TXLaunch Launch, const std::string& Program)
{
    Launch.LogFile = Artefact(LogName);
    const auto named = [](const auto& Setting) { return Setting.first == "XDG_CONFIG_HOME"; };
    if (std::none_of(Launch.SetEnv.begin(), Launch.SetEnv.end(), named)) {
        // The previous program object goes first: the emplace below destroys the old
        // QTemporaryDir, which deletes the folder that program was given.
        FProgram.reset();
        FSettings.emplace();
        Launch.SetEnv.emplace_back("XDG_CONFIG_HOME", FSettings->path().toStdString());
    }
    FProgram.emplace(Program, Launch);
    if (!FProgram->Started()) {
        ADD_FAILURE() << Program << " could not be started";
        return false;
    }
    FWindow = X.WaitForWindowOf(FProgram->Process(), 15000);
    if (FWindow == 0) {
        ADD_FAILURE() << (!FProgram->Running() ? "the program ended before its window appeared"
                                : "no window of the program appeared within 15 s")
                      << "; its output is in " << Artefact(LogName);
        return false;
    }
    // The window maps before it is painted (black until then) and before the
    // board is loaded: wait until every cell is white or silver with a number.
    if (!QTest::qWaitFor([this] { return BoardDrawn(); }, 10000))
        ADD_FAILURE() << "the board was not drawn within 10 s: " << Describe(ReadWindow(FLastShot));
    return true; // the checks that follow say what is missing
}

// Each call takes a new screenshot through State(), so polling it leaves the latest picture in
// FLastShot, where StartProgram and the tests read it.
bool DesktopTest::BoardDrawn()
{
    const TWindowState s = State();
    return s.OtherCells == 0 && s.CellsWithNumbers == Layout::Cols * Layout::Rows;
}

QImage DesktopTest::Shot()
{
    // FLastShot is replaced even when the grab fails, so it is then null rather than an older
    // picture.
    FLastShot = X.Grab(FWindow);
    if (FLastShot.isNull())
        ADD_FAILURE() << "no screenshot of the window (has it gone?)";
    return FLastShot;
}

std::vector<TXWindow> DesktopTest::MessageBoxes() const
{
    // Stays empty when no program has been started.
    std::vector<TXWindow> boxes;
    if (FProgram)
        for (TXWindow w : X.WindowsOf(FProgram->Pid()))
            if (w != FWindow)
                boxes.push_back(w);
    return boxes;
}

void DesktopTest::Keep(const QImage& Image, const std::string& Name)
{
    const std::string path = Artefact(Name);
    EXPECT_TRUE(Image.save(QString::fromStdString(path), "PNG")) << "cannot write " << path;
}

void DesktopTest::ClickButton(int Top)
{
    const std::string error = X.Click(FWindow, Layout::ButtonMiddle(Top));
    EXPECT_EQ(error, "");
}

std::string DesktopTest::TakeFocusOffTheBoard()
{
    std::string error = X.Key("Tab");
    // The wait is only for a Tab that was sent; an error returns at once.
    if (error.empty())
        QTest::qWait(200);
    return error;
}
