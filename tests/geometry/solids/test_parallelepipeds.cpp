// The rectangular (11) and the oblique (18) parallelepiped: worked examples
// of every variant and result set, the true distances between opposite
// faces, an upright face, refusals with their inputs and the messages of
// runs that cannot be computed.
#include "geometry/solids/solids.h"
#include "tests/geometry/solids/solid_runs.h"
#include "tests/geometry/solids/solid_test_types.h"
#include "tests/support/test_core.h"

using namespace Qt::StringLiterals;

namespace {

// The choice picks the result set of an oblique-box run: this one gives fourteen rows ending in
// the volume, the next two give six area rows or ten diagonal rows.
const QString kGeneral = u"Результат без площадей и диагоналей"_s;
const QString kParallelepipedAreas = u"Площади в параллелепипеде"_s;
const QString kDiagonals = u"Диагонали в параллелепипеде"_s;
// These two refusal texts come with no input to focus; the refusal rows give them the focus -1.
const QString kUnclear = u"уточните исходные данные"_s;
const QString kImpossible = u"Измените исходные данные.\nПри этих данных расчет невозможен!"_s;
// This tail is shared by the 2 × 3 × 6 box in variants 0, 2 and 3. It holds lateral area 60 and
// total 72. It then holds 3·√40 ≈ 18,974 and 2·√45 ≈ 13,416, then the face diagonals √13 ≈ 3,606,
// √45 ≈ 6,708 and √40 ≈ 6,325, and finally 3,5, half the space diagonal 7.
const QString kBoxRest = u"60; 72; 18,974; 13,416; 3,606; 6,708; 6,325; 3,5"_s;

} // namespace

