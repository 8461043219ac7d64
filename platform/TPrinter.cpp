// The printer: the page painted into a PDF document with Qt, which the print
// service (PrintService) then prints.
#include "TPrinter.h"

#include "PrintService.h"

#include <QDir>
#include <QPdfWriter>
#include <QTemporaryFile>

#include <memory>
#include <utility>

namespace {

constexpr char PrinterNotValid[] = "Printer selected is not valid";
constexpr char PrintingInProgress[] = "Printing in progress";
constexpr char NotPrinting[] = "Printer is not currently printing";

// Printer pixels an inch, as on a printer of high resolution.
constexpr int Resolution = 1200;

bool BeginOnPage(QPainter& Painter, QPagedPaintDevice& Page) { return Painter.begin(&Page); }

} // namespace

TPrinter::TPrinter() : TPrinter(BeginOnPage) {}

TPrinter::TPrinter(TBeginPainter BeginPainter)
    : FBeginPainter(std::move(BeginPainter)), FService(std::make_unique<TPrintService>())
{
    if (!FBeginPainter)
        FBeginPainter = BeginOnPage;
}

TPrinter::~TPrinter() { Abort(); }

const TPrintDestination& TPrinter::Destination()
{
    if (!FDestination)
        FDestination = std::make_unique<TPrintDestination>(FService->DefaultDestination());
    return *FDestination;
}

int TPrinter::PageWidth() { return Destination().Layout.paintRectPixels(Resolution).width(); }

void TPrinter::BeginDoc()
{
    if (FPrinting)
        throw EPrinter(PrintingInProgress);
    const TPrintDestination& destination = Destination();
    // The document waits in the temporary directory until it is sent. Qt
    // gives no temporary directory (an empty path) where TMPDIR names one
    // that does not exist.
    const QString directory = QDir::tempPath();
    auto file = std::make_unique<QTemporaryFile>(directory + QStringLiteral("/dravoshpaths-XXXXXX.pdf"));
    if (directory.isEmpty() || !file->open())
        throw EPrinter(PrinterNotValid);
    auto writer = std::make_unique<QPdfWriter>(file.get());
    writer->setResolution(Resolution);
    writer->setTitle(QString());
    if (!writer->setPageLayout(destination.Layout))
        throw EPrinter(PrinterNotValid);
    if (!FBeginPainter(FPainter, *writer)) {
        if (FPainter.isActive())
            FPainter.end();
        throw EPrinter(PrinterNotValid);
    }
    FFile = std::move(file);
    FWriter = std::move(writer);
    FPrinting = true;
}

void TPrinter::EndDoc()
{
    if (!FPrinting)
        throw EPrinter(NotPrinting);
    FPrinting = false;
    // The document goes when this ends, whether it was sent or not.
    const std::unique_ptr<QTemporaryFile> file = std::move(FFile);
    const bool written = FPainter.end() && file->flush();
    FWriter.reset();
    if (!written)
        throw EPrinter(PrinterNotValid);
    FService->Submit(*FDestination, file->fileName(), std::string());
}

void TPrinter::Abort()
{
    if (!FPrinting)
        return;
    FPrinting = false;
    if (FPainter.isActive())
        FPainter.end();
    FWriter.reset();
    FFile.reset();
}

bool TPrinter::Printing() const { return FPrinting; }

QPainter& TPrinter::Painter()
{
    if (!FPrinting)
        throw std::logic_error(NotPrinting);
    return FPainter;
}

TPrintJob::TPrintJob(TPrinter& Printer) : FPrinter(Printer) { FPrinter.BeginDoc(); }

TPrintJob::~TPrintJob()
{
    if (FOpen)
        FPrinter.Abort();
}

void TPrintJob::Finish()
{
    FOpen = false;
    FPrinter.EndDoc();
}
