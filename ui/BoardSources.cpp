// Boards from a file, the clipboard and a drop.
#include "BoardSources.h"

#include "BoardFile.h"
#include "BoardText.h"
#include "ClipboardOwner.h"
#include "SafeText.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

#include <stdexcept>

// A name as the system's file functions take it, in the bytes that
// ReadBoardFileWhole expects (UTF-8 on Windows).
QByteArray NativeFileName(const QString& Name)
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

std::string ShownFileName(const QString& Name) { return ShownFileName(NativeFileName(Name)); }

TBoardValues ReadBoardFile(const QByteArray& FileName)
{
    return ReadBoardFileWhole(FileName.toStdString(), ShownFileName(FileName));
}

TBoardValues ClipboardBoard()
{
    // The clipboard's owner is asked once which forms it has. Where it does
    // not answer, Qt waits a time-out for each question, and would ask again
    // for the text in each of its forms; and the clipboard would look empty.
    const QMimeData* held = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    const QStringList forms = held ? held->formats() : QStringList();
    if (forms.isEmpty() && ClipboardOwnedByAnotherProgram())
        throw std::runtime_error("The clipboard's owner did not answer");
    const QString text = held && held->hasText() ? held->text() : QString();
    return BoardFromText(text.toStdString());
}

void PutOnClipboard(const std::string& Text)
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(Text), QClipboard::Clipboard);
}

QByteArray DroppedBoardFile(const QMimeData* Data)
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
    return NativeFileName(url.toLocalFile());
}

