// The regular polyhedra and the regular prisms computed as the window
// computes them: the worked examples, each quantity of a polyhedron given in
// turn, the fixed angles in every unit, the masses, every variant of a prism
// giving back the same solid, and the runs that cannot be computed.
#include "geometry/solids/solids.h"
#include "tests/geometry/solids/solid_test_types.h"
#include "geometry/solids/solids_catalogue.h"
#include "tests/geometry/solids/solid_runs.h"
#include "tests/support/test_core.h"

using namespace Qt::StringLiterals;


namespace {

// This forwards to solidInput with choice and faces defaulting to empty. In fixedAngles the
// fetched local `solid` hides this function, hence the call ::solid there.
SolidsInput solid(Solid number, int variant, const QStringList& given, const QString& decimals,
    const QString& choice = QString(), const QString& faces = QString())
{
    return solidInput(number, variant, given, decimals, choice, faces);
}

// It copies every row and trims empty ones only from the end, so an empty row in the middle keeps
// later rows at their places. A run with all rows empty gives an empty list.
QStringList shownRows(const SolidsOutcome& out)
{
    QStringList rows;
    for (const QString& row : out.rows)
        rows << row;
    while (!rows.isEmpty() && rows.back().isEmpty())
        rows.removeLast();
    return rows;
}

// The cube of edge 10, each quantity as typed and shown with 2 decimals.
const QStringList kCubeTyped { u"10"_s, u"100"_s, u"600"_s, u"1000"_s, u"14,142135623731"_s,
    u"17,3205080756888"_s, u"5"_s, u"8,66025403784439"_s };
// The typed values carry enough digits that each comes back as edge 10. At 2 decimals, 14,1421…
// shows as 14,14 and 8,6602… as 8,66.
const QStringList kCubeShown { u"10"_s, u"100"_s, u"600"_s, u"1000"_s, u"14,14"_s, u"17,32"_s, u"5"_s,
    u"8,66"_s };

// The list is taken by value, so the caller's list is unchanged; index must be a valid position.
QStringList without(QStringList list, int index)
{
    list.removeAt(index);
    return list;
}

// In the prism tables rows 0 and 1 of the side-and-height run become the two unknowns in other
// variants. For example, giving a and S turns the triangular row 0 from 600 into H 20.
QStringList replacedFirstTwo(QStringList rows, const QString& first, const QString& second)
{
    rows[0] = first;
    rows[1] = second;
    return rows;
}

} // namespace

class TestPolyhedraPrisms : public QObject {
    Q_OBJECT

private slots:
    void cubeFromEachQuantity_data()
    {
        QTest::addColumn<int>("given");
        // There is one row per quantity in kCubeTyped, eight in all, each named by the catalogue's
        // caption for that variant.
        for (int i = 0; i < kCubeTyped.size(); ++i)
            QTest::newRow(qPrintable(QString::fromUtf16(solidEntry(Solid::Cube).variants[i]))) << i;
    }

    // Each of the eight quantities gives the same cube; the rows are the
    // other seven in list order.
    void cubeFromEachQuantity()
    {
        QFETCH(int, given);
        // The index is both the variant and the quantity's place in kCubeTyped. The mass
        // 1000·7,85·10⁻⁶ = 0,00785 shows as 0,01 at two decimals.
        const SolidsOutcome out = computeSolid(solid(Solid::Cube, given, { kCubeTyped[given] }, u"2"_s));
        QCOMPARE(shownRows(out), without(kCubeShown, given));
        QCOMPARE(out.mass, u"0,01"_s);
    }

    void eachQuantityGivesTheSameSolid_data()
    {
        QTest::addColumn<Solid>("solid");
        QTest::addColumn<int>("variant");
        for (Solid polyhedron : { Solid::Cube, Solid::Tetrahedron, Solid::Octahedron, Solid::Dodecahedron,
                 Solid::Icosahedron }) {
            const int variants = static_cast<int>(solidEntry(polyhedron).variants.size());
            // Variants start at 1, since variant 0 is the edge itself and serves as the reference.
            for (int variant = 1; variant < variants; ++variant)
                QTest::addRow("%d, variant %d", number(polyhedron), variant) << polyhedron << variant;
        }
    }

