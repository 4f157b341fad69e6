#pragma once
// What a window test reads of a window and does to its lists: captions,
// visibility, the window opened as the menu opens it and shown on screen, an
// entry picked from an opened list and Backspace in a list's text.
#include "common/number_text.h"
#include "common/ui/clickable_label_ui.h"
#include "common/ui/compute_count_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/topmost_ui.h"
#include "common/ui/window_registry_ui.h"
#include "tests/support/test_support.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSet>

#include <functional>
#include <optional>
#include <utility>

namespace window_readers {

inline const QString kMainWindow = u"Форма1"_s;

inline QString text(QWidget* w, const QString& name)
{
    return child<QLabel>(w, name)->text();
}

inline QStringList texts(QWidget* w, const QStringList& names)
{
    QStringList out;
    for (const QString& name : names)
        out << text(w, name);
    return out;
}

inline bool shown(QWidget* w, const QString& name)
{
    return child<QWidget>(w, name)->isVisibleTo(w);
}

inline QWidget* openShown(const QString& name)
{
    QWidget* w = testing_support::open(name);
    w->show();
    if (!QTest::qWaitForWindowExposed(w))
        qFatal("%s is not shown", qPrintable(name));
    return w;
}

inline QComboBox* list(QWidget* w, const QString& name)
{
    return child<QComboBox>(w, name);
}

inline void pick(QWidget* w, const QString& name, const QString& entry)
{
    testing_support::pickEntry(list(w, name), entry);
    QCOMPARE(list(w, name)->currentText(), entry);
}

// Backspace at the end of a list's text, as many times as given.
inline void backspace(QWidget* w, const QString& name, int times)
{
    QComboBox* box = list(w, name);
    box->setFocus();
    box->lineEdit()->end(false);
    for (int i = 0; i < times; ++i)
        QTest::keyClick(box, Qt::Key_Backspace);
}

} // namespace window_readers

