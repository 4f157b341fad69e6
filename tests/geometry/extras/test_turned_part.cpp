// The mass and shaft length of a turned part.
#include "geometry/extras/turned_part.h"
#include "tests/support/test_core.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Builds a shaft row: its kind, diameter, length, count and taper; the count defaults to 1 and the
// taper to "нет".
TurnedRow shaft(const QString& d, const QString& l, const QString& taper = u"нет"_s,
                const QString& n = u"1"_s)
{
    return { kShaftKind, d, l, n, taper };
}

// A bore row always has the count 1.
TurnedRow bore(const QString& d, const QString& l, const QString& taper = u"нет"_s)
{
    return { kBoreKind, d, l, u"1"_s, taper };
}

} // namespace

// Lets a vector of rows be a QTest data column.
Q_DECLARE_METATYPE(std::vector<TurnedRow>)

class TurnedPartTest : public QObject {
    Q_OBJECT
private slots:
    // A ratio 1 : k gives the full apex angle 2·atan(1 / (2k)), so 1 : 10 gives 2·atan(0.05) =
    // 5.7248°. A plain number is taken as the angle in degrees.
    void apexAngle_data()
    {
        QTest::addColumn<QString>("taper");
        QTest::addColumn<double>("degrees");
        QTest::newRow("none") << "нет" << 0.0;
        QTest::newRow("Morse 3 as 1 : 19,922") << "Морзе №3" << 2.8754;
        QTest::newRow("1 : 10") << "1 : 10" << 5.7248;
        QTest::newRow("7 : 24") << "7 : 24" << 16.5943;
        // 1 : 0,289 gives 2·atan(1 / 0.578), just under 120°.
        QTest::newRow("steepest listed") << "1 : 0,289" << 119.9442;
        QTest::newRow("typed angle") << "30" << 30.0;
        QTest::newRow("typed fraction") << "12,5" << 12.5;
        // A ratio that is not in the list, such as 1 : 2 = 2·atan(0.25) = 28.0725°, is still read.
        QTest::newRow("edited ratio") << "1 : 2" << 28.0725;
    }

    void apexAngle()
    {
        QFETCH(QString, taper);
        QFETCH(double, degrees);
        const std::optional<double> angle = taperAngle(taper);
        QVERIFY(angle);
        // The angle is rounded to four decimals so it can be compared with the table's values.
        QCOMPARE(std::round(*angle * 1e4) / 1e4, degrees);
    }

    void taperThatIsNoAngle_data()
    {
        QTest::addColumn<QString>("taper");
        QTest::newRow("empty") << "";
        // A ratio is only read with the blanks round the colon, as in "1 : 10".
        QTest::newRow("no blanks round the colon") << "1:10";
        QTest::newRow("ratio to nothing") << "1 : 0";
        QTest::newRow("pasted negative angle") << "-30";
        // An angle of 180 or more is a flat face, not a taper, and gives no angle.
        QTest::newRow("flat") << "180";
        QTest::newRow("letters") << "Морзе";
    }

    void taperThatIsNoAngle()
    {
        QFETCH(QString, taper);
        QVERIFY(!taperAngle(taper));
    }

