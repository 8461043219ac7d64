// The memo on QPlainTextEdit.
#include "TMemo.h"

#include <QMimeData>

namespace {

// The null test comes first because Source is dereferenced next; both overrides ask here before
// Qt's own code sees the data.
bool HasData(const QMimeData* Source) { return Source && !Source->formats().isEmpty(); }

} // namespace

bool TMemo::canInsertFromMimeData(const QMimeData* Source) const
{
    return HasData(Source) && QPlainTextEdit::canInsertFromMimeData(Source);
}

void TMemo::insertFromMimeData(const QMimeData* Source)
{
    if (HasData(Source))
        QPlainTextEdit::insertFromMimeData(Source);
}
