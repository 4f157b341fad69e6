// Tubular rivets: the lists a head type and diameter offer, the head-size
// rows, the mass from the geometry and the designation.
#include "fasteners/rivets/rivets.h"
#include "fasteners/rivets/rivets_tubular.h"
#include "tests/fasteners/rivets/rivets_test_types.h"
#include "tests/support/test_core.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The execution as the window reads it from its list's entry.
TubularRivetsOutcome compute(TubularRivetHeadType head, const QString& d, const QString& length,
    const QString& execution, const QString& wall, const QString& group, const QString& count)
{
    // The execution text from the list ("1", "2", "3") is mapped to its enum with
    // tubularRivetExecutionNamed before computeTubularRivets runs, so the rows name executions the
    // way the list shows them.
    return computeTubularRivets({ .head = head,
        .diameter = d,
        .length = length,
        .execution = tubularRivetExecutionNamed(execution),
        .wall = wall,
        .group = group,
        .count = count });
}

// Same guard as in the solid tests: split on an empty string gives one empty item, not an empty
// list.
QStringList tubularSplit(const QString& items) { return items.isEmpty() ? QStringList() : items.split(u' '); }

} // namespace

class TestRivetsTubular : public QObject {
    Q_OBJECT
private slots:
    void everyDiameterHasItsRows();
    void diameterLists_data();
    void diameterLists();
    void lengthLists_data();
    void lengthLists();
    void groupLists_data();
    void groupLists();
    void executions_data();
    void executions();
    void walls_data();
    void walls();
    void labels_data();
    void labels();
    void masses_data();
    void masses();
    void designation_data();
    void designation();
    void drawings_data();
    void drawings();
    void noMassForInputsWithoutOne_data();
    void noMassForInputsWithoutOne();
};

// Walks every head, diameter, execution and group code the lists offer; for each group it takes
// the group's material, asks which walls that material allows and computes with the longest length
// and the last wall, so every offered combination must find a head row and a mass.
void TestRivetsTubular::everyDiameterHasItsRows()
{
    for (const TubularRivetHeadType head : kTubularRivetHeadTypes) {
        for (const QString& d : tubularRivetDiameters(head)) {
            const QStringList lengths = tubularRivetLengths(head, d);
            // Each diameter must offer at least two lengths; the last one is the length computed
            // below.
            QVERIFY2(lengths.size() >= 2, qPrintable(d));
            for (const QString& execution : tubularRivetExecutions(head, d)) {
                for (const QString& code : tubularRivetGroupCodes(head, d)) {
                    const QString material
                        = QString::fromUtf16(findRivetGroup(tubularRivetGroups(), code)->material);
                    const QStringList walls = tubularRivetWalls(head, d, material);
                    QVERIFY(!walls.isEmpty());
                    const TubularRivetsOutcome out
                        = compute(head, d, lengths.last(), execution, walls.last(), code, u"1000"_s);
                    QVERIFY(out.headRow);
                    // A mass of "0" is rejected as well as an empty one, since the count here is
                    // 1000; the message names the standard, diameter, execution and code of the
                    // failing case.
                    QVERIFY2(!out.mass.isEmpty() && out.mass != u"0",
                        qPrintable(u"%1 %2 %3 %4"_s.arg(tubularRivetStandard(head)).arg(d, execution, code)));
                }
            }
        }
    }
}

void TestRivetsTubular::diameterLists_data()
{
    using enum TubularRivetHeadType;
    QTest::addColumn<TubularRivetHeadType>("head");
    QTest::addColumn<QString>("items");
    // Tubular diameters keep ",0" on whole numbers, unlike the solid lists, so "1,0" and not "1"
    // is the key for the later lookups.
    QTest::newRow("12638") << Rounded << "1,0 1,2 1,6 1,8 2,0 2,5 3,0 4,0 5,0 6,0 8,0 10,0 12,0 14,0 16,0 20,0";
    QTest::newRow("12639") << Flat << "1,0 1,2 1,4 1,6 1,8 2,0 2,5 3,0 4,0 5,0 6,0 8,0 10,0";
    QTest::newRow("12640") << Countersunk << "1,0 1,2 1,6 2,0 2,5 3,0 4,0 5,0 6,0 8,0 10,0";
}