    // Any quantity of a polyhedron, given as the row of the solid of edge 10
    // captioned so shows it, gives back that solid: each row shows the
    // quantity its caption names, the edge 10 among them.
    void eachQuantityGivesTheSameSolid()
    {
        QFETCH(Solid, solid);
        QFETCH(int, variant);
        const SolidEntry& entry = solidEntry(solid);
        // This maps each non-empty row caption of a variant to its row text. Runs whose variants
        // order the rows differently can then be compared by caption; empty captions mark unused
        // rows and are skipped.
        const auto byCaption = [&entry](int given, const SolidsOutcome& out) {
            const SolidCaptions captions = entry.captions(given, 0);
            QMap<QString, QString> rows;
            for (std::size_t i = 0; i < captions.rows.size(); ++i) {
                if (!captions.rows[i].isEmpty())
                    rows[captions.rows[i]] = out.rows[i];
            }
            return rows;
        };
        // The given quantity is taken at twelve decimals, so that working back from it reproduces
        // the edge-10 solid to six decimals.
        const SolidsOutcome fromEdge = computeSolid(solidInput(solid, 0, { u"10"_s }, u"12"_s));
        const QString givenCaption = QString::fromUtf16(entry.variants[variant]);
        const QString given = byCaption(0, fromEdge).value(givenCaption);
        QVERIFY(!given.isEmpty());
        // The expected map is the edge-10 solid at six decimals with the given quantity removed,
        // since in the other variant it is an input, not a row. The edge row 10 is added, which
        // that variant does show.
        QMap<QString, QString> expected = byCaption(0, computeSolid(solidInput(solid, 0, { u"10"_s }, u"6"_s)));
        expected.remove(givenCaption);
        expected[QString::fromUtf16(entry.variants[0])] = u"10"_s;
        QMap<QString, QString> shown = byCaption(variant, computeSolid(solidInput(solid, variant, { given }, u"6"_s)));
        shown.remove(givenCaption);
        // Comparing QMaps checks captions and values and ignores row order.
        QCOMPARE(shown, expected);
    }

    void cubeEdgeFromVolume_data()
    {
        QTest::addColumn<QString>("decimals");
        // This makes thirteen rows, for decimals 0 through 12.
        for (int d = 0; d <= 12; ++d)
            QTest::newRow(qPrintable(QString::number(d))) << QString::number(d);
    }

    void cubeEdgeFromVolume()
    {
        QFETCH(QString, decimals);
        // At every precision the cube root of 1000 must show as 10, never as 9,99… cut short.
        QCOMPARE(computeSolid(solid(Solid::Cube, 3, { u"1000"_s }, decimals)).rows[0], u"10"_s);
    }

