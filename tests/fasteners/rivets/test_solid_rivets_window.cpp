// The solid rivets window as its user meets it: the opening state, head
// types chosen by option, number and picture, the lists and the results
// after clicks, typed counts and groups picked from the opened list, and
// the inputs that leave no mass.
#include "common/ui/twips_ui.h"
#include "tests/fasteners/rivets/solid_rivets_controls.h"

using namespace Qt::StringLiterals;

namespace solid_rivets_window_test {

using namespace solid_rivets_controls;
using testing_support::clickEntry;
using testing_support::pasteText;
using testing_support::pickEntry;
using testing_support::typeKeys;

// "number=text" of every drawing label shown, numbered from 1.
QStringList shownLabels(QWidget* w)
{
    QStringList shown;
    // Six drawing labels are read by index 0 to 5, and any label hidden for the current head is
    // skipped. The list therefore records which labels the head shows as well as their texts: in
    // the opening state labels 1 and 4 are hidden, leaving 2, 3, 5 and 6.
    for (int i = 0; i < 6; ++i) {
        const QLabel* l = dimension(w, i);
        if (l->isVisibleTo(w))
            shown << u"%1=%2"_s.arg(i + 1).arg(l->text());
    }
    return shown;
}

// Every test starts from freshSolid, and cleanup closes all windows after each test, so the
// opening state checked below is the one every test begins from.
QWidget* freshSolid() { return openAfresh(kWindow); }

class TestSolidRivetsWindow : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { testing_support::closeAllWindows(); }
    void opening();
    void clicksGiveTheMass_data();
    void clicksGiveTheMass();
    void headByNumberOrPicture_data();
    void headByNumberOrPicture();
    void flatHeadMovesTheLengthLabel();
    void chosenHeadAgainKeepsTheChoice();
    void newDiameterStartsAtTheShortestLength();
    void groupShortenedLeavesNoMass();
    void pastedCountLeavesNoMass();
    void emptyCountEmptiesTheMassOnly();
};

void TestSolidRivetsWindow::opening()
{
    QWidget* w = freshSolid();
    QVERIFY(headOption(w, 0)->isChecked());
    QCOMPARE(current(diameters(w)), u"1"_s);
    QCOMPARE(items(lengths(w)), QStringList({ "2", "3", "4", "5", "6", "7", "8" }));
    QCOMPARE(current(lengths(w)), u"2"_s);
    QCOMPARE(materialGroup(w)->currentText(), u"00"_s);
    QCOMPARE(groupGrade(w)->text(), u"Ст 2"_s);
    QCOMPARE(groupKind(w)->text(), u"Углеродистые стали"_s);
    QCOMPARE(count(w)->text(), u"1000"_s);
    // Head 0 hides labels 1 and 4; label 3 shows the diameter as ф1 and label 6 the length 2.
    QCOMPARE(shownLabels(w), QStringList({ "2=0,6", "3=ф1", "5=ф1,8", "6=2" }));
    // The designation is written d x L.code, so d 1, length 2 and group 00 give "1 x 2.00", and d
    // 10, L 50, group 31 below give "10 x 50.31"; a diameter such as 1,2 keeps its comma there.
    QCOMPARE(designation(w)->text(), u"Заклепка 1 x 2.00 ГОСТ 10299-80"_s);
    // The mass is for the default count of 1000 pieces; groupShortenedLeavesNoMass and
    // emptyCountEmptiesTheMassOnly reach 0,056 for the same count at length 8.
    QCOMPARE(massResult(w)->text(), u"0,019"_s);
}

