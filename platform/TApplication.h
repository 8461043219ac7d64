// The application object: the message loop, the default error display for
// errors that end a command, and the pause after a record.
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

    // The pause: Then runs on this thread once at least Milliseconds have
    // passed, unless Context has gone by then. It returns at once; the
    // window goes on handling its events all the while.
    void After(unsigned Milliseconds, QObject& Context, std::function<void()> Then) const;

    // Seams: what shows an error message, and what pauses (it is given the
    // time and what to run after it). Tests put in their own to watch them;
    // empty functions restore the real ones.
    std::function<void(const QString& Message)> ErrorDisplay;
    std::function<void(unsigned Milliseconds, std::function<void()> Then)> Pause;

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
    // windows as the user would.
    void CloseOnSignals();
    // The X events the program watches for itself: a window destroyed from
    // outside (by another X client) is closed as if the user had closed it,
    // so the program does not run on without it; a main window's close
    // request goes through CloseWhenUnblocked, so one that comes while a
    // message box blocks the window is kept until the box has gone.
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
