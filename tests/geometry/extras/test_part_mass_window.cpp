// The part-mass window as its user meets it: the element strip, the
// dimensions typed key by key, the material and decimals, "+" and "-".
#include "common/ui/window_registry_ui.h"
#include "tests/geometry/extras/part_mass_controls.h"
#include "tests/geometry/extras/turned_part_controls.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

using namespace Qt::StringLiterals;

using testing_support::retype;
using testing_support::typeKeys;

namespace part_mass_window_test {

using namespace part_mass_controls;

class PartMassWindowTest : public QObject {
    Q_OBJECT

    QWidget* w = nullptr;

    QString mass() const { return elementMass(w)->text(); }
    QString total() const { return partMass(w)->text(); }

    // Clicks strip button number kind. As the tests use them, 0 is rectangle, 1 square, 2 hexagon,
    // 3 round, 4 tube by bore, 5 tube by wall and 6 area.
    void chooseKind(int kind) { QTest::mouseClick(element(w, kind), Qt::LeftButton); }
    static void click(QPushButton* key) { QTest::mouseClick(key, Qt::LeftButton); }

private slots:
    void init()
    {
        w = openPartMass();
        testing_support::takeMessages();
    }
    // Leftover messages are discarded, not checked; a test that cares about them takes them
    // itself.
    void cleanup()
    {
        testing_support::closeAllWindows();
        testing_support::takeMessages();
    }

    // The window opens with total 0, count 1, no mass, the second size shown and all seven strip
    // buttons visible.
    void opensOnTheRectangularBar()
    {
        QCOMPARE(w->windowTitle(), u"Масса детали (узла)"_s);
        QCOMPARE(materialList(w)->currentText(), u"Сталь конструкционная"_s);
        QCOMPARE(materialList(w)->count(), 59);
        QCOMPARE(decimalsList(w)->currentText(), u"3"_s);
        QCOMPARE(total(), u"0"_s);
        QCOMPARE(elementCount(w)->text(), u"1"_s);
        QCOMPARE(mass(), QString());
        QVERIFY(secondSize(w)->isVisibleTo(w));
        // At opening the caption ends with a space; after a click on the rectangle it reads "B ="
        // without one.
        QCOMPARE(firstSizeCaption(w)->text(), u"B = "_s);
        for (int i = 0; i < 7; ++i)
            QVERIFY(element(w, i)->isVisibleTo(w));
    }

    // Each kind with the dimensions typed key by key.
    void kindsGiveTheirMass_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("firstCaption");
        QTest::addColumn<bool>("secondShown");
        QTest::addColumn<QString>("mass");
        // The mass appears as the keys are typed; no compute click is needed.
        QTest::newRow("rectangle") << 0 << "10" << "20" << "100" << "B =" << true << "0,157";
        QTest::newRow("hexagon") << 2 << "10" << "" << "1000" << "S =" << false << "0,68";
        QTest::newRow("round") << 3 << "20" << "" << "1000" << "D =" << false << "2,466";
        // A bore of 21 on a tube of 20 leaves no mass, and the test checks that no message
        // appears.
        QTest::newRow("tube by bore, bore too large") << 4 << "20" << "21" << "1000" << "D =" << true << "";
        QTest::newRow("tube by wall") << 5 << "20" << "2" << "1000" << "D =" << true << "0,888";
        QTest::newRow("area") << 6 << "100" << "" << "250" << "F =" << false << "0,196";
    }

