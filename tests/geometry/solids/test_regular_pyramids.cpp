// The regular pyramids (solids 0 to 3) and the regular truncated pyramids
// (25 to 28): captions by variant, the worked examples, every variant of one
// pyramid giving the same quantities in its own rows, the refusals with their
// texts and focus, and the runs that fail without a message.
#include "common/line_breaks.h"
#include "tests/geometry/solids/solid_test_types.h"
#include "common/number_text.h"
#include "geometry/solids/regular_pyramids.h"
#include "geometry/solids/solids.h"
#include "geometry/solids/solids_catalogue.h"
#include "geometry/solids/truncated_pyramids.h"
#include "tests/geometry/solids/solid_runs.h"
#include "tests/support/test_core.h"

#include <algorithm>
#include <QMap>

using namespace Qt::StringLiterals;


namespace {

// Builds the input for a truncated pyramid on top of pyramidInput, always passing "4" as its
// fourth argument. truncatedRefusals sets decimalsText after this call, so that call has to come
// second or its value would be lost. The sides and faces defaults of 5 and 2 are the N and k that
// the solid 28 rows of truncatedExamples rely on.
SolidsInput truncatedInput(Solid solid, int variant, const QStringList& given, const QString& sides = u"5"_s,
    const QString& faces = u"2"_s)
{
    SolidsInput in = pyramidInput(solid, variant, given, u"4"_s);
    // Only the N-gonal solid reads the list of sides and the number of faces. For solids 25 to 27
    // the sides and faces arguments are ignored, and the input keeps what pyramidInput gave it.
    if (solid == Solid::TruncatedNGonalPyramid) {
        in.choiceText = sides;
        in.facesText = faces;
    }
    return in;
}

// The caption of each row that a run shows, with the row's text.
QMap<QString, QString> rowsByCaption(const SolidCaptions& captions, const SolidsOutcome& out, int lastRow)
{
    // QMap::insert replaces an existing key, so if two shown rows had the same caption the later
    // row would win. Empty row texts are kept as empty values, which lets
    // truncatedUprightAtRightAngle find them through values().contains(QString()).
    QMap<QString, QString> rows;
    // The bound is inclusive: lastRow is the index of the last row shown, not a count. For 12 this
    // reads rows 0 to 12.
    for (int i = 0; i <= lastRow; ++i)
        rows.insert(captions.rows[i], out.rows[i]);
    return rows;
}

// The one text that every regular-pyramid failure shares. Its rows expect focus -1, while the
// angle refusals name input 1.
const QString kWrongGiven = u"ошибка в исходных данных. Уточните их."_s;

// The truncated pyramids by their number of sides, 3 to 300: the triangular,
// quadrangular and hexagonal ones, and the N-gonal one for every N its list
// offers.
QList<std::pair<Solid, int>> truncatedBySides()
{
    // N = 6 appears twice, once as the hexagonal solid and once as N-gonal from the loop. The loop
    // starts at 5, so the N-gonal solid is never run with 3 or 4 sides. That makes 3 + 296 = 299
    // pairs.
    QList<std::pair<Solid, int>> solidsAndSides { { Solid::TruncatedTriangularPyramid, 3 },
        { Solid::TruncatedQuadrangularPyramid, 4 }, { Solid::TruncatedHexagonalPyramid, 6 } };
    for (int n = 5; n <= 300; ++n)
        solidsAndSides.append({ Solid::TruncatedNGonalPyramid, n });
    return solidsAndSides;
}

} // namespace

