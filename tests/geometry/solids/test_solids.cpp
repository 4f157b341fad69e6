/*
 * Qt Test suite that checks the solids catalogue and its calculator from outside. It covers the
 * menu tree from solidsMenu and each solid's SolidEntry: input and row counts, variant and choice
 * lists, solver, captions and picture. It also covers the switch between the А and Б forms,
 * computeSolid on the ball, on failing and refused runs and on densities, and checkGiven on typed
 * text. Each _data slot fills rows that its paired slot fetches. The broad sweeps build runs with
 * computingRun and limitRuns and gather every mismatch into one list, so a single QVERIFY2 reports
 * all faults of a solid together.
 */
#include "geometry/solids/solids.h"
#include "geometry/solids/solids_catalogue.h"
#include "tests/geometry/solids/solid_runs.h"
#include "tests/geometry/solids/solid_test_types.h"
#include "tests/support/test_core.h"

#include <QSet>
#include <algorithm>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Builds a Ball run with one typed value in the first box, three decimals by default, degrees and
// a listed material, so the mass row is computed too; tests then change one field to provoke a
// single outcome.
SolidsInput ballInput(int variant, const QString& given, const QString& decimals = u"3"_s)
{
    SolidsInput in;
    // solidNo holds the catalogue number rather than the enum, which lets failedRuns_data set a
    // number no solid has (99).
    in.solidNo = number(Solid::Ball);
    in.variant = variant;
    // Only the first box is filled: the ball's lastInput is 0 in layout_data, and variant decides
    // whether this value is the radius, the area or the volume (0, 1, 2 in ball_data).
    in.given[0] = given;
    in.decimalsText = decimals;
    in.angleUnit = AngleUnit::Degrees;
    in.material = u"Сталь конструкционная"_s;
    return in;
}

// Linear search of the menu by each item's Latin-1 name. The first match wins, and null comes back
// when no name matches, so callers must check before dereferencing.
const SolidMenuItem* menuItem(const QString& name)
{
    for (const SolidMenuItem& item : solidsMenu()) {
        if (QString::fromLatin1(item.name) == name)
            return &item;
    }
    return nullptr;
}

// One row of a test's data for each solid the window offers, named by its
// number.
void addOfferedSolidRows()
{
    // Row names are the solids' catalogue numbers, so a failing row names the solid by number.
    QTest::addColumn<Solid>("solid");
    for (Solid solid : offeredSolids())
        QTest::newRow(QByteArray::number(number(solid)).constData()) << solid;
}
} // namespace

