/*
 * Refills list boxes and drop-down lists inside fillSilently, so that clearing, adding and
 * choosing an entry run none of the lists' handlers; each function then leaves the choice its
 * caller asked for.
 */
#include "common/ui/list_refill_ui.h"

#include "common/ui/form_ui.h"
#include "common/ui/lists_ui.h"

#include <QComboBox>
#include <QListWidget>

void refillList(QListWidget* list, const QStringList& items)
{
    fillSilently(list, [&] {
        list->clear();
        list->addItems(items);
        if (!items.isEmpty())
            list->setCurrentRow(0);
    });
}

void refillCombo(QComboBox* box, const QStringList& items, int index)
{
    fillSilently(box, [&] {
        box->clear();
        box->addItems(items);
        // An index past the new entries (5 with 3 items) chooses no entry (-1).
        box->setCurrentIndex(index < items.size() ? index : -1);
    });
}

void showEntries(QComboBox* box, const QStringList& items, int index)
{
    QStringList shown;
    for (int i = 0; i < box->count(); ++i)
        shown << box->itemText(i);
    fillSilently(box, [&] {
        // A list that already holds these entries keeps them, and only its choice moves.
        if (shown != items) {
            box->clear();
            box->addItems(items);
        }
        box->setCurrentIndex(index);
        if (index < 0)
            box->setEditText(QString());
    });
}

void selectSilently(QComboBox* box, const QString& entry)
{
    fillSilently(box, [&] { box->setCurrentIndex(box->findText(entry)); });
}

void showListText(QComboBox* box, const QString& text)
{
    fillSilently(box, [&] {
        box->setCurrentIndex(entryOf(box, text));
        // entryOf also matches an entry but for blanks at its ends, so the chosen entry's text can
        // differ from the given text; the given text is then written back.
        if (box->currentText() != text)
            box->setEditText(text);
    });
}
