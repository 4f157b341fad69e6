/*
 * Checks the I-beam calculator in two layers. First, computeIBeam is tested as a pure function: it
 * takes a beam number, piece count, length or mass text and a mode flag, and returns an
 * IBeamOutcome holding the label texts, the result, the area and a failure kind. Then the window
 * from openIBeams is driven through the ibeams_controls readers by typing, pasting, picking and
 * clicking options, and its boxes are compared with the same worked numbers. Expected decimals
 * pass through localized, so the suite runs under any locale. cleanup runs after each test, so
 * every test opens its own window at beam 10.
 */
#include "common/number_text.h"
#include "common/ui/topmost_ui.h"
#include "rolled/sections/ibeam.h"
#include "rolled/sections/ibeam_table.h"
#include "rolled/sections/ibeams_readers.h"
#include "tests/rolled/sections/section_test_helpers.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <optional>

using namespace Qt::StringLiterals;

// Registers IBeamFailure with Qt's meta-type system, which QTest::addColumn<IBeamFailure> and
// QFETCH need in order to store and read the enum in data rows.
Q_DECLARE_METATYPE(IBeamFailure)

namespace ibeams_test {

using namespace ibeams_controls;
// Expected texts are written with "," and adapted to the locale under test.
using section_test::localized;

class IBeamTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function. Taking the messages drops any left over, so a later
    // takeMessageTexts().isEmpty() sees only the messages raised by that test.
    void cleanup()
    {
        testing_support::closeAllWindows();
        testing_support::takeMessages();
    }

    // The beam table: a beam's number is its height in centimetres, and
    // from one number to the next the flange widens, the web, the flange
    // and the web fillet thicken, the tip rounding never shrinks and stays
    // below half the fillet. A cell that breaks the run shows here; the
    // examples below check whole rows.
    void beamsGrowWithTheirNumber()
    {
        std::optional<IBeamSize> previous;
        for (const QString& number : ibeamNumbers()) {
            const std::optional<IBeamSize> size = ibeamSize(number);
            QVERIFY2(size, qPrintable(number));
            // h is in millimetres and the number in centimetres, so "24" must give h = 240.
            QCOMPARE(size->h, number.toDouble() * 10);
            // Beam 10 has r = 2,5 against R = 7, half of which is 3,5.
            QVERIFY2(size->r < size->R / 2, qPrintable(number));
            if (previous) {
                // Each row is compared only with the row before it, so one misplaced cell fails at
                // that row's number.
                QVERIFY2(size->b > previous->b && size->s > previous->s && size->t > previous->t
                        && size->R > previous->R && size->r >= previous->r,
                    qPrintable(number));
            }
            previous = size;
        }
    }

    void numbersAreTheListInOrder()
    {
        // Seventeen numbers, the same count the window's list holds when it opens.
        const QStringList expected = QString("10 12 14 16 18 20 22 24 27 30 33 36 40 45 50 55 60").split(' ');
        QCOMPARE(ibeamNumbers(), expected);
    }

    void onlyExactNumbersFindARow_data()
    {
        QTest::addColumn<QString>("text");
        // The text the number list shows before the first beam is chosen.
        QTest::newRow("design text") << "Комбо1";
        // Lookup is by exact text: "1" (left by Backspace from "10"), "10 " with its blank, and
        // "26" (between 24 and 27) all match no row.
        QTest::newRow("shortened by backspace") << "1";
        QTest::newRow("blank added") << "10 ";
        QTest::newRow("empty") << "";
        QTest::newRow("not in the standard") << "26";
    }
    void onlyExactNumbersFindARow()
    {
        QFETCH(QString, text);
        QVERIFY(!ibeamSize(text));
        // Count 1 and length 1000 in mass mode are valid, so the beam number is the only cause.
        // The failure empties the sketch labels as well as the result and area.
        const IBeamOutcome out = computeIBeam({ text, "1", "1000", true });
        QCOMPARE(out.failure, IBeamFailure::NoBeam);
        QVERIFY(out.b.isEmpty() && out.R.isEmpty() && out.result.isEmpty() && out.area.isEmpty());
    }

