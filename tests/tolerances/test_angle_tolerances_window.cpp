#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLineEdit>

using testing_support::open;
using testing_support::pickEntry;
using testing_support::typeKeys;

namespace {

QComboBox* intervals(QWidget* w) { return child<QComboBox>(w, QStringLiteral("Комбо1")); }
QComboBox* degrees(QWidget* w) { return child<QComboBox>(w, QStringLiteral("Комбо2")); }
QString tolerance(QWidget* w) { return child<QLineEdit>(w, QStringLiteral("Текст1"))->text(); }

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
        QWidget* w = open(QStringLiteral("Форма62"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Допуски углов"));
        QCOMPARE(intervals(w)->currentText(), QStringLiteral("до 10"));
        QCOMPARE(degrees(w)->currentText(), QStringLiteral("8"));
        QCOMPARE(intervals(w)->count(), 13);
        QCOMPARE(degrees(w)->count(), 17);
        QCOMPARE(tolerance(w), QStringLiteral("4'"));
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
        QWidget* w = open(QStringLiteral("Форма62"));
        pickEntry(intervals(w), interval);
        pickEntry(degrees(w), degree);
        QCOMPARE(::tolerance(w), tolerance);
    }

    void typingChangesNothing()
    {
        QWidget* w = open(QStringLiteral("Форма62"));
        for (QWidget* field : { static_cast<QWidget*>(intervals(w)->lineEdit()), static_cast<QWidget*>(degrees(w)->lineEdit()),
                                static_cast<QWidget*>(child<QLineEdit>(w, QStringLiteral("Текст1"))) }) {
            typeKeys(field, QStringLiteral("12аб,"));
        }
        QCOMPARE(intervals(w)->currentText(), QStringLiteral("до 10"));
        QCOMPARE(degrees(w)->currentText(), QStringLiteral("8"));
        QCOMPARE(tolerance(w), QStringLiteral("4'"));
    }

    void editedTextsAreLookedUpAtOnce()
    {
        QWidget* w = open(QStringLiteral("Форма62"));
        // The interval cut by Backspace names no row: no tolerance is shown
        // for it, and a degree chosen next finds none either.
        intervals(w)->lineEdit()->end(false);
        pressKey(intervals(w), Qt::Key_Backspace);
        QCOMPARE(intervals(w)->currentText(), QStringLiteral("до 1"));
        QCOMPARE(tolerance(w), QString());
        pickEntry(degrees(w), QStringLiteral("5"));
        QCOMPARE(tolerance(w), QString());
        // An interval chosen from the list again looks up normally.
        pickEntry(intervals(w), QStringLiteral("свыше 16 до 25"));
        QCOMPARE(tolerance(w), QStringLiteral("40''"));

        // "17" cut to "1" is degree 1.
        pickEntry(degrees(w), QStringLiteral("17"));
        QCOMPARE(tolerance(w), QStringLiteral("2°"));
        degrees(w)->lineEdit()->end(false);
        pressKey(degrees(w), Qt::Key_Backspace);
        QCOMPARE(tolerance(w), QStringLiteral("6''"));
        pickEntry(intervals(w), QStringLiteral("до 10"));
        QCOMPARE(tolerance(w), QStringLiteral("10''"));
        // Emptied with Delete: no degree, no tolerance.
        degrees(w)->lineEdit()->home(false);
        pressKey(degrees(w), Qt::Key_Delete, 2);
        QCOMPARE(degrees(w)->currentText(), QString());
        QCOMPARE(tolerance(w), QString());
    }
};

LARBEN_TEST_MAIN(AngleTolerancesWindowTest)
#include "test_angle_tolerances_window.moc"
