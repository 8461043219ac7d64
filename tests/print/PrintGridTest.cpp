// Print Grid as the user works it: the window prints its grid through the
// private CUPS server's default queue (A4 or Letter PostScript, the PDF
// printer, or the driverless queue of an IPP Everywhere printer), and the
// page that comes out is looked at as an image. Also the failures the user
// can meet: no printer at all, a printer that cannot start a job, and a print
// service that never answers.
#include "BoardLook.h"
#include "BuiltInRecords.h"
#include "FileSizeLimit.h"
#include "Colours.h"
#include "EnvironmentSetting.h"
#include "GridGeometry.h"
#include "PrintServer.h"
#include "SocketProxy.h"
#include "WindowFixture.h"
#include "WindowTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const TSquares FinalRecord = CellsFromOne(FinalRecordSquares);

// The pages are looked at as 150-dpi images: a line of a twenty-fourth of a
// printed cell is then two or three pixels wide.
constexpr int ImageDpi = 150;

bool IsSilver(QRgb p) { return NearColour(p, Silver, 6); }

// The template of a short private folder for a socket: under
// XDG_RUNTIME_DIR, which scripts/with-service keeps short, else in /tmp.
QString ShortSocketFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return (runtime.isEmpty() ? QStringLiteral("/tmp") : runtime) + QStringLiteral("/dravosh-proxy-XXXXXX");
}
bool IsWhite(QRgb p) { return NearColour(p, White, 5); }

// A queue of the private server and the page it gives, in printer pixels.
struct TPageCase {
    const char* Name;
    TQueueKind Queue;
    int Resolution;      // printer pixels an inch
    QPoint Origin;       // the printable area's corner on the paper
    int PrintableWidth;  // the page width the program is given
    QSize PaperAtImageDpi;
    const char* PdfPaper; // the paper pdfinfo names, where the output is a PDF
};

// The margins are those the print service reports for each queue's default
// paper: 12 points on the generic PostScript printer's A4 and Letter pages;
// on the same printer's A4 page of dravosh-margins 18 points on the left, 54
// at the top, 36 on the right and 72 at the bottom (300, 900, 600 and 1200
// printer pixels), so that a margin taken from the wrong side moves the grid;
// none on the PDF printer's A4 page, a quarter inch on the IPP printer's
// Letter page; the program prints at 1200 dpi on each.
const TPageCase PageCases[] = {
    {"A4", TQueueKind::Standard, 1200, {200, 200}, 9517, {1240, 1754}, nullptr},
    {"Letter", TQueueKind::Letter, 1200, {200, 200}, 9800, {1275, 1650}, nullptr},
    {"MarginsOfTheirOwn", TQueueKind::Margins, 1200, {300, 900}, 9917 - 300 - 600, {1240, 1754}, nullptr},
    {"Pdf", TQueueKind::Pdf, 1200, {0, 0}, 9917, {1240, 1754}, "A4"},
    {"Ipp", TQueueKind::Ipp, 1200, {300, 300}, 9600, {1275, 1650}, "letter"},
};

// Where the printed grid's parts are: the program enlarges the screen's
// 24-pixel cells to a ninth of half the printable width, and the lines, the
// frame and the numbers' offset with them.
struct TPrintedGrid {
    explicit TPrintedGrid(const TPageCase& Case) : Page(Case)
    {
        Width = (Page.PrintableWidth - 20) / 2;
        Cell = Width / 9;
        Line = static_cast<int>(std::lround(Cell / double(ScreenGrid.Cell)));
        Frame = 2 * Line; // the frame is two lines
    }
    // Printer pixels from the printable origin to page-image pixels.
    double X(double PrinterX) const { return (PrinterX + Page.Origin.x()) * ImageDpi / Page.Resolution; }
    double Y(double PrinterY) const { return (PrinterY + Page.Origin.y()) * ImageDpi / Page.Resolution; }
    // A cell's left (top) edge in printer pixels: the grid stands at (10, 10).
    int Left(int Col) const { return 10 + TGridGeometry{Cell, Line, Frame}.CellStart(Col); }

    const TPageCase& Page;
    int Width, Cell, Line, Frame;
};

int Px(double ImageCoordinate) { return static_cast<int>(ImageCoordinate); }

class PrintGridTest : public WindowTest {
protected:
    void ExpectGridAsOnScreen(const QImage& Before)
    {
        EXPECT_EQ(Grid()->size(), QSize(ScreenGridSide, ScreenGridSide));
        EXPECT_EQ(Grid()->DefaultColWidth(), ScreenGrid.Cell);
        EXPECT_EQ(Grid()->DefaultRowHeight(), ScreenGrid.Cell);
        EXPECT_EQ(Grid()->grab().toImage(), Before) << "the grid on screen looks different";
    }

    // Prints the grid on the server's queue and gives the page as an image;
    // keeps the files under print-artefacts/Name/: the submitted job.pdf, the
    // printed output and page-1.png.
    QImage PrintPage(TPrintServer& Printer, const QString& Name)
    {
        EXPECT_TRUE(Printer.Usable());
        const QSet<int> before = Printer.AllJobs();
        Printer.ClearOutput();
        Click("PrintBtn");
        EXPECT_TRUE(Errors.empty()) << Errors.front();
        int job = -1;
        EXPECT_TRUE(Printer.WaitForNewJob(before, job));
        EXPECT_EQ(Printer.LoggedPages(job), 1);

        const QDir artefacts = FreshArtefacts(Name);
        Submitted = artefacts.filePath(QStringLiteral("job.pdf"));
        QFile::copy(Printer.SubmittedFile(job), Submitted);
        Printed = artefacts.filePath(QStringLiteral("printed.") + QFileInfo(Printer.JobOutput(job)).suffix());
        QFile::copy(Printer.JobOutput(job), Printed);
        QList<QImage> pages;
        EXPECT_TRUE(RenderPages(Printed, ImageDpi, artefacts.path(), pages));
        EXPECT_EQ(pages.size(), 1);
        return pages.isEmpty() ? QImage() : pages.front();
    }

