/*
 * Qt Test cases for the welded pipe module in three parts: the size tables that
 * weldedDiameterItems and weldedWallItems give for each of the four standards, the computation in
 * computeWeldedPipes and weldedDesignation, and the window opened by openWeldedPipes. Most checks
 * come in pairs: a _data slot adds named rows, and the slot of the same name fetches one row at a
 * time with QFETCH. Window tests reach their widgets through the welded_pipes_controls accessors
 * and drive them with QTest mouse clicks or the testing_support helpers. cleanup calls
 * closeAllWindows after each test, so each test opens its own window in the start state.
 * LocaleScope switches the locale for the rest of its block, so one test can compare texts under
 * the default locale and under the C locale, whose separator is a point.
 */
#include "common/number_text.h"
#include "rolled/pipes/welded_pipes.h"
#include "tests/rolled/pipes/pipe_test_helpers.h"
#include "tests/rolled/pipes/welded_pipes_controls.h"
#include "tests/support/test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QRadioButton>
#include <QSet>

using namespace Qt::StringLiterals;

// Registers WeldedStandard with the meta-type system so QTest::addColumn and QFETCH can carry it
// in data rows.
Q_DECLARE_METATYPE(WeldedStandard)

namespace welded_pipes_test {

using namespace pipe_test;
using namespace welded_pipes_controls;

namespace {

// All four standards in one fixed order. The locale test walks this array twice and pairs the
// lists by position, so both walks must see the same order.
constexpr WeldedStandard kAllStandards[]
    = { WeldedStandard::Gost10704, WeldedStandard::Gost10706, WeldedStandard::Gost10707, WeldedStandard::Gost8696 };

} // namespace

class WeldedPipesTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs cleanup after every test function, so a window left open by one test does not
    // carry its state into the next.
    void cleanup() { testing_support::closeAllWindows(); }

    // --- the tables -------------------------------------------------------

    void diameterListsHaveTheirSizes_data()
    {
        // Each row gives the number of diameters a standard offers and the texts of its first and
        // last entries. The counts 74, 10, 66 and 21 add up to the 171 checked in
        // everyOfferedDiameterHasExactlyOneWallRow.
        QTest::addColumn<WeldedStandard>("standard");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("10704-91") << WeldedStandard::Gost10704 << 74 << "10"
                                  << "1420";
        QTest::newRow("10706-76") << WeldedStandard::Gost10706 << 10 << "478"
                                  << "1420";
        QTest::newRow("10707-80") << WeldedStandard::Gost10707 << 66 << "5"
                                  << "110";
        QTest::newRow("8696-74") << WeldedStandard::Gost8696 << 21 << "159"
                                 << "2520";
    }
    void diameterListsHaveTheirSizes()
    {
        QFETCH(WeldedStandard, standard);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        const QStringList& items = weldedDiameterItems(standard);
        QCOMPARE(items.size(), count);
        QCOMPARE(items.first(), first);
        QCOMPARE(items.last(), last);
        // Starting from zero makes the loop require each entry to parse to a positive number that
        // is strictly greater than the one before, so the list is ascending with no repeats.
        double previous = 0;
        for (const QString& item : items) {
            // parseTableNumber returns an optional value. An entry it cannot read fails the check,
            // with that entry's text as the message.
            const auto value = parseTableNumber(item);
            QVERIFY2(value && *value > previous, qPrintable(item));
            previous = *value;
        }
    }

    // The spiral seam standard keeps a diameter list of its own: it offers 480 where ГОСТ 10706-76
    // starts at 478, and it lists no 1120.
    void spiralSeamListsItsOwnSizes()
    {
        const QStringList& items = weldedDiameterItems(WeldedStandard::Gost8696);
        QVERIFY(items.contains("480"));
        QVERIFY(!items.contains("478"));
        QVERIFY(!items.contains("1120"));
    }

