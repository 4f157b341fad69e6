#pragma once
// Every state of a window its user reaches by picks: the window as it opens,
// and each state in which a pick, a picture clicked or a row added shows
// controls the opening hides (each solid of the solids' menu, each figure of
// the plane figures, a standard or kind that shows its own lists, a row of
// the turned part), found by trying every pick of every window. A check over
// the controls of every window goes over these states, each reached as the
// user reaches it, and tries there the controls the window's opening did
// not show.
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
#include "common/ui/clickable_label_ui.h"
#include "common/ui/sketch_print_ui.h"
#include "common/ui/topmost_ui.h"
#include "tests/app/calculator/calculator_controls.h"
#include "tests/geometry/figures/figures_driver.h"
#include "tests/support/kept_per_build.h"
#include "tests/support/test_support.h"
#include "tests/support/window_readers.h"
#include "threads/run_outs_readers.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QHash>
#include <QListWidget>
#include <QLocale>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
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
        if (const QList<QStringList> items = window_readers::menuItemPaths(w); !items.isEmpty()) {
            for (const QStringList& item : items)
                choices.append({ window, item });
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

// The picks a user can make in the window as it stands, control by control,
// each a step of reach(): each entry of a drop-down list or list box on view
// ("list=entry"; an entry that a list holds twice cannot be named), and
// the name of each option, picture (a clickable label but the pin) and key
// on view.
inline QList<QStringList> picksIn(const QWidget* w)
{
    QList<QStringList> controls;
    for (const QWidget* c : w->findChildren<QWidget*>()) {
        const QString name = c->objectName();
        if (name.isEmpty() || !c->isVisibleTo(w) || !c->isEnabledTo(w))
            continue;
        QStringList entries;
        if (auto* box = qobject_cast<const QComboBox*>(c))
            entries = testing_support::entries(box);
        else if (auto* list = qobject_cast<const QListWidget*>(c))
            entries = testing_support::entries(list);
        else if (qobject_cast<const QRadioButton*>(c) || qobject_cast<const QPushButton*>(c)
            || (qobject_cast<const ClickableLabel*>(c) && !dynamic_cast<const TopmostPin*>(c)))
            controls.append({ name });
        QStringList steps;
        for (const QString& entry : entries) {
            if (entries.count(entry) == 1)
                steps << name + u'=' + entry;
        }
        steps.removeDuplicates();
        if (!steps.isEmpty())
            controls.append(steps);
    }
    return controls;
}

// The entries of each list on view, by name.
inline QMap<QString, QStringList> listEntries(const QWidget* w)
{
    QMap<QString, QStringList> all;
    for (const QWidget* c : w->findChildren<QWidget*>()) {
        if (c->objectName().isEmpty() || !c->isVisibleTo(w))
            continue;
        if (auto* box = qobject_cast<const QComboBox*>(c))
            all.insert(c->objectName(), testing_support::entries(box));
        else if (auto* list = qobject_cast<const QListWidget*>(c))
            all.insert(c->objectName(), testing_support::entries(list));
    }
    return all;
}

// True where the step can be taken in the window as it stands: its control
// is on view and enabled, and a list holds the entry it names.
inline bool canTakeStep(const QWidget* w, const QString& step)
{
    if (!canTake(w, { step }))
        return false;
    const qsizetype pick = step.indexOf(u'=');
    if (pick < 0)
        return true;
    const QWidget* list = w->findChild<QWidget*>(step.left(pick));
    const QString entry = step.mid(pick + 1);
    if (auto* box = qobject_cast<const QComboBox*>(list))
        return testing_support::entries(box).count(entry) == 1;
    if (auto* items = qobject_cast<const QListWidget*>(list))
        return testing_support::entries(items).count(entry) == 1;
    return false;
}

// The states a pick shows that the window hides as it opens, found by
// trying every pick of the window: each entry of each list, each option,
// picture and key it shows as it opens (those that close the window or
// print aside), and after each of them every entry of each list that the
// pick filled with entries not seen in that list before or showed (a
// standard whose own diameters show an execution's list from 8 mm). A state
// is kept where it shows a control that neither the opening nor a state
// kept before shows, as it does when reached again from the opening. The
// solids and the plane figures, whose choices are their menu's leaves and
// their thumbnails, are left to solidAndFigureChoices().
inline QList<State> revealingPicks(const QString& window)
{
    const auto openAfresh = [&window] { return testing_support::openAfresh(window); };
    QWidget* w = openAfresh();
    const QSet<QString> opening = shownControls(w);
    QHash<QString, QSet<QStringList>> entriesSeen;
    const QMap<QString, QStringList> openingEntries = listEntries(w);
    for (const auto& [list, entries] : openingEntries.asKeyValueRange())
        entriesSeen[list] << entries;
    const QList<QStringList> controls = picksIn(w);
    QList<std::pair<QStringList, QSet<QString>>> found;
    QSet<QString> shownBy;
    // The pick taken in the window as it stands: the controls it shows
    // that the opening and the picks found before do not.
    const auto take = [&](const QStringList& steps) {
        if (!w->isVisible() || existingWindow(window) != w || !canTakeStep(w, steps.back()))
            return;
        reach(w, steps.mid(steps.size() - 1));
        testing_support::takeMessages();
        if (QTest::currentTestFailed() || !w->isVisible() || existingWindow(window) != w)
            return;
        QSet<QString> shows = shownControls(w) - opening - shownBy;
        if (!shows.isEmpty()) {
            found.append({ steps, shows });
            shownBy |= shows;
        }
    };
    // The picks are taken one after another in the one window (opened
    // again only where one closed it): what each state shows is checked
    // from a fresh opening below.
    for (const QStringList& picks : controls) {
        for (const QString& pick : picks) {
            if (!w->isVisible() || existingWindow(window) != w)
                w = openAfresh();
            take({ pick });
            if (!w->isVisible() || existingWindow(window) != w)
                continue;
            // The lists the pick filled anew or showed: each of their
            // entries after it.
            const QMap<QString, QStringList> filled = listEntries(w);
            for (const auto& [list, entries] : filled.asKeyValueRange()) {
                if (pick.startsWith(list + u'=') || entriesSeen[list].contains(entries))
                    continue;
                entriesSeen[list] << entries;
                for (const QStringList& next : picksIn(w)) {
                    if (next.front().startsWith(list + u'=')) {
                        for (const QString& entry : next)
                            take({ pick, entry });
                    }
                }
            }
        }
    }
    // Each state again from the opening: what it shows there.
    QList<State> states;
    QSet<QString> kept;
    for (const auto& [steps, shows] : found) {
        w = openAfresh();
        bool taken = true;
        for (const QString& step : steps) {
            taken = taken && w->isVisible() && canTakeStep(w, step);
            if (taken)
                reach(w, { step });
        }
        testing_support::takeMessages();
        if (!taken || QTest::currentTestFailed() || !w->isVisible())
            continue;
        if (const QSet<QString> shown = shownControls(w) - opening - kept; !shown.isEmpty()) {
            states.append({ window, steps });
            kept |= shown;
        }
    }
    testing_support::closeAllWindows();
    return states;
}

// The states a pick shows, over every window but the solids and the plane
// figures; found once for each build of the test program and locale (the
// steps name the lists' entries as the locale writes them) and kept beside
// the program (testing_support::keptForTheBuild), one line a state, its
// window and steps apart by tabs.
inline const QList<State>& revealingPicks()
{
    static const QList<State> picks = [] {
        const QStringList lines = testing_support::keptForTheBuild(u"states"_s, QLocale().name(), [] {
            setPrintDialogHook([](QPrinter&) { return false; });
            QStringList found;
            for (const QString& window : window_readers::everyWindow()) {
                if (window == solids_controls::kWindow || window == figures_controls::kWindow)
                    continue;
                for (const State& state : revealingPicks(window))
                    found << (QStringList { state.window } + state.reach).join(u'\t');
            }
            setPrintDialogHook({});
            testing_support::takeMessages();
            return found;
        });
        QList<State> all;
        for (const QString& line : lines) {
            QStringList parts = line.split(u'\t');
            const QString window = parts.takeFirst();
            all.append({ window, parts });
        }
        return all;
    }();
    return picks;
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
