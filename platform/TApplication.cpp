// The application object on QApplication.
#include "TApplication.h"

#include "TCanvas.h"

#include <QAbstractEventDispatcher>
#include <QCursor>
#include <QMessageBox>

#include <chrono>
#include <thread>

TApplication::TApplication(int& Argc, char** Argv) : QApplication(Argc, Argv)
{
    InstallFontSubstitutes();
}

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
