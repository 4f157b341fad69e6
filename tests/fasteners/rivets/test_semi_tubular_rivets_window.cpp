// The semi-tubular rivets window as its user meets it: the opening state,
// head types, diameters, executions and lengths chosen with the mouse, the
// drawing and angle of each execution, and the inputs that leave no mass.
#include "tests/fasteners/rivets/semi_tubular_rivets_controls.h"

using namespace Qt::StringLiterals;

namespace semi_tubular_rivets_window_test {

using namespace semi_tubular_rivets_controls;
using testing_support::clickEntry;
using testing_support::pasteText;
using testing_support::pickEntry;
using testing_support::typeKeys;

// H, ф d1, ф d, l, ф D, L and the angle when shown.
QStringList drawingLabels(QWidget* w)
{
    // labelTexts takes the six drawing labels in this order and the angle label; in the data rows
    // the angle appears as a seventh entry only for 12643, where it is shown.
    return labelTexts(
        { height(w), holeDiameter(w), rodDiameter(w), holeDepth(w), headDiameter(w), rivetLength(w) }, angle(w));
}

// Opens the window anew; cleanup closes every window after each test, so each test starts from the
// opening state.
QWidget* fresh() { return openAfresh(kWindow); }

class TestSemiTubularRivetsWindow : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { testing_support::closeAllWindows(); }
    void opening();
    void clicksGiveTheResults_data();
    void clicksGiveTheResults();
    void executionDrawingsAndAngles();
    void headByNumberOrPicture_data();
    void headByNumberOrPicture();
    void chosenHeadAgainKeepsTheChoice();
    void newDiameterGoesBackToExecutionOne();
    void groupShortenedLeavesNoMass();
    void pastedCountLeavesNoMass();
};

void TestSemiTubularRivetsWindow::opening()
{
    QWidget* w = fresh();
    QVERIFY(headOption(w, 0)->isChecked());
    // The first head offers 12 diameters; 12643 offers 13, as headByNumberOrPicture checks.
    QCOMPARE(items(diameters(w)).size(), 12);
    QCOMPARE(current(diameters(w)), u"1,0"_s);
    QCOMPARE(items(executions(w)), QStringList({ "1" }));
    // With the opening diameter 1,0 there is one execution and lengths 2 to 6, and the first
    // length is chosen.
    QCOMPARE(items(lengths(w)), QStringList({ "2", "3", "4", "5", "6" }));
    QCOMPARE(current(lengths(w)), u"2"_s);
    QCOMPARE(materialGroup(w)->currentText(), u"01"_s);
    QCOMPARE(groupGrade(w)->text(), u"08 кп, 10, 10 кп"_s);
    QCOMPARE(groupKind(w)->text(), u"Углеродистые стали"_s);
    QCOMPARE(drawingLabels(w), QStringList({ "0,4", "ф0,6", "ф1", "1", "ф2", "2" }));
    QVERIFY(showsDrawing(drawing(w), u"semi_tubular_rivet12641"_s));
    QCOMPARE(designation(w)->text(), u"Заклепка 1 x 2.01 ГОСТ 12641-80"_s);
    QCOMPARE(massResult(w)->text(), u"0,015"_s);
}

void TestSemiTubularRivetsWindow::clicksGiveTheResults_data()
{
    // The head is the index of its option: 0 for 12641-80, 1 for 12642-80 and 2 for 12643-80, as
    // the drawing names in the other tests show.
    QTest::addColumn<int>("head"); // 0 for 12641-80
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("execution");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("pieces");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QString>("designation");
    QTest::addColumn<QString>("mass");
    QTest::newRow("12641 d 2,5, L 10") << 0 << "2,5" << "1" << "10" << "01" << "1000"
                                       << QStringList { "1", "ф1,6", "ф2,5", "2,5", "ф5", "10" }
                                       << "Заклепка 2,5 x 10.01 ГОСТ 12641-80" << "0,422";
    // Same geometry and labels as the row above; only group 23 raises the mass from 0,422 to
    // 0,476.
    QTest::newRow("the same in Л96") << 0 << "2,5" << "1" << "10" << "23" << "1000"
                                     << QStringList { "1", "ф1,6", "ф2,5", "2,5", "ф5", "10" }
                                     << "Заклепка 2,5 x 10.23 ГОСТ 12641-80" << "0,476";
    QTest::newRow("12642 execution 2, 250 pieces")
        << 1 << "3,0" << "2" << "8" << "32" << "250" << QStringList { "0,9", "ф2", "ф3", "2,5", "ф6", "8" }
        << "Заклепка 2.3 x 8.32 ГОСТ 12642-80" << "0,169";
    QTest::newRow("12643 execution 2") << 2 << "4,0" << "2" << "20" << "21" << "1000"
                                       << QStringList { "1,2", "ф2,8", "ф4", "4", "ф8", "20", "120°" }
                                       << "Заклепка 2.4 x 20.21 ГОСТ 12643-80" << "2,08";
    QTest::newRow("12643 d 10,0, 5000 pieces")
        << 2 << "10,0" << "1" << "65" << "01" << "5000"
        << QStringList { "4,8", "ф8", "ф10", "8", "ф17", "65", "90°" } << "Заклепка 10 x 65.01 ГОСТ 12643-80" << "210";
    // With one piece the mass falls below 0,001 and keeps five decimals.
    QTest::newRow("one piece") << 0 << "1,0" << "1" << "2" << "01" << "1"
                               << QStringList { "0,4", "ф0,6", "ф1", "1", "ф2", "2" }
                               << "Заклепка 1 x 2.01 ГОСТ 12641-80" << "0,00002";
}

