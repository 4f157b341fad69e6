/*
 * Checks the wood screw computation against the tables of four standards. It covers the mass row
 * for each diameter, the length and execution lists drawn from those rows, and the labels, sketch
 * index and designation that computeWoodScrews fills in. It also covers the mass scaled by
 * quantity and material, and what each failure leaves empty. Each _data function feeds named rows
 * to the slot of the same name, which reads them with QFETCH and compares with QTEST. The screw
 * helper fills in defaults, so a row names only what it varies.
 */
#include "common/number_text.h"
#include "fasteners/screws/wood_screws.h"
#include "fasteners/screws/wood_screws_table.h"
#include "tests/support/test_core.h"

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

// Registering these types lets QTest columns, QFETCH and QTEST carry the enum and the input
// struct. Without it, addColumn<WoodScrewStandard> and the failures table would not compile.
Q_DECLARE_METATYPE(WoodScrewStandard)
Q_DECLARE_METATYPE(WoodScrewsFailure)
Q_DECLARE_METATYPE(WoodScrewsInput)

namespace {

// Short aliases keep each data row on one line.
constexpr auto k1144 = WoodScrewStandard::Gost1144;
constexpr auto k1145 = WoodScrewStandard::Gost1145;
constexpr auto k1146 = WoodScrewStandard::Gost1146;
constexpr auto k11473 = WoodScrewStandard::Gost11473;

// Turns integers into their decimal texts, the form in which the diameter, length and execution
// lists are compared; an empty initializer gives an empty list.
QStringList numbers(std::initializer_list<int> values)
{
    QStringList texts;
    for (const int v : values)
        texts << QString::number(v);
    return texts;
}

// The defaults of 1000 steel screws in execution 1 make the computed mass equal the row's own m1
// and m2 at Lmin and Lmax. They also put execution 1 into every slotted designation.
WoodScrewsInput screw(WoodScrewStandard standard, const QString& diameter, const QString& length,
    const QString& quantity = u"1000"_s, const QString& material = u"сталь"_s, const QString& execution = u"1"_s)
{
    WoodScrewsInput input;
    input.standard = standard;
    input.diameter = diameter;
    input.length = length;
    input.execution = execution;
    input.material = material;
    input.quantity = quantity;
    return input;
}

} // namespace

class WoodScrewsTest : public QObject {
    Q_OBJECT

private slots:
    // A few mass rows as the standards give them.
    void massRows_data()
    {
        QTest::addColumn<WoodScrewStandard>("standard");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<double>("m1");
        QTest::addColumn<double>("m2");
        QTest::addColumn<double>("lmin");
        QTest::addColumn<int>("lmax");
        // Each standard is probed at its first or last diameter, so both ends of the tables are
        // read.
        QTest::newRow("1144-80 d 1,6, the first") << k1144 << u"1,6"_s << 0.13 << 0.2 << 7.0 << 13;
        QTest::newRow("1145-80 d 6") << k1145 << u"6"_s << 2.89 << 17.09 << 18.0 << 100;
        QTest::newRow("1146-80 d 10, the last") << k1146 << u"10"_s << 39.04 << 48.53 << 80.0 << 100;
        QTest::newRow("11473-75 d 20, the last") << k11473 << u"20"_s << 175.0 << 411.0 << 70.0 << 200;
    }
    void massRows()
    {
        QFETCH(WoodScrewStandard, standard);
        QFETCH(QString, diameter);
        // The lookup gives an empty optional for a diameter text it lacks; QVERIFY stops the row
        // before the fields are read.
        const std::optional<WoodScrewMassRow> row = woodScrewMassRow(standard, diameter);
        QVERIFY(row);
        QTEST(row->m1, "m1");
        QTEST(row->m2, "m2");
        QTEST(row->lmin, "lmin");
        QTEST(row->lmax, "lmax");
    }

