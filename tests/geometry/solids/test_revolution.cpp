// The bodies of revolution computed as the window computes them: the worked
// examples of each solid, every refusal with its text and focus, the given
// lengths put in order, and the runs that cannot be computed.
#include "geometry/solids/solids.h"
#include "tests/geometry/solids/solid_test_types.h"
#include "tests/geometry/solids/solid_runs.h"
#include "tests/support/test_core.h"

using namespace Qt::StringLiterals;

namespace {

// Wraps solidInput so each case reads as solid, variant number and given values. Decimals default
// to "3", which prints three places (28,274); "2" gives 31,42. Choice defaults to empty; the ball
// segments and layers fill it with a variant label and the sprocket with its tooth count.
SolidsInput revolutionSolid(Solid solid, int variant, const QStringList& given, const QString& decimals = u"3"_s,
    const QString& choice = QString())
{
    return solidInput(solid, variant, given, decimals, choice);
}

// Copies the first count rows in order so that one QCOMPARE shows every mismatch at once. Count
// must not exceed the number of rows out holds; the slots pass either an expected list's size or
// kSolidRows.
QStringList revolutionShownRows(const SolidsOutcome& out, int count)
{
    QStringList rows;
    for (int i = 0; i < count; ++i)
        rows << out.rows[i];
    return rows;
}

// Labels passed as the choice of the ball segment and layer runs; each А solid below is paired
// with kVariantA and each Б solid with kVariantB.
const QString kVariantA = u"Вариант А"_s;
const QString kVariantB = u"Вариант Б"_s;

} // namespace