    void everyOfferedDiameterHasExactlyOneWallRow()
    {
        // offered counts every diameter of every standard, so the total at the end catches a list
        // that grew or shrank.
        int offered = 0;
        for (WeldedStandard standard : kAllStandards) {
            for (const QString& item : weldedDiameterItems(standard)) {
                ++offered;
                // The outer diameter of the row; every wall checked below must be smaller than it.
                const double d = *parseTableNumber(item);
                const QStringList walls = weldedWallItems(standard, item);
                // Each diameter must offer at least two walls.
                QVERIFY2(walls.size() >= 2, qPrintable(item));
                // Building a set from the walls and comparing sizes fails if any wall text appears
                // twice.
                QCOMPARE(QSet<QString>(walls.begin(), walls.end()).size(), walls.size());
                double previous = 0;
                for (const QString& wall : walls) {
                    const auto s = parseTableNumber(wall);
                    // Walls must parse, rise strictly and stay below the diameter. The message
                    // names the diameter and the wall that broke the rule.
                    QVERIFY2(s && *s > previous && *s < d, qPrintable(item + " / " + wall));
                    previous = *s;
                }
            }
        }
        // 171 = 74 + 10 + 66 + 21, the diameter counts of the four standards.
        QCOMPARE(offered, 171);
    }

    // The walls of every offered diameter counted together: what the
    // standard's table gives, row by row its count of walls times the
    // diameters offered in the row, counted apart. A wrong first or last
    // wall of any row changes the count.
    void wallCountOfEachStandard_data()
    {
        QTest::addColumn<WeldedStandard>("standard");
        QTest::addColumn<int>("walls");
        QTest::newRow("10704-91") << WeldedStandard::Gost10704 << 799;
        QTest::newRow("10706-76") << WeldedStandard::Gost10706 << 167;
        QTest::newRow("10707-80") << WeldedStandard::Gost10707 << 775;
        QTest::newRow("8696-74") << WeldedStandard::Gost8696 << 143;
    }
    void wallCountOfEachStandard()
    {
        QFETCH(WeldedStandard, standard);
        QFETCH(int, walls);
        // wallCount takes the diameter list and a function that gives the walls of one diameter,
        // so the lambda binds the standard fetched for this row.
        const auto wallsOf = [standard](const QString& item) { return weldedWallItems(standard, item); };
        // The expected count is cast to qsizetype so QCOMPARE sees two values of the same type.
        QCOMPARE(wallCount(weldedDiameterItems(standard), wallsOf), qsizetype(walls));
    }

    // ГОСТ 10706-76 takes its walls from the table of ГОСТ 10704-91.
    void gost10706SharesTheWallsOf10704()
    {
        // Every ГОСТ 10706-76 diameter must also be offered by ГОСТ 10704-91, and it must list
        // exactly the same walls under both standards.
        for (const QString& item : weldedDiameterItems(WeldedStandard::Gost10706)) {
            QVERIFY2(weldedDiameterItems(WeldedStandard::Gost10704).contains(item), qPrintable(item));
            QCOMPARE(weldedWallItems(WeldedStandard::Gost10706, item), weldedWallItems(WeldedStandard::Gost10704, item));
        }
    }

    // The worked examples of the wall tables, the bounds among them.
    void wallsOfTheExamples_data()
    {
        QTest::addColumn<WeldedStandard>("standard");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        const auto S = WeldedStandard::Gost10704;
        QTest::newRow("straight 10") << S << "10" << 2 << "1" << "1,2";
        QTest::newRow("straight 10,2 on the bound") << S << "10,2" << 2 << "1" << "1,2";
        QTest::newRow("straight 33") << S << "33" << 11 << "1" << "3";
        // 10,2 must share the walls of 10, while 33,7 drops the wall 1 that 33 offers and starts
        // at 1,2. These rows pin where one row of the table ends and the next begins.
        QTest::newRow("straight 33,7 just above 33") << S << "33,7" << 10 << "1,2" << "3";
        QTest::newRow("straight 76") << S << "76" << 16 << "1,4" << "5,5";
        QTest::newRow("straight 88") << S << "88" << 14 << "1,6" << "5,5";
        QTest::newRow("straight 1020 longest") << S << "1020" << 25 << "8" << "32";
        QTest::newRow("10706 first diameter 478") << WeldedStandard::Gost10706 << "478" << 9 << "5" << "12";
        const auto C = WeldedStandard::Gost10707;
        QTest::newRow("cold 13 both bounds") << C << "13" << 13 << "0,6" << "2,5";
        QTest::newRow("cold 41,5") << C << "41,5" << 16 << "1,0" << "5,0";
        const auto P = WeldedStandard::Gost8696;
        // Spiral seam walls are texts padded with leading blanks to three characters, as "  8" and
        // " 12", and the expected first and last walls keep those blanks.
        QTest::newRow("spiral 920") << P << "920" << 5 << "  8" << " 12";
        QTest::newRow("spiral 1020") << P << "1020" << 7 << "  6" << " 12";
        QTest::newRow("spiral 2220") << P << "2220" << 11 << " 15" << " 25";
    }
    void wallsOfTheExamples()
    {
        QFETCH(WeldedStandard, standard);
        QFETCH(QString, diameter);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        // verifyWallRun compares the list's size and its first and last entries with the row.
        verifyWallRun(weldedWallItems(standard, diameter), count, first, last);
    }