    // Every diameter's mass row: a length range whose list runs from Lmin to
    // Lmax, and masses that grow along it at about three quarters of the
    // rate of a steel rod of the diameter (the thread takes the rest). The
    // three slotted standards share their length ranges and their shank, so
    // their masses grow alike along it (to the hundredths the rows hold), and
    // their heads weigh in one order: countersunk, semi-countersunk,
    // semi-round.
    void massRowsFitTogether()
    {
        // Holds for every row of every standard, not only the sampled ones above.
        for (const WoodScrewStandard standard : { k1144, k1145, k1146, k11473 }) {
            for (const QString& diameter : woodScrewDiameters(standard)) {
                // Tags each failure message with the standard's name and diameter, so a bad row
                // can be found in the output.
                const QString where = woodScrewStandardName(standard) + u' ' + diameter;
                const std::optional<WoodScrewMassRow> row = woodScrewMassRow(standard, diameter);
                QVERIFY2(row, qPrintable(where));
                // A row must have positive lengths and masses and grow in both: lmin < lmax and m1
                // < m2.
                QVERIFY2(0 < row->lmin && row->lmin < row->lmax && 0 < row->m1 && row->m1 < row->m2,
                    qPrintable(where));
                const double d = *parseTableNumber(diameter);
                // Mass in kg of 1000 steel rods per mm of length: 7.85e-6 kg/mm³ times the area
                // πd²/4 times 1000. For d 6 the area is 28.27 mm², giving about 0.222 kg per mm.
                const double rod = 7.85e-6 * std::numbers::pi / 4 * d * d * 1000; // kg per 1000 and mm
                // Mass gained per mm as a share of the rod's. For 1145-80 d 6 this is (17.09 −
                // 2.89) / (100 − 18) = 0.173 kg/mm, and 0.173 / 0.222 ≈ 0.78, inside the
                // 0.65..0.85 band.
                const double rate = (row->m2 - row->m1) / (row->lmax - row->lmin) / rod;
                QVERIFY2(rate > 0.65 && rate < 0.85, qPrintable(where + u' ' + QString::number(rate)));
                // The generated length list must start at lmin and end at lmax. lmin is compared
                // as a double because the row holds it as one, lmax as an int.
                const QStringList lengths = woodScrewLengths(standard, *row);
                QCOMPARE(lengths.first().toDouble(), row->lmin);
                QCOMPARE(lengths.last().toInt(), row->lmax);
            }
        }
        // Walks the 1144-80 diameters only. The three slotted standards share one diameter list,
        // as diameterListsAndRows checks, so each lookup below finds a row.
        for (const QString& diameter : woodScrewDiameters(k1144)) {
            const WoodScrewMassRow round = *woodScrewMassRow(k1144, diameter);
            const WoodScrewMassRow countersunk = *woodScrewMassRow(k1145, diameter);
            const WoodScrewMassRow semiCountersunk = *woodScrewMassRow(k1146, diameter);
            for (const WoodScrewMassRow& other : { countersunk, semiCountersunk }) {
                QCOMPARE(other.lmin, round.lmin);
                QCOMPARE(other.lmax, round.lmax);
            }
            // Growth over the whole length range; the shank is shared, so only the heads should
            // differ between standards.
            const auto growth = [](const WoodScrewMassRow& row) { return row.m2 - row.m1; };
            // A tolerance just above one hundredth absorbs the rounding of masses the rows hold to
            // the hundredths.
            QVERIFY2(std::abs(growth(countersunk) - growth(round)) < 0.015
                    && std::abs(growth(semiCountersunk) - growth(round)) < 0.015,
                qPrintable(diameter));
            // The same head order must hold at both ends of the length range.
            QVERIFY2(countersunk.m1 < semiCountersunk.m1 && semiCountersunk.m1 < round.m1, qPrintable(diameter));
            QVERIFY2(countersunk.m2 < semiCountersunk.m2 && semiCountersunk.m2 < round.m2, qPrintable(diameter));
        }
    }

    void diameterListsAndRows()
    {
        const QStringList small
            = { u"1,6"_s, u"2"_s, u"2,5"_s, u"3"_s, u"3,5"_s, u"4"_s, u"5"_s, u"6"_s, u"8"_s, u"10"_s };
        for (const WoodScrewStandard s : { k1144, k1145, k1146 })
            QCOMPARE(woodScrewDiameters(s), small);
        // The hexagon head standard has its own diameters, none below 6 or between its listed
        // values.
        QCOMPARE(woodScrewDiameters(k11473), numbers({ 6, 8, 10, 12, 16, 20 }));
        // The lookup compares texts: a number written otherwise has no row.
        QVERIFY(!woodScrewMassRow(k1144, u"12"_s));
        // 1,60 equals 1,6 in value but not in text, so it finds no row.
        QVERIFY(!woodScrewMassRow(k1144, u"1,60"_s));
        QVERIFY(!woodScrewMassRow(k11473, u"1,6"_s));
        // The dome of the semi-countersunk head 1146-80 alone, lower than the head.
        for (const WoodScrewStandard standard : { k1144, k1145, k1146, k11473 }) {
            for (const WoodScrewRow& row : woodScrewRows(standard)) {
                // The table's diameter is UTF-16 data, converted here only for the failure
                // message.
                const QString where = woodScrewStandardName(standard) + u' ' + QString::fromUtf16(row.diameter);
                // A dome is present exactly for 1146-80; every other standard's rows must leave it
                // empty.
                QVERIFY2(row.dome.has_value() == (standard == k1146), qPrintable(where));
                QVERIFY2(!row.dome || *row.dome < row.headHeight, qPrintable(where));
            }
        }
    }

