// The solid rivets window as its user meets it: the opening state, head
// types chosen by option, number and picture, the lists and the results
// after clicks, typed counts and groups picked from the opened list, and
// the inputs that leave no mass.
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

QListWidget* diameters(QWidget* w) { return list(w, 1); }
QListWidget* lengths(QWidget* w) { return list(w, 2); }

// "name=text" of every drawing label shown.
QStringList shownLabels(QWidget* w)
{
    QStringList shown;
    for (int i = 1; i <= 6; ++i) {
        QLabel* l = label(w, u"Метка%1"_s.arg(i));
        if (l->isVisibleTo(w))
            shown << u"%1=%2"_s.arg(i).arg(l->text());
    }
    return shown;
}

QWidget* freshSolid() { return openAfresh(u"zaklep"_s); }

} // namespace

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
    QVERIFY(child<QRadioButton>(w, u"О10299"_s)->isChecked());
    QCOMPARE(current(diameters(w)), u"1"_s);
    QCOMPARE(items(lengths(w)), QStringList({ "2", "3", "4", "5", "6", "7", "8" }));
    QCOMPARE(current(lengths(w)), u"2"_s);
    QCOMPARE(group(w)->currentText(), u"00"_s);
    QCOMPARE(label(w, u"Метка10"_s)->text(), u"Ст 2"_s);
    QCOMPARE(label(w, u"Метка11"_s)->text(), u"Углеродистые стали"_s);
    QCOMPARE(box(w, "K")->text(), u"1000"_s);
    QCOMPARE(shownLabels(w), QStringList({ "2=0,6", "3=ф1", "5=ф1,8", "6=2" }));
    QCOMPARE(box(w, "Текст1")->text(), u"Заклепка 1 x 2.00 ГОСТ 10299-80"_s);
    QCOMPARE(box(w, "Текст12")->text(), u"0,019"_s);
}

void TestSolidRivetsWindow::clicksGiveTheMass_data()
{
    QTest::addColumn<QString>("head"); // option name
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("designation");
    QTest::addColumn<QString>("mass");
    QTest::newRow("10299 d 10, L 50") << "О10299" << "10" << "50" << "00" << "1000"
                                      << "Заклепка 10 x 50.00 ГОСТ 10299-80" << "36,4";
    QTest::newRow("10299 d 10, L 50, aluminium") << "О10299" << "10" << "50" << "31" << "1000"
                                                 << "Заклепка 10 x 50.31 ГОСТ 10299-80" << "12,3";
    QTest::newRow("longest length, 100 copper rivets") << "О10299" << "36" << "180" << "38" << "100"
                                                       << "Заклепка 36 x 180.38 ГОСТ 10299-80" << "196";
    QTest::newRow("7 small rivets") << "О10299" << "2" << "10" << "00" << "7"
                                    << "Заклепка 2 x 10.00 ГОСТ 10299-80" << "0,0021";
    QTest::newRow("count 0") << "О10300" << "4" << "20" << "00" << "0" << "Заклепка 4 x 20.00 ГОСТ 10300-80" << "0";
    QTest::newRow("10302 d 3, shortest") << "О10302" << "3" << "4" << "21" << "1000"
                                         << "Заклепка 3 x 4.21 ГОСТ 10302-80" << "0,362";
}

void TestSolidRivetsWindow::clicksGiveTheMass()
{
    QFETCH(QString, head);
    QFETCH(QString, d);
    QFETCH(QString, length);
    QFETCH(QString, code);
    QFETCH(QString, count);
    QFETCH(QString, designation);
    QFETCH(QString, mass);
    QWidget* w = freshSolid();
    click(child<QRadioButton>(w, head));
    clickEntry(diameters(w), d);
    clickEntry(lengths(w), length);
    pickEntry(group(w), code);
    setCount(w, count);
    QCOMPARE(box(w, "Текст1")->text(), designation);
    QCOMPARE(box(w, "Текст12")->text(), mass);
}

void TestSolidRivetsWindow::headByNumberOrPicture_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("option") << "О10301";
    QTest::newRow("number label") << "М3";
    QTest::newRow("small picture") << "И10301_0";
}

void TestSolidRivetsWindow::headByNumberOrPicture()
{
    QFETCH(QString, control);
    QWidget* w = freshSolid();
    click(child<QWidget>(w, control));
    QVERIFY(child<QRadioButton>(w, u"О10301"_s)->isChecked());
    QCOMPARE(items(diameters(w)).join(u' '), u"2 2,5 3 4 5 6 8 10 12 16 20 24 30 36"_s);
    QCOMPARE(current(lengths(w)), u"3"_s);
    QCOMPARE(shownLabels(w), QStringList({ "1=120°", "2=0,5", "3=ф2", "4=1,2", "5=ф6", "6=3" }));
    QCOMPARE(box(w, "Текст1")->text(), u"Заклепка 2 x 3.00 ГОСТ 10301-80"_s);
    QCOMPARE(box(w, "Текст12")->text(), u"0,226"_s);
}