class TestParallelepipeds : public QObject {
    Q_OBJECT

private slots:
    // Each row holds the solid, the variant, the typed inputs, the result-set choice (empty for
    // box 11), the rows as rowsText joins them with "; ", and the mass.
    void results_data()
    {
        QTest::addColumn<Solid>("solid");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("mass");
        // For 2, 3, 6 the diagonal is √(4 + 9 + 36) = 7 and its angle to the base is atan(6/√13) ≈
        // 58,997°. The volume is 36, and 36·7,85·10⁻⁶ shows as a mass of 0.
        QTest::newRow("11, sides and height") << Solid::RectangularBox << 0 << QStringList { u"2"_s, u"3"_s, u"6"_s } << QString()
                                              << u"7; 58,997; 36; 6; 12; 18; "_s + kBoxRest << u"0"_s;
        // The base diagonal 5 and diagonal 13 give height √(169 − 25) = 12, angle atan(12/5) ≈
        // 67,38° and volume 144, whose mass 0,00113 shows as 0,001.
        QTest::newRow("11, sides and diagonal")
            << Solid::RectangularBox << 1 << QStringList { u"3"_s, u"4"_s, u"13"_s } << QString()
            << u"12; 67,38; 144; 12; 36; 48; 168; 192; 49,477; 37,947; 5; 12,649; 12,369; 6,5"_s << u"0,001"_s;
        // Areas 6, 12 and 18 are ab, ah and bh for sides 2, 3 and 6, so this is the same box. The
        // given areas drop out of the rows and the sides lead them.
        QTest::newRow("11, three areas") << Solid::RectangularBox << 2 << QStringList { u"6"_s, u"12"_s, u"18"_s } << QString()
                                         << u"2; 3; 6; 7; 58,997; 36; "_s + kBoxRest << u"0"_s;
        // ab = 6 and V = 36 give height 6, and ah = 12 then gives a = 2. Here the unknown third
        // area 18 takes the place the volume held.
        QTest::newRow("11, two areas and the volume") << Solid::RectangularBox << 3 << QStringList { u"6"_s, u"12"_s, u"36"_s } << QString()
                                                      << u"2; 3; 6; 7; 58,997; 18; "_s + kBoxRest << u"0"_s;
        // A 45° diagonal makes the height equal to the base diagonal 5, so the space diagonal is
        // 5√2 ≈ 7,071 and the volume 3·4·5 = 60.
        QTest::newRow("11, sides and the angle of the diagonal")
            << Solid::RectangularBox << 4 << QStringList { u"3"_s, u"4"_s, u"45"_s } << QString()
            << u"5; 7,071; 60; 12; 15; 20; 70; 94; 23,324; 19,209; 5; 6,403; 5,831; 3,536"_s << u"0"_s;
        // Height 0 is a result, not a refusal. The angle and volume are 0 and the total area 24 is
        // twice the base 12.
        QTest::newRow("11, height 0: the angle is 0")
            << Solid::RectangularBox << 0 << QStringList { u"3"_s, u"4"_s, u"0"_s } << QString()
            << u"5; 0; 0; 12; 0; 0; 0; 24; 12; 12; 5; 4; 3; 2,5"_s << u"0"_s;
        // With all three angles 90 the oblique box is the upright 10 × 20 × 30 one. The height
        // equals the edge 10, the volume is 20·30·10 = 6000, and the mass 0,0471 shows as 0,047.
        QTest::newRow("18, a rectangular box") << Solid::ObliqueBox << 0 << QStringList { u"10"_s, u"20"_s, u"30"_s, u"90"_s, u"90"_s, u"90"_s }
                                               << kGeneral << u"10; 30; 20; 30; 20; 30; 20; 90; 90; 90; 90; 90; 90; 6000"_s
                                               << u"0,047"_s;
        QTest::newRow("18, a rectangular box, areas")
            << Solid::ObliqueBox << 0 << QStringList { u"10"_s, u"20"_s, u"30"_s, u"90"_s, u"90"_s, u"90"_s } << kParallelepipedAreas
            << u"600; 300; 200; 2200; 360,555; 360,555"_s << u"0,047"_s;
        QTest::newRow("18, a rectangular box, diagonals")
            << Solid::ObliqueBox << 0 << QStringList { u"10"_s, u"20"_s, u"30"_s, u"90"_s, u"90"_s, u"90"_s } << kDiagonals
            << u"36,056; 36,056; 22,361; 22,361; 31,623; 31,623; 37,417; 37,417; 37,417; 37,417"_s << u"0,047"_s;
        // Tilting the edge to 80° from each side lowers the height from 10 to 9,74 and the volume
        // to 5755,033.
        QTest::newRow("18, edge and angles of 80")
            << Solid::ObliqueBox << 0 << QStringList { u"10"_s, u"20"_s, u"30"_s, u"80"_s, u"80"_s, u"80"_s } << kGeneral
            << u"9,74; 35,209; 21,153; 31,001; 26,946; 29,219; 19,479; 81,492; 81,492; 76,898; 81,492; 77,082; 86,987; 5755,033"_s
            << u"0,045"_s;
        QTest::newRow("18, edge and angles of 80, areas")
            << Solid::ObliqueBox << 0 << QStringList { u"10"_s, u"20"_s, u"30"_s, u"80"_s, u"80"_s, u"80"_s } << kParallelepipedAreas
            << u"590,885; 295,442; 196,962; 2166,577; 378,549; 329,94"_s << u"0,045"_s;
        QTest::newRow("18, edge and angles of 80, diagonals")
            << Solid::ObliqueBox << 0 << QStringList { u"10"_s, u"20"_s, u"30"_s, u"80"_s, u"80"_s, u"80"_s } << kDiagonals
            << u"38,838; 33,04; 23,863; 20,749; 33,229; 29,93; 42,214; 37,878; 34,013; 35,019"_s << u"0,045"_s;
        // BAD 60 with the edge at 45 to both AB and AD gives height 5,774 ≈ 10/√3. The volume is
        // 20·30·sin 60°·5,774 = 3000.
        QTest::newRow("18, base angle 60, edge angles 45")
            << Solid::ObliqueBox << 0 << QStringList { u"10"_s, u"20"_s, u"30"_s, u"60"_s, u"45"_s, u"45"_s } << kGeneral
            << u"5,774; 47,071; 21,403; 30,063; 42,071; 21,213; 14,142; 54,736; 54,736; 35,264; 90; 35,796; 74,499; 3000"_s
            << u"0,024"_s;
        // With BAD and DAE at 90 and BAE at 60, the height is 10·sin 60° = 8,66 and the volume is
        // 600·8,66 = 5196,152.
        QTest::newRow("18, an upright face ABFE")
            << Solid::ObliqueBox << 0 << QStringList { u"10"_s, u"20"_s, u"30"_s, u"90"_s, u"60"_s, u"90"_s } << kGeneral
            << u"8,66; 35; 20; 35; 20; 25,981; 20; 90; 60; 60; 90; 65,416; 65,416; 5196,152"_s << u"0,041"_s;
        // BAE 30 + DAE 60 equals BAD 90, so the edge lies in the base plane. Height, volume and
        // mass are all 0 and one angle reads 180, yet the run is still accepted.
        QTest::newRow("18, the edge lying in the base: the angle 0")
            << Solid::ObliqueBox << 0 << QStringList { u"10"_s, u"20"_s, u"30"_s, u"90"_s, u"30"_s, u"60"_s } << kGeneral
            << u"0; 38,66; 25; 38,66; 25; 0; 0; 0; 0; 0; 180; 3,69; 63,69; 0"_s << u"0"_s;
        // In variant 1 inputs 4 and 5 are the angles of faces ADHE and ABFE with the base, as the
        // refusals below name them.
        QTest::newRow("18, height and face angles of 80")
            << Solid::ObliqueBox << 1 << QStringList { u"10"_s, u"20"_s, u"30"_s, u"80"_s, u"80"_s, u"80"_s } << kGeneral
            << u"10,369; 35,574; 21,459; 31,308; 27,311; 29,095; 19,397; 78,308; 78,308; 74,66; 82,053; 74,877; 86,484; 5908,847"_s
            << u"0,046"_s;
        QTest::newRow("18, height, base angle 60, face angles 60 and 45")
            << Solid::ObliqueBox << 1 << QStringList { u"10"_s, u"20"_s, u"30"_s, u"60"_s, u"60"_s, u"45"_s } << kGeneral
            << u"18,835; 52,44; 27,321; 31,754; 49,88; 22,5; 12,247; 48,663; 37,811; 32,068; 92,715; 35,208; 81,274; 5196,152"_s
            << u"0,041"_s;
        QTest::newRow("18, height, face angles 60 and 45, diagonals")
            << Solid::ObliqueBox << 1 << QStringList { u"10"_s, u"20"_s, u"30"_s, u"60"_s, u"60"_s, u"45"_s } << kDiagonals
            << u"43,589; 26,458; 36,742; 12,631; 44,734; 22,547; 59,97; 30,218; 30,059; 34,727"_s << u"0,041"_s;
    }

