// The main window: the board as an owner-drawn grid, the commands, the result
// list, and printing. It owns the whole puzzle state: the board and the search.
#pragma once

#include "Board.h"
#include "PathSearch.h"
#include "TAnnouncer.h"
#include "TApplication.h"
#include "TCanvas.h"
#include "TStringGrid.h"
#include "ui_U_Dravoshpaths.h"

#include <QList>
#include <QMainWindow>
#include <QString>

#include <random>

class QAction;
class QCloseEvent;
class QDragEnterEvent;
class QDropEvent;
class QMimeData;
class QPaintDevice;

class TForm1 : public QMainWindow, private Ui::TForm1, public TPathSearch<TForm1> {
    Q_OBJECT
public:
    explicit TForm1(QWidget* Parent = nullptr);

    // Runs once, when the window first becomes active: shows the built-in
    // board and seeds the random generator.
    void FormActivate(QObject* Sender);

    void SearchBtnClick(QObject* Sender);
    void ResetBtnClick(QObject* Sender);
    void NewBtnClick(QObject* Sender);
    void PrintBtnClick(QObject* Sender);
    void StringGrid1DrawCell(QObject* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State);

    // The record display, called by the search at each new record.
    void ShowRecord();

    // ---- Boards in and out (BoardTransfer.cpp) ----
    // A board file, the clipboard in the board text form of the solver, and
    // the sheet as a PDF file. Keys: Ctrl+V and Shift+Insert paste a board,
    // Ctrl+C and Ctrl+Insert copy it (in the memo they keep their meaning
    // for its text), Ctrl+S saves the sheet; a board file dropped on the
    // window is opened. All of them are disabled during a search.

    // The board file the window shows at start-up in place of the built-in
    // board; set before the window is first shown. When it cannot be read,
    // its message goes to standard error and into a message box, and the
    // built-in board stays. A file's name is given as its bytes in the
    // system's encoding of file names (UTF-8 on Windows), as it came, so
    // that a name which is no valid text opens too.
    void SetStartBoardFile(const QByteArray& FileName);
    // Shows the board from the file, the record and the list cleared as by
    // Random Board; raises EBoardFileError, changing nothing, when it cannot
    // (ReadBoardFileWhole: nothing but a regular file of a board's size).
    void OpenBoardFile(const QByteArray& FileName);
    // The same for the board text on the clipboard (EBoardTextError).
    void PasteBoard(QObject* Sender);
    // The board on show onto the clipboard, followed by the result list as
    // '#' comment lines while the list shows one.
    void CopyBoard(QObject* Sender);
    // Asks for a file name and writes the sheet there (WriteSheetPdf).
    void SaveSheetClick(QObject* Sender);
    // The sheet exactly as Print Grid prints it, as one vector page of a PDF
    // file on the paper of the user's locale; raises std::runtime_error when
    // the file cannot be written.
    void WriteSheetPdf(const QString& FileName);
    // ---- End of boards in and out ----

protected:
    bool event(QEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    // Boards in and out: a board file dropped on the window or the memo.
    void dragEnterEvent(QDragEnterEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    class TSearchRun;

    void OnClick(QAbstractButton* Button, void (TForm1::*Handler)(QObject*));

    // Tells screen readers the outcome of commands and records.
    TAnnouncer* FAnnouncer;
    // Boards in and out.
    void AddBoardTransfer();
    void SetBoardTransferEnabled(bool Enabled);
    void OpenStartBoardFile();
    void ShowBoard(const TBoardValues& Values, QObject* Sender);
    // The one board file of a drag, or an empty name when it holds none.
    QByteArray DroppedBoardFile(const QMimeData* Data) const;
    // Text dragged over the memo: fetched from its program once, on entering,
    // and handed to the memo from then on (Qt's text box fetches the whole
    // text on each move), unless it is too large for the memo.
    bool MemoTextDrag(QObject* Viewport, QDropEvent& Drag);
    QString FMemoDragText;
    bool FMemoDragTaken = false;
    // Paints the sheet that Print Grid prints onto a page of the device.
    void PaintSheet(QPaintDevice& Page);
    QList<QAction*> FBoardTransfer;
    QByteArray FStartBoardFile;
    QString FSheetFolder;

    std::mt19937 FRandom;
    bool FActivated = false;
    bool FSearching = false;
    bool FCloseRequested = false;
};
