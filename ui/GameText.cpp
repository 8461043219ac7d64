// The game's messages in the window's language.
#include "GameText.h"

#include <QCoreApplication>

namespace {

QString Translated(TMessageId Id) { return QCoreApplication::translate("TForm1", MessageSource(Id)); }

} // namespace

QString SquaresText(int Count)
{
    // Only 1 has a text of its own; 0 gives "0 squares" like the larger counts.
    return Count == 1 ? Translated(TMessageId::OneSquare) : Translated(TMessageId::SomeSquares).arg(Count);
}

QString GameText(const TMessage& Message)
{
    QString text;
    for (const TMessagePart& part : Message) {
        QString piece = Translated(part.Id);
        // Each arg() fills the lowest numbered place marker left, so Args go in by number even
        // where a translation moves the markers. Text is tested first, then Duration, then
        // Squares; with none set the bare number goes in.
        for (const TMessageArg& arg : part.Args)
            piece = arg.Text       ? piece.arg(Translated(static_cast<TMessageId>(arg.Value)))
                    : arg.Duration ? piece.arg(QString::fromStdString(ClockText(arg.Value)))
                    : arg.Squares ? piece.arg(SquaresText(static_cast<int>(arg.Value)))
                                  : piece.arg(arg.Value);
        text += piece;
    }
    return text;
}