    void results()
    {
        QFETCH(Solid, solid);
        QFETCH(int, variant);
        QFETCH(QStringList, given);
        QFETCH(QString, choice);
        QFETCH(QString, expected);
        QFETCH(QString, mass);
        // An accepted run carries an empty message.
        const SolidsOutcome out = runSolid(solid, variant, given, choice);
        QCOMPARE(out.message, QString());
        QCOMPARE(rowsText(out), expected);
        QCOMPARE(out.mass, mass);
    }

    void refusals_data()
    {
        // The shared columns are the solid, the variant, the inputs, the message, and the input to
        // focus, or -1 for none.
        addRefusalColumns();
        // The diagonal 5 equals the base diagonal √(9 + 16), so the bound is strict.
        QTest::newRow("11, diagonal 5 on sides 3 and 4")
            << Solid::RectangularBox << 1 << QStringList { u"3"_s, u"4"_s, u"5"_s }
            << u"при заданных сторонах основания\nдиагональ должна быть более 5"_s << 2;
        // The bound √2 is written to three decimals, 1,414, whatever run precision is used.
        QTest::newRow("11, the base diagonal to three decimals")
            << Solid::RectangularBox << 1 << QStringList { u"1"_s, u"1"_s, u"1"_s }
            << u"при заданных сторонах основания\nдиагональ должна быть более 1,414"_s << 2;
        // Only angles under 90° are taken, because at 90 the diagonal would stand upright.
        QTest::newRow("11, angle 90") << Solid::RectangularBox << 4 << QStringList { u"3"_s, u"4"_s, u"90"_s }
                                      << u"угол должен быть менее 90°"_s << 2;
        QTest::newRow("11, all 0") << Solid::RectangularBox << 0 << QStringList { u"0"_s, u"0"_s, u"0"_s } << kUnclear << -1;
        QTest::newRow("11, a face of 0") << Solid::RectangularBox << 2 << QStringList { u"6"_s, u"12"_s, u"0"_s } << kUnclear << -1;
        QTest::newRow("11, a base of 0") << Solid::RectangularBox << 3 << QStringList { u"0"_s, u"12"_s, u"36"_s } << kUnclear << -1;
        QTest::newRow("11, a volume of 0") << Solid::RectangularBox << 3 << QStringList { u"6"_s, u"12"_s, u"0"_s } << kUnclear << -1;
        // "6.5" with a point is not read as a number, whereas "6,5" is, so the run is refused as
        // unclear.
        QTest::newRow("11, a height with a point") << Solid::RectangularBox << 0 << QStringList { u"2"_s, u"3"_s, u"6.5"_s } << kUnclear
                                                   << -1;
        const QStringList edges { u"10"_s, u"20"_s, u"30"_s };
        // Every angle here is out of range, yet only the base angle's message comes, with focus on
        // input 3, so BAD is checked before the others.
        QTest::newRow("18, base angle above 90 first")
            << Solid::ObliqueBox << 0 << edges + QStringList { u"90,001"_s, u"95"_s, u"95"_s }
            << u"угол основания BAD не должен быть более 90°"_s << 3;
        // The unreadable edge "3.0" wins over the out-of-range 91: kImpossible comes with no focus
        // instead of the base-angle message.
        QTest::newRow("18, an unreadable edge before the base angle")
            << Solid::ObliqueBox << 0 << QStringList { u"10"_s, u"20"_s, u"3.0"_s, u"91"_s, u"80"_s, u"80"_s } << kImpossible << -1;
        QTest::newRow("18, angle BAE") << Solid::ObliqueBox << 0 << edges + QStringList { u"80"_s, u"90,001"_s, u"95"_s }
                                       << u"угол BAE не должен быть более 90°"_s << 4;
        QTest::newRow("18, angle DAE") << Solid::ObliqueBox << 0 << edges + QStringList { u"80"_s, u"80"_s, u"90,001"_s }
                                       << u"угол DAE не должен быть более 90°"_s << 5;
        // In variant 1 the same two inputs are face angles with the base and carry their own
        // messages and focus.
        QTest::newRow("18, face ADHE") << Solid::ObliqueBox << 1 << edges + QStringList { u"80"_s, u"90,001"_s, u"95"_s }
                                       << u"угол между гранью ADHE и основанием не должен быть более 90°"_s << 4;
        QTest::newRow("18, face ABFE") << Solid::ObliqueBox << 1 << edges + QStringList { u"80"_s, u"80"_s, u"90,001"_s }
                                       << u"угол между гранью ABFE и основанием не должен быть более 90°"_s << 5;
        // BAE 80 exceeds BAD + DAE = 30 + 20, so the three angles cannot meet at one corner.
        QTest::newRow("18, the edge outside the angle BAD")
            << Solid::ObliqueBox << 0 << edges + QStringList { u"30"_s, u"80"_s, u"20"_s } << kImpossible << -1;
        // DAE 80 exceeds BAD + BAE = 30 + 10, so again no corner exists.
        QTest::newRow("18, three angles that make no corner")
            << Solid::ObliqueBox << 0 << edges + QStringList { u"30"_s, u"10"_s, u"80"_s } << kImpossible << -1;
        QTest::newRow("18, base angle 0") << Solid::ObliqueBox << 1 << edges + QStringList { u"0"_s, u"80"_s, u"80"_s } << kImpossible
                                          << -1;
        QTest::newRow("18, edge 0") << Solid::ObliqueBox << 0 << QStringList { u"0"_s, u"20"_s, u"30"_s, u"80"_s, u"80"_s, u"80"_s }
                                    << kImpossible << -1;
        QTest::newRow("18, face angle 0") << Solid::ObliqueBox << 1 << edges + QStringList { u"80"_s, u"80"_s, u"0"_s } << kImpossible
                                          << -1;
        // A zero height is refused for box 18, while box 11 accepts height 0 with angle 0.
        QTest::newRow("18, height 0") << Solid::ObliqueBox << 1 << QStringList { u"0"_s, u"20"_s, u"30"_s, u"80"_s, u"80"_s, u"80"_s }
                                      << kImpossible << -1;
        QTest::newRow("18, an empty angle DAE") << Solid::ObliqueBox << 0 << edges + QStringList { u"80"_s, u"80"_s, QString() }
                                                << kImpossible << -1;
    }

