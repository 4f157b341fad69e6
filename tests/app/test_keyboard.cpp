// The keyboard in every window of the registry, as its user meets it: the
// editing keys of the text boxes that screen what is typed, every control
// that acts on a click reached and worked from the keyboard, a double click
// on a clickable label acting once, and the focus back where it stood after
// a dialog.
#include "common/ui/clickable_label_ui.h"
#include "common/ui/sketch_print_ui.h"
#include "tests/app/window_states.h"
#include "tests/support/fresh_window.h"
#include "tests/support/one_pass.h"
#include "tests/support/test_support.h"
#include "tests/support/window_readers.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMenuBar>
#include <QPushButton>
#include <QPointer>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>

#include <functional>

using namespace Qt::StringLiterals;

namespace keyboard_test {

// Opens a window afresh, active, with the keyboard where it opens.
QWidget* openAfresh(const QString& window)
{
    testing_support::closeAllWindows();
    testing_support::takeMessages();
    QWidget* w = testing_support::open(window);
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w))
        qWarning("%s is not active", qPrintable(window));
    return w;
}

using window_readers::addEveryWindowRows;
using window_readers::editOf;
using window_readers::keyTarget;

bool reachable(const QWidget* c, const QWidget* w)
{
    return c->isVisibleTo(w) && c->isEnabledTo(w);
}

// The text boxes of a window whose key filter screens what is typed (the
// filter keeps the allowed keys as the property "allowedKeys"), one per line
// edit, that the user can reach.
QList<QWidget*> screenedBoxes(const QWidget* w)
{
    QList<QWidget*> boxes;
    QList<QLineEdit*> edits;
    for (QWidget* field : w->findChildren<QWidget*>()) {
        QLineEdit* edit = editOf(field);
        if (!field->property("allowedKeys").isValid() || !edit || edits.contains(edit) || !reachable(field, w))
            continue;
        edits << edit;
        boxes << field;
    }
    return boxes;
}

// The window's menu command bound to a key, where it has one.
QAction* menuCommand(const QWidget* w, const QKeySequence& key)
{
    for (QAction* action : w->findChildren<QAction*>()) {
        if (action->isEnabled() && action->shortcut() == key)
            return action;
    }
    return nullptr;
}

// What a text box holds after a key on the text "12,5", all of it selected,
// with the clipboard holding "7,25": its text, the clipboard and the
// messages shown.
QString afterKey(QWidget* target, QLineEdit* edit, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    edit->setText(u"12,5"_s);
    edit->selectAll();
    QGuiApplication::clipboard()->setText(u"7,25"_s);
    testing_support::takeMessages();
    QTest::keyClick(target, key, modifiers);
    return u"text \"%1\", clipboard \"%2\", messages %3"_s.arg(edit->text(), QGuiApplication::clipboard()->text(),
        testing_support::takeMessageTexts().join(u" | "_s));
}

// Everything a user sees of a window's controls, by their place among the
// window's widgets: shown or not, texts, choices, frames.
QStringList controlStates(const QWidget* w)
{
    QStringList seen;
    const QList<QWidget*> all = w->findChildren<QWidget*>();
    for (qsizetype i = 0; i < all.size(); ++i) {
        const QWidget* c = all[i];
        QString state = u"%1 %2 %3"_s.arg(i).arg(c->objectName()).arg(c->isVisibleTo(w) ? u"shown"_s : u"hidden"_s);
        if (auto* edit = qobject_cast<const QLineEdit*>(c))
            state += u' ' + edit->text();
        else if (auto* combo = qobject_cast<const QComboBox*>(c))
            state += u" %1 %2"_s.arg(combo->currentIndex()).arg(combo->currentText());
        else if (auto* list = qobject_cast<const QListWidget*>(c))
            state += u" %1 of %2"_s.arg(list->currentRow()).arg(list->count());
        else if (auto* button = qobject_cast<const QAbstractButton*>(c))
            state += u" %1 %2"_s.arg(button->text()).arg(button->isChecked());
        else if (auto* label = qobject_cast<const QLabel*>(c))
            state += u" %1 frame %2 %3 %4"_s.arg(label->text())
                         .arg(label->frameShape())
                         .arg(label->frameShadow())
                         .arg(label->lineWidth());
        seen << state;
    }
    return seen;
}

// What the user sees of the program: the window's controls (or that it is
// closed), the other windows shown, whether the window stays on top, and
// the messages since the last look.
QStringList programState(const QPointer<QWidget>& w)
{
    QStringList seen;
    if (!w || !w->isVisible())
        seen << u"window closed"_s;
    else
        seen << controlStates(w) << u"on top %1"_s.arg(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != w && other->isVisible() && !other->objectName().isEmpty())
            seen << u"window shown: "_s + other->objectName();
    }
    for (const QString& message : testing_support::takeMessageTexts())
        seen << u"message: "_s + message;
    return seen;
}

// The lines of the second look that differ from the first.
QStringList changes(const QStringList& before, const QStringList& after)
{
    QStringList changed = window_readers::changedLines(before, after);
    changed.sort();
    return changed;
}