    void polyhedra_data()
    {
        QTest::addColumn<SolidsInput>("in");
        QTest::addColumn<QStringList>("rows");
        // Rounding goes to the nearest: 14,14 to 14, 17,32 to 17 and 8,66 to 9.
        QTest::newRow("cube edge 10, 0 decimals")
            << solid(Solid::Cube, 0, { u"10"_s }, u"0"_s)
            << QStringList { u"100"_s, u"600"_s, u"1000"_s, u"14"_s, u"17"_s, u"5"_s, u"9"_s };
        // For edge 10 the height is 10·√(2/3) ≈ 8,16, with a quarter of it, 2,04, and three
        // quarters, 6,12, for the ball radii. The face is 25√3 ≈ 43,3 and four faces make 173,21.
        // The volume is 1000/(6√2) ≈ 117,85.
        QTest::newRow("tetrahedron edge 10") << solid(Solid::Tetrahedron, 0, { u"10"_s }, u"2"_s)
                                             << QStringList { u"8,16"_s, u"2,04"_s, u"6,12"_s, u"43,3"_s,
                                                    u"173,21"_s, u"117,85"_s, u"54,74"_s, u"70,53"_s, u"180"_s };
        QTest::newRow("octahedron edge 10") << solid(Solid::Octahedron, 0, { u"10"_s }, u"3"_s)
                                            << QStringList { u"14,142"_s, u"4,082"_s, u"7,071"_s, u"43,301"_s,
                                                   u"346,41"_s, u"471,405"_s, u"109,471"_s, u"240"_s };
        // Diagonal 10 gives edge 10/√2 ≈ 7,071 and volume (√2/3)·7,071³ ≈ 166,667. The angles
        // match the edge-10 row.
        QTest::newRow("octahedron diagonal 10") << solid(Solid::Octahedron, 1, { u"10"_s }, u"3"_s)
                                                << QStringList { u"7,071"_s, u"2,887"_s, u"5"_s, u"21,651"_s,
                                                       u"173,205"_s, u"166,667"_s, u"109,471"_s, u"240"_s };
        // The same radians-and-twelve-decimals input is reused for the icosahedron by changing
        // only solidNo.
        SolidsInput in = solid(Solid::Dodecahedron, 0, { u"1"_s }, u"12"_s);
        in.angleUnit = AngleUnit::Radians;
        // The last row, 5,654866776462, is 324° in radians, which is 1,8π.
        QTest::newRow("dodecahedron edge 1") << in
                                             << QStringList { u"1,113516364412"_s, u"1,401258538444"_s,
                                                    u"1,720477400589"_s, u"20,645728807068"_s,
                                                    u"7,663118960625"_s, u"2,034443935796"_s,
                                                    u"5,654866776462"_s };
        in.solidNo = number(Solid::Icosahedron);
        // 5,235987755983 is 300° in radians, which is 5π/3.
        QTest::newRow("icosahedron edge 1") << in
                                            << QStringList { u"0,755761314076"_s, u"0,951056516295"_s,
                                                   u"0,433012701892"_s, u"8,660254037844"_s, u"2,181694990625"_s,
                                                   u"2,411864997363"_s, u"5,235987755983"_s };
        QTest::newRow("dodecahedron inscribed radius 10")
            << solid(Solid::Dodecahedron, 1, { u"10"_s }, u"3"_s)
            << QStringList { u"8,981"_s, u"12,584"_s, u"138,757"_s, u"1665,087"_s, u"5550,291"_s, u"116,565"_s,
                   u"324"_s };
        QTest::newRow("icosahedron edge 10") << solid(Solid::Icosahedron, 0, { u"10"_s }, u"3"_s)
                                             << QStringList { u"7,558"_s, u"9,511"_s, u"43,301"_s, u"866,025"_s,
                                                    u"2181,695"_s, u"138,19"_s, u"300"_s };
        // With edge 0 every measure is 0, but the three angles keep their values.
        QTest::newRow("tetrahedron of edge 0 keeps its angles")
            << solid(Solid::Tetrahedron, 0, { u"0"_s }, u"2"_s)
            << QStringList { u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"54,74"_s, u"70,53"_s, u"180"_s };
    }

    void polyhedra()
    {
        QFETCH(SolidsInput, in);
        QFETCH(QStringList, rows);
        QCOMPARE(shownRows(computeSolid(in)), rows);
    }

    void fixedAngles_data()
    {
        QTest::addColumn<Solid>("solid");
        QTest::addColumn<AngleUnit>("unit");
        QTest::addColumn<QStringList>("angles");
        // The last tetrahedron angle, 3,14, is π, which is the 180° sum.
        QTest::newRow("tetrahedron, radians") << Solid::Tetrahedron << AngleUnit::Radians
                                              << QStringList { u"0,96"_s, u"1,23"_s, u"3,14"_s };
        QTest::newRow("tetrahedron, DMS") << Solid::Tetrahedron << AngleUnit::DegreesMinutesSeconds
                                          << QStringList { u"54°44'08''"_s, u"70°31'44''"_s, u"180°00'00''"_s };
        QTest::newRow("octahedron, DMS") << Solid::Octahedron << AngleUnit::DegreesMinutesSeconds
                                         << QStringList { u"109°28'16''"_s, u"240°00'00''"_s };
        QTest::newRow("dodecahedron, degrees") << Solid::Dodecahedron << AngleUnit::Degrees
                                               << QStringList { u"116,57"_s, u"324"_s };
        QTest::newRow("dodecahedron, DMS") << Solid::Dodecahedron << AngleUnit::DegreesMinutesSeconds
                                           << QStringList { u"116°33'54''"_s, u"324°00'00''"_s };
        QTest::newRow("icosahedron, DMS") << Solid::Icosahedron << AngleUnit::DegreesMinutesSeconds
                                          << QStringList { u"138°11'23''"_s, u"300°00'00''"_s };
    }

