// The size lists of the four pipe windows: an entry chosen with the mouse
// gives the same walls, result and designation as the same entry reached
// with the arrow keys, and both give the sizes' own values.
#include "tests/rolled/pipes/copper_pipes_controls.h"
#include "rolled/pipes/pipe_blanks_readers.h"
#include "tests/rolled/pipes/pipe_test_helpers.h"
#include "rolled/pipes/stainless_pipes_readers.h"
#include "tests/rolled/pipes/welded_pipes_controls.h"
#include "tests/support/test_support.h"

#include <QLineEdit>
#include <QListWidget>

namespace pipe_lists_test {

// Picks whose controls controlsOf returns; this enum and SizeList travel as data columns of
// mouseAndKeysChooseAlike, which the metatype declarations below make possible.
enum class PipeWindow { Welded, Blanks, Stainless, Copper };
enum class SizeList { Diameters, Walls };

} // namespace pipe_lists_test

// These declarations sit outside the namespace because Q_DECLARE_METATYPE specializes a template
// at global scope. Without them, QTest::addColumn and QFETCH could not carry the two enums.
Q_DECLARE_METATYPE(pipe_lists_test::PipeWindow)
Q_DECLARE_METATYPE(pipe_lists_test::SizeList)

namespace pipe_lists_test {

using pipe_test::localized;

namespace {

// The controls a size choice fills, of one window.
struct SizeControls {
    // Opens a new window and returns it. Each of the other four pointers takes that widget and
    // finds its control in it, so one SizeControls serves any window once it is opened.
    QWidget* (*open)();
    QListWidget* (*diameters)(QWidget*);
    QListWidget* (*walls)(QWidget*);
    QLineEdit* (*result)(QWidget*);
    QLineEdit* (*designation)(QWidget*);
};

// Each case pulls in one window's namespace, so the same five unqualified names bind to that
// window's functions. Copper breaks out of the switch and is served by the return after it, so
// every path ends in a return, even for a value outside the four.
SizeControls controlsOf(PipeWindow window)
{
    switch (window) {
    case PipeWindow::Welded: {
        using namespace welded_pipes_controls;
        return { openWeldedPipes, diameterList, wallList, result, designation };
    }
    case PipeWindow::Blanks: {
        using namespace pipe_blanks_controls;
        return { openPipeBlanks, diameterList, wallList, result, designation };
    }
    case PipeWindow::Stainless: {
        using namespace stainless_pipes_controls;
        return { openStainlessPipes, diameterList, wallList, result, designation };
    }
    case PipeWindow::Copper:
        break;
    }
    using namespace copper_pipes_controls;
    return { openCopperPipes, diameterList, wallList, result, designation };
}

// What a choice left on screen: the whole wall list, the result text and the designation text. It
// is compared first against the data row and then between keys and mouse.
struct Seen {
    QStringList walls;
    QString result;
    QString designation;
};

} // namespace

class PipeListsTest : public QObject {
    Q_OBJECT