// The same given the control itself, as a window's readers header
// (tests/<folder>/<subject>_controls.h) hands it out, and the main window's
// register X that the windows send their values to.
namespace window_readers {

using namespace Qt::StringLiterals;

inline bool shown(const QWidget* control)
{
    return control->isVisibleTo(control->window());
}

inline QStringList texts(std::initializer_list<const QLabel*> labels)
{
    QStringList out;
    for (const QLabel* label : labels)
        out << label->text();
    return out;
}

inline QStringList texts(std::initializer_list<const QLineEdit*> boxes)
{
    QStringList out;
    for (const QLineEdit* box : boxes)
        out << box->text();
    return out;
}

inline void pick(QComboBox* box, const QString& entry)
{
    testing_support::pickEntry(box, entry);
    QCOMPARE(box->currentText(), entry);
}

// Backspace at the end of a list's text, as many times as given.
inline void backspace(QComboBox* box, int times = 1)
{
    box->setFocus();
    box->lineEdit()->end(false);
    for (int i = 0; i < times; ++i)
        QTest::keyClick(box, Qt::Key_Backspace);
}

// "i=caption" of each label of a row that its window shows: the labels a
// window's reader gives for 0 to count - 1.
inline QStringList shownLabels(QWidget* w, QLabel* (*label)(QWidget*, int), int count)
{
    QStringList shown;
    for (int i = 0; i < count; ++i) {
        if (label(w, i)->isVisibleTo(w))
            shown << u"%1=%2"_s.arg(i).arg(label(w, i)->text());
    }
    return shown;
}

// A press and release of the left button in the middle of a control.
inline void click(QWidget* control)
{
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
}

// What follows the first click of a double click of the left button in the
// middle of a control, as the system delivers it: press, the double click,
// release.
inline void endDoubleClick(QWidget* control)
{
    const QPoint at = control->rect().center();
    QTest::mousePress(control, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(control, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(control, Qt::LeftButton, Qt::NoModifier, at);
}

// A double click of the left button in the middle of a control, as the
// system delivers it: press, release, press, the double click, release.
inline void doubleClick(QWidget* control)
{
    const QPoint at = control->rect().center();
    QTest::mousePress(control, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(control, Qt::LeftButton, Qt::NoModifier, at);
    endDoubleClick(control);
}

// The widget that takes the user's keys for a text box: a list's own line
// edit passes its focus, and so the keys, to the list.
inline QWidget* keyTarget(QWidget* field)
{
    QWidget* target = field;
    while (target->focusProxy())
        target = target->focusProxy();
    return target;
}

// The line edit that holds a text box's text: its own, or a list's.
inline QLineEdit* editOf(QWidget* field)
{
    if (auto* combo = qobject_cast<QComboBox*>(field))
        return combo->lineEdit();
    return qobject_cast<QLineEdit*>(field);
}

// A number text written with the comma as the locale of the day writes it:
// "0,5" under the Russian format, "0.5" under a point locale.
inline QString localeNumber(const QString& commaText)
{
    return QString(commaText).replace(u',', decimalSeparator());
}

// The key that runs the computation, where the window has one.
inline QPushButton* computeKey(const QWidget* window)
{
    for (QPushButton* key : window->findChildren<QPushButton*>()) {
        if (key->text() == u"Считать"_s && key->isVisibleTo(window) && key->isEnabled())
            return key;
    }
    return nullptr;
}

// Presses the window's compute key where it has one and lets the window
// take it in, the messages it shows dropped; false where it has none.
inline bool computeOnce(QWidget* window)
{
    QPushButton* key = computeKey(window);
    if (!key)
        return false;
    QTest::mouseClick(key, Qt::LeftButton);
    QCoreApplication::processEvents();
    testing_support::takeMessages();
    return true;
}

// Types 1 into every empty text box the window shows that takes the key, as
// its user fills its inputs, then computes once (computeOnce): the run is
// "Считать", or the last key typed where the window computes as its boxes
// change.
inline void computeWithOnesInEmptyBoxes(QWidget* window)
{
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        if (box->isVisibleTo(window) && box->isEnabledTo(window) && !box->isReadOnly() && box->text().isEmpty()
            && box->property("allowedKeys").toString().contains(u'1')) {
            box->setFocus();
            testing_support::typeKeys(keyTarget(box), u"1"_s);
        }
    }
    computeOnce(window);
}

// A result box of the window (a list's text is none): one of the result
// kind (isResultBox) or one its form declares as a result (the property
// "resultToX").
inline bool isResultBoxOf(const QWidget* window, const QLineEdit* box)
{
    return box->window() == window && !qobject_cast<const QComboBox*>(box->parentWidget())
        && (isResultBox(box) || box->property("resultToX").toBool());
}

// The result boxes the window shows with a text.
inline QList<QLineEdit*> shownResultBoxes(QWidget* window)
{
    QList<QLineEdit*> results;
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        if (isResultBoxOf(window, box) && box->isVisibleTo(window) && !box->text().isEmpty())
            results << box;
    }
    return results;
}

// Has the window write the results again with the texts they hold, each
// box's cursor put at its end first as its user does (a click into the
// box, End) and the box then left: "Считать" pressed again, or, where the
// window computes as its boxes change, the text of an input box pasted over
// itself, the first such paste that computes (writingResults). What wrote
// them, or nothing where the window has no such step (one that computes on
// its lists' choices only).
inline std::optional<QString> rewriteResultsWithTheirOwnTexts(QWidget* window)
{
    QList<QLineEdit*> inputs;
    if (!computeKey(window)) {
        for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
            if (box->window() == window && box->isVisibleTo(window) && box->isEnabledTo(window)
                && !box->isReadOnly() && !box->text().isEmpty() && !isResultBoxOf(window, box)
                && !qobject_cast<const QComboBox*>(box->parentWidget()))
                inputs << box;
        }
        if (inputs.isEmpty())
            return std::nullopt;
    }
    // The keyboard goes to a box clicked in the active window only.
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        qWarning("%s is not active", qPrintable(window->objectName()));
    for (QLineEdit* box : shownResultBoxes(window)) {
        if (!box->isEnabledTo(window))
            continue;
        QTest::mouseClick(box, Qt::LeftButton);
        // The focus the press gives may come with the window's next events.
        if (!box->hasFocus())
            box->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(box, Qt::Key_End);
        QCoreApplication::processEvents();
    }
    if (computeOnce(window))
        return u"by \"Считать\""_s;
    for (QLineEdit* input : inputs) {
        const int computed = computationCount(window);
        input->setFocus();
        testing_support::pasteText(input, input->text());
        QCoreApplication::processEvents();
        testing_support::takeMessages();
        if (computationCount(window) > computed)
            return u"by %1 pasted over itself"_s.arg(input->objectName());
    }
    return std::nullopt;
}

// A result box and how its cursor stands away from 0.
using AwayResult = std::pair<QString, QString>;

// The result boxes the window shows with a text whose cursor is not at 0,
// the box the keyboard is in included: each box's name and "cursor at N of
// "text"".
inline QList<AwayResult> resultsAwayFromTheirBeginning(QWidget* window)
{
    QList<AwayResult> away;
    for (const QLineEdit* box : shownResultBoxes(window)) {
        if (box->cursorPosition() != 0)
            away.append({ box->objectName(), u"cursor at %1 of \"%2\""_s.arg(box->cursorPosition()).arg(box->text()) });
    }
    return away;
}

// The controls of the window that act on a click and take no keyboard from
// the box the user is in: pictures, option pictures, keys that leave the
// keyboard where it is (the pin left out: it writes nothing; and the exit
// key, its form's "exitKey": it closes the window).
inline QList<QPointer<QWidget>> clickedWithoutTheKeyboard(QWidget* window)
{
    QList<QPointer<QWidget>> controls;
    for (QWidget* c : window->findChildren<QWidget*>()) {
        if (c->window() == window && c->isVisibleTo(window) && c->isEnabledTo(window)
            && !(c->focusPolicy() & Qt::ClickFocus) && !dynamic_cast<TopmostPin*>(c) && !c->property("exitKey").toBool()
            && (qobject_cast<ClickableLabel*>(c) || qobject_cast<QAbstractButton*>(c)))
            controls << c;
    }
    return controls;
}

// The items of the window's own menu bar, each as the path of names from a
// menu of the bar to the item (testing_support::chooseFromMenu): items that
// choose within the window; the main window's, which open the other
// windows, left out.
inline QList<QStringList> menuItemPaths(QWidget* window)
{
    QList<QStringList> paths;
    auto* main = qobject_cast<QMainWindow*>(window);
    if (!main || window == existingWindow(kMainWindow) || !main->menuWidget())
        return paths;
    const std::function<void(const QMenu*, const QStringList&)> add = [&](const QMenu* menu, const QStringList& path) {
        for (const QAction* item : menu->actions()) {
            if (item->isSeparator() || item->objectName().isEmpty() || !item->isVisible() || !item->isEnabled())
                continue;
            if (item->menu())
                add(item->menu(), path + QStringList { item->menu()->objectName() });
            else
                paths << path + QStringList { item->objectName() };
        }
    };
    for (const QAction* top : main->menuBar()->actions()) {
        if (top->menu() && top->isVisible() && top->isEnabled())
            add(top->menu(), { top->menu()->objectName() });
    }
    return paths;
}

// Where the window shows no result: 1 in its empty boxes
// (computeWithOnesInEmptyBoxes), then, where the run refuses equal values,
// its input boxes given falling numbers (60, 9.4, 8, ...), then rising ones,
// each followed by a run.
inline void showSomeResults(QWidget* window)
{
    if (!shownResultBoxes(window).isEmpty())
        return;
    computeWithOnesInEmptyBoxes(window);
    QList<QLineEdit*> inputs;
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        if (box->window() == window && box->isVisibleTo(window) && box->isEnabledTo(window) && !box->isReadOnly()
            && !isResultBoxOf(window, box) && !qobject_cast<const QComboBox*>(box->parentWidget())
            && box->property("allowedKeys").toString().contains(u'1'))
            inputs << box;
    }
    const QStringList falling { u"60"_s, u"9"_s + QLocale().decimalPoint() + u"4"_s, u"8"_s, u"7"_s, u"6"_s, u"5"_s };
    for (const bool rising : { false, true }) {
        if (!shownResultBoxes(window).isEmpty())
            return;
        for (qsizetype i = 0; i < inputs.size(); ++i) {
            inputs[i]->setFocus();
            testing_support::retype(keyTarget(inputs[i]), falling[(rising ? inputs.size() - 1 - i : i) % falling.size()]);
        }
        computeOnce(window);
    }
}