    // The last rows are the solid's angles, whatever is given.
    void fixedAngles()
    {
        QFETCH(Solid, solid);
        QFETCH(AngleUnit, unit);
        QFETCH(QStringList, angles);
        // Variant 1 is run at two sizes, 10 and 0,5. The angle rows must not depend on the size.
        for (const QString& given : { u"10"_s, u"0,5"_s }) {
            SolidsInput in = ::solid(solid, 1, { given }, u"2"_s);
            in.angleUnit = unit;
            const QStringList rows = shownRows(computeSolid(in));
            // mid keeps only the last angles.size() shown rows, so the leading measures are not
            // compared.
            QCOMPARE(rows.mid(rows.size() - angles.size()), angles);
        }
    }

    void masses_data()
    {
        QTest::addColumn<SolidsInput>("in");
        QTest::addColumn<QString>("mass");
        // The octahedron of edge 100 has volume (√2/3)·10⁶ ≈ 471 405. Times 7,85·10⁻⁶ that is
        // 3,7005, shown as 3,701.
        QTest::newRow("octahedron edge 100") << solid(Solid::Octahedron, 0, { u"100"_s }, u"3"_s) << u"3,701"_s;
        QTest::newRow("dodecahedron edge 100") << solid(Solid::Dodecahedron, 0, { u"100"_s }, u"3"_s) << u"60,155"_s;
        QTest::newRow("icosahedron edge 100") << solid(Solid::Icosahedron, 0, { u"100"_s }, u"3"_s) << u"17,126"_s;
        // The typed volume itself: 1 dm³ of steel.
        QTest::newRow("tetrahedron of 1 dm³") << solid(Solid::Tetrahedron, 6, { u"1000000"_s }, u"3"_s) << u"7,85"_s;
        // The volume variant is 6 for the tetrahedron and the octahedron, 5 for the icosahedron
        // and 3 for the cube.
        QTest::newRow("octahedron of 1 dm³") << solid(Solid::Octahedron, 6, { u"1000000"_s }, u"3"_s) << u"7,85"_s;
        QTest::newRow("icosahedron of 1 dm³") << solid(Solid::Icosahedron, 5, { u"1000000"_s }, u"3"_s) << u"7,85"_s;
        QTest::newRow("cube of 1 dm³") << solid(Solid::Cube, 3, { u"1000000"_s }, u"3"_s) << u"7,85"_s;
    }

    void masses()
    {
        QFETCH(SolidsInput, in);
        QFETCH(QString, mass);
        QCOMPARE(computeSolid(in).mass, mass);
    }

    void captions_data()
    {
        QTest::addColumn<Solid>("solid");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("cube, volume given") << Solid::Cube << 3 << u"Объем куба"_s
                                            << QStringList { u"Ребро куба"_s, u"Площадь одной грани"_s,
                                                   u"Площадь поверхности"_s, u"Диагональ грани"_s,
                                                   u"Диагональ куба"_s, u"Радиус вписанного шара"_s,
                                                   u"Радиус описанного шара"_s };
        QTest::newRow("tetrahedron, height given")
            << Solid::Tetrahedron << 1 << u"Высота"_s
            << QStringList { u"Ребро"_s, u"Радиус вписанного шара"_s, u"Радиус описанного шара"_s,
                   u"Площадь одной грани"_s, u"Площадь полной поверхности"_s, u"Объем"_s,
                   u"Угол наклона ребра"_s, u"Угол между соседними гранями"_s,
                   u"Сумма плоских углов при вершине"_s };
        QTest::newRow("octahedron, face area given")
            << Solid::Octahedron << 4 << u"Площадь одной грани"_s
            << QStringList { u"Ребро"_s, u"Диагональ"_s, u"Радиус вписанного шара"_s, u"Радиус описанного шара"_s,
                   u"Площадь полной поверхности"_s, u"Объем"_s, u"Угол между соседними гранями"_s,
                   u"Сумма плоских углов при вершине"_s };
        QTest::newRow("icosahedron, circumscribed radius given")
            << Solid::Icosahedron << 2 << u"Радиус описанного шара"_s
            << QStringList { u"Ребро"_s, u"Радиус вписанного шара"_s, u"Площадь одной грани"_s,
                   u"Площадь полной поверхности"_s, u"Объем"_s, u"Угол между соседними гранями"_s,
                   u"Сумма плоских углов при вершине"_s };
        QTest::newRow("N-gonal prism, height and volume")
            << Solid::NGonalPrism << 3 << u"Высота призмы"_s
            << QStringList { u"Сторона основания"_s, u"Площадь боковой поверхности"_s, u"Площадь основания"_s,
                   u"Площадь боковой грани"_s, u"Площадь полной поверхности"_s, u"Площадь сечения ABCD"_s,
                   u"Диагональ боковой грани"_s, u"Диагональ BC"_s, u"Диагональ сечения AC"_s,
                   u"Угол между диагональю AC и основанием"_s, u"Радиус описанного шара"_s };
    }