void TestSemiTubularRivetsWindow::clicksGiveTheResults()
{
    QFETCH(int, head);
    QFETCH(QString, d);
    QFETCH(QString, execution);
    QFETCH(QString, length);
    QFETCH(QString, code);
    QFETCH(QString, pieces);
    QFETCH(QStringList, labels);
    QWidget* w = fresh();
    // The order matters: a new diameter resets the execution and the length (see
    // newDiameterGoesBackToExecutionOne), so both are clicked only after the diameter.
    click(headOption(w, head));
    clickEntry(diameters(w), d);
    clickEntry(executions(w), execution);
    clickEntry(lengths(w), length);
    pickEntry(materialGroup(w), code);
    setCount(count(w), pieces);
    QCOMPARE(drawingLabels(w), labels);
    // QTEST fetches the designation and mass columns itself, so they need no QFETCH.
    QTEST(designation(w)->text(), "designation");
    QTEST(massResult(w)->text(), "mass");
}

void TestSemiTubularRivetsWindow::executionDrawingsAndAngles()
{
    QWidget* w = fresh();
    click(headOption(w, 1));
    clickEntry(diameters(w), u"8,0"_s);
    QCOMPARE(items(executions(w)), QStringList({ "1", "2" }));
    // 12642 hides the angle label in both executions.
    QVERIFY(!angle(w)->isVisibleTo(w));
    clickEntry(lengths(w), u"30"_s);
    clickEntry(executions(w), u"2"_s);
    QVERIFY(showsDrawing(drawing(w), u"semi_tubular_rivet12642_2"_s));
    // A new execution keeps the diameter and the length.
    QCOMPARE(current(lengths(w)), u"30"_s);
    // Execution 2 at d 8,0 writes "2.8" before the length and group.
    QCOMPARE(designation(w)->text(), u"Заклепка 2.8 x 30.01 ГОСТ 12642-80"_s);
    clickEntry(executions(w), u"1"_s);
    QVERIFY(showsDrawing(drawing(w), u"semi_tubular_rivet12642_1"_s));

    click(headOption(w, 2));
    QVERIFY(showsDrawing(drawing(w), u"semi_tubular_rivet12643"_s));
    // 12643 shows the angle: 90° for execution 1 and 120° for execution 2.
    QVERIFY(angle(w)->isVisibleTo(w));
    QCOMPARE(angle(w)->text(), u"90°"_s);
    clickEntry(diameters(w), u"2,0"_s);
    clickEntry(executions(w), u"2"_s);
    QCOMPARE(angle(w)->text(), u"120°"_s);
    clickEntry(executions(w), u"1"_s);
    QCOMPARE(angle(w)->text(), u"90°"_s);
}

void TestSemiTubularRivetsWindow::headByNumberOrPicture_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("option") << "option";
    QTest::newRow("number label") << "number";
    QTest::newRow("small picture") << "picture";
}