    void lengthLists_data()
    {
        QTest::addColumn<WoodScrewStandard>("standard");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QStringList>("lengths");
        // Lists run from Lmin to Lmax through the standard steps. d 1,6 stops at 13, while d 16 of
        // the hexagon head starts at 60 and passes 110, 120, 140.
        QTest::newRow("1144-80 d 1,6") << k1144 << u"1,6"_s << numbers({ 7, 10, 13 });
        QTest::newRow("1144-80 d 2,5") << k1144 << u"2,5"_s << numbers({ 7, 10, 13, 16, 18, 20, 22, 25 });
        QTest::newRow("1145-80 d 8") << k1145 << u"8"_s << numbers({ 50, 60, 70, 80, 90, 100 });
        QTest::newRow("1146-80 d 10") << k1146 << u"10"_s << numbers({ 80, 90, 100 });
        QTest::newRow("11473-75 d 16") << k11473 << u"16"_s
                                       << numbers({ 60, 70, 80, 90, 100, 110, 120, 140, 160, 180, 200 });
        QTest::newRow("11473-75 d 20") << k11473 << u"20"_s
                                       << numbers({ 70, 80, 90, 100, 110, 120, 140, 160, 180, 200 });
    }
    void lengthLists()
    {
        QFETCH(WoodScrewStandard, standard);
        QFETCH(QString, diameter);
        // Dereferences the lookup directly; every diameter used here has a row in its standard.
        QTEST(woodScrewLengths(standard, *woodScrewMassRow(standard, diameter)), "lengths");
    }

    void executionsFollowTheLength_data()
    {
        QTest::addColumn<WoodScrewStandard>("standard");
        QTest::addColumn<double>("length");
        QTest::addColumn<QStringList>("executions");
        // Lengths up to 22 mm offer executions 1 to 4, longer ones only 1 and 3.
        const QStringList all = numbers({ 1, 2, 3, 4 });
        const QStringList long_ = numbers({ 1, 3 });
        QTest::newRow("7 mm") << k1144 << 7.0 << all;
        QTest::newRow("22 mm, the longest with all four") << k1145 << 22.0 << all;
        QTest::newRow("25 mm") << k1146 << 25.0 << long_;
        // 22.001 shows that the cut is strict: anything above 22 loses executions 2 and 4.
        QTest::newRow("just above 22 mm") << k1144 << 22.001 << long_;
        // The hexagon head standard offers no execution at any length, so its list is empty.
        QTest::newRow("hexagon head has none") << k11473 << 20.0 << QStringList();
    }
    void executionsFollowTheLength()
    {
        QFETCH(WoodScrewStandard, standard);
        QFETCH(double, length);
        QTEST(woodScrewExecutions(standard, length), "executions");
    }

