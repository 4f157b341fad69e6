/*
 * Makes the list a drag source only: a drag starts from the selected entries, carries the first
 * one's text as UTF-8 under the list's own format, shows dragPicture and offers only a copy.
 */
#include "app/calculator/memory_list_ui.h"

#include "common/ui/list_chain_ui.h"

#include <QDrag>
#include <QMimeData>

using namespace Qt::StringLiterals;

MemoryList::MemoryList(QWidget* parent)
    : QListWidget(parent)
{
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
    // The number chosen for ПХ2, a double click or a drag stays chosen.
    keepChosenEntryShown(this);
}

QString MemoryList::entryFormat() { return u"application/x-larben-memory-entry"_s; }

QStringList MemoryList::mimeTypes() const { return { entryFormat() }; }

QMimeData* MemoryList::mimeData(const QList<QListWidgetItem*>& items) const
{
    auto* data = new QMimeData;
    // Only the first item travels, so a multi-selection drops one number; an empty list gives
    // empty data rather than no data.
    data->setData(entryFormat(), items.isEmpty() ? QByteArray() : items.first()->text().toUtf8());
    return data;
}

void MemoryList::startDrag(Qt::DropActions)
{
    const QList<QListWidgetItem*> items = selectedItems();
    if (items.isEmpty())
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(mimeData(items));
    drag->setPixmap(dragPicture);
    drag->exec(Qt::CopyAction);
}
