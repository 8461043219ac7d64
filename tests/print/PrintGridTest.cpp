// Print Grid as the user works it: the window prints its grid through the
// private CUPS server's default queue, and the page that comes out is looked
// at as an image. Also the failures the user can meet: no printer at all, and
// a printer that cannot start a job.
#include "BuiltInRecords.h"
#include "Colours.h"
#include "GridGeometry.h"
#include "PrintServer.h"
#include "WindowFixture.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace {

const TSquares FinalRecord = CellsFromOne(FinalRecordSquares);

constexpr int ImageDpi = 50;
// The generic queue's page: A4 at 1200 printer pixels an inch, its printable
// area 200 printer pixels in from the paper's edges.
constexpr int Resolution = 1200;
constexpr int PrintableOrigin = 200;

double ToImage(double PrinterPixels) { return (PrinterPixels + PrintableOrigin) * ImageDpi / Resolution; }

bool IsSilver(QRgb p) { return NearColour(p, Silver, 6); }
bool IsWhite(QRgb p) { return NearColour(p, White, 5); }

class PrintGridTest : public WindowTest {
protected:
    void ExpectGridAsOnScreen(const QImage& Before)
    {
        EXPECT_EQ(Grid()->size(), QSize(ScreenGridSide, ScreenGridSide));
        EXPECT_EQ(Grid()->DefaultColWidth(), ScreenGrid.Cell);
        EXPECT_EQ(Grid()->DefaultRowHeight(), ScreenGrid.Cell);
        EXPECT_EQ(Grid()->Canvas().Font.Height, -11);
        EXPECT_EQ(Grid()->grab().toImage(), Before) << "the grid on screen looks different";
    }

    // Prints the grid and gives the page as an image; keeps the files under
    // print-artefacts/Name.*.
    QImage PrintPage(const QString& Name)
    {
        EXPECT_TRUE(Server.Usable());
        const QSet<int> before = Server.AllJobs();
        QFile::remove(Server.OutputFile());
        Click("PrintBtn");
        EXPECT_TRUE(Errors.empty()) << Errors.front();
        int job = -1;
        EXPECT_TRUE(Server.WaitForNewJob(before, job));
        EXPECT_EQ(Server.LoggedPages(job), 1);

        QDir artefacts(QDir::current().filePath(QStringLiteral("print-artefacts/") + Name));
        artefacts.removeRecursively();
        QDir().mkpath(artefacts.path());
        Submitted = artefacts.filePath(QStringLiteral("job.pdf"));
        QFile::copy(Server.SubmittedFile(job), Submitted);
        QList<QImage> pages;
        EXPECT_TRUE(RenderPages(Server.OutputFile(), ImageDpi, artefacts.path(), pages));
        EXPECT_EQ(pages.size(), 1);
        return pages.isEmpty() ? QImage() : pages.front();
    }

    // The colour of each cell of the printed grid, and whether each carries
    // ink near its top-left corner. The enlarged grid stands at (10, 10) of
    // the printable area; its cells are a ninth of its width, plus the line.
    void ReadPrintedCells(const QImage& Page, TSquares& Silver, TSquares& WithoutInk)
    {
        const TGridGeometry grid = PrintedGrid();
        const int cell = grid.Cell;
        for (int col = 0; col < BoardSize; ++col)
            for (int row = 0; row < BoardSize; ++row) {
                const double left = PrintedGridOrigin + grid.CellStart(col);
                const double top = PrintedGridOrigin + grid.CellStart(row);
                // The background where no digit reaches: the cell's lower right.
                const QRgb background = Page.pixel(static_cast<int>(ToImage(left + cell * 0.85)),
                                                   static_cast<int>(ToImage(top + cell * 0.9)));
                if (IsSilver(background))
                    Silver.insert({col, row});
                else
                    EXPECT_TRUE(IsWhite(background)) << "cell " << col << "," << row << " is neither white nor silver";
                bool ink = false;
                for (int y = static_cast<int>(ToImage(top)); y <= static_cast<int>(ToImage(top + cell * 0.8)); ++y)
                    for (int x = static_cast<int>(ToImage(left)); x <= static_cast<int>(ToImage(left + cell * 0.7)); ++x)
                        ink = ink || qGray(Page.pixel(x, y)) < 100;
                if (!ink)
                    WithoutInk.insert({col, row});
            }
    }

    // The enlarged grid: half the printable width (less a margin), with
    // nine cells' room for its eight.
    TGridGeometry PrintedGrid() const { return TGridGeometry{(PrintableWidth - 20) / 2 / 9}; }
    // Where the grid stands in the printable area, across and down.
    static constexpr int PrintedGridOrigin = 10;

    TPrintServer Server;
    QString Submitted;
    int PrintableWidth = 9517; // A4 less the margins, in printer pixels
};

// The groups that run where there is no print server, or no room for a job.
class PrintGridNoPrinter : public PrintGridTest {};
class PrintGridNoJob : public PrintGridTest {};

} // namespace