void TestRivetsTubular::diameterLists()
{
    QFETCH(TubularRivetHeadType, head);
    QFETCH(QString, items);
    QCOMPARE(tubularRivetDiameters(head), tubularSplit(items));
}

void TestRivetsTubular::lengthLists_data()
{
    using enum TubularRivetHeadType;
    QTest::addColumn<TubularRivetHeadType>("head");
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("lengths");
    // 12638 at d 1,0 offers 2,5 between 2 and 3, while 12640 at the same diameter never does.
    QTest::newRow("12638 d 1,0 with 2,5") << Rounded << "1,0" << "2 2,5 3 4 5 6";
    QTest::newRow("12639 d 3,0 begins at 2,5") << Flat << "3,0"
                                              << "2,5 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 20 22 24 26 28";
    QTest::newRow("12639 d 2,5") << Flat << "2,5" << "2 2,5 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 20";
    QTest::newRow("12640 never 2,5") << Countersunk << "1,0" << "2 3 4 5 6";
    QTest::newRow("12638 d 20,0") << Rounded << "20,0"
                                  << "26 28 30 32 34 36 38 40 42 45 48 50 52 55 58 60 65 70";
    // 1,8 is offered by 12638 and 12639 but not by 12640, so the lookup gives an empty list.
    QTest::newRow("no such diameter") << Countersunk << "1,8" << "";
}

void TestRivetsTubular::lengthLists()
{
    QFETCH(TubularRivetHeadType, head);
    QFETCH(QString, d);
    QFETCH(QString, lengths);
    QCOMPARE(tubularRivetLengths(head, d), tubularSplit(lengths));
}

void TestRivetsTubular::groupLists_data()
{
    using enum TubularRivetHeadType;
    QTest::addColumn<TubularRivetHeadType>("head");
    QTest::addColumn<QString>("d");
    QTest::addColumn<int>("count");
    QTest::newRow("12638 d 1,8: short") << Rounded << "1,8" << 7;
    QTest::newRow("12638 d 2,0: long") << Rounded << "2,0" << 12;
    QTest::newRow("12639 d 2,5: short") << Flat << "2,5" << 7;
    QTest::newRow("12639 d 3,0: long") << Flat << "3,0" << 12;
    QTest::newRow("12640 d 2,5: short") << Countersunk << "2,5" << 7;
}

void TestRivetsTubular::groupLists()
{
    QFETCH(TubularRivetHeadType, head);
    QFETCH(QString, d);
    QFETCH(int, count);
    // rivetGroupCodes gives the full list in its stored order, which is not sorted: 23 comes after
    // 33.
    const QStringList all = rivetGroupCodes(tubularRivetGroups());
    QCOMPARE(all.join(u' '), u"01 03 04 21 32 33 23 38 31 36 37 41"_s);
    // Each diameter gets a prefix of that list, the first 7 codes for the smaller diameter of each
    // pair here and all 12 for the larger one; mid(0, count) builds the expected prefix.
    QCOMPARE(tubularRivetGroupCodes(head, d), all.mid(0, count));
}

void TestRivetsTubular::executions_data()
{
    using enum TubularRivetHeadType;
    QTest::addColumn<TubularRivetHeadType>("head");
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("executions");
    QTest::newRow("12638") << Rounded << "20,0" << "1 2";
    QTest::newRow("12639") << Flat << "1,0" << "1 2";
    // 12640 leaves out execution 2 at d 2,5 and offers it at d 3,0.
    QTest::newRow("12640 d 2,5") << Countersunk << "2,5" << "1 3";
    QTest::newRow("12640 d 3,0") << Countersunk << "3,0" << "1 2 3";
    // With no diameter chosen, 12640 gives the same "1 3" as at d 2,5.
    QTest::newRow("12640 before a diameter") << Countersunk << "" << "1 3";
}

void TestRivetsTubular::executions()
{
    QFETCH(TubularRivetHeadType, head);
    QFETCH(QString, d);
    QFETCH(QString, executions);
    QCOMPARE(tubularRivetExecutions(head, d), tubularSplit(executions));
}

