// Drags over the yellow text panel.
#include "MemoDrop.h"

#include "BoardSources.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPlainTextEdit>

#include <memory>
#include <utility>

namespace {

// The longest text the memo takes from a drag: its own text is 25 lines, and
// Qt's text box grows slow with a text of many megabytes.
constexpr qsizetype MaxMemoDropCharacters = qsizetype{1} << 20;

} // namespace

TMemoDrop::TMemoDrop(QPlainTextEdit& Memo, TMayDrop MayDrop, TOpen Open)
    : QObject(&Memo), FMemo(Memo), FMayDrop(std::move(MayDrop)), FOpen(std::move(Open))
{
    Memo.installEventFilter(this);
    Memo.viewport()->installEventFilter(this);
}

bool TMemoDrop::eventFilter(QObject* Watched, QEvent* Event)
{
    switch (Event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        // A board file, never the memo's text; none during a search.
        auto* drag = static_cast<QDropEvent*>(Event);
        const QByteArray file = DroppedBoardFile(drag->mimeData());
        if (file.isEmpty())
            return Watched == FMemo.viewport() && TextDrag(Watched, *drag);
        if (!FMayDrop()) {
            drag->ignore();
        } else {
            drag->acceptProposedAction();
            if (Event->type() == QEvent::Drop)
                FOpen(file);
        }
        return true;
    }
    case QEvent::DragLeave:
        if (Watched == FMemo.viewport())
            FText.clear();
        break;
    default:
        break;
    }
    return QObject::eventFilter(Watched, Event);
}

bool TMemoDrop::TextDrag(QObject* Viewport, QDropEvent& Drag)
{
    // The memo's own copy of the drag, sent on below: let it through.
    if (Drag.mimeData() && Drag.mimeData()->property("dravoshpaths-memo-drag").toBool())
        return false;
    if (Drag.type() == QEvent::DragEnter) {
        FText.clear();
        // Asking for the forms fetches nothing; the text is fetched here,
        // once for the whole drag.
        if (Drag.mimeData() && Drag.mimeData()->hasText()) {
            QString text = Drag.mimeData()->text();
            if (text.size() <= MaxMemoDropCharacters)
                FText = std::move(text);
        }
    }
    // Nothing taken: no text, an empty one or one too large.
    if (FText.isEmpty()) {
        Drag.ignore();
        return true;
    }
    QMimeData text;
    text.setText(FText);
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
        FText.clear();
    return true;
}
