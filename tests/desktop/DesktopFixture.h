// What every desktop test starts from: the X session, the program with its
// window on the screen and the board drawn, and a place for screenshots.
//
// The program is the one built with the tests, or the one that
// DRAVOSH_DESKTOP_PROGRAM names. Screenshots and the program's output are kept
// in artefacts/ of the build directory, or where the environment's
// DRAVOSH_DESKTOP_ARTEFACTS says.
#pragma once

#include "WindowReader.h"
#include "XSession.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

// Every cell white with its number: a board with no trail.
void ExpectPlainBoard(const QImage& Client, const char* When);

// The arrow key (its xdotool name) from the square From to To beside it,
// (column, row) counted from 1.
std::string StepKey(std::pair<int, int> From, std::pair<int, int> To);
// The keys that make Square the board's current cell: Ctrl+Home, then Right
// and Down.
std::string KeysToSquare(std::pair<int, int> Square);

// What the X server's clipboard holds now, as another program (xclip) reads
// it.
std::string ClipboardText();

class DesktopTest : public testing::Test {
protected:
    // Fails the test when there is no X server to work on.
    void SetUp() override;

    static std::string ProgramPath();
    // How long a window may take to go from the screen once the program has
    // closed it: at once for the Linux program; the Windows program's window
    // under Wine (DRAVOSH_WINE_PREFIX set) goes only when Wine has taken it
    // down, which takes it about two seconds on its own.
    static int WindowGoneBoundMs();
    static std::string ArtefactsDir();
    static std::string Artefact(const std::string& Name);

    // Starts the program (its output into the artefact LogName) and waits
    // until its window is on the screen with every cell's number drawn.
    // False, with a failure recorded, when there is no such window. Program
    // is what is started: the program itself, or a shell that execs it.
    // Unless Launch names XDG_CONFIG_HOME, the program's settings are in a
    // fresh folder of each start's own: no game kept before comes back.
    bool StartProgram(const std::string& LogName, TXLaunch Launch = {}, const std::string& Program = ProgramPath());
    // Every cell white or silver with its number: the board is drawn.
    bool BoardDrawn();

    // The window's client area as it is on the screen now (also kept in
    // FLastShot); a failure is recorded when there is none.
    QImage Shot();
    TWindowState State() { return ReadWindow(Shot()); }

    // The program's windows on the screen other than its main window (its
    // message boxes), bottom first.
    std::vector<TXWindow> MessageBoxes() const;

    // Saves an image into the artefacts.
    void Keep(const QImage& Image, const std::string& Name);
    // A real click in the middle of the button whose top edge is at Top.
    void ClickButton(int Top);
    // Tab, and a moment for the repaint: the keyboard focus, which the board
    // has at start-up, and the board's frame with it, go on to the next
    // control. An empty string, else what went wrong (as X.Key).
    std::string TakeFocusOffTheBoard();

    TXSession X;
    // The settings of the program's last start, when they are its own.
    std::optional<QTemporaryDir> FSettings;
    std::optional<TXProgram> FProgram;
    TXWindow FWindow = 0;
    QImage FLastShot;
};
