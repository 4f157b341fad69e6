// What the three kinds of rivets share: their material groups and the
// rounding of a mass by its size.
#include "fasteners/rivets/rivets.h"
#include "fasteners/rivets/rivets_semi_tubular.h"
#include "fasteners/rivets/rivets_solid.h"
#include "fasteners/rivets/rivets_tubular.h"
#include "tests/support/test_core.h"

#include <QTest>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Any kind other than "solid" or "semi-tubular" falls through to the tubular table, so a
// misspelled kind in a data row would quietly test the tubular groups.
std::span<const RivetGroup> groupsOf(const QString& kind)
{
    if (kind == u"solid")
        return solidRivetGroups();
    if (kind == u"semi-tubular")
        return semiTubularRivetGroups();
    return tubularRivetGroups();
}

} // namespace

// QtTest runs each private slot as a test, and a slot named X_data supplies the rows that QFETCH
// reads in X.
class TestRivets : public QObject {
    Q_OBJECT
private slots:
    void groupLists_data();
    void groupLists();
    void groups_data();
    void groups();
    void massBands_data();
    void massBands();
    void executionEntries();
    void headTypesAt();
};

// Each row holds a kind's codes in table order, joined by single blanks; the order is part of the
// expectation, so in the solid list 38 before 31 must stay as written.
void TestRivets::groupLists_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("codes");
    QTest::newRow("solid") << "solid" << "00 01 02 03 10 21 32 33 38 31 36 37";
    QTest::newRow("semi-tubular") << "semi-tubular" << "01 03 04 21 32 33 23 38 31 36 37 41";
    QTest::newRow("tubular") << "tubular" << "01 03 04 21 32 33 23 38 31 36 37 41";
}

void TestRivets::groupLists()
{
    QFETCH(QString, kind);
    QFETCH(QString, codes);
    // Joining with one blank and comparing whole strings checks the codes and their order at once:
    // a missing, extra or moved code changes the text.
    QCOMPARE(rivetGroupCodes(groupsOf(kind)).join(u' '), codes);
}

// The type text is compared exactly, so the tubular rows keep the blanks around the hyphen, and
// tubular 38 expects 8.92 where the other kinds hold 8.95; material is empty for solid and
// semi-tubular.
void TestRivets::groups_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("grade");
    QTest::addColumn<QString>("type");
    QTest::addColumn<double>("density");
    QTest::addColumn<QString>("material"); // tubular only
    QTest::newRow("solid 00") << "solid" << "00" << "Ст 2" << "Углеродистые стали" << 7.85 << "";
    QTest::newRow("solid 21") << "solid" << "21" << "12Х18Н9Т, 12Х18Н10Т" << "Коррозионно-стойкие стали" << 7.9 << "";
    QTest::newRow("solid 31") << "solid" << "31" << "АМг5П" << "Алюминиевые сплавы" << 2.65 << "";
    QTest::newRow("solid 33") << "solid" << "33" << "Л63 (антимагнитная)" << "Латунь" << 8.47 << "";
    QTest::newRow("solid 38") << "solid" << "38" << "М3, МТ" << "Медь" << 8.95 << "";
    QTest::newRow("semi-tubular 01") << "semi-tubular" << "01" << "08 кп, 10, 10 кп" << "Углеродистые стали" << 7.85
                                     << "";
    QTest::newRow("semi-tubular 23") << "semi-tubular" << "23" << "Л96" << "Латунь" << 8.85 << "";
    QTest::newRow("semi-tubular 38") << "semi-tubular" << "38" << "М3" << "Медь" << 8.95 << "";
    QTest::newRow("semi-tubular 41") << "semi-tubular" << "41" << "В65" << "Алюминиевые сплавы" << 2.75 << "";
    QTest::newRow("tubular 21, blanks round the hyphen")
        << "tubular" << "21" << "12Х18Н9Т, 12Х18Н10Т" << "Коррозионно - стойкие стали" << 7.9 << "Сталь";
    QTest::newRow("tubular 38, copper 8,92") << "tubular" << "38" << "М3" << "Медь" << 8.92 << "Медь";
    QTest::newRow("tubular 33") << "tubular" << "33" << "Л63 (антимагнитная)" << "Латунь" << 8.47 << "Латунь";
    QTest::newRow("tubular 41") << "tubular" << "41" << "В65" << "Алюминиевые сплавы" << 2.75 << "Алюм";
}

void TestRivets::groups()
{
    QFETCH(QString, kind);
    QFETCH(QString, code);
    QFETCH(QString, grade);
    QFETCH(QString, type);
    QFETCH(double, density);
    QFETCH(QString, material);
    // findRivetGroup yields a pointer into the table or null; QVERIFY ends the row before the
    // dereferences below.
    const RivetGroup* group = findRivetGroup(groupsOf(kind), code);
    QVERIFY(group);
    QCOMPARE(QString::fromUtf16(group->grade), grade);
    QCOMPARE(QString::fromUtf16(group->kind), type);
    // QCOMPARE on doubles compares fuzzily, so a density written as 7.9 matches the table's 7.9
    // without exact bit equality.
    QCOMPARE(group->density, density);
    QCOMPARE(QString::fromUtf16(group->material), material);
    // A code is found by its exact text only.
    QVERIFY(!findRivetGroup(groupsOf(kind), code.left(1)));
    // Neither a shortened code nor a trailing blank matches, so no trimming or prefix match
    // happens in the lookup.
    QVERIFY(!findRivetGroup(groupsOf(kind), code + u' '));
}

