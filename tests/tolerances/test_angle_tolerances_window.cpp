#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

using testing_support::open;
using testing_support::pickEntry;
using testing_support::typeKeys;

namespace {

QComboBox* intervals(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
QComboBox* degrees(QWidget* w) { return child<QComboBox>(w, u"Комбо2"_s); }
QString tolerance(QWidget* w) { return child<QLineEdit>(w, u"Текст1"_s)->text(); }

void pressKey(QComboBox* box, Qt::Key key, int times = 1)
{
    box->setFocus();
    for (int i = 0; i < times; ++i)
        QTest::keyClick(box->lineEdit(), key);
}

} // namespace

class AngleTolerancesWindowTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { testing_support::closeAllWindows(); }

    void opensOnEightForUpToTen()
    {
        QWidget* w = open(u"Форма62"_s);
        QCOMPARE(w->windowTitle(), u"Допуски углов"_s);
        QCOMPARE(intervals(w)->currentText(), u"до 10"_s);
        QCOMPARE(degrees(w)->currentText(), u"8"_s);
        QCOMPARE(intervals(w)->count(), 13);
        QCOMPARE(degrees(w)->count(), 17);
        QCOMPARE(tolerance(w), u"4'"_s);
    }

    void choicesLookUpTheirCell_data()
    {
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QString>("degree");
        QTest::addColumn<QString>("tolerance");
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
        QFETCH(QString, tolerance);
        QWidget* w = open(u"Форма62"_s);
        pickEntry(intervals(w), interval);
        pickEntry(degrees(w), degree);
        QCOMPARE(::tolerance(w), tolerance);
    }

    void typingChangesNothing()
    {
        QWidget* w = open(u"Форма62"_s);
        for (QWidget* field : { static_cast<QWidget*>(intervals(w)->lineEdit()), static_cast<QWidget*>(degrees(w)->lineEdit()),
                                static_cast<QWidget*>(child<QLineEdit>(w, u"Текст1"_s)) }) {
            typeKeys(field, u"12аб,"_s);
        }
        QCOMPARE(intervals(w)->currentText(), u"до 10"_s);
        QCOMPARE(degrees(w)->currentText(), u"8"_s);
        QCOMPARE(tolerance(w), u"4'"_s);
    }

    void editedTextsAreLookedUpAtOnce()
    {
        QWidget* w = open(u"Форма62"_s);
        // The interval cut by Backspace names no row: no tolerance is shown
        // for it, and a degree chosen next finds none either.
        intervals(w)->lineEdit()->end(false);
        pressKey(intervals(w), Qt::Key_Backspace);
        QCOMPARE(intervals(w)->currentText(), u"до 1"_s);
        QCOMPARE(tolerance(w), QString());
        pickEntry(degrees(w), u"5"_s);
        QCOMPARE(tolerance(w), QString());
        // An interval chosen from the list again looks up normally.
        pickEntry(intervals(w), u"свыше 16 до 25"_s);
        QCOMPARE(tolerance(w), u"40''"_s);

        // "17" cut to "1" is degree 1.
        pickEntry(degrees(w), u"17"_s);
        QCOMPARE(tolerance(w), u"2°"_s);
        degrees(w)->lineEdit()->end(false);
        pressKey(degrees(w), Qt::Key_Backspace);
        QCOMPARE(tolerance(w), u"6''"_s);
        pickEntry(intervals(w), u"до 10"_s);
        QCOMPARE(tolerance(w), u"10''"_s);
        // Emptied with Delete: no degree, no tolerance.
        degrees(w)->lineEdit()->home(false);
        pressKey(degrees(w), Qt::Key_Delete, 2);
        QCOMPARE(degrees(w)->currentText(), QString());
        QCOMPARE(tolerance(w), QString());
    }
};

LARBEN_TEST_MAIN(AngleTolerancesWindowTest)
#include "test_angle_tolerances_window.moc"