void TestRivetsTubular::walls_data()
{
    using enum TubularRivetHeadType;
    QTest::addColumn<TubularRivetHeadType>("head");
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("material");
    QTest::addColumn<QString>("walls");
    // Walls depend on the head, the diameter and the material name: at 12638 d 2,0 aluminium
    // allows only 0,3, while steel and copper allow three walls.
    QTest::newRow("12638 d 2,0 aluminium") << Rounded << "2,0" << "Алюм" << "0,3";
    QTest::newRow("12638 d 2,0 steel") << Rounded << "2,0" << "Сталь" << "0,2 0,25 0,3";
    QTest::newRow("12638 d 2,0 copper") << Rounded << "2,0" << "Медь" << "0,2 0,25 0,3";
    QTest::newRow("12638 d 1,2") << Rounded << "1,2" << "Сталь" << "0,1 0,2";
    QTest::newRow("12638 d 6,0 brass") << Rounded << "6,0" << "Латунь" << "0,5 0,75 1";
    QTest::newRow("12638 d 6,0 aluminium") << Rounded << "6,0" << "Алюм" << "0,5 1";
    QTest::newRow("12638 d 10,0") << Rounded << "10,0" << "Сталь" << "0,75 1 1,5 2";
    QTest::newRow("12638 d 12,0 and up") << Rounded << "12,0" << "Алюм" << "1,5 2 2,5";
    QTest::newRow("12639 d 1,4") << Flat << "1,4" << "Медь" << "0,1";
    QTest::newRow("12639 d 3,0 steel") << Flat << "3,0" << "Сталь" << "0,3";
    QTest::newRow("12639 d 3,0 brass") << Flat << "3,0" << "Латунь" << "0,4";
    QTest::newRow("12640 d 3,0 copper") << Countersunk << "3,0" << "Медь" << "0,5";
    QTest::newRow("12640 d 3,0 aluminium") << Countersunk << "3,0" << "Алюм" << "0,4";
    QTest::newRow("12640 d 10,0 steel") << Countersunk << "10,0" << "Сталь" << "1";
    QTest::newRow("12639 d 10,0 copper") << Flat << "10,0" << "Медь" << "2";
    QTest::newRow("12639 d 10,0 aluminium") << Flat << "10,0" << "Алюм" << "1,5";
    // An empty diameter gives an empty wall list.
    QTest::newRow("no number, no wall") << Flat << "" << "Сталь" << "";
}

void TestRivetsTubular::walls()
{
    QFETCH(TubularRivetHeadType, head);
    QFETCH(QString, d);
    QFETCH(QString, material);
    QFETCH(QString, walls);
    QCOMPARE(tubularRivetWalls(head, d, material), tubularSplit(walls));
}

void TestRivetsTubular::labels_data()
{
    using enum TubularRivetHeadType;
    QTest::addColumn<TubularRivetHeadType>("head");
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("execution");
    QTest::addColumn<QString>("wall");
    QTest::addColumn<QStringList>("labels"); // H, ф D, ф d
    QTest::newRow("opening") << Rounded << "1,0" << "1" << "0,1" << QStringList { "0,3", "ф2", "ф1" };
    // "1,0" keeps its trailing zero, so H is shown as stored text, not reformatted.
    QTest::newRow("H as stored") << Rounded << "6,0" << "2" << "0,5" << QStringList { "1,0", "ф10", "ф6" };
    // For 12639 the H label equals the chosen wall, here 0,3.
    QTest::newRow("12639: H is the wall") << Flat << "3,0" << "1" << "0,3" << QStringList { "0,3", "ф5", "ф3" };
    QTest::newRow("12639 D 10,") << Flat << "6,0" << "2" << "1" << QStringList { "1", "ф10", "ф6" };
    QTest::newRow("12640 execution 1") << Countersunk << "6,0" << "1" << "1" << QStringList { "1,1", "ф7,5", "ф6" };
    // Execution 2 of 12640 has its own head size, while executions 1 and 3 show the same H 1,1 and
    // ф7,5.
    QTest::newRow("12640 execution 2") << Countersunk << "6,0" << "2" << "1" << QStringList { "0,8", "ф8,8", "ф6" };
    QTest::newRow("12640 execution 3") << Countersunk << "6,0" << "3" << "1" << QStringList { "1,1", "ф7,5", "ф6" };
}

