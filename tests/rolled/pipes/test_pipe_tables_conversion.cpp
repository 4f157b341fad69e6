// Temporary: the typed rows against the columns of the former rows.
#include "rolled/pipes/stainless_pipe_table.h"
#include "rolled/pipes/pipe_blanks_table.h"
#include "rolled/pipes/welded_pipe_table.h"
#include "common/fixed_row.h"
#include "common/number_text.h"
#include "tests/support/test_core.h"

#include <iterator>

using namespace Qt::StringLiterals;

// Compares the typed tables against text rows in which the smallest and largest wall sit at fixed
// character positions read by readColumns.
class PipeTablesConversionTest : public QObject {
    Q_OBJECT
private slots:
    // Four separate blocks, one per table, each with its own old array so the names do not clash.
    void sameCells()
    {
    {
        // The 9941 diameter items exactly as the list holds them, right-aligned with leading
        // blanks, since stainlessWallRange looks an item up by its text.
        const char16_t* const keys[] = { u"    5", u"    6", u"    7", u"    8", u"    9", u"  10", u"  11", u"  12", u"  13", u"  14", u"  15", u"  16", u"  17", u"  18", u"  19", u"  20", u"  21", u"  22", u"  23", u"  24", u"  25", u"  27", u"  28", u"  30", u"  32", u"  34", u"  35", u"  36", u"  38", u"  40", u"  42", u"  45", u"  48", u"  50", u"  51", u"  53", u"  54", u"  56", u"  57", u"  60", u"  63", u"  65", u"  68", u"  70", u"  73", u"  75", u"  76", u"  80", u"  83", u"  85", u"  89", u"  90", u"  95", u"100", u"102", u"108", u"110", u"120", u"130", u"140", u"150", u"160", u"170", u"180", u"200", u"220", u"250", u"273" };
        // old[i] belongs to keys[i]. The minimum is read from positions 1 to 3 and the maximum
        // from 5 to 8, so "0,2S1,0" of "    5" must read 0.2 and 1.0, and "3,0S10" of "  95" must
        // read 3.0 and 10.
        const char16_t* const old[] = { u"0,2S1,0", u"0,2S1,5", u"0,2S1,5", u"0,2S2,0", u"0,2S2,0", u"0,2S2,5", u"0,2S2,5", u"0,2S2,5", u"0,2S2,5", u"0,2S3,0", u"0,2S3,0", u"0,2S3,0", u"0,2S3,0", u"0,2S3,5", u"0,2S3,5", u"0,2S4,0", u"0,3S4,0", u"0,3S4,0", u"0,3S4,0", u"0,3S4,0", u"0,3S4,5", u"0,3S4,5", u"0,3S4,5", u"0,3S5,5", u"0,3S5,5", u"0,3S5,5", u"0,3S5,5", u"0,4S5,5", u"0,4S6,0", u"0,4S6,0", u"0,4S6,0", u"0,4S6,0", u"0,4S7,5", u"0,4S7,5", u"0,5S7,5", u"0,5S7,5", u"0,5S7,5", u"0,5S7,5", u"0,5S8,0", u"0,5S8,5", u"1,5S8,5", u"1,5S8,5", u"1,5S8,5", u"1,5S8,5", u"1,5S8,5", u"1,5S8,5", u"3,0S8,5", u"3,0S8,5", u"3,0S8,5", u"3,0S8,5", u"3,0S8,5", u"3,0S8,5", u"3,0S10", u"1,5S10", u"1,5S10", u"1,5S10", u"1,5S12", u"1,5S12", u"2,0S20", u"2,0S20", u"2,0S20", u"2,5S22", u"2,5S22", u"2,5S22", u"2,5S18", u"3,0S14", u"3,0S14", u"6,0S12" };
        // Only keys bounds the loop, so both arrays must keep the same length and the same order.
        for (std::size_t i = 0; i < std::size(keys); ++i) {
            const QString row = QString::fromUtf16(old[i]);
            const std::optional<WallRange> range = stainlessWallRange(QString::fromUtf16(keys[i]));
            QVERIFY(range);
            // Doubles are compared for exact equality: the table's value must be the very number
            // the cell text gives.
            QVERIFY(std::optional(range->minimum) == readColumns(row, 1, 3));
            QVERIFY(std::optional(range->maximum) == readColumns(row, 5, 8));
        }
        // Equal counts mean the 9941 list offers as many diameters as there are keys, and each key
        // was shown above to have a range.
        QCOMPARE(stainlessDiameterItems(StainlessStandard::Seamless9941).size(), qsizetype(std::size(keys)));
    }
    {
        // Blank rows are keyed by kind and starting diameter. The pair holds the minimum at
        // positions 1 to 3 and the maximum at 4 to 6, so hot-deformed 42 with "  3  6" must give 3
        // and 6.
        const struct { BlankKind kind; double from; const char16_t* pair; } old[] = { { BlankKind::HotDeformed, 42, u"  3  6" }, { BlankKind::HotDeformed, 45, u"  3  7" }, { BlankKind::HotDeformed, 50, u"  3  8" }, { BlankKind::HotDeformed, 57, u"  3 13" }, { BlankKind::HotDeformed, 60, u"  3 14" }, { BlankKind::HotDeformed, 68, u"3,5 16" }, { BlankKind::HotDeformed, 73, u"3,5 19" }, { BlankKind::HotDeformed, 89, u"3,5 24" }, { BlankKind::HotDeformed, 108, u"  4 28" }, { BlankKind::HotDeformed, 127, u"  4 30" }, { BlankKind::HotDeformed, 133, u"  4 32" }, { BlankKind::HotDeformed, 140, u"4,5 36" }, { BlankKind::HotDeformed, 168, u"5,5 45" }, { BlankKind::HotDeformed, 194, u"  6 45" }, { BlankKind::HotDeformed, 245, u"  7 45" }, { BlankKind::HotDeformed, 273, u"  8 45" }, { BlankKind::ColdDeformed, 30, u"  5  8" }, { BlankKind::ColdDeformed, 38, u"  5  9" }, { BlankKind::ColdDeformed, 45, u"  5 10" }, { BlankKind::ColdDeformed, 50, u"  5 12" }, { BlankKind::ColdDeformed, 63, u"5,5 12" }, { BlankKind::ColdDeformed, 70, u"  6 12" }, { BlankKind::ColdDeformed, 75, u"6,5 12" }, { BlankKind::ColdDeformed, 80, u"  7 12" }, { BlankKind::ColdDeformed, 89, u"7,5 12" }, { BlankKind::ColdDeformed, 95, u"  8 12" }, { BlankKind::ColdDeformed, 100, u"8,5 18" }, { BlankKind::ColdDeformed, 108, u"  9 18" }, { BlankKind::ColdDeformed, 110, u"  9 22" }, { BlankKind::ColdDeformed, 120, u" 10 22" } };
        for (const auto& row : old) {
            const std::optional<WallRange> range = blankWallRange(row.kind, row.from);
            QVERIFY(range);
            QVERIFY(std::optional(range->minimum) == readColumns(QString::fromUtf16(row.pair), 1, 3));
            QVERIFY(std::optional(range->maximum) == readColumns(QString::fromUtf16(row.pair), 4, 6));
        }
    }    {
        // Gost10707 bands of diameters, with low and high both inclusive. A pair such as "0,51,0"
        // means walls from 0,5 to 1,0, read at positions 1 to 3 and 4 to 6.
        const struct { double low, high; const char16_t* pair; } old[] = { { 0, 7, u"0,51,0" }, { 8, 9, u"0,51,2" }, { 10, 10, u"0,51,5" }, { 11, 12, u"0,52,5" }, { 13, 13, u"0,62,5" }, { 14, 16, u"0,72,5" }, { 17, 21, u"1,02,5" }, { 22, 27, u"1,03,0" }, { 28, 50, u"1,05,0" }, { 51, 57, u"1,45,0" }, { 59, 76, u"1,55,0" }, { 77, 89, u"2,55,0" }, { 90, 100, u"3,55,0" }, { 101, 110, u"4,05,0" } };
        int checked = 0;
        for (const QString& item : weldedDiameterItems(WeldedStandard::Gost10707)) {
            const double d = *parseTableNumber(item);
            for (const auto& row : old) {
                // The 1e-9 margin keeps a diameter equal to a bound inside its band despite
                // rounding in parsing. The first band that holds the diameter is checked and the
                // rest are skipped; a diameter in no band is passed over.
                if (d < row.low - 1e-9 || d > row.high + 1e-9)
                    continue;
                const QStringList walls = weldedWallItems(WeldedStandard::Gost10707, item);
                QVERIFY2(!walls.isEmpty(), qPrintable(item));
                // The band is checked against the ends of the wall list the table offers for that
                // item: the first wall must equal the band's minimum and the last its maximum.
                QVERIFY(parseTableNumber(walls.first()) == readColumns(QString::fromUtf16(row.pair), 1, 3));
                QVERIFY(parseTableNumber(walls.last()) == readColumns(QString::fromUtf16(row.pair), 4, 6));
                ++checked;
                break;
            }
        }
        // Because unmatched diameters are skipped without notice, this guards against the whole
        // loop checking nothing.
        QVERIFY(checked > 0);
    }
    {
        // The same scheme for Gost8696, whose bands cover larger diameters; a band with equal
        // ends, such as 159, holds a single diameter.
        const struct { double low, high; const char16_t* pair; } old[] = { { 159, 159, u"3,5  4" }, { 219, 273, u"  4  5" }, { 325, 377, u"  4  6" }, { 426, 480, u"  4  8" }, { 530, 530, u"  4  9" }, { 630, 630, u"  5 10" }, { 720, 820, u"  5 12" }, { 920, 920, u"  8 12" }, { 1020, 1020, u"  6 12" }, { 1220, 1220, u"  7 12" }, { 1420, 1420, u"  8 21" }, { 1620, 1720, u" 15 23" }, { 1820, 1820, u" 15 24" }, { 2020, 2520, u" 15 25" } };
        int checked = 0;
        for (const QString& item : weldedDiameterItems(WeldedStandard::Gost8696)) {
            const double d = *parseTableNumber(item);
            for (const auto& row : old) {
                if (d < row.low - 1e-9 || d > row.high + 1e-9)
                    continue;
                const QStringList walls = weldedWallItems(WeldedStandard::Gost8696, item);
                QVERIFY2(!walls.isEmpty(), qPrintable(item));
                QVERIFY(parseTableNumber(walls.first()) == readColumns(QString::fromUtf16(row.pair), 1, 3));
                QVERIFY(parseTableNumber(walls.last()) == readColumns(QString::fromUtf16(row.pair), 4, 6));
                ++checked;
                break;
            }
        }
        QVERIFY(checked > 0);
    }
    }
};

LARBEN_TEST_MAIN(PipeTablesConversionTest)
#include "test_pipe_tables_conversion.moc"
