// Boards in and out of the window: a board file (given at start-up or
// dropped on the window), the clipboard in the solver's board text form, and
// the sheet that Print Grid prints, saved as a PDF file.
#include "U_Dravoshpaths.h"

#include "BoardFile.h"
#include "BoardText.h"
#include "ClipboardOwner.h"
#include "Console.h"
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
#include <QPdfWriter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <cstring>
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

// The paper of the user's locale: Letter where the locale measures in the
// US customary units (the United States and the few that follow it), A4
// everywhere else. Qt reads the measurement system from LC_ALL,
// LC_MEASUREMENT or LANG on Unix and from the system's settings elsewhere.
QPageSize LocalePaper()
{
    return {QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4};
}

// The keys that copy and paste: in the memo they are its own, for its text.
bool IsCopyOrPasteKey(const QKeyEvent& Key)
{
    const QKeyCombination key = Key.keyCombination();
    return key == (Qt::CTRL | Qt::Key_C) || key == (Qt::CTRL | Qt::Key_V) || key == (Qt::CTRL | Qt::Key_Insert) ||
           key == (Qt::SHIFT | Qt::Key_Insert);
}

// The longest text the memo takes from a drag: its own text is 25 lines, and
// Qt's text box grows slow with a text of many megabytes.
constexpr qsizetype MaxMemoDropCharacters = qsizetype{1} << 20;

// The sheet's margins on every side: those of a usual printer's printable
// area, so that the sheet stands on the page as a printed one does.
constexpr double SheetMarginPoints = 12;

// The sheet's resolution: that of the printers Print Grid prints on.
constexpr int SheetDpi = 1200;

} // namespace

void TForm1::AddBoardTransfer()
{
    const auto add = [this](const QList<QKeySequence>& Keys, void (TForm1::*Handler)(QObject*)) {
        auto* action = new QAction(this);
        action->setShortcuts(Keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this,
                [this, action, Handler] { TApplication::Instance().Run([&] { (this->*Handler)(action); }); });
        addAction(action);
        FBoardTransfer.append(action);
    };
    add({QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)}, &TForm1::PasteBoard);
    add({QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)}, &TForm1::CopyBoard);
    add({QKeySequence(Qt::CTRL | Qt::Key_S)}, &TForm1::SaveSheetClick);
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

void TForm1::OpenStartBoardFile()
{
    if (FStartBoardFile.isEmpty())
        return;
    const QByteArray file = std::exchange(FStartBoardFile, QByteArray());
    try {
        OpenBoardFile(file);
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
    }
}

void TForm1::ShowBoard(const TBoardValues& Values, QObject* Sender)
{
    for (int col = 0; col < BoardSize; ++col)
        for (int row = 0; row < BoardSize; ++row)
            StringGrid1->SetCellText(col, row, IntToStr(Values[col][row]));
    ResetBtnClick(Sender);
    // One notice for the whole board, as for a dealt one.
    FAnnouncer->Say(QStringLiteral("New board"));
}

void TForm1::OpenBoardFile(const QByteArray& FileName)
{
    ShowBoard(ReadBoardFileWhole(FileName.toStdString(), ShownFileName(FileName)), this);
}

void TForm1::PasteBoard(QObject* Sender)
{
    // The clipboard's owner is asked once which forms it has. Where it does
    // not answer, Qt waits a time-out for each question, and would ask again
    // for the text in each of its forms; and the clipboard would look empty.
    const QMimeData* held = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    const QStringList forms = held ? held->formats() : QStringList();
    if (forms.isEmpty() && ClipboardOwnedByAnotherProgram())
        throw std::runtime_error("The clipboard's owner did not answer");
    const QString text = held && held->hasText() ? held->text() : QString();
    ShowBoard(BoardFromText(text.toStdString()), Sender);
}

void TForm1::CopyBoard(QObject*)
{
    TBoardValues shown{};
    ReadBoard(*StringGrid1, shown);
    std::string text = BoardText(shown);
    for (int i = 0; i < ListBox1->count(); ++i)
        text += "# " + ListBox1->item(i)->text().toStdString() + "\n";
    QGuiApplication::clipboard()->setText(QString::fromStdString(text), QClipboard::Clipboard);
}

