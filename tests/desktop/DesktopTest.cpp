// The real program on a real X server, driven as a person would: start it,
// find its window by title, click its buttons and look at screenshots.
//
// The X server is the one DISPLAY names (tests/desktop/with-xvfb.sh or
// scripts/test start a private Xvfb). Without one the tests fail: they never
// pass by skipping. Screenshots are kept in DRAVOSH_DESKTOP_ARTEFACTS. The
// program is the one built with the tests, or the one DRAVOSH_DESKTOP_PROGRAM
// names.
#include "BuiltInRecords.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// ---------------------------------------------------------------------------
// Child processes

// A file descriptor closed when it goes out of scope.
class TFd {
public:
    TFd() = default;
    explicit TFd(int Fd) : FFd(Fd) {}
    ~TFd() { Close(); }
    TFd(TFd&& Other) noexcept : FFd(std::exchange(Other.FFd, -1)) {}
    TFd& operator=(TFd&& Other) noexcept
    {
        if (this != &Other) {
            Close();
            FFd = std::exchange(Other.FFd, -1);
        }
        return *this;
    }
    TFd(const TFd&) = delete;
    TFd& operator=(const TFd&) = delete;

    int Get() const { return FFd; }
    void Close()
    {
        if (FFd >= 0)
            ::close(FFd);
        FFd = -1;
    }

private:
    int FFd = -1;
};

struct TPipe {
    TFd Read, Write;
};

TPipe MakePipe()
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("pipe2: ") + std::strerror(errno));
    return TPipe{TFd(fds[0]), TFd(fds[1])};
}

class TSpawnActions {
public:
    TSpawnActions() { posix_spawn_file_actions_init(&FActions); }
    ~TSpawnActions() { posix_spawn_file_actions_destroy(&FActions); }
    TSpawnActions(const TSpawnActions&) = delete;
    TSpawnActions& operator=(const TSpawnActions&) = delete;
    posix_spawn_file_actions_t* Get() { return &FActions; }

private:
    posix_spawn_file_actions_t FActions;
};

