// The program's commands and keys, in one table: the window's shortcuts, the
// rules-and-keys help (F1), the page's keys and the manual's KEYS all come
// from it or are checked against it.
#pragma once

#include <vector>

enum class TCommand {
    Search,
    FinishOrClear, // Escape
    Reset,
    NewBoard,
    NewEasy,
    NewNormal,
    NewHard,
    DailyBoard,
    BoardNumber,
    Restart,
    Hint,
    OpenBoard,
    PrintGrid,
    CopyBoard,
    PasteBoard,
    SaveSheet,
    Undo,
    Redo,
    ZoomIn,
    ZoomOut,
    ZoomReset,
    Statistics,
    Help,
    About,
    Quit,
    // Keys of the board itself, while it has the focus.
    MoveCurrent,
    ClickCurrent,
    StepPath,
    TakeBack,
};

struct TCommandInfo {
    TCommand Command;
    // The keys, in Qt's portable form ("Ctrl+F", "Shift+Ins"): the first is
    // the one menus and the help show first. None: the command is in the
    // menus alone.
    std::vector<const char*> Keys;
    // Whether it may run while a search runs.
    bool DuringSearch;
    // Whether it is a key of the board (handled by the grid, not a shortcut
    // of the window).
    bool BoardKey;
    // Whether the page has it, with the same keys (a browser keeps some of
    // them for itself: Ctrl+N, Ctrl+Q).
    bool OnPage;
    // The help's line for it, in English (translated in the context TForm1).
    const char* Help;
};

// Every command, in the order the help lists them.
const std::vector<TCommandInfo>& Commands();

// The entry of one command.
const TCommandInfo& CommandInfo(TCommand Command);
