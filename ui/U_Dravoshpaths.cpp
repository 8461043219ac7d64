// The main window's start-up, grid drawing, commands and result list.
#include "U_Dravoshpaths.h"

#include "ListAnnouncements.h"
#include "RecordText.h"
#include "TPrinter.h"
#include "TScreenCentre.h"

#include <QCloseEvent>
#include <QFont>
#include <QKeySequence>
#include <QShortcut>

#include <chrono>
#include <stdexcept>

// For the length of a search: the commands that would change the search
// state are disabled, and a close request waits until the search has ended.
class TForm1::TSearchRun {
public:
    explicit TSearchRun(TForm1& Form) : FForm(Form)
    {
        FForm.FSearching = true;
        // A command about to be disabled gives the keyboard focus to the
        // list, where the records will appear (next after Search in the tab
        // order); elsewhere the focus stays.
        const QWidget* focus = FForm.focusWidget();
        if (focus == FForm.SearchBtn || focus == FForm.ResetBtn || focus == FForm.NewBtn)
            FForm.ListBox1->setFocus(Qt::OtherFocusReason);
        SetCommandsEnabled(false);
    }
    ~TSearchRun()
    {
        // Clicks made after the last pause, while the search went on, are
        // still on their way: they reach the commands while these are
        // disabled, so they do nothing.
        TApplication::Instance().ProcessWindowSystemQueue();
        SetCommandsEnabled(true);
        FForm.FSearching = false;
        if (FForm.FCloseRequested)
            QMetaObject::invokeMethod(
                &FForm, [&Form = FForm] { TApplication::Instance().CloseWhenUnblocked(Form); },
                Qt::QueuedConnection);
    }
    TSearchRun(const TSearchRun&) = delete;
    TSearchRun& operator=(const TSearchRun&) = delete;

private:
    void SetCommandsEnabled(bool Enabled)
    {
        FForm.SearchBtn->setEnabled(Enabled);
        FForm.ResetBtn->setEnabled(Enabled);
        FForm.NewBtn->setEnabled(Enabled);
        FForm.SetBoardTransferEnabled(Enabled);
    }
    TForm1& FForm;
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
    StringGrid1->OnDrawCell = [this](QObject* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State) {
        StringGrid1DrawCell(Sender, ACol, ARow, Rect, State);
    };
    // Screen readers hear where a cell lies on the record path.
    StringGrid1->OnCellPathStep = [this](int ACol, int ARow) { return RecordStep(ACol, ARow); };
    StringGrid1->OnPathSquareCount = [this] { return RecordSquareCount(); };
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
    // the window as its close button does (during a search, after its end).
    SearchBtn->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    ResetBtn->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    NewBtn->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    PrintBtn->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this), &QShortcut::activated, this,
            &QWidget::close); // the shortcut is owned by the window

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

void TForm1::closeEvent(QCloseEvent* Event)
{
    if (FSearching) {
        FCloseRequested = true;
        Event->ignore();
        return;
    }
    Event->accept();
}

