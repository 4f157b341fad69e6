// The pyramids with equal angles between the base and the lateral faces, on
// a triangle (40) and on a rhombus (41): both result sets from the same
// inputs, refusals in their order, and bases that cannot be computed.
#include "geometry/solids/solids.h"
#include "tests/geometry/solids/solid_runs.h"
#include "tests/geometry/solids/solid_test_types.h"
#include "tests/support/test_core.h"

using namespace Qt::StringLiterals;

namespace {

// Both strings are passed as the last argument of runSolid and choose which result set the window
// shows. The lengths set is also the one used for refusals and accepted inputs.
const QString kAreas = u"Площади и объем в пирамиде"_s;
const QString kLengths = u"Результат без площадей и объема"_s;

} // namespace

class TestEqualAnglePyramids : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the solid, the variant index, the inputs in field order, and the expected
    // rows of each set joined by "; ". Decimals use a comma, as the window prints them.
    void results_data()
    {
        QTest::addColumn<Solid>("solid");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QString>("lengths");
        QTest::addColumn<QString>("areas");
        // A 3, 4, 5 base is right-angled, with inradius 1, circumradius 2,5, perimeter 12 and area
        // 6. With height 10 the apothem is √(10² + 1²) ≈ 10,05, and each face is side × 10,05 / 2,
        // so side 3 gives 15,075. The volume is 6 × 10 / 3 = 20.
        QTest::newRow("40, sides 3, 4, 5 and height 10")
            << Solid::EqualAngleTrianglePyramid << 0 << QStringList { u"3"_s, u"4"_s, u"5"_s, u"10"_s }
            << u"53,13; 90; 36,87; 84,289; 77,396; 81,951; 72,452; 1; 2,5; 12; 10,247; 10,1; 10,488; 10,05"_s
            << u"6; 15,075; 20,1; 25,125; 60,299; 66,299; 20"_s;
        QTest::newRow("40, side and two angles, height 5")
            << Solid::EqualAngleTrianglePyramid << 2 << QStringList { u"10"_s, u"30"_s, u"90"_s, u"5"_s }
            << u"11,547; 5,774; 60; 67,089; 31,482; 59,133; 49,792; 2,113; 5,774; 27,321; 9,574; 5,825; 6,547; 5,428"_s
            << u"28,868; 27,141; 15,67; 31,34; 74,151; 103,019; 48,113"_s;
        QTest::newRow("40, sides 3, 4, 5 and face angle 45")
            << Solid::EqualAngleTrianglePyramid << 3 << QStringList { u"3"_s, u"4"_s, u"5"_s, u"45"_s }
            << u"53,13; 90; 36,87; 1; 24,095; 35,264; 17,548; 1; 2,5; 12; 2,449; 1,732; 3,317; 1,414"_s
            << u"6; 2,121; 2,828; 3,536; 8,485; 14,485; 2"_s;
        QTest::newRow("40, two sides, angle 50 and face angle 35")
            << Solid::EqualAngleTrianglePyramid << 4 << QStringList { u"7"_s, u"5"_s, u"50"_s, u"35"_s }
            << u"5,386; 45,332; 84,668; 1,08; 15,101; 16,485; 25,246; 1,542; 3,515; 17,386; 4,145; 3,806; 2,532; 1,883"_s
            << u"13,406; 6,589; 4,707; 5,07; 16,365; 29,771; 4,825"_s;
        // A face angle of 0 gives a flat pyramid: the height and the angles after it come out 0,
        // and the apothem equals the inradius 1. The faces add up to the base area 6, the full
        // surface is 12 and the volume is 0.
        QTest::newRow("40, face angle 0") << Solid::EqualAngleTrianglePyramid << 3 << QStringList { u"3"_s, u"4"_s, u"5"_s, u"0"_s }
                                          << u"53,13; 90; 36,87; 0; 0; 0; 0; 1; 2,5; 12; 2,236; 1,414; 3,162; 1"_s
                                          << u"6; 1,5; 2; 2,5; 6; 12; 0"_s;
        // Side 10 and angle 60 give diagonals 17,321 and 10 and a base area of 10 × 10 × sin 60° ≈
        // 86,603. The inradius is half the base height, 4,33, and the volume is 86,603 × 10 / 3 ≈
        // 288,675.
        QTest::newRow("41, side 10, angle 60, height 10")
            << Solid::EqualAngleRhombusPyramid << 0 << QStringList { u"10"_s, u"60"_s, u"10"_s }
            << u"17,321; 10; 120; 66,587; 49,107; 63,435; 4,33; 40; 13,229; 11,18; 10,897"_s
            << u"86,603; 54,486; 217,945; 304,547; 86,603; 50; 288,675"_s;
        // Diagonals 16 and 12 give side √(8² + 6²) = 10, base area 16 × 12 / 2 = 96, inradius 96 /
        // 20 = 4,8 and volume 96 × 8 / 3 = 256.
        QTest::newRow("41, diagonals 16 and 12, height 8")
            << Solid::EqualAngleRhombusPyramid << 1 << QStringList { u"16"_s, u"12"_s, u"8"_s }
            << u"10; 73,74; 106,26; 59,036; 45; 53,13; 4,8; 40; 11,314; 10; 9,33"_s
            << u"96; 46,648; 186,59; 282,59; 64; 48; 256"_s;
        QTest::newRow("41, side 10, angle 60, face angle 45")
            << Solid::EqualAngleRhombusPyramid << 2 << QStringList { u"10"_s, u"60"_s, u"45"_s }
            << u"17,321; 10; 120; 4,33; 26,565; 40,893; 4,33; 40; 9,682; 6,614; 6,124"_s
            << u"86,603; 30,619; 122,474; 209,077; 37,5; 21,651; 125"_s;
        QTest::newRow("41, diagonals 12 and 9, face angle 50")
            << Solid::EqualAngleRhombusPyramid << 3 << QStringList { u"12"_s, u"9"_s, u"50"_s }
            << u"7,5; 73,74; 106,26; 4,29; 35,567; 43,634; 3,6; 30; 7,376; 6,217; 5,601"_s
            << u"54; 21,002; 84,009; 138,009; 25,742; 19,306; 77,226"_s;
        // An angle of 120 gives the same rhombus as 60, so the base area 86,603 and inradius 4,33
        // repeat, while the diagonals and the other angle come in the other order. Height 0 leaves
        // the lateral surface equal to the base and the volume at 0.
        QTest::newRow("41, an obtuse angle") << Solid::EqualAngleRhombusPyramid << 0 << QStringList { u"10"_s, u"120"_s, u"0"_s }
                                             << u"10; 17,321; 60; 0; 0; 0; 4,33; 40; 5; 8,66; 4,33"_s
                                             << u"86,603; 21,651; 86,603; 173,205; 0; 0; 0"_s;
    }

    // Both result sets come from one run of the same inputs, with the same
    // volume and so the same mass.
    void results()
    {
        QFETCH(Solid, solid);
        QFETCH(int, variant);
        QFETCH(QStringList, given);
        QFETCH(QString, lengths);
        QFETCH(QString, areas);
        // Only the first run is checked for a message, since the second uses the same inputs.
        const SolidsOutcome first = runSolid(solid, variant, given, kLengths);
        QCOMPARE(first.message, QString());
        QCOMPARE(rowsText(first), lengths);
        const SolidsOutcome second = runSolid(solid, variant, given, kAreas);
        QCOMPARE(rowsText(second), areas);
        // The mass must be filled, so the equality below cannot pass with two empty strings.
        QVERIFY(!first.mass.isEmpty());
        QCOMPARE(second.mass, first.mass);
    }

    void refusals_data()
    {
        // The helper adds the columns. Each row streams the solid, the variant, the inputs, the
        // expected message and the index of the field it names: AB 0, BC 1, AC 2, and the face
        // angle 3 in variant 3.
        addRefusalColumns();
        // These texts must match to the character, doubled spaces and doubled single quotes
        // included.
        const QString bc = u"сторона ''BC'' не может быть более суммы сторон ''AB''  и ''AC'' !"_s;
        const QString ac = u"сторона ''AC'' не может быть более суммы сторон ''AB''  и ''BC'' !"_s;
        const QString ab = u"сторона ''AB'' не может быть более суммы сторон ''BC''  и ''AC'' !"_s;
        const QString face = u"угол между боковыми гранями и  основанием должен быть менее 90° !"_s;
        // 3 + 4 = 7 equals AC, so a side equal to the sum of the others is refused, not only a
        // longer one.
        QTest::newRow("40, AC of the sum of the others") << Solid::EqualAngleTrianglePyramid << 0 << QStringList { u"3"_s, u"4"_s, u"7"_s, u"10"_s }
                                                         << ac << 2;
        QTest::newRow("40, BC too long") << Solid::EqualAngleTrianglePyramid << 0 << QStringList { u"3"_s, u"9"_s, u"5"_s, u"10"_s } << bc << 1;
        QTest::newRow("40, AB too long") << Solid::EqualAngleTrianglePyramid << 0 << QStringList { u"9"_s, u"4"_s, u"5"_s, u"10"_s } << ab << 0;
        // With every side 0, each side equals the sum of the others. The BC message is the one
        // shown, so BC is checked before AB and AC.
        QTest::newRow("40, all sides 0: BC first") << Solid::EqualAngleTrianglePyramid << 0 << QStringList { u"0"_s, u"0"_s, u"0"_s, u"10"_s }
                                                   << bc << 1;
        // Bad sides and a face angle of 90 together: the side refusal comes first.
        QTest::newRow("40, sides before the face angle")
            << Solid::EqualAngleTrianglePyramid << 3 << QStringList { u"3"_s, u"4"_s, u"7"_s, u"90"_s } << ac << 2;
        QTest::newRow("40, face angle 90") << Solid::EqualAngleTrianglePyramid << 3 << QStringList { u"3"_s, u"4"_s, u"5"_s, u"90"_s } << face
                                           << 3;
        // Angle B is checked before the face angle, and 180 itself is refused.
        QTest::newRow("40, angle B of 180 before the face angle")
            << Solid::EqualAngleTrianglePyramid << 4 << QStringList { u"3"_s, u"4"_s, u"180"_s, u"90"_s } << u"угол В должен быть менее 180° !"_s
            << 2;
        QTest::newRow("40, angle B of 180") << Solid::EqualAngleTrianglePyramid << 1 << QStringList { u"3"_s, u"4"_s, u"180"_s, u"10"_s }
                                            << u"угол В должен быть менее 180° !"_s << 2;
        // 100 + 80 is exactly 180 and is refused, with the focus on the second field.
        QTest::newRow("40, angles summing to 180") << Solid::EqualAngleTrianglePyramid << 5 << QStringList { u"3"_s, u"100"_s, u"80"_s, u"90"_s }
                                                   << u"сумма углов А и В должна быть менее 180° !"_s << 1;
        QTest::newRow("41, angle A of 180") << Solid::EqualAngleRhombusPyramid << 0 << QStringList { u"10"_s, u"180"_s, u"10"_s }
                                            << u"угол А  должен быть менее 180° !"_s << 1;
        QTest::newRow("41, angle A before the face angle") << Solid::EqualAngleRhombusPyramid << 2 << QStringList { u"10"_s, u"180"_s, u"90"_s }
                                                           << u"угол А  должен быть менее 180° !"_s << 1;
        // The rhombus uses its own text for the face angle, spaced differently from the
        // triangle's.
        QTest::newRow("41, face angle 90") << Solid::EqualAngleRhombusPyramid << 3 << QStringList { u"16"_s, u"12"_s, u"90"_s }
                                           << u"угол между боковой гранью и  основанием  должен быть менее 90° !"_s
                                           << 2;
    }

    void refusals() { verifyRefusal(kLengths); }

    // Values just inside each limit must be accepted: 6,999 below 3 + 4, a face angle of 89,9 and
    // angles of 179,9.
    void accepted_data()
    {
        QTest::addColumn<Solid>("solid");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("given");
        QTest::newRow("40, AC just below the sum") << Solid::EqualAngleTrianglePyramid << 0 << QStringList { u"3"_s, u"4"_s, u"6,999"_s, u"10"_s };
        QTest::newRow("40, face angle 89,9") << Solid::EqualAngleTrianglePyramid << 5 << QStringList { u"3"_s, u"60"_s, u"60"_s, u"89,9"_s };
        QTest::newRow("40, angle B 179,9") << Solid::EqualAngleTrianglePyramid << 1 << QStringList { u"3"_s, u"4"_s, u"179,9"_s, u"10"_s };
        QTest::newRow("41, angle 179,9 and face angle 89,9") << Solid::EqualAngleRhombusPyramid << 2 << QStringList { u"10"_s, u"179,9"_s, u"89,9"_s };
    }

    void accepted()
    {
        QFETCH(Solid, solid);
        QFETCH(int, variant);
        QFETCH(QStringList, given);
        // Row 10 is the last lengths row the rhombus shows, so both pyramids must fill at least
        // that far, as well as the mass.
        const SolidsOutcome out = runSolid(solid, variant, given, kLengths);
        QCOMPARE(out.message, QString());
        QVERIFY(!out.rows[10].isEmpty());
        QVERIFY(!out.mass.isEmpty());
    }

    // Zero angles and zero sides pass the refusal checks yet give a degenerate base.
    void cannotCompute_data()
    {
        QTest::addColumn<Solid>("solid");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("given");
        QTest::newRow("40, angle B of 0 collapses the base") << Solid::EqualAngleTrianglePyramid << 4 << QStringList { u"3"_s, u"4"_s, u"0"_s, u"30"_s };
        QTest::newRow("40, angles of 0") << Solid::EqualAngleTrianglePyramid << 2 << QStringList { u"3"_s, u"0"_s, u"0"_s, u"5"_s };
        QTest::newRow("41, angle A of 0") << Solid::EqualAngleRhombusPyramid << 0 << QStringList { u"10"_s, u"0"_s, u"10"_s };
        QTest::newRow("41, side 0 with a face angle") << Solid::EqualAngleRhombusPyramid << 2 << QStringList { u"0"_s, u"60"_s, u"30"_s };
        QTest::newRow("41, diagonal AC of 0") << Solid::EqualAngleRhombusPyramid << 1 << QStringList { u"0"_s, u"12"_s, u"8"_s };
    }

    // Whichever set is shown, a base that cannot be computed shows neither
    // rows nor a mass.
    void cannotCompute()
    {
        QFETCH(Solid, solid);
        QFETCH(int, variant);
        QFETCH(QStringList, given);
        // No message is expected here: the run ends quietly instead of refusing.
        for (const QString& choice : { kLengths, kAreas }) {
            const SolidsOutcome out = runSolid(solid, variant, given, choice);
            QCOMPARE(out.message, QString());
            QCOMPARE(rowsText(out), QString());
            QCOMPARE(out.mass, QString());
        }
    }
};

LARBEN_TEST_MAIN(TestEqualAnglePyramids)
#include "test_equal_angle_pyramids.moc"
