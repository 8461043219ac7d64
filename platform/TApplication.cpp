// The application object on QApplication.
#include "TApplication.h"

#include "Palette.h"
#include "TCanvas.h"

#include <QAbstractNativeEventFilter>
#include <QCursor>
#include <QMessageBox>
#include <QTimer>
#include <QStyle>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <thread>

#ifdef DRAVOSH_WITH_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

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
    WatchXEvents();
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

// A window's close request, kept while a message box blocks the window and
// made once no box blocks it any more. Lives as long as its window.
class TKeptClose : public QObject {
public:
    // The window's, made on first use.
    static TKeptClose& Of(QWidget& Window)
    {
        const QObjectList& children = Window.children();
        const auto kept = std::find_if(children.begin(), children.end(), [](const QObject* Child) {
            return dynamic_cast<const TKeptClose*>(Child) != nullptr;
        });
        if (kept != children.end())
            return *static_cast<TKeptClose*>(*kept);
        return *new TKeptClose(Window); // owned by the window
    }

    void Close()
    {
        const QWidget* modal = QApplication::activeModalWidget();
        FKept = modal && modal != &FWindow;
        if (!FKept)
            FWindow.close();
    }

protected:
    bool eventFilter(QObject*, QEvent* Event) override
    {
        // Once the box has gone; another one may have opened by then.
        if (Event->type() == QEvent::WindowUnblocked && FKept) {
            FKept = false;
            QMetaObject::invokeMethod(this, &TKeptClose::Close, Qt::QueuedConnection);
        }
        return false;
    }

private:
    explicit TKeptClose(QWidget& Window) : QObject(&Window), FWindow(Window) { Window.installEventFilter(this); }

    QWidget& FWindow;
    bool FKept = false;
};

} // namespace

void TApplication::CloseWhenUnblocked(QWidget& Window) { TKeptClose::Of(Window).Close(); }

#ifdef DRAVOSH_WITH_XCB
// The X events the program watches for itself (see WatchXEvents).
class TXEventFilter : public QAbstractNativeEventFilter {
public:
    explicit TXEventFilter(xcb_connection_t* Connection)
        : FConnection(Connection), FProtocols(Intern("WM_PROTOCOLS")), FDeleteWindow(Intern("WM_DELETE_WINDOW"))
    {
    }

    bool nativeEventFilter(const QByteArray& EventType, void* Message, qintptr*) override
    {
        if (EventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(Message);
        // The top bit says that a client sent the event.
        switch (event->response_type & 0x7f) {
        case XCB_DESTROY_NOTIFY:
            if (QWidget* window = ShownWindow(reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window))
                QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
            return false;
        case XCB_CLIENT_MESSAGE:
            return ClientMessage(*reinterpret_cast<const xcb_client_message_event_t*>(event));
        default:
            return false;
        }
    }

private:
    xcb_atom_t Intern(const char* Name) const
    {
        const xcb_intern_atom_cookie_t cookie =
            xcb_intern_atom(FConnection, 0, static_cast<std::uint16_t>(std::strlen(Name)), Name);
        // xcb hands out its replies from malloc.
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(FConnection, cookie, nullptr), &std::free);
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    // The program's own top-level window with that X window, while shown.
    static QWidget* ShownWindow(xcb_window_t Window)
    {
        const QWidgetList widgets = QApplication::topLevelWidgets();
        const auto shown = std::find_if(widgets.begin(), widgets.end(), [Window](const QWidget* Widget) {
            return Widget->internalWinId() == Window && Widget->isVisible();
        });
        return shown != widgets.end() ? *shown : nullptr;
    }

    bool ClientMessage(const xcb_client_message_event_t& Message) const
    {
        if (Message.format != 32)
            return false;
        // Qt drops a close request to a window that a message box blocks
        // when it handles the request, which may be after a click read
        // together with it has opened the box. So the program takes a main
        // window's close requests over and looks, when it handles one, at
        // whether a box blocks the window then.
        if (Message.type == FProtocols && Message.data.data32[0] == FDeleteWindow) {
            QWidget* window = ShownWindow(Message.window);
            if (!window || window->windowType() != Qt::Window)
                return false; // a message box's own: Qt's
            QMetaObject::invokeMethod(
                window, [window] { TApplication::Instance().CloseWhenUnblocked(*window); }, Qt::QueuedConnection);
            return true;
        }
        return false;
    }

    xcb_connection_t* FConnection;
    xcb_atom_t FProtocols, FDeleteWindow;
};

void TApplication::WatchXEvents()
{
    const auto* x11 = nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    FXEventFilter = std::make_unique<TXEventFilter>(x11->connection());
    installNativeEventFilter(FXEventFilter.get());
}

#else
class TXEventFilter : public QAbstractNativeEventFilter {};

void TApplication::WatchXEvents() {}
#endif

TApplication::~TApplication() = default;

TApplication& TApplication::Instance() { return *static_cast<TApplication*>(QCoreApplication::instance()); }

void TApplication::ShowException(const std::exception& Error) const
{
    // The library's own text for want of memory says nothing to a user.
    const QString message = dynamic_cast<const std::bad_alloc*>(&Error) ? QStringLiteral("out of memory")
                                                                         : QString::fromUtf8(Error.what());
    if (ErrorDisplay)
        ErrorDisplay(message);
    else
        ShowErrorBox(message);
}

namespace {

// The most characters a message box shows without a place to break the line:
// a longer word (a long file name) gets one after each such run, a zero-width
// space, so that it wraps inside the box instead of running off its edge.
constexpr int LongestUnbrokenRun = 40;

QString Breakable(const QString& Message)
{
    QString text;
    text.reserve(Message.size() + Message.size() / LongestUnbrokenRun);
    int run = 0;
    for (const QChar c : Message) {
        if (c.isSpace()) {
            run = 0;
        } else if (++run > LongestUnbrokenRun && !c.isLowSurrogate() && !c.isMark()) {
            // (Never inside a character: not before the second half of a
            // surrogate pair, nor before a combining mark.)
            text += QChar(0x200b);
            run = 1;
        }
        text += c;
    }
    return text;
}

} // namespace

void ShowErrorBox(const QString& Message)
{
    QWidget* parent = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), QString(), QMessageBox::Ok, parent);
    // A message is never markup, whatever it holds.
    box.setTextFormat(Qt::PlainText);
    box.setText(Breakable(Message));
    box.exec();
}

namespace {

// Runs Then once the clock has reached End, with Context still there (a
// timer never fires once its context is gone); a timer that comes early is
// set again for the time left.
void RunAt(std::chrono::steady_clock::time_point End, QObject* Context, std::function<void()> Then)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(End - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
        Then();
        return;
    }
    QTimer::singleShot(left, Qt::PreciseTimer, Context,
                       [End, Context, Then = std::move(Then)]() mutable { RunAt(End, Context, std::move(Then)); });
}

} // namespace

void TApplication::After(unsigned Milliseconds, QObject& Context, std::function<void()> Then) const
{
    if (Pause) {
        Pause(Milliseconds, std::move(Then));
        return;
    }
    RunAt(std::chrono::steady_clock::now() + std::chrono::milliseconds(Milliseconds), &Context, std::move(Then));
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
