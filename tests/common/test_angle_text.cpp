/*
 * Checks the text shown for an angle and for a rounded result. Each *_data slot lays out rows of
 * inputs and the expected text, and the slot of the same name fetches one row at a time and
 * compares. Angles are written in degrees and turned into radians before angleRowText is called.
 * An empty optional unit stands for AngleUnit::None, and a missing text compares as an empty
 * string. Values that cannot be shown must give no text at all, for every unit and for
 * roundedResultText.
 */
#include "common/result_text.h"
#include "common/angle_text.h"
#include "common/geometry_helpers.h"
#include "tests/support/test_core.h"

using namespace Qt::StringLiterals;

// Registers std::optional<AngleUnit> as a metatype so a test column and QFETCH can carry it.
Q_DECLARE_METATYPE(std::optional<AngleUnit>)

class TestAngleText : public QObject {
    Q_OBJECT

private slots:
    void ugol_data()
    {
        QTest::addColumn<double>("degrees");
        QTest::addColumn<std::optional<AngleUnit>>("unit");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        const auto dms = std::optional(AngleUnit::DegreesMinutesSeconds);
        QTest::newRow("half a degree") << 30.5 << dms << 3 << u"30°30'00''"_s;
        QTest::newRow("seconds rounded") << 0.0123 << dms << 3 << u"0°00'44''"_s;
        // 0.99999° is 59' 59.964'', so the seconds round to 60 and must carry through the minutes
        // into the degrees, giving 60°00'00'' rather than 59°59'60''.
        QTest::newRow("60 seconds carry into the degree") << 59.99999 << dms << 3 << u"60°00'00''"_s;
        // 0.997222222° is 59' 50''; with 0 decimals the seconds keep the same whole two-digit form
        // as with 3.
        QTest::newRow("minutes padded") << 58.997222222 << dms << 0 << u"58°59'50''"_s;
        QTest::newRow("full turn, degrees unpadded") << 360.0 << dms << 3 << u"360°00'00''"_s;
        QTest::newRow("45 in degrees") << 45.0 << std::optional(AngleUnit::Degrees) << 3 << u"45"_s;
        // 45° is π/4, 0.78539…, shown to three decimals with a decimal comma.
        QTest::newRow("45 in radians") << 45.0 << std::optional(AngleUnit::Radians) << 3 << u"0,785"_s;
        QTest::newRow("45 dms") << 45.0 << dms << 3 << u"45°00'00''"_s;
        QTest::newRow("degrees to one decimal") << 33.690067525979785 << std::optional(AngleUnit::Degrees) << 1
                                                << u"33,7"_s;
        // ugol turns the empty optional into AngleUnit::None, which must yield no text.
        QTest::newRow("no unit chosen") << 45.0 << std::optional<AngleUnit>() << 3 << QString();
    }

    void ugol()
    {
        QFETCH(double, degrees);
        QFETCH(std::optional<AngleUnit>, unit);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        // The degrees are converted with kPi because angleRowText takes radians.
        QCOMPARE(angleRowText(degrees * kPi / 180, unit.value_or(AngleUnit::None), decimals).value_or(QString()), text);
    }

    void unshowable_data()
    {
        QTest::addColumn<double>("radians");
        QTest::newRow("not a number") << std::nan("");
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
        // 1e20 is finite yet refused, so size alone can make a value unshowable.
        QTest::newRow("too large for plain decimals") << 1e20;
    }

    void unshowable()
    {
        QFETCH(double, radians);
        // Each shown unit must refuse the value, not just one of them.
        for (AngleUnit unit : { AngleUnit::Degrees, AngleUnit::Radians, AngleUnit::DegreesMinutesSeconds })
            QVERIFY(!angleRowText(radians, unit, 3));
        QVERIFY(!roundedResultText(radians, 3));
    }

    void resultText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("trailing zero dropped") << 33.510321638291124 << 3 << u"33,51"_s;
        QTest::newRow("small value plain") << 0.000012 << 12 << u"0,000012"_s;
        QTest::newRow("negative half away from zero") << -2.5 << 0 << u"-3"_s;
        QTest::newRow("negative stays whole") << -2.0 << 3 << u"-2"_s;
    }

    void resultText()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(roundedResultText(value, decimals).value_or(u"none"_s), text);
    }
};

LARBEN_TEST_MAIN(TestAngleText)
#include "test_angle_text.moc"