    void wallsOutsideTheSeries_data()
    {
        QTest::addColumn<WeldedStandard>("standard");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QStringList>("walls");
        // These rows compare the full list because the walls are not a continuous run: 95 leaves
        // out sizes between 2 and 5, and 530 lists 17,5 but no 15. A first-and-last check would
        // miss a wrong wall in between.
        QTest::newRow("95 skips sizes") << WeldedStandard::Gost10704 << "95"
                                        << QStringList { "2", "2,5", "3,2", "3,5", "5" };
        QTest::newRow("102 skips sizes") << WeldedStandard::Gost10704 << "102"
                                         << QStringList { "1,8", "2", "2,5", "3,2", "3,5", "5", "5,5" };
        QTest::newRow("180 two walls") << WeldedStandard::Gost10704 << "180" << QStringList { "4", "5" };
        QTest::newRow("530 has no 15, has 17,5")
            << WeldedStandard::Gost10704 << "530"
            << QStringList { "5", "5,5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "16", "17", "17,5", "18",
                   "19", "20", "21", "22", "23", "24" };
        // ГОСТ 10707-80 writes whole walls as "1,0", and the text is kept as listed.
        QTest::newRow("cold 5 keeps ,0") << WeldedStandard::Gost10707 << "5"
                                         << QStringList { "0,5", "0,6", "0,7", "0,8", "0,9", "1,0" };
        QTest::newRow("cold 110") << WeldedStandard::Gost10707 << "110" << QStringList { "4,0", "4,5", "5,0" };
        // The spiral seam list mixes an unpadded "3,5" with the padded "  4".
        QTest::newRow("spiral 159 keeps blanks") << WeldedStandard::Gost8696 << "159" << QStringList { "3,5", "  4" };
    }
    void wallsOutsideTheSeries()
    {
        QFETCH(WeldedStandard, standard);
        QFETCH(QString, diameter);
        QFETCH(QStringList, walls);
        QCOMPARE(weldedWallItems(standard, diameter), walls);
    }

    void diameterOutsideEveryRowListsNothing()
    {
        // weldedWallItems also takes a diameter as a number. A size that falls in no row of the
        // table, or text that is not a number, gives an empty list.
        QVERIFY(weldedWallItems(WeldedStandard::Gost10704, 17.5).isEmpty());
        QVERIFY(weldedWallItems(WeldedStandard::Gost10707, 7.5).isEmpty());
        QVERIFY(weldedWallItems(WeldedStandard::Gost8696, 200.0).isEmpty());
        QVERIFY(weldedWallItems(WeldedStandard::Gost10704, u"abc"_s).isEmpty());
    }

    void wallListsDoNotDependOnTheLocale()
    {
        // Walls of every diameter of every standard, gathered in kAllStandards order under the
        // locale the test starts with.
        QList<QStringList> underComma;
        for (WeldedStandard standard : kAllStandards) {
            for (const QString& item : weldedDiameterItems(standard))
                underComma << weldedWallItems(standard, item);
        }
        // From here on the C locale is in force, whose decimal separator is a point, as the next
        // check confirms.
        const LocaleScope point(QLocale::c());
        QCOMPARE(decimalSeparator(), QChar(u'.'));
        int i = 0;
        for (WeldedStandard standard : kAllStandards) {
            for (const QString& item : weldedDiameterItems(standard))
                QCOMPARE(weldedWallItems(standard, item), underComma.at(i++));
        }
        // A diameter given as text with a comma is still found under the point locale.
        QCOMPARE(weldedWallItems(WeldedStandard::Gost10704, u"10,2"_s), (QStringList { "1", "1,2" }));
    }

