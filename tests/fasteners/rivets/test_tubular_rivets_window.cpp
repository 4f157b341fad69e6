// The tubular rivets window as its user meets it: the opening state, what
// each choice resets, the executions and drawings of the countersunk head,
// the walls by material, and the inputs that leave no mass.
#include "tests/fasteners/rivets/tubular_rivets_controls.h"

using namespace Qt::StringLiterals;

namespace tubular_rivets_window_test {

using namespace tubular_rivets_controls;
using testing_support::clickEntry;
using testing_support::pasteText;
using testing_support::pickEntry;
using testing_support::typeKeys;

// H, ф d, ф D, L, s and the angle when shown.
QStringList tubularDrawingLabels(QWidget* w)
{
    return labelTexts({ height(w), rodDiameter(w), headDiameter(w), rivetLength(w), wallThickness(w) }, angle(w));
}

QWidget* freshTubular() { return openAfresh(kWindow); }

class TestTubularRivetsWindow : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { testing_support::closeAllWindows(); }
    void opening();
    void clicksGiveTheResults_data();
    void clicksGiveTheResults();
    void countersunkExecutions();
    void headByNumberOrPicture_data();
    void headByNumberOrPicture();
    void chosenHeadAgainKeepsTheChoice();
    void eachChoiceResetsItsLists();
    void groupShortenedLeavesNoMass();
    void emptyOrPastedCount();
};

void TestTubularRivetsWindow::opening()
{
    QWidget* w = freshTubular();
    QVERIFY(headOption(w, 0)->isChecked());
    // Head 0 offers 16 diameters; the current "1,0" is written "1" in the designation checked
    // last.
    QCOMPARE(items(diameters(w)).size(), 16);
    QCOMPARE(current(diameters(w)), u"1,0"_s);
    // At diameter 1,0 there are seven groups, starting with 01; eachChoiceResetsItsLists shows
    // diameter 2,0 offering twelve.
    QCOMPARE(items(materialGroup(w)), QStringList({ "01", "03", "04", "21", "32", "33", "23" }));
    QCOMPARE(materialGroup(w)->currentText(), u"01"_s);
    QCOMPARE(groupGrade(w)->text(), u"08 кп, 10, 10 кп"_s);
    QCOMPARE(groupKind(w)->text(), u"Углеродистые стали"_s);
    QCOMPARE(items(executions(w)), QStringList({ "1", "2" }));
    QCOMPARE(current(executions(w)), u"1"_s);
    QCOMPARE(items(walls(w)), QStringList({ "0,1", "0,2" }));
    QCOMPARE(current(walls(w)), u"0,1"_s);
    QCOMPARE(items(lengths(w)), QStringList({ "2", "2,5", "3", "4", "5", "6" }));
    QCOMPARE(current(lengths(w)), u"2"_s);
    QCOMPARE(count(w)->text(), u"1000"_s);
    // The labels read H 0,3, ф d 1, ф D 2, L 2 and s 0,1, with no angle shown for head 0.
    QCOMPARE(tubularDrawingLabels(w), QStringList({ "0,3", "ф1", "ф2", "2", "0,1" }));
    QVERIFY(showsDrawing(drawing(w), u"tubular_rivet12638_1"_s));
    QCOMPARE(massResult(w)->text(), u"0,0069"_s);
    // With execution 1 the designation has no execution prefix: d 1, length 2 and group 01 give "1
    // х 2.01".
    QCOMPARE(designation(w)->text(), u"Заклепка 1 х 2.01 ГОСТ 12638-80"_s);
}

void TestTubularRivetsWindow::clicksGiveTheResults_data()
{
    QTest::addColumn<int>("head"); // 0 for 12638-80
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("execution");
    QTest::addColumn<QString>("wall");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QString>("designation");
    QTest::addColumn<QString>("mass");
    // Execution 2 puts "2." before the diameter: the opening's sizes give "2.1 х 2.01" and a mass
    // of 0,0065 against 0,0069.
    QTest::newRow("12638 execution 2") << 0 << "1,0" << "01" << "2" << "0,1" << "2"
                                       << QStringList { "0,3", "ф1", "ф2", "2", "0,1" }
                                       << "Заклепка 2.1 х 2.01 ГОСТ 12638-80" << "0,0065";
    // A fractional length keeps its comma in the designation, so 2,5 with group 01 becomes
    // "2,5.01".
    QTest::newRow("12639 d 3, L 2,5") << 1 << "3,0" << "01" << "1" << "0,3" << "2,5"
                                      << QStringList { "0,3", "ф3", "ф5", "2,5", "0,3" }
                                      << "Заклепка 3 х 2,5.01 ГОСТ 12639-80" << "0,086";
    // The three executions of head 2 at d 4 differ in H, ф D and the angle. Executions 1 and 3
    // show 0,8, ф5 and 90°, execution 2 shows 0,5, ф6 and 120°, and the designation gains "2." or
    // "3." for executions 2 and 3 only.
    QTest::newRow("12640 d 4, execution 1") << 2 << "4,0" << "01" << "1" << "0,5" << "3"
                                            << QStringList { "0,8", "ф4", "ф5", "3", "0,5", "90°" }
                                            << "Заклепка 4 х 3.01 ГОСТ 12640-80" << "0,193";
    QTest::newRow("12640 d 4, execution 2") << 2 << "4,0" << "01" << "2" << "0,5" << "3"
                                            << QStringList { "0,5", "ф4", "ф6", "3", "0,5", "120°" }
                                            << "Заклепка 2.4 х 3.01 ГОСТ 12640-80" << "0,208";
    QTest::newRow("12640 d 4, execution 3") << 2 << "4,0" << "01" << "3" << "0,5" << "3"
                                            << QStringList { "0,8", "ф4", "ф5", "3", "0,5", "90°" }
                                            << "Заклепка 3.4 х 3.01 ГОСТ 12640-80" << "0,169";
    // Diameter "20,0" is written "20" in the designation.
    QTest::newRow("12638 d 20") << 0 << "20,0" << "01" << "1" << "1,5" << "26"
                                << QStringList { "2,5", "ф20", "ф26", "26", "1,5" }
                                << "Заклепка 20 х 26.01 ГОСТ 12638-80" << "21,7";
}

