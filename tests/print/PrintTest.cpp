// The printer against the private CUPS server of scripts/lib/cups.sh: its
// default queue prints PostScript into a file, which Ghostscript turns into a
// page image to look at. These tests fail, never skip, without that server.
#include "Colours.h"
#include "EnvironmentSetting.h"
#include "PrintServer.h"
#include "TPrinter.h"
#include "WindowTexts.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

namespace {

constexpr int ImageDpi = 50;

QString ArtefactDir() { return QDir::current().filePath(QStringLiteral("print-artefacts")); }

// Ghostscript's rendering of a filled box lies this close to its colour.
bool Near(QRgb Pixel, const QColor& Colour) { return NearColour(Pixel, Colour, 8); }

// The page that a job of the printer paints on.
const QPagedPaintDevice* PageOf(TPrinter& Printer)
{
    return dynamic_cast<const QPagedPaintDevice*>(Printer.Painter().device());
}

// A page's rectangles in its own pixels.
QRect PaperRect(const QPagedPaintDevice& Page) { return Page.pageLayout().fullRectPixels(Page.logicalDpiX()); }
QRect PageRect(const QPagedPaintDevice& Page) { return Page.pageLayout().paintRectPixels(Page.logicalDpiX()); }

int Round(double Value) { return static_cast<int>(std::lround(Value)); }

// Where printer pixels land on the page image: the painter's (0, 0) is the
// printable area's corner, which sits inside the paper by the page margins.
struct TPageMapping {
    QPoint Origin; // the printable area's corner on the paper, in printer pixels
    int Resolution = 0;

