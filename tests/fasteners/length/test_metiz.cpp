/*
 * Checks the fastener tables and their look-ups: the length series that stud and bolt lengths
 * round up through, nut heights and washer thicknesses by standard and diameter, the coarse metric
 * pitch, and the densities behind the material box. Whole-table checks count entries by probing
 * every diameter in kAllDiameters, and rebuild each rounding series by walking lengths up in
 * half-millimetre steps until the rounding yields nothing. The edge cases are data-driven Qt
 * tests: each _data slot fills rows, and its test slot fetches one row and compares. Nut and
 * washer rows share one column layout and one comparison helper.
 */
#include "common/fastener_material.h"
#include "common/metric_pitch.h"
#include "fasteners/metiz.h"
#include "tests/support/test_core.h"

#include <algorithm>
#include <functional>
#include <tuple>

using namespace Qt::StringLiterals;

// Lets QTest::addColumn and QFETCH hold std::optional<double>, which materials_data uses for a
// density that may be absent.
Q_DECLARE_METATYPE(std::optional<double>)

namespace {

// Diameters any table knows, and those none has.
const QList<double> kAllDiameters
    = {1, 1.2, 1.4, 1.6, 2, 2.5, 3, 3.5, 4, 5, 6, 7, 8, 10, 12, 14, 16, 18, 20, 22, 24, 27, 30, 33, 36, 39, 42, 45, 48};

// Pairs of standard and diameter that have an entry.
int entries(const QString& standard, const std::function<std::optional<double>(const QString&, double)>& lookup)
{
    // Only the diameters in kAllDiameters are probed, so an entry at any other diameter is not
    // counted; entries(…) is the number of those diameters for which lookup returns a value.
    return int(std::count_if(
        kAllDiameters.begin(), kAllDiameters.end(), [&](double d) { return lookup(standard, d).has_value(); }));
}

// Columns shared by nutHeight_data and washerThickness_data; compareLookup fetches "known" and
// "value" by these names, so it works only in a test whose data slot declared them.
void addLookupColumns()
{
    QTest::addColumn<QString>("standard");
    QTest::addColumn<double>("d");
    QTest::addColumn<bool>("known");
    QTest::addColumn<double>("value");
}

// On failure QCOMPARE returns from this helper only, not from the calling test, so each caller
// makes it its last step.
void compareLookup(const std::optional<double>& got)
{
    QFETCH(bool, known);
    QFETCH(double, value);
    // Presence is compared first: if it differs, QCOMPARE returns before *got is read, so *got is
    // only dereferenced when a value exists. A row with known false leaves its value column (0.0)
    // unread.
    QCOMPARE(got.has_value(), known);
    if (known)
        QCOMPARE(*got, value);
}

// The lengths a rounding goes up through, in order: every length it rounds
// a length from half a millimetre on to, up to the first it has none for.
QList<int> roundedSeries(std::optional<int> (*roundUp)(double))
{
    // A step of 0.5 is exact in double, so length is exactly n/2 with no drift and lands on every
    // whole length; each whole member of the series is reached by the rounding of itself.
    QList<int> series;
    for (double length = 0.5; roundUp(length); length += 0.5) {
        // A result is appended only when it differs from the last one kept; a rounding that fell
        // back to an earlier length would be appended again, and the ascending check below would
        // then fail.
        if (series.isEmpty() || series.back() != *roundUp(length))
            series << *roundUp(length);
    }
    return series;
}

} // namespace

// Slots run in declaration order; each pair name_data / name runs the test slot once per row added
// in the data slot.
class MetizTest : public QObject {
    Q_OBJECT
private slots:
    // The tables themselves.

