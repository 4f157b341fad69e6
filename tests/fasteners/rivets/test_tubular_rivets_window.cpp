// The tubular rivets window as its user meets it: the opening state, what
// each choice resets, the executions and drawings of the countersunk head,
// the walls by material, and the inputs that leave no mass.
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

// H, ф d, ф D, L, s and the angle when shown.
QStringList tubularDrawingLabels(QWidget* w)
{
    return labelTexts(w, { "Метка1", "Метка2", "Метка3", "Метка5", "Метка12" }, u"Метка4"_s);
}

QWidget* freshTubular() { return openAfresh(u"Zaklep_pust"_s); }

} // namespace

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
    QVERIFY(child<QRadioButton>(w, u"О12638"_s)->isChecked());
    QCOMPARE(items(list(w, 1)).size(), 16);
    QCOMPARE(current(list(w, 1)), u"1,0"_s);
    QCOMPARE(items(group(w)), QStringList({ "01", "03", "04", "21", "32", "33", "23" }));
    QCOMPARE(group(w)->currentText(), u"01"_s);
    QCOMPARE(label(w, u"Метка10"_s)->text(), u"08 кп, 10, 10 кп"_s);
    QCOMPARE(label(w, u"Метка11"_s)->text(), u"Углеродистые стали"_s);
    QCOMPARE(items(list(w, 4)), QStringList({ "1", "2" }));
    QCOMPARE(current(list(w, 4)), u"1"_s);
    QCOMPARE(items(list(w, 5)), QStringList({ "0,1", "0,2" }));
    QCOMPARE(current(list(w, 5)), u"0,1"_s);
    QCOMPARE(items(list(w, 2)), QStringList({ "2", "2,5", "3", "4", "5", "6" }));
    QCOMPARE(current(list(w, 2)), u"2"_s);
    QCOMPARE(box(w, "K")->text(), u"1000"_s);
    QCOMPARE(tubularDrawingLabels(w), QStringList({ "0,3", "ф1", "ф2", "2", "0,1" }));
    QVERIFY(showsDrawing(label(w, u"Рисунок1"_s), u"tubular_rivet12638_1"_s));
    QCOMPARE(box(w, "Текст12")->text(), u"0,0069"_s);
    QCOMPARE(box(w, "Текст1")->text(), u"Заклепка 1 х 2.01 ГОСТ 12638-80"_s);
}

void TestTubularRivetsWindow::clicksGiveTheResults_data()
{
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("execution");
    QTest::addColumn<QString>("wall");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QString>("designation");
    QTest::addColumn<QString>("mass");
    QTest::newRow("12638 execution 2") << "О12638" << "1,0" << "01" << "2" << "0,1" << "2"
                                       << QStringList { "0,3", "ф1", "ф2", "2", "0,1" }
                                       << "Заклепка 2.1 х 2.01 ГОСТ 12638-80" << "0,0065";
    QTest::newRow("12639 d 3, L 2,5") << "О12639" << "3,0" << "01" << "1" << "0,3" << "2,5"
                                      << QStringList { "0,3", "ф3", "ф5", "2,5", "0,3" }
                                      << "Заклепка 3 х 2,5.01 ГОСТ 12639-80" << "0,086";
    QTest::newRow("12640 d 4, execution 1") << "О12640" << "4,0" << "01" << "1" << "0,5" << "3"
                                            << QStringList { "0,8", "ф4", "ф5", "3", "0,5", "90°" }
                                            << "Заклепка 4 х 3.01 ГОСТ 12640-80" << "0,193";
    QTest::newRow("12640 d 4, execution 2") << "О12640" << "4,0" << "01" << "2" << "0,5" << "3"
                                            << QStringList { "0,5", "ф4", "ф6", "3", "0,5", "120°" }
                                            << "Заклепка 2.4 х 3.01 ГОСТ 12640-80" << "0,208";
    QTest::newRow("12640 d 4, execution 3") << "О12640" << "4,0" << "01" << "3" << "0,5" << "3"
                                            << QStringList { "0,8", "ф4", "ф5", "3", "0,5", "90°" }
                                            << "Заклепка 3.4 х 3.01 ГОСТ 12640-80" << "0,169";
    QTest::newRow("12638 d 20") << "О12638" << "20,0" << "01" << "1" << "1,5" << "26"
                                << QStringList { "2,5", "ф20", "ф26", "26", "1,5" }
                                << "Заклепка 20 х 26.01 ГОСТ 12638-80" << "21,7";
}