    // A refusal shows its message (with the input to focus where it has one)
    // and no row and no mass.
    void refusals() { verifyRefusal(kGeneral); }

    // These inputs sit on the edge of the bounds yet are accepted.
    void accepted_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("given");
        // Exactly 90 passes, because the checks refuse only angles above 90.
        QTest::newRow("angles of 90 in variant 0")
            << 0 << QStringList { u"10"_s, u"20"_s, u"30"_s, u"90"_s, u"90"_s, u"90"_s };
        QTest::newRow("face angles of 90 in variant 1")
            << 1 << QStringList { u"10"_s, u"20"_s, u"30"_s, u"90"_s, u"90"_s, u"90"_s };
        // AD 0 is accepted, unlike a zero first input, and the volume row is still filled.
        QTest::newRow("an edge AD of 0") << 0 << QStringList { u"10"_s, u"0"_s, u"30"_s, u"80"_s, u"80"_s, u"80"_s };
    }

    void accepted()
    {
        QFETCH(int, variant);
        QFETCH(QStringList, given);
        const SolidsOutcome out = runSolid(Solid::ObliqueBox, variant, given, kGeneral);
        QCOMPARE(out.message, QString());
        // Row 13 of this result set is the volume.
        QVERIFY(!out.rows[13].isEmpty());
        QVERIFY(!out.mass.isEmpty());
    }

    // The decimals reach every row; the angle unit only the angle rows.
    void formats_data()
    {
        QTest::addColumn<QString>("decimals");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("angle");
        // The angle 58,997° rounds to 59 at zero decimals, while the diagonal 7 is unchanged.
        QTest::newRow("0 decimals") << u"0"_s << int(AngleUnit::Degrees) << u"7"_s << u"59"_s;
        // 58,9973° is 58° plus 0,9973·60 ≈ 59,84', which is 59'50''.
        QTest::newRow("degrees, minutes, seconds")
            << u"3"_s << int(AngleUnit::DegreesMinutesSeconds) << u"7"_s << u"58°59'50''"_s;
        // 58,997° is 1,0297 rad; at three decimals that is 1,030, shown without its trailing zero
        // as 1,03.
        QTest::newRow("radians") << u"3"_s << int(AngleUnit::Radians) << u"7"_s << u"1,03"_s;
    }

    void formats()
    {
        QFETCH(QString, decimals);
        QFETCH(int, unit);
        QFETCH(QString, first);
        QFETCH(QString, angle);
        // The input is built field by field so that the decimals text and the angle unit can be
        // set.
        SolidsInput in;
        in.solidNo = number(Solid::RectangularBox);
        in.variant = 0;
        in.given = { u"2"_s, u"3"_s, u"6"_s };
        in.decimalsText = decimals;
        in.angleUnit = static_cast<AngleUnit>(unit);
        const SolidsOutcome out = computeSolid(in);
        QCOMPARE(out.rows[0], first);
        QCOMPARE(out.rows[1], angle);
    }
};

LARBEN_TEST_MAIN(TestParallelepipeds)
#include "test_parallelepipeds.moc"
