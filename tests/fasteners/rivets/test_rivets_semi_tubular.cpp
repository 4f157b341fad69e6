// Semi-tubular rivets: the lists of the tables, the executions, the cut of
// the head-size rows, the mass and the designation.
#include "fasteners/rivets/rivets.h"
#include "fasteners/rivets/rivets_semi_tubular.h"
#include "fasteners/rivets/rivets_semi_tubular_table.h"
#include "tests/fasteners/rivets/rivets_test_types.h"
#include "tests/support/test_core.h"

#include <QTest>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The execution as the window reads it from its list's entry.
SemiTubularRivetsOutcome compute(SemiTubularRivetHeadType head, const QString& d, const QString& execution,
    const QString& length, const QString& group, const QString& count)
{
    // Designated initializers must follow the declared member order of the input struct; an
    // execution text that names no entry reaches the calculation as nullopt.
    return computeSemiTubularRivets({ .head = head,
        .diameter = d,
        .execution = semiTubularRivetExecutionNamed(execution),
        .length = length,
        .group = group,
        .count = count });
}

// QString::split on an empty string returns one empty item, so an empty data cell is mapped to an
// empty list instead.
QStringList split(const QString& items) { return items.isEmpty() ? QStringList() : items.split(u' '); }

} // namespace

// Each private slot runs as a test; X_data slots feed rows to X through QFETCH.
class TestRivetsSemiTubular : public QObject {
    Q_OBJECT
private slots:
    void everyRowReadsWithinTheSeries();
    void diameterLists_data();
    void diameterLists();
    void lengthLists_data();
    void lengthLists();
    void executions_data();
    void executions();
    void headLabels_data();
    void headLabels();
    void masses_data();
    void masses();
    void designation_data();
    void designation();
    void drawings_data();
    void drawings();
    void noMassForInputsWithoutOne_data();
    void noMassForInputsWithoutOne();
};

// Walks every head type and every diameter it offers, so a new table row is checked without adding
// a data row.
void TestRivetsSemiTubular::everyRowReadsWithinTheSeries()
{
    for (const SemiTubularRivetHeadType head : kSemiTubularRivetHeadTypes) {
        for (const QString& d : semiTubularRivetDiameters(head)) {
            const std::optional<RivetMassRow> row = semiTubularRivetMassRow(head, d);
            QVERIFY2(row, qPrintable(d));
            QVERIFY(row->lmin < row->lmax);
            QVERIFY(row->m1 < row->m2);
            // With the interpolation m = (L - Lmin)(m2 - m1)/(Lmax - Lmin) + m1, L = Lmax must
            // give exactly m2, up to 1e-9.
            QVERIFY(std::fabs(rivetMass1000(*row, row->lmax) - row->m2) < 1e-9);
            const QStringList lengths = semiTubularRivetLengths(head, d);
            // The offered lengths must start at lmin and end at lmax of the same mass row, so list
            // and mass table agree on the range.
            QCOMPARE(lengths.first().toDouble(), row->lmin);
            QCOMPARE(lengths.last().toDouble(), row->lmax);
            // Every execution offered has its head-size row: the labels of
            // each are written.
            for (const QString& execution : semiTubularRivetExecutions(head, d))
                QVERIFY(compute(head, d, execution, lengths.first(), u"01"_s, u"1"_s).headRow);
        }
    }
}

// The semi-round list lacks 1,4, which the flat and countersunk lists have; diameters keep their
// ",0" as list text.
void TestRivetsSemiTubular::diameterLists_data()
{
    using enum SemiTubularRivetHeadType;
    QTest::addColumn<SemiTubularRivetHeadType>("head");
    QTest::addColumn<QString>("items");
    QTest::newRow("12641 without 1,4") << SemiRound << "1,0 1,2 1,6 2,0 2,5 3,0 3,5 4,0 5,0 6,0 8,0 10,0";
    QTest::newRow("12642") << Flat << "1,0 1,2 1,4 1,6 2,0 2,5 3,0 3,5 4,0 5,0 6,0 8,0 10,0";
    QTest::newRow("12643") << Countersunk << "1,0 1,2 1,4 1,6 2,0 2,5 3,0 3,5 4,0 5,0 6,0 8,0 10,0";
}

void TestRivetsSemiTubular::diameterLists()
{
    QFETCH(SemiTubularRivetHeadType, head);
    QFETCH(QString, items);
    QCOMPARE(semiTubularRivetDiameters(head), split(items));
}

