// The main window's start-up, grid drawing, commands and result list.
#include "U_Dravoshpaths.h"

#include "ParallelSearch.h"
#include "RecordText.h"
#include "TPrinter.h"
#include "TScreenCentre.h"

#include <QPainter>

#include <QCloseEvent>
#include <QFont>
#include <QKeySequence>
#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QShortcut>
#include <QTimer>

#include <chrono>
#include <exception>
#include <utility>

namespace {

// "N squares", or "1 square".
QString Squares(int Count)
{
    return Count == 1 ? TForm1::tr("1 square") : TForm1::tr("%1 squares").arg(Count);
}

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
        // order); elsewhere the focus stays.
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
    void SetCommandsEnabled(bool Enabled)
    {
        FForm.SearchBtn->setEnabled(Enabled);
        FForm.ResetBtn->setEnabled(Enabled);
        FForm.NewBtn->setEnabled(Enabled);
        FForm.SetBoardTransferEnabled(Enabled);
    }
    TForm1& FForm;
    const TScreenCursor FHourglass;
};

TForm1::TForm1(QWidget* Parent)
    : QMainWindow(Parent), FRefusedMark(new QTimer(this)), PlayPanel(new QLabel(this)), BoardPanel(new QLabel(this)),
      FAnnouncer(new TAnnouncer(*this)) // all owned by the window
{
    setupUi(this);
    // At the left of the status bar, what the player's path comes to; the
    // credit keeps the rest.
    PlayPanel->setObjectName(QStringLiteral("PlayPanel"));
    PlayPanel->setFixedWidth(225);
    StatusBar1->addWidget(PlayPanel);
    // Beside it the random board's number, which deals it again.
    BoardPanel->setObjectName(QStringLiteral("BoardPanel"));
    BoardPanel->setFixedWidth(95);
    StatusBar1->addWidget(BoardPanel);
    StatusBar1->addWidget(StatusPanel, 1);
    // The status bar stands outside the client area, whose style sheet gives
    // the controls the window's font; it takes the same font, not the
    // system's (a style sheet of its own would cut it off the palette).
    QFont statusFont(QStringLiteral("MS Sans Serif"));
    statusFont.setPixelSize(11);
    StatusBar1->setFont(statusFont);
    // The grid shows the model's numbers.
    StringGrid1->SetCells(&Model);
    StringGrid1->OnDrawCell = [this](TCanvas& Canvas, int ACol, int ARow, TRect Rect, TGridDrawState State) {
        StringGrid1DrawCell(Canvas, ACol, ARow, Rect, State);
    };
    // Screen readers hear where a cell lies on the record path.
    StringGrid1->OnCellPathStep = [this](int ACol, int ARow) { return Model.Record.Step(ACol, ARow); };
    StringGrid1->OnPathSquareCount = [this] { return Model.Record.SquareCount(); };
    StringGrid1->OnCellPlayerStep = [this](int ACol, int ARow) { return Model.Player.StepOf(TPoint{ACol, ARow}); };
    StringGrid1->OnPlayerSquareCount = [this] { return Model.Player.Size(); };
    // The player's moves on the board.
    const auto run = [](auto Handler) {
        return [Handler](auto... Args) { TApplication::Instance().Run([&] { Handler(Args...); }); };
    };
    StringGrid1->OnCellActivate = run([this](int ACol, int ARow) { PlayCellActivate(ACol, ARow); });
    StringGrid1->OnCellPress = run([this](int ACol, int ARow) { PlayCellPress(ACol, ARow); });
    StringGrid1->OnCellDrag = run([this](int ACol, int ARow) { PlayCellDrag(ACol, ARow); });
    StringGrid1->OnCellRelease = run([this] { PlayCellRelease(); });
    StringGrid1->OnStepKey = run([this](int DCol, int DRow) { PlayStep(DCol, DRow); });
    StringGrid1->OnBackKey = run([this] { PlayBack(); });
    StringGrid1->OnCellTextChanged = [this] { BoardChanged(); };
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

    // The commands' keys, as desktop games have them. Each button's key is
    // its own shortcut: it presses the button, does nothing while the button
    // is disabled, and screen readers name it with the button. Ctrl+Q closes
    // the window as its close button does; Escape finishes a search.
    SearchBtn->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    ResetBtn->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    NewBtn->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    PrintBtn->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this), &QShortcut::activated, this,
            &QWidget::close); // the shortcut is owned by the window
    // Escape finishes a search, or clears the player's path; undo and redo
    // the path's changes (in the memo the keys are its own); F1 helps.
    AddCommandKeys({QKeySequence(Qt::Key_Escape)}, [this](QObject*) { EscapeKey(); });
    FMemoOwnKeys << AddCommandKeys({QKeySequence(Qt::CTRL | Qt::Key_Z)}, [this](QObject*) { PlayUndo(); })
                 << AddCommandKeys({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
                                   [this](QObject*) { PlayRedo(); });
    AddCommandKeys({QKeySequence(Qt::Key_F1)}, [this](QObject*) { HelpClick(); });

    // Centred on the screen when first shown (poScreenCenter).
    new TScreenCentre(*this);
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

QAction* TForm1::AddCommandKeys(const QList<QKeySequence>& Keys, std::function<void(QObject* Sender)> Command)
{
    auto* action = new QAction(this); // owned by the window
    action->setShortcuts(Keys);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, [action, Command = std::move(Command)] {
        TApplication::Instance().Run([&] { Command(action); });
    });
    addAction(action);
    return action;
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
    return QMainWindow::event(Event);
}

