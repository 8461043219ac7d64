// Dravosh Paths: the program entry.
#include "TApplication.h"
#include "U_Dravoshpaths.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <optional>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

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

// While the application object starts and the window first opens: a display
// that cannot be used ends the program with one plain line instead of Qt's
// abort. What Qt and the windowing libraries say meanwhile are only the
// details of the same failure, so standard error is kept quiet until the
// window is up (on systems with file descriptors).
class TStartupMessages {
public:
    TStartupMessages() : FPrevious(qInstallMessageHandler(&Handle))
    {
#ifdef Q_OS_UNIX
        std::fflush(stderr);
        FStderr = ::dup(STDERR_FILENO);
        const int quiet = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (FStderr >= 0 && quiet >= 0)
            ::dup2(quiet, STDERR_FILENO);
        if (quiet >= 0)
            ::close(quiet);
#endif
    }
    ~TStartupMessages()
    {
        qInstallMessageHandler(FPrevious);
#ifdef Q_OS_UNIX
        std::fflush(stderr);
        if (FStderr >= 0) {
            ::dup2(FStderr, STDERR_FILENO);
            ::close(FStderr);
            FStderr = -1;
        }
#endif
    }
    TStartupMessages(const TStartupMessages&) = delete;
    TStartupMessages& operator=(const TStartupMessages&) = delete;

    // Ends the program: the one line on the real standard error, status 1.
    [[noreturn]] static void Fail()
    {
#ifdef Q_OS_UNIX
        if (FStderr >= 0)
            ::dup2(FStderr, STDERR_FILENO);
#endif
        SayNoWindow("the display could not be opened");
        std::fflush(stderr);
        std::_Exit(1);
    }

private:
    static void Handle(QtMsgType Type, const QMessageLogContext&, const QString&)
    {
        if (Type == QtFatalMsg)
            Fail();
    }
    QtMessageHandler FPrevious;
    // Where standard error went before; the message handler, a plain
    // function, reaches it only through a static.
    static inline int FStderr = -1;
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
    if (QGuiApplication::screens().isEmpty())
        TStartupMessages::Fail();
    TApplication::setApplicationName(QStringLiteral("Dravosh Paths"));
    TForm1 Form1;
    Form1.show();
    Form1.activateWindow();
    startup.reset();
    return TApplication::exec();
}
