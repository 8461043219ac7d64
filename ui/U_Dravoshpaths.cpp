// The main window's start-up, grid drawing, commands and result list.
#include "U_Dravoshpaths.h"

#include "BoardCells.h"
#include "BoardPainter.h"
#include "BoardFile.h"
#include "BoardSources.h"
#include "CommandKeys.h"
#include "Console.h"
#include "GameText.h"
#include "MemoDrop.h"
#include "ParallelSearch.h"
#include "RecordText.h"
#include "StatisticsWindow.h"
#include "TPrinter.h"
#include "TScreenCentre.h"

#include <QPainter>

#include <QApplication>

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QFont>
#include <QKeySequence>
#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <exception>
#include <utility>

namespace {

// How many threads a search runs on: one for each core.
int SearchJobs()
{
    return JobsForCores(64);
}

// The screen's grid enlarged for a page whose printable area is PageWidth
// pixels wide: about half the width, with nine columns' room for its eight
// and numbers to match.
TGridLayout SheetLayout(int PageWidth, int ScreenColWidth)
{
    TGridLayout sheet;
    sheet.Width = (PageWidth - 20) / 2;
    sheet.Height = sheet.Width;
    sheet.ColWidth = sheet.Width / 9;
    sheet.RowHeight = sheet.ColWidth;
    sheet.FontHeight = sheet.ColWidth * 3 / 4;
    // Lines, frame and text offset grow with the cells: one screen pixel is
    // a one-pixel line at 1200 dpi, which paper does not show.
    sheet.PixelScale = sheet.ColWidth / static_cast<double>(ScreenColWidth);
    return sheet;
}

} // namespace

// For the length of a search: the commands that would change the board or
// the record are disabled, and the hourglass shows.
class TForm1::TSearchRun {
public:
    explicit TSearchRun(TForm1& Form) : FForm(Form), FHourglass(TCursor::crHourGlass)
    {
        // A command about to be disabled gives the keyboard focus to the
        // list, where the records will appear (next after Search in the tab
        // order, where the user reads them and from where Search is one
        // Shift+Tab back); elsewhere the focus stays. It moves before the
        // search starts, so that a screen reader says where the focus went
        // before the first record's notice, and the notice, which comes
        // after, is not cut short by it.
        const QWidget* focus = FForm.focusWidget();
        if (focus == FForm.SearchBtn || focus == FForm.ResetBtn || focus == FForm.NewBtn)
            FForm.ListBox1->setFocus(Qt::OtherFocusReason);
        SetCommandsEnabled(false);
    }
    ~TSearchRun() { SetCommandsEnabled(true); }
    TSearchRun(const TSearchRun&) = delete;
    TSearchRun& operator=(const TSearchRun&) = delete;

    // Escape was pressed: no more pauses.
    bool Finishing = false;

private:
    void SetCommandsEnabled(bool Enabled) { FForm.SetCommandsEnabled(Enabled); }
    TForm1& FForm;
    const TScreenCursor FHourglass;
};

