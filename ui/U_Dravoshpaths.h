// The main window: the board as an owner-drawn grid, the commands, the result
// list, and printing. It is the game's face on the desktop: it owns the game
// (the board, the record shown on it, the player's path), hands it every
// event, does what it asks and draws what it holds; and it owns the two
// searches that run beside it, Search's and the longest length's.
#pragma once

#include "Game.h"
#include "GameStore.h"
#include "SearchOnWindow.h"
#include "SheetExport.h"
#include "TAnnouncer.h"
#include "TApplication.h"
#include "TCanvas.h"
#include "TStringGrid.h"
#include "ui_U_Dravoshpaths.h"

#include "Commands.h"

#include <QList>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <utility>
#include <vector>

class QAction;
class QMenu;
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
    // Now: the game's clock (TGame), the steady clock unless a test gives its own.
    explicit TForm1(QWidget* Parent = nullptr, TGame::TNow Now = nullptr);
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // Runs once, when the window first becomes active: seeds the random
    // generator and shows the start board: the numbered or the file's board
    // given before, else the game kept at the last close (GameStore.h), else
    // the built-in board.
    void FormActivate(QObject* Sender);

    // Starts the search of the board on show beside the window; each record
    // comes to ShowRecord, and the search ends in SearchEnded.
    void SearchBtnClick(QObject* Sender);
    void ResetBtnClick(QObject* Sender);
    void NewBtnClick(QObject* Sender);
    void PrintBtnClick(QObject* Sender);
    void StringGrid1DrawCell(TCanvas& Canvas, int ACol, int ARow, TRect Rect, TGridDrawState State);

    // During a search: the pauses left are skipped and the search runs on to
    // its end, where its final record shows.
    void FinishSearch();

    // F1: the rules and the keys.
    void HelpClick();
    // The program's name, version and what it is.
    void AboutClick();

    // ---- The window's size ----
    // The steps the window's layout is shown at, in per cent of its own size
    // (every control, the board's squares, the fonts, the status bar); the
    // step is kept for the next start.
    static const std::vector<int>& ZoomSteps();
    int Zoom() const { return FZoom; }
    // Shows the layout at Percent, one of ZoomSteps(), and keeps it.
    void SetZoom(int Percent);
    void ZoomIn();
    void ZoomOut();
    // ---- End of the window's size ----

    // ---- Boards in and out ----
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

    // The statistics kept, in a window over this one (StatisticsWindow.h);
    // a slot for the command that shows them.
    void ShowStatistics();

