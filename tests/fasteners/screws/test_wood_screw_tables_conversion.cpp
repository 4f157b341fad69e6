// Temporary: the typed rows against the columns of the former rows.
#include "fasteners/screws/wood_screws_table.h"
#include "common/fixed_row.h"
#include "common/number_text.h"

#include <cmath>
#include "tests/support/test_core.h"

#include <iterator>

using namespace Qt::StringLiterals;

// Checks, cell by cell, that the typed rows returned by woodScrewRows for tables 0 to 3 hold the
// same values as fixed-width text lines. Each block binds one row r, a mass line m and a head line
// h. It then cuts m and h into 1-based inclusive character ranges with readColumns and compares
// each typed field with the reading. Mass fields must parse, because they are compared as
// optionals or dereferenced, while head, head height and dome fall back to 0 through value_or.
// Tables 0 to 2 share one column layout; table 3 uses narrower ranges and has six rows.
class WoodScrewTablesConversionTest : public QObject {
    Q_OBJECT
private slots:
    // Walks the tables in index order, and within each table the rows from index 0 upward. Every
    // table's size is checked before any of its rows is indexed. On a mismatch QCOMPARE returns
    // from the test function, so the [i] lookups that follow never run past the end of a short
    // table.
    void sameCells()
    {
    {
    // Table 0 must hold exactly ten rows, indexed 0 to 9 below; a longer table would also fail
    // here, so extra rows cannot slip through unchecked.
    QCOMPARE(woodScrewRows(0).size(), std::size_t(10));
        { const WoodScrewRow& r = woodScrewRows(0)[0]; const QString m = u"0,13 0,2  7 13 "_s, h = u"3,2 1,1"_s;
          // The diameter is stored as UTF-16 text and converted to QString, so it is compared as
          // written, with a decimal comma ("1,6"), not as a number.
          QCOMPARE(QString::fromUtf16(r.diameter), u"1,6"_s);
          // m is a 15-character line cut at 1–5, 6–10, 11–12 and 13–15; for "0,13 0,2  7 13 "
          // these ranges are "0,13 ", "0,2  ", "7 " and "13 ". Wrapping each field in
          // std::optional makes the comparison fail when readColumns yields no value, so all three
          // cells must parse.
          QVERIFY(std::optional(r.mass.m1) == readColumns(m, 1, 5) && std::optional(r.mass.m2) == readColumns(m, 6, 10) && std::optional(r.mass.lmin) == readColumns(m, 11, 12));
          // lmax is an int, so the parsed 13–15 column is rounded with std::lround before
          // comparing. The optional is dereferenced without a check, so this cell has to be
          // present; here it reads "13 ".
          QCOMPARE(r.mass.lmax, int(std::lround(*readColumns(m, 13, 15))));
          // h is cut at 1–4 for head and 5–8 for head height. "3,2 1,1" has only seven characters,
          // so the second range runs past its end and reads "1,1". value_or(0) turns a reading
          // with no value into 0.
          QCOMPARE(r.head, readColumns(h, 1, 4).value_or(0)); QCOMPARE(r.headHeight, readColumns(h, 5, 8).value_or(0));
          // Table 0 has a blank dome cell, so r.dome must equal whatever parseTableNumber makes of
          // a blank cell, or 0 if it yields nothing.
          QCOMPARE(r.dome, parseTableNumber(u""_s).value_or(0)); }
        { const WoodScrewRow& r = woodScrewRows(0)[1]; const QString m = u"0,2  0,38 7 16 "_s, h = u"4,0 1,4"_s;
          // A whole diameter is written without a comma, so the stored text must be exactly "2".
          QCOMPARE(QString::fromUtf16(r.diameter), u"2"_s);
          QVERIFY(std::optional(r.mass.m1) == readColumns(m, 1, 5) && std::optional(r.mass.m2) == readColumns(m, 6, 10) && std::optional(r.mass.lmin) == readColumns(m, 11, 12));
          QCOMPARE(r.mass.lmax, int(std::lround(*readColumns(m, 13, 15))));
          QCOMPARE(r.head, readColumns(h, 1, 4).value_or(0)); QCOMPARE(r.headHeight, readColumns(h, 5, 8).value_or(0));
          QCOMPARE(r.dome, parseTableNumber(u""_s).value_or(0)); }
        { const WoodScrewRow& r = woodScrewRows(0)[2]; const QString m = u"0,33 0,86 7 25 "_s, h = u"5,0 1,7"_s;
          QCOMPARE(QString::fromUtf16(r.diameter), u"2,5"_s);
          QVERIFY(std::optional(r.mass.m1) == readColumns(m, 1, 5) && std::optional(r.mass.m2) == readColumns(m, 6, 10) && std::optional(r.mass.lmin) == readColumns(m, 11, 12));
          QCOMPARE(r.mass.lmax, int(std::lround(*readColumns(m, 13, 15))));
          QCOMPARE(r.head, readColumns(h, 1, 4).value_or(0)); QCOMPARE(r.headHeight, readColumns(h, 5, 8).value_or(0));
          QCOMPARE(r.dome, parseTableNumber(u""_s).value_or(0)); }
        { const WoodScrewRow& r = woodScrewRows(0)[3]; const QString m = u"0,64 1,52 1030 "_s, h = u"6,0 2,1"_s;
          QCOMPARE(QString::fromUtf16(r.diameter), u"3"_s);
          // In "0,64 1,52 1030 " the lmin and lmax cells touch with no space between them. Columns
          // 11–12 give "10" and 13–15 give "30 ", so the split rests only on positions.
          QVERIFY(std::optional(r.mass.m1) == readColumns(m, 1, 5) && std::optional(r.mass.m2) == readColumns(m, 6, 10) && std::optional(r.mass.lmin) == readColumns(m, 11, 12));
          // From the same line, lmax must round to 30.
          QCOMPARE(r.mass.lmax, int(std::lround(*readColumns(m, 13, 15))));
          QCOMPARE(r.head, readColumns(h, 1, 4).value_or(0)); QCOMPARE(r.headHeight, readColumns(h, 5, 8).value_or(0));
          QCOMPARE(r.dome, parseTableNumber(u""_s).value_or(0)); }
        { const WoodScrewRow& r = woodScrewRows(0)[4]; const QString m = u"0,89 2,66 1040 "_s, h = u"7,0 2,4"_s;
          QCOMPARE(QString::fromUtf16(r.diameter), u"3,5"_s);
          QVERIFY(std::optional(r.mass.m1) == readColumns(m, 1, 5) && std::optional(r.mass.m2) == readColumns(m, 6, 10) && std::optional(r.mass.lmin) == readColumns(m, 11, 12));
          QCOMPARE(r.mass.lmax, int(std::lround(*readColumns(m, 13, 15))));
          QCOMPARE(r.head, readColumns(h, 1, 4).value_or(0)); QCOMPARE(r.headHeight, readColumns(h, 5, 8).value_or(0));
          QCOMPARE(r.dome, parseTableNumber(u""_s).value_or(0)); }
        { const WoodScrewRow& r = woodScrewRows(0)[5]; const QString m = u"1,44 5,06 1360 "_s, h = u"8,0 2,8"_s;
          QCOMPARE(QString::fromUtf16(r.diameter), u"4"_s);
          QVERIFY(std::optional(r.mass.m1) == readColumns(m, 1, 5) && std::optional(r.mass.m2) == readColumns(m, 6, 10) && std::optional(r.mass.lmin) == readColumns(m, 11, 12));
          QCOMPARE(r.mass.lmax, int(std::lround(*readColumns(m, 13, 15))));
          QCOMPARE(r.head, readColumns(h, 1, 4).value_or(0)); QCOMPARE(r.headHeight, readColumns(h, 5, 8).value_or(0));
          QCOMPARE(r.dome, parseTableNumber(u""_s).value_or(0)); }
        { const WoodScrewRow& r = woodScrewRows(0)[6]; const QString m = u"2,4  9,3  1370 "_s, h = u"10,03,5"_s;
          QCOMPARE(QString::fromUtf16(r.diameter), u"5"_s);
          // "2,4  9,3  1370 " reads m1 "2,4  ", m2 "9,3  ", lmin "13" and lmax "70 ".
          QVERIFY(std::optional(r.mass.m1) == readColumns(m, 1, 5) && std::optional(r.mass.m2) == readColumns(m, 6, 10) && std::optional(r.mass.lmin) == readColumns(m, 11, 12));
          QCOMPARE(r.mass.lmax, int(std::lround(*readColumns(m, 13, 15))));
          // "10,03,5" has no gap between its cells: 1–4 gives "10,0" and 5–7 gives "3,5".
          QCOMPARE(r.head, readColumns(h, 1, 4).value_or(0)); QCOMPARE(r.headHeight, readColumns(h, 5, 8).value_or(0));
          QCOMPARE(r.dome, parseTableNumber(u""_s).value_or(0)); }
        { const WoodScrewRow& r = woodScrewRows(0)[7]; const QString m = u"4,53 18,7218100"_s, h = u"12,04,2"_s;
          QCOMPARE(QString::fromUtf16(r.diameter), u"6"_s);
          // In "4,53 18,7218100" m2 "18,72" fills all of columns 6–10, lmin is "18", and the
          // three-digit lmax "100" uses the whole 13–15 range.
          QVERIFY(std::optional(r.mass.m1) == readColumns(m, 1, 5) && std::optional(r.mass.m2) == readColumns(m, 6, 10) && std::optional(r.mass.lmin) == readColumns(m, 11, 12));
          QCOMPARE(r.mass.lmax, int(std::lround(*readColumns(m, 13, 15))));
          // "12,04,2" splits into head "12,0" and head height "4,2".
          QCOMPARE(r.head, readColumns(h, 1, 4).value_or(0)); QCOMPARE(r.headHeight, readColumns(h, 5, 8).value_or(0));
          QCOMPARE(r.dome, parseTableNumber(u""_s).value_or(0)); }
        { const WoodScrewRow& r = woodScrewRows(0)[8]; const QString m = u"18,4733,7350100"_s, h = u"16,05,6"_s;
          QCOMPARE(QString::fromUtf16(r.diameter), u"8"_s);
          // "18,4733,7350100" has no spaces at all: m1 "18,47", m2 "33,73", lmin "50", lmax "100".
          QVERIFY(std::optional(r.mass.m1) == readColumns(m, 1, 5) && std::optional(r.mass.m2) == readColumns(m, 6, 10) && std::optional(r.mass.lmin) == readColumns(m, 11, 12));
          QCOMPARE(r.mass.lmax, int(std::lround(*readColumns(m, 13, 15))));
          QCOMPARE(r.head, readColumns(h, 1, 4).value_or(0)); QCOMPARE(r.headHeight, readColumns(h, 5, 8).value_or(0));
          QCOMPARE(r.dome, parseTableNumber(u""_s).value_or(0)); }
        { const WoodScrewRow& r = woodScrewRows(0)[9]; const QString m = u"44,3953,8980100"_s, h = u"20,07,0"_s;
          QCOMPARE(QString::fromUtf16(r.diameter), u"10"_s);
          QVERIFY(std::optional(r.mass.m1) == readColumns(m, 1, 5) && std::optional(r.mass.m2) == readColumns(m, 6, 10) && std::optional(r.mass.lmin) == readColumns(m, 11, 12));
          QCOMPARE(r.mass.lmax, int(std::lround(*readColumns(m, 13, 15))));
          QCOMPARE(r.head, readColumns(h, 1, 4).value_or(0)); QCOMPARE(r.headHeight, readColumns(h, 5, 8).value_or(0));
          QCOMPARE(r.dome, parseTableNumber(u""_s).value_or(0)); }
    // Table 1 must also hold ten rows, with the same diameter sequence as table 0, from "1,6" to
    // "10".
    QCOMPARE(woodScrewRows(1).size(), std::size_t(10));
        { const WoodScrewRow& r = woodScrewRows(1)[0]; const QString m = u"0,09 0,16 7 13 "_s, h = u"3,0 0,96"_s;
          QCOMPARE(QString::fromUtf16(r.diameter), u"1,6"_s);
          QVERIFY(std::optional(r.mass.m1) == readColumns(m, 1, 5) && std::optional(r.mass.m2) == readColumns(m, 6, 10) && std::optional(r.mass.lmin) == readColumns(m, 11, 12));
          QCOMPARE(r.mass.lmax, int(std::lround(*readColumns(m, 13, 15))));
          // "3,0 0,96" uses all eight head columns, so head height reads "0,96".
          QCOMPARE(r.head, readColumns(h, 1, 4).value_or(0)); QCOMPARE(r.headHeight, readColumns(h, 5, 8).value_or(0));
          QCOMPARE(r.dome, parseTableNumber(u""_s).value_or(0)); }
        { const WoodScrewRow& r = woodScrewRows(1)[1]; const QString m = u"0,14 0,31 7 16 "_s, h = u"3,8 1,2"_s;
          QCOMPARE(QString::fromUtf16(r.diameter), u"2"_s);
          QVERIFY(std::optional(r.mass.m1) == readColumns(m, 1, 5) && std::optional(r.mass.m2) == readColumns(m, 6, 10) && std::optional(r.mass.lmin) == readColumns(m, 11, 12));
          QCOMPARE(r.mass.lmax, int(std::lround(*readColumns(m, 13, 15))));
          QCOMPARE(r.head, readColumns(h, 1, 4).value_or(0)); QCOMPARE(r.headHeight, readColumns(h, 5, 8).value_or(0));
          QCOMPARE(r.dome, parseTableNumber(u""_s).value_or(0)); }
        { const WoodScrewRow& r = woodScrewRows(1)[2]; const QString m = u"0,21 0,75 7 25 "_s, h = u"4,7 1,5"_s;
          QCOMPARE(QString::fromUtf16(r.diameter), u"2,5"_s);
          QVERIFY(std::optional(r.mass.m1) == readColumns(m, 1, 5) && std::optional(r.mass.m2) == readColumns(m, 6, 10) && std::optional(r.mass.lmin) == readColumns(m, 11, 12));
          QCOMPARE(r.mass.lmax, int(std::lround(*readColumns(m, 13, 15))));
          QCOMPARE(r.head, readColumns(h, 1, 4).value_or(0)); QCOMPARE(r.headHeight, readColumns(h, 5, 8).value_or(0));
          QCOMPARE(r.dome, parseTableNumber(u""_s).value_or(0)); }
        { const WoodScrewRow& r = woodScrewRows(1)[3]; const QString m = u"0,42 1,3  1030 "_s, h = u"5,6 1,65"_s;
          QCOMPARE(QString::fromUtf16(r.diameter), u"3"_s);
          QVERIFY(std::optional(r.mass.m1) == readColumns(m, 1, 5) && std::optional(r.mass.m2) == readColumns(m, 6, 10) && std::optional(r.mass.lmin) == readColumns(m, 11, 12));
          QCOMPARE(r.mass.lmax, int(std::lround(*readColumns(m, 13, 15))));
          QCOMPARE(r.head, readColumns(h, 1, 4).value_or(0)); QCOMPARE(r.headHeight, readColumns(h, 5, 8).value_or(0));
          QCOMPARE(r.dome, parseTableNumber(u""_s).value_or(0)); }
        { const WoodScrewRow& r = woodScrewRows(1)[4]; const QString m = u"0,57 2,34 1040 "_s, h = u"6,5 1,93"_s;
          QCOMPARE(QString::fromUtf16(r.diameter), u"3,5"_s);
          QVERIFY(std::optional(r.mass.m1) == readColumns(m, 1, 5) && std::optional(r.mass.m2) == readColumns(m, 6, 10) && std::optional(r.mass.lmin) == readColumns(m, 11, 12));
          QCOMPARE(r.mass.lmax, int(std::lround(*readColumns(m, 13, 15))));
          QCOMPARE(r.head, readColumns(h, 1, 4).value_or(0)); QCOMPARE(r.headHeight, readColumns(h, 5, 8).value_or(0));
          QCOMPARE(r.dome, parseTableNumber(u""_s).value_or(0)); }
        { const WoodScrewRow& r = woodScrewRows(1)[5]; const QString m = u"0,97 4,59 1360 "_s, h = u"7,4 2,2"_s;
          QCOMPARE(QString::fromUtf16(r.diameter), u"4"_s);
          QVERIFY(std::optional(r.mass.m1) == readColumns(m, 1, 5) && std::optional(r.mass.m2) == readColumns(m, 6, 10) && std::optional(r.mass.lmin) == readColumns(m, 11, 12));
          QCOMPARE(r.mass.lmax, int(std::lround(*readColumns(m, 13, 15))));
          QCOMPARE(r.head, readColumns(h, 1, 4).value_or(0)); QCOMPARE(r.headHeight, readColumns(h, 5, 8).value_or(0));
          QCOMPARE(r.dome, parseTableNumber(u""_s).value_or(0)); }
        { const WoodScrewRow& r = woodScrewRows(1)[6]; const QString m = u"1,45 8,35 1370 "_s, h = u"9,2 2,5"_s;
          QCOMPARE(QString::fromUtf16(r.diameter), u"5"_s);
          QVERIFY(std::optional(r.mass.m1) == readColumns(m, 1, 5) && std::optional(r.mass.m2) == readColumns(m, 6, 10) && std::optional(r.mass.lmin) == readColumns(m, 11, 12));
          QCOMPARE(r.mass.lmax, int(std::lround(*readColumns(m, 13, 15))));
          QCOMPARE(r.head, readColumns(h, 1, 4).value_or(0)); QCOMPARE(r.headHeight, readColumns(h, 5, 8).value_or(0));
          QCOMPARE(r.dome, parseTableNumber(u""_s).value_or(0)); }
        { const WoodScrewRow& r = woodScrewRows(1)[7]; const QString m = u"2,89 17,0918100"_s, h = u"11,03"_s;
          QCOMPARE(QString::fromUtf16(r.diameter), u"6"_s);
          QVERIFY(std::optional(r.mass.m1) == readColumns(m, 1, 5) && std::optional(r.mass.m2) == readColumns(m, 6, 10) && std::optional(r.mass.lmin) == readColumns(m, 11, 12));
          QCOMPARE(r.mass.lmax, int(std::lround(*readColumns(m, 13, 15))));
          // "11,03" has only five characters. Head takes "11,0", and head height takes only the
          // single "3" left in 5–8.
          QCOMPARE(r.head, readColumns(h, 1, 4).value_or(0)); QCOMPARE(r.headHeight, readColumns(h, 5, 8).value_or(0));
          QCOMPARE(r.dome, parseTableNumber(u""_s).value_or(0)); }
        { const WoodScrewRow& r = woodScrewRows(1)[8]; const QString m = u"14,7530,0150100"_s, h = u"14,54"_s;
          QCOMPARE(QString::fromUtf16(r.diameter), u"8"_s);
          QVERIFY(std::optional(r.mass.m1) == readColumns(m, 1, 5) && std::optional(r.mass.m2) == readColumns(m, 6, 10) && std::optional(r.mass.lmin) == readColumns(m, 11, 12));
          QCOMPARE(r.mass.lmax, int(std::lround(*readColumns(m, 13, 15))));
          // "14,54" splits the same way, into "14,5" and "4".
          QCOMPARE(r.head, readColumns(h, 1, 4).value_or(0)); QCOMPARE(r.headHeight, readColumns(h, 5, 8).value_or(0));
          QCOMPARE(r.dome, parseTableNumber(u""_s).value_or(0)); }
        { const WoodScrewRow& r = woodScrewRows(1)[9]; const QString m = u"36,9746,4780100"_s, h = u"18,05"_s;
          QCOMPARE(QString::fromUtf16(r.diameter), u"10"_s);
          QVERIFY(std::optional(r.mass.m1) == readColumns(m, 1, 5) && std::optional(r.mass.m2) == readColumns(m, 6, 10) && std::optional(r.mass.lmin) == readColumns(m, 11, 12));
          QCOMPARE(r.mass.lmax, int(std::lround(*readColumns(m, 13, 15))));
          QCOMPARE(r.head, readColumns(h, 1, 4).value_or(0)); QCOMPARE(r.headHeight, readColumns(h, 5, 8).value_or(0));
          QCOMPARE(r.dome, parseTableNumber(u""_s).value_or(0)); }
    // Table 2 must hold ten rows. It is the only table whose dome checks read a non-blank cell.
    QCOMPARE(woodScrewRows(2).size(), std::size_t(10));
        { const WoodScrewRow& r = woodScrewRows(2)[0]; const QString m = u"0,1000,17 7 13 "_s, h = u"3,0 0,96"_s;
          QCOMPARE(QString::fromUtf16(r.diameter), u"1,6"_s);
          // In "0,1000,17 7 13 " m1 is "0,100" and m2 is "0,17 "; the two numbers meet with no
          // separator, so only the fixed widths keep them apart.
          QVERIFY(std::optional(r.mass.m1) == readColumns(m, 1, 5) && std::optional(r.mass.m2) == readColumns(m, 6, 10) && std::optional(r.mass.lmin) == readColumns(m, 11, 12));
          QCOMPARE(r.mass.lmax, int(std::lround(*readColumns(m, 13, 15))));
          QCOMPARE(r.head, readColumns(h, 1, 4).value_or(0)); QCOMPARE(r.headHeight, readColumns(h, 5, 8).value_or(0));
          // The dome text "0,40" goes through parseTableNumber with its decimal comma. If it
          // yields nothing, the expected value becomes 0.
          QCOMPARE(r.dome, parseTableNumber(u"0,40"_s).value_or(0)); }
        { const WoodScrewRow& r = woodScrewRows(2)[1]; const QString m = u"0,16 0,33 7 16 "_s, h = u"3,8 1,20"_s;
          QCOMPARE(QString::fromUtf16(r.diameter), u"2"_s);
          QVERIFY(std::optional(r.mass.m1) == readColumns(m, 1, 5) && std::optional(r.mass.m2) == readColumns(m, 6, 10) && std::optional(r.mass.lmin) == readColumns(m, 11, 12));
          QCOMPARE(r.mass.lmax, int(std::lround(*readColumns(m, 13, 15))));
          QCOMPARE(r.head, readColumns(h, 1, 4).value_or(0)); QCOMPARE(r.headHeight, readColumns(h, 5, 8).value_or(0));
          QCOMPARE(r.dome, parseTableNumber(u"0,50"_s).value_or(0)); }
        { const WoodScrewRow& r = woodScrewRows(2)[2]; const QString m = u"0,24 0,78 7 25 "_s, h = u"4,7 1,50"_s;
          QCOMPARE(QString::fromUtf16(r.diameter), u"2,5"_s);
          QVERIFY(std::optional(r.mass.m1) == readColumns(m, 1, 5) && std::optional(r.mass.m2) == readColumns(m, 6, 10) && std::optional(r.mass.lmin) == readColumns(m, 11, 12));
          QCOMPARE(r.mass.lmax, int(std::lround(*readColumns(m, 13, 15))));
          QCOMPARE(r.head, readColumns(h, 1, 4).value_or(0)); QCOMPARE(r.headHeight, readColumns(h, 5, 8).value_or(0));
          QCOMPARE(r.dome, parseTableNumber(u"0,60"_s).value_or(0)); }
        { const WoodScrewRow& r = woodScrewRows(2)[3]; const QString m = u"0,48 1,36 1030 "_s, h = u"5,6 1,65"_s;
          QCOMPARE(QString::fromUtf16(r.diameter), u"3"_s);
          QVERIFY(std::optional(r.mass.m1) == readColumns(m, 1, 5) && std::optional(r.mass.m2) == readColumns(m, 6, 10) && std::optional(r.mass.lmin) == readColumns(m, 11, 12));
          QCOMPARE(r.mass.lmax, int(std::lround(*readColumns(m, 13, 15))));
          QCOMPARE(r.head, readColumns(h, 1, 4).value_or(0)); QCOMPARE(r.headHeight, readColumns(h, 5, 8).value_or(0));
          QCOMPARE(r.dome, parseTableNumber(u"0,74"_s).value_or(0)); }
        { const WoodScrewRow& r = woodScrewRows(2)[4]; const QString m = u"0,67 2,44 1040 "_s, h = u"6,5 1,93"_s;
          QCOMPARE(QString::fromUtf16(r.diameter), u"3,5"_s);
          QVERIFY(std::optional(r.mass.m1) == readColumns(m, 1, 5) && std::optional(r.mass.m2) == readColumns(m, 6, 10) && std::optional(r.mass.lmin) == readColumns(m, 11, 12));
          QCOMPARE(r.mass.lmax, int(std::lround(*readColumns(m, 13, 15))));
          QCOMPARE(r.head, readColumns(h, 1, 4).value_or(0)); QCOMPARE(r.headHeight, readColumns(h, 5, 8).value_or(0));
          QCOMPARE(r.dome, parseTableNumber(u"0,90"_s).value_or(0)); }
        { const WoodScrewRow& r = woodScrewRows(2)[5]; const QString m = u"1,10 4,72 1360 "_s, h = u"7,4 2,20"_s;
          QCOMPARE(QString::fromUtf16(r.diameter), u"4"_s);
          QVERIFY(std::optional(r.mass.m1) == readColumns(m, 1, 5) && std::optional(r.mass.m2) == readColumns(m, 6, 10) && std::optional(r.mass.lmin) == readColumns(m, 11, 12));
          QCOMPARE(r.mass.lmax, int(std::lround(*readColumns(m, 13, 15))));
          QCOMPARE(r.head, readColumns(h, 1, 4).value_or(0)); QCOMPARE(r.headHeight, readColumns(h, 5, 8).value_or(0));
          QCOMPARE(r.dome, parseTableNumber(u"1,00"_s).value_or(0)); }
        { const WoodScrewRow& r = woodScrewRows(2)[6]; const QString m = u"1,72 8,62 1370 "_s, h = u"9,2 2,50"_s;
          QCOMPARE(QString::fromUtf16(r.diameter), u"5"_s);
          QVERIFY(std::optional(r.mass.m1) == readColumns(m, 1, 5) && std::optional(r.mass.m2) == readColumns(m, 6, 10) && std::optional(r.mass.lmin) == readColumns(m, 11, 12));
          QCOMPARE(r.mass.lmax, int(std::lround(*readColumns(m, 13, 15))));
          QCOMPARE(r.head, readColumns(h, 1, 4).value_or(0)); QCOMPARE(r.headHeight, readColumns(h, 5, 8).value_or(0));
          QCOMPARE(r.dome, parseTableNumber(u"1,25"_s).value_or(0)); }
        { const WoodScrewRow& r = woodScrewRows(2)[7]; const QString m = u"3,35 17,5418100"_s, h = u"11,03,00"_s;
          QCOMPARE(QString::fromUtf16(r.diameter), u"6"_s);
          QVERIFY(std::optional(r.mass.m1) == readColumns(m, 1, 5) && std::optional(r.mass.m2) == readColumns(m, 6, 10) && std::optional(r.mass.lmin) == readColumns(m, 11, 12));
          QCOMPARE(r.mass.lmax, int(std::lround(*readColumns(m, 13, 15))));
          // "11,03,00" splits into head "11,0" and head height "3,00", which keeps both decimals.
          QCOMPARE(r.head, readColumns(h, 1, 4).value_or(0)); QCOMPARE(r.headHeight, readColumns(h, 5, 8).value_or(0));
          QCOMPARE(r.dome, parseTableNumber(u"1,50"_s).value_or(0)); }
        { const WoodScrewRow& r = woodScrewRows(2)[8]; const QString m = u"15,8331,0950100"_s, h = u"14,54,00"_s;
          QCOMPARE(QString::fromUtf16(r.diameter), u"8"_s);
          QVERIFY(std::optional(r.mass.m1) == readColumns(m, 1, 5) && std::optional(r.mass.m2) == readColumns(m, 6, 10) && std::optional(r.mass.lmin) == readColumns(m, 11, 12));
          // "15,8331,0950100" yields lmax "100" from columns 13–15 after lmin "50".
          QCOMPARE(r.mass.lmax, int(std::lround(*readColumns(m, 13, 15))));
          QCOMPARE(r.head, readColumns(h, 1, 4).value_or(0)); QCOMPARE(r.headHeight, readColumns(h, 5, 8).value_or(0));
          QCOMPARE(r.dome, parseTableNumber(u"2,00"_s).value_or(0)); }
        { const WoodScrewRow& r = woodScrewRows(2)[9]; const QString m = u"39,0448,5380100"_s, h = u"18,05,00"_s;
          QCOMPARE(QString::fromUtf16(r.diameter), u"10"_s);
          QVERIFY(std::optional(r.mass.m1) == readColumns(m, 1, 5) && std::optional(r.mass.m2) == readColumns(m, 6, 10) && std::optional(r.mass.lmin) == readColumns(m, 11, 12));
          QCOMPARE(r.mass.lmax, int(std::lround(*readColumns(m, 13, 15))));
          QCOMPARE(r.head, readColumns(h, 1, 4).value_or(0)); QCOMPARE(r.headHeight, readColumns(h, 5, 8).value_or(0));
          // The largest row in table 2 has dome text "2,50".
          QCOMPARE(r.dome, parseTableNumber(u"2,50"_s).value_or(0)); }
    // Table 3 must hold six rows, with diameters from "6" to "20". Its lines are one character
    // narrower, so every range below shifts.
    QCOMPARE(woodScrewRows(3).size(), std::size_t(6));
        { const WoodScrewRow& r = woodScrewRows(3)[0]; const QString m = u"5,0117,1620100"_s, h = u"104"_s;
          QCOMPARE(QString::fromUtf16(r.diameter), u"6"_s);
          // Here the mass line has 14 characters, cut at 1–4, 5–9, 10–11 and 12–14.
          // "5,0117,1620100" gives m1 "5,01", m2 "17,16", lmin "20" and lmax "100".
          QVERIFY(std::optional(r.mass.m1) == readColumns(m, 1, 4) && std::optional(r.mass.m2) == readColumns(m, 5, 9) && std::optional(r.mass.lmin) == readColumns(m, 10, 11));
          // lmax now comes from columns 12–14; for this row that is "100".
          QCOMPARE(r.mass.lmax, int(std::lround(*readColumns(m, 12, 14))));
          // Head uses only columns 1–2 and head height 3–6. "104" reads head "10" and head height
          // "4".
          QCOMPARE(r.head, readColumns(h, 1, 2).value_or(0)); QCOMPARE(r.headHeight, readColumns(h, 3, 6).value_or(0));
          QCOMPARE(r.dome, parseTableNumber(u""_s).value_or(0)); }
        { const WoodScrewRow& r = woodScrewRows(3)[1]; const QString m = u"11,242,3025140"_s, h = u"135,3"_s;
          QCOMPARE(QString::fromUtf16(r.diameter), u"8"_s);
          // "11,242,3025140" gives m1 "11,2", m2 "42,30", lmin "25" and lmax "140".
          QVERIFY(std::optional(r.mass.m1) == readColumns(m, 1, 4) && std::optional(r.mass.m2) == readColumns(m, 5, 9) && std::optional(r.mass.lmin) == readColumns(m, 10, 11));
          QCOMPARE(r.mass.lmax, int(std::lround(*readColumns(m, 12, 14))));
          // "135,3" splits into head "13" and head height "5,3".
          QCOMPARE(r.head, readColumns(h, 1, 2).value_or(0)); QCOMPARE(r.headHeight, readColumns(h, 3, 6).value_or(0));
          QCOMPARE(r.dome, parseTableNumber(u""_s).value_or(0)); }
        { const WoodScrewRow& r = woodScrewRows(3)[2]; const QString m = u"20,575,9030160"_s, h = u"166,4"_s;
          QCOMPARE(QString::fromUtf16(r.diameter), u"10"_s);
          QVERIFY(std::optional(r.mass.m1) == readColumns(m, 1, 4) && std::optional(r.mass.m2) == readColumns(m, 5, 9) && std::optional(r.mass.lmin) == readColumns(m, 10, 11));
          QCOMPARE(r.mass.lmax, int(std::lround(*readColumns(m, 12, 14))));
          QCOMPARE(r.head, readColumns(h, 1, 2).value_or(0)); QCOMPARE(r.headHeight, readColumns(h, 3, 6).value_or(0));
          QCOMPARE(r.dome, parseTableNumber(u""_s).value_or(0)); }
        { const WoodScrewRow& r = woodScrewRows(3)[3]; const QString m = u"36,1139,940200"_s, h = u"187,5"_s;
          QCOMPARE(QString::fromUtf16(r.diameter), u"12"_s);
          QVERIFY(std::optional(r.mass.m1) == readColumns(m, 1, 4) && std::optional(r.mass.m2) == readColumns(m, 5, 9) && std::optional(r.mass.lmin) == readColumns(m, 10, 11));
          QCOMPARE(r.mass.lmax, int(std::lround(*readColumns(m, 12, 14))));
          QCOMPARE(r.head, readColumns(h, 1, 2).value_or(0)); QCOMPARE(r.headHeight, readColumns(h, 3, 6).value_or(0));
          QCOMPARE(r.dome, parseTableNumber(u""_s).value_or(0)); }
        { const WoodScrewRow& r = woodScrewRows(3)[4]; const QString m = u"94,0256,060200"_s, h = u"2410"_s;
          QCOMPARE(QString::fromUtf16(r.diameter), u"16"_s);
          QVERIFY(std::optional(r.mass.m1) == readColumns(m, 1, 4) && std::optional(r.mass.m2) == readColumns(m, 5, 9) && std::optional(r.mass.lmin) == readColumns(m, 10, 11));
          QCOMPARE(r.mass.lmax, int(std::lround(*readColumns(m, 12, 14))));
          // "2410" splits into head "24" and head height "10", with no decimal part in either.
          QCOMPARE(r.head, readColumns(h, 1, 2).value_or(0)); QCOMPARE(r.headHeight, readColumns(h, 3, 6).value_or(0));
          QCOMPARE(r.dome, parseTableNumber(u""_s).value_or(0)); }
        { const WoodScrewRow& r = woodScrewRows(3)[5]; const QString m = u"175 411,070200"_s, h = u"3012,5"_s;
          QCOMPARE(QString::fromUtf16(r.diameter), u"20"_s);
          // "175 411,070200" gives m1 "175 ", m2 "411,0", lmin "70" and lmax "200".
          QVERIFY(std::optional(r.mass.m1) == readColumns(m, 1, 4) && std::optional(r.mass.m2) == readColumns(m, 5, 9) && std::optional(r.mass.lmin) == readColumns(m, 10, 11));
          QCOMPARE(r.mass.lmax, int(std::lround(*readColumns(m, 12, 14))));
          // "3012,5" uses all six head columns: head "30" and head height "12,5".
          QCOMPARE(r.head, readColumns(h, 1, 2).value_or(0)); QCOMPARE(r.headHeight, readColumns(h, 3, 6).value_or(0));
          QCOMPARE(r.dome, parseTableNumber(u""_s).value_or(0)); }
    }
    }
};

// Because Q_OBJECT is declared in this .cpp file, the generated moc file is included right after
// this line, at the end of the file, where the class is already complete.
LARBEN_TEST_MAIN(WoodScrewTablesConversionTest)
#include "test_wood_screw_tables_conversion.moc"