// Steps are not uniform: 1 mm at first, then 2, then 3 or 5 near the top, and 19 appears for some
// heads and diameters but not others.
void TestRivetsSemiTubular::lengthLists_data()
{
    using enum SemiTubularRivetHeadType;
    QTest::addColumn<SemiTubularRivetHeadType>("head");
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("lengths");
    QTest::newRow("12641 d 1,0") << SemiRound << "1,0" << "2 3 4 5 6";
    QTest::newRow("12641 d 2,5 with 19") << SemiRound << "2,5" << "4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20";
    QTest::newRow("12641 d 10,0 with 19")
        << SemiRound << "10,0" << "16 17 18 19 20 22 24 26 28 30 32 34 36 38 40 42 45 48 50";
    QTest::newRow("12642 d 1,4") << Flat << "1,4" << "3 4 5 6";
    QTest::newRow("12642 d 8,0 without 19") << Flat << "8,0"
                                            << "11 12 13 14 15 16 17 18 20 22 24 26 28 30 32 34 36 38 40 42 45 48 50 "
                                               "52 55 58 60";
    QTest::newRow("12643 d 10,0 up to 65")
        << Countersunk << "10,0" << "15 16 17 18 20 22 24 26 28 30 32 34 36 38 40 42 45 48 50 52 55 58 60 65";
    // An unknown diameter gives no lengths; split maps the empty cell to the empty list to compare
    // with.
    QTest::newRow("12641 has no 1,4") << SemiRound << "1,4" << "";
}

void TestRivetsSemiTubular::lengthLists()
{
    QFETCH(SemiTubularRivetHeadType, head);
    QFETCH(QString, d);
    QFETCH(QString, lengths);
    QCOMPARE(semiTubularRivetLengths(head, d), split(lengths));
}

// How many executions are offered depends on both head and diameter, e.g. semi-round has one at
// 1,6 and 8,0 but two from 2,0 to 6,0.
void TestRivetsSemiTubular::executions_data()
{
    using enum SemiTubularRivetHeadType;
    QTest::addColumn<SemiTubularRivetHeadType>("head");
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("executions");
    QTest::newRow("12641 d 1,6: one") << SemiRound << "1,6" << "1";
    QTest::newRow("12641 d 2,0: two") << SemiRound << "2,0" << "1 2";
    QTest::newRow("12641 d 6,0: two") << SemiRound << "6,0" << "1 2";
    QTest::newRow("12641 d 8,0: one") << SemiRound << "8,0" << "1";
    QTest::newRow("12642 d 8,0: two") << Flat << "8,0" << "1 2";
    QTest::newRow("12642 d 10,0: one") << Flat << "10,0" << "1";
    QTest::newRow("12643 d 8,0: one") << Countersunk << "8,0" << "1";
    QTest::newRow("12643 d 3,5: two") << Countersunk << "3,5" << "1 2";
}

void TestRivetsSemiTubular::executions()
{
    QFETCH(SemiTubularRivetHeadType, head);
    QFETCH(QString, d);
    QFETCH(QString, executions);
    QCOMPARE(semiTubularRivetExecutions(head, d), split(executions));
}

// Diameters get the "ф" prefix and lose a trailing ",0": d 5,0 shows as ф5.
void TestRivetsSemiTubular::headLabels_data()
{
    using enum SemiTubularRivetHeadType;
    QTest::addColumn<SemiTubularRivetHeadType>("head");
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("execution");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QStringList>("labels"); // H, ф d1, l, ф D, ф d, L
    QTest::newRow("opening") << SemiRound << "1,0" << "1" << "2" << QStringList { "0,4", "ф0,6", "1", "ф2", "ф1", "2" };
    QTest::newRow("12641 d 2,5") << SemiRound << "2,5" << "1" << "10"
                                 << QStringList { "1", "ф1,6", "2,5", "ф5", "ф2,5", "10" };
    // For d 5,0 execution 2 the head diameter must come out as ф10; the row name says the table
    // entry ends in a comma.
    QTest::newRow("trailing comma reads 10") << SemiRound << "5,0" << "2" << "7"
                                             << QStringList { "1,7", "ф3,5", "5", "ф10", "ф5", "7" };
    QTest::newRow("12642 execution 2") << Flat << "3,0" << "2" << "8"
                                       << QStringList { "0,9", "ф2", "2,5", "ф6", "ф3", "8" };
    QTest::newRow("12643 d 6,0, D 10,3") << Countersunk << "6,0" << "1" << "10"
                                         << QStringList { "2,4", "ф4,5", "5", "ф10,3", "ф6", "10" };
    QTest::newRow("12643 execution 2") << Countersunk << "4,0" << "2" << "20"
                                       << QStringList { "1,2", "ф2,8", "4", "ф8", "ф4", "20" };
}