    // The empty folder print-artefacts/Name/, made anew.
    static QDir FreshArtefacts(const QString& Name)
    {
        QDir artefacts(QDir::current().filePath(QStringLiteral("print-artefacts/") + Name));
        artefacts.removeRecursively();
        QDir().mkpath(artefacts.path());
        return artefacts;
    }

    // Renders the saved sheet Pdf with pdftoppm at ImageDpi into
    // Folder/page-N.png and loads the first page as Page.
    static ::testing::AssertionResult RenderSheet(const QString& Pdf, const QDir& Folder, QImage& Page)
    {
        const TRunResult render = RunProgram(QStringLiteral("pdftoppm"),
                                             {QStringLiteral("-r"), QString::number(ImageDpi), QStringLiteral("-png"),
                                              Pdf, Folder.filePath(QStringLiteral("page"))});
        if (render.ExitCode != 0)
            return ::testing::AssertionFailure() << "pdftoppm failed (" << render.ExitCode
                                                 << "): " << render.Errors.toStdString();
        Page = QImage(Folder.filePath(QStringLiteral("page-1.png"))).convertToFormat(QImage::Format_RGB32);
        if (Page.isNull())
            return ::testing::AssertionFailure()
                   << "cannot load " << Folder.filePath(QStringLiteral("page-1.png")).toStdString();
        return ::testing::AssertionSuccess();
    }

    // The colour of each cell of the printed grid, and whether each carries
    // ink near its top-left corner, no nearer than the enlarged offset.
    void ReadPrintedCells(const QImage& Page, const TPrintedGrid& G, TSquares& Silver, TSquares& WithoutInk)
    {
        DigitHeights.clear();
        DigitCorners.clear();
        const int offset = static_cast<int>(std::lround(2 * G.Cell / double(ScreenGrid.Cell)));
        for (int col = 0; col < BoardSize; ++col)
            for (int row = 0; row < BoardSize; ++row) {
                const double left = G.Left(col);
                const double top = G.Left(row);
                // The background where no digit reaches: the cell's lower right.
                const QRgb background = Page.pixel(Px(G.X(left + G.Cell * 0.85)), Px(G.Y(top + G.Cell * 0.9)));
                if (IsSilver(background))
                    Silver.insert({col, row});
                else
                    EXPECT_TRUE(IsWhite(background)) << "cell " << col << "," << row << " is neither white nor silver";
                bool ink = false, tooNear = false;
                int inkTop = -1, inkBottom = -1, inkLeft = -1;
                for (int y = Px(G.Y(top)) + 1; y <= Px(G.Y(top + G.Cell * 0.8)); ++y)
                    for (int x = Px(G.X(left)) + 1; x <= Px(G.X(left + G.Cell * 0.7)); ++x)
                        if (qGray(Page.pixel(x, y)) < 100) {
                            ink = true;
                            tooNear = tooNear || x < G.X(left + offset) - 1 || y < G.Y(top + offset) - 1;
                            inkTop = inkTop < 0 ? y : inkTop;
                            inkBottom = y;
                            inkLeft = inkLeft < 0 ? x : std::min(inkLeft, x);
                        }
                if (!ink)
                    WithoutInk.insert({col, row});
                else {
                    DigitHeights.push_back((inkBottom - inkTop + 1) * double(G.Page.Resolution) / ImageDpi);
                    DigitCorners.push_back({col, row, inkLeft, inkTop});
                }
                EXPECT_FALSE(tooNear) << "the number in cell " << col << "," << row << " is nearer the corner than "
                                      << offset << " printer pixels";
            }
    }

    // Every boundary between two white cells, and the grid's edge, shows a
    // line: silver between cells and on the right and at the bottom, the
    // dark frame on the top and the left. Ghostscript gives a pixel that a
    // shape only touches to that shape, so the white cells drawn after a line
    // take a pixel off either side of it: at 150 dpi a line of 22 printer
    // pixels at 1200 dpi (2.75 image pixels) shows one to three pixels wide,
    // and where it falls within a pixel depends on the printer's margins. So
    // a line is looked for as a run of silver near its place.
    void ExpectLinesThatShow(const QImage& Page, const TPrintedGrid& G, const TSquares& Silver)
    {
        const double lineInImage = G.Line * double(ImageDpi) / G.Page.Resolution;
        auto white = [&](int col, int row) {
            return col < 0 || row < 0 || col >= BoardSize || row >= BoardSize || Silver.count({col, row}) == 0;
        };
        // How many silver pixels lie within four of (X, Y), across the line.
        auto runAcross = [&](bool Vertical, int X, int Y) {
            int n = 0;
            for (int d = -4; d <= 4; ++d) {
                const QPoint p = Vertical ? QPoint(X + d, Y) : QPoint(X, Y + d);
                n += Page.valid(p) && IsSilver(Page.pixel(p)) ? 1 : 0;
            }
            return n;
        };
        int checked = 0;
        for (int a = 0; a < BoardSize; ++a)
            for (int b = 0; b <= BoardSize; ++b)
                for (const bool vertical : {true, false}) {
                    // The line left of column b (b = 8: right of the last
                    // column) in row a, or the line above row b in column a.
                    const int col = vertical ? b : a;
                    const int row = vertical ? a : b;
                    const bool bothWhite = white(col, row) && (vertical ? white(col - 1, row) : white(col, row - 1));
                    if (b != 0 && b != BoardSize && !bothWhite)
                        continue;
                    const double along = G.Left(a) + G.Cell / 2.0;
                    const double across = b == 0 ? 10 + G.Frame * 0.75 : G.Left(b) - G.Line / 2.0;
                    const int x = Px(vertical ? G.X(across) : G.X(along));
                    const int y = Px(vertical ? G.Y(along) : G.Y(across));
                    const QRgb p = Page.pixel(x, y);
                    SCOPED_TRACE(testing::Message() << (vertical ? "vertical" : "horizontal") << " line " << b
                                                    << " at " << a << ", image pixel " << x << "," << y);
                    if (b != 0 && bothWhite) {
                        const int run = runAcross(vertical, x, y);
                        EXPECT_GE(run, 1) << "no line";
                        EXPECT_LE(run, std::ceil(lineInImage) + 1) << "not a line";
                    } else {
                        // The dark frame, or the edge beside a silver cell.
                        EXPECT_TRUE(b == 0 ? qGray(p) < 170 : IsSilver(p))
                            << "rgb(" << qRed(p) << "," << qGreen(p) << "," << qBlue(p) << ")";
                    }
                    ++checked;
                }
        EXPECT_GE(checked, 4 * BoardSize);
    }

