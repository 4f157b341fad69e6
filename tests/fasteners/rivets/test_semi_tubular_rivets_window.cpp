// The semi-tubular rivets window as its user meets it: the opening state,
// head types, diameters, executions and lengths chosen with the mouse, the
// drawing and angle of each execution, and the inputs that leave no mass.
#include "tests/fasteners/rivets/rivet_windows.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

using namespace Qt::StringLiterals;

using testing_support::clickEntry;
using testing_support::pasteText;
using testing_support::pickEntry;
using testing_support::typeKeys;
using namespace rivet_windows;

namespace {

// H, ф d1, ф d, l, ф D, L and the angle when shown.
QStringList drawingLabels(QWidget* w)
{
    return labelTexts(w, { "Метка1", "Метка2", "Метка3", "Метка4", "Метка5", "Метка6" }, u"Метка12"_s);
}

QWidget* fresh() { return openAfresh(u"Zaklep_polu"_s); }

} // namespace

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
    QVERIFY(child<QRadioButton>(w, u"О12641"_s)->isChecked());
    QCOMPARE(items(list(w, 1)).size(), 12);
    QCOMPARE(current(list(w, 1)), u"1,0"_s);
    QCOMPARE(items(list(w, 4)), QStringList({ "1" }));
    QCOMPARE(items(list(w, 2)), QStringList({ "2", "3", "4", "5", "6" }));
    QCOMPARE(current(list(w, 2)), u"2"_s);
    QCOMPARE(group(w)->currentText(), u"01"_s);
    QCOMPARE(label(w, u"Метка10"_s)->text(), u"08 кп, 10, 10 кп"_s);
    QCOMPARE(label(w, u"Метка11"_s)->text(), u"Углеродистые стали"_s);
    QCOMPARE(drawingLabels(w), QStringList({ "0,4", "ф0,6", "ф1", "1", "ф2", "2" }));
    QVERIFY(showsDrawing(label(w, u"Рисунок1"_s), u"semi_tubular_rivet12641"_s));
    QCOMPARE(box(w, "Текст1")->text(), u"Заклепка 1 x 2.01 ГОСТ 12641-80"_s);
    QCOMPARE(box(w, "Текст12")->text(), u"0,015"_s);
}

void TestSemiTubularRivetsWindow::clicksGiveTheResults_data()
{
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("execution");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QString>("designation");
    QTest::addColumn<QString>("mass");
    QTest::newRow("12641 d 2,5, L 10") << "О12641" << "2,5" << "1" << "10" << "01" << "1000"
                                       << QStringList { "1", "ф1,6", "ф2,5", "2,5", "ф5", "10" }
                                       << "Заклепка 2,5 x 10.01 ГОСТ 12641-80" << "0,422";
    QTest::newRow("the same in Л96") << "О12641" << "2,5" << "1" << "10" << "23" << "1000"
                                     << QStringList { "1", "ф1,6", "ф2,5", "2,5", "ф5", "10" }
                                     << "Заклепка 2,5 x 10.23 ГОСТ 12641-80" << "0,476";
    QTest::newRow("12642 execution 2, 250 pieces")
        << "О12642" << "3,0" << "2" << "8" << "32" << "250" << QStringList { "0,9", "ф2", "ф3", "2,5", "ф6", "8" }
        << "Заклепка 2.3 x 8.32 ГОСТ 12642-80" << "0,169";
    QTest::newRow("12643 execution 2") << "О12643" << "4,0" << "2" << "20" << "21" << "1000"
                                       << QStringList { "1,2", "ф2,8", "ф4", "4", "ф8", "20", "120°" }
                                       << "Заклепка 2.4 x 20.21 ГОСТ 12643-80" << "2,08";
    QTest::newRow("12643 d 10,0, 5000 pieces")
        << "О12643" << "10,0" << "1" << "65" << "01" << "5000"
        << QStringList { "4,8", "ф8", "ф10", "8", "ф17", "65", "90°" } << "Заклепка 10 x 65.01 ГОСТ 12643-80" << "210";
    QTest::newRow("one piece") << "О12641" << "1,0" << "1" << "2" << "01" << "1"
                               << QStringList { "0,4", "ф0,6", "ф1", "1", "ф2", "2" }
                               << "Заклепка 1 x 2.01 ГОСТ 12641-80" << "0,00002";
}

void TestSemiTubularRivetsWindow::clicksGiveTheResults()
{
    QFETCH(QString, head);
    QFETCH(QString, d);
    QFETCH(QString, execution);
    QFETCH(QString, length);
    QFETCH(QString, code);
    QFETCH(QString, count);
    QFETCH(QStringList, labels);
    QFETCH(QString, designation);
    QFETCH(QString, mass);
    QWidget* w = fresh();
    click(child<QRadioButton>(w, head));
    clickEntry(list(w, 1), d);
    clickEntry(list(w, 4), execution);
    clickEntry(list(w, 2), length);
    pickEntry(group(w), code);
    setCount(w, count);
    QCOMPARE(drawingLabels(w), labels);
    QCOMPARE(box(w, "Текст1")->text(), designation);
    QCOMPARE(box(w, "Текст12")->text(), mass);
}

