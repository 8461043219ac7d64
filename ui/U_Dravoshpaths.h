// The main window: the board as an owner-drawn grid, the commands, the result
// list, and printing. It owns the board model (the board, the record shown
// on it) and the search that runs beside it.
#pragma once

#include "BoardModel.h"
#include "SearchThread.h"
#include "TAnnouncer.h"
#include "TApplication.h"
#include "TCanvas.h"
#include "TStringGrid.h"
#include "ui_U_Dravoshpaths.h"

#include <QList>
#include <QMainWindow>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

class QAction;
class QLabel;
class QTimer;
class QCloseEvent;
class QDragEnterEvent;
class QDropEvent;
class QKeyEvent;
class QKeySequence;
class QMimeData;
class QPainter;

class TForm1 : public QMainWindow, private Ui::TForm1 {
    Q_OBJECT
public:
    explicit TForm1(QWidget* Parent = nullptr);
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // Runs once, when the window first becomes active: seeds the random
    // generator and shows the start board: the numbered or the file's board
    // given before, else the built-in one.
    void FormActivate(QObject* Sender);

    // Starts the search of the board on show beside the window; each record
    // comes to ShowRecord, and the search ends in SearchEnded.
    void SearchBtnClick(QObject* Sender);
    void ResetBtnClick(QObject* Sender);
    void NewBtnClick(QObject* Sender);
    void PrintBtnClick(QObject* Sender);
    void StringGrid1DrawCell(TCanvas& Canvas, int ACol, int ARow, TRect Rect, TGridDrawState State);

    // The record display: the list, the trail on the board and the notice for
    // the record that the model holds.
    void ShowRecord();

    // During a search: the pauses left are skipped and the search runs on to
    // its end, where its final record shows.
    void FinishSearch();

    // ---- Play: the player's own path (U_Dravoshpaths.cpp) ----
    // A click, Space or Enter on a square (TPlayerPath::Click); a press, the
    // squares dragged over and the release; Shift+arrow; Backspace; Escape
    // (which finishes a search instead while one runs); undo and redo. None
    // of them changes the path during a search.
    void PlayCellActivate(int ACol, int ARow);
    void PlayCellPress(int ACol, int ARow);
    void PlayCellDrag(int ACol, int ARow);
    void PlayCellRelease();
    void PlayStep(int DCol, int DRow);
    void PlayBack();
    void EscapeKey();
    void PlayUndo();
    void PlayRedo();
    // F1: the rules and the keys.
    void HelpClick();

    // ---- Boards in and out (BoardTransfer.cpp) ----
    // A board file, the clipboard in the board text form of the solver, and
    // the sheet as a PDF file. Keys: Ctrl+V and Shift+Insert paste a board,
    // Ctrl+C and Ctrl+Insert copy it (in the memo they keep their meaning
    // for its text), Ctrl+S saves the sheet; a board file dropped on the
    // window is opened. All of them are disabled during a search.

    // The board file the window shows at start-up in place of the built-in
    // board; set before the window is first shown. When it cannot be read,
    // its message goes to standard error and into a message box, and the
    // built-in board shows. A file's name is given as its bytes in the
    // system's encoding of file names (UTF-8 on Windows), as it came, so
    // that a name which is no valid text opens too.
    void SetStartBoardFile(const QByteArray& FileName);
    // The random board numbered Seed (DealBoard) in place of the built-in
    // board at start-up; set before the window is first shown.
    void SetStartSeed(std::uint32_t Seed);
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
    // A command that Keys run anywhere in the window while its action is
    // enabled; it is given the action as its sender.
    QAction* AddCommandKeys(const QList<QKeySequence>& Keys, std::function<void(QObject* Sender)> Command);
    // The commands whose keys in the memo are its own, for its text: copy
    // and paste, undo and redo.
    QList<QAction*> FMemoOwnKeys;
    bool IsMemoOwnKey(const QKeyEvent& Key) const;
    bool Searching() const { return FSearchRun != nullptr; }
    // A search's report, taken on the window's thread by Handler, and
    // dropped there when the number in Counter is no longer the one it had
    // when the search started (the search is no longer the window's).
    template <class TReport>
    std::function<void(const TReport&)> OnWindow(unsigned TForm1::*Counter, void (TForm1::*Handler)(const TReport&));
    // The search's reports, on the window's thread.
    void FoundRecord(const TSearchThread::TRecord& Record);
    void SearchEnded(const TSearchThread::TEnd& End);
    // The end of a search, however it ended: the commands back, the
    // hourglass gone.
    void EndSearchRun();
    // Paints the sheet that Print Grid prints, for a page whose printable
    // area is PageWidth pixels wide, with its origin at the area's corner.
    void PaintSheet(QPainter& Painter, int PageWidth) const;