void TestRivetsTubular::labels()
{
    QFETCH(TubularRivetHeadType, head);
    QFETCH(QString, d);
    QFETCH(QString, execution);
    QFETCH(QString, wall);
    QFETCH(QStringList, labels);
    const QString length = tubularRivetLengths(head, d).first();
    // Group "01" and count "1000" are fixed, so the labels come only from the head, diameter,
    // execution and wall; the length and wall fields must echo the inputs.
    const TubularRivetsOutcome out = compute(head, d, length, execution, wall, u"01"_s, u"1000"_s);
    QVERIFY(out.headRow);
    QCOMPARE(QStringList({ out.height, out.headDiameter, out.rod }), labels);
    QCOMPARE(out.length, length);
    QCOMPARE(out.wall, wall);
}

void TestRivetsTubular::masses_data()
{
    using enum TubularRivetHeadType;
    QTest::addColumn<TubularRivetHeadType>("head");
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("execution");
    QTest::addColumn<QString>("wall");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("count");
    QTest::addColumn<double>("kg"); // reckoned apart with python3
    QTest::addColumn<QString>("mass");
    // w = D/2 - d/2 + s; tube L s (d - s) and the head ring s w (D - w)
    // with the head's shape factor; m = rho pi V / 1000 K / 1000.
    QTest::newRow("12638 opening") << Rounded << "1,0" << "2" << "1" << "0,1" << "01" << "1000" << 0.006855897647929005 << "0,0069";
    // Execution 2 at the same size gives a lower mass, 0.00652 against 0.00686.
    QTest::newRow("12638 execution 2") << Rounded << "1,0" << "2" << "2" << "0,1" << "01" << "1000" << 0.0065229673664648265 << "0,0065";
    QTest::newRow("12639 d 3, L 2,5") << Flat << "3,0" << "2,5" << "1" << "0,3" << "01" << "1000" << 0.0855260900827978 << "0,086";
    // The three executions of 12640 at d 4 x 3 give three different masses: 0.193, 0.208 and
    // 0.169.
    QTest::newRow("12640 d 4, execution 1") << Countersunk << "4,0" << "3" << "1" << "0,5" << "01" << "1000" << 0.19322287076087682 << "0,193";
    QTest::newRow("12640 d 4, execution 2") << Countersunk << "4,0" << "3" << "2" << "0,5" << "01" << "1000" << 0.2077115033801512 << "0,208";
    QTest::newRow("12640 d 4, execution 3") << Countersunk << "4,0" << "3" << "3" << "0,5" << "01" << "1000" << 0.16948617476759742 << "0,169";
    QTest::newRow("12638 d 20") << Rounded << "20,0" << "26" << "1" << "1,5" << "01" << "1000" << 21.730174509899438 << "21,7";
    QTest::newRow("12639 execution 2, copper") << Flat << "10,0" << "60" << "2" << "2" << "38" << "100" << 2.6187499546234587 << "2,62";
    // 10000 pieces of 20 x 70 give 824.77 kg, above 100 and so rounded to the whole "825".
    QTest::newRow("from 100 kg whole") << Rounded << "20,0" << "70" << "1" << "2,5" << "01" << "10000" << 824.773118571675 << "825";
    // A zero count gives "0", not an empty mass.
    QTest::newRow("count 0") << Rounded << "1,0" << "2" << "1" << "0,1" << "01" << "0" << 0.0 << "0";
}

void TestRivetsTubular::masses()
{
    QFETCH(TubularRivetHeadType, head);
    QFETCH(QString, d);
    QFETCH(QString, length);
    QFETCH(QString, execution);
    QFETCH(QString, wall);
    QFETCH(QString, group);
    QFETCH(QString, count);
    QFETCH(double, kg);
    QFETCH(QString, mass);
    QCOMPARE(compute(head, d, length, execution, wall, group, count).mass, mass);
    // value_or turns a missing text into "none", so a rounding that gives nothing fails the
    // comparison visibly.
    QCOMPARE(rivetMassText(kg).value_or(u"none"_s), mass);
}

