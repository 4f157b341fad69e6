// The right prisms on a triangle (34), a parallelogram (35) and a trapezoid
// (36): worked examples of each result set, refusals with their inputs, the
// angles between the diagonals of a trapezoid whose diagonals meet its long
// side at an obtuse angle, and runs that cannot be computed.
#include "geometry/solids/solids.h"
#include "tests/geometry/solids/solid_runs.h"
#include "tests/geometry/solids/solid_test_types.h"
#include "tests/support/test_core.h"

using namespace Qt::StringLiterals;

namespace {

const QString kPlain = u"Результат без углов и диагоналей"_s;
const QString kAngles = u"Углы и диагонали в  призме"_s;
const QString kFour = u"4"_s;

} // namespace

class TestRightPrisms : public QObject {
    Q_OBJECT

private slots:
    void results_data()
    {
        QTest::addColumn<Solid>("solid");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("expected");
        QTest::newRow("34, sides 3, 4, 5") << Solid::TrianglePrism << 0 << QStringList { u"3"_s, u"4"_s, u"5"_s, u"10"_s } << QString()
                                           << u"53,1301; 90; 36,8699; 12; 2,5; 5,5902; 6; 30; 40; 50; 120; 132; 60"_s;
        QTest::newRow("34, two sides and the angle B")
            << Solid::TrianglePrism << 1 << QStringList { u"3"_s, u"4"_s, u"90"_s, u"10"_s } << QString()
            << u"5; 53,1301; 36,8699; 12; 2,5; 5,5902; 6; 30; 40; 50; 120; 132; 60"_s;
        QTest::newRow("34, a side and two angles")
            << Solid::TrianglePrism << 2 << QStringList { u"10"_s, u"60"_s, u"60"_s, u"10"_s } << QString()
            << u"10; 10; 60; 30; 5,7735; 7,6376; 43,3013; 100; 100; 100; 300; 386,6025; 433,0127"_s;
        QTest::newRow("34, height 0: the sphere about the base circle")
            << Solid::TrianglePrism << 0 << QStringList { u"3"_s, u"4"_s, u"5"_s, u"0"_s } << QString()
            << u"53,1301; 90; 36,8699; 12; 2,5; 2,5; 6; 0; 0; 0; 0; 12; 0"_s;
        QTest::newRow("35, a rectangle, areas") << Solid::ParallelogramPrism << 0 << QStringList { u"3"_s, u"4"_s, u"90"_s, u"10"_s }
                                                << kPlain << u"14; 12; 30; 40; 140; 164; 50; 50; 120"_s;
        QTest::newRow("35, a rectangle, angles")
            << Solid::ParallelogramPrism << 0 << QStringList { u"3"_s, u"4"_s, u"90"_s, u"10"_s } << kAngles
            << u"90; 73,7398; 106,2602; 5; 5; 10,4403; 10,7703; 11,1803; 11,1803"_s;
        QTest::newRow("35, AB longer than AD, areas")
            << Solid::ParallelogramPrism << 0 << QStringList { u"5"_s, u"3"_s, u"60"_s, u"10"_s } << kPlain
            << u"16; 12,9904; 50; 30; 160; 185,9808; 70; 43,589; 129,9038"_s;
        QTest::newRow("35, AB longer than AD, angles")
            << Solid::ParallelogramPrism << 0 << QStringList { u"5"_s, u"3"_s, u"60"_s, u"10"_s } << kAngles
            << u"120; 121,6264; 58,3736; 7; 4,3589; 11,1803; 10,4403; 12,2066; 10,9087"_s;
        QTest::newRow("35, AB shorter than AD, angles")
            << Solid::ParallelogramPrism << 0 << QStringList { u"3"_s, u"5"_s, u"60"_s, u"10"_s } << kAngles
            << u"120; 58,3736; 121,6264; 7; 4,3589; 10,4403; 11,1803; 12,2066; 10,9087"_s;
        QTest::newRow("35, a rhombus: the diagonals at right angles")
            << Solid::ParallelogramPrism << 0 << QStringList { u"5"_s, u"5"_s, u"60"_s, u"10"_s } << kAngles
            << u"120; 90; 90; 8,6603; 5; 11,1803; 11,1803; 13,2288; 11,1803"_s;
        QTest::newRow("35, angle 0 flattens the base") << Solid::ParallelogramPrism << 0 << QStringList { u"5"_s, u"3"_s, u"0"_s, u"10"_s }
                                                       << kAngles << u"180; 180; 0; 8; 2; 11,1803; 10,4403; 12,8062; 10,198"_s;
        QTest::newRow("36, isosceles, areas") << Solid::TrapezoidPrism << 0 << QStringList { u"5"_s, u"4"_s, u"5"_s, u"10"_s, u"10"_s }
                                              << kPlain
                                              << u"24; 28; 50; 40; 50; 100; 240; 296; 80,6226; 80,6226; 280"_s;
        QTest::newRow("36, isosceles, angles")
            << Solid::TrapezoidPrism << 0 << QStringList { u"5"_s, u"4"_s, u"5"_s, u"10"_s, u"10"_s } << kAngles
            << u"53,1301; 126,8699; 53,1301; 126,8699; 120,5102; 59,4898; 8,0623; 8,0623; 11,1803; 10,7703; 11,1803; 14,1421; 12,8452; 12,8452"_s;
        QTest::newRow("36, right trapezoid, areas")
            << Solid::TrapezoidPrism << 0 << QStringList { u"4"_s, u"5"_s, u"5"_s, u"8"_s, u"10"_s } << kPlain
            << u"22; 26; 40; 50; 50; 80; 220; 272; 64,0312; 89,4427; 260"_s;
        QTest::newRow("36, right trapezoid, angles")
            << Solid::TrapezoidPrism << 0 << QStringList { u"4"_s, u"5"_s, u"5"_s, u"8"_s, u"10"_s } << kAngles
            << u"90; 90; 53,1301; 126,8699; 114,7751; 65,2249; 6,4031; 8,9443; 10,7703; 11,1803; 11,1803; 12,8062; 11,8743; 13,4164"_s;
        QTest::newRow("36, a diagonal meets AD at an obtuse angle")
            << Solid::TrapezoidPrism << 0 << QStringList { u"15"_s, u"1"_s, u"7"_s, u"10"_s, u"10"_s } << kAngles
            << u"17,8519; 162,1481; 138,9353; 41,0647; 30,3176; 149,6824; 15,9548; 6,2805; 18,0278; 10,0499; 12,2066; 14,1421; 18,8296; 11,8087"_s;
    }