    void drawingLabels_data()
    {
        QTest::addColumn<WoodScrewStandard>("standard");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("headHeight");
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("dome");
        QTest::addColumn<QString>("designation");
        // The head label is ф and the head diameter for slotted heads, and S and a number for the
        // hexagon head. An empty dome column means the label stays empty.
        QTest::newRow("1144-80 semi-round head") << k1144 << u"1,6"_s << u"7"_s << u"1,1"_s << u"ф3,2"_s
                                                 << QString() << u"Шуруп 1 - 1,6x7 ГОСТ 1144-80"_s;
        QTest::newRow("1144-80 head row without blank")
            << k1144 << u"5"_s << u"13"_s << u"3,5"_s << u"ф10"_s << QString() << u"Шуруп 1 - 5x13 ГОСТ 1144-80"_s;
        QTest::newRow("1145-80 countersunk") << k1145 << u"1,6"_s << u"7"_s << u"0,96"_s << u"ф3"_s << QString()
                                             << u"Шуруп 1 - 1,6x7 ГОСТ 1145-80"_s;
        QTest::newRow("1145-80 short head row")
            << k1145 << u"6"_s << u"18"_s << u"3"_s << u"ф11"_s << QString() << u"Шуруп 1 - 6x18 ГОСТ 1145-80"_s;
        // Only 1146-80 appends " max" to the head height and fills the dome.
        QTest::newRow("1146-80 max and dome") << k1146 << u"1,6"_s << u"7"_s << u"0,96 max"_s << u"ф3"_s
                                              << u"0,4"_s << u"Шуруп 1 - 1,6x7 ГОСТ 1146-80"_s;
        // A dome held as 1,00 is shown as 1: trailing zeros and a bare decimal comma are dropped.
        QTest::newRow("1146-80 dome 1,00 shows 1") << k1146 << u"4"_s << u"13"_s << u"2,2 max"_s << u"ф7,4"_s
                                                   << u"1"_s << u"Шуруп 1 - 4x13 ГОСТ 1146-80"_s;
        // Hexagon designations carry no execution, so they read "Шуруп dxL" plus the standard.
        QTest::newRow("11473-75 d 6") << k11473 << u"6"_s << u"20"_s << u"4"_s << u"S10"_s << QString()
                                      << u"Шуруп 6x20 ГОСТ 11473-75"_s;
        QTest::newRow("11473-75 d 20") << k11473 << u"20"_s << u"70"_s << u"12,5"_s << u"S30"_s << QString()
                                       << u"Шуруп 20x70 ГОСТ 11473-75"_s;
    }
    void drawingLabels()
    {
        QFETCH(WoodScrewStandard, standard);
        QFETCH(QString, diameter);
        QFETCH(QString, length);
        // screw's default execution 1 is the one named in every slotted designation of the table.
        const WoodScrewsOutcome out = computeWoodScrews(screw(standard, diameter, length));
        QCOMPARE(out.failure, WoodScrewsFailure::None);
        // The diameter label is ф followed by the diameter text exactly as entered.
        QCOMPARE(out.diameter, u"ф"_s + diameter);
        QCOMPARE(out.length, length);
        QTEST(out.headHeight, "headHeight");
        QTEST(out.head, "head");
        QTEST(out.dome, "dome");
        // The dome is flagged for showing only for 1146-80, even where other rows leave it empty.
        QCOMPARE(out.domeShown, standard == k1146);
        QTEST(out.designation, "designation");
    }

    void drawingOfStandardAndExecution_data()
    {
        QTest::addColumn<WoodScrewStandard>("standard");
        QTest::addColumn<QString>("execution");
        QTest::addColumn<int>("sketch");
        // Sketch indices are compared as plain numbers: each standard and execution pair picks
        // one, and the hexagon head picks the same one whatever the execution.
        QTest::newRow("1144-80 execution 1") << k1144 << u"1"_s << 0;
        QTest::newRow("1145-80 execution 2") << k1145 << u"2"_s << 5;
        QTest::newRow("1146-80 execution 4") << k1146 << u"4"_s << 11;
        QTest::newRow("11473-75 whatever the execution") << k11473 << u"3"_s << 12;
        // An emptied execution yields no sketch index. Per the row's name, an absent index leaves
        // the drawing already shown in place.
        QTest::newRow("execution emptied: drawing stays") << k1144 << QString() << -1;
    }
    void drawingOfStandardAndExecution()
    {
        QFETCH(WoodScrewStandard, standard);
        QFETCH(QString, execution);
        QFETCH(int, sketch);
        const WoodScrewsOutcome out
            = computeWoodScrews(screw(standard, u"2"_s, u"10"_s, u"1"_s, u"сталь"_s, execution));
        // value_or(-1) turns an absent sketch into -1, so a single int column covers both cases.
        QCOMPARE(out.sketch.value_or(-1), sketch);
    }

