// Solid rivets: the lists of the tables, the cut of their rows, the mass and
// its rounding, the designation.
#include "fasteners/rivets/rivets.h"
#include "fasteners/rivets/rivets_solid.h"
#include "fasteners/rivets/rivets_solid_table.h"
#include "tests/fasteners/rivets/rivets_test_types.h"
#include "tests/support/test_core.h"

#include <QTest>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

SolidRivetsOutcome compute(
    SolidRivetHeadType head, const QString& d, const QString& length, const QString& group, const QString& count)
{
    return computeSolidRivets({ .head = head, .diameter = d, .length = length, .group = group, .count = count });
}

} // namespace

class TestRivetsSolid : public QObject {
    Q_OBJECT
private slots:
    void everyRowReadsWithinTheSeries();
    void diameterLists_data();
    void diameterLists();
    void lengthLists_data();
    void lengthLists();
    void massRowsReadBlanksAsFillers();
    void headLabels_data();
    void headLabels();
    void masses_data();
    void masses();
    void designation_data();
    void designation();
    void noMassForInputsWithoutOne_data();
    void noMassForInputsWithoutOne();
};

// For every head type and each diameter it offers, a mass row must exist, run from a shorter to a
// longer length with a rising mass, and have both ends in the shared length series, so no listed
// diameter is left without a mass row.
void TestRivetsSolid::everyRowReadsWithinTheSeries()
{
    const auto series = solidRivetLengthSeries();
    for (const SolidRivetHeadType head : kSolidRivetHeadTypes) {
        for (const QString& d : solidRivetDiameters(head)) {
            const std::optional<RivetMassRow> row = solidRivetMassRow(head, d);
            QVERIFY2(row, qPrintable(d));
            QVERIFY(row->lmin < row->lmax);
            QVERIFY(row->m1 < row->m2);
            QVERIFY(std::find(series.begin(), series.end(), row->lmin) != series.end());
            QVERIFY(std::find(series.begin(), series.end(), row->lmax) != series.end());
            // The straight line meets both table masses at the ends.
            QCOMPARE(rivetMass1000(*row, row->lmin), row->m1);
            QVERIFY(std::fabs(rivetMass1000(*row, row->lmax) - row->m2) < 1e-9);
            const QStringList lengths = solidRivetLengths(head, d);
            // The offered length list must start at lmin and end at lmax, so the first and last
            // lengths the user can pick are the ends of the row.
            QCOMPARE(lengths.first().toDouble(), row->lmin);
            QCOMPARE(lengths.last().toDouble(), row->lmax);
        }
    }
}

void TestRivetsSolid::diameterLists_data()
{
    using enum SolidRivetHeadType;
    QTest::addColumn<SolidRivetHeadType>("head");
    QTest::addColumn<QString>("items");
    // Items are written as the list shows them, with a comma as decimal sign and no trailing ",0";
    // splitting on spaces gives the expected QStringList.
    QTest::newRow("10299 semi-round") << SemiRound << "1 1,2 1,4 1,6 2 2,5 3 3,5 4 5 6 8 10 12 14 16 18 20 22 24 30 36";
    QTest::newRow("10300 countersunk") << Countersunk << "1 1,2 1,4 1,6 2 2,5 3 4 5 6 8 10 12 14 16 20 24 30 36";
    QTest::newRow("10301 semi-countersunk") << SemiCountersunk << "2 2,5 3 4 5 6 8 10 12 16 20 24 30 36";
    QTest::newRow("10302 low semi-round, eight") << LowSemiRound << "2 2,5 3 4 5 6 8 10";
    QTest::newRow("10303 flat") << Flat << "2 2,5 3 4 5 6 8 10 12 16 20 24 30 36";
}

void TestRivetsSolid::diameterLists()
{
    QFETCH(SolidRivetHeadType, head);
    QFETCH(QString, items);
    // QCOMPARE on QStringList checks both the order and the exact text of every item.
    QCOMPARE(solidRivetDiameters(head), items.split(u' '));
}