// Each private slot is a QtTest function; a slot ending in _data fills a table that the slot of
// the same stem reads through QFETCH, once per newRow.
class TestRevolution : public QObject {
    Q_OBJECT

private slots:
    // Each case gives the input and the expected leading rows as text with a decimal comma; rows
    // past the list must come out empty. Variants describing the same body share one list, and
    // only the row holding the length not given is changed.
    void workedExamples_data()
    {
        QTest::addColumn<SolidsInput>("in");
        QTest::addColumn<QStringList>("rows");
        // For the cone r 3, h 4, row 0 is the generatrix 5 of the 3-4-5 triangle and row 1 the
        // slope 53,13°, whose tangent is 4/3. The remaining rows are shared by the next two
        // variants.
        const QStringList cone34 { u"5"_s, u"53,13"_s, u"73,74"_s, u"216"_s, u"1,5"_s, u"3,125"_s, u"28,274"_s,
            u"47,124"_s, u"75,398"_s, u"37,699"_s };
        QTest::newRow("cone r 3, h 4") << revolutionSolid(Solid::Cone, 0, { u"3"_s, u"4"_s }) << cone34;
        // The typed 5 and 3 are taken as l 5 and r 3 in either order, since they are put in order
        // first; row 0 becomes the height 4.
        QStringList rows = cone34;
        rows[0] = u"4"_s;
        QTest::newRow("cone r and l typed the other way round") << revolutionSolid(Solid::Cone, 1, { u"5"_s, u"3"_s }) << rows;
        // From h 4 and l 5, the missing row 0 is the radius 3.
        rows[0] = u"3"_s;
        QTest::newRow("cone h and l") << revolutionSolid(Solid::Cone, 2, { u"5"_s, u"4"_s }) << rows;
        // A generatrix of 10 at 30° gives the two unknown lengths as 10·cos 30° = 8,66 and 10·sin
        // 30° = 5.
        QTest::newRow("cone l 10 at 30°") << revolutionSolid(Solid::Cone, 3, { u"10"_s, u"30"_s })
                                         << QStringList { u"8,66"_s, u"5"_s, u"120"_s, u"311,769"_s, u"2,321"_s,
                                                u"10"_s, u"235,619"_s, u"272,07"_s, u"507,689"_s, u"392,699"_s };
        // A flat cone has no circumscribed ball; the rest is shown.
        QTest::newRow("cone of height 0") << revolutionSolid(Solid::Cone, 0, { u"3"_s, u"0"_s })
                                          << QStringList { u"3"_s, u"0"_s, u"180"_s, u"360"_s, u"0"_s, QString(),
                                                 u"28,274"_s, u"28,274"_s, u"56,549"_s, u"0"_s };

        // For the frustum r1 2, r2 5, h 4, the radii differ by 3, so the generatrix is 5 and the
        // slope is again 53,13°. Typing the radii as 5 and 2 must give the same rows, because they
        // are sorted first.
        const QStringList frustum { u"5"_s, u"53,13"_s, u"12,566"_s, u"78,54"_s, u"109,956"_s, u"201,062"_s,
            u"28"_s, u"163,363"_s, u"5,039"_s };
        QTest::newRow("truncated cone r1 2, r2 5, h 4") << revolutionSolid(Solid::TruncatedCone, 0, { u"2"_s, u"5"_s, u"4"_s }) << frustum;
        QTest::newRow("truncated cone radii typed 5 and 2") << revolutionSolid(Solid::TruncatedCone, 0, { u"5"_s, u"2"_s, u"4"_s }) << frustum;
        // With the generatrix 5 given instead of the height, row 0 becomes that height, 4.
        rows = frustum;
        rows[0] = u"4"_s;
        QTest::newRow("truncated cone with the generatrix") << revolutionSolid(Solid::TruncatedCone, 1, { u"2"_s, u"5"_s, u"5"_s }) << rows;
        // With r1 2, h 4 and 45°, the offset equals the height, so the lower radius in row 0 is 2
        // + 4 = 6.
        QTest::newRow("truncated cone r1, h, 45°")
            << revolutionSolid(Solid::TruncatedCone, 2, { u"2"_s, u"4"_s, u"45"_s })
            << QStringList { u"6"_s, u"5,657"_s, u"12,566"_s, u"113,097"_s, u"142,172"_s, u"267,836"_s, u"32"_s,
                   u"217,817"_s, u"6,325"_s };
        // From r2 5, h 4 and 45°, the upper radius is 5 − 4 = 1; the next case brings it to
        // exactly 0.
        QTest::newRow("truncated cone r2, h, 45°")
            << revolutionSolid(Solid::TruncatedCone, 3, { u"5"_s, u"4"_s, u"45"_s })
            << QStringList { u"1"_s, u"5,657"_s, u"3,142"_s, u"78,54"_s, u"106,629"_s, u"188,311"_s, u"24"_s,
                   u"129,852"_s, u"5,099"_s };
        // With r2 4, h 4 and 45°, the upper radius is 4 − 4 = 0, a full cone. This is computed
        // rather than refused, and decimals "2" rounds to two places.
        QTest::newRow("truncated cone up to a point: the full cone")
            << revolutionSolid(Solid::TruncatedCone, 3, { u"4"_s, u"4"_s, u"45"_s }, u"2"_s)
            << QStringList { u"0"_s, u"5,66"_s, u"0"_s, u"50,27"_s, u"71,09"_s, u"121,35"_s, u"16"_s, u"67,02"_s,
                   u"4"_s };
        // An upper radius typed as 0 is accepted as well; row 0 is then the generatrix √(25 + 16)
        // = 6,403.
        QTest::newRow("truncated cone with upper radius 0")
            << revolutionSolid(Solid::TruncatedCone, 0, { u"0"_s, u"5"_s, u"4"_s })
            << QStringList { u"6,403"_s, u"38,66"_s, u"0"_s, u"78,54"_s, u"100,58"_s, u"179,12"_s, u"20"_s,
                   u"104,72"_s, u"5,125"_s };
        // Equal radii: the cylinder r 3, h 4 with its real areas and volume.
        QTest::newRow("truncated cone with equal radii")
            << revolutionSolid(Solid::TruncatedCone, 0, { u"3"_s, u"3"_s, u"4"_s })
            << QStringList { u"4"_s, u"90"_s, u"28,274"_s, u"28,274"_s, u"75,398"_s, u"131,947"_s, u"24"_s,
                   u"113,097"_s, u"3,606"_s };

        // For the cylinder r 3, h 4, row 0 is the base 9π = 28,274 and row 3 the volume 36π =
        // 113,097.
        QTest::newRow("cylinder r 3, h 4") << revolutionSolid(Solid::Cylinder, 0, { u"3"_s, u"4"_s })
                                           << QStringList { u"28,274"_s, u"75,398"_s, u"131,947"_s, u"113,097"_s,
                                                  u"7,211"_s, u"24"_s, u"33,69"_s, u"3,606"_s };
        // Variant 1 finds r = √(100/π) = 5,642 from the base and h = 200/(2π·5,642) = 5,642 from
        // the lateral area, so both lengths coincide.
        QTest::newRow("cylinder from base and lateral areas")
            << revolutionSolid(Solid::Cylinder, 1, { u"100"_s, u"200"_s })
            << QStringList { u"5,642"_s, u"5,642"_s, u"400"_s, u"564,19"_s, u"12,616"_s, u"63,662"_s, u"26,565"_s,
                   u"6,308"_s };
        // A full area of 400 leaves a lateral area of 400 − 2·100 = 200. The rows match the case
        // above, except that row 2 now holds the area that was not given.
        QTest::newRow("cylinder from base and full areas")
            << revolutionSolid(Solid::Cylinder, 2, { u"100"_s, u"400"_s })
            << QStringList { u"5,642"_s, u"5,642"_s, u"200"_s, u"564,19"_s, u"12,616"_s, u"63,662"_s, u"26,565"_s,
                   u"6,308"_s };
        // A base of 100 and a volume of 1000 give the height 1000/100 = 10.
        QTest::newRow("cylinder from base area and volume")
            << revolutionSolid(Solid::Cylinder, 3, { u"100"_s, u"1000"_s })
            << QStringList { u"5,642"_s, u"10"_s, u"354,491"_s, u"554,491"_s, u"15,077"_s, u"112,838"_s,
                   u"41,548"_s, u"7,539"_s };
        // A lateral area of 200 and a volume of 1000 give V/S = r/2, so r = 10 and h = 200/(2π·10)
        // = 3,183.
        QTest::newRow("cylinder from lateral area and volume")
            << revolutionSolid(Solid::Cylinder, 4, { u"200"_s, u"1000"_s })
            << QStringList { u"10"_s, u"3,183"_s, u"314,159"_s, u"828,319"_s, u"20,252"_s, u"63,662"_s,
                   u"9,043"_s, u"10,126"_s };
        // A height of 0 is computed rather than refused: the volume and angle rows are 0, and the
        // row showing 6 equals the diameter.
        QTest::newRow("cylinder of height 0: the angle is 0")
            << revolutionSolid(Solid::Cylinder, 0, { u"3"_s, u"0"_s })
            << QStringList { u"28,274"_s, u"0"_s, u"56,549"_s, u"0"_s, u"6"_s, u"0"_s, u"0"_s, u"3"_s };
        // A full area of exactly twice the base leaves a lateral area and height of 0 and is
        // accepted; only a smaller full area is refused.
        QTest::newRow("cylinder full surface exactly twice the base")
            << revolutionSolid(Solid::Cylinder, 2, { u"100"_s, u"200"_s })
            << QStringList { u"5,642"_s, u"0"_s, u"0"_s, u"0"_s, u"11,284"_s, u"0"_s, u"0"_s, u"5,642"_s };

        // A ball of R 5 cut 3 from the centre has a section radius of √(25 − 9) = 4. The А segment
        // is 5 − 3 = 2 high, and the Б segment of the next case is 5 + 3 = 8 high.
        const QStringList segmentA { u"4"_s, u"2"_s, u"25,133"_s, u"50,265"_s, u"62,832"_s, u"113,097"_s,
            u"54,454"_s };
        QTest::newRow("segment А, R 5, d 3") << revolutionSolid(Solid::BallSegmentA, 0, { u"5"_s, u"3"_s }, u"3"_s, kVariantA) << segmentA;
        QTest::newRow("segment Б, R 5, d 3") << revolutionSolid(Solid::BallSegmentB, 0, { u"5"_s, u"3"_s }, u"3"_s, kVariantB)
                                             << QStringList { u"4"_s, u"8"_s, u"25,133"_s, u"50,265"_s,
                                                    u"251,327"_s, u"301,593"_s, u"469,145"_s };
        // Given R 5 and the section radius 4 instead, row 0 becomes the distance 3.
        rows = segmentA;
        rows[0] = u"3"_s;
        QTest::newRow("segment А, R 5, r 4") << revolutionSolid(Solid::BallSegmentA, 1, { u"5"_s, u"4"_s }, u"3"_s, kVariantA) << rows;
        // From r 8 and h 4, the ball radius is (64 + 16)/(2·4) = 10 and the distance is 10 − 4 =
        // 6.
        QTest::newRow("segment А, r 8, h 4") << revolutionSolid(Solid::BallSegmentA, 2, { u"8"_s, u"4"_s }, u"3"_s, kVariantA)
                                             << QStringList { u"10"_s, u"6"_s, u"50,265"_s, u"201,062"_s,
                                                    u"251,327"_s, u"452,389"_s, u"435,634"_s };
        // The Б segment from r 8 and h 16 finds the same ball, (64 + 256)/32 = 10, and the same
        // distance 6, with larger areas and volume.
        QTest::newRow("segment Б, r 8, h 16") << revolutionSolid(Solid::BallSegmentB, 2, { u"8"_s, u"16"_s }, u"3"_s, kVariantB)
                                              << QStringList { u"10"_s, u"6"_s, u"50,265"_s, u"201,062"_s,
                                                     u"1005,31"_s, u"1206,372"_s, u"3753,156"_s };
        // A cut through the centre gives a section radius and a height both equal to R 5.
        QTest::newRow("segment at the centre: half a ball")
            << revolutionSolid(Solid::BallSegmentB, 0, { u"5"_s, u"0"_s }, u"3"_s, kVariantB)
            << QStringList { u"5"_s, u"5"_s, u"31,416"_s, u"78,54"_s, u"157,08"_s, u"235,619"_s, u"261,799"_s };

        // Chord a 8 in a ball of R 5 lies 3 from the centre. The А layer of h 1 puts the other
        // plane 4 from it, where the chord is 6. The Б layer of h 7 reaches 3 − 7 = −4 on the far
        // side and gets the same chord.
        QTest::newRow("layer А, R 5, a 8, h 1") << revolutionSolid(Solid::BallLayerA, 0, { u"5"_s, u"8"_s, u"1"_s }, u"3"_s, kVariantA)
                                                << QStringList { u"6"_s, u"50,265"_s, u"28,274"_s, u"31,416"_s,
                                                       u"109,956"_s, u"39,794"_s };
        QTest::newRow("layer Б, R 5, a 8, h 7") << revolutionSolid(Solid::BallLayerB, 0, { u"5"_s, u"8"_s, u"7"_s }, u"3"_s, kVariantB)
                                                << QStringList { u"6"_s, u"50,265"_s, u"28,274"_s, u"219,911"_s,
                                                       u"298,451"_s, u"454,484"_s };
        // With R 10, chord b 12 lies 8 from the centre. The А layer of h 2 puts a at 6, giving
        // chord 16; the Б layer of h 14 puts a at 6 on the other side, giving chord 16 again.
        const QStringList layerA { u"16"_s, u"201,062"_s, u"113,097"_s, u"125,664"_s, u"439,823"_s,
            u"318,348"_s };
        const QStringList layerB { u"16"_s, u"201,062"_s, u"113,097"_s, u"879,646"_s, u"1193,805"_s,
            u"3635,87"_s };
        QTest::newRow("layer А, R 10, b 12, h 2") << revolutionSolid(Solid::BallLayerA, 1, { u"10"_s, u"12"_s, u"2"_s }, u"3"_s, kVariantA)
                                                  << layerA;
        QTest::newRow("layer Б, R 10, b 12, h 14")
            << revolutionSolid(Solid::BallLayerB, 1, { u"10"_s, u"12"_s, u"14"_s }, u"3"_s, kVariantB) << layerB;
        // When both chords are given, row 0 becomes the ball radius 10, for each variant.
        rows = layerA;
        rows[0] = u"10"_s;
        QTest::newRow("layer А, a 16, b 12, h 2") << revolutionSolid(Solid::BallLayerA, 2, { u"16"_s, u"12"_s, u"2"_s }, u"3"_s, kVariantA)
                                                  << rows;
        rows = layerB;
        rows[0] = u"10"_s;
        QTest::newRow("layer Б, a 16, b 12, h 14")
            << revolutionSolid(Solid::BallLayerB, 2, { u"16"_s, u"12"_s, u"14"_s }, u"3"_s, kVariantB) << rows;
        // h = R + da to the last digit: the top plane passes the pole by
        // rounding residue alone, and the top chord is 0.
        QTest::newRow("layer Б up to the pole, within residue")
            << revolutionSolid(Solid::BallLayerB, 0, { u"5"_s, u"1"_s, u"9,9749371855331"_s }, u"3"_s, kVariantB)
            << QStringList { u"0"_s, u"0,785"_s, u"0"_s, u"313,372"_s, u"314,157"_s, u"523,589"_s };
        // With R 10 and a 15, chord a lies √43,75 ≈ 6,6144 from the centre, so the true А bound is
        // about 3,3856. Typing 3,385, the bound as the refusal prints it, is accepted and leaves a
        // top chord of 0,2 at one decimal.
        QTest::newRow("layer А at the bound cut from the message")
            << revolutionSolid(Solid::BallLayerA, 0, { u"10"_s, u"15"_s, u"3,385"_s }, u"1"_s, kVariantA)
            << QStringList { u"0,2"_s, u"176,7"_s, u"0"_s, u"212,7"_s, u"389,4"_s, u"319,5"_s };

        // For R 10 and r 8, the height is 10 − √(100 − 64) = 4 and the cone angle is 2·asin 0,8 =
        // 106,26°.
        QTest::newRow("sector R 10, r 8") << revolutionSolid(Solid::BallSector, 0, { u"10"_s, u"8"_s })
                                          << QStringList { u"4"_s, u"106,26"_s, u"251,327"_s, u"251,327"_s,
                                                 u"502,655"_s, u"837,758"_s };
        // A section radius equal to R gives half a ball with an angle of 180°.
        QTest::newRow("sector of half a ball") << revolutionSolid(Solid::BallSector, 0, { u"5"_s, u"5"_s })
                                               << QStringList { u"5"_s, u"180"_s, u"78,54"_s, u"157,08"_s,
                                                      u"235,619"_s, u"261,799"_s };
        // A section radius of 0 is not refused; each shown row, the volume included, is 0.
        QTest::newRow("sector with r 0: the angle is 0")
            << revolutionSolid(Solid::BallSector, 0, { u"5"_s, u"0"_s })
            << QStringList { u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s };

        // D 15 and d 5 give a centre circle of radius (15 − 5)/2 = 5. The volume is 2π²·5·2,5² =
        // 616,85 and the area is 4π²·5·2,5 = 493,48.
        QTest::newRow("torus D 15, d 5") << revolutionSolid(Solid::Torus, 0, { u"15"_s, u"5"_s }, u"2"_s)
                                         << QStringList { u"31,42"_s, u"19,63"_s, u"493,48"_s, u"616,85"_s };
        // D equal to twice d is accepted: the centre radius 2,5 equals the tube radius, and the
        // volume halves to 308,43.
        QTest::newRow("torus without a hole") << revolutionSolid(Solid::Torus, 0, { u"10"_s, u"5"_s }, u"2"_s)
                                              << QStringList { u"15,71"_s, u"19,63"_s, u"246,74"_s, u"308,43"_s };

        // A cylinder of d 5 meets a ball of D 10 at √(25 − 6,25) ≈ 4,33 from its centre. The ball
        // part is therefore 5 + 4,33 = 9,33 long, and the cylinder is 20 − 9,33 = 10,67.
        QTest::newRow("fillet D 10, d 5, L 20")
            << revolutionSolid(Solid::Fillet, 0, { u"10"_s, u"5"_s, u"20"_s })
            << QStringList { u"9,33"_s, u"10,67"_s, u"293,115"_s, u"167,602"_s, u"19,635"_s, u"480,352"_s,
                   u"726,367"_s };
        // With d 0, the ball part is the whole ball, 10 long, with area 100π and volume 523,599;
        // the cylinder rows are 0.
        QTest::newRow("fillet without a cylinder diameter: a whole ball and a rod of nothing")
            << revolutionSolid(Solid::Fillet, 0, { u"10"_s, u"0"_s, u"20"_s })
            << QStringList { u"10"_s, u"10"_s, u"314,159"_s, u"0"_s, u"0"_s, u"314,159"_s, u"523,599"_s };

        // Here the choice carries the tooth count, 20, and the four given values are the
        // sprocket's lengths and angle.
        QTest::newRow("sprocket N 20") << revolutionSolid(Solid::Sprocket, 0, { u"10"_s, u"9"_s, u"5"_s, u"10"_s }, u"2"_s, u"20"_s)
                                       << QStringList { u"9,02"_s, u"121,45"_s, u"103,45"_s, u"8,24"_s, u"7,41"_s,
                                              u"70,4"_s, u"47,76"_s, u"165,08"_s, u"283,24"_s, u"293,56"_s };
    }