    // The computation on the worked examples.
    void labelsFollowTheBeam_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QStringList>("labels"); // b h s t (b-s)/4 R r
        // The fifth label is (b - s) / 4: for beam 10, (55 - 4,5) / 4 = 12,625, shown as 12,6.
        QTest::newRow("beam 10") << "10" << QStringList { "55", "100", "4,5", "7,2", "12,6", "R7", "R2,5" };
        // (115 - 5,6) / 4 = 27,35 shows as 27,4, while the fillet label keeps its decimal as
        // R10,5.
        QTest::newRow("beam 24 with R 10,5")
            << "24" << QStringList { "115", "240", "5,6", "9,5", "27,4", "R10,5", "R4" };
        // (170 - 10) / 4 = 40 exactly, so no decimal part is shown.
        QTest::newRow("beam 50 quarter without decimals")
            << "50" << QStringList { "170", "500", "10", "15,2", "40", "R17", "R7" };
        QTest::newRow("beam 60") << "60" << QStringList { "190", "600", "12", "17,8", "44,5", "R20", "R8" };
    }
    void labelsFollowTheBeam()
    {
        QFETCH(QString, number);
        QFETCH(QStringList, labels);
        const IBeamOutcome v = computeIBeam({ number, "1", "1000", true });
        for (QString& l : labels)
            l = localized(l);
        QCOMPARE((QStringList { v.b, v.h, v.s, v.t, v.quarter, v.R, v.r }), labels);
    }

    void computesResults_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("massMode");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("area");
        // Mass is proportional to area: 9,48 / 12,08, 27,37 / 34,86 and 107,99 / 137,56 each come
        // to about 0,785 per piece of 1000 mm.
        QTest::newRow("beam 10 mass") << "10"
                                      << "1"
                                      << "1000" << true << "9,48"
                                      << "12,08";
        // Length mode inverts the first row: 1 kg of beam 10 at about 9,48 kg per 1000 mm is about
        // 105 mm, shown whole.
        QTest::newRow("beam 10 length from 1 kg") << "10"
                                                  << "1"
                                                  << "1" << false << "105"
                                                  << "12,08";
        QTest::newRow("beam 24 mass") << "24"
                                      << "1"
                                      << "1000" << true << "27,37"
                                      << "34,86";
        QTest::newRow("beam 60 mass") << "60"
                                      << "1"
                                      << "1000" << true << "107,99"
                                      << "137,56";
        // In mass mode, zero pieces or zero length is valid input that gives mass 0, and the area
        // is still shown.
        QTest::newRow("mass of zero pieces") << "10"
                                             << "0"
                                             << "1000" << true << "0"
                                             << "12,08";
        QTest::newRow("mass of zero length") << "10"
                                             << "1"
                                             << "0" << true << "0"
                                             << "12,08";
        // In length mode a zero mass gives length 0, whereas a zero count fails (see
        // unusableInputsEmptyTheResults).
        QTest::newRow("length from zero mass") << "10"
                                               << "1"
                                               << "0" << false << "0"
                                               << "12,08";
        // The extra half millimetre on two pieces lifts the mass from 18,96 (two pieces of 1000
        // mm, as in typingRecomputesAndEmptyingClears) to 18,97.
        QTest::newRow("typed with comma") << "10"
                                          << "2"
                                          << "1000,5" << true << "18,97"
                                          << "12,08";
        // A separator with no digits after it reads as the whole number, so "1000," gives the same
        // 9,48 as "1000".
        QTest::newRow("trailing separator") << "10"
                                            << "1"
                                            << "1000," << true << "9,48"
                                            << "12,08";
    }
    void computesResults()
    {
        QFETCH(QString, number);
        QFETCH(QString, count);
        QFETCH(QString, value);
        QFETCH(bool, massMode);
        QFETCH(QString, result);
        QFETCH(QString, area);
        const IBeamOutcome v = computeIBeam({ number, count, localized(value), massMode });
        QCOMPARE(v.failure, IBeamFailure::None);
        QCOMPARE(v.result, localized(result));
        QCOMPARE(v.area, localized(area));
    }

    void unusableInputsEmptyTheResults_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("massMode");
        QTest::addColumn<IBeamFailure>("failure");
        // An empty box is EmptyInput; text that cannot be used as a number is BadNumber.
        QTest::newRow("count emptied") << ""
                                       << "1000" << true << IBeamFailure::EmptyInput;
        QTest::newRow("length emptied") << "1"
                                        << "" << true << IBeamFailure::EmptyInput;
        // A zero count fails only in length mode, where the mass is divided among the pieces.
        QTest::newRow("zero count in length mode") << "0"
                                                   << "1" << false << IBeamFailure::BadNumber;
        QTest::newRow("zero count and zero mass") << "0"
                                                  << "0" << false << IBeamFailure::BadNumber;
        QTest::newRow("two separators") << "1"
                                        << "1,0,0" << true << IBeamFailure::BadNumber;
        QTest::newRow("lone separator") << "1"
                                        << "," << true << IBeamFailure::BadNumber;
        QTest::newRow("pasted letters") << "x"
                                        << "1000" << true << IBeamFailure::BadNumber;
        QTest::newRow("pasted negative count") << "-5"
                                               << "1000" << true << IBeamFailure::BadNumber;
        QTest::newRow("pasted negative length") << "1"
                                                << "-1000" << true << IBeamFailure::BadNumber;
        QTest::newRow("pasted negative mass") << "1"
                                              << "-1" << false << IBeamFailure::BadNumber;
        // Readable but too large: 10^18 mm of beam 24 is rejected as BadNumber rather than shown.
        QTest::newRow("mass too large to show") << "1"
                                                << "1000000000000000000" << true << IBeamFailure::BadNumber;
    }
    void unusableInputsEmptyTheResults()
    {
        QFETCH(QString, count);
        QFETCH(QString, value);
        QFETCH(bool, massMode);
        QFETCH(IBeamFailure, failure);
        // Beam 24 is fixed, so each failure comes only from the count or the value.
        const IBeamOutcome v = computeIBeam({ "24", count, localized(value), massMode });
        QCOMPARE(v.failure, failure);
        QVERIFY(v.result.isEmpty());
        QVERIFY(v.area.isEmpty());
        // The sketch still follows the chosen beam.
        QCOMPARE(v.R, localized("R10,5"));
    }

    void pointIsNoNumberUnderACommaLocale()
    {
        // Under a point locale "1000.5" is a valid number, so the check means something only where
        // the comma is the separator.
        if (decimalSeparator() != u',')
            QSKIP("needs a locale with a decimal comma");
        QCOMPARE(computeIBeam({ "10", "1", "1000.5", true }).failure, IBeamFailure::BadNumber);
    }

    void areaDependsOnlyOnTheBeam()
    {
        // The same beam with different counts, values and modes must give the same area text.
        const QString area = computeIBeam({ "33", "1", "1000", true }).area;
        QCOMPARE(computeIBeam({ "33", "7", "3", false }).area, area);
        QCOMPARE(computeIBeam({ "33", "2", localized("123,4"), true }).area, area);
    }

    // The window.
    void opensOnBeam10()
    {
        QWidget* w = openIBeams();
        QCOMPARE(w->windowTitle(), QString("Двутавры по ГОСТ 8239-89"));
        QVERIFY(massFromLength(w)->isChecked());
        QVERIFY(!lengthFromMass(w)->isChecked());
        QCOMPARE(beamNumber(w)->currentText(), QString("10"));
        QCOMPARE(beamNumber(w)->count(), 17);
        QCOMPARE(lengthOrMass(w)->text(), QString("1000"));
        QCOMPARE(pieceCount(w)->text(), QString("1"));
        QCOMPARE(lengthOrMassCaption(w)->text(), QString("Длина, мм"));
        QCOMPARE(resultCaption(w)->text(), QString("Масса, кг"));
        QCOMPARE(result(w)->text(), localized("9,48"));
        QCOMPARE(sectionArea(w)->text(), localized("12,08"));
        // The (b - s) / 4 label of beam 10, the same text as the first row of labelsFollowTheBeam.
        QCOMPARE(flangeThicknessPlaceLabel(w)->text(), localized("12,6"));
        QCOMPARE(flangeEdgeRadiusLabel(w)->text(), localized("R2,5"));
        QVERIFY(isTopmost(w));
        QCOMPARE(topmostPin(w)->bitmap(), 106);
        // Checked last, so it covers everything done while the window opened.
        QVERIFY(testing_support::takeMessageTexts().isEmpty());
    }

    void pickingABeamRecomputes()
    {
        QWidget* w = openIBeams();
        // The pick goes through the combo as a user would, so what is tested is the window
        // recomputing on selection.
        section_test::pick(beamNumber(w), "24");
        QCOMPARE(webFilletLabel(w)->text(), localized("R10,5"));
        QCOMPARE(result(w)->text(), localized("27,37"));
        QCOMPARE(sectionArea(w)->text(), localized("34,86"));
    }

    void modeSwitchResetsTheValue()
    {
        QWidget* w = openIBeams();
        pieceCount(w)->setText("3");
        // The switch resets the value box to 1 but leaves the count of 3 alone.
        testing_support::clickOption(lengthFromMass(w));
        QCOMPARE(lengthOrMass(w)->text(), QString("1"));
        QCOMPARE(lengthOrMassCaption(w)->text(), QString("Масса, кг"));
        QCOMPARE(resultCaption(w)->text(), QString("Длина, мм"));
        QCOMPARE(pieceCount(w)->text(), QString("3"));
        QCOMPARE(result(w)->text(), QString("35")); // 105 mm / 3
        // Switching back resets the value to 1000, and the count of 3 gives about 3 × 9,48 =
        // 28,44.
        testing_support::clickOption(massFromLength(w));
        QCOMPARE(lengthOrMass(w)->text(), QString("1000"));
        QCOMPARE(result(w)->text(), localized("28,44"));
    }

    void typingRecomputesAndEmptyingClears()
    {
        QWidget* w = openIBeams();
        auto* count = pieceCount(w);
        count->setFocus();
        // end(false) moves the cursor behind the text without selecting, so Backspace deletes the
        // "1" and replaces no selection.
        count->end(false);
        testing_support::typeKeys(count, "\b");
        QCOMPARE(count->text(), QString());
        // An empty count clears both results but leaves the sketch filled: b stays 55.
        QCOMPARE(result(w)->text(), QString());
        QCOMPARE(sectionArea(w)->text(), QString());
        QCOMPARE(flangeWidthLabel(w)->text(), QString("55"));
        testing_support::typeKeys(count, "2");
        QCOMPARE(result(w)->text(), localized("18,96"));
        QCOMPARE(sectionArea(w)->text(), localized("12,08"));

        auto* length = lengthOrMass(w);
        length->end(false);
        // The separator is typed as a localized key, so the key filter must let the locale's
        // separator through.
        testing_support::typeKeys(length, localized(",5"));
        QCOMPARE(length->text(), localized("1000,5"));
        QCOMPARE(result(w)->text(), localized("18,97"));
        QVERIFY(testing_support::takeMessageTexts().isEmpty());
    }

    // A minus reaches the count only by pasting: no pieces, so no mass and
    // no area, and no message, as for any unreadable count.
    void pastedNegativeCountEmptiesTheResults()
    {
        QWidget* w = openIBeams();
        auto* count = pieceCount(w);
        testing_support::pasteText(count, "-5");
        QCOMPARE(count->text(), QString("-5"));
        QCOMPARE(result(w)->text(), QString());
        QCOMPARE(sectionArea(w)->text(), QString());
        QCOMPARE(flangeWidthLabel(w)->text(), QString("55"));
        QVERIFY(testing_support::takeMessageTexts().isEmpty());
        testing_support::pasteText(count, "5");
        // Five pieces of 1000 mm give 47,41, five times beam 10's per-piece mass.
        QCOMPARE(result(w)->text(), localized("47,41"));
    }

    void zeroCountInLengthModeEmptiesTheResults()
    {
        QWidget* w = openIBeams();
        testing_support::clickOption(lengthFromMass(w));
        QCOMPARE(result(w)->text(), QString("105"));
        // A zero count in length mode empties both boxes without a message, matching the BadNumber
        // row in unusableInputsEmptyTheResults.
        pieceCount(w)->setText("0");
        QCOMPARE(result(w)->text(), QString());
        QCOMPARE(sectionArea(w)->text(), QString());
        QVERIFY(testing_support::takeMessageTexts().isEmpty());
    }

    void optionCaptionsShowWhole()
    {
        section_test::verifyOptionCaptionsFit(openIBeams());
    }

    void keyFilters_data()
    {
        // The rows cover the two editable boxes, and the result and area boxes, which the row
        // names say take no keys at all.
        section_test::addKeyFilterRows(
            &pieceCount, &lengthOrMass, { { "result takes nothing", &result }, { "area takes nothing", &sectionArea } });
    }
    void keyFilters() { section_test::verifyKeyFilterRow(openIBeams()); }

    void beamListTakesOnlyBackspace()
    {
        QWidget* w = openIBeams();
        auto* combo = beamNumber(w);
        combo->lineEdit()->end(false);
        // A typed digit is refused, so "105" is never formed and the text stays "10".
        testing_support::typeKeys(combo->lineEdit(), "5");
        QCOMPARE(combo->currentText(), QString("10"));
        // Backspace is let through and leaves "1", which shortenedNumberEmptiesTheResults follows
        // further.
        testing_support::typeKeys(combo->lineEdit(), "\b");
        QCOMPARE(combo->currentText(), QString("1"));
    }

    // Backspace turns beam 10 into "1", which is no beam: the sketch and
    // both results empty at once, without a message; picking a beam
    // computes again.
    void shortenedNumberEmptiesTheResults()
    {
        QWidget* w = openIBeams();
        auto* combo = beamNumber(w);
        combo->lineEdit()->end(false);
        testing_support::typeKeys(combo->lineEdit(), "\b");
        QCOMPARE(combo->currentText(), QString("1"));
        QCOMPARE(result(w)->text(), QString());
        QCOMPARE(sectionArea(w)->text(), QString());
        // Unlike an emptied count, an unknown beam also clears the sketch, so b's label goes
        // empty.
        QCOMPARE(flangeWidthLabel(w)->text(), QString());
        // A count typed meanwhile finds no beam either.
        pieceCount(w)->setText("2");
        QCOMPARE(result(w)->text(), QString());
        QVERIFY(testing_support::takeMessageTexts().isEmpty());
        section_test::pick(combo, "10");
        // Picking 10 again recomputes with the count of 2 typed while no beam was found.
        QCOMPARE(result(w)->text(), localized("18,96"));
        QCOMPARE(sectionArea(w)->text(), localized("12,08"));
    }
};

LARBEN_TEST_MAIN(IBeamTest)

} // namespace ibeams_test

#include "test_ibeams.moc"
