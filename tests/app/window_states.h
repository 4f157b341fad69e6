#pragma once
// Every state of a window its user reaches by picks: the window as it opens,
// and each state in which a pick, a picture clicked or a row added shows
// controls the opening hides (each solid of the solids' menu, each figure of
// the plane figures, a standard or kind that shows its own lists, a row of
// the turned part). A check over the controls of every window goes over
// these states, each reached as the user reaches it, and tries there the
// controls the window's opening did not show.
#include "fasteners/length/bolt_length_readers.h"
#include "fasteners/length/screw_length_readers.h"
#include "fasteners/length/stud_length_readers.h"
#include "fasteners/nuts/nuts_readers.h"
#include "fasteners/screws/screws_readers.h"
#include "fasteners/screws/wood_screws_readers.h"
#include "fasteners/washers/washers_readers.h"
#include "geometry/extras/turned_part_readers.h"
#include "geometry/figures/figure_table.h"
#include "geometry/figures/figures_readers.h"
#include "geometry/solids/solids_readers.h"
#include "rolled/stock/balls_readers.h"
#include "tests/app/calculator/calculator_controls.h"
#include "tests/geometry/figures/figures_driver.h"
#include "tests/support/test_support.h"
#include "tests/support/window_readers.h"
#include "threads/run_outs_readers.h"

#include <QAction>
#include <QComboBox>
#include <QHash>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

#include <functional>

namespace window_states {

using namespace Qt::StringLiterals;

// A state: the window and the user's steps from its opening (none for the
// window as it opens).
struct State {
    QString window;
    QStringList reach;
    // "window" or "window/step/step": the name of a test row.
    QString name() const { return reach.isEmpty() ? window : window + u'/' + reach.join(u'/'); }
};

// Takes the user's steps in the open window: a path through its menus (the
// first name a menu of the menu bar) with the mouse; else each step in turn,
// "list=entry" an entry picked from a drop-down list's opened list or
// clicked in a list box, any other name a control clicked (a picture, a
// thumbnail, a key, an option).
inline void reach(QWidget* w, const QStringList& steps)
{
    if (steps.isEmpty())
        return;
    if (w->findChild<QMenu*>(steps.front())) {
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w))
            qWarning("the window is not active");
        testing_support::chooseFromMenu(w, steps);
        return;
    }
    for (const QString& step : steps) {
        const qsizetype pick = step.indexOf(u'=');
        if (pick < 0) {
            QTest::mouseClick(child<QWidget>(w, step), Qt::LeftButton);
            continue;
        }
        QWidget* list = child<QWidget>(w, step.left(pick));
        if (auto* box = qobject_cast<QComboBox*>(list))
            testing_support::pickEntry(box, step.mid(pick + 1));
        else
            testing_support::clickEntry(qobject_cast<QListWidget*>(list), step.mid(pick + 1));
        if (QTest::currentTestFailed())
            return;
    }
}

// The window opened through the registry and brought to the state.
inline QWidget* open(const State& state)
{
    QWidget* w = testing_support::open(state.window);
    reach(w, state.reach);
    return w;
}

// True where the steps can be taken in the window as it stands: their first
// control is shown and enabled (a menu of the menu bar always is).
inline bool canTake(const QWidget* w, const QStringList& steps)
{
    if (steps.isEmpty() || w->findChild<QMenu*>(steps.front()))
        return true;
    const QWidget* first = w->findChild<QWidget*>(steps.front().section(u'=', 0, 0));
    return first && first->isVisibleTo(w) && first->isEnabledTo(w);
}

// The window brought to the state from where the user left it (a solid
// chosen after another), or, where its steps cannot be taken there or it was
// closed, opened again by `openAfresh` (which closes what stands open) and
// brought to it.
inline QWidget* bringTo(QWidget* w, const State& state, const std::function<QWidget*(const QString&)>& openAfresh)
{
    if (!w || !w->isVisible() || existingWindow(state.window) != w || !canTake(w, state.reach))
        w = openAfresh(state.window);
    reach(w, state.reach);
    return w;
}

// The choices that show a solid or a figure, by window: the path of each
// leaf of the solids' menu (the names of the menus on the way and of the
// item), the name of each figure's thumbnail that can be chosen. Read from
// the windows once for the program.
inline const QList<State>& solidAndFigureChoices()
{
    static QList<State> choices;
    if (!choices.isEmpty())
        return choices;
    for (const QString& window : { solids_controls::kWindow, figures_controls::kWindow }) {
        QWidget* w = testing_support::open(window);
        if (auto* bar = w->findChild<QMenuBar*>()) {
            std::function<void(QMenu*, const QStringList&)> walk = [&](QMenu* menu, const QStringList& path) {
                for (QAction* action : menu->actions()) {
                    if (action->menu())
                        walk(action->menu(), path + QStringList { action->objectName() });
                    else if (!action->isSeparator() && !action->objectName().isEmpty())
                        choices.append({ window, path + QStringList { action->objectName() } });
                }
            };
            for (QAction* top : bar->actions()) {
                if (top->menu())
                    walk(top->menu(), { top->menu()->objectName() });
            }
        } else {
            for (int figure = 0; figure < kFigureCount; ++figure) {
                if (figureBuilt(figure))
                    choices.append({ window, QStringList { figures_driver::thumbnail(w, figure)->objectName() } });
            }
        }
        testing_support::closeAllWindows();
    }
    testing_support::takeMessages();
    return choices;
}

