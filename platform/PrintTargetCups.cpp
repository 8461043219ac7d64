// Where the printer's page goes on systems with CUPS: a PDF document in the
// temporary directory, which the print service (PrintService) prints.
#include "PrintTarget.h"

#include "PrintService.h"
#include "TPrinter.h"

#include "SafeText.h"

#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPainter>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

namespace {

constexpr char PrinterNotValid[] = "Printer selected is not valid";

// The message for a page that cannot be written in the temporary folder
// Folder (empty: the one TMPDIR names does not exist), for Why.
std::string TemporaryFolderFault(const QString& Folder, const std::string& Why)
{
    const QString named = Folder.isEmpty() ? qEnvironmentVariable("TMPDIR") : Folder;
    return "The page cannot be made ready for the printer in the temporary folder " +
           Quoted(QDir::toNativeSeparators(named).toStdString(), 200) + ": " + Why;
}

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
    if (directory.isEmpty() || !QFileInfo(directory).isDir())
        throw EPrinter(TemporaryFolderFault(directory, "there is no such folder (see TMPDIR)"));
    auto file = std::make_unique<QTemporaryFile>(directory + QStringLiteral("/dravoshpaths-XXXXXX.pdf"));
    if (!file->open())
        throw EPrinter(TemporaryFolderFault(directory, SafeText(file->errorString().toStdString(), 200)));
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
    const bool ended = Painter.end();
    const bool flushed = file->flush();
    const int flushError = errno;
    FState->Writer.reset();
    if (!ended)
        throw EPrinter(PrinterNotValid);
    if (!flushed || file->error() != QFileDevice::NoError) {
        // (Qt may say only "Unknown error" of a failed write.)
        const QString said = file->errorString();
        throw EPrinter(TemporaryFolderFault(QFileInfo(file->fileName()).absolutePath(),
                                            said.isEmpty() || said == QLatin1String("Unknown error")
                                                ? std::string(std::strerror(flushError))
                                                : SafeText(said.toStdString(), 200)));
    }
    FState->Service.Submit(*FState->Destination, file->fileName(), std::string());
}

void TPrintTarget::Drop(QPainter& Painter)
{
    if (Painter.isActive())
        Painter.end();
    FState->Writer.reset();
    FState->File.reset();
}