void TestSemiTubularRivetsWindow::executionDrawingsAndAngles()
{
    QWidget* w = fresh();
    click(child<QRadioButton>(w, u"О12642"_s));
    clickEntry(list(w, 1), u"8,0"_s);
    QCOMPARE(items(list(w, 4)), QStringList({ "1", "2" }));
    QVERIFY(!label(w, u"Метка12"_s)->isVisibleTo(w));
    clickEntry(list(w, 2), u"30"_s);
    clickEntry(list(w, 4), u"2"_s);
    QVERIFY(showsDrawing(label(w, u"Рисунок1"_s), u"semi_tubular_rivet12642_2"_s));
    // A new execution keeps the diameter and the length.
    QCOMPARE(current(list(w, 2)), u"30"_s);
    QCOMPARE(box(w, "Текст1")->text(), u"Заклепка 2.8 x 30.01 ГОСТ 12642-80"_s);
    clickEntry(list(w, 4), u"1"_s);
    QVERIFY(showsDrawing(label(w, u"Рисунок1"_s), u"semi_tubular_rivet12642_1"_s));

    click(child<QRadioButton>(w, u"О12643"_s));
    QVERIFY(showsDrawing(label(w, u"Рисунок1"_s), u"semi_tubular_rivet12643"_s));
    QVERIFY(label(w, u"Метка12"_s)->isVisibleTo(w));
    QCOMPARE(label(w, u"Метка12"_s)->text(), u"90°"_s);
    clickEntry(list(w, 1), u"2,0"_s);
    clickEntry(list(w, 4), u"2"_s);
    QCOMPARE(label(w, u"Метка12"_s)->text(), u"120°"_s);
    clickEntry(list(w, 4), u"1"_s);
    QCOMPARE(label(w, u"Метка12"_s)->text(), u"90°"_s);
}

void TestSemiTubularRivetsWindow::headByNumberOrPicture_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("option") << "О12643";
    QTest::newRow("number label") << "М3";
    QTest::newRow("small picture") << "И12643_0";
}

void TestSemiTubularRivetsWindow::headByNumberOrPicture()
{
    QFETCH(QString, control);
    QWidget* w = fresh();
    click(child<QWidget>(w, control));
    QVERIFY(child<QRadioButton>(w, u"О12643"_s)->isChecked());
    QCOMPARE(items(list(w, 1)).size(), 13);
    QCOMPARE(current(list(w, 2)), u"3"_s);
    QVERIFY(showsDrawing(label(w, u"Рисунок1"_s), u"semi_tubular_rivet12643"_s));
    QCOMPARE(box(w, "Текст1")->text(), u"Заклепка 1 x 3.01 ГОСТ 12643-80"_s);
}

void TestSemiTubularRivetsWindow::chosenHeadAgainKeepsTheChoice()
{
    // The flat head in execution 2 keeps its drawing with the rounded rim
    // when its picture or number is clicked again.
    QWidget* w = fresh();
    click(child<QRadioButton>(w, u"О12642"_s));
    clickEntry(list(w, 1), u"5,0"_s);
    clickEntry(list(w, 4), u"2"_s);
    clickEntry(list(w, 2), u"12"_s);
    for (const char* name : { "И12642_0", "М2", "О12642" })
        click(child<QWidget>(w, QString::fromUtf8(name)));
    QVERIFY(showsDrawing(label(w, u"Рисунок1"_s), u"semi_tubular_rivet12642_2"_s));
    QCOMPARE(current(list(w, 1)), u"5,0"_s);
    QCOMPARE(current(list(w, 4)), u"2"_s);
    QCOMPARE(current(list(w, 2)), u"12"_s);
}

void TestSemiTubularRivetsWindow::newDiameterGoesBackToExecutionOne()
{
    QWidget* w = fresh();
    pickEntry(group(w), u"41"_s);
    clickEntry(list(w, 1), u"4,0"_s);
    clickEntry(list(w, 4), u"2"_s);
    clickEntry(list(w, 2), u"20"_s);
    clickEntry(list(w, 1), u"8,0"_s);
    QCOMPARE(items(list(w, 4)), QStringList({ "1" }));
    QCOMPARE(current(list(w, 2)), u"10"_s);
    QCOMPARE(group(w)->currentText(), u"41"_s);
    QCOMPARE(box(w, "Текст1")->text(), u"Заклепка 8 x 10.41 ГОСТ 12641-80"_s);
}

void TestSemiTubularRivetsWindow::groupShortenedLeavesNoMass()
{
    QWidget* w = fresh();
    shortenGroup(group(w));
    // "00" cut to "0", no such group: no designation, grade, kind or mass.
    QVERIFY(box(w, "Текст12")->text().isEmpty());
    QVERIFY(box(w, "Текст1")->text().isEmpty());
    clickEntry(list(w, 2), u"6"_s);
    QVERIFY(box(w, "Текст12")->text().isEmpty());
    QVERIFY(box(w, "Текст1")->text().isEmpty());
    QVERIFY(label(w, u"Метка10"_s)->text().isEmpty());
    QVERIFY(label(w, u"Метка11"_s)->text().isEmpty());
}

void TestSemiTubularRivetsWindow::pastedCountLeavesNoMass()
{
    QWidget* w = fresh();
    pasteText(box(w, "K"), u"1e3"_s);
    QVERIFY(box(w, "Текст12")->text().isEmpty());
    clickEntry(list(w, 2), u"4"_s);
    QCOMPARE(box(w, "Текст1")->text(), u"Заклепка 1 x 4.01 ГОСТ 12641-80"_s);
    QVERIFY(box(w, "Текст12")->text().isEmpty());
    setCount(w, QString());
    QVERIFY(box(w, "Текст12")->text().isEmpty());
    typeKeys(box(w, "K"), u"1000"_s);
    QCOMPARE(box(w, "Текст12")->text(), u"0,027"_s);
}

LARBEN_TEST_MAIN(TestSemiTubularRivetsWindow)
#include "test_semi_tubular_rivets_window.moc"
