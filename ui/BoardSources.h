// Boards from outside the window: a board file, the clipboard in the
// solver's board text form, a file dropped on the window; and file names as
// the messages show them.
#pragma once

#include "Board.h"

#include <QByteArray>
#include <QString>

#include <string>

class QMimeData;

// A name as the system's file functions take it, in the bytes that
// ReadBoardFileWhole expects (UTF-8 on Windows).
QByteArray NativeFileName(const QString& Name);
// A file name as messages show it: as the user knows it, on one line. Name
// is in the system's encoding of file names (UTF-8 on Windows, where the
// separators are shown as the system writes them).
std::string ShownFileName(const QByteArray& Name);
std::string ShownFileName(const QString& Name);

// The board in the file; raises EBoardFileError when it cannot be read
// (ReadBoardFileWhole: nothing but a regular file of a board's size).
TBoardValues ReadBoardFile(const QByteArray& FileName);
// The board text on the clipboard (EBoardTextError); std::runtime_error
// when the clipboard's owner does not answer.
TBoardValues ClipboardBoard();
// Text onto the clipboard.
void PutOnClipboard(const std::string& Text);
// The one board file of a drag, or an empty name when it holds none.
QByteArray DroppedBoardFile(const QMimeData* Data);
