// The main window's start-up, grid drawing, commands and result list.
#include "U_Dravoshpaths.h"

#include "ListAnnouncements.h"
#include "RecordText.h"
#include "TPrinter.h"
#include "TScreenCentre.h"

#include <QCloseEvent>
#include <QFont>

#include <chrono>

// For the length of a search: the commands that would change the search
// state are disabled, and a close request waits until the search has ended.
class TForm1::TSearchRun {
public:
    explicit TSearchRun(TForm1& Form) : FForm(Form)
    {
        FForm.FSearching = true;
        SetCommandsEnabled(false);
    }
    ~TSearchRun()
    {
        // Clicks made during the last pause are still on their way: they
        // reach the commands while these are disabled, so they do nothing.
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
    }
    TForm1& FForm;
};

TForm1::TForm1(QWidget* Parent) : QMainWindow(Parent)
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
    StringGrid1->OnCellPathStep = [this](int ACol, int ARow) {
        if (MaxDepth > 0)
            for (int i = 0; i <= MaxDepth; ++i)
                if (BestPath[i].X == ACol && BestPath[i].Y == ARow)
                    return i + 1;
        return 0;
    };
    // The result lines are data, read left to right whatever the layout's
    // direction (Qt's -reverse, a right-to-left language).
    ListBox1->setLayoutDirection(Qt::LeftToRight);
    // Screen readers hear each record's lines as the list shows them.
    AnnounceListLines(*ListBox1);
    OnClick(SearchBtn, &TForm1::SearchBtnClick);
    OnClick(ResetBtn, &TForm1::ResetBtnClick);
    OnClick(NewBtn, &TForm1::NewBtnClick);
    OnClick(PrintBtn, &TForm1::PrintBtnClick);

    // Centred on the screen when first shown (poScreenCenter).
    new TScreenCentre(*this);
}

void TForm1::OnClick(QAbstractButton* Button, void (TForm1::*Handler)(QObject*))
{
    connect(Button, &QAbstractButton::clicked, this,
            [this, Button, Handler] { TApplication::Instance().Run([&] { (this->*Handler)(Button); }); });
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
}

void TForm1::StringGrid1DrawCell(QObject*, int ACol, int ARow, TRect Rect, TGridDrawState)
{
    TCanvas& canvas = StringGrid1->Canvas();
    canvas.Brush.Color = clWhite;
    if (MaxDepth > 0)
        for (int i = 0; i <= MaxDepth; ++i)
            if (BestPath[i].X == ACol && BestPath[i].Y == ARow) {
                canvas.Brush.Color = clSilver;
                break;
            }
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
}

void TForm1::ShowRecord()
{
    ListBox1->clear();
    for (const std::string& line : RecordLines(Board, Path, MaxDepth))
        ListBox1->addItem(QString::fromStdString(line));
    StringGrid1->Invalidate();
    TApplication::Instance().ProcessMessages();
    TApplication::Instance().Sleep(1000);
}

void TForm1::ResetBtnClick(QObject*)
{
    Depth = 0;
    MaxDepth = 0;
    StringGrid1->Invalidate();
    ListBox1->clear();
}

void TForm1::NewBtnClick(QObject* Sender)
{
    MakeRandomBoard(*StringGrid1, FRandom);
    ResetBtnClick(Sender);
}

namespace {

// The grid's size, cell size, font and pixel scale as they were, put back
// when the guard ends, whichever way the printing ended.
class TSavedGridSize {
public:
    explicit TSavedGridSize(TStringGrid& Grid)
        : FGrid(Grid), FWidth(Grid.Width()), FHeight(Grid.Height()), FColWidth(Grid.DefaultColWidth()),
          FFontHeight(Grid.Canvas().Font.Height), FPixelScale(Grid.PixelScale())
    {
    }
    ~TSavedGridSize()
    {
        FGrid.SetWidth(FWidth);
        FGrid.SetHeight(FHeight);
        FGrid.SetDefaultColWidth(FColWidth);
        FGrid.SetDefaultRowHeight(FColWidth); // the cells are square
        FGrid.Canvas().Font.Height = FFontHeight;
        FGrid.SetPixelScale(FPixelScale);
    }
    TSavedGridSize(const TSavedGridSize&) = delete;
    TSavedGridSize& operator=(const TSavedGridSize&) = delete;

private:
    TStringGrid& FGrid;
    int FWidth, FHeight, FColWidth, FFontHeight;
    double FPixelScale;
};

} // namespace

void TForm1::PrintBtnClick(QObject*)
{
    TPrinter Printer;
    const TSavedGridSize saved(*StringGrid1);
    const int screenColWidth = StringGrid1->DefaultColWidth();

    // The grid, enlarged to about half the printable width, with nine
    // columns' room for its eight and numbers to match.
    const int w = (Printer.PageWidth() - 20) / 2;
    StringGrid1->SetWidth(w);
    StringGrid1->SetHeight(StringGrid1->Width());
    StringGrid1->SetDefaultColWidth(StringGrid1->Width() / 9);
    StringGrid1->SetDefaultRowHeight(StringGrid1->DefaultColWidth());
    StringGrid1->Canvas().Font.Height = StringGrid1->DefaultColWidth() * 3 / 4;
    // Lines, frame and text offset grow with the cells: one screen pixel is
    // a one-pixel line at 1200 dpi, which paper does not show.
    StringGrid1->SetPixelScale(StringGrid1->DefaultColWidth() / static_cast<double>(screenColWidth));
    StringGrid1->Invalidate();

    TPrintJob job(Printer);
    StringGrid1->PaintTo(Printer.Painter(), 10, 10);
    job.Finish();
}