void TestSolidRivetsWindow::flatHeadMovesTheLengthLabel()
{
    QWidget* w = freshSolid();
    QLabel* length = label(w, u"Метка6"_s);
    QCOMPARE(length->x(), tw(2520));
    click(child<QWidget>(w, u"М5"_s));
    QCOMPARE(length->x(), tw(2800));
    QCOMPARE(shownLabels(w), QStringList({ "3=ф2", "4=1", "5=ф3,8", "6=4" }));
    click(child<QWidget>(w, u"И10302_0"_s));
    QCOMPARE(length->x(), tw(2520));
}

void TestSolidRivetsWindow::chosenHeadAgainKeepsTheChoice()
{
    QWidget* w = freshSolid();
    clickEntry(diameters(w), u"8"_s);
    clickEntry(lengths(w), u"30"_s);
    for (const char* name : { "О10299", "М1", "И10299_0" })
        click(child<QWidget>(w, QString::fromUtf8(name)));
    QCOMPARE(current(diameters(w)), u"8"_s);
    QCOMPARE(current(lengths(w)), u"30"_s);
    QCOMPARE(box(w, "Текст1")->text(), u"Заклепка 8 x 30.00 ГОСТ 10299-80"_s);
}

void TestSolidRivetsWindow::newDiameterStartsAtTheShortestLength()
{
    QWidget* w = freshSolid();
    pickEntry(group(w), u"33"_s);
    setCount(w, u"50"_s);
    clickEntry(diameters(w), u"36"_s);
    QCOMPARE(lengths(w)->count(), 19);
    QCOMPARE(current(lengths(w)), u"55"_s);
    QCOMPARE(group(w)->currentText(), u"33"_s);
    QCOMPARE(label(w, u"Метка10"_s)->text(), u"Л63 (антимагнитная)"_s);
    QCOMPARE(box(w, "K")->text(), u"50"_s);
    QCOMPARE(box(w, "Текст1")->text(), u"Заклепка 36 x 55.33 ГОСТ 10299-80"_s);
}

void TestSolidRivetsWindow::groupShortenedLeavesNoMass()
{
    QWidget* w = freshSolid();
    pickEntry(group(w), u"31"_s);
    shortenGroup(group(w));
    QCOMPARE(group(w)->currentText(), u"3"_s);
    // No such group: no designation, grade, kind or mass.
    QVERIFY(box(w, "Текст12")->text().isEmpty());
    QVERIFY(box(w, "Текст1")->text().isEmpty());
    QVERIFY(label(w, u"Метка10"_s)->text().isEmpty());
    QVERIFY(label(w, u"Метка11"_s)->text().isEmpty());
    // Choosing a length computes again, still without them.
    clickEntry(lengths(w), u"8"_s);
    QVERIFY(box(w, "Текст12")->text().isEmpty());
    QVERIFY(box(w, "Текст1")->text().isEmpty());
    pickEntry(group(w), u"00"_s);
    QCOMPARE(box(w, "Текст12")->text(), u"0,056"_s);
    QCOMPARE(label(w, u"Метка10"_s)->text(), u"Ст 2"_s);
}

void TestSolidRivetsWindow::pastedCountLeavesNoMass()
{
    QWidget* w = freshSolid();
    QVERIFY(!box(w, "Текст12")->text().isEmpty());
    pasteText(box(w, "K"), u"12x"_s);
    QVERIFY(box(w, "Текст12")->text().isEmpty());
    clickEntry(diameters(w), u"1,2"_s);
    QCOMPARE(box(w, "Текст1")->text(), u"Заклепка 1,2 x 2.00 ГОСТ 10299-80"_s);
    QVERIFY(box(w, "Текст12")->text().isEmpty());
}

void TestSolidRivetsWindow::emptyCountEmptiesTheMassOnly()
{
    QWidget* w = freshSolid();
    setCount(w, QString());
    QVERIFY(box(w, "Текст12")->text().isEmpty());
    clickEntry(lengths(w), u"8"_s);
    QCOMPARE(box(w, "Текст1")->text(), u"Заклепка 1 x 8.00 ГОСТ 10299-80"_s);
    QCOMPARE(label(w, u"Метка6"_s)->text(), u"8"_s);
    typeKeys(box(w, "K"), u"1000"_s);
    QCOMPARE(box(w, "Текст12")->text(), u"0,056"_s);
}

LARBEN_TEST_MAIN(TestSolidRivetsWindow)
#include "test_solid_rivets_window.moc"
