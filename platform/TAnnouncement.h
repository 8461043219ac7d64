// Short messages that a screen reader speaks without the focus moving: the
// result of a command that changes no focused control, say.
#pragma once

#include <QString>
#include <QWidget>

// A widget of no size that screen readers meet as a notification. Saying a
// text shows the notification again with the text as its name, which AT-SPI
// screen readers (Orca) speak as it appears. Texts said while one command
// runs are joined into its last one: the command's outcome is spoken once,
// when the command has returned to the event loop.
class TAnnouncement : public QWidget {
    Q_OBJECT
public:
    explicit TAnnouncement(QWidget* Parent);

    void Say(const QString& Text);

    // What was said last (shown or still waiting).
    const QString& Text() const { return FText; }

private:
    void ShowText();

    QString FText;
    bool FWaiting = false;
};