    // Play.
    // A new board is on show, numbered Number when it is a random one
    // (DealBoard): the player's path and the target go, and the target is
    // searched anew beside the window.
    void BoardChanged(std::optional<std::uint32_t> Number = std::nullopt);
    // The same, then the record and the list cleared as by Reset, and one
    // notice for the whole board: a dealt, opened, dropped or pasted board.
    void ShowNewBoard(QObject* Sender, std::optional<std::uint32_t> Number = std::nullopt);
    void StartTargetSearch();
    // The target search's end, for the board still on show.
    void TargetFound(const TSearchThread::TEnd& End);
    // After a change of the player's path (or its refusal): the board
    // repainted, the panel, and the screen readers' notice.
    void PlayerPathChanged(const std::vector<TPoint>& Before, const TRefusal& Refusal, TPoint Square);
    // Makes the change (unless a search runs), then as above; Square is the
    // one a refusal marks.
    void ChangePlayerPath(const std::function<TRefusal()>& Change, TPoint Square);
    // A step from the path's end to Square, or back when Square is the one
    // before the end.
    bool IsStepBack(TPoint Square) const;
    TRefusal StepTo(TPoint Square);
    // The squares of the player's path that the target's length is.
    bool PlayerFoundLongest() const;
    void ShowPlayPanel();
    bool CanPlay() const { return !Searching(); }
    // The drag that a press started, until the release.
    struct TDrag {
        bool Active = false;
        bool Moved = false;
        bool Stopped = false;  // a refused square ended the trace
        bool PressedEnd = false; // the press was on the path's end
    } FDrag;
    // The last refusal, said in the panel until the next move, and its
    // square, marked on the board for a moment.
    TRefusal FRefusal;
    TPoint FRefusedSquare{-1, -1};
    QTimer* FRefusedMark;
    // What the panel says of a search, until the next move.
    QString FSearchNote;
    QLabel* PlayPanel;
    // The number of the random board on show (DealBoard), which deals it
    // again; none for the built-in board and boards from a file, a drop or a
    // paste.
    std::optional<std::uint32_t> FBoardNumberShown;
    QLabel* BoardPanel;
    void ShowBoardNumber(std::optional<std::uint32_t> Number);
    // The longest path's squares on the board on show, searched beside the
    // window (0: not known yet); each board shown has its own number.
    TSearchThread FTarget;
    int FTargetSquares = 0;
    unsigned FBoardNumber = 0;

    // Tells screen readers the outcome of commands and records.
    TAnnouncer* FAnnouncer;
    // Boards in and out.
    void AddBoardTransfer();
    void SetBoardTransferEnabled(bool Enabled);
    // Shows the start board file's board, if one was given and it can be
    // read; whether it did.
    bool OpenStartBoardFile();
    void ShowBoard(const TBoardValues& Values, QObject* Sender);
    // The one board file of a drag, or an empty name when it holds none.
    QByteArray DroppedBoardFile(const QMimeData* Data) const;
    // Text dragged over the memo: fetched from its program once, on entering,
    // and handed to the memo from then on (Qt's text box fetches the whole
    // text on each move), unless it is too large for the memo. Empty: no
    // text taken from the drag.
    bool MemoTextDrag(QObject* Viewport, QDropEvent& Drag);
    QString FMemoDragText;
    QList<QAction*> FBoardTransfer;
    QByteArray FStartBoardFile;
    std::optional<std::uint32_t> FStartSeed;
    QString FSheetFolder;

    // The board on show and its record: what the grid shows, Search reads
    // and printing paints.
    TBoardModel Model;
    std::mt19937 FRandom;
    bool FActivated = false;

    // The running search (none: idle). Each search has its own number, so
    // that what an earlier one left on its way to the window is dropped.
    TSearchThread FSearch;
    std::unique_ptr<TSearchRun> FSearchRun;
    unsigned FSearchNumber = 0;
};
