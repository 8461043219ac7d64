// The application object: the message loop, processing of waiting events, the
// default error display for errors that end a command, and the pause.
#pragma once

#include <QApplication>
#include <QString>

class TXEventFilter;

#include <exception>
#include <functional>
#include <memory>

class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& Argc, char** Argv);
    ~TApplication() override;
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // The application object of this process.
    static TApplication& Instance();

    // Handles every window event that is waiting, then returns.
    void ProcessMessages();

    // Handles every event that the window system made before this call,
    // including input still on its way (clicks made while the program did
    // not react), then returns.
    void ProcessWindowSystemQueue();

    // Closes the window as the user's close request does: at once, or while
    // a message box blocks the window, as soon as no box blocks it any more.
    void CloseWhenUnblocked(QWidget& Window);

    // Shows the error's message in a message box.
    void ShowException(const std::exception& Error) const;

    // Runs one command; an error that leaves it is shown, and ends only it.
    template <class F>
    void Run(F&& Command)
    {
        try {
            Command();
        } catch (const std::exception& e) {
            ShowException(e);
        }
    }

    // The pause: returns after the time has passed, handling the window's
    // events meanwhile, so that it stays alive.
    void Sleep(unsigned Milliseconds) const;

    // Seams: what shows an error message, and what pauses. Tests put in their
    // own to watch them; empty functions restore the real ones.
    std::function<void(const QString& Message)> ErrorDisplay;
    std::function<void(unsigned Milliseconds)> Pause;

    bool notify(QObject* Receiver, QEvent* Event) override;

protected:
    bool event(QEvent* Event) override;

private:
    // The desktop's colours, every text readable on its background.
    void UseProgramPalette();
    // A main window's own colour: the classic window colour where the desktop
    // names no colours, else none, so it follows the desktop's as a whole.
    void UseWindowColour(QWidget& Window) const;
    bool FClassicColours = false;
    // A request to end from outside (SIGTERM, SIGINT, SIGHUP) closes the
    // windows as the user would, so a running search still ends first.
    void CloseOnSignals();
    // The X events the program watches for itself: a window destroyed from
    // outside (by another X client) is closed as if the user had closed it,
    // so the program does not run on without it; a main window's close
    // request goes through CloseWhenUnblocked, so one that comes while a
    // message box blocks the window is kept until the box has gone; and the
    // marks that ProcessWindowSystemQueue sends itself.
    void WatchXEvents();
    std::unique_ptr<TXEventFilter> FXEventFilter;
};

// The real error display: a message box with the error's message.
void ShowErrorBox(const QString& Message);

// The application-wide mouse cursor for as long as the guard lives.
enum class TCursor { crDefault, crHourGlass };

class TScreenCursor {
public:
    explicit TScreenCursor(TCursor Cursor);
    ~TScreenCursor();
    TScreenCursor(const TScreenCursor&) = delete;
    TScreenCursor& operator=(const TScreenCursor&) = delete;
};
