#pragma once
// How the list boxes and drop-down lists of every window behave alike: which
// entry a list box has chosen and when a new choice is reported, what typing
// into an editable drop-down list does to the results it feeds, and the
// mouse wheel, which never changes a choice the user did not make.
#include <QString>

#include <functional>
#include <initializer_list>

class QComboBox;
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

// The entry of the drop-down list that the text names, or -1: the entry
// that reads exactly as the text (case too), else the one that does but for
// blanks at its ends, which do not show (an entry « 36 - 3   - 4 » whose
// last blank was deleted); a blank text names an empty entry.
int entryOf(const QComboBox* box, const QString& text);

// Typing into an editable drop-down list. After each edit by the user (a
// character typed or deleted, a paste) a text that is one of the entries
// counts as choosing that entry: it becomes the current one and `chosen`
// runs, as on a pick from the list. A text that names the entry but for
// blanks at its ends reads as the entry itself while `chosen` runs (every
// currentText() the window's steps read is the entry's) and comes back as
// typed afterwards, with the user's undo history and nothing to redo; once
// the user leaves the box, or the steps take the keyboard elsewhere (an
// input they refuse, given the focus), it shows the entry, a tidying that
// leaves no step to undo or redo: the user's last edit stands as if it had
// left the entry, so Ctrl+Z in the box takes back exactly that edit, even
// one that now leaves the text as it stood (the entry's text pasted again
// with a blank), and never brings the blanks back. Any other text runs
// `leftEntries`, which empties the results the list feeds, as a SilentRun
// (common/ui/messages_ui.h): no message, whatever the other boxes hold, and
// the focus stays in the list. Texts set by code run neither.
void onListTextEdited(QComboBox* box, QObject* context, std::function<void()> chosen,
                      std::function<void()> leftEntries);

// After an edit by the user of a drop-down list whose typed text waits for
// the user to finish it: the entry its text names (entryOf) becomes the
// chosen one without running anything, the text left as typed (blanks at
// its ends too), its cursor and undo history with it, and nothing to redo.
// So the arrow keys move from the entry the text names, and leaving the
// list or Enter is no choice. A text of no entry leaves the choice alone.
void chooseEntryOfEdit(QComboBox* box);

// Once for the whole program: a drop-down list or list box that does not
// have the keyboard focus ignores the mouse wheel, and the wheel passing
// over one does not give it the focus.
void installWheelGuard();

// A drop-down list whose text only Backspace edits: no other key reaches it
// and it completes nothing.
void guardChoiceList(QComboBox* list);

// The position of the entry the list's text names; -1 when none is chosen
// or its text has been edited into no entry, so that no value follows from a
// text on screen that names none.
int chosenEntry(const QComboBox* list);

// The list's chosen entry as the list holds it (its blanks included), as a
// window's computation reads it: empty when none is chosen or its text has
// been edited into no entry, whichever input starts the run, until an entry
// is chosen or the text names one again.
QString chosenText(const QComboBox* list);

// The list's text as a window whose list also takes a typed value of its
// own (a length, a density, a number of decimals) reads it: the entry the
// text names, as chosenText gives it, blanks at its ends or not; else the
// text as typed, for the window's steps to judge.
QString entryOrTypedText(const QComboBox* list);

// True when every list of those a computation reads that is on view reads as
// one of its entries: a window computes nothing while one of them has been
// edited into no entry, whichever input starts the run.
bool shownListsChosen(std::initializer_list<const QComboBox*> lists);
// The same for lists whose empty text is a choice of its own (no coating).
bool listsChosenOrEmpty(std::initializer_list<const QComboBox*> lists);
