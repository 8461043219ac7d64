// The sheet saved as a PDF file.
#include "SheetExport.h"

#include "BoardSources.h"
#include "BoardFile.h"
#include "PrintTarget.h"
#include "SafeText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <string>

namespace {

// The country whose paper the user's locale prints on: on Unix the one of
// LC_ALL, LC_PAPER or LANG, the first that is set, as the C library takes
// them (Qt's own locale would name the country of LANGUAGE's first
// language, which chooses the language of the texts, not the paper); the
// system's elsewhere.
QLocale::Territory PaperCountry()
{
#ifdef Q_OS_UNIX
    for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            return QLocale(name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0)).territory();
    }
    return QLocale::AnyTerritory;
#else
    return QLocale::system().territory();
#endif
}

} // namespace

// The paper of the user's locale: Letter where the locale measures in the
// US customary units (the United States and the few that follow it) and in
// the countries that measure in metric units but print on Letter (Canada,
// Mexico, the Philippines and others of the Americas), A4 everywhere else.
// Qt reads the measurement system from LC_ALL, LC_MEASUREMENT or LANG on
// Unix and from the system's settings elsewhere.
QPageSize LocalePaper()
{
    if (QLocale().measurementSystem() == QLocale::ImperialUSSystem)
        return {QPageSize::Letter};
    static constexpr QLocale::Territory letterCountries[] = {
        QLocale::Canada,      QLocale::Mexico,   QLocale::Chile,     QLocale::Colombia,
        QLocale::CostaRica,   QLocale::DominicanRepublic, QLocale::ElSalvador, QLocale::Guatemala,
        QLocale::Nicaragua,   QLocale::Panama,   QLocale::Philippines, QLocale::PuertoRico,
        QLocale::Venezuela};
    const bool letter = std::find(std::begin(letterCountries), std::end(letterCountries), PaperCountry()) !=
                        std::end(letterCountries);
    return {letter ? QPageSize::Letter : QPageSize::A4};
}

namespace {

// The sheet's margins on every side: those of a usual printer's printable
// area, so that the sheet stands on the page as a printed one does.
constexpr double SheetMarginPoints = 12;

} // namespace

void WriteSheetPdf(const QString& FileName, const TPaintSheet& Paint)
{
    // Written in full beside the file and then put in its place, so that a
    // failure leaves no half-written sheet and an old file stays as it was.
    QSaveFile file(FileName);
    const auto fail = [&](const std::string& Why) {
        throw std::runtime_error("The sheet could not be saved as " + ShownFileName(FileName) + ": " + Why);
    };
    // What Qt says of the file's error, on one line.
    const auto said = [&] { return SafeText(file.errorString().toStdString(), MaxShownFileNameBytes); };
    if (!file.open(QIODevice::WriteOnly))
        fail(said());
    {
        QPdfWriter pdf(&file);
        pdf.setResolution(PrintResolution);
        pdf.setPageLayout(QPageLayout(LocalePaper(), QPageLayout::Portrait,
                                      QMarginsF(SheetMarginPoints, SheetMarginPoints, SheetMarginPoints,
                                                SheetMarginPoints),
                                      QPageLayout::Point));
        pdf.setTitle(QStringLiteral("Dravosh Paths"));
        pdf.setCreator(QStringLiteral("Dravosh Paths"));
        QPainter painter;
        if (!painter.begin(&pdf))
            throw std::runtime_error("The sheet could not be drawn");
        Paint(painter, pdf.width());
    }
    // Where the disk is full, the write still reports every byte as written
    // and commit() puts the short file in the old one's place (Qt 6.4):
    // only the flush says that the bytes did not all go to the disk.
    const bool flushed = file.flush();
    const int flushError = errno;
    if (!flushed || file.error() != QFileDevice::NoError) {
        // (Qt may say only "Unknown error" of a failed write.)
        const QString error = file.errorString();
        const std::string why = error.isEmpty() || error == QLatin1String("Unknown error")
                                    ? std::string(std::strerror(flushError))
                                    : said();
        file.cancelWriting();
        fail(why);
    }
    if (!file.commit())
        fail(said());
}

QString TSheetFolder::AskFileName(QWidget& Parent)
{
    if (FFolder.isEmpty()) {
        FFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (FFolder.isEmpty() || !QDir(FFolder).exists())
            FFolder = QDir::homePath();
    }
    QFileDialog dialog(&Parent, QCoreApplication::translate("TForm1", "Save Sheet as PDF"), FFolder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QCoreApplication::translate("TForm1", "PDF documents (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(QStringLiteral("Dravosh Paths.pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    QString file = dialog.selectedFiles().front();
    FFolder = QFileInfo(file).absolutePath();
    return file;
}
