// Dravosh Paths: the program entry.
#include "Board.h"
#include "CommandLine.h"
#include "Console.h"
#include "SafeText.h"
#include "TApplication.h"
#include "Translations.h"
#include "U_Dravoshpaths.h"

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QSize>
#include <QString>
#include <QStyleFactory>
#include <QTimer>
#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>

#include <sys/stat.h>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

constexpr const char* HelpText =
    "Usage: dravoshpaths [QT-OPTION...] [FILE]\n"
    "       dravoshpaths [QT-OPTION...] --seed N | --daily\n"
    "       dravoshpaths --help | --version\n"
    "\n"
    "Opens the Dravosh Paths window. On an 8 x 8 board of numbers its Search\n"
    "button finds the longest path that moves one square at a time horizontally\n"
    "or vertically and never visits two squares holding the same number, showing\n"
    "each new record as a list of squares and as a silver trail on the board.\n"
    "Random Board deals a new board, Reset forgets the result and Print Grid\n"
    "prints the board on the default printer; dravoshpaths-solve runs the same\n"
    "search on the command line.\n"
    "\n"
    "FILE is a board to start with in place of the built-in one, in the form\n"
    "dravoshpaths-solve reads: 64 numbers from 0 to 25, row 1 first, each row\n"
    "from left to right, '#' comments ignored; a regular file of at most 16 MiB.\n"
    "In the window Ctrl+V pastes a board in that form, Ctrl+C copies the board\n"
    "(with the result as comments), Ctrl+S saves the sheet as a PDF file, and a\n"
    "board file dropped on the window opens.\n"
    "\n"
    "  --seed N   start with the random board number N (0 to 4294967295), the\n"
    "             board that dravoshpaths-solve --random --seed N deals\n"
    "  --daily    start with the board of the day, the random board whose number\n"
    "             is today's date as YYYYMMDD (4 January 2027: 20270104)\n"
    "  -h, --help print this help and exit\n"
    "  --version  print the program's name and version and exit\n"
    "\n"
    "Qt's own options are accepted, such as -platform NAME, -style NAME,\n"
    "-display DISPLAY, -geometry GEOMETRY and -reverse; a style sheet given\n"
    "with -stylesheet FILE must be a regular file of at most 1 MiB.\n"
    "\n"
    "Exit status: 0 when the window has been closed, and after --help and\n"
    "--version; 1 when no display can be opened or Qt has no such platform; 2 for\n"
    "an unknown option, more than one FILE, a bad board number, --seed or --daily\n"
    "with a FILE or with each other, or a style sheet that cannot be used.\n";

// Qt's own command-line options, which the application object takes: those
// whose value is the next argument, those given as "-name=value", and those
// that stand alone.
constexpr const char* QtValueOptions[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                          "qwindowgeometry", "qwindowicon", "qwindowtitle", "session",
                                          "display", "geometry", "style", "stylesheet"};
constexpr const char* QtEqualsOptions[] = {"style", "stylesheet", "qmljsdebugger", "dialogs", "fontengine"};
constexpr const char* QtFlagOptions[] = {"reverse", "widgetcount", "sync", "nograb", "dograb"};

// How much of an argument a message shows.
constexpr std::size_t MaxShownArgumentBytes = 1024;

// The largest style sheet taken: Qt reads the whole file into memory.
constexpr long long MaxStyleSheetBytes = 1 << 20;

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

// The name of the Qt option Arg without its dashes and value ("style" for
// "--style=x").
std::string QtOptionName(const std::string& Arg)
{
    const std::string name = Arg.substr(Arg.compare(0, 2, "--") == 0 ? 2 : 1);
    return name.substr(0, name.find('='));
}

// The value of the Qt option at argv[I] that takes up Taken arguments.
std::string QtOptionValue(char** argv, int I, int Taken)
{
    if (Taken == 2)
        return argv[I + 1];
    const std::string arg = argv[I];
    return arg.substr(arg.find('=') + 1);
}