// Slots come in name_data/name pairs: QtTest runs each test slot once per row its data slot adds,
// and QFETCH reads that row's columns by name.
class TestSolids : public QObject {
    Q_OBJECT

private slots:
    // Several names share one solid (pir_3 and pir_b_1, par_pr and priz_pryam, pir_n, pir_b_8 and
    // Piramid37), so the 48 rows here are all 48 leaves that menuShape counts, though fewer solids
    // are distinct.
    void menuLeaves_data()
    {
        // The menu items by their given names, on purpose: each name stays
        // with the solid it has always chosen.
        QTest::addColumn<QString>("name");
        QTest::addColumn<Solid>("solid");
        QTest::newRow("par_pr") << u"par_pr"_s << Solid::RectangularBox;
        QTest::newRow("par_n") << u"par_n"_s << Solid::ObliqueBox;
        QTest::newRow("pir_3") << u"pir_3"_s << Solid::TriangularPyramid;
        QTest::newRow("pir_4") << u"pir_4"_s << Solid::QuadrangularPyramid;
        QTest::newRow("pir_6") << u"pir_6"_s << Solid::HexagonalPyramid;
        QTest::newRow("pir_n") << u"pir_n"_s << Solid::NGonalPyramid;
        QTest::newRow("piram_u3") << u"piram_u3"_s << Solid::TruncatedTriangularPyramid;
        QTest::newRow("pihfv_u4") << u"pihfv_u4"_s << Solid::TruncatedQuadrangularPyramid;
        QTest::newRow("piram_u6") << u"piram_u6"_s << Solid::TruncatedHexagonalPyramid;
        QTest::newRow("Piram_uN") << u"Piram_uN"_s << Solid::TruncatedNGonalPyramid;
        QTest::newRow("pir_b_1") << u"pir_b_1"_s << Solid::TriangularPyramid;
        QTest::newRow("pir_b_2") << u"pir_b_2"_s << Solid::EqualEdgeIsoscelesTrianglePyramid;
        QTest::newRow("pir_b_3") << u"pir_b_3"_s << Solid::EqualEdgeRightTrianglePyramid;
        QTest::newRow("pir_b_4") << u"pir_b_4"_s << Solid::EqualEdgeTrianglePyramid;
        QTest::newRow("pir_b_6") << u"pir_b_6"_s << Solid::QuadrangularPyramid;
        QTest::newRow("pir_b_5") << u"pir_b_5"_s << Solid::EqualEdgeRectanglePyramid;
        QTest::newRow("pir_b_7") << u"pir_b_7"_s << Solid::EqualEdgeTrapezoidPyramid;
        QTest::newRow("pir_b_8") << u"pir_b_8"_s << Solid::NGonalPyramid;
        QTest::newRow("Piramid34") << u"Piramid34"_s << Solid::EqualAngleTrianglePyramid;
        QTest::newRow("Piramid35") << u"Piramid35"_s << Solid::QuadrangularPyramid;
        QTest::newRow("Piramid36") << u"Piramid36"_s << Solid::EqualAngleRhombusPyramid;
        QTest::newRow("Piramid37") << u"Piramid37"_s << Solid::NGonalPyramid;
        QTest::newRow("Piramid41") << u"Piramid41"_s << Solid::AcuteVertexPyramid;
        QTest::newRow("Riram_o_3b") << u"Riram_o_3b"_s << Solid::RightVertexPyramid;
        QTest::newRow("Piramid42") << u"Piramid42"_s << Solid::RectanglePyramid;
        QTest::newRow("pr_3") << u"pr_3"_s << Solid::TriangularPrism;
        QTest::newRow("pr_4") << u"pr_4"_s << Solid::QuadrangularPrism;
        QTest::newRow("pr_6") << u"pr_6"_s << Solid::HexagonalPrism;
        QTest::newRow("pr_n") << u"pr_n"_s << Solid::NGonalPrism;
        QTest::newRow("priz_o3") << u"priz_o3"_s << Solid::TrianglePrism;
        QTest::newRow("priz_pryam") << u"priz_pryam"_s << Solid::RectangularBox;
        QTest::newRow("priz_paral") << u"priz_paral"_s << Solid::ParallelogramPrism;
        QTest::newRow("priz_trap") << u"priz_trap"_s << Solid::TrapezoidPrism;
        QTest::newRow("mn_1") << u"mn_1"_s << Solid::Tetrahedron;
        QTest::newRow("mn_2") << u"mn_2"_s << Solid::Cube;
        QTest::newRow("mn_3") << u"mn_3"_s << Solid::Octahedron;
        QTest::newRow("mn_4") << u"mn_4"_s << Solid::Dodecahedron;
        QTest::newRow("mn_5") << u"mn_5"_s << Solid::Icosahedron;
        QTest::newRow("wr_1") << u"wr_1"_s << Solid::Fillet;
        QTest::newRow("pro_1") << u"pro_1"_s << Solid::Sprocket;
        QTest::newRow("wr_2") << u"wr_2"_s << Solid::Cone;
        QTest::newRow("wr_3") << u"wr_3"_s << Solid::TruncatedCone;
        QTest::newRow("wr_4") << u"wr_4"_s << Solid::Torus;
        QTest::newRow("wr_5") << u"wr_5"_s << Solid::Cylinder;
        QTest::newRow("wr_6") << u"wr_6"_s << Solid::Ball;
        QTest::newRow("wr_7") << u"wr_7"_s << Solid::BallSegmentA;
        QTest::newRow("wr_8") << u"wr_8"_s << Solid::BallSector;
        QTest::newRow("wr_9") << u"wr_9"_s << Solid::BallLayerA;
    }

    // Every leaf of the menu chooses its solid, and that solid is in the
    // catalogue.
    void menuLeaves()
    {
        QFETCH(QString, name);
        QFETCH(Solid, solid);
        // QVERIFY(item) ends the row on an unknown name before item is dereferenced.
        const SolidMenuItem* item = menuItem(name);
        QVERIFY(item);
        // Only leaves carry a solid; an item without one is a submenu (see menuShape).
        QVERIFY(item->solid);
        QCOMPARE(*item->solid, solid);
        // The number overload is the one computeSolid reaches through solidNo, so the leaf's solid
        // must be findable that way.
        QVERIFY(solidEntry(number(solid)));
        QVERIFY(!QString::fromUtf16(item->title).isEmpty());
    }

    // The menu is a flat list in which each item names its parent. Top-level items have an empty
    // parent, which is why the set starts with an empty string. A submenu's name joins the set
    // when it is met, so a child listed before its parent fails the check.
    void menuShape()
    {
        int leaves = 0;
        QSet<QString> menus { QString() };
        for (const SolidMenuItem& item : solidsMenu()) {
            // A parent stands before its items.
            QVERIFY2(menus.contains(QString::fromLatin1(item.parent)), item.name);
            if (!item.solid)
                menus << QString::fromLatin1(item.name);
            else
                ++leaves;
        }
        // 48 leaves, the same count as the rows of menuLeaves_data.
        QCOMPARE(leaves, 48);
    }

    void titles_data()
    {
        // The items by their given names, as in menuLeaves.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        // Titles are compared exactly, so the trailing blank in the Piramid42 title must stay.
        QTest::newRow("equal edges on a square") << u"pir_b_6"_s << u"Пирамида с равными боковыми сторонами в основании квадрат"_s;
        QTest::newRow("cube") << u"mn_2"_s << u"Куб"_s;
        QTest::newRow("right prism on a rectangle") << u"priz_pryam"_s << u"Прямая призма в основании прямоугольник"_s;
        QTest::newRow("truncated cone") << u"wr_3"_s << u"Усеченный конус"_s;
        QTest::newRow("regular triangular pyramid") << u"pir_3"_s << u"Правильная треугольная пирамида"_s;
        QTest::newRow("trailing blank kept") << u"Piramid42"_s
            << u"Пирамида, в основании которой прямоугольник, а высота пирамиды проходит через одну из вершин этого прямоугольника "_s;
    }

