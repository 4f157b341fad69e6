// The cotter pins window as its user drives it: entries picked from the
// opened lists, texts shortened with Backspace, the count typed or pasted.
#include "fasteners/pins/cotter_pins.h"
#include "tests/fasteners/pins/cotter_pins_controls.h"
#include "tests/support/window_readers.h"

using namespace Qt::StringLiterals;

namespace cotter_pins_window_test {

using namespace cotter_pins_controls;
using testing_support::entries;
using window_readers::backspace;

// init opens a fresh window before each slot and cleanup closes it, so every slot starts from the
// window's opening state.
class CotterPinsWindowTest : public QObject {
    Q_OBJECT

    QWidget* w = nullptr;

    // These read the designation and mass labels of the window now open.
    QString shownDesignation() const { return designation(w)->text(); }
    QString mass() const { return massResult(w)->text(); }

private slots:
    void init()
    {
        // Waiting for activation lets key clicks and typed text reach the window's controls.
        w = testing_support::open(kWindow);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }
    void cleanup() { testing_support::closeAllWindows(); }

    // The opening state is the smallest diameter with its shortest length, steel, no coating and
    // 1000 pins, the same input cotterPins(u"0,6", u"4") builds in the unit test.
    void opensOnTheSmallestPin()
    {
        QCOMPARE(diameter(w)->currentText(), u"0,6"_s);
        QCOMPARE(entries(diameter(w)), cotterDiameters());
        QCOMPARE(entries(length(w)), cotterLengths(u"0,6"_s));
        QCOMPARE(length(w)->currentText(), u"4"_s);
        QCOMPARE(materialCode(w)->currentText(), u"0"_s);
        QCOMPARE(materialDescription(w)->text(), cotterMaterialText(u"0"_s));
        QCOMPARE(entries(coatingCode(w)), cotterCoatings(u"0"_s));
        QVERIFY(coatingCode(w)->currentText().isEmpty());
        QVERIFY(coatingDescription(w)->text().isEmpty());
        QCOMPARE(entries(coatingThickness(w)), cotterThicknesses());
        QCOMPARE(count(w)->text(), u"1000"_s);
        // Seven dimension texts: the leg offset 1,6 appears in three places between L and c.
        QCOMPARE(dimensionTexts(w), (QStringList { u"2   "_s, u"4"_s, u"1,6"_s, u"1,6"_s, u"1,6"_s, u"1   "_s, u"0,5 "_s }));
        QCOMPARE(shownDesignation(), u"Шплинт 0,6x4 ГОСТ 397-79"_s);
        QCOMPARE(mass(), u"0,0092"_s);
        // The window must stay above other windows.
        QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
    }

