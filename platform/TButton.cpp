// A push button pressed at once by its key.
#include "TButton.h"

#include <QEvent>

bool TButton::event(QEvent* Event)
{
    if (Event->type() == QEvent::Shortcut) {
        if (isEnabled())
            click();
        return true;
    }
    return QPushButton::event(Event);
}
