// The regular polyhedra and the regular prisms computed as the window
// computes them: the worked examples, each quantity of a polyhedron given in
// turn, the fixed angles in every unit, the masses, every variant of a prism
// giving back the same solid, and the runs that cannot be computed.
#include "geometry/solids/solids.h"
#include "geometry/solids/solids_catalogue.h"
#include "tests/geometry/solids/solid_runs.h"
#include "tests/support/test_core.h"

Q_DECLARE_METATYPE(AngleUnit)

namespace {

SolidsInput solid(int number, int variant, const QStringList& given, const QString& decimals,
    const QString& choice = QString(), const QString& faces = QString())
{
    return solidInput(number, variant, given, decimals, choice, faces);
}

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
const QStringList kCubeTyped { u"10"_qs, u"100"_qs, u"600"_qs, u"1000"_qs, u"14,142135623731"_qs,
    u"17,3205080756888"_qs, u"5"_qs, u"8,66025403784439"_qs };
const QStringList kCubeShown { u"10"_qs, u"100"_qs, u"600"_qs, u"1000"_qs, u"14,14"_qs, u"17,32"_qs, u"5"_qs,
    u"8,66"_qs };

QStringList without(QStringList list, int index)
{
    list.removeAt(index);
    return list;
}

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
        for (int i = 0; i < kCubeTyped.size(); ++i)
            QTest::newRow(qPrintable(QString::fromUtf16(solidEntry(4)->variants[i]))) << i;
    }

    // Each of the eight quantities gives the same cube; the rows are the
    // other seven in list order.
    void cubeFromEachQuantity()
    {
        QFETCH(int, given);
        const SolidsOutcome out = computeSolid(solid(4, given, { kCubeTyped[given] }, u"2"_qs));
        QCOMPARE(shownRows(out), without(kCubeShown, given));
        QCOMPARE(out.mass, u"0,01"_qs);
    }

    void cubeEdgeFromVolume_data()
    {
        QTest::addColumn<QString>("decimals");
        for (int d = 0; d <= 12; ++d)
            QTest::newRow(qPrintable(QString::number(d))) << QString::number(d);
    }

    void cubeEdgeFromVolume()
    {
        QFETCH(QString, decimals);
        QCOMPARE(computeSolid(solid(4, 3, { u"1000"_qs }, decimals)).rows[0], u"10"_qs);
    }

    void polyhedra_data()
    {
        QTest::addColumn<SolidsInput>("in");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("cube edge 10, 0 decimals")
            << solid(4, 0, { u"10"_qs }, u"0"_qs)
            << QStringList { u"100"_qs, u"600"_qs, u"1000"_qs, u"14"_qs, u"17"_qs, u"5"_qs, u"9"_qs };
        QTest::newRow("tetrahedron edge 10") << solid(12, 0, { u"10"_qs }, u"2"_qs)
                                             << QStringList { u"8,16"_qs, u"2,04"_qs, u"6,12"_qs, u"43,3"_qs,
                                                    u"173,21"_qs, u"117,85"_qs, u"54,74"_qs, u"70,53"_qs, u"180"_qs };
        QTest::newRow("octahedron edge 10") << solid(13, 0, { u"10"_qs }, u"3"_qs)
                                            << QStringList { u"14,142"_qs, u"4,082"_qs, u"7,071"_qs, u"43,301"_qs,
                                                   u"346,41"_qs, u"471,405"_qs, u"109,471"_qs, u"240"_qs };
        QTest::newRow("octahedron diagonal 10") << solid(13, 1, { u"10"_qs }, u"3"_qs)
                                                << QStringList { u"7,071"_qs, u"2,887"_qs, u"5"_qs, u"21,651"_qs,
                                                       u"173,205"_qs, u"166,667"_qs, u"109,471"_qs, u"240"_qs };
        SolidsInput in = solid(14, 0, { u"1"_qs }, u"12"_qs);
        in.angleUnit = AngleUnit::Radians;
        QTest::newRow("dodecahedron edge 1") << in
                                             << QStringList { u"1,113516364412"_qs, u"1,401258538444"_qs,
                                                    u"1,720477400589"_qs, u"20,645728807068"_qs,
                                                    u"7,663118960625"_qs, u"2,034443935796"_qs,
                                                    u"5,654866776462"_qs };
        in.solidNo = 15;
        QTest::newRow("icosahedron edge 1") << in
                                            << QStringList { u"0,755761314076"_qs, u"0,951056516295"_qs,
                                                   u"0,433012701892"_qs, u"8,660254037844"_qs, u"2,181694990625"_qs,
                                                   u"2,411864997363"_qs, u"5,235987755983"_qs };
        QTest::newRow("dodecahedron inscribed radius 10")
            << solid(14, 1, { u"10"_qs }, u"3"_qs)
            << QStringList { u"8,981"_qs, u"12,584"_qs, u"138,757"_qs, u"1665,087"_qs, u"5550,291"_qs, u"116,565"_qs,
                   u"324"_qs };
        QTest::newRow("icosahedron edge 10") << solid(15, 0, { u"10"_qs }, u"3"_qs)
                                             << QStringList { u"7,558"_qs, u"9,511"_qs, u"43,301"_qs, u"866,025"_qs,
                                                    u"2181,695"_qs, u"138,19"_qs, u"300"_qs };
        QTest::newRow("tetrahedron of edge 0 keeps its angles")
            << solid(12, 0, { u"0"_qs }, u"2"_qs)
            << QStringList { u"0"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"54,74"_qs, u"70,53"_qs, u"180"_qs };
    }

    void polyhedra()
    {
        QFETCH(SolidsInput, in);
        QFETCH(QStringList, rows);
        QCOMPARE(shownRows(computeSolid(in)), rows);
    }

    void fixedAngles_data()
    {
        QTest::addColumn<int>("solid");
        QTest::addColumn<AngleUnit>("unit");
        QTest::addColumn<QStringList>("angles");
        QTest::newRow("tetrahedron, radians") << 12 << AngleUnit::Radians
                                              << QStringList { u"0,96"_qs, u"1,23"_qs, u"3,14"_qs };
        QTest::newRow("tetrahedron, DMS") << 12 << AngleUnit::DegreesMinutesSeconds
                                          << QStringList { u"54°44'08''"_qs, u"70°31'44''"_qs, u"180°00'00''"_qs };
        QTest::newRow("octahedron, DMS") << 13 << AngleUnit::DegreesMinutesSeconds
                                         << QStringList { u"109°28'16''"_qs, u"240°00'00''"_qs };
        QTest::newRow("dodecahedron, degrees") << 14 << AngleUnit::Degrees
                                               << QStringList { u"116,57"_qs, u"324"_qs };
        QTest::newRow("dodecahedron, DMS") << 14 << AngleUnit::DegreesMinutesSeconds
                                           << QStringList { u"116°33'54''"_qs, u"324°00'00''"_qs };
        QTest::newRow("icosahedron, DMS") << 15 << AngleUnit::DegreesMinutesSeconds
                                          << QStringList { u"138°11'23''"_qs, u"300°00'00''"_qs };
    }

    // The last rows are the solid's angles, whatever is given.
    void fixedAngles()
    {
        QFETCH(int, solid);
        QFETCH(AngleUnit, unit);
        QFETCH(QStringList, angles);
        for (const QString& given : { u"10"_qs, u"0,5"_qs }) {
            SolidsInput in = ::solid(solid, 1, { given }, u"2"_qs);
            in.angleUnit = unit;
            const QStringList rows = shownRows(computeSolid(in));
            QCOMPARE(rows.mid(rows.size() - angles.size()), angles);
        }
    }

    void masses_data()
    {
        QTest::addColumn<SolidsInput>("in");
        QTest::addColumn<QString>("mass");
        QTest::newRow("octahedron edge 100") << solid(13, 0, { u"100"_qs }, u"3"_qs) << u"3,701"_qs;
        QTest::newRow("dodecahedron edge 100") << solid(14, 0, { u"100"_qs }, u"3"_qs) << u"60,155"_qs;
        QTest::newRow("icosahedron edge 100") << solid(15, 0, { u"100"_qs }, u"3"_qs) << u"17,126"_qs;
        // The typed volume itself: 1 dm³ of steel.
        QTest::newRow("tetrahedron of 1 dm³") << solid(12, 6, { u"1000000"_qs }, u"3"_qs) << u"7,85"_qs;
        QTest::newRow("octahedron of 1 dm³") << solid(13, 6, { u"1000000"_qs }, u"3"_qs) << u"7,85"_qs;
        QTest::newRow("icosahedron of 1 dm³") << solid(15, 5, { u"1000000"_qs }, u"3"_qs) << u"7,85"_qs;
        QTest::newRow("cube of 1 dm³") << solid(4, 3, { u"1000000"_qs }, u"3"_qs) << u"7,85"_qs;
    }

    void masses()
    {
        QFETCH(SolidsInput, in);
        QFETCH(QString, mass);
        QCOMPARE(computeSolid(in).mass, mass);
    }

    void captions_data()
    {
        QTest::addColumn<int>("solid");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("cube, volume given") << 4 << 3 << u"Объем куба"_qs
                                            << QStringList { u"Ребро куба"_qs, u"Площадь одной грани"_qs,
                                                   u"Площадь поверхности"_qs, u"Диагональ грани"_qs,
                                                   u"Диагональ куба"_qs, u"Радиус вписанного шара"_qs,
                                                   u"Радиус описанного шара"_qs };
        QTest::newRow("tetrahedron, height given")
            << 12 << 1 << u"Высота"_qs
            << QStringList { u"Ребро"_qs, u"Радиус вписанного шара"_qs, u"Радиус описанного шара"_qs,
                   u"Площадь одной грани"_qs, u"Площадь полной поверхности"_qs, u"Объем"_qs,
                   u"Угол наклона ребра"_qs, u"Угол между соседними гранями"_qs,
                   u"Сумма плоских углов при вершине"_qs };
        QTest::newRow("octahedron, face area given")
            << 13 << 4 << u"Площадь одной грани"_qs
            << QStringList { u"Ребро"_qs, u"Диагональ"_qs, u"Радиус вписанного шара"_qs, u"Радиус описанного шара"_qs,
                   u"Площадь полной поверхности"_qs, u"Объем"_qs, u"Угол между соседними гранями"_qs,
                   u"Сумма плоских углов при вершине"_qs };
        QTest::newRow("icosahedron, circumscribed radius given")
            << 15 << 2 << u"Радиус описанного шара"_qs
            << QStringList { u"Ребро"_qs, u"Радиус вписанного шара"_qs, u"Площадь одной грани"_qs,
                   u"Площадь полной поверхности"_qs, u"Объем"_qs, u"Угол между соседними гранями"_qs,
                   u"Сумма плоских углов при вершине"_qs };
        QTest::newRow("N-gonal prism, height and volume")
            << 23 << 3 << u"Высота призмы"_qs
            << QStringList { u"Сторона основания"_qs, u"Площадь боковой поверхности"_qs, u"Площадь основания"_qs,
                   u"Площадь боковой грани"_qs, u"Площадь полной поверхности"_qs, u"Площадь сечения ABCD"_qs,
                   u"Диагональ боковой грани"_qs, u"Диагональ BC"_qs, u"Диагональ сечения AC"_qs,
                   u"Угол между диагональю AC и основанием"_qs, u"Радиус описанного шара"_qs };
    }

    void captions()
    {
        QFETCH(int, solid);
        QFETCH(int, variant);
        QFETCH(QString, input);
        QFETCH(QStringList, rows);
        const SolidCaptions captions = solidEntry(solid)->captions(variant, 0);
        QCOMPARE(captions.inputs[0], input);
        QStringList shown(captions.rows.begin(), captions.rows.end());
        while (shown.back().isEmpty())
            shown.removeLast();
        QCOMPARE(shown, rows);
    }

    void prisms_data()
    {
        QTest::addColumn<SolidsInput>("in");
        QTest::addColumn<QStringList>("rows");
        const QStringList triangular { u"600"_qs, u"866,0254"_qs, u"22,3607"_qs, u"11,547"_qs, u"66,5868"_qs,
            u"43,3013"_qs, u"200"_qs, u"686,6025"_qs, u"108,9725"_qs };
        const QStringList quadrangular { u"2000"_qs, u"800"_qs, u"100"_qs, u"200"_qs, u"1000"_qs, u"223,6068"_qs,
            u"282,8427"_qs, u"22,3607"_qs, u"14,1421"_qs, u"24,4949"_qs, u"63,4349"_qs, u"54,7356"_qs,
            u"12,2474"_qs };
        const QStringList hexagonal { u"5196,1524"_qs, u"1200"_qs, u"259,8076"_qs, u"200"_qs, u"1719,6152"_qs,
            u"400"_qs, u"346,4102"_qs, u"22,3607"_qs, u"28,2843"_qs, u"26,4575"_qs, u"45"_qs, u"49,1066"_qs,
            u"14,1421"_qs };
        const QString d4 = u"4"_qs;
        QTest::newRow("triangular, a and H") << solid(8, 0, { u"10"_qs, u"20"_qs }, d4) << triangular;
        QTest::newRow("triangular, a and S") << solid(8, 1, { u"10"_qs, u"600"_qs }, d4)
                                             << replacedFirstTwo(triangular, u"20"_qs, u"866,0254"_qs);
        QTest::newRow("triangular, a and V") << solid(8, 2, { u"10"_qs, u"866,025403784439"_qs }, d4)
                                             << replacedFirstTwo(triangular, u"20"_qs, u"600"_qs);
        QTest::newRow("triangular, H and V") << solid(8, 3, { u"20"_qs, u"866,025403784439"_qs }, d4)
                                             << replacedFirstTwo(triangular, u"10"_qs, u"600"_qs);
        QTest::newRow("quadrangular, a and H") << solid(16, 0, { u"10"_qs, u"20"_qs }, d4) << quadrangular;
        QTest::newRow("quadrangular, a and S") << solid(16, 1, { u"10"_qs, u"800"_qs }, d4)
                                               << replacedFirstTwo(quadrangular, u"20"_qs, u"2000"_qs);
        QTest::newRow("quadrangular, a and V") << solid(16, 2, { u"10"_qs, u"2000"_qs }, d4)
                                               << replacedFirstTwo(quadrangular, u"20"_qs, u"800"_qs);
        QTest::newRow("quadrangular, H and V") << solid(16, 3, { u"20"_qs, u"2000"_qs }, d4)
                                               << replacedFirstTwo(quadrangular, u"10"_qs, u"800"_qs);
        QTest::newRow("hexagonal, a and H") << solid(9, 0, { u"10"_qs, u"20"_qs }, d4) << hexagonal;
        QTest::newRow("hexagonal, a and S") << solid(9, 1, { u"10"_qs, u"1200"_qs }, d4)
                                            << replacedFirstTwo(hexagonal, u"20"_qs, u"5196,1524"_qs);
        QTest::newRow("hexagonal, a and V") << solid(9, 2, { u"10"_qs, u"5196,15242270663"_qs }, d4)
                                            << replacedFirstTwo(hexagonal, u"20"_qs, u"1200"_qs);
        QTest::newRow("hexagonal, H and V") << solid(9, 3, { u"20"_qs, u"5196,15242270663"_qs }, d4)
                                            << replacedFirstTwo(hexagonal, u"10"_qs, u"1200"_qs);
        QTest::newRow("quadrangular of height 0: the angles are 0")
            << solid(16, 0, { u"10"_qs, u"0"_qs }, d4)
            << QStringList { u"0"_qs, u"0"_qs, u"100"_qs, u"0"_qs, u"200"_qs, u"100"_qs, u"0"_qs, u"10"_qs, u"14,1421"_qs,
                   u"14,1421"_qs, u"0"_qs, u"0"_qs, u"7,0711"_qs };
        QTest::newRow("triangular of side 0: right angles")
            << solid(8, 0, { u"0"_qs, u"20"_qs }, d4)
            << QStringList { u"0"_qs, u"0"_qs, u"20"_qs, u"10"_qs, u"90"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"0"_qs };

        const QStringList hexagonalSection { u"5196,1524"_qs, u"1200"_qs, u"259,8076"_qs, u"200"_qs,
            u"1719,6152"_qs, u"346,4102"_qs, u"22,3607"_qs, u"17,3205"_qs, u"26,4575"_qs, u"49,1066"_qs,
            u"14,1421"_qs };
        QTest::newRow("N 6, k 2") << solid(23, 0, { u"10"_qs, u"20"_qs }, d4, u"6"_qs, u"2"_qs) << hexagonalSection;
        QStringList rows = hexagonalSection;
        rows[5] = u"400"_qs;
        rows[7] = u"20"_qs;
        rows[8] = u"28,2843"_qs;
        rows[9] = u"45"_qs;
        QTest::newRow("N 6, k 3: through opposite edges") << solid(23, 0, { u"10"_qs, u"20"_qs }, d4, u"6"_qs, u"3"_qs)
                                                         << rows;
        const QStringList pentagonal { u"3440,9548"_qs, u"1000"_qs, u"172,0477"_qs, u"200"_qs, u"1344,0955"_qs,
            u"323,6068"_qs, u"22,3607"_qs, u"16,1803"_qs, u"25,7255"_qs, u"51,0266"_qs, u"13,1286"_qs };
        QTest::newRow("N 5, k 2") << solid(23, 0, { u"10"_qs, u"20"_qs }, d4, u"5"_qs, u"2"_qs) << pentagonal;
        QTest::newRow("N 5, k 3: the same chord") << solid(23, 0, { u"10"_qs, u"20"_qs }, d4, u"5"_qs, u"3"_qs)
                                                  << pentagonal;
        QTest::newRow("N 5 from a and S") << solid(23, 1, { u"10"_qs, u"1000"_qs }, d4, u"5"_qs, u"2"_qs)
                                          << replacedFirstTwo(pentagonal, u"20"_qs, u"3440,9548"_qs);
        QTest::newRow("N 5 from a and V") << solid(23, 2, { u"10"_qs, u"3440,95480117794"_qs }, d4, u"5"_qs, u"2"_qs)
                                          << replacedFirstTwo(pentagonal, u"20"_qs, u"1000"_qs);
        QTest::newRow("N 5 from H and V") << solid(23, 3, { u"20"_qs, u"3440,95480117794"_qs }, d4, u"5"_qs, u"3"_qs)
                                          << replacedFirstTwo(pentagonal, u"10"_qs, u"1000"_qs);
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
        const SolidsOutcome out = computeSolid(solid(23, 0, { u"10"_qs, u"20"_qs }, u"4"_qs, u"300"_qs, u"150"_qs));
        QCOMPARE(out.rows[7], u"954,9471"_qs);
        QCOMPARE(out.rows[5], u"19098,9422"_qs);
        QCOMPARE(out.rows[9], u"1,1998"_qs);
    }

    void cannotBeComputed_data()
    {
        QTest::addColumn<SolidsInput>("in");
        QTest::newRow("prism of side 0 from its lateral area") << solid(16, 1, { u"0"_qs, u"800"_qs }, u"3"_qs);
        QTest::newRow("prism of side 0 from its volume") << solid(9, 2, { u"0"_qs, u"800"_qs }, u"3"_qs);
        QTest::newRow("prism of height 0 from its volume") << solid(8, 3, { u"0"_qs, u"800"_qs }, u"3"_qs);
        QTest::newRow("prism of side and height 0") << solid(9, 0, { u"0"_qs, u"0"_qs }, u"3"_qs);
        QTest::newRow("N-gonal prism of side 0 from its volume")
            << solid(23, 2, { u"0"_qs, u"800"_qs }, u"3"_qs, u"5"_qs, u"2"_qs);
        QTest::newRow("N-gonal prism, k edited to no entry")
            << solid(23, 0, { u"10"_qs, u"20"_qs }, u"3"_qs, u"5"_qs, u"4"_qs);
        QTest::newRow("second input empty") << solid(16, 0, { u"10"_qs }, u"3"_qs);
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
