// The window program's start-up where the desktop is not as it should be: no
// usable display or platform gives one line of the program's own and status
// 1, never an abort; no usable fonts still gives the window its stored size,
// centred. The font case needs the X server that DISPLAY names (scripts/test
// starts one); without it it fails.
#include "ChildProcess.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <regex>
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

// Two whole numbers from a line of xdotool's or xwininfo's output.
bool ReadPair(const std::string& Text, const std::string& Pattern, int& A, int& B)
{
    std::smatch match;
    if (!std::regex_search(Text, match, std::regex(Pattern)))
        return false;
    A = std::stoi(match[1]);
    B = std::stoi(match[2]);
    return true;
}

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

    const std::string pid = std::to_string(program.Pid());
    std::string geometry;
    const bool shown = QTest::qWaitFor(
        [&] {
            const TProcessResult found = RunProcess("xdotool", {"search", "--onlyvisible", "--pid", pid});
            if (found.Status != 0 || found.Out.empty())
                return false;
            const std::string window = found.Out.substr(0, found.Out.find('\n'));
            geometry = RunProcess("xdotool", {"getwindowgeometry", window}).Out;
            return geometry.find("Geometry:") != std::string::npos;
        },
        20000);
    ASSERT_TRUE(shown) << "the window did not appear";

    int x = 0, y = 0, width = 0, height = 0, screenWidth = 0, screenHeight = 0;
    ASSERT_TRUE(ReadPair(geometry, R"(Position: (-?\d+),(-?\d+))", x, y)) << geometry;
    ASSERT_TRUE(ReadPair(geometry, R"(Geometry: (\d+)x(\d+))", width, height)) << geometry;
    const std::string root = RunProcess("xwininfo", {"-root"}).Out;
    ASSERT_TRUE(ReadPair(root, R"(-geometry (\d+)x(\d+))", screenWidth, screenHeight)) << root;

    EXPECT_EQ(width, 649);
    EXPECT_EQ(height, 453);
    EXPECT_NEAR(x, (screenWidth - 649) / 2, 1);
    EXPECT_NEAR(y, (screenHeight - 453) / 2, 1);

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
