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

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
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

TEST(WindowIcon, IsTheProgramsIconOnTheXServer)
{
    const char* display = std::getenv("DISPLAY");
    ASSERT_TRUE(display && *display) << "no X server: run under scripts/test or scripts/with-service xvfb";

    TProcessOptions options;
    options.UnsetEnv = {"WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    TChildProcess program(DRAVOSH_PROGRAM, {}, options);
    ASSERT_TRUE(program.Started());
    const TXSession X;
    ASSERT_TRUE(X.Connected()) << X.Error();
    const TXWindow found = X.WaitForWindowOf(program, 20000);
    ASSERT_NE(found, 0u) << "no window of the program appeared";
    const std::string window = std::to_string(found);
    TProcessOptions quick;
    quick.TimeoutMs = 20000;

    const TProcessResult xprop =
        RunProcess("xprop", {"-id", window, "-notype", "-f", "_NET_WM_ICON", "32c", "_NET_WM_ICON"}, quick);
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

} // namespace
