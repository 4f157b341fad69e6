// The pyramids on a right triangle with the height through an acute-angle
// vertex (37) or the right-angle vertex (38), and on a rectangle with the
// height through a vertex (39): worked examples, degenerate bases, refusals
// and runs that cannot be computed.
#include "geometry/solids/solids.h"
#include "geometry/solids/solids_catalogue.h"
#include "tests/geometry/solids/solid_runs.h"
#include "tests/geometry/solids/solid_test_types.h"
#include "tests/support/test_core.h"

using namespace Qt::StringLiterals;

namespace {

// The choice for pyramid 39 that shows its areas and volume. It is passed as the choice argument
// of runSolid, where 37 and 38, which have no choice, pass an empty string.
const QString kSpecialAreas = u"Площади и объем в пирамиде"_s;
// The other choice of 39: lengths and angles only, ten rows in the examples below.
const QString kSpecialLengths = u"Результат без площадей и объема"_s;

} // namespace

class TestSpecialPyramids : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the solid, a variant index, the typed inputs in order, the choice text and
    // the rows as rowsText writes them, joined by "; ". A volume of 24 still gives a mass of "0",
    // while 38's volume of 77,12 gives "0,001".
    void results_data()
    {
        QTest::addColumn<Solid>("solid");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("mass");
        // The worked example: AB = √(3²+4²) = 5 and angle A = atan(4/3) = 53,13. With AD = 12, BD
        // = √(144+25) = 13 and CD = √(144+9) = 12,369. The face BCD stands at atan(12/3) = 75,964,
        // since AC ⊥ BC. The areas are base 6, ABD 30, BCD 4·12,369/2 = 24,739 and ACD 18, for a
        // total of 78,739. The volume is 6·12/3 = 24.
        QTest::newRow("37, legs 3 and 4, height 12")
            << Solid::AcuteVertexPyramid << 0 << QStringList { u"3"_s, u"4"_s, u"12"_s } << QString()
            << u"5; 53,13; 36,87; 13; 12,369; 67,38; 75,964; 75,964; 6; 30; 24,739; 18; 78,739; 24"_s << u"0"_s;
        // Variant 1 with AC = AB = 5 leaves BC = 0, so angle A is 0 and angle B is 90. BD = CD =
        // 13, and the base area and volume are 0. Pyramid 38 cannot compute these same inputs; see
        // cannotCompute_data.
        QTest::newRow("37, a leg equal to the hypotenuse flattens the base")
            << Solid::AcuteVertexPyramid << 1 << QStringList { u"5"_s, u"5"_s, u"12"_s } << QString()
            << u"0; 0; 90; 13; 13; 67,38; 67,38; 67,38; 0; 30; 0; 30; 60; 0"_s << u"0"_s;
        // AC = 3 at 0° gives BC = 0 and AB = 3. With height 4 both edges are √(16+9) = 5, and the
        // faces ABD and ACD each come to 3·4/2 = 6.
        QTest::newRow("37, an adjacent angle of 0")
            << Solid::AcuteVertexPyramid << 2 << QStringList { u"3"_s, u"0"_s, u"4"_s } << QString()
            << u"0; 3; 90; 5; 5; 53,13; 53,13; 53,13; 0; 6; 0; 6; 12; 0"_s << u"0"_s;
        // AC = 10·cos 40 = 7,66, BC = 10·sin 40 = 6,428 and angle B = 50.
        QTest::newRow("37, hypotenuse 10 and angle 40, height 7")
            << Solid::AcuteVertexPyramid << 4 << QStringList { u"10"_s, u"40"_s, u"7"_s } << QString()
            << u"7,66; 6,428; 50; 12,207; 10,377; 34,992; 42,421; 42,421; 24,62; 35; 33,351; 26,812; 119,783; 57,447"_s
            << u"0"_s;
        // The edges typed to three decimals rebuild the base only to 2,999 and 4,001, not 3 and 4.
        // The rounding of the inputs carries into every row.
        QTest::newRow("37, the lateral edges")
            << Solid::AcuteVertexPyramid << 5 << QStringList { u"13"_s, u"12,369"_s, u"12"_s } << QString()
            << u"2,999; 4,001; 5; 53,149; 36,851; 67,38; 75,97; 75,97; 5,999; 30; 24,744; 17,992; 78,735; 23,995"_s
            << u"0"_s;
        // With the height at C: AD = √(144+9) = 12,369 and BD = √(144+16) = 12,649. The foot is
        // 3·4/5 = 2,4 from AB, so the face ABD stands at atan(12/2,4) = 78,69. ABD =
        // 5·√(144+5,76)/2 = 30,594.
        QTest::newRow("38, legs 3 and 4, height 12")
            << Solid::RightVertexPyramid << 0 << QStringList { u"3"_s, u"4"_s, u"12"_s } << QString()
            << u"5; 53,13; 36,87; 12,369; 12,649; 75,964; 71,565; 78,69; 6; 30,594; 24; 18; 78,594; 24"_s << u"0"_s;
        // Leg 6 against angle B = 35 gives BC = 6/tan 35 = 8,569, AB = 6/sin 35 = 10,461 and angle
        // A = 55.
        QTest::newRow("38, leg 6 and opposite angle 35, height 9")
            << Solid::RightVertexPyramid << 3 << QStringList { u"6"_s, u"35"_s, u"9"_s } << QString()
            << u"8,569; 10,461; 55; 10,817; 12,427; 56,31; 46,406; 61,361; 25,707; 53,635; 38,56; 27; 144,902; 77,12"_s
            << u"0,001"_s;
        QTest::newRow("38, the lateral edges")
            << Solid::RightVertexPyramid << 5 << QStringList { u"12,369"_s, u"12,649"_s, u"12"_s } << QString()
            << u"2,999; 4; 4,999; 53,14; 36,86; 75,97; 71,567; 78,693; 5,997; 30,587; 23,998; 17,992; 78,574; 23,987"_s
            << u"0"_s;
        // 5 is the diagonal and 14 equals 2·(3+4). The edges are √(12²+4²), √(12²+5²) and
        // √(12²+3²), and the angles are atan(12/4), atan(12/5) and atan(12/3).
        QTest::newRow("39, lengths and angles")
            << Solid::RectanglePyramid << 0 << QStringList { u"3"_s, u"4"_s, u"12"_s } << kSpecialLengths
            << u"5; 14; 12,649; 13; 12,369; 71,565; 67,38; 75,964; 71,565; 75,964"_s << u"0"_s;
        // The faces are 3·12,649/2 = 18,974, 4·12,369/2 = 24,739, 18 and 24. The lateral surface
        // 85,712 comes from the unrounded faces; the rounded ones would sum to 85,713. The volume
        // is 3·4·12/3 = 48.
        QTest::newRow("39, areas: the lateral surface from unrounded faces")
            << Solid::RectanglePyramid << 0 << QStringList { u"3"_s, u"4"_s, u"12"_s } << kSpecialAreas
            << u"12; 18,974; 24,739; 18; 24; 85,712; 97,712; 30,594; 30; 48"_s << u"0"_s;
        // A height of 0 lays the edges onto the base's sides and diagonal, so every angle is 0.
        QTest::newRow("39, height 0")
            << Solid::RectanglePyramid << 0 << QStringList { u"3"_s, u"4"_s, u"0"_s } << kSpecialLengths
            << u"5; 14; 4; 5; 3; 0; 0; 0; 0; 0"_s << u"0"_s;
        // Flat, two faces become halves of the 3·4 base (6 each) and two vanish.
        QTest::newRow("39, height 0, areas")
            << Solid::RectanglePyramid << 0 << QStringList { u"3"_s, u"4"_s, u"0"_s } << kSpecialAreas
            << u"12; 6; 6; 0; 0; 12; 24; 6; 0; 0"_s << u"0"_s;
    }

    // Every row of a run in its order, and the mass of its volume.
    void results()
    {
        QFETCH(Solid, solid);
        QFETCH(int, variant);
        QFETCH(QStringList, given);
        QFETCH(QString, choice);
        QFETCH(QString, expected);
        QFETCH(QString, mass);
        // The empty message means the run was accepted rather than refused.
        const SolidsOutcome out = runSolid(solid, variant, given, choice);
        QCOMPARE(out.message, QString());
        // The whole row list is compared, so an extra, missing or reordered row fails.
        QCOMPARE(rowsText(out), expected);
        QCOMPARE(out.mass, mass);
    }

    // Each variant's captions as given, the spellings of their letters kept
    // (the leg BC as an input and the angle A but in one row read with
    // Cyrillic letters), and every row captioned.
    void captions_data()
    {
        QTest::addColumn<Solid>("solid");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("firstRows");
        // The look-alike pairs legBc/legBcGiven and angleA/angleALatin are kept apart so that each
        // caption is checked against the exact spelling its place uses.
        const QString legAc = u"Катет AС"_s;
        const QString legBc = u"Катет BС"_s;
        const QString legBcGiven = u"Катет ВС"_s;
        const QString hypotenuse = u"Гипотенуза AB"_s;
        const QString angleA = u"Угол А"_s;
        const QString angleALatin = u"Угол A"_s;
        const QString angleB = u"Угол B"_s;
        // What differs between 37 and 38: which edge is the height, and which edges and face the
        // rows after the base name.
        struct Pyramid {
            Solid solid;
            QString height;
            QString heightAsEdge;
            // The rows after the base's: the inclined edges, then the angles
            // with the base.
            QStringList afterBase;
        };
        const Pyramid pyramids[] = {
            { Solid::AcuteVertexPyramid, u"Высота AD"_s, u"Ребро AD (высота пирамиды)"_s,
                { u"Ребро BD"_s, u"Ребро CD"_s, u"Угол между бок. ребром BD и  основан."_s,
                    u"Угол между бок. ребром CD и  основан."_s, u"Угол между бок. гранью BCD и  основан."_s } },
            { Solid::RightVertexPyramid, u"Высота CD"_s, u"Ребро CD (высота пирамиды)"_s,
                { u"Ребро AD"_s, u"Ребро BD"_s, u"Угол между бок. ребром AD и  основан."_s,
                    u"Угол между бок. ребром BD и  основан."_s, u"Угол между бок. гранью ABD и  основан."_s } },
        };
        // Six variants for each solid, indices 0 to 5. Variants 0 to 4 differ only in which two
        // base values are typed and which three come out as rows.
        for (const Pyramid& p : pyramids) {
            const QByteArray s = QByteArray::number(number(p.solid));
            // Variant 5 types the two inclined edges, so they leave the rows and only the three
            // angle captions follow the base.
            const QStringList angles = p.afterBase.mid(2);
            QTest::newRow(s + ", legs") << p.solid << 0 << QStringList { legAc, legBcGiven, p.height }
                                        << QStringList { hypotenuse, angleA, angleB } + p.afterBase;
            QTest::newRow(s + ", leg and hypotenuse") << p.solid << 1 << QStringList { legAc, hypotenuse, p.height }
                                                      << QStringList { legBc, angleA, angleB } + p.afterBase;
            QTest::newRow(s + ", leg and adjacent angle") << p.solid << 2 << QStringList { legAc, angleA, p.height }
                                                          << QStringList { legBc, hypotenuse, angleB } + p.afterBase;
            QTest::newRow(s + ", leg and opposite angle") << p.solid << 3 << QStringList { legAc, angleB, p.height }
                                                          << QStringList { legBc, hypotenuse, angleALatin } + p.afterBase;
            QTest::newRow(s + ", hypotenuse and angle") << p.solid << 4 << QStringList { hypotenuse, angleA, p.height }
                                                        << QStringList { legAc, legBc, angleB } + p.afterBase;
            QTest::newRow(s + ", edges") << p.solid << 5
                                         << QStringList { p.afterBase[0], p.afterBase[1], p.heightAsEdge }
                                         << QStringList { legAc, legBc, hypotenuse, angleA, angleB } + angles;
        }
    }

    void captions()
    {
        QFETCH(Solid, solid);
        QFETCH(int, variant);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, firstRows);
        const SolidCaptions captions = solidEntry(solid).captions(variant, 0);
        // inputs.value(i) is empty past the list's end, so every input after the three given ones
        // must have an empty caption.
        for (int i = 0; i < kSolidInputs; ++i)
            QCOMPARE(captions.inputs[i], inputs.value(i));
        for (int i = 0; i < firstRows.size(); ++i)
            QCOMPARE(captions.rows[i], firstRows[i]);
        // Every row up to kSolidRows must carry a caption, not only the rows listed in firstRows.
        for (int i = 0; i < kSolidRows; ++i)
            QVERIFY2(!captions.rows[i].isEmpty(), qPrintable(QString::number(i)));
    }

    // Every variant that gives the base describes the pyramid of the worked
    // example (legs 3 and 4, height 12) by other given values, the angles
    // typed to 12 decimals (tan A = 4/3): the base's rows it shows, then the
    // same edges, angles, areas and volume.
    void sameBaseByEveryVariant_data()
    {
        QTest::addColumn<Solid>("solid");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QString>("baseRows");
        // atan(4/3) in degrees to 12 decimals. angleB is 90 minus it, so at the results' rounding
        // both give the worked example's 53,13 and 36,87.
        const QString angleA = u"53,130102354156"_s;
        const QString angleB = u"36,869897645844"_s;
        for (Solid solid : { Solid::AcuteVertexPyramid, Solid::RightVertexPyramid }) {
            const QByteArray s = QByteArray::number(number(solid));
            // The base rows are the three values a variant does not take. For example, variant 1
            // types AC = 3 and AB = 5 and shows BC = 4 first.
            QTest::newRow(s + ", legs") << solid << 0 << QStringList { u"3"_s, u"4"_s, u"12"_s }
                                        << u"5; 53,13; 36,87"_s;
            QTest::newRow(s + ", leg and hypotenuse")
                << solid << 1 << QStringList { u"3"_s, u"5"_s, u"12"_s } << u"4; 53,13; 36,87"_s;
            QTest::newRow(s + ", leg and adjacent angle")
                << solid << 2 << QStringList { u"3"_s, angleA, u"12"_s } << u"4; 5; 36,87"_s;
            QTest::newRow(s + ", leg and opposite angle")
                << solid << 3 << QStringList { u"3"_s, angleB, u"12"_s } << u"4; 5; 53,13"_s;
            QTest::newRow(s + ", hypotenuse and angle")
                << solid << 4 << QStringList { u"5"_s, angleA, u"12"_s } << u"3; 4; 36,87"_s;
        }
    }

    void sameBaseByEveryVariant()
    {
        QFETCH(Solid, solid);
        QFETCH(int, variant);
        QFETCH(QStringList, given);
        QFETCH(QString, baseRows);
        // The edges BD and CD over A, or AD and BD over C, then the angles,
        // areas and volume of the worked examples.
        const QString rest = solid == Solid::AcuteVertexPyramid
            ? u"13; 12,369; 67,38; 75,964; 75,964; 6; 30; 24,739; 18; 78,739; 24"_s
            : u"12,369; 12,649; 75,964; 71,565; 78,69; 6; 30,594; 24; 18; 78,594; 24"_s;
        const SolidsOutcome out = runSolid(solid, variant, given);
        QCOMPARE(out.message, QString());
        // The base rows must be followed by exactly the worked example's rows.
        QCOMPARE(rowsText(out), baseRows + u"; "_s + rest);
    }

    void refusals_data()
    {
        // The last number in each row is the index of the given value the refusal points at: 1 for
        // the second value, 2 for the height.
        addRefusalColumns();
        // Variants 2 and 4 both take angle A second, so they share this message.
        const QString angleA = u"угол А должен быть менее 90° !"_s;
        for (Solid solid : { Solid::AcuteVertexPyramid, Solid::RightVertexPyramid }) {
            const QByteArray s = QByteArray::number(number(solid));
            QTest::newRow(s + ", a leg longer than the hypotenuse")
                << solid << 1 << QStringList { u"5,001"_s, u"5"_s, u"12"_s }
                << u"катет не может быть больше гипотенузы !"_s << 1;
            QTest::newRow(s + ", an adjacent angle of 90") << solid << 2 << QStringList { u"3"_s, u"90"_s, u"4"_s }
                                                           << angleA << 1;
            QTest::newRow(s + ", an opposite angle of 90") << solid << 3 << QStringList { u"3"_s, u"90"_s, u"4"_s }
                                                           << u"угол B должен быть менее 90° !"_s << 1;
            QTest::newRow(s + ", the hypotenuse with 90") << solid << 4 << QStringList { u"3"_s, u"90"_s, u"4"_s }
                                                          << angleA << 1;
        }
        // With BD = CD = 6 the order of the edges is refused first, although the height 12 is also
        // above both.
        QTest::newRow("37, edge CD as long as BD before the others")
            << Solid::AcuteVertexPyramid << 5 << QStringList { u"6"_s, u"6"_s, u"12"_s } << u"ребро CD должно быть менее ребра BD !"_s << 1;
        // The height 12 is not below BD = 10. In the next row, 8 is below BD but not below CD = 6.
        QTest::newRow("37, height not below BD") << Solid::AcuteVertexPyramid << 5 << QStringList { u"10"_s, u"6"_s, u"12"_s }
                                                 << u"ребро AD (высота пирамиды) должно быть менее ребра BD !"_s << 2;
        QTest::newRow("37, height not below CD") << Solid::AcuteVertexPyramid << 5 << QStringList { u"10"_s, u"6"_s, u"8"_s }
                                                 << u"ребро AD (высота пирамиды) должно быть менее ребра СD !"_s << 2;
        // 38 checks only the height against each edge. Unlike 37, its two edges may come in either
        // order; see accepted_data.
        QTest::newRow("38, height as long as AD") << Solid::RightVertexPyramid << 5 << QStringList { u"12"_s, u"13"_s, u"12"_s }
                                                  << u"ребро CD (высота пирамиды) должно быть менее ребра AD !"_s << 2;
        QTest::newRow("38, height as long as BD") << Solid::RightVertexPyramid << 5 << QStringList { u"13"_s, u"12"_s, u"12"_s }
                                                  << u"ребро CD (высота пирамиды) должно быть менее ребра BD !"_s << 2;
    }

    // A refusal names its input and shows no row and no mass.
    void refusals() { verifyRefusal(QString()); }

    void accepted_data()
    {
        QTest::addColumn<Solid>("solid");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("given");
        // 89,9 sits just inside the 90° limit that refusals_data refuses.
        QTest::newRow("37, angle 89,9") << Solid::AcuteVertexPyramid << 2 << QStringList { u"3"_s, u"89,9"_s, u"4"_s };
        QTest::newRow("38, angle 89,9") << Solid::RightVertexPyramid << 4 << QStringList { u"3"_s, u"89,9"_s, u"4"_s };
        // BD = 13 below AD = 20 is accepted, where 37 refuses a CD that is not below BD.
        QTest::newRow("38, BD shorter than AD") << Solid::RightVertexPyramid << 5 << QStringList { u"20"_s, u"13"_s, u"12"_s };
    }

    void accepted()
    {
        QFETCH(Solid, solid);
        QFETCH(int, variant);
        QFETCH(QStringList, given);
        const SolidsOutcome out = runSolid(solid, variant, given);
        QCOMPARE(out.message, QString());
        // Index 13 is the fourteenth and last row of 37 and 38, the volume in the worked examples.
        QVERIFY(!out.rows[13].isEmpty());
        QVERIFY(!out.mass.isEmpty());
    }

    void cannotCompute_data()
    {
        QTest::addColumn<Solid>("solid");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QString>("choice");
        QTest::newRow("37, leg AC of 0") << Solid::AcuteVertexPyramid << 0 << QStringList { u"0"_s, u"4"_s, u"12"_s } << QString();
        QTest::newRow("37, opposite angle 0") << Solid::AcuteVertexPyramid << 3 << QStringList { u"3"_s, u"0"_s, u"12"_s } << QString();
        // A leg of 0 at 30° makes the hypotenuse 0/cos 30 = 0.
        QTest::newRow("37, hypotenuse coming out 0") << Solid::AcuteVertexPyramid << 2 << QStringList { u"0"_s, u"30"_s, u"12"_s }
                                                    << QString();
        // Pyramid 37 computes these same inputs as a flat base (see results_data). Pyramid 38
        // cannot.
        QTest::newRow("38, a leg equal to the hypotenuse") << Solid::RightVertexPyramid << 1 << QStringList { u"5"_s, u"5"_s, u"12"_s }
                                                          << QString();
        QTest::newRow("38, adjacent angle 0") << Solid::RightVertexPyramid << 2 << QStringList { u"3"_s, u"0"_s, u"12"_s } << QString();
        QTest::newRow("38, hypotenuse 0") << Solid::RightVertexPyramid << 4 << QStringList { u"0"_s, u"30"_s, u"12"_s } << QString();
        // A zero side fails the run whichever choice of 39 is shown.
        QTest::newRow("39, side AB of 0") << Solid::RectanglePyramid << 0 << QStringList { u"0"_s, u"4"_s, u"12"_s } << kSpecialLengths;
        QTest::newRow("39, side BC of 0, areas") << Solid::RectanglePyramid << 0 << QStringList { u"3"_s, u"0"_s, u"12"_s } << kSpecialAreas;
        QTest::newRow("39, both sides 0") << Solid::RectanglePyramid << 0 << QStringList { u"0"_s, u"0"_s, u"12"_s } << kSpecialLengths;
    }

    // A base that divides by zero shows no row and, though a volume may have
    // come out, no mass.
    void cannotCompute()
    {
        QFETCH(Solid, solid);
        QFETCH(int, variant);
        QFETCH(QStringList, given);
        QFETCH(QString, choice);
        const SolidsOutcome out = runSolid(solid, variant, given, choice);
        // No message either: a run that cannot be computed stays silent, unlike a refusal.
        QCOMPARE(out.message, QString());
        QCOMPARE(rowsText(out), QString());
        QCOMPARE(out.mass, QString());
    }

    // The inclined face of 37 makes the angle of the edge CD; rows 6 and 7
    // agree whatever the base. 39 repeats two edge angles as face angles.
    void repeatedAngles_data()
    {
        QTest::addColumn<Solid>("solid");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QList<int>>("same");
        // The face BCD and the edge CD both rise from the base at atan(AD/AC), since AC is
        // perpendicular to BC.
        QTest::newRow("37") << Solid::AcuteVertexPyramid << QStringList { u"2,5"_s, u"7,1"_s, u"3,3"_s } << QString() << QList<int> { 6, 7 };
        QTest::newRow("39, AE and ABE") << Solid::RectanglePyramid << QStringList { u"2,5"_s, u"7,1"_s, u"3,3"_s } << kSpecialLengths
                                        << QList<int> { 5, 8 };
        QTest::newRow("39, CE and BCE") << Solid::RectanglePyramid << QStringList { u"2,5"_s, u"7,1"_s, u"3,3"_s } << kSpecialLengths
                                        << QList<int> { 7, 9 };
    }

    void repeatedAngles()
    {
        QFETCH(Solid, solid);
        QFETCH(QStringList, given);
        QFETCH(QString, choice);
        QFETCH(QList<int>, same);
        const SolidsOutcome out = runSolid(solid, 0, given, choice);
        // The row must be non-empty, so two empty rows cannot pass as equal.
        QVERIFY(!out.rows[same[0]].isEmpty());
        QCOMPARE(out.rows[same[1]], out.rows[same[0]]);
    }
};

LARBEN_TEST_MAIN(TestSpecialPyramids)
#include "test_special_pyramids.moc"