    void captions()
    {
        QFETCH(Solid, solid);
        QFETCH(int, variant);
        QFETCH(QString, input);
        QFETCH(QStringList, rows);
        // Captions come straight from the catalogue with nothing computed. inputs[0] is the
        // caption of the single given quantity.
        const SolidCaptions captions = solidEntry(solid).captions(variant, 0);
        QCOMPARE(captions.inputs[0], input);
        QStringList shown(captions.rows.begin(), captions.rows.end());
        // Empty trailing captions are dropped, as shownRows drops empty trailing rows.
        while (shown.back().isEmpty())
            shown.removeLast();
        QCOMPARE(shown, rows);
    }

    void prisms_data()
    {
        QTest::addColumn<SolidsInput>("in");
        QTest::addColumn<QStringList>("rows");
        // For a = 10 and H = 20 the lateral area is 3·10·20 = 600. The volume is the base 43,3013
        // times 20, which is 866,0254.
        const QStringList triangular { u"600"_s, u"866,0254"_s, u"22,3607"_s, u"11,547"_s, u"66,5868"_s,
            u"43,3013"_s, u"200"_s, u"686,6025"_s, u"108,9725"_s };
        const QStringList quadrangular { u"2000"_s, u"800"_s, u"100"_s, u"200"_s, u"1000"_s, u"223,6068"_s,
            u"282,8427"_s, u"22,3607"_s, u"14,1421"_s, u"24,4949"_s, u"63,4349"_s, u"54,7356"_s,
            u"12,2474"_s };
        const QStringList hexagonal { u"5196,1524"_s, u"1200"_s, u"259,8076"_s, u"200"_s, u"1719,6152"_s,
            u"400"_s, u"346,4102"_s, u"22,3607"_s, u"28,2843"_s, u"26,4575"_s, u"45"_s, u"49,1066"_s,
            u"14,1421"_s };
        const QString d4 = u"4"_s;
        QTest::newRow("triangular, a and H") << solid(Solid::TriangularPrism, 0, { u"10"_s, u"20"_s }, d4) << triangular;
        QTest::newRow("triangular, a and S") << solid(Solid::TriangularPrism, 1, { u"10"_s, u"600"_s }, d4)
                                             << replacedFirstTwo(triangular, u"20"_s, u"866,0254"_s);
        // The volume is typed to twelve decimals so that the height comes back as exactly 20 at
        // four decimals.
        QTest::newRow("triangular, a and V") << solid(Solid::TriangularPrism, 2, { u"10"_s, u"866,025403784439"_s }, d4)
                                             << replacedFirstTwo(triangular, u"20"_s, u"600"_s);
        QTest::newRow("triangular, H and V") << solid(Solid::TriangularPrism, 3, { u"20"_s, u"866,025403784439"_s }, d4)
                                             << replacedFirstTwo(triangular, u"10"_s, u"600"_s);
        QTest::newRow("quadrangular, a and H") << solid(Solid::QuadrangularPrism, 0, { u"10"_s, u"20"_s }, d4) << quadrangular;
        QTest::newRow("quadrangular, a and S") << solid(Solid::QuadrangularPrism, 1, { u"10"_s, u"800"_s }, d4)
                                               << replacedFirstTwo(quadrangular, u"20"_s, u"2000"_s);
        QTest::newRow("quadrangular, a and V") << solid(Solid::QuadrangularPrism, 2, { u"10"_s, u"2000"_s }, d4)
                                               << replacedFirstTwo(quadrangular, u"20"_s, u"800"_s);
        QTest::newRow("quadrangular, H and V") << solid(Solid::QuadrangularPrism, 3, { u"20"_s, u"2000"_s }, d4)
                                               << replacedFirstTwo(quadrangular, u"10"_s, u"800"_s);
        QTest::newRow("hexagonal, a and H") << solid(Solid::HexagonalPrism, 0, { u"10"_s, u"20"_s }, d4) << hexagonal;
        QTest::newRow("hexagonal, a and S") << solid(Solid::HexagonalPrism, 1, { u"10"_s, u"1200"_s }, d4)
                                            << replacedFirstTwo(hexagonal, u"20"_s, u"5196,1524"_s);
        QTest::newRow("hexagonal, a and V") << solid(Solid::HexagonalPrism, 2, { u"10"_s, u"5196,15242270663"_s }, d4)
                                            << replacedFirstTwo(hexagonal, u"20"_s, u"1200"_s);
        QTest::newRow("hexagonal, H and V") << solid(Solid::HexagonalPrism, 3, { u"20"_s, u"5196,15242270663"_s }, d4)
                                            << replacedFirstTwo(hexagonal, u"10"_s, u"1200"_s);
        // Height 0 gives angles of 0, not a refusal. The section still has the base diagonal
        // 14,1421.
        QTest::newRow("quadrangular of height 0: the angles are 0")
            << solid(Solid::QuadrangularPrism, 0, { u"10"_s, u"0"_s }, d4)
            << QStringList { u"0"_s, u"0"_s, u"100"_s, u"0"_s, u"200"_s, u"100"_s, u"0"_s, u"10"_s, u"14,1421"_s,
                   u"14,1421"_s, u"0"_s, u"0"_s, u"7,0711"_s };
        // Side 0 with height 20 gives a right angle of 90 where the height-0 prism gave 0.
        QTest::newRow("triangular of side 0: right angles")
            << solid(Solid::TriangularPrism, 0, { u"0"_s, u"20"_s }, d4)
            << QStringList { u"0"_s, u"0"_s, u"20"_s, u"10"_s, u"90"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s };

        const QStringList hexagonalSection { u"5196,1524"_s, u"1200"_s, u"259,8076"_s, u"200"_s,
            u"1719,6152"_s, u"346,4102"_s, u"22,3607"_s, u"17,3205"_s, u"26,4575"_s, u"49,1066"_s,
            u"14,1421"_s };
        // In the hexagon of side 10, k 2 spans the chord 10√3 ≈ 17,3205 in row 7. The section is
        // 17,3205·20 ≈ 346,4102 in row 5.
        QTest::newRow("N 6, k 2") << solid(Solid::NGonalPrism, 0, { u"10"_s, u"20"_s }, d4, u"6"_s, u"2"_s) << hexagonalSection;
        // k 3 joins opposite vertices: the chord becomes 20 and the section 400. The diagonal is
        // √(20² + 20²) ≈ 28,2843 and its angle 45.
        QStringList rows = hexagonalSection;
        rows[5] = u"400"_s;
        rows[7] = u"20"_s;
        rows[8] = u"28,2843"_s;
        rows[9] = u"45"_s;
        QTest::newRow("N 6, k 3: through opposite edges") << solid(Solid::NGonalPrism, 0, { u"10"_s, u"20"_s }, d4, u"6"_s, u"3"_s)
                                                         << rows;
        const QStringList pentagonal { u"3440,9548"_s, u"1000"_s, u"172,0477"_s, u"200"_s, u"1344,0955"_s,
            u"323,6068"_s, u"22,3607"_s, u"16,1803"_s, u"25,7255"_s, u"51,0266"_s, u"13,1286"_s };
        // In the pentagon of side 10, k 2 spans the chord 10·(1 + √5)/2 ≈ 16,1803.
        QTest::newRow("N 5, k 2") << solid(Solid::NGonalPrism, 0, { u"10"_s, u"20"_s }, d4, u"5"_s, u"2"_s) << pentagonal;
        // In a pentagon, vertices 3 apart are 2 apart the other way round, so every row matches k
        // 2.
        QTest::newRow("N 5, k 3: the same chord") << solid(Solid::NGonalPrism, 0, { u"10"_s, u"20"_s }, d4, u"5"_s, u"3"_s)
                                                  << pentagonal;
        QTest::newRow("N 5 from a and S") << solid(Solid::NGonalPrism, 1, { u"10"_s, u"1000"_s }, d4, u"5"_s, u"2"_s)
                                          << replacedFirstTwo(pentagonal, u"20"_s, u"3440,9548"_s);
        QTest::newRow("N 5 from a and V") << solid(Solid::NGonalPrism, 2, { u"10"_s, u"3440,95480117794"_s }, d4, u"5"_s, u"2"_s)
                                          << replacedFirstTwo(pentagonal, u"20"_s, u"1000"_s);
        // This row gives H and V with k 3, and still expects the k 2 rows, since both chords are
        // equal.
        QTest::newRow("N 5 from H and V") << solid(Solid::NGonalPrism, 3, { u"20"_s, u"3440,95480117794"_s }, d4, u"5"_s, u"3"_s)
                                          << replacedFirstTwo(pentagonal, u"10"_s, u"1000"_s);
    }

