// The printer on Qt Print Support.
#include "TPrinter.h"

#include <QPrinter>
#include <QPrinterInfo>

#include <utility>

namespace {

constexpr char NoDefaultPrinter[] = "There is no default printer currently selected";
constexpr char PrinterNotValid[] = "Printer selected is not valid";
constexpr char PrintingInProgress[] = "Printing in progress";
constexpr char NotPrinting[] = "Printer is not currently printing";

bool BeginOnPrinter(QPainter& Painter, QPrinter& Printer) { return Painter.begin(&Printer); }

} // namespace

TPrinter::TPrinter() : TPrinter(BeginOnPrinter) {}

TPrinter::TPrinter(TBeginPainter BeginPainter) : FBeginPainter(std::move(BeginPainter))
{
    if (!FBeginPainter)
        FBeginPainter = BeginOnPrinter;
}

TPrinter::~TPrinter() { Abort(); }

QPrinter& TPrinter::Printer()
{
    if (!FPrinter) {
        // QPrinter on its own would settle for some other printer, or for
        // writing a PDF file, when the system has no default printer.
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull())
            throw EPrinter(NoDefaultPrinter);
        auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        if (!printer->isValid())
            throw EPrinter(PrinterNotValid);
        FPrinter = std::move(printer);
    }
    return *FPrinter;
}

int TPrinter::PageWidth() { return Printer().width(); }

void TPrinter::BeginDoc()
{
    if (FPrinting)
        throw EPrinter(PrintingInProgress);
    QPrinter& printer = Printer();
    printer.setDocName(QString());
    if (!FBeginPainter(FPainter, printer)) {
        if (FPainter.isActive())
            FPainter.end();
        throw EPrinter(PrinterNotValid);
    }
    FPrinting = true;
}

void TPrinter::EndDoc()
{
    if (!FPrinting)
        throw EPrinter(NotPrinting);
    FPrinting = false;
    // Ends the page and sends the job; what the print system then makes of
    // it is not reported back.
    FPainter.end();
}

void TPrinter::Abort()
{
    if (!FPrinting)
        return;
    FPrinting = false;
    FPrinter->abort();
    if (FPainter.isActive())
        FPainter.end();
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
