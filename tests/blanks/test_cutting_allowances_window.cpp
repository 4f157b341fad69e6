/*
 * Exercises the cutting allowances window through its controls. It must open on the first entry of
 * each list with manual cutting, show allowance, deviation and marking for choices made with the
 * mouse, and empty the results while the steel group text names no group. A double click sends the
 * allowance to register X. results gathers the three result texts so each check compares one list,
 * and cleanup closes all windows so every slot starts from a newly opened window.
 */
#include "blanks/cutting_allowances_readers.h"
#include "tests/support/window_readers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace cutting_allowances_window_test {

using namespace cutting_allowances_controls;
using testing_support::clickOption;
using testing_support::open;
using testing_support::pickEntry;
using testing_support::typeKeys;
using window_readers::registerX;

QStringList results(QWidget* w)
{
    return window_readers::texts({ allowanceResult(w), deviationResult(w), markingResult(w) });
}

// The group texts as the list holds them, picked by text and compared with the combo box's current
// text.
const QString kLowCarbon = u"низкоуглеродистой и низколегированной стали"_s;
const QString kMediumCarbon = u"среднеуглеродистой и среднелегированной стали"_s;

class CuttingAllowancesWindowTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { testing_support::closeAllWindows(); }

    void opensOnTheFirstEntries()
    {
        QWidget* w = open(kWindow);
        QCOMPARE(w->windowTitle(), u"Припуски"_s);
        QCOMPARE(steelGroup(w)->currentText(), kLowCarbon);
        QCOMPARE(sheetThickness(w)->currentText(), u"от 4 до 10"_s);
        QCOMPARE(sheetSize(w)->currentText(), u"от 20 до 500"_s);
        QVERIFY(manualCutting(w)->isChecked());
        QCOMPARE(results(w), (QStringList { "5", "3", "6,5" }));
    }

    // Choices made with the mouse, in the order a user makes them.
    void choicesShowTheirAllowances_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<bool>("machine");
        QTest::addColumn<QString>("thickness");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QStringList>("shown");
        // A row with machine false still clicks manual cutting; the other rows switch to machine
        // cutting before thickness and size are chosen.
        QTest::newRow("medium carbon, manual") << kMediumCarbon << false << "св. 100 до 200"
                                               << "св. 1000 до 2000" << QStringList { "20", "11", "25" };
        QTest::newRow("low carbon, machine") << kLowCarbon << true << "св. 200 до 300"
                                             << "св. 2000 до 5000" << QStringList { "12", "8", "18" };
        QTest::newRow("medium carbon, machine") << kMediumCarbon << true << "св. 20 до 40"
                                                << "св. 500 до 1000" << QStringList { "7", "2,5", "8,5" };
        // On the thinnest sheet, machine cutting has no marking and shows "-".
        QTest::newRow("machine, thinnest sheet: no half cut") << kLowCarbon << true << "от 4 до 10"
                                                              << "св. 1000 до 2000" << QStringList { "4", "2", "-" };
    }
    void choicesShowTheirAllowances()
    {
        QFETCH(QString, group);
        QFETCH(bool, machine);
        QFETCH(QString, thickness);
        QFETCH(QString, size);
        QFETCH(QStringList, shown);
        QWidget* w = open(kWindow);
        pickEntry(steelGroup(w), group);
        clickOption(machine ? machineCutting(w) : manualCutting(w));
        pickEntry(sheetThickness(w), thickness);
        pickEntry(sheetSize(w), size);
        QCOMPARE(results(w), shown);
        // Back to manual cutting and the first group: the deviation stays
        // with the cell, whatever the group.
        clickOption(manualCutting(w));
        const QStringList manual = results(w);
        // Picks whichever group the row did not use.
        pickEntry(steelGroup(w), group == kLowCarbon ? kMediumCarbon : kLowCarbon);
        QCOMPARE(results(w)[1], manual[1]);
        // Only the allowance moves with the group.
        QVERIFY(results(w)[0] != manual[0]);
    }

    // Backspace in the steel group leaves no group: the results empty at
    // once and stay empty on the next choice until a group is picked.
    void shortenedGroupEmptiesTheResults()
    {
        QWidget* w = open(kWindow);
        pickEntry(steelGroup(w), kMediumCarbon);
        QCOMPARE(results(w), (QStringList { "6", "3", "7,5" }));
        // end(false) puts the cursor at the end without selecting, so the backspace removes the
        // last letter instead of clearing a selection.
        steelGroup(w)->lineEdit()->end(false);
        typeKeys(steelGroup(w), u"\b"_s);
        QCOMPARE(results(w), (QStringList { "", "", "" }));
        // A new size choice does not bring the results back while the group text names no group.
        pickEntry(sheetSize(w), u"св. 500 до 1000"_s);
        QCOMPARE(results(w), (QStringList { "", "", "" }));
        pickEntry(steelGroup(w), kMediumCarbon);
        // Medium carbon, thinnest band, 500 to 1000, manual: 7, 4 and 8,5.
        QCOMPARE(results(w), (QStringList { "7", "4", "8,5" }));
        QVERIFY(testing_support::takeMessages().isEmpty());
    }

    void doubleClickSendsTheAllowanceOnly()
    {
        QWidget* w = open(kWindow);
        // A known value in register X shows whether the double click replaced it.
        registerX()->setText(u"7"_s);
        QTest::mouseDClick(allowanceResult(w), Qt::LeftButton);
        QCOMPARE(registerX()->text(), u"5"_s);
        // The marking result sends nothing, so register X keeps 5.
        QTest::mouseDClick(markingResult(w), Qt::LeftButton);
        QCOMPARE(registerX()->text(), u"5"_s);
        // "-" is no value: nothing is sent and nothing said.
        allowanceResult(w)->setText(u"-"_s);
        QTest::mouseDClick(allowanceResult(w), Qt::LeftButton);
        QCOMPARE(registerX()->text(), u"5"_s);
        QVERIFY(testing_support::takeMessages().isEmpty());
    }
};

} // namespace cutting_allowances_window_test

using cutting_allowances_window_test::CuttingAllowancesWindowTest;
LARBEN_TEST_MAIN(CuttingAllowancesWindowTest)
#include "test_cutting_allowances_window.moc"