    void results()
    {
        QFETCH(Solid, solid);
        QFETCH(int, variant);
        QFETCH(QStringList, given);
        QFETCH(QString, choice);
        QFETCH(QString, expected);
        const SolidsOutcome out = runSolid(solid, variant, given, choice, kFour);
        QCOMPARE(out.message, QString());
        QCOMPARE(rowsText(out), expected);
        QVERIFY(!out.mass.isEmpty());
    }

    // Both result sets come from the same run: the same mass.
    void setsShareTheVolume_data()
    {
        QTest::addColumn<Solid>("solid");
        QTest::addColumn<QStringList>("given");
        QTest::newRow("35") << Solid::ParallelogramPrism << QStringList { u"500"_s, u"300"_s, u"60"_s, u"100"_s };
        QTest::newRow("36") << Solid::TrapezoidPrism << QStringList { u"50"_s, u"40"_s, u"50"_s, u"100"_s, u"100"_s };
    }

    void setsShareTheVolume()
    {
        QFETCH(Solid, solid);
        QFETCH(QStringList, given);
        const QString first = runSolid(solid, 0, given, kPlain).mass;
        QVERIFY(!first.isEmpty() && first != u"0"_s);
        QCOMPARE(runSolid(solid, 0, given, kAngles).mass, first);
    }

