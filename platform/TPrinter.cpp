// The printer on Qt Print Support.
#include "TPrinter.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPrinter>
#include <QPrinterInfo>

#ifdef DRAVOSH_WITH_CUPS
#include <cups/cups.h>
#endif

#include <memory>
#include <utility>

namespace {

constexpr char NoDefaultPrinter[] = "There is no default printer currently selected";
constexpr char PrinterNotValid[] = "Printer selected is not valid";
constexpr char PrintingInProgress[] = "Printing in progress";
constexpr char NotPrinting[] = "Printer is not currently printing";

bool BeginOnPrinter(QPainter& Painter, QPrinter& Printer) { return Painter.begin(&Printer); }

#ifdef DRAVOSH_WITH_CUPS
// How long the print service gets to take a connection, and then to answer.
constexpr int ConnectTimeoutMs = 5000;
constexpr int AnswerTimeoutMs = 5000;

// Called by libcups every tenth of a second while it waits for the answer:
// the window repaints meanwhile (no user input is handled, so no command
// runs); true (1) goes on waiting.
int WaitForAnswer(http_t*, void* Deadline)
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 50);
    return static_cast<const QDeadlineTimer*>(Deadline)->hasExpired() ? 0 : 1;
}

// Whether the print service that every CUPS client here uses answers a
// question within a few seconds. Qt's printing asks it with libcups' own
// waits of minutes, with the window frozen, when the service takes the
// connection and never answers.
bool PrintServiceAnswers()
{
    const std::unique_ptr<http_t, void (*)(http_t*)> http(
        httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, ConnectTimeoutMs, nullptr),
        httpClose);
    if (!http)
        return false;
    QDeadlineTimer deadline(AnswerTimeoutMs);
    httpSetTimeout(http.get(), 0.1, WaitForAnswer, &deadline);
    // Any answer will do, an error included: it shows someone is there.
    ipp_t* answer = cupsDoRequest(http.get(), ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
    ippDelete(answer);
    return answer != nullptr;
}
#else
// Elsewhere Qt asks the system's own print spooler, not a service over a connection.
bool PrintServiceAnswers() { return true; }
#endif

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
        // A print service that does not answer has no default printer for us.
        if (!PrintServiceAnswers())
            throw EPrinter(NoDefaultPrinter);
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
