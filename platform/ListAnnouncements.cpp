// The list box's lines announced as they come and go.
#include "ListAnnouncements.h"

#include <QAccessible>
#include <QListWidget>

namespace {

// Sends one event for each row from First to Last, both included, with the row as the child's
// index. An empty list that is reset gives 0 to -1, and nothing is sent.
void SendForRows(QListWidget& List, QAccessible::Event Type, int First, int Last)
{
    if (!QAccessible::isActive())
        return;
    for (int row = First; row <= Last; ++row) {
        QAccessibleEvent event(&List, Type);
        event.setChild(row);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace

void AnnounceListLines(QListWidget& List)
{
    QAbstractItemModel* model = List.model();
    // With List as the context, the connection ends when List goes, so the captured reference does
    // not outlive it.
    QObject::connect(model, &QAbstractItemModel::rowsInserted, &List, [&List](const QModelIndex&, int First, int Last) {
        SendForRows(List, QAccessible::ObjectCreated, First, Last);
    });
    // Told before the removal, while the rows still have their numbers.
    QObject::connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, &List,
                     [&List](const QModelIndex&, int First, int Last) {
                         SendForRows(List, QAccessible::ObjectDestroyed, First, Last);
                     });
    // Emptying the list resets its model: every line goes.
    QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, &List,
                     [&List] { SendForRows(List, QAccessible::ObjectDestroyed, 0, List.count() - 1); });
}