TForm1::~TForm1()
{
    // The searches' threads end before the window they report to.
    FSearch.Stop();
    FTarget.Stop();
}

void TForm1::closeEvent(QCloseEvent* Event)
{
    // A search is abandoned: the window closes at once.
    if (Searching()) {
        FSearch.Stop();
        EndSearchRun();
    }
    Event->accept();
}

void TForm1::FormActivate(QObject*)
{
    FRandom.seed(static_cast<std::mt19937::result_type>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    // The built-in board, unless the program was started with a numbered
    // board or a board file that can be read; each is shown once.
    LoadDefaultBoard(Model);
    if (FStartSeed) {
        const std::uint32_t seed = *std::exchange(FStartSeed, std::nullopt);
        DealBoard(Model, seed);
        BoardChanged(seed);
    } else if (!OpenStartBoardFile()) {
        BoardChanged();
    }
    StringGrid1->Invalidate();
}

void TForm1::StringGrid1DrawCell(TCanvas& Canvas, int ACol, int ARow, TRect Rect, TGridDrawState State)
{
    Canvas.Brush.Color = clWhite;
    if (Model.Record.Step(ACol, ARow) > 0)
        Canvas.Brush.Color = clSilver;
    Canvas.FillRect(Rect);
    const TPoint square{ACol, ARow};

    // A refused square, for a moment, on the screen.
    if (State.OnScreen && square == FRefusedSquare) {
        Canvas.Pen.Color = clRefused;
        Canvas.Pen.Width = Canvas.Scaled(2);
        const int inset = Canvas.Scaled(2);
        Canvas.Line(Rect.Left + inset, Rect.Top + inset, Rect.Right - inset, Rect.Bottom - inset);
        Canvas.Line(Rect.Left + inset, Rect.Bottom - inset, Rect.Right - inset, Rect.Top + inset);
    }

    // Two pixels in from the corner; on paper two of the enlarged pixels.
    const int offset = Canvas.Scaled(2);
    Canvas.TextOut(Rect.Left + offset, Rect.Top + offset, QString::fromStdString(Model.CellText(ACol, ARow)));

    // The player's path, over the number's background: a line from square
    // to square through the same point of each, near the lower right corner,
    // clear of the number (written from the top-left corner); drawn in this
    // cell as the halves towards the squares before and after it, with a dot
    // at its start and a ring at its end.
    const int step = Model.Player.StepOf(square);
    if (step > 0) {
        const std::vector<TPoint>& path = Model.Player.Squares();
        const int width = Rect.Right - Rect.Left;
        const int height = Rect.Bottom - Rect.Top;
        const int x = Rect.Left + width * 20 / 24;
        const int y = Rect.Top + height * 20 / 24;
        Canvas.Pen.Color = clPlayerPath;
        Canvas.Pen.Width = Canvas.Scaled(3);
        for (const int neighbour : {step - 2, step}) {
            if (neighbour < 0 || neighbour >= static_cast<int>(path.size()))
                continue;
            const TPoint other = path[static_cast<std::size_t>(neighbour)];
            // Half-way to the other square's point: the edge between them.
            Canvas.Line(x, y, x + (other.X - ACol) * (width + 1) / 2, y + (other.Y - ARow) * (height + 1) / 2);
        }
        if (step == 1) {
            Canvas.Brush.Color = clPlayerPath;
            Canvas.Circle(x, y, Canvas.Scaled(3), true);
        }
        if (step == static_cast<int>(path.size()) && step > 1) {
            Canvas.Pen.Width = Canvas.Scaled(2);
            Canvas.Circle(x, y, Canvas.Scaled(4), false);
        }
    }
}

template <class TReport>
std::function<void(const TReport&)> TForm1::OnWindow(unsigned TForm1::*Counter,
                                                     void (TForm1::*Handler)(const TReport&))
{
    // The search reports on its own thread; the window takes each report on
    // its own, and drops those of a search that is no longer its.
    const unsigned number = this->*Counter;
    return [this, Counter, number, Handler](const TReport& Report) {
        QMetaObject::invokeMethod(
            this,
            [this, Counter, number, Handler, Report] {
                if (number == this->*Counter)
                    TApplication::Instance().Run([&] { (this->*Handler)(Report); });
            },
            Qt::QueuedConnection);
    };
}

void TForm1::SearchBtnClick(QObject*)
{
    FSearchRun = std::make_unique<TSearchRun>(*this);
    FSearchNote = tr("Search running");
    ShowPlayPanel();
    // The old record's trail leaves the board at its next repaint; its lines
    // stay in the list until the first new record replaces them.
    Model.Record.MaxDepth = 0;
    ++FSearchNumber;
    const auto onRecord = OnWindow(&TForm1::FSearchNumber, &TForm1::FoundRecord);
    const auto onEnd = OnWindow(&TForm1::FSearchNumber, &TForm1::SearchEnded);
    try {
        FSearch.Start(Model.Board, SearchJobs(), true, onRecord, onEnd);
    } catch (...) {
        EndSearchRun();
        throw;
    }
}

void TForm1::FoundRecord(const TSearchThread::TRecord& Record)
{
    Model.Record = Record;
    ShowRecord();
    if (FSearchRun->Finishing)
        return;
    // The search holds until the record has been on show for a second.
    const unsigned number = FSearchNumber;
    TApplication::Instance().After(1000, *this, [this, number] {
        if (number == FSearchNumber)
            FSearch.Release();
    });
}

void TForm1::ShowRecord()
{
    // The lines in one go: screen readers hear of one change of the list.
    QStringList lines;
    for (const std::string& line : RecordLines(Model.Board, Model.Record.BestPath, Model.Record.MaxDepth))
        lines << QString::fromStdString(line);
    ListBox1->clear();
    ListBox1->addItems(lines);
    StringGrid1->Invalidate();
    FAnnouncer->Say(tr("Longest path so far: %1 squares").arg(Model.Record.SquareCount()));
}

void TForm1::FinishSearch()
{
    if (!Searching() || FSearchRun->Finishing)
        return;
    FSearchRun->Finishing = true;
    FSearch.Finish();
}

void TForm1::SearchEnded(const TSearchThread::TEnd& End)
{
    FSearch.Stop(); // its thread has ended: joined
    if (End.Error) {
        EndSearchRun();
        std::rethrow_exception(End.Error);
    }
    // After Escape the records it skipped end in the final one.
    if (End.Final.MaxDepth > Model.Record.MaxDepth) {
        Model.Record = End.Final;
        ShowRecord();
    }
    EndSearchRun();
    QString finished = End.Final.MaxDepth > 0
        ? tr("Search finished: the longest path has %1 squares").arg(PathSquares(End.Final.MaxDepth))
        : tr("Search finished: no path found");
    // The panel says it in fewer words, to fit.
    FSearchNote = End.Final.MaxDepth > 0 ? tr("Search found %1").arg(Squares(PathSquares(End.Final.MaxDepth)))
                                         : tr("Search found no path");
    if (!Model.Player.Empty()) {
        finished += tr("; yours has %1").arg(Model.Player.Size());
        FSearchNote += tr("; yours has %1").arg(Model.Player.Size());
    }
    ShowPlayPanel();
    FAnnouncer->Say(finished);
}

void TForm1::EndSearchRun()
{
    ++FSearchNumber; // what is still on its way is dropped
    FSearchRun.reset();
}

void TForm1::ResetBtnClick(QObject*)
{
    Model.Record.MaxDepth = 0;
    Model.Player.Reset();
    FRefusal = {};
    FSearchNote.clear();
    ShowPlayPanel();
    StringGrid1->Invalidate();
    ListBox1->clear();
    FAnnouncer->Say(tr("Result cleared"));
}

void TForm1::NewBtnClick(QObject* Sender)
{
    // A fresh number, and the board dealt from it as the solver's
    // --random --seed N deals it.
    const auto number = static_cast<std::uint32_t>(FRandom());
    DealBoard(Model, number);
    ShowNewBoard(Sender, number);
}

void TForm1::ShowNewBoard(QObject* Sender, std::optional<std::uint32_t> Number)
{
    BoardChanged(Number);
    ResetBtnClick(Sender);
    // One notice for the whole board, heard instead of what Reset says.
    FAnnouncer->Say(tr("New board"));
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
    StringGrid1->PaintTo(Painter, 10, 10, SheetLayout(PageWidth, StringGrid1->DefaultColWidth()));
}

// ---- Play ----


void TForm1::ShowBoardNumber(std::optional<std::uint32_t> Number)
{
    FBoardNumberShown = Number;
    BoardPanel->setText(Number ? tr("Board %1").arg(*Number) : QString());
}

void TForm1::BoardChanged(std::optional<std::uint32_t> Number)
{
    ShowBoardNumber(Number);
    Model.Player.Reset();
    FRefusal = {};
    FSearchNote.clear();
    StartTargetSearch();
    ShowPlayPanel();
}

void TForm1::StartTargetSearch()
{
    FTargetSquares = 0;
    ++FBoardNumber;
    // Beside the window on every core; only its end is taken, and only for
    // the board that is still on show.
    FTarget.Start(Model.Board, SearchJobs(), false, nullptr, OnWindow(&TForm1::FBoardNumber, &TForm1::TargetFound));
}

void TForm1::TargetFound(const TSearchThread::TEnd& End)
{
    if (End.Error)
        return; // the player simply has no target
    FTargetSquares = End.Final.MaxDepth > 0 ? PathSquares(End.Final.MaxDepth) : 1;
    ShowPlayPanel();
    if (PlayerFoundLongest())
        FAnnouncer->Say(tr("You found a longest path: %1").arg(Squares(FTargetSquares)));
}

bool TForm1::PlayerFoundLongest() const
{
    return FTargetSquares > 0 && Model.Player.Size() == FTargetSquares;
}

void TForm1::ShowPlayPanel()
{
    QString text;
    const int squares = Model.Player.Size();
    if (!FSearchNote.isEmpty())
        text = FSearchNote;
    else if (FRefusal.Reason == TRefusal::TReason::ValueOnPath)
        text = tr("%1 is already on your path").arg(FRefusal.Value);
    else if (FRefusal.Reason == TRefusal::TReason::NotNextToEnd)
        text = tr("Not next to the end of your path");
    else if (PlayerFoundLongest())
        text = tr("You found a longest path: %1").arg(Squares(FTargetSquares));
    else if (squares > 0 && FTargetSquares > 0)
        text = tr("Your path: %1 of %2").arg(squares).arg(Squares(FTargetSquares));
    else if (squares > 0)
        text = tr("Your path: %1").arg(Squares(squares));
    else if (FTargetSquares > 0)
        text = tr("Longest path: %1").arg(Squares(FTargetSquares));
    PlayPanel->setText(text);
}

void TForm1::PlayerPathChanged(const std::vector<TPoint>& Before, const TRefusal& Refusal, TPoint Square)
{
    FRefusal = Refusal;
    FSearchNote.clear();
    if (Refusal) {
        FRefusedSquare = Square;
        FRefusedMark->start();
    }
    StringGrid1->Invalidate();
    ShowPlayPanel();
    // One notice for each change.
    const std::vector<TPoint>& after = Model.Player.Squares();
    if (Refusal) {
        FAnnouncer->Say(PlayPanel->text());
    } else if (after != Before) {
        if (PlayerFoundLongest())
            FAnnouncer->Say(tr("You found a longest path: %1").arg(Squares(FTargetSquares)));
        else if (after.empty())
            FAnnouncer->Say(tr("Your path cleared"));
        else if (after.size() > Before.size())
            FAnnouncer->Say(tr("Your path: %1, %2 added")
                                .arg(Squares(static_cast<int>(after.size())))
                                .arg(Model.Board[after.back().X][after.back().Y]));
        else
            FAnnouncer->Say(tr("Your path: %1").arg(Squares(static_cast<int>(after.size()))));
    }
}

void TForm1::ChangePlayerPath(const std::function<TRefusal()>& Change, TPoint Square)
{
    if (!CanPlay())
        return;
    const std::vector<TPoint> before = Model.Player.Squares();
    const TRefusal refusal = Change();
    PlayerPathChanged(before, refusal, Square);
}

void TForm1::PlayCellActivate(int ACol, int ARow)
{
    const TPoint square{ACol, ARow};
    ChangePlayerPath([&] { return Model.Player.Click(Model.Board, square); }, square);
}

void TForm1::PlayCellPress(int ACol, int ARow)
{
    FDrag = TDrag{};
    if (!CanPlay())
        return;
    FDrag.Active = true;
    const TPoint square{ACol, ARow};
    // A press on the end removes it only if the pointer does not move on:
    // a drag from the end goes on from there.
    FDrag.PressedEnd = !Model.Player.Empty() && Model.Player.Squares().back() == square;
    if (!FDrag.PressedEnd)
        PlayCellActivate(ACol, ARow);
    // A press on the end changes nothing: a refusal still said is an earlier
    // move's, and does not stop this drag.
    FDrag.Stopped = !FDrag.PressedEnd && FRefusal;
}

void TForm1::PlayCellDrag(int ACol, int ARow)
{
    const TPoint square{ACol, ARow};
    // Over another square of the path than the one before the end, nothing
    // changes.
    if (!FDrag.Active || FDrag.Stopped || (Model.Player.StepOf(square) > 0 && !IsStepBack(square)))
        return;
    FDrag.Moved = true;
    ChangePlayerPath([&] { return StepTo(square); }, square);
    FDrag.Stopped = static_cast<bool>(FRefusal);
}

void TForm1::PlayCellRelease()
{
    const TDrag drag = std::exchange(FDrag, TDrag{});
    if (drag.Active && drag.PressedEnd && !drag.Moved)
        PlayBack();
}

bool TForm1::IsStepBack(TPoint Square) const
{
    const std::vector<TPoint>& squares = Model.Player.Squares();
    return squares.size() >= 2 && squares[squares.size() - 2] == Square;
}

TRefusal TForm1::StepTo(TPoint Square)
{
    // Back onto the square before the end takes the end away.
    if (IsStepBack(Square)) {
        Model.Player.RemoveLast();
        return {};
    }
    return Model.Player.Extend(Model.Board, Square);
}

void TForm1::PlayStep(int DCol, int DRow)
{
    // From the path's end, or from the current cell where there is no path.
    const bool start = Model.Player.Empty();
    const TPoint from = start ? TPoint{StringGrid1->Col(), StringGrid1->Row()} : Model.Player.Squares().back();
    const TPoint next{from.X + DCol, from.Y + DRow};
    ChangePlayerPath(
        [&] {
            if (start)
                Model.Player.Start(from);
            return InRange(next.X) && InRange(next.Y) ? StepTo(next) : TRefusal{};
        },
        next);
    // The current cell goes with the path's end.
    if (!Model.Player.Empty())
        StringGrid1->SetCurrentCell(Model.Player.Squares().back().X, Model.Player.Squares().back().Y);
}

void TForm1::PlayBack()
{
    ChangePlayerPath([this] { Model.Player.RemoveLast(); return TRefusal{}; }, TPoint{-1, -1});
}

void TForm1::EscapeKey()
{
    if (Searching())
        FinishSearch();
    else
        ChangePlayerPath([this] { Model.Player.Clear(); return TRefusal{}; }, TPoint{-1, -1});
}

void TForm1::PlayUndo()
{
    ChangePlayerPath([this] { Model.Player.Undo(); return TRefusal{}; }, TPoint{-1, -1});
}

void TForm1::PlayRedo()
{
    ChangePlayerPath([this] { Model.Player.Redo(); return TRefusal{}; }, TPoint{-1, -1});
}

void TForm1::HelpClick()
{
    QMessageBox box(QMessageBox::Information, tr("Dravosh Paths: how to play"),
                    tr("Find the longest path through the board: it moves one square at a time, "
                       "horizontally or vertically, never diagonally, and never visits two squares "
                       "holding the same number."),
                    QMessageBox::Ok, this);
    box.setInformativeText(tr(
        "Trace your own path: click a square to start, then click or drag over its neighbours. "
        "A click on the end of your path takes it back, a click on an earlier square cuts back to it, "
        "a click elsewhere starts anew. The status bar says how long your path is and how long the "
        "longest one is.\n\n"
        "Keys on the board: the arrow keys move the current square; Space or Enter clicks it; "
        "Shift+arrow extends your path that way (or steps back); Backspace removes its last square; "
        "Escape clears it; Ctrl+Z undoes, Ctrl+Shift+Z and Ctrl+Y redo.\n\n"
        "Commands: Ctrl+F Search (Escape finishes a running search at once), Ctrl+R Reset, "
        "Ctrl+N Random Board, Ctrl+P Print Grid, Ctrl+C and Ctrl+V copy and paste a board, "
        "Ctrl+S saves the sheet as a PDF file, Ctrl+Q closes the window, F1 shows this help."));
    box.exec();
}

void TForm1::SetStartSeed(std::uint32_t Seed) { FStartSeed = Seed; }