// Each private slot is a Qt Test case. A slot named X_data fills a table with named columns, and
// QTest runs X once per row, where QFETCH reads each column into a local of the same name and
// type.
class TestRegularPyramids : public QObject {
    Q_OBJECT

private slots:
    // Only the variants whose inputs or first rows have distinct captions get a row here: 0, 2, 3,
    // 6 and 8.
    void regularCaptions_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("firstRows");
        QTest::newRow("0: side and height") << 0 << QStringList { u"Сторона основания"_s, u"Высота пирамиды"_s }
            << QStringList { u"Боковое ребро"_s, u"Угол между боковым ребром и основанием"_s,
                   u"Угол между боковой гранью и основанием"_s };
        QTest::newRow("2: the edge before the height")
            << 2 << QStringList { u"Сторона основания"_s, u"Угол между боковым ребром и основанием"_s }
            << QStringList { u"Боковое ребро"_s, u"Высота пирамиды"_s, u"Угол между боковой гранью и основанием"_s };
        QTest::newRow("3: the edge before the height")
            << 3 << QStringList { u"Сторона основания"_s, u"Угол между боковой гранью и основанием"_s }
            << QStringList { u"Боковое ребро"_s, u"Высота пирамиды"_s, u"Угол между боковым ребром и основанием"_s };
        QTest::newRow("6: height and face angle")
            << 6 << QStringList { u"Высота пирамиды"_s, u"Угол между боковой гранью и основанием"_s }
            << QStringList { u"Сторона основания"_s, u"Боковое ребро"_s, u"Угол между боковым ребром и основанием"_s };
        QTest::newRow("8: edge and face angle")
            << 8 << QStringList { u"Боковое ребро"_s, u"Угол между боковой гранью и основанием"_s }
            << QStringList { u"Сторона основания"_s, u"Высота пирамиды"_s, u"Угол между боковым ребром и основанием"_s };
    }

    // The inputs and rows 0 to 2 follow the variant; rows 3 to 12 stay.
    void regularCaptions()
    {
        QFETCH(int, variant);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, firstRows);
        // The second argument is 0 in every call in this file.
        const SolidCaptions captions = regularPyramidCaptions(variant, 0);
        // The extra parentheses are needed because QCOMPARE is a macro. Without them, the commas
        // inside the braced list would be read as separate macro arguments.
        QCOMPARE((QStringList { captions.inputs[0], captions.inputs[1] }), inputs);
        QCOMPARE((QStringList { captions.rows[0], captions.rows[1], captions.rows[2] }), firstRows);
        QCOMPARE(captions.rows[3], u"Угол при вершине боковой грани"_s);
        QCOMPARE(captions.rows[7], u"Радиус описанного шара"_s);
        QCOMPARE(captions.rows[12], u"Объем"_s);
        // Regular pyramids show rows 0 to 12, so row 13 must carry no caption at all.
        QCOMPARE(captions.rows[13], QString());
        // The four regular pyramids share one captions procedure.
        for (Solid solid : { Solid::TriangularPyramid, Solid::QuadrangularPyramid, Solid::HexagonalPyramid, Solid::NGonalPyramid })
            QVERIFY(solidEntry(solid).captions == &regularPyramidCaptions);
    }

    void regularExamples_data()
    {
        QTest::addColumn<Solid>("solid");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QStringList>("rows");
        // Worked example with side 2 and height 1. The base half-diagonal R is √2, so the edge is
        // √(1 + 2) = √3 = 1,732051. The edge angle is arctan(1/√2) = 35,26439, and the face angle
        // is arctan(1/1) = 45. The circumscribed ball's radius is (h² + R²)/(2h) = 3/2 = 1,5. The
        // base is 4, the four faces total 4·√2 = 5,656854, and the volume is 4·1/3 = 1,333333.
        QTest::newRow("quadrangular, side 2, height 1") << Solid::QuadrangularPyramid << QStringList { u"2"_s, u"1"_s }
            << QStringList { u"1,732051"_s, u"35,26439"_s, u"45"_s, u"70,528779"_s, u"120"_s, u"1,414214"_s,
                   u"0,414214"_s, u"1,5"_s, u"4"_s, u"1,414214"_s, u"5,656854"_s, u"9,656854"_s, u"1,333333"_s };
        // The regular tetrahedron: its faces are equilateral, and the angle
        // between two faces is that between a face and the base.
        QTest::newRow("triangular, the regular tetrahedron") << Solid::TriangularPyramid << QStringList { u"1"_s, u"0,816496580927726"_s }
            << QStringList { u"1"_s, u"54,73561"_s, u"70,528779"_s, u"60"_s, u"70,528779"_s };
    }

    void regularExamples()
    {
        QFETCH(Solid, solid);
        QFETCH(QStringList, given);
        QFETCH(QStringList, rows);
        // Every example uses variant 0, so the given list is always the base side and then the
        // height.
        const SolidsOutcome out = computeSolid(pyramidInput(solid, 0, given));
        QCOMPARE(out.message, QString());
        // Only as many rows as the table lists are compared. The tetrahedron row lists five, so
        // its rows 5 to 12 go unchecked.
        for (int i = 0; i < rows.size(); ++i)
            QCOMPARE(out.rows[i], rows[i]);
        // Row 13 must stay empty on a good run as well as in the captions.
        QCOMPARE(out.rows[13], QString());
        // The mass is only required to be present here; its value is compared in
        // regularVariantsAgree and in the window test.
        QVERIFY(!out.mass.isEmpty());
    }

    // One hexagonal pyramid, side 2 and height 3: its edge is √13, its edge
    // angle arctan(3/2) and its face angle 60°. Every variant shows the three
    // quantities it is not given and the same rows 3 to 12.
    void regularVariantsAgree_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QStringList>("firstRows");
        // For a hexagon R equals the side, so the edge is √(2² + 3²) = √13 = 3,605551. The base
        // apothem is √3, which makes the face angle arctan(3/√3) = 60.
        const QString side = u"2"_s;
        const QString height = u"3"_s;
        const QString edge = u"3,605551"_s;
        const QString edgeAngle = u"56,309932"_s;
        const QString faceAngle = u"60"_s;
        // The given edge and edge angle carry full precision so that the quantities derived from
        // them round back to the same six-decimal texts as variant 0. Rows 3 to 12 are compared as
        // exact strings, so a rounded input could shift a last digit.
        const QString edgeGiven = u"3,60555127546399"_s;
        const QString edgeAngleGiven = u"56,3099324740202"_s;
        // Each firstRows list holds the three quantities the variant is not given, in the order
        // its captions place them in rows 0 to 2.
        QTest::newRow("0 side, height") << 0 << QStringList { side, height } << QStringList { edge, edgeAngle, faceAngle };
        QTest::newRow("1 side, edge") << 1 << QStringList { side, edgeGiven } << QStringList { height, edgeAngle, faceAngle };
        QTest::newRow("2 side, edge angle") << 2 << QStringList { side, edgeAngleGiven }
                                            << QStringList { edge, height, faceAngle };
        QTest::newRow("3 side, face angle") << 3 << QStringList { side, faceAngle } << QStringList { edge, height, edgeAngle };
        QTest::newRow("4 height, edge") << 4 << QStringList { height, edgeGiven } << QStringList { side, edgeAngle, faceAngle };
        QTest::newRow("5 height, edge angle") << 5 << QStringList { height, edgeAngleGiven }
                                              << QStringList { side, edge, faceAngle };
        QTest::newRow("6 height, face angle") << 6 << QStringList { height, faceAngle } << QStringList { side, edge, edgeAngle };
        QTest::newRow("7 edge, edge angle") << 7 << QStringList { edgeGiven, edgeAngleGiven }
                                            << QStringList { side, height, faceAngle };
        QTest::newRow("8 edge, face angle") << 8 << QStringList { edgeGiven, faceAngle } << QStringList { side, height, edgeAngle };
    }

    void regularVariantsAgree()
    {
        QFETCH(int, variant);
        QFETCH(QStringList, given);
        QFETCH(QStringList, firstRows);
        // The reference is variant 0 with side 2 and height 3. Every other variant must reproduce
        // its rows 3 to 12 and its mass text exactly.
        const SolidsOutcome reference = computeSolid(pyramidInput(Solid::HexagonalPyramid, 0, { u"2"_s, u"3"_s }));
        const SolidsOutcome out = computeSolid(pyramidInput(Solid::HexagonalPyramid, variant, given));
        QCOMPARE(out.message, QString());
        QCOMPARE((QStringList { out.rows[0], out.rows[1], out.rows[2] }), firstRows);
        for (int i = 3; i <= 12; ++i)
            QCOMPARE(out.rows[i], reference.rows[i]);
        QCOMPARE(out.mass, reference.mass);
    }

    // The N-gonal pyramid takes N from its list: six sides are the hexagonal
    // pyramid; a list text that is no entry fails without a message.
    void sidesFromTheList()
    {
        SolidsInput in = pyramidInput(Solid::NGonalPyramid, 0, { u"2"_s, u"3"_s });
        // The sides come from choiceText. "6" has to give the very same rows as the hexagonal
        // solid, down to the last digit of every row.
        in.choiceText = u"6"_s;
        const SolidsOutcome nGonal = computeSolid(in);
        const SolidsOutcome hexagonal = computeSolid(pyramidInput(Solid::HexagonalPyramid, 0, { u"2"_s, u"3"_s }));
        QCOMPARE(nGonal.rows, hexagonal.rows);
        in.choiceText = u"5"_s;
        // Row 8 is the base area, which changes with the number of sides. This check rules out the
        // list being ignored.
        QVERIFY(computeSolid(in).rows[8] != hexagonal.rows[8]);
        // Neither "1" nor the empty text is an entry of the sides list. Both must end with every
        // result empty and no message, rather than a refusal.
        for (const QString& shortened : { u"1"_s, QString() }) {
            in.choiceText = shortened;
            const SolidsOutcome out = computeSolid(in);
            verifyEmpty(out);
            QCOMPARE(out.message, QString());
        }
    }

    void regularRefusals_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("focus");
        // Every angle refusal names input 1, the second field, as its focus.
        const QString angle = u"Угол должен быть менее 90°!"_s;
        QTest::newRow("edge angle of 90") << 2 << QStringList { u"2"_s, u"90"_s } << angle << 1;
        QTest::newRow("face angle over 90") << 6 << QStringList { u"3"_s, u"120"_s } << angle << 1;
        QTest::newRow("edge angle of 90 with the edge") << 7 << QStringList { u"3"_s, u"90"_s } << angle << 1;
        // A general failure has focus -1, meaning no field is focused.
        QTest::newRow("zero height: the apothem is 0 divided by 0") << 0 << QStringList { u"2"_s, u"0"_s } << kWrongGiven
                                                                    << -1;
        // For the quadrangular side 2, R = √2 ≈ 1,414, so an edge of 1 cannot reach the base
        // corner.
        QTest::newRow("edge shorter than R") << 1 << QStringList { u"2"_s, u"1"_s } << kWrongGiven << -1;
        // With the edge equal to the height, R would be 0, which is refused even though the side
        // input is not zero.
        QTest::newRow("edge equal to the height") << 4 << QStringList { u"3"_s, u"3"_s } << kWrongGiven << -1;
        QTest::newRow("edge angle of 0") << 2 << QStringList { u"2"_s, u"0"_s } << kWrongGiven << -1;
        QTest::newRow("zero side") << 0 << QStringList { u"0"_s, u"1"_s } << kWrongGiven << -1;
        QTest::newRow("zero edge") << 8 << QStringList { u"0"_s, u"45"_s } << kWrongGiven << -1;
    }

    // A refusal or a failure shows its message and leaves every row and the
    // mass empty.
    void regularRefusals()
    {
        QFETCH(int, variant);
        QFETCH(QStringList, given);
        QFETCH(QString, message);
        QFETCH(int, focus);
        // All these rows run the quadrangular pyramid, so the R values in the row names are those
        // of a square.
        const SolidsOutcome out = computeSolid(pyramidInput(Solid::QuadrangularPyramid, variant, given));
        QCOMPARE(out.message, message);
        QCOMPARE(out.focus, focus);
        verifyEmpty(out);
    }

    void regularAngleJustBelow90()
    {
        // The limit is strict at 90°: 89,9 passes while 90 is refused. With R = √2 the height is
        // √2·tan 89,9° ≈ 810,3. Row 2 of variant 2 is then the face angle, arctan(810,3/1) =
        // 89,929289.
        const SolidsOutcome out = computeSolid(pyramidInput(Solid::QuadrangularPyramid, 2, { u"2"_s, u"89,9"_s }));
        QCOMPARE(out.message, QString());
        QCOMPARE(out.rows[2], u"89,929289"_s);
    }

    void truncatedCaptions_data()
    {
        QTest::addColumn<Solid>("solid");
        QTest::addColumn<QStringList>("tail");
        // Only the hexagonal solid shows two sections, so its volume moves down to row 13.
        QTest::newRow("25 triangular") << Solid::TruncatedTriangularPyramid << QStringList { u"Площадь осевого сечения GCFH"_s, u"Объем"_s };
        QTest::newRow("26 quadrangular") << Solid::TruncatedQuadrangularPyramid << QStringList { u"Площадь осевого сечения ACGE"_s, u"Объем"_s };
        QTest::newRow("27 hexagonal") << Solid::TruncatedHexagonalPyramid
                                      << QStringList { u"Площадь сечения ACKG"_s, u"Площадь осевого сечения BEMH"_s,
                                             u"Объем"_s };
        QTest::newRow("28 N-gonal") << Solid::TruncatedNGonalPyramid << QStringList { u"Площадь сечения ABCD"_s, u"Объем"_s };
    }

    // Rows 11 to the last the solid shows by the solid; rows 0 to 4 by the
    // variant, the same for every solid.
    void truncatedCaptions()
    {
        QFETCH(Solid, solid);
        QFETCH(QStringList, tail);
        const SolidEntry& entry = solidEntry(solid);
        // Variant 4 is checked first, then variant 0 further down, so two layouts of the same
        // solid are covered.
        const SolidCaptions captions = entry.captions(4, 0);
        // The slice runs from row 11 to lastRow inclusive. It therefore checks both the tail
        // captions and where lastRow sits: 12 for solids 25, 26 and 28, and 13 for solid 27.
        QCOMPARE(QStringList(captions.rows.begin() + 11, captions.rows.begin() + entry.lastRow + 1), tail);
        // The double space inside the caption is part of the expected text and is compared
        // exactly.
        QCOMPARE(captions.inputs[2], u"Угол между боковой гранью и  нижним основанием"_s);
        QCOMPARE((QStringList { captions.rows[0], captions.rows[1], captions.rows[2], captions.rows[3], captions.rows[4] }),
            (QStringList { u"Сторона верхнего основания"_s, u"Боковое ребро"_s, u"Радиус описанного шара"_s,
                u"Угол между бок. ребром и  нижн. основ."_s, u"Угол между бок. ребром и ст. нижн. осн."_s }));
        QCOMPARE(captions.rows[5], u"Угол между соседними боков. гранями"_s);
        QCOMPARE(captions.rows[10], u"Площадь полной поверхности"_s);
        // Variant 0 takes both base sides and the edge, so its row 0 is the height that variant 4
        // is given.
        const SolidCaptions first = solidEntry(solid).captions(0, 0);
        QCOMPARE((QStringList { first.inputs[0], first.inputs[1], first.inputs[2] }),
            (QStringList { u"Сторона нижнего основания"_s, u"Сторона верхнего основания"_s, u"Боковое ребро"_s }));
        QCOMPARE((QStringList { first.rows[0], first.rows[1], first.rows[4] }),
            (QStringList { u"Высота"_s, u"Радиус описанного шара"_s, u"Угол между бок. гранью и нижн. основ."_s }));
    }

    void truncatedExamples_data()
    {
        QTest::addColumn<Solid>("solid");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<RowTexts>("rows");
        QTest::addColumn<QString>("volume");
        // The mass of steel (7,85 kg/dm³) worked apart from the frustum's
        // volume h/3·(S1 + S2 + √(S1·S2)) and rounded to 4 decimals.
        QTest::addColumn<QString>("mass");
        // Trace for lower side 10, upper side 6 and height 8. R1 − R2 = 4/√2 = 2,8284, so the edge
        // is √(64 + 8) = 8,4853 and the edge angle is arctan(8/2,8284) = 70,5288. The face angle
        // is arctan(8/2) = 75,9638. The ball centre lies 2 above the lower base, since 50 + z² =
        // 18 + (8 − z)², giving radius √54 = 7,3485. The volume is 8/3·(100 + 36 + 60) = 522,6667.
        QTest::newRow("26: 10, 6, height 8") << Solid::TruncatedQuadrangularPyramid << QStringList { u"10"_s, u"6"_s, u"8"_s }
            << RowTexts { { 0, u"8,4853"_s }, { 1, u"7,3485"_s }, { 2, u"70,5288"_s }, { 3, u"76,367"_s },
                   { 4, u"75,9638"_s }, { 5, u"93,3723"_s }, { 6, u"100"_s }, { 7, u"36"_s }, { 8, u"65,9697"_s },
                   { 9, u"263,8788"_s }, { 10, u"399,8788"_s }, { 11, u"90,5097"_s }, { 12, u"522,6667"_s },
                   { 13, QString() } }
            << u"522,6667"_s << u"0,0041"_s;
        QTest::newRow("25: 10, 4, height 5") << Solid::TruncatedTriangularPyramid << QStringList { u"10"_s, u"4"_s, u"5"_s }
            << RowTexts { { 5, u"70,1666"_s }, { 11, u"30,3109"_s }, { 12, u"112,5833"_s }, { 13, QString() } }
            << u"112,5833"_s << u"0,0009"_s;
        QTest::newRow("27: 10, 4, height 7, two sections") << Solid::TruncatedHexagonalPyramid << QStringList { u"10"_s, u"4"_s, u"7"_s }
            << RowTexts { { 11, u"92,3363"_s }, { 12, u"98"_s }, { 13, u"945,6997"_s } } << u"945,6997"_s << u"0,0074"_s;
        // Solid 28 takes its N of 5 and k of 2 from truncatedInput's defaults. Only the three
        // numbers are given here.
        QTest::newRow("28: N 5, k 2, 12, 3, height 9") << Solid::TruncatedNGonalPyramid << QStringList { u"12"_s, u"3"_s, u"9"_s }
            << RowTexts { { 11, u"112,9276"_s }, { 12, u"975,5107"_s }, { 13, QString() } } << u"975,5107"_s << u"0,0077"_s;
    }

    void truncatedExamples()
    {
        QFETCH(Solid, solid);
        QFETCH(QStringList, given);
        QFETCH(RowTexts, rows);
        QFETCH(QString, volume);
        QFETCH(QString, mass);
        // Every example runs variant 1, whose inputs are the lower side, the upper side and the
        // height.
        const SolidsOutcome out = computeSolid(truncatedInput(solid, 1, given));
        QCOMPARE(out.message, QString());
        for (auto it = rows.cbegin(); it != rows.cend(); ++it)
            QCOMPARE(out.rows[it.key()], it.value());
        // The volume is looked for in any row, because it sits in row 12 or row 13 depending on
        // the solid.
        QVERIFY(std::find(out.rows.cbegin(), out.rows.cend(), volume) != out.rows.cend());
        QCOMPARE(out.mass, mass);
    }

    void truncatedVariantsAgree_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("given");
        // All four rows describe the variant 1 pyramid 10, 6, height 8. The edge is √72 =
        // 8,48528137423857, the edge angle arctan(2√2) and the face angle arctan 4, each given to
        // full precision so that the rows round to the same texts.
        QTest::newRow("0 sides and edge") << 0 << QStringList { u"10"_s, u"6"_s, u"8,48528137423857"_s };
        QTest::newRow("2 lower side, height, edge") << 2 << QStringList { u"10"_s, u"8"_s, u"8,48528137423857"_s };
        QTest::newRow("3 lower side, height, edge angle") << 3 << QStringList { u"10"_s, u"8"_s, u"70,5287793655093"_s };
        QTest::newRow("4 lower side, height, face angle") << 4 << QStringList { u"10"_s, u"8"_s, u"75,9637565320735"_s };
    }

    // The pyramid of variant 1 (10, 6, height 8) reached through the other
    // variants: each row shows what its caption names, as variant 1 shows it.
    void truncatedVariantsAgree()
    {
        QFETCH(int, variant);
        QFETCH(QStringList, given);
        const SolidsOutcome reference = computeSolid(truncatedInput(Solid::TruncatedQuadrangularPyramid, 1, { u"10"_s, u"6"_s, u"8"_s }));
        // The reference rows are keyed by caption, because each variant shows the same quantities
        // in different row positions.
        QMap<QString, QString> expected = rowsByCaption(truncatedPyramidCaptions<Solid::TruncatedQuadrangularPyramid>(1, 0), reference, 12);
        // Variant 1 is given the upper side and the height, so they appear in none of its rows.
        // They are added here for the variants that compute and show them.
        expected.insert(u"Сторона верхнего основания"_s, u"6"_s);
        expected.insert(u"Высота"_s, u"8"_s);
        const SolidsOutcome out = computeSolid(truncatedInput(Solid::TruncatedQuadrangularPyramid, variant, given));
        QCOMPARE(out.message, QString());
        const SolidCaptions captions = truncatedPyramidCaptions<Solid::TruncatedQuadrangularPyramid>(variant, 0);
        for (int i = 0; i <= 12; ++i) {
            // QVERIFY2 prints the caption, so a row whose caption variant 1 never shows is named
            // in the failure.
            QVERIFY2(expected.contains(captions.rows[i]), qPrintable(captions.rows[i]));
            QCOMPARE(out.rows[i], expected.value(captions.rows[i]));
        }
        QCOMPARE(out.mass, reference.mass);
    }

    void truncatedRefusals_data()
    {
        QTest::addColumn<Solid>("solid");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QString>("decimals");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("focus");
        const QString negative = u"при выбранных данных сторона верхнего основания отрицательна!"_s;
        QTest::newRow("0: equal sides") << Solid::TruncatedQuadrangularPyramid << 0 << QStringList { u"6"_s, u"6"_s, u"8"_s } << u"4"_s
            << u"сторона нижнего основания должна быть больше стороны верхнего основания!"_s << 1;
        // The edge must exceed R1 − R2 = 4/√2 = 2,828. The limit in the message keeps three
        // decimals with decimals 0 here and 12 in the next row.
        QTest::newRow("0: edge too short, limit to 3 decimals whatever the decimals")
            << Solid::TruncatedQuadrangularPyramid << 0 << QStringList { u"10"_s, u"6"_s, u"2"_s } << u"0"_s
            << u"боковое ребро \nдолжна быть более 2,828!"_s << 2;
        QTest::newRow("0: edge too short, 12 decimals") << Solid::TruncatedQuadrangularPyramid << 0 << QStringList { u"10"_s, u"6"_s, u"2"_s }
                                                        << u"12"_s << u"боковое ребро \nдолжна быть более 2,828!"_s << 2;
        // (10^16 - 5) / (2 sin(π/4)) with the program's π, 3,14159265358979:
        // 7071067811865477, to 15 digits.
        QTest::newRow("0: a limit past 1e15 in plain digits")
            << Solid::TruncatedQuadrangularPyramid << 0 << QStringList { u"10000000000000000"_s, u"5"_s, u"5"_s } << u"4"_s
            << u"боковое ребро \nдолжна быть более 7071067811865480!"_s << 2;
        QTest::newRow("1: upper side longer") << Solid::TruncatedTriangularPyramid << 1 << QStringList { u"6"_s, u"10"_s, u"8"_s } << u"4"_s
            << u"сторона нижнего основания не может быть меньше стороны верхнего основания!"_s << 1;
        QTest::newRow("2: height over the edge") << Solid::TruncatedHexagonalPyramid << 2 << QStringList { u"10"_s, u"9"_s, u"8"_s } << u"4"_s
                                                 << u"высота должна быть не более бокового ребра!"_s << 1;
        // Lower side 10, height 1 and edge 10 give R1 − R2 = √(100 − 1) = 9,95. That is more than
        // R1 = 7,07, so the upper side would come out negative.
        QTest::newRow("2: upper side negative") << Solid::TruncatedQuadrangularPyramid << 2 << QStringList { u"10"_s, u"1"_s, u"10"_s } << u"4"_s
                                                << negative << 1;
        QTest::newRow("3: edge angle over 90") << Solid::TruncatedQuadrangularPyramid << 3 << QStringList { u"10"_s, u"8"_s, u"90,5"_s } << u"4"_s
            << u"угол между боковым ребром и  нижним основанием должен быть не более 90°!"_s << 2;
        // An edge angle of 10° with height 8 gives R1 − R2 = 8/tan 10° ≈ 45,4, far beyond R1 =
        // 7,07.
        QTest::newRow("3: upper side negative") << Solid::TruncatedQuadrangularPyramid << 3 << QStringList { u"10"_s, u"8"_s, u"10"_s } << u"4"_s
                                                << negative << 1;
        QTest::newRow("4: face angle over 90") << Solid::TruncatedQuadrangularPyramid << 4 << QStringList { u"10"_s, u"8"_s, u"91"_s } << u"4"_s
            << u"угол между боковой гранью и  нижним основанием должен быть не более 90°!"_s << 2;
        // Here the N-gonal solid has its default five sides. The face angle of 10° needs an
        // apothem difference of 8/tan 10° ≈ 45,4, while the lower apothem is only 10/(2·tan 36°) ≈
        // 6,88.
        QTest::newRow("4: upper side negative") << Solid::TruncatedNGonalPyramid << 4 << QStringList { u"10"_s, u"8"_s, u"10"_s } << u"4"_s
                                                << negative << 1;
    }

    void truncatedRefusals()
    {
        QFETCH(Solid, solid);
        QFETCH(int, variant);
        QFETCH(QStringList, given);
        QFETCH(QString, decimals);
        QFETCH(QString, message);
        QFETCH(int, focus);
        SolidsInput in = truncatedInput(solid, variant, given);
        // decimalsText is replaced after truncatedInput, so only the limit in the edge refusal can
        // show the effect of the decimals.
        in.decimalsText = decimals;
        const SolidsOutcome out = computeSolid(in);
        // The messages carry a line break before "должна". Breaks are normalized first so that the
        // expected "\n" matches whatever break the message uses.
        QCOMPARE(normalizeLineBreaks(out.message), message);
        QCOMPARE(out.focus, focus);
        verifyEmpty(out);
    }

    void truncatedSilentFailures_data()
    {
        QTest::addColumn<Solid>("solid");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("given");
        // None of these inputs meets a refusal. Each is on the inclusive side of a "не более"
        // check or outside every check, and the run must still end with no message and nothing
        // shown.
        QTest::newRow("1: equal sides divide by R1 - R2 = 0") << Solid::TruncatedQuadrangularPyramid << 1 << QStringList { u"10"_s, u"10"_s, u"8"_s };
        QTest::newRow("2: height equal to the edge") << Solid::TruncatedQuadrangularPyramid << 2 << QStringList { u"10"_s, u"8"_s, u"8"_s };
        QTest::newRow("3: edge angle of 0") << Solid::TruncatedQuadrangularPyramid << 3 << QStringList { u"10"_s, u"8"_s, u"0"_s };
        QTest::newRow("4: face angle of 0") << Solid::TruncatedTriangularPyramid << 4 << QStringList { u"10"_s, u"8"_s, u"0"_s };
    }

    // A run that cannot be computed ends without a message, every row and
    // the mass empty.
    void truncatedSilentFailures()
    {
        QFETCH(Solid, solid);
        QFETCH(int, variant);
        QFETCH(QStringList, given);
        const SolidsOutcome out = computeSolid(truncatedInput(solid, variant, given));
        QCOMPARE(out.message, QString());
        verifyEmpty(out);
    }

    // The limits of the angles pass: 90° is a prism's edge or face.
    void truncatedRightAngles_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("angleRow");
        // The angle the variant is given is not a shown row, so the test reads the other angle.
        // Variant 3 shows the face angle in row 4, and variant 4 shows the edge angle in row 3.
        QTest::newRow("edge angle 90") << 3 << 4;
        QTest::newRow("face angle 90") << 4 << 3;
    }

    void truncatedRightAngles()
    {
        QFETCH(int, variant);
        QFETCH(int, angleRow);
        // At 90° the upper side equals the lower one, 10, and the volume is 10·10·8 = 800.
        const SolidsOutcome out = computeSolid(truncatedInput(Solid::TruncatedQuadrangularPyramid, variant, { u"10"_s, u"8"_s, u"90"_s }));
        QCOMPARE(out.message, QString());
        QCOMPARE(out.rows[0], u"10"_s);
        QCOMPARE(out.rows[angleRow], u"90"_s);
        QCOMPARE(out.rows[12], u"800"_s);
    }

    // An angle of exactly 90° makes the truncated pyramid the upright one, a
    // prism: for every number of sides, every row shown, the upper base the
    // lower one, the edge the height, and the angles of the edges and faces
    // with the base and of an edge with a base side 90.
    void truncatedUprightAtRightAngle_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("given");
        // Given lower side 100 and height 1 makes the upright solid very flat. The A 10, H 5 rows
        // try a taller one.
        QTest::newRow("edge angle, A 100, H 1") << 3 << QStringList { u"100"_s, u"1"_s, u"90"_s };
        QTest::newRow("face angle, A 100, H 1") << 4 << QStringList { u"100"_s, u"1"_s, u"90"_s };
        QTest::newRow("edge angle, A 10, H 5") << 3 << QStringList { u"10"_s, u"5"_s, u"90"_s };
        QTest::newRow("face angle, A 10, H 5") << 4 << QStringList { u"10"_s, u"5"_s, u"90"_s };
    }
    void truncatedUprightAtRightAngle()
    {
        QFETCH(int, variant);
        QFETCH(QStringList, given);
        // Faults are gathered over all 299 pairs instead of stopping at the first, so one failure
        // reports how many pairs fail.
        const QList<std::pair<Solid, int>> solidsAndSides = truncatedBySides();
        QStringList faults;
        for (const auto& [solid, n] : solidsAndSides) {
            const SolidEntry& entry = solidEntry(solid);
            const SolidsOutcome out = computeSolid(truncatedInput(solid, variant, given, QString::number(n)));
            // Rows are keyed by caption, so the same expected map works for variants 3 and 4 even
            // though their rows are ordered differently.
            const QMap<QString, QString> rows = rowsByCaption(entry.captions(variant, 0), out, entry.lastRow);
            QStringList wrong;
            // A pair counts as wrong if there is any message, any empty shown row, or an empty
            // mass.
            if (!out.message.isEmpty() || rows.values().contains(QString()) || out.mass.isEmpty())
                wrong << u"message \"%1\", rows %2"_s.arg(out.message, rowsText(out));
            // The angle of the variant's row: of the faces where the edges'
            // is given, and the other way round.
            const QString otherAngle = variant == 3 ? u"Угол между бок. гранью и нижн. основ."_s
                                                    : u"Угол между бок. ребром и  нижн. основ."_s;
            // The upright expectations: the upper side is the given lower side, the edge is the
            // given height, and the upper area equals the lower area read from the same run. The
            // edge-to-base-side angle and the other base angle are both 90.
            const QMap<QString, QString> expected {
                { u"Сторона верхнего основания"_s, given[0] },
                { u"Боковое ребро"_s, given[1] },
                { u"Площадь верхнего основания"_s, rows.value(u"Площадь нижнего основания"_s) },
                { u"Угол между бок. ребром и ст. нижн. осн."_s, u"90"_s },
                { otherAngle, u"90"_s },
            };
            for (auto it = expected.begin(); it != expected.end(); ++it) {
                if (rows.value(it.key()) != it.value())
                    wrong << u"%1 %2"_s.arg(it.key(), rows.value(it.key()));
            }
            if (!wrong.isEmpty())
                faults << u"solid %1, N %2: %3"_s.arg(number(solid)).arg(n).arg(wrong.join(u", "_s));
        }
        // At most 12 fault lines are printed, after the count of failing pairs out of all pairs.
        QVERIFY2(faults.isEmpty(),
            qPrintable(
                u"%1 of %2 fail\n"_s.arg(faults.size()).arg(solidsAndSides.size()) + faults.mid(0, 12).join(u'\n')));
    }

    // An angle a hair below 90° leaves an upper base a hair smaller: every
    // row shown, none negative, for every number of sides.
    void truncatedJustBelowRightAngle_data()
    {
        QTest::addColumn<int>("variant");
        QTest::newRow("edge angle") << 3;
        QTest::newRow("face angle") << 4;
    }
    void truncatedJustBelowRightAngle()
    {
        QFETCH(int, variant);
        QStringList faults;
        for (const auto& [solid, n] : truncatedBySides()) {
            const SolidsOutcome out = computeSolid(
                truncatedInput(solid, variant, { u"100"_s, u"1"_s, u"89,9999999999999"_s }, QString::number(n)));
            const QStringList rows(out.rows.begin(), out.rows.begin() + solidEntry(solid).lastRow + 1);
            // Any '-' in the rows' text counts as a fault, which catches a negative shown as "-0"
            // as well.
            if (!out.message.isEmpty() || rows.contains(QString()) || rowsText(out).contains(u'-'))
                faults << u"solid %1, N %2: \"%3\" %4"_s.arg(number(solid)).arg(n).arg(out.message, rowsText(out));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 12).join(u'\n')));
    }

    // An upper side of 0 is the complete pyramid.
    void truncatedToTheApex()
    {
        // Variant 1 with lower side 10, upper side 0 and height 6. The upper base area, row 7, is
        // 0 and the volume is 100·6/3 = 200.
        const SolidsOutcome out = computeSolid(truncatedInput(Solid::TruncatedQuadrangularPyramid, 1, { u"10"_s, u"0"_s, u"6"_s }));
        QCOMPARE(out.message, QString());
        QCOMPARE(out.rows[7], u"0"_s);
        QCOMPARE(out.rows[12], u"200"_s);
        const SolidsOutcome pyramid = computeSolid(pyramidInput(Solid::QuadrangularPyramid, 0, { u"10"_s, u"6"_s }, u"4"_s));
        // Both row 0s are the edge: √(36 + 50) = √86 for the truncated solid and for the complete
        // pyramid with side 10 and height 6.
        QCOMPARE(out.rows[0], pyramid.rows[0]);
        // The truncated solid's row 9 and the pyramid's row 10 both hold the lateral surface, so
        // the index differs by one.
        QCOMPARE(out.rows[9], pyramid.rows[10]);
    }

    void sectionSpansMirror_data()
    {
        QTest::addColumn<QString>("sides");
        QTest::addColumn<QString>("faces");
        QTest::addColumn<QString>("mirrored");
        QTest::newRow("5 sides, 2 and 3") << u"5"_s << u"2"_s << u"3"_s;
        QTest::newRow("9 sides, 2 and 7") << u"9"_s << u"2"_s << u"7"_s;
        QTest::newRow("300 sides, 100 and 200") << u"300"_s << u"100"_s << u"200"_s;
    }

    // k faces on one side of the section are N - k on the other.
    void sectionSpansMirror()
    {
        QFETCH(QString, sides);
        QFETCH(QString, faces);
        QFETCH(QString, mirrored);
        const QStringList given { u"12"_s, u"3"_s, u"9"_s };
        // The given values are those of the solid 28 example, with N and k varied through
        // truncatedInput's last two arguments.
        const SolidsOutcome one = computeSolid(truncatedInput(Solid::TruncatedNGonalPyramid, 1, given, sides, faces));
        const SolidsOutcome other = computeSolid(truncatedInput(Solid::TruncatedNGonalPyramid, 1, given, sides, mirrored));
        // The non-empty check keeps two empty, failed runs from passing as equal.
        QVERIFY(!one.rows[11].isEmpty());
        QCOMPARE(one.rows[11], other.rows[11]);
        QCOMPARE(one.rows[12], other.rows[12]);
    }

    // The hexagonal solid's sections are those of the N-gonal one with six
    // sides, two and three faces apart.
    void hexagonalSectionsByChords()
    {
        const QStringList given { u"10"_s, u"4"_s, u"7"_s };
        const SolidsOutcome hexagonal = computeSolid(truncatedInput(Solid::TruncatedHexagonalPyramid, 1, given));
        // Six sides are not offered; the solver itself takes any N.
        SolverInput solver;
        solver.solid = Solid::TruncatedNGonalPyramid;
        solver.variant = 1;
        solver.choiceNumber = 6;
        for (int i = 0; i < 3; ++i)
            solver.given[i] = parseNumber(given[i]).value();
        for (int k : { 2, 3 }) {
            solver.faces = k;
            // A fresh context is built for each k, so nothing from the k = 2 run carries over into
            // the k = 3 run.
            SolidContext context(solver);
            solveTruncatedPyramid(context);
            // With k = 2 the N-gonal section must match the hexagonal row 11 (ACKG), and with k =
            // 3 it must match row 12 (BEMH). The value is formatted to 4 decimals like the
            // window's text.
            QCOMPARE(formatPlain(context.out().rows[11]->value, 4), hexagonal.rows[9 + k]);
        }
    }
};

LARBEN_TEST_MAIN(TestRegularPyramids)
#include "test_regular_pyramids.moc"