    void prisms()
    {
        QFETCH(SolidsInput, in);
        QFETCH(QStringList, rows);
        const SolidsOutcome out = computeSolid(in);
        QCOMPARE(shownRows(out), rows);
        QVERIFY(!out.mass.isEmpty());
    }

    // N 300 with k 150: the section runs through the base's diameter.
    void nearlyRound()
    {
        // The 300-gon of side 10 has circumradius 10/(2·sin(π/300)) ≈ 477,47. k 150 spans the
        // diameter 954,9471, the section is 954,9471·20 ≈ 19098,9422, and its angle is
        // atan(20/954,9471) ≈ 1,1998°.
        const SolidsOutcome out = computeSolid(solid(Solid::NGonalPrism, 0, { u"10"_s, u"20"_s }, u"4"_s, u"300"_s, u"150"_s));
        QCOMPARE(out.rows[7], u"954,9471"_s);
        QCOMPARE(out.rows[5], u"19098,9422"_s);
        QCOMPARE(out.rows[9], u"1,1998"_s);
    }

    void cannotBeComputed_data()
    {
        QTest::addColumn<SolidsInput>("in");
        // Each run below gives no rows, no mass and no message at all.
        QTest::newRow("prism of side 0 from its lateral area") << solid(Solid::QuadrangularPrism, 1, { u"0"_s, u"800"_s }, u"3"_s);
        QTest::newRow("prism of side 0 from its volume") << solid(Solid::HexagonalPrism, 2, { u"0"_s, u"800"_s }, u"3"_s);
        QTest::newRow("prism of height 0 from its volume") << solid(Solid::TriangularPrism, 3, { u"0"_s, u"800"_s }, u"3"_s);
        QTest::newRow("prism of side and height 0") << solid(Solid::HexagonalPrism, 0, { u"0"_s, u"0"_s }, u"3"_s);
        QTest::newRow("N-gonal prism of side 0 from its volume")
            << solid(Solid::NGonalPrism, 2, { u"0"_s, u"800"_s }, u"3"_s, u"5"_s, u"2"_s);
        QTest::newRow("N-gonal prism, k edited to no entry")
            << solid(Solid::NGonalPrism, 0, { u"10"_s, u"20"_s }, u"3"_s, u"5"_s, u"4"_s);
        // Only one of the two inputs is given.
        QTest::newRow("second input empty") << solid(Solid::QuadrangularPrism, 0, { u"10"_s }, u"3"_s);
    }

    void cannotBeComputed()
    {
        QFETCH(SolidsInput, in);
        const SolidsOutcome out = computeSolid(in);
        QCOMPARE(shownRows(out), QStringList());
        QCOMPARE(out.mass, QString());
        QCOMPARE(out.message, QString());
    }
};

LARBEN_TEST_MAIN(TestPolyhedraPrisms)
#include "test_polyhedra_prisms.moc"