void TForm1::SaveSheetClick(QObject*)
{
    if (FSheetFolder.isEmpty()) {
        FSheetFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (FSheetFolder.isEmpty() || !QDir(FSheetFolder).exists())
            FSheetFolder = QDir::homePath();
    }
    QFileDialog dialog(this, QStringLiteral("Save Sheet as PDF"), FSheetFolder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("PDF documents (*.pdf)"));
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
    const auto fail = [&] {
        throw std::runtime_error("The sheet could not be saved as " + ShownFileName(FileName) + ": " +
                                 SafeText(file.errorString().toStdString(), MaxShownFileNameBytes));
    };
    if (!file.open(QIODevice::WriteOnly))
        fail();
    {
        QPdfWriter pdf(&file);
        pdf.setResolution(SheetDpi);
        pdf.setPageLayout(QPageLayout(LocalePaper(), QPageLayout::Portrait,
                                      QMarginsF(SheetMarginPoints, SheetMarginPoints, SheetMarginPoints,
                                                SheetMarginPoints),
                                      QPageLayout::Point));
        pdf.setTitle(QStringLiteral("Dravosh Paths"));
        pdf.setCreator(QStringLiteral("Dravosh Paths"));
        PaintSheet(pdf);
    }
    // Where the disk is full, the write still reports every byte as written
    // and commit() puts the short file in the old one's place (Qt 6.4):
    // only the flush says that the bytes did not all go to the disk.
    const bool flushed = file.flush();
    const int flushError = errno;
    if (!flushed || file.error() != QFileDevice::NoError) {
        // (Qt may say only "Unknown error" of a failed write.)
        const QString said = file.errorString();
        const std::string why = said.isEmpty() || said == QLatin1String("Unknown error")
                                    ? std::string(std::strerror(flushError))
                                    : SafeText(said.toStdString(), MaxShownFileNameBytes);
        file.cancelWriting();
        throw std::runtime_error("The sheet could not be saved as " + ShownFileName(FileName) + ": " + why);
    }
    if (!file.commit())
        fail();
}

QByteArray TForm1::DroppedBoardFile(const QMimeData* Data) const
{
    if (!Data || !Data->hasUrls())
        return {};
    const QList<QUrl> urls = Data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return {};
#ifdef Q_OS_WIN
    return urls.front().toLocalFile().toUtf8();
#else
    // The path's own bytes: a name that is no valid UTF-8 keeps its bytes
    // percent-encoded in the URL, and they would be lost in a QString.
    const QUrl& url = urls.front();
    if (!url.host().isEmpty() && url.host() != QLatin1String("localhost"))
        return QFile::encodeName(url.toLocalFile());
    return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
#endif
}

void TForm1::dragEnterEvent(QDragEnterEvent* Event)
{
    if (FSearching || DroppedBoardFile(Event->mimeData()).isEmpty())
        Event->ignore();
    else
        Event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* Event)
{
    const QByteArray file = DroppedBoardFile(Event->mimeData());
    if (FSearching || file.isEmpty()) {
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
        if (Watched == Memo1 && IsCopyOrPasteKey(*static_cast<QKeyEvent*>(Event))) {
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
        else if (FSearching)
            drag->ignore();
        else
            drag->acceptProposedAction();
        return true;
    }
    case QEvent::DragLeave:
        if (Watched == Memo1->viewport()) {
            FMemoDragTaken = false;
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
        FMemoDragTaken = false;
        // Asking for the forms fetches nothing; the text is fetched here,
        // once for the whole drag.
        if (Drag.mimeData() && Drag.mimeData()->hasText()) {
            QString text = Drag.mimeData()->text();
            FMemoDragTaken = !text.isEmpty() && text.size() <= MaxMemoDropCharacters;
            if (FMemoDragTaken)
                FMemoDragText = std::move(text);
        }
    }
    if (!FMemoDragTaken) {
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
    if (Drag.type() == QEvent::Drop) {
        FMemoDragTaken = false;
        FMemoDragText.clear();
    }
    return true;
}
