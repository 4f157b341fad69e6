// The pyramids with equal lateral edges (solids 29 to 33): captions by
// variant, the worked examples, every variant of one pyramid giving the same
// quantities in its own rows, the refusals with their texts and focus, flat
// pyramids and faces standing upright.
#include "common/line_breaks.h"
#include "tests/geometry/solids/solid_test_types.h"
#include "geometry/solids/equal_edge_pyramids.h"
#include "geometry/solids/solids.h"
#include "geometry/solids/solids_catalogue.h"
#include "tests/geometry/solids/solid_runs.h"
#include "tests/support/test_core.h"

#include <QMap>

using namespace Qt::StringLiterals;


namespace {

// Copies the rows from first to last inclusive, so 0 and 13 give all 14 rows of these pyramids.
// out.rows must reach index last.
QStringList texts(const SolidsOutcome& out, int first, int last)
{
    QStringList shown;
    for (int i = first; i <= last; ++i)
        shown << out.rows[i];
    return shown;
}

// Prefix of the refusals about the base sides of solids 31 and 32. The expected message is this
// line, a newline, then the particular rule.
const QString kTriangleSides = u"уточните стороны основания \n"_s;

} // namespace

class TestEqualEdgePyramids : public QObject {
    Q_OBJECT

private slots:
    // Each row lists every input caption of the variant in field order, and only some row captions
    // by index. Spacing and abbreviations are compared exactly, so the trailing space in row 6 of
    // solid 29 matters.
    void captions_data()
    {
        QTest::addColumn<Solid>("solid");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<RowTexts>("rows");
        QTest::newRow("29 edge given") << Solid::EqualEdgeRectanglePyramid << 0
            << QStringList { u"Сторона основания AB"_s, u"Сторона основания AD"_s, u"Боковое ребро"_s }
            << RowTexts { { 0, u"Высота"_s }, { 1, u"Угол между боков. ребром и  основанием"_s },
                   { 6, u"Радиус описанного шара "_s }, { 12, u"Площадь сечения BDE"_s }, { 13, u"Объем"_s } };
        // With the angle given in variant 2, row 1 shows the edge instead of the angle. The input
        // caption is written out in full, while row captions abbreviate it.
        QTest::newRow("29 angle given, unabbreviated")
            << Solid::EqualEdgeRectanglePyramid << 2
            << QStringList { u"Сторона основания AB"_s, u"Сторона основания AD"_s,
                   u"Угол между боковым ребром и  основанием"_s }
            << RowTexts { { 0, u"Высота"_s }, { 1, u"Боковое ребро"_s }, { 2, u"Угол между бок. гр. ABE и  основанием"_s } };
        QTest::newRow("30 legs and height") << Solid::EqualEdgeRightTrianglePyramid << 1
                                            << QStringList { u"Катет AC"_s, u"Катет BC"_s, u"Высота"_s }
                                            << RowTexts { { 0, u"Гипотенуза AB"_s }, { 1, u"Боковое ребро"_s },
                                                   { 2, u"Угол между боков. ребром и  основанием"_s },
                                                   { 6, u"Радиус описанного шара"_s } };
        // Here the input caption is the abbreviated one, unlike variant 2 of solid 29.
        QTest::newRow("30 leg, hypotenuse, abbreviated angle")
            << Solid::EqualEdgeRightTrianglePyramid << 5 << QStringList { u"Катет AC"_s, u"Гипотенуза AB"_s, u"Угол между боков. ребром и  основанием"_s }
            << RowTexts { { 0, u"Катет BC"_s }, { 1, u"Высота"_s }, { 2, u"Боковое ребро"_s },
                   { 5, u"Угол между боковой гранью ABD и  основанием"_s }, { 13, u"Объем"_s } };
        QTest::newRow("31 height") << Solid::EqualEdgeIsoscelesTrianglePyramid << 1 << QStringList { u"Сторона AB"_s, u"Сторона BC"_s, u"Высота"_s }
                                   << RowTexts { { 0, u"Боковое ребро"_s }, { 1, u"Угол между боков. ребром и основанием"_s },
                                          { 2, u"Угол между бок. гранью BCD и  основан."_s }, { 5, u"Апофема DE"_s },
                                          { 12, u"Площадь сечения ADE"_s } };
        QTest::newRow("32 angle") << Solid::EqualEdgeTrianglePyramid << 2
                                  << QStringList { u"Сторона AB"_s, u"Сторона BC"_s, u"Сторона AC"_s,
                                         u"Угол между боковым ребром и основанием"_s }
                                  << RowTexts { { 0, u"Высота"_s }, { 1, u"Боковое ребро"_s },
                                         { 5, u"Радиус круга, описанного вокруг основ."_s } };
        QTest::newRow("33 edge") << Solid::EqualEdgeTrapezoidPyramid << 0
                                 << QStringList { u"Сторона AB"_s, u"Сторона BC"_s, u"Сторона AD"_s, u"Боковое ребро"_s }
                                 << RowTexts { { 0, u"Высота"_s }, { 4, u"Угол между бок. гранью ADE и  основан."_s },
                                        { 9, u"Площадь боковой грани BCE"_s }, { 13, u"Объем"_s } };
    }

