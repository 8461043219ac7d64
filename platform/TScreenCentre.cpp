// Placing a window centred on its screen.
#include "TScreenCentre.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

QPoint CentredTopLeft(QSize Frame, QRect Area)
{
    const int x = Area.left() + (Area.width() - Frame.width()) / 2;
    const int y = Area.top() + (Area.height() - Frame.height()) / 2;
    return {std::max(x, Area.left()), std::max(y, Area.top())};
}

TScreenCentre::TScreenCentre(QWidget& Window) : QObject(&Window), FWindow(Window)
{
    // Before the window exists the frame is not known: the client area is
    // centred, with the window's top-left corner where the frame's will be.
    Centre();
    FWindow.installEventFilter(this);
}

void TScreenCentre::Centre()
{
    const QScreen* screen = FWindow.screen();
    if (!screen)
        return;
    FFrameCentred = FWindow.frameGeometry().size();
    FWindow.move(CentredTopLeft(FFrameCentred, screen->availableGeometry()));
}

bool TScreenCentre::eventFilter(QObject* Watched, QEvent* Event)
{
    // The window manager frames the window after it is shown, and the frame's
    // size becomes known with no event of its own: look after every event
    // until the window is first activated, by which time it is framed.
    if (Watched == &FWindow && FWindow.isVisible()) {
        if (FWindow.frameGeometry().size() != FFrameCentred)
            Centre();
        if (Event->type() == QEvent::WindowActivate)
            FWindow.removeEventFilter(this);
    }
    return QObject::eventFilter(Watched, Event);
}