    // The series the roundings go up through: their count, ends and order
    // (a length out of order or left out changes what the lengths between
    // round to). The stud lengths a record offers follow the same series.
    void lengthSeriesAscend()
    {
        const QList<int> studs = roundedSeries(Fasteners::roundUpStudLength);
        const QList<int> bolts = roundedSeries(Fasteners::roundUpBoltLength);
        // Each tuple holds a series with its expected size, first and last member: 54 stud lengths
        // from 10 to 500, 49 bolt lengths from 3 to 300.
        for (const auto& [series, count, first, last] :
            {std::tuple {studs, 54, 10, 500}, std::tuple {bolts, 49, 3, 300}}) {
            QCOMPARE(series.size(), count);
            QCOMPARE(series.front(), first);
            QCOMPARE(series.back(), last);
            // adjacent_find with greater_equal finds the first neighbour pair with a >= b;
            // reaching end means the series strictly ascends, with no repeat.
            QVERIFY(std::adjacent_find(series.begin(), series.end(), std::greater_equal<>()) == series.end());
        }
        // The stud lengths offered as a list must be the rounding series itself, member for member
        // and in the same order.
        const std::span<const int> offered = Fasteners::studLengthSeries();
        QCOMPARE(QList<int>(offered.begin(), offered.end()), studs);
    }

    void nutAndWasherTablesHoldTheirEntries()
    {
        // The nut standards offered for diameter 48; their entries over all of kAllDiameters must
        // add up to 228.
        const QStringList nuts = Fasteners::nutStandardsFor(48);
        QCOMPARE(nuts.size(), 13);
        int nutEntries = 0;
        for (const QString& nut : nuts)
            nutEntries += entries(nut, Fasteners::nutHeight);
        QCOMPARE(nutEntries, 228);

        // Standards with the same heights for every diameter.
        const QList<std::pair<QString, QString>> twins = {{"2524-70", "15521-70"}, {"2526-70", "15522-70"},
            {"5916-70", "5929-70"}, {"5931-70", "15525-70"}, {"15523-70", "15524-70"}};
        // Both twins are compared at every diameter, including those where neither has an entry
        // (two empty optionals compare equal), so an entry held by only one of them fails.
        for (const auto& [a, b] : twins) {
            for (double d : kAllDiameters)
                QVERIFY2(Fasteners::nutHeight(a, d) == Fasteners::nutHeight(b, d), qPrintable(a + " " + QString::number(d)));
        }

        const QList<std::pair<QString, int>> washers
            = {{"6402-70", 25}, {"6958-78", 24}, {"10450-78", 25}, {"11371-78", 27}};
        // With the size equal and each of the four distinct names contained, the washer list holds
        // exactly these standards.
        QCOMPARE(Fasteners::washerStandards().size(), washers.size());
        for (const auto& [washer, count] : washers) {
            QVERIFY(Fasteners::washerStandards().contains(washer));
            QCOMPARE(entries(washer, Fasteners::washerThickness), count);
        }
    }

    // The look-ups on their edge cases.

    void roundUpToSeries_data()
    {
        QTest::addColumn<bool>("stud");
        QTest::addColumn<double>("length");
        // 0 can stand for no value because value_or(0) is compared and neither series holds 0.
        QTest::addColumn<int>("expected"); // 0: no value

        QTest::newRow("stud 0.5 to the first") << true << 0.5 << 10;
        QTest::newRow("stud equal keeps its value") << true << 10.0 << 10;
        // Rounding goes to the next series member at or above the length, not to the nearest:
        // 10.01 gives 12, so 11 is no stud length.
        QTest::newRow("stud 10.01 to the next") << true << 10.01 << 12;
        QTest::newRow("stud 40.5 to 42") << true << 40.5 << 42;
        QTest::newRow("stud 300.5 to 320") << true << 300.5 << 320;
        QTest::newRow("stud last") << true << 500.0 << 500;
        QTest::newRow("stud past the last") << true << 500.5 << 0;
        // Zero and, for bolts, a negative length give no value, while any positive length up to
        // the first member rounds to it (0.2 gives 3).
        QTest::newRow("stud zero") << true << 0.0 << 0;
        QTest::newRow("bolt 0.2 to 3") << false << 0.2 << 3;
        // 40.5 rounds to 42 for a stud but to 45 for a bolt, since 42 is in the stud series only.
        QTest::newRow("bolt 40.5 to 45, no 42") << false << 40.5 << 45;
        QTest::newRow("bolt 120.5 to 125") << false << 120.5 << 125;
        QTest::newRow("bolt last") << false << 300.0 << 300;
        QTest::newRow("bolt 300.5 past the last") << false << 300.5 << 0;
        QTest::newRow("bolt negative") << false << -1.0 << 0;
        // A sum such as 14.000000000000002 still rounds to 14 rather than to the next bolt length,
        // so the look-up tolerates a residue in the last bits.
        QTest::newRow("sum with residue finds its value") << false << 14.000000000000002 << 14;
    }
    void roundUpToSeries()
    {
        QFETCH(bool, stud);
        QFETCH(double, length);
        QFETCH(int, expected);
        // The stud column picks which of the two roundings the row exercises.
        const std::optional<int> got = stud ? Fasteners::roundUpStudLength(length) : Fasteners::roundUpBoltLength(length);
        QCOMPARE(got.value_or(0), expected);
    }

