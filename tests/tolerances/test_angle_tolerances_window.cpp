/*
 * Drives the angle tolerances window through its combos as a user would and checks the tolerance
 * text it shows. Each test opens a fresh window by its form name, picks list entries or sends
 * keys, and reads the tolerance field. Every test starts from the defaults of interval "до 10" and
 * degree 8, because cleanup closes all windows after each one.
 */
#include "tests/support/test_support.h"
#include "tolerances/angle_tolerances_readers.h"

#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace angle_tolerances_window_test {

using namespace angle_tolerances_controls;
using testing_support::open;
using testing_support::pickEntry;
using testing_support::typeKeys;

// Sends key to the combo's own line edit, times times over, after focusing the combo. Backspace
// and Delete there cut the combo's text as typing would, which is how the window's answer to an
// edited text is checked.
void pressKey(QComboBox* box, Qt::Key key, int times = 1)
{
    box->setFocus();
    for (int i = 0; i < times; ++i)
        QTest::keyClick(box->lineEdit(), key);
}

class AngleTolerancesWindowTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this after every test function, so no window from one test is still open when
    // the next one calls open.
    void cleanup() { testing_support::closeAllWindows(); }

    void opensOnEightForUpToTen()
    {
        QWidget* w = open(kWindow);
        QCOMPARE(w->windowTitle(), u"Допуски углов"_s);
        QCOMPARE(lengthInterval(w)->currentText(), u"до 10"_s);
        QCOMPARE(accuracyDegree(w)->currentText(), u"8"_s);
        QCOMPARE(lengthInterval(w)->count(), 13);
        QCOMPARE(accuracyDegree(w)->count(), 17);
        QCOMPARE(tolerance(w)->text(), u"4'"_s);
    }

    // Each row names an interval and a degree as the lists show them, and the text expected in the
    // tolerance field. "-" is what a cell left empty by the table shows, unlike an interval naming
    // no row, which leaves the field empty.
    void choicesLookUpTheirCell_data()
    {
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QString>("degree");
        QTest::addColumn<QString>("shown");
        QTest::newRow("fraction of a second") << "свыше 100 до 160" << "1" << "2,5''";
        QTest::newRow("last cell") << "свыше 1600 до 2500" << "17" << "20'";
        QTest::newRow("none given") << "свыше 630 до 1000" << "3" << "-";
        QTest::newRow("first given") << "свыше 630 до 1000" << "4" << "4''";
        QTest::newRow("degree 16 below 15") << "свыше 10 до 16" << "16" << "1°";
    }

    void choicesLookUpTheirCell()
    {
        QFETCH(QString, interval);
        QFETCH(QString, degree);
        QFETCH(QString, shown);
        QWidget* w = open(kWindow);
        pickEntry(lengthInterval(w), interval);
        pickEntry(accuracyDegree(w), degree);
        QCOMPARE(tolerance(w)->text(), shown);
    }

    // The typed text holds digits, letters and a comma, yet none of the three fields takes it, so
    // all stay at the window's defaults.
    void typingChangesNothing()
    {
        QWidget* w = open(kWindow);
        for (QWidget* field :
            QList<QWidget*> { lengthInterval(w)->lineEdit(), accuracyDegree(w)->lineEdit(), tolerance(w) })
            typeKeys(field, u"12аб,"_s);
        QCOMPARE(lengthInterval(w)->currentText(), u"до 10"_s);
        QCOMPARE(accuracyDegree(w)->currentText(), u"8"_s);
        QCOMPARE(tolerance(w)->text(), u"4'"_s);
    }

    void editedTextsAreLookedUpAtOnce()
    {
        QWidget* w = open(kWindow);
        // The interval cut by Backspace names no row: no tolerance is shown
        // for it, and a degree chosen next finds none either.
        lengthInterval(w)->lineEdit()->end(false);
        pressKey(lengthInterval(w), Qt::Key_Backspace);
        QCOMPARE(lengthInterval(w)->currentText(), u"до 1"_s);
        QCOMPARE(tolerance(w)->text(), QString());
        pickEntry(accuracyDegree(w), u"5"_s);
        QCOMPARE(tolerance(w)->text(), QString());
        // An interval chosen from the list again looks up normally.
        pickEntry(lengthInterval(w), u"свыше 16 до 25"_s);
        QCOMPARE(tolerance(w)->text(), u"40''"_s);

        // "17" cut to "1" is degree 1.
        pickEntry(accuracyDegree(w), u"17"_s);
        QCOMPARE(tolerance(w)->text(), u"2°"_s);
        accuracyDegree(w)->lineEdit()->end(false);
        pressKey(accuracyDegree(w), Qt::Key_Backspace);
        // Interval "свыше 16 до 25" is still chosen, so degree 1 reads 6''.
        QCOMPARE(tolerance(w)->text(), u"6''"_s);
        pickEntry(lengthInterval(w), u"до 10"_s);
        QCOMPARE(tolerance(w)->text(), u"10''"_s);
        // Emptied with Delete: no degree, no tolerance.
        accuracyDegree(w)->lineEdit()->home(false);
        pressKey(accuracyDegree(w), Qt::Key_Delete, 2);
        QCOMPARE(accuracyDegree(w)->currentText(), QString());
        QCOMPARE(tolerance(w)->text(), QString());
    }
};

} // namespace angle_tolerances_window_test

using angle_tolerances_window_test::AngleTolerancesWindowTest;
LARBEN_TEST_MAIN(AngleTolerancesWindowTest)
#include "test_angle_tolerances_window.moc"
