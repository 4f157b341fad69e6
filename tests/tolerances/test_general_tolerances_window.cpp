/*
 * Drives the general-tolerances window through its reader helpers. Each test opens kWindow, picks
 * or edits the kind, interval and degree boxes, and compares the shown value, the separate unit
 * caption, the interval-set and table labels, and the lines of the notes label. Degree entries are
 * texts such as "15 - 16", and choosing a kind resets the interval to the first of its list while
 * keeping the degree. Cleanup closes every window after each test function, so every test starts
 * from the first look.
 */
#include "tests/support/test_support.h"
#include "tolerances/general_tolerances_readers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace general_tolerances_window_test {

using namespace general_tolerances_controls;
using testing_support::entries;
using testing_support::open;
using testing_support::pickEntry;
using testing_support::typeKeys;

QString value(QWidget* w) { return toleranceValue(w)->text(); }
// The line count of the notes label is the number of notes shown.
QStringList noteLines(QWidget* w) { return notes(w)->text().split(u'\n'); }
QString kindState(QWidget* w)
{
    return intervalSetState(w)->text() + u' ' + tableState(w)->text();
}

// Focus goes to the box first so the keys reach its line edit at the cursor the caller has set;
// times repeats the key.
void pressKey(QComboBox* box, Qt::Key key, int times = 1)
{
    box->setFocus();
    for (int i = 0; i < times; ++i)
        QTest::keyClick(box->lineEdit(), key);
}

class GeneralTolerancesWindowTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { testing_support::closeAllWindows(); }

    void firstLook()
    {
        QWidget* w = open(kWindow);
        QCOMPARE(w->windowTitle(), u"Неуказанные допуски"_s);
        QCOMPARE(toleranceKind(w)->currentText(), u"радиального биения"_s);
        QCOMPARE(entries(toleranceKind(w)).size(), 6);
        QCOMPARE(sizeInterval(w)->currentText(), u"до 3"_s);
        QCOMPARE(entries(sizeInterval(w)).size(), 12);
        QCOMPARE(accuracyDegree(w)->currentText(), u"12"_s);
        // The value and unit sit in separate labels: "0,2" here and "мм" beside it.
        QCOMPARE(value(w), u"0,2"_s);
        QCOMPARE(unitCaption(w)->text(), u"мм"_s);
        QCOMPARE(kindState(w), u"4 4"_s);
        // The three notes of the table, each on a line of its own.
        const QStringList lines = noteLines(w);
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[0].startsWith(u"1. Допуски соосности"_s));
        QVERIFY(lines[2].startsWith(u"3. "_s));
        // The interval-set label stays hidden in the window but still carries the text that
        // kindState reads.
        QVERIFY(!intervalSetState(w)->isVisibleTo(w));
    }

    // A kind always puts the interval back to the first of its list; the
    // degree stays.
    void kindSetsListNotesAndValue_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("degree");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("noteCount");
        // The expected values are the first rows of the tables at the kept degree: 0,06 for
        // perpendicularity at 12, 0,1 for axial runout at "15 - 16".
        QTest::newRow("perpendicularity") << "перпендикулярности" << "12" << "3 1" << "до 10" << 16 << "0,06" << 2;
        QTest::newRow("axial runout") << "торцевого биения" << "15 - 16" << "3 2" << "до 10" << 16 << "0,1" << 2;
        QTest::newRow("symmetry") << "симметричности" << "17" << "4 3" << "до 3" << 12 << "0,8" << 2;
        QTest::newRow("coaxiality") << "соосности" << "13 - 14" << "4 4" << "до 3" << 12 << "0,3" << 3;
    }

    void kindSetsListNotesAndValue()
    {
        QFETCH(QString, kind);
        QFETCH(QString, degree);
        QFETCH(QString, state);
        QFETCH(QString, first);
        QFETCH(int, count);
        QFETCH(QString, shown);
        QFETCH(int, noteCount);
        QWidget* w = open(kWindow);
        // Degree and interval "свыше 10 до 18" are set before the kind, so both the reset interval
        // and the kept degree can be seen.
        pickEntry(accuracyDegree(w), degree);
        pickEntry(sizeInterval(w), u"свыше 10 до 18"_s);
        pickEntry(toleranceKind(w), kind);
        QCOMPARE(kindState(w), state);
        QCOMPARE(sizeInterval(w)->currentText(), first);
        QCOMPARE(entries(sizeInterval(w)).size(), count);
        QCOMPARE(accuracyDegree(w)->currentText(), degree);
        QCOMPARE(value(w), shown);
        QCOMPARE(noteLines(w).size(), noteCount);
    }

    void choicesLookUpTheirCell_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QString>("degree");
        QTest::addColumn<QString>("shown");
        QTest::newRow("axial runout largest") << "торцевого биения" << "свыше 6300 до 10000" << "17" << "5";
        QTest::newRow("perpendicularity largest") << "перпендикулярности" << "свыше 6300 до 10000" << "17" << "8";
        QTest::newRow("symmetry largest") << "симметричности" << "свыше 1600 до 2500" << "17" << "10";
        QTest::newRow("intersection largest") << "пересечения осей" << "свыше 1600 до 2500" << "17" << "10";
        // This is a middle row: axial runout at "свыше 160 до 250" and degree "13 - 14" reads 0,2.
        QTest::newRow("axial runout middle") << "торцевого биения" << "свыше 160 до 250" << "13 - 14" << "0,2";
    }

    void choicesLookUpTheirCell()
    {
        QFETCH(QString, kind);
        QFETCH(QString, interval);
        QFETCH(QString, degree);
        QFETCH(QString, shown);
        QWidget* w = open(kWindow);
        pickEntry(toleranceKind(w), kind);
        pickEntry(sizeInterval(w), interval);
        pickEntry(accuracyDegree(w), degree);
        QCOMPARE(value(w), shown);
    }

    // Coaxiality has the same interval set and table as the start, so only the reset can be seen:
    // 4 at "свыше 630 до 1000" and "15 - 16" becomes 0,5 at "до 3".
    void sameListKindStillResetsTheInterval()
    {
        QWidget* w = open(kWindow);
        pickEntry(accuracyDegree(w), u"15 - 16"_s);
        pickEntry(sizeInterval(w), u"свыше 630 до 1000"_s);
        QCOMPARE(value(w), u"4"_s);
        pickEntry(toleranceKind(w), u"соосности"_s);
        QCOMPARE(sizeInterval(w)->currentText(), u"до 3"_s);
        QCOMPARE(value(w), u"0,5"_s);
    }

    // What shows always belongs to the texts on screen: an edited text that
    // names no cell (or no kind) empties the value at once, and a text edited
    // back to an entry counts as choosing it.
    void editedTextsAreLookedUpAtOnce()
    {
        QWidget* w = open(kWindow);
        // With the cursor at the end, Backspace cuts "12" to "1", which is no degree entry, so the
        // value empties.
        accuracyDegree(w)->lineEdit()->end(false);
        pressKey(accuracyDegree(w), Qt::Key_Backspace);
        QCOMPARE(accuracyDegree(w)->currentText(), u"1"_s);
        QCOMPARE(value(w), QString());
        pickEntry(sizeInterval(w), u"свыше 3 до 10"_s);
        QCOMPARE(value(w), QString());
        // A kind chosen with a typed degree: no value for it either.
        pickEntry(toleranceKind(w), u"перпендикулярности"_s);
        QCOMPARE(value(w), QString());
        // Typing "7" after "1" gives "17", which is an entry, so perpendicularity at "до 10" shows
        // 0,25.
        typeKeys(accuracyDegree(w)->lineEdit(), u"7"_s);
        QCOMPARE(value(w), u"0,25"_s);

        // The kind cut short names no kind: no value; its state stays.
        toleranceKind(w)->lineEdit()->end(false);
        pressKey(toleranceKind(w), Qt::Key_Backspace);
        QCOMPARE(value(w), QString());
        QCOMPARE(kindState(w), u"3 1"_s);
        // Typing the lost letter back spells "перпендикулярности" again and counts as choosing it:
        // the interval goes to "до 10" and the value returns.
        typeKeys(toleranceKind(w)->lineEdit(), u"и"_s);
        QCOMPARE(value(w), u"0,25"_s);
        QCOMPARE(sizeInterval(w)->currentText(), u"до 10"_s);

        // An interval typed whole is looked up.
        sizeInterval(w)->lineEdit()->selectAll();
        // Selecting all first lets the typed text replace the interval whole. "свыше 10 до 16" at
        // degree 17 is one series step on from 0,25, giving 0,3.
        typeKeys(sizeInterval(w)->lineEdit(), u"свыше 10 до 16"_s);
        QCOMPARE(value(w), u"0,3"_s);
        // Delete at the start removes the first letter, so the interval names no entry and the
        // value empties.
        sizeInterval(w)->lineEdit()->home(false);
        pressKey(sizeInterval(w), Qt::Key_Delete);
        QCOMPARE(value(w), QString());
    }

    void pointLocale()
    {
        // Under en_US the first value reads with a point; the Russian default is put back
        // afterwards.
        QLocale::setDefault(QLocale(u"en_US"_s));
        QWidget* w = open(kWindow);
        QCOMPARE(value(w), u"0.2"_s);
        QLocale::setDefault(QLocale(u"ru_RU"_s));
    }
};

} // namespace general_tolerances_window_test

using general_tolerances_window_test::GeneralTolerancesWindowTest;
// The test class is declared in this source file, so its moc output is included after it for
// Q_OBJECT and the private slots.
LARBEN_TEST_MAIN(GeneralTolerancesWindowTest)
#include "test_general_tolerances_window.moc"
