// The main window's start-up, grid drawing, commands and result list.
#include "U_Dravoshpaths.h"

#include "ListAnnouncements.h"
#include "RecordText.h"
#include "TPrinter.h"
#include "TScreenCentre.h"

#include <QPainter>

#include <QCloseEvent>
#include <QFont>
#include <QKeySequence>
#include <QShortcut>

#include <algorithm>
#include <chrono>
#include <exception>
#include <stdexcept>
#include <thread>

namespace {

// How many threads a search runs on: one for each core.
int SearchJobs()
{
    const unsigned cores = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(cores, 1u, 64u));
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
    : QMainWindow(Parent), FAnnouncer(new TAnnouncer(*this)) // owned by the window
{
    setupUi(this);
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
    StringGrid1->OnCellPathStep = [this](int ACol, int ARow) { return Model.RecordStep(ACol, ARow); };
    StringGrid1->OnPathSquareCount = [this] { return Model.RecordSquareCount(); };
    // The result lines are data, read left to right whatever the layout's
    // direction (Qt's -reverse, a right-to-left language).
    ListBox1->setLayoutDirection(Qt::LeftToRight);
    // Screen readers hear each record's lines as the list shows them.
    AnnounceListLines(*ListBox1);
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
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &TForm1::FinishSearch); // the shortcut is owned by the window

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
    // The search's threads end before the window they report to.
    FSearch.Stop();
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
    LoadDefaultBoard(Model);
    StringGrid1->Invalidate();
    FRandom.seed(static_cast<std::mt19937::result_type>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    // The board file the program was started with, if any, in its place.
    OpenStartBoardFile();
}

void TForm1::StringGrid1DrawCell(TCanvas& Canvas, int ACol, int ARow, TRect Rect, TGridDrawState)
{
    Canvas.Brush.Color = clWhite;
    if (Model.RecordStep(ACol, ARow) > 0)
        Canvas.Brush.Color = clSilver;
    Canvas.FillRect(Rect);
    // Two pixels in from the corner; on paper two of the enlarged pixels.
    const int offset = Canvas.Scaled(2);
    Canvas.TextOut(Rect.Left + offset, Rect.Top + offset, QString::fromStdString(Model.CellText(ACol, ARow)));
}

void TForm1::SearchBtnClick(QObject*)
{
    FSearchRun = std::make_unique<TSearchRun>(*this);
    // The old record stays on show until the first new one.
    Model.MaxDepth = 0;
    const unsigned number = ++FSearchNumber;
    // The search reports on its own thread; the window takes each report on
    // its own, and drops those of a search that is no longer its.
    const auto onRecord = [this, number](const TSearchThread::TRecord& Record) {
        QMetaObject::invokeMethod(
            this,
            [this, number, Record] {
                if (number == FSearchNumber)
                    TApplication::Instance().Run([&] { FoundRecord(Record); });
            },
            Qt::QueuedConnection);
    };
    const auto onEnd = [this, number](const TSearchThread::TEnd& End) {
        QMetaObject::invokeMethod(
            this,
            [this, number, End] {
                if (number == FSearchNumber)
                    TApplication::Instance().Run([&] { SearchEnded(End); });
            },
            Qt::QueuedConnection);
    };
    try {
        FSearch.Start(Model.Board, SearchJobs(), true, onRecord, onEnd);
    } catch (...) {
        EndSearchRun();
        throw;
    }
}

void TForm1::FoundRecord(const TSearchThread::TRecord& Record)
{
    Model.MaxDepth = Record.MaxDepth;
    Model.BestPath = Record.BestPath;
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
    ListBox1->clear();
    for (const std::string& line : RecordLines(Model.Board, Model.BestPath, Model.MaxDepth))
        ListBox1->addItem(QString::fromStdString(line));
    StringGrid1->Invalidate();
    FAnnouncer->Say(QStringLiteral("Longest path so far: %1 squares").arg(Model.RecordSquareCount()));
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
    if (End.Final.MaxDepth > Model.MaxDepth) {
        Model.MaxDepth = End.Final.MaxDepth;
        Model.BestPath = End.Final.BestPath;
        ShowRecord();
    }
    EndSearchRun();
    if (End.Final.MaxDepth > 0)
        FAnnouncer->Say(
            QStringLiteral("Search finished: the longest path has %1 squares").arg(PathSquares(End.Final.MaxDepth)));
    else
        FAnnouncer->Say(QStringLiteral("Search finished: no path found"));
}

void TForm1::EndSearchRun()
{
    ++FSearchNumber; // what is still on its way is dropped
    FSearchRun.reset();
}

void TForm1::ResetBtnClick(QObject*)
{
    Model.MaxDepth = 0;
    StringGrid1->Invalidate();
    ListBox1->clear();
    FAnnouncer->Say(QStringLiteral("Result cleared"));
}

void TForm1::NewBtnClick(QObject* Sender)
{
    MakeRandomBoard(Model, FRandom);
    ResetBtnClick(Sender);
    // Heard instead of what Reset says.
    FAnnouncer->Say(QStringLiteral("New board"));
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