    // --- the computation --------------------------------------------------

    void massAndLength_data()
    {
        QTest::addColumn<WeldedStandard>("standard");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("wall");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("count");
        QTest::addColumn<bool>("massMode");
        // The amount is in millimetres in the mass mode and in kilograms in the length mode, as
        // the window captions show. A trailing separator, as in "1000,", is accepted. Masses are
        // shown rounded to two decimals with trailing zeros dropped, so 58,904109 gives 58,9;
        // lengths are rounded to whole millimetres.
        QTest::addColumn<QString>("result");
        // 0,02466 · 1 · 9 = 0,22194 kg per metre
        QTest::newRow("start state mass") << WeldedStandard::Gost10704 << "10"
                                          << "1"
                                          << "1000"
                                          << "1" << true << "0,22";
        // 0,02466 · 2 · 19,3 · 3 = 2,855628
        QTest::newRow("decimal diameter and count") << WeldedStandard::Gost10704 << "21,3"
                                                    << "2"
                                                    << "1000,"
                                                    << "3" << true << "2,86";
        // 1000 / 0,22194 = 4505,72...
        QTest::newRow("length of 1 kg") << WeldedStandard::Gost10704 << "10"
                                        << "1"
                                        << "1"
                                        << "1" << false << "4506";
        // 0,02466 · 5 · 473 = 58,32090; · 1,01 = 58,904109
        QTest::newRow("10706 mass factor") << WeldedStandard::Gost10706 << "478"
                                           << "5"
                                           << "1000"
                                           << "1" << true << "58,9";
        // 100000 / 58,3209 = 1714,65; / 1,01 = 1697,67
        QTest::newRow("10706 length factor") << WeldedStandard::Gost10706 << "478"
                                             << "5"
                                             << "100"
                                             << "1" << false << "1698";
        // The wall keeps its padding blanks: 0,02466 · 4 · 155 = 15,2892 kg for one metre of 159 x
        // 4, shown as 15,29.
        QTest::newRow("spiral wall with blanks") << WeldedStandard::Gost8696 << "159"
                                                 << "  4"
                                                 << "1000"
                                                 << "1" << true << "15,29";
        // A zero count in the mass mode is usable and gives a mass of 0. The same count in the
        // length mode gives no result, as a row of unusableInputsGiveNoResult checks.
        QTest::newRow("zero count in the mass mode") << WeldedStandard::Gost10704 << "10"
                                                     << "1"
                                                     << "1000"
                                                     << "0" << true << "0";
    }
    void massAndLength()
    {
        QFETCH(WeldedStandard, standard);
        QFETCH(QString, diameter);
        QFETCH(QString, wall);
        QFETCH(QString, amount);
        QFETCH(QString, count);
        QFETCH(bool, massMode);
        QFETCH(QString, result);
        // massMode picks the PipeMode. The amount and the expected result go through localized, so
        // rows written with commas hold under the locale in force.
        const WeldedPipesOutcome out = computeWeldedPipes({ standard,
            massMode ? PipeMode::MassFromLength : PipeMode::LengthFromMass, diameter, wall, localized(amount), count });
        QCOMPARE(out.failure, SteelPipeFailure::None);
        QCOMPARE(out.result, localized(result));
        // The designation must be the same text that weldedDesignation builds for this size.
        QCOMPARE(out.designation, weldedDesignation(standard, diameter, wall));
    }

