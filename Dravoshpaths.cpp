// Dravosh Paths: the program entry.
#include "Console.h"
#include "TApplication.h"
#include "U_Dravoshpaths.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QIcon>
#include <QSize>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

constexpr const char* HelpText =
    "Usage: dravoshpaths [QT-OPTION...]\n"
    "       dravoshpaths --help | --version\n"
    "\n"
    "Opens the Dravosh Paths window. On an 8 x 8 board of numbers its Search\n"
    "button finds the longest path that moves one square at a time horizontally\n"
    "or vertically and never visits two squares holding the same number, showing\n"
    "each new record as a list of squares and as a silver trail on the board.\n"
    "Random Board deals a new board, Reset forgets the result and Print Grid\n"
    "prints the board on the default printer. The window takes no arguments of\n"
    "its own; dravoshpaths-solve runs the same search on the command line.\n"
    "\n"
    "  --help     print this help and exit\n"
    "  --version  print the program's name and version and exit\n"
    "\n"
    "Qt's own options are accepted, such as -platform NAME, -style NAME,\n"
    "-display DISPLAY, -geometry GEOMETRY and -reverse.\n"
    "\n"
    "Exit status: 0 when the window has been closed, and after --help and\n"
    "--version; 1 when no display can be opened; 2 for an unknown option or an\n"
    "argument.\n";

// Qt's own command-line options, which the application object takes: those
// whose value is the next argument, those given as "-name=value", and those
// that stand alone.
constexpr const char* QtValueOptions[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                          "qwindowgeometry", "qwindowicon", "qwindowtitle", "session",
                                          "display", "geometry", "style", "stylesheet"};
constexpr const char* QtEqualsOptions[] = {"style", "stylesheet", "qmljsdebugger", "dialogs", "fontengine"};
constexpr const char* QtFlagOptions[] = {"reverse", "widgetcount", "sync", "nograb", "dograb"};

template <std::size_t N>
bool Listed(const std::string& Name, const char* const (&Names)[N])
{
    return std::any_of(std::begin(Names), std::end(Names), [&](const char* n) { return Name == n; });
}

// How many arguments the Qt option Arg takes up (2 with its value), or 0
// when it is none of Qt's. Qt reads "-name" and "--name" alike.
int QtOptionLength(const std::string& Arg)
{
    if (Arg.size() < 2 || Arg[0] != '-')
        return 0;
    const std::string name = Arg.substr(Arg.compare(0, 2, "--") == 0 ? 2 : 1);
    const std::size_t equals = name.find('=');
    if (equals != std::string::npos)
        return Listed(name.substr(0, equals), QtEqualsOptions) ? 1 : 0;
    if (Listed(name, QtValueOptions))
        return 2;
    return Listed(name, QtFlagOptions) ? 1 : 0;
}

// The program's own options, before any window: --help and --version are
// answered, anything that is neither one of them nor one of Qt's options is
// refused. Returns the exit status when the program has answered, nothing
// when the window is to open.
std::optional<int> AnswerCommandLine(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const int taken = QtOptionLength(arg);
        if (taken == 0)
            UseParentConsole(); // what follows prints
        if (arg == "--help") {
            std::fputs(HelpText, stdout);
            return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
        }
        if (arg == "--version") {
            std::fputs("dravoshpaths " DRAVOSH_VERSION "\n", stdout);
            return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
        }
        if (taken == 0) {
            const char* what = arg.size() > 1 && arg[0] == '-' ? "unknown option" : "unexpected argument";
            std::fprintf(stderr, "dravoshpaths: %s '%s' (see --help)\n", what, argv[i]);
            return 2;
        }
        i += taken - 1;
    }
    return std::nullopt;
}

// The program's icon in every size it is drawn in, from the program's resources.
QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    return icon;
}

// Says why the window cannot open, and what to do instead.
void SayNoWindow(const char* Why)
{
    UseParentConsole();
    std::fprintf(stderr,
                 "dravoshpaths: %s; run it on a desktop, or use dravoshpaths-solve to search a board on the "
                 "command line\n",
                 Why);
}

// On X11 and Wayland desktops the display is named in the environment, or
// Qt's -platform option names another platform; elsewhere there always is one.
bool DisplayNamed(int argc, char** argv)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-platform" || arg == "--platform")
            return true;
    }
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
#else
    (void)argc;
    (void)argv;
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
        const int saved = ::dup(STDERR_FILENO);
        SavedStderr() = saved;
        const int quiet = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved >= 0 && quiet >= 0)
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
        if (const int saved = SavedStderr(); saved >= 0) {
            ::dup2(saved, STDERR_FILENO);
            ::close(saved);
            SavedStderr() = -1;
        }
#endif
    }
    TStartupMessages(const TStartupMessages&) = delete;
    TStartupMessages& operator=(const TStartupMessages&) = delete;

    // Ends the program: the one line on the real standard error, status 1.
    [[noreturn]] static void Fail()
    {
#ifdef Q_OS_UNIX
        if (const int saved = SavedStderr(); saved >= 0)
            ::dup2(saved, STDERR_FILENO);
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
    // Where standard error went before (-1 when it is not kept quiet); the
    // message handler, a plain function, reaches it only through a static.
    static int& SavedStderr()
    {
        static int fd = -1;
        return fd;
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (const std::optional<int> answered = AnswerCommandLine(argc, argv))
        return *answered;
    if (!DisplayNamed(argc, argv)) {
        SayNoWindow("no display found");
        return 1;
    }
    OfferBothDisplays();
    std::optional<TStartupMessages> startup(std::in_place);
    TApplication Application(argc, argv);
    if (QGuiApplication::screens().isEmpty())
        TStartupMessages::Fail();
    TApplication::setApplicationName(QStringLiteral("Dravosh Paths"));
    TApplication::setDesktopFileName(QStringLiteral(DRAVOSH_APP_ID));
    TApplication::setWindowIcon(ProgramIcon());
    TForm1 Form1;
    Form1.show();
    Form1.activateWindow();
    startup.reset();
    return TApplication::exec();
}
