// Boards in and out of the window: a board file (given at start-up or
// dropped on the window), the clipboard in the solver's board text form, and
// the sheet that Print Grid prints, saved as a PDF file.
#include "U_Dravoshpaths.h"

#include "BoardFile.h"
#include "BoardText.h"
#include "ClipboardOwner.h"
#include "Console.h"
#include "PrintTarget.h"
#include "SafeText.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLocale>
#include <QMimeData>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// A name as the system's file functions take it, in the bytes that
// ReadBoardFileWhole expects (UTF-8 on Windows).
QByteArray NativeName(const QString& Name)
{
#ifdef Q_OS_WIN
    return Name.toUtf8();
#else
    return QFile::encodeName(Name);
#endif
}

// A file name as messages show it: as the user knows it, on one line. Name
// is in the system's encoding of file names (UTF-8 on Windows, where the
// separators are shown as the system writes them).
std::string ShownFileName(const QByteArray& Name)
{
#ifdef Q_OS_WIN
    QByteArray shown = Name;
    shown.replace('/', '\\');
#else
    const QByteArray& shown = Name;
#endif
    return SafeFileName(shown.toStdString(), MaxShownFileNameBytes);
}

std::string ShownFileName(const QString& Name) { return ShownFileName(NativeName(Name)); }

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

// The longest text the memo takes from a drag: its own text is 25 lines, and
// Qt's text box grows slow with a text of many megabytes.
constexpr qsizetype MaxMemoDropCharacters = qsizetype{1} << 20;

// The sheet's margins on every side: those of a usual printer's printable
// area, so that the sheet stands on the page as a printed one does.
constexpr double SheetMarginPoints = 12;

} // namespace

void TForm1::AddBoardTransfer()
{
    QAction* paste = AddCommandKeys(TCommand::PasteBoard, [this](QObject* Sender) { PasteBoard(Sender); });
    QAction* copy = AddCommandKeys(TCommand::CopyBoard, [this](QObject* Sender) { CopyBoard(Sender); });
    QAction* save = AddCommandKeys(TCommand::SaveSheet, [this](QObject* Sender) { SaveSheetClick(Sender); });
    FBoardTransfer = {paste, copy, save};
    // Copy and paste in the memo are its own, for its text.
    FMemoOwnKeys << paste << copy;
    setAcceptDrops(true);
    // The memo takes dropped text as it is; a dropped board file is the
    // window's.
    Memo1->installEventFilter(this);
    Memo1->viewport()->installEventFilter(this);
}

void TForm1::SetBoardTransferEnabled(bool Enabled)
{
    for (QAction* action : FBoardTransfer)
        action->setEnabled(Enabled);
}

void TForm1::SetStartBoardFile(const QByteArray& FileName) { FStartBoardFile = FileName; }

bool TForm1::OpenStartBoardFile()
{
    if (FStartBoardFile.isEmpty())
        return false;
    const QByteArray file = std::exchange(FStartBoardFile, QByteArray());
    try {
        OpenBoardFile(file);
        return true;
    } catch (const EBoardFileError& e) {
        // Said once the window is up: before that, standard error may still
        // be kept quiet, and the box would come before the window.
        const std::string message = e.what();
        QMetaObject::invokeMethod(
            this,
            [message] {
                UseParentConsole();
                std::fprintf(stderr, "dravoshpaths: %s\n", message.c_str());
                std::fflush(stderr);
                TApplication::Instance().ShowException(std::runtime_error(message));
            },
            Qt::QueuedConnection);
        return false;
    }
}

void TForm1::OpenBoardFile(const QByteArray& FileName)
{
    ShowNewBoard(ReadBoardFileWhole(FileName.toStdString(), ShownFileName(FileName)));
}

void TForm1::PasteBoard(QObject*)
{
    // The clipboard's owner is asked once which forms it has. Where it does
    // not answer, Qt waits a time-out for each question, and would ask again
    // for the text in each of its forms; and the clipboard would look empty.
    const QMimeData* held = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    const QStringList forms = held ? held->formats() : QStringList();
    if (forms.isEmpty() && ClipboardOwnedByAnotherProgram())
        throw std::runtime_error("The clipboard's owner did not answer");
    const QString text = held && held->hasText() ? held->text() : QString();
    ShowNewBoard(BoardFromText(text.toStdString()));
}

void TForm1::CopyBoard(QObject*)
{
    std::string text = Game.Number() ? "# Board " + std::to_string(*Game.Number()) + "\n" : std::string();
    text += BoardText(Game.Board());
    for (int i = 0; i < ListBox1->count(); ++i)
        text += "# " + ListBox1->item(i)->text().toStdString() + "\n";
    if (!Game.Player().Empty()) {
        const std::vector<TPoint>& squares = Game.Player().Squares();
        text += "# Your path: " + std::to_string(squares.size()) + (squares.size() == 1 ? " square:" : " squares:");
        for (const TPoint p : squares)
            text += " (" + std::to_string(p.X + 1) + ", " + std::to_string(p.Y + 1) + ")";
        text += "\n";
    }
    QGuiApplication::clipboard()->setText(QString::fromStdString(text), QClipboard::Clipboard);
}