TForm1::TForm1(QWidget* Parent, TGame::TNow Now)
    : QMainWindow(Parent), FRefusedMark(new QTimer(this)), PlayPanel(new QLabel(this)), BoardPanel(new QLabel(this)),
      ClockPanel(new QLabel(this)), FClockTick(new QTimer(this)), FFlashOff(new QTimer(this)), FAnnouncer(new TAnnouncer(*this)),
      Game(std::move(Now)),
      // A kept value ignored is said once the window is up (as a start
      // board file that cannot be read).
      FStore([this](const std::string& Line) {
          QMetaObject::invokeMethod(this, [Line] { TGameStore::SayNow(Line); }, Qt::QueuedConnection);
      }),
      FSearch(new TSearchOnWindow(*this, TSearchOnWindow::TPriority::Normal)),
      FLength(new TSearchOnWindow(*this, TSearchOnWindow::TPriority::Background)) // all owned by the window
{
    setupUi(this);
    // At the left of the status bar, what the player's path comes to; the
    // credit keeps the rest.
    PlayPanel->setObjectName(QStringLiteral("PlayPanel"));
    // The panels are as wide as their texts, at least so wide; the credit
    // beside them gives way.
    PlayPanel->setMinimumWidth(225);
    StatusBar1->addWidget(PlayPanel);
    // Beside it the random board's number, which deals it again.
    BoardPanel->setObjectName(QStringLiteral("BoardPanel"));
    BoardPanel->setMinimumWidth(95);
    StatusBar1->addWidget(BoardPanel);
    // The clock: screen readers hear its name, not each second; the win
    // says the time.
    ClockPanel->setObjectName(QStringLiteral("ClockPanel"));
    ClockPanel->setAccessibleName(tr("Time"));
    ClockPanel->setMinimumWidth(40);
    StatusBar1->addWidget(ClockPanel);
    FClockTick->setInterval(500);
    connect(FClockTick, &QTimer::timeout, this, [this] {
        ClockPanel->setText(QString::fromStdString(ClockText(Game.ElapsedMs())));
        if (!Game.ClockRunning())
            FClockTick->stop();
    });
    FFlashOff->setSingleShot(true);
    FFlashOff->setInterval(400);
    connect(FFlashOff, &QTimer::timeout, this, [this] {
        FFlash = false;
        StringGrid1->Invalidate();
    });
    StatusBar1->addWidget(StatusPanel, 1);
    // The status bar and the menu bar stand outside the client area, whose
    // style sheet gives the controls the window's font; they take the same
    // font, not the system's (a style sheet of their own would cut them off
    // the palette), at the window's size (ApplyZoom).
    // The grid shows the game's numbers.
    StringGrid1->SetCells(&Game);
    StringGrid1->OnDrawCell = [this](TCanvas& Canvas, int ACol, int ARow, TRect Rect, TGridDrawState State) {
        StringGrid1DrawCell(Canvas, ACol, ARow, Rect, State);
    };
    // Over the squares and the lines between them, the player's line.
    StringGrid1->OnDrawOver = [this](TCanvas& Canvas, const TGridPlaces& Places, TGridDrawState) {
        PaintBoardPath(Canvas, Game, Places);
    };
    // Screen readers hear where a cell lies on the record path and on the
    // player's.
    StringGrid1->OnCellPathStep = [this](int ACol, int ARow) { return Game.Record().Step(ACol, ARow); };
    StringGrid1->OnPathSquareCount = [this] { return Game.Record().SquareCount(); };
    StringGrid1->OnCellPlayerStep = [this](int ACol, int ARow) { return Game.Player().StepOf(TPoint{ACol, ARow}); };
    StringGrid1->OnPlayerSquareCount = [this] { return Game.Player().Size(); };
    // The player's moves on the board go to the game.
    const auto play = [this](auto Event) {
        return [this, Event](auto... Args) { TApplication::Instance().Run([&] { Apply(Event(Args...)); }); };
    };
    StringGrid1->OnCellActivate = play([this](int ACol, int ARow) { return Game.Activate({ACol, ARow}); });
    StringGrid1->OnCellPress = play([this](int ACol, int ARow) { return Game.Press({ACol, ARow}); });
    StringGrid1->OnCellDrag = play([this](int ACol, int ARow) { return Game.DragOver({ACol, ARow}); });
    StringGrid1->OnCellRelease = play([this] { return Game.Release(); });
    StringGrid1->OnStepKey = play([this](int DCol, int DRow) {
        return Game.Step(DCol, DRow, TPoint{StringGrid1->Col(), StringGrid1->Row()});
    });
    StringGrid1->OnBackKey = play([this] { return Game.Back(); });
    StringGrid1->OnCellTextChanged = [this] { Apply(Game.BoardEdited()); };
    FRefusedMark->setSingleShot(true);
    FRefusedMark->setInterval(700);
    connect(FRefusedMark, &QTimer::timeout, this, [this] {
        FRefusedSquare = TPoint{-1, -1};
        StringGrid1->update();
    });
    // The result lines are data, read left to right whatever the layout's
    // direction (Qt's -reverse, a right-to-left language).
    ListBox1->setLayoutDirection(Qt::LeftToRight);
    OnClick(SearchBtn, &TForm1::SearchBtnClick);
    OnClick(ResetBtn, &TForm1::ResetBtnClick);
    OnClick(NewBtn, &TForm1::NewBtnClick);
    OnClick(PrintBtn, &TForm1::PrintBtnClick);
    AddBoardTransfer();

    // The commands' keys, from the command table. Each button's key is its
    // own shortcut: it presses the button, does nothing while the button is
    // disabled, and screen readers name it with the button. Ctrl+Q closes
    // the window as its close button does.
    SearchBtn->setShortcut(KeysOf(TCommand::Search).front());
    ResetBtn->setShortcut(KeysOf(TCommand::Reset).front());
    NewBtn->setShortcut(KeysOf(TCommand::NewBoard).front());
    PrintBtn->setShortcut(KeysOf(TCommand::PrintGrid).front());
    // Escape finishes a search, or clears the player's path; the other
    // commands' keys are those of their menu items.
    AddCommandKeys(TCommand::FinishOrClear, [this](QObject*) { Apply(Game.Escape()); });
    AddMenus();
    // The layout at the size it was last shown at.
    TakePlaces();

    // Centred on the screen when first shown (poScreenCenter).
    new TScreenCentre(*this);
    // The game is kept also when the program ends without a close.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] { KeepGame(); });
}

