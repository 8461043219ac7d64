// The real program under a real Wayland compositor (Weston, headless): it
// starts on the wayland platform, its window shows the board, and it ends
// cleanly when told to. scripts/lib/weston.sh starts the compositor and names
// it in DRAVOSH_WESTON_RUNTIME and DRAVOSH_WESTON_DISPLAY; without them the
// tests fail. Screenshots are kept in DRAVOSH_WAYLAND_ARTEFACTS.
#include "ChildProcess.h"
#include "Colours.h"
#include "XSession.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

std::string Env(const char* Name)
{
    const char* value = std::getenv(Name);
    return value ? value : "";
}

// The environment of a user's Wayland session: no X display at all.
TProcessOptions WaylandSession()
{
    TProcessOptions options;
    options.UnsetEnv = {"DISPLAY", "QT_QPA_PLATFORM"};
    options.SetEnv = {{"WAYLAND_DISPLAY", Env("DRAVOSH_WESTON_DISPLAY")},
                      {"XDG_RUNTIME_DIR", Env("DRAVOSH_WESTON_RUNTIME")},
                      {"XDG_SESSION_TYPE", "wayland"}};
    return options;
}

// The memo's yellow, as the compositor shows it.
const QColor Yellow{255, 255, 0};

// The compositor's whole output, through its screenshot client.
std::optional<QImage> Screenshot(const std::string& Name)
{
    QDir dir(QStringLiteral(DRAVOSH_WAYLAND_ARTEFACTS));
    dir.mkpath(QStringLiteral("."));
    for (const QString& old : dir.entryList({QStringLiteral("wayland-screenshot-*.png")}))
        dir.remove(old);
    TProcessOptions options = WaylandSession();
    options.WorkingDirectory = DRAVOSH_WAYLAND_ARTEFACTS;
    const TProcessResult shot = RunProcess("weston-screenshooter", {}, options);
    const QStringList files = dir.entryList({QStringLiteral("wayland-screenshot-*.png")});
    if (shot.Status != 0 || files.size() != 1)
        return std::nullopt;
    const QString kept = QString::fromStdString(Name) + QStringLiteral(".png");
    dir.remove(kept);
    dir.rename(files.front(), kept);
    QImage image(dir.filePath(kept));
    if (image.isNull())
        return std::nullopt;
    return image.convertToFormat(QImage::Format_RGB32);
}

// The memo's top-left corner: the topmost, then leftmost, pixel of a yellow
// run at least as wide as the memo.
std::optional<QPoint> FindMemo(const QImage& Image)
{
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x + 200 < Image.width(); ++x) {
            if (!NearColour(Image.pixel(x, y), Yellow, 8))
                continue;
            int run = 0;
            while (x + run < Image.width() && NearColour(Image.pixel(x + run, y), Yellow, 8))
                ++run;
            if (run >= 200)
                return QPoint(x, y);
            x += run;
        }
    return std::nullopt;
}

// How many of the 64 cells hold a drawn number: a white cell with dark
// pixels in it. The grid stands 232 pixels right of the memo, level with it;
// its cells start inside a two-pixel frame, 25 pixels apart.
int CellsWithNumbers(const QImage& Image, QPoint Memo)
{
    const QPoint first = Memo + QPoint(232 + 2, 2);
    int drawn = 0;
    for (int col = 0; col < 8; ++col)
        for (int row = 0; row < 8; ++row) {
            int white = 0, dark = 0;
            for (int y = 0; y < 24; ++y)
                for (int x = 0; x < 24; ++x) {
                    const QPoint p = first + QPoint(col * 25 + x, row * 25 + y);
                    if (!Image.valid(p))
                        continue;
                    const QRgb pixel = Image.pixel(p);
                    white += NearColour(pixel, White, 8) ? 1 : 0;
                    dark += qGray(pixel) < 128 ? 1 : 0;
                }
            if (white > 24 * 24 / 2 && dark > 0)
                ++drawn;
        }
    return drawn;
}

class WaylandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(Env("DRAVOSH_WESTON_DISPLAY").empty())
            << "no Wayland compositor: run under scripts/test, which starts Weston";
        ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(Env("DRAVOSH_WESTON_RUNTIME") + "/" +
                                                              Env("DRAVOSH_WESTON_DISPLAY"))))
            << "the compositor's socket is not there";
    }
};

TEST_F(WaylandTest, StartsOnWaylandShowsTheBoardAndEndsWhenToldTo)
{
    TChildProcess program(DRAVOSH_PROGRAM, {}, WaylandSession());
    ASSERT_TRUE(program.Started());

    std::optional<QImage> shot;
    std::optional<QPoint> memo;
    const bool shown = QTest::qWaitFor(
        [&] {
            shot = Screenshot("wayland-window");
            memo = shot ? FindMemo(*shot) : std::nullopt;
            return memo && CellsWithNumbers(*shot, *memo) == 64;
        },
        20000);
    ASSERT_TRUE(shown) << "no window with the board drawn in it appeared; the last screenshot is in "
                       << DRAVOSH_WAYLAND_ARTEFACTS << (program.Running() ? "" : "; the program has ended");

    ::kill(static_cast<pid_t>(program.Pid()), SIGTERM);
    ASSERT_TRUE(program.WaitForExit(10000)) << "the program did not end after SIGTERM";
    const TProcessResult result = program.Result();
    EXPECT_FALSE(result.Crashed);
    EXPECT_EQ(result.Status, 0);
    EXPECT_EQ(result.Err, "") << "the program wrote to standard error";
}

// A Wayland display that is named but cannot be reached, and no X display:
// the program's one line, status 1.
TEST_F(WaylandTest, AnUnreachableWaylandDisplayAloneGivesOneLine)
{
    TProcessOptions options = WaylandSession();
    options.SetEnv.push_back({"WAYLAND_DISPLAY", "no-such-compositor"});
    const TProcessResult result = RunProcess(DRAVOSH_PROGRAM, {}, options);
    EXPECT_EQ(result.Status, 1);
    EXPECT_EQ(result.Err, "dravoshpaths: the display could not be opened; run it on a desktop, or use "
                          "dravoshpaths-solve to search a board on the command line\n");
}

// A desktop that names both displays, of which only X answers: the window
// opens on X instead of the program giving up.
TEST_F(WaylandTest, AnUnreachableWaylandDisplayFallsBackToX)
{
    ASSERT_FALSE(Env("DISPLAY").empty()) << "no X display: run under scripts/test, which starts Xvfb";
    TProcessOptions options = WaylandSession();
    options.UnsetEnv = {"QT_QPA_PLATFORM"};
    options.SetEnv.push_back({"WAYLAND_DISPLAY", "no-such-compositor"});
    TChildProcess program(DRAVOSH_PROGRAM, {}, options);
    ASSERT_TRUE(program.Started());
    const TXSession X;
    ASSERT_TRUE(X.Connected()) << X.Error();
    EXPECT_NE(X.WaitForWindowOf(program, 20000), 0u) << "no window of the program appeared on the X display";
    ::kill(static_cast<pid_t>(program.Pid()), SIGTERM);
    ASSERT_TRUE(program.WaitForExit(10000));
    EXPECT_EQ(program.Result().Status, 0);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
