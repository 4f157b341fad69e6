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

using testing_support::chooseFromMenu;
using testing_support::clickEntry;
using testing_support::entries;
using testing_support::open;
using testing_support::pickEntry;
using testing_support::retype;
using testing_support::takeMessageTexts;
using namespace solids_controls;

class TestPolyhedraPrismsWindow : public QObject {
    Q_OBJECT

private slots:
    void init() { testing_support::setUp(); }
    void cleanup()
    {
        testing_support::closeAllWindows();
        takeMessageTexts();
    }

    void computed_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QString>("decimals");
        QTest::addColumn<QString>("inputCaption");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("mass");
        QTest::newRow("cube from its volume") << QStringList { u"mnog_0"_qs, u"mn_2"_qs } << 3
                                              << QStringList { u"1000"_qs } << u"2"_qs << u"Объем куба"_qs
                                              << QStringList { u"10"_qs, u"100"_qs, u"600"_qs, u"14,14"_qs,
                                                     u"17,32"_qs, u"5"_qs, u"8,66"_qs }
                                              << u"0,01"_qs;
        QTest::newRow("tetrahedron edge 10") << QStringList { u"mnog_0"_qs, u"mn_1"_qs } << 0
                                             << QStringList { u"10"_qs } << u"2"_qs << u"Ребро"_qs
                                             << QStringList { u"8,16"_qs, u"2,04"_qs, u"6,12"_qs, u"43,3"_qs,
                                                    u"173,21"_qs, u"117,85"_qs, u"54,74"_qs, u"70,53"_qs, u"180"_qs }
                                             << u"0"_qs;
        QTest::newRow("octahedron edge 100") << QStringList { u"mnog_0"_qs, u"mn_3"_qs } << 0
                                             << QStringList { u"100"_qs } << u"3"_qs << u"Ребро"_qs
                                             << QStringList { u"141,421"_qs, u"40,825"_qs, u"70,711"_qs,
                                                    u"4330,127"_qs, u"34641,016"_qs, u"471404,521"_qs,
                                                    u"109,471"_qs, u"240"_qs }
                                             << u"3,701"_qs;
        QTest::newRow("dodecahedron edge 100") << QStringList { u"mnog_0"_qs, u"mn_4"_qs } << 0
                                               << QStringList { u"100"_qs } << u"3"_qs << u"Ребро"_qs
                                               << QStringList { u"111,352"_qs, u"140,126"_qs, u"17204,774"_qs,
                                                      u"206457,288"_qs, u"7663118,961"_qs, u"116,565"_qs, u"324"_qs }
                                               << u"60,155"_qs;
        QTest::newRow("icosahedron edge 100") << QStringList { u"mnog_0"_qs, u"mn_5"_qs } << 0
                                              << QStringList { u"100"_qs } << u"3"_qs << u"Ребро"_qs
                                              << QStringList { u"75,576"_qs, u"95,106"_qs, u"4330,127"_qs,
                                                     u"86602,54"_qs, u"2181694,991"_qs, u"138,19"_qs, u"300"_qs }
                                              << u"17,126"_qs;
        QTest::newRow("hexagonal prism") << QStringList { u"Priz_0"_qs, u"pr_0"_qs, u"pr_6"_qs } << 0
                                         << QStringList { u"10"_qs, u"20"_qs } << u"4"_qs << u"Сторона основания"_qs
                                         << QStringList { u"5196,1524"_qs, u"1200"_qs, u"259,8076"_qs, u"200"_qs,
                                                u"1719,6152"_qs, u"400"_qs, u"346,4102"_qs, u"22,3607"_qs,
                                                u"28,2843"_qs, u"26,4575"_qs, u"45"_qs, u"49,1066"_qs,
                                                u"14,1421"_qs }
                                         << u"0,0408"_qs;
        QTest::newRow("triangular prism from H and V")
            << QStringList { u"Priz_0"_qs, u"pr_0"_qs, u"pr_3"_qs } << 3
            << QStringList { u"20"_qs, u"866,025403784439"_qs } << u"4"_qs << u"Высота призмы"_qs
            << QStringList { u"10"_qs, u"600"_qs, u"22,3607"_qs, u"11,547"_qs, u"66,5868"_qs, u"43,3013"_qs,
                   u"200"_qs, u"686,6025"_qs, u"108,9725"_qs }
            << u"0,0068"_qs;
        QTest::newRow("quadrangular prism") << QStringList { u"Priz_0"_qs, u"pr_0"_qs, u"pr_4"_qs } << 0
                                            << QStringList { u"10"_qs, u"20"_qs } << u"4"_qs
                                            << u"Сторона основания"_qs
                                            << QStringList { u"2000"_qs, u"800"_qs, u"100"_qs, u"200"_qs, u"1000"_qs,
                                                   u"223,6068"_qs, u"282,8427"_qs, u"22,3607"_qs, u"14,1421"_qs,
                                                   u"24,4949"_qs, u"63,4349"_qs, u"54,7356"_qs, u"12,2474"_qs }
                                            << u"0,0157"_qs;
    }

    void computed()
    {
        QFETCH(QStringList, path);
        QFETCH(int, variant);
        QFETCH(QStringList, given);
        QFETCH(QString, decimals);
        QFETCH(QString, inputCaption);
        QFETCH(QStringList, rows);
        QFETCH(QString, mass);
        QWidget* w = chosenSolid(path);
        if (variant > 0)
            clickEntry(variants(w), variant);
        QCOMPARE(child<QLabel>(w, u"Метка1(0)"_qs)->text(), inputCaption);
        pickEntry(list(w, 2), decimals);
        for (int i = 0; i < given.size(); ++i)
            retype(input(w, i), given[i]);
        calculate(w);
        QCOMPARE(takeMessageTexts(), QStringList());
        QCOMPARE(rowTexts(w, static_cast<int>(rows.size())), rows);
        QCOMPARE(::mass(w)->text(), mass);
    }

    // Another given quantity changes the captions and empties the rows
    // without computing; the angle unit recomputes at once.
    void polyhedronVariantAndUnit()
    {
        QWidget* w = chosenSolid({ u"mnog_0"_qs, u"mn_3"_qs });
        QVERIFY(child<QLabel>(w, u"Метка3"_qs)->text().startsWith(u"Октаэдр - правильный"_qs));
        retype(input(w, 0), u"10"_qs);
        calculate(w);
        QCOMPARE(row(w, 0)->text(), u"14,142"_qs);
        clickEntry(variants(w), 1);
        QCOMPARE(child<QLabel>(w, u"Метка1(0)"_qs)->text(), u"Диагональ"_qs);
        QCOMPARE(rowCaption(w, 0)->text(), u"Ребро"_qs);
        QCOMPARE(rowCaption(w, 7)->text(), u"Сумма плоских углов при вершине"_qs);
        QCOMPARE(rowTexts(w, 8), QStringList(8, QString()));
        QCOMPARE(::mass(w)->text(), QString());
        pickEntry(list(w, 3), u"ГГ°ММ'СС\""_qs);
        QCOMPARE(rowTexts(w, 8), (QStringList { u"7,071"_qs, u"2,887"_qs, u"5"_qs, u"21,651"_qs, u"173,205"_qs,
                                     u"166,667"_qs, u"109°28'16''"_qs, u"240°00'00''"_qs }));
        QCOMPARE(takeMessageTexts(), QStringList());
    }

    // The number of sides refills the number of faces from 2 and recomputes;
    // the number of faces recomputes.
    void nGonalPrismLists()
    {
        QWidget* w = chosenSolid({ u"Priz_0"_qs, u"pr_0"_qs, u"pr_n"_qs });
        pickEntry(list(w, 2), u"4"_qs);
        retype(input(w, 0), u"10"_qs);
        retype(input(w, 1), u"20"_qs);
        calculate(w);
        QCOMPARE(row(w, 5)->text(), u"323,6068"_qs);
        QCOMPARE(row(w, 9)->text(), u"51,0266"_qs);
        pickEntry(list(w, 4), u"3"_qs);
        QCOMPARE(row(w, 5)->text(), u"323,6068"_qs);
        pickEntry(list(w, 1), u"8"_qs);
        QCOMPARE(entries(list(w, 4)), (QStringList { u"2"_qs, u"3"_qs, u"4"_qs, u"5"_qs, u"6"_qs }));
        pickEntry(list(w, 4), u"5"_qs);
        pickEntry(list(w, 1), u"6"_qs);
        QCOMPARE(list(w, 4)->currentText(), u"2"_qs);
        QCOMPARE(rowTexts(w, 11), (QStringList { u"5196,1524"_qs, u"1200"_qs, u"259,8076"_qs, u"200"_qs,
                                      u"1719,6152"_qs, u"346,4102"_qs, u"22,3607"_qs, u"17,3205"_qs, u"26,4575"_qs,
                                      u"49,1066"_qs, u"14,1421"_qs }));
        pickEntry(list(w, 1), u"300"_qs);
        pickEntry(list(w, 4), u"150"_qs);
        QCOMPARE(row(w, 7)->text(), u"954,9471"_qs);
        QCOMPARE(takeMessageTexts(), QStringList());
    }
};

LARBEN_TEST_MAIN(TestPolyhedraPrismsWindow)
#include "test_polyhedra_prisms_window.moc"
