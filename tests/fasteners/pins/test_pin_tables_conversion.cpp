// Temporary: the typed rows against the columns of the former rows.
#include "fasteners/pins/pins_table.h"
#include "fasteners/pins/cotter_pins.h"
#include "common/fixed_row.h"
#include "common/number_text.h"
#include "tests/support/test_core.h"

#include <iterator>

using namespace Qt::StringLiterals;

// Each typed pin table is checked against fixed-width text rows written in the test. Every row's
// key must match, text cells must equal the cut columns, and number cells the value read from the
// columns.
class PinTablesConversionTest : public QObject {
    Q_OBJECT
private slots:
    void sameCells()
    {
    {
        // The n-th key and the n-th text row describe the same entry, so the typed rows must come
        // in this order.
        const char16_t* const keys[] = { u"0,6", u"0,8", u"1", u"1,2", u"1,5", u"1,6", u"2", u"2,5", u"3", u"4", u"5", u"6", u"8", u"10", u"12", u"16", u"20", u"25", u"30", u"32", u"40", u"50" };
        // Each text row packs its cells side by side at fixed columns, padded with spaces.
        const char16_t* const old[] = { u"0,120,082  8  ", u"0,160,1 2  14 ", u"0,2 0,122,516 ", u"0,250,162,525 ", u"0,3 0,2 3  30 ", u"0,3 0,2 3  30 ", u"0,350,254  40 ", u"0,4 0,3 5  50 ", u"0,5 0,4 6  60 ", u"0,630,5 8  80 ", u"0,8 0,6310 100", u"1,2 0,8 12 120", u"1,6 1   16 160", u"2   1,2 18 160", u"2,5 1,6 22 160", u"3   2   26 280", u"3,5 2,5 35 280", u"4   3   50 280", u"5   4   60 280", u"5   4   60 280", u"6,3 5   80 280", u"8   6,3 100280" };
        const auto rows = pin3128Rows();
        // The counts must be equal, so that no typed row is left without a text row and the index
        // loop covers them all.
        QCOMPARE(rows.size(), std::size(old));
        for (std::size_t i = 0; i < std::size(old); ++i) {
            const QString row = QString::fromUtf16(old[i]);
            const auto& r = rows[i];
            QCOMPARE(QString::fromUtf16(r.key), QString::fromUtf16(keys[i]));
            // chamfer and roundedEnd are held as text in this table, so they are compared with the
            // cut column text, not with a number.
            QCOMPARE(QString::fromUtf16(r.chamfer), cutColumns(row, 1, 4));
            QCOMPARE(QString::fromUtf16(r.roundedEnd), cutColumns(row, 5, 8));
            // shortest and longest are numbers and are compared with the value read from their
            // columns.
            QVERIFY(std::optional(r.shortest) == readColumns(row, 9, 11));
            QVERIFY(std::optional(r.longest) == readColumns(row, 12, 14));
        }
    }
    {
        const char16_t* const keys[] = { u"0,6", u"0,8", u"1", u"1,2", u"1,5", u"1,6", u"2", u"2,5", u"3", u"4", u"5", u"6", u"8", u"10", u"12", u"16", u"20", u"25", u"30", u"32", u"40", u"50" };
        const char16_t* const old[] = { u"0,10,084 12 ", u"0,10,1 4 14 ", u"0,20,125 16 ", u"0,20,166 20 ", u"0,30,2 6 25 ", u"0,30,2 6 25 ", u"0,30,258 36 ", u"0,50,3 1045 ", u"0,50,4 1255 ", u"0,60,5 1470 ", u"0,80,631690 ", u"1  0,8 20110", u"1,21   22140", u"1,61,2 26180", u"1,61,6 32220", u"2  2   40280", u"2,52,5 45280", u"3  3   50280", u"4  4   55280", u"4  4   55280", u"5  5   60280", u"6,36,3 65280" };
        const auto rows = pin3129Rows();
        QCOMPARE(rows.size(), std::size(old));
        for (std::size_t i = 0; i < std::size(old); ++i) {
            const QString row = QString::fromUtf16(old[i]);
            const auto& r = rows[i];
            QCOMPARE(QString::fromUtf16(r.key), QString::fromUtf16(keys[i]));
            // In this table every cell besides the key is a number, including chamfer and
            // roundedEnd.
            QVERIFY(std::optional(r.chamfer) == readColumns(row, 1, 3));
            QVERIFY(std::optional(r.roundedEnd) == readColumns(row, 4, 7));
            QVERIFY(std::optional(r.shortest) == readColumns(row, 8, 9));
            QVERIFY(std::optional(r.longest) == readColumns(row, 10, 12));
        }
    }
    {
        const char16_t* const keys[] = { u"6", u"8", u"10", u"12", u"16", u"20", u"25", u"30", u"32", u"40", u"50" };
        const char16_t* const old[] = { u"1  0,8М4 6 1660 ", u"1,21  М5 8 1880 ", u"1,61,2М6 1022100", u"1,61,6М8 1226120", u"2  2  М101632160", u"2,52,5М121840200", u"3  3  М162450200", u"4  4  М203060200", u"4  4  М203070250", u"5  5  М203080280", u"6,36,3М243690280" };
        const auto rows = pin9464Rows();
        QCOMPARE(rows.size(), std::size(old));
        for (std::size_t i = 0; i < std::size(old); ++i) {
            const QString row = QString::fromUtf16(old[i]);
            const auto& r = rows[i];
            QCOMPARE(QString::fromUtf16(r.key), QString::fromUtf16(keys[i]));
            QVERIFY(std::optional(r.chamfer) == readColumns(row, 1, 3));
            QVERIFY(std::optional(r.endLength) == readColumns(row, 4, 6));
            QCOMPARE(QString::fromUtf16(r.thread), cutColumns(row, 7, 9));
            // The thread text and its diameter share columns: in the row for 6, columns 7 to 9
            // hold "М4 " and columns 8 to 9 the 4 that threadDiameter must equal.
            QVERIFY(std::optional(r.threadDiameter) == readColumns(row, 8, 9));
            QCOMPARE(QString::fromUtf16(r.threadLength), cutColumns(row, 10, 11));
            QVERIFY(std::optional(r.shortest) == readColumns(row, 12, 13));
            QVERIFY(std::optional(r.longest) == readColumns(row, 14, 16));
        }
    }
    {
        const char16_t* const keys[] = { u"5", u"6", u"8", u"10", u"12", u"16", u"20", u"25", u"30", u"40", u"50" };
        const char16_t* const old[] = { u"0,82,4 М5 14-15,640 50 ", u"1  3   М6 18-20  45 60 ", u"1,24   М8 22-24,555 75 ", u"1,64,5 М1024-27  65 100", u"1,65,3 М1227-30,580 140", u"2  6   М1635-39  100160", u"2,56   М1635-39  120190", u"3  7,5 М2040-45  140250", u"4  9   М2446-52  160280", u"5  10,5М3058-65  190320", u"6,312  М3670-78  220400" };
        const auto rows = pin9465Rows();
        QCOMPARE(rows.size(), std::size(old));
        for (std::size_t i = 0; i < std::size(old); ++i) {
            const QString row = QString::fromUtf16(old[i]);
            const auto& r = rows[i];
            QCOMPARE(QString::fromUtf16(r.key), QString::fromUtf16(keys[i]));
            QVERIFY(std::optional(r.chamfer) == readColumns(row, 1, 3));
            QVERIFY(std::optional(r.maxLength) == readColumns(row, 4, 7));
            QCOMPARE(QString::fromUtf16(r.studThread), cutColumns(row, 8, 10));
            // The stud length range and its upper end overlap too: for key 5, columns 11 to 17
            // hold "14-15,6" and columns 14 to 17 hold the 15,6 of upperStud.
            QCOMPARE(QString::fromUtf16(r.studLength), cutColumns(row, 11, 17));
            QVERIFY(std::optional(r.upperStud) == readColumns(row, 14, 17));
            QVERIFY(std::optional(r.shortest) == readColumns(row, 18, 20));
            QVERIFY(std::optional(r.longest) == readColumns(row, 21, 23));
        }
    }
    {
        const char16_t* const keys[] = { u"2", u"2,5", u"3", u"4", u"5", u"6", u"8", u"10", u"12", u"16", u"20", u"25" };
        const char16_t* const old[] = { u"0,31,61  6 20 ", u"0,51,81,68 25 ", u"0,52  2  8 30 ", u"0,62,52  1040 ", u"0,83  3  1250 ", u"1  4  4  1460 ", u"1,25  5  1680 ", u"1,66  6  20100", u"1,68  8  25140", u"2  12 11 30200", u"2,512 15 36200", u"3  14 19 45200" };
        const auto rows = pin10774Rows();
        QCOMPARE(rows.size(), std::size(old));
        for (std::size_t i = 0; i < std::size(old); ++i) {
            const QString row = QString::fromUtf16(old[i]);
            const auto& r = rows[i];
            QCOMPARE(QString::fromUtf16(r.key), QString::fromUtf16(keys[i]));
            QCOMPARE(QString::fromUtf16(r.chamfer), cutColumns(row, 1, 3));
            QCOMPARE(QString::fromUtf16(r.holeDepth), cutColumns(row, 4, 6));
            // holeDiameter is a number, while chamfer and holeDepth stay text.
            QVERIFY(std::optional(r.holeDiameter) == readColumns(row, 7, 9));
            QVERIFY(std::optional(r.shortest) == readColumns(row, 10, 11));
            QVERIFY(std::optional(r.longest) == readColumns(row, 12, 14));
        }
    }
    {
        const char16_t* const keys[] = { u"4", u"5", u"6", u"8", u"10", u"12", u"16", u"20", u"25", u"32" };
        const char16_t* const old[] = { u"0,65 М2,53,5 1640 ", u"0,85 М3  4,5 1650 ", u"1  6 М4  5,5 2060 ", u"1,28 М5  7,5 2060 ", u"1,610М6  9,5 2580 ", u"1,612М8  11,532100", u"2  16М10 15,540125", u"2,518М12 19  50160", u"3  24М16 24  60200", u"4  30М20 31  60200" };
        const auto rows = pin12207Rows();
        QCOMPARE(rows.size(), std::size(old));
        for (std::size_t i = 0; i < std::size(old); ++i) {
            const QString row = QString::fromUtf16(old[i]);
            const auto& r = rows[i];
            QCOMPARE(QString::fromUtf16(r.key), QString::fromUtf16(keys[i]));
            QVERIFY(std::optional(r.chamfer) == readColumns(row, 1, 3));
            QCOMPARE(QString::fromUtf16(r.threadLength), cutColumns(row, 4, 5));
            QCOMPARE(QString::fromUtf16(r.thread), cutColumns(row, 6, 9));
            // As above, the thread text includes its diameter: for key 4, columns 6 to 9 hold
            // "М2,5" and columns 7 to 9 hold the 2,5.
            QVERIFY(std::optional(r.threadDiameter) == readColumns(row, 7, 9));
            QVERIFY(std::optional(r.endView) == readColumns(row, 10, 13));
            QVERIFY(std::optional(r.shortest) == readColumns(row, 14, 15));
            QVERIFY(std::optional(r.longest) == readColumns(row, 16, 18));
        }
    }
    {
        const char16_t* const keys[] = { u"0,6", u"0,8", u"1", u"1,2", u"1,6", u"2", u"2,5", u"3,2", u"4", u"5", u"6,3", u"8", u"10", u"13", u"16", u"20" };
        const char16_t* const old[] = { u"0,5 1,62   1   4  12 ", u"0,7 1,62,4 1,4 5  16 ", u"0,9 1,63   1,8 6  20 ", u"1   2,53   2   8  25 ", u"1,4 2,53,2 2,8 8  32 ", u"1,8 2,54   3,6 10 40 ", u"2,3 2,55   4,6 12 50 ", u"2,9 3,26,4 5,8 14 63 ", u"3,7 4  8   7,4 16 80 ", u"4,6 4  10  9,2 20 100", u"5,9 4  12,611,820 125", u"7,5 4  16  15  40 160", u"9,5 6,320  19  45 200", u"12,46,326  24,871 250", u"15,46,332  30,8112280", u"19,36,340  38,6160280" };
        // The cotter sizes are looked up by key with cotterSize rather than by index, so this
        // block checks their count and content but not their order.
        QCOMPARE(cotterDiameters().size(), qsizetype(std::size(keys)));
        for (std::size_t i = 0; i < std::size(keys); ++i) {
            const QString row = QString::fromUtf16(old[i]);
            const CotterPinSize* size = cotterSize(QString::fromUtf16(keys[i]));
            QVERIFY(size);
            // Columns count from 1 with both ends included. For 13 the row gives wire "12,4" in
            // columns 1 to 4, leg offset "6,3" in 5 to 7, eye length "26" in 8 to 11 and eye width
            // "24,8" in 12 to 15, the values the unit test expects in the 13x71 sketch.
            QCOMPARE(QString::fromUtf16(size->wire), cutColumns(row, 1, 4));
            QCOMPARE(QString::fromUtf16(size->legOffset), cutColumns(row, 5, 7));
            QCOMPARE(QString::fromUtf16(size->eyeLength), cutColumns(row, 8, 11));
            QCOMPARE(QString::fromUtf16(size->eyeWidth), cutColumns(row, 12, 15));
            // Three of the text cells are also checked as numbers, while the eye width is compared
            // only as text.
            QVERIFY(parseTableNumber(QString::fromUtf16(size->wire)) == readColumns(row, 1, 4));
            QVERIFY(parseTableNumber(QString::fromUtf16(size->legOffset)) == readColumns(row, 5, 7));
            QVERIFY(parseTableNumber(QString::fromUtf16(size->eyeLength)) == readColumns(row, 8, 11));
            // shortest and longest are turned into double to compare with the columns read, e.g.
            // 71 and 250 for 13.
            QVERIFY(std::optional<double>(size->shortest) == readColumns(row, 16, 18));
            QVERIFY(std::optional<double>(size->longest) == readColumns(row, 19, 21));
        }
    }
    }
};

LARBEN_TEST_MAIN(PinTablesConversionTest)
#include "test_pin_tables_conversion.moc"