    double X(double PrinterX) const { return (PrinterX + Origin.x()) * ImageDpi / Resolution; }
    double Y(double PrinterY) const { return (PrinterY + Origin.y()) * ImageDpi / Resolution; }
};

// Along a row (Horizontal) or a column of the image, from From to To inclusive:
// the first position whose pixel is near Colour, or -1.
int FirstNear(const QImage& Image, bool Horizontal, int Fixed, int From, int To, const QColor& Colour)
{
    const int step = From <= To ? 1 : -1;
    for (int i = From;; i += step) {
        const QPoint point = Horizontal ? QPoint(i, Fixed) : QPoint(Fixed, i);
        if (Image.valid(point) && Near(Image.pixel(point), Colour))
            return i;
        if (i == To)
            return -1;
    }
}

// Checks that the printer-pixel rectangle Box shows in Colour on the page
// image, each edge within a pixel and a half of where the mapping puts it.
void ExpectBox(const QImage& Image, const TPageMapping& Map, const QRect& Box, const QColor& Colour, const char* Name)
{
    SCOPED_TRACE(Name);
    const double left = Map.X(Box.left());
    const double right = Map.X(Box.left() + Box.width());
    const double top = Map.Y(Box.top());
    const double bottom = Map.Y(Box.top() + Box.height());
    const int cx = Round((left + right) / 2);
    const int cy = Round((top + bottom) / 2);
    // A quarter in from the left: the silver box has the white one in its middle.
    const int inside = Round(left + (right - left) / 4);
    ASSERT_TRUE(Image.valid(inside, cy));
    EXPECT_TRUE(Near(Image.pixel(inside, cy), Colour)) << "inside " << DescribePixel(Image.pixel(inside, cy));

    constexpr int Window = 6;
    const int measuredLeft = FirstNear(Image, true, cy, Round(left) - Window, Round(left) + Window, Colour);
    const int measuredRight = FirstNear(Image, true, cy, Round(right) + Window, Round(right) - Window, Colour);
    const int measuredTop = FirstNear(Image, false, cx, Round(top) - Window, Round(top) + Window, Colour);
    const int measuredBottom = FirstNear(Image, false, cx, Round(bottom) + Window, Round(bottom) - Window, Colour);
    EXPECT_NEAR(measuredLeft, left, 1.5);
    EXPECT_NEAR(measuredRight + 1, right, 1.5);
    EXPECT_NEAR(measuredTop, top, 1.5);
    EXPECT_NEAR(measuredBottom + 1, bottom, 1.5);
    std::cout << "[ measured ] " << Name << ": image edges " << measuredLeft << ".." << measuredRight + 1 << " x "
              << measuredTop << ".." << measuredBottom + 1 << ", expected " << left << ".." << right << " x " << top
              << ".." << bottom << '\n';
}

// The bounding box of the dark pixels within Area of the image.
QRect InkBox(const QImage& Image, const QRect& Area)
{
    QRect ink;
    const QRect area = Area.intersected(Image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(Image.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

QByteArray ReadFile(const QString& Name)
{
    QFile file(Name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class PrintTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Server.Usable()); }

    // Waits for the one job sent since Before and checks it was printed.
    int AwaitJob(const QSet<int>& Before)
    {
        int job = 0;
        EXPECT_TRUE(Server.WaitForNewJob(Before, job));
        return job;
    }

    TPrintServer Server;
};

TEST_F(PrintTest, ThePageIsThePrintableAreaOfA4At1200Dpi)
{
    // The default printer as the print system offers it.
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    EXPECT_EQ(info.printerName(), Server.Queue());
    const QPrinter device(info, QPrinter::HighResolution);
    EXPECT_EQ(device.resolution(), 1200);

    // The queue's page: A4 (595 x 842 points) with 12-point margins all round.
    const QPageLayout layout = device.pageLayout();
    EXPECT_EQ(layout.pageSize().id(), QPageSize::A4);
    const QMarginsF margins = layout.margins(QPageLayout::Point);
    EXPECT_DOUBLE_EQ(margins.left(), 12);
    EXPECT_DOUBLE_EQ(margins.top(), 12);
    EXPECT_DOUBLE_EQ(margins.right(), 12);
    EXPECT_DOUBLE_EQ(margins.bottom(), 12);

    const QRect paper = device.paperRect(QPrinter::DevicePixel).toRect();
    const QRect page = device.pageRect(QPrinter::DevicePixel).toRect();
    EXPECT_EQ(paper, QRect(0, 0, 9917, 14033));
    EXPECT_EQ(page, QRect(200, 200, 9517, 13633));
    EXPECT_EQ(device.width(), page.width());
    EXPECT_EQ(device.height(), page.height());

    // The printer's page is that printable width.
    TPrinter printer;
    EXPECT_EQ(printer.PageWidth(), 9517);
}

// Each generic PostScript queue's page as the print system offers it: the
// paper and its four margins in points, each side its own, as the queue's
// description has them (dravosh-margins: 18 on the left, 54 at the top, 36 on
// the right, 72 at the bottom), each in its turn the default printer.
TEST_F(PrintTest, EachQueueOffersItsPaperAndItsMarginSideBySide)
{
    struct TQueueCase {
        TQueueKind Kind;
        QPageSize::PageSizeId Paper;
        QMarginsF Margins; // left, top, right, bottom
        QRect PageAt1200;  // the printable area on the paper, in printer pixels
    };
    const TQueueCase cases[] = {
        {TQueueKind::Standard, QPageSize::A4, {12, 12, 12, 12}, {200, 200, 9517, 13633}},
        {TQueueKind::Letter, QPageSize::Letter, {12, 12, 12, 12}, {200, 200, 9800, 12800}},
        {TQueueKind::Margins, QPageSize::A4, {18, 54, 36, 72}, {300, 900, 9017, 11933}},
    };
    for (const TQueueCase& c : cases) {
        // As the program meets it: the default printer.
        TPrintServer queue(c.Kind);
        SCOPED_TRACE(queue.Queue().toStdString());
        ASSERT_TRUE(queue.MakeDefault());
        TPrinter printer;
        EXPECT_EQ(printer.PageWidth(), c.PageAt1200.width());
        printer.BeginDoc();
        const QPagedPaintDevice* page = PageOf(printer);
        ASSERT_NE(page, nullptr);
        const QPageLayout layout = page->pageLayout();
        EXPECT_EQ(layout.pageSize().id(), c.Paper);
        const QMarginsF margins = layout.margins(QPageLayout::Point);
        EXPECT_DOUBLE_EQ(margins.left(), c.Margins.left());
        EXPECT_DOUBLE_EQ(margins.top(), c.Margins.top());
        EXPECT_DOUBLE_EQ(margins.right(), c.Margins.right());
        EXPECT_DOUBLE_EQ(margins.bottom(), c.Margins.bottom());
        EXPECT_EQ(PageRect(*page), c.PageAt1200);
        // Nothing is printed.
        printer.Abort();
    }
}

// Which queue the printer takes as the default, by the sources in their
// order: LPDEST, then PRINTER (but not PRINTER=lp, the old System V name),
// then the user's ~/.cups/lpoptions, then the system's lpoptions in
// CUPS_SERVERROOT, and last the server's own default (dravosh-test). Each
// queue is told by its printable width: dravosh-test 9517 printer pixels,
// dravosh-letter 9800, dravosh-margins 9017. Nothing is printed.
TEST_F(PrintTest, TheDefaultPrinterComesFromEachSourceInItsOrder)
{
    struct TSourceCase {
        const char* Name;
        const char* Lpdest;
        const char* Printer;
        const char* UserLpoptions;   // the file's text, or none
        const char* SystemLpoptions; // the file's text, or none
        int PageWidth;
    };
    const TSourceCase cases[] = {
        {"the server's default", nullptr, nullptr, nullptr, nullptr, 9517},
        {"the system's lpoptions", nullptr, nullptr, nullptr, "Default dravosh-letter\n", 9800},
        {"the user's lpoptions before the system's", nullptr, nullptr, "Default dravosh-margins\n",
         "Default dravosh-letter\n", 9017},
        {"an instance in lpoptions", nullptr, nullptr, "Dest dravosh-test x=1\nDefault dravosh-letter/sheet\n",
         nullptr, 9800},
        {"PRINTER before lpoptions", nullptr, "dravosh-margins", "Default dravosh-letter\n", nullptr, 9017},
        {"PRINTER=lp is not a printer's name", nullptr, "lp", "Default dravosh-margins\n", nullptr, 9017},
        {"LPDEST before PRINTER", "dravosh-letter", "dravosh-margins", "Default dravosh-test\n", nullptr, 9800},
        {"LPDEST alone", "dravosh-margins", nullptr, nullptr, "Default dravosh-letter\n", 9017},
    };
    for (const TSourceCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QTemporaryDir home, root;
        ASSERT_TRUE(home.isValid() && root.isValid());
        const auto write = [](const QString& Name, const char* Text) {
            QDir().mkpath(QFileInfo(Name).path());
            QFile file(Name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(Text);
        };
        if (c.UserLpoptions)
            write(home.filePath(QStringLiteral(".cups/lpoptions")), c.UserLpoptions);
        if (c.SystemLpoptions)
            write(root.filePath(QStringLiteral("lpoptions")), c.SystemLpoptions);
        const TEnvironmentSetting lpdest("LPDEST", c.Lpdest ? QByteArray(c.Lpdest) : QByteArray());
        const TEnvironmentSetting printerVariable("PRINTER", c.Printer ? QByteArray(c.Printer) : QByteArray());
        const TEnvironmentSetting homeVariable("HOME", QFile::encodeName(home.path()));
        const TEnvironmentSetting rootVariable("CUPS_SERVERROOT", QFile::encodeName(root.path()));
        TPrinter printer;
        EXPECT_EQ(printer.PageWidth(), c.PageWidth);
    }
}

TEST_F(PrintTest, PrintsBoxesAndTextWhereThePainterPutThem)
{
    QDir().mkpath(ArtefactDir());
    const QDir artefacts(ArtefactDir());
    const QSet<int> before = Server.AllJobs();
    QFile::remove(Server.OutputFile());

    // The page as the queue gives it: A4 at 1200 printer pixels an inch.
    const QPrinter reference(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    TPrinter printer;
    const int width = printer.PageWidth();
    const int height = reference.height();
    const int inch = reference.resolution();
    const int half = inch / 2;
    const TPageMapping map{reference.pageRect(QPrinter::DevicePixel).toRect().topLeft(), inch};
    const QRect paper = reference.paperRect(QPrinter::DevicePixel).toRect();
    EXPECT_EQ(width, reference.width());

    const QRect originMark(0, 0, inch, inch);
    const QRect silverBox(4 * half, half, 6 * half, 4 * half);
    const QRect whiteBox(6 * half, 2 * half, 2 * half, 2 * half);
    const QRect blackBox(12 * half, half, 2 * half, 2 * half);
    const QRect farCorner(width - inch, height - inch, inch, inch);

    // Text with an em of one inch, in printer pixels; its baseline at
    // (1 inch, 5 inches).
    QFont big(QStringLiteral("Liberation Sans"));
    big.setPixelSize(inch);
    const QString bigText = QStringLiteral("HHH");
    const QPoint bigBaseline(inch, 5 * inch);
    QFont small(QStringLiteral("Liberation Sans"));
    small.setPixelSize(inch / 6);

    QRectF bigInk;
    qreal capHeight = 0;
    {
        TPrintJob job(printer);
        // The job paints on the default queue's page, as the reference has it.
        const QPagedPaintDevice* device = PageOf(printer);
        ASSERT_NE(device, nullptr);
        EXPECT_EQ(device->logicalDpiX(), inch);
        EXPECT_EQ(device->logicalDpiY(), inch);
        EXPECT_EQ(PageRect(*device), reference.pageRect(QPrinter::DevicePixel).toRect());
        EXPECT_EQ(PaperRect(*device), paper);
        QPainter& painter = printer.Painter();
        painter.fillRect(originMark, Silver);
        painter.fillRect(silverBox, Silver);
        painter.fillRect(whiteBox, Qt::white);
        painter.fillRect(blackBox, Qt::black);
        painter.fillRect(farCorner, Silver);
        painter.setPen(Qt::black);
        painter.setFont(big);
        painter.drawText(bigBaseline, bigText);
        painter.setFont(small);
        painter.drawText(QPoint(inch, 7 * inch), QStringLiteral("Dravosh Paths: printer pixels at %1 dpi").arg(inch));
        const QFontMetricsF metrics(big, painter.device());
        bigInk = metrics.tightBoundingRect(bigText).translated(bigBaseline);
        capHeight = metrics.capHeight();
        job.Finish();
    }
    EXPECT_FALSE(printer.Printing());

    const int job = AwaitJob(before);
    ASSERT_GT(job, 0);
    const QString postScript = artefacts.filePath(QStringLiteral("page.ps"));
    QFile::remove(postScript);
    ASSERT_TRUE(QFile::copy(Server.OutputFile(), postScript));
    QFile::remove(artefacts.filePath(QStringLiteral("job.pdf")));
    QFile::copy(Server.SubmittedFile(job), artefacts.filePath(QStringLiteral("job.pdf")));

    // One page, by the scheduler's count and by Ghostscript's.
    EXPECT_EQ(Server.LoggedPages(job), 1);
    QList<QImage> pages;
    ASSERT_TRUE(RenderPages(postScript, ImageDpi, ArtefactDir(), pages));
    ASSERT_EQ(pages.size(), 1);
    const QImage& image = pages.front();

    // The whole sheet, margins included.
    EXPECT_NEAR(image.width(), paper.width() * double(ImageDpi) / inch, 1.0);
    EXPECT_NEAR(image.height(), paper.height() * double(ImageDpi) / inch, 1.0);
    EXPECT_TRUE(Near(image.pixel(2, 2), Qt::white)) << "top-left margin " << DescribePixel(image.pixel(2, 2));
    EXPECT_TRUE(Near(image.pixel(image.width() - 3, image.height() - 3), Qt::white)) << "bottom-right margin";

    ExpectBox(image, map, originMark, Silver, "silver mark at the printable origin");
    ExpectBox(image, map, silverBox, Silver, "silver box");
    ExpectBox(image, map, whiteBox, Qt::white, "white box inside the silver one");
    ExpectBox(image, map, blackBox, Qt::black, "black box");
    ExpectBox(image, map, farCorner, Silver, "silver mark at the printable area's far corner");

    // Silver stays silver through PDF, PostScript and Ghostscript.
    const QRgb silver = image.pixel(Round(map.X(silverBox.left() + half / 2)), Round(map.Y(silverBox.center().y())));
    EXPECT_NEAR(qRed(silver), 192, 3) << DescribePixel(silver);
    EXPECT_NEAR(qGreen(silver), 192, 3) << DescribePixel(silver);
    EXPECT_NEAR(qBlue(silver), 192, 3) << DescribePixel(silver);

    // The big text's ink where the printer's font metrics put it: the pixel
    // size is taken in printer pixels.
    const QRect searched(Round(map.X(bigInk.left())) - 10, Round(map.Y(bigInk.top())) - 10,
                         Round(bigInk.width() * ImageDpi / inch) + 20, Round(bigInk.height() * ImageDpi / inch) + 20);
    const QRect ink = InkBox(image, searched);
    ASSERT_FALSE(ink.isEmpty()) << "no text printed";
    EXPECT_NEAR(ink.left(), map.X(bigInk.left()), 1.5);
    EXPECT_NEAR(ink.right() + 1, map.X(bigInk.right()), 1.5);
    EXPECT_NEAR(ink.top(), map.Y(bigInk.top()), 1.5);
    EXPECT_NEAR(ink.bottom() + 1, map.Y(bigInk.bottom()), 1.5);
    const double printedCapHeight = (ink.height()) * double(inch) / ImageDpi;
    EXPECT_NEAR(printedCapHeight, capHeight, 0.05 * capHeight);
    std::cout << "[ measured ] pixel size " << inch << ": cap height " << capHeight
              << " printer pixels by the metrics, " << printedCapHeight << " as printed (" << ink.height() << " of "
              << ImageDpi << "-dpi pixels)\n";

    // The text went out as glyphs of fonts, not as a picture of the page:
    // the submitted PDF embeds the font, and the PostScript page selects a
    // font that the file defines and draws no image.
    const TRunResult fonts = RunProgram(QStringLiteral("pdffonts"), {Server.SubmittedFile(job)});
    ASSERT_EQ(fonts.ExitCode, 0) << fonts.Errors.toStdString();
    const QStringList fontLines = fonts.Output.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(fontLines.isEmpty()) << "the submitted document has no fonts:\n" << fonts.Output.toStdString();
    for (const QString& line : fontLines) {
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ASSERT_GE(fields.size(), 6) << line.toStdString();
        EXPECT_EQ(fields.at(fields.size() - 5), QStringLiteral("yes")) << "font not embedded: " << line.toStdString();
    }

    const QString ps = QString::fromLatin1(ReadFile(postScript));
    EXPECT_TRUE(ps.startsWith(QLatin1String("%!PS-Adobe-3.0")));
    EXPECT_EQ(ps.count(QLatin1String("\n%%Page: ")), 1);
    EXPECT_TRUE(ps.contains(QLatin1String("\n%%Pages: 1\n")));
    EXPECT_TRUE(ps.contains(QRegularExpression(
        QStringLiteral("/Subtype\\s*/Type[13]\\b|/FontType\\s+(1|3|42)\\b|/sfnts\\b|%%BeginResource: font"))))
        << "no font defined";
    const QString pageSection = ps.mid(ps.indexOf(QLatin1String("\n%%Page: ")));
    EXPECT_TRUE(pageSection.contains(QRegularExpression(QStringLiteral("\\bTf\\b|\\b(set|select|find)font\\b"))))
        << "the page selects no font";
    EXPECT_FALSE(pageSection.contains(QRegularExpression(QStringLiteral("\\b(BI|Do|image|colorimage|imagemask)\\b"))))
        << "the page draws an image";
}

TEST_F(PrintTest, BeginDocRaisesWhenThePainterCannotStart)
{
    const QSet<int> before = Server.AllJobs();
    TPrinter printer([](QPainter&, QPagedPaintDevice&) { return false; });
    EXPECT_GT(printer.PageWidth(), 0);
    EXPECT_EQ(RaisedBy([&] { printer.BeginDoc(); }), PrinterNotValid);
    EXPECT_THROW(printer.BeginDoc(), EPrinter);
    EXPECT_FALSE(printer.Printing());
    EXPECT_THROW(printer.Painter(), std::logic_error);
    EXPECT_TRUE((Server.AllJobs() - before).isEmpty()) << "a job was sent";
}

TEST_F(PrintTest, ThePrinterIsTheDefaultOneEvenWhenAskedLate)
{
    // Constructed first, asked later: the default printer is looked up on
    // first use.
    const QSet<int> before = Server.AllJobs();
    TPrinter printer;
    EXPECT_FALSE(printer.Printing());
    printer.BeginDoc();
    EXPECT_EQ(PageRect(*PageOf(printer)).width(), 9517) << "the A4 queue's printable width";
    printer.EndDoc();
    // The job went to the default queue.
    AwaitJob(before);
}

TEST_F(PrintTest, PrintingTwiceAtOnceIsRefused)
{
    const QSet<int> before = Server.AllJobs();
    TPrinter printer;
    printer.BeginDoc();
    EXPECT_EQ(RaisedBy([&] { printer.BeginDoc(); }), "Printing in progress");
    EXPECT_TRUE(printer.Printing());
    printer.EndDoc();
    EXPECT_THROW(printer.EndDoc(), EPrinter);
    AwaitJob(before);
}

// A job that the print service refuses (the queue rejects jobs) raises at
// EndDoc and leaves the printer ready: once the queue takes jobs again, the
// next job prints.
TEST_F(PrintTest, AfterARefusedJobThePrinterIsReadyForTheNext)
{
    TPrinter printer;
    {
        THeldQueue refusing(Server.Queue(), THold::Refuse, QStringLiteral("jammed"));
        ASSERT_TRUE(refusing.Made());
        const QSet<int> before = Server.AllJobs();
        printer.BeginDoc();
        printer.Painter().fillRect(QRect(0, 0, 600, 600), Qt::black);
        EXPECT_THROW(printer.EndDoc(), EPrinter);
        ASSERT_TRUE(refusing.Release());
        EXPECT_EQ(Server.AllJobs(), before) << "a job was made";
    }
    EXPECT_FALSE(printer.Printing());
    const QSet<int> before = Server.AllJobs();
    printer.BeginDoc();
    printer.Painter().fillRect(QRect(0, 0, 600, 600), Qt::black);
    printer.EndDoc();
    AwaitJob(before);
}

TEST_F(PrintTest, AJobLeftByAnExceptionIsEnded)
{
    const QSet<int> before = Server.AllJobs();
    TPrinter printer;
    try {
        TPrintJob job(printer);
        printer.Painter().fillRect(QRect(0, 0, 600, 600), Silver);
        throw std::runtime_error("drawing failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(printer.Printing());
    EXPECT_THROW(printer.Painter(), std::logic_error);

    // A job that was never finished is not sent.
    EXPECT_TRUE((Server.AllJobs() - before).isEmpty()) << "a job was sent";

    // The printer is ready for the next job.
    const QSet<int> beforeNext = Server.AllJobs();
    printer.BeginDoc();
    printer.Painter().fillRect(QRect(0, 0, 600, 600), Qt::black);
    printer.EndDoc();
    AwaitJob(beforeNext);
}

TEST_F(PrintTest, DestroyingThePrinterEndsARunningJob)
{
    const QSet<int> before = Server.AllJobs();
    {
        TPrinter printer;
        printer.BeginDoc();
        printer.Painter().fillRect(QRect(0, 0, 600, 600), Silver);
    }
    EXPECT_TRUE((Server.AllJobs() - before).isEmpty()) << "a job was sent";
}

} // namespace