// The user in a result box with the cursor at its end: the window made the
// active one (the keyboard goes to a box clicked in the active window
// only), the box clicked, End, and the events it gives taken in.
inline void clickToTheEndOf(QWidget* window, QLineEdit* box)
{
    if (!window->isActiveWindow()) {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            qWarning("%s is not active", qPrintable(window->objectName()));
    }
    QTest::mouseClick(box, Qt::LeftButton);
    // The focus the press gives may come with the window's next events.
    if (!box->hasFocus())
        box->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(box, Qt::Key_End);
    QCoreApplication::processEvents();
}

// Ctrl+Z in a result box, as many times as it takes (a few at most) to
// give the text back that the program wrote there: the user's own edits
// taken back.
inline void undoTheUsersEdits(QLineEdit* box, const QString& written)
{
    for (int i = 0; i < 4 && box->text() != written && box->isUndoAvailable(); ++i)
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
}

// The user's own edits in each result box the window shows that takes
// them, each box clicked and its cursor put at its end (End): Backspace
// takes the last character; Ctrl+Z gives it back with the cursor where the
// undo puts it, after it, so that Delete takes nothing and Backspace the
// last character again; the box is then given back the text the program
// wrote (Ctrl+Z). Each box's name and the keys that gave what they should
// not.
inline QList<AwayResult> undoneEditsInResultBoxes(QWidget* window)
{
    QList<AwayResult> found;
    const QPointer<QWidget> open = window;
    for (const QPointer<QLineEdit> box : shownResultBoxes(window)) {
        if (!open || !open->isVisible())
            break;
        if (!box || !box->isVisibleTo(window) || !box->isEnabledTo(window) || box->isReadOnly())
            continue;
        // The window takes in its steps before its user's next click.
        QCoreApplication::processEvents();
        if (!open || !box)
            break;
        clickToTheEndOf(window, box);
        const QString name = box->objectName();
        const QString written = box->text();
        if (written.isEmpty())
            continue;
        QStringList keys;
        // True where the key left the text wanted, the cursor at its end. A
        // key that the window took for a step of its own, leaving another
        // text (the calculator's register X edited by the calculator) or
        // taking the keyboard from the box, ends the box's keys.
        const auto press = [&](const QString& key, Qt::Key code, Qt::KeyboardModifiers modifiers, const QString& wanted) {
            const int computed = computationCount(window);
            QTest::keyClick(box, code, modifiers);
            QCoreApplication::processEvents();
            keys << key;
            if (!box || !open)
                return false;
            if (box->text() == wanted && box->cursorPosition() == wanted.size())
                return true;
            // The user's next keys would go elsewhere.
            if (!box->hasFocus())
                return false;
            if (box->text() != wanted && computationCount(window) != computed)
                return false;
            found.append({ name, u"End, %1 in the box give \"%2\", cursor at %3 (wanted \"%4\", cursor at its end)"_s
                                     .arg(keys.join(u", "_s), box->text())
                                     .arg(box->cursorPosition())
                                     .arg(wanted) });
            return false;
        };
        const QString shortened = written.chopped(1);
        press(u"Backspace"_s, Qt::Key_Backspace, {}, shortened) && press(u"Ctrl+Z"_s, Qt::Key_Z, Qt::ControlModifier, written)
            && press(u"Delete"_s, Qt::Key_Delete, {}, written) && press(u"Backspace"_s, Qt::Key_Backspace, {}, shortened);
        if (box)
            undoTheUsersEdits(box, written);
        testing_support::takeMessages();
    }
    return found;
}