// Controls that are not worked as keys: text boxes, lists and what they are
// made of, options and check boxes (the toolkit's own keys move among and
// choose them), frames that hold others.
bool isKeyLike(const QWidget* c, const QWidget* w)
{
    for (const QWidget* p = c; p && p != w; p = p->parentWidget()) {
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractScrollArea*>(p)
            || qobject_cast<const QMenuBar*>(p))
            return false;
    }
    return !qobject_cast<const QLineEdit*>(c) && !qobject_cast<const QRadioButton*>(c)
        && !qobject_cast<const QCheckBox*>(c);
}

// Every control of the window that acts on a click, by its place among the
// window's widgets: the keys and clickable labels, and any other control
// whose click changes what the user sees. Each candidate is clicked in the
// window as it stands; a click that closes it opens it again.
QList<int> clickedControls(const QString& window)
{
    QPointer<QWidget> w = openAfresh(window);
    QList<int> acting;
    const qsizetype count = w->findChildren<QWidget*>().size();
    for (qsizetype i = 0; i < count; ++i) {
        if (!w)
            w = openAfresh(window);
        QWidget* c = w->findChildren<QWidget*>().value(i);
        if (!c || !c->isVisibleTo(w) || !c->isEnabledTo(w) || !isKeyLike(c, w))
            continue;
        if (qobject_cast<QAbstractButton*>(c) || qobject_cast<ClickableLabel*>(c)) {
            acting << int(i);
            continue;
        }
        const QStringList before = programState(w);
        QTest::mouseClick(c, Qt::LeftButton);
        if (!changes(before, programState(w)).isEmpty())
            acting << int(i);
        if (w && !w->isVisible())
            w = nullptr;
    }
    return acting;
}

QString nameOf(const QWidget* c)
{
    QString name = c->objectName();
    if (auto* button = qobject_cast<const QAbstractButton*>(c); button && name.isEmpty())
        name = button->text();
    return u"%1 (%2)"_s.arg(name, QString::fromLatin1(c->metaObject()->className()));
}