void TestRivetsSolid::lengthLists_data()
{
    using enum SolidRivetHeadType;
    QTest::addColumn<SolidRivetHeadType>("head");
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("lengths");
    QTest::newRow("10299 d 1: 2 to 8") << SemiRound << "1" << "2 3 4 5 6 7 8";
    QTest::newRow("10299 d 36: 55 to 180")
        << SemiRound << "36" << "55 58 60 65 70 75 80 85 90 95 100 110 120 130 140 150 160 170 180";
    QTest::newRow("10301 d 24: up to 210")
        << SemiCountersunk << "24"
        << "45 48 50 52 55 58 60 65 70 75 80 85 90 95 100 110 120 130 140 150 160 170 180 190 200 210";
    QTest::newRow("10303 d 2: 4 to 10") << Flat << "2" << "4 5 6 7 8 9 10";
    // 3,5 is in the 10299 list but not in the 10302 list, so the same text yields nothing for this
    // head type.
    QTest::newRow("10302 d 3,5 is no diameter") << LowSemiRound << "3,5" << "";
    // "1,0" and "1" are the same number, yet the lookup matches the diameter text, so "1,0" finds
    // no row.
    QTest::newRow("numeric match is no match") << SemiRound << "1,0" << "";
}

void TestRivetsSolid::lengthLists()
{
    QFETCH(SolidRivetHeadType, head);
    QFETCH(QString, d);
    QFETCH(QString, lengths);
    // QString::split on an empty string gives one empty item, not an empty list, hence the isEmpty
    // branch.
    QCOMPARE(solidRivetLengths(head, d), lengths.isEmpty() ? QStringList() : lengths.split(u' '));
}

void TestRivetsSolid::massRowsReadBlanksAsFillers()
{
    // The 10302 d 3 row is the one the masses data names for a trailing blank in m1; it must still
    // read as the plain number 0.36.
    const std::optional<RivetMassRow> low = solidRivetMassRow(SolidRivetHeadType::LowSemiRound, u"3"_s);
    QVERIFY(low);
    QCOMPARE(low->m1, 0.36);
    QCOMPARE(low->m2, 2.247);
    // The smallest 10299 row runs from length 2 to 8 with masses 0.019 and 0.056, so length 2
    // gives exactly m1, the 0,019 of the opening masses row.
    const std::optional<RivetMassRow> small = solidRivetMassRow(SolidRivetHeadType::SemiRound, u"1"_s);
    QVERIFY(small);
    QCOMPARE(small->lmin, 2.0);
    QCOMPARE(small->lmax, 8.0);
    QCOMPARE(small->m1, 0.019);
    QCOMPARE(small->m2, 0.056);
}

void TestRivetsSolid::headLabels_data()
{
    using enum SolidRivetHeadType;
    QTest::addColumn<SolidRivetHeadType>("head");
    QTest::addColumn<QString>("d");
    QTest::addColumn<QStringList>("labels"); // Метка1..Метка6; "-" not written
    // Each list holds Метка1 to Метка6 in order; the third is "ф" plus the diameter, and the sixth
    // equals the first offered length, since headLabels computes with that length.
    QTest::newRow("10299 d 1") << SemiRound << "1" << QStringList { "-", "0,6", "ф1", "-", "ф1,8", "2" };
    // Trailing blanks, as in "ф11 " or "ф7   ", belong to the expected text, so labels are
    // compared as stored, without trimming.
    QTest::newRow("10299 d 6 keeps the blank") << SemiRound << "6" << QStringList { "-", "3,6", "ф6", "-", "ф11 ", "7" };
    // The countersunk angle is 90° at d 4 and 45° at d 30, so for one head type the angle label
    // changes with the diameter.
    QTest::newRow("10300 d 4") << Countersunk << "4" << QStringList { "90°", "-", "ф4", "1,6", "ф7   ", "5" };
    QTest::newRow("10300 d 30") << Countersunk << "30" << QStringList { "45°", "-", "ф30", "14", "ф41  ", "52" };
    QTest::newRow("10301 d 4, head diameter as number")
        << SemiCountersunk << "4" << QStringList { "120°", "1", "ф4", "2  ", "ф10,5", "5" };
    QTest::newRow("10301 d 6, angle keeps its blank")
        << SemiCountersunk << "6" << QStringList { " 90°", "1,5", "ф6", "3  ", "ф11", "10" };
    QTest::newRow("10302 d 5") << LowSemiRound << "5" << QStringList { "-", "2", "ф5", "-", "ф10", "8" };
    QTest::newRow("10303 d 2,5") << Flat << "2,5" << QStringList { "-", "-", "ф2,5", "1,2", "ф4,8", "5" };
}