    void coarsePitch_data()
    {
        QTest::addColumn<double>("d");
        QTest::addColumn<bool>("known");
        QTest::addColumn<double>("value");
        QTest::newRow("1") << 1.0 << true << 0.25;
        QTest::newRow("1.2") << 1.2 << true << 0.25;
        // 0.4 * 3 differs from the literal 1.2 in its last bits, yet must still find the row for
        // 1.2.
        QTest::newRow("1.2 from a product") << 0.4 * 3 << true << 0.25;
        QTest::newRow("8") << 8.0 << true << 1.25;
        QTest::newRow("33") << 33.0 << true << 3.5;
        QTest::newRow("48") << 48.0 << true << 5.0;
        // 39 and 45 are in kAllDiameters but have no coarse pitch row; 7 and 1.8 lie between rows
        // and find nothing, so the look-up matches a diameter instead of taking the nearest row.
        QTest::newRow("39 has no row") << 39.0 << false << 0.0;
        QTest::newRow("45 has no row") << 45.0 << false << 0.0;
        QTest::newRow("7 between rows") << 7.0 << false << 0.0;
        QTest::newRow("1.8 between rows") << 1.8 << false << 0.0;
        QTest::newRow("0") << 0.0 << false << 0.0;
    }
    // Only d is fetched here; compareLookup fetches known and value, which this data slot declares
    // itself without a standard column.
    void coarsePitch()
    {
        QFETCH(double, d);
        compareLookup(coarseMetricPitch(d));
    }

    void nutHeight_data()
    {
        addLookupColumns();
        QTest::newRow("5915 1.6") << "5915-70" << 1.6 << true << 1.3;
        // Each nut standard starts at its own diameter: 5915-70 at 1.6, 2524-70 at 8, 15523-70 at
        // 3, while 5927-70 and 5916-70 reach down to 1.
        QTest::newRow("5915 starts at 1.6") << "5915-70" << 1.4 << false << 0.0;
        QTest::newRow("5927 has 1") << "5927-70" << 1.0 << true << 1.0;
        QTest::newRow("5916 1") << "5916-70" << 1.0 << true << 0.8;
        QTest::newRow("no standard has 1.2") << "5916-70" << 1.2 << false << 0.0;
        QTest::newRow("no standard has 3.5") << "5916-70" << 3.5 << false << 0.0;
        QTest::newRow("2524 from 8") << "2524-70" << 8.0 << true << 6.5;
        QTest::newRow("2524 none below 8") << "2524-70" << 6.0 << false << 0.0;
        QTest::newRow("15523 from 3") << "15523-70" << 3.0 << true << 3.6;
        QTest::newRow("15523 none at 2.5") << "15523-70" << 2.5 << false << 0.0;
        QTest::newRow("5931 22 from the table") << "5931-70" << 22.0 << true << 32.0;
        QTest::newRow("5931 48") << "5931-70" << 48.0 << true << 71.0;
        QTest::newRow("15526 6") << "15526-70" << 6.0 << true << 6.1;
        QTest::newRow("33 for none") << "5931-70" << 33.0 << false << 0.0;
        // The standard must match a table name exactly: a washer standard, surrounding blanks, a
        // ГОСТ prefix or an empty text all give no height.
        QTest::newRow("a washer standard") << "11371-78" << 8.0 << false << 0.0;
        QTest::newRow("leading blank") << " 5915-70" << 8.0 << false << 0.0;
        QTest::newRow("trailing blank") << "5915-70 " << 8.0 << false << 0.0;
        QTest::newRow("with ГОСТ") << "ГОСТ 5915-70" << 8.0 << false << 0.0;
        QTest::newRow("empty") << "" << 8.0 << false << 0.0;
    }
    void nutHeight()
    {
        QFETCH(QString, standard);
        QFETCH(double, d);
        compareLookup(Fasteners::nutHeight(standard, d));
    }

