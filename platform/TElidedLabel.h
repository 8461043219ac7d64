// A label whose text, where it does not fit, ends in an ellipsis instead of
// being cut off; the whole text stays its tooltip and what screen readers
// read.
#pragma once

#include <QLabel>

class TElidedLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    bool event(QEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
};
