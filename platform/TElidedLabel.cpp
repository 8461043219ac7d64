// A label that elides its text.
#include "TElidedLabel.h"

#include <QEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

// Paints the text shortened to the contents width, and on a tooltip request measures the full text
// against that same width, so the tooltip shows only where the text is elided.
bool TElidedLabel::event(QEvent* Event)
{
    // The whole text as the tooltip, when it does not fit.
    if (Event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(Event);
        if (fontMetrics().horizontalAdvance(text()) > contentsRect().width())
            QToolTip::showText(help->globalPos(), text(), this);
        else
            QToolTip::hideText();
        // The base class never sees this event, so a text set with setToolTip() does not appear.
        return true;
    }
    return QLabel::event(Event);
}

void TElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = contentsRect();
    // Only this local copy is shortened; text() stays whole for event() to measure and show.
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    // visualAlignment mirrors left and right in a right-to-left layout.
    style()->drawItemText(&painter, area, static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment())),
                          palette(), isEnabled(), shown, foregroundRole());
}