    void straightSeamFactorIsOnePercent()
    {
        // The amount of 100000000 makes the results large, so rounding of the result text cannot
        // hide the ratio. For example, 1020 x 8 weighs 0,02466 · 8 · 1012 = 199,64736 kg per
        // metre, or 19964736 kg over 100000 m.
        const auto resultOf = [](WeldedStandard standard, PipeMode mode) {
            const WeldedPipesOutcome out = computeWeldedPipes({ standard, mode, "1020", "8", "100000000", "1" });
            // A result that cannot be parsed counts as 0, which makes the ratios below fail.
            return parseNumber(out.result).value_or(0);
        };
        const double plain = resultOf(WeldedStandard::Gost10704, PipeMode::MassFromLength);
        const double heavy = resultOf(WeldedStandard::Gost10706, PipeMode::MassFromLength);
        // For the same size, the mass of ГОСТ 10706-76 is one percent above that of ГОСТ 10704-91.
        QCOMPARE(heavy / plain, 1.01);
        const double longer = resultOf(WeldedStandard::Gost10704, PipeMode::LengthFromMass);
        const double shorter = resultOf(WeldedStandard::Gost10706, PipeMode::LengthFromMass);
        // The length of ГОСТ 10706-76 comes out one percent shorter. The ratio is checked within
        // 1e-6, which leaves room for rounding to whole millimetres.
        QVERIFY(qAbs(longer / shorter - 1.01) < 1e-6);
    }

    void unusableInputsGiveNoResult_data()
    {
        // Each row has an amount or a count that the computation cannot use, such as an empty
        // field, a lone separator, two separators or a pasted negative length.
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("count");
        QTest::addColumn<bool>("massMode");
        QTest::newRow("empty length") << ""
                                      << "1" << true;
        QTest::newRow("lone separator") << ","
                                        << "1" << true;
        QTest::newRow("two separators") << "1,2,3"
                                        << "1" << true;
        QTest::newRow("empty count") << "1000"
                                     << "" << true;
        QTest::newRow("zero count in the length mode") << "1"
                                                       << "0" << false;
        QTest::newRow("pasted negative length") << "-1000"
                                                << "1" << true;
        // A 21-digit length, and in the next row a 401-digit mass beyond the range of a double,
        // must also give no result.
        QTest::newRow("beyond plain text") << "9" + QString(20, u'9') << "1" << true;
        QTest::newRow("beyond a double") << "9" + QString(400, u'9') << "1" << false;
    }
    void unusableInputsGiveNoResult()
    {
        QFETCH(QString, amount);
        QFETCH(QString, count);
        QFETCH(bool, massMode);
        // The size 10 x 1 is valid, so the failure comes from the amount or the count alone.
        const WeldedPipesOutcome out = computeWeldedPipes({ WeldedStandard::Gost10704,
            massMode ? PipeMode::MassFromLength : PipeMode::LengthFromMass, "10", "1", localized(amount), count });
        QCOMPARE(out.failure, SteelPipeFailure::NoResult);
        QVERIFY(out.result.isEmpty());
        // The designation names the chosen size whatever was typed.
        QCOMPARE(out.designation, u"Труба 10 x 1 ГОСТ 10704-91"_s);
    }

    void noChosenSizeGivesNeitherText_data()
    {
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("wall");
        QTest::newRow("no wall") << "10"
                                 << "";
        QTest::newRow("no diameter") << ""
                                     << "1";
    }
    void noChosenSizeGivesNeitherText()
    {
        QFETCH(QString, diameter);
        QFETCH(QString, wall);
        const WeldedPipesOutcome out
            = computeWeldedPipes({ WeldedStandard::Gost10704, PipeMode::MassFromLength, diameter, wall, "1000", "1" });
        // An empty diameter or wall reports NoSize rather than NoResult. It leaves even the
        // designation empty, as there is no size to name.
        QCOMPARE(out.failure, SteelPipeFailure::NoSize);
        QVERIFY(out.result.isEmpty());
        QVERIFY(out.designation.isEmpty());
    }

    void designationOfASize_data()
    {
        QTest::addColumn<WeldedStandard>("standard");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("wall");
        QTest::addColumn<QString>("designation");
        QTest::newRow("10704 items as listed") << WeldedStandard::Gost10704 << "21,3"
                                               << "2"
                                               << "Труба 21,3 x 2 ГОСТ 10704-91";
        QTest::newRow("10706") << WeldedStandard::Gost10706 << "478"
                               << "5"
                               << "Труба 478 x 5 ГОСТ 10706-76";
        // ГОСТ 10707-80 keeps the ,0 of the wall text in the designation.
        QTest::newRow("10707 keeps ,0") << WeldedStandard::Gost10707 << "41,5"
                                        << "1,0"
                                        << "Труба 41,5 x 1,0 ГОСТ 10707-80";
        // The spiral seam designation drops the padding blanks of "  4".
        QTest::newRow("8696 drops the blanks") << WeldedStandard::Gost8696 << "159"
                                               << "  4"
                                               << "Труба 159 x 4 ГОСТ 8696-74";
    }
    void designationOfASize()
    {
        QFETCH(WeldedStandard, standard);
        QFETCH(QString, diameter);
        QFETCH(QString, wall);
        QFETCH(QString, designation);
        QCOMPARE(weldedDesignation(standard, diameter, wall), designation);
    }

