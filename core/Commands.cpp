// The table of commands and keys.
#include "Commands.h"

#include <algorithm>
#include <stdexcept>

// The mark by which Qt's lupdate finds the texts to translate; in the core it
// is the text alone.
#define QT_TRANSLATE_NOOP(Context, Text) Text

// Holds the one table that describes the program's commands and finds single entries in it.
// Commands() builds the table on its first call and afterwards hands out the same unchangeable
// vector, so references and pointers into it stay good until the program ends. CommandInfo()
// searches that vector from the front by command, so it does not depend on the order of the rows;
// the help does. A value added to TCommand needs a row here as well: the compiler does not notice
// a missing one, and CommandInfo() throws for it when it is asked.
const std::vector<TCommandInfo>& Commands()
{
    // The three flags of a row are given by position: DuringSearch, BoardKey, OnPage. Esc with
    // true, false, true thus may run during a search, is a shortcut of the window and is on the
    // page too. An empty key list, as for Statistics and About, is allowed. The help text has to
    // stay a plain literal inside the macro, or lupdate does not find it.
    static const std::vector<TCommandInfo> table = {
        {TCommand::Search, {"Ctrl+F"}, false, false, true,
         QT_TRANSLATE_NOOP("TForm1", "Search: find the longest path, each new record on show for a second")},
        {TCommand::FinishOrClear, {"Esc"}, true, false, true,
         QT_TRANSLATE_NOOP("TForm1", "Finish a running search at once; otherwise clear your path")},
        {TCommand::Reset, {"Ctrl+R"}, false, false, false,
         QT_TRANSLATE_NOOP("TForm1", "Reset: forget the result and your path")},
        {TCommand::NewBoard, {"Ctrl+N"}, false, false, false, QT_TRANSLATE_NOOP("TForm1", "Random Board: deal a new board")},
        {TCommand::NewEasy, {"Ctrl+1"}, false, false, false, QT_TRANSLATE_NOOP("TForm1", "Deal an easy board")},
        {TCommand::NewNormal, {"Ctrl+2"}, false, false, false, QT_TRANSLATE_NOOP("TForm1", "Deal a normal board")},
        {TCommand::NewHard, {"Ctrl+3"}, false, false, false, QT_TRANSLATE_NOOP("TForm1", "Deal a hard board")},
        {TCommand::DailyBoard, {"Ctrl+D"}, false, false, false,
         QT_TRANSLATE_NOOP("TForm1", "Show the board of the day")},
        {TCommand::BoardNumber, {"Ctrl+G"}, false, false, false,
         QT_TRANSLATE_NOOP("TForm1", "Show the board of a number")},
        {TCommand::Restart, {"Ctrl+Shift+R"}, false, false, false,
         QT_TRANSLATE_NOOP("TForm1", "Start this board again: no path, the clock at nothing")},
        {TCommand::Hint, {"H"}, false, false, true,
         QT_TRANSLATE_NOOP("TForm1", "Hint: how far your path can go, then where to step next")},
        {TCommand::OpenBoard, {"Ctrl+O"}, false, false, false, QT_TRANSLATE_NOOP("TForm1", "Open a board file")},
        {TCommand::PrintGrid, {"Ctrl+P"}, true, false, true,
         QT_TRANSLATE_NOOP("TForm1", "Print Grid: print the board on the default printer")},
        {TCommand::CopyBoard, {"Ctrl+C", "Ctrl+Ins"}, false, false, false,
         QT_TRANSLATE_NOOP("TForm1", "Copy the board, and the result list, as text")},
        {TCommand::PasteBoard, {"Ctrl+V", "Shift+Ins"}, false, false, true,
         QT_TRANSLATE_NOOP("TForm1", "Paste a board given as text")},
        {TCommand::SaveSheet, {"Ctrl+S"}, false, false, false,
         QT_TRANSLATE_NOOP("TForm1", "Save the printed sheet as a PDF file")},
        {TCommand::Undo, {"Ctrl+Z"}, false, false, true, QT_TRANSLATE_NOOP("TForm1", "Undo a change of your path")},
        {TCommand::Redo, {"Ctrl+Shift+Z", "Ctrl+Y"}, false, false, true,
         QT_TRANSLATE_NOOP("TForm1", "Redo a change of your path")},
        {TCommand::ZoomIn, {"Ctrl++", "Ctrl+="}, true, false, false,
         QT_TRANSLATE_NOOP("TForm1", "Make the window larger")},
        {TCommand::ZoomOut, {"Ctrl+-"}, true, false, false, QT_TRANSLATE_NOOP("TForm1", "Make the window smaller")},
        {TCommand::ZoomReset, {"Ctrl+0"}, true, false, false,
         QT_TRANSLATE_NOOP("TForm1", "Show the window at its own size")},
        {TCommand::Statistics, {}, true, false, true, QT_TRANSLATE_NOOP("TForm1", "Show your best times and statistics")},
        {TCommand::Help, {"F1"}, true, false, true, QT_TRANSLATE_NOOP("TForm1", "Show the rules and the keys")},
        {TCommand::About, {}, true, false, true, QT_TRANSLATE_NOOP("TForm1", "About the program")},
        {TCommand::Quit, {"Ctrl+Q"}, true, false, false, QT_TRANSLATE_NOOP("TForm1", "Close the window")},
        {TCommand::MoveCurrent, {"Up", "Down", "Left", "Right", "Home", "End", "Ctrl+Home", "Ctrl+End"}, true, true,
         true, QT_TRANSLATE_NOOP("TForm1", "Move the current square")},
        {TCommand::ClickCurrent, {"Space", "Return", "Enter"}, false, true, true,
         QT_TRANSLATE_NOOP("TForm1", "Click the current square")},
        {TCommand::StepPath, {"Shift+Up", "Shift+Down", "Shift+Left", "Shift+Right"}, false, true, true,
         QT_TRANSLATE_NOOP("TForm1", "Extend your path that way, or step back")},
        {TCommand::TakeBack, {"Backspace"}, false, true, true,
         QT_TRANSLATE_NOOP("TForm1", "Take back the last square of your path")},
    };
    return table;
}

// Looks the command up row by row and returns a reference into the shared table, not a copy, so
// the caller may keep it. Were a command listed twice, the first row would count.
const TCommandInfo& CommandInfo(TCommand Command)
{
    const std::vector<TCommandInfo>& table = Commands();
    const auto found =
        std::find_if(table.begin(), table.end(), [Command](const TCommandInfo& Info) { return Info.Command == Command; });
    // A missing row is a mistake in the program, not in its input, hence logic_error; without this
    // test the end iterator would be dereferenced.
    if (found == table.end())
        throw std::logic_error("A command without an entry in the table");
    return *found;
}