void TestSemiTubularRivetsWindow::headByNumberOrPicture()
{
    QFETCH(QString, control);
    QWidget* w = fresh();
    const int countersunk = 2; // 12643-80
    // headControl picks one of the three widgets by the row's name, so the same head is chosen
    // through its option, its number label or its small picture.
    click(headControl(control, headOption(w, countersunk), headNumber(w, countersunk), headPicture(w, countersunk)));
    QVERIFY(headOption(w, countersunk)->isChecked());
    // After the switch the lists follow the new head: 13 diameters, length 3 chosen first and a 1
    // x 3 designation.
    QCOMPARE(items(diameters(w)).size(), 13);
    QCOMPARE(current(lengths(w)), u"3"_s);
    QVERIFY(showsDrawing(drawing(w), u"semi_tubular_rivet12643"_s));
    QCOMPARE(designation(w)->text(), u"Заклепка 1 x 3.01 ГОСТ 12643-80"_s);
}

void TestSemiTubularRivetsWindow::chosenHeadAgainKeepsTheChoice()
{
    // The flat head in execution 2 keeps its drawing with the rounded rim
    // when its picture or number is clicked again.
    QWidget* w = fresh();
    click(headOption(w, 1));
    clickEntry(diameters(w), u"5,0"_s);
    clickEntry(executions(w), u"2"_s);
    clickEntry(lengths(w), u"12"_s);
    // Clicking the head that is already chosen, through any of its three controls, must leave the
    // diameter, execution, length and drawing as they were.
    for (QWidget* head : QList<QWidget*> { headPicture(w, 1), headNumber(w, 1), headOption(w, 1) })
        click(head);
    QVERIFY(showsDrawing(drawing(w), u"semi_tubular_rivet12642_2"_s));
    QCOMPARE(current(diameters(w)), u"5,0"_s);
    QCOMPARE(current(executions(w)), u"2"_s);
    QCOMPARE(current(lengths(w)), u"12"_s);
}

void TestSemiTubularRivetsWindow::newDiameterGoesBackToExecutionOne()
{
    QWidget* w = fresh();
    pickEntry(materialGroup(w), u"41"_s);
    clickEntry(diameters(w), u"4,0"_s);
    clickEntry(executions(w), u"2"_s);
    clickEntry(lengths(w), u"20"_s);
    clickEntry(diameters(w), u"8,0"_s);
    // 12641 at d 8,0 offers only execution 1, and the length goes back to 10.
    QCOMPARE(items(executions(w)), QStringList({ "1" }));
    QCOMPARE(current(lengths(w)), u"10"_s);
    // The material group survives the diameter change.
    QCOMPARE(materialGroup(w)->currentText(), u"41"_s);
    QCOMPARE(designation(w)->text(), u"Заклепка 8 x 10.41 ГОСТ 12641-80"_s);
}

void TestSemiTubularRivetsWindow::groupShortenedLeavesNoMass()
{
    QWidget* w = fresh();
    shortenGroup(materialGroup(w));
    // "00" cut to "0", no such group: no designation, grade, kind or mass.
    QVERIFY(massResult(w)->text().isEmpty());
    QVERIFY(designation(w)->text().isEmpty());
    // Changing the length afterwards brings neither the designation nor the mass back.
    clickEntry(lengths(w), u"6"_s);
    QVERIFY(massResult(w)->text().isEmpty());
    QVERIFY(designation(w)->text().isEmpty());
    // The group's grade and kind labels are cleared too.
    QVERIFY(groupGrade(w)->text().isEmpty());
    QVERIFY(groupKind(w)->text().isEmpty());
}

void TestSemiTubularRivetsWindow::pastedCountLeavesNoMass()
{
    QWidget* w = fresh();
    // "1e3" gives no mass, although it reads as 1000 in scientific notation.
    pasteText(count(w), u"1e3"_s);
    QVERIFY(massResult(w)->text().isEmpty());
    clickEntry(lengths(w), u"4"_s);
    // The designation still follows the new length without a usable count.
    QCOMPARE(designation(w)->text(), u"Заклепка 1 x 4.01 ГОСТ 12641-80"_s);
    QVERIFY(massResult(w)->text().isEmpty());
    // An empty count also leaves no mass.
    setCount(count(w), QString());
    QVERIFY(massResult(w)->text().isEmpty());
    typeKeys(count(w), u"1000"_s);
    // Typing 1000 gives the mass of 1 x 4, 0,027, against 0,015 for the opening 1 x 2.
    QCOMPARE(massResult(w)->text(), u"0,027"_s);
}

} // namespace semi_tubular_rivets_window_test

using semi_tubular_rivets_window_test::TestSemiTubularRivetsWindow;
LARBEN_TEST_MAIN(TestSemiTubularRivetsWindow)
#include "test_semi_tubular_rivets_window.moc"
