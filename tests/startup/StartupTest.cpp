// The window program's start-up where the desktop is not as it should be: no
// usable display or platform gives one line of the program's own and status
// 1, never an abort; no usable fonts still gives the window its stored size,
// centred. The font case needs the X server that DISPLAY names (scripts/test
// starts one); without it it fails.
#include "ChildProcess.h"
#include "WindowLayout.h"
#include "XSession.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

const std::string NoDisplayLine = "dravoshpaths: the display could not be opened; run it on a desktop, or use "
                                  "dravoshpaths-solve to search a board on the command line\n";

struct TBadEnvironment {
    const char* Name;
    std::vector<std::pair<std::string, std::string>> Set;
    std::vector<std::string> Unset;
    // Where the line is not NoDisplayLine: how it starts (what follows
    // depends on the machine).
    const char* LineStart = nullptr;
};

void PrintTo(const TBadEnvironment& Case, std::ostream* Out) { *Out << Case.Name; }

class BadEnvironmentTest : public ::testing::TestWithParam<TBadEnvironment> {};

TEST_P(BadEnvironmentTest, OneLineAndStatusOne)
{
    TProcessOptions options;
    options.SetEnv = GetParam().Set;
    options.UnsetEnv = GetParam().Unset;
    options.UnsetEnv.push_back("DISPLAY");
    const TProcessResult result = RunProcess(DRAVOSH_PROGRAM, {}, options);
    ASSERT_TRUE(result.Started);
    EXPECT_FALSE(result.Crashed) << "ended by a signal";
    EXPECT_EQ(result.Status, 1);
    if (const char* start = GetParam().LineStart) {
        EXPECT_EQ(result.Err.rfind(start, 0), 0u) << result.Err;
        EXPECT_EQ(result.Err.find('\n'), result.Err.size() - 1) << "not one line: " << result.Err;
    } else {
        EXPECT_EQ(result.Err, NoDisplayLine);
    }
    EXPECT_EQ(result.Out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Startup, BadEnvironmentTest,
    ::testing::Values(
        TBadEnvironment{"FrameBufferPlatformWithoutAFrameBuffer",
                        {{"QT_QPA_PLATFORM", "linuxfb:fb=/nonexistent/fb0"}},
                        {"WAYLAND_DISPLAY"}},
        TBadEnvironment{"WaylandWithoutARuntimeDirectory",
                        {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "wayland-0"}},
                        {"XDG_RUNTIME_DIR"}},
        // Named, with the platforms Qt has.
        TBadEnvironment{"APlatformThatDoesNotExist",
                        {{"QT_QPA_PLATFORM", "no-such-platform"}},
                        {},
                        "dravoshpaths: Qt has no platform plugin 'no-such-platform' (available: "},
        TBadEnvironment{"AnXDisplayThatDoesNotAnswer", {{"DISPLAY", ":4711"}}, {"WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}}),
    [](const ::testing::TestParamInfo<TBadEnvironment>& Info) { return std::string(Info.param.Name); });

TEST(StartupFonts, WithoutUsableFontsTheWindowKeepsItsSizeAndIsCentred)
{
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "no X display: run under scripts/test, which starts Xvfb";
    const std::string config = std::string(DRAVOSH_STARTUP_TMP) + "/no-fonts.conf";
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                             "<fontconfig><cachedir>"
                          << DRAVOSH_STARTUP_TMP << "/font-cache</cachedir></fontconfig>\n";
    TProcessOptions options;
    options.SetEnv = {{"FONTCONFIG_FILE", config}};
    options.UnsetEnv = {"WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    TChildProcess program(DRAVOSH_PROGRAM, {}, options);
    ASSERT_TRUE(program.Started());

    const TXSession X;
    ASSERT_TRUE(X.Connected()) << X.Error();
    const TXWindow window = X.WaitForWindowOf(program, 20000);
    ASSERT_NE(window, 0u) << "the window did not appear";
    const QRect client = X.ClientRect(window);
    const QSize screen = X.ScreenSize();
    EXPECT_EQ(client.width(), Layout::ClientWidth);
    EXPECT_EQ(client.height(), Layout::ClientHeight);
    EXPECT_NEAR(client.x(), (screen.width() - Layout::ClientWidth) / 2, 1);
    EXPECT_NEAR(client.y(), (screen.height() - Layout::ClientHeight) / 2, 1);

    ::kill(static_cast<pid_t>(program.Pid()), SIGTERM);
    EXPECT_TRUE(program.WaitForExit(10000));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