void TestSolidRivetsWindow::clicksGiveTheMass_data()
{
    QTest::addColumn<int>("head"); // 0 for 10299-80
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("pieces");
    QTest::addColumn<QString>("designation");
    QTest::addColumn<QString>("mass");
    QTest::newRow("10299 d 10, L 50") << 0 << "10" << "50" << "00" << "1000"
                                      << "Заклепка 10 x 50.00 ГОСТ 10299-80" << "36,4";
    // Same head and size as the row above, only group 31 in place of 00: the designation's code
    // and the mass change, 12,3 against 36,4.
    QTest::newRow("10299 d 10, L 50, aluminium") << 0 << "10" << "50" << "31" << "1000"
                                                 << "Заклепка 10 x 50.31 ГОСТ 10299-80" << "12,3";
    QTest::newRow("longest length, 100 copper rivets") << 0 << "36" << "180" << "38" << "100"
                                                       << "Заклепка 36 x 180.38 ГОСТ 10299-80" << "196";
    QTest::newRow("7 small rivets") << 0 << "2" << "10" << "00" << "7"
                                    << "Заклепка 2 x 10.00 ГОСТ 10299-80" << "0,0021";
    // A count of 0 still gives a mass, "0", unlike an empty or non-numeric count, which the last
    // tests expect to leave the mass empty.
    QTest::newRow("count 0") << 1 << "4" << "20" << "00" << "0" << "Заклепка 4 x 20.00 ГОСТ 10300-80" << "0";
    QTest::newRow("10302 d 3, shortest") << 3 << "3" << "4" << "21" << "1000"
                                         << "Заклепка 3 x 4.21 ГОСТ 10302-80" << "0,362";
}

void TestSolidRivetsWindow::clicksGiveTheMass()
{
    QFETCH(int, head);
    QFETCH(QString, d);
    QFETCH(QString, length);
    QFETCH(QString, code);
    QFETCH(QString, pieces);
    QWidget* w = freshSolid();
    // The order head, diameter, length, group, count matters: choosing a diameter puts the length
    // back to the shortest one, as newDiameterStartsAtTheShortestLength checks, so the length must
    // be clicked after the diameter.
    click(headOption(w, head));
    clickEntry(diameters(w), d);
    clickEntry(lengths(w), length);
    pickEntry(materialGroup(w), code);
    setCount(count(w), pieces);
    QTEST(designation(w)->text(), "designation");
    QTEST(massResult(w)->text(), "mass");
}

void TestSolidRivetsWindow::headByNumberOrPicture_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("option") << "option";
    QTest::newRow("number label") << "number";
    QTest::newRow("small picture") << "picture";
}

void TestSolidRivetsWindow::headByNumberOrPicture()
{
    QFETCH(QString, control);
    QWidget* w = freshSolid();
    const int semiCountersunk = 2; // 10301-80
    // headControl picks one of the three controls of the same head by the row's name, and every
    // row must end in the same state.
    click(headControl(control, headOption(w, semiCountersunk), headNumber(w, semiCountersunk), headPicture(w, semiCountersunk)));
    QVERIFY(headOption(w, semiCountersunk)->isChecked());
    // Head 2 starts its diameters at 2, and the current length becomes 3; all six labels are
    // shown, the 120° angle among them.
    QCOMPARE(items(diameters(w)).join(u' '), u"2 2,5 3 4 5 6 8 10 12 16 20 24 30 36"_s);
    QCOMPARE(current(lengths(w)), u"3"_s);
    QCOMPARE(shownLabels(w), QStringList({ "1=120°", "2=0,5", "3=ф2", "4=1,2", "5=ф6", "6=3" }));
    QCOMPARE(designation(w)->text(), u"Заклепка 2 x 3.00 ГОСТ 10301-80"_s);
    QCOMPARE(massResult(w)->text(), u"0,226"_s);
}

void TestSolidRivetsWindow::flatHeadMovesTheLengthLabel()
{
    QWidget* w = freshSolid();
    // Index 5 is label 6, which shows the chosen length; only its horizontal position is followed
    // here.
    QLabel* length = dimension(w, 5);
    QCOMPARE(length->x(), tw(2520));
    // Head 4, chosen by its number, shifts that label from tw(2520) to tw(2800) and hides labels 1
    // and 2; head 3, chosen by its picture, puts the label back at tw(2520).
    click(headNumber(w, 4));
    QCOMPARE(length->x(), tw(2800));
    QCOMPARE(shownLabels(w), QStringList({ "3=ф2", "4=1", "5=ф3,8", "6=4" }));
    click(headPicture(w, 3));
    QCOMPARE(length->x(), tw(2520));
}