void TestTubularRivetsWindow::clicksGiveTheResults()
{
    QFETCH(int, head);
    QFETCH(QString, d);
    QFETCH(QString, code);
    QFETCH(QString, execution);
    QFETCH(QString, wall);
    QFETCH(QString, length);
    QFETCH(QStringList, labels);
    QWidget* w = freshTubular();
    // The clicks run head, diameter, group, execution, wall, length, each coming before the
    // choices it resets. A diameter resets group, wall and length, a group resets the wall and an
    // execution resets the length, as eachChoiceResetsItsLists checks.
    click(headOption(w, head));
    clickEntry(diameters(w), d);
    pickEntry(materialGroup(w), code);
    clickEntry(executions(w), execution);
    clickEntry(walls(w), wall);
    clickEntry(lengths(w), length);
    QCOMPARE(tubularDrawingLabels(w), labels);
    QTEST(designation(w)->text(), "designation");
    QTEST(massResult(w)->text(), "mass");
}

void TestTubularRivetsWindow::countersunkExecutions()
{
    QWidget* w = freshTubular();
    // At the default diameter 1,0, head 2 offers only executions 1 and 3 and no length 2,5;
    // diameter 2,5 keeps that pair.
    click(headOption(w, 2));
    QCOMPARE(items(executions(w)), QStringList({ "1", "3" }));
    QVERIFY(!items(lengths(w)).contains(u"2,5"_s));
    clickEntry(diameters(w), u"2,5"_s);
    QCOMPARE(items(executions(w)), QStringList({ "1", "3" }));
    clickEntry(executions(w), u"3"_s);
    // Execution 3 has a drawing of its own.
    QVERIFY(showsDrawing(drawing(w), u"tubular_rivet12640_3"_s));
    clickEntry(diameters(w), u"3,0"_s);
    // From diameter 3,0, execution 2 joins the list and the choice falls back to 1.
    QCOMPARE(items(executions(w)), QStringList({ "1", "2", "3" }));
    QCOMPARE(current(executions(w)), u"1"_s);
    QVERIFY(showsDrawing(drawing(w), u"tubular_rivet12640_1"_s));
    clickEntry(executions(w), u"2"_s);
    // Execution 2 keeps the execution 1 drawing and is told apart only by its 120° angle.
    QVERIFY(showsDrawing(drawing(w), u"tubular_rivet12640_1"_s));
    QCOMPARE(angle(w)->text(), u"120°"_s);
}

void TestTubularRivetsWindow::headByNumberOrPicture_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("option") << "option";
    QTest::newRow("number label") << "number";
    QTest::newRow("small picture") << "picture";
}

void TestTubularRivetsWindow::headByNumberOrPicture()
{
    QFETCH(QString, control);
    QWidget* w = freshTubular();
    const int flat = 1; // 12639-80
    // Head 1 leaves 13 diameters and the single wall 0,1 and hides the angle. It keeps d 1, length
    // 2 and group 01, so only the standard in the designation changes.
    click(headControl(control, headOption(w, flat), headNumber(w, flat), headPicture(w, flat)));
    QVERIFY(headOption(w, flat)->isChecked());
    QCOMPARE(items(diameters(w)).size(), 13);
    QVERIFY(showsDrawing(drawing(w), u"tubular_rivet12639_1"_s));
    QVERIFY(!angle(w)->isVisibleTo(w));
    QCOMPARE(items(walls(w)), QStringList({ "0,1" }));
    QCOMPARE(designation(w)->text(), u"Заклепка 1 х 2.01 ГОСТ 12639-80"_s);
}