    void captions()
    {
        QFETCH(Solid, solid);
        QFETCH(int, variant);
        QFETCH(QStringList, inputs);
        QFETCH(RowTexts, rows);
        const SolidCaptions captions = solidEntry(solid).captions(variant, 0);
        // inputs.value(i) yields an empty string past the listed captions, so fields a variant
        // does not use must have empty captions.
        for (int i = 0; i < kSolidInputs; ++i)
            QCOMPARE(captions.inputs[i], inputs.value(i));
        for (auto it = rows.cbegin(); it != rows.cend(); ++it)
            QCOMPARE(captions.rows[it.key()], it.value());
        // Every one of the kSolidRows row captions must be filled, listed or not. The failing
        // index is printed.
        for (int i = 0; i < kSolidRows; ++i)
            QVERIFY2(!captions.rows[i].isEmpty(), qPrintable(QString::number(i)));
    }

    // The inputs are those of variant 0, with the edge last. decimals is the rounding passed as
    // text, and all 14 expected rows follow in row order.
    void examples_data()
    {
        QTest::addColumn<Solid>("solid");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QString>("decimals");
        QTest::addColumn<QStringList>("rows");
        // A 3 × 4 rectangle has diagonal 5, so the foot of the height is 2,5 from each corner and
        // the height is √(6,5² − 2,5²) = 6. The base area is 12 and the volume 12 × 6 / 3 = 24.
        QTest::newRow("29: 3, 4, edge 6,5") << Solid::EqualEdgeRectanglePyramid << QStringList { u"3"_s, u"4"_s, u"6,5"_s } << u"6"_s
            << QStringList { u"6"_s, u"67,380135"_s, u"71,565051"_s, u"75,963757"_s, u"94,398705"_s, u"5"_s,
                   u"3,520833"_s, u"12"_s, u"9,486833"_s, u"12,369317"_s, u"43,7123"_s, u"55,7123"_s, u"15"_s,
                   u"24"_s };
        // Legs 3 and 4 give hypotenuse 5 in row 0. The foot of the height is its midpoint, so the
        // height is again 6, the face over the hypotenuse stands at 90, and the volume is 6 × 6 /
        // 3 = 12.
        QTest::newRow("30: 3, 4, edge 6,5") << Solid::EqualEdgeRightTrianglePyramid << QStringList { u"3"_s, u"4"_s, u"6,5"_s } << u"6"_s
            << QStringList { u"5"_s, u"6"_s, u"67,380135"_s, u"71,565051"_s, u"75,963757"_s, u"90"_s,
                   u"3,520833"_s, u"6"_s, u"9,486833"_s, u"12,369317"_s, u"15"_s, u"36,85615"_s, u"42,85615"_s,
                   u"12"_s };
        // A base 10, 10, 12 (circumradius 6,25) under edges of 8.
        QTest::newRow("31: 10, 12, edge 8") << Solid::EqualEdgeIsoscelesTrianglePyramid << QStringList { u"10"_s, u"12"_s, u"8"_s } << u"4"_s
            << QStringList { u"4,9937"_s, u"38,6248"_s, u"70,6876"_s, u"53,0957"_s, u"73,7398"_s, u"5,2915"_s,
                   u"6,408"_s, u"48"_s, u"31,749"_s, u"31,225"_s, u"94,199"_s, u"142,199"_s, u"19,975"_s,
                   u"79,8999"_s };
        // Heron's formula gives a base area of √(10,5 × 4,5 × 3,5 × 2,5) ≈ 20,3332 and a
        // circumradius of 6 × 7 × 8 / (4 × 20,3332) ≈ 4,1312. That gives a height of √(81 −
        // 4,1312²) ≈ 7,9958 and a volume ≈ 54,1935.
        QTest::newRow("32: 6, 7, 8, edge 9") << Solid::EqualEdgeTrianglePyramid << QStringList { u"6"_s, u"7"_s, u"8"_s, u"9"_s } << u"4"_s
            << QStringList { u"7,9958"_s, u"62,6761"_s, u"70,4445"_s, u"74,6515"_s, u"82,64"_s, u"4,1312"_s,
                   u"5,0651"_s, u"20,3332"_s, u"25,4558"_s, u"29,0205"_s, u"32,249"_s, u"86,7253"_s, u"107,0585"_s,
                   u"54,1935"_s };
        // With BC 4 and AD 10, the leg 5 spans (10 − 4) / 2 = 3 across, so the base height is 4
        // and its area (4 + 10) / 2 × 4 = 28. The volume is 28 × 7,4572 / 3 ≈ 69,6.
        QTest::newRow("33: legs 5, 4, 10, edge 9") << Solid::EqualEdgeTrapezoidPyramid << QStringList { u"5"_s, u"4"_s, u"10"_s, u"9"_s } << u"4"_s
            << QStringList { u"7,4572"_s, u"55,9526"_s, u"59,6005"_s, u"58,1925"_s, u"85,2091"_s, u"5,0389"_s,
                   u"5,431"_s, u"28"_s, u"21,6145"_s, u"17,5499"_s, u"37,4166"_s, u"98,1955"_s, u"126,1955"_s,
                   u"69,6002"_s };
    }