void TestSolidRivetsWindow::chosenHeadAgainKeepsTheChoice()
{
    QWidget* w = freshSolid();
    clickEntry(diameters(w), u"8"_s);
    clickEntry(lengths(w), u"30"_s);
    // The option, number and picture of the head already chosen are all clicked, and none of them
    // may reset diameter 8 or length 30.
    for (QWidget* head : QList<QWidget*> { headOption(w, 0), headNumber(w, 0), headPicture(w, 0) })
        click(head);
    QCOMPARE(current(diameters(w)), u"8"_s);
    QCOMPARE(current(lengths(w)), u"30"_s);
    QCOMPARE(designation(w)->text(), u"Заклепка 8 x 30.00 ГОСТ 10299-80"_s);
}

void TestSolidRivetsWindow::newDiameterStartsAtTheShortestLength()
{
    QWidget* w = freshSolid();
    pickEntry(materialGroup(w), u"33"_s);
    setCount(count(w), u"50"_s);
    // Diameter 36 replaces the length list with 19 entries and starts at the first, 55, while
    // group 33 and count 50 chosen earlier stay.
    clickEntry(diameters(w), u"36"_s);
    QCOMPARE(lengths(w)->count(), 19);
    QCOMPARE(current(lengths(w)), u"55"_s);
    QCOMPARE(materialGroup(w)->currentText(), u"33"_s);
    QCOMPARE(groupGrade(w)->text(), u"Л63 (антимагнитная)"_s);
    QCOMPARE(count(w)->text(), u"50"_s);
    QCOMPARE(designation(w)->text(), u"Заклепка 36 x 55.33 ГОСТ 10299-80"_s);
}

void TestSolidRivetsWindow::groupShortenedLeavesNoMass()
{
    QWidget* w = freshSolid();
    pickEntry(materialGroup(w), u"31"_s);
    // shortenGroup turns "31" into "3" in the group box, as the next check expects.
    shortenGroup(materialGroup(w));
    QCOMPARE(materialGroup(w)->currentText(), u"3"_s);
    // No such group: no designation, grade, kind or mass.
    QVERIFY(massResult(w)->text().isEmpty());
    QVERIFY(designation(w)->text().isEmpty());
    QVERIFY(groupGrade(w)->text().isEmpty());
    QVERIFY(groupKind(w)->text().isEmpty());
    // Choosing a length computes again, still without them.
    clickEntry(lengths(w), u"8"_s);
    QVERIFY(massResult(w)->text().isEmpty());
    QVERIFY(designation(w)->text().isEmpty());
    // Picking group 00 again brings the results back: d 1, length 8 and 1000 pieces weigh 0,056,
    // with the grade restored.
    pickEntry(materialGroup(w), u"00"_s);
    QCOMPARE(massResult(w)->text(), u"0,056"_s);
    QCOMPARE(groupGrade(w)->text(), u"Ст 2"_s);
}

void TestSolidRivetsWindow::pastedCountLeavesNoMass()
{
    QWidget* w = freshSolid();
    QVERIFY(!massResult(w)->text().isEmpty());
    // Pasted "12x" is no number, so the mass empties; the designation still follows the new
    // diameter 1,2 at length 2, and the mass stays empty.
    pasteText(count(w), u"12x"_s);
    QVERIFY(massResult(w)->text().isEmpty());
    clickEntry(diameters(w), u"1,2"_s);
    QCOMPARE(designation(w)->text(), u"Заклепка 1,2 x 2.00 ГОСТ 10299-80"_s);
    QVERIFY(massResult(w)->text().isEmpty());
}

void TestSolidRivetsWindow::emptyCountEmptiesTheMassOnly()
{
    QWidget* w = freshSolid();
    // An empty count clears only the mass, while the designation and label 6 keep following the
    // length clicked next.
    setCount(count(w), QString());
    QVERIFY(massResult(w)->text().isEmpty());
    clickEntry(lengths(w), u"8"_s);
    QCOMPARE(designation(w)->text(), u"Заклепка 1 x 8.00 ГОСТ 10299-80"_s);
    QCOMPARE(dimension(w, 5)->text(), u"8"_s);
    // Typing the count back gives the same 0,056 that groupShortenedLeavesNoMass reaches for d 1
    // and length 8.
    typeKeys(count(w), u"1000"_s);
    QCOMPARE(massResult(w)->text(), u"0,056"_s);
}

} // namespace solid_rivets_window_test

using solid_rivets_window_test::TestSolidRivetsWindow;
LARBEN_TEST_MAIN(TestSolidRivetsWindow)
#include "test_solid_rivets_window.moc"