    // How high the number of each cell with ink stands, in printer pixels.
    std::vector<double> DigitHeights;
    // Where the ink of each cell's number begins on the page image.
    struct TDigitCorner {
        int Col, Row;
        int Left, Top; // image pixels
    };
    std::vector<TDigitCorner> DigitCorners;

    // Each number's ink begins where the code puts the text: two screen
    // pixels, enlarged with the cell (round(2 * cell / 24) printer pixels), in
    // from the cell's corner, the text's top at its ascent above the
    // baseline; the glyph's own bearing inside that (the font's, as Qt gives
    // it for Liberation Sans at the printed size, its em 0.75 of a cell /
    // 1.117) added. The tolerance of 1.5 image pixels (12 printer pixels) is
    // the rasterizer's: Ghostscript and poppler give a pixel that a glyph only
    // touches to the glyph, and hint its outline to the pixel grid. One more
    // screen pixel of offset would move the ink 22 printer pixels.
    void ExpectDigitsAtTheirOffset(const TPrintedGrid& G)
    {
        ASSERT_FALSE(DigitCorners.empty());
        const int offset = static_cast<int>(std::lround(2 * G.Cell / double(ScreenGrid.Cell)));
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(static_cast<int>(std::lround(0.75 * G.Cell / 1.117)));
        const QFontMetricsF metrics(font);
        for (const TDigitCorner& d : DigitCorners) {
            const QString text = QString::fromStdString(Grid()->CellText(d.Col, d.Row));
            const QRectF ink = metrics.tightBoundingRect(text);
            const double left = G.X(G.Left(d.Col) + offset + ink.left());
            const double top = G.Y(G.Left(d.Row) + offset + metrics.ascent() + ink.top());
            EXPECT_NEAR(d.Left, left, 1.5) << "the number " << text.toStdString() << " in cell " << d.Col << ","
                                           << d.Row;
            EXPECT_NEAR(d.Top, top, 1.5) << "the number " << text.toStdString() << " in cell " << d.Col << ","
                                         << d.Row;
        }
    }

    // The numbers are printed in a font whose cell (ascent and descent) is
    // three quarters of a printed cell. The window's fonts (Liberation Sans,
    // Arial and Microsoft Sans Serif share their metrics) have a cell of
    // 1.117 em and digits 0.716 em high, so a digit stands 0.75 * 0.716 /
    // 1.117 = 0.481 of a cell high; a font at two thirds of a cell would
    // give 0.427.
    void ExpectDigitsAtThreeQuartersOfACell(const TPrintedGrid& G)
    {
        ASSERT_FALSE(DigitHeights.empty());
        std::vector<double> heights = DigitHeights;
        std::sort(heights.begin(), heights.end());
        const double median = heights[heights.size() / 2];
        const double digitPerCell = 0.75 * 0.716 / 1.117;
        // Two image pixels either way for the rendering and the anti-aliasing.
        const double tolerance = 2.0 * G.Page.Resolution / ImageDpi;
        EXPECT_NEAR(median, digitPerCell * G.Cell, tolerance)
            << "the numbers are " << median / G.Cell << " of a printed cell high";
    }

    // Clicks Print Grid, and tells whether the grid repainted while the
    // command waited, from a repaint asked for one second into the wait.
    bool PrintRepaintingMeanwhile()
    {
        struct TPaintCounter : QObject {
            int Paints = 0;
            bool eventFilter(QObject*, QEvent* Event) override
            {
                Paints += Event->type() == QEvent::Paint ? 1 : 0;
                return false;
            }
        } counter;
        bool asked = false;
        QTimer::singleShot(1000, &Form, [&] {
            asked = true;
            Grid()->installEventFilter(&counter);
            Grid()->update();
        });
        Click("PrintBtn");
        Grid()->removeEventFilter(&counter);
        return asked && counter.Paints > 0;
    }

    TPrintServer Server; // the default queue
    QString Submitted, Printed;
};

// The groups that run where there is no print server, no room for a job, or
// a print server that never answers.
class PrintGridNoPrinter : public PrintGridTest {};
class PrintGridNoJob : public PrintGridTest {};
class PrintGridUnresponsiveServer : public PrintGridTest {};
class PrintGridQuietServer : public PrintGridTest {};

// The group run with the private server behind a proxy that answers slowly
// as it is told, or drops the connection while a job comes in.
class PrintGridSlowServer : public PrintGridTest {
protected:
    void SetUp() override
    {
        PrintGridTest::SetUp();
        ASSERT_TRUE(Proxy.Listening());
        // Everything in this process and the programs it starts now goes
        // through the proxy.
        qputenv("CUPS_SERVER", QFile::encodeName(ProxyPath()));
    }
    void TearDown() override
    {
        qputenv("CUPS_SERVER", FServer);
        PrintGridTest::TearDown();
    }
    // In a short private folder (the build folder may lie deeper than a
    // socket's path can be long), the same for every test of the process:
    // libcups keeps the name of the server it was first given.
    static QString ProxyPath()
    {
        static const QTemporaryDir folder(ShortSocketFolder());
        return folder.filePath(QStringLiteral("slow-print-server.sock"));
    }
    // What the test asks the private server itself (lpstat), past the proxy.
    template <class TAsk>
    auto Direct(TAsk Ask)
    {
        const TEnvironmentSetting server("CUPS_SERVER", FServer);
        return Ask();
    }
    QSet<int> Jobs() { return Direct([this] { return Server.AllJobs(); }); }
    ::testing::AssertionResult PrintedOnePage(const QSet<int>& Before)
    {
        return Direct([&]() -> ::testing::AssertionResult {
            int job = -1;
            if (const auto waited = Server.WaitForNewJob(Before, job); !waited)
                return waited;
            const int pages = Server.LoggedPages(job);
            return pages == 1 ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << pages << " pages";
        });
    }
    QByteArray FServer = qgetenv("CUPS_SERVER"); // the private server itself
    TSocketProxy Proxy{ProxyPath(), QFile::decodeName(FServer)};
};

