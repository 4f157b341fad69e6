#include "common/ui/lists_ui.h"

#include "common/ui/key_filter_ui.h"
#include "common/ui/messages_ui.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QValidator>

namespace {

// The drop-down list or list box a widget belongs to (the box itself, its
// text part, a list's viewport or scroll bar), or null. The list of an open
// drop-down list is the user's own choosing and keeps its wheel.
QWidget* choiceControlOf(QObject* object)
{
    for (auto* w = qobject_cast<QWidget*>(object); w; w = w->parentWidget()) {
        if (qobject_cast<QComboBox*>(w))
            return w;
        if (qobject_cast<QAbstractItemView*>(w))
            return w->window()->windowType() == Qt::Popup ? nullptr : w;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

bool hasKeyboardFocus(const QWidget* control)
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == control || control->isAncestorOf(focus));
}

class WheelGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish) {
            // Qt lets the wheel give a drop-down list the focus, which would
            // open the way for the very change the guard refuses.
            auto* w = qobject_cast<QWidget*>(watched);
            if (w && w->focusPolicy() == Qt::WheelFocus && choiceControlOf(w) == w)
                w->setFocusPolicy(Qt::StrongFocus);
            return false;
        }
        if (event->type() != QEvent::Wheel)
            return false;
        const QWidget* control = choiceControlOf(watched);
        if (!control || hasKeyboardFocus(control))
            return false;
        event->ignore();
        return true;
    }
};

} // namespace

namespace {

// True when the text names the entry: it reads as the entry, or as the
// entry but for blanks at its ends, which do not show (a blank text names
// an empty entry).
bool namesEntry(const QString& entry, const QString& text)
{
    return entry == text || entry.trimmed() == text.trimmed();
}

// The entry the list's text names: its current one where the text names
// that (a list may hold an entry twice), else the first.
int namedEntry(const QComboBox* list)
{
    const int current = list->currentIndex();
    if (current >= 0 && namesEntry(list->itemText(current), list->currentText()))
        return current;
    return entryOf(list, list->currentText());
}

} // namespace

int entryOf(const QComboBox* box, const QString& text)
{
    const int exact = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (exact >= 0)
        return exact;
    for (int i = 0; i < box->count(); ++i) {
        if (namesEntry(box->itemText(i), text))
            return i;
    }
    return -1;
}

QString currentItemText(const QListWidget* list)
{
    const QListWidgetItem* item = list->currentItem();
    return item ? item->text() : QString();
}

void onEntryChosen(QListWidget* list, QObject* context, std::function<void()> action)
{
    QObject::connect(list, &QListWidget::currentRowChanged, context, [action = std::move(action)](int row) {
        if (row >= 0)
            action();
    });
}

namespace {

// True when the text of the drop-down list names one of its entries. Only
// the readers below ask it: a window reads a list through them, so every
// window reads a list's text by one rule.
bool textIsEntry(const QComboBox* box)
{
    return namedEntry(box) >= 0;
}

// Puts the text of the list's entry in place of the edit's text (the same
// entry but for blanks at its ends) as one edit of the box's own, for the
// moment a choice's steps run (takeBackProgramEdit takes it back after
// them). Nothing is reported.
void showEntryText(QComboBox* box, QLineEdit* edit, int entry)
{
    const QSignalBlocker blockBox(box);
    const QSignalBlocker blockEdit(edit);
    edit->selectAll();
    edit->insert(box->itemText(entry));
    // The box already reads as the entry, so choosing it keeps its text
    // and its undo history.
    box->setCurrentIndex(entry);
}

// Refuses every text: what the line edit is given while it stands set
// refuses the edit and drops every step after it from the edit's history.
class RefuseEveryText : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString&, int&) const override { return Invalid; }
};

