// The washers window as its user meets it: the opening state, the standard
// pictures and captions with the lists each sets up, plain, reduced and
// enlarged washers chosen with the mouse, the count, list texts edited to
// no entry, the mass sent to register X and printing the sketch.
#include "common/ui/pictures_ui.h"
#include "common/ui/sketch_print_ui.h"
#include "common/ui/twips_ui.h"
#include "fasteners/washers/washers.h"
#include "fasteners/washers/washers_readers.h"
#include "tests/fasteners/sketch_lines.h"
#include "tests/fasteners/washers/washer_inputs.h"
#include "tests/support/window_readers.h"

#include <QFile>
#include <QSet>
#include <QPrinter>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace washers_window_test {

using namespace washers_controls;
using testing_support::entries;
using testing_support::open;
using testing_support::pickEntry;
using testing_support::typeKeys;
using window_readers::click;

// Clicks either the caption or the picture of the standard at index standard. Tests use both
// routes so that captionLikePicture can show they choose alike.
void clickStandard(QWidget* w, int standard, bool caption = false)
{
    click(caption ? standardCaption(w, standard) : standardPicture(w, standard));
}

// "i=caption" of every dimension label shown.
QStringList shownMarks(QWidget* w) { return window_readers::shownLabels(w, dimensionLabel, kWasherLabels); }

// Renders the resource SVG numbered shown at the shown pixmap's own size and compares the two
// images, so the comparison does not depend on scale. For example, shown 2 is compared with
// washer_sketch2.svg. A null pixmap means no sketch is shown, and the result is then false.
bool showsSketch(QWidget* w, int shown)
{
    const QPixmap pixmap = sketch(w)->pixmap();
    return !pixmap.isNull()
        && pixmap.toImage() == picture(u":/fasteners/washer_sketch%1.svg"_s.arg(shown), pixmap.size()).toImage();
}

// The lists in the order of the window's choices: size, execution, class,
// grade and type.
QList<QComboBox*> choiceLists(QWidget* w)
{
    // The order matters because listTextsEdited picks a list by its index here: 0 is size, 1
    // execution, 2 class and 3 grade.
    return { sizeList(w), executionList(w), accuracyList(w), gradeList(w), typeList(w) };
}

// Everything a standard choice sets, to compare two ways of choosing.
QStringList choiceState(QWidget* w)
{
    // For each list it records visibility, its entries joined by '|' and its current text. It then
    // adds caption visibility, the size caption and width, the description, the marks, the mass
    // and the designation. Two states are equal only if all of these agree. This is how a caption
    // click is checked against a picture click, and how the window is checked to be unchanged
    // after printing.
    QStringList state;
    for (const QComboBox* list : choiceLists(w))
        state << QString::number(list->isVisibleTo(w)) << entries(list).join(u'|') << list->currentText();
    for (const QLabel* caption : { executionLabel(w), accuracyLabel(w), typeLabel(w) })
        state << QString::number(caption->isVisibleTo(w));
    state << sizeLabel(w)->text() << QString::number(sizeList(w)->width()) << standardDescription(w)->text()
          << shownMarks(w) << massResult(w)->text() << designationResult(w)->text();
    // The frame shadow and caption colour of every picture tell which standard is shown as chosen,
    // so a highlight left on a former standard also makes two states differ.
    for (int s = 0; s < kWasherStandards; ++s)
        state << QString::number(standardPicture(w, s)->frameShadow())
              << standardCaption(w, s)->palette().color(QPalette::WindowText).name();
    return state;
}

// Every state the window's lists reach, as its choices settle them: each
// standard with each of its types, executions, classes and sizes (the
// execution list of the spring washers shown or not as the size has it).
QList<WashersChoice> everyWasherChoice()
{
    // Gives {-1}, meaning "leave this list as the earlier choice left it", when the list is hidden
    // or empty; otherwise it gives every index. For example, shown types {"Легкие", "Нормальные"}
    // give {0, 1}, and a hidden type list gives {-1}.
    const auto places = [](const QStringList& entries, bool shown) {
        QList<int> at { -1 };
        if (shown && !entries.isEmpty()) {
            at.clear();
            for (int i = 0; i < entries.size(); ++i)
                at << i;
        }
        return at;
    };
    QList<WashersChoice> every;
    for (int picture = 0; picture < kWasherStandards; ++picture) {
        // Each standard starts again from the opening state, so choices made under one standard do
        // not leak into the next.
        const WashersChoice standard = chooseWasherStandard(washersOpening(), *washerStandardAt(picture));
        for (int type : places(standard.types, standard.typeShown)) {
            // An index of -1 keeps the standard's own state and skips chooseWasherType altogether.
            const WashersChoice typed = type < 0 ? standard : chooseWasherType(standard, type);
            // Executions are always treated as shown, so every execution entry is tried even where
            // the window hides the list. An empty execution list still yields -1, which is handed
            // to chooseWasherExecution and not skipped as it is for types and classes.
            for (int execution : places(typed.executions, true)) {
                const WashersChoice executed = chooseWasherExecution(typed, execution);
                for (int accuracy : places(executed.classes, executed.classShown)) {
                    const WashersChoice classed = accuracy < 0 ? executed : chooseWasherClass(executed, accuracy);
                    // Each size of the settled class list adds one choice, so the total is the sum
                    // of the size counts over every type, execution and class reached.
                    for (int size = 0; size < classed.sizes.size(); ++size)
                        every << chooseWasherSize(classed, size);
                }
            }
        }
    }
    return every;
}