    void titles()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        // Dereferences without a null check; this relies on the names existing, which menuLeaves
        // verifies.
        QCOMPARE(QString::fromUtf16(menuItem(name)->title), title);
    }

    // lastInput and lastRow are indices of the last input box and the last result row. Ball has 0
    // and 1: one input and two rows, which is why ball() expects rows[2] to be empty. Row names
    // give the catalogue numbering, with the Б forms at 107 and 119 beside 7 and 19, sharing their
    // layout.
    void layout_data()
    {
        QTest::addColumn<Solid>("solid");
        QTest::addColumn<int>("lastInput");
        QTest::addColumn<int>("lastRow");
        QTest::newRow("0 regular triangular pyramid") << Solid::TriangularPyramid << 1 << 12;
        QTest::newRow("1 regular quadrilateral pyramid") << Solid::QuadrangularPyramid << 1 << 12;
        QTest::newRow("2 regular hexagonal pyramid") << Solid::HexagonalPyramid << 1 << 12;
        QTest::newRow("3 regular N-gonal pyramid") << Solid::NGonalPyramid << 1 << 12;
        QTest::newRow("4 cube") << Solid::Cube << 0 << 6;
        QTest::newRow("5 cone") << Solid::Cone << 1 << 9;
        QTest::newRow("6 ball") << Solid::Ball << 0 << 1;
        QTest::newRow("7 ball segment, variants А and Б") << Solid::BallSegmentA << 1 << 6;
        QTest::newRow("107 ball segment, variants А and Б") << Solid::BallSegmentB << 1 << 6;
        QTest::newRow("8 regular triangular prism") << Solid::TriangularPrism << 1 << 8;
        QTest::newRow("9 regular hexagonal prism") << Solid::HexagonalPrism << 1 << 12;
        QTest::newRow("10 cylinder") << Solid::Cylinder << 1 << 7;
        QTest::newRow("11 rectangular parallelepiped") << Solid::RectangularBox << 2 << 13;
        QTest::newRow("12 tetrahedron") << Solid::Tetrahedron << 0 << 8;
        QTest::newRow("13 octahedron") << Solid::Octahedron << 0 << 7;
        QTest::newRow("14 dodecahedron") << Solid::Dodecahedron << 0 << 6;
        QTest::newRow("15 icosahedron") << Solid::Icosahedron << 0 << 6;
        QTest::newRow("16 regular quadrilateral prism") << Solid::QuadrangularPrism << 1 << 12;
        QTest::newRow("17 truncated cone") << Solid::TruncatedCone << 2 << 8;
        QTest::newRow("18 oblique parallelepiped") << Solid::ObliqueBox << 5 << 13;
        QTest::newRow("19 ball layer, variants А and Б") << Solid::BallLayerA << 2 << 5;
        QTest::newRow("119 ball layer, variants А and Б") << Solid::BallLayerB << 2 << 5;
        QTest::newRow("20 ball sector") << Solid::BallSector << 1 << 5;
        QTest::newRow("21 conical sprocket") << Solid::Sprocket << 3 << 9;
        QTest::newRow("22 torus") << Solid::Torus << 1 << 3;
        QTest::newRow("23 regular N-gonal prism") << Solid::NGonalPrism << 1 << 10;
        QTest::newRow("24 fillet") << Solid::Fillet << 2 << 6;
        QTest::newRow("25 regular truncated triangular pyramid") << Solid::TruncatedTriangularPyramid << 2 << 12;
        QTest::newRow("26 regular truncated quadrilateral pyramid") << Solid::TruncatedQuadrangularPyramid << 2 << 12;
        QTest::newRow("27 regular truncated hexagonal pyramid") << Solid::TruncatedHexagonalPyramid << 2 << 13;
        QTest::newRow("28 regular truncated N-gonal pyramid") << Solid::TruncatedNGonalPyramid << 2 << 12;
        QTest::newRow("29 equal-edge pyramid on a rectangle") << Solid::EqualEdgeRectanglePyramid << 2 << 13;
        QTest::newRow("30 equal-edge pyramid on a right triangle") << Solid::EqualEdgeRightTrianglePyramid << 2 << 13;
        QTest::newRow("31 equal-edge pyramid on an isosceles triangle") << Solid::EqualEdgeIsoscelesTrianglePyramid << 2 << 13;
        QTest::newRow("32 equal-edge pyramid on an arbitrary triangle") << Solid::EqualEdgeTrianglePyramid << 3 << 13;
        QTest::newRow("33 equal-edge pyramid on an isosceles trapezoid") << Solid::EqualEdgeTrapezoidPyramid << 3 << 13;
        QTest::newRow("34 right prism on a triangle") << Solid::TrianglePrism << 3 << 12;
        QTest::newRow("35 right prism on a parallelogram") << Solid::ParallelogramPrism << 3 << 8;
        QTest::newRow("36 right prism on a trapezoid") << Solid::TrapezoidPrism << 4 << 10;
        QTest::newRow("37 pyramid on a right triangle, height through an acute-angle vertex") << Solid::AcuteVertexPyramid << 2 << 13;
        QTest::newRow("38 pyramid on a right triangle, height through the right-angle vertex") << Solid::RightVertexPyramid << 2 << 13;
        QTest::newRow("39 pyramid on a rectangle, height through a vertex") << Solid::RectanglePyramid << 2 << 9;
        QTest::newRow("40 equal-angle pyramid on a triangle") << Solid::EqualAngleTrianglePyramid << 3 << 13;
        QTest::newRow("41 equal-angle pyramid on a rhombus") << Solid::EqualAngleRhombusPyramid << 2 << 10;
    }

    void layout()
    {
        QFETCH(Solid, solid);
        QFETCH(int, lastInput);
        QFETCH(int, lastRow);
        const SolidEntry* entry = &solidEntry(solid);
        QVERIFY(entry);
        QCOMPARE(entry->lastInput, lastInput);
        QCOMPARE(entry->lastRow, lastRow);
    }

    // Counts and the first and last variant titles, compared verbatim with their doubled and
    // trailing blanks. The torus has a single variant, so its first and last titles are the same
    // text.
    void variants_data()
    {
        QTest::addColumn<Solid>("solid");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("regular N-gonal pyramid") << Solid::NGonalPyramid << 9 << u"Сторона основания и высота пирамиды"_s
                                                 << u"Боковое ребро и угол между боковой гранью и основанием"_s;
        QTest::newRow("cube") << Solid::Cube << 8 << u"Ребро куба"_s << u"Радиус описанного шара"_s;
        QTest::newRow("ball") << Solid::Ball << 3 << u"Радиус шара"_s << u"Объем шара"_s;
        QTest::newRow("ball segment Б") << Solid::BallSegmentB << 3 << u"Радиус шара и расстояние от центра до плоскости сечения "_s
                                        << u"Радиус сечения и высота сегмента шара"_s;
        QTest::newRow("oblique box, doubled blank") << Solid::ObliqueBox << 2
            << u"3 ребра, угол в основании, углы между бок. ребром  и 2 смежными ребрами"_s
            << u"Боков. ребра, высота, угол в основ., углы между основ. и боковыми гранями"_s;
        QTest::newRow("ball layer Б") << Solid::BallLayerB << 3 << u"Радиус шара, хорда ''a'', высота слоя"_s
                                      << u"Хорда ''a'', хорда ''b'', высота слоя"_s;
        QTest::newRow("torus") << Solid::Torus << 1 << u"Диаметр ''D'' и диаметр ''d''"_s << u"Диаметр ''D'' и диаметр ''d''"_s;
        QTest::newRow("truncated pyramid, trailing blank") << Solid::TruncatedNGonalPyramid << 5 << u"Стороны оснований и боковое ребро"_s
            << u"Сторона нижнего основания, высота, угол между бок. гранью и нижним основ. "_s;
        QTest::newRow("equal edges, right triangle") << Solid::EqualEdgeRightTrianglePyramid << 6 << u"Катеты основания и боковое ребро"_s
            << u"Катет и гипотенуза основания и угол между боковым ребром и плоск. основания"_s;
        QTest::newRow("equal angles, rhombus") << Solid::EqualAngleRhombusPyramid << 4 << u"Сторона, угол основания и высота пирамиды"_s
            << u"Диагонали основания  и угол между боковой гранью и основанием"_s;
    }

    void variants()
    {
        QFETCH(Solid, solid);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        const SolidEntry* entry = &solidEntry(solid);
        // variants is a sequence of UTF-16 titles; its size is the number of variants a run may
        // name, the bound unlistedVariantStopsTheRun crosses.
        QCOMPARE(static_cast<int>(entry->variants.size()), count);
        QCOMPARE(QString::fromUtf16(entry->variants.front()), first);
        QCOMPARE(QString::fromUtf16(entry->variants.back()), last);
    }

    // Numeric lists run inclusively. Pyramid sides go from 5 to 200, which is 200 − 5 + 1 = 196
    // entries. Sprocket teeth go from 3 to 300, giving 298, and prism sides from 5 to 300, giving
    // 296. The other lists hold variants or result sets.
    void choices_data()
    {
        QTest::addColumn<Solid>("solid");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("pyramid sides") << Solid::NGonalPyramid << 196 << u"5"_s << u"200"_s;
        QTest::newRow("teeth") << Solid::Sprocket << 298 << u"3"_s << u"300"_s;
        QTest::newRow("prism sides") << Solid::NGonalPrism << 296 << u"5"_s << u"300"_s;
        QTest::newRow("variants") << Solid::BallLayerA << 2 << u"Вариант А"_s << u"Вариант Б"_s;
        QTest::newRow("prism result sets") << Solid::TrapezoidPrism << 2 << u"Результат без углов и диагоналей"_s
                                           << u"Углы и диагонали в  призме"_s;
        QTest::newRow("parallelepiped result sets") << Solid::ObliqueBox << 3 << u"Результат без площадей и диагоналей"_s
                                                    << u"Диагонали в параллелепипеде"_s;
    }

    void choices()
    {
        QFETCH(Solid, solid);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        // choice is dereferenced unchecked, so every solid in these rows must carry a choice list.
        const QStringList entries = choiceEntries(*solidEntry(solid).choice);
        QCOMPARE(entries.size(), count);
        QCOMPARE(entries.front(), first);
        QCOMPARE(entries.back(), last);
    }

    void faces()
    {
        // Only these two counts are pinned: the list for 6 is the list for 5 plus "4".
        QCOMPARE(faceEntries(5), (QStringList { u"2"_s, u"3"_s }));
        QCOMPARE(faceEntries(6), (QStringList { u"2"_s, u"3"_s, u"4"_s }));
    }

    // Choice 1 turns a ball segment or layer into its Б form and 0 back to the А form. Б stays Б
    // on 1, and other solids ignore the choice, so solidOfChoice(solid, 1) is the solid itself for
    // them.
    void variantSwitch_data()
    {
        QTest::addColumn<Solid>("solid");
        QTest::addColumn<int>("choice");
        QTest::addColumn<Solid>("result");
        QTest::newRow("segment Б") << Solid::BallSegmentA << 1 << Solid::BallSegmentB;
        QTest::newRow("segment back to А") << Solid::BallSegmentB << 0 << Solid::BallSegmentA;
        QTest::newRow("layer Б") << Solid::BallLayerA << 1 << Solid::BallLayerB;
        QTest::newRow("layer stays Б") << Solid::BallLayerB << 1 << Solid::BallLayerB;
        QTest::newRow("other solids keep theirs") << Solid::ObliqueBox << 1 << Solid::ObliqueBox;
    }

    void variantSwitch()
    {
        QFETCH(Solid, solid);
        QFETCH(int, choice);
        QFETCH(Solid, result);
        QCOMPARE(solidOfChoice(solid, choice), result);
    }

    // Rows use a decimal comma; variant 0 takes a radius, 1 an area and 2 a volume.
    void ball_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("decimals");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("mass");
        // 4πR², 4πR³/3 and the mass at 7,85 kg/dm³, worked out by hand.
        QTest::newRow("radius 2") << 0 << u"2"_s << u"3"_s << u"50,265"_s << u"33,51"_s << u"0"_s;
        QTest::newRow("radius 2, one decimal") << 0 << u"2"_s << u"1"_s << u"50,3"_s << u"33,5"_s << u"0"_s;
        // 4188790,205 × 7,85 / 1 000 000 ≈ 32,882, which fixes the volume-to-mass factor.
        QTest::newRow("radius 100") << 0 << u"100"_s << u"3"_s << u"125663,706"_s << u"4188790,205"_s
                                    << u"32,882"_s;
        // Area 100 gives radius √(100/4π) ≈ 2,821 and volume ≈ 94,032, so the mass 94,032 × 7,85 /
        // 1 000 000 ≈ 0,0007 shows as 0,001.
        QTest::newRow("area 100") << 1 << u"100"_s << u"3"_s << u"2,821"_s << u"94,032"_s << u"0,001"_s;
        // The radius is ∛(3·10⁶/4π) ≈ 62,035. The mass uses the typed 1 000 000 directly: 1 000
        // 000 × 7,85 / 1 000 000 = 7,85.
        QTest::newRow("volume 1000000, mass from the typed volume") << 2 << u"1000000"_s << u"3"_s << u"62,035"_s
                                                                    << u"48359,759"_s << u"7,85"_s;
        QTest::newRow("radius 0") << 0 << u"0"_s << u"3"_s << u"0"_s << u"0"_s << u"0"_s;
        QTest::newRow("volume 0") << 2 << u"0"_s << u"3"_s << u"0"_s << u"0"_s << u"0"_s;
        // At twelve decimals 4π·10⁻⁶ and 4π·10⁻⁹/3 are written as plain decimals, never with an
        // exponent.
        QTest::newRow("small rows stay plain") << 0 << u"0,001"_s << u"12"_s << u"0,000012566371"_s
                                               << u"0,000000004189"_s << u"0"_s;
    }

    void ball()
    {
        QFETCH(int, variant);
        QFETCH(QString, given);
        QFETCH(QString, decimals);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, mass);
        const SolidsOutcome out = computeSolid(ballInput(variant, given, decimals));
        QCOMPARE(out.rows[0], first);
        QCOMPARE(out.rows[1], second);
        // The ball fills only rows 0 and 1 (lastRow 1), so row 2 stays empty.
        QCOMPARE(out.rows[2], QString());
        QCOMPARE(out.mass, mass);
        QVERIFY(out.message.isEmpty());
    }

    // A run that cannot be computed leaves every row and the mass empty.
    void failedRuns_data()
    {
        // The same variable is reassigned for each row; a row takes a copy of the input when it is
        // added, so later changes do not reach it.
        QTest::addColumn<SolidsInput>("in");
        SolidsInput in = ballInput(0, u"-2"_s);
        QTest::newRow("pasted negative") << in;
        in = ballInput(0, u"2.5"_s);
        QTest::newRow("no number") << in;
        in = ballInput(0, u"2"_s, QString());
        QTest::newRow("decimals edited to nothing") << in;
        in = ballInput(0, u"1000000"_s);
        QTest::newRow("volume would need an exponent") << in;
        in = ballInput(0, u"1E+300"_s);
        QTest::newRow("volume overflows") << in;
        in = ballInput(0, QString());
        QTest::newRow("first input empty") << in;
        in = ballInput(0, u"2"_s);
        in.solidNo = 99;
        QTest::newRow("no such solid") << in;
    }

    void failedRuns()
    {
        QFETCH(SolidsInput, in);
        const SolidsOutcome out = computeSolid(in);
        for (const QString& row : out.rows)
            QCOMPARE(row, QString());
        QCOMPARE(out.mass, QString());
    }

    // The mass column is the mass of the 1 000 000 volume from ball_data, which equals the density
    // itself. Empty text counts as zero density, while a point, a shortened name or a negative
    // number is refused.
    void density_data()
    {
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("mass");
        QTest::addColumn<bool>("unreadable");
        QTest::newRow("listed name") << u"Алюминий"_s << u"2,7"_s << false;
        QTest::newRow("typed density") << u"7,85"_s << u"7,85"_s << false;
        QTest::newRow("empty text") << QString() << u"0"_s << false;
        QTest::newRow("separator of the other kind") << u"7."_s << QString() << true;
        QTest::newRow("shortened name") << u"Алюмини"_s << QString() << true;
        QTest::newRow("pasted negative density refused") << u"-7,85"_s << QString() << true;
    }

    // The mass of 1 dm³; an unreadable density leaves the mass empty and the
    // rows as computed.
    void density()
    {
        QFETCH(QString, material);
        QFETCH(QString, mass);
        QFETCH(bool, unreadable);
        SolidsInput in = ballInput(2, u"1000000"_s);
        in.material = material;
        const SolidsOutcome out = computeSolid(in);
        QCOMPARE(out.mass, mass);
        QCOMPARE(out.densityRefused, unreadable);
        // The refusal touches only the mass: row 0 keeps the radius 62,035.
        QCOMPARE(out.rows[0], u"62,035"_s);
    }

    // Every solid the menu chooses is computed and has its sketch.
    void everySolidOfTheMenuIsBuilt()
    {
        for (const SolidMenuItem& item : solidsMenu()) {
            if (!item.solid)
                continue;
            for (Solid solid : { *item.solid, solidOfChoice(*item.solid, 1) }) {
                const SolidEntry* entry = solidEntry(number(solid));
                QVERIFY2(entry && entry->solver && entry->captions, item.name);
                // The picture path must start with ":/", the prefix of a Qt resource path.
                QVERIFY2(QString::fromUtf16(entry->picture).startsWith(u":/"), item.name);
            }
        }
    }

    // Every variant of every solid, from a run that computes, with one input
    // emptied or holding a lone comma in turn (as a list choice computes
    // again without the checks of "Считать"): the solid's own message for a
    // run that cannot go on, before any limit of its values, or none where
    // the solid ends such a run silently; no row, no mass, and every input
    // as typed. An empty first input computes nothing at all.
    void unreadableInputStopsTheRunAsTyped_data()
    {
        // A solid missing from the map gets an empty message from QMap::value, meaning it stops
        // such a run silently.
        QTest::addColumn<Solid>("solid");
        QTest::addColumn<QString>("message");
        const QString wrongGiven = u"ошибка в исходных данных. Уточните их."_s;
        const QString unclear = u"уточните исходные данные"_s;
        const QMap<Solid, QString> speaking {
            { Solid::TriangularPyramid, wrongGiven },
            { Solid::QuadrangularPyramid, wrongGiven },
            { Solid::HexagonalPyramid, wrongGiven },
            { Solid::NGonalPyramid, wrongGiven },
            { Solid::RectangularBox, unclear },
            { Solid::TrapezoidPrism, unclear },
            { Solid::ObliqueBox, u"Измените исходные данные.\nПри этих данных расчет невозможен!"_s },
        };
        for (Solid solid : offeredSolids())
            QTest::newRow(QByteArray::number(number(solid)).constData()) << solid << speaking.value(solid);
    }
    // The expected outcome is the same for both fault texts: only the given message, no rewrite of
    // any box, no row, no mass, and inputsShown false.
    void unreadableInputStopsTheRunAsTyped()
    {
        QFETCH(Solid, solid);
        QFETCH(QString, message);
        const SolidEntry& entry = solidEntry(solid);
        QStringList faults;
        for (int variant = 0; variant < static_cast<int>(entry.variants.size()); ++variant) {
            // computingRun supplies a run of this variant that computes; a variant without one is
            // itself recorded as a fault.
            const std::optional<SolidsInput> computing = computingRun(entry.solid, variant);
            if (!computing) {
                faults << u"variant %1 computes nothing"_s.arg(variant);
                continue;
            }
            // Only boxes up to lastInput are emptied, since later boxes are not inputs of this
            // solid.
            for (int i = 0; i <= entry.lastInput; ++i) {
                for (const QString& text : { QString(), u","_s }) {
                    SolidsInput in = *computing;
                    in.given[static_cast<std::size_t>(i)] = text;
                    const SolidsOutcome out = computeSolid(in);
                    // An empty first box is the one case that produces no message at all.
                    const bool nothingRuns = i == 0 && text.isEmpty();
                    const QString expected = nothingRuns ? QString() : message;
                    QStringList written;
                    // rewrites holds, per box, the text computeSolid would put back into it; any
                    // entry here means the inputs were not left as typed.
                    for (int j = 0; j < kSolidInputs; ++j) {
                        if (out.rewrites[static_cast<std::size_t>(j)])
                            written << u"%1=%2"_s.arg(j).arg(*out.rewrites[static_cast<std::size_t>(j)]);
                    }
                    const bool stopped = rowsText(out).isEmpty() && out.mass.isEmpty() && !out.inputsShown;
                    if (out.message != expected || !written.isEmpty() || !stopped)
                        faults << u"variant %1, input %2 \"%3\": %4 [%5] written %6"_s.arg(variant).arg(i).arg(
                            text, out.message, rowsText(out), written.join(u' '));
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // A run naming a variant the solid does not list (its list always names
    // one of its own), before the first, just past the last and far past
    // it: no other variant computes in its place, whatever the solid's
    // solver; the run stops as one with a value that cannot be read does,
    // with the solid's own message for it or none, no row, no mass and every
    // input as typed.
    void unlistedVariantStopsTheRun_data()
    {
        addOfferedSolidRows();
    }
    void unlistedVariantStopsTheRun()
    {
        QFETCH(Solid, solid);
        // The reference outcome comes from the same run with an unreadable first box. An unlisted
        // variant must match its message and focus exactly, so no solver may fall through to
        // another variant's formulas.
        const std::optional<SolidsInput> computing = computingRun(solid, 0);
        QVERIFY(computing);
        SolidsInput unreadable = *computing;
        unreadable.given[0] = u","_s;
        const SolidsOutcome stopped = computeSolid(unreadable);
        const int count = static_cast<int>(solidEntry(solid).variants.size());
        QStringList faults;
        // -1 lies before the first variant, count just past the last and count + 100 far beyond
        // it.
        for (int variant : { -1, count, count + 100 }) {
            SolidsInput in = *computing;
            in.variant = variant;
            const SolidsOutcome out = computeSolid(in);
            const bool written = std::any_of(out.rewrites.begin(), out.rewrites.end(),
                [](const std::optional<QString>& text) { return text.has_value(); });
            if (out.message != stopped.message || out.focus != stopped.focus || !rowsText(out).isEmpty()
                || !out.mass.isEmpty() || written || out.inputsShown)
                faults << u"variant %1: %2 (focus %3) [%4] mass %5%6"_s.arg(variant)
                              .arg(out.message)
                              .arg(out.focus)
                              .arg(rowsText(out), out.mass, written ? u", inputs written"_s : QString());
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // Every variant of every solid, from a run that computes, made one the
    // solver refuses at a limit (one input much smaller or larger, two
    // inputs swapped, the inputs in reverse order): its message, no row, no
    // mass, and the inputs as the solver put them in order before the limit,
    // so that the message and the focus speak of what the boxes show. The
    // boxes so shown are the solver's own order: run on them, it refuses
    // alike and has nothing left to put in order.
    void refusalShowsTheInputsItSpeaksOf_data()
    {
        addOfferedSolidRows();
    }
    void refusalShowsTheInputsItSpeaksOf()
    {
        QFETCH(Solid, solid);
        const SolidEntry& entry = solidEntry(solid);
        QStringList faults;
        int refused = 0;
        // Returns a reference into the given array, so assigning through it edits the copy named
        // shown.
        const auto at = [](SolidsInput& in, int i) -> QString& { return in.given[static_cast<std::size_t>(i)]; };
        for (int variant = 0; variant < static_cast<int>(entry.variants.size()); ++variant) {
            const std::optional<SolidsInput> computing = computingRun(entry.solid, variant);
            if (!computing)
                continue;
            // limitRuns derives runs from one that computes; a run the solver accepts (no message)
            // is not a refusal and is skipped.
            for (const SolidsInput& in : limitRuns(*computing)) {
                const SolidsOutcome out = computeSolid(in);
                if (out.message.isEmpty())
                    continue;
                ++refused;
                SolidsInput shown = in;
                for (int i = 0; i < kSolidInputs; ++i) {
                    if (out.rewrites[static_cast<std::size_t>(i)])
                        at(shown, i) = *out.rewrites[static_cast<std::size_t>(i)];
                }
                const SolidsOutcome again = computeSolid(shown);
                QStringList moved;
                for (int i = 0; i < kSolidInputs; ++i) {
                    // A rewrite equal to what the box already holds is allowed, since only a
                    // change would mean the solver's order was not yet reached.
                    if (again.rewrites[static_cast<std::size_t>(i)] && *again.rewrites[static_cast<std::size_t>(i)] != at(shown, i))
                        moved << u"%1=%2"_s.arg(i).arg(*again.rewrites[static_cast<std::size_t>(i)]);
                }
                // A refusal must show the inputs, write no row or mass, and refuse the shown boxes
                // again with the same message and focus.
                if (!out.inputsShown || !rowsText(out).isEmpty() || !out.mass.isEmpty() || again.message != out.message
                    || again.focus != out.focus || !moved.isEmpty())
                    faults << u"variant %1, refused run %2: %3 (focus %4) [%5], boxes %6 then %7: %8 (focus %9), "
                              "put in order %10"_s.arg(variant)
                                  .arg(QStringList(in.given.begin(), in.given.end()).join(u' '), out.message)
                                  .arg(out.focus)
                                  .arg(rowsText(out))
                                  .arg(out.inputsShown ? u"shown"_s : u"not shown"_s)
                                  .arg(QStringList(shown.given.begin(), shown.given.end()).join(u' '), again.message)
                                  .arg(again.focus)
                                  .arg(moved.join(u' '));
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        // QSKIP comes after the fault check, so faults still fail the test; the skip marks a solid
        // whose limits never refused any of these runs.
        if (refused == 0)
            QSKIP("no limit of the solid refuses these runs");
    }

    // lastChecked is the index of the last box to check. focus is the box a refusal points at, or
    // -1 when nothing is refused. normalised lists, in box order, the text written back to each
    // box; a box not listed gets no rewrite.
    void checks_data()
    {
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<int>("lastChecked");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("focus");
        QTest::addColumn<QStringList>("normalised");
        const QString wrong = u"ошибка в исходных данных. Уточните их."_s;
        // With nothing typed, the focus goes to the first box.
        QTest::newRow("empty") << QStringList { QString() } << 0 << u"не введены исходные данные"_s << 0
                               << QStringList {};
        QTest::newRow("lone point in the second") << QStringList { u"5"_s, u"."_s } << 1
                                                  << u"одной точки в исходных данных маловато"_s << 1
                                                  << QStringList {};
        QTest::newRow("lone comma") << QStringList { u","_s } << 0 << u"одной запятой в исходных данных маловато"_s
                                    << 0 << QStringList {};
        // Mixing "007,50" with "1.5" is refused at box 1, the one holding the point.
        QTest::newRow("point where a comma belongs") << QStringList { u"007,50"_s, u"1.5"_s } << 1
            << wrong + u"\nСкорее всего, вместо запятой стоит точка (или наоборот)"_s << 1 << QStringList {};
        QTest::newRow("pasted negative") << QStringList { u"-2"_s } << 0 << wrong << 0 << QStringList {};
        // Every checked box that passes gets a rewrite, even an unchanged one: "007,50" becomes
        // "7,5", "0" stays "0" and "3," becomes "3".
        QTest::newRow("all pass, normalised") << QStringList { u"007,50"_s, u"0"_s, u"3,"_s } << 2 << QString()
                                              << -1 << QStringList { u"7,5"_s, u"0"_s, u"3"_s };
        // Checking up to box 5 neither refuses nor writes the empty boxes 4 and 5.
        QTest::newRow("right column untested") << QStringList { u"1"_s, u"2"_s, u"3"_s, u"4"_s, QString(), QString() }
                                               << 5 << QString() << -1
                                               << QStringList { u"1"_s, u"2"_s, u"3"_s, u"4"_s };
        // "0,000030" loses only its trailing zero, and 5·10¹⁵ stays plain digits.
        QTest::newRow("tiny and huge stay plain decimals")
            << QStringList { u"0,000030"_s, u"5000000000000000"_s } << 1 << QString() << -1
            << QStringList { u"0,00003"_s, u"5000000000000000"_s };
    }

    void checks()
    {
        QFETCH(QStringList, given);
        QFETCH(int, lastChecked);
        QFETCH(QString, message);
        QFETCH(int, focus);
        QFETCH(QStringList, normalised);
        std::array<QString, kSolidInputs> texts;
        // given never has more entries than kSolidInputs here; unset boxes stay empty strings.
        for (int i = 0; i < given.size(); ++i)
            texts[i] = given[i];
        const TypedInputCheck check = checkGiven(texts, lastChecked);
        QCOMPARE(check.refusal.message, message);
        QCOMPARE(check.refusal.focus, focus);
        std::array<QString, kSolidInputs> written;
        // "none" tells a box with no rewrite apart from one rewritten as empty text.
        written.fill(u"none"_s);
        // normalised pairs a box index with its new text.
        for (const auto& [i, text] : check.normalised)
            written[static_cast<std::size_t>(i)] = text;
        for (int i = 0; i < kSolidInputs; ++i)
            QCOMPARE(written[static_cast<std::size_t>(i)], normalised.value(i, u"none"_s));
    }
};

// TestSolids is declared in this .cpp, so the moc output for its Q_OBJECT is included after the
// main macro.
LARBEN_TEST_MAIN(TestSolids)
#include "test_solids.moc"
