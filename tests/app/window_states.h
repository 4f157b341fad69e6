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
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QListWidget>
#include <QLocale>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <utility>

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
// brought to it. The window is held so that it knows whether a step before
// closed it.
inline QWidget* bringTo(const QPointer<QWidget>& w, const State& state,
    const std::function<QWidget*(const QString&)>& openAfresh)
{
    QWidget* in = w;
    if (!in || !in->isVisible() || existingWindow(state.window) != in || !canTake(in, state.reach))
        in = openAfresh(state.window);
    reach(in, state.reach);
    return in;
}

// The window of the state left as a user leaves it for another session,
// so that what it keeps is not what it opens with (a kept material other
// than its first): each check box it shows ticked with the mouse, as its
// user asks a window to keep its values, then each list it shows at the
// entry after the one it shows, picked with the mouse; then closed, with
// every other window, so that it writes its settings (its remembered
// values, its lists' texts, its width). Its messages taken. A window
// already closed (by a step of the check before) fails the check, saying
// so: there is nothing of it to leave.
inline void leaveForAnotherSession(const QPointer<QWidget>& w, const State& state)
{
    if (!w) {
        QTest::qFail(qPrintable(u"the window of %1 was closed before it was left for another session"_s.arg(state.name())),
            __FILE__, __LINE__);
        return;
    }
    const QPointer<QWidget> window = w;
    const auto open = [&] { return window && window->isVisible() && existingWindow(state.window) == window; };
    for (const QPointer<QCheckBox> box : open() ? window->findChildren<QCheckBox*>() : QList<QCheckBox*>()) {
        if (open() && box && box->isVisibleTo(window) && box->isEnabledTo(window) && !box->isChecked())
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        testing_support::takeMessages();
    }
    for (const QPointer<QComboBox> list : open() ? window->findChildren<QComboBox*>() : QList<QComboBox*>()) {
        if (open() && list && list->isVisibleTo(window) && list->isEnabledTo(window) && list->count() > 1)
            testing_support::pickEntry(list, (list->currentIndex() + 1) % list->count());
        testing_support::takeMessages();
    }
    testing_support::closeAllWindows();
    testing_support::takeMessages();
}