    void massAndLength_data()
    {
        QTest::addColumn<std::vector<TurnedRow>>("rows");
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("parts");
        QTest::addColumn<QString>("mass");
        QTest::addColumn<QString>("length");
        const QString steel = u"сталь"_s;
        // π 25² 100 = 196350 mm3 of steel: 1,5413 kg.
        QTest::newRow("shaft") << std::vector { shaft("50", "100") } << steel << "1" << "1,541" << "100";
        // Down to 40 over 100: 159700 mm3.
        QTest::newRow("taper 1 : 10") << std::vector { shaft("50", "100", "1 : 10") } << steel << "1" << "1,254"
                                      << "100";
        // The bore takes away π × 10² × 100 = 31416 mm³, which leaves 164934 mm³ × 7.85e-6 = 1,295
        // kg.
        QTest::newRow("shaft with a bore") << std::vector { shaft("50", "100"), bore("20", "100") } << steel << "1"
                                           << "1,295" << "100";
        // The part count multiplies the mass (2 × 1,5413 = 3,083) but not the length.
        QTest::newRow("two parts") << std::vector { shaft("50", "100") } << steel << "2" << "3,083" << "100";
        // Two steps of 40 x 60 less a bore 10 x 120 of aluminium: 0,39508 kg.
        QTest::newRow("steps counted twice")
            << std::vector { shaft("40", "60", "нет", "2"), bore("10", "120") } << "алюминий" << "1" << "0,395"
            << "120";
        // A material typed as a number is used as the density: 196350 × 1e-6 = 0,196.
        QTest::newRow("typed density") << std::vector { shaft("50", "100") } << "1" << "1" << "0,196" << "100";
        // A bore the same size as the shaft leaves a mass of 0, not an empty result.
        QTest::newRow("bore as large as the shaft") << std::vector { shaft("50", "100"), bore("50", "100") } << steel
                                                    << "1" << "0" << "100";
        // Zero sizes give 0 and 0, not empty results.
        QTest::newRow("nothing yet") << std::vector { shaft("0", "0") } << steel << "1" << "0" << "0";
        // At 1 : 5 the diameter falls 50 / 5 = 10 over the length, down to a point. That makes a
        // cone of π × 25 × 50 / 3 = 1309 mm³, or 0,01 kg.
        QTest::newRow("taper to a point") << std::vector { shaft("10", "50", "1 : 5") } << steel << "1" << "0,01"
                                          << "50";
        // Each row below gives an empty mass and an empty length.
        QTest::newRow("bore beyond the shaft") << std::vector { shaft("20", "100"), bore("30", "100") } << steel << "1"
                                               << "" << "";
        // Over 100 mm the same taper would need a diameter below zero.
        QTest::newRow("taper beyond a point") << std::vector { shaft("10", "100", "1 : 5") } << steel << "1" << ""
                                              << "";
        // Rows of a kind other than shaft or bore are not computed.
        QTest::newRow("kind edited") << std::vector { TurnedRow { "ва", "50", "100", "1", "нет" } } << steel << "1"
                                     << "" << "";
        QTest::newRow("empty count of parts") << std::vector { shaft("50", "100") } << steel << "" << "" << "";
        QTest::newRow("empty diameter") << std::vector { shaft("", "100") } << steel << "1" << "" << "";
        QTest::newRow("empty material") << std::vector { shaft("50", "100") } << "" << "1" << "" << "";
        // "Сталь" with a capital is not matched, though "сталь" in the other rows is.
        QTest::newRow("material no name") << std::vector { shaft("50", "100") } << "Сталь" << "1" << "" << "";
        QTest::newRow("pasted negative diameter") << std::vector { shaft("-50", "100") } << steel << "1" << "" << "";
        QTest::newRow("pasted negative density") << std::vector { shaft("50", "100") } << "-7,85" << "1" << "" << "";
    }

    void massAndLength()
    {
        QFETCH(std::vector<TurnedRow>, rows);
        QFETCH(QString, material);
        QFETCH(QString, parts);
        QFETCH(QString, mass);
        QFETCH(QString, length);
        // The input is built in the order rows, material, part count.
        const TurnedOutcome out = computeTurnedPart({ rows, material, parts });
        QCOMPARE(out.mass, mass);
        QCOMPARE(out.length, length);
    }

    void taperListInItsOrder()
    {
        // The taper list has 36 entries, from "нет" to the steepest ratio.
        QCOMPARE(taperItems().size(), 36);
        QCOMPARE(taperItems().front(), u"нет"_s);
        QCOMPARE(taperItems().back(), u"1 : 0,289"_s);
        // Every listed taper must give an angle, so a new entry cannot break the list.
        for (const QString& item : taperItems())
            QVERIFY2(taperAngle(item), qPrintable(item));
    }
};

LARBEN_TEST_MAIN(TurnedPartTest)
#include "test_turned_part.moc"