void PrintTo(const TPageCase& Case, std::ostream* Out) { *Out << Case.Name; }

class PrintGridPageTest : public PrintGridTest, public testing::WithParamInterface<TPageCase> {};

} // namespace

TEST_P(PrintGridPageTest, PrintingAfterASearchGivesASheetToSolveOn)
{
    const TPageCase& pageCase = GetParam();
    TPrintServer server(pageCase.Queue);
    ASSERT_TRUE(server.MakeDefault());
    Click("SearchBtn");
    const QImage screen = Grid()->grab().toImage();
    const QImage page = PrintPage(server, QString::fromLatin1(pageCase.Name).toLower());
    ASSERT_FALSE(page.isNull());
    EXPECT_NEAR(page.width(), pageCase.PaperAtImageDpi.width(), 1) << "the queue's paper";
    EXPECT_NEAR(page.height(), pageCase.PaperAtImageDpi.height(), 1) << "the queue's paper";

    const TPrintedGrid g(pageCase);
    EXPECT_NEAR(g.Width / static_cast<double>(pageCase.PrintableWidth), 0.5, 0.01);
    TSquares silver, withoutInk;
    ReadPrintedCells(page, g, silver, withoutInk);
    EXPECT_EQ(silver, FinalRecord);
    EXPECT_TRUE(withoutInk.empty()) << withoutInk.size() << " cells without their number";
    ExpectLinesThatShow(page, g, silver);
    ExpectDigitsAtThreeQuartersOfACell(g);
    ExpectDigitsAtTheirOffset(g);

    // The silver trail marks out the grid: its first column starts just
    // inside the frame, and eight cells and their lines follow. A run of
    // silver longer than half a cell is trail; the lines are shorter.
    const double pitch = g.Cell + g.Line;
    const double start = 10 + g.Frame;
    const int minRun = Px(g.Cell / 2.0 * ImageDpi / pageCase.Resolution);
    auto trail = [&](bool AlongRow, int Fixed, int& First, int& Last) {
        First = Last = -1;
        const int n = AlongRow ? page.width() : page.height();
        for (int i = 0, run = 0; i < n; ++i) {
            run = IsSilver(AlongRow ? page.pixel(i, Fixed) : page.pixel(Fixed, i)) ? run + 1 : 0;
            if (run == minRun && First < 0)
                First = i - run + 1;
            if (run >= minRun)
                Last = i;
        }
    };
    int firstInColumn1, lastInColumn1, firstInColumn2, lastInColumn2, firstInRow1, lastInRow1, firstInRow3, lastInRow3;
    // Through the cells' lower right, where no digit reaches.
    const double clear = g.Cell * 0.85;
    trail(false, Px(g.X(start + clear)), firstInColumn1, lastInColumn1);
    trail(false, Px(g.X(start + pitch + clear)), firstInColumn2, lastInColumn2);
    trail(true, Px(g.Y(start + clear)), firstInRow1, lastInRow1);
    trail(true, Px(g.Y(start + pitch * 2 + clear)), firstInRow3, lastInRow3);
    EXPECT_NEAR(firstInRow3, g.X(start), 2) << "the left edge of column 1";
    EXPECT_NEAR(firstInRow1, g.X(start + pitch - g.Line), 2) << "the left edge of column 2, with the line before it";
    EXPECT_NEAR(lastInRow1 + 1, g.X(start + pitch * 5), 2) << "the right edge of column 5, with the line after it";
    EXPECT_NEAR(firstInColumn1, g.Y(start + pitch * 2 - g.Line), 2) << "the top of row 3";
    EXPECT_NEAR(lastInColumn2 + 1, g.Y(start + pitch * 8), 2) << "the bottom of row 8, with the line below it";

    // The numbers are text in a font, not a picture of the grid.
    const TRunResult fonts = RunProgram(QStringLiteral("pdffonts"), {Submitted});
    EXPECT_EQ(fonts.ExitCode, 0);
    EXPECT_GE(fonts.Output.split('\n', Qt::SkipEmptyParts).size(), 3) << fonts.Output.toStdString();
    const TRunResult images = RunProgram(QStringLiteral("pdfimages"), {QStringLiteral("-list"), Submitted});
    EXPECT_EQ(images.ExitCode, 0);
    EXPECT_EQ(images.Output.split('\n', Qt::SkipEmptyParts).size(), 2) << "images in the page:\n"
                                                                       << images.Output.toStdString();
    if (pageCase.PdfPaper) {
        // The printer's PDF: one page of the queue's paper, the numbers
        // still text.
        const TRunResult info = RunProgram(QStringLiteral("pdfinfo"), {Printed});
        EXPECT_EQ(info.ExitCode, 0) << info.Errors.toStdString();
        EXPECT_TRUE(info.Output.contains(QRegularExpression(QStringLiteral("\nPages: +1\n")))) << info.Output.toStdString();
        EXPECT_TRUE(info.Output.contains(QStringLiteral("(%1)").arg(QLatin1String(pageCase.PdfPaper))))
            << info.Output.toStdString();
        const TRunResult printedFonts = RunProgram(QStringLiteral("pdffonts"), {Printed});
        EXPECT_GE(printedFonts.Output.split('\n', Qt::SkipEmptyParts).size(), 3) << printedFonts.Output.toStdString();
    }

    ExpectGridAsOnScreen(screen);
}

INSTANTIATE_TEST_SUITE_P(Queues, PrintGridPageTest, testing::ValuesIn(PageCases),
                         [](const testing::TestParamInfo<TPageCase>& Info) { return std::string(Info.param.Name); });