// Drops the steps the line edit keeps to redo: undo and redo hold the
// user's edits alone. The line edit keeps a step it took back until another
// edit comes; an edit it refuses is taken back with every step after it,
// which leaves the history before them as it stood.
void dropStepsToRedo(QLineEdit* edit)
{
    if (!edit->isRedoAvailable())
        return;
    const QValidator* kept = edit->validator();
    const RefuseEveryText refuse;
    edit->setValidator(&refuse);
    edit->deselect();
    edit->insert(u"."_s);
    edit->setValidator(kept);
}

// Takes back the program's own last edit of the line edit, leaving no step
// to redo.
void takeBackProgramEdit(QLineEdit* edit)
{
    edit->undo();
    dropStepsToRedo(edit);
}

// The list's text that the user left at its current entry but for blanks
// at its ends becomes the entry's own text as if the user's last edit had
// left it so: that edit is taken back and made again without the blanks,
// still one step of the user's where it now leaves the text as it stood
// before it (a blank pasted after the entry's own text), and nothing is left
// to redo. Ctrl+Z then takes back exactly the user's last edit, never the
// tidying and never an edit before it, and never brings the blanks back. A
// text the program wrote has no edit of the user's to take back. Nothing is
// reported.
void tidyToEntry(QComboBox* box, QLineEdit* edit, int entry)
{
    const QSignalBlocker blockBox(box);
    const QSignalBlocker blockEdit(edit);
    const QString entryText = box->itemText(entry);
    if (!edit->isUndoAvailable()) {
        edit->setText(entryText);
        return;
    }
    edit->undo();
    // Made again over the whole text, a step even where the text stays as
    // it is, which drops the step undone from what is left to redo.
    edit->selectAll();
    edit->insert(entryText);
}

// Runs the steps of choosing the entry the user's edit named (none where
// `chosen` is empty: the entry only becomes the current one). While they
// run, the list's text reads as the entry itself, whatever blanks the user
// left at its ends, so that every step of the window, the lists it refills,
// the captions and designations it writes, get the entry; then the text
// comes back as the user left it, its cursor and undo history with it.
void chooseNamedEntry(QComboBox* box, QLineEdit* edit, int entry, const std::function<void()>& chosen)
{
    const QString typed = edit->text();
    const QString entryText = box->itemText(entry);
    if (typed == entryText) {
        if (entry != box->currentIndex()) {
            const QSignalBlocker blocker(box);
            box->setCurrentIndex(entry);
        }
        if (chosen)
            chosen();
        return;
    }
    if (!chosen && entry == box->currentIndex())
        return;
    const int cursor = edit->cursorPosition();
    showEntryText(box, edit, entry);
    if (chosen)
        chosen();
    // Steps that refilled the list or wrote its text leave it as they made
    // it.
    if (edit->text() != entryText || box->currentIndex() != entry)
        return;
    const QSignalBlocker blockBox(box);
    const QSignalBlocker blockEdit(edit);
    takeBackProgramEdit(edit);
    // Steps that took the keyboard elsewhere (an input refused and given
    // the focus) left the box while it showed the entry: it shows the entry
    // as a box left does, the user's last edit the one step to undo. (The
    // window's focus, which an inactive window keeps too.)
    const QWidget* focus = box->window()->focusWidget();
    if (focus != box && focus != edit) {
        tidyToEntry(box, edit, entry);
        return;
    }
    edit->setCursorPosition(cursor);
}

// The property that marks a list whose edits choose entries.
const char* const kChoosesByText = "choosesByText";

// Once the user leaves a list box whose text names its current entry but
// for blanks at its ends, the box shows the entry (tidyToEntry), so that
// what a window's steps read later, in any step, is the entry: when the
// focus goes elsewhere (not to the box's own popup or a context menu) and
// when a click lands outside the box on a control that takes no focus (a
// picture).
class EntryTextOnLeaving : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut) {
            if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
                showEntryOf(boxOf(watched));
        } else if (event->type() == QEvent::MouseButtonPress) {
            auto* pressed = qobject_cast<QWidget*>(watched);
            QComboBox* box = boxOf(QApplication::focusWidget());
            if (pressed && box && pressed->window()->windowType() != Qt::Popup && pressed != box
                && !box->isAncestorOf(pressed))
                showEntryOf(box);
        }
        return false;
    }