// The decimals grow as the mass shrinks: from 100 whole, from 10 one, from 1 two, from 0,01 three,
// from 0,001 four, below that five; trailing zeros are dropped and a comma separates decimals.
void TestRivets::massBands_data()
{
    QTest::addColumn<double>("kg");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0.0 << "0";
    QTest::newRow("just below 0,001: 5 decimals") << 0.00099994 << "0,001";
    QTest::newRow("0,001 holds 4 decimals") << 0.0012345 << "0,0012";
    QTest::newRow("0,01 up: 3 decimals") << 0.0123456 << "0,012";
    QTest::newRow("1 up: 2 decimals") << 1.23456 << "1,23";
    QTest::newRow("exactly 1") << 1.0 << "1";
    QTest::newRow("10 up: 1 decimal") << 12.3456 << "12,3";
    QTest::newRow("exactly 10") << 10.0 << "10";
    // 99.96 lies in the one-decimal band; it rounds to 100.0, and dropping the zero leaves "100",
    // so the band is picked before rounding.
    QTest::newRow("just below 100 rounds up to it") << 99.96 << "100";
    QTest::newRow("100 up: whole") << 123.5 << "124";
    QTest::newRow("exactly 100") << 100.0 << "100";
    // The double lies a hair under 0.000015, yet five decimals must give 0,00002, so the rounding
    // has to follow the decimal the value stands for, not round half on the raw binary value.
    QTest::newRow("a double just below 0,000015 rounds as shown") << 0.015 / 1000 / 7.85 * 7.85 << "0,00002";
    // Negative, NaN and 2e15 all give an empty optional, which value_or below turns into "none".
    QTest::newRow("negative: none") << -1.0 << "none";
    QTest::newRow("not finite: none") << std::nan("") << "none";
    QTest::newRow("too large for plain text: none") << 2e15 << "none";
}

void TestRivets::massBands()
{
    QFETCH(double, kg);
    QFETCH(QString, text);
    // value_or lets an empty result be compared as the word "none" in the same text column.
    QCOMPARE(rivetMassText(kg).value_or(u"none"_s), text);
}

// The entries of the semi-tubular and the tubular execution lists name their
// executions; a text that is no entry (an empty list) names none.
void TestRivets::executionEntries()
{
    QCOMPARE(semiTubularRivetExecutionNamed(u"1"_s), std::optional(SemiTubularRivetExecution::First));
    QCOMPARE(semiTubularRivetExecutionNamed(u"2"_s), std::optional(SemiTubularRivetExecution::Second));
    QCOMPARE(semiTubularRivetExecutionNamed(QString()), std::nullopt);
    // The semi-tubular list has two entries, so "3" names no execution there while the tubular
    // list accepts it.
    QCOMPARE(semiTubularRivetExecutionNamed(u"3"_s), std::nullopt);
    QCOMPARE(tubularRivetExecutionNamed(u"1"_s), std::optional(TubularRivetExecution::First));
    QCOMPARE(tubularRivetExecutionNamed(u"2"_s), std::optional(TubularRivetExecution::Second));
    QCOMPARE(tubularRivetExecutionNamed(u"3"_s), std::optional(TubularRivetExecution::Third));
    QCOMPARE(tubularRivetExecutionNamed(QString()), std::nullopt);
}

// The place of an option turned into its head type; none outside the options.
void TestRivets::headTypesAt()
{
    QCOMPARE(rivetHeadTypeAt(kSolidRivetHeadTypes, 0), std::optional(SolidRivetHeadType::SemiRound));
    QCOMPARE(rivetHeadTypeAt(kSolidRivetHeadTypes, 4), std::optional(SolidRivetHeadType::Flat));
    // The solid options hold five head types, so only places 0 to 4 are valid; 5 and -1 both give
    // nullopt.
    QCOMPARE(rivetHeadTypeAt(kSolidRivetHeadTypes, 5), std::nullopt);
    QCOMPARE(rivetHeadTypeAt(kSolidRivetHeadTypes, -1), std::nullopt);
    QCOMPARE(rivetHeadTypeAt(kSemiTubularRivetHeadTypes, 2), std::optional(SemiTubularRivetHeadType::Countersunk));
    // Place 3 is past the end of both the semi-tubular and the tubular options, so each answers
    // nullopt.
    QCOMPARE(rivetHeadTypeAt(kSemiTubularRivetHeadTypes, 3), std::nullopt);
    QCOMPARE(rivetHeadTypeAt(kTubularRivetHeadTypes, 0), std::optional(TubularRivetHeadType::Rounded));
    QCOMPARE(rivetHeadTypeAt(kTubularRivetHeadTypes, 3), std::nullopt);
}

LARBEN_TEST_MAIN(TestRivets)
#include "test_rivets.moc"
