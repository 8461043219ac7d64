// The printer: a job's page painted with Qt on the device that the print
// system's side of it (PrintTarget) gives.
#include "TPrinter.h"

#include "PrintTarget.h"

#include <QPagedPaintDevice>

#include <memory>
#include <utility>

namespace {

constexpr char PrinterNotValid[] = "Printer selected is not valid";
constexpr char PrintingInProgress[] = "Printing in progress";
constexpr char NotPrinting[] = "Printer is not currently printing";

bool BeginOnPage(QPainter& Painter, QPagedPaintDevice& Page) { return Painter.begin(&Page); }

} // namespace

TPrinter::TPrinter() : TPrinter(BeginOnPage) {}

TPrinter::TPrinter(TBeginPainter BeginPainter)
    : FBeginPainter(std::move(BeginPainter)), FTarget(std::make_unique<TPrintTarget>())
{
    // Calling an empty std::function throws, so an empty argument falls back to the default start.
    if (!FBeginPainter)
        FBeginPainter = BeginOnPage;
}

TPrinter::~TPrinter() { Abort(); }

int TPrinter::PageWidth() { return FTarget->PageWidth(); }

void TPrinter::BeginDoc()
{
    if (FPrinting)
        throw EPrinter(PrintingInProgress);
    QPagedPaintDevice& page = FTarget->Open();
    // FPrinting is still false here, so a later Abort would return early; the opened page has to
    // be dropped on the spot.
    if (!FBeginPainter(FPainter, page)) {
        FTarget->Drop(FPainter);
        throw EPrinter(PrinterNotValid);
    }
    FPrinting = true;
}

void TPrinter::EndDoc()
{
    if (!FPrinting)
        throw EPrinter(NotPrinting);
    // Cleared before Finish: should that throw, the job already counts as over, and neither Abort
    // nor the destructor drops it again.
    FPrinting = false;
    FTarget->Finish(FPainter);
}

void TPrinter::Abort()
{
    if (!FPrinting)
        return;
    FPrinting = false;
    FTarget->Drop(FPainter);
}

bool TPrinter::Printing() const { return FPrinting; }

QPainter& TPrinter::Painter()
{
    if (!FPrinting)
        throw std::logic_error(NotPrinting);
    return FPainter;
}

// If BeginDoc throws, the guard was never constructed, so its destructor does not run and no Abort
// follows.
TPrintJob::TPrintJob(TPrinter& Printer) : FPrinter(Printer) { FPrinter.BeginDoc(); }

TPrintJob::~TPrintJob()
{
    if (FOpen)
        FPrinter.Abort();
}

void TPrintJob::Finish()
{
    // Cleared first, so an exception from EndDoc does not make the destructor call Abort as well.
    FOpen = false;
    FPrinter.EndDoc();
}