void TForm1::OnClick(QAbstractButton* Button, void (TForm1::*Handler)(QObject*))
{
    // A button's key presses it a moment later; a command that has been
    // disabled meanwhile does not run.
    connect(Button, &QAbstractButton::clicked, this, [this, Button, Handler] {
        if (Button->isEnabled())
            TApplication::Instance().Run([&] { (this->*Handler)(Button); });
    });
}

QAction* TForm1::AddCommandKeys(TCommand Command, std::function<void(QObject* Sender)> Run)
{
    auto* action = new QAction(this); // owned by the window
    RunOnKeys(*action, Command, std::move(Run));
    addAction(action);
    return action;
}

void TForm1::RunOnKeys(QAction& Action, TCommand Command, std::function<void(QObject* Sender)> Run)
{
    Action.setShortcuts(KeysOf(Command));
    Action.setShortcutContext(Qt::WindowShortcut);
    connect(&Action, &QAction::triggered, this, [action = &Action, Run = std::move(Run)] {
        TApplication::Instance().Run([&] { Run(action); });
    });
}

bool TForm1::event(QEvent* Event)
{
    // The window's first activation. A Wayland compositor may never activate
    // a new window (it guards against focus stealing), so being shown on
    // screen, not minimised, counts as well: whichever comes first, once.
    const bool shown = (Event->type() == QEvent::Show || Event->type() == QEvent::WindowStateChange) &&
                       isVisible() && !isMinimized();
    if ((Event->type() == QEvent::WindowActivate || shown) && !FActivated) {
        FActivated = true;
        TApplication::Instance().Run([this] { FormActivate(this); });
    }
    // While a box of the window asks something, the keys are the box's: a
    // click on the window (which a window manager would answer so) passes
    // them back to it.
    if (Event->type() == QEvent::WindowActivate) {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != this && modal->parentWidget() && modal->parentWidget()->window() == this)
            QMetaObject::invokeMethod(
                modal, [modal] { modal->activateWindow(); }, Qt::QueuedConnection);
    }
    return QMainWindow::event(Event);
}

TForm1::~TForm1()
{
    // The searches' threads end before the game they read.
    FSearch->Stop();
    FLength->Stop();
}

void TForm1::closeEvent(QCloseEvent* Event)
{
    // A search is abandoned: the window closes at once.
    Apply(Game.AbandonSearch());
    KeepGame();
    Event->accept();
}

