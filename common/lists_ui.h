#pragma once
// How the list boxes and drop-down lists of every window behave alike: which
// entry a list box has chosen and when a new choice is reported, and the
// mouse wheel, which never changes a choice the user did not make.
#include <QString>

#include <functional>

class QListWidget;
class QObject;

// The text of the list box's current entry: the one a click, an arrow key,
// Home or End or a typed first letter moved to; empty when there is none.
// A mouse press makes an entry current before it selects it, so this, and
// not the selection, is what a handler of the change reads.
QString currentItemText(const QListWidget* list);

// Runs the action each time another entry of the list box becomes current,
// by the mouse, the keys or code with the list's signals open; emptying the
// list runs nothing.
void onEntryChosen(QListWidget* list, QObject* context, std::function<void()> action);

// Once for the whole program: a drop-down list or list box that does not
// have the keyboard focus ignores the mouse wheel, and the wheel passing
// over one does not give it the focus.
void installWheelGuard();