void TForm1::SaveSheetClick(QObject*)
{
    if (FSheetFolder.isEmpty()) {
        FSheetFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (FSheetFolder.isEmpty() || !QDir(FSheetFolder).exists())
            FSheetFolder = QDir::homePath();
    }
    QFileDialog dialog(this, tr("Save Sheet as PDF"), FSheetFolder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(tr("PDF documents (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(QStringLiteral("Dravosh Paths.pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString file = dialog.selectedFiles().front();
    FSheetFolder = QFileInfo(file).absolutePath();
    WriteSheetPdf(file);
}

void TForm1::WriteSheetPdf(const QString& FileName)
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
        PaintSheet(painter, pdf.width());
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

bool TForm1::IsMemoOwnKey(const QKeyEvent& Key) const
{
    const QKeySequence key(Key.keyCombination());
    return std::any_of(FMemoOwnKeys.begin(), FMemoOwnKeys.end(),
                       [&](const QAction* Action) { return Action->shortcuts().contains(key); });
}

QByteArray TForm1::DroppedBoardFile(const QMimeData* Data) const
{
    if (!Data || !Data->hasUrls())
        return {};
    const QList<QUrl> urls = Data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return {};
    const QUrl& url = urls.front();
#ifndef Q_OS_WIN
    // The path's own bytes: a name that is no valid UTF-8 keeps its bytes
    // percent-encoded in the URL, and they would be lost in a QString.
    if (url.host().isEmpty() || url.host() == QLatin1String("localhost"))
        return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
#endif
    return NativeName(url.toLocalFile());
}

void TForm1::dragEnterEvent(QDragEnterEvent* Event)
{
    if (Searching() || DroppedBoardFile(Event->mimeData()).isEmpty())
        Event->ignore();
    else
        Event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* Event)
{
    const QByteArray file = DroppedBoardFile(Event->mimeData());
    if (Searching() || file.isEmpty()) {
        Event->ignore();
        return;
    }
    Event->acceptProposedAction();
    // Opened once the drop is over, so that the program the file came from
    // is not kept waiting while a message box is open.
    QMetaObject::invokeMethod(
        this, [this, file] { TApplication::Instance().Run([&] { OpenBoardFile(file); }); }, Qt::QueuedConnection);
}

bool TForm1::eventFilter(QObject* Watched, QEvent* Event)
{
    switch (Event->type()) {
    case QEvent::ShortcutOverride:
        // The key goes to the memo instead of the window's shortcut.
        if (Watched == Memo1 && IsMemoOwnKey(*static_cast<QKeyEvent*>(Event))) {
            Event->accept();
            return true;
        }
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        // A board file, never the memo's text; none during a search.
        auto* drag = static_cast<QDropEvent*>(Event);
        if (DroppedBoardFile(drag->mimeData()).isEmpty())
            return Watched == Memo1->viewport() && MemoTextDrag(Watched, *drag);
        if (Event->type() == QEvent::Drop)
            dropEvent(drag);
        else if (Searching())
            drag->ignore();
        else
            drag->acceptProposedAction();
        return true;
    }
    case QEvent::DragLeave:
        if (Watched == Memo1->viewport()) {
            FMemoDragText.clear();
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(Watched, Event);
}

bool TForm1::MemoTextDrag(QObject* Viewport, QDropEvent& Drag)
{
    // The memo's own copy of the drag, sent on below: let it through.
    if (Drag.mimeData() && Drag.mimeData()->property("dravoshpaths-memo-drag").toBool())
        return false;
    if (Drag.type() == QEvent::DragEnter) {
        FMemoDragText.clear();
        // Asking for the forms fetches nothing; the text is fetched here,
        // once for the whole drag.
        if (Drag.mimeData() && Drag.mimeData()->hasText()) {
            QString text = Drag.mimeData()->text();
            if (text.size() <= MaxMemoDropCharacters)
                FMemoDragText = std::move(text);
        }
    }
    // Nothing taken: no text, an empty one or one too large.
    if (FMemoDragText.isEmpty()) {
        Drag.ignore();
        return true;
    }
    QMimeData text;
    text.setText(FMemoDragText);
    text.setProperty("dravoshpaths-memo-drag", true);
    const QPoint at = Drag.position().toPoint();
    std::unique_ptr<QDropEvent> copy;
    if (Drag.type() == QEvent::DragEnter)
        copy = std::make_unique<QDragEnterEvent>(at, Drag.possibleActions(), &text, Drag.buttons(), Drag.modifiers());
    else if (Drag.type() == QEvent::DragMove)
        copy = std::make_unique<QDragMoveEvent>(at, Drag.possibleActions(), &text, Drag.buttons(), Drag.modifiers());
    else
        copy = std::make_unique<QDropEvent>(Drag.position(), Drag.possibleActions(), &text, Drag.buttons(),
                                            Drag.modifiers());
    copy->setDropAction(Drag.proposedAction());
    QCoreApplication::sendEvent(Viewport, copy.get());
    if (copy->isAccepted()) {
        Drag.setDropAction(copy->dropAction());
        Drag.accept();
    } else {
        Drag.ignore();
    }
    if (Drag.type() == QEvent::Drop)
        FMemoDragText.clear();
    return true;
}
