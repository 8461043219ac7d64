// Short messages that a screen reader speaks without the focus moving: the
// outcome of a command that changes no focused control, say.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <deque>

// One message: a widget of no size that screen readers meet as a
// notification named by the message's text, shown once.
class TNotice : public QWidget {
    Q_OBJECT
public:
    TNotice(QWidget& Window, const QString& Text);
};

// Says texts to screen readers as notices in a window. Each text is a notice
// of its own: AT-SPI screen readers (Orca) speak a notification as it
// appears, and read its name when they come to its event, which may be a
// while later; a notice shown again with a new name would be read with the
// newest name, or skipped as a repeat. Texts said while one command runs are
// joined into its last one, spoken when the command has returned to the event
// loop.
class TAnnouncer : public QObject {
    Q_OBJECT
public:
    explicit TAnnouncer(QWidget& Window);

    void Say(const QString& Text);

private:
    void ShowText();

    QWidget& FWindow;
    QString FText;
    bool FWaiting = false;
    // The last notices shown; older ones are deleted. Owned by the window.
    std::deque<QPointer<TNotice>> FNotices;
};