void TestRivetsTubular::designation_data()
{
    using enum TubularRivetHeadType;
    QTest::addColumn<TubularRivetHeadType>("head");
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("execution");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("designation");
    // Execution 1 writes only the diameter, with its ",0" dropped, so "1,0" becomes "1".
    QTest::newRow("opening") << Rounded << "1,0" << "2" << "1" << "01" << "Заклепка 1 х 2.01 ГОСТ 12638-80";
    // Other executions put the execution and a point before the diameter: execution 2 at d 4,0
    // gives "2.4".
    QTest::newRow("execution 2") << Flat << "4,0" << "10" << "2" << "38" << "Заклепка 2.4 х 10.38 ГОСТ 12639-80";
    QTest::newRow("execution 3") << Countersunk << "6,0" << "3" << "3" << "21" << "Заклепка 3.6 х 3.21 ГОСТ 12640-80";
    // The length keeps its comma, so the point before the group follows "2,5".
    QTest::newRow("length 2,5") << Flat << "3,0" << "2,5" << "1" << "01" << "Заклепка 3 х 2,5.01 ГОСТ 12639-80";
}

void TestRivetsTubular::designation()
{
    QFETCH(TubularRivetHeadType, head);
    QFETCH(QString, d);
    QFETCH(QString, length);
    QFETCH(QString, execution);
    QFETCH(QString, group);
    QFETCH(QString, designation);
    // The first wall of the steel list is taken, since none of the designations contains the wall.
    const QString wall = tubularRivetWalls(head, d, u"Сталь"_s).first();
    QCOMPARE(compute(head, d, length, execution, wall, group, u"1000"_s).designation, designation);
    // The designation follows the choice without a count too.
    QCOMPARE(compute(head, d, length, execution, wall, group, QString()).designation, designation);
}

void TestRivetsTubular::drawings_data()
{
    using enum TubularRivetHeadType;
    using enum TubularRivetExecution;
    QTest::addColumn<TubularRivetHeadType>("head");
    QTest::addColumn<TubularRivetExecution>("execution");
    QTest::addColumn<int>("drawing");
    QTest::addColumn<QString>("angle");
    // The drawing is chosen by head and execution together.
    QTest::newRow("12638, 2") << Rounded << Second << int(TubularDrawing::Rounded2) << "120°";
    QTest::newRow("12639, 1") << Flat << First << int(TubularDrawing::Flat1) << "90°";
    QTest::newRow("12640, 1") << Countersunk << First << int(TubularDrawing::Countersunk1) << "90°";
    // Countersunk execution 2 reuses the drawing of execution 1; only its angle differs.
    QTest::newRow("12640, 2: drawing of 1") << Countersunk << Second << int(TubularDrawing::Countersunk1) << "120°";
    QTest::newRow("12640, 3") << Countersunk << Third << int(TubularDrawing::Countersunk3) << "90°";
}

void TestRivetsTubular::drawings()
{
    QFETCH(TubularRivetHeadType, head);
    QFETCH(TubularRivetExecution, execution);
    QFETCH(int, drawing);
    QFETCH(QString, angle);
    QCOMPARE(int(tubularRivetDrawing(head, execution)), drawing);
    // tubularRivetAngle takes only the execution: 120° for Second, 90° for First and Third in
    // these rows.
    QCOMPARE(tubularRivetAngle(execution), angle);
}

void TestRivetsTubular::noMassForInputsWithoutOne_data()
{
    QTest::addColumn<QString>("wall");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("count");
    QTest::newRow("group shortened to no code") << "0,1" << "0" << "1000";
    QTest::newRow("empty count") << "0,1" << "01" << "";
    QTest::newRow("pasted count that is no number") << "0,1" << "01" << "x";
    // An empty wall gives no mass even though the group and the count are valid.
    QTest::newRow("no wall") << "" << "01" << "1000";
}

void TestRivetsTubular::noMassForInputsWithoutOne()
{
    QFETCH(QString, wall);
    QFETCH(QString, group);
    QFETCH(QString, count);
    const TubularRivetsOutcome out
        = compute(TubularRivetHeadType::Rounded, u"1,0"_s, u"2"_s, u"1"_s, wall, group, count);
    QVERIFY(out.mass.isEmpty());
    const bool code = findRivetGroup(tubularRivetGroups(), group);
    // The designation depends on the group and not on the wall or the count, so for "01" it stays
    // while the mass is empty.
    QCOMPARE(out.designation, code ? u"Заклепка 1 х 2.%1 ГОСТ 12638-80"_s.arg(group) : QString());
}

LARBEN_TEST_MAIN(TestRivetsTubular)
#include "test_rivets_tubular.moc"