    void spiralSeamDesignationUsesTheLocaleSeparator()
    {
        // Under the default locale the expected text goes through localized. Under the C locale
        // the wall 3,5 is written 3.5, so this designation follows the locale's separator.
        QCOMPARE(weldedDesignation(WeldedStandard::Gost8696, "159", "3,5"), localized("Труба 159 x 3,5 ГОСТ 8696-74"));
        const LocaleScope point(QLocale::c());
        QCOMPARE(
            weldedDesignation(WeldedStandard::Gost8696, "159", "3,5"), u"Труба 159 x 3.5 ГОСТ 8696-74"_s);
    }

    // --- the window -------------------------------------------------------

    void windowOpensInItsStartState()
    {
        // The start state is ГОСТ 10704-91, mass from length, diameter 10 with wall 1, 1000 mm and
        // one piece, which gives 0,22 kg.
        QWidget* w = openWeldedPipes();
        QCOMPARE(w->windowTitle(), u"Трубы сварные"_s);
        QVERIFY(gost10704(w)->isChecked());
        QVERIFY(massFromLength(w)->isChecked());
        auto* diameters = diameterList(w);
        QCOMPARE(testing_support::entries(diameters), weldedDiameterItems(WeldedStandard::Gost10704));
        QCOMPARE(selectedText(diameters), u"10"_s);
        auto* walls = wallList(w);
        QCOMPARE(testing_support::entries(walls), (QStringList { "1", "1,2" }));
        QCOMPARE(selectedText(walls), u"1"_s);
        QCOMPARE(lengthOrMass(w)->text(), u"1000"_s);
        QCOMPARE(pieceCount(w)->text(), u"1"_s);
        QCOMPARE(lengthOrMassCaption(w)->text(), u"Длина, мм"_s);
        QCOMPARE(resultCaption(w)->text(), u"Масса, кг"_s);
        QCOMPARE(result(w)->text(), localized("0,22"));
        QCOMPARE(designation(w)->text(), u"Труба 10 x 1 ГОСТ 10704-91"_s);
        // The window is flagged to stay above other windows.
        QVERIFY(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // No message texts were collected while opening.
        QVERIFY(testing_support::takeMessageTexts().isEmpty());
    }

    void standardChoiceRefillsTheLists_data()
    {
        QTest::addColumn<WeldedStandard>("standard");
        QTest::addColumn<int>("diameters");
        QTest::addColumn<QStringList>("walls");
        QTest::addColumn<QString>("named");
        // Each row gives the number of diameters a standard offers, the walls of its first
        // diameter and the designation of that first size. Only the spiral seam row goes through
        // localized, because its wall 3,5 follows the locale.
        QTest::newRow("10706") << WeldedStandard::Gost10706 << 10 << QStringList { "5", "5,5", "6", "7", "8", "9", "10", "11", "12" }
                               << "Труба 478 x 5 ГОСТ 10706-76";
        QTest::newRow("10707") << WeldedStandard::Gost10707 << 66 << QStringList { "0,5", "0,6", "0,7", "0,8", "0,9", "1,0" }
                               << "Труба 5 x 0,5 ГОСТ 10707-80";
        QTest::newRow("8696") << WeldedStandard::Gost8696 << 21 << QStringList { "3,5", "  4" }
                              << localized("Труба 159 x 3,5 ГОСТ 8696-74");
    }
    void standardChoiceRefillsTheLists()
    {
        QFETCH(WeldedStandard, standard);
        QFETCH(int, diameters);
        QFETCH(QStringList, walls);
        QFETCH(QString, named);
        QWidget* w = openWeldedPipes();
        // Choosing 57 first shows that switching the standard does not keep the earlier diameter:
        // the new lists start at row 0.
        selectItem(diameterList(w), "57");
        QTest::mouseClick(standardOption(w, standard), Qt::LeftButton);
        QVERIFY(standardOption(w, standard)->isChecked());
        QVERIFY(massFromLength(w)->isChecked());
        QCOMPARE(diameterList(w)->count(), diameters);
        QCOMPARE(diameterList(w)->currentRow(), 0);
        QCOMPARE(testing_support::entries(wallList(w)), walls);
        QCOMPARE(wallList(w)->currentRow(), 0);
        QCOMPARE(designation(w)->text(), named);
        // The shown result must equal what computeWeldedPipes gives for the new first size with
        // 1000 mm and one piece.
        const WeldedPipesOutcome expected = computeWeldedPipes(
            { standard, PipeMode::MassFromLength, selectedText(diameterList(w)), walls.first(), "1000", "1" });
        QVERIFY(!expected.result.isEmpty());
        QCOMPARE(result(w)->text(), expected.result);

        // Back to the first standard: its lists come back with their first items.
        testing_support::clickOption(gost10704(w));
        QCOMPARE(selectedText(diameterList(w)), u"10"_s);
        QCOMPARE(result(w)->text(), localized("0,22"));
    }

    void diameterAndWallChoicesRecompute()
    {
        QWidget* w = openWeldedPipes();
        auto* walls = wallList(w);

        // Picking a wall recomputes at once with the same diameter.
        selectItem(walls, "1,2");
        QCOMPARE(designation(w)->text(), u"Труба 10 x 1,2 ГОСТ 10704-91"_s);
        const WeldedPipesOutcome expected
            = computeWeldedPipes({ WeldedStandard::Gost10704, PipeMode::MassFromLength, "10", "1,2", "1000", "1" });
        QVERIFY(!expected.result.isEmpty());
        QCOMPARE(result(w)->text(), expected.result);

        // Picking a diameter refills the wall list and selects its first wall, so the designation
        // and the result move to 95 x 2.
        selectItem(diameterList(w), "95");
        QCOMPARE(testing_support::entries(walls), (QStringList { "2", "2,5", "3,2", "3,5", "5" }));
        QCOMPARE(selectedText(walls), u"2"_s);
        QCOMPARE(designation(w)->text(), u"Труба 95 x 2 ГОСТ 10704-91"_s);
        // 0,02466 · 2 · 93 = 4,58676
        QCOMPARE(result(w)->text(), localized("4,59"));
    }

    void modeSwitchesSetTheLengthText()
    {
        QWidget* w = openWeldedPipes();
        auto* amount = lengthOrMass(w);
        // Typing 0 after the 1 in the count field makes ten pieces: 0,22194 · 10 = 2,2194, shown
        // as 2,22.
        testing_support::typeKeys(pieceCount(w), "0");
        QCOMPARE(result(w)->text(), localized("2,22"));

        // Switching to length from mass swaps the captions and resets the amount to 1 kg, while
        // the count of 10 stays.
        QTest::mouseClick(lengthFromMass(w), Qt::LeftButton);
        QCOMPARE(lengthOrMassCaption(w)->text(), u"Масса, кг"_s);
        QCOMPARE(resultCaption(w)->text(), u"Длина, мм"_s);
        QCOMPARE(amount->text(), u"1"_s);
        // 1 kg over 10 pipes of 0,22194 kg/m: 450,57 mm each
        QCOMPARE(result(w)->text(), u"451"_s);

        // Switching back restores 1000 mm and the mass of ten pieces.
        QTest::mouseClick(massFromLength(w), Qt::LeftButton);
        QCOMPARE(lengthOrMassCaption(w)->text(), u"Длина, мм"_s);
        QCOMPARE(resultCaption(w)->text(), u"Масса, кг"_s);
        QCOMPARE(amount->text(), u"1000"_s);
        QCOMPARE(result(w)->text(), localized("2,22"));
    }

    void unusableInputEmptiesTheResultQuietly()
    {
        QWidget* w = openWeldedPipes();
        auto* amount = lengthOrMass(w);
        auto* count = pieceCount(w);

        // Clearing the amount empties the result but keeps the designation of the chosen size.
        amount->clear();
        QVERIFY(result(w)->text().isEmpty());
        QCOMPARE(designation(w)->text(), u"Труба 10 x 1 ГОСТ 10704-91"_s);
        // The result never belongs to an earlier size.
        selectItem(wallList(w), "1,2");
        QVERIFY(result(w)->text().isEmpty());
        QCOMPARE(designation(w)->text(), u"Труба 10 x 1,2 ГОСТ 10704-91"_s);

        // The letters are not taken, so only the 1 is entered and the result comes back.
        testing_support::typeKeys(amount, "1abc");
        QCOMPARE(amount->text(), u"1"_s);
        QVERIFY(!result(w)->text().isEmpty());

        // In the length mode a zero count is unusable. The x is not taken, the count becomes 0,
        // and the result empties without any message text being collected.
        testing_support::clickOption(lengthFromMass(w));
        count->clear();
        testing_support::typeKeys(count, "x0");
        QCOMPARE(count->text(), u"0"_s);
        QVERIFY(result(w)->text().isEmpty());
        QVERIFY(testing_support::takeMessageTexts().isEmpty());
    }

    void resultFieldsTakeOnlyBackspace()
    {
        QWidget* w = openWeldedPipes();
        // With the cursor at the end, a typed 7 is ignored, while backspace removes the last
        // character, here the 2 of 0,22.
        result(w)->setCursorPosition(result(w)->text().size());
        testing_support::typeKeys(result(w), "7");
        QCOMPARE(result(w)->text(), localized("0,22"));
        testing_support::typeKeys(result(w), "\b");
        QCOMPARE(result(w)->text(), localized("0,2"));
        // The designation field behaves the same: x is ignored, and backspace removes the final 1.
        designation(w)->setCursorPosition(designation(w)->text().size());
        testing_support::typeKeys(designation(w), "x\b");
        QCOMPARE(designation(w)->text(), u"Труба 10 x 1 ГОСТ 10704-9"_s);
    }

    void windowUnderAPointLocale()
    {
        // The whole window test runs under the C locale: wall items keep their commas, while the
        // result uses a point.
        const LocaleScope point(QLocale::c());
        QWidget* w = openWeldedPipes();
        QCOMPARE(testing_support::entries(wallList(w)), (QStringList { "1", "1,2" }));
        QCOMPARE(result(w)->text(), u"0.22"_s);
        // The loop visits the other three standards and then ГОСТ 10704-91 again, clicking every
        // diameter row. Each row must give at least two walls and a result.
        for (WeldedStandard standard :
            { WeldedStandard::Gost10706, WeldedStandard::Gost10707, WeldedStandard::Gost8696, WeldedStandard::Gost10704 }) {
            testing_support::clickOption(standardOption(w, standard));
            auto* diameters = diameterList(w);
            for (int row = 0; row < diameters->count(); ++row) {
                testing_support::clickEntry(diameters, row);
                QVERIFY2(wallList(w)->count() >= 2, qPrintable(diameters->item(row)->text()));
                QVERIFY(!result(w)->text().isEmpty());
            }
        }
        // Typing .5 after the amount under the point locale still leaves a usable amount.
        testing_support::typeKeys(lengthOrMass(w), ".5");
        QVERIFY(!result(w)->text().isEmpty());
    }

    // The pin stands on the standards' frame; no caption runs under it.
    void standardCaptionsKeepClearOfThePin()
    {
        QWidget* w = openWeldedPipes();
        auto* pin = topmostPin(w);
        // Each widget's top-left corner is mapped into w, so rectangles of widgets with different
        // parents are compared in the same coordinates.
        const QRect pinArea(pin->mapTo(w, QPoint(0, 0)), pin->size());
        for (WeldedStandard standard : kAllStandards) {
            auto* option = standardOption(w, standard);
            const QRect optionArea(option->mapTo(w, QPoint(0, 0)), option->size());
            // The message names the caption that overlaps the pin.
            QVERIFY2(!optionArea.intersects(pinArea), qPrintable(option->text()));
        }
    }
};

LARBEN_TEST_MAIN(WeldedPipesTest)

} // namespace welded_pipes_test

#include "test_welded_pipes.moc"
