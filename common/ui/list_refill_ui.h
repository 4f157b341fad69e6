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
