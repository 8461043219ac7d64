// The application object on QApplication.
#include "TApplication.h"

#include "Palette.h"
#include "TCanvas.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QCursor>
#include <QMessageBox>
#include <QStyle>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#ifdef Q_OS_UNIX
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

TApplication::TApplication(int& Argc, char** Argv) : QApplication(Argc, Argv)
{
    InstallFontSubstitutes();
    CloseOnSignals();
    CloseWhenDestroyedOutside();
    UseProgramPalette();
}

void TApplication::UseProgramPalette()
{
    FClassicColours = NamesNoColours(palette(), style()->standardPalette());
    // Setting the palette comes back here once more, with nothing left to change.
    const QPalette readable = ReadablePalette(palette());
    if (readable != palette())
        setPalette(readable);
}

void TApplication::UseWindowColour(QWidget& Window) const
{
    // An empty palette lets the window follow the application's as a whole.
    Window.setPalette(FClassicColours ? ClassicWindowColour() : QPalette());
}

bool TApplication::event(QEvent* Event)
{
    // The desktop's colour scheme may change while the program runs.
    if (Event->type() == QEvent::ApplicationPaletteChange) {
        UseProgramPalette();
        for (QWidget* window : topLevelWidgets())
            if (window->windowType() == Qt::Window)
                UseWindowColour(*window);
    }
    return QApplication::event(Event);
}

#ifdef Q_OS_UNIX
namespace {

// The write end of the pipe from the signal handler to the message loop. A
// signal handler can reach nothing else; it is set once, before any handler
// is installed, and the pipe lives as long as the process.
int SignalPipe = -1;

void OnEndSignal(int)
{
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = ::write(SignalPipe, &byte, 1);
}

} // namespace

void TApplication::CloseOnSignals()
{
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0)
        return; // the default action of the signals stays
    SignalPipe = fds[1];
    auto* notifier = new QSocketNotifier(fds[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [fd = fds[0]] {
        char byte = 0;
        [[maybe_unused]] const ssize_t got = ::read(fd, &byte, 1);
        closeAllWindows();
    });
    struct sigaction action {};
    action.sa_handler = &OnEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}
#else
void TApplication::CloseOnSignals() {}
#endif

namespace {

// Watches the X events for the end of one of the program's own top-level
// windows that the program did not ask for.
class TDestroyedWindowFilter : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& EventType, void* Message, qintptr*) override
    {
        if (EventType != "xcb_generic_event_t")
            return false;
        // An X event is 32 bytes: its type in the first (the top bit says it
        // was sent by a client); a DestroyNotify carries the window at byte 8.
        constexpr unsigned char DestroyNotify = 17;
        const auto* bytes = static_cast<const unsigned char*>(Message);
        if ((bytes[0] & 0x7f) != DestroyNotify)
            return false;
        quint32 window = 0;
        std::memcpy(&window, bytes + 8, sizeof window);
        const QWidgetList widgets = QApplication::topLevelWidgets();
        const auto destroyed = std::find_if(widgets.begin(), widgets.end(), [window](const QWidget* widget) {
            return widget->internalWinId() == window && widget->isVisible();
        });
        if (destroyed != widgets.end())
            QMetaObject::invokeMethod(*destroyed, &QWidget::close, Qt::QueuedConnection);
        return false;
    }
};

} // namespace

void TApplication::CloseWhenDestroyedOutside()
{
    if (platformName() != QLatin1String("xcb"))
        return;
    FDestroyedWindowFilter = std::make_unique<TDestroyedWindowFilter>();
    installNativeEventFilter(FDestroyedWindowFilter.get());
}

TApplication::~TApplication() = default;

TApplication& TApplication::Instance() { return *static_cast<TApplication*>(QCoreApplication::instance()); }

void TApplication::ProcessMessages()
{
    // Handling one event can post the next (a list lays out its items on a
    // zero timer, then repaints), so go on until nothing is left, within a
    // bound in case something keeps posting.
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    for (int round = 0; round < 100; ++round) {
        sendPostedEvents();
        if (!dispatcher || !dispatcher->processEvents(QEventLoop::AllEvents))
            break;
    }
}

void TApplication::ShowException(const std::exception& Error) const
{
    const QString message = QString::fromUtf8(Error.what());
    if (ErrorDisplay)
        ErrorDisplay(message);
    else
        ShowErrorBox(message);
}

void ShowErrorBox(const QString& Message)
{
    QWidget* parent = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), Message, QMessageBox::Ok, parent);
    box.exec();
}

void TApplication::Sleep(unsigned Milliseconds) const
{
    if (Pause)
        Pause(Milliseconds);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(Milliseconds));
}

bool TApplication::notify(QObject* Receiver, QEvent* Event)
{
    // A main window gets its colour before it is first shown.
    if (Event->type() == QEvent::Polish && Receiver->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(Receiver);
        if (widget->windowType() == Qt::Window)
            UseWindowColour(*widget);
    }
    // Commands catch their own errors; this is the last line for anything
    // raised elsewhere in an event handler, so the window stays in use.
    try {
        return QApplication::notify(Receiver, Event);
    } catch (const std::exception& e) {
        ShowException(e);
        return false;
    }
}

TScreenCursor::TScreenCursor(TCursor Cursor)
{
    QGuiApplication::setOverrideCursor(Cursor == TCursor::crHourGlass ? QCursor(Qt::WaitCursor)
                                                                      : QCursor(Qt::ArrowCursor));
}

TScreenCursor::~TScreenCursor() { QGuiApplication::restoreOverrideCursor(); }
