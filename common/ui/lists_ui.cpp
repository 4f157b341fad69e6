#include "common/ui/lists_ui.h"

#include "common/ui/form_ui.h"
#include "common/ui/messages_ui.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>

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
// entry but for blanks at its ends, which do not show.
bool namesEntry(const QString& entry, const QString& text)
{
    if (entry == text)
        return true;
    const QString bare = text.trimmed();
    return !bare.isEmpty() && entry.trimmed() == bare;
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

bool textIsEntry(const QComboBox* box)
{
    return namedEntry(box) >= 0;
}

void onListTextEdited(QComboBox* box, QObject* context, std::function<void()> chosen,
                      std::function<void()> leftEntries)
{
    QLineEdit* edit = box->lineEdit();
    if (!edit)
        return;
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
                         if (entry != box->currentIndex()) {
                             // The text stays as the user left it.
                             const QSignalBlocker blocker(box);
                             const int cursor = edit->cursorPosition();
                             box->setCurrentIndex(entry);
                             if (box->currentText() != text) {
                                 box->setEditText(text);
                                 edit->setCursorPosition(cursor);
                             }
                         }
                         chosen();
                     });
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
