// Boards in and out of the window: a board file (given at start-up or
// dropped on the window), the clipboard in the solver's board text form, and
// the sheet that Print Grid prints, saved as a PDF file.
#include "U_Dravoshpaths.h"

#include "BoardFile.h"
#include "BoardText.h"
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
#include <cstdio>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// A file name as messages show it: as the user knows it, on one line.
std::string ShownFileName(const QString& FileName)
{
    return SafeText(QDir::toNativeSeparators(FileName).toStdString(), MaxShownFileNameBytes);
}

// The paper of the user's locale: Letter where the locale measures in the
// US customary units (the United States and the few that follow it) and in
// the countries that measure in metric units but print on Letter (Canada,
// Mexico, the Philippines and others of the Americas), A4 everywhere else.
// Qt reads the measurement system from LC_ALL, LC_MEASUREMENT or LANG on
// Unix and from the system's settings elsewhere, the country from LC_ALL or
// LANG.
QPageSize LocalePaper()
{
    const QLocale locale;
    if (locale.measurementSystem() == QLocale::ImperialUSSystem)
        return QPageSize(QPageSize::Letter);
    static constexpr QLocale::Territory letterCountries[] = {
        QLocale::Canada,      QLocale::Mexico,   QLocale::Chile,     QLocale::Colombia,
        QLocale::CostaRica,   QLocale::DominicanRepublic, QLocale::ElSalvador, QLocale::Guatemala,
        QLocale::Nicaragua,   QLocale::Panama,   QLocale::Philippines, QLocale::PuertoRico,
        QLocale::Venezuela};
    const bool letter = std::find(std::begin(letterCountries), std::end(letterCountries), locale.territory()) !=
                        std::end(letterCountries);
    return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

// The keys that copy and paste, undo and redo: in the memo they are its own,
// for its text.
bool IsCopyOrPasteKey(const QKeyEvent& Key)
{
    const QKeyCombination key = Key.keyCombination();
    return key == (Qt::CTRL | Qt::Key_C) || key == (Qt::CTRL | Qt::Key_V) || key == (Qt::CTRL | Qt::Key_Insert) ||
           key == (Qt::SHIFT | Qt::Key_Insert) || key == (Qt::CTRL | Qt::Key_Z) ||
           key == (Qt::CTRL | Qt::SHIFT | Qt::Key_Z) || key == (Qt::CTRL | Qt::Key_Y);
}

// The sheet's margins on every side: those of a usual printer's printable
// area, so that the sheet stands on the page as a printed one does.
constexpr double SheetMarginPoints = 12;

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

void TForm1::SetStartBoardFile(const QString& FileName) { FStartBoardFile = FileName; }

void TForm1::OpenStartBoardFile()
{
    if (FStartBoardFile.isEmpty())
        return;
    const QString file = std::exchange(FStartBoardFile, QString());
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
    Model.Board = Values;
    BoardChanged();
    ResetBtnClick(Sender);
    // One notice for the whole board, as for a dealt one.
    FAnnouncer->Say(tr("New board"));
}

void TForm1::OpenBoardFile(const QString& FileName)
{
    ShowBoard(ReadBoardFile(QFile::encodeName(FileName).toStdString(), ShownFileName(FileName)), this);
}

void TForm1::PasteBoard(QObject* Sender)
{
    ShowBoard(BoardFromText(QGuiApplication::clipboard()->text(QClipboard::Clipboard).toStdString()), Sender);
}

void TForm1::CopyBoard(QObject*)
{
    std::string text = FBoardNumberShown ? "# Board " + std::to_string(*FBoardNumberShown) + "\n" : std::string();
    text += BoardText(Model.Board);
    for (int i = 0; i < ListBox1->count(); ++i)
        text += "# " + ListBox1->item(i)->text().toStdString() + "\n";
    if (!Model.Player.Empty()) {
        const std::vector<TPoint>& squares = Model.Player.Squares();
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
    const auto fail = [&] {
        throw std::runtime_error("The sheet could not be saved as " + ShownFileName(FileName) + ": " +
                                 SafeText(file.errorString().toStdString(), MaxShownFileNameBytes));
    };
    if (!file.open(QIODevice::WriteOnly))
        fail();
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
    if (!file.commit())
        fail();
}

QString TForm1::DroppedBoardFile(const QMimeData* Data) const
{
    if (!Data || !Data->hasUrls())
        return {};
    const QList<QUrl> urls = Data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return {};
    return urls.front().toLocalFile();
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
    const QString file = DroppedBoardFile(Event->mimeData());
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
            break;
        if (Event->type() == QEvent::Drop)
            dropEvent(drag);
        else if (Searching())
            drag->ignore();
        else
            drag->acceptProposedAction();
        return true;
    }
    default:
        break;
    }
    return QMainWindow::eventFilter(Watched, Event);
}