    void examples()
    {
        QFETCH(Solid, solid);
        QFETCH(QStringList, given);
        QFETCH(QString, decimals);
        QFETCH(QStringList, rows);
        // Every example uses variant 0 with the row's rounding. Rows must match as printed, with
        // trailing zeros dropped (6, not 6,000000).
        const SolidsOutcome out = computeSolid(pyramidInput(solid, 0, given, decimals));
        QCOMPARE(out.message, QString());
        QCOMPARE(texts(out, 0, 13), rows);
        QVERIFY(!out.mass.isEmpty());
    }

    // Each row reaches the variant-0 pyramid of reference through another variant. The given
    // height or angle carries enough digits for the rows to round to the same texts.
    void variantsAgree_data()
    {
        QTest::addColumn<Solid>("solid");
        QTest::addColumn<QStringList>("reference");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QString>("decimals");
        const QStringList rectangle { u"3"_s, u"4"_s, u"6,5"_s };
        QTest::newRow("29 height") << Solid::EqualEdgeRectanglePyramid << rectangle << 1 << QStringList { u"3"_s, u"4"_s, u"6"_s } << u"6"_s;
        // 67,38013505 is the angle whose tangent is 6 / 2,5, the edge angle in the 29 example.
        QTest::newRow("29 angle") << Solid::EqualEdgeRectanglePyramid << rectangle << 2 << QStringList { u"3"_s, u"4"_s, u"67,38013505"_s } << u"6"_s;
        // Solid 30 reuses the rectangle inputs: legs 3 and 4 with edge 6,5 also serve as its own
        // reference.
        QTest::newRow("30 legs, height") << Solid::EqualEdgeRightTrianglePyramid << rectangle << 1 << QStringList { u"3"_s, u"4"_s, u"6"_s } << u"6"_s;
        QTest::newRow("30 legs, angle") << Solid::EqualEdgeRightTrianglePyramid << rectangle << 2 << QStringList { u"3"_s, u"4"_s, u"67,38013505"_s }
                                        << u"6"_s;
        // Variants 3 to 5 give a leg and the hypotenuse, 3 and 5, of the same triangle.
        QTest::newRow("30 leg, hypotenuse, edge") << Solid::EqualEdgeRightTrianglePyramid << rectangle << 3 << QStringList { u"3"_s, u"5"_s, u"6,5"_s }
                                                  << u"6"_s;
        QTest::newRow("30 leg, hypotenuse, height") << Solid::EqualEdgeRightTrianglePyramid << rectangle << 4 << QStringList { u"3"_s, u"5"_s, u"6"_s }
                                                    << u"6"_s;
        QTest::newRow("30 leg, hypotenuse, angle") << Solid::EqualEdgeRightTrianglePyramid << rectangle << 5
                                                   << QStringList { u"3"_s, u"5"_s, u"67,38013505"_s } << u"6"_s;
        const QStringList isosceles { u"10"_s, u"12"_s, u"8"_s };
        // 4,99374608885954 is the height √(8² − 6,25²) of the 31 example.
        QTest::newRow("31 height") << Solid::EqualEdgeIsoscelesTrianglePyramid << isosceles << 1 << QStringList { u"10"_s, u"12"_s, u"4,99374608885954"_s }
                                   << u"4"_s;
        QTest::newRow("31 angle") << Solid::EqualEdgeIsoscelesTrianglePyramid << isosceles << 2 << QStringList { u"10"_s, u"12"_s, u"38,624832873053"_s }
                                  << u"4"_s;
        QTest::newRow("32 height") << Solid::EqualEdgeTrianglePyramid << QStringList { u"6"_s, u"7"_s, u"8"_s, u"9"_s } << 1
                                   << QStringList { u"6"_s, u"7"_s, u"8"_s, u"7,99583224769838"_s } << u"4"_s;
        QTest::newRow("33 angle") << Solid::EqualEdgeTrapezoidPyramid << QStringList { u"5"_s, u"4"_s, u"10"_s, u"9"_s } << 2
                                  << QStringList { u"5"_s, u"4"_s, u"10"_s, u"55,9525690878925"_s } << u"4"_s;
    }