TEST_F(PrintGridTest, PrintingAfterResetGivesAnAllWhiteGrid)
{
    Click("SearchBtn");
    Click("ResetBtn");
    const QImage screen = Grid()->grab().toImage();
    const QImage page = PrintPage(Server, QStringLiteral("reset"));
    ASSERT_FALSE(page.isNull());
    const TPrintedGrid g(PageCases[0]);
    TSquares silver, withoutInk;
    ReadPrintedCells(page, g, silver, withoutInk);
    EXPECT_TRUE(silver.empty()) << silver.size() << " silver cells";
    EXPECT_TRUE(withoutInk.empty()) << withoutInk.size() << " cells without their number";
    ExpectLinesThatShow(page, g, silver);
    ExpectDigitsAtThreeQuartersOfACell(g);
    ExpectGridAsOnScreen(screen);
}

// The default queue does not accept jobs ("cupsreject -r REASON"): no job
// is made, and the command ends with a message that gives the service's
// reason; the window is as it was.
TEST_F(PrintGridTest, AQueueThatRefusesJobsGivesItsReason)
{
    ASSERT_TRUE(Server.Usable());
    const THeldQueue refusing(Server.Queue(), THold::Refuse, QStringLiteral("out of paper"));
    ASSERT_TRUE(refusing.Made());
    Click("SearchBtn");
    const QImage screen = Grid()->grab().toImage();
    const QSet<int> before = Server.AllJobs();
    Click("PrintBtn");
    EXPECT_EQ(Errors, std::vector<std::string>{"The printer '" + Server.Queue().toStdString() +
                                               "' does not accept jobs: out of paper"});
    EXPECT_EQ(Server.AllJobs(), before) << "a job was made";
    ExpectGridAsOnScreen(screen);
    EXPECT_TRUE(Button("PrintBtn")->isEnabled());
}

// A temporary folder with no room for the page: the message says where and
// why, and no job is sent.
TEST_F(PrintGridTest, ATemporaryFolderWithNoRoomIsNamed)
{
    ASSERT_TRUE(Server.Usable());
    Click("SearchBtn");
    const QSet<int> before = Server.AllJobs();
    {
        const TFileSizeLimit full(0);
        ASSERT_TRUE(full.Set());
        Click("PrintBtn");
    }
    EXPECT_EQ(Errors, std::vector<std::string>{"The page cannot be made ready for the printer in the temporary "
                                               "folder '" + QDir::tempPath().toStdString() + "': File too large"});
    EXPECT_EQ(Server.AllJobs(), before) << "a job was sent";
}

// A stopped queue takes the job and keeps it: the message says so, and the
// page comes out once the queue is started again.
TEST_F(PrintGridTest, AStoppedQueueKeepsTheJobAndTheMessageSaysSo)
{
    ASSERT_TRUE(Server.Usable());
    THeldQueue stopped(Server.Queue(), THold::Stop, QStringLiteral("changing the toner"));
    ASSERT_TRUE(stopped.Made());
    const QSet<int> before = Server.AllJobs();
    Click("PrintBtn");
    EXPECT_EQ(Errors, std::vector<std::string>{"The printer '" + Server.Queue().toStdString() +
                                               "' is stopped: the page waits in its queue until the printer is "
                                               "started again (changing the toner)"});
    EXPECT_EQ((Server.PendingJobs() - before).size(), 1) << "no job waits in the queue";
    stopped.Release();
    int job = -1;
    EXPECT_TRUE(Server.WaitForNewJob(before, job));
    EXPECT_EQ(Server.LoggedPages(job), 1);
}

// Pauses inside the service's answers shorter than the bound on an answer:
// the page prints, and no message says otherwise. The bound is on the whole
// answer, so that a pause after the headers that is longer than one of
// libcups' waits for more of an answer fails nothing.
TEST_F(PrintGridSlowServer, PausesInsideAnswersPrintThePageWithoutAMessage)
{
    for (const int pauseMs : {200, 1000, 4000}) {
        SCOPED_TRACE(std::to_string(pauseMs) + " ms after each answer's headers");
        Errors.clear();
        const QSet<int> before = Jobs();
        Proxy.PauseAfterHeaders(pauseMs);
        Click("PrintBtn");
        Proxy.PauseAfterHeaders(0);
        EXPECT_TRUE(Errors.empty()) << Errors.front();
        EXPECT_TRUE(PrintedOnePage(before));
    }
}

// A service that trickles its answers, a byte every 50 ms, takes half a
// minute for an answer: the program gives up at its bound, while the proxy
// still holds the rest of the answer back, with the message and no job.
TEST_F(PrintGridSlowServer, ATricklingServiceIsGivenUpAtTheBound)
{
    const QSet<int> before = Jobs();
    Proxy.TrickleAnswers(50);
    Click("PrintBtn");
    EXPECT_EQ(Errors, std::vector<std::string>{NoPrintService});
    // The proxy, on a thread of its own, sees the program's close a moment
    // later; the trickle goes on until then, or the rest of the answer would
    // go out first and the close would find nothing held back.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Proxy.Abandoned() >= 1; }, 5000))
        << "the program waited for the whole trickled answer";
    Proxy.TrickleAnswers(0);
    EXPECT_EQ(Jobs(), before) << "a job was made";
}

// The connection dropped while the page goes to the service, as when the
// service is killed then: the message, and no job left behind in the queue
// (no empty one waiting for its document).
TEST_F(PrintGridSlowServer, AConnectionDroppedWhileThePageGoesLeavesNoJob)
{
    const QSet<int> before = Jobs();
    // The questions before the page are a few hundred bytes each.
    Proxy.DropAfterQuestionBytes(2048);
    Click("PrintBtn");
    Proxy.DropAfterQuestionBytes(0);
    EXPECT_EQ(Proxy.Dropped(), 1);
    EXPECT_EQ(Errors, std::vector<std::string>{NoPrintService});
    EXPECT_EQ(Jobs(), before) << "a job was left in the queue";
    // And the next Print Grid prints.
    Errors.clear();
    Click("PrintBtn");
    EXPECT_TRUE(Errors.empty()) << Errors.front();
    EXPECT_TRUE(PrintedOnePage(before));
}