// Why the style sheet File cannot be used, or "" when it can: Qt would read
// a device or a pipe without end, or a huge file, whole into memory.
std::string StyleSheetFault(const std::string& File)
{
    // (Also on Windows, where a device such as NUL or CON is no regular file,
    // and a file too large for this stat's size is refused by stat itself.)
#ifdef Q_OS_WIN
    // (The name is UTF-8 here, as the command line was taken.)
    struct _stat64 status {};
    if (::_wstat64(QString::fromStdString(File).toStdWString().c_str(), &status) != 0)
        return std::strerror(errno);
#else
    struct stat status {};
    if (::stat(File.c_str(), &status) != 0)
        return std::strerror(errno);
#endif
    if (!S_ISREG(status.st_mode))
        return "not a regular file";
    if (status.st_size > MaxStyleSheetBytes)
        return "larger than 1 MiB";
    return {};
}

// The program's own options, before any window: --help (or -h) and --version
// are answered, anything that is neither one of them nor one of Qt's options
// is refused, and so is a style sheet that cannot be used. Returns the exit
// status when the program has answered, nothing when the window is to open;
// BoardFile is the one argument that is no option, if any.
std::optional<int> AnswerCommandLine(int argc, char** argv, std::optional<std::string>& BoardFile,
                                     std::optional<std::uint32_t>& Seed)
{
    const auto refuse = [](const std::string& Message) {
        UseParentConsole();
        std::fprintf(stderr, "dravoshpaths: %s\n", Message.c_str());
        return 2;
    };
    // --seed N and --daily: the board number to start with.
    TStartBoardOptions startBoard(MaxShownArgumentBytes);
    std::string why;
    for (int i = 1; i < argc; ++i) {
        const TStartBoardOptions::TTaken start = startBoard.Take(argc, argv, i, why);
        if (start == TStartBoardOptions::TTaken::Refused)
            return refuse(why);
        if (start == TStartBoardOptions::TTaken::Yes)
            continue;
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            UseParentConsole();
            std::fputs(HelpText, stdout);
            return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
        }
        if (arg == "--version") {
            UseParentConsole();
            std::fputs("dravoshpaths " DRAVOSH_VERSION "\n", stdout);
            return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
        }
        const int taken = QtOptionLength(arg);
        if (taken == 0 && !BoardFile && (arg.size() < 2 || arg[0] != '-')) {
            BoardFile = arg;
            continue;
        }
        if (taken == 0) {
            const char* what = arg.size() > 1 && arg[0] == '-' ? "unknown option" : "unexpected argument";
            return refuse(std::string(what) + " " + Quoted(arg, MaxShownArgumentBytes) + " (see --help)");
        }
        // (A value missing at the end is none: Qt ignores the option.)
        if (QtOptionName(arg) == "stylesheet" && i + taken <= argc) {
            const std::string file = QtOptionValue(argv, i, taken);
            const std::string fault = StyleSheetFault(file);
            if (!fault.empty())
                return refuse("style sheet " + Quoted(file, MaxShownArgumentBytes) + ": " + fault);
        }
        i += taken - 1;
    }
    if (!startBoard.Finish(BoardFile, Seed, why))
        return refuse(why);
    return std::nullopt;
}

// The style that Qt's -style option or QT_STYLE_OVERRIDE asks for, or "".
std::string RequestedStyle(int argc, char** argv)
{
    std::string style;
    if (const char* value = std::getenv("QT_STYLE_OVERRIDE"))
        style = value;
    for (int i = 1; i < argc; ++i) {
        const int taken = std::max(QtOptionLength(argv[i]), 1);
        if (QtOptionName(argv[i]) == "style" && i + taken <= argc)
            style = QtOptionValue(argv, i, taken);
        i += taken - 1;
    }
    return style;
}

