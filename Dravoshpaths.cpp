// Dravosh Paths: the program entry.
#include "TApplication.h"
#include "U_Dravoshpaths.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// Says why the window cannot open, and what to do instead.
void SayNoWindow(const char* Why)
{
    std::fprintf(stderr,
                 "dravoshpaths: %s; run it on a desktop, or use dravoshpaths-solve to search a board on the "
                 "command line\n",
                 Why);
}

// On X11 and Wayland desktops the display is named in the environment;
// elsewhere there always is one.
bool DisplayNamed()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

// Where a desktop names both an X and a Wayland display, and the user has not
// chosen a platform, the session's own kind is tried first and the other one
// after it, so that the window opens wherever one of them can be reached.
void OfferBothDisplays()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    if (set("QT_QPA_PLATFORM") || !set("DISPLAY") || !set("WAYLAND_DISPLAY"))
        return;
    const QByteArray session = qgetenv("XDG_SESSION_TYPE");
    // Qt itself keeps to X on GNOME, whose Wayland compositor draws no frames.
    const bool gnome = qgetenv("XDG_CURRENT_DESKTOP").toLower().contains("gnome");
    qputenv("QT_QPA_PLATFORM", session == "wayland" && !gnome ? "wayland;xcb" : "xcb;wayland");
#endif
}

// While the application object starts: a display that is named but cannot be
// opened ends the program with one plain line instead of Qt's abort. Qt's
// warnings of that moment are only the details of the same failure.
class TStartupMessages {
public:
    TStartupMessages() : FPrevious(qInstallMessageHandler(&Handle)) {}
    ~TStartupMessages() { qInstallMessageHandler(FPrevious); }
    TStartupMessages(const TStartupMessages&) = delete;
    TStartupMessages& operator=(const TStartupMessages&) = delete;

private:
    static void Handle(QtMsgType Type, const QMessageLogContext&, const QString&)
    {
        if (Type == QtFatalMsg) {
            SayNoWindow("the display could not be opened");
            std::_Exit(1);
        }
    }
    QtMessageHandler FPrevious;
};

} // namespace

int main(int argc, char** argv)
{
    if (!DisplayNamed()) {
        SayNoWindow("no display found");
        return 1;
    }
    OfferBothDisplays();
    std::optional<TStartupMessages> startup(std::in_place);
    TApplication Application(argc, argv);
    startup.reset();
    TApplication::setApplicationName(QStringLiteral("Dravosh Paths"));
    TForm1 Form1;
    Form1.show();
    Form1.activateWindow();
    return TApplication::exec();
}