    // Checks the expected leading rows, then requires every later row to be empty and the mass to
    // be non-empty. A solid that fills one row too many fails here.
    void workedExamples()
    {
        QFETCH(SolidsInput, in);
        QFETCH(QStringList, rows);
        const SolidsOutcome out = computeSolid(in);
        QCOMPARE(out.message, QString());
        QCOMPARE(revolutionShownRows(out, static_cast<int>(rows.size())), rows);
        for (int i = static_cast<int>(rows.size()); i < kSolidRows; ++i)
            QCOMPARE(out.rows[i], QString());
        QVERIFY(!out.mass.isEmpty());
    }

    // Each refusal gives its text, compared character for character, including the \n\r or \r
    // breaks, doubled spaces and trailing spaces, plus the expected focus; the focus is -1 for the
    // cone at 90° and from 0 to 3 elsewhere.
    void refusals_data()
    {
        QTest::addColumn<SolidsInput>("in");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("focus");
        QTest::newRow("cone at 90°") << revolutionSolid(Solid::Cone, 3, { u"10"_s, u"90"_s }) << u"угол должен быть меньше 90°"_s << -1;
        // Radii 5 and 2 differ by 3, so a generatrix of exactly 3 is refused; the bound in the
        // message is strict.
        QTest::newRow("truncated cone generatrix too short")
            << revolutionSolid(Solid::TruncatedCone, 1, { u"5"_s, u"2"_s, u"3"_s })
            << u"при заданных радиусах образующая\n\rдолжна быть более 3"_s << 2;
        // The bound 2,2345 − 1 = 1,2345 is printed with four decimals although decimals is "3", so
        // it is not rounded to the display setting.
        QTest::newRow("truncated cone, the difference unrounded")
            << revolutionSolid(Solid::TruncatedCone, 1, { u"1"_s, u"2,2345"_s, u"1"_s })
            << u"при заданных радиусах образующая\n\rдолжна быть более 1,2345"_s << 2;
        QTest::newRow("truncated cone at 90°") << revolutionSolid(Solid::TruncatedCone, 2, { u"2"_s, u"4"_s, u"90"_s })
                                               << u"угол должен быть менее 90°"_s << 2;
        // From r2 1, h 4 and 45°, the upper radius would be 1 − 4 = −3.
        QTest::newRow("truncated cone with a negative upper radius")
            << revolutionSolid(Solid::TruncatedCone, 3, { u"1"_s, u"4"_s, u"45"_s })
            << u"при выбранных данных радиус верхнего основания отрицателен!"_s << 2;
        // A full area of 150 is below twice the base of 100, which would need a negative lateral
        // area.
        QTest::newRow("cylinder full surface below twice the base")
            << revolutionSolid(Solid::Cylinder, 2, { u"100"_s, u"150"_s })
            << u"площадь полной поверхности должна быть не менее удвоенной площади основания!"_s << 1;
        // A cut distance equal to R is refused, whereas a distance of 0 gives half a ball.
        QTest::newRow("segment cut at the radius") << revolutionSolid(Solid::BallSegmentA, 0, { u"5"_s, u"5"_s }, u"3"_s, kVariantA)
                                                   << u"радиус шара должен быть больше расстояния от центра до сечения"_s
                                                   << 1;
        // A section radius of 6 exceeds the ball radius of 5.
        QTest::newRow("segment section wider than the ball")
            << revolutionSolid(Solid::BallSegmentB, 1, { u"5"_s, u"6"_s }, u"3"_s, kVariantB)
            << u"радиус шара должен быть не менее радиуса сечения"_s << 1;
        // The А segment needs h ≤ r, so h 5 against r 4 is refused; the Б segment needs h ≥ r, so
        // h 4 against r 8 is refused, while the worked Б case used h 16.
        QTest::newRow("segment А higher than the section radius")
            << revolutionSolid(Solid::BallSegmentA, 2, { u"4"_s, u"5"_s }, u"3"_s, kVariantA)
            << u"высота сегмента должна быть не более радиуса сечения"_s << 1;
        QTest::newRow("segment Б lower than the section radius")
            << revolutionSolid(Solid::BallSegmentB, 2, { u"8"_s, u"4"_s }, u"3"_s, kVariantB)
            << u"высота сегмента должна быть не менее радиуса сечения "_s << 1;
        // Chord 11 is longer than the diameter 2·5 = 10.
        QTest::newRow("layer chord a beyond the diameter")
            << revolutionSolid(Solid::BallLayerA, 0, { u"5"_s, u"11"_s, u"1"_s }, u"3"_s, kVariantA)
            << u"хорда ''a'' не может превышать диаметра шара!"_s << 1;
        // With a at 6,6144 from the centre, the bound 10 − 6,6144 = 3,3856 is printed as 3,385,
        // cut rather than rounded, so h 4 is refused.
        QTest::newRow("layer А above the bound, cut not rounded")
            << revolutionSolid(Solid::BallLayerA, 0, { u"10"_s, u"15"_s, u"4"_s }, u"3"_s, kVariantA)
            << u"при данном варианте и указанных значениях радиуса и хорды\rвысота слоя должна быть не более 3,385!"_s
            << 2;
        // The Б height must lie between 10 − 6,614 and 10 + 6,614; h 5 is below the lower bound.
        QTest::newRow("layer Б outside both bounds")
            << revolutionSolid(Solid::BallLayerB, 0, { u"10"_s, u"15"_s, u"5"_s }, u"3"_s, kVariantB)
            << u"при  данном варианте и указанных значениях радиуса и хорды\rвысота слоя должна быть не более  16,614 и не менее 6,614!"_s
            << 2;
        QTest::newRow("layer chord b beyond the diameter")
            << revolutionSolid(Solid::BallLayerA, 1, { u"5"_s, u"11"_s, u"1"_s }, u"3"_s, kVariantA)
            << u"хорда ''b'' не может превышать диаметра шара!"_s << 1;
        // Chord b 12 lies 8 from the centre of R 10, so the А layer may be at most 8 high and h 9
        // is refused.
        QTest::newRow("layer А from b above the bound")
            << revolutionSolid(Solid::BallLayerA, 1, { u"10"_s, u"12"_s, u"9"_s }, u"3"_s, kVariantA)
            << u"при данном варианте и указанных значениях радиуса и хорды\rвысота слоя должна быть не более 8!"_s
            << 2;
        // For the Б layer from b, the bounds are the distance 8 and 10 + 8 = 18; h 7 is below 8.
        QTest::newRow("layer Б from b below the bound")
            << revolutionSolid(Solid::BallLayerB, 1, { u"10"_s, u"12"_s, u"7"_s }, u"3"_s, kVariantB)
            << u"при  данном варианте и указанных значениях радиуса и хорды\rвысота слоя должна быть не более 18 и не менее 8!"_s
            << 2;
        // With both chords given, the А layer needs b no longer than a, so 16 against 12 is
        // refused.
        QTest::newRow("layer А with b above a") << revolutionSolid(Solid::BallLayerA, 2, { u"12"_s, u"16"_s, u"5"_s }, u"3"_s, kVariantA)
                                                << u"хорда ''b'' не может превышать хорды ''a''!"_s << 1;
        // With chords 12 and 16, the Б layer's minimum height is printed as 5,292, and h 5 falls
        // below it.
        QTest::newRow("layer Б too low for its chords")
            << revolutionSolid(Solid::BallLayerB, 2, { u"12"_s, u"16"_s, u"5"_s }, u"3"_s, kVariantB)
            << u"при  данном варианте и указанных значениях хорд\rвысота слоя должна быть не менее 5,292!"_s << 2;
        // A section radius of 5,001 exceeds R 5 by a thousandth and is refused, while r equal to R
        // gives the half-ball sector.
        QTest::newRow("sector section wider than the ball")
            << revolutionSolid(Solid::BallSector, 0, { u"5"_s, u"5,001"_s })
            << u"радиус сечения ''r'' не может превышать радиус шара!"_s << 1;
        // D 30 is below twice d 20, whereas D exactly twice d is accepted in the torus example.
        QTest::newRow("torus with a section too thick")
            << revolutionSolid(Solid::Torus, 0, { u"30"_s, u"20"_s })
            << u"Диаметр ''D''  должен быть больше\rудвоенного диаметра ''d''!"_s << 1;
        // A cylinder diameter of 10 is not less than the ball diameter of 5.
        QTest::newRow("fillet cylinder wider than the ball")
            << revolutionSolid(Solid::Fillet, 0, { u"5"_s, u"10"_s, u"20"_s })
            << u"диаметр цилиндра должен быть менее диаметра сферической части !"_s << 1;
        // The ball part is 9,33 long, as in the worked fillet, so a total length of 9 is refused.
        QTest::newRow("fillet too short") << revolutionSolid(Solid::Fillet, 0, { u"10"_s, u"5"_s, u"9"_s })
                                          << u"общая длина галтели\rдолжна быть более 9,33!"_s << 2;
        // The length must be strictly greater: L 10 equal to the ball part of 10 is refused, while
        // L 20 passes.
        QTest::newRow("fillet exactly as long as its ball part")
            << revolutionSolid(Solid::Fillet, 0, { u"10"_s, u"0"_s, u"10"_s }) << u"общая длина галтели\rдолжна быть более 10!"_s << 2;
        // The printed limit for d3 with 20 teeth is 98,769, so a value typed just above it, 98,77,
        // is refused.
        QTest::newRow("sprocket valleys too wide")
            << revolutionSolid(Solid::Sprocket, 0, { u"100"_s, u"98,77"_s, u"5"_s, u"10"_s }, u"3"_s, u"20"_s)
            << u"при заданном диаметре ''d3'' и количестве зубьев \rдиаметр основания по впадинам должен быть менее 98,769!"_s
            << 1;
        // An angle of 91° is refused with focus 3; 90° passes this check and is refused by the
        // next case.
        QTest::newRow("sprocket leaning beyond 90°")
            << revolutionSolid(Solid::Sprocket, 0, { u"10"_s, u"9"_s, u"5"_s, u"91"_s }, u"3"_s, u"20"_s)
            << u"угол ''В'' должен быть не более 90°"_s << 3;
        // At 90° the tooth-tip diameter would be negative; this refusal carries focus 0.
        QTest::newRow("sprocket at 90°: the top would be negative")
            << revolutionSolid(Solid::Sprocket, 0, { u"10"_s, u"9"_s, u"5"_s, u"90"_s }, u"3"_s, u"20"_s)
            << u"при заданных исходных параметрах \rдиаметр вершины по зубьям, отрицателен "_s << 0;
    }