    // The pyramid of the edge variant reached through another variant: each
    // row shows what its caption names, as the edge variant shows it.
    void variantsAgree()
    {
        QFETCH(Solid, solid);
        QFETCH(QStringList, reference);
        QFETCH(int, variant);
        QFETCH(QStringList, given);
        QFETCH(QString, decimals);
        const SolidEntry* entry = &solidEntry(solid);
        const SolidsOutcome first = computeSolid(pyramidInput(solid, 0, reference, decimals));
        const SolidCaptions firstCaptions = entry->captions(0, 0);
        // Maps each caption of the reference run to its text. A caption repeated among the rows
        // would keep the later text.
        QMap<QString, QString> expected;
        for (int i = 0; i < kSolidRows; ++i)
            expected.insert(firstCaptions.rows[i], first.rows[i]);
        // The value given last in variant 0 is shown as a row by the other variants, so it is
        // expected under that input's caption.
        expected.insert(firstCaptions.inputs[entry->lastInput], reference.last());
        // The leg BC of the right triangle, given beside the edge.
        expected.insert(u"Катет BC"_s, reference.value(1));
        const SolidsOutcome out = computeSolid(pyramidInput(solid, variant, given, decimals));
        QCOMPARE(out.message, QString());
        const SolidCaptions captions = entry->captions(variant, 0);
        // Rows are matched by caption, not index, because other variants place the same quantities
        // in other rows. A caption missing from the map is printed on failure.
        for (int i = 0; i < kSolidRows; ++i) {
            QVERIFY2(expected.contains(captions.rows[i]), qPrintable(captions.rows[i]));
            QCOMPARE(out.rows[i], expected.value(captions.rows[i]));
        }
        // Same pyramid, so the same mass.
        QCOMPARE(out.mass, first.mass);
    }