    // Each row picks from the lists in order: diameter, length, material, then an optional coating
    // and thickness; an empty coating or thickness leaves the default.
    void choicesFromTheOpenedLists_data()
    {
        QTest::addColumn<QString>("diameterText");
        QTest::addColumn<QString>("lengthText");
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("coating");
        QTest::addColumn<QString>("thickness");
        QTest::addColumn<QString>("designation");
        QTest::addColumn<QString>("mass");
        QTest::newRow("steel") << u"5"_s << u"28"_s << u"0"_s << QString() << QString()
                               << u"Шплинт 5x28 ГОСТ 397-79"_s << u"4,96"_s;
        QTest::newRow("aluminium alloy") << u"5"_s << u"28"_s << u"4"_s << QString() << QString()
                                         << u"Шплинт 5x28.4 ГОСТ 397-79"_s << u"1,76"_s;
        // Stainless steel: 4,957 · 1,006 = 4,987 kg, shown as 4,99.
        QTest::newRow("stainless steel") << u"5"_s << u"28"_s << u"2"_s << QString() << QString()
                                         << u"Шплинт 5x28.2 ГОСТ 397-79"_s << u"4,99"_s;
        // Brass with nickel: 4,957 · 1,08 = 5,354 kg, shown as 5,35, and thickness 9 gives ".139".
        QTest::newRow("nickel-plated brass") << u"5"_s << u"28"_s << u"3"_s << u"13"_s << u"9"_s
                                             << u"Шплинт 5x28.3.139 ГОСТ 397-79"_s << u"5,35"_s;
        // Picking zinc alone keeps the preset thickness of 6, so the designation ends in ".016".
        QTest::newRow("steel with zinc, thickness as chosen")
            << u"5"_s << u"28"_s << u"0"_s << u"01"_s << QString() << u"Шплинт 5x28.016 ГОСТ 397-79"_s << u"4,96"_s;
        QTest::newRow("16 with the longer wire") << u"16"_s << u"112"_s << u"0"_s << QString() << QString()
                                                 << u"Шплинт 16x112 ГОСТ 397-79"_s << u"214"_s;
        QTest::newRow("13 with the plain wire") << u"13"_s << u"71"_s << u"0"_s << QString() << QString()
                                                << u"Шплинт 13x71 ГОСТ 397-79"_s << u"92"_s;
    }
    void choicesFromTheOpenedLists()
    {
        QFETCH(QString, diameterText);
        QFETCH(QString, lengthText);
        QFETCH(QString, material);
        QFETCH(QString, coating);
        QFETCH(QString, thickness);
        testing_support::pickEntry(diameter(w), diameterText);
        // A new diameter takes its shortest length.
        QCOMPARE(length(w)->currentText(), cotterLengths(diameterText).first());
        testing_support::pickEntry(length(w), lengthText);
        testing_support::pickEntry(materialCode(w), material);
        if (!coating.isEmpty()) {
            testing_support::pickEntry(coatingCode(w), coating);
            QCOMPARE(coatingDescription(w)->text(), cotterCoatingText(coating));
            // Picking a coating presets its thickness to 6.
            QCOMPARE(coatingThickness(w)->currentText(), u"6"_s);
        }
        if (!thickness.isEmpty())
            testing_support::pickEntry(coatingThickness(w), thickness);
        // The L dimension shows the picked length text.
        QCOMPARE(lengthDimension(w)->text(), lengthText);
        QTEST(shownDesignation(), "designation");
        QTEST(mass(), "mass");
    }

    // Picking another material empties the coating and its thickness and refills the coating list
    // with that material's codes.
    void newMaterialTakesTheCoatingAway()
    {
        testing_support::pickEntry(coatingCode(w), u"05"_s);
        testing_support::pickEntry(coatingThickness(w), u"11"_s);
        QCOMPARE(shownDesignation(), u"Шплинт 0,6x4.0511 ГОСТ 397-79"_s);
        testing_support::pickEntry(materialCode(w), u"2"_s);
        QCOMPARE(entries(coatingCode(w)), QStringList { u"11"_s });
        QVERIFY(coatingCode(w)->currentText().isEmpty());
        QVERIFY(coatingDescription(w)->text().isEmpty());
        QVERIFY(coatingThickness(w)->currentText().isEmpty());
        QCOMPARE(materialDescription(w)->text(), cotterMaterialText(u"2"_s));
        // The designation loses ".0511" and carries the stainless code instead.
        QCOMPARE(shownDesignation(), u"Шплинт 0,6x4.2 ГОСТ 397-79"_s);
        // A thickness alone is no coating.
        testing_support::pickEntry(coatingThickness(w), u"8"_s);
        QCOMPARE(shownDesignation(), u"Шплинт 0,6x4.2 ГОСТ 397-79"_s);
        testing_support::pickEntry(materialCode(w), u"0"_s);
        // Back on steel, the full coating list returns.
        QCOMPARE(entries(coatingCode(w)), cotterCoatings(u"0"_s));
    }