    // A refusal shows its message and leaves every row and the mass empty.
    void refusals()
    {
        QFETCH(SolidsInput, in);
        QFETCH(QString, message);
        QFETCH(int, focus);
        const SolidsOutcome out = computeSolid(in);
        QCOMPARE(out.message, message);
        QCOMPARE(out.focus, focus);
        QCOMPARE(revolutionShownRows(out, kSolidRows), QStringList(kSolidRows, QString()));
        QCOMPARE(out.mass, QString());
    }

    // The first two given values come back through rewrites as the smaller and then the larger,
    // normalised, so "05" becomes "5" and "4,50" becomes "4,5".
    void givenPutInOrder_data()
    {
        QTest::addColumn<SolidsInput>("in");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("cone r and l") << revolutionSolid(Solid::Cone, 1, { u"5"_s, u"3"_s }) << u"3"_s << u"5"_s;
        QTest::newRow("cone h and l, leading zeros") << revolutionSolid(Solid::Cone, 2, { u"05"_s, u"4,50"_s }) << u"4,5"_s << u"5"_s;
        QTest::newRow("truncated cone radii") << revolutionSolid(Solid::TruncatedCone, 0, { u"5"_s, u"2"_s, u"4"_s }) << u"2"_s << u"5"_s;
        // Written back before the refusal, which speaks of them so.
        QTest::newRow("truncated cone refused")
            << revolutionSolid(Solid::TruncatedCone, 1, { u"5"_s, u"2"_s, u"3"_s }) << u"2"_s << u"5"_s;
        // Tiny radii keep all their digits in the rewrite, though decimals is "3", so the
        // write-back is not rounded for display.
        QTest::newRow("truncated cone of tiny radii")
            << revolutionSolid(Solid::TruncatedCone, 0, { u"0,00005"_s, u"0,00003"_s, u"1"_s }) << u"0,00003"_s << u"0,00005"_s;
    }