    // The focus is the index of the input field the refusal names.
    void refusals_data()
    {
        QTest::addColumn<Solid>("solid");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("focus");
        const QString rectangleAngle = u"угол между боковым ребром и основанием должен быть менее 90° "_s;
        const QString triangleAngle = u"угол  между боковым ребром и  основанием должен быть менее 90°"_s;
        const QString hypotenuse = u"гипотенуза должна быть больше катета "_s;
        // The 3 × 4 rectangle's half-diagonal is 2,5. An edge equal to it is refused, and the
        // limit is quoted in the message.
        QTest::newRow("29 edge equal to half the diagonal") << Solid::EqualEdgeRectanglePyramid << 0 << QStringList { u"3"_s, u"4"_s, u"2,5"_s }
                                                            << u"боковое ребро \nдолжно быть более 2,5!"_s << 2;
        // Half the diagonal of a 10^16 square, 7071067811865475,24, to 15 digits.
        QTest::newRow("29 a limit past 1e15 in plain digits")
            << Solid::EqualEdgeRectanglePyramid << 0 << QStringList { u"10000000000000000"_s, u"10000000000000000"_s, u"5"_s }
            << u"боковое ребро \nдолжно быть более 7071067811865480!"_s << 2;
        QTest::newRow("29 angle of 90") << Solid::EqualEdgeRectanglePyramid << 2 << QStringList { u"3"_s, u"4"_s, u"90"_s } << rectangleAngle << 2;
        // A hypotenuse equal to the leg is refused, with the focus on the hypotenuse field.
        QTest::newRow("30 hypotenuse equal to the leg") << Solid::EqualEdgeRightTrianglePyramid << 3 << QStringList { u"5"_s, u"5"_s, u"6"_s }
                                                        << hypotenuse << 1;
        // Hypotenuse 4 under leg 5 with an angle of 95: the hypotenuse is checked first, so the
        // angle refusal is never reached.
        QTest::newRow("30 hypotenuse checked before the angle") << Solid::EqualEdgeRightTrianglePyramid << 5 << QStringList { u"5"_s, u"4"_s, u"95"_s }
                                                                << hypotenuse << 1;
        QTest::newRow("30 edge equal to half the hypotenuse") << Solid::EqualEdgeRightTrianglePyramid << 3 << QStringList { u"3"_s, u"5"_s, u"2,5"_s }
                                                              << u"боковое ребро \nдолжно быть более 2,5!"_s << 2;
        QTest::newRow("30 angle of 90") << Solid::EqualEdgeRightTrianglePyramid << 2 << QStringList { u"3"_s, u"4"_s, u"90"_s } << rectangleAngle << 2;
        // A 10, 10, 10 base has circumradius 10 / √3 ≈ 5,7735. It is quoted as 5,774 whatever
        // rounding the run asks for.
        QTest::newRow("31 edge too short, limit to 3 decimals") << Solid::EqualEdgeIsoscelesTrianglePyramid << 0 << QStringList { u"10"_s, u"10"_s, u"5,7"_s }
                                                                << u"боковое ребро \nдолжно быть более 5,774!"_s << 2;
        // BC equal to twice AB is refused, and the focus goes to AB.
        QTest::newRow("31 base side twice the other")
            << Solid::EqualEdgeIsoscelesTrianglePyramid << 1 << QStringList { u"5"_s, u"10"_s, u"7"_s }
            << kTriangleSides + u"сторона ''BC'' должна быть менее удвоенной стороны ''AB''"_s << 0;
        QTest::newRow("31 angle of 90") << Solid::EqualEdgeIsoscelesTrianglePyramid << 2 << QStringList { u"10"_s, u"10"_s, u"90"_s } << triangleAngle << 2;
        QTest::newRow("32 AC the sum of the others")
            << Solid::EqualEdgeTrianglePyramid << 0 << QStringList { u"3"_s, u"4"_s, u"7"_s, u"9"_s }
            << kTriangleSides + u"сторона ''AC'' должна быть менее суммы сторон ''AB'' и ''BC'' "_s << 2;
        // 7 = 3 + 4 fails for AB, with focus 0. Each failing side names its own field: AB 0, BC 1,
        // AC 2.
        QTest::newRow("32 AB tested first")
            << Solid::EqualEdgeTrianglePyramid << 0 << QStringList { u"7"_s, u"3"_s, u"4"_s, u"9"_s }
            << kTriangleSides + u"сторона ''AB'' должна быть менее суммы сторон ''BC'' и ''AC'' "_s << 0;
        QTest::newRow("32 BC before AC")
            << Solid::EqualEdgeTrianglePyramid << 0 << QStringList { u"3"_s, u"8"_s, u"4"_s, u"9"_s }
            << kTriangleSides + u"сторона ''BC'' должна быть менее суммы сторон ''AB'' и ''AC'' "_s << 1;
        // The 3, 4, 5 triangle has circumradius 2,5. An edge of 2,5 is refused with the focus on
        // the edge field, 3.
        QTest::newRow("32 edge equal to R") << Solid::EqualEdgeTrianglePyramid << 0 << QStringList { u"3"_s, u"4"_s, u"5"_s, u"2,5"_s }
                                            << u"боковое ребро \nдолжно быть более 2,5!"_s << 3;
        QTest::newRow("32 angle of 90") << Solid::EqualEdgeTrianglePyramid << 2 << QStringList { u"3"_s, u"4"_s, u"5"_s, u"90"_s } << triangleAngle
                                        << 3;
        // AD shorter than BC is refused; the message allows AD equal to BC.
        QTest::newRow("33 shorter side longer") << Solid::EqualEdgeTrapezoidPyramid << 0 << QStringList { u"3"_s, u"10"_s, u"4"_s, u"9"_s }
                                                << u"сторона ''AD'' должна быть не менее стороны ''BC''"_s << 2;
        // With BC 3 and AD 10, the leg must reach (10 − 3) / 2 = 3,5. The value 3,4 is refused,
        // and 3,5 is quoted exactly.
        QTest::newRow("33 legs too short, the unrounded limit")
            << Solid::EqualEdgeTrapezoidPyramid << 0 << QStringList { u"3,4"_s, u"3"_s, u"10"_s, u"9"_s }
            << u"при заданных сторонах ''BC'' и ''AD'', сторона ''AB'' должна быть не менее 3,5"_s << 0;
        // 5 is below the circumradius 5,0389 of the 33 example base, quoted to three decimals.
        QTest::newRow("33 edge too short") << Solid::EqualEdgeTrapezoidPyramid << 0 << QStringList { u"5"_s, u"4"_s, u"10"_s, u"5"_s }
                                           << u"боковое ребро \nдолжно быть более 5,039!"_s << 3;
        QTest::newRow("33 angle of 90") << Solid::EqualEdgeTrapezoidPyramid << 2 << QStringList { u"5"_s, u"4"_s, u"10"_s, u"90"_s } << triangleAngle
                                        << 3;
    }