// Has the window write its results where nothing but what the program does
// once its step is done can bring their cursors to 0, and tells each result
// box a write left away from its beginning, with what wrote it:
// A window that shows no result is given numbers first (showSomeResults).
// - the user's own edits in each result box taken back
//   (undoneEditsInResultBoxes);
// - the keyboard elsewhere: the results written again with their own texts
//   (rewriteResultsWithTheirOwnTexts) with the signals of every result box
//   blocked, so no cursor change follows the write;
// - the keyboard left in a result box whose last character its user took
//   (clicked, End, Backspace), each result box in turn: a write started by
//   the controls of the window that take no keyboard from it (pictures,
//   option pictures, keys that keep it where it is), of each kind the
//   first whose step writes the window's results, by the first item of its
//   menu bar that does (menus take no keyboard either), and by the first
//   new entry of its drop-down lists chosen from their opened lists that
//   does (the keyboard goes to the list), every other write with the
//   result boxes' signals blocked. A box the step wrote shows the
//   beginning of the text the program wrote, the box the user is in too
//   (the user's cursor goes with the text it replaced), already as the
//   write's own signal tells its text (a drawing before the step is done
//   shows it from there); the box the user is in, where the step did not
//   write it, keeps the cursor where the user put it, and Backspace takes
//   the character before it.
// The same trials in every state and run, whatever ran before. The controls
// and menu items named in `choosingAnotherState` (a figure's thumbnail, a
// solid's item) take the window to another of its states, whose own row
// tries them: they are left out, as are the pin, which writes nothing, and
// the exit key, which closes the window. A trial that closes or hides the
// window (a key that opens another window in its place) has `window`, held
// so that it knows, opened again by `openAgain`, and the trials go on
// there; a window that cannot be opened again is told, and nothing more is
// tried.
// Where the writes leave the cursors hangs on no scale: a check run at
// several scales judges them at one, and where `judgeCursors` is false the
// trials only make the same writes by the same controls, items and
// entries, so that the window stands as they leave it (for a later step
// of the check), taking none of the user's steps in a result box (the
// edits and their undo, the keyboard put in a box, Backspace) and telling
// nothing but a window that closed and could not be opened again; the
// results written again with their own texts (with the signals blocked)
// are then left out, as they leave the window as it stood.
inline QList<AwayResult> resultsWrittenAwayFromTheirBeginning(QPointer<QWidget>& window,
    const std::function<QWidget*()>& openAgain, const QSet<QString>& choosingAnotherState = {},
    bool judgeCursors = true)
{
    QList<AwayResult> found;
    const QString windowName = window->objectName();
    // True where the window stands open, opened again where the trial
    // before closed or hid it.
    const auto open = [&](const QString& after) {
        if (window && window->isVisible())
            return true;
        window = openAgain();
        if (window && window->isVisible()) {
            testing_support::takeMessages();
            return true;
        }
        found.append({ windowName, u"the window closed as "_s + after + u" and is not opened again: no later trial made"_s });
        return false;
    };
    showSomeResults(window);
    if (judgeCursors) {
        found += undoneEditsInResultBoxes(window);
        if (!open(u"its result boxes were edited"_s))
            return found;
    }
    // The result boxes' signals blocked while it lives, of those that last.
    struct Blocked {
        QList<QPointer<QLineEdit>> boxes;
        explicit Blocked(QWidget* window)
        {
            for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
                if (isResultBoxOf(window, box) && !box->signalsBlocked()) {
                    box->blockSignals(true);
                    boxes << box;
                }
            }
        }
        ~Blocked()
        {
            for (const QPointer<QLineEdit>& box : boxes) {
                if (box)
                    box->blockSignals(false);
            }
        }
        Blocked(const Blocked&) = delete;
        Blocked& operator=(const Blocked&) = delete;
    };
    if (judgeCursors) {
        const Blocked blocked(window);
        const std::optional<QString> how = rewriteResultsWithTheirOwnTexts(window);
        QCoreApplication::processEvents();
        if (how && window) {
            for (auto [box, away] : resultsAwayFromTheirBeginning(window))
                found.append({ box, away + u", written again "_s + *how + u", their signals blocked"_s });
        }
    }
    // Each write with the keyboard in the next result box.
    int turn = 0;
    int writes = 0;
    // True where the step wrote the window's results and left a text in the
    // box the keyboard was in.
    const auto writeWithTheKeyboardIn = [&](const QString& what, const std::function<void()>& write) -> bool {
        showSomeResults(window);
        // The window takes in its steps before its user's next click.
        QCoreApplication::processEvents();
        if (!window)
            return false;
        const QList<QLineEdit*> results = shownResultBoxes(window);
        if (results.isEmpty()) {
            write();
            if (window) {
                QCoreApplication::processEvents();
                testing_support::takeMessages();
            }
            return false;
        }
        const QPointer<QLineEdit> in = results[turn % results.size()];
        if (judgeCursors) {
            clickToTheEndOf(window, in);
            if (!in || !window)
                return false;
        }
        const QString written = in->text();
        // The user's own edit, so that a text the program writes into the
        // box is a new one for the user.
        if (judgeCursors) {
            if (!in->isReadOnly())
                QTest::keyClick(in, Qt::Key_Backspace);
            QCoreApplication::processEvents();
            if (!in || !window)
                return false;
        }
        const QString edited = in->text();
        const int put = in->cursorPosition();
        const bool signalsBlocked = writes % 2 == 0;
        const int computed = computationCount(window);
        // Where the box's cursor stands as the write's own signal tells a
        // text the program wrote, before the rest of the step runs.
        QStringList atTheSignal;
        QMetaObject::Connection told;
        if (judgeCursors && !signalsBlocked) {
            told = QObject::connect(in, &QLineEdit::textChanged, in, [&atTheSignal, box = in.data()] {
                if (!box->isModified() && !box->isUndoAvailable() && !box->isRedoAvailable() && box->cursorPosition() != 0)
                    atTheSignal << u"cursor at %1 of \"%2\""_s.arg(box->cursorPosition()).arg(box->text());
            });
        }
        {
            std::optional<Blocked> blocked;
            if (signalsBlocked)
                blocked.emplace(window);
            write();
            if (!window)
                return false;
            QCoreApplication::processEvents();
            testing_support::takeMessages();
        }
        QObject::disconnect(told);
        if (!window || !window->isVisible())
            return false;
        if (computationCount(window) == computed) {
            if (in && judgeCursors)
                undoTheUsersEdits(in, written);
            return false;
        }
        ++writes;
        ++turn;
        if (!judgeCursors)
            return in && in->isVisibleTo(window) && !in->text().isEmpty();
        const bool userIn = in && in->hasFocus();
        const bool wroteIn = !in || in->text() != edited;
        const QString how = u", the keyboard %1 %2, written by %3%4"_s.arg(userIn ? u"in"_s : u"left from"_s,
            in ? in->objectName() : QString(), what, signalsBlocked ? u", their signals blocked"_s : QString());
        for (auto [box, away] : resultsAwayFromTheirBeginning(window)) {
            if (!userIn || wroteIn || box != in->objectName())
                found.append({ box, away + how });
        }
        for (const QString& seen : std::as_const(atTheSignal))
            found.append({ in ? in->objectName() : QString(), seen + u" as the write's own signal told it"_s + how });
        if (userIn && !wroteIn) {
            if (in->cursorPosition() != put) {
                found.append({ in->objectName(), u"cursor at %1 of \"%2\", put at %3 by its user, the box not written%4"_s
                                                     .arg(in->cursorPosition())
                                                     .arg(in->text())
                                                     .arg(put)
                                                     .arg(how) });
            } else if (put > 0 && !in->isReadOnly()) {
                QTest::keyClick(in, Qt::Key_Backspace);
                QCoreApplication::processEvents();
                if (in && in->text() != edited.left(put - 1) + edited.mid(put))
                    found.append({ in->objectName(), u"Backspace gives \"%1\" of \"%2\", the box not written%3"_s.arg(
                                                         in->text(), edited, how) });
            }
        }
        if (in) {
            undoTheUsersEdits(in, written);
            return in->isVisibleTo(window) && !in->text().isEmpty();
        }
        return false;
    };
    // Of each kind of control (pictures, keys), those up to the first whose
    // step writes, each found by its name in the window as it stands (a
    // click may make a row of pictures anew, or the window).
    // One without a name is held as it was found.
    QList<std::pair<QString, QPointer<QWidget>>> controls;
    for (const QPointer<QWidget>& control : clickedWithoutTheKeyboard(window)) {
        if (!choosingAnotherState.contains(control->objectName()))
            controls.append({ control->objectName(), control });
    }
    QSet<QByteArray> kindsThatWrote;
    for (const auto& [name, held] : std::as_const(controls)) {
        const QPointer<QWidget> control = name.isEmpty() ? held : QPointer<QWidget>(window->findChild<QWidget*>(name));
        if (!control || control->window() != window || !control->isVisibleTo(window) || !control->isEnabledTo(window))
            continue;
        const QByteArray kind = control->metaObject()->className();
        if (kindsThatWrote.contains(kind))
            continue;
        if (writeWithTheKeyboardIn(name + u" clicked"_s, [&control] { QTest::mouseClick(control.data(), Qt::LeftButton); }))
            kindsThatWrote.insert(kind);
        if (!open(name + u" was clicked"_s))
            return found;
    }
    // The items of the window's menu bar, up to the first whose step writes.
    for (const QStringList& item : menuItemPaths(window)) {
        if (choosingAnotherState.contains(item.back()))
            continue;
        const QString what = item.join(u'/') + u" chosen from the menu"_s;
        const bool wrote = writeWithTheKeyboardIn(what, [&window, &item] { testing_support::chooseFromMenu(window, item); });
        if (!open(what))
            return found;
        if (wrote)
            break;
    }
    // The next entry of each drop-down list, up to the first whose step
    // writes, each found by its name in the window as it stands (a pick may
    // fill the lists after it anew).
    QStringList lists;
    for (const QComboBox* list : window->findChildren<QComboBox*>()) {
        if (!list->objectName().isEmpty())
            lists << list->objectName();
    }
    for (const QString& name : std::as_const(lists)) {
        const QPointer<QComboBox> list = window->findChild<QComboBox*>(name);
        if (!list || list->window() != window || !list->isVisibleTo(window) || !list->isEnabledTo(window)
            || list->count() < 2)
            continue;
        const int next = (std::max(0, list->currentIndex()) + 1) % list->count();
        const QString what = u"%1 \"%2\" chosen"_s.arg(name, list->itemText(next));
        const bool wrote = writeWithTheKeyboardIn(what, [&list, next] { testing_support::pickEntry(list.data(), next); });
        if (!open(what))
            return found;
        if (wrote)
            break;
    }
    return found;
}

