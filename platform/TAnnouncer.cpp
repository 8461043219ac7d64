// The notices that screen readers speak.
#include "TAnnouncer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// So many notices stay, for a screen reader that comes late to their events.
constexpr std::size_t KeptNotices = 8;

// Qt gives a plain widget no accessible role of its own; a notice is a
// notification.
QAccessibleInterface* NoticeFactory(const QString& ClassName, QObject* Object)
{
    if (ClassName == QLatin1String(TNotice::staticMetaObject.className()) && Object && Object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(Object), QAccessible::Notification);
    return nullptr;
}

} // namespace

TNotice::TNotice(QWidget& Window, const QString& Text) : QWidget(&Window)
{
    setObjectName(QStringLiteral("Notice"));
    setAccessibleName(Text);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
}

TAnnouncer::TAnnouncer(QWidget& Window) : QObject(&Window), FWindow(Window)
{
    // Installing the same factory again changes nothing.
    QAccessible::installFactory(&NoticeFactory);
}

void TAnnouncer::Say(const QString& Text)
{
    FText = Text;
    if (FWaiting)
        return;
    FWaiting = true;
    QMetaObject::invokeMethod(this, &TAnnouncer::ShowText, Qt::QueuedConnection);
}

void TAnnouncer::ShowText()
{
    FWaiting = false;
    auto* notice = new TNotice(FWindow, FText); // owned by the window
    notice->show();
    FNotices.emplace_back(notice);
    while (FNotices.size() > KeptNotices) {
        if (FNotices.front())
            FNotices.front()->deleteLater();
        FNotices.pop_front();
    }
}