    // Each refusal names its input; no row and no mass is left.
    void refusals()
    {
        QFETCH(Solid, solid);
        QFETCH(int, variant);
        QFETCH(QStringList, given);
        QFETCH(QString, message);
        QFETCH(int, focus);
        // Runs with 0 and 12 decimals must give the same text, so the limits in the messages keep
        // their own rounding. Line breaks are normalized before comparing.
        for (const QString& decimals : { u"0"_s, u"12"_s }) {
            const SolidsOutcome out = computeSolid(pyramidInput(solid, variant, given, decimals));
            QCOMPARE(normalizeLineBreaks(out.message), message);
            QCOMPARE(out.focus, focus);
            verifyEmpty(out);
        }
    }

    // angleRow is the row expected to read 0, and rows lists a few exact values. Every run rounds
    // to 4 decimals.
    void flatPyramids_data()
    {
        QTest::addColumn<Solid>("solid");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<int>("angleRow");
        QTest::addColumn<RowTexts>("rows");
        // Height 0 puts the apex on the base, so the edge equals the half-diagonal 2,5.
        QTest::newRow("29 height 0") << Solid::EqualEdgeRectanglePyramid << 1 << QStringList { u"3"_s, u"4"_s, u"0"_s } << 1
                                     << RowTexts { { 0, u"2,5"_s }, { 2, u"0"_s }, { 3, u"0"_s }, { 13, u"0"_s } };
        QTest::newRow("29 angle 0") << Solid::EqualEdgeRectanglePyramid << 2 << QStringList { u"3"_s, u"4"_s, u"0"_s } << 2
                                    << RowTexts { { 0, u"0"_s }, { 1, u"2,5"_s }, { 13, u"0"_s } };
        // Leg 3 and hypotenuse 5 give leg BC 4 in row 0 and an edge of half the hypotenuse, 2,5.
        QTest::newRow("30 height 0") << Solid::EqualEdgeRightTrianglePyramid << 4 << QStringList { u"3"_s, u"5"_s, u"0"_s } << 2
                                     << RowTexts { { 0, u"4"_s }, { 1, u"2,5"_s }, { 3, u"0"_s }, { 13, u"0"_s } };
        QTest::newRow("31 height 0") << Solid::EqualEdgeIsoscelesTrianglePyramid << 1 << QStringList { u"10"_s, u"12"_s, u"0"_s } << 1
                                     << RowTexts { { 0, u"6,25"_s }, { 2, u"0"_s }, { 12, u"0"_s }, { 13, u"0"_s } };
        // An angle of 0 sets the height to 0, so the edge equals the circumradius 4,1312 of the 6,
        // 7, 8 base, shown in rows 1 and 5.
        QTest::newRow("32 angle 0") << Solid::EqualEdgeTrianglePyramid << 2 << QStringList { u"6"_s, u"7"_s, u"8"_s, u"0"_s } << 3
                                    << RowTexts { { 0, u"0"_s }, { 1, u"4,1312"_s }, { 5, u"4,1312"_s }, { 13, u"0"_s } };
    }