    void washerThickness_data()
    {
        addLookupColumns();
        QTest::newRow("11371 1") << "11371-78" << 1.0 << true << 0.3;
        QTest::newRow("11371 39") << "11371-78" << 39.0 << true << 6.0;
        QTest::newRow("11371 none at 45") << "11371-78" << 45.0 << false << 0.0;
        QTest::newRow("6958 1.2") << "6958-78" << 1.2 << true << 0.3;
        QTest::newRow("6958 none at 1.4") << "6958-78" << 1.4 << false << 0.0;
        // Thicknesses differ by standard for one diameter: 10450-78 at 4 gives 0.5.
        QTest::newRow("10450 4 thinner than 11371") << "10450-78" << 4.0 << true << 0.5;
        QTest::newRow("10450 none at 33") << "10450-78" << 33.0 << false << 0.0;
        QTest::newRow("6402 2") << "6402-70" << 2.0 << true << 0.5;
        // 6402-70 alone has 7 and reaches 45, but has no entry at 1.6 nor at 9.
        QTest::newRow("6402 has 7") << "6402-70" << 7.0 << true << 2.0;
        QTest::newRow("6402 has 45") << "6402-70" << 45.0 << true << 9.5;
        QTest::newRow("6402 none at 1.6") << "6402-70" << 1.6 << false << 0.0;
        QTest::newRow("7 only for 6402") << "6958-78" << 7.0 << false << 0.0;
        QTest::newRow("9 between rows") << "6402-70" << 9.0 << false << 0.0;
        QTest::newRow("a nut standard") << "5915-70" << 8.0 << false << 0.0;
        QTest::newRow("leading blank") << " 6402-70" << 8.0 << false << 0.0;
        QTest::newRow("with ГОСТ") << "ГОСТ 6402-70" << 8.0 << false << 0.0;
        QTest::newRow("empty") << "" << 8.0 << false << 0.0;
    }
    void washerThickness()
    {
        QFETCH(QString, standard);
        QFETCH(double, d);
        compareLookup(Fasteners::washerThickness(standard, d));
    }

    // The material box of the screws and studs windows.

    void materials_data()
    {
        QTest::addColumn<QString>("material");
        // An empty optional expects no density at all, not a density of zero.
        QTest::addColumn<std::optional<double>>("density");
        QTest::newRow("сталь") << u"сталь"_s << std::optional(7.85);
        QTest::newRow("латунь") << u"латунь"_s << std::optional(8.478);
        QTest::newRow("алюминий") << u"алюминий"_s << std::optional(2.7946);
        QTest::newRow("бронза") << u"бронза"_s << std::optional(7.6145);
        // A typed number with a comma decimal is taken as the density itself; "7.85" with a point
        // gives none, and a negative number gives none.
        QTest::newRow("typed 7,8") << u"7,8"_s << std::optional(7.8);
        // Names are matched with their case: "Сталь" with a capital is not "сталь".
        QTest::newRow("capital Сталь is no material") << u"Сталь"_s << std::optional<double>();
        QTest::newRow("point where the locale has a comma") << u"7.85"_s << std::optional<double>();
        QTest::newRow("empty") << QString() << std::optional<double>();
        QTest::newRow("negative") << u"-7"_s << std::optional<double>();
    }
    void materials()
    {
        QFETCH(QString, material);
        QFETCH(std::optional<double>, density);
        // QCOMPARE of two optionals checks presence and, when both hold a value, the value.
        QCOMPARE(fastenerDensity(material), density);
    }
};

LARBEN_TEST_MAIN(MetizTest)
#include "test_metiz.moc"