// Where Tab alone leads from where the window's focus stands, round its
// whole tab order, and where Shift+Tab alone leads from there, round it the
// other way; each control reached is drawn as it is reached into `focused`
// where that is given. A round ends back where it started, or where the key
// left the focus where it stood (each further press would do the same), or
// after as many presses as the window has widgets. `stoppedIn`: where each
// round ended.
struct TabRounds {
    QSet<QWidget*> byTab, byBacktab;
    QPointer<QWidget> tabStoppedIn, backtabStoppedIn;
};
TabRounds tabRounds(QWidget* w, QHash<QWidget*, QImage>* focused)
{
    TabRounds rounds;
    const QPointer<QWidget> start = QApplication::focusWidget();
    const int most = int(w->findChildren<QWidget*>().size()) + 2;
    for (const Qt::Key key : { Qt::Key_Tab, Qt::Key_Backtab }) {
        if (start)
            start->setFocus(Qt::OtherFocusReason);
        QSet<QWidget*>& reached = key == Qt::Key_Tab ? rounds.byTab : rounds.byBacktab;
        for (int i = 0; i < most && QApplication::focusWidget(); ++i) {
            QWidget* before = QApplication::focusWidget();
            QTest::keyClick(before, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            QWidget* f = QApplication::focusWidget();
            if (f && f->window() == w && !reached.contains(f)) {
                reached << f;
                if (focused && !focused->contains(f))
                    focused->insert(f, f->grab().toImage());
            }
            if (f == before || f == start)
                break;
        }
        (key == Qt::Key_Tab ? rounds.tabStoppedIn : rounds.backtabStoppedIn) = QApplication::focusWidget();
    }
    return rounds;
}

// The controls of the window the keyboard reaches: those Tab or Shift+Tab
// reached, and every other control shown and enabled that takes the focus
// from Tab.
QSet<QWidget*> keyboardReachable(QWidget* w, const TabRounds& rounds)
{
    QSet<QWidget*> all = rounds.byTab + rounds.byBacktab;
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if ((c->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !c->focusProxy() && reachable(c, w))
            all << c;
    }
    return all;
}

// Tab alone from where the window's focus stands reaches every control the
// keyboard reaches, and so does Shift+Tab alone: no box keeps either key.
// What failed, each line beginning with `where`.
QStringList tabRoundsFailures(QWidget* w, const TabRounds& rounds, const QString& where)
{
    QStringList failures;
    const QSet<QWidget*> all = keyboardReachable(w, rounds);
    for (const auto& [reached, stoppedIn, key] :
        { std::tuple { &rounds.byTab, rounds.tabStoppedIn, u"Tab"_s },
            std::tuple { &rounds.byBacktab, rounds.backtabStoppedIn, u"Shift+Tab"_s } }) {
        QStringList missed;
        for (QWidget* c : all) {
            if (!reached->contains(c))
                missed << nameOf(c);
        }
        missed.sort();
        if (!missed.isEmpty())
            failures << u"%1%2 alone never reaches %3 (it ends in %4)"_s.arg(where, key, missed.join(u", "_s),
                stoppedIn ? nameOf(stoppedIn) : u"nothing"_s);
    }
    return failures;
}

// Where Tab and Shift+Tab lead from where the window's focus stands (as
// tabRounds), and where the arrow keys lead from each key and clickable
// label they reach (they move within a group of pictures or keys). Each
// control reached is drawn as it is reached, into `focused`.
QSet<QWidget*> reachedByKeys(QWidget* w, const TabRounds& rounds, QHash<QWidget*, QImage>& focused)
{
    QSet<QWidget*> reached = rounds.byTab + rounds.byBacktab;
    const auto note = [&](QWidget* f) {
        if (f && f->window() == w && !reached.contains(f)) {
            reached << f;
            focused.insert(f, f->grab().toImage());
        }
    };
    const QList<QWidget*> byTab(reached.begin(), reached.end());
    for (QWidget* from : byTab) {
        if (!qobject_cast<ClickableLabel*>(from) && !qobject_cast<QPushButton*>(from))
            continue;
        for (const Qt::Key arrow : { Qt::Key_Right, Qt::Key_Left, Qt::Key_Down, Qt::Key_Up }) {
            from->setFocus(Qt::TabFocusReason);
            for (int i = 0; i < 16 && QApplication::focusWidget(); ++i) {
                QWidget* before = QApplication::focusWidget();
                QTest::keyClick(before, arrow);
                if (QApplication::focusWidget() == before)
                    break;
                note(QApplication::focusWidget());
            }
        }
    }
    return reached;
}

// The item of the main window's menu that opens the window.
QAction* menuItemOpening(const QWidget* main, const QString& window)
{
    for (QAction* action : main->findChildren<QAction*>()) {
        if (action->property("window").toString() == window)
            return action;
    }
    return nullptr;
}

// The menus from the menu bar down to the item, the bar's own item first.
QList<QAction*> menuPath(const QMenuBar* bar, QAction* item)
{
    for (QAction* top : bar->actions()) {
        if (top == item)
            return { top };
        const std::function<QList<QAction*>(QMenu*)> find = [&](QMenu* menu) -> QList<QAction*> {
            for (QAction* action : menu->actions()) {
                if (action == item)
                    return { action };
                if (action->menu()) {
                    const QList<QAction*> below = find(action->menu());
                    if (!below.isEmpty())
                        return QList<QAction*> { action } + below;
                }
            }
            return {};
        };
        if (top->menu()) {
            const QList<QAction*> below = find(top->menu());
            if (!below.isEmpty())
                return QList<QAction*> { top } + below;
        }
    }
    return {};
}

// Chooses the item of the main window's menu with the keys alone: the
// first menu opened by its letter with Alt, Right to the menu of the item,
// Down to it (Right into a submenu on the way), and Enter.
void chooseFromMenuByKeys(QWidget* main, QAction* item)
{
    QMenuBar* bar = main->findChild<QMenuBar*>();
    const QList<QAction*> path = menuPath(bar, item);
    QVERIFY2(!path.isEmpty(), qPrintable(item->text()));
    const QString firstMenu = bar->actions().constFirst()->text();
    const QKeyCombination first = QKeySequence::mnemonic(firstMenu)[0];
    const QString letter = firstMenu.mid(firstMenu.indexOf(u'&') + 1, 1).toLower();
    for (const QTest::KeyAction action : { QTest::Press, QTest::Release })
        QTest::sendKeyEvent(action, main, first.key(), letter, first.keyboardModifiers());
    const auto keysAt = [bar] {
        QWidget* popup = QApplication::activePopupWidget();
        return popup ? popup : static_cast<QWidget*>(bar);
    };
    // A menu that opens on a submenu opens that first.
    const int most = 2 * int(bar->actions().size());
    for (int i = 0; i < most && bar->activeAction() != path.front(); ++i)
        QTest::keyClick(keysAt(), Qt::Key_Right);
    QCOMPARE(bar->activeAction(), path.front());
    for (qsizetype level = 1; level < path.size(); ++level) {
        QMenu* menu = path[level - 1]->menu();
        QTRY_VERIFY(menu->isVisible());
        const int items = int(menu->actions().size());
        for (int i = 0; i <= items && menu->activeAction() != path[level]; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        QCOMPARE(menu->activeAction(), path[level]);
        if (level + 1 < path.size())
            QTest::keyClick(menu, Qt::Key_Right);
    }
    QTest::keyClick(keysAt(), Qt::Key_Return);
}

// A window just opened, and brought to the state, for each step: the same
// one while the steps leave it as it was then, active.
testing_support::FreshWindow freshWindow(const window_states::State& state)
{
    return testing_support::FreshWindow(
        [state] {
            QWidget* w = openAfresh(state.window);
            window_states::reach(w, state.reach);
            return w;
        },
        [](const QPointer<QWidget>& w) {
            return programState(w) << u"active %1"_s.arg(w && w->isActiveWindow());
        });
}

// The change a click, or a key on the focused control, makes in a window
// just opened.
QStringList effectOf(testing_support::FreshWindow& fresh, const std::function<QWidget*(QWidget*)>& control,
    const std::function<void(QWidget*)>& work)
{
    QPointer<QWidget> w = fresh.take();
    QWidget* c = control(w);
    if (!c)
        return { u"no control"_s };
    const QStringList before = programState(w);
    work(c);
    return changes(before, programState(w));
}

// What a double click on a clickable label does beyond the click just made
// on it: the label is pressed again, takes the double click and is
// released, as the system sends them; after the click, they must change
// nothing and leave the label as the click left it. Empty where they did
// not, else what they did, after `name`.
QString doubleClickBeyondTheClick(const QPointer<QWidget>& w, QWidget* c, const QString& name)
{
    const QStringList afterClick = programState(w);
    const QImage clickLook = c->grab().toImage();
    window_readers::endDoubleClick(c);
    const QStringList more = changes(afterClick, programState(w));
    if (!more.isEmpty())
        return u"%1: a double click did, beyond what a click did,\n    %2"_s.arg(name, more.join(u"\n    "_s));
    if (c->grab().toImage() != clickLook)
        return name + u": a double click left it looking otherwise than a click"_s;
    return {};
}

// Space and Enter on the control do what a click does, each in a window
// as `fresh` gives it (Enter left out where it is the window's own): what
// they did otherwise. `afterTheClick`, where given, goes on from the click
// in its window (the double click's check rides on it).
QStringList keysDoWhatAClickDoes(testing_support::FreshWindow& fresh, const QString& name,
    const std::function<QWidget*(QWidget*)>& control, bool enterIsTheWindows,
    const std::function<void(const QPointer<QWidget>&, QWidget*)>& afterTheClick = {})
{
    QStringList failures;
    QStringList byClick { u"no control"_s };
    {
        QPointer<QWidget> w = fresh.take();
        QPointer<QWidget> c = control(w);
        if (c) {
            const QStringList before = programState(w);
            QTest::mouseClick(c, Qt::LeftButton);
            byClick = changes(before, programState(w));
            if (afterTheClick && w && c)
                afterTheClick(w, c);
        }
    }
    for (const Qt::Key key : { Qt::Key_Space, Qt::Key_Return }) {
        if (key == Qt::Key_Return && enterIsTheWindows)
            continue;
        const QStringList byKey = effectOf(fresh, control, [key](QWidget* c) {
            c->setFocus(Qt::TabFocusReason);
            QTest::keyClick(c, key);
        });
        if (byKey != byClick)
            failures << u"%1: %2 did\n    %3\n  where a click did\n    %4"_s.arg(name,
                key == Qt::Key_Space ? u"Space"_s : u"Enter"_s, byKey.join(u"\n    "_s), byClick.join(u"\n    "_s));
    }
    return failures;
}

// What the states of a window have shown of its controls so far, by name:
// whether a click on each acts, and those whose keys were worked.
struct StatesTried {
    QHash<QString, bool> acts;
    QSet<QString> worked;
};

// The controls a state beyond the window's opening shows that the opening
// does not, tried as those of the opening are: each that acts on a click
// (a key or picture, or any other whose click changes what the user sees,
// clicked in the first state that shows it) is reached by the keys in the
// state and drawn otherwise while it has the focus; Space and Enter on it do
// what a click does in a window brought to the state afresh, in the first
// state that shows it. The window `w` is brought to the state from where the
// last state left it. What failed, after the state's name.
QStringList clicksAreAlsoKeysIn(QPointer<QWidget>& w, const window_states::State& state, StatesTried& tried)
{
    w = window_states::bringTo(w, state, openAfresh);
    if (QTest::currentTestFailed())
        return {};
    QStringList shown;
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (reachable(c, w) && isKeyLike(c, w) && window_states::triedIn(state, c) && !shown.contains(c->objectName())
            && tried.acts.value(c->objectName(), true)) {
            shown << c->objectName();
            if (qobject_cast<QAbstractButton*>(c) || qobject_cast<ClickableLabel*>(c))
                tried.acts.insert(c->objectName(), true);
        }
    }
    const QString where = state.name() + u": "_s;
    if (shown.isEmpty())
        return tabRoundsFailures(w, tabRounds(w, nullptr), where);
    // Each as it looks without the focus, then as the keys reach it.
    QPointer<QWidget> opening = QApplication::focusWidget();
    if (opening)
        opening->clearFocus();
    QHash<QString, QImage> atRest;
    for (const QString& name : shown)
        atRest.insert(name, w->findChild<QWidget*>(name)->grab().toImage());
    if (opening)
        opening->setFocus(Qt::OtherFocusReason);
    QHash<QWidget*, QImage> focusedBy;
    const TabRounds rounds = tabRounds(w, &focusedBy);
    QStringList failures = tabRoundsFailures(w, rounds, where);
    QHash<QString, QImage> focused;
    for (QWidget* c : reachedByKeys(w, rounds, focusedBy))
        focused.insert(c->objectName(), focusedBy.value(c));
    // A control that is no key or picture is clicked in the window as it
    // stands (brought to the state again where a click closed it).
    for (const QString& name : shown) {
        if (tried.acts.contains(name))
            continue;
        if (!w || !w->isVisible())
            w = window_states::bringTo(nullptr, state, openAfresh);
        QWidget* c = w->findChild<QWidget*>(name);
        if (!c || !reachable(c, w))
            continue;
        const QStringList before = programState(w);
        QTest::mouseClick(c, Qt::LeftButton);
        tried.acts.insert(name, !changes(before, programState(w)).isEmpty());
    }
    for (const QString& name : shown) {
        if (!tried.acts.value(name))
            continue;
        if (!focused.contains(name))
            failures << where + name + u": no key reaches it"_s;
        else if (focused.value(name) == atRest.value(name))
            failures << where + name + u": no focus is drawn on it"_s;
        else if (!tried.worked.contains(name)) {
            tried.worked << name;
            testing_support::FreshWindow fresh = freshWindow(state);
            failures += keysDoWhatAClickDoes(
                fresh, where + name, [name](QWidget* in) { return in->findChild<QWidget*>(name); },
                state.window == window_readers::kMainWindow);
        }
    }
    return failures;
}

// Types "2" into every empty text box of the window that takes it.
void fillEmptyBoxes(QWidget* w)
{
    for (const QPointer<QLineEdit> edit : w->findChildren<QLineEdit*>()) {
        if (!edit || !reachable(edit, w) || edit->isReadOnly() || !edit->text().isEmpty()
            || qobject_cast<QComboBox*>(edit->parentWidget()))
            continue;
        const QVariant allowed = edit->property("allowedKeys");
        if (allowed.isValid() && !allowed.toString().contains(u'2'))
            continue;
        edit->setFocus(Qt::TabFocusReason);
        testing_support::typeKeys(edit, u"2"_s);
    }
}

// The keys of each box's own editing menu tried on the boxes given of the
// window; what they did otherwise, each line beginning with `where`.
QStringList editingKeysOf(QWidget* w, const QList<QWidget*>& boxes, const QString& where)
{
    QAction* copyCommand = menuCommand(w, QKeySequence(Qt::CTRL | Qt::Key_C));
    QAction* pasteCommand = menuCommand(w, QKeySequence(Qt::CTRL | Qt::Key_V));
    QStringList failures;
    for (QWidget* box : boxes) {
        QWidget* target = keyTarget(box);
        QLineEdit* edit = editOf(box);
        const QString name = where
            + (box->objectName().isEmpty() ? box->parentWidget()->objectName() : box->objectName());
        target->setFocus(Qt::TabFocusReason);
        if (QApplication::focusWidget() != target) {
            failures << name + u": takes no focus"_s;
            continue;
        }
        if (copyCommand && pasteCommand) {
            QSignalSpy copied(copyCommand, &QAction::triggered);
            QSignalSpy pasted(pasteCommand, &QAction::triggered);
            QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
            QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
            testing_support::takeMessages();
            if (copied.count() != 1 || pasted.count() != 1)
                failures << u"%1: the menu's Ctrl+C ran %2 times, its Ctrl+V %3 times"_s.arg(name)
                                .arg(copied.count())
                                .arg(pasted.count());
            continue;
        }
        edit->setText(u"12,5"_s);
        edit->deselect();
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        if (edit->selectedText() != u"12,5"_s)
            failures << name + u": Ctrl+A selected \""_s + edit->selectedText() + u'"';
        QGuiApplication::clipboard()->setText(u"before"_s);
        QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
        if (QGuiApplication::clipboard()->text() != u"12,5"_s)
            failures << name + u": Ctrl+C left the clipboard \""_s + QGuiApplication::clipboard()->text() + u'"';
        for (const auto& [key, modifiers, menuKey, menuModifiers, what] :
            { std::tuple { Qt::Key_V, Qt::KeyboardModifiers(Qt::ControlModifier), Qt::Key_Insert,
                  Qt::KeyboardModifiers(Qt::ShiftModifier), u"Ctrl+V"_s },
                std::tuple { Qt::Key_X, Qt::KeyboardModifiers(Qt::ControlModifier), Qt::Key_Delete,
                    Qt::KeyboardModifiers(Qt::ShiftModifier), u"Ctrl+X"_s } }) {
            const QString byLetter = afterKey(target, edit, key, modifiers);
            const QString byOtherKey = afterKey(target, edit, menuKey, menuModifiers);
            if (byLetter != byOtherKey)
                failures << u"%1: %2 gave %3, its other key %4"_s.arg(name, what, byLetter, byOtherKey);
        }
        afterKey(target, edit, Qt::Key_V, Qt::ControlModifier);
        const QString pasted = edit->text();
        QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
        const QString expected = edit->isReadOnly() || pasted == u"12,5"_s ? pasted : u"12,5"_s;
        if (edit->text() != expected)
            failures << u"%1: Ctrl+Z after a paste left \"%2\""_s.arg(name, edit->text());
        testing_support::takeMessages();
        if (!edit->isReadOnly() && !box->property("allowedKeys").toString().contains(u'Z')) {
            edit->setText(u"12,5"_s);
            edit->end(false);
            testing_support::typeKeys(target, u"Z"_s);
            if (edit->text() != u"12,5"_s)
                failures << name + u": a typed \"Z\" was taken"_s;
        }
        testing_support::takeMessages();
    }
    return failures;
}

// The windows whose keys give the focus to a control of their own when they
// are done, and that control: the main window's keys hand it to the
// register switch.
const QMap<QString, QString> kFocusAfterKeys = {
    { window_readers::kMainWindow, u"X_Y"_s },
};

// Closes the dialogs the program opens, each as soon as it is shown (in its
// own event loop, which then ends), and counts them.
class DialogCloser : public QObject {
public:
    DialogCloser() { qApp->installEventFilter(this); }
    ~DialogCloser() override { qApp->removeEventFilter(this); }
    DialogCloser(const DialogCloser&) = delete;
    DialogCloser& operator=(const DialogCloser&) = delete;
    int takeClosed() { return std::exchange(m_closed, 0); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isModal()) {
                ++m_closed;
                QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    int m_closed = 0;
};

} // namespace keyboard_test

using namespace keyboard_test;

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    // The keys' checks read texts, the focus, signals and grabs, never what
    // a window's own repaints draw: each drops those as it starts
    // (testing_support::RowRegime::undrawn).
    void init()
    {
        m_regime.beginRow();
        setPrintDialogHook([](QPrinter&) { return false; });
    }
    void cleanup()
    {
        setPrintDialogHook({});
        m_regime.endRow();
    }

    // In every text box whose key filter screens what is typed, the keys of
    // the box's own editing menu do what its items do: Ctrl+A selects the
    // text, Ctrl+C copies it, Ctrl+V pastes as Shift+Insert does, Ctrl+X
    // cuts as Shift+Delete does, Ctrl+Z takes the paste back; a typed letter
    // the box does not take is still dropped. Where the window's menu gives
    // Ctrl+C and Ctrl+V a meaning (the main window: copy Y, paste into X),
    // that meaning holds in each of its boxes. The boxes as the window opens,
    // and those that only a state beyond it shows (a solid or figure chosen,
    // a standard picked, a row added), reached one after another as the user
    // reaches them.
    void editingKeysDoWhatTheBoxMenuDoes_data() { addEveryWindowRows(); }
    void editingKeysDoWhatTheBoxMenuDoes()
    {
        m_regime.undrawn();
        QFETCH(QString, window);
        QPointer<QWidget> w = openAfresh(window);
        QList<QWidget*> boxes = screenedBoxes(w);
        QStringList failures = editingKeysOf(w, boxes, QString());
        for (const window_states::State& state : window_states::statesBeyondOpening(window)) {
            w = window_states::bringTo(w, state, openAfresh);
            if (QTest::currentTestFailed())
                return;
            const auto shownBoxes = [&] {
                QList<QWidget*> shown;
                for (QWidget* box : screenedBoxes(w)) {
                    if (window_states::triedIn(state, box))
                        shown << box;
                }
                return shown;
            };
            const QList<QWidget*> shown = shownBoxes();
            // A box's keys may take away what the state showed (a value
            // pasted into register X ends the exponent being typed for it):
            // the state is brought back for the boxes it hid.
            for (qsizetype i = 0; i < shown.size(); ++i) {
                QList<QWidget*> now = shownBoxes();
                if (now.size() != shown.size()) {
                    w = window_states::bringTo(w, state, openAfresh);
                    if (QTest::currentTestFailed())
                        return;
                    now = shownBoxes();
                }
                if (i < now.size())
                    failures += editingKeysOf(w, { now.at(i) }, state.name() + u": "_s);
            }
            boxes += shown;
        }
        if (boxes.isEmpty())
            QSKIP("no text box of the window screens its keys");
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    }

    // Every control of the window that acts on a click (its keys, pictures,
    // the pin, any other control a click changes something by) is reached
    // from where the window opens with Tab and Shift+Tab, or with the arrow
    // keys from a key or picture beside it, is drawn otherwise while it has
    // the focus, and Space and Enter on it do what a click does, each in a
    // window just opened. In the main window Enter is the calculator's "="
    // wherever the focus stands; Space works its keys. So too the controls
    // that only a state beyond the opening shows (a solid or figure chosen, a
    // standard picked, a row added), in that state. In the window as it
    // opens and in each state, Tab alone from where the focus stands reaches
    // every control the keyboard reaches, and so does Shift+Tab alone: a
    // text area passes both keys on.
    void everyClickIsAlsoAKey_data() { addEveryWindowRows(); }
    void everyClickIsAlsoAKey()
    {
        m_regime.undrawn();
        QFETCH(QString, window);
        const QList<int> acting = clickedControls(window);
        QWidget* w = openAfresh(window);
        if (acting.isEmpty() && window_states::statesBeyondOpening(window).isEmpty()) {
            const QStringList failures = tabRoundsFailures(w, tabRounds(w, nullptr), QString());
            QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
            QSKIP("no control of the window acts on a click");
        }
        const QList<QWidget*> all = w->findChildren<QWidget*>();
        // Each as it looks without the focus.
        QPointer<QWidget> opening = QApplication::focusWidget();
        if (opening)
            opening->clearFocus();
        QHash<QWidget*, QImage> atRest;
        for (const int i : acting)
            atRest.insert(all[i], all[i]->grab().toImage());
        if (opening)
            opening->setFocus(Qt::OtherFocusReason);
        QHash<QWidget*, QImage> focused;
        const TabRounds rounds = tabRounds(w, &focused);
        QStringList failures = tabRoundsFailures(w, rounds, QString());
        const QSet<QWidget*> reached = reachedByKeys(w, rounds, focused);
        QList<int> worked;
        for (const int i : acting) {
            QWidget* c = all[i];
            if (!reached.contains(c))
                failures << nameOf(c) + u": no key reaches it"_s;
            else if (focused.value(c) == atRest.value(c))
                failures << nameOf(c) + u": no focus is drawn on it"_s;
            else
                worked << i;
        }
        QHash<int, QString> names;
        StatesTried tried;
        for (const int i : worked) {
            names.insert(i, nameOf(all[i]));
            tried.worked << all[i]->objectName();
        }
        const bool enterIsTheWindows = window == window_readers::kMainWindow;
        testing_support::FreshWindow fresh = freshWindow({ window, {} });
        // The double click's check of each clickable label of the opening
        // goes on from the click made here (aDoubleClickActsOnce).
        const auto doubleClick = [this, &window](const QPointer<QWidget>& w, QWidget* c) {
            if (qobject_cast<ClickableLabel*>(c)) {
                const QString name = window + u": "_s + nameOf(c);
                m_doubleClicks.keep(name, doubleClickBeyondTheClick(w, c, name));
            }
        };
        for (const int i : worked) {
            failures += keysDoWhatAClickDoes(
                fresh, names[i], [i](QWidget* in) { return in->findChildren<QWidget*>().value(i); },
                enterIsTheWindows, doubleClick);
        }
        // The controls that only a state beyond the opening shows, in each
        // such state.
        QPointer<QWidget> inState;
        for (const window_states::State& state : window_states::statesBeyondOpening(window)) {
            failures += clicksAreAlsoKeysIn(inState, state, tried);
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    }

    // A window opens with the keyboard focus on an input (a text box or
    // area), a list, an option or a key, where it stood before pictures took the focus from Tab:
    // never on a picture or the pin, which the first Enter or Space would
    // work.
    void windowOpensWithTheFocusOnAControl_data() { addEveryWindowRows(); }
    void windowOpensWithTheFocusOnAControl()
    {
        m_regime.undrawn();
        QFETCH(QString, window);
        QWidget* w = openAfresh(window);
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : w->focusWidget();
        if (!focus) {
            // A reference sheet with nothing to type or press.
            const QList<QWidget*> all = w->findChildren<QWidget*>();
            QVERIFY2(std::none_of(all.begin(), all.end(),
                         [w](const QWidget* c) {
                             return (c->focusPolicy() & Qt::TabFocus) && reachable(c, w)
                                 && !qobject_cast<const ClickableLabel*>(c);
                         }),
                "nothing has the focus");
            QSKIP("no control of the window takes the focus");
        }
        QVERIFY2(focus->window() == w, qPrintable(nameOf(focus)));
        // A list box or a text area (the help's text) is a scroll area.
        const bool control = !qobject_cast<ClickableLabel*>(focus)
            && (qobject_cast<QLineEdit*>(focus) || qobject_cast<QComboBox*>(focus)
                || qobject_cast<QAbstractScrollArea*>(focus) || qobject_cast<QAbstractButton*>(focus));
        QVERIFY2(control, qPrintable(u"the window opens with the focus on "_s + nameOf(focus)));
    }

    // A window opened from the keyboard (the main window's menu reached
    // and its item chosen with the keys alone) shows at once where its
    // focus stands: the control that has it looks otherwise than without
    // it, as it does when Tab brings the focus there. Every window the
    // menu opens.
    void windowOpenedByKeysShowsItsFocus_data()
    {
        QTest::addColumn<QString>("window");
        QWidget* main = openAfresh(window_readers::kMainWindow);
        QStringList windows;
        for (const QAction* action : main->findChildren<QAction*>()) {
            const QString window = action->property("window").toString();
            if (!window.isEmpty() && !windows.contains(window))
                windows << window;
        }
        for (const QString& window : windows)
            QTest::newRow(qPrintable(window)) << window;
        testing_support::closeAllWindows();
    }
    void windowOpenedByKeysShowsItsFocus()
    {
        m_regime.undrawn();
        QFETCH(QString, window);
        QWidget* main = openAfresh(window_readers::kMainWindow);
        QAction* item = menuItemOpening(main, window);
        QVERIFY(item);
        chooseFromMenuByKeys(main, item);
        if (QTest::currentTestFailed())
            return;
        QWidget* w = existingWindow(window);
        QVERIFY2(w && w->isVisible(), "the window did not open");
        QVERIFY(QTest::qWaitForWindowActive(w));
        QWidget* focus = w->focusWidget();
        if (!focus)
            QSKIP("no control of the window takes the focus");
        const QImage opened = focus->grab().toImage();
        focus->clearFocus();
        const QImage atRest = focus->grab().toImage();
        if (opened != atRest)
            return;
        // Drawn as it is: a control that shows no focus also when Tab
        // brings it there (a list box without entries) shows none either.
        focus->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(focus, Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), focus);
        QVERIFY2(focus->grab().toImage() == atRest, qPrintable(nameOf(focus) + u": no focus is drawn on it"_s));
    }

    // A double click on a picture or caption that acts on its release (a
    // clickable label: the pin, the keys, pictures that choose, a switch)
    // acts once, as a click does, and leaves the label as a click leaves
    // it: every one of every window, in a window just opened and in each
    // state a pick brings it to (the figures' page arrow), with the events
    // the system sends (press, release, press, double click, release).
    void aDoubleClickActsOnce_data() { addEveryWindowRows(); }
    void aDoubleClickActsOnce()
    {
        m_regime.undrawn();
        QFETCH(QString, window);
        QList<window_states::State> states { { window, {} } };
        states << window_states::statesBeyondOpening(window);
        QStringList failures;
        int tried = 0;
        for (const window_states::State& state : states) {
            testing_support::FreshWindow fresh = freshWindow(state);
            QList<int> labels;
            QHash<int, QString> names;
            {
                QWidget* w = fresh.take();
                const QList<QWidget*> all = w->findChildren<QWidget*>();
                for (qsizetype i = 0; i < all.size(); ++i) {
                    if (qobject_cast<ClickableLabel*>(all[i]) && reachable(all[i], w)) {
                        labels << int(i);
                        names.insert(int(i), nameOf(all[i]));
                    }
                }
            }
            // A double click is a click and then a press, the double click
            // and a release: after the click, the rest must change nothing.
            // A label of the opening whose click everyClickIsAlsoAKey made
            // was double-clicked there.
            for (const int i : labels) {
                ++tried;
                const QString name = state.name() + u": "_s + names.value(i);
                if (const std::optional<QString> kept = m_doubleClicks.take(name)) {
                    if (!kept->isEmpty())
                        failures << *kept;
                    continue;
                }
                QPointer<QWidget> w = fresh.take();
                QWidget* c = w->findChildren<QWidget*>().value(i);
                window_readers::click(c);
                if (const QString more = doubleClickBeyondTheClick(w, c, name); !more.isEmpty())
                    failures << more;
            }
        }
        if (tried == 0)
            QSKIP("no clickable label is shown in the window");
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    }

    // After a dialog (a message, the print dialog, cancelled), the keyboard
    // focus is back on the key that opened it, or on the text box the
    // window's own step sends it to: every push button of every window,
    // reached and pressed with the keyboard, with the real boxes, in the
    // window as it opens and with its empty boxes filled in.
    void focusComesBackAfterADialog_data() { addEveryWindowRows(); }
    void focusComesBackAfterADialog()
    {
        m_regime.undrawn();
        QFETCH(QString, window);
        setPrintDialogHook({});
        const testing_support::RealMessageBoxes realBoxes;
        DialogCloser closer;
        int tried = 0;
        QStringList failures;
        for (const bool filled : { false, true }) {
            QPointer<QWidget> w;
            const auto openForTheKeys = [&] {
                w = openAfresh(window);
                if (filled)
                    fillEmptyBoxes(w);
            };
            openForTheKeys();
            const qsizetype count = w->findChildren<QWidget*>().size();
            for (qsizetype i = 0; i < count; ++i) {
                if (!w || !w->isVisible())
                    openForTheKeys();
                auto* key = qobject_cast<QPushButton*>(w->findChildren<QWidget*>().value(i));
                if (!key || !reachable(key, w) || !(key->focusPolicy() & Qt::TabFocus))
                    continue;
                w->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(w));
                key->setFocus(Qt::TabFocusReason);
                closer.takeClosed();
                QTest::keyClick(key, Qt::Key_Space);
                // A dialog opens and is closed within the key's press (or as
                // the events it posted are taken); the window then takes the
                // keyboard back as the desktop's answer comes.
                QCoreApplication::processEvents();
                if (closer.takeClosed() == 0 || !w || !w->isVisible())
                    continue;
                (void)QTest::qWaitFor([&] { return !w || QApplication::activeWindow() == w; }, 60);
                ++tried;
                QWidget* expected
                    = kFocusAfterKeys.contains(window) ? w->findChild<QWidget*>(kFocusAfterKeys.value(window)) : key;
                // A window whose message names an input hands the focus to
                // that text box itself, after the message.
                auto* inputBox = qobject_cast<QLineEdit*>(w->focusWidget());
                const bool sentToAnInput = inputBox && !qobject_cast<QComboBox*>(inputBox->parentWidget());
                if (w->focusWidget() != expected && !sentToAnInput)
                    failures << u"%1%2: the focus went to %3"_s.arg(nameOf(key),
                        filled ? u" (boxes filled in)"_s : QString(),
                        w->focusWidget() ? nameOf(w->focusWidget()) : u"nothing"_s);
            }
        }
        if (tried == 0)
            QSKIP("no key of the window opens a dialog");
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    }

private:
    testing_support::RowRegime m_regime;
    // What a double click did beyond the click on each clickable label of
    // a window's opening, from everyClickIsAlsoAKey's clicks.
    testing_support::OnePass<QString> m_doubleClicks;
};

LARBEN_TEST_MAIN(KeyboardTest)
#include "test_keyboard.moc"
