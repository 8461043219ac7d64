// Where the printer's page goes on systems without CUPS (Windows): Qt's
// printer for the system's default printer, which hands the page to the
// system's spooler when painting ends.
#include "PrintTarget.h"

#include "TPrinter.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>
#include <utility>

namespace {

constexpr char NoDefaultPrinter[] = "There is no default printer currently selected";
constexpr char PrinterNotValid[] = "Printer selected is not valid";

} // namespace

struct TPrintTarget::TState {
    // The default printer, looked up on first use.
    std::unique_ptr<QPrinter> Printer;

    QPrinter& DefaultPrinter()
    {
        if (!Printer) {
            // QPrinter on its own would settle for some other printer, or for
            // writing a PDF file, when the system has no default printer.
            const QPrinterInfo info = QPrinterInfo::defaultPrinter();
            if (info.isNull())
                throw EPrinter(NoDefaultPrinter);
            auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
            if (!printer->isValid())
                throw EPrinter(PrinterNotValid);
            // The printer's own default paper (A4, Letter, ...), where QPrinter
            // would start from a paper of its own choosing.
            const QPageSize paper = info.defaultPageSize();
            if (paper.isValid())
                printer->setPageSize(paper);
            Printer = std::move(printer);
        }
        return *Printer;
    }
};

TPrintTarget::TPrintTarget() : FState(std::make_unique<TState>()) {}

TPrintTarget::~TPrintTarget() = default;

int TPrintTarget::PageWidth()
{
    const QPrinter& printer = FState->DefaultPrinter();
    return printer.pageLayout().paintRectPixels(printer.resolution()).width();
}

QPagedPaintDevice& TPrintTarget::Open()
{
    QPrinter& printer = FState->DefaultPrinter();
    printer.setDocName(QString());
    return printer;
}

void TPrintTarget::Finish(QPainter& Painter)
{
    // Ending the painter ends the page and the job, which the spooler takes.
    if (!Painter.end())
        throw EPrinter(PrinterNotValid);
}

void TPrintTarget::Drop(QPainter& Painter)
{
    // Asks the spooler to forget the job; where it cannot, the page painted
    // so far is printed.
    if (FState->Printer)
        FState->Printer->abort();
    if (Painter.isActive())
        Painter.end();
}
