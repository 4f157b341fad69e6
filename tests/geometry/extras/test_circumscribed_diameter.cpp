// The circumscribed diameter of bar sections.
#include "geometry/extras/circumscribed_diameter.h"
#include "tests/support/test_core.h"

// Registers BarSection with the meta-type system so the data table below can hold it as a column.
Q_DECLARE_METATYPE(BarSection)

class CircumscribedDiameterTest : public QObject {
    Q_OBJECT
private slots:
    // Sides, corner and expected diameter are text as a user types them, with a comma as the
    // decimal separator; an empty expected diameter means the input gives no result.
    void diameterBySection_data()
    {
        QTest::addColumn<BarSection>("section");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("corner");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("diameter");
        // 4 + √2 x 16 = 26,627
        QTest::newRow("rounded square") << BarSection::RoundedSquare << "20" << "" << "2" << 1 << "26,6";
        // A radius of 10 is half of the side 20, so the diameter is the side itself, and at three
        // decimals it still shows as 20 with no trailing zeros.
        QTest::newRow("rounded square, corners meet") << BarSection::RoundedSquare << "20" << "" << "10" << 3 << "20";
        // A radius above half the side does not fit, so nothing is shown.
        QTest::newRow("rounded square, radius too large")
            << BarSection::RoundedSquare << "20" << "" << "10,5" << 1 << "";
        // With no corner the diameter is the square's diagonal, 20 x √2 = 28,2843 at four
        // decimals.
        QTest::newRow("rounded square, no corner") << BarSection::RoundedSquare << "20" << "" << "0" << 4 << "28,2843";
        // 4 + √(26² + 16²) = 34,529
        QTest::newRow("rounded rectangle") << BarSection::RoundedRectangle << "30" << "20" << "2" << 1 << "34,5";
        // Radius 10 is half the shorter side 20, so the diameter is the longer side, 30.
        QTest::newRow("rounded rectangle, radius half the shorter side")
            << BarSection::RoundedRectangle << "30" << "20" << "10" << 1 << "30";
        QTest::newRow("rounded rectangle, radius too large")
            << BarSection::RoundedRectangle << "30" << "20" << "10,5" << 1 << "";
        // 6 + √(44² + 6²) = 50,407
        QTest::newRow("rounded flat bar") << BarSection::RoundedRectangle << "12" << "50" << "3" << 2 << "50,41";
        // √(20² + 16²) = 25,612
        QTest::newRow("chamfered square") << BarSection::ChamferedSquare << "20" << "" << "2" << 1 << "25,6";
        QTest::newRow("chamfered square, chamfer too large")
            << BarSection::ChamferedSquare << "20" << "" << "10,1" << 1 << "";
        // √(30² + 16²) = 34
        QTest::newRow("chamfered rectangle") << BarSection::ChamferedRectangle << "30" << "20" << "2" << 1 << "34";
        // Giving the longer side first or second makes no difference: both orders give 34.
        QTest::newRow("chamfered rectangle, sides swapped")
            << BarSection::ChamferedRectangle << "20" << "30" << "2" << 1 << "34";
        QTest::newRow("chamfered rectangle, chamfer too large")
            << BarSection::ChamferedRectangle << "30" << "20" << "10,5" << 1 << "";
        // 48 / √3 = 27,713
        QTest::newRow("hexagon") << BarSection::Hexagon << "24" << "" << "" << 1 << "27,7";
        // 20 / √3 = 11,547.
        QTest::newRow("hexagon, three decimals") << BarSection::Hexagon << "10" << "" << "" << 3 << "11,547";
        // A hexagon reads only the first box, so an "x" and a lone comma in the others do not
        // block its result.
        QTest::newRow("hexagon ignores the corner box") << BarSection::Hexagon << "24" << "x" << "," << 1 << "27,7";
        QTest::newRow("square ignores the second side") << BarSection::RoundedSquare << "20" << "," << "2" << 1
                                                        << "26,6";
        QTest::newRow("empty side") << BarSection::RoundedSquare << "" << "" << "2" << 1 << "";
        QTest::newRow("empty corner") << BarSection::ChamferedSquare << "20" << "" << "" << 1 << "";
        QTest::newRow("empty second side") << BarSection::RoundedRectangle << "30" << "" << "2" << 1 << "";
        QTest::newRow("lone comma") << BarSection::Hexagon << "," << "" << "" << 1 << "";
        QTest::newRow("pasted negative side") << BarSection::RoundedSquare << "-20" << "" << "2" << 1 << "";
        QTest::newRow("pasted negative radius") << BarSection::RoundedSquare << "20" << "" << "-2" << 1 << "";
        // Zero decimals round 27,713 to 28.
        QTest::newRow("no decimals") << BarSection::Hexagon << "24" << "" << "" << 0 << "28";
        QTest::newRow("too large to show plainly") << BarSection::Hexagon << "1E+20" << "" << "" << 1 << "";
    }

    // The input is built in the order section, first side, second side, corner, decimals, and the
    // text result is compared as it stands.
    void diameterBySection()
    {
        QFETCH(BarSection, section);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, corner);
        QFETCH(int, decimals);
        QFETCH(QString, diameter);
        QCOMPARE(computeCircumscribedDiameter({ section, a, b, corner, decimals }), diameter);
    }

    // A corner as large as it fits gives a circle through the middles of
    // the sides: the diameter is the longer side.
    void roundedCornersThatMeetGiveTheLongerSide()
    {
        // For a = 8 the rectangle is 8 x 15 with radius 4, so the expected diameter is 15.
        for (const double a : { 8.0, 15.0, 40.0 }) {
            // circumscribedDiameter takes numbers rather than text and gives an unrounded optional
            // result, which QCOMPARE checks with its fuzzy comparison of doubles.
            const std::optional<double> d = circumscribedDiameter(BarSection::RoundedRectangle, a, a + 7, a / 2);
            // The result must hold a value before it is dereferenced below.
            QVERIFY(d);
            QCOMPARE(*d, a + 7);
        }
    }
};

LARBEN_TEST_MAIN(CircumscribedDiameterTest)
#include "test_circumscribed_diameter.moc"
