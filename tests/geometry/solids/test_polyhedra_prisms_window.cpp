// The regular polyhedra and the regular prisms in the solids window as their
// user meets them: chosen through their menus, a given quantity clicked in
// the list, the value typed and computed, the angle unit and the decimals
// picked, and the N-gonal prism's numbers of sides and faces.
#include "geometry/solids/solids_window.h"
#include "tests/geometry/solids/solids_controls.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

using namespace Qt::StringLiterals;

using testing_support::chooseFromMenu;
using testing_support::clickEntry;
using testing_support::entries;
using testing_support::open;
using testing_support::pickEntry;
using testing_support::retype;
using testing_support::takeMessageTexts;
using namespace solids_controls;

// Each test opens a solid through its menu path with chosenSolid and reads the window back only
// through the solids_controls accessors and the collected message texts.
class TestPolyhedraPrismsWindow : public QObject {
    Q_OBJECT

private slots:
    void init() { testing_support::setUp(); }
    // Closing every window and draining the collected messages keeps one test's windows and unread
    // messages from reaching the next test.
    void cleanup()
    {
        testing_support::closeAllWindows();
        takeMessageTexts();
    }

    // Each row gives the menu path, the list entry clicked for the given quantity (0 keeps the
    // first), the typed values in input order, the decimals entry, the first input's caption, the
    // leading result rows and the mass; numbers carry a decimal comma, as the window shows them.
    void computed_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QString>("decimals");
        QTest::addColumn<QString>("firstCaption");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("mass");
        // Volume 1000 gives edge 10, and the next rows agree with it: 100 and 600 are 10² and
        // 6·10², while 14,14 and 17,32 are 10·√2 and 10·√3.
        QTest::newRow("cube from its volume")
            << menu::kCube << 3 << QStringList { u"1000"_s } << u"2"_s << u"Объем куба"_s
            << QStringList { u"10"_s, u"100"_s, u"600"_s, u"14,14"_s, u"17,32"_s, u"5"_s, u"8,66"_s } << u"0,01"_s;
        QTest::newRow("tetrahedron edge 10")
            << menu::kTetrahedron << 0 << QStringList { u"10"_s } << u"2"_s << u"Ребро"_s
            << QStringList { u"8,16"_s, u"2,04"_s, u"6,12"_s, u"43,3"_s, u"173,21"_s, u"117,85"_s, u"54,74"_s,
                   u"70,53"_s, u"180"_s }
            << u"0"_s;
        QTest::newRow("octahedron edge 100")
            << menu::kOctahedron << 0 << QStringList { u"100"_s } << u"3"_s << u"Ребро"_s
            << QStringList { u"141,421"_s, u"40,825"_s, u"70,711"_s, u"4330,127"_s, u"34641,016"_s, u"471404,521"_s,
                   u"109,471"_s, u"240"_s }
            << u"3,701"_s;
        QTest::newRow("dodecahedron edge 100")
            << menu::kDodecahedron << 0 << QStringList { u"100"_s } << u"3"_s << u"Ребро"_s
            << QStringList { u"111,352"_s, u"140,126"_s, u"17204,774"_s, u"206457,288"_s, u"7663118,961"_s,
                   u"116,565"_s, u"324"_s }
            << u"60,155"_s;
        QTest::newRow("icosahedron edge 100")
            << menu::kIcosahedron << 0 << QStringList { u"100"_s } << u"3"_s << u"Ребро"_s
            << QStringList { u"75,576"_s, u"95,106"_s, u"4330,127"_s, u"86602,54"_s, u"2181694,991"_s, u"138,19"_s,
                   u"300"_s }
            << u"17,126"_s;
        // Two given values here, side 10 and height 20: the first row, 5196,1524, is the third,
        // 259,8076, times 20.
        QTest::newRow("hexagonal prism") << menu::kRegularHexagonalPrism << 0 << QStringList { u"10"_s, u"20"_s }
                                         << u"4"_s << u"Сторона основания"_s
                                         << QStringList { u"5196,1524"_s, u"1200"_s, u"259,8076"_s, u"200"_s,
                                                u"1719,6152"_s, u"400"_s, u"346,4102"_s, u"22,3607"_s, u"28,2843"_s,
                                                u"26,4575"_s, u"45"_s, u"49,1066"_s, u"14,1421"_s }
                                         << u"0,0408"_s;
        // Entry 3 makes the first input the prism height; with 20 and 866,025403784439 typed, the
        // sixth row, 43,3013, is that value over 20, the area of a triangle with side 10, the
        // first row.
        QTest::newRow("triangular prism from H and V")
            << menu::kRegularTriangularPrism << 3 << QStringList { u"20"_s, u"866,025403784439"_s } << u"4"_s
            << u"Высота призмы"_s
            << QStringList { u"10"_s, u"600"_s, u"22,3607"_s, u"11,547"_s, u"66,5868"_s, u"43,3013"_s, u"200"_s,
                   u"686,6025"_s, u"108,9725"_s }
            << u"0,0068"_s;
        QTest::newRow("quadrangular prism")
            << menu::kRegularQuadrangularPrism << 0 << QStringList { u"10"_s, u"20"_s } << u"4"_s
            << u"Сторона основания"_s
            << QStringList { u"2000"_s, u"800"_s, u"100"_s, u"200"_s, u"1000"_s, u"223,6068"_s, u"282,8427"_s,
                   u"22,3607"_s, u"14,1421"_s, u"24,4949"_s, u"63,4349"_s, u"54,7356"_s, u"12,2474"_s }
            << u"0,0157"_s;
    }

    void computed()
    {
        QFETCH(QStringList, path);
        QFETCH(int, variant);
        QFETCH(QStringList, given);
        QFETCH(QString, decimals);
        QFETCH(QString, firstCaption);
        QFETCH(QStringList, rows);
        QFETCH(QString, mass);
        // The variant is clicked before the caption check, since the clicked entry decides what
        // the first input asks for.
        QWidget* w = chosenSolid(path);
        if (variant > 0)
            clickEntry(variantList(w), variant);
        QCOMPARE(inputCaption(w, 0)->text(), firstCaption);
        // Picked before the values are typed and computed, so every row comes out with this many
        // decimals.
        pickEntry(decimalsList(w), decimals);
        for (int i = 0; i < given.size(); ++i)
            retype(input(w, i), given[i]);
        calculate(w);
        // Valid data must raise no message; takeMessageTexts also empties the collected list.
        QCOMPARE(takeMessageTexts(), QStringList());
        // rowTexts reads as many rows as the data lists, so a solid with more result rows is
        // checked on its leading ones.
        QCOMPARE(rowTexts(w, static_cast<int>(rows.size())), rows);
        QCOMPARE(massResult(w)->text(), mass);
    }

    // Another given quantity changes the captions and empties the rows
    // without computing; the angle unit recomputes at once.
    void polyhedronVariantAndUnit()
    {
        QWidget* w = chosenSolid(menu::kOctahedron);
        QVERIFY(solidDescription(w)->text().startsWith(u"Октаэдр - правильный"_s));
        retype(input(w, 0), u"10"_s);
        calculate(w);
        // Edge 10 gives 14,142, that is 10·√2, in the first row, shown with three decimals without
        // any decimals pick.
        QCOMPARE(result(w, 0)->text(), u"14,142"_s);
        // Entry 1 turns the typed 10 into a diagonal; the captions change, and the rows and mass
        // are emptied with no compute.
        clickEntry(variantList(w), 1);
        QCOMPARE(inputCaption(w, 0)->text(), u"Диагональ"_s);
        QCOMPARE(resultCaption(w, 0)->text(), u"Ребро"_s);
        QCOMPARE(resultCaption(w, 7)->text(), u"Сумма плоских углов при вершине"_s);
        QCOMPARE(rowTexts(w, 8), QStringList(8, QString()));
        QCOMPARE(massResult(w)->text(), QString());
        // The unit pick computes again on the 10 still in the input: edge 7,071 is 10/√2, and the
        // 109,471° of the edge-100 case now shows in degrees, minutes and seconds.
        pickEntry(angleUnitList(w), u"ГГ°ММ'СС\""_s);
        QCOMPARE(rowTexts(w, 8), (QStringList { u"7,071"_s, u"2,887"_s, u"5"_s, u"21,651"_s, u"173,205"_s,
                                     u"166,667"_s, u"109°28'16''"_s, u"240°00'00''"_s }));
        QCOMPARE(takeMessageTexts(), QStringList());
    }

    // The number of sides refills the number of faces from 2 and recomputes;
    // the number of faces recomputes.
    void nGonalPrismLists()
    {
        // The N-gonal prism keeps its default number of sides here; side 10 and height 20 are
        // typed with four decimals.
        QWidget* w = chosenSolid(menu::kRegularNGonalPrism);
        pickEntry(decimalsList(w), u"4"_s);
        retype(input(w, 0), u"10"_s);
        retype(input(w, 1), u"20"_s);
        calculate(w);
        QCOMPARE(result(w, 5)->text(), u"323,6068"_s);
        QCOMPARE(result(w, 9)->text(), u"51,0266"_s);
        // A faces pick recomputes without "Считать"; row 5 keeps 323,6068, so that row does not
        // vary with the faces.
        pickEntry(facesList(w), u"3"_s);
        QCOMPARE(result(w, 5)->text(), u"323,6068"_s);
        // With 8 sides the faces list holds 2 through 6.
        pickEntry(choiceList(w), u"8"_s);
        QCOMPARE(entries(facesList(w)), (QStringList { u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s }));
        pickEntry(facesList(w), u"5"_s);
        // Changing the sides refills the faces list, so the 5 picked just before falls back to 2;
        // with 6 sides the rows match the hexagonal prism case for the same 10 and 20.
        pickEntry(choiceList(w), u"6"_s);
        QCOMPARE(facesList(w)->currentText(), u"2"_s);
        QCOMPARE(rowTexts(w, 11), (QStringList { u"5196,1524"_s, u"1200"_s, u"259,8076"_s, u"200"_s,
                                      u"1719,6152"_s, u"346,4102"_s, u"22,3607"_s, u"17,3205"_s, u"26,4575"_s,
                                      u"49,1066"_s, u"14,1421"_s }));
        // Counts as large as 300 sides and 150 faces still compute without a message.
        pickEntry(choiceList(w), u"300"_s);
        pickEntry(facesList(w), u"150"_s);
        QCOMPARE(result(w, 7)->text(), u"954,9471"_s);
        QCOMPARE(takeMessageTexts(), QStringList());
    }
};

// The .moc include that follows is needed because this Q_OBJECT class is declared in a .cpp file.
LARBEN_TEST_MAIN(TestPolyhedraPrismsWindow)
#include "test_polyhedra_prisms_window.moc"