// The window of the state left for another session (leaveForAnotherSession())
// and opened again through the registry over the settings it left, brought
// to the state again; its messages taken. Null, the check failed saying
// so, where the window was closed already.
inline QWidget* openAgainOverItsSettings(const QPointer<QWidget>& w, const State& state)
{
    leaveForAnotherSession(w, state);
    if (QTest::currentTestFailed())
        return nullptr;
    QWidget* again = testing_support::open(state.window);
    reach(again, state.reach);
    testing_support::takeMessages();
    return again;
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

// The controls and menu items that choose another solid or figure in its
// window (the last step of each such choice): a check of one state leaves
// them to the rows of the states they choose. None in the other windows.
// Read before the check opens the window (solidAndFigureChoices() closes
// every window the first time).
inline QSet<QString> choosersOfOtherStates(const QString& window)
{
    QSet<QString> names;
    if (window != solids_controls::kWindow && window != figures_controls::kWindow)
        return names;
    for (const State& choice : solidAndFigureChoices()) {
        if (choice.window == window)
            names << choice.reach.back();
    }
    return names;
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

// The name of the test class that searches the states in a process of its
// own (tests/app/window_states_search.cpp), and the variable that names the
// file it writes them to.
inline constexpr char kSearchClass[] = "WindowStatesSearch";
inline constexpr char kSearchFile[] = "LARBEN_STATES_FILE";

// Every state beyond the windows' openings (each solid and figure chosen,
// then the states a pick shows in every other window), and the controls
// each window with such states shows as it opens.
struct BeyondOpening {
    QList<State> states;
    QHash<QString, QSet<QString>> shownAtOpening;
};

// The search in this process, on its screen: the lines it finds, one a
// state (its window and steps apart by tabs), then one a window's opening
// (a tab, the window, the controls it shows, apart by tabs); none where a
// step failed, as a step that failed leaves every later pick untried.
inline std::optional<QStringList> searchHere()
{
    setPrintDialogHook([](QPrinter&) { return false; });
    QStringList found;
    QList<State> states = solidAndFigureChoices();
    for (const QString& window : window_readers::everyWindow()) {
        if (window != solids_controls::kWindow && window != figures_controls::kWindow)
            states << revealingPicks(window);
    }
    QStringList openings;
    QSet<QString> opened;
    for (const State& state : std::as_const(states)) {
        found << (QStringList { state.window } + state.reach).join(u'\t');
        if (opened.contains(state.window))
            continue;
        opened << state.window;
        const QStringList shown = shownControls(testing_support::openAfresh(state.window)).values();
        openings << u'\t' + (QStringList { state.window } + shown).join(u'\t');
    }
    testing_support::closeAllWindows();
    setPrintDialogHook({});
    testing_support::takeMessages();
    if (QTest::currentTestFailed())
        return std::nullopt;
    return found + openings;
}

// The environment of the search: the offscreen platform's own screen at
// scale 1 and the font's own DPI, whatever screen, scale and DPI the check
// that starts it runs on (at 200 % on a 1366×768 screen a list's entry
// out of the screen is never picked, and its state was lost), in the
// locale of the checks.
inline QProcessEnvironment searchEnvironment(const QString& file)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& screen : { u"QT_SCALE_FACTOR"_s, u"QT_SCREEN_SCALE_FACTORS"_s, u"QT_FONT_DPI"_s,
             u"QT_ENABLE_HIGHDPI_SCALING"_s, u"QT_SCALE_FACTOR_ROUNDING_POLICY"_s, u"QT_USE_PHYSICAL_DPI"_s,
             u"LARBEN_REAL_DESKTOP"_s, u"LARBEN_DESKTOP_SCREEN"_s, u"LARBEN_DESKTOP_PANEL"_s, u"DISPLAY"_s })
        env.remove(screen);
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    env.insert(QString::fromLatin1(kSearchFile), file);
    return env;
}