void TestRivetsSolid::headLabels()
{
    QFETCH(SolidRivetHeadType, head);
    QFETCH(QString, d);
    QFETCH(QStringList, labels);
    // The first offered length keeps the call inside the row, and group "00" with count "1000" are
    // inputs that give a mass, so the written flags are checked against solidRivetLabelsShown for
    // the head type.
    const QString length = solidRivetLengths(head, d).first();
    const SolidRivetsOutcome out = compute(head, d, length, u"00"_s, u"1000"_s);
    const auto shown = solidRivetLabelsShown(head);
    // kSolidRivetLabels sets how many entries are checked; each expected list must hold at least
    // that many, six here.
    for (int i = 0; i < kSolidRivetLabels; ++i) {
        const bool expected = labels[i] != u"-";
        QCOMPARE(out.written[std::size_t(i)], expected);
        // What the head type shows it writes, and the other way round.
        QCOMPARE(shown[std::size_t(i)], expected);
        // A "-" entry is checked only as not written; its label text is not compared.
        if (expected)
            QCOMPARE(out.labels[std::size_t(i)], labels[i]);
    }
}

void TestRivetsSolid::masses_data()
{
    using enum SolidRivetHeadType;
    QTest::addColumn<SolidRivetHeadType>("head");
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("count");
    QTest::addColumn<double>("expected"); // by hand, before rounding
    QTest::addColumn<QString>("mass");
    // m = m1 + (m2 - m1) / (Lmax - Lmin) * (L - Lmin); x = m * K / 1000 / 7.85 * rho
    QTest::newRow("opening: d 1, L 2") << SemiRound << "1" << "2" << "00" << "1000" << 0.019 << "0,019";
    // Worked: the d 10 row has Lmin 14, Lmax 100, m1 14.23 and m2 67.25; L 50 gives 14.23 + 53.02
    // / 86 * 36 ≈ 36.42, which the text shows as "36,4".
    QTest::newRow("d 10, L 50, steel") << SemiRound << "10" << "50" << "00" << "1000"
                                       << 14.23 + 53.02 / 86 * 36 << "36,4";
    QTest::newRow("d 10, L 50, group 31")
        << SemiRound << "10" << "50" << "31" << "1000" << (14.23 + 53.02 / 86 * 36) / 7.85 * 2.65 << "12,3";
    QTest::newRow("longest length gives m2, copper")
        << SemiRound << "36" << "180" << "38" << "100" << 171.85 / 7.85 * 8.95 << "196";
    // Worked: the d 2 row at L 10 gives 0.127 + 0.32 / 13 * 7 ≈ 0.2993 per thousand, times 7 /
    // 1000 ≈ 0.0020952, which the text keeps at four decimals as "0,0021".
    QTest::newRow("small mass keeps 4 decimals")
        << SemiRound << "2" << "10" << "00" << "7" << (0.127 + 0.32 / 13 * 7) * 7 / 1000 << "0,0021";
    // 0.019 * 7 / 1000 = 0.000133 is below 0,001 and keeps five decimals, "0,00013".
    QTest::newRow("below 0,001: 5 decimals")
        << SemiRound << "1" << "2" << "00" << "7" << 0.019 * 7 / 1000 << "0,00013";
    QTest::newRow("10302 d 3: m1 with its trailing blank")
        << LowSemiRound << "3" << "4" << "21" << "1000" << 0.36 / 7.85 * 7.9 << "0,362";
    QTest::newRow("10301 d 24, L 210, brass")
        << SemiCountersunk << "24" << "210" << "33" << "1000" << 792.8 / 7.85 * 8.47 << "855";
    // A zero count is valid input and gives the text "0", not an empty mass, unlike the empty or
    // non-numeric counts in noMassForInputsWithoutOne.
    QTest::newRow("count 0") << SemiRound << "10" << "50" << "00" << "0" << 0.0 << "0";
}