    // Slot 2 must stay unset, even for the truncated cone, whose third value is not reordered.
    void givenPutInOrder()
    {
        QFETCH(SolidsInput, in);
        QFETCH(QString, first);
        QFETCH(QString, second);
        const SolidsOutcome out = computeSolid(in);
        QCOMPARE(out.rewrites[0], std::optional<QString>(first));
        QCOMPARE(out.rewrites[1], std::optional<QString>(second));
        QVERIFY(!out.rewrites[2]);
    }

    // Variants whose given values need no order, and runs that fail, must leave every rewrite slot
    // unset.
    void unrewrittenVariants_data()
    {
        QTest::addColumn<SolidsInput>("in");
        QTest::newRow("cone r and h") << revolutionSolid(Solid::Cone, 0, { u"5"_s, u"3"_s });
        QTest::newRow("truncated cone from the lower radius") << revolutionSolid(Solid::TruncatedCone, 3, { u"5"_s, u"4"_s, u"45"_s });
        QTest::newRow("ball segment") << revolutionSolid(Solid::BallSegmentA, 1, { u"5"_s, u"4"_s }, u"3"_s, kVariantA);
        // A run that fails leaves the inputs as typed.
        QTest::newRow("cone of no radius, failing") << revolutionSolid(Solid::Cone, 1, { u"3"_s, u"0"_s });
        // These two would be swapped if put in order, but the run fails, so nothing is written
        // back.
        QTest::newRow("cone of a tiny radius and a huge generatrix, failing")
            << revolutionSolid(Solid::Cone, 1, { u"5000000000000000"_s, u"0,00003"_s });
    }