    // A flat pyramid has no ball about it: that row stays empty, the angles
    // of 0 show as 0, the rest is shown with a volume and a mass of 0.
    void flatPyramids()
    {
        QFETCH(Solid, solid);
        QFETCH(int, variant);
        QFETCH(QStringList, given);
        QFETCH(int, angleRow);
        QFETCH(RowTexts, rows);
        const SolidsOutcome out = computeSolid(pyramidInput(solid, variant, given, u"4"_s));
        QCOMPARE(out.message, QString());
        QCOMPARE(out.rows[6], QString());
        // Apart from row 6, every row is filled, and the failing index is printed.
        for (int i = 0; i < kSolidRows; ++i) {
            if (i != 6)
                QVERIFY2(!out.rows[i].isEmpty(), qPrintable(QString::number(i)));
        }
        QCOMPARE(out.rows[angleRow], u"0"_s);
        for (auto it = rows.cbegin(); it != rows.cend(); ++it)
            QCOMPARE(out.rows[it.key()], it.value());
        QCOMPARE(out.mass, u"0"_s);
    }

    // Every run uses variant 1, with the height last. faceRow is the row of the angle of the face
    // over the diameter.
    void upright_data()
    {
        QTest::addColumn<Solid>("solid");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<int>("faceRow");
        // Sides 5, 3, 4 make AB the hypotenuse, a diameter of the circle about the base, so its
        // face angle in row 2 is 90.
        QTest::newRow("32 over the hypotenuse of 3, 4, 5") << Solid::EqualEdgeTrianglePyramid << QStringList { u"5"_s, u"3"_s, u"4"_s, u"2"_s } << 2;
        QTest::newRow("32 hypotenuse as BC") << Solid::EqualEdgeTrianglePyramid << QStringList { u"3"_s, u"5"_s, u"4"_s, u"7"_s } << 3;
        // AB = AC = 5 and BC ≈ 5√2 make a right angle at A, so BC is the diameter.
        QTest::newRow("31 right angle at A") << Solid::EqualEdgeIsoscelesTrianglePyramid << QStringList { u"5"_s, u"7,07106781186548"_s, u"3"_s } << 2;
        QTest::newRow("30 over AB") << Solid::EqualEdgeRightTrianglePyramid << QStringList { u"3"_s, u"4"_s, u"1"_s } << 5;
    }