    void countAsTyped()
    {
        testing_support::pickEntry(diameter(w), u"5"_s);
        testing_support::pickEntry(length(w), u"28"_s);
        QLineEdit* typed = count(w);
        typed->setFocus();
        typed->selectAll();
        // The x is refused, leaving "1", so one pin of 5x28 shows 0,005.
        testing_support::typeKeys(typed, u"1x"_s);
        QCOMPARE(typed->text(), u"1"_s);
        QCOMPARE(mass(), u"0,005"_s);
        QTest::keyClick(typed, Qt::Key_Backspace);
        // An emptied count clears only the mass, and the designation stays.
        QVERIFY(mass().isEmpty());
        QCOMPARE(shownDesignation(), u"Шплинт 5x28 ГОСТ 397-79"_s);
        testing_support::typeKeys(typed, u"0"_s);
        // Zero pins show the mass "0".
        QCOMPARE(mass(), u"0"_s);
    }

    // A text shortened with Backspace or pasted leaves nothing computed for
    // other inputs on screen.
    void editedTextsEmptyWhatTheyFeed()
    {
        // 125 is the longest length of 6,3, whose series starts at 20.
        testing_support::pickEntry(diameter(w), u"6,3"_s);
        testing_support::pickEntry(length(w), u"125"_s);
        QVERIFY(!mass().isEmpty());
        // "125" shortened to "12", no length of this diameter.
        backspace(length(w), 1);
        // The sketch keeps the size's dimensions and echoes "12", as UnknownLength does in the
        // unit test.
        QCOMPARE(lengthDimension(w)->text(), u"12"_s);
        QCOMPARE(wireDimension(w)->text(), u"5,9 "_s);
        QVERIFY(shownDesignation().isEmpty());
        QVERIFY(mass().isEmpty());
        // ... and kept so when the count changes.
        testing_support::typeKeys(count(w), u"0"_s);
        QVERIFY(shownDesignation().isEmpty());
        QVERIFY(mass().isEmpty());
        // "6,3" shortened to "6,": no diameter at all.
        backspace(diameter(w), 1);
        // All seven dimension texts clear once no size is found.
        QCOMPARE(dimensionTexts(w), QStringList(7, QString()));
        QVERIFY(shownDesignation().isEmpty());
        QVERIFY(mass().isEmpty());
    }

    void shortenedDiameterThatIsAnotherOne()
    {
        testing_support::pickEntry(diameter(w), u"16"_s);
        backspace(diameter(w), 1);
        // "16" shortened to "1" is the size 1, so its lengths are listed and its shortest, 6, is
        // taken.
        QCOMPARE(diameter(w)->currentText(), u"1"_s);
        QCOMPARE(entries(length(w)), cotterLengths(u"1"_s));
        QCOMPARE(shownDesignation(), u"Шплинт 1x6 ГОСТ 397-79"_s);
    }

    void pastedCountOfNoNumber()
    {
        testing_support::pickEntry(materialCode(w), u"3"_s);
        QVERIFY(!mass().isEmpty());
        // "12,5,1" is no number, so the mass clears while the brass designation stays, as with
        // BadCount in the unit test.
        testing_support::pasteText(count(w), u"12,5,1"_s);
        QVERIFY(mass().isEmpty());
        QCOMPARE(shownDesignation(), u"Шплинт 0,6x4.3 ГОСТ 397-79"_s);
        // Nothing is collected as a message for the bad paste.
        QVERIFY(testing_support::takeMessages().isEmpty());
    }

    void listsTakeOnlyBackspace()
    {
        // Typing "7," must leave each list's text as it was, so a list changes only by picking an
        // entry or by Backspace.
        for (QComboBox* box : { materialCode(w), coatingCode(w), coatingThickness(w), diameter(w), length(w) }) {
            const QString before = box->currentText();
            box->setFocus();
            testing_support::typeKeys(box, u"7,"_s);
            // The object name tells which box failed.
            QVERIFY2(box->currentText() == before, qPrintable(box->objectName()));
        }
    }
};

} // namespace cotter_pins_window_test

using cotter_pins_window_test::CotterPinsWindowTest;
LARBEN_TEST_MAIN(CotterPinsWindowTest)
#include "test_cotter_pins_window.moc"
