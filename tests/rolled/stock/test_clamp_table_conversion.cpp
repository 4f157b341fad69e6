// Temporary: the typed rows against the columns of the former rows.
#include "rolled/stock/clamps_table.h"
#include "common/fixed_row.h"
#include "tests/support/test_core.h"

#include <iterator>

using namespace Qt::StringLiterals;

// Checks, row for row, that the typed clamp table holds the same numbers as the fixed-width text
// rows it was built from.
class ClampTableConversionTest : public QObject {
    Q_OBJECT
private slots:
    void sameCells()
    {
    {
        // keys[i] and old[i] are parallel. Each old row packs H, M and b into columns 1–3, 4–5 and
        // 6–7, so for diameter 60 the row "1001040" reads 100, 10, 40, as test_clamps expects.
        const char16_t* const keys[] = { u"14", u"16", u"18", u"20", u"22", u"25", u"28", u"32", u"36", u"40", u"45", u"50", u"55", u"60", u"65", u"70", u"75", u"80", u"85", u"90", u"95", u"100", u"105", u"110", u"115", u"120", u"125", u"130", u"135", u"140", u"145", u"150", u"155", u"160", u"165", u"170", u"175", u"180", u"185", u"190", u"195", u"200", u"210", u"225", u"245", u"260", u"275", u"300", u"330", u"360", u"380", u"430", u"455", u"490", u"540" };
        const char16_t* const old[] = { u"38 6 25", u"40 6 25", u"42 6 25", u"45 6 25", u"55 8 34", u"57 8 34", u"60 8 34", u"65 8 34", u"68 8 34", u"72 8 34", u"77 8 34", u"90 1040", u"95 1040", u"1001040", u"1051040", u"1151250", u"1201250", u"1251250", u"1301250", u"1351250", u"1401250", u"1451250", u"1501250", u"1551250", u"1601250", u"1801660", u"1851660", u"1901660", u"1951660", u"2001660", u"2051660", u"2101660", u"2151660", u"2201660", u"2251660", u"2301660", u"2351660", u"2401660", u"2451660", u"2501660", u"2551660", u"2601660", u"2852075", u"3002075", u"3202075", u"3402075", u"3552075", u"3752075", u"4052075", u"4402075", u"4552075", u"5152490", u"5452490", u"5752490", u"6252490" };
        // The typed list must have exactly as many diameters as there are old rows, so no row was
        // dropped or added.
        QCOMPARE(clampDiameters().size(), qsizetype(std::size(keys)));
        for (std::size_t i = 0; i < std::size(keys); ++i) {
            const QString row = QString::fromUtf16(old[i]);
            // Order is checked too: the i-th listed diameter must be the i-th key.
            QCOMPARE(clampDiameters().at(qsizetype(i)), QString::fromUtf16(keys[i]));
            const std::optional<ClampSize> size = clampSize(QString::fromUtf16(keys[i]));
            QVERIFY(size);
            // Each typed field is compared with the number read from that field's columns of the
            // old row.
            QVERIFY(std::optional(size->h) == readColumns(row, 1, 3));
            QVERIFY(std::optional(size->m) == readColumns(row, 4, 5));
            QVERIFY(std::optional(size->b) == readColumns(row, 6, 7));
        }
    }

    }
};

LARBEN_TEST_MAIN(ClampTableConversionTest)
#include "test_clamp_table_conversion.moc"