void TestTubularRivetsWindow::chosenHeadAgainKeepsTheChoice()
{
    // 12640 with d above 2,5 keeps its execution "2" and its list.
    QWidget* w = freshTubular();
    click(headOption(w, 2));
    clickEntry(diameters(w), u"6,0"_s);
    clickEntry(executions(w), u"2"_s);
    clickEntry(lengths(w), u"10"_s);
    // Clicking the picture, number and option of head 2 must not rebuild the execution list or
    // move d 6,0, length 10 or the 120° angle of execution 2.
    for (QWidget* head : QList<QWidget*> { headPicture(w, 2), headNumber(w, 2), headOption(w, 2) })
        click(head);
    QCOMPARE(items(executions(w)), QStringList({ "1", "2", "3" }));
    QCOMPARE(current(executions(w)), u"2"_s);
    QCOMPARE(angle(w)->text(), u"120°"_s);
    QCOMPARE(current(diameters(w)), u"6,0"_s);
    QCOMPARE(current(lengths(w)), u"10"_s);
}

void TestTubularRivetsWindow::eachChoiceResetsItsLists()
{
    QWidget* w = freshTubular();
    // Diameter 2,0 widens the groups to 12 and gives walls 0,2, 0,25 and 0,3, so wall 0,3 and
    // length 10 are chosen after it.
    clickEntry(diameters(w), u"2,0"_s);
    QCOMPARE(materialGroup(w)->count(), 12);
    QCOMPARE(items(walls(w)), QStringList({ "0,2", "0,25", "0,3" }));
    clickEntry(executions(w), u"2"_s);
    clickEntry(walls(w), u"0,3"_s);
    clickEntry(lengths(w), u"10"_s);
    // A new group resets the wall only.
    pickEntry(materialGroup(w), u"31"_s);
    QCOMPARE(groupGrade(w)->text(), u"АМг5П"_s);
    // Group 31 leaves only wall 0,3, the one already chosen.
    QCOMPARE(items(walls(w)), QStringList({ "0,3" }));
    QCOMPARE(current(lengths(w)), u"10"_s);
    QCOMPARE(current(executions(w)), u"2"_s);
    // A new execution resets the length only.
    clickEntry(executions(w), u"1"_s);
    QCOMPARE(current(lengths(w)), u"2"_s);
    QCOMPARE(materialGroup(w)->currentText(), u"31"_s);
    // A new diameter brings back group 01 and the first wall and length;
    // the execution of 12638 stays.
    clickEntry(executions(w), u"2"_s);
    clickEntry(diameters(w), u"1,8"_s);
    QCOMPARE(materialGroup(w)->count(), 7);
    QCOMPARE(materialGroup(w)->currentText(), u"01"_s);
    QCOMPARE(current(executions(w)), u"2"_s);
    QCOMPARE(current(walls(w)), u"0,15"_s);
    // Execution 2, diameter 1,8, length back at 2 and group 01 give "2.1,8 х 2.01".
    QCOMPARE(designation(w)->text(), u"Заклепка 2.1,8 х 2.01 ГОСТ 12638-80"_s);
}

void TestTubularRivetsWindow::groupShortenedLeavesNoMass()
{
    QWidget* w = freshTubular();
    // Done in the opening state, so the group shortened is 01.
    shortenGroup(materialGroup(w));
    // No such group: no designation, grade, kind or mass.
    QVERIFY(massResult(w)->text().isEmpty());
    QVERIFY(designation(w)->text().isEmpty());
    QVERIFY(groupGrade(w)->text().isEmpty());
    QVERIFY(groupKind(w)->text().isEmpty());
    // Choosing a wall still updates the s label to 0,2, while the mass and designation stay empty.
    clickEntry(walls(w), u"0,2"_s);
    QVERIFY(massResult(w)->text().isEmpty());
    QVERIFY(designation(w)->text().isEmpty());
    QCOMPARE(wallThickness(w)->text(), u"0,2"_s);
}

void TestTubularRivetsWindow::emptyOrPastedCount()
{
    // The designation follows every choice, with or without a count.
    QWidget* w = freshTubular();
    // An empty count clears the mass but not the designation, which follows length 5.
    setCount(count(w), QString());
    QVERIFY(massResult(w)->text().isEmpty());
    clickEntry(lengths(w), u"5"_s);
    QCOMPARE(designation(w)->text(), u"Заклепка 1 х 5.01 ГОСТ 12638-80"_s);
    // The pasted word "ten" is no number, so the mass stays empty while length 6 is still taken.
    pasteText(count(w), u"ten"_s);
    clickEntry(lengths(w), u"6"_s);
    QCOMPARE(designation(w)->text(), u"Заклепка 1 х 6.01 ГОСТ 12638-80"_s);
    QVERIFY(massResult(w)->text().isEmpty());
    // Count "0" is a valid number and gives the mass "0", not an empty field.
    setCount(count(w), u"0"_s);
    QCOMPARE(massResult(w)->text(), u"0"_s);
}

} // namespace tubular_rivets_window_test

using tubular_rivets_window_test::TestTubularRivetsWindow;
LARBEN_TEST_MAIN(TestTubularRivetsWindow)
#include "test_tubular_rivets_window.moc"