    void kindsGiveTheirMass()
    {
        QFETCH(int, kind);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, length);
        QFETCH(QString, firstCaption);
        QFETCH(bool, secondShown);
        QFETCH(QString, mass);
        chooseKind(kind);
        QCOMPARE(firstSizeCaption(w)->text(), firstCaption);
        QCOMPARE(secondSize(w)->isVisibleTo(w), secondShown);
        QCOMPARE(secondSizeCaption(w)->isVisibleTo(w), secondShown);
        typeKeys(firstSize(w), first);
        // The second size is typed only when its kind shows it.
        if (secondShown)
            typeKeys(secondSize(w), second);
        typeKeys(part_mass_controls::length(w), length);
        QCOMPARE(this->mass(), mass);
        QCOMPARE(testing_support::takeMessageTexts(), QStringList());
    }

    // A hidden second dimension keeps its text and counts again at once.
    void kindChangeKeepsTheHiddenText()
    {
        typeKeys(firstSize(w), u"10"_s);
        typeKeys(secondSize(w), u"20"_s);
        typeKeys(length(w), u"100"_s);
        chooseKind(1);
        QVERIFY(!secondSize(w)->isVisibleTo(w));
        QCOMPARE(secondSize(w)->text(), u"20"_s);
        // A square of 10 over 100 is 10000 mm³; × 7,85·10⁻⁶ that is 0,0785 kg, shown as 0,079.
        QCOMPARE(mass(), u"0,079"_s);
        chooseKind(0);
        QCOMPARE(secondSizeCaption(w)->text(), u"Н ="_s);
        // Back on the rectangle, the kept 20 counts again at once.
        QCOMPARE(mass(), u"0,157"_s);
        // A wall of 20 does not fit a tube of 10.
        chooseKind(5);
        QCOMPARE(secondSizeCaption(w)->text(), u"S ="_s);
        QCOMPARE(mass(), QString());
        // Focus goes to the first size. Focus only holds in an active window, so the check is
        // waived when the window is not active.
        QVERIFY(firstSize(w)->hasFocus() || !w->isActiveWindow());
    }

    void plusAndMinusKeepTheTotal()
    {
        typeKeys(firstSize(w), u"10"_s);
        typeKeys(secondSize(w), u"20"_s);
        typeKeys(length(w), u"100"_s);
        retype(elementCount(w), u"3"_s);
        click(addButton(w));
        // 3 × 0,157 = 0,471.
        QCOMPARE(total(), u"0,471"_s);
        // Taking away more than there is leaves the total as it was.
        retype(elementCount(w), u"4"_s);
        // 4 × 0,157 = 0,628, which exceeds 0,471.
        click(subtractButton(w));
        QCOMPARE(total(), u"0,471"_s);
        retype(elementCount(w), u"2"_s);
        // 0,471 − 2 × 0,157 = 0,157.
        click(subtractButton(w));
        QCOMPARE(total(), u"0,157"_s);
        // Clearing resets the total to 0 and the count to 1 but keeps the element mass.
        click(clearTotalButton(w));
        QCOMPARE(total(), u"0"_s);
        QCOMPARE(elementCount(w)->text(), u"1"_s);
        QCOMPARE(mass(), u"0,157"_s);
        QCOMPARE(testing_support::takeMessageTexts(), QStringList());
    }

    // "+" adds the count times the mass as computed, not as shown, and "-"
    // takes it away again down to 0 (bars of 10 x 20 x 100 of steel weigh
    // 0,157 kg; plywood 10 x 10 x 1250 at 0,8 kg/dm3 weighs 0,1 kg).
    void plusAndMinusUseTheComputedMass_data()
    {
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("decimals");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("shownMass");
        QTest::addColumn<QString>("afterPlus");
        QTest::addColumn<QString>("afterMinus");
        QTest::newRow("1000 steel bars shown at 1 decimal")
            << "20" << "100" << "Сталь конструкционная" << "1" << "1000" << "0,2" << "157" << "0";
        QTest::newRow("1000 steel bars shown at 0 decimals")
            << "20" << "100" << "Сталь конструкционная" << "0" << "1000" << "0" << "157" << "0";
        QTest::newRow("3 plywood boards: taking away leaves 0")
            << "10" << "1250" << "Фанера" << "3" << "3" << "0,1" << "0,3" << "0";
    }
    void plusAndMinusUseTheComputedMass()
    {
        QFETCH(QString, height);
        QFETCH(QString, length);
        QFETCH(QString, material);
        QFETCH(QString, decimals);
        QFETCH(QString, count);
        QFETCH(QString, shownMass);
        QFETCH(QString, afterPlus);
        QFETCH(QString, afterMinus);
        testing_support::pickEntry(materialList(w), material);
        // Material and decimals are picked before typing, so the mass is computed at the chosen
        // decimals as the keys go in.
        testing_support::pickEntry(decimalsList(w), decimals);
        typeKeys(firstSize(w), u"10"_s);
        typeKeys(secondSize(w), height);
        typeKeys(part_mass_controls::length(w), length);
        QCOMPARE(mass(), shownMass);
        retype(elementCount(w), count);
        click(addButton(w));
        QCOMPARE(total(), afterPlus);
        click(subtractButton(w));
        QCOMPARE(total(), afterMinus);
        QCOMPARE(testing_support::takeMessageTexts(), QStringList());
    }

    // One bar at a time, shown at 1 decimal: the total goes on from 0,157,
    // 0,314 and 0,471, not from the rounded 0,2 and 0,3.
    void theTotalGoesOnFromItsComputedValue()
    {
        testing_support::pickEntry(decimalsList(w), u"1"_s);
        typeKeys(firstSize(w), u"10"_s);
        typeKeys(secondSize(w), u"20"_s);
        typeKeys(length(w), u"100"_s);
        QStringList totals;
        for (int i = 0; i < 3; ++i) {
            click(addButton(w));
            totals << total();
        }
        // These are 0,157, 0,314 and 0,471 rounded to one decimal.
        QCOMPARE(totals, (QStringList { "0,2", "0,3", "0,5" }));
    }

    void decimalsRecomputeTheMass()
    {
        chooseKind(3);
        typeKeys(firstSize(w), u"20"_s);
        typeKeys(length(w), u"1000"_s);
        testing_support::pickEntry(decimalsList(w), u"1"_s);
        // 2,466 kg shows as 2,5 as soon as 1 decimal is picked, without retyping.
        QCOMPARE(mass(), u"2,5"_s);
    }

    // A round bar 2 × 3 of steel weighs 0,0000739827 kg: shown at 8
    // decimals, and "+" adds it.
    void aMassBelowTheTenThousandthIsShownAndAdded()
    {
        chooseKind(3);
        testing_support::pickEntry(decimalsList(w), u"8"_s);
        typeKeys(firstSize(w), u"2"_s);
        typeKeys(length(w), u"3"_s);
        QCOMPARE(mass(), u"0,00007398"_s);
        click(addButton(w));
        // The total keeps all 8 decimals of the tiny mass.
        QCOMPARE(total(), u"0,00007398"_s);
        QCOMPARE(testing_support::takeMessageTexts(), QStringList());
    }

    void materialsAndDensities()
    {
        typeKeys(firstSize(w), u"10"_s);
        typeKeys(secondSize(w), u"20"_s);
        typeKeys(length(w), u"100"_s);
        testing_support::pickEntry(materialList(w), u"Алюминий"_s);
        // 20000 mm³ × 2,7·10⁻⁶ = 0,054 kg.
        QCOMPARE(mass(), u"0,054"_s);
        // Shortening the name on the way to a density empties the mass
        // without a message at every key; the next run a dimension starts
        // tells of the text, which is no name and no number.
        materialList(w)->setFocus();
        QTest::keyClick(materialList(w)->lineEdit(), Qt::Key_End);
        QTest::keyClick(materialList(w)->lineEdit(), Qt::Key_Backspace);
        QCOMPARE(mass(), QString());
        QCOMPARE(testing_support::takeMessageTexts(), QStringList());
        // A key in a dimension runs the computation, which now reports the material text.
        typeKeys(length(w), u"0"_s);
        QCOMPARE(mass(), QString());
        QCOMPARE(testing_support::takeMessageTexts(), QStringList { inputErrorText() });
        // Restores the length to 100 and discards whatever message that run raised.
        QTest::keyClick(length(w), Qt::Key_Backspace);
        testing_support::takeMessages();
        // A typed 2 is a density: 20000 × 2·10⁻⁶ = 0,04 kg.
        retype(materialList(w), u"2"_s);
        QCOMPARE(mass(), u"0,04"_s);
        QCOMPARE(testing_support::takeMessageTexts(), QStringList());
        // A typed density that is no number: no mass, no message at the
        // keys, the message at the next run.
        typeKeys(materialList(w), u",,"_s);
        QCOMPARE(mass(), QString());
        QCOMPARE(testing_support::takeMessageTexts(), QStringList());
        typeKeys(length(w), u"0"_s);
        QCOMPARE(mass(), QString());
        QCOMPARE(testing_support::takeMessageTexts(), QStringList { inputErrorText() });
        // An empty material gives a mass of 0, not an empty mass.
        retype(materialList(w), QString());
        QCOMPARE(mass(), u"0"_s);
    }

    void badInputShowsTheMessage()
    {
        typeKeys(secondSize(w), u"20"_s);
        typeKeys(length(w), u"100"_s);
        QCOMPARE(testing_support::takeMessageTexts(), QStringList());
        // A lone comma is refused at once with the message, and the other size keeps its text.
        typeKeys(firstSize(w), u","_s);
        QCOMPARE(mass(), QString());
        QCOMPARE(testing_support::takeMessageTexts(), QStringList { inputErrorText() });
        QCOMPARE(secondSize(w)->text(), u"20"_s);
        // Pasted negative sides are refused in the same way.
        testing_support::pasteText(firstSize(w), u"-10"_s);
        testing_support::pasteText(secondSize(w), u"-20"_s);
        QCOMPARE(mass(), QString());
        QVERIFY(!testing_support::takeMessageTexts().isEmpty());
    }

    void turnedPartKeyOpensItsWindowInPlace()
    {
        // The strip key can open the turned-part window only if that window is in the registry.
        QVERIFY2(isWindowAvailable(turned_part_controls::kWindow), "the turned-part window is not in the registry");
        QPointer<QWidget> self = w;
        click(turnedPartButton(w));
        // The part-mass window's deletion is deferred. Flushing deferred deletes lets the QPointer
        // show that it is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(self.isNull());
        // The turned-part window is looked up by its registry name and must be visible.
        QWidget* turned = existingWindow(turned_part_controls::kWindow);
        QVERIFY(turned);
        QVERIFY(turned->isVisible());
    }
};

} // namespace part_mass_window_test

using part_mass_window_test::PartMassWindowTest;

LARBEN_TEST_MAIN(PartMassWindowTest)
#include "test_part_mass_window.moc"