// Qt keeps its default style where the style asked for does not exist, and
// says so only among the start-up messages, which are kept quiet: one line
// names it.
void SayIfNoSuchStyle(const std::string& Style)
{
    const QStringList styles = QStyleFactory::keys();
    if (Style.empty() || styles.contains(QString::fromStdString(Style), Qt::CaseInsensitive))
        return;
    UseParentConsole();
    std::fprintf(stderr, "dravoshpaths: unknown style %s (available: %s); the default style is used\n",
                 Quoted(Style, MaxShownArgumentBytes).c_str(),
                 SafeText(styles.join(QStringLiteral(", ")).toStdString(), MaxShownArgumentBytes).c_str());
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
        UseParentConsole();
        if (!MissingPlatform().empty()) {
            // Qt's -platform or QT_QPA_PLATFORM named a platform it does not have.
            std::fprintf(stderr, "dravoshpaths: Qt has no platform plugin %s%s%s%s\n",
                         Quoted(MissingPlatform(), MaxShownArgumentBytes).c_str(),
                         AvailablePlatforms().empty() ? "" : " (available: ", AvailablePlatforms().c_str(),
                         AvailablePlatforms().empty() ? "" : ")");
        } else {
            SayNoWindow("the display could not be opened");
        }
        std::fflush(stderr);
        std::_Exit(1);
    }

private:
    // What Qt says is kept quiet, but a platform plugin that it cannot find
    // and the ones it has are noted for the one line.
    static void Handle(QtMsgType Type, const QMessageLogContext&, const QString& Message)
    {
        static const QString notFound = QStringLiteral("Could not find the Qt platform plugin \"");
        if (Message.startsWith(notFound) && MissingPlatform().empty())
            MissingPlatform() = Message.mid(notFound.size()).section(QLatin1Char('"'), 0, 0).toStdString();
        static const QString available = QStringLiteral("Available platform plugins are: ");
        if (const auto at = Message.indexOf(available); at >= 0) {
            QString list = Message.mid(at + available.size()).section(QLatin1Char('\n'), 0, 0);
            if (list.endsWith(QLatin1Char('.')))
                list.chop(1);
            AvailablePlatforms() = SafeText(list.toStdString(), MaxShownArgumentBytes);
        }
        if (Type == QtFatalMsg)
            Fail();
    }
    static std::string& MissingPlatform()
    {
        static std::string name;
        return name;
    }
    static std::string& AvailablePlatforms()
    {
        static std::string names;
        return names;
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
    std::optional<std::string> boardFile;
    std::optional<std::uint32_t> seed;
    {
        // The program's own options and the board file's name in UTF-8 on
        // Windows; Qt takes its own from argv (and on Windows from the wide
        // command line).
        TArguments arguments(argc, argv);
        if (const std::optional<int> answered =
                AnswerCommandLine(arguments.Argc(), arguments.Argv(), boardFile, seed))
            return *answered;
    }
    if (!DisplayNamed(argc, argv)) {
        SayNoWindow("no display found");
        return 1;
    }
    OfferBothDisplays();
    // Before the application object takes Qt's options out of argv.
    const std::string style = RequestedStyle(argc, argv);
    std::optional<TStartupMessages> startup(std::in_place);
    TApplication Application(argc, argv);
    if (QGuiApplication::screens().isEmpty())
        TStartupMessages::Fail();
    // Also the class in the window's WM_CLASS on X, which the desktop entry's
    // StartupWMClass names; with the organization, where the user's settings
    // are kept (GameStore.h).
    TApplication::setApplicationName(QStringLiteral("Dravosh Paths"));
    TApplication::setOrganizationName(QStringLiteral("Dravosh Paths"));
    TApplication::setDesktopFileName(QStringLiteral(DRAVOSH_APP_ID));
    // The window and Qt's dialogs in the user's language.
    InstallTranslations(Application, QStringLiteral(DRAVOSH_TRANSLATIONS_BESIDE_PROGRAM));
    // The settings' place (the window's size is kept there).
    TApplication::setOrganizationName(QStringLiteral("Dravosh Paths"));
    // (Right to left, the window mirrors its controls itself.)
    TForm1 Form1;
    if (boardFile)
        Form1.SetStartBoardFile(QByteArray::fromStdString(*boardFile));
    if (seed)
        Form1.SetStartSeed(*seed);
    Form1.show();
    Form1.activateWindow();
    // The icon once the window is on its way to the screen: reading it
    // makes Qt load every image format it has, which would hold the window
    // back.
    QTimer::singleShot(0, &Form1, [] { TApplication::setWindowIcon(ProgramIcon()); });
    startup.reset();
    SayIfNoSuchStyle(style);
    return TApplication::exec();
}