void TForm1::FormActivate(QObject*)
{
    LoadDefaultBoard(*StringGrid1);
    FRandom.seed(static_cast<std::mt19937::result_type>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    // The board file the program was started with, if any, in its place.
    OpenStartBoardFile();
}

void TForm1::StringGrid1DrawCell(QObject*, int ACol, int ARow, TRect Rect, TGridDrawState)
{
    TCanvas& canvas = StringGrid1->Canvas();
    canvas.Brush.Color = clWhite;
    if (RecordStep(ACol, ARow) > 0)
        canvas.Brush.Color = clSilver;
    canvas.FillRect(Rect);
    // Two pixels in from the corner; on paper two of the enlarged pixels.
    const int offset = StringGrid1->Scaled(2);
    canvas.TextOut(Rect.Left + offset, Rect.Top + offset, QString::fromStdString(StringGrid1->CellText(ACol, ARow)));
}

void TForm1::SearchBtnClick(QObject*)
{
    TSearchRun run(*this);
    TScreenCursor hourglass(TCursor::crHourGlass);
    ReadBoard(*StringGrid1, Board);
    RunSearch();
    if (MaxDepth > 0)
        FAnnouncer->Say(tr("Search finished: the longest path has %1 squares").arg(MaxDepth + 1));
    else
        FAnnouncer->Say(tr("Search finished: no path found"));
}

void TForm1::ShowRecord()
{
    ListBox1->clear();
    for (const std::string& line : RecordLines(Board, Path, MaxDepth))
        ListBox1->addItem(QString::fromStdString(line));
    StringGrid1->Invalidate();
    FAnnouncer->Say(tr("Longest path so far: %1 squares").arg(MaxDepth + 1));
    TApplication::Instance().ProcessMessages();
    TApplication::Instance().Sleep(1000);
}

void TForm1::ResetBtnClick(QObject*)
{
    Depth = 0;
    MaxDepth = 0;
    StringGrid1->Invalidate();
    ListBox1->clear();
    FAnnouncer->Say(tr("Result cleared"));
}

void TForm1::NewBtnClick(QObject* Sender)
{
    MakeRandomBoard(*StringGrid1, FRandom);
    ResetBtnClick(Sender);
    // Heard instead of what Reset says.
    FAnnouncer->Say(tr("New board"));
}

namespace {

// The grid enlarged for a page whose printable area is PageWidth pixels
// wide, for as long as the guard lives: about half the width, with nine
// columns' room for its eight and numbers to match. Its size, cell size, font
// and pixel scale as they were are put back when the guard ends, whichever
// way the printing ended.
class TSheetGrid {
public:
    TSheetGrid(TStringGrid& Grid, int PageWidth)
        : FGrid(Grid), FWidth(Grid.Width()), FHeight(Grid.Height()), FColWidth(Grid.DefaultColWidth()),
          FFontHeight(Grid.Canvas().Font.Height), FPixelScale(Grid.PixelScale())
    {
        const int w = (PageWidth - 20) / 2;
        Grid.SetWidth(w);
        Grid.SetHeight(Grid.Width());
        Grid.SetDefaultColWidth(Grid.Width() / 9);
        Grid.SetDefaultRowHeight(Grid.DefaultColWidth());
        Grid.Canvas().Font.Height = Grid.DefaultColWidth() * 3 / 4;
        // Lines, frame and text offset grow with the cells: one screen pixel
        // is a one-pixel line at 1200 dpi, which paper does not show.
        Grid.SetPixelScale(Grid.DefaultColWidth() / static_cast<double>(FColWidth));
        Grid.Invalidate();
    }
    ~TSheetGrid()
    {
        FGrid.SetWidth(FWidth);
        FGrid.SetHeight(FHeight);
        FGrid.SetDefaultColWidth(FColWidth);
        FGrid.SetDefaultRowHeight(FColWidth); // the cells are square
        FGrid.Canvas().Font.Height = FFontHeight;
        FGrid.SetPixelScale(FPixelScale);
    }
    TSheetGrid(const TSheetGrid&) = delete;
    TSheetGrid& operator=(const TSheetGrid&) = delete;

private:
    TStringGrid& FGrid;
    int FWidth, FHeight, FColWidth, FFontHeight;
    double FPixelScale;
};

} // namespace

void TForm1::PrintBtnClick(QObject*)
{
    TPrinter Printer;
    const TSheetGrid sheet(*StringGrid1, Printer.PageWidth());
    TPrintJob job(Printer);
    StringGrid1->PaintTo(Printer.Painter(), 10, 10);
    job.Finish();
}

void TForm1::PaintSheet(QPaintDevice& Page)
{
    const TSheetGrid sheet(*StringGrid1, Page.width());
    QPainter painter;
    if (!painter.begin(&Page))
        throw std::runtime_error("The sheet could not be drawn");
    StringGrid1->PaintTo(painter, 10, 10);
}

void TForm1::SetStartSeed(std::uint32_t Seed)
{
    // Once the event loop runs: by then the window's first activation has
    // shown the built-in board, and the numbered board takes its place.
    QMetaObject::invokeMethod(
        this,
        [this, Seed] {
            if (!FActivated) {
                FActivated = true;
                FormActivate(this);
            }
            DealBoard(*StringGrid1, Seed);
        },
        Qt::QueuedConnection);
}