std::vector<char*> ArgvOf(std::vector<std::string>& Args)
{
    std::vector<char*> argv;
    for (std::string& a : Args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    return argv;
}

std::string Joined(const std::vector<std::string>& Args)
{
    std::string s;
    for (const std::string& a : Args)
        s += (s.empty() ? "" : " ") + a;
    return s;
}

struct TCommandResult {
    bool Started = false;
    bool TimedOut = false;
    int Status = -1; // the exit code, or 128 + the signal
    std::string Out, Err;
    bool Ok() const { return Started && !TimedOut && Status == 0; }
};

std::string Describe(const std::vector<std::string>& Args, const TCommandResult& Result)
{
    std::ostringstream s;
    s << "`" << Joined(Args) << "` ";
    if (!Result.Started)
        s << "could not be started";
    else if (Result.TimedOut)
        s << "did not finish in time";
    else
        s << "exited with " << Result.Status;
    if (!Result.Err.empty())
        s << ": " << Result.Err;
    return s.str();
}

int StatusOf(int WaitStatus)
{
    if (WIFEXITED(WaitStatus))
        return WEXITSTATUS(WaitStatus);
    if (WIFSIGNALED(WaitStatus))
        return 128 + WTERMSIG(WaitStatus);
    return -1;
}

// Runs a helper tool (xdotool, import) with its output captured; kills it
// when it takes longer than Timeout.
TCommandResult RunCommand(std::vector<std::string> Args, milliseconds Timeout)
{
    TCommandResult result;
    TPipe out = MakePipe();
    TPipe err = MakePipe();
    TSpawnActions actions;
    posix_spawn_file_actions_addopen(actions.Get(), 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(actions.Get(), out.Write.Get(), 1);
    posix_spawn_file_actions_adddup2(actions.Get(), err.Write.Get(), 2);
    std::vector<char*> argv = ArgvOf(Args);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], actions.Get(), nullptr, argv.data(), environ);
    out.Write.Close();
    err.Write.Close();
    if (rc != 0) {
        result.Err = std::strerror(rc);
        return result;
    }
    result.Started = true;

    const Clock::time_point deadline = Clock::now() + Timeout;
    std::array<char, 65536> buffer{};
    bool outOpen = true, errOpen = true;
    while (outOpen || errOpen) {
        const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            result.TimedOut = true;
            break;
        }
        std::array<pollfd, 2> fds{pollfd{outOpen ? out.Read.Get() : -1, POLLIN, 0},
                                  pollfd{errOpen ? err.Read.Get() : -1, POLLIN, 0}};
        const int n = ::poll(fds.data(), fds.size(), static_cast<int>(std::min<long long>(left, 1000)));
        if (n < 0 && errno != EINTR)
            break;
        for (std::size_t i = 0; i < fds.size(); ++i) {
            if (fds[i].fd < 0 || (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0)
                continue;
            const ssize_t got = ::read(fds[i].fd, buffer.data(), buffer.size());
            if (got > 0)
                (i == 0 ? result.Out : result.Err).append(buffer.data(), static_cast<std::size_t>(got));
            else if (got == 0 || errno != EINTR)
                (i == 0 ? outOpen : errOpen) = false;
        }
    }
    if (result.TimedOut)
        ::kill(pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    result.Status = StatusOf(status);
    while (!result.Err.empty() && (result.Err.back() == '\n' || result.Err.back() == '\r'))
        result.Err.pop_back();
    return result;
}

// The program under test, started in the constructor and stopped in the
// destructor, whatever way the test ends. Should this test process die
// instead, the kernel ends the program too.
class TProgram {
public:
    TProgram(const std::string& Path, const std::string& LogPath)
    {
        std::vector<std::string> args{Path};
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e)
            if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0)
                env.emplace_back(*e);
        env.emplace_back("QT_QPA_PLATFORM=xcb"); // a real window, whatever the caller had
        std::vector<char*> argv = ArgvOf(args);
        std::vector<char*> envp = ArgvOf(env);

        TFd log(::open(LogPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        TFd null(::open("/dev/null", O_RDONLY | O_CLOEXEC));
        if (log.Get() < 0 || null.Get() < 0)
            throw std::runtime_error("cannot open " + LogPath + " or /dev/null");
        const pid_t parent = ::getpid();
        FPid = ::fork();
        if (FPid < 0)
            throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
        if (FPid == 0) {
            // Only async-signal-safe calls from here to exec.
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != parent)
                ::_exit(127);
            ::dup2(null.Get(), 0);
            ::dup2(log.Get(), 1);
            ::dup2(log.Get(), 2);
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
    }

    ~TProgram() { Stop(); }
    TProgram(const TProgram&) = delete;
    TProgram& operator=(const TProgram&) = delete;

    pid_t Pid() const { return FPid; }

    // False once the program has ended (and then ExitStatus tells how).
    bool Running()
    {
        if (FPid <= 0)
            return false;
        int status = 0;
        const pid_t r = ::waitpid(FPid, &status, WNOHANG);
        if (r == FPid) {
            FExitStatus = StatusOf(status);
            FPid = -1;
            return false;
        }
        return true;
    }
    int ExitStatus() const { return FExitStatus; }

    void Stop()
    {
        if (!Running())
            return;
        ::kill(FPid, SIGTERM);
        const Clock::time_point deadline = Clock::now() + milliseconds(3000);
        while (Running() && Clock::now() < deadline)
            std::this_thread::sleep_for(milliseconds(20));
        if (Running()) {
            ::kill(FPid, SIGKILL);
            int status = 0;
            while (::waitpid(FPid, &status, 0) < 0 && errno == EINTR) {
            }
            FExitStatus = StatusOf(status);
            FPid = -1;
        }
    }

private:
    pid_t FPid = -1;
    int FExitStatus = -1;
};

// ---------------------------------------------------------------------------
// The window as the program lays it out, in client coordinates

constexpr int ClientWidth = 649;
constexpr int ClientHeight = 453;
constexpr int Cols = 8;
constexpr int Rows = 8;
constexpr int CellsLeft = 242; // inside the grid's 2-pixel frame at (240, 8)
constexpr int CellsTop = 10;
constexpr int CellSize = 24;
constexpr int CellPitch = 25; // a cell and one grid line
constexpr int GridLeft = 240, GridTop = 8, GridWidth = 206, GridHeight = 206;
// The memo: [MemoLeft, MemoRight) x [MemoTop, MemoBottom), a one-pixel border
// around its yellow inside.
constexpr int MemoLeft = 8, MemoTop = 8, MemoRight = 225, MemoBottom = 401;
constexpr int ListLeft = 456, ListTop = 8, ListWidth = 185, ListHeight = 385;
constexpr int ButtonLeft = 304, ButtonWidth = 99, ButtonHeight = 25;
constexpr int SearchTop = 240, ResetTop = 280, RandomTop = 320, PrintTop = 360;

int CellLeft(int Col) { return CellsLeft + Col * CellPitch; }
int CellTop(int Row) { return CellsTop + Row * CellPitch; }
int CellIndex(int Col, int Row) { return Row * Cols + Col; }

using TCellSet = std::bitset<Cols * Rows>;

// Squares as (column, row) counted from 1, as the list shows them.
TCellSet CellsOf(const TSquaresFromOne& Squares)
{
    TCellSet set;
    for (const auto& [col, row] : Squares)
        set.set(static_cast<std::size_t>(CellIndex(col - 1, row - 1)));
    return set;
}

// The built-in board's first record and its last, longest one.
TCellSet FirstRecord() { return CellsOf(FirstRecordSquares); }

TCellSet FinalRecord() { return CellsOf(FinalRecordSquares); }

// The lengths of the built-in board's records, in the order they are found.
std::vector<int> RecordLengths() { return {12, 15, 17, 18, 19, 20}; }

std::string CellList(const TCellSet& Cells)
{
    std::string s;
    for (int row = 0; row < Rows; ++row)
        for (int col = 0; col < Cols; ++col)
            if (Cells.test(static_cast<std::size_t>(CellIndex(col, row))))
                s += "(" + std::to_string(col + 1) + "," + std::to_string(row + 1) + ") ";
    return s.empty() ? "none" : s;
}

// ---------------------------------------------------------------------------
// Reading colours

bool Near(int A, int B, int Tolerance) { return std::abs(A - B) <= Tolerance; }
bool IsWhite(QRgb C) { return qRed(C) >= 248 && qGreen(C) >= 248 && qBlue(C) >= 248; }
bool IsSilver(QRgb C) { return Near(qRed(C), 192, 6) && Near(qGreen(C), 192, 6) && Near(qBlue(C), 192, 6); }
bool IsYellow(QRgb C) { return qRed(C) >= 245 && qGreen(C) >= 245 && qBlue(C) <= 20; }
bool IsInk(QRgb C) { return qGray(C) < 128; }
bool IsColour(QRgb C, int R, int G, int B) { return Near(qRed(C), R, 6) && Near(qGreen(C), G, 6) && Near(qBlue(C), B, 6); }

std::string RgbText(QRgb C)
{
    return "(" + std::to_string(qRed(C)) + "," + std::to_string(qGreen(C)) + "," + std::to_string(qBlue(C)) + ")";
}

template <class Pred>
int CountIn(const QImage& Image, int X0, int Y0, int X1, int Y1, Pred P) // [X0, X1) x [Y0, Y1)
{
    int n = 0;
    for (int y = Y0; y < Y1; ++y)
        for (int x = X0; x < X1; ++x)
            if (P(Image.pixel(x, y)))
                ++n;
    return n;
}

enum class TCellColour { White, Silver, Other };

// A cell's background, read from its bottom-right part where no digit is.
TCellColour CellColour(const QImage& Client, int Col, int Row)
{
    const int x0 = CellLeft(Col) + 17, y0 = CellTop(Row) + 16, x1 = CellLeft(Col) + 23, y1 = CellTop(Row) + 23;
    const int area = (x1 - x0) * (y1 - y0);
    if (CountIn(Client, x0, y0, x1, y1, IsWhite) == area)
        return TCellColour::White;
    if (CountIn(Client, x0, y0, x1, y1, IsSilver) == area)
        return TCellColour::Silver;
    return TCellColour::Other;
}

// A cell shows its number: dark ink near its top-left corner, 2 px in.
bool CellHasNumber(const QImage& Client, int Col, int Row)
{
    const int x0 = CellLeft(Col) + 2, y0 = CellTop(Row) + 2;
    return CountIn(Client, x0, y0, x0 + 14, y0 + 10, IsInk) > 0;
}

// The list box's lines of text, counted down its left edge where each line
// starts with a digit (or the header's capital): runs of rows with ink.
int ListLines(const QImage& Client)
{
    int lines = 0;
    bool inLine = false;
    for (int y = ListTop + 2; y < ListTop + ListHeight - 2; ++y) {
        const bool ink = CountIn(Client, ListLeft + 3, y, ListLeft + 24, y + 1, IsInk) > 0;
        if (ink && !inLine)
            ++lines;
        inLine = ink;
    }
    return lines;
}

// Anything drawn in the list box at all (lighter than ink, to catch any text).
int ListMarks(const QImage& Client)
{
    return CountIn(Client, ListLeft + 2, ListTop + 2, ListLeft + ListWidth - 2, ListTop + ListHeight - 2,
                   [](QRgb c) { return qGray(c) < 200; });
}

// A button's caption is black while it is enabled and grey while disabled.
bool ButtonEnabled(const QImage& Client, int Top)
{
    int darkest = 255;
    for (int y = Top + 4; y < Top + ButtonHeight - 4; ++y)
        for (int x = ButtonLeft + 4; x < ButtonLeft + ButtonWidth - 4; ++x)
            darkest = std::min(darkest, qGray(Client.pixel(x, y)));
    return darkest < 90;
}

// What one screenshot shows of the grid, the list and the buttons.
struct TState {
    TCellSet Silver;
    int OtherCells = 0; // neither white nor silver: should never happen
    int CellsWithNumbers = 0;
    int Lines = 0;
    bool SearchEnabled = false, ResetEnabled = false, RandomEnabled = false, PrintEnabled = false;

    int SilverCount() const { return static_cast<int>(Silver.count()); }
};

TState ReadState(const QImage& Client)
{
    TState s;
    for (int row = 0; row < Rows; ++row)
        for (int col = 0; col < Cols; ++col) {
            switch (CellColour(Client, col, row)) {
            case TCellColour::Silver:
                s.Silver.set(static_cast<std::size_t>(CellIndex(col, row)));
                break;
            case TCellColour::Other:
                ++s.OtherCells;
                break;
            case TCellColour::White:
                break;
            }
            if (CellHasNumber(Client, col, row))
                ++s.CellsWithNumbers;
        }
    s.Lines = ListLines(Client);
    s.SearchEnabled = ButtonEnabled(Client, SearchTop);
    s.ResetEnabled = ButtonEnabled(Client, ResetTop);
    s.RandomEnabled = ButtonEnabled(Client, RandomTop);
    s.PrintEnabled = ButtonEnabled(Client, PrintTop);
    return s;
}

std::string Describe(const TState& S)
{
    std::ostringstream o;
    o << S.SilverCount() << " silver, " << S.OtherCells << " odd, " << S.CellsWithNumbers << " numbered, "
      << S.Lines << " list lines, buttons " << (S.SearchEnabled ? "S" : "s") << (S.ResetEnabled ? "R" : "r")
      << (S.RandomEnabled ? "N" : "n") << (S.PrintEnabled ? "P" : "p");
    return o.str();
}

// ---------------------------------------------------------------------------
// The X server

struct TGeometry {
    int X = 0, Y = 0, Width = 0, Height = 0;
};

class DesktopTest : public testing::Test {
protected:
    void SetUp() override
    {
        const char* display = std::getenv("DISPLAY");
        ASSERT_TRUE(display && *display)
            << "DISPLAY is not set: these tests need an X server. Run them through tests/desktop/with-xvfb.sh "
               "(or scripts/test), which starts a private Xvfb.";
        FDisplay = display;
        const std::vector<std::string> probe{"xdotool", "getdisplaygeometry"};
        const TCommandResult r = RunCommand(probe, milliseconds(5000));
        ASSERT_TRUE(r.Ok()) << "The X server on DISPLAY=" << FDisplay << " does not answer: " << Describe(probe, r);
        std::istringstream in(r.Out);
        in >> FScreenWidth >> FScreenHeight;
        ASSERT_GT(FScreenWidth, 0) << "xdotool getdisplaygeometry said: " << r.Out;

        std::error_code ec;
        std::filesystem::create_directories(ArtefactsDir(), ec);
        ASSERT_FALSE(ec) << "cannot create " << ArtefactsDir() << ": " << ec.message();
    }

    // The program built with the tests, or another build of it named by
    // DRAVOSH_DESKTOP_PROGRAM.
    static std::string ProgramPath()
    {
        const char* other = std::getenv("DRAVOSH_DESKTOP_PROGRAM");
        return other && *other ? other : DRAVOSH_PROGRAM;
    }

    static std::string ArtefactsDir() { return DRAVOSH_DESKTOP_ARTEFACTS; }
    static std::string Artefact(const std::string& Name) { return ArtefactsDir() + "/" + Name; }

    // Starts the program and waits until its window is on the screen with the
    // board drawn. Returns false (with a failure recorded) when it is not.
    bool StartProgram(const std::string& LogName)
    {
        FProgram.emplace(ProgramPath(), Artefact(LogName));

        // The program's own window with that title (a window another program
        // left with the same title does not count).
        const std::vector<std::string> search{"xdotool", "search", "--sync", "--onlyvisible",
                                              "--name", "^Dravosh Paths$"};
        const Clock::time_point windowDeadline = Clock::now() + milliseconds(15000);
        while (FWindow.empty()) {
            const auto left = std::chrono::duration_cast<milliseconds>(windowDeadline - Clock::now());
            const TCommandResult r = RunCommand(search, std::max(left, milliseconds(100)));
            if (!FProgram->Running()) {
                ADD_FAILURE() << "the program ended (status " << FProgram->ExitStatus() << ") before its window "
                              << "appeared; see " << Artefact(LogName);
                return false;
            }
            std::istringstream ids(r.Out);
            std::string id;
            while (FWindow.empty() && ids >> id) {
                const TCommandResult pid = RunCommand({"xdotool", "getwindowpid", id}, milliseconds(5000));
                if (pid.Ok() && std::atol(pid.Out.c_str()) == FProgram->Pid())
                    FWindow = id;
            }
            if (FWindow.empty() && Clock::now() >= windowDeadline) {
                ADD_FAILURE() << "no window titled 'Dravosh Paths' of the program appeared within 15 s: "
                              << Describe(search, r) << (r.Out.empty() ? "" : ", windows: " + r.Out);
                return false;
            }
            if (FWindow.empty())
                std::this_thread::sleep_for(milliseconds(100));
        }
        if (!ReadGeometry())
            return false;

        // The window maps before the board is loaded and painted: wait (with
        // a bound) until every cell shows its number.
        const Clock::time_point deadline = Clock::now() + milliseconds(10000);
        for (;;) {
            const std::optional<QImage> shot = Screenshot();
            if (!shot)
                return false;
            FLastShot = *shot;
            if (ReadState(Client(*shot)).CellsWithNumbers == Cols * Rows)
                return true;
            if (Clock::now() >= deadline) {
                ADD_FAILURE() << "the board was not drawn within 10 s: " << Describe(ReadState(Client(*shot)));
                return true; // the checks that follow say what is missing
            }
            std::this_thread::sleep_for(milliseconds(100));
        }
    }

    bool ReadGeometry()
    {
        const std::vector<std::string> args{"xdotool", "getwindowgeometry", "--shell", FWindow};
        const TCommandResult r = RunCommand(args, milliseconds(5000));
        if (!r.Ok()) {
            ADD_FAILURE() << Describe(args, r);
            return false;
        }
        std::istringstream in(r.Out);
        std::string line;
        int seen = 0;
        while (std::getline(in, line)) {
            const auto eq = line.find('=');
            if (eq == std::string::npos)
                continue;
            const std::string key = line.substr(0, eq);
            const int value = std::atoi(line.c_str() + eq + 1);
            if (key == "X")
                FGeometry.X = value, ++seen;
            else if (key == "Y")
                FGeometry.Y = value, ++seen;
            else if (key == "WIDTH")
                FGeometry.Width = value, ++seen;
            else if (key == "HEIGHT")
                FGeometry.Height = value, ++seen;
        }
        if (seen != 4) {
            ADD_FAILURE() << "unexpected output of `" << Joined(args) << "`: " << r.Out;
            return false;
        }
        return true;
    }

    // The whole screen, as a person sees it.
    std::optional<QImage> Screenshot()
    {
        const std::vector<std::string> args{"import", "-window", "root", "png:-"};
        const TCommandResult r = RunCommand(args, milliseconds(10000));
        if (!r.Ok()) {
            ADD_FAILURE() << Describe(args, r);
            return std::nullopt;
        }
        QImage image = QImage::fromData(QByteArray(r.Out.data(), static_cast<qsizetype>(r.Out.size())), "PNG");
        if (image.isNull()) {
            ADD_FAILURE() << "import gave no PNG image (" << r.Out.size() << " bytes)";
            return std::nullopt;
        }
        if (image.width() != FScreenWidth || image.height() != FScreenHeight) {
            ADD_FAILURE() << "the screenshot is " << image.width() << "x" << image.height() << ", the screen "
                          << FScreenWidth << "x" << FScreenHeight;
            return std::nullopt;
        }
        return image.convertToFormat(QImage::Format_RGB32);
    }

    // The window's client area out of a screenshot.
    QImage Client(const QImage& Screen) const
    {
        return Screen.copy(FGeometry.X, FGeometry.Y, ClientWidth, ClientHeight);
    }

    void Keep(const QImage& Screen, const std::string& Name)
    {
        const std::string path = Artefact(Name);
        EXPECT_TRUE(Screen.save(QString::fromStdString(path), "PNG")) << "cannot write " << path;
    }

    // Clicks the middle of a button, as a person would.
    void ClickButton(int Top)
    {
        const std::vector<std::string> args{"xdotool",
                                            "mousemove",
                                            "--window",
                                            FWindow,
                                            std::to_string(ButtonLeft + ButtonWidth / 2),
                                            std::to_string(Top + ButtonHeight / 2),
                                            "click",
                                            "1"};
        const TCommandResult r = RunCommand(args, milliseconds(5000));
        ASSERT_TRUE(r.Ok()) << Describe(args, r);
    }

    std::string FDisplay;
    int FScreenWidth = 0, FScreenHeight = 0;
    std::optional<TProgram> FProgram;
    std::string FWindow;
    TGeometry FGeometry;
    QImage FLastShot;
};

// Every cell white with its number, grid lines silver.
void ExpectPlainBoard(const QImage& Client, const char* When)
{
    const TState s = ReadState(Client);
    EXPECT_EQ(s.SilverCount(), 0) << When << ": silver cells " << CellList(s.Silver);
    EXPECT_EQ(s.OtherCells, 0) << When << ": cells neither white nor silver";
    EXPECT_EQ(s.CellsWithNumbers, Cols * Rows) << When << ": cells without a number";
}

TEST_F(DesktopTest, StartUpShowsTheBuiltInBoardCentred)
{
    ASSERT_TRUE(StartProgram("startup-program.log"));
    Keep(FLastShot, "startup.png");
    const QImage client = Client(FLastShot);
    Keep(client, "startup-window.png");

    // Centred on the screen, with the client size the layout asks for.
    EXPECT_EQ(FGeometry.Width, ClientWidth);
    EXPECT_EQ(FGeometry.Height, ClientHeight);
    EXPECT_LE(std::abs(FGeometry.X - (FScreenWidth - ClientWidth) / 2), 3) << "x " << FGeometry.X;
    EXPECT_LE(std::abs(FGeometry.Y - (FScreenHeight - ClientHeight) / 2), 3) << "y " << FGeometry.Y;

    // Each cell white, with dark ink (its number) near its top-left corner.
    for (int row = 0; row < Rows; ++row)
        for (int col = 0; col < Cols; ++col) {
            EXPECT_EQ(CellColour(client, col, row), TCellColour::White)
                << "cell (" << col + 1 << "," << row + 1 << ") at "
                << RgbText(client.pixel(CellLeft(col) + 20, CellTop(row) + 20));
            EXPECT_TRUE(CellHasNumber(client, col, row)) << "cell (" << col + 1 << "," << row + 1 << ")";
        }

    // One-pixel silver lines between the cells, right of and below each one.
    for (int i = 0; i < Cols; ++i)
        for (int j = 0; j < Rows; ++j) {
            const QRgb vertical = client.pixel(CellLeft(i) + CellSize, CellTop(j) + 12);
            EXPECT_TRUE(IsSilver(vertical)) << "line right of column " << i + 1 << " " << RgbText(vertical);
            const QRgb horizontal = client.pixel(CellLeft(i) + 12, CellTop(j) + CellSize);
            EXPECT_TRUE(IsSilver(horizontal)) << "line below row " << j + 1 << " " << RgbText(horizontal);
        }

    // The grid's sunken frame: dark above and left, light below and right.
    const int midX = GridLeft + GridWidth / 2, midY = GridTop + GridHeight / 2;
    EXPECT_TRUE(IsColour(client.pixel(GridLeft, midY), 160, 160, 160)) << RgbText(client.pixel(GridLeft, midY));
    EXPECT_TRUE(IsColour(client.pixel(GridLeft + 1, midY), 105, 105, 105));
    EXPECT_TRUE(IsColour(client.pixel(midX, GridTop), 160, 160, 160));
    EXPECT_TRUE(IsColour(client.pixel(midX, GridTop + 1), 105, 105, 105));
    EXPECT_TRUE(IsColour(client.pixel(GridLeft + GridWidth - 1, midY), 255, 255, 255));
    EXPECT_TRUE(IsColour(client.pixel(GridLeft + GridWidth - 2, midY), 227, 227, 227));
    EXPECT_TRUE(IsColour(client.pixel(midX, GridTop + GridHeight - 1), 255, 255, 255));
    EXPECT_TRUE(IsColour(client.pixel(midX, GridTop + GridHeight - 2), 227, 227, 227));

    // The memo: yellow inside its border, with its text on it.
    const int inLeft = MemoLeft + 1, inTop = MemoTop + 1, inRight = MemoRight - 1, inBottom = MemoBottom - 1;
    const int memoArea = (inRight - inLeft) * (inBottom - inTop);
    const int yellow = CountIn(client, inLeft, inTop, inRight, inBottom, IsYellow);
    const int ink = CountIn(client, inLeft, inTop, inRight, inBottom, IsInk);
    EXPECT_GT(yellow, memoArea * 8 / 10) << yellow << " of " << memoArea << " memo pixels are yellow";
    EXPECT_GT(ink, 500) << "the memo shows no text";
    for (const auto& [x, y] : {std::pair{inLeft, inTop}, std::pair{inRight - 1, inTop},
                               std::pair{inLeft, inBottom - 1}, std::pair{inRight - 1, inBottom - 1}})
        EXPECT_TRUE(IsYellow(client.pixel(x, y))) << "memo corner (" << x << "," << y << ") "
                                                   << RgbText(client.pixel(x, y));
    EXPECT_EQ(CountIn(client, inLeft, inBottom - 40, inRight, inBottom, IsYellow), (inRight - inLeft) * 40)
        << "the memo's lowest part should be plain yellow";
    for (const auto& [x, y] : {std::pair{MemoRight, MemoTop + 100}, std::pair{MemoLeft + 100, MemoBottom},
                               std::pair{MemoLeft - 1, MemoTop + 100}, std::pair{MemoLeft + 100, MemoTop - 1}})
        EXPECT_FALSE(IsYellow(client.pixel(x, y))) << "the memo reaches (" << x << "," << y << ")";

    // The list box: empty and white.
    EXPECT_EQ(ListMarks(client), 0) << "the list box should be empty";
    EXPECT_TRUE(IsWhite(client.pixel(ListLeft + ListWidth / 2, ListTop + ListHeight / 2)));

    // All four buttons usable.
    const TState s = ReadState(client);
    EXPECT_TRUE(s.SearchEnabled && s.ResetEnabled && s.RandomEnabled && s.PrintEnabled) << Describe(s);
}

// One screenshot taken while the search runs.
struct TFrame {
    long long Start = 0, End = 0; // ms after the click, before and after the capture
    TState State;
};

std::string Timeline(const std::vector<TFrame>& Frames)
{
    std::ostringstream o;
    for (const TFrame& f : Frames)
        o << "  " << f.Start << "-" << f.End << " ms: " << Describe(f.State) << "\n";
    return o.str();
}

TEST_F(DesktopTest, SearchShowsEachRecordAndResetClearsThem)
{
    ASSERT_TRUE(StartProgram("search-program.log"));
    Keep(FLastShot, "search-before.png");
    const QImage boardBefore = Client(FLastShot).copy(GridLeft, GridTop, GridWidth, GridHeight);
    ExpectPlainBoard(Client(FLastShot), "before the search");
    ASSERT_EQ(ListMarks(Client(FLastShot)), 0) << "the list box should be empty before the search";

    const Clock::time_point clicked = Clock::now();
    ClickButton(SearchTop);
    auto since = [&clicked] {
        return std::chrono::duration_cast<milliseconds>(Clock::now() - clicked).count();
    };

    // Screenshots every ~150 ms, 20 s at most, until the search has ended:
    // the Search button looked disabled and is usable again, or the last
    // record's trail has stayed for 1.5 s with the whole list beside it (5 s
    // without); and the list has stopped changing.
    std::vector<TFrame> frames;
    std::set<int> kept;
    bool sawDisabledLook = false, clickedDuringSearch = false;
    long long finalSince = -1; // when the last record's trail was first seen, -1 while it is not shown
    const Clock::time_point deadline = clicked + milliseconds(20000);
    Clock::time_point next = clicked;
    for (;;) {
        std::this_thread::sleep_until(next);
        next += milliseconds(150);
        TFrame f;
        f.Start = since();
        const std::optional<QImage> shot = Screenshot();
        ASSERT_TRUE(shot);
        f.End = since();
        f.State = ReadState(Client(*shot));
        FLastShot = *shot;

        const int count = f.State.SilverCount();
        if (count > 0 && kept.insert(count).second)
            Keep(*shot, "search-" + std::to_string(count) + ".png");
        if (!f.State.SearchEnabled)
            sawDisabledLook = true;
        if (f.State.Silver != FinalRecord())
            finalSince = -1;
        else if (finalSince < 0)
            finalSince = f.Start;
        const long long finalFor = finalSince < 0 ? -1 : f.Start - finalSince;
        const bool ended = (sawDisabledLook && f.State.SearchEnabled) ||
                           (finalFor >= 1500 && f.State.Lines == 21) || finalFor >= 5000;
        const bool settled = !frames.empty() && frames.back().State.Lines == f.State.Lines &&
                             frames.back().State.Silver == f.State.Silver;
        frames.push_back(f);
        if (ended && settled)
            break;
        if (Clock::now() >= deadline)
            break;
        ASSERT_TRUE(FProgram->Running()) << "the program ended during the search\n" << Timeline(frames);

        // With a record on the board, try Reset and Random Board: while the
        // search runs they must do nothing.
        if (!clickedDuringSearch && count > 0 && count < 20) {
            clickedDuringSearch = true;
            ClickButton(ResetTop);
            ClickButton(RandomTop);
        }
    }
    Keep(FLastShot, "search-final.png");
    const std::string timeline = Timeline(frames);
    std::cout << "What the screenshots showed after the click on Search:\n" << timeline;

    // Never a cell that is neither white nor silver, nor one without its number.
    for (const TFrame& f : frames) {
        EXPECT_EQ(f.State.OtherCells, 0) << "at " << f.Start << " ms";
        EXPECT_EQ(f.State.CellsWithNumbers, Cols * Rows) << "at " << f.Start << " ms";
    }

    // During each pause the list shows the record that the grid shows: a
    // header and a line for each silver square. (A screenshot taken just as
    // a record is being drawn may catch the list and the grid apart, so only
    // screenshots that the next one agrees with count.)
    for (std::size_t i = 0; i + 1 < frames.size(); ++i) {
        const TState& f = frames[i].State;
        const TState& following = frames[i + 1].State;
        if (f.SilverCount() > 0 && f.Silver == following.Silver && f.Lines == following.Lines) {
            EXPECT_EQ(f.Lines, f.SilverCount() + 1) << "at " << frames[i].Start << " ms";
        }
    }
    EXPECT_TRUE(sawDisabledLook) << "Search never looked disabled during the search";

    // The records one after another, each longer than the one before, and no
    // gap without a trail once the first was shown (so Reset did nothing).
    std::vector<int> counts;
    bool gap = false;
    for (const TFrame& f : frames) {
        const int n = f.State.SilverCount();
        if (n == 0 && !counts.empty())
            gap = true;
        if (n > 0 && (counts.empty() || counts.back() != n))
            counts.push_back(n);
    }
    std::string seen;
    for (int n : counts)
        seen += std::to_string(n) + " ";
    std::cout << "Trail lengths seen, in order: " << seen << "\n";
    EXPECT_FALSE(gap) << "the trail went away during the search\n" << timeline;
    EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end()) &&
                std::adjacent_find(counts.begin(), counts.end()) == counts.end())
        << "the trail should only grow: " << seen;
    const std::vector<int> lengths = RecordLengths();
    for (int n : counts)
        EXPECT_NE(std::find(lengths.begin(), lengths.end(), n), lengths.end())
            << "a trail of " << n << " squares is none of the board's records";
    const auto intermediate = std::count_if(counts.begin(), counts.end(), [](int n) { return n != 20; });
    EXPECT_GE(intermediate, 3) << "expected to see at least three records before the last: " << seen;
    ASSERT_FALSE(counts.empty()) << "no trail appeared\n" << timeline;
    EXPECT_EQ(counts.back(), 20) << seen;
    for (const TFrame& f : frames) {
        if (f.State.SilverCount() == 12) {
            EXPECT_EQ(f.State.Silver, FirstRecord()) << "the first record's squares: " << CellList(f.State.Silver);
        }
    }

    // The one-second pauses are real: the last record comes after five of them.
    const auto firstFinal = std::find_if(frames.begin(), frames.end(),
                                         [](const TFrame& f) { return f.State.Silver == FinalRecord(); });
    ASSERT_NE(firstFinal, frames.end()) << "the last record never appeared\n" << timeline;
    ASSERT_NE(firstFinal, frames.begin());
    const long long notYet = std::prev(firstFinal)->Start; // it appeared after this capture began...
    const long long shown = firstFinal->End;               // ...and before this one ended
    std::cout << "The last record appeared between " << notYet << " and " << shown << " ms after the click; "
              << "the screenshots ended at " << frames.back().End << " ms.\n";
    // The click was sent after the clock started, so this holds whenever the
    // pauses are real, however slowly the screenshots come.
    EXPECT_GE(shown, 5000) << "the search went too fast for five one-second pauses";

    // At the end: exactly the last record's squares silver, the list complete
    // with a header and one line per square, every button usable.
    const TState last = frames.back().State;
    EXPECT_EQ(last.Silver, FinalRecord()) << "silver: " << CellList(last.Silver)
                                          << "\nexpected: " << CellList(FinalRecord());
    EXPECT_EQ(last.Lines, 21) << "the list box should show a header and one line per square\n" << timeline;
    EXPECT_TRUE(last.SearchEnabled && last.ResetEnabled && last.RandomEnabled && last.PrintEnabled)
        << Describe(last);

    // Reset: every cell white again and the list empty.
    ClickButton(ResetTop);
    const Clock::time_point resetDeadline = Clock::now() + milliseconds(5000);
    QImage afterReset;
    for (;;) {
        const std::optional<QImage> shot = Screenshot();
        ASSERT_TRUE(shot);
        afterReset = Client(*shot);
        FLastShot = *shot;
        if ((ReadState(afterReset).SilverCount() == 0 && ListMarks(afterReset) == 0) ||
            Clock::now() >= resetDeadline)
            break;
        std::this_thread::sleep_for(milliseconds(100));
    }
    Keep(FLastShot, "reset.png");
    ExpectPlainBoard(afterReset, "after Reset");
    EXPECT_TRUE(afterReset.copy(GridLeft, GridTop, GridWidth, GridHeight) == boardBefore)
        << "after Reset the grid should look as it did before the search: the same board, all white";
    EXPECT_EQ(ListMarks(afterReset), 0) << "the list box should be empty after Reset";
    const TState s = ReadState(afterReset);
    EXPECT_TRUE(s.SearchEnabled && s.ResetEnabled && s.RandomEnabled && s.PrintEnabled) << Describe(s);
}

} // namespace