// Run with the print service behind a proxy that passes the program's first
// connection and holds the later ones unanswered: the first Print Grid
// prints its page, asking everything it needs on that one connection; the
// next finds the service silent and ends with the message after a few
// seconds, the window repainting meanwhile.
TEST_F(PrintGridQuietServer, TheFirstPagePrintsAndThenTheMessageIsShown)
{
    ASSERT_TRUE(Server.Usable());
    // The proxy's socket in a short private folder: the build folder may lie
    // deeper than a socket's path can be long.
    QTemporaryDir socketDir(ShortSocketFolder());
    ASSERT_TRUE(socketDir.isValid());
    const QString socket = socketDir.filePath(QStringLiteral("quiet-print-server.sock"));
    TSocketProxy proxy(socket, qEnvironmentVariable("CUPS_SERVER"));
    ASSERT_TRUE(proxy.Listening());
    // Everything in this process and the programs it starts now goes
    // through the proxy.
    qputenv("CUPS_SERVER", QFile::encodeName(socket));
    const QSet<int> before = Server.AllJobs();
    Click("SearchBtn");
    const QImage screen = Grid()->grab().toImage();

    proxy.PassOneThenHold();
    Click("PrintBtn");
    EXPECT_TRUE(Errors.empty()) << Errors.front();
    EXPECT_TRUE(PrintRepaintingMeanwhile()) << "the window did not repaint while Print Grid waited";
    EXPECT_EQ(Errors, std::vector<std::string>{NoPrintService});
    EXPECT_GE(proxy.Held(), 1) << "the second Print Grid did not ask the service";

    proxy.PassAll();
    int job = -1;
    EXPECT_TRUE(Server.WaitForNewJob(before, job)) << "the first Print Grid printed nothing";
    EXPECT_EQ(Server.LoggedPages(job), 1);
    ExpectGridAsOnScreen(screen);
    EXPECT_TRUE(Button("PrintBtn")->isEnabled());
}

// Run with no print server at all: the command ends with the message that
// says so, and nothing on screen has changed.
TEST_F(PrintGridNoPrinter, TheMessageIsShownAndNothingChanges)
{
    Click("SearchBtn");
    const QImage screen = Grid()->grab().toImage();
    Click("PrintBtn");
    EXPECT_EQ(Errors, std::vector<std::string>{NoPrintService});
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
    // CTest names a folder that does not exist.
    EXPECT_EQ(Errors, std::vector<std::string>{"The page cannot be made ready for the printer in the temporary "
                                               "folder '" + qEnvironmentVariable("TMPDIR").toStdString() +
                                               "': there is no such folder (see TMPDIR)"});
    ExpectGridAsOnScreen(screen);
    EXPECT_EQ(Server.AllJobs(), before) << "no job was sent";
}

// Run with the print service on a loopback port of the test's own, which
// takes connections and never answers: the command ends with the message
// after a few seconds instead of minutes, and the window repaints while it
// waits. (In a process of its own: libcups keeps the first server it used.)
TEST_F(PrintGridUnresponsiveServer, TheMessageIsShownAndTheWindowRepaintsMeanwhile)
{
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0)) << silent.errorString().toStdString();
    // The connections stay open, children of the listener, and unanswered.
    qputenv("CUPS_SERVER", QByteArray("127.0.0.1:") + QByteArray::number(silent.serverPort()));

    Click("SearchBtn");
    const QImage screen = Grid()->grab().toImage();
    EXPECT_TRUE(PrintRepaintingMeanwhile()) << "the window did not repaint while Print Grid waited";
    EXPECT_EQ(Errors, std::vector<std::string>{NoPrintService});
    QCoreApplication::processEvents();
    EXPECT_TRUE(silent.findChild<QTcpSocket*>() != nullptr) << "the print service was never asked";
    ExpectGridAsOnScreen(screen);
    EXPECT_TRUE(Button("PrintBtn")->isEnabled());
}

// The sheet saved as a PDF file (Ctrl+S) without any printer: the page that
// Print Grid prints on the standard queue, trail included, on the paper of
// the user's locale. Run once for a locale of each paper; CTest names the
// paper it should get in DRAVOSH_SHEET_PAPER ("A4" or "Letter").
class SheetPdfTest : public PrintGridTest {};

TEST_F(SheetPdfTest, TheSavedSheetIsThePrintedPageOnTheLocalesPaper)
{
    const QByteArray paper = qgetenv("DRAVOSH_SHEET_PAPER");
    ASSERT_TRUE(paper == "A4" || paper == "Letter") << "DRAVOSH_SHEET_PAPER names no paper";
    // The standard queue's A4 or Letter page: its 12-point margins at 1200 dpi.
    const TPageCase& pageCase = paper == "A4" ? PageCases[0] : PageCases[1];

    Click("SearchBtn");
    const QImage screen = Grid()->grab().toImage();
    // A folder for each case (DRAVOSH_SHEET_CASE), since they run at once.
    const QByteArray name = qEnvironmentVariableIsSet("DRAVOSH_SHEET_CASE") ? qgetenv("DRAVOSH_SHEET_CASE") : paper;
    const QDir artefacts = FreshArtefacts(QStringLiteral("sheet-") + QString::fromLatin1(name));
    const QString sheet = artefacts.filePath(QStringLiteral("sheet.pdf"));
    Form.WriteSheetPdf(sheet);
    ExpectGridAsOnScreen(screen);

    const TRunResult info = RunProgram(QStringLiteral("pdfinfo"), {sheet});
    ASSERT_EQ(info.ExitCode, 0) << info.Errors.toStdString();
    EXPECT_TRUE(info.Output.contains(QRegularExpression(QStringLiteral("\nPages: +1\n")))) << info.Output.toStdString();
    const QString size = paper == "A4" ? QStringLiteral("595 x 842 pts (A4)") : QStringLiteral("612 x 792 pts (letter)");
    EXPECT_TRUE(info.Output.contains(size)) << info.Output.toStdString();

    QImage page;
    ASSERT_TRUE(RenderSheet(sheet, artefacts, page));
    EXPECT_NEAR(page.width(), pageCase.PaperAtImageDpi.width(), 1);
    EXPECT_NEAR(page.height(), pageCase.PaperAtImageDpi.height(), 1);

    const TPrintedGrid g(pageCase);
    TSquares silver, withoutInk;
    ReadPrintedCells(page, g, silver, withoutInk);
    EXPECT_EQ(silver, FinalRecord);
    EXPECT_TRUE(withoutInk.empty()) << withoutInk.size() << " cells without their number";
    ExpectLinesThatShow(page, g, silver);
    ExpectDigitsAtTheirOffset(g);

    // Vector: the numbers are text, row by row, and there is no picture.
    const TRunResult text = RunProgram(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), sheet, QStringLiteral("-")});
    ASSERT_EQ(text.ExitCode, 0) << text.Errors.toStdString();
    EXPECT_EQ(text.Output.simplified(), QStringLiteral("6 8 18 15 24 20 2 20 6 2 15 2 17 15 3 7 0 11 18 16 20 15 1 11 "
                                                       "6 2 6 13 4 17 20 16 5 12 7 2 3 5 18 23 7 13 3 2 2 11 4 23 "
                                                       "16 23 10 2 4 12 5 10 17 12 10 1 13 12 6 20"));
    const TRunResult fonts = RunProgram(QStringLiteral("pdffonts"), {sheet});
    EXPECT_GE(fonts.Output.split('\n', Qt::SkipEmptyParts).size(), 3) << fonts.Output.toStdString();
    const TRunResult images = RunProgram(QStringLiteral("pdfimages"), {QStringLiteral("-list"), sheet});
    EXPECT_EQ(images.Output.split('\n', Qt::SkipEmptyParts).size(), 2) << "images in the page:\n"
                                                                       << images.Output.toStdString();
}