private:
    // The list whose edits choose entries that the object is, or is the
    // text of (the box holds the focus for its text), or null.
    static QComboBox* boxOf(QObject* object)
    {
        auto* box = qobject_cast<QComboBox*>(object);
        if (!box) {
            auto* edit = qobject_cast<QLineEdit*>(object);
            box = edit ? qobject_cast<QComboBox*>(edit->parentWidget()) : nullptr;
            if (box && box->lineEdit() != edit)
                box = nullptr;
        }
        return box && box->lineEdit() && box->property(kChoosesByText).toBool() ? box : nullptr;
    }

    static void showEntryOf(QComboBox* box)
    {
        if (!box)
            return;
        QLineEdit* edit = box->lineEdit();
        const int entry = box->currentIndex();
        if (entry >= 0 && edit->text() != box->itemText(entry) && entryOf(box, edit->text()) == entry)
            tidyToEntry(box, edit, entry);
    }
};

} // namespace

void onListTextEdited(QComboBox* box, QObject* context, std::function<void()> chosen,
                      std::function<void()> leftEntries)
{
    QLineEdit* edit = box->lineEdit();
    if (!edit)
        return;
    // One filter for the application, whichever application object the
    // process runs now.
    static const QString filterName = u"entryTextOnLeaving"_s;
    if (qApp && !qApp->findChild<QObject*>(filterName, Qt::FindDirectChildrenOnly)) {
        auto* filter = new EntryTextOnLeaving(qApp);
        filter->setObjectName(filterName);
        qApp->installEventFilter(filter);
    }
    box->setProperty(kChoosesByText, true);
    QObject::connect(edit, &QLineEdit::textEdited, context,
                     [box, edit, chosen = std::move(chosen), leftEntries = std::move(leftEntries)](const QString& text) {
                         const int entry = entryOf(box, text);
                         if (entry < 0) {
                             // No message at each key, whatever the other
                             // boxes hold: the next run that reads the list
                             // tells what it finds.
                             const SilentRun silent(box);
                             leftEntries();
                             return;
                         }
                         chooseNamedEntry(box, edit, entry, chosen);
                     });
}

void chooseEntryOfEdit(QComboBox* box)
{
    QLineEdit* edit = box->lineEdit();
    if (!edit)
        return;
    if (const int entry = entryOf(box, edit->text()); entry >= 0)
        chooseNamedEntry(box, edit, entry, {});
}

void installWheelGuard()
{
    static WheelGuard* guard = nullptr;
    if (guard || !qApp)
        return;
    guard = new WheelGuard(qApp);
    qApp->installEventFilter(guard);
}

void guardChoiceList(QComboBox* list)
{
    list->setCompleter(nullptr);
    installKeyFilter(list, QString());
    if (list->lineEdit())
        installKeyFilter(list->lineEdit(), QString());
}

int chosenEntry(const QComboBox* list)
{
    return namedEntry(list);
}

QString chosenText(const QComboBox* list)
{
    const int entry = namedEntry(list);
    return entry >= 0 ? list->itemText(entry) : QString();
}

QString entryOrTypedText(const QComboBox* list)
{
    const int entry = namedEntry(list);
    return entry >= 0 ? list->itemText(entry) : list->currentText();
}

bool shownListsChosen(std::initializer_list<const QComboBox*> lists)
{
    return std::all_of(lists.begin(), lists.end(),
                       [](const QComboBox* list) { return list->isHidden() || textIsEntry(list); });
}

bool listsChosenOrEmpty(std::initializer_list<const QComboBox*> lists)
{
    return std::all_of(lists.begin(), lists.end(), [](const QComboBox* list) {
        return list->isHidden() || list->currentText().isEmpty() || textIsEntry(list);
    });
}