TEST_F(PrintGridTest, PrintingAfterASearchShowsTheRecordInSilver)
{
    Click("SearchBtn");
    const QImage screen = Grid()->grab().toImage();
    const QImage page = PrintPage(QStringLiteral("record"));
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(page.size(), QSize(413, 585)) << "an A4 page at 50 dpi";

    TSquares silver, withoutInk;
    ReadPrintedCells(page, silver, withoutInk);
    EXPECT_EQ(silver, FinalRecord);
    EXPECT_TRUE(withoutInk.empty()) << withoutInk.size() << " cells without their number";

    // The silver trail marks out the grid: its first column starts about
    // (12, 12) printer pixels in (the grid at (10, 10), then its frame), and
    // eight cells of a ninth of a square half the printable width each.
    const int w = (PrintableWidth - 20) / 2;
    const double pitch = PrintedGrid().Pitch();
    auto column = [&](int col) { return static_cast<int>(ToImage(12 + pitch * (col + 0.5))); };
    auto row = [&](int r) { return static_cast<int>(ToImage(12 + pitch * (r + 0.5))); };
    int firstInColumn1 = -1, lastInColumn2 = -1, firstInRow1 = -1, lastInRow1 = -1, firstInRow3 = -1;
    for (int y = 0; y < page.height(); ++y) {
        if (IsSilver(page.pixel(column(0), y)) && firstInColumn1 < 0)
            firstInColumn1 = y;
        if (IsSilver(page.pixel(column(1), y)))
            lastInColumn2 = y;
    }
    for (int x = 0; x < page.width(); ++x) {
        if (IsSilver(page.pixel(x, row(0)))) {
            firstInRow1 = firstInRow1 < 0 ? x : firstInRow1;
            lastInRow1 = x;
        }
        if (IsSilver(page.pixel(x, row(2))) && firstInRow3 < 0)
            firstInRow3 = x;
    }
    EXPECT_NEAR(firstInRow3, ToImage(12), 2) << "the left edge of column 1";
    EXPECT_NEAR(firstInRow1, ToImage(12 + pitch), 2) << "the left edge of column 2";
    EXPECT_NEAR(lastInRow1, ToImage(12 + pitch * 5), 2) << "the right edge of column 5";
    EXPECT_NEAR(firstInColumn1, ToImage(12 + pitch * 2), 2) << "the top of row 3";
    EXPECT_NEAR(lastInColumn2, ToImage(12 + pitch * 8), 2) << "the bottom of row 8";
    EXPECT_NEAR(w / static_cast<double>(PrintableWidth), 0.5, 0.01);

    // The numbers are text in a font, not a picture of the grid.
    const TRunResult fonts = RunProgram(QStringLiteral("pdffonts"), {Submitted});
    EXPECT_EQ(fonts.ExitCode, 0);
    EXPECT_GE(fonts.Output.split('\n', Qt::SkipEmptyParts).size(), 3) << fonts.Output.toStdString();
    const TRunResult images = RunProgram(QStringLiteral("pdfimages"), {QStringLiteral("-list"), Submitted});
    EXPECT_EQ(images.ExitCode, 0);
    EXPECT_EQ(images.Output.split('\n', Qt::SkipEmptyParts).size(), 2) << "images in the page:\n"
                                                                       << images.Output.toStdString();

    ExpectGridAsOnScreen(screen);
}

TEST_F(PrintGridTest, PrintingAfterResetGivesAnAllWhiteGrid)
{
    Click("SearchBtn");
    Click("ResetBtn");
    const QImage screen = Grid()->grab().toImage();
    const QImage page = PrintPage(QStringLiteral("reset"));
    ASSERT_FALSE(page.isNull());
    TSquares silver, withoutInk;
    ReadPrintedCells(page, silver, withoutInk);
    EXPECT_TRUE(silver.empty()) << silver.size() << " silver cells";
    EXPECT_TRUE(withoutInk.empty()) << withoutInk.size() << " cells without their number";
    ExpectGridAsOnScreen(screen);
}

// Run with no print server at all: the command ends with the message and
// nothing on screen has changed.
TEST_F(PrintGridNoPrinter, TheMessageIsShownAndNothingChanges)
{
    Click("SearchBtn");
    const QImage screen = Grid()->grab().toImage();
    Click("PrintBtn");
    EXPECT_EQ(Errors, std::vector<std::string>{"There is no default printer currently selected"});
    ExpectGridAsOnScreen(screen);
    EXPECT_TRUE(Button("PrintBtn")->isEnabled());
}

// Run where the print job's spool file cannot be made: the job cannot start
// after the grid was enlarged, and the grid is put back all the same.
TEST_F(PrintGridNoJob, TheMessageIsShownAndTheGridIsPutBack)
{
    ASSERT_TRUE(Server.Usable());
    Click("SearchBtn");
    const QImage screen = Grid()->grab().toImage();
    const QSet<int> before = Server.AllJobs();
    Click("PrintBtn");
    EXPECT_EQ(Errors, std::vector<std::string>{"Printer selected is not valid"});
    ExpectGridAsOnScreen(screen);
    EXPECT_EQ(Server.AllJobs(), before) << "no job was sent";
}
