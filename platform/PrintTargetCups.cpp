// Where the printer's page goes on systems with CUPS: a PDF document in the
// temporary directory, which the print service (PrintService) prints.
#include "PrintTarget.h"

#include "PrintService.h"
#include "TPrinter.h"

#include <QDir>
#include <QPdfWriter>
#include <QPainter>
#include <QTemporaryFile>

#include <memory>
#include <string>
#include <utility>

namespace {

constexpr char PrinterNotValid[] = "Printer selected is not valid";

} // namespace

struct TPrintTarget::TState {
    TPrintService Service;
    // The default printer, looked up on first use.
    std::unique_ptr<TPrintDestination> Destination;
    // The running job's document and what paints it.
    std::unique_ptr<QTemporaryFile> File;
    std::unique_ptr<QPdfWriter> Writer;

    const TPrintDestination& DefaultDestination()
    {
        if (!Destination)
            Destination = std::make_unique<TPrintDestination>(Service.DefaultDestination());
        return *Destination;
    }
};

TPrintTarget::TPrintTarget() : FState(std::make_unique<TState>()) {}

TPrintTarget::~TPrintTarget() = default;

int TPrintTarget::PageWidth() { return FState->DefaultDestination().Layout.paintRectPixels(PrintResolution).width(); }

QPagedPaintDevice& TPrintTarget::Open()
{
    const TPrintDestination& destination = FState->DefaultDestination();
    // The document waits in the temporary directory until it is sent. Qt
    // gives no temporary directory (an empty path) where TMPDIR names one
    // that does not exist.
    const QString directory = QDir::tempPath();
    auto file = std::make_unique<QTemporaryFile>(directory + QStringLiteral("/dravoshpaths-XXXXXX.pdf"));
    if (directory.isEmpty() || !file->open())
        throw EPrinter(PrinterNotValid);
    auto writer = std::make_unique<QPdfWriter>(file.get());
    writer->setResolution(PrintResolution);
    writer->setTitle(QString());
    if (!writer->setPageLayout(destination.Layout))
        throw EPrinter(PrinterNotValid);
    FState->File = std::move(file);
    FState->Writer = std::move(writer);
    return *FState->Writer;
}

void TPrintTarget::Finish(QPainter& Painter)
{
    // The document goes when this ends, whether it was sent or not.
    const std::unique_ptr<QTemporaryFile> file = std::move(FState->File);
    const bool written = Painter.end() && file->flush();
    FState->Writer.reset();
    if (!written)
        throw EPrinter(PrinterNotValid);
    FState->Service.Submit(*FState->Destination, file->fileName(), std::string());
}

void TPrintTarget::Drop(QPainter& Painter)
{
    if (Painter.isActive())
        Painter.end();
    FState->Writer.reset();
    FState->File.reset();
}