    // Masses against an independent computation: the mass of 1000 steel
    // screws interpolated between the row's lengths, scaled and rounded by
    // magnitude; the rows on each side of a band's edge keep the decimals
    // of their band.
    void masses_data()
    {
        QTest::addColumn<WoodScrewStandard>("standard");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("mass");
        const QString steel = u"сталь"_s;
        const QString brass = u"латунь"_s;
        // At Lmin, 1000 steel screws weigh exactly m1 = 0,13 of the d 1,6 row.
        QTest::newRow("Lmin gives m1") << k1144 << u"1,6"_s << u"7"_s << u"1000"_s << steel << u"0,13"_s;
        // Brass comes out heavier than steel by about 8 percent, as 411 to 444 in the hexagon rows
        // show; 0,13 becomes 0,14.
        QTest::newRow("brass") << k1144 << u"1,6"_s << u"7"_s << u"1000"_s << brass << u"0,14"_s;
        // One screw is 0,13 / 1000 = 0,00013, below 0,01, so it keeps 4 decimals: 0,0001.
        QTest::newRow("one screw, 4 decimals") << k1144 << u"1,6"_s << u"7"_s << u"1"_s << steel << u"0,0001"_s;
        // 10 lies halfway between 7 and 13, so the mass is halfway between 0,13 and 0,2: 0,165.
        QTest::newRow("between the lengths") << k1144 << u"1,6"_s << u"10"_s << u"1000"_s << steel << u"0,165"_s;
        QTest::newRow("Lmax gives m2") << k1144 << u"1,6"_s << u"13"_s << u"1000"_s << steel << u"0,2"_s;
        // A value below 1 keeps 3 decimals, but 0,100 drops its trailing zeros and shows as 0,1.
        QTest::newRow("field 0,100 is 0,1") << k1146 << u"1,6"_s << u"7"_s << u"1000"_s << steel << u"0,1"_s;
        QTest::newRow("d 6 L 50") << k1144 << u"6"_s << u"50"_s << u"1000"_s << steel << u"10,1"_s;
        // 250 brass screws are a quarter of the 1000-steel mass, times the brass factor: about
        // 2,52 × 1,08 = 2,72.
        QTest::newRow("d 6 L 50, 250 in brass") << k1144 << u"6"_s << u"50"_s << u"250"_s << brass << u"2,72"_s;
        QTest::newRow("hexagon d 20 L 200") << k11473 << u"20"_s << u"200"_s << u"1000"_s << steel << u"411"_s;
        QTest::newRow("hexagon d 20 L 200 brass")
            << k11473 << u"20"_s << u"200"_s << u"1000"_s << brass << u"444"_s;
        QTest::newRow("hexagon d 20 L 100") << k11473 << u"20"_s << u"100"_s << u"1000"_s << steel << u"229"_s;
        QTest::newRow("hexagon d 8 L 90") << k11473 << u"8"_s << u"90"_s << u"1500"_s << steel << u"43,2"_s;
        QTest::newRow("countersunk d 3 L 25 brass")
            << k1145 << u"3"_s << u"25"_s << u"333"_s << brass << u"0,388"_s;
        // Zero screws give a mass of 0, shown without decimals.
        QTest::newRow("quantity 0") << k1144 << u"1,6"_s << u"7"_s << u"0"_s << steel << u"0"_s;
        // 76 × 0,13 / 1000 = 0,00988, just below 0,01, so it rounds to 4 decimals: 0,0099.
        QTest::newRow("below 0,01: 4 decimals") << k1144 << u"1,6"_s << u"7"_s << u"76"_s << steel << u"0,0099"_s;
        // 95 × 0,13 / 1000 = 0,01235 reaches 0,01, so it rounds to 3 decimals: 0,012.
        QTest::newRow("from 0,01: 3 decimals") << k1144 << u"1,6"_s << u"7"_s << u"95"_s << steel << u"0,012"_s;
        // These rows scale the d 6 L 50 mass of about 10,07 per 1000 across the band edges. 98
        // screws give 0,987 and 100 give 1,007, which becomes 1,01.
        QTest::newRow("below 1: 3 decimals") << k1144 << u"6"_s << u"50"_s << u"98"_s << steel << u"0,987"_s;
        QTest::newRow("from 1: 2 decimals") << k1144 << u"6"_s << u"50"_s << u"100"_s << steel << u"1,01"_s;
        QTest::newRow("below 10: 2 decimals") << k1144 << u"6"_s << u"50"_s << u"990"_s << steel << u"9,97"_s;
        QTest::newRow("below 100: 1 decimal") << k1144 << u"6"_s << u"50"_s << u"9900"_s << steel << u"99,7"_s;
        // 10000 screws give about 100,7, which from 100 up is rounded to a whole number: 101.
        QTest::newRow("from 100: whole") << k1144 << u"6"_s << u"50"_s << u"10000"_s << steel << u"101"_s;
    }
    void masses()
    {
        QFETCH(WoodScrewStandard, standard);
        QFETCH(QString, diameter);
        QFETCH(QString, length);
        QFETCH(QString, quantity);
        QFETCH(QString, material);
        const WoodScrewsOutcome out = computeWoodScrews(screw(standard, diameter, length, quantity, material));
        QCOMPARE(out.failure, WoodScrewsFailure::None);
        QTEST(out.mass, "mass");
    }