// The lines of the second look at a window that differ from the first, those
// gone marked "was: ".
inline QStringList changedLines(const QStringList& before, const QStringList& after)
{
    QStringList changed;
    for (const QString& line : after) {
        if (!before.contains(line))
            changed << line;
    }
    for (const QString& line : before) {
        if (!after.contains(line))
            changed << u"was: "_s + line;
    }
    return changed;
}

// Every window of the registry, by its registry key.
inline QStringList everyWindow()
{
    QStringList all;
    for (const WindowEntry& e : windowEntries())
        all << e.className;
    return all;
}

// A data column "window" with a row for every window of the registry.
inline void addEveryWindowRows()
{
    QTest::addColumn<QString>("window");
    for (const QString& window : everyWindow())
        QTest::newRow(qPrintable(window)) << window;
}

// The given names of the main window's controls that every window reaches:
// the test fixture's stand-in main window carries them too.
inline const QString kRegisterXName = u"Поле1"_s;
inline const QString kAngleBesideXName = u"ГМС"_s;
inline const QString kRadiansSwitchName = u"градусы"_s;
// The main window as it stands (opened if it is not, never brought forward).
inline QWidget* mainWindow()
{
    QWidget* main = existingWindow(kMainWindow);
    return main ? main : testing_support::open(kMainWindow);
}
inline QLineEdit* registerX(QWidget* main) { return child<QLineEdit>(main, kRegisterXName); }
inline QLineEdit* registerX() { return registerX(mainWindow()); }
// The angle text beside register X.
inline QLabel* angleBesideX(QWidget* main) { return child<QLabel>(main, kAngleBesideXName); }
inline QLabel* angleBesideX() { return angleBesideX(mainWindow()); }
// Ticked: angles go to register X in radians.
inline QAbstractButton* radiansSwitch(QWidget* main) { return child<QAbstractButton>(main, kRadiansSwitchName); }
inline QAbstractButton* radiansSwitch() { return radiansSwitch(mainWindow()); }

} // namespace window_readers