void TestRivetsSolid::masses()
{
    QFETCH(SolidRivetHeadType, head);
    QFETCH(QString, d);
    QFETCH(QString, length);
    QFETCH(QString, group);
    QFETCH(QString, count);
    QFETCH(double, expected);
    QFETCH(QString, mass);
    // The full computation and rivetMassText on the hand value must give the same text, so a
    // mismatch points either at the mass formula or at the rounding.
    QCOMPARE(compute(head, d, length, group, count).mass, mass);
    // value_or turns a missing text into "none", so a rounding that gives nothing fails the
    // comparison visibly.
    QCOMPARE(rivetMassText(expected).value_or(u"none"_s), mass);
}

void TestRivetsSolid::designation_data()
{
    using enum SolidRivetHeadType;
    QTest::addColumn<SolidRivetHeadType>("head");
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("designation");
    // The designation joins the diameter, " x ", the length, a point and the two-character group
    // code, then the standard.
    QTest::newRow("10299 d 10") << SemiRound << "10" << "50" << "00" << "Заклепка 10 x 50.00 ГОСТ 10299-80";
    // The diameter text keeps its comma; it is not turned into a point.
    QTest::newRow("d with its comma") << SemiRound << "1,2" << "5" << "31" << "Заклепка 1,2 x 5.31 ГОСТ 10299-80";
    QTest::newRow("10303") << Flat << "36" << "180" << "37" << "Заклепка 36 x 180.37 ГОСТ 10303-80";
    // "0" is not found among the groups, so the designation stays empty.
    QTest::newRow("a shortened group is no group: no designation") << Countersunk << "1"
                                                                   << "2"
                                                                   << "0"
                                                                   << "";
}

void TestRivetsSolid::designation()
{
    QFETCH(SolidRivetHeadType, head);
    QFETCH(QString, d);
    QFETCH(QString, length);
    QFETCH(QString, group);
    QFETCH(QString, designation);
    QCOMPARE(compute(head, d, length, group, u"1000"_s).designation, designation);
}

void TestRivetsSolid::noMassForInputsWithoutOne_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("count");
    QTest::newRow("group shortened to no code") << "0" << "1000";
    QTest::newRow("empty group") << "" << "1000";
    QTest::newRow("empty count") << "00" << "";
    QTest::newRow("pasted count that is no number") << "00" << "12a";
    QTest::newRow("pasted negative count") << "00" << "-5";
}

void TestRivetsSolid::noMassForInputsWithoutOne()
{
    QFETCH(QString, group);
    QFETCH(QString, count);
    const SolidRivetsOutcome out = compute(SolidRivetHeadType::SemiRound, u"10"_s, u"50"_s, group, count);
    // Every row keeps the SemiRound 10 x 50 choice and varies only the group or the count; none of
    // them may give a mass text.
    QVERIFY(out.mass.isEmpty());
    // The labels follow the choice all the same; the designation needs a group.
    const bool code = findRivetGroup(solidRivetGroups(), group);
    QCOMPARE(out.designation, code ? u"Заклепка 10 x 50.%1 ГОСТ 10299-80"_s.arg(group) : QString());
    // The sixth label holds the length text, so it follows the chosen length even when no mass can
    // be computed.
    QCOMPARE(out.labels[5], u"50"_s);
}

LARBEN_TEST_MAIN(TestRivetsSolid)
#include "test_rivets_solid.moc"
