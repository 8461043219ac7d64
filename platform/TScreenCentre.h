// Placing a window centred on its screen when it is first shown, its frame
// (title bar and borders that a window manager adds) included.
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// The top-left corner that centres a frame of the given size on the area; a
// frame larger than the area keeps its top-left corner on it.
QPoint CentredTopLeft(QSize Frame, QRect Area);

// Centres the window on the available area of its screen when it is first
// shown, and once more as soon as the window manager's frame is known, so the
// whole frame is centred, title bar included, and not only the client area.
// Owned by the window.
class TScreenCentre : public QObject {
    Q_OBJECT
public:
    explicit TScreenCentre(QWidget& Window);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Centre();

    QWidget& FWindow;
    QSize FFrameCentred; // the frame size the last centring used
};