    void unrewrittenVariants()
    {
        QFETCH(SolidsInput, in);
        const SolidsOutcome out = computeSolid(in);
        for (const std::optional<QString>& rewrite : out.rewrites)
            QVERIFY(!rewrite);
    }

    // Runs that cannot be computed (a division by zero of the formulas)
    // show nothing and no mass, without a message.
    void cannotBeComputed_data()
    {
        // Each case makes a formula divide by zero: a radius, generatrix, height, angle or area of
        // 0, or a tooth count the run does not accept.
        QTest::addColumn<SolidsInput>("in");
        QTest::newRow("cone of radius 0") << revolutionSolid(Solid::Cone, 0, { u"0"_s, u"4"_s });
        // An h equal to l leaves a radius of √(16 − 16) = 0.
        QTest::newRow("cone with the height as its generatrix") << revolutionSolid(Solid::Cone, 2, { u"4"_s, u"4"_s });
        QTest::newRow("cone of generatrix 0") << revolutionSolid(Solid::Cone, 3, { u"0"_s, u"30"_s });
        QTest::newRow("truncated cone of height 0") << revolutionSolid(Solid::TruncatedCone, 0, { u"2"_s, u"5"_s, u"0"_s });
        QTest::newRow("truncated cone at 0°") << revolutionSolid(Solid::TruncatedCone, 2, { u"2"_s, u"4"_s, u"0"_s });
        QTest::newRow("cylinder of base area 0") << revolutionSolid(Solid::Cylinder, 1, { u"0"_s, u"200"_s });
        QTest::newRow("cylinder of radius and height 0") << revolutionSolid(Solid::Cylinder, 0, { u"0"_s, u"0"_s });
        QTest::newRow("cylinder of lateral area 0") << revolutionSolid(Solid::Cylinder, 4, { u"0"_s, u"1000"_s });
        QTest::newRow("segment of height 0") << revolutionSolid(Solid::BallSegmentA, 2, { u"4"_s, u"0"_s }, u"3"_s, kVariantA);
        QTest::newRow("layer of height 0 from its chords") << revolutionSolid(Solid::BallLayerA, 2, { u"16"_s, u"12"_s, u"0"_s }, u"3"_s,
                                                               kVariantA);
        QTest::newRow("sector of a ball of radius 0") << revolutionSolid(Solid::BallSector, 0, { u"0"_s, u"0"_s });
        QTest::newRow("sprocket of height 0") << revolutionSolid(Solid::Sprocket, 0, { u"10"_s, u"9"_s, u"0"_s, u"10"_s }, u"3"_s,
                                                  u"20"_s);
        // Choice "2" is passed as the tooth count, and the run yields nothing.
        QTest::newRow("sprocket teeth edited to no entry")
            << revolutionSolid(Solid::Sprocket, 0, { u"10"_s, u"9"_s, u"5"_s, u"10"_s }, u"3"_s, u"2"_s);
    }

