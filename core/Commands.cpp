// The table of commands and keys.
#include "Commands.h"

#include <algorithm>
#include <stdexcept>

// The mark by which Qt's lupdate finds the texts to translate; in the core it
// is the text alone.
#define QT_TRANSLATE_NOOP(Context, Text) Text

const std::vector<TCommandInfo>& Commands()
{
    static const std::vector<TCommandInfo> table = {
        {TCommand::Search, {"Ctrl+F"}, false, false, true,
         QT_TRANSLATE_NOOP("TForm1", "Search: find the longest path, each new record on show for a second")},
        {TCommand::FinishOrClear, {"Esc"}, true, false, true,
         QT_TRANSLATE_NOOP("TForm1", "Finish a running search at once; otherwise clear your path")},
        {TCommand::Reset, {"Ctrl+R"}, false, false, false,
         QT_TRANSLATE_NOOP("TForm1", "Reset: forget the result and your path")},
        {TCommand::NewBoard, {"Ctrl+N"}, false, false, false, QT_TRANSLATE_NOOP("TForm1", "Random Board: deal a new board")},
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
        {TCommand::Help, {"F1"}, true, false, true, QT_TRANSLATE_NOOP("TForm1", "Show the rules and the keys")},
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

const TCommandInfo& CommandInfo(TCommand Command)
{
    const std::vector<TCommandInfo>& table = Commands();
    const auto found =
        std::find_if(table.begin(), table.end(), [Command](const TCommandInfo& Info) { return Info.Command == Command; });
    if (found == table.end())
        throw std::logic_error("A command without an entry in the table");
    return *found;
}
