// Temporary: the typed rows against the columns of the former rows.
#include "fasteners/nuts/nut_hex_table.h"
#include "common/fixed_row.h"
#include "tests/support/test_core.h"

#include <iterator>

using namespace Qt::StringLiterals;

// Checks each held row of hexNutFields against a fixed-width text row in old. Eleven fields are
// read from fixed positions with readColumns and must equal the typed values exactly. The held
// rows of each table must also be exactly the keys listed.
class NutTablesConversionTest : public QObject {
    Q_OBJECT
private slots:
    // There are twelve blocks, one per table, with none for 15524-70, which shares the table of
    // 15523-70. Each block sits in its own braces so it can reuse the names standard, keys, old,
    // cols and held. QVERIFY returns from the slot on failure, so a failing block skips every
    // block after it.
    void sameCells()
    {
    {
        // keys, old and cols run in parallel: entry i of each describes the same size. The loop
        // runs over std::size(keys), so old and cols need at least as many entries as keys, or it
        // reads past their ends.
        const int standard = hexNutStandardIndex(u"2524-70"_s);
        const char16_t* const keys[] = { u"8", u"(27)", u"42", u"48" };
        const char16_t* const old[] = { u"1,251   1213,38 8,7510,66,54,07 ", u"3   2   3640  2729,233,622 102,5", u"4,5 3   6067  4245,456,334 754,7", u"5   3   7078,34851,865,838 764,5" };
        // Each cols row holds eleven pairs, one per entry of got. Pair j gives the two positions
        // handed to readColumns for field j. A pair whose first position is 0 marks a column this
        // table lacks, and that field must then be empty. Here pairs 7 and 8 (cMax, cMin) are
        // zero.
        const int cols[][22] = { { 1, 4, 5, 8, 9, 10, 11, 14, 15, 16, 17, 20, 21, 24, 0, 0, 0, 0, 25, 27, 28, 32 }, { 1, 4, 5, 8, 9, 10, 11, 14, 15, 16, 17, 20, 21, 24, 0, 0, 0, 0, 25, 27, 28, 32 }, { 1, 4, 5, 8, 9, 10, 11, 14, 15, 16, 17, 20, 21, 24, 0, 0, 0, 0, 25, 27, 28, 32 }, { 1, 4, 5, 8, 9, 10, 11, 14, 15, 16, 17, 20, 21, 24, 0, 0, 0, 0, 25, 27, 28, 32 } };
        for (std::size_t i = 0; i < std::size(keys); ++i) {
            // The int index goes straight to hexNutFields. A key the table does not hold gives
            // nullopt and fails here.
            const std::optional<HexNutFields> f = hexNutFields(standard, QString::fromUtf16(keys[i]));
            QVERIFY(f);
            // got keeps the same field order as the pairs in cols. Every field becomes an
            // optional<double>, so a plain value and an absent one both compare with what
            // readColumns returns.
            const std::optional<double> got[] = { f->coarsePitch, f->Pf, f->S, f->e, f->daMin, f->daMax, f->dw, f->cMax, f->cMin, f->m, f->mass1000 };
            const QString row = QString::fromUtf16(old[i]);
            for (int j = 0; j < 11; ++j) {
                // For field j the pair starts at cols[i][2 * j]. With j = 7 here that entry is 0,
                // so was is nullopt and cMax must be empty too.
                const std::optional<double> was = cols[i][2 * j] ? readColumns(row, cols[i][2 * j], cols[i][2 * j + 1]) : std::nullopt;
                // The compare is exact, with no tolerance. The message is the text row followed by
                // j, so a message ending in 9 points at m.
                QVERIFY2(got[j] == was, qPrintable(row + QString::number(j)));
            }
        }
        // Counting every held row of the table and matching it against the keys listed proves that
        // no held row escapes the check. Adding a row to the table without its key, text and cols
        // here fails this compare.
        int held = 0;
        for (const QString& key : hexNutKeys(standard))
            held += hexNutFields(standard, key) ? 1 : 0;
        QCOMPARE(held, int(std::size(keys)));
    }
    {
        // 2526-70 is checked for three held sizes. Its cols differ from those of 2524-70 only in
        // the last two pairs, 25–28 and 29–35, so m and mass1000 are read at other positions.
        const int standard = hexNutStandardIndex(u"2526-70"_s);
        const char16_t* const keys[] = { u"8", u"(27)", u"48" };
        const char16_t* const old[] = { u"1,251   1213,38 8,7510,64   2,348  ", u"3   2   3640  2729,233,613,561,557 ", u"5   3   7078,34851,865,824  473,815" };
        // The c pairs are zero again, so cMax and cMin must both be empty for every listed size.
        const int cols[][22] = { { 1, 4, 5, 8, 9, 10, 11, 14, 15, 16, 17, 20, 21, 24, 0, 0, 0, 0, 25, 28, 29, 35 }, { 1, 4, 5, 8, 9, 10, 11, 14, 15, 16, 17, 20, 21, 24, 0, 0, 0, 0, 25, 28, 29, 35 }, { 1, 4, 5, 8, 9, 10, 11, 14, 15, 16, 17, 20, 21, 24, 0, 0, 0, 0, 25, 28, 29, 35 } };
        for (std::size_t i = 0; i < std::size(keys); ++i) {
            const std::optional<HexNutFields> f = hexNutFields(standard, QString::fromUtf16(keys[i]));
            QVERIFY(f);
            const std::optional<double> got[] = { f->coarsePitch, f->Pf, f->S, f->e, f->daMin, f->daMax, f->dw, f->cMax, f->cMin, f->m, f->mass1000 };
            const QString row = QString::fromUtf16(old[i]);
            for (int j = 0; j < 11; ++j) {
                const std::optional<double> was = cols[i][2 * j] ? readColumns(row, cols[i][2 * j], cols[i][2 * j + 1]) : std::nullopt;
                QVERIFY2(got[j] == was, qPrintable(row + QString::number(j)));
            }
        }
        int held = 0;
        for (const QString& key : hexNutKeys(standard))
            held += hexNutFields(standard, key) ? 1 : 0;
        QCOMPARE(held, int(std::size(keys)));
    }
    {
        // In this table the c pairs 27–29 and 30–33 are non-zero, so cMax and cMin must hold the
        // values read from the rows. 5915-70 is the layout C table in exampleRows. The other pairs
        // also shift: S is read at 9–11 rather than 9–10.
        const int standard = hexNutStandardIndex(u"5915-70"_s);
        const char16_t* const keys[] = { u"1,6", u"8", u"16", u"48" };
        const char16_t* const old[] = { u"0,350   3,23,3 1,61,842,9 0,20,1 1,3 0,074 ", u"1,251    1316,28  8,7511,70,60,156,8 5,548 ", u"2   1,5  2426,216 17,322  0,80,2 14,837,61 ", u"5   3    7582,648 51,869,40,80,2538  956,2 " };
        const int cols[][22] = { { 1, 4, 5, 8, 9, 11, 12, 15, 16, 18, 19, 22, 23, 26, 27, 29, 30, 33, 34, 37, 38, 43 }, { 1, 4, 5, 8, 9, 11, 12, 15, 16, 18, 19, 22, 23, 26, 27, 29, 30, 33, 34, 37, 38, 43 }, { 1, 4, 5, 8, 9, 11, 12, 15, 16, 18, 19, 22, 23, 26, 27, 29, 30, 33, 34, 37, 38, 43 }, { 1, 4, 5, 8, 9, 11, 12, 15, 16, 18, 19, 22, 23, 26, 27, 29, 30, 33, 34, 37, 38, 43 } };
        // This block includes size 1,6, the smallest listed here. Its key carries a decimal comma,
        // as nutSizeDiameter accepts.
        for (std::size_t i = 0; i < std::size(keys); ++i) {
            const std::optional<HexNutFields> f = hexNutFields(standard, QString::fromUtf16(keys[i]));
            QVERIFY(f);
            const std::optional<double> got[] = { f->coarsePitch, f->Pf, f->S, f->e, f->daMin, f->daMax, f->dw, f->cMax, f->cMin, f->m, f->mass1000 };
            const QString row = QString::fromUtf16(old[i]);
            for (int j = 0; j < 11; ++j) {
                const std::optional<double> was = cols[i][2 * j] ? readColumns(row, cols[i][2 * j], cols[i][2 * j + 1]) : std::nullopt;
                QVERIFY2(got[j] == was, qPrintable(row + QString::number(j)));
            }
        }
        int held = 0;
        for (const QString& key : hexNutKeys(standard))
            held += hexNutFields(standard, key) ? 1 : 0;
        QCOMPARE(held, int(std::size(keys)));
    }
    {
        // 5916-70 lists the bracketed size (1) among its three held sizes. Its c pairs are zero,
        // and m and mass1000 sit at 27–30 and 31–36.
        const int standard = hexNutStandardIndex(u"5916-70"_s);
        const char16_t* const keys[] = { u"(1)", u"8", u"48" };
        const char16_t* const old[] = { u"0,250   3,23,3 1  1,152,9 0,8 0,037 ", u"1,251    1316,28  8,7511,74   2,667 ", u"5   3    7582,648 51,869,423  558,12" };
        // These cols rows are the same as those of 5927-70 and 5929-70, so the three tables share
        // one column layout.
        const int cols[][22] = { { 1, 4, 5, 8, 9, 11, 12, 15, 16, 18, 19, 22, 23, 26, 0, 0, 0, 0, 27, 30, 31, 36 }, { 1, 4, 5, 8, 9, 11, 12, 15, 16, 18, 19, 22, 23, 26, 0, 0, 0, 0, 27, 30, 31, 36 }, { 1, 4, 5, 8, 9, 11, 12, 15, 16, 18, 19, 22, 23, 26, 0, 0, 0, 0, 27, 30, 31, 36 } };
        for (std::size_t i = 0; i < std::size(keys); ++i) {
            const std::optional<HexNutFields> f = hexNutFields(standard, QString::fromUtf16(keys[i]));
            QVERIFY(f);
            const std::optional<double> got[] = { f->coarsePitch, f->Pf, f->S, f->e, f->daMin, f->daMax, f->dw, f->cMax, f->cMin, f->m, f->mass1000 };
            const QString row = QString::fromUtf16(old[i]);
            for (int j = 0; j < 11; ++j) {
                const std::optional<double> was = cols[i][2 * j] ? readColumns(row, cols[i][2 * j], cols[i][2 * j + 1]) : std::nullopt;
                QVERIFY2(got[j] == was, qPrintable(row + QString::number(j)));
            }
        }
        int held = 0;
        for (const QString& key : hexNutKeys(standard))
            held += hexNutFields(standard, key) ? 1 : 0;
        QCOMPARE(held, int(std::size(keys)));
    }
    {
        // The cols and keys are the same as in the 5916-70 block. Only the texts in old and the
        // typed values of the table tell the two blocks apart.
        const int standard = hexNutStandardIndex(u"5927-70"_s);
        const char16_t* const keys[] = { u"(1)", u"8", u"48" };
        const char16_t* const old[] = { u"0,250   3,23,4 1  1,152,9 0,8 0,062 ", u"1,251    1314,48  8,7511,74   5,548 ", u"5   3    7583,948 51,870,523  956,2 " };
        const int cols[][22] = { { 1, 4, 5, 8, 9, 11, 12, 15, 16, 18, 19, 22, 23, 26, 0, 0, 0, 0, 27, 30, 31, 36 }, { 1, 4, 5, 8, 9, 11, 12, 15, 16, 18, 19, 22, 23, 26, 0, 0, 0, 0, 27, 30, 31, 36 }, { 1, 4, 5, 8, 9, 11, 12, 15, 16, 18, 19, 22, 23, 26, 0, 0, 0, 0, 27, 30, 31, 36 } };
        for (std::size_t i = 0; i < std::size(keys); ++i) {
            const std::optional<HexNutFields> f = hexNutFields(standard, QString::fromUtf16(keys[i]));
            QVERIFY(f);
            const std::optional<double> got[] = { f->coarsePitch, f->Pf, f->S, f->e, f->daMin, f->daMax, f->dw, f->cMax, f->cMin, f->m, f->mass1000 };
            const QString row = QString::fromUtf16(old[i]);
            for (int j = 0; j < 11; ++j) {
                const std::optional<double> was = cols[i][2 * j] ? readColumns(row, cols[i][2 * j], cols[i][2 * j + 1]) : std::nullopt;
                QVERIFY2(got[j] == was, qPrintable(row + QString::number(j)));
            }
        }
        int held = 0;
        for (const QString& key : hexNutKeys(standard))
            held += hexNutFields(standard, key) ? 1 : 0;
        QCOMPARE(held, int(std::size(keys)));
    }
    {
        // Three of these four held sizes lie below 8. There heldRows in the table test requires Pf
        // to be empty, so for both tests to pass, readColumns must yield nullopt at positions 5 to
        // 8 for them.
        const int standard = hexNutStandardIndex(u"5929-70"_s);
        const char16_t* const keys[] = { u"(1)", u"(1,4)", u"1,6", u"48" };
        const char16_t* const old[] = { u"0,250   3,23,4 1  1,152,9 0,8 0,049 ", u"0,3 0   3,23,4 1,41,612,9 1   0,044 ", u"0,350   3,23,4 1,61,842,9 1   0,043 ", u"5   3    7583,948 51,870,524  583,66" };
        const int cols[][22] = { { 1, 4, 5, 8, 9, 11, 12, 15, 16, 18, 19, 22, 23, 26, 0, 0, 0, 0, 27, 30, 31, 36 }, { 1, 4, 5, 8, 9, 11, 12, 15, 16, 18, 19, 22, 23, 26, 0, 0, 0, 0, 27, 30, 31, 36 }, { 1, 4, 5, 8, 9, 11, 12, 15, 16, 18, 19, 22, 23, 26, 0, 0, 0, 0, 27, 30, 31, 36 }, { 1, 4, 5, 8, 9, 11, 12, 15, 16, 18, 19, 22, 23, 26, 0, 0, 0, 0, 27, 30, 31, 36 } };
        // held must come out as 4 here: every small size listed must be held, and nothing else.
        for (std::size_t i = 0; i < std::size(keys); ++i) {
            const std::optional<HexNutFields> f = hexNutFields(standard, QString::fromUtf16(keys[i]));
            QVERIFY(f);
            const std::optional<double> got[] = { f->coarsePitch, f->Pf, f->S, f->e, f->daMin, f->daMax, f->dw, f->cMax, f->cMin, f->m, f->mass1000 };
            const QString row = QString::fromUtf16(old[i]);
            for (int j = 0; j < 11; ++j) {
                const std::optional<double> was = cols[i][2 * j] ? readColumns(row, cols[i][2 * j], cols[i][2 * j + 1]) : std::nullopt;
                QVERIFY2(got[j] == was, qPrintable(row + QString::number(j)));
            }
        }
        int held = 0;
        for (const QString& key : hexNutKeys(standard))
            held += hexNutFields(standard, key) ? 1 : 0;
        QCOMPARE(held, int(std::size(keys)));
    }
    {
        // 5931-70 reads m at 27–28, a narrower span than in the 5916-70 block, and mass1000 at
        // 29–34. Its held sizes are 8, 42 and 48.
        const int standard = hexNutStandardIndex(u"5931-70"_s);
        const char16_t* const keys[] = { u"8", u"42", u"48" };
        const char16_t* const old[] = { u"1,251    1314,48  8,7511,7129,65  ", u"4,5 3    6572,642 45,461  631179  ", u"5   3    7583,948 51,870,5711780,7" };
        const int cols[][22] = { { 1, 4, 5, 8, 9, 11, 12, 15, 16, 18, 19, 22, 23, 26, 0, 0, 0, 0, 27, 28, 29, 34 }, { 1, 4, 5, 8, 9, 11, 12, 15, 16, 18, 19, 22, 23, 26, 0, 0, 0, 0, 27, 28, 29, 34 }, { 1, 4, 5, 8, 9, 11, 12, 15, 16, 18, 19, 22, 23, 26, 0, 0, 0, 0, 27, 28, 29, 34 } };
        for (std::size_t i = 0; i < std::size(keys); ++i) {
            const std::optional<HexNutFields> f = hexNutFields(standard, QString::fromUtf16(keys[i]));
            QVERIFY(f);
            const std::optional<double> got[] = { f->coarsePitch, f->Pf, f->S, f->e, f->daMin, f->daMax, f->dw, f->cMax, f->cMin, f->m, f->mass1000 };
            const QString row = QString::fromUtf16(old[i]);
            for (int j = 0; j < 11; ++j) {
                const std::optional<double> was = cols[i][2 * j] ? readColumns(row, cols[i][2 * j], cols[i][2 * j + 1]) : std::nullopt;
                QVERIFY2(got[j] == was, qPrintable(row + QString::number(j)));
            }
        }
        int held = 0;
        for (const QString& key : hexNutKeys(standard))
            held += hexNutFields(standard, key) ? 1 : 0;
        QCOMPARE(held, int(std::size(keys)));
    }
    {
        // In 15521-70 the last two pairs are 27–29 and 30–35, and the c pairs are again zero.
        const int standard = hexNutStandardIndex(u"15521-70"_s);
        const char16_t* const keys[] = { u"8", u"16", u"48" };
        const char16_t* const old[] = { u"1,251    1213,18  8,7510,66,54,07  ", u"2   1,5  2223,916 17,320,113 24,02 ", u"5   3    7076,948 51,865,438 764,2 " };
        const int cols[][22] = { { 1, 4, 5, 8, 9, 11, 12, 15, 16, 18, 19, 22, 23, 26, 0, 0, 0, 0, 27, 29, 30, 35 }, { 1, 4, 5, 8, 9, 11, 12, 15, 16, 18, 19, 22, 23, 26, 0, 0, 0, 0, 27, 29, 30, 35 }, { 1, 4, 5, 8, 9, 11, 12, 15, 16, 18, 19, 22, 23, 26, 0, 0, 0, 0, 27, 29, 30, 35 } };
        for (std::size_t i = 0; i < std::size(keys); ++i) {
            const std::optional<HexNutFields> f = hexNutFields(standard, QString::fromUtf16(keys[i]));
            QVERIFY(f);
            const std::optional<double> got[] = { f->coarsePitch, f->Pf, f->S, f->e, f->daMin, f->daMax, f->dw, f->cMax, f->cMin, f->m, f->mass1000 };
            const QString row = QString::fromUtf16(old[i]);
            for (int j = 0; j < 11; ++j) {
                const std::optional<double> was = cols[i][2 * j] ? readColumns(row, cols[i][2 * j], cols[i][2 * j + 1]) : std::nullopt;
                QVERIFY2(got[j] == was, qPrintable(row + QString::number(j)));
            }
        }
        int held = 0;
        for (const QString& key : hexNutKeys(standard))
            held += hexNutFields(standard, key) ? 1 : 0;
        QCOMPARE(held, int(std::size(keys)));
    }
    {
        // 15522-70 has eleven held sizes, the most of any block. They include the bracketed (14),
        // (18), (22) and (27), and held must equal 11.
        const int standard = hexNutStandardIndex(u"15522-70"_s);
        const char16_t* const keys[] = { u"8", u"12", u"(14)", u"16", u"(18)", u"20", u"(22)", u"24", u"(27)", u"30", u"48" };
        const char16_t* const old[] = { u"1,251    1213,18  8,7510,64   2,116  ", u"1,751,25 1718,712 13  15,56   6,257  ", u"2   1,5  1920,914 15,117,27   8,621  ", u"2   1,5  2223,916 17,320,18   13,414 ", u"2,5 1,5  2426,218 19,422  9   17,222 ", u"2,5 1,5  2729,620 21,624,810  25,153 ", u"2,5 1,5  3033  22 23,827,711  34,137 ", u"3   2    3235  24 25,929,512  39,868 ", u"3   2    3639,627 29,233,213,556,85  ", u"3,5 2    4145,230 32,438  15  87,045 ", u"5   3    7076,948 51,864,724  448,428" };
        // Each of the eleven cols rows repeats the same pairs. A row still has to be given per key
        // because the loop indexes cols by i.
        const int cols[][22] = { { 1, 4, 5, 8, 9, 11, 12, 15, 16, 18, 19, 22, 23, 26, 0, 0, 0, 0, 27, 30, 31, 37 }, { 1, 4, 5, 8, 9, 11, 12, 15, 16, 18, 19, 22, 23, 26, 0, 0, 0, 0, 27, 30, 31, 37 }, { 1, 4, 5, 8, 9, 11, 12, 15, 16, 18, 19, 22, 23, 26, 0, 0, 0, 0, 27, 30, 31, 37 }, { 1, 4, 5, 8, 9, 11, 12, 15, 16, 18, 19, 22, 23, 26, 0, 0, 0, 0, 27, 30, 31, 37 }, { 1, 4, 5, 8, 9, 11, 12, 15, 16, 18, 19, 22, 23, 26, 0, 0, 0, 0, 27, 30, 31, 37 }, { 1, 4, 5, 8, 9, 11, 12, 15, 16, 18, 19, 22, 23, 26, 0, 0, 0, 0, 27, 30, 31, 37 }, { 1, 4, 5, 8, 9, 11, 12, 15, 16, 18, 19, 22, 23, 26, 0, 0, 0, 0, 27, 30, 31, 37 }, { 1, 4, 5, 8, 9, 11, 12, 15, 16, 18, 19, 22, 23, 26, 0, 0, 0, 0, 27, 30, 31, 37 }, { 1, 4, 5, 8, 9, 11, 12, 15, 16, 18, 19, 22, 23, 26, 0, 0, 0, 0, 27, 30, 31, 37 }, { 1, 4, 5, 8, 9, 11, 12, 15, 16, 18, 19, 22, 23, 26, 0, 0, 0, 0, 27, 30, 31, 37 }, { 1, 4, 5, 8, 9, 11, 12, 15, 16, 18, 19, 22, 23, 26, 0, 0, 0, 0, 27, 30, 31, 37 } };
        for (std::size_t i = 0; i < std::size(keys); ++i) {
            const std::optional<HexNutFields> f = hexNutFields(standard, QString::fromUtf16(keys[i]));
            QVERIFY(f);
            const std::optional<double> got[] = { f->coarsePitch, f->Pf, f->S, f->e, f->daMin, f->daMax, f->dw, f->cMax, f->cMin, f->m, f->mass1000 };
            const QString row = QString::fromUtf16(old[i]);
            for (int j = 0; j < 11; ++j) {
                const std::optional<double> was = cols[i][2 * j] ? readColumns(row, cols[i][2 * j], cols[i][2 * j + 1]) : std::nullopt;
                QVERIFY2(got[j] == was, qPrintable(row + QString::number(j)));
            }
        }
        int held = 0;
        for (const QString& key : hexNutKeys(standard))
            held += hexNutFields(standard, key) ? 1 : 0;
        QCOMPARE(held, int(std::size(keys)));
    }
    {
        // The c pairs are non-zero here, as in 5915-70, but m sits at 34–36 and mass1000 at 37–41.
        // highNutsShareOneTable shows that 15524-70 holds the same rows, so no block checks it.
        const int standard = hexNutStandardIndex(u"15523-70"_s);
        const char16_t* const keys[] = { u"3", u"8", u"48" };
        const char16_t* const old[] = { u"0,5 0   5,55,9 3  3,455   0,40,153,60,562", u"1,251    1316,28  8,7511,70,60,159,68,285", u"5   3    7582,648 51,869,40,80,2558 1451 " };
        const int cols[][22] = { { 1, 4, 5, 8, 9, 11, 12, 15, 16, 18, 19, 22, 23, 26, 27, 29, 30, 33, 34, 36, 37, 41 }, { 1, 4, 5, 8, 9, 11, 12, 15, 16, 18, 19, 22, 23, 26, 27, 29, 30, 33, 34, 36, 37, 41 }, { 1, 4, 5, 8, 9, 11, 12, 15, 16, 18, 19, 22, 23, 26, 27, 29, 30, 33, 34, 36, 37, 41 } };
        for (std::size_t i = 0; i < std::size(keys); ++i) {
            const std::optional<HexNutFields> f = hexNutFields(standard, QString::fromUtf16(keys[i]));
            QVERIFY(f);
            const std::optional<double> got[] = { f->coarsePitch, f->Pf, f->S, f->e, f->daMin, f->daMax, f->dw, f->cMax, f->cMin, f->m, f->mass1000 };
            const QString row = QString::fromUtf16(old[i]);
            for (int j = 0; j < 11; ++j) {
                const std::optional<double> was = cols[i][2 * j] ? readColumns(row, cols[i][2 * j], cols[i][2 * j + 1]) : std::nullopt;
                QVERIFY2(got[j] == was, qPrintable(row + QString::number(j)));
            }
        }
        int held = 0;
        for (const QString& key : hexNutKeys(standard))
            held += hexNutFields(standard, key) ? 1 : 0;
        QCOMPARE(held, int(std::size(keys)));
    }
    {
        // 15525-70 has only two held sizes, 8 and 48, the fewest of any block. Its cols match
        // those of 5931-70.
        const int standard = hexNutStandardIndex(u"15525-70"_s);
        const char16_t* const keys[] = { u"8", u"48" };
        const char16_t* const old[] = { u"1,251    1314,28  8,7511,7129,65  ", u"5   3    7582,648 51,869,4711780,7" };
        const int cols[][22] = { { 1, 4, 5, 8, 9, 11, 12, 15, 16, 18, 19, 22, 23, 26, 0, 0, 0, 0, 27, 28, 29, 34 }, { 1, 4, 5, 8, 9, 11, 12, 15, 16, 18, 19, 22, 23, 26, 0, 0, 0, 0, 27, 28, 29, 34 } };
        for (std::size_t i = 0; i < std::size(keys); ++i) {
            const std::optional<HexNutFields> f = hexNutFields(standard, QString::fromUtf16(keys[i]));
            QVERIFY(f);
            const std::optional<double> got[] = { f->coarsePitch, f->Pf, f->S, f->e, f->daMin, f->daMax, f->dw, f->cMax, f->cMin, f->m, f->mass1000 };
            const QString row = QString::fromUtf16(old[i]);
            for (int j = 0; j < 11; ++j) {
                const std::optional<double> was = cols[i][2 * j] ? readColumns(row, cols[i][2 * j], cols[i][2 * j + 1]) : std::nullopt;
                QVERIFY2(got[j] == was, qPrintable(row + QString::number(j)));
            }
        }
        int held = 0;
        for (const QString& key : hexNutKeys(standard))
            held += hexNutFields(standard, key) ? 1 : 0;
        QCOMPARE(held, int(std::size(keys)));
    }
    {
        // In 15526-70 the last two pairs are 27–31 and 32–36. Its held sizes include the bracketed
        // (27).
        const int standard = hexNutStandardIndex(u"15526-70"_s);
        const char16_t* const keys[] = { u"3", u"8", u"(27)", u"48" };
        const char16_t* const old[] = { u"0,5 0   5,55,9 3  3,455   3,4  0,542", u"1,251    1316,28  8,7511,77,9  6,461", u"3   2    4145,227 29,238  24,35180,9", u"5   3    7582,648 51,869,438,9 988,2" };
        const int cols[][22] = { { 1, 4, 5, 8, 9, 11, 12, 15, 16, 18, 19, 22, 23, 26, 0, 0, 0, 0, 27, 31, 32, 36 }, { 1, 4, 5, 8, 9, 11, 12, 15, 16, 18, 19, 22, 23, 26, 0, 0, 0, 0, 27, 31, 32, 36 }, { 1, 4, 5, 8, 9, 11, 12, 15, 16, 18, 19, 22, 23, 26, 0, 0, 0, 0, 27, 31, 32, 36 }, { 1, 4, 5, 8, 9, 11, 12, 15, 16, 18, 19, 22, 23, 26, 0, 0, 0, 0, 27, 31, 32, 36 } };
        for (std::size_t i = 0; i < std::size(keys); ++i) {
            const std::optional<HexNutFields> f = hexNutFields(standard, QString::fromUtf16(keys[i]));
            QVERIFY(f);
            const std::optional<double> got[] = { f->coarsePitch, f->Pf, f->S, f->e, f->daMin, f->daMax, f->dw, f->cMax, f->cMin, f->m, f->mass1000 };
            const QString row = QString::fromUtf16(old[i]);
            for (int j = 0; j < 11; ++j) {
                const std::optional<double> was = cols[i][2 * j] ? readColumns(row, cols[i][2 * j], cols[i][2 * j + 1]) : std::nullopt;
                QVERIFY2(got[j] == was, qPrintable(row + QString::number(j)));
            }
        }
        // The held counts of the twelve blocks are 4+3+4+3+3+4+3+3+11+3+2+4, a total of 47. That
        // is the number heldAndMissingRows expects.
        int held = 0;
        for (const QString& key : hexNutKeys(standard))
            held += hexNutFields(standard, key) ? 1 : 0;
        // Being the last block, a pass here means every held row of every table has been checked
        // field by field.
        QCOMPARE(held, int(std::size(keys)));
    }
    }
};

LARBEN_TEST_MAIN(NutTablesConversionTest)
#include "test_nut_tables_conversion.moc"