    // Opens the window anew, chooses the entry of the list by mouse or by
    // keys and reads what the choice filled.
    static Seen choose(PipeWindow window, SizeList which, const QString& entry, bool byMouse)
    {
        // Closing first means each call starts from a newly opened window, so the mouse run does
        // not begin with the entry the key run already chose.
        testing_support::closeAllWindows();
        const SizeControls controls = controlsOf(window);
        QWidget* w = controls.open();
        QListWidget* list = which == SizeList::Diameters ? controls.diameters(w) : controls.walls(w);
        // Matching is exact and case-sensitive, so leading blanks count: the stainless row asks
        // for "  10" as the list holds it. No match, or several matches, ends the whole run
        // through qFatal instead of failing one row.
        const QList<QListWidgetItem*> found = list->findItems(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (found.size() != 1)
            qFatal("%s has no entry \"%s\"", qPrintable(list->objectName()), qPrintable(entry));
        if (byMouse)
            testing_support::clickEntry(list, list->row(found.front()));
        else
            testing_support::chooseEntryByKeys(list, list->row(found.front()));

        Seen seen;
        // The walls are read after the choice, so a diameter row sees the wall list that its
        // choice refilled.
        seen.walls = testing_support::entries(controls.walls(w));
        seen.result = controls.result(w)->text();
        seen.designation = controls.designation(w)->text();
        return seen;
    }

private slots:
    void cleanup() { testing_support::closeAllWindows(); }

    // Each row names a window, the list and the entry to choose, then what the keys must yield.
    // That is the wall count and first wall after the choice, the result before localized is
    // applied to it, and the designation exactly as shown.
    void mouseAndKeysChooseAlike_data()
    {
        QTest::addColumn<PipeWindow>("window");
        QTest::addColumn<SizeList>("list");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("wallCount");
        QTest::addColumn<QString>("firstWall");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("designation");
        const auto diameters = SizeList::Diameters;
        const auto walls = SizeList::Walls;

        QTest::newRow("welded: diameter 273 refills the walls")
            << PipeWindow::Welded << diameters << "273" << 10 << "3,5" << "23,26" << "Труба 273 x 3,5 ГОСТ 10704-91";
        QTest::newRow("welded: second wall of diameter 10")
            << PipeWindow::Welded << walls << "1,2" << 2 << "1" << "0,26" << "Труба 10 x 1,2 ГОСТ 10704-91";
        QTest::newRow("blanks: hot diameter 273 has 29 walls")
            << PipeWindow::Blanks << diameters << "273" << 29 << "8,0" << "52,28" << "Труба 273 x 8 - 10 ГОСТ 23270-89";
        QTest::newRow("blanks: last wall of diameter 42")
            << PipeWindow::Blanks << walls << "6,0" << 7 << "3,0" << "5,33" << "Труба 42 x 6 - 10 ГОСТ 23270-89";
        QTest::newRow("stainless: diameter 10 refills the walls") << PipeWindow::Stainless << diameters << "  10" << 14
                                                                  << "0,2" << "0,049"
                                                                  << "Труба 10x0,2-12Х18Н10Т ГОСТ 9941-81";
        QTest::newRow("stainless: last wall of diameter 5")
            << PipeWindow::Stainless << walls << "1,0" << 7 << "0,2" << "0,0999" << "Труба 5x1,0-12Х18Н10Т ГОСТ 9941-81";
        QTest::newRow("copper: diameter 100 refills the walls") << PipeWindow::Copper << diameters << "100" << 11
                                                                << "1,5" << "4,13"
                                                                << "Труба ДКРНМ 100x1,5 НД М1 ГОСТ 617-90";
        QTest::newRow("copper: diameter 20 refills the walls")
            << PipeWindow::Copper << diameters << "20" << 8 << "1,0" << "0,531" << "Труба ДКРНМ 20x1,0 НД М1 ГОСТ 617-90";
    }
    // Keys run first and are checked against the row; the mouse is then checked only against what
    // the keys gave. The count is compared before front(), and a failing QCOMPARE returns from the
    // test, so front() is reached only when wallCount walls are there.
    void mouseAndKeysChooseAlike()
    {
        QFETCH(PipeWindow, window);
        QFETCH(SizeList, list);
        QFETCH(QString, entry);
        QFETCH(int, wallCount);
        QFETCH(QString, firstWall);
        QFETCH(QString, result);
        QFETCH(QString, designation);

        const Seen byKeys = choose(window, list, entry, false);
        QCOMPARE(byKeys.walls.size(), wallCount);
        QCOMPARE(byKeys.walls.front(), firstWall);
        QCOMPARE(byKeys.result, localized(result));
        QCOMPARE(byKeys.designation, designation);

        const Seen byMouse = choose(window, list, entry, true);
        QCOMPARE(byMouse.walls, byKeys.walls);
        QCOMPARE(byMouse.result, byKeys.result);
        QCOMPARE(byMouse.designation, byKeys.designation);
    }
};

LARBEN_TEST_MAIN(PipeListsTest)

} // namespace pipe_lists_test

#include "test_pipe_lists.moc"