namespace {

// While it lives, the environment variable has the given value (or is unset
// for a null one); the program started meanwhile inherits it.
class TEnvironmentVariable {
public:
    TEnvironmentVariable(const char* Name, const char* Value) : FName(Name)
    {
        if (const char* old = std::getenv(Name))
            FOld = old;
        if (Value)
            ::setenv(Name, Value, 1);
        else
            ::unsetenv(Name);
    }
    ~TEnvironmentVariable()
    {
        if (FOld)
            ::setenv(FName.c_str(), FOld->c_str(), 1);
        else
            ::unsetenv(FName.c_str());
    }
    TEnvironmentVariable(const TEnvironmentVariable&) = delete;
    TEnvironmentVariable& operator=(const TEnvironmentVariable&) = delete;

private:
    std::string FName;
    std::optional<std::string> FOld;
};

} // namespace

TEST_F(DesktopTest, PrintGridWithoutAPrinterShowsAMessageAndTheWindowStaysInUse)
{
    const TEnvironmentVariable server("CUPS_SERVER", (ArtefactsDir() + "/no-print-server.sock").c_str());
    const TEnvironmentVariable printer("PRINTER", nullptr);
    ASSERT_TRUE(StartProgram("no-printer-program.log"));
    const QImage before = Client(FLastShot);

    ClickButton(PrintTop);

    // The error display: a message box of the program's own, over the window.
    std::string box;
    const Clock::time_point deadline = Clock::now() + milliseconds(10000);
    while (box.empty() && Clock::now() < deadline) {
        const TCommandResult r =
            RunCommand({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(FProgram->Pid()), "--name", "."},
                       milliseconds(5000));
        std::istringstream ids(r.Out);
        for (std::string id; box.empty() && ids >> id;)
            if (id != FWindow)
                box = id;
        if (box.empty())
            std::this_thread::sleep_for(milliseconds(100));
    }
    ASSERT_FALSE(box.empty()) << "no message box appeared after Print Grid without a printer";
    const std::optional<QImage> shot = Screenshot();
    ASSERT_TRUE(shot);
    Keep(*shot, "no-printer-message.png");
    const TCommandResult title = RunCommand({"xdotool", "getwindowname", box}, milliseconds(5000));
    EXPECT_EQ(title.Out, "Dravosh Paths\n");

    // Enter closes it; the window is as it was and still answers.
    const std::vector<std::string> enter{"xdotool", "key", "Return"}; // to the box, which has the focus
    const TCommandResult key = RunCommand(enter, milliseconds(5000));
    ASSERT_TRUE(key.Ok()) << Describe(enter, key);
    bool gone = false;
    for (const Clock::time_point end = Clock::now() + milliseconds(5000); !gone && Clock::now() < end;) {
        const TCommandResult r = RunCommand({"xdotool", "search", "--onlyvisible", "--pid",
                                             std::to_string(FProgram->Pid()), "--name", "."},
                                            milliseconds(5000));
        gone = r.Out.find(box) == std::string::npos;
        if (!gone)
            std::this_thread::sleep_for(milliseconds(100));
    }
    EXPECT_TRUE(gone) << "the message box did not close";
    ASSERT_TRUE(FProgram->Running());

    // The board and the list as they were (the button clicked last may show
    // its focus now); the spot where the box stood repaints a moment later.
    const QRect board(GridLeft, GridTop, GridWidth, GridHeight), list(ListLeft, ListTop, ListWidth, ListHeight);
    bool same = false;
    for (const Clock::time_point end = Clock::now() + milliseconds(5000); !same && Clock::now() < end;) {
        const std::optional<QImage> after = Screenshot();
        ASSERT_TRUE(after);
        FLastShot = *after;
        same = Client(*after).copy(board) == before.copy(board) && Client(*after).copy(list) == before.copy(list);
    }
    Keep(FLastShot, "no-printer-after.png");
    EXPECT_TRUE(same) << "the board or the list changed";
    ClickButton(SearchTop);
    bool searched = false;
    for (const Clock::time_point end = Clock::now() + milliseconds(5000); !searched && Clock::now() < end;) {
        const std::optional<QImage> s = Screenshot();
        ASSERT_TRUE(s);
        searched = ReadState(Client(*s)).SilverCount() > 0;
    }
    EXPECT_TRUE(searched) << "Search did nothing after the message";
}
