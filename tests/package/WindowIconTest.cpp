// The window's icon on a real X server: the program's window carries
// _NET_WM_ICON, and each size in it is the program's own drawing, pixel for
// pixel as in the icon files that are installed. The X server is the one
// DISPLAY names (scripts/test starts a private Xvfb); without one it fails.
#include "ChildProcess.h"
#include "XSession.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// The icons in _NET_WM_ICON, by size: width, height, then width x height
// ARGB values, one icon after the other. An icon cut short is left out.
std::map<int, std::vector<unsigned long>> ParseIcons(const std::string& Xprop)
{
    std::map<int, std::vector<unsigned long>> icons;
    const std::size_t equals = Xprop.find('=');
    if (equals == std::string::npos)
        return icons;
    std::string values = Xprop.substr(equals + 1);
    for (char& c : values)
        if (c == ',')
            c = ' ';
    std::istringstream in(values);
    unsigned long width = 0, height = 0;
    while (in >> width >> height) {
        std::vector<unsigned long> pixels(width * height);
        std::size_t got = 0;
        while (got < pixels.size() && in >> pixels[got])
            ++got;
        if (got < pixels.size() || width != height)
            break;
        icons[static_cast<int>(width)] = std::move(pixels);
    }
    return icons;
}

// The program, started on the X server that DISPLAY names, and its window.
class TProgramWindow {
public:
    TProgramWindow() : FProgram(DRAVOSH_PROGRAM, {}, Options()) {}

    // The X id of the program's window, or a failure saying why there is none.
    testing::AssertionResult Find(std::string& Window)
    {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display)
            return testing::AssertionFailure() << "no X server: run under scripts/test or scripts/with-service xvfb";
        if (!FProgram.Started())
            return testing::AssertionFailure() << "the program did not start";
        const TXSession X;
        if (!X.Connected())
            return testing::AssertionFailure() << X.Error();
        const TXWindow found = X.WaitForWindowOf(FProgram, 20000);
        if (found == 0)
            return testing::AssertionFailure() << "no window of the program appeared";
        Window = std::to_string(found);
        return testing::AssertionSuccess();
    }

    static TProcessOptions Quick()
    {
        TProcessOptions quick;
        quick.TimeoutMs = 20000;
        return quick;
    }

private:
    static TProcessOptions Options()
    {
        TProcessOptions options;
        options.UnsetEnv = {"WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "RESOURCE_NAME"};
        return options;
    }
    TChildProcess FProgram;
};

TEST(WindowIcon, IsTheProgramsIconOnTheXServer)
{
    TProgramWindow program;
    std::string window;
    ASSERT_TRUE(program.Find(window));
    const TProcessOptions quick = TProgramWindow::Quick();

    // The icon comes a moment after the window: it is read once the window
    // is on its way to the screen.
    TProcessResult xprop;
    for (int tries = 0; tries < 50; ++tries) {
        xprop = RunProcess("xprop", {"-id", window, "-notype", "-f", "_NET_WM_ICON", "32c", "_NET_WM_ICON"}, quick);
        if (xprop.Status != 0 || xprop.Out.rfind("_NET_WM_ICON = ", 0) == 0)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_EQ(xprop.Status, 0) << xprop.Err;
    ASSERT_EQ(xprop.Out.rfind("_NET_WM_ICON = ", 0), 0u) << "the window has no icon: " << xprop.Out.substr(0, 200);

    const std::map<int, std::vector<unsigned long>> icons = ParseIcons(xprop.Out);
    std::string sizes;
    for (const auto& [size, pixels] : icons)
        sizes += " " + std::to_string(size);
    for (int size : {16, 24, 32, 48})
        EXPECT_TRUE(icons.count(size)) << "no " << size << " px icon; the sizes there:" << sizes;
    for (const auto& [size, pixels] : icons) {
        const QString file = QStringLiteral(DRAVOSH_ICONS "/%1.png").arg(size);
        const QImage drawn = QImage(file).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(drawn.width(), size) << "the window has a " << size << " px icon that is not one of ours";
        int wrong = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (pixels[static_cast<std::size_t>(y * size + x)] != static_cast<unsigned long>(drawn.pixel(x, y)))
                    ++wrong;
        EXPECT_EQ(wrong, 0) << "pixels of the " << size << " px icon that differ from " << file.toStdString();
    }
}

// Docks tie a window to its launcher on X by the desktop entry's
// StartupWMClass, which must be the class in the window's WM_CLASS.
TEST(WindowClass, IsTheDesktopEntrysStartupWMClass)
{
    std::ifstream entry(DRAVOSH_DESKTOP_ENTRY);
    ASSERT_TRUE(entry) << DRAVOSH_DESKTOP_ENTRY;
    std::string line, startupClass = "(none)";
    while (std::getline(entry, line))
        if (line.rfind("StartupWMClass=", 0) == 0)
            startupClass = line.substr(std::string("StartupWMClass=").size());

    TProgramWindow program;
    std::string window;
    ASSERT_TRUE(program.Find(window));
    const TProcessResult xprop = RunProcess("xprop", {"-id", window, "-notype", "WM_CLASS"}, TProgramWindow::Quick());
    ASSERT_EQ(xprop.Status, 0) << xprop.Err;
    // WM_CLASS = "instance", "class"
    const std::string value = xprop.Out.substr(0, xprop.Out.find('\n'));
    const std::size_t classStart = value.rfind(", \"");
    ASSERT_NE(classStart, std::string::npos) << value;
    const std::string windowClass = value.substr(classStart + 3, value.size() - classStart - 4);
    EXPECT_EQ(startupClass, windowClass) << value;
}

} // namespace