void TestTubularRivetsWindow::clicksGiveTheResults()
{
    QFETCH(QString, head);
    QFETCH(QString, d);
    QFETCH(QString, code);
    QFETCH(QString, execution);
    QFETCH(QString, wall);
    QFETCH(QString, length);
    QFETCH(QStringList, labels);
    QFETCH(QString, designation);
    QFETCH(QString, mass);
    QWidget* w = freshTubular();
    click(child<QRadioButton>(w, head));
    clickEntry(list(w, 1), d);
    pickEntry(group(w), code);
    clickEntry(list(w, 4), execution);
    clickEntry(list(w, 5), wall);
    clickEntry(list(w, 2), length);
    QCOMPARE(tubularDrawingLabels(w), labels);
    QCOMPARE(box(w, "Текст1")->text(), designation);
    QCOMPARE(box(w, "Текст12")->text(), mass);
}

void TestTubularRivetsWindow::countersunkExecutions()
{
    QWidget* w = freshTubular();
    click(child<QRadioButton>(w, u"О12640"_s));
    QCOMPARE(items(list(w, 4)), QStringList({ "1", "3" }));
    QVERIFY(!items(list(w, 2)).contains(u"2,5"_s));
    clickEntry(list(w, 1), u"2,5"_s);
    QCOMPARE(items(list(w, 4)), QStringList({ "1", "3" }));
    clickEntry(list(w, 4), u"3"_s);
    QVERIFY(showsDrawing(label(w, u"Рисунок1"_s), u"tubular_rivet12640_3"_s));
    clickEntry(list(w, 1), u"3,0"_s);
    QCOMPARE(items(list(w, 4)), QStringList({ "1", "2", "3" }));
    QCOMPARE(current(list(w, 4)), u"1"_s);
    QVERIFY(showsDrawing(label(w, u"Рисунок1"_s), u"tubular_rivet12640_1"_s));
    clickEntry(list(w, 4), u"2"_s);
    QVERIFY(showsDrawing(label(w, u"Рисунок1"_s), u"tubular_rivet12640_1"_s));
    QCOMPARE(label(w, u"Метка4"_s)->text(), u"120°"_s);
}

void TestTubularRivetsWindow::headByNumberOrPicture_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("option") << "О12639";
    QTest::newRow("number label") << "М2";
    QTest::newRow("small picture") << "И12639_0";
}

void TestTubularRivetsWindow::headByNumberOrPicture()
{
    QFETCH(QString, control);
    QWidget* w = freshTubular();
    click(child<QWidget>(w, control));
    QVERIFY(child<QRadioButton>(w, u"О12639"_s)->isChecked());
    QCOMPARE(items(list(w, 1)).size(), 13);
    QVERIFY(showsDrawing(label(w, u"Рисунок1"_s), u"tubular_rivet12639_1"_s));
    QVERIFY(!label(w, u"Метка4"_s)->isVisibleTo(w));
    QCOMPARE(items(list(w, 5)), QStringList({ "0,1" }));
    QCOMPARE(box(w, "Текст1")->text(), u"Заклепка 1 х 2.01 ГОСТ 12639-80"_s);
}

void TestTubularRivetsWindow::chosenHeadAgainKeepsTheChoice()
{
    // 12640 with d above 2,5 keeps its execution "2" and its list.
    QWidget* w = freshTubular();
    click(child<QRadioButton>(w, u"О12640"_s));
    clickEntry(list(w, 1), u"6,0"_s);
    clickEntry(list(w, 4), u"2"_s);
    clickEntry(list(w, 2), u"10"_s);
    for (const char* name : { "И12640_0", "М3", "О12640" })
        click(child<QWidget>(w, QString::fromUtf8(name)));
    QCOMPARE(items(list(w, 4)), QStringList({ "1", "2", "3" }));
    QCOMPARE(current(list(w, 4)), u"2"_s);
    QCOMPARE(label(w, u"Метка4"_s)->text(), u"120°"_s);
    QCOMPARE(current(list(w, 1)), u"6,0"_s);
    QCOMPARE(current(list(w, 2)), u"10"_s);
}

