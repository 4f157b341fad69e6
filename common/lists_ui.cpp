/*
 * Reads a list box's current entry and ties a callback to changes of its current row.
 */
#include "common/lists_ui.h"

#include <QListWidget>

QString currentItemText(const QListWidget* list)
{
    const QListWidgetItem* item = list->currentItem();
    return item ? item->text() : QString();
}

void onEntryChosen(QListWidget* list, QObject* context, std::function<void()> action)
{
    QObject::connect(list, &QListWidget::currentRowChanged, context, [action = std::move(action)](int row) {
        // currentRowChanged sends -1 when no entry is current.
        if (row >= 0)
            action();
    });
}
