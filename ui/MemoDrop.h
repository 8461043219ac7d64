// What is dragged over the yellow text panel: text goes into the panel as
// the panel takes it, a board file goes to the window.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

class QDropEvent;
class QPlainTextEdit;

class TMemoDrop final : public QObject {
    Q_OBJECT
public:
    // Whether a board file may be dropped now, and what opens one.
    using TMayDrop = std::function<bool()>;
    using TOpen = std::function<void(const QByteArray& FileName)>;

    // Watches the drags over Memo; owned by it.
    TMemoDrop(QPlainTextEdit& Memo, TMayDrop MayDrop, TOpen Open);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // Text dragged over the memo: fetched from its program once, on
    // entering, and handed to the memo from then on (Qt's text box fetches
    // the whole text on each move), unless it is too large for the memo.
    bool TextDrag(QObject* Viewport, QDropEvent& Drag);

    QPlainTextEdit& FMemo;
    TMayDrop FMayDrop;
    TOpen FOpen;
    // Empty: no text taken from the drag.
    QString FText;
};