// The picks that show what a window hides as it opens, window by window:
// each row the steps of one state.
inline const QList<State>& revealingPicks()
{
    using calculator_controls::keyName;
    static const QList<State> picks = {
        // The main window: the keys of register Y with Y switched to, the
        // exponent of X being typed.
        { calculator_controls::kWindow, { keyName(u"switchRegister") } },
        { calculator_controls::kWindow, { keyName(u"powerX") } },
        // The count of balls from their mass: the mass box.
        { balls_controls::kWindow, { balls_controls::given_names::countFromMass } },
        // A bolt or stud with a nut: the nut's and its washer's lists.
        { bolt_length_controls::kWindow, { bolt_length_controls::given_names::withNutChoice } },
        { stud_length_controls::kWindow, { stud_length_controls::given_names::throughChoice } },
        // A screw with its own washer: the washer's list.
        { screw_length_controls::kWindow, { screw_length_controls::given_names::screwPicture_0 } },
        // A screw of two executions from 8 mm: the execution's, pitch's
        // and thread length's lists.
        { screws_controls::kWindow,
            { screws_controls::given_names::standardList + u"=17473-80"_s,
                screws_controls::given_names::diameterList + u"=8"_s } },
        { screws_controls::kWindow,
            { screws_controls::given_names::standardList + u"=17474-80"_s,
                screws_controls::given_names::diameterList + u"=10"_s } },
        // The washers whose standards have a kind: its list.
        { washers_controls::kWindow, { washers_controls::given_names::standardPicture_3 } },
        { washers_controls::kWindow, { washers_controls::given_names::standardPicture_7 } },
        // A row added to the turned part.
        { turned_part_controls::kWindow, { turned_part_controls::given_names::addRowButton } },
    };
    return picks;
}

// The names of the controls a window shows as it opens.
inline QSet<QString> shownControls(const QWidget* w)
{
    QSet<QString> names;
    for (const QWidget* c : w->findChildren<QWidget*>()) {
        if (!c->objectName().isEmpty() && c->isVisibleTo(w))
            names << c->objectName();
    }
    return names;
}

// Every state of every window beyond its opening (each solid and figure
// chosen, then the picks of revealingPicks()), and the controls each of
// their windows shows as it opens; read once for the program.
struct BeyondOpening {
    QList<State> states;
    QHash<QString, QSet<QString>> shownAtOpening;
};

inline const BeyondOpening& beyondOpening()
{
    static const BeyondOpening beyond = [] {
        BeyondOpening b;
        b.states = solidAndFigureChoices() + revealingPicks();
        for (const State& state : b.states) {
            if (b.shownAtOpening.contains(state.window))
                continue;
            b.shownAtOpening.insert(state.window, shownControls(testing_support::open(state.window)));
            testing_support::closeAllWindows();
        }
        testing_support::takeMessages();
        return b;
    }();
    return beyond;
}

inline const QList<State>& statesBeyondOpening() { return beyondOpening().states; }

// True where a check in the state tries the control: every control of the
// window as it opens, beyond it those its opening did not show.
inline bool triedIn(const State& state, const QWidget* control)
{
    return state.reach.isEmpty()
        || (!control->objectName().isEmpty()
            && !beyondOpening().shownAtOpening.value(state.window).contains(control->objectName()));
}

// The states of one window beyond its opening.
inline QList<State> statesBeyondOpening(const QString& window)
{
    QList<State> of;
    for (const State& state : statesBeyondOpening()) {
        if (state.window == window)
            of << state;
    }
    return of;
}

// Data columns "window" and "reach": a row for every window of the registry
// as it opens, then one for every state beyond the openings.
inline void addStateRows()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("reach");
    for (const QString& window : window_readers::everyWindow())
        QTest::newRow(qPrintable(window)) << window << QStringList();
    for (const State& state : statesBeyondOpening())
        QTest::newRow(qPrintable(state.name())) << state.window << state.reach;
}

// The state of the test row (columns of addStateRows()).
inline State stateOfRow()
{
    QFETCH(QString, window);
    QFETCH(QStringList, reach);
    return { window, reach };
}

} // namespace window_states