    // A face over a diameter of the circle about the base stands upright.
    void upright()
    {
        QFETCH(Solid, solid);
        QFETCH(QStringList, given);
        QFETCH(int, faceRow);
        // The foot of the height is the circumcentre, which lies on that side, so the face
        // contains the height.
        const SolidsOutcome out = computeSolid(pyramidInput(solid, 1, given, u"4"_s));
        QCOMPARE(out.message, QString());
        QCOMPARE(out.rows[faceRow], u"90"_s);
        QVERIFY(!out.mass.isEmpty());
    }

    // Inputs that pass every refusal yet leave the arithmetic nothing to work with.
    void silentFailures_data()
    {
        QTest::addColumn<Solid>("solid");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("given");
        QTest::newRow("29 zero side") << Solid::EqualEdgeRectanglePyramid << 1 << QStringList { u"0"_s, u"4"_s, u"6"_s };
        QTest::newRow("30 zero leg") << Solid::EqualEdgeRightTrianglePyramid << 1 << QStringList { u"3"_s, u"0"_s, u"6"_s };
        QTest::newRow("31 zero side BC") << Solid::EqualEdgeIsoscelesTrianglePyramid << 1 << QStringList { u"10"_s, u"0"_s, u"6"_s };
        // AB = 3,5 is exactly the smallest leg allowed for BC 3 and AD 10, so the trapezoid's
        // height √(3,5² − 3,5²) is 0.
        QTest::newRow("33 base of height 0") << Solid::EqualEdgeTrapezoidPyramid << 0 << QStringList { u"3,5"_s, u"3"_s, u"10"_s, u"9"_s };
        // Unlike solids 29 to 32, the trapezoid pyramid with height or angle 0 shows nothing
        // instead of a flat result.
        QTest::newRow("33 height 0") << Solid::EqualEdgeTrapezoidPyramid << 1 << QStringList { u"5"_s, u"4"_s, u"10"_s, u"0"_s };
        QTest::newRow("33 angle 0") << Solid::EqualEdgeTrapezoidPyramid << 2 << QStringList { u"5"_s, u"4"_s, u"10"_s, u"0"_s };
    }

    // A run whose arithmetic cannot go on ends without a message, every row
    // and the mass empty.
    void silentFailures()
    {
        QFETCH(Solid, solid);
        QFETCH(int, variant);
        QFETCH(QStringList, given);
        const SolidsOutcome out = computeSolid(pyramidInput(solid, variant, given, u"4"_s));
        QCOMPARE(out.message, QString());
        verifyEmpty(out);
    }

    // An equilateral base is the regular triangular pyramid.
    void equilateralBase()
    {
        // The reference is TriangularPyramid in variant 1, with side 6 and 5 given last.
        const SolidsOutcome regular = computeSolid(pyramidInput(Solid::TriangularPyramid, 1, { u"6"_s, u"5"_s }, u"4"_s));
        for (Solid solid : { Solid::EqualEdgeIsoscelesTrianglePyramid, Solid::EqualEdgeTrianglePyramid }) {
            // Side 6 is given twice for the isosceles base and three times for the general one,
            // then 5 as the last input of variant 0.
            QStringList given { u"6"_s, u"6"_s };
            if (solid == Solid::EqualEdgeTrianglePyramid)
                given << u"6"_s;
            given << u"5"_s;
            const SolidsOutcome out = computeSolid(pyramidInput(solid, 0, given, u"4"_s));
            QCOMPARE(out.rows[0], regular.rows[0]);
            QCOMPARE(out.rows[1], regular.rows[1]);
            QCOMPARE(out.rows[2], regular.rows[2]);
            // Rows 2 and 3 both match row 2 of the regular pyramid, because equal sides make those
            // two rows equal.
            QCOMPARE(out.rows[3], regular.rows[2]);
            // The full surface: row 11 of the isosceles base, 12 of any.
            QCOMPARE(out.rows[solid == Solid::EqualEdgeIsoscelesTrianglePyramid ? 11 : 12], regular.rows[11]);
            // Row 13, the volume in these pyramids, matches row 12 of the regular one.
            QCOMPARE(out.rows[13], regular.rows[12]);
        }
    }
};

LARBEN_TEST_MAIN(TestEqualEdgePyramids)
#include "test_equal_edge_pyramids.moc"