using washer_test::inputOf;

// Deletes the last characters of a field with Backspace.
void backspace(QWidget* field, int times)
{
    // End moves the cursor first, so the Backspaces remove the last characters wherever the cursor
    // stood.
    QTest::keyClick(field, Qt::Key_End);
    for (int i = 0; i < times; ++i)
        QTest::keyClick(field, Qt::Key_Backspace);
}

// Each private slot is a test function run by QtTest. cleanup runs after each of them, and the
// _data slots feed rows to the function of the same name.
class WashersWindowTest : public QObject {
    Q_OBJECT
private slots:
    // The hook set in printing captures that test's locals by reference, so it is cleared here
    // before it can outlive them.
    void cleanup()
    {
        setPrintDialogHook({});
        // Every test opens its own window, so closing them all keeps one test's window and choices
        // out of the next.
        testing_support::closeAllWindows();
        // Pending messages are drained so that a test counting messages sees only those it caused.
        testing_support::takeMessages();
    }

    void opening()
    {
        QWidget* w = open(kWindow);
        QCOMPARE(w->windowTitle(), u"Шайбы"_s);
        QVERIFY(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // With execution 1 and class A the size list holds 27 entries, against 24 with class C and
        // 18 with execution 2.
        QCOMPARE(sizeList(w)->count(), 27);
        QCOMPARE(sizeList(w)->currentText(), u"1"_s);
        QCOMPARE(entries(executionList(w)), QStringList({ "1", "2" }));
        QCOMPARE(entries(accuracyList(w)), QStringList({ "A", "C" }));
        QCOMPARE(accuracyList(w)->currentText(), u"A"_s);
        QCOMPARE(gradeList(w)->count(), 22);
        QCOMPARE(gradeList(w)->currentText(), u"08"_s);
        QVERIFY(!typeList(w)->isVisibleTo(w));
        QCOMPARE(count(w)->text(), u"1000"_s);
        QCOMPARE(designationResult(w)->text(), u"Шайба A.1.01.08 ГОСТ 11371-78"_s);
        QCOMPARE(massResult(w)->text(), u"0,02042"_s);
        // Marks read "index=caption". Execution 1 of plain washers shows three labels; the fourth,
        // a range, appears only with execution 2.
        QCOMPARE(shownMarks(w), QStringList({ "0=ф3,5", "1=ф1,1", "2=0,3" }));
        QCOMPARE(dimensionLabel(w, 1)->pos(), QPoint(tw(2280), tw(800)));
        QVERIFY(showsSketch(w, 0));
        QCOMPARE(standardDescription(w)->text(), washerStandardDescription(WasherStandard::Plain));
        // The chosen standard's caption is painted in this colour; captionLikePicture checks the
        // same colour after a picture click.
        QCOMPARE(
            standardCaption(w, 0)->palette().color(QPalette::WindowText), QColor(245, 0, 0));
    }

    // Plain washers as the user goes through them with the mouse.
    void plainWashers()
    {
        QWidget* w = open(kWindow);
        pickEntry(sizeList(w), u"10"_s);
        QCOMPARE(shownMarks(w), QStringList({ "0=ф20", "1=ф10,5", "2=2" }));
        QCOMPARE(designationResult(w)->text(), u"Шайба A.10.01.08 ГОСТ 11371-78"_s);
        // The mass follows the grade: 08 gives 3,573, Л63 gives 3,823 and АМг5 gives 1,206. With
        // АМг5 the grade part of the designation reads "31" in place of "01.08".
        QCOMPARE(massResult(w)->text(), u"3,573"_s);
        pickEntry(gradeList(w), u"Л63"_s);
        QCOMPARE(massResult(w)->text(), u"3,823"_s);
        pickEntry(gradeList(w), u"АМг5"_s);
        QCOMPARE(massResult(w)->text(), u"1,206"_s);
        QCOMPARE(designationResult(w)->text(), u"Шайба A.10.31 ГОСТ 11371-78"_s);
        // The grade goes back to 08 so that the masses that follow are compared for the default
        // grade.
        pickEntry(gradeList(w), u"08"_s);

        // A class brings the size back to the first of its list.
        pickEntry(accuracyList(w), u"C"_s);
        QCOMPARE(sizeList(w)->count(), 24);
        QCOMPARE(sizeList(w)->currentText(), u"1"_s);
        pickEntry(sizeList(w), u"10"_s);
        QCOMPARE(massResult(w)->text(), u"3,44"_s);

        // Execution "2" offers class "A" only and sizes from "5".
        pickEntry(executionList(w), u"2"_s);
        // With execution 2, class A is the only class offered, the size list shrinks to 18 entries
        // starting at "5", a fourth label with a range appears and sketch 1 replaces sketch 0.
        QCOMPARE(entries(accuracyList(w)), QStringList({ "A" }));
        QCOMPARE(sizeList(w)->count(), 18);
        QCOMPARE(sizeList(w)->currentText(), u"5"_s);
        QCOMPARE(shownMarks(w), QStringList({ "0=ф10", "1=ф5,3", "2=1", "3=0,25...0,5" }));
        QCOMPARE(massResult(w)->text(), u"0,4133"_s);
        QVERIFY(showsSketch(w, 1));
        pickEntry(sizeList(w), u"10"_s);
        QCOMPARE(shownMarks(w), QStringList({ "0=ф20", "1=ф10,5", "2=2", "3=0,5...1" }));
        // With execution 2 the designation begins with "2." where execution 1 had the class "A.".
        QCOMPARE(designationResult(w)->text(), u"Шайба 2.10.01.08 ГОСТ 11371-78"_s);
        QCOMPARE(massResult(w)->text(), u"3,332"_s);

        // Back to execution "1": both classes again, sizes from "1".
        pickEntry(executionList(w), u"1"_s);
        // Returning to execution 1 restores both classes, the 27 sizes and sketch 0.
        QCOMPARE(entries(accuracyList(w)), QStringList({ "A", "C" }));
        QCOMPARE(sizeList(w)->count(), 27);
        QVERIFY(showsSketch(w, 0));
    }

    // Execution "2" standing when the picture offers class "C" again.
    void executionTwoWithClassC()
    {
        QWidget* w = open(kWindow);
        // Execution 2 is picked first and the standard's picture is clicked afterwards. The class
        // list then offers "C" again even though execution 2 still stands.
        pickEntry(executionList(w), u"2"_s);
        clickStandard(w, 0);
        QCOMPARE(entries(accuracyList(w)), QStringList({ "A", "C" }));
        pickEntry(accuracyList(w), u"C"_s);
        // Class C with execution 2 gives 16 sizes. At size 10, label 1 reads ф11, where class A
        // gave ф10,5, and the designation names no class.
        QCOMPARE(sizeList(w)->count(), 16);
        pickEntry(sizeList(w), u"10"_s);
        QCOMPARE(shownMarks(w), QStringList({ "0=ф20", "1=ф11", "2=2", "3=0,5...1" }));
        QCOMPARE(designationResult(w)->text(), u"Шайба 2.10.01.08 ГОСТ 11371-78"_s);
    }

    // Each row gives a standard index, a class, the expected size count, the size picked, the
    // designation and the mass. Rows for class A leave the class out of the designation, while
    // rows for C start with "C.".
    void reducedAndEnlarged_data()
    {
        QTest::addColumn<int>("standard");
        QTest::addColumn<QString>("accuracy");
        QTest::addColumn<int>("sizes");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("designation");
        QTest::addColumn<QString>("mass");
        QTest::newRow("10450 A") << 1 << "A" << 23 << "10"
                                 << "Шайба 10.01.08 ГОСТ 10450-78"
                                 << "2,109";
        QTest::newRow("10450 C") << 1 << "C" << 25 << "10"
                                 << "Шайба C.10.01.08 ГОСТ 10450-78"
                                 << "2,003";
        QTest::newRow("6958 A") << 2 << "A" << 22 << "36"
                                << "Шайба 36.01.08 ГОСТ 6958-78"
                                << "529,3";
        QTest::newRow("6958 C") << 2 << "C" << 24 << "48"
                                << "Шайба C.48.01.08 ГОСТ 6958-78"
                                << "1130";
    }
    void reducedAndEnlarged()
    {
        QFETCH(int, standard);
        QFETCH(QString, accuracy);
        QFETCH(int, sizes);
        QFETCH(QString, size);
        QFETCH(QString, designation);
        QFETCH(QString, mass);
        QWidget* w = open(kWindow);
        pickEntry(executionList(w), u"2"_s); // left standing: plays no part
        clickStandard(w, standard);
        // These standards hide the execution list, which is why the "2" picked before plays no
        // part in their results.
        QVERIFY(!executionList(w)->isVisibleTo(w));
        pickEntry(accuracyList(w), accuracy);
        QCOMPARE(sizeList(w)->count(), sizes);
        // Picking a class brings the size back to the first entry, "1", whatever the count of
        // sizes.
        QCOMPARE(sizeList(w)->currentText(), u"1"_s);
        pickEntry(sizeList(w), size);
        QCOMPARE(designationResult(w)->text(), designation);
        QCOMPARE(massResult(w)->text(), mass);
        // Like plain washers of execution 1, these standards show three labels and sketch 0.
        QCOMPARE(shownMarks(w).size(), 3);
        QVERIFY(showsSketch(w, 0));
    }

    // A caption chooses its standard exactly as its picture does.
    void captionLikePicture_data()
    {
        QTest::addColumn<int>("standard");
        // There is one row per standard, named by its trimmed caption.
        for (int s = 0; s < kWasherStandards; ++s)
            QTest::newRow(qPrintable(washerStandardCaption(*washerStandardAt(s)).trimmed())) << s;
    }
    void captionLikePicture()
    {
        QFETCH(int, standard);
        QWidget* w = open(kWindow);
        // The caption is clicked first and its state saved. Another standard is then clicked (6
        // when the row is standard 3 itself) so that the following picture click really changes
        // the standard again, and is not a click on the standard already chosen.
        clickStandard(w, standard, true);
        const QStringList byCaption = choiceState(w);
        clickStandard(w, standard == 3 ? 6 : 3);
        clickStandard(w, standard);
        QCOMPARE(choiceState(w), byCaption);
        QCOMPARE(standardDescription(w)->text(), washerStandardDescription(*washerStandardAt(standard)));
        QCOMPARE(standardCaption(w, standard)->palette().color(QPalette::WindowText),
            QColor(245, 0, 0));
    }

    // Spring washers: the execution list above size 3 of the light and
    // normal types; one left at "2" and hidden counts as "1".
    void springWashers()
    {
        QWidget* w = open(kWindow);
        // Spring washers offer four grades, open at size "2" and hide the execution list at that
        // size.
        clickStandard(w, 3);
        QCOMPARE(entries(gradeList(w)), QStringList({ "65Г", "70", "3Х13", "БрКМц3-1" }));
        QCOMPARE(sizeList(w)->currentText(), u"2"_s);
        QVERIFY(!executionList(w)->isVisibleTo(w));
        pickEntry(sizeList(w), u"10"_s);
        // At size 10 the execution list appears set to "1". Five labels are shown, the designation
        // carries no execution and sketch 2 is shown.
        QVERIFY(executionList(w)->isVisibleTo(w));
        QCOMPARE(executionList(w)->currentText(), u"1"_s);
        QCOMPARE(shownMarks(w), QStringList({ "0=2,5", "1=2,5", "2=1,8 max", "3=5", "4=ф10,2" }));
        QCOMPARE(designationResult(w)->text(), u"Шайба 10 65Г ГОСТ 6402-70"_s);
        QCOMPARE(massResult(w)->text(), u"1,972"_s);
        QVERIFY(showsSketch(w, 2));

        pickEntry(sizeList(w), u"4"_s);
        // At size 4, execution 2 adds a sixth label, puts "2 " at the front of the designation and
        // shows sketch 3.
        pickEntry(executionList(w), u"2"_s);
        QCOMPARE(shownMarks(w), QStringList({ "0=1", "1=1", "2=0,7 max", "3=2,3", "4=ф4,1", "5=0,15" }));
        QCOMPARE(designationResult(w)->text(), u"Шайба 2 4 65Г ГОСТ 6402-70"_s);
        QVERIFY(showsSketch(w, 3));
        // Size 3 hides the execution list again. The "2" it still holds is ignored: there is no
        // prefix, there are five labels and sketch 2 is shown, as with execution 1.
        pickEntry(sizeList(w), u"3"_s);
        QVERIFY(!executionList(w)->isVisibleTo(w));
        QCOMPARE(designationResult(w)->text(), u"Шайба 3 65Г ГОСТ 6402-70"_s);
        QCOMPARE(shownMarks(w).size(), 5);
        QVERIFY(showsSketch(w, 2));

        // A type brings the size back to the first of its list.
        pickEntry(typeList(w), u"Особо тяжелые"_s);
        // This type holds 11 sizes starting at "10", and its execution list is hidden even at that
        // size.
        QCOMPARE(sizeList(w)->count(), 11);
        QCOMPARE(sizeList(w)->currentText(), u"10"_s);
        QVERIFY(!executionList(w)->isVisibleTo(w));
        pickEntry(typeList(w), u"Легкие"_s);
        QCOMPARE(sizeList(w)->count(), 25);
        pickEntry(sizeList(w), u"10"_s);
        // The light type at size 10 weighs 1,578, against 1,972 for the normal type that spring
        // washers open with.
        QCOMPARE(massResult(w)->text(), u"1,578"_s);
    }

    void quickReleaseWashers()
    {
        QWidget* w = open(kWindow);
        // This standard holds 8 sizes. Its default grade adds nothing to the designation, while
        // БрКМц3-1 is appended after a dot and changes the mass from 0,024 to 0,02592.
        clickStandard(w, 6);
        QCOMPARE(sizeList(w)->count(), 8);
        QCOMPARE(designationResult(w)->text(), u"Шайба 1,6 ГОСТ 11648-75"_s);
        QCOMPARE(massResult(w)->text(), u"0,024"_s);
        pickEntry(gradeList(w), u"БрКМц3-1"_s);
        QCOMPARE(designationResult(w)->text(), u"Шайба 1,6.БрКМц3-1 ГОСТ 11648-75"_s);
        QCOMPARE(massResult(w)->text(), u"0,02592"_s);
        QVERIFY(showsSketch(w, 5));
    }

    void multiTabWashers()
    {
        QWidget* w = open(kWindow);
        // The size caption changes for this standard. The type list offers two types, and the
        // opening type holds 51 sizes and puts "Н." in the designation.
        clickStandard(w, 7);
        QCOMPARE(sizeLabel(w)->text(), u"Диаметр резьбы"_s);
        QCOMPARE(entries(typeList(w)), QStringList({ "Легкие", "Нормальные" }));
        QCOMPARE(sizeList(w)->count(), 51);
        pickEntry(sizeList(w), u"(145)"_s);
        // Size "(145)" shows seven labels, one of them the range 6,5-13.
        QCOMPARE(shownMarks(w), QStringList({ "0=2", "1=6,5-13", "2=ф146", "3=ф165", "4=13,5", "5=ф192", "6=141" }));
        QCOMPARE(designationResult(w)->text(), u"Шайба Н.145.01.08 ГОСТ 11872-89"_s);
        // Execution 2 puts "2" before "Н." in the designation and shows sketch 7.
        pickEntry(executionList(w), u"2"_s);
        QVERIFY(showsSketch(w, 7));
        QCOMPARE(designationResult(w)->text(), u"Шайба 2Н.145.01.08 ГОСТ 11872-89"_s);
        // Changing the type resets the execution to "1" and leaves 49 sizes. For the light type
        // the designation drops the "Н." mark.
        pickEntry(typeList(w), u"Легкие"_s);
        QCOMPARE(sizeList(w)->count(), 49);
        QCOMPARE(executionList(w)->currentText(), u"1"_s);
        pickEntry(sizeList(w), u"20"_s);
        QCOMPARE(designationResult(w)->text(), u"Шайба 20.01.08 ГОСТ 11872-89"_s);
        QCOMPARE(massResult(w)->text(), u"2,951"_s);
        // A size shortened to no key computes nothing.
        backspace(sizeList(w), 1);
        QVERIFY(shownMarks(w).isEmpty());
        QVERIFY(designationResult(w)->text().isEmpty());
        QVERIFY(massResult(w)->text().isEmpty());
    }

    // Each row gives a standard index, its size count, the size and execution picked, and the
    // expected designation and mass. Execution 2 puts "2." at the front of the designation.
    void tabWashers_data()
    {
        QTest::addColumn<int>("standard");
        QTest::addColumn<int>("sizes");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("execution");
        QTest::addColumn<QString>("designation");
        QTest::addColumn<QString>("mass");
        QTest::newRow("13463 5") << 8 << 18 << "5"
                                 << "1"
                                 << "Шайба 5.01.08 ГОСТ 13463-77"
                                 << "0,387";
        QTest::newRow("13464 (22) execution 2") << 9 << 10 << "(22)"
                                                << "2"
                                                << "Шайба 2.22.01.08 ГОСТ 13464-77"
                                                << "7,061";
        QTest::newRow("13465 48") << 10 << 18 << "48"
                                  << "1"
                                  << "Шайба 48.01.08 ГОСТ 13465-77"
                                  << "40,23";
        QTest::newRow("13466 6 execution 2") << 11 << 10 << "6"
                                             << "2"
                                             << "Шайба 2.6.01.08 ГОСТ 13466-77"
                                             << "0,548";
    }
    void tabWashers()
    {
        QFETCH(int, standard);
        QFETCH(int, sizes);
        QFETCH(QString, size);
        QFETCH(QString, execution);
        QFETCH(QString, designation);
        QFETCH(QString, mass);
        QWidget* w = open(kWindow);
        clickStandard(w, standard);
        QCOMPARE(sizeList(w)->count(), sizes);
        pickEntry(sizeList(w), size);
        pickEntry(executionList(w), execution);
        QCOMPARE(designationResult(w)->text(), designation);
        QCOMPARE(massResult(w)->text(), mass);
        // Standards 10 and 11 show eight labels and 8 and 9 show seven. The sketch number is 8 or
        // 10, plus one for execution 2. For example, the row with standard 11 and execution 2
        // expects sketch 11.
        QCOMPARE(shownMarks(w).size(), standard >= 10 ? 8 : 7);
        QVERIFY(showsSketch(w, (standard >= 10 ? 10 : 8) + (execution == u"2" ? 1 : 0)));
        // A pasted count that is no number leaves no mass of another count.
        testing_support::pasteText(count(w), u"5x"_s);
        QVERIFY(massResult(w)->text().isEmpty());
        // A count that reads as no number clears only the mass; the designation does not depend on
        // the count.
        QCOMPARE(designationResult(w)->text(), designation);
    }

    // No line of a sketch runs through a dimension label's caption, in
    // every standard, type, execution, class and size, at pixel ratios 1
    // and 2: a label placed by eye at one size may run onto a line at a
    // longer caption. The window is brought to each state as its user
    // brings it (a standard clicked, each list's entry picked) and each
    // caption is measured as the window shows it, over the sketch drawn
    // from the SVG the window shows.
    void labelsStandClearOfTheSketchLines()
    {
        QWidget* w = open(kWindow);
        QLabel* box = sketch(w);
        // The checker measures the captions over the sketch label, at the device-independent size
        // of the pixmap shown when the window opens.
        sketch_lines::LabelsClear clear(box, box->pixmap().deviceIndependentSize().toSize());
        QList<const QLabel*> labels;
        for (int i = 0; i < kWasherLabels; ++i)
            labels << dimensionLabel(w, i);
        // The set of visited standards lets the end of the test prove that every standard was
        // reached.
        QSet<WasherStandard> standards;
        // The picture is clicked only when the standard changes. All the other choices of one
        // standard are then reached by moving its lists, as a user would.
        std::optional<WasherStandard> clicked;
        // Starting at -1 makes the first choice's sketch always compared with the window.
        int shownSketch = -1;
        for (const WashersChoice& choice : everyWasherChoice()) {
            const WashersInput input = inputOf(choice);
            if (clicked != input.standard) {
                for (int picture = 0; picture < kWasherStandards; ++picture) {
                    // Every picture index is tried against the choice's standard, so the one or
                    // more pictures showing that standard are clicked.
                    if (washerStandardAt(picture) == input.standard)
                        clickStandard(w, picture);
                }
                clicked = input.standard;
            }
            // The standard and the texts of the lists shown, each list
            // moved to the choice's entry where it stands elsewhere.
            QString state = washerStandardCaption(input.standard);
            // Hidden lists are skipped. The size list is always moved, but its text is not added
            // to state, since the size goes to measureShown as its own argument.
            for (const auto& [list, shown, entries, entry] :
                { std::tuple(typeList(w), choice.typeShown, choice.types, choice.type),
                    std::tuple(executionList(w), choice.executionShown, choice.executions, choice.execution),
                    std::tuple(accuracyList(w), choice.classShown, choice.classes, choice.accuracy),
                    std::tuple(sizeList(w), true, choice.sizes, choice.size) }) {
                if (!shown)
                    continue;
                if (list != sizeList(w))
                    state += u' ' + entries.value(entry);
                sketch_lines::moveListTo(list, entry);
                // The list must end on the choice's entry, or the window and computeWashers would
                // be measuring different states.
                QVERIFY2(list->currentText() == entries.value(entry),
                    qPrintable(u"%1: %2 shows «%3»"_s.arg(state, list->objectName(), list->currentText())));
            }
            // The same input is computed directly. It must not fail, and its sketch number names
            // the SVG that is compared and measured.
            const WashersOutcome out = computeWashers(input);
            QVERIFY2(out.failure == WashersFailure::None, qPrintable(state));
            // The sketch the window shows, looked at as it changes.
            if (out.sketch != shownSketch) {
                QVERIFY2(showsSketch(w, out.sketch), qPrintable(state));
                shownSketch = out.sketch;
            }
            standards << input.standard;
            const QString svg = u":/fasteners/washer_sketch%1.svg"_s.arg(out.sketch);
            // The SVG text is passed as a function, not as a string, which leaves to measureShown
            // whether and when to read it.
            clear.measureShown(svg, [&] { return sketch_lines::resourceText(svg); }, labels, state, input.size);
        }
        // Every standard's labels were measured, at every size of its own.
        QCOMPARE(standards.size(), kWasherStandards);
        // At least one measurement is required, so an empty loop cannot pass.
        QVERIFY(clear.measured() > 0);
        QVERIFY2(clear.allClear(), "captions on lines, told above");
    }

    void quickReleaseSetUp()
    {
        QWidget* w = open(kWindow);
        // Standard 6 changes the size caption and the list width, hides the class and execution
        // lists and offers only two grades.
        clickStandard(w, 6);
        QCOMPARE(sizeLabel(w)->text(), u"Диаметр вала"_s);
        QCOMPARE(sizeList(w)->width(), tw(1760));
        QVERIFY(!accuracyList(w)->isVisibleTo(w));
        QVERIFY(!executionList(w)->isVisibleTo(w));
        QCOMPARE(entries(gradeList(w)), QStringList({ "65Г", "БрКМц3-1" }));
        clickStandard(w, 0);
        // Choosing plain washers again restores their size caption and the narrower list.
        QCOMPARE(sizeLabel(w)->text(), u"Диаметр стержня"_s);
        QCOMPARE(sizeList(w)->width(), tw(855));
    }

    void springThenTabHidesType()
    {
        QWidget* w = open(kWindow);
        // Spring washers show the type list and its caption, opening on "Нормальные".
        clickStandard(w, 3);
        QVERIFY(typeList(w)->isVisibleTo(w));
        QVERIFY(typeLabel(w)->isVisibleTo(w));
        QCOMPARE(typeList(w)->currentText(), u"Нормальные"_s);
        // A tab standard hides both again, shows the execution list and hides the class list.
        clickStandard(w, 8);
        QVERIFY(!typeList(w)->isVisibleTo(w));
        QVERIFY(!typeLabel(w)->isVisibleTo(w));
        QVERIFY(executionList(w)->isVisibleTo(w));
        QVERIFY(!accuracyList(w)->isVisibleTo(w));
    }

    // The count typed or pasted; plain washers "10", class A.
    void countTypedOrPasted_data()
    {
        // Each row says whether the count is pasted, what text it gets and which mass should
        // follow at size 10, class A.
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("mass");
        // A count of 1 gives 0,003573, one thousandth of the 3,573 that the default count of 1000
        // gives.
        QTest::newRow("one") << false << "1"
                             << "0,003573";
        QTest::newRow("empty") << false << ""
                               << "";
        QTest::newRow("zero") << false << "0"
                              << "0";
        // Typed characters other than digits are refused. "1x0-0,0" therefore leaves "1000", and
        // the mass stays 3,573.
        QTest::newRow("letters kept out") << false << "1x0-0,0"
                                          << "3,573";
        // Pasted text is not filtered the same way. Text that reads as no number, and a negative
        // count, leave the mass empty.
        QTest::newRow("pasted no number") << true << "12a"
                                          << "";
        QTest::newRow("pasted negative") << true << "-3"
                                         << "";
    }
    void countTypedOrPasted()
    {
        QFETCH(bool, pasted);
        QFETCH(QString, text);
        QFETCH(QString, mass);
        QWidget* w = open(kWindow);
        pickEntry(sizeList(w), u"10"_s);
        if (pasted) {
            testing_support::pasteText(count(w), text);
        } else {
            // Four Backspaces remove the default "1000" before the row's text is typed.
            backspace(count(w), 4);
            typeKeys(count(w), text);
        }
        QCOMPARE(massResult(w)->text(), mass);
        // The designation is checked to stay the same whatever the count holds.
        QCOMPARE(designationResult(w)->text(), u"Шайба A.10.01.08 ГОСТ 11371-78"_s);
    }

    // Lists take no typed characters but Backspace; a text shortened to no
    // entry computes nothing, one that reads as an entry chooses it.
    void listTextsEdited_data()
    {
        // Each row gives which list is edited, how many characters Backspace removes, whether
        // labels remain, and the expected designation and mass.
        QTest::addColumn<int>("list"); // its place in choiceLists
        QTest::addColumn<int>("deleted");
        QTest::addColumn<bool>("labels");
        QTest::addColumn<QString>("designation");
        QTest::addColumn<QString>("mass");
        QTest::newRow("size to no entry") << 0 << 1 << false << ""
                                          << "";
        QTest::newRow("grade to no entry") << 3 << 1 << true << ""
                                           << "";
        QTest::newRow("execution emptied") << 1 << 1 << false << ""
                                           << "";
        QTest::newRow("class emptied") << 2 << 1 << false << ""
                                       << "";
    }
    void listTextsEdited()
    {
        QFETCH(int, list);
        QFETCH(int, deleted);
        QFETCH(bool, labels);
        QFETCH(QString, designation);
        QFETCH(QString, mass);
        QWidget* w = open(kWindow);
        // Grade Л63, execution 2 and size 10 set every list to a text that one Backspace turns
        // into no entry. For example, size "10" becomes "1", which execution 2, with sizes from
        // "5", does not offer.
        pickEntry(gradeList(w), u"Л63"_s);
        pickEntry(executionList(w), u"2"_s);
        pickEntry(sizeList(w), u"10"_s);
        QComboBox* edited = choiceLists(w)[list];
        typeKeys(edited, u"5"_s);
        // The mass is unchanged after "5" is typed, which proves the typed character was refused.
        QCOMPARE(massResult(w)->text(), u"3,566"_s);
        backspace(edited, deleted);
        // Only the grade row keeps the dimension labels, since the labels still have a valid size
        // to show.
        QCOMPARE(!shownMarks(w).isEmpty(), labels);
        QCOMPARE(designationResult(w)->text(), designation);
        QCOMPARE(massResult(w)->text(), mass);
    }

    void sizeShortenedToAnotherEntry()
    {
        QWidget* w = open(kWindow);
        pickEntry(sizeList(w), u"12"_s);
        // "12" shortened to "1" reads as the first entry. It is chosen, and the results equal
        // those of the opening state.
        backspace(sizeList(w), 1);
        QCOMPARE(sizeList(w)->currentIndex(), 0);
        QCOMPARE(designationResult(w)->text(), u"Шайба A.1.01.08 ГОСТ 11371-78"_s);
        QCOMPARE(massResult(w)->text(), u"0,02042"_s);
    }

    void emptyMassIsNotSent()
    {
        QWidget* w = open(kWindow);
        // Clearing the count leaves no mass to send.
        backspace(count(w), 4);
        QVERIFY(massResult(w)->text().isEmpty());
        // Messages are drained here so that only the one caused by the double-click is compared.
        testing_support::takeMessages();
        // Double-clicking an empty mass gives the message asking for a calculation first, and
        // nothing else.
        QTest::mouseDClick(massResult(w), Qt::LeftButton, Qt::NoModifier, massResult(w)->rect().center());
        QCOMPARE(testing_support::takeMessageTexts(), QStringList({ "выполните сначала расчет!" }));
    }

    // A page that went into a file is reported with the file, never as sent
    // to the printer (no printer here); the window looks as before
    // whatever came of it.
    void printing_data()
    {
        // The file path is filled into %1 of each message.
        QTest::addColumn<QString>("outcome");
        // %1 stands for the file.
        QTest::addColumn<QString>("message");
        QTest::newRow("cancelled") << "cancelled" << "печать отменена: эскиз не напечатан";
        QTest::newRow("file cannot be written") << "failed" << "не удалось записать эскиз в файл %1";
        QTest::newRow("written into a file") << "printed" << "эскиз записан в файл %1";
    }
    void printing()
    {
        QFETCH(QString, outcome);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // The "failed" row points into a subdirectory, "none", that does not exist inside the
        // fresh temporary directory, so the PDF cannot be written there.
        const QString file = outcome == u"failed"_s ? dir.path() + u"/none/sketch.pdf"_s
                                                                 : dir.path() + u"/sketch.pdf"_s;
        // The hook stands in for the print dialog. It sends the page to the row's PDF file and
        // returns false only for the "cancelled" row.
        setPrintDialogHook([&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            return outcome != u"cancelled"_s;
        });
        QWidget* w = open(kWindow);
        pickEntry(sizeList(w), u"10"_s);
        // The choice state and window size are saved so that printing can be shown to change
        // neither.
        const QStringList before = choiceState(w);
        const QSize size = w->size();
        // Messages are drained here so that exactly one message, from printing, is counted.
        testing_support::takeMessages();
        click(printButton(w));
        const QList<ShownMessage> messages = testing_support::takeMessages();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].text, message.arg(file));
        // A non-empty file must exist only in the "printed" row. QFile reports size 0 for a file
        // that does not exist.
        QCOMPARE(QFile(file).size() > 0, outcome == u"printed"_s);
        QCOMPARE(choiceState(w), before);
        QCOMPARE(w->size(), size);
        // The window background must still have this colour after printing, whatever its outcome.
        QCOMPARE(w->palette().color(QPalette::Window), QColor(250, 255, 250));
    }
};

} // namespace washers_window_test

using washers_window_test::WashersWindowTest;
LARBEN_TEST_MAIN(WashersWindowTest)
#include "test_washers_window.moc"