    void refusals_data()
    {
        addRefusalColumns();
        QTest::newRow("34, AB the sum of the others") << Solid::TrianglePrism << 0 << QStringList { u"7"_s, u"3"_s, u"4"_s, u"10"_s }
                                                      << u"сторона ''AB'' не может быть более суммы сторон ''BC''  и ''AC'' !"_s
                                                      << 0;
        QTest::newRow("34, sides 0: BC first") << Solid::TrianglePrism << 0 << QStringList { u"0"_s, u"0"_s, u"0"_s, u"10"_s }
                                               << u"сторона ''BC'' не может быть более суммы сторон ''AB''  и ''AC'' !"_s
                                               << 1;
        QTest::newRow("34, angle B of 180") << Solid::TrianglePrism << 1 << QStringList { u"3"_s, u"4"_s, u"180"_s, u"10"_s }
                                            << u"угол B должен быть менее 180 !"_s << 2;
        QTest::newRow("34, angles summing to 180") << Solid::TrianglePrism << 2 << QStringList { u"3"_s, u"100"_s, u"80"_s, u"10"_s }
                                                   << u"сумма углов A и  B должна быть менее 180 !"_s << 2;
        QTest::newRow("35, angle above 90") << Solid::ParallelogramPrism << 0 << QStringList { u"3"_s, u"4"_s, u"90,0001"_s, u"10"_s }
                                            << u"угол А не должен быть более 90° !"_s << 2;
        QTest::newRow("36, BC longer than AD") << Solid::TrapezoidPrism << 0 << QStringList { u"5"_s, u"12"_s, u"5"_s, u"10"_s, u"10"_s }
                                               << u"сторона ''BC'' не может быть более сторон ''AD'' !"_s << 1;
        QTest::newRow("36, the difference too long")
            << Solid::TrapezoidPrism << 0 << QStringList { u"2"_s, u"4"_s, u"3"_s, u"10"_s, u"10"_s }
            << u"разность сторон  ''AD'' и ''BC'' должна быть менее суммы сторон ''AB''  и ''CD'' !"_s << 0;
        QTest::newRow("36, AB too long") << Solid::TrapezoidPrism << 0 << QStringList { u"10"_s, u"4"_s, u"3"_s, u"10"_s, u"10"_s }
                                         << u"сторона ''AB'' должна быть менее суммы стороны ''CD''  с разностью сторон  ''AD'' и ''BC'' !"_s
                                         << 2;
        QTest::newRow("36, CD too long") << Solid::TrapezoidPrism << 0 << QStringList { u"3"_s, u"4"_s, u"10"_s, u"10"_s, u"10"_s }
                                         << u"сторона ''CD'' должна быть менее суммы стороны ''AB''  с разностью сторон  ''AD'' и ''BC'' !"_s
                                         << 0;
        QTest::newRow("36, a parallelogram stops at AB")
            << Solid::TrapezoidPrism << 0 << QStringList { u"5"_s, u"10"_s, u"5"_s, u"10"_s, u"10"_s }
            << u"сторона ''AB'' должна быть менее суммы стороны ''CD''  с разностью сторон  ''AD'' и ''BC'' !"_s << 2;
        QTest::newRow("36, an empty height") << Solid::TrapezoidPrism << 0 << QStringList { u"5"_s, u"4"_s, u"5"_s, u"10"_s, QString() }
                                             << u"уточните исходные данные"_s << 0;
        QTest::newRow("36, a height with a point") << Solid::TrapezoidPrism << 0 << QStringList { u"5"_s, u"4"_s, u"5"_s, u"10"_s, u"1.5"_s }
                                                   << u"уточните исходные данные"_s << 0;
    }

    // A refusal names its input and shows no row and no mass.
    void refusals() { verifyRefusal(kPlain); }

    void accepted_data()
    {
        QTest::addColumn<Solid>("solid");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("given");
        QTest::newRow("34, angle B 179,9") << Solid::TrianglePrism << 1 << QStringList { u"3"_s, u"4"_s, u"179,9"_s, u"10"_s };
        QTest::newRow("35, angle 90") << Solid::ParallelogramPrism << 0 << QStringList { u"3"_s, u"5"_s, u"90"_s, u"10"_s };
        QTest::newRow("36, BC as long as AD passes its own test")
            << Solid::TrapezoidPrism << 0 << QStringList { u"5"_s, u"9,99"_s, u"5"_s, u"10"_s, u"10"_s };
    }

    void accepted()
    {
        QFETCH(Solid, solid);
        QFETCH(int, variant);
        QFETCH(QStringList, given);
        const SolidsOutcome out = runSolid(solid, variant, given, kPlain);
        QCOMPARE(out.message, QString());
        QVERIFY(!out.rows[8].isEmpty());
        QVERIFY(!out.mass.isEmpty());
    }

    void cannotCompute_data()
    {
        QTest::addColumn<Solid>("solid");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("given");
        QTest::newRow("34, angle B of 0 flattens the base") << Solid::TrianglePrism << 1 << QStringList { u"5"_s, u"3"_s, u"0"_s, u"10"_s };
        QTest::newRow("34, angles of 0") << Solid::TrianglePrism << 2 << QStringList { u"5"_s, u"0"_s, u"0"_s, u"10"_s };
        QTest::newRow("34, AB of 0 beside BC") << Solid::TrianglePrism << 1 << QStringList { u"0"_s, u"3"_s, u"60"_s, u"10"_s };
        // The angles add up to less than 180°, but to the half turn once in
        // radians: angle C is 0.
        QTest::newRow("34, angle C of 0 in radians")
            << Solid::TrianglePrism << 2 << QStringList { u"5"_s, u"16"_s, u"163,99999999999997"_s, u"10"_s };
        QTest::newRow("35, a flat rhombus") << Solid::ParallelogramPrism << 0 << QStringList { u"5"_s, u"5"_s, u"0"_s, u"10"_s };
    }

    // Without a message of its own, such a run shows neither rows nor mass.
    void cannotCompute()
    {
        QFETCH(Solid, solid);
        QFETCH(int, variant);
        QFETCH(QStringList, given);
        for (const QString& choice : { kPlain, kAngles }) {
            const SolidsOutcome out = runSolid(solid, variant, given, choice);
            QCOMPARE(out.message, QString());
            QCOMPARE(rowsText(out), QString());
            QCOMPARE(out.mass, QString());
        }
    }
};

LARBEN_TEST_MAIN(TestRightPrisms)
#include "test_right_prisms.moc"
