#pragma once
// Refilling a list without running its handlers: the caller then runs the
// handler that the new selection implies, in the order its window gives.
#include <QStringList>

class QComboBox;
class QListWidget;

// Fills a list box anew and selects the first item when there is one.
void refillList(QListWidget* list, const QStringList& items);
// The same for a drop-down list, selecting `index` (-1 for none).
void refillCombo(QComboBox* box, const QStringList& items, int index = 0);
// Shows these entries with the entry `index` chosen (-1: none, and an empty
// text), without running handlers; a list that holds these entries already
// keeps them and only changes its choice.
void showEntries(QComboBox* box, const QStringList& items, int index);
// Chooses the entry that reads as `entry` (none when there is no such
// entry) without running handlers; the caller runs the one it implies.
void selectSilently(QComboBox* box, const QString& entry);
// Writes a text into an editable drop-down list as the window's own (a
// default, a value kept from the last time), without running handlers: the
// entry the text names (entryOf in common/ui/lists_ui.h) becomes the chosen
// one, none where it names none (a typed density), and the list shows the
// text as given. So the arrow keys move from the entry shown, and leaving
// the list is no choice.
void showListText(QComboBox* box, const QString& text);
