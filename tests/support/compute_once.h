#pragma once
// One user action computes once: a window with dependent lists refills the
// lists after the changed one and then computes a single time (or not at all
// where the action only empties the results). A table row names the window,
// the steps that set it up and the one action; each step reaches its control
// through the control's reader, as the window's tests do. The window counts
// its computations in its "computations" property.
#include "common/ui/compute_count_ui.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QListWidget>

#include <functional>

namespace compute_once {

// A control of the window, reached through its reader.
template <class Control>
using Reader = std::function<Control*(QWidget*)>;

// One step of the user in the window.
struct Step {
    std::function<void(QWidget*)> perform;
};

// A table row: the window as it opens, the steps before and the action, and
// how many times the action computes.
struct Row {
    std::function<QWidget*()> window;
    QList<Step> before;
    Step action;
    int computations = 1;
};

// The window opened through the registry, as the menu opens it.
inline std::function<QWidget*()> opened(const QString& registryKey)
{
    return [registryKey] { return testing_support::open(registryKey); };
}

// A reader of the control at `index` of a control array.
template <class Control>
Reader<Control> at(Control* (*reader)(QWidget*, int), int index)
{
    return [reader, index](QWidget* w) { return reader(w, index); };
}

namespace detail {

// The control the user acts on, shown and enabled (the test fails if not).
template <class Control>
Control* shownControl(QWidget* window, const Reader<Control>& reader)
{
    Control* control = reader(window);
    if (!control->isVisibleTo(window) || !control->isEnabled()) {
        QTest::qFail(qPrintable(control->objectName() + QStringLiteral(" is not shown")), __FILE__, __LINE__);
        return nullptr;
    }
    return control;
}

inline int currentEntry(const QComboBox* box) { return box->currentIndex(); }
inline int currentEntry(const QListWidget* list) { return list->currentRow(); }
inline void chooseEntry(QComboBox* box, int index) { testing_support::pickEntry(box, index); }
inline void chooseEntry(QListWidget* list, int index) { testing_support::clickEntry(list, index); }

// Stands for another entry than the current one: the last, or the first when
// the last is current.
inline constexpr int kAnotherEntry = -1;

// The entry `index` of a list box or a drop-down list chosen with the mouse.
template <class List>
Step chosenEntry(Reader<List> reader, int index)
{
    return { [reader, index](QWidget* w) {
        List* list = shownControl(w, reader);
        if (!list)
            return;
        if (index == kAnotherEntry && list->count() < 2) {
            QTest::qFail(qPrintable(list->objectName() + QStringLiteral(" has one entry")), __FILE__, __LINE__);
            return;
        }
        const int last = list->count() - 1;
        chooseEntry(list, index != kAnotherEntry ? index : currentEntry(list) == last ? 0 : last);
    } };
}

} // namespace detail

// A mouse click on an option, a picture or a button, near its left edge
// (where an option's mark is).
inline Step click(Reader<QWidget> control)
{
    return { [control](QWidget* w) {
        if (QWidget* c = detail::shownControl(w, control))
            QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, QPoint(qMin(8, c->width() / 2), c->height() / 2));
    } };
}

// The entry `index` picked from a drop-down list's opened list.
inline Step pick(Reader<QComboBox> list, int index) { return detail::chosenEntry(list, index); }
// Another entry than the current one picked from a drop-down list.
inline Step pickAnother(Reader<QComboBox> list) { return detail::chosenEntry(list, detail::kAnotherEntry); }
// A click on the entry `row` of a list box.
inline Step entry(Reader<QListWidget> list, int row) { return detail::chosenEntry(list, row); }
// A click on another entry than the current one of a list box.
inline Step entryAnother(Reader<QListWidget> list) { return detail::chosenEntry(list, detail::kAnotherEntry); }

// The box emptied, then the text typed key by key.
inline Step type(Reader<QWidget> box, const QString& text)
{
    return { [box, text](QWidget* w) {
        if (QWidget* b = detail::shownControl(w, box))
            testing_support::retype(b, text);
    } };
}

// The text typed key by key after what the box holds ("\b": Backspace).
inline Step keys(Reader<QWidget> box, const QString& text)
{
    return { [box, text](QWidget* w) {
        if (QWidget* b = detail::shownControl(w, box))
            testing_support::typeKeys(b, text);
    } };
}

// The menus opened along the path of their items and its last item clicked.
inline Step menu(const QStringList& path)
{
    return { [path](QWidget* w) { testing_support::chooseFromMenu(w, path); } };
}

// Sets the row's window up, then checks that its action computes as many
// times as the row says and shows no message.
inline void run(const Row& row)
{
    QWidget* w = row.window();
    QVERIFY(w);
    for (const Step& step : row.before) {
        step.perform(w);
        if (QTest::currentTestFailed())
            return;
    }
    testing_support::takeMessages();
    resetComputationCount(w);
    row.action.perform(w);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(computationCount(w), row.computations);
    QCOMPARE(testing_support::takeMessageTexts(), QStringList());
}

// The table's one column, and a row of it.
inline void addColumn() { QTest::addColumn<Row>("row"); }
inline void addRow(const QString& name, Row row)
{
    QTest::newRow(qPrintable(name)) << row;
}

} // namespace compute_once

Q_DECLARE_METATYPE(compute_once::Row)
