// The notification that screen readers speak.
#include "TAnnouncement.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// Qt gives a plain widget no accessible role of its own; this one is a
// notification.
QAccessibleInterface* AnnouncementFactory(const QString& ClassName, QObject* Object)
{
    if (ClassName == QLatin1String(TAnnouncement::staticMetaObject.className()) && Object && Object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(Object), QAccessible::Notification);
    return nullptr;
}

} // namespace

TAnnouncement::TAnnouncement(QWidget* Parent) : QWidget(Parent)
{
    // Installing the same factory again changes nothing.
    QAccessible::installFactory(&AnnouncementFactory);
    setObjectName(QStringLiteral("Announcement"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void TAnnouncement::Say(const QString& Text)
{
    FText = Text;
    if (FWaiting)
        return;
    FWaiting = true;
    QMetaObject::invokeMethod(this, &TAnnouncement::ShowText, Qt::QueuedConnection);
}

void TAnnouncement::ShowText()
{
    FWaiting = false;
    // Hidden and shown again, so that the same text twice is heard twice.
    hide();
    setAccessibleName(FText);
    show();
}