namespace {

// The cells of the printed grid that carry the player's blue line.
TSquares BlueCells(const QImage& Page, const TPrintedGrid& G)
{
    TSquares cells;
    for (int col = 0; col < BoardSize; ++col)
        for (int row = 0; row < BoardSize; ++row) {
            int blue = 0;
            for (int y = Px(G.Y(G.Left(row))) + 1; y < Px(G.Y(G.Left(row) + G.Cell)); ++y)
                for (int x = Px(G.X(G.Left(col))) + 1; x < Px(G.X(G.Left(col) + G.Cell)); ++x) {
                    const QColor c = Page.pixelColor(x, y);
                    blue += c.blue() > 120 && c.red() < 90 && c.blue() - c.red() > 90 ? 1 : 0;
                }
            if (blue >= 10)
                cells.insert({col, row});
        }
    return cells;
}

} // namespace

// The board on a page image as on the screen: the grid of the page case,
// whose cells are G.Cell printer pixels and a line apart, at ImageDpi.
TBoardInImage BoardOnPage(const TPrintedGrid& G)
{
    const double toImage = double(ImageDpi) / G.Page.Resolution;
    return {QPointF(G.X(G.Left(0)), G.Y(G.Left(0))), (G.Cell + G.Line) * toImage, G.Cell * toImage};
}

const TBoardInImage BoardOnScreen{QPointF(ScreenGrid.Frame, ScreenGrid.Frame), double(ScreenGrid.Pitch()),
                                  double(ScreenGrid.Cell)};

// The player's path on a page as the screen shows it, enlarged: each square
// of the colour it has on the screen, the line from centre to centre over
// the grid lines with a disc at its start and a ring at its end, and every
// number readable on what is under it, the line never touching it.
void ExpectPathAsOnScreen(const QImage& Page, const TPrintedGrid& G, const QImage& Screen,
                          const TSquaresFromOne& Path, const char* What)
{
    SCOPED_TRACE(What);
    const TBoardInImage page = BoardOnPage(G);
    // The rim the numbers keep, and a pixel for the rasterizer.
    const int rim = static_cast<int>(std::ceil(page.Cell / 24 * 1.5)) + 1;
    int tinted = 0, dimmed = 0;
    for (int col = 1; col <= BoardSize; ++col)
        for (int row = 1; row <= BoardSize; ++row) {
            const TFill onScreen = FillOf(Screen, BoardOnScreen.Inside(col, row));
            const TFill onPage = FillOf(Page, page.Inside(col, row));
            EXPECT_EQ(onPage, onScreen) << "(" << col << "," << row << ") is " << FillName(onPage)
                                        << " on the page, " << FillName(onScreen) << " on the screen";
            tinted += onPage == TFill::Tint || onPage == TFill::SilverAndTint;
            dimmed += onPage == TFill::LightGrey;
            const TNumberLook number = NumberLook(Page, page.NumberArea(col, row, 0.9, 0.8));
            EXPECT_TRUE(number.InkFound) << "no number in (" << col << "," << row << ")";
            EXPECT_GE(number.Contrast, ReadableContrast)
                << "(" << col << "," << row << "): " << DescribePixel(number.Ink) << " on "
                << DescribePixel(number.Under);
            EXPECT_FALSE(number.LineTouchesInk) << "(" << col << "," << row << "): the line touches the number";
        }
    EXPECT_EQ(tinted, static_cast<int>(Path.size()));
    EXPECT_GT(dimmed, 0) << "no square is dimmed";
    for (std::size_t i = 1; i < Path.size(); ++i) {
        const auto [col, row] = Path[i - 1];
        const auto [nextCol, nextRow] = Path[i];
        SCOPED_TRACE(testing::Message() << "from (" << col << "," << row << ") to (" << nextCol << "," << nextRow
                                        << ")");
        // Unbroken over the grid line, two image pixels either side of it
        // and across the line's middle.
        const bool across = row == nextRow;
        const QPointF crossing = page.Crossing(col, row, nextCol, nextRow);
        for (int d = -2; d <= 2; ++d)
            for (int w = -2; w <= 2; ++w) {
                const QPoint p = Pixel(crossing + (across ? QPointF(d, w) : QPointF(w, d)));
                EXPECT_TRUE(IsPathBlue(Page.pixel(p))) << "at the grid line, " << p.x() << "," << p.y() << ": "
                                                       << DescribePixel(Page.pixel(p));
            }
        // And from centre to centre (to the ring on the last step), but
        // where a number stands above it.
        QPointF from = page.Centre(col, row), to = page.Centre(nextCol, nextRow);
        if (i + 1 == Path.size())
            to -= (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y()) * (page.Cell / 3);
        const TLineAlong along = LineAlong(Page, from, to, rim);
        EXPECT_TRUE(along.Gaps.empty()) << along.Gaps.size() << " pixels of the way without the line, the first at "
                                        << along.Gaps.front().x() << "," << along.Gaps.front().y();
        EXPECT_GE(along.Line, along.Samples / 5) << "the line shows on " << along.Line << " of " << along.Samples;
    }
    // A disc at the start, filled; a ring round the end, open inside.
    int hidden = 0;
    const QPointF start = page.Centre(Path.front().first, Path.front().second);
    const int disc = BlueRound(Page, start, page.Cell / 5, rim, hidden);
    EXPECT_GE(disc + hidden, 15) << "the start's disc: " << disc << " blue, " << hidden << " beside the number";
    EXPECT_GE(disc, 4) << "the start's disc";
    const QPointF end = page.Centre(Path.back().first, Path.back().second);
    EXPECT_EQ(BlueRound(Page, end, page.Cell / 6, rim, hidden), 0) << "the end's ring is not open";
    const int ring = BlueRound(Page, end, page.Cell * 8.5 / 24, rim, hidden);
    EXPECT_GE(ring + hidden, 14) << "the end's ring: " << ring << " blue, " << hidden << " beside the number";
    EXPECT_GE(ring, 4) << "the end's ring";
}