    // Unlike a refusal, the message stays empty, but the rows and the mass are cleared in the same
    // way; the focus is not checked here.
    void cannotBeComputed()
    {
        QFETCH(SolidsInput, in);
        const SolidsOutcome out = computeSolid(in);
        QCOMPARE(out.message, QString());
        QCOMPARE(revolutionShownRows(out, kSolidRows), QStringList(kSolidRows, QString()));
        QCOMPARE(out.mass, QString());
    }

    // The slope of the 3-4-5 cone in each unit: atan(4/3) = 53,13° = 0,927 rad = 53°07'48''.
    void angleUnits_data()
    {
        QTest::addColumn<AngleUnit>("unit");
        QTest::addColumn<QString>("slope");
        QTest::newRow("degrees") << AngleUnit::Degrees << u"53,13"_s;
        QTest::newRow("radians") << AngleUnit::Radians << u"0,927"_s;
        QTest::newRow("degrees, minutes, seconds") << AngleUnit::DegreesMinutesSeconds << u"53°07'48''"_s;
    }

    // The angle rows follow the unit; the lengths do not.
    void angleUnits()
    {
        QFETCH(AngleUnit, unit);
        QFETCH(QString, slope);
        // Starts from the worked cone and changes only angleUnit, so any change in row 1 comes
        // from the unit alone.
        SolidsInput in = revolutionSolid(Solid::Cone, 0, { u"3"_s, u"4"_s });
        in.angleUnit = unit;
        const SolidsOutcome out = computeSolid(in);
        QCOMPARE(out.rows[1], slope);
        // Row 0, a length, stays 5 whatever the unit.
        QCOMPARE(out.rows[0], u"5"_s);
    }

    // The given lengths are taken in millimetres: base 10000 times height 100 is 1 000 000 mm³,
    // that is 1 dm³, so the mass is 7,85.
    void mass_data()
    {
        QTest::addColumn<SolidsInput>("in");
        QTest::addColumn<QString>("mass");
        // The volumes times 7,85 kg/dm³.
        QTest::newRow("cylinder of 1 dm³") << revolutionSolid(Solid::Cylinder, 3, { u"10000"_s, u"1000000"_s }) << u"7,85"_s;
        // This torus is the D 15, d 5 torus scaled by ten, so its volume is 616,85·1000 mm³ =
        // 0,61685 dm³, and 0,61685·7,85 ≈ 4,842.
        QTest::newRow("torus D 150, d 50") << revolutionSolid(Solid::Torus, 0, { u"150"_s, u"50"_s }) << u"4,842"_s;
    }

    void mass()
    {
        QFETCH(SolidsInput, in);
        QFETCH(QString, mass);
        // The mass is compared as text, so both the decimal comma and the three-place rounding
        // must match.
        QCOMPARE(computeSolid(in).mass, mass);
    }
};

LARBEN_TEST_MAIN(TestRevolution)
#include "test_revolution.moc"