void TestRivetsSemiTubular::headLabels()
{
    QFETCH(SemiTubularRivetHeadType, head);
    QFETCH(QString, d);
    QFETCH(QString, execution);
    QFETCH(QString, length);
    QFETCH(QStringList, labels);
    const SemiTubularRivetsOutcome out = compute(head, d, execution, length, u"01"_s, u"1000"_s);
    // The labels are only meaningful when a head-size row was found, so that is checked before
    // them.
    QVERIFY(out.headRow);
    QCOMPARE(QStringList({ out.height, out.holeDiameter, out.holeDepth, out.headDiameter, out.rod, out.length }),
        labels);
}

// Each row's expected value is worked by hand with the formula below and is checked both as
// computed and through rivetMassText.
void TestRivetsSemiTubular::masses_data()
{
    using enum SemiTubularRivetHeadType;
    QTest::addColumn<SemiTubularRivetHeadType>("head");
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("execution");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("count");
    QTest::addColumn<double>("expected"); // by hand, before rounding
    QTest::addColumn<QString>("mass");
    // m = (L - Lmin) * (m2 - m1) / (Lmax - Lmin) + m1; M = K * m / 1000 / 7.85 * rho
    QTest::newRow("opening") << SemiRound << "1,0" << "1" << "2" << "01" << "1000" << 0.015 << "0,015";
    // L 10 in the 4 to 20 range: 0.191 + (10 - 4) * 0.616 / 16 = 0.422; 1000 pieces of group 01
    // leave it as is, three decimals give "0,422".
    QTest::newRow("12641 d 2,5, L 10") << SemiRound << "2,5" << "1" << "10" << "01" << "1000" << 0.191 + 6 * 0.616 / 16
                                       << "0,422";
    // Density 8.85 instead of 7.85: 0.422 / 7.85 * 8.85 ≈ 0.4758, shown as "0,476"; В65 at 2.75
    // gives ≈ 0.1478, "0,148".
    QTest::newRow("the same in Л96") << SemiRound << "2,5" << "1" << "10" << "23" << "1000"
                                     << (0.191 + 6 * 0.616 / 16) / 7.85 * 8.85 << "0,476";
    QTest::newRow("the same in В65") << SemiRound << "2,5" << "1" << "10" << "41" << "1000"
                                     << (0.191 + 6 * 0.616 / 16) / 7.85 * 2.75 << "0,148";
    // 250 pieces are a quarter of the thousand mass: 0.625 * 0.25 / 7.85 * 8.47 ≈ 0.1686, three
    // decimals "0,169".
    QTest::newRow("12642 execution 2, 250 pieces")
        << Flat << "3,0" << "2" << "8" << "32" << "250" << 0.625 * 250 / 1000 / 7.85 * 8.47 << "0,169";
    // 0.788 + 13 * 4.241 / 43 ≈ 2.0702, times 7.9 / 7.85 ≈ 2.0834, which falls in the two-decimal
    // band as "2,08".
    QTest::newRow("12643 execution 2, stainless")
        << Countersunk << "4,0" << "2" << "20" << "21" << "1000" << (0.788 + 13 * 4.241 / 43) / 7.85 * 7.9 << "2,08";
    // 39.51 / 7.85 * 8.95 ≈ 45.05 rounds to 45.0 in the one-decimal band; the dropped zero leaves
    // "45".
    QTest::newRow("one decimal without trailing zero")
        << Flat << "10,0" << "1" << "60" << "38" << "1000" << 39.51 / 7.85 * 8.95 << "45";
    // 5000 pieces are five thousands: 41.984 * 5 = 209.92, whole in the band from 100 up, so
    // "210".
    QTest::newRow("from 100 up whole") << Countersunk << "10,0" << "1" << "65" << "01" << "5000" << 41.984 * 5 << "210";
    // One piece is a thousandth of 0.015; at five decimals the rounding must give 0,00002, as in
    // the shared mass bands.
    QTest::newRow("one piece of 0,000015 rounds as shown") << SemiRound << "1,0" << "1" << "2" << "01" << "1"
                                                           << 0.015 / 1000 / 7.85 * 7.85 << "0,00002";
    // A count of zero still yields a mass, written "0", not an empty text.
    QTest::newRow("count 0") << SemiRound << "1,0" << "1" << "2" << "01" << "0" << 0.0 << "0";
}

