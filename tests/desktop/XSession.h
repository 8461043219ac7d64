// The X server the desktop tests work on, used as a person would: start a
// program, find its window, click, type, close it, and look at the screen.
//
// How to use it (every wait is QTest::qWaitFor, never a hand-made loop):
//
//   TXSession X;                      // connects to the server DISPLAY names
//   ASSERT_TRUE(X.Connected()) << X.Error();
//   X.ScreenSize()                    // the screen in pixels
//
//   TXLaunch launch;                  // what the program is started with:
//   launch.Args = {"--an-argument"};  //   arguments,
//   launch.SetEnv = {{"NAME", "v"}};  //   environment on top of the test's own
//   launch.UnsetEnv = {"PRINTER"};    //   (QT_QPA_PLATFORM is xcb unless set here),
//   launch.LogFile = path;            //   where its output goes
//   TXProgram P(program, launch);     // killed when P goes or the test process dies
//   P.Started(), P.Running(), P.Pid(), P.Process() (its TChildProcess: exit status)
//
//   TXWindow W = X.WaitForWindowOf(P.Process(), 15000);  // its main window, once
//                                     // it is on the screen (0: none, or it ended)
//   X.WindowsOf(P.Pid())              // all its windows on the screen (a message box too)
//   X.Title(W)
//   X.ClientRect(W)                   // W's client area, in screen coordinates
//   X.FrameRect(W)                    // with a window manager's frame around it, if any
//
//   X.Click(W, QPoint(x, y))          // a real click at (x, y) in W's client area
//   X.Key("Return"), X.Key("ctrl+a")  // keys (xdotool key names) to the focused window
//   X.Type("text")                    // text typed to the focused window
//   X.Drag(A, QPoint(x, y), B, QPoint(u, v))  // a drag with the left button held,
//                                     //   from (x, y) in A's client area to (u, v) in B's
//   X.RequestClose(W)                 // what a window manager's close button sends
//   X.DestroyFromOutside(W)           // another client destroys W (xdotool windowclose)
//   X.EmptyClipboards()               // no owner for the clipboard nor the selection
//
//   QImage screen = X.Screenshot();   // the whole screen
//   QImage client = X.Grab(W);        // W's client area as it is on the screen
//   NearColour(client.pixel(x, y), Silver, 6)   // Colours.h
//
//   A window manager: register the test with the services xvfb openbox
//   (tests/support/Services.cmake), which wait until it has taken over;
//   X.WindowManagerRunning() tells.
//
// The input commands return an empty string on success, else what went wrong
// (for `ASSERT_EQ(X.Click(...), "")`); the readers return an empty result when
// the window has gone. Window positions are read from the server every time,
// so they hold on bare Xvfb and under a window manager that frames and moves
// the window alike. Windows are found by the program's pid and only when they
// are mapped, because Qt also makes an unmapped window with the same title.
// DesktopFixture.h wraps this for tests of the program's own window.
#pragma once

#include "ChildProcess.h"

#include <QColor>
#include <QImage>
#include <QTemporaryDir>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct xcb_connection_t;

// An X window id (0: none).
using TXWindow = std::uint32_t;


class TXSession {
public:
    TXSession();
    ~TXSession();
    TXSession(const TXSession&) = delete;
    TXSession& operator=(const TXSession&) = delete;

    bool Connected() const { return FConnection != nullptr; }
    // Why there is no connection.
    const std::string& Error() const { return FError; }
    QSize ScreenSize() const { return FScreenSize; }
    // True once a window manager (openbox, say) has taken over the screen.
    bool WindowManagerRunning() const;

    // The mapped top-level windows (clients of a window manager) that the
    // process Pid owns, in stacking order, bottom first.
    std::vector<TXWindow> WindowsOf(qint64 Pid) const;
    // The first of them (the main window of a one-window program), or 0.
    TXWindow FirstWindowOf(qint64 Pid) const;
    // The one way the tests find the program's window: its first window once
    // it is on the screen, waiting up to TimeoutMs; 0 if none appeared in that
    // time or the program ended first.
    TXWindow WaitForWindowOf(const TChildProcess& Program, int TimeoutMs) const;
    std::string Title(TXWindow Window) const;
    QRect ClientRect(TXWindow Window) const;
    QRect FrameRect(TXWindow Window) const;

    std::string Click(TXWindow Window, QPoint InClient, int Button = 1) const;
    std::string Key(const std::string& Keys) const;
    std::string Type(const std::string& Text) const;
    std::string Drag(TXWindow From, QPoint InFrom, TXWindow To, QPoint InTo) const;
    // The left button pressed at the first point of the window's client
    // area, the pointer moved to each further one, released at the last.
    std::string Trace(TXWindow Window, const std::vector<QPoint>& InClient) const;
    std::string RequestClose(TXWindow Window) const;
    std::string DestroyFromOutside(TXWindow Window) const;
    std::string EmptyClipboards() const;

    // A null image when the server does not give one.
    QImage Screenshot() const;
    QImage Grab(TXWindow Window) const;
    QImage GrabRect(const QRect& OnScreen) const;

private:
    std::uint32_t Atom(const char* Name) const;
    // A property of 32-bit values of the given type, empty when it is not set.
    std::vector<std::uint32_t> Values32(TXWindow Window, const char* Property, std::uint32_t Type) const;

    xcb_connection_t* FConnection = nullptr;
    std::string FError;
    TXWindow FRoot = 0;
    QSize FScreenSize;
};

// What a program under test is started with.
struct TXLaunch {
    std::vector<std::string> Args;
    std::vector<std::pair<std::string, std::string>> SetEnv;
    std::vector<std::string> UnsetEnv;
    // Its standard output and error go here (else they are collected).
    std::string LogFile;
};

// A program on the X server for as long as this object lives.
class TXProgram {
public:
    TXProgram(const std::string& Program, const TXLaunch& Launch = {});

    bool Started() const { return FProcess.Started(); }
    bool Running() const { return FProcess.Running(); }
    qint64 Pid() const { return FProcess.Pid(); }
    TChildProcess& Process() { return FProcess; }

private:
    // Unless the launch names one (XDG_CONFIG_HOME), the program keeps its
    // settings in a folder of its own, which goes with it: no run changes
    // what the next one starts with.
    QTemporaryDir FSettings;
    TChildProcess FProcess;
};