protected:
    bool event(QEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    // Boards in and out: a board file dropped on the window; the memo's own keys.
    void dragEnterEvent(QDragEnterEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    class TSearchRun;

    void OnClick(QAbstractButton* Button, void (TForm1::*Handler)(QObject*));
    // A command of the command table whose keys run it anywhere in the
    // window while its action is enabled; it is given the action as its
    // sender.
    QAction* AddCommandKeys(TCommand Command, std::function<void(QObject* Sender)> Run);
    // Action runs Run, given the action as its sender, on the command's keys
    // anywhere in the window (while it is enabled) and when triggered.
    void RunOnKeys(QAction& Action, TCommand Command, std::function<void(QObject* Sender)> Run);

    // ---- The menus ----
    void AddMenus();
    // A menu item for Command, with the table's keys, which run it anywhere
    // in the window while the item is enabled; it is given the item as its
    // sender.
    QAction* AddMenuCommand(QMenu& Menu, TCommand Command, const QString& Text,
                            std::function<void(QObject* Sender)> Run);
    // A menu item for the command of a button, which has the key itself:
    // the item shows the key and clicks the button.
    QAction* AddButtonCommand(QMenu& Menu, TCommand Command, const QString& Text, QAbstractButton& Button);
    // The menu items by command: during a search those that may not run
    // then are disabled, as the buttons are.
    std::vector<std::pair<TCommand, QAction*>> FMenuCommands;
    void SetCommandsEnabled(bool Enabled);
    // Deals a random board of that grade.
    void DealGraded(TGrade Grade);
    // The board of today's date, numbered YYYYMMDD.
    void DailyBoardClick();
    // Asks for a board's number and shows that board.
    void BoardNumberClick();
    // Asks for a board file and opens it.
    void OpenBoardClick();
    // ---- End of the menus ----

    // ---- The window's size ----
    // Each control's place at 100 %, and the window's own sizes there.
    struct TPlace {
        QWidget* Control = nullptr;
        QRect Geometry;
    };
    std::vector<TPlace> FPlaces;
    struct TWidth {
        QWidget* Control = nullptr;
        int Width = 0;
    };
    std::vector<TWidth> FPanelWidths;
    QSize FClientSize;  // the area below the menu bar, status bar included
    int FGridCell = 0;  // the board's squares
    QString FAreaStyle; // the style sheets of the area and of the list
    QString FListStyle;
    int FStatusHeight = 0;
    int FZoom = 100;
    // Takes each place at 100 %, then shows the layout at the size kept.
    void TakePlaces();
    void ApplyZoom();
    // ---- End of the window's size ----
    // The commands whose keys in the memo are its own, for its text: copy
    // and paste, undo and redo.
    QList<QAction*> FMemoOwnKeys;
    bool IsMemoOwnKey(const QKeyEvent& Key) const;
    bool Searching() const { return Game.Searching(); }
    // Paints the sheet that Print Grid prints, for a page whose printable
    // area is PageWidth pixels wide, with its origin at the area's corner.
    void PaintSheet(QPainter& Painter, int PageWidth) const;

    // The game's answer to an event: the search started, finished or
    // stopped as it asks, the longest length searched, the board, the list
    // and the panels drawn again where they changed, and the notice said.
    void Apply(const TGame::TUpdate& Update);
    // Search's reports, and the longest length's.
    void RecordFound(unsigned Search, const TSearchRecord& Record);
    void SearchEnded(unsigned Search, const TSearchThread::TEnd& End);
    void LengthFound(unsigned Board, const TSearchThread::TEnd& End);
    // A board from outside the game (a deal, a file, a paste, a drop) shown.
    void ShowNewBoard(const TBoardValues& Values, std::optional<std::uint32_t> Number = std::nullopt,
                      std::optional<TGrade> Grade = std::nullopt);
    // A square refused, marked on the board for a moment.
    TPoint FRefusedSquare{-1, -1};
    QTimer* FRefusedMark;
    QLabel* PlayPanel;
    QLabel* BoardPanel;
    // The game's clock, in the status bar beside the board's number, and
    // what keeps it going while it runs.
    QLabel* ClockPanel;
    QTimer* FClockTick;
    // After a win: the path flashes once (FFlash while it is lit), and a box
    // offers the next board.
    bool FFlash = false;
    QTimer* FFlashOff;
    void ShowWin();
    // Whether to show a longest path while a game is under way: asked, and
    // searched on a yes.
    void AskSolution();
    // The box that offers the next board, while it is open; it goes when the
    // game is taken up again or another board comes.
    QPointer<QMessageBox> FWinBox;

    // Tells screen readers the outcome of commands and records.
    TAnnouncer* FAnnouncer;
    // Boards in and out.
    void AddBoardTransfer();
    // Shows the start board file's board, if one was given and it can be
    // read; whether it did.
    bool OpenStartBoardFile();
    // A board file dropped on the window or the memo, opened once the drop
    // is over.
    void OpenDroppedFile(const QByteArray& FileName);
    QByteArray FStartBoardFile;
    std::optional<std::uint32_t> FStartSeed;
    TSheetFolder FSheetFolder;

    // The game: the board on show, its record, the player's path; what the
    // grid shows, Search reads and printing paints.
    TGame Game;
    // The game kept for the next start and the statistics, in the user's
    // settings; the game is kept when the window closes or the program ends.
    TGameStore FStore;
    void KeepGame();
    std::mt19937 FRandom;
    bool FActivated = false;

    // Search's run (none: idle): the commands disabled, the hourglass.
    std::unique_ptr<TSearchRun> FSearchRun;
    // Search, and the longest length's search of the board on show.
    TSearchOnWindow* FSearch;
    TSearchOnWindow* FLength;
};