    // What a run that cannot finish leaves: nothing computed for other
    // inputs, and what belongs to the inputs on screen.
    void failures_data()
    {
        // labels says whether the diameter, head and head height labels survive; designation says
        // whether the designation does.
        QTest::addColumn<WoodScrewsInput>("input");
        QTest::addColumn<WoodScrewsFailure>("failure");
        QTest::addColumn<bool>("labels");
        QTest::addColumn<bool>("designation");
        using F = WoodScrewsFailure;
        // The quantity failures keep every label and the designation, since these describe the
        // screw rather than the amount.
        QTest::newRow("empty quantity") << screw(k1144, u"2"_s, u"10"_s, QString()) << F::NoQuantity << true << true;
        QTest::newRow("pasted quantity no number")
            << screw(k1144, u"2"_s, u"10"_s, u"12a"_s) << F::BadQuantity << true << true;
        QTest::newRow("pasted negative quantity")
            << screw(k1144, u"2"_s, u"10"_s, u"-5"_s) << F::BadQuantity << true << true;
        // The quantity parses, but the mass it gives is not shown and the failure is MassNotShown.
        QTest::newRow("huge quantity") << screw(k11473, u"20"_s, u"200"_s, u"99999999999999999999"_s)
                                       << F::MassNotShown << true << true;
        // A material text that matches no entry is a failure of its own, while the designation,
        // which carries no material, stays.
        QTest::newRow("material edited") << screw(k1144, u"2"_s, u"10"_s, u"1000"_s, u"ста"_s) << F::BadMaterial
                                         << true << true;
        // Execution 2 is not offered at 25 mm, so the designation, which names the execution, is
        // left empty while the head labels stay.
        QTest::newRow("execution the length lacks")
            << screw(k1144, u"3"_s, u"25"_s, u"1000"_s, u"сталь"_s, u"2"_s) << F::NoExecution << true << false;
        QTest::newRow("execution emptied")
            << screw(k1145, u"3"_s, u"25"_s, u"1000"_s, u"сталь"_s, QString()) << F::NoExecution << true << false;
        // d 3 starts at 10 mm, so 7 finds no length. The length label empties along with the
        // designation, but the head labels stay.
        QTest::newRow("length the diameter lacks") << screw(k1144, u"3"_s, u"7"_s) << F::NoLength << true << false;
        QTest::newRow("length shortened") << screw(k11473, u"20"_s, u"2"_s) << F::NoLength << true << false;
        // A diameter text that matches no row empties every label, since the head values come from
        // that row.
        QTest::newRow("diameter shortened") << screw(k1144, u"1,"_s, u"7"_s) << F::NoDiameter << false << false;
        QTest::newRow("diameter of another standard")
            << screw(k1144, u"12"_s, u"40"_s) << F::NoDiameter << false << false;
    }
    void failures()
    {
        QFETCH(WoodScrewsInput, input);
        QFETCH(bool, labels);
        QFETCH(bool, designation);
        const WoodScrewsOutcome out = computeWoodScrews(input);
        QTEST(out.failure, "failure");
        // No failure leaves a mass, so a mass from earlier inputs cannot show through.
        QVERIFY(out.mass.isEmpty());
        // The diameter's label goes with the head's labels, the length's with
        // a length the diameter offers.
        QCOMPARE(out.diameter, labels ? u"ф"_s + input.diameter : QString());
        // The length label survives every failure except a missing diameter or length.
        const bool lengthOffered
            = out.failure != WoodScrewsFailure::NoDiameter && out.failure != WoodScrewsFailure::NoLength;
        QCOMPARE(out.length, lengthOffered ? input.length : QString());
        QCOMPARE(!out.head.isEmpty(), labels);
        QCOMPARE(!out.headHeight.isEmpty(), labels);
        QCOMPARE(!out.designation.isEmpty(), designation);
    }
};

LARBEN_TEST_MAIN(WoodScrewsTest)
#include "test_wood_screws.moc"