// The player's own path is on the printed page and on the saved sheet as on
// the screen; after Reset, neither shows it.
TEST_F(PrintGridTest, ThePlayersPathIsOnThePageAndOnTheSavedSheet)
{
    const std::vector<std::pair<int, int>> path = {{1, 1}, {2, 1}, {2, 2}, {2, 3}, {3, 3}};
    for (const auto& [col, row] : path) {
        const QPoint centre(ScreenGrid.CellStart(col - 1) + 12, ScreenGrid.CellStart(row - 1) + 12);
        QTest::mouseClick(Grid(), Qt::LeftButton, Qt::NoModifier, centre);
    }
    HandlePendingEvents();
    const QImage screen = Grid()->grab().toImage();
    const TSquares expected = CellsFromOne(path);
    const TPrintedGrid g(PageCases[0]);
    const QImage page = PrintPage(Server, QStringLiteral("player-path"));
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(BlueCells(page, g), expected) << "on the printed page";
    ExpectPathAsOnScreen(page, g, screen, path, "on the printed page");

    const QDir artefacts = FreshArtefacts(QStringLiteral("player-path-sheet"));
    const QString sheet = artefacts.filePath(QStringLiteral("sheet.pdf"));
    Form.WriteSheetPdf(sheet);
    QImage saved;
    ASSERT_TRUE(RenderSheet(sheet, artefacts, saved));
    // The saved sheet stands on the page as the standard queue prints it
    // where the locale's paper is A4; its grid is found the same way on
    // Letter, whose margins are the same.
    EXPECT_EQ(BlueCells(saved, g), expected) << "on the saved sheet";
    ExpectPathAsOnScreen(saved, g, screen, path, "on the saved sheet");

    Click("ResetBtn");
    const QImage clean = PrintPage(Server, QStringLiteral("player-path-reset"));
    EXPECT_TRUE(BlueCells(clean, g).empty()) << "after Reset";
}

// The player's path over the search's record, printed and saved: the
// squares of both silver with the path's tint below their numbers, as on the
// screen; the numbers still text, once each, and no picture on the page.
TEST_F(PrintGridTest, ThePathOverTheRecordIsOnThePageAndTheSheetAsOnTheScreen)
{
    Click("SearchBtn");
    // 3 4 17 20 1 11 7, from the end of the final record.
    const TSquaresFromOne path = {{5, 5}, {5, 4}, {6, 4}, {7, 4}, {7, 3}, {8, 3}, {8, 2}};
    for (const auto& [col, row] : path) {
        const QPoint centre(ScreenGrid.CellStart(col - 1) + 12, ScreenGrid.CellStart(row - 1) + 12);
        QTest::mouseClick(Grid(), Qt::LeftButton, Qt::NoModifier, centre);
    }
    HandlePendingEvents();
    const QImage screen = Grid()->grab().toImage();
    ASSERT_EQ(FillOf(screen, BoardOnScreen.Inside(5, 4)), TFill::SilverAndTint);
    const TPrintedGrid g(PageCases[0]);
    const QImage page = PrintPage(Server, QStringLiteral("path-over-record"));
    ASSERT_FALSE(page.isNull());
    ExpectPathAsOnScreen(page, g, screen, path, "on the printed page");

    const QDir artefacts = FreshArtefacts(QStringLiteral("path-over-record-sheet"));
    const QString sheet = artefacts.filePath(QStringLiteral("sheet.pdf"));
    Form.WriteSheetPdf(sheet);
    QImage saved;
    ASSERT_TRUE(RenderSheet(sheet, artefacts, saved));
    ExpectPathAsOnScreen(saved, g, screen, path, "on the saved sheet");
    const TRunResult text =
        RunProgram(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), sheet, QStringLiteral("-")});
    ASSERT_EQ(text.ExitCode, 0) << text.Errors.toStdString();
    EXPECT_EQ(text.Output.simplified(), QStringLiteral("6 8 18 15 24 20 2 20 6 2 15 2 17 15 3 7 0 11 18 16 20 15 1 11 "
                                                       "6 2 6 13 4 17 20 16 5 12 7 2 3 5 18 23 7 13 3 2 2 11 4 23 "
                                                       "16 23 10 2 4 12 5 10 17 12 10 1 13 12 6 20"));
    const TRunResult images = RunProgram(QStringLiteral("pdfimages"), {QStringLiteral("-list"), sheet});
    EXPECT_EQ(images.Output.split('\n', Qt::SkipEmptyParts).size(), 2) << "images in the page:\n"
                                                                       << images.Output.toStdString();
}