void TForm1::KeepGame()
{
    // Once the window has shown a board.
    if (FActivated)
        FStore.KeepGame(Game.Kept());
}

void TForm1::ShowStatistics() { OpenStatisticsWindow(FStore, *this); }

void TForm1::FormActivate(QObject*)
{
    FRandom.seed(static_cast<std::mt19937::result_type>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    // The built-in board, unless the program was started with a numbered
    // board or a board file that can be read, or, started with neither, a
    // game was kept at the last close; each is shown once.
    const bool startFile = !FStartBoardFile.isEmpty();
    if (FStartSeed) {
        const std::uint32_t seed = *std::exchange(FStartSeed, std::nullopt);
        Apply(Game.StartBoard(DealtBoard(seed), seed));
    } else if (!OpenStartBoardFile()) {
        const std::optional<TSavedGame> kept = startFile ? std::nullopt : FStore.KeptGame();
        Apply(kept ? Game.Restore(*kept) : Game.StartBoard(DefaultBoard));
    }
}

void TForm1::StringGrid1DrawCell(TCanvas& Canvas, int ACol, int ARow, TRect Rect, TGridDrawState State)
{
    TBoardMarks marks;
    marks.Refused = FRefusedSquare;
    marks.Flash = FFlash;
    PaintBoardCell(Canvas, Game, TPoint{ACol, ARow}, Rect, State, marks);
}

void TForm1::Apply(const TGame::TUpdate& Update)
{
    switch (Update.Request) {
    case TGame::TRequest::StartSearch: {
        FSearchRun = std::make_unique<TSearchRun>(*this);
        const unsigned search = Game.SearchNumber();
        try {
            FSearch->Start(
                Game.Board(), SearchJobs(), true,
                [this, search](const TSearchRecord& Record) { RecordFound(search, Record); },
                [this, search](const TSearchThread::TEnd& End) { SearchEnded(search, End); });
        } catch (const ESearchNotStarted&) {
            Game.SearchFailed(search);
            FSearchRun.reset();
            throw std::runtime_error(GameText({{TMessageId::SearchNotStarted, {}}}).toStdString());
        } catch (...) {
            Game.SearchFailed(search);
            FSearchRun.reset();
            throw;
        }
        break;
    }
    case TGame::TRequest::FinishSearch:
        FSearch->Finish();
        break;
    case TGame::TRequest::StopSearch:
        FSearch->Stop();
        break;
    case TGame::TRequest::AskSolution:
        AskSolution();
        break;
    case TGame::TRequest::None:
        break;
    }
    if (!Game.Searching())
        FSearchRun.reset();
    if (Update.SearchLength || Game.LengthWanted()) {
        // Beside the window, in the background; only its end is taken, and
        // only for the board that is still on show. Where the system gives
        // it no thread, the game wants it again at the next event.
        const unsigned board = Game.BoardSerial();
        try {
            FLength->Start(Game.Board(), SearchJobs(), false, nullptr,
                           [this, board](const TSearchThread::TEnd& End) { LengthFound(board, End); });
            Game.LengthStarted(board);
        } catch (const ESearchNotStarted&) {
            Game.LengthNotStarted(board);
        }
    }
    if (Update.Refused) {
        FRefusedSquare = *Update.Refused;
        FRefusedMark->start();
    }
    if (!Update.Cells.empty() || Update.Refused)
        StringGrid1->Invalidate();
    if (Update.Current)
        StringGrid1->SetCurrentCell(Update.Current->X, Update.Current->Y);
    if (Update.ListChanged) {
        // The lines in one go: screen readers hear of one change of the list.
        // The header in the window's language; the lines of squares are
        // numbers, and the copied list keeps the solver's English header.
        QStringList lines;
        for (const std::string& line : Game.ListLines())
            lines << (line == RecordHeader ? tr("Longest path: (Column, Row), Value") : QString::fromStdString(line));
        ListBox1->clear();
        ListBox1->addItems(lines);
    }
    BoardPanel->setText(GameText(Game.NumberText()));
    PlayPanel->setText(GameText(Game.Panel()));
    ClockPanel->setText(Game.ClockShown() ? QString::fromStdString(ClockText(Game.ElapsedMs())) : QString());
    if (Game.ClockRunning() && !FClockTick->isActive())
        FClockTick->start();
    if (!Update.Notice.empty())
        FAnnouncer->Say(GameText(Update.Notice));
    // The game taken up again, or another board: the win's box and its
    // flash go.
    if (!Game.Over()) {
        if (FWinBox)
            FWinBox->close();
        FFlash = false;
    }
    if (Update.Won) {
        // A win without a shown solution counts in the statistics at once.
        if (!Game.SolutionSeen())
            FStore.RecordWin(Game.Number(), Game.ElapsedMs(), Game.HintsUsed());
        ShowWin();
    }
}

void TForm1::ShowWin()
{
    // One flash of the path, unless the desktop asks for no animation.
    if (style()->styleHint(QStyle::SH_Widget_Animation_Duration, nullptr, this) > 0) {
        FFlash = true;
        StringGrid1->Invalidate();
        FFlashOff->start();
    }
    // The next board, or stay with this one: asked beside the window, which
    // goes on answering meanwhile.
    if (FWinBox)
        FWinBox->close();
    QString text = GameText(Game.Panel());
    if (const std::optional<std::uint32_t> number = Game.Number())
        if (const std::optional<std::int64_t> best = FStore.BestMs(*number))
            text += QLatin1Char('\n') + tr("Best time for board %1: %2")
                                            .arg(QString::number(*number), QString::fromStdString(ClockText(*best)));
    auto* box = new QMessageBox(QMessageBox::Information, windowTitle(), text, QMessageBox::NoButton,
                                this); // owned by the window until it closes
    box->setObjectName(QStringLiteral("WinBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* next = box->addButton(tr("Next board"), QMessageBox::AcceptRole);
    box->addButton(tr("Stay"), QMessageBox::RejectRole);
    box->setDefaultButton(next);
    box->setModal(false);
    // At the bottom left of the window, below the board and clear of its
    // path.
    box->adjustSize();
    const QWidget* client = centralWidget();
    box->move(client->mapToGlobal(QPoint(0, std::max(StringGrid1->geometry().bottom() + 4,
                                                     client->height() - box->height()))));
    connect(box, &QMessageBox::buttonClicked, this, [this, next](const QAbstractButton* Button) {
        if (Button == next && NewBtn->isEnabled())
            TApplication::Instance().Run([this] { NewBtnClick(NewBtn); });
    });
    FWinBox = box;
    box->show();
}

void TForm1::SearchBtnClick(QObject*) { Apply(Game.Search()); }

void TForm1::AskSolution()
{
    // Asked beside the window, which goes on answering meanwhile; a yes
    // searches the board then on show, if no search has started since.
    auto* box = new QMessageBox(QMessageBox::Question, tr("Show Solution"), GameText({{TMessageId::AskSolution, {}}}),
                                QMessageBox::Yes | QMessageBox::No, this); // owned by the window until it closes
    box->setObjectName(QStringLiteral("AskSolutionBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    // The answers say what they do; Escape and Enter keep playing.
    box->button(QMessageBox::Yes)->setText(tr("Show the solution"));
    box->button(QMessageBox::No)->setText(tr("Keep playing"));
    box->setDefaultButton(QMessageBox::No);
    box->setEscapeButton(QMessageBox::No);
    box->setModal(true);
    const unsigned board = Game.BoardSerial();
    connect(box, &QMessageBox::finished, this, [this, board](int Answer) {
        if (Answer == QMessageBox::Yes && board == Game.BoardSerial())
            TApplication::Instance().Run([this] { Apply(Game.Search(true)); });
    });
    box->open();
    // The keys go to the question at once, with a window manager or without.
    box->activateWindow();
}

void TForm1::RecordFound(unsigned Search, const TSearchRecord& Record)
{
    Apply(Game.SearchRecord(Search, Record));
    if (Game.Phase() != TGame::TPhase::Searching || Search != Game.SearchNumber())
        return;
    // The search holds until the record has been on show for a second.
    TApplication::Instance().After(1000, *this, [this, Search] {
        if (Search == Game.SearchNumber() && Game.Phase() == TGame::TPhase::Searching)
            FSearch->Release();
    });
}

void TForm1::SearchEnded(unsigned Search, const TSearchThread::TEnd& End)
{
    if (End.Error) {
        Apply(Game.SearchFailed(Search));
        std::rethrow_exception(End.Error);
    }
    Apply(Game.SearchEnded(Search, End.Final));
}

void TForm1::FinishSearch() { Apply(Game.Escape()); }

void TForm1::LengthFound(unsigned Board, const TSearchThread::TEnd& End)
{
    if (End.Error)
        return; // the player simply has no target
    Apply(Game.LengthFound(Board, End.Final.SquareCount()));
}

void TForm1::ResetBtnClick(QObject*) { Apply(Game.Reset()); }

void TForm1::NewBtnClick(QObject*)
{
    // A fresh number, and the board dealt from it as the solver's
    // --random --seed N deals it.
    const auto number = static_cast<std::uint32_t>(FRandom());
    ShowNewBoard(DealtBoard(number), number);
}

void TForm1::ShowNewBoard(const TBoardValues& Values, std::optional<std::uint32_t> Number,
                          std::optional<TGrade> Grade)
{
    Apply(Game.NewBoard(Values, Number, Grade));
}

void TForm1::PrintBtnClick(QObject*)
{
    TPrinter Printer;
    const int pageWidth = Printer.PageWidth();
    TPrintJob job(Printer);
    PaintSheet(Printer.Painter(), pageWidth);
    job.Finish();
}

void TForm1::PaintSheet(QPainter& Painter, int PageWidth) const
{
    // The sheet is the same at every size of the window.
    StringGrid1->PaintTo(Painter, 10, 10, SheetLayout(PageWidth, FGridCell));
}

void TForm1::HelpClick()
{
    QMessageBox box(QMessageBox::Information, tr("Dravosh Paths: how to play"),
                    tr("Find the longest path through the board: it moves one square at a time, "
                       "horizontally or vertically, never diagonally, and never visits two squares "
                       "holding the same number."),
                    QMessageBox::Ok, this);
    // The keys as the command table has them, in the user's language.
    // The keys of the board itself, then the window's commands.
    const auto lines = [](bool BoardKeys) {
        QString text;
        for (const TCommandInfo& info : Commands()) {
            // Those without a key are in the menus alone.
            if (info.BoardKey != BoardKeys || info.Keys.empty())
                continue;
            QStringList keys;
            for (const QKeySequence& key : KeysOf(info))
                keys << key.toString(QKeySequence::NativeText);
            //: One line of the help: the keys, then what they do.
            text += tr("%1: %2").arg(keys.join(QStringLiteral(", ")),
                                     QCoreApplication::translate("TForm1", info.Help)) +
                    QLatin1Char('\n');
        }
        return text;
    };
    const QString board = lines(true);
    const QString commands = lines(false);
    box.setInformativeText(
        tr("Trace your own path: click a square to start, then click or drag over its neighbours. "
           "A click on the end of your path takes it back, a click on an earlier square cuts back to it, "
           "a click elsewhere starts anew. The status bar says how long your path is and how long the "
           "longest one is.") +
        QStringLiteral("\n\n") + tr("Keys on the board:") + QLatin1Char('\n') + board + QLatin1Char('\n') +
        tr("Commands:") + QLatin1Char('\n') + commands.trimmed());
    box.exec();
}

void TForm1::SetStartSeed(std::uint32_t Seed) { FStartSeed = Seed; }

// ---- Boards in and out ----

void TForm1::AddBoardTransfer()
{
    // (Copy, paste and saving the sheet are menu items, AddMenus.)
    setAcceptDrops(true);
    Memo1->installEventFilter(this);
    // The memo takes dropped text as it is; a dropped board file is the
    // window's.
    new TMemoDrop(
        *Memo1, [this] { return !Searching(); }, [this](const QByteArray& File) { OpenDroppedFile(File); });
}

void TForm1::SetCommandsEnabled(bool Enabled)
{
    SearchBtn->setEnabled(Enabled);
    ResetBtn->setEnabled(Enabled);
    NewBtn->setEnabled(Enabled);
    for (const auto& [command, action] : FMenuCommands)
        action->setEnabled(Enabled || CommandInfo(command).DuringSearch);
}

void TForm1::SetStartBoardFile(const QByteArray& FileName) { FStartBoardFile = FileName; }

bool TForm1::OpenStartBoardFile()
{
    if (FStartBoardFile.isEmpty())
        return false;
    const QByteArray file = std::exchange(FStartBoardFile, QByteArray());
    try {
        Apply(Game.StartBoard(ReadBoardFile(file)));
        return true;
    } catch (const EBoardFileError& e) {
        // Said once the window is up: before that, standard error may still
        // be kept quiet, and the box would come before the window.
        const std::string message = e.what();
        QMetaObject::invokeMethod(
            this,
            [message] {
                UseParentConsole();
                std::fprintf(stderr, "dravoshpaths: %s\n", message.c_str());
                std::fflush(stderr);
                TApplication::Instance().ShowException(std::runtime_error(message));
            },
            Qt::QueuedConnection);
        return false;
    }
}

void TForm1::OpenBoardFile(const QByteArray& FileName) { ShowNewBoard(ReadBoardFile(FileName)); }

void TForm1::OpenDroppedFile(const QByteArray& FileName)
{
    // Opened once the drop is over, so that the program the file came from
    // is not kept waiting while a message box is open.
    QMetaObject::invokeMethod(
        this, [this, FileName] { TApplication::Instance().Run([&] { OpenBoardFile(FileName); }); },
        Qt::QueuedConnection);
}

void TForm1::PasteBoard(QObject*) { ShowNewBoard(ClipboardBoard()); }

void TForm1::CopyBoard(QObject*) { PutOnClipboard(CopyText(Game)); }

void TForm1::SaveSheetClick(QObject*)
{
    const QString file = FSheetFolder.AskFileName(*this);
    if (!file.isEmpty())
        WriteSheetPdf(file);
}

void TForm1::WriteSheetPdf(const QString& FileName)
{
    ::WriteSheetPdf(FileName, [this](QPainter& Painter, int PageWidth) { PaintSheet(Painter, PageWidth); });
}

bool TForm1::IsMemoOwnKey(const QKeyEvent& Key) const
{
    // A key that types text is the memo's (H, the hint's key, too).
    const Qt::KeyboardModifiers typing = Key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (typing == Qt::NoModifier && !Key.text().isEmpty() && Key.text().at(0).isPrint())
        return true;
    const QKeySequence key(Key.keyCombination());
    return std::any_of(FMemoOwnKeys.begin(), FMemoOwnKeys.end(),
                       [&](const QAction* Action) { return Action->shortcuts().contains(key); });
}

void TForm1::dragEnterEvent(QDragEnterEvent* Event)
{
    if (Searching() || DroppedBoardFile(Event->mimeData()).isEmpty())
        Event->ignore();
    else
        Event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* Event)
{
    const QByteArray file = DroppedBoardFile(Event->mimeData());
    if (Searching() || file.isEmpty()) {
        Event->ignore();
        return;
    }
    Event->acceptProposedAction();
    OpenDroppedFile(file);
}

bool TForm1::eventFilter(QObject* Watched, QEvent* Event)
{
    // The key goes to the memo instead of the window's shortcut.
    if (Event->type() == QEvent::ShortcutOverride && Watched == Memo1 &&
        IsMemoOwnKey(*static_cast<QKeyEvent*>(Event))) {
        Event->accept();
        return true;
    }
    return QMainWindow::eventFilter(Watched, Event);
}