void TestTubularRivetsWindow::eachChoiceResetsItsLists()
{
    QWidget* w = freshTubular();
    clickEntry(list(w, 1), u"2,0"_s);
    QCOMPARE(group(w)->count(), 12);
    QCOMPARE(items(list(w, 5)), QStringList({ "0,2", "0,25", "0,3" }));
    clickEntry(list(w, 4), u"2"_s);
    clickEntry(list(w, 5), u"0,3"_s);
    clickEntry(list(w, 2), u"10"_s);
    // A new group resets the wall only.
    pickEntry(group(w), u"31"_s);
    QCOMPARE(label(w, u"Метка10"_s)->text(), u"АМг5П"_s);
    QCOMPARE(items(list(w, 5)), QStringList({ "0,3" }));
    QCOMPARE(current(list(w, 2)), u"10"_s);
    QCOMPARE(current(list(w, 4)), u"2"_s);
    // A new execution resets the length only.
    clickEntry(list(w, 4), u"1"_s);
    QCOMPARE(current(list(w, 2)), u"2"_s);
    QCOMPARE(group(w)->currentText(), u"31"_s);
    // A new diameter brings back group 01 and the first wall and length;
    // the execution of 12638 stays.
    clickEntry(list(w, 4), u"2"_s);
    clickEntry(list(w, 1), u"1,8"_s);
    QCOMPARE(group(w)->count(), 7);
    QCOMPARE(group(w)->currentText(), u"01"_s);
    QCOMPARE(current(list(w, 4)), u"2"_s);
    QCOMPARE(current(list(w, 5)), u"0,15"_s);
    QCOMPARE(box(w, "Текст1")->text(), u"Заклепка 2.1,8 х 2.01 ГОСТ 12638-80"_s);
}

void TestTubularRivetsWindow::groupShortenedLeavesNoMass()
{
    QWidget* w = freshTubular();
    shortenGroup(group(w));
    // No such group: no designation, grade, kind or mass.
    QVERIFY(box(w, "Текст12")->text().isEmpty());
    QVERIFY(box(w, "Текст1")->text().isEmpty());
    QVERIFY(label(w, u"Метка10"_s)->text().isEmpty());
    QVERIFY(label(w, u"Метка11"_s)->text().isEmpty());
    clickEntry(list(w, 5), u"0,2"_s);
    QVERIFY(box(w, "Текст12")->text().isEmpty());
    QVERIFY(box(w, "Текст1")->text().isEmpty());
    QCOMPARE(label(w, u"Метка12"_s)->text(), u"0,2"_s);
}

void TestTubularRivetsWindow::emptyOrPastedCount()
{
    // The designation follows every choice, with or without a count.
    QWidget* w = freshTubular();
    setCount(w, QString());
    QVERIFY(box(w, "Текст12")->text().isEmpty());
    clickEntry(list(w, 2), u"5"_s);
    QCOMPARE(box(w, "Текст1")->text(), u"Заклепка 1 х 5.01 ГОСТ 12638-80"_s);
    pasteText(box(w, "K"), u"ten"_s);
    clickEntry(list(w, 2), u"6"_s);
    QCOMPARE(box(w, "Текст1")->text(), u"Заклепка 1 х 6.01 ГОСТ 12638-80"_s);
    QVERIFY(box(w, "Текст12")->text().isEmpty());
    setCount(w, u"0"_s);
    QCOMPARE(box(w, "Текст12")->text(), u"0"_s);
}

LARBEN_TEST_MAIN(TestTubularRivetsWindow)
#include "test_tubular_rivets_window.moc"