void TestRivetsSemiTubular::masses()
{
    QFETCH(SemiTubularRivetHeadType, head);
    QFETCH(QString, d);
    QFETCH(QString, execution);
    QFETCH(QString, length);
    QFETCH(QString, group);
    QFETCH(QString, count);
    QFETCH(double, expected);
    QFETCH(QString, mass);
    // Comparing both the computed text and the hand value shows whether a mismatch comes from the
    // table data or from the expectation.
    QCOMPARE(compute(head, d, execution, length, group, count).mass, mass);
    QCOMPARE(rivetMassText(expected).value_or(u"none"_s), mass);
}

// d loses a trailing ",0", execution 2 is written as "2." before d while execution 1 adds nothing,
// and the group follows the length after a point.
void TestRivetsSemiTubular::designation_data()
{
    using enum SemiTubularRivetHeadType;
    QTest::addColumn<SemiTubularRivetHeadType>("head");
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("execution");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("designation");
    QTest::newRow("opening") << SemiRound << "1,0" << "1" << "2" << "01" << "Заклепка 1 x 2.01 ГОСТ 12641-80";
    QTest::newRow("d as its number") << SemiRound << "2,5" << "1" << "10" << "01" << "Заклепка 2,5 x 10.01 ГОСТ 12641-80";
    QTest::newRow("execution 2") << Flat << "3,0" << "2" << "8" << "32" << "Заклепка 2.3 x 8.32 ГОСТ 12642-80";
    QTest::newRow("12643 d 10,0") << Countersunk << "10,0" << "1" << "65" << "41" << "Заклепка 10 x 65.41 ГОСТ 12643-80";
}

void TestRivetsSemiTubular::designation()
{
    QFETCH(SemiTubularRivetHeadType, head);
    QFETCH(QString, d);
    QFETCH(QString, execution);
    QFETCH(QString, length);
    QFETCH(QString, group);
    QFETCH(QString, designation);
    QCOMPARE(compute(head, d, execution, length, group, u"1000"_s).designation, designation);
}

// Only flat heads show two drawings that depend on the execution; the angle text depends on the
// execution alone and is checked in every row.
void TestRivetsSemiTubular::drawings_data()
{
    using enum SemiTubularRivetHeadType;
    using enum SemiTubularRivetExecution;
    QTest::addColumn<SemiTubularRivetHeadType>("head");
    QTest::addColumn<SemiTubularRivetExecution>("execution");
    QTest::addColumn<int>("drawing");
    QTest::newRow("semi-round, 2") << SemiRound << Second << int(SemiTubularDrawing::SemiRound);
    QTest::newRow("flat, 1: tapered") << Flat << First << int(SemiTubularDrawing::FlatTapered);
    QTest::newRow("flat, 2: rounded rim") << Flat << Second << int(SemiTubularDrawing::FlatRounded);
    QTest::newRow("countersunk, 2") << Countersunk << Second << int(SemiTubularDrawing::Countersunk);
}

void TestRivetsSemiTubular::drawings()
{
    QFETCH(SemiTubularRivetHeadType, head);
    QFETCH(SemiTubularRivetExecution, execution);
    QFETCH(int, drawing);
    QCOMPARE(int(semiTubularRivetDrawing(head, execution)), drawing);
    QCOMPARE(semiTubularRivetAngle(SemiTubularRivetExecution::First), u"90°"_s);
    QCOMPARE(semiTubularRivetAngle(SemiTubularRivetExecution::Second), u"120°"_s);
}

// "0" is no code because lookup is exact, "00" is a solid code missing from the semi-tubular list,
// and an empty count or "1 000" is no number.
void TestRivetsSemiTubular::noMassForInputsWithoutOne_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("count");
    QTest::newRow("group shortened to no code") << "0" << "1000";
    QTest::newRow("group of another standard") << "00" << "1000";
    QTest::newRow("empty count") << "01" << "";
    QTest::newRow("pasted count that is no number") << "01" << "1 000";
}

void TestRivetsSemiTubular::noMassForInputsWithoutOne()
{
    QFETCH(QString, group);
    QFETCH(QString, count);
    const SemiTubularRivetsOutcome out
        = compute(SemiTubularRivetHeadType::SemiRound, u"2,5"_s, u"1"_s, u"10"_s, group, count);
    // No row gives a mass, since each lacks a known group or a readable count.
    QVERIFY(out.mass.isEmpty());
    const bool code = findRivetGroup(semiTubularRivetGroups(), group);
    // The designation needs no count, so it is still written when the group is a known code and
    // empty only when it is not.
    QCOMPARE(out.designation, code ? u"Заклепка 2,5 x 10.%1 ГОСТ 12641-80"_s.arg(group) : QString());
}

LARBEN_TEST_MAIN(TestRivetsSemiTubular)
#include "test_rivets_semi_tubular.moc"