// The search run by this test program in a process of its own, on the
// search's screen: its lines, none where it failed. Its output is told on
// this program's output only where it failed.
inline std::optional<QStringList> searchInAProcessOfItsOwn()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"states"_s);
    QProcess search;
    search.setProcessChannelMode(QProcess::MergedChannels);
    search.setProcessEnvironment(searchEnvironment(file));
    search.start(QCoreApplication::applicationFilePath(), { QString::fromLatin1(kSearchClass), u"-silent"_s });
    if (!search.waitForFinished(-1) || search.exitStatus() != QProcess::NormalExit || search.exitCode() != 0) {
        const QByteArray told = search.readAll();
        std::fwrite(told.constData(), 1, std::size_t(told.size()), stderr);
        std::fprintf(stderr, "the search of the window states (%s %s) ended: %s\n",
            qPrintable(QCoreApplication::applicationFilePath()), kSearchClass,
            qPrintable(search.error() == QProcess::UnknownError && search.exitStatus() == QProcess::NormalExit
                    ? u"exit code %1"_s.arg(search.exitCode())
                    : search.errorString()));
        return std::nullopt;
    }
    QFile kept(file);
    if (!kept.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    return QString::fromUtf8(kept.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// The states of the last full search, kept in the source tree
// (state_names.txt beside this file, a line a state: its name as its test
// row has it); renewed where a window gains or loses states (README.md,
// "The window tests").
inline QString stateNamesFile()
{
#if defined(LARBEN_STATE_NAMES_FILE)
    // Named by the program that reads it from outside the tests' folder
    // (the walker, tools/walk/walker.cmake).
    return QStringLiteral(LARBEN_STATE_NAMES_FILE);
#elif defined(QT_TESTCASE_SOURCEDIR)
    // The tests' folder of the source tree (the header's own path is
    // written relative to the build folder).
    return QDir(QStringLiteral(QT_TESTCASE_SOURCEDIR)).filePath(u"app/state_names.txt"_s);
#else
    return QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath(u"state_names.txt"_s);
#endif
}

// The states read against the last full search: each state lost and each
// gained, by name, so that a state lost while another is gained in the same
// window is seen. LARBEN_RENEW_STATE_NAMES=1 writes the states read as the
// new record instead.
inline QStringList statesOffTheLastFullSearch(const QList<State>& states)
{
    QStringList read;
    for (const State& state : states)
        read << state.name();
    read.sort();
    if (qEnvironmentVariableIntValue("LARBEN_RENEW_STATE_NAMES") == 1) {
        QSaveFile file(stateNamesFile());
        if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
            for (const QString& name : std::as_const(read))
                file.write((name + u'\n').toUtf8());
            file.commit();
        }
        return {};
    }
    QFile file(stateNamesFile());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return { stateNamesFile() + u" cannot be read"_s };
    const QStringList last = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // Each name as often as it stands on either side: a state found twice
    // where it was found once counts as gained.
    QMap<QString, int> difference;
    for (const QString& name : read)
        ++difference[name];
    for (const QString& name : last)
        --difference[name];
    QStringList lost;
    QStringList gained;
    for (const auto& [name, more] : difference.asKeyValueRange()) {
        for (int i = 0; i < std::abs(more); ++i)
            (more < 0 ? lost : gained) << name;
    }
    QStringList off;
    for (const QString& name : std::as_const(lost))
        off << u"state lost: "_s + name;
    for (const QString& name : std::as_const(gained))
        off << u"state gained: "_s + name;
    return off;
}

// The test program that renews the record: this one, or the tests' where
// a program from outside them reads it (the walker).
inline QString testProgram()
{
#if defined(LARBEN_STATE_NAMES_FILE)
    return u"build/tests/program_tests"_s;
#else
    return QCoreApplication::applicationFilePath();
#endif
}

// Every state beyond the windows' openings, read once for the program: the
// search's lines found once for each build of the test program and locale
// (the steps name the lists' entries as the locale writes them) and kept
// beside the program (testing_support::keptForTheBuild), found in a process
// of its own on one screen whatever the screen of the check that finds them
// first. A search that failed keeps nothing and fails the check that reads
// it, as does a count of states other than the last full search's; the
// check says how many it read.
inline const BeyondOpening& beyondOpening()
{
    static const BeyondOpening beyond = [] {
        BeyondOpening b;
        const std::optional<QStringList> lines
            = testing_support::keptForTheBuild(u"states"_s, QLocale().name(), searchInAProcessOfItsOwn);
        if (!lines) {
            QTest::qFail("the search of the window states failed (its failure is told above): no state is read",
                __FILE__, __LINE__);
            return b;
        }
        for (const QString& line : *lines) {
            QStringList parts = line.split(u'\t');
            const QString window = parts.takeFirst();
            if (!window.isEmpty()) {
                b.states.append({ window, parts });
            } else if (!parts.isEmpty()) {
                const QString opening = parts.takeFirst();
                b.shownAtOpening.insert(opening, QSet<QString>(parts.begin(), parts.end()));
            }
        }
        qInfo("%d window states read beyond the windows' openings", int(b.states.size()));
        if (const QStringList off = statesOffTheLastFullSearch(b.states); !off.isEmpty()) {
            // A window that gained states fails too, so that the record
            // holds them and their loss later is seen.
            const QString told = u"the window states read are not those of the last full search, kept in "_s
                + stateNamesFile() + u":\n"_s + off.join(u'\n')
                + u"\nStates lost are a fault to mend. Where a window rightly gained or lost states, renew the record "
                  u"and commit it:\nLARBEN_RENEW_STATE_NAMES=1 QT_QPA_PLATFORM=offscreen %1 WindowListsTest "
                  u"statesBeyondOpeningShowWhatPicksShow"_s.arg(testProgram());
            QTest::qFail(qPrintable(told), __FILE__, __LINE__);
        }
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
