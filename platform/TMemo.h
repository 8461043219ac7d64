// The memo: a box of plain text that the user may edit. A paste from an empty
// clipboard does nothing: on X11 a clipboard with no owner offers no data
// format at all, and Qt's own text box (Qt 6.4) crashes on reading the first
// of them.
#pragma once

#include <QPlainTextEdit>

class QMimeData;

class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    bool canInsertFromMimeData(const QMimeData* Source) const override;
    void insertFromMimeData(const QMimeData* Source) override;
};
