// Temporary: the typed rows against the columns of the former rows.
#include "fasteners/rivets/rivets_solid_table.h"
#include "fasteners/rivets/rivets_semi_tubular_table.h"
#include "fasteners/rivets/rivets_tubular_table.h"
#include "common/fixed_row.h"
#include "common/number_text.h"
#include "tests/support/test_core.h"

#include <iterator>

using namespace Qt::StringLiterals;

// The single test function here matches every typed rivet table, row by row and cell by cell,
// against fixed-width text in which each number sits at set columns. readColumns turns a column
// range into a number and cutColumns turns it into text. Each column pair gives the first and last
// column counted from 1; this shows in the fact that every string's last range ends on its final
// character.
class RivetTablesConversionTest : public QObject {
    Q_OBJECT
private slots:
    // Eight tables are checked in a fixed order: solid head types 0 to 4, then semi-tubular 0 to
    // 2, then tubular 0 to 2. Each table sits in its own braces so that rows and r can be reused,
    // and each row sits in its own braces so that m and h can. QCOMPARE and QVERIFY return from
    // the function on the first mismatch, so an early failure leaves every later table unchecked.
    void sameCells()
    {
    {
        // Solid table 0 has 22 rows. The angle and h cells are empty in every row. D comes from
        // columns 1 to 3 and H from columns 4 to 7 of each row's h text, and the four mass cells
        // come from m.
        const auto rows = solidRivetRows(0);
        // The row count is checked before any row is read by index. A failing QCOMPARE returns at
        // once, so rows[k] is never read past the end. std::size_t(22) gives the literal the same
        // type as size(), since QCOMPARE wants one type on both sides.
        QCOMPARE(rows.size(), std::size_t(22));
        {
            // Row 0 is diameter 1. The diameter is compared as text, so "1" and "1,0" would count
            // as different values.
            const auto& r = rows[0];
            QCOMPARE(QString::fromUtf16(r.diameter), u"1"_s);
            // In m, columns 1-2 give lmin "2 ", columns 3-5 give lmax "8  ", columns 6-10 give m1
            // "0,019" and columns 11-15 give m2 "0,056". In h, columns 1-3 give D "1,8", and H
            // starts at column 4 with "0,6", where the string ends at column 6.
            const QString m = u"2 8  0,0190,056"_s, h = u"1,80,6"_s;
            // The typed cell is wrapped in std::optional so that it can be set against what
            // readColumns gives for the same columns. Any difference fails the QVERIFY and ends
            // the function.
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            // Head type 0 has no angle. An empty cell passes, because QString's comparison treats
            // null and empty strings alike.
            QCOMPARE(QString::fromUtf16(r.head.angle), QString());
            // D and H are compared as text, so the exact characters cut from h must agree, not
            // just the value they stand for.
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 4, 7));
            QCOMPARE(QString::fromUtf16(r.head.h), QString());
        }
        {
            const auto& r = rows[1];
            QCOMPARE(QString::fromUtf16(r.diameter), u"1,2"_s);
            // This m is only 13 characters long because m2, "0,1", has a single decimal, so m2 is
            // read from columns 11-13 instead of 11-15. lmax "10 " fills columns 3-5 together with
            // its pad.
            const QString m = u"2 10 0,0290,1"_s, h = u"2,10,7"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 13));
            QCOMPARE(QString::fromUtf16(r.head.angle), QString());
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 4, 7));
            QCOMPARE(QString::fromUtf16(r.head.h), QString());
        }
        {
            const auto& r = rows[2];
            QCOMPARE(QString::fromUtf16(r.diameter), u"1,4"_s);
            // Row 2, diameter 1,4: m gives lmin "3 ", lmax "12 ", m1 "0,054" and m2 "0,163". h
            // "2,50,8" splits into D "2,5" and H "0,8".
            const QString m = u"3 12 0,0540,163"_s, h = u"2,50,8"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), QString());
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 4, 7));
            QCOMPARE(QString::fromUtf16(r.head.h), QString());
        }
        {
            const auto& r = rows[3];
            QCOMPARE(QString::fromUtf16(r.diameter), u"1,6"_s);
            // The text "2,91" has no decimal part for H. Columns 1-3 give D "2,9", and column 4
            // alone gives H "1".
            const QString m = u"3 12 0,0770,219"_s, h = u"2,91"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), QString());
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 4, 7));
            QCOMPARE(QString::fromUtf16(r.head.h), QString());
        }
        {
            const auto& r = rows[4];
            QCOMPARE(QString::fromUtf16(r.diameter), u"2"_s);
            // Diameter 2: m "3 16 0,1270,447" gives lmin "3 ", lmax "16 ", m1 "0,127" and m2
            // "0,447". h "3,51,2" gives D "3,5" and H "1,2".
            const QString m = u"3 16 0,1270,447"_s, h = u"3,51,2"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), QString());
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 4, 7));
            QCOMPARE(QString::fromUtf16(r.head.h), QString());
        }
        {
            const auto& r = rows[5];
            QCOMPARE(QString::fromUtf16(r.diameter), u"2,5"_s);
            // Diameter 2,5 keeps the same widths: lmax "20 ", m1 "0,218", m2 "0,873". h "4,41,5"
            // splits into D "4,4" and H "1,5".
            const QString m = u"3 20 0,2180,873"_s, h = u"4,41,5"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), QString());
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 4, 7));
            QCOMPARE(QString::fromUtf16(r.head.h), QString());
        }
        {
            const auto& r = rows[6];
            QCOMPARE(QString::fromUtf16(r.diameter), u"3"_s);
            // At diameter 3 lmax rises to 40. "4 40 0,4012,399" gives m1 "0,401" and m2 "2,399",
            // and h "5,31,8" gives D "5,3" and H "1,8".
            const QString m = u"4 40 0,4012,399"_s, h = u"5,31,8"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), QString());
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 4, 7));
            QCOMPARE(QString::fromUtf16(r.head.h), QString());
        }
        {
            const auto& r = rows[7];
            QCOMPARE(QString::fromUtf16(r.diameter), u"3,5"_s);
            // A pad can fall inside the masses. In "5 40 0,67 3,313", columns 6-10 hold "0,67 "
            // for m1 and columns 11-15 hold "3,313" for m2, so the gap belongs to m1's field and
            // is not a separator.
            const QString m = u"5 40 0,67 3,313"_s, h = u"6,32,1"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), QString());
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 4, 7));
            QCOMPARE(QString::fromUtf16(r.head.h), QString());
        }
        {
            const auto& r = rows[8];
            QCOMPARE(QString::fromUtf16(r.diameter), u"4"_s);
            const QString m = u"5 50 0,9245,363"_s, h = u"7,12,4"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), QString());
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 4, 7));
            QCOMPARE(QString::fromUtf16(r.head.h), QString());
        }
        {
            const auto& r = rows[9];
            QCOMPARE(QString::fromUtf16(r.diameter), u"5"_s);
            // When m2 has two integer digits its field widens: "7 60 1,90610,075" gives m2
            // "10,075" from columns 11-16. In h "8,83", D is "8,8" and H is the lone "3" at column
            // 4.
            const QString m = u"7 60 1,90610,075"_s, h = u"8,83"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            QCOMPARE(QString::fromUtf16(r.head.angle), QString());
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 4, 7));
            QCOMPARE(QString::fromUtf16(r.head.h), QString());
        }
        {
            const auto& r = rows[10];
            QCOMPARE(QString::fromUtf16(r.diameter), u"6"_s);
            // From diameter 6, D has two digits and no decimal. h "11 3,6" gives D from "11 " and
            // H "3,6".
            const QString m = u"7 60 3,08414,85"_s, h = u"11 3,6"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), QString());
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 4, 7));
            QCOMPARE(QString::fromUtf16(r.head.h), QString());
        }
        {
            const auto& r = rows[11];
            QCOMPARE(QString::fromUtf16(r.diameter), u"8"_s);
            // Diameter 8: m "9 70 6,90230,97" gives lmin "9 ", lmax "70 ", m1 "6,902" and m2
            // "30,97". h "14 4,8" gives D "14 " and H "4,8".
            const QString m = u"9 70 6,90230,97"_s, h = u"14 4,8"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), QString());
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 4, 7));
            QCOMPARE(QString::fromUtf16(r.head.h), QString());
        }
        {
            const auto& r = rows[12];
            QCOMPARE(QString::fromUtf16(r.diameter), u"10"_s);
            // With a two-digit lmin and a three-digit lmax, no spaces are left. "1410014,2367,25"
            // can be split only by column: lmin "14", lmax "100", m1 "14,23" and m2 "67,25".
            const QString m = u"1410014,2367,25"_s, h = u"16 6"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), QString());
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 4, 7));
            QCOMPARE(QString::fromUtf16(r.head.h), QString());
        }
        {
            const auto& r = rows[13];
            QCOMPARE(QString::fromUtf16(r.diameter), u"12"_s);
            // "1811025,5 107,2" puts its pad after m1, giving m1 "25,5 " from columns 6-10 and m2
            // "107,2" from columns 11-15. h "19 7,2" gives D "19 " and H "7,2".
            const QString m = u"1811025,5 107,2"_s, h = u"19 7,2"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), QString());
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 4, 7));
            QCOMPARE(QString::fromUtf16(r.head.h), QString());
        }
        {
            const auto& r = rows[14];
            QCOMPARE(QString::fromUtf16(r.diameter), u"14"_s);
            // Diameter 14: "2014039,11184,1" splits into lmin "20", lmax "140", m1 "39,11" and m2
            // "184,1". h "22 8,4" gives D "22 " and H "8,4".
            const QString m = u"2014039,11184,1"_s, h = u"22 8,4"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), QString());
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 4, 7));
            QCOMPARE(QString::fromUtf16(r.head.h), QString());
        }
        {
            const auto& r = rows[15];
            QCOMPARE(QString::fromUtf16(r.diameter), u"16"_s);
            // Here m2 "242,74" has five digits, so its range runs to column 16, while lmin "20"
            // and lmax "140" are the same as in the row before.
            const QString m = u"2014053,33242,74"_s, h = u"25 9,5"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            QCOMPARE(QString::fromUtf16(r.head.angle), QString());
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 4, 7));
            QCOMPARE(QString::fromUtf16(r.head.h), QString());
        }
        {
            const auto& r = rows[16];
            QCOMPARE(QString::fromUtf16(r.diameter), u"18"_s);
            // "2814086,07310" ends at column 13, so m2 is the whole number "310" from columns
            // 11-13. h "27 11" gives D "27 " and a two-digit H "11".
            const QString m = u"2814086,07310"_s, h = u"27 11"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 13));
            QCOMPARE(QString::fromUtf16(r.head.angle), QString());
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 4, 7));
            QCOMPARE(QString::fromUtf16(r.head.h), QString());
        }
        {
            const auto& r = rows[17];
            QCOMPARE(QString::fromUtf16(r.diameter), u"20"_s);
            // Diameter 20: "34160124,2434,9" gives lmin "34", lmax "160", m1 "124,2" and m2
            // "434,9". h "30 12" gives D "30 " and H "12".
            const QString m = u"34160124,2434,9"_s, h = u"30 12"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), QString());
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 4, 7));
            QCOMPARE(QString::fromUtf16(r.head.h), QString());
        }
        {
            const auto& r = rows[18];
            QCOMPARE(QString::fromUtf16(r.diameter), u"22"_s);
            // Diameter 22: "38170171,4595,1" gives lmin "38", lmax "170", m1 "171,4" and m2
            // "595,1". h "35 13" gives D "35 " and H "13".
            const QString m = u"38170171,4595,1"_s, h = u"35 13"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), QString());
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 4, 7));
            QCOMPARE(QString::fromUtf16(r.head.h), QString());
        }
        {
            const auto& r = rows[19];
            QCOMPARE(QString::fromUtf16(r.diameter), u"24"_s);
            // Diameter 24: m1 "226,2" and m2 "723,4" come after lmin "40" and lmax "180". h "37
            // 16" gives D "37 " and H "16".
            const QString m = u"40180226,2723,4"_s, h = u"37 16"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), QString());
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 4, 7));
            QCOMPARE(QString::fromUtf16(r.head.h), QString());
        }
        {
            const auto& r = rows[20];
            QCOMPARE(QString::fromUtf16(r.diameter), u"30"_s);
            // m2 "1156,3" needs six columns, 11-16, while m1 "462,7" still fits columns 6-10.
            const QString m = u"55180462,71156,3"_s, h = u"45 20"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            QCOMPARE(QString::fromUtf16(r.head.angle), QString());
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 4, 7));
            QCOMPARE(QString::fromUtf16(r.head.h), QString());
        }
        {
            const auto& r = rows[21];
            QCOMPARE(QString::fromUtf16(r.diameter), u"36"_s);
            // The last row of table 0, diameter 36: "55180719,71718,5" gives lmin "55", lmax
            // "180", m1 "719,7" and m2 "1718,5". h "55 24" gives D "55 " and H "24".
            const QString m = u"55180719,71718,5"_s, h = u"55 24"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            QCOMPARE(QString::fromUtf16(r.head.angle), QString());
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 4, 7));
            QCOMPARE(QString::fromUtf16(r.head.h), QString());
        }
    }
    {
        // Solid table 1 has 19 rows and a different h layout: the angle comes from columns 1-2, D
        // from 3-6 and h from 7-11, and H is always empty. The mass text keeps the layout of table
        // 0.
        const auto rows = solidRivetRows(1);
        QCOMPARE(rows.size(), std::size_t(19));
        {
            const auto& r = rows[0];
            QCOMPARE(QString::fromUtf16(r.diameter), u"1"_s);
            // Row 0: h "901,9 0,5" gives angle "90", D "1,9 " from columns 3-6 and h "0,5" from
            // column 7 on.
            const QString m = u"2 8  0,0160,053"_s, h = u"901,9 0,5"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), cutColumns(h, 1, 2));
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 3, 6));
            // Here H is the empty cell and h carries the column value, the other way round from
            // table 0.
            QCOMPARE(QString::fromUtf16(r.head.H), QString());
            QCOMPARE(QString::fromUtf16(r.head.h), cutColumns(h, 7, 11));
        }
        {
            const auto& r = rows[1];
            QCOMPARE(QString::fromUtf16(r.diameter), u"1,2"_s);
            const QString m = u"3 10 0,0330,095"_s, h = u"902,3 0,6"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), cutColumns(h, 1, 2));
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 3, 6));
            QCOMPARE(QString::fromUtf16(r.head.H), QString());
            QCOMPARE(QString::fromUtf16(r.head.h), cutColumns(h, 7, 11));
        }
        {
            const auto& r = rows[2];
            QCOMPARE(QString::fromUtf16(r.diameter), u"1,4"_s);
            const QString m = u"3 12 0,0550,164"_s, h = u"902,7 0,7"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), cutColumns(h, 1, 2));
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 3, 6));
            QCOMPARE(QString::fromUtf16(r.head.H), QString());
            QCOMPARE(QString::fromUtf16(r.head.h), cutColumns(h, 7, 11));
        }
        {
            const auto& r = rows[3];
            QCOMPARE(QString::fromUtf16(r.diameter), u"1,6"_s);
            // "3 12 0,0580,2" is 13 characters long, so m2 "0,2" is read from columns 11-13, as in
            // table 0's 1,2 row.
            const QString m = u"3 12 0,0580,2"_s, h = u"902,9 0,7"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 13));
            QCOMPARE(QString::fromUtf16(r.head.angle), cutColumns(h, 1, 2));
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 3, 6));
            QCOMPARE(QString::fromUtf16(r.head.H), QString());
            QCOMPARE(QString::fromUtf16(r.head.h), cutColumns(h, 7, 11));
        }
        {
            const auto& r = rows[4];
            QCOMPARE(QString::fromUtf16(r.diameter), u"2"_s);
            // In h "903,9 1", D is "3,9 " with a pad and h is the single digit "1" at column 7.
            const QString m = u"3 16 0,1040,425"_s, h = u"903,9 1"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), cutColumns(h, 1, 2));
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 3, 6));
            QCOMPARE(QString::fromUtf16(r.head.H), QString());
            QCOMPARE(QString::fromUtf16(r.head.h), cutColumns(h, 7, 11));
        }
        {
            const auto& r = rows[5];
            QCOMPARE(QString::fromUtf16(r.diameter), u"2,5"_s);
            const QString m = u"4 20 0,1950,811"_s, h = u"904,5 1,1"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), cutColumns(h, 1, 2));
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 3, 6));
            QCOMPARE(QString::fromUtf16(r.head.H), QString());
            QCOMPARE(QString::fromUtf16(r.head.h), cutColumns(h, 7, 11));
        }
        {
            const auto& r = rows[6];
            QCOMPARE(QString::fromUtf16(r.diameter), u"3"_s);
            const QString m = u"4 40 0,2812,278"_s, h = u"905,2 1,2"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), cutColumns(h, 1, 2));
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 3, 6));
            QCOMPARE(QString::fromUtf16(r.head.H), QString());
            QCOMPARE(QString::fromUtf16(r.head.h), cutColumns(h, 7, 11));
        }
        {
            const auto& r = rows[7];
            QCOMPARE(QString::fromUtf16(r.diameter), u"4"_s);
            // "907   1,6" pads D to four columns: D comes from "7   " and h "1,6" starts at column
            // 7.
            const QString m = u"5 50 0,6355,073"_s, h = u"907   1,6"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), cutColumns(h, 1, 2));
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 3, 6));
            QCOMPARE(QString::fromUtf16(r.head.H), QString());
            QCOMPARE(QString::fromUtf16(r.head.h), cutColumns(h, 7, 11));
        }
        {
            const auto& r = rows[8];
            QCOMPARE(QString::fromUtf16(r.diameter), u"5"_s);
            const QString m = u"8 60 1,5229,537"_s, h = u"908,8 2"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), cutColumns(h, 1, 2));
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 3, 6));
            QCOMPARE(QString::fromUtf16(r.head.H), QString());
            QCOMPARE(QString::fromUtf16(r.head.h), cutColumns(h, 7, 11));
        }
        {
            const auto& r = rows[9];
            QCOMPARE(QString::fromUtf16(r.diameter), u"6"_s);
            // "9010,32,4" fills D's four columns with "10,3", so h "2,4" starts right after it at
            // column 7. In m "8 60 2,23513,773", m2 "13,773" needs columns 11-16.
            const QString m = u"8 60 2,23513,773"_s, h = u"9010,32,4"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            QCOMPARE(QString::fromUtf16(r.head.angle), cutColumns(h, 1, 2));
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 3, 6));
            QCOMPARE(QString::fromUtf16(r.head.H), QString());
            QCOMPARE(QString::fromUtf16(r.head.h), cutColumns(h, 7, 11));
        }
        {
            const auto& r = rows[10];
            QCOMPARE(QString::fromUtf16(r.diameter), u"8"_s);
            const QString m = u"8 60 4,29424,806"_s, h = u"9013,93,2"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            QCOMPARE(QString::fromUtf16(r.head.angle), cutColumns(h, 1, 2));
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 3, 6));
            QCOMPARE(QString::fromUtf16(r.head.H), QString());
            QCOMPARE(QString::fromUtf16(r.head.h), cutColumns(h, 7, 11));
        }
        {
            const auto& r = rows[11];
            QCOMPARE(QString::fromUtf16(r.diameter), u"10"_s);
            // From diameter 10 the angle in h is 75: "7517  4,8" gives angle "75", D "17  " and h
            // "4,8". m "1675 13,4149,79" gives lmin "16", lmax "75 ", m1 "13,41" and m2 "49,79".
            const QString m = u"1675 13,4149,79"_s, h = u"7517  4,8"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), cutColumns(h, 1, 2));
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 3, 6));
            QCOMPARE(QString::fromUtf16(r.head.H), QString());
            QCOMPARE(QString::fromUtf16(r.head.h), cutColumns(h, 7, 11));
        }
        {
            const auto& r = rows[12];
            QCOMPARE(QString::fromUtf16(r.diameter), u"12"_s);
            const QString m = u"1885 19,9379,41"_s, h = u"7520  5,6"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), cutColumns(h, 1, 2));
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 3, 6));
            QCOMPARE(QString::fromUtf16(r.head.H), QString());
            QCOMPARE(QString::fromUtf16(r.head.h), cutColumns(h, 7, 11));
        }
        {
            const auto& r = rows[13];
            QCOMPARE(QString::fromUtf16(r.diameter), u"14"_s);
            // Diameter 14: m "2210033,67127,9" splits into lmin "22", lmax "100", m1 "33,67" and
            // m2 "127,9". h "7524  6,8" gives angle "75", D "24  " and h "6,8".
            const QString m = u"2210033,67127,9"_s, h = u"7524  6,8"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), cutColumns(h, 1, 2));
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 3, 6));
            QCOMPARE(QString::fromUtf16(r.head.H), QString());
            QCOMPARE(QString::fromUtf16(r.head.h), cutColumns(h, 7, 11));
        }
        {
            const auto& r = rows[14];
            QCOMPARE(QString::fromUtf16(r.diameter), u"16"_s);
            // At diameter 16 the angle in h "6024  7,2" becomes "60". m2 "164,32" takes columns
            // 11-16.
            const QString m = u"2410044,36164,32"_s, h = u"6024  7,2"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            QCOMPARE(QString::fromUtf16(r.head.angle), cutColumns(h, 1, 2));
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 3, 6));
            QCOMPARE(QString::fromUtf16(r.head.H), QString());
            QCOMPARE(QString::fromUtf16(r.head.h), cutColumns(h, 7, 11));
        }
        {
            const auto& r = rows[15];
            QCOMPARE(QString::fromUtf16(r.diameter), u"20"_s);
            // Diameter 20: "38150106,4382,6" gives lmin "38", lmax "150", m1 "106,4" and m2
            // "382,6". h "6030  9" gives angle "60", D "30  " and h "9".
            const QString m = u"38150106,4382,6"_s, h = u"6030  9"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), cutColumns(h, 1, 2));
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 3, 6));
            QCOMPARE(QString::fromUtf16(r.head.H), QString());
            QCOMPARE(QString::fromUtf16(r.head.h), cutColumns(h, 7, 11));
        }
        {
            const auto& r = rows[16];
            QCOMPARE(QString::fromUtf16(r.diameter), u"24"_s);
            const QString m = u"40180164,4661,6"_s, h = u"6036  11"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), cutColumns(h, 1, 2));
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 3, 6));
            QCOMPARE(QString::fromUtf16(r.head.H), QString());
            QCOMPARE(QString::fromUtf16(r.head.h), cutColumns(h, 7, 11));
        }
        {
            const auto& r = rows[17];
            QCOMPARE(QString::fromUtf16(r.diameter), u"30"_s);
            // "52180319,81030" ends at column 14, so m2 is "1030" from columns 11-14. h "4541  14"
            // gives angle "45", D "41  " and h "14".
            const QString m = u"52180319,81030"_s, h = u"4541  14"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 14));
            QCOMPARE(QString::fromUtf16(r.head.angle), cutColumns(h, 1, 2));
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 3, 6));
            QCOMPARE(QString::fromUtf16(r.head.H), QString());
            QCOMPARE(QString::fromUtf16(r.head.h), cutColumns(h, 7, 11));
        }
        {
            const auto& r = rows[18];
            QCOMPARE(QString::fromUtf16(r.diameter), u"36"_s);
            // The last row of table 1: m2 "1488,8" from columns 11-16, and h "4549  16" gives
            // angle "45", D "49  " and h "16".
            const QString m = u"60180529,91488,8"_s, h = u"4549  16"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            QCOMPARE(QString::fromUtf16(r.head.angle), cutColumns(h, 1, 2));
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 3, 6));
            QCOMPARE(QString::fromUtf16(r.head.H), QString());
            QCOMPARE(QString::fromUtf16(r.head.h), cutColumns(h, 7, 11));
        }
    }
    {
        // Solid table 2 has 14 rows and is the only solid table here with all four head cells
        // filled. The angle takes three columns, 1-3, and D takes 4-7. The h cell is read from
        // columns 8-10, before H from 11-15, so the order of the fields in the text differs from
        // the order of the checks.
        const auto rows = solidRivetRows(2);
        QCOMPARE(rows.size(), std::size_t(14));
        {
            const auto& r = rows[0];
            QCOMPARE(QString::fromUtf16(r.diameter), u"2"_s);
            // Row 0, diameter 2: h "1206   1,20,5" gives angle "120", D "6   ", h "1,2" and H
            // "0,5". m "3 16 0,2260,547" gives lmin "3 ", lmax "16 ", m1 "0,226" and m2 "0,547".
            const QString m = u"3 16 0,2260,547"_s, h = u"1206   1,20,5"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), cutColumns(h, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 4, 7));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.h), cutColumns(h, 8, 10));
        }
        {
            const auto& r = rows[1];
            QCOMPARE(QString::fromUtf16(r.diameter), u"2,5"_s);
            // "3 18 0,3720,95" is 14 characters long, so m2 "0,95" is read from columns 11-14. h
            // "1207   1,40,7" gives D "7   ", h "1,4" and H "0,7".
            const QString m = u"3 18 0,3720,95"_s, h = u"1207   1,40,7"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 14));
            QCOMPARE(QString::fromUtf16(r.head.angle), cutColumns(h, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 4, 7));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.h), cutColumns(h, 8, 10));
        }
        {
            const auto& r = rows[2];
            QCOMPARE(QString::fromUtf16(r.diameter), u"3"_s);
            const QString m = u"4 26 0,6021,823"_s, h = u"1208   1,60,8"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), cutColumns(h, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 4, 7));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.h), cutColumns(h, 8, 10));
        }
        {
            const auto& r = rows[3];
            QCOMPARE(QString::fromUtf16(r.diameter), u"4"_s);
            // "12010,52  1" gives angle "120", D "10,5", h "2  " and a lone H "1" at column 11.
            const QString m = u"5 36 1,3244,382"_s, h = u"12010,52  1"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), cutColumns(h, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 4, 7));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.h), cutColumns(h, 8, 10));
        }
        {
            const auto& r = rows[4];
            QCOMPARE(QString::fromUtf16(r.diameter), u"5"_s);
            // "8 48 2,8459,01" ends m2 "9,01" at column 14. h "12013  2,51,3" gives D "13  ", h
            // "2,5" and H "1,3".
            const QString m = u"8 48 2,8459,01"_s, h = u"12013  2,51,3"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 14));
            QCOMPARE(QString::fromUtf16(r.head.angle), cutColumns(h, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 4, 7));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.h), cutColumns(h, 8, 10));
        }
        {
            const auto& r = rows[5];
            QCOMPARE(QString::fromUtf16(r.diameter), u"6"_s);
            // Below 120 the angle keeps its three columns with a leading pad: " 9011  3  1,5"
            // gives angle " 90", D "11  ", h "3  " and H "1,5". m "1050 3,48912,37" gives lmin
            // "10", lmax "50 ", m1 "3,489" and m2 "12,37".
            const QString m = u"1050 3,48912,37"_s, h = u" 9011  3  1,5"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), cutColumns(h, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 4, 7));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.h), cutColumns(h, 8, 10));
        }
        {
            const auto& r = rows[6];
            QCOMPARE(QString::fromUtf16(r.diameter), u"8"_s);
            // "1450 8,7  22,9" pads m1 to "8,7  " and ends m2 "22,9" at column 14.
            const QString m = u"1450 8,7  22,9"_s, h = u" 9015  4  2"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 14));
            QCOMPARE(QString::fromUtf16(r.head.angle), cutColumns(h, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 4, 7));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.h), cutColumns(h, 8, 10));
        }
        {
            const auto& r = rows[7];
            QCOMPARE(QString::fromUtf16(r.diameter), u"10"_s);
            // h " 7517  4,82,5" gives angle " 75", D "17  ", h "4,8" and H "2,5". m "1675
            // 13,6550,03" gives m1 "13,65" and m2 "50,03".
            const QString m = u"1675 13,6550,03"_s, h = u" 7517  4,82,5"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), cutColumns(h, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 4, 7));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.h), cutColumns(h, 8, 10));
        }
        {
            const auto& r = rows[8];
            QCOMPARE(QString::fromUtf16(r.diameter), u"12"_s);
            // "1810023,7296,52" splits into lmin "18", lmax "100", m1 "23,72" and m2 "96,52". h "
            // 7520  5,63" gives h "5,6" and H "3".
            const QString m = u"1810023,7296,52"_s, h = u" 7520  5,63"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), cutColumns(h, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 4, 7));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.h), cutColumns(h, 8, 10));
        }
        {
            const auto& r = rows[9];
            QCOMPARE(QString::fromUtf16(r.diameter), u"16"_s);
            // h " 6024  7,24" gives angle " 60", D "24  ", h "7,2" and H "4". m2 "171,64" takes
            // columns 11-16.
            const QString m = u"2610054,84171,64"_s, h = u" 6024  7,24"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            QCOMPARE(QString::fromUtf16(r.head.angle), cutColumns(h, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 4, 7));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.h), cutColumns(h, 8, 10));
        }
        {
            const auto& r = rows[10];
            QCOMPARE(QString::fromUtf16(r.diameter), u"20"_s);
            // Diameter 20: "30150100,9396,9" gives m1 "100,9" and m2 "396,9". h " 6030  9  5"
            // gives h "9  " and H "5".
            const QString m = u"30150100,9396,9"_s, h = u" 6030  9  5"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), cutColumns(h, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 4, 7));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.h), cutColumns(h, 8, 10));
        }
        {
            const auto& r = rows[11];
            QCOMPARE(QString::fromUtf16(r.diameter), u"24"_s);
            // "45210206,9792,8" gives lmin "45", lmax "210", m1 "206,9" and m2 "792,8". h " 6036
            // 11 6" gives D "36  ", h "11 " and H "6".
            const QString m = u"45210206,9792,8"_s, h = u" 6036  11 6"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), cutColumns(h, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 4, 7));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.h), cutColumns(h, 8, 10));
        }
        {
            const auto& r = rows[12];
            QCOMPARE(QString::fromUtf16(r.diameter), u"30"_s);
            // "48180335  1067,4" gives m1 "335  " and m2 "1067,4" from columns 11-16. h " 4541  14
            // 7" gives angle " 45", D "41  ", h "14 " and H "7".
            const QString m = u"48180335  1067,4"_s, h = u" 4541  14 7"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            QCOMPARE(QString::fromUtf16(r.head.angle), cutColumns(h, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 4, 7));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.h), cutColumns(h, 8, 10));
        }
        {
            const auto& r = rows[13];
            QCOMPARE(QString::fromUtf16(r.diameter), u"36"_s);
            // The last row of table 2, diameter 36: h " 4549  16 9" gives D "49  ", h "16 " and H
            // "9". m2 "1557,9" fills columns 11-16.
            const QString m = u"58180583,11557,9"_s, h = u" 4549  16 9"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            QCOMPARE(QString::fromUtf16(r.head.angle), cutColumns(h, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 4, 7));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.h), cutColumns(h, 8, 10));
        }
    }
    {
        // Solid table 3 has only 8 rows. D is read from just columns 1-2 and H from 3-6, and the
        // angle and h are empty.
        const auto rows = solidRivetRows(3);
        QCOMPARE(rows.size(), std::size_t(8));
        {
            const auto& r = rows[0];
            QCOMPARE(QString::fromUtf16(r.diameter), u"2"_s);
            // Row 0: h "4 0,8" gives D "4 " and H "0,8". m "3 10 0,1150,287" gives lmin "3 ", lmax
            // "10 ", m1 "0,115" and m2 "0,287".
            const QString m = u"3 10 0,1150,287"_s, h = u"4 0,8"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), QString());
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 1, 2));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 3, 6));
            QCOMPARE(QString::fromUtf16(r.head.h), QString());
        }
        {
            const auto& r = rows[1];
            QCOMPARE(QString::fromUtf16(r.diameter), u"2,5"_s);
            const QString m = u"4 18 0,2350,774"_s, h = u"5 1"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), QString());
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 1, 2));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 3, 6));
            QCOMPARE(QString::fromUtf16(r.head.h), QString());
        }
        {
            const auto& r = rows[2];
            QCOMPARE(QString::fromUtf16(r.diameter), u"3"_s);
            // In "4 38 0,36 2,247", m1 "0,36 " carries the pad and m2 "2,247" fills columns 11-15.
            // h "6 1,2" gives D "6 " and H "1,2".
            const QString m = u"4 38 0,36 2,247"_s, h = u"6 1,2"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), QString());
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 1, 2));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 3, 6));
            QCOMPARE(QString::fromUtf16(r.head.h), QString());
        }
        {
            const auto& r = rows[3];
            QCOMPARE(QString::fromUtf16(r.diameter), u"4"_s);
            const QString m = u"6 50 0,9215,261"_s, h = u"8 1,6"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), QString());
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 1, 2));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 3, 6));
            QCOMPARE(QString::fromUtf16(r.head.h), QString());
        }
        {
            const auto& r = rows[4];
            QCOMPARE(QString::fromUtf16(r.diameter), u"5"_s);
            // "102" has no separator at all: D is "10" from columns 1-2 and H is "2" from column
            // 3.
            const QString m = u"8 50 1,8788,351"_s, h = u"102"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), QString());
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 1, 2));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 3, 6));
            QCOMPARE(QString::fromUtf16(r.head.h), QString());
        }
        {
            const auto& r = rows[5];
            QCOMPARE(QString::fromUtf16(r.diameter), u"6"_s);
            // h "122,5" gives D "12" and H "2,5". In m, "12,264" needs columns 11-16 for m2.
            const QString m = u"8 50 2,94112,264"_s, h = u"122,5"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            QCOMPARE(QString::fromUtf16(r.head.angle), QString());
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 1, 2));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 3, 6));
            QCOMPARE(QString::fromUtf16(r.head.h), QString());
        }
        {
            const auto& r = rows[6];
            QCOMPARE(QString::fromUtf16(r.diameter), u"8"_s);
            // "1050 6,41522,198" gives lmin "10", lmax "50 ", m1 "6,415" and m2 "22,198". h "163"
            // gives D "16" and H "3".
            const QString m = u"1050 6,41522,198"_s, h = u"163"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            QCOMPARE(QString::fromUtf16(r.head.angle), QString());
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 1, 2));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 3, 6));
            QCOMPARE(QString::fromUtf16(r.head.h), QString());
        }
        {
            const auto& r = rows[7];
            QCOMPARE(QString::fromUtf16(r.diameter), u"10"_s);
            const QString m = u"1650 15,0335,99"_s, h = u"204"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), QString());
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 1, 2));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 3, 6));
            QCOMPARE(QString::fromUtf16(r.head.h), QString());
        }
    }
    {
        // Solid table 4 has 14 rows laid out as in table 0: D from columns 1-3 and H from 4-7,
        // with the angle and h empty.
        const auto rows = solidRivetRows(4);
        QCOMPARE(rows.size(), std::size_t(14));
        {
            const auto& r = rows[0];
            QCOMPARE(QString::fromUtf16(r.diameter), u"2"_s);
            // Row 0: h "3,81" gives D "3,8" and H "1". m "4 10 0,1750,323" gives lmin "4 ", lmax
            // "10 ", m1 "0,175" and m2 "0,323".
            const QString m = u"4 10 0,1750,323"_s, h = u"3,81"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), QString());
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 4, 7));
            QCOMPARE(QString::fromUtf16(r.head.h), QString());
        }
        {
            const auto& r = rows[1];
            QCOMPARE(QString::fromUtf16(r.diameter), u"2,5"_s);
            const QString m = u"5 14 0,3390,686"_s, h = u"4,81,2"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), QString());
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 4, 7));
            QCOMPARE(QString::fromUtf16(r.head.h), QString());
        }
        {
            const auto& r = rows[2];
            QCOMPARE(QString::fromUtf16(r.diameter), u"3"_s);
            const QString m = u"5 18 0,5271,248"_s, h = u"5,51,6"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), QString());
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 4, 7));
            QCOMPARE(QString::fromUtf16(r.head.h), QString());
        }
        {
            const auto& r = rows[3];
            QCOMPARE(QString::fromUtf16(r.diameter), u"4"_s);
            const QString m = u"6 32 1,1883,753"_s, h = u"7,52"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), QString());
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 4, 7));
            QCOMPARE(QString::fromUtf16(r.head.h), QString());
        }
        {
            const auto& r = rows[4];
            QCOMPARE(QString::fromUtf16(r.diameter), u"5"_s);
            // "8 60 2,43110,45" gives m1 "2,431" and m2 "10,45" in columns 11-15. h "9,52,5" gives
            // D "9,5" and H "2,5".
            const QString m = u"8 60 2,43110,45"_s, h = u"9,52,5"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), QString());
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 4, 7));
            QCOMPARE(QString::fromUtf16(r.head.h), QString());
        }
        {
            const auto& r = rows[5];
            QCOMPARE(QString::fromUtf16(r.diameter), u"6"_s);
            const QString m = u"1060 4,13515,23"_s, h = u"11 3"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), QString());
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 4, 7));
            QCOMPARE(QString::fromUtf16(r.head.h), QString());
        }
        {
            const auto& r = rows[6];
            QCOMPARE(QString::fromUtf16(r.diameter), u"8"_s);
            // "1460 9,63 27,78" pads m1 to "9,63 ", and m2 "27,78" fills columns 11-15.
            const QString m = u"1460 9,63 27,78"_s, h = u"14 4"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), QString());
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 4, 7));
            QCOMPARE(QString::fromUtf16(r.head.h), QString());
        }
        {
            const auto& r = rows[7];
            QCOMPARE(QString::fromUtf16(r.diameter), u"10"_s);
            const QString m = u"1685 16,4759,01"_s, h = u"16 5"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), QString());
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 4, 7));
            QCOMPARE(QString::fromUtf16(r.head.h), QString());
        }
        {
            const auto& r = rows[8];
            QCOMPARE(QString::fromUtf16(r.diameter), u"12"_s);
            const QString m = u"1890 28,4592,37"_s, h = u"20 6"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), QString());
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 4, 7));
            QCOMPARE(QString::fromUtf16(r.head.h), QString());
        }
        {
            const auto& r = rows[9];
            QCOMPARE(QString::fromUtf16(r.diameter), u"16"_s);
            // "2411063,55199,29" gives lmin "24", lmax "110", m1 "63,55" and m2 "199,29" from
            // columns 11-16. h "25 8" gives D "25 " and H "8".
            const QString m = u"2411063,55199,29"_s, h = u"25 8"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            QCOMPARE(QString::fromUtf16(r.head.angle), QString());
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 4, 7));
            QCOMPARE(QString::fromUtf16(r.head.h), QString());
        }
        {
            const auto& r = rows[10];
            QCOMPARE(QString::fromUtf16(r.diameter), u"20"_s);
            const QString m = u"32150131,7422,7"_s, h = u"32 10"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), QString());
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 4, 7));
            QCOMPARE(QString::fromUtf16(r.head.h), QString());
        }
        {
            const auto& r = rows[11];
            QCOMPARE(QString::fromUtf16(r.diameter), u"24"_s);
            const QString m = u"50180277,3738,9"_s, h = u"40 12"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 15));
            QCOMPARE(QString::fromUtf16(r.head.angle), QString());
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 4, 7));
            QCOMPARE(QString::fromUtf16(r.head.h), QString());
        }
        {
            const auto& r = rows[12];
            QCOMPARE(QString::fromUtf16(r.diameter), u"30"_s);
            const QString m = u"60180527,71193,5"_s, h = u"50 15"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            QCOMPARE(QString::fromUtf16(r.head.angle), QString());
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 4, 7));
            QCOMPARE(QString::fromUtf16(r.head.h), QString());
        }
        {
            const auto& r = rows[13];
            QCOMPARE(QString::fromUtf16(r.diameter), u"36"_s);
            // The last solid row, diameter 36: "60180815,91774,7" gives m1 "815,9" and m2
            // "1774,7". h "60 18" gives D "60 " and H "18".
            const QString m = u"60180815,91774,7"_s, h = u"60 18"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 5));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 6, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            QCOMPARE(QString::fromUtf16(r.head.angle), QString());
            QCOMPARE(QString::fromUtf16(r.head.D), cutColumns(h, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(h, 4, 7));
            QCOMPARE(QString::fromUtf16(r.head.h), QString());
        }
    }
    {
        // Semi-tubular table 0 has 12 rows. The mass fields have fixed columns in every row: lmin
        // 1-2, lmax 3-4, m1 5-10 and m2 11-16. The head cells are numbers read with readColumns: H
        // from 1-4, d1 from 5-7, l from 8-10 and D from 11-13.
        const auto rows = semiTubularRivetRows(0);
        QCOMPARE(rows.size(), std::size_t(12));
        {
            const auto& r = rows[0];
            // Diameters here carry one decimal, as in "1,0", and are compared as text.
            QCOMPARE(QString::fromUtf16(r.diameter), u"1,0"_s);
            // "2 6 0,01500,0390" gives lmin "2 ", lmax "6 ", m1 "0,0150" and m2 "0,0390". Each
            // mass field is six columns wide, trailing zeros included.
            const QString m = u"2 6 0,01500,0390"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 4));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 5, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            // "0,400,61,02,0" splits into H "0,40", d1 "0,6", l "1,0" and D "2,0".
            QVERIFY(std::optional(r.head1.H) == readColumns(u"0,400,61,02,0"_s, 1, 4));
            QVERIFY(std::optional(r.head1.d1) == readColumns(u"0,400,61,02,0"_s, 5, 7));
            QVERIFY(std::optional(r.head1.l) == readColumns(u"0,400,61,02,0"_s, 8, 10));
            QVERIFY(std::optional(r.head1.D) == readColumns(u"0,400,61,02,0"_s, 11, 13));
            // A row without a second head must hold an empty head2. The rows up to 1,6 have none.
            QVERIFY(!r.head2);
        }
        {
            const auto& r = rows[1];
            QCOMPARE(QString::fromUtf16(r.diameter), u"1,2"_s);
            const QString m = u"2 6 0,02000,0560"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 4));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 5, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            QVERIFY(std::optional(r.head1.H) == readColumns(u"0,500,61,02,4"_s, 1, 4));
            QVERIFY(std::optional(r.head1.d1) == readColumns(u"0,500,61,02,4"_s, 5, 7));
            QVERIFY(std::optional(r.head1.l) == readColumns(u"0,500,61,02,4"_s, 8, 10));
            QVERIFY(std::optional(r.head1.D) == readColumns(u"0,500,61,02,4"_s, 11, 13));
            QVERIFY(!r.head2);
        }
        {
            const auto& r = rows[2];
            QCOMPARE(QString::fromUtf16(r.diameter), u"1,6"_s);
            // "3 100,06000,1720" has no pad after lmax: "10" fills columns 3-4 and m1 "0,0600"
            // starts at column 5.
            const QString m = u"3 100,06000,1720"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 4));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 5, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            QVERIFY(std::optional(r.head1.H) == readColumns(u"0,701,01,53,2"_s, 1, 4));
            QVERIFY(std::optional(r.head1.d1) == readColumns(u"0,701,01,53,2"_s, 5, 7));
            QVERIFY(std::optional(r.head1.l) == readColumns(u"0,701,01,53,2"_s, 8, 10));
            QVERIFY(std::optional(r.head1.D) == readColumns(u"0,701,01,53,2"_s, 11, 13));
            QVERIFY(!r.head2);
        }
        {
            const auto& r = rows[3];
            QCOMPARE(QString::fromUtf16(r.diameter), u"2,0"_s);
            const QString m = u"3 100,10000,2730"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 4));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 5, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            QVERIFY(std::optional(r.head1.H) == readColumns(u"0,801,21,54,0"_s, 1, 4));
            QVERIFY(std::optional(r.head1.d1) == readColumns(u"0,801,21,54,0"_s, 5, 7));
            QVERIFY(std::optional(r.head1.l) == readColumns(u"0,801,21,54,0"_s, 8, 10));
            QVERIFY(std::optional(r.head1.D) == readColumns(u"0,801,21,54,0"_s, 11, 13));
            // The second head is first required at 2,0. QVERIFY returns on failure, so the head2->
            // reads below are never reached with an empty head2.
            QVERIFY(r.head2);
            // "0,701,21,54,0" gives H "0,70", d1 "1,2", l "1,5" and D "4,0". It differs from
            // head1's text "0,801,21,54,0" only in H.
            QVERIFY(std::optional(r.head2->H) == readColumns(u"0,701,21,54,0"_s, 1, 4));
            QVERIFY(std::optional(r.head2->d1) == readColumns(u"0,701,21,54,0"_s, 5, 7));
            QVERIFY(std::optional(r.head2->l) == readColumns(u"0,701,21,54,0"_s, 8, 10));
            QVERIFY(std::optional(r.head2->D) == readColumns(u"0,701,21,54,0"_s, 11, 13));
        }
        {
            const auto& r = rows[4];
            QCOMPARE(QString::fromUtf16(r.diameter), u"2,5"_s);
            // "4 200,19100,8070" gives lmin "4 ", lmax "20", m1 "0,1910" and m2 "0,8070".
            const QString m = u"4 200,19100,8070"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 4));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 5, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            QVERIFY(std::optional(r.head1.H) == readColumns(u"1,001,62,55,0"_s, 1, 4));
            QVERIFY(std::optional(r.head1.d1) == readColumns(u"1,001,62,55,0"_s, 5, 7));
            QVERIFY(std::optional(r.head1.l) == readColumns(u"1,001,62,55,0"_s, 8, 10));
            QVERIFY(std::optional(r.head1.D) == readColumns(u"1,001,62,55,0"_s, 11, 13));
            QVERIFY(r.head2);
            // Head2 "0,851,62,55,0" gives H "0,85" against head1's "1,00", with the same d1 "1,6",
            // l "2,5" and D "5,0".
            QVERIFY(std::optional(r.head2->H) == readColumns(u"0,851,62,55,0"_s, 1, 4));
            QVERIFY(std::optional(r.head2->d1) == readColumns(u"0,851,62,55,0"_s, 5, 7));
            QVERIFY(std::optional(r.head2->l) == readColumns(u"0,851,62,55,0"_s, 8, 10));
            QVERIFY(std::optional(r.head2->D) == readColumns(u"0,851,62,55,0"_s, 11, 13));
        }
        {
            const auto& r = rows[5];
            QCOMPARE(QString::fromUtf16(r.diameter), u"3,0"_s);
            const QString m = u"4 400,29402,2920"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 4));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 5, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            QVERIFY(std::optional(r.head1.H) == readColumns(u"1,202,02,56,0"_s, 1, 4));
            QVERIFY(std::optional(r.head1.d1) == readColumns(u"1,202,02,56,0"_s, 5, 7));
            QVERIFY(std::optional(r.head1.l) == readColumns(u"1,202,02,56,0"_s, 8, 10));
            QVERIFY(std::optional(r.head1.D) == readColumns(u"1,202,02,56,0"_s, 11, 13));
            QVERIFY(r.head2);
            QVERIFY(std::optional(r.head2->H) == readColumns(u"1,002,02,56,0"_s, 1, 4));
            QVERIFY(std::optional(r.head2->d1) == readColumns(u"1,002,02,56,0"_s, 5, 7));
            QVERIFY(std::optional(r.head2->l) == readColumns(u"1,002,02,56,0"_s, 8, 10));
            QVERIFY(std::optional(r.head2->D) == readColumns(u"1,002,02,56,0"_s, 11, 13));
        }
        {
            const auto& r = rows[6];
            QCOMPARE(QString::fromUtf16(r.diameter), u"3,5"_s);
            const QString m = u"5 400,48803,1830"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 4));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 5, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            // Head1 "1,402,54,07,0" gives H "1,40", d1 "2,5", l "4,0" and D "7,0". Head2 differs
            // only in H, "1,20".
            QVERIFY(std::optional(r.head1.H) == readColumns(u"1,402,54,07,0"_s, 1, 4));
            QVERIFY(std::optional(r.head1.d1) == readColumns(u"1,402,54,07,0"_s, 5, 7));
            QVERIFY(std::optional(r.head1.l) == readColumns(u"1,402,54,07,0"_s, 8, 10));
            QVERIFY(std::optional(r.head1.D) == readColumns(u"1,402,54,07,0"_s, 11, 13));
            QVERIFY(r.head2);
            QVERIFY(std::optional(r.head2->H) == readColumns(u"1,202,54,07,0"_s, 1, 4));
            QVERIFY(std::optional(r.head2->d1) == readColumns(u"1,202,54,07,0"_s, 5, 7));
            QVERIFY(std::optional(r.head2->l) == readColumns(u"1,202,54,07,0"_s, 8, 10));
            QVERIFY(std::optional(r.head2->D) == readColumns(u"1,202,54,07,0"_s, 11, 13));
        }
        {
            const auto& r = rows[7];
            QCOMPARE(QString::fromUtf16(r.diameter), u"4,0"_s);
            const QString m = u"6 480,71504,8580"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 4));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 5, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            QVERIFY(std::optional(r.head1.H) == readColumns(u"1,602,84,08,0"_s, 1, 4));
            QVERIFY(std::optional(r.head1.d1) == readColumns(u"1,602,84,08,0"_s, 5, 7));
            QVERIFY(std::optional(r.head1.l) == readColumns(u"1,602,84,08,0"_s, 8, 10));
            QVERIFY(std::optional(r.head1.D) == readColumns(u"1,602,84,08,0"_s, 11, 13));
            QVERIFY(r.head2);
            QVERIFY(std::optional(r.head2->H) == readColumns(u"1,402,84,08,0"_s, 1, 4));
            QVERIFY(std::optional(r.head2->d1) == readColumns(u"1,402,84,08,0"_s, 5, 7));
            QVERIFY(std::optional(r.head2->l) == readColumns(u"1,402,84,08,0"_s, 8, 10));
            QVERIFY(std::optional(r.head2->D) == readColumns(u"1,402,84,08,0"_s, 11, 13));
        }
        {
            const auto& r = rows[8];
            QCOMPARE(QString::fromUtf16(r.diameter), u"5,0"_s);
            const QString m = u"7 501,32107,9470"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 4));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 5, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            // "2,003,55,010," gives H "2,00", d1 "3,5" and l "5,0". For D, columns 11-13 hold the
            // three characters "10,", where the text ends.
            QVERIFY(std::optional(r.head1.H) == readColumns(u"2,003,55,010,"_s, 1, 4));
            QVERIFY(std::optional(r.head1.d1) == readColumns(u"2,003,55,010,"_s, 5, 7));
            QVERIFY(std::optional(r.head1.l) == readColumns(u"2,003,55,010,"_s, 8, 10));
            QVERIFY(std::optional(r.head1.D) == readColumns(u"2,003,55,010,"_s, 11, 13));
            QVERIFY(r.head2);
            QVERIFY(std::optional(r.head2->H) == readColumns(u"1,703,55,010,"_s, 1, 4));
            QVERIFY(std::optional(r.head2->d1) == readColumns(u"1,703,55,010,"_s, 5, 7));
            QVERIFY(std::optional(r.head2->l) == readColumns(u"1,703,55,010,"_s, 8, 10));
            QVERIFY(std::optional(r.head2->D) == readColumns(u"1,703,55,010,"_s, 11, 13));
        }
        {
            const auto& r = rows[9];
            QCOMPARE(QString::fromUtf16(r.diameter), u"6,0"_s);
            const QString m = u"7 502,215011,754"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 4));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 5, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            QVERIFY(std::optional(r.head1.H) == readColumns(u"2,504,55,012,"_s, 1, 4));
            QVERIFY(std::optional(r.head1.d1) == readColumns(u"2,504,55,012,"_s, 5, 7));
            QVERIFY(std::optional(r.head1.l) == readColumns(u"2,504,55,012,"_s, 8, 10));
            QVERIFY(std::optional(r.head1.D) == readColumns(u"2,504,55,012,"_s, 11, 13));
            QVERIFY(r.head2);
            QVERIFY(std::optional(r.head2->H) == readColumns(u"2,004,55,012,"_s, 1, 4));
            QVERIFY(std::optional(r.head2->d1) == readColumns(u"2,004,55,012,"_s, 5, 7));
            QVERIFY(std::optional(r.head2->l) == readColumns(u"2,004,55,012,"_s, 8, 10));
            QVERIFY(std::optional(r.head2->D) == readColumns(u"2,004,55,012,"_s, 11, 13));
        }
        {
            const auto& r = rows[10];
            QCOMPARE(QString::fromUtf16(r.diameter), u"8,0"_s);
            // "10505,021020,800" gives lmin "10", lmax "50", m1 "5,0210" and m2 "20,800".
            const QString m = u"10505,021020,800"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 4));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 5, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            QVERIFY(std::optional(r.head1.H) == readColumns(u"3,006,06,016,"_s, 1, 4));
            QVERIFY(std::optional(r.head1.d1) == readColumns(u"3,006,06,016,"_s, 5, 7));
            QVERIFY(std::optional(r.head1.l) == readColumns(u"3,006,06,016,"_s, 8, 10));
            QVERIFY(std::optional(r.head1.D) == readColumns(u"3,006,06,016,"_s, 11, 13));
            // From 8,0 on the second head is absent again, so in this table it spans only the rows
            // 2,0 to 6,0.
            QVERIFY(!r.head2);
        }
        {
            const auto& r = rows[11];
            QCOMPARE(QString::fromUtf16(r.diameter), u"10,0"_s);
            // "165011,62032,590" gives lmin "16", lmax "50", m1 "11,620" and m2 "32,590". Head1
            // "4,008,08,020," gives D "20,".
            const QString m = u"165011,62032,590"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 4));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 5, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            QVERIFY(std::optional(r.head1.H) == readColumns(u"4,008,08,020,"_s, 1, 4));
            QVERIFY(std::optional(r.head1.d1) == readColumns(u"4,008,08,020,"_s, 5, 7));
            QVERIFY(std::optional(r.head1.l) == readColumns(u"4,008,08,020,"_s, 8, 10));
            QVERIFY(std::optional(r.head1.D) == readColumns(u"4,008,08,020,"_s, 11, 13));
            QVERIFY(!r.head2);
        }
    }
    {
        // Semi-tubular table 1 has 13 rows, one more than table 0 because of a 1,4 row. It keeps
        // table 0's column layout.
        const auto rows = semiTubularRivetRows(1);
        QCOMPARE(rows.size(), std::size_t(13));
        {
            const auto& r = rows[0];
            QCOMPARE(QString::fromUtf16(r.diameter), u"1,0"_s);
            const QString m = u"3 6 0,02400,0430"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 4));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 5, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            QVERIFY(std::optional(r.head1.H) == readColumns(u"0,500,61,01,8"_s, 1, 4));
            QVERIFY(std::optional(r.head1.d1) == readColumns(u"0,500,61,01,8"_s, 5, 7));
            QVERIFY(std::optional(r.head1.l) == readColumns(u"0,500,61,01,8"_s, 8, 10));
            QVERIFY(std::optional(r.head1.D) == readColumns(u"0,500,61,01,8"_s, 11, 13));
            QVERIFY(!r.head2);
        }
        {
            const auto& r = rows[1];
            QCOMPARE(QString::fromUtf16(r.diameter), u"1,2"_s);
            const QString m = u"3 6 0,03900,0660"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 4));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 5, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            QVERIFY(std::optional(r.head1.H) == readColumns(u"0,600,61,02,2"_s, 1, 4));
            QVERIFY(std::optional(r.head1.d1) == readColumns(u"0,600,61,02,2"_s, 5, 7));
            QVERIFY(std::optional(r.head1.l) == readColumns(u"0,600,61,02,2"_s, 8, 10));
            QVERIFY(std::optional(r.head1.D) == readColumns(u"0,600,61,02,2"_s, 11, 13));
            QVERIFY(!r.head2);
        }
        {
            const auto& r = rows[2];
            QCOMPARE(QString::fromUtf16(r.diameter), u"1,4"_s);
            // Row 2, diameter 1,4: m "3 6 0,06400,1000" gives m1 "0,0640" and m2 "0,1000". Head1
            // "0,800,81,52,5" gives d1 "0,8" and D "2,5".
            const QString m = u"3 6 0,06400,1000"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 4));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 5, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            QVERIFY(std::optional(r.head1.H) == readColumns(u"0,800,81,52,5"_s, 1, 4));
            QVERIFY(std::optional(r.head1.d1) == readColumns(u"0,800,81,52,5"_s, 5, 7));
            QVERIFY(std::optional(r.head1.l) == readColumns(u"0,800,81,52,5"_s, 8, 10));
            QVERIFY(std::optional(r.head1.D) == readColumns(u"0,800,81,52,5"_s, 11, 13));
            QVERIFY(!r.head2);
        }
        {
            const auto& r = rows[3];
            QCOMPARE(QString::fromUtf16(r.diameter), u"1,6"_s);
            // "3 120,07400,2170" gives lmax "12" from columns 3-4, with m1 "0,0740" directly after
            // it.
            const QString m = u"3 120,07400,2170"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 4));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 5, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            QVERIFY(std::optional(r.head1.H) == readColumns(u"0,801,01,53,0"_s, 1, 4));
            QVERIFY(std::optional(r.head1.d1) == readColumns(u"0,801,01,53,0"_s, 5, 7));
            QVERIFY(std::optional(r.head1.l) == readColumns(u"0,801,01,53,0"_s, 8, 10));
            QVERIFY(std::optional(r.head1.D) == readColumns(u"0,801,01,53,0"_s, 11, 13));
            QVERIFY(!r.head2);
        }
        {
            const auto& r = rows[4];
            QCOMPARE(QString::fromUtf16(r.diameter), u"2,0"_s);
            const QString m = u"3 200,13500,5570"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 4));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 5, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            QVERIFY(std::optional(r.head1.H) == readColumns(u"1,001,21,53,8"_s, 1, 4));
            QVERIFY(std::optional(r.head1.d1) == readColumns(u"1,001,21,53,8"_s, 5, 7));
            QVERIFY(std::optional(r.head1.l) == readColumns(u"1,001,21,53,8"_s, 8, 10));
            QVERIFY(std::optional(r.head1.D) == readColumns(u"1,001,21,53,8"_s, 11, 13));
            // The second head starts at 2,0 here too. Its text "0,601,21,54,0" differs from
            // head1's "1,001,21,53,8" in both H and D.
            QVERIFY(r.head2);
            QVERIFY(std::optional(r.head2->H) == readColumns(u"0,601,21,54,0"_s, 1, 4));
            QVERIFY(std::optional(r.head2->d1) == readColumns(u"0,601,21,54,0"_s, 5, 7));
            QVERIFY(std::optional(r.head2->l) == readColumns(u"0,601,21,54,0"_s, 8, 10));
            QVERIFY(std::optional(r.head2->D) == readColumns(u"0,601,21,54,0"_s, 11, 13));
        }
        {
            const auto& r = rows[5];
            QCOMPARE(QString::fromUtf16(r.diameter), u"2,5"_s);
            // "4 300,25801,2590" gives lmax "30", m1 "0,2580" and m2 "1,2590".
            const QString m = u"4 300,25801,2590"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 4));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 5, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            QVERIFY(std::optional(r.head1.H) == readColumns(u"1,201,62,54,8"_s, 1, 4));
            QVERIFY(std::optional(r.head1.d1) == readColumns(u"1,201,62,54,8"_s, 5, 7));
            QVERIFY(std::optional(r.head1.l) == readColumns(u"1,201,62,54,8"_s, 8, 10));
            QVERIFY(std::optional(r.head1.D) == readColumns(u"1,201,62,54,8"_s, 11, 13));
            QVERIFY(r.head2);
            QVERIFY(std::optional(r.head2->H) == readColumns(u"0,701,62,55,0"_s, 1, 4));
            QVERIFY(std::optional(r.head2->d1) == readColumns(u"0,701,62,55,0"_s, 5, 7));
            QVERIFY(std::optional(r.head2->l) == readColumns(u"0,701,62,55,0"_s, 8, 10));
            QVERIFY(std::optional(r.head2->D) == readColumns(u"0,701,62,55,0"_s, 11, 13));
        }
        {
            const auto& r = rows[6];
            QCOMPARE(QString::fromUtf16(r.diameter), u"3,0"_s);
            const QString m = u"4 400,40502,3850"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 4));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 5, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            QVERIFY(std::optional(r.head1.H) == readColumns(u"1,602,02,55,5"_s, 1, 4));
            QVERIFY(std::optional(r.head1.d1) == readColumns(u"1,602,02,55,5"_s, 5, 7));
            QVERIFY(std::optional(r.head1.l) == readColumns(u"1,602,02,55,5"_s, 8, 10));
            QVERIFY(std::optional(r.head1.D) == readColumns(u"1,602,02,55,5"_s, 11, 13));
            QVERIFY(r.head2);
            QVERIFY(std::optional(r.head2->H) == readColumns(u"0,902,02,56,0"_s, 1, 4));
            QVERIFY(std::optional(r.head2->d1) == readColumns(u"0,902,02,56,0"_s, 5, 7));
            QVERIFY(std::optional(r.head2->l) == readColumns(u"0,902,02,56,0"_s, 8, 10));
            QVERIFY(std::optional(r.head2->D) == readColumns(u"0,902,02,56,0"_s, 11, 13));
        }
        {
            const auto& r = rows[7];
            QCOMPARE(QString::fromUtf16(r.diameter), u"3,5"_s);
            // "5 400,70403,3990" gives lmin "5 ", lmax "40", m1 "0,7040" and m2 "3,3990".
            const QString m = u"5 400,70403,3990"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 4));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 5, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            QVERIFY(std::optional(r.head1.H) == readColumns(u"1,802,54,06,5"_s, 1, 4));
            QVERIFY(std::optional(r.head1.d1) == readColumns(u"1,802,54,06,5"_s, 5, 7));
            QVERIFY(std::optional(r.head1.l) == readColumns(u"1,802,54,06,5"_s, 8, 10));
            QVERIFY(std::optional(r.head1.D) == readColumns(u"1,802,54,06,5"_s, 11, 13));
            QVERIFY(r.head2);
            QVERIFY(std::optional(r.head2->H) == readColumns(u"1,002,54,07,0"_s, 1, 4));
            QVERIFY(std::optional(r.head2->d1) == readColumns(u"1,002,54,07,0"_s, 5, 7));
            QVERIFY(std::optional(r.head2->l) == readColumns(u"1,002,54,07,0"_s, 8, 10));
            QVERIFY(std::optional(r.head2->D) == readColumns(u"1,002,54,07,0"_s, 11, 13));
        }
        {
            const auto& r = rows[8];
            QCOMPARE(QString::fromUtf16(r.diameter), u"4,0"_s);
            const QString m = u"6 400,98004,3320"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 4));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 5, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            QVERIFY(std::optional(r.head1.H) == readColumns(u"2,002,84,07,5"_s, 1, 4));
            QVERIFY(std::optional(r.head1.d1) == readColumns(u"2,002,84,07,5"_s, 5, 7));
            QVERIFY(std::optional(r.head1.l) == readColumns(u"2,002,84,07,5"_s, 8, 10));
            QVERIFY(std::optional(r.head1.D) == readColumns(u"2,002,84,07,5"_s, 11, 13));
            QVERIFY(r.head2);
            QVERIFY(std::optional(r.head2->H) == readColumns(u"1,102,84,08,0"_s, 1, 4));
            QVERIFY(std::optional(r.head2->d1) == readColumns(u"1,102,84,08,0"_s, 5, 7));
            QVERIFY(std::optional(r.head2->l) == readColumns(u"1,102,84,08,0"_s, 8, 10));
            QVERIFY(std::optional(r.head2->D) == readColumns(u"1,102,84,08,0"_s, 11, 13));
        }
        {
            const auto& r = rows[9];
            QCOMPARE(QString::fromUtf16(r.diameter), u"5,0"_s);
            // "7 601,873010,039" gives lmax "60", m1 "1,8730" and m2 "10,039". Head1
            // "2,503,55,09,5" gives D "9,5", while head2 "1,503,55,010," gives D "10,".
            const QString m = u"7 601,873010,039"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 4));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 5, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            QVERIFY(std::optional(r.head1.H) == readColumns(u"2,503,55,09,5"_s, 1, 4));
            QVERIFY(std::optional(r.head1.d1) == readColumns(u"2,503,55,09,5"_s, 5, 7));
            QVERIFY(std::optional(r.head1.l) == readColumns(u"2,503,55,09,5"_s, 8, 10));
            QVERIFY(std::optional(r.head1.D) == readColumns(u"2,503,55,09,5"_s, 11, 13));
            QVERIFY(r.head2);
            QVERIFY(std::optional(r.head2->H) == readColumns(u"1,503,55,010,"_s, 1, 4));
            QVERIFY(std::optional(r.head2->d1) == readColumns(u"1,503,55,010,"_s, 5, 7));
            QVERIFY(std::optional(r.head2->l) == readColumns(u"1,503,55,010,"_s, 8, 10));
            QVERIFY(std::optional(r.head2->D) == readColumns(u"1,503,55,010,"_s, 11, 13));
        }
        {
            const auto& r = rows[10];
            QCOMPARE(QString::fromUtf16(r.diameter), u"6,0"_s);
            const QString m = u"7 602,809014,348"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 4));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 5, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            QVERIFY(std::optional(r.head1.H) == readColumns(u"3,004,55,011,"_s, 1, 4));
            QVERIFY(std::optional(r.head1.d1) == readColumns(u"3,004,55,011,"_s, 5, 7));
            QVERIFY(std::optional(r.head1.l) == readColumns(u"3,004,55,011,"_s, 8, 10));
            QVERIFY(std::optional(r.head1.D) == readColumns(u"3,004,55,011,"_s, 11, 13));
            QVERIFY(r.head2);
            QVERIFY(std::optional(r.head2->H) == readColumns(u"1,804,55,012,"_s, 1, 4));
            QVERIFY(std::optional(r.head2->d1) == readColumns(u"1,804,55,012,"_s, 5, 7));
            QVERIFY(std::optional(r.head2->l) == readColumns(u"1,804,55,012,"_s, 8, 10));
            QVERIFY(std::optional(r.head2->D) == readColumns(u"1,804,55,012,"_s, 11, 13));
        }
        {
            const auto& r = rows[11];
            QCOMPARE(QString::fromUtf16(r.diameter), u"8,0"_s);
            // "11607,060026,000" gives lmin "11", lmax "60", m1 "7,0600" and m2 "26,000".
            const QString m = u"11607,060026,000"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 4));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 5, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            QVERIFY(std::optional(r.head1.H) == readColumns(u"4,006,06,014,"_s, 1, 4));
            QVERIFY(std::optional(r.head1.d1) == readColumns(u"4,006,06,014,"_s, 5, 7));
            QVERIFY(std::optional(r.head1.l) == readColumns(u"4,006,06,014,"_s, 8, 10));
            QVERIFY(std::optional(r.head1.D) == readColumns(u"4,006,06,014,"_s, 11, 13));
            // Unlike table 0, this table still has a second head at 8,0. Its text "2,506,06,016,"
            // gives H "2,50" and D "16,".
            QVERIFY(r.head2);
            QVERIFY(std::optional(r.head2->H) == readColumns(u"2,506,06,016,"_s, 1, 4));
            QVERIFY(std::optional(r.head2->d1) == readColumns(u"2,506,06,016,"_s, 5, 7));
            QVERIFY(std::optional(r.head2->l) == readColumns(u"2,506,06,016,"_s, 8, 10));
            QVERIFY(std::optional(r.head2->D) == readColumns(u"2,506,06,016,"_s, 11, 13));
        }
        {
            const auto& r = rows[12];
            QCOMPARE(QString::fromUtf16(r.diameter), u"10,0"_s);
            const QString m = u"166012,98039,510"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 4));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 5, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            QVERIFY(std::optional(r.head1.H) == readColumns(u"5,008,08,016,"_s, 1, 4));
            QVERIFY(std::optional(r.head1.d1) == readColumns(u"5,008,08,016,"_s, 5, 7));
            QVERIFY(std::optional(r.head1.l) == readColumns(u"5,008,08,016,"_s, 8, 10));
            QVERIFY(std::optional(r.head1.D) == readColumns(u"5,008,08,016,"_s, 11, 13));
            // At 10,0 head2 is absent. Head1 "5,008,08,016," gives H "5,00", d1 "8,0", l "8,0" and
            // D "16,".
            QVERIFY(!r.head2);
        }
    }
    {
        // Semi-tubular table 2 has 13 rows on table 0's layout, except that head1's D takes four
        // columns, 11-14, in the rows from 6,0 to 10,0.
        const auto rows = semiTubularRivetRows(2);
        QCOMPARE(rows.size(), std::size_t(13));
        {
            const auto& r = rows[0];
            QCOMPARE(QString::fromUtf16(r.diameter), u"1,0"_s);
            // "3 8 0,02200,0530" gives lmin "3 ", lmax "8 ", m1 "0,0220" and m2 "0,0530".
            const QString m = u"3 8 0,02200,0530"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 4));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 5, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            QVERIFY(std::optional(r.head1.H) == readColumns(u"0,500,61,01,9"_s, 1, 4));
            QVERIFY(std::optional(r.head1.d1) == readColumns(u"0,500,61,01,9"_s, 5, 7));
            QVERIFY(std::optional(r.head1.l) == readColumns(u"0,500,61,01,9"_s, 8, 10));
            QVERIFY(std::optional(r.head1.D) == readColumns(u"0,500,61,01,9"_s, 11, 13));
            QVERIFY(!r.head2);
        }
        {
            const auto& r = rows[1];
            QCOMPARE(QString::fromUtf16(r.diameter), u"1,2"_s);
            const QString m = u"3 8 0,03600,0800"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 4));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 5, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            QVERIFY(std::optional(r.head1.H) == readColumns(u"0,600,61,02,3"_s, 1, 4));
            QVERIFY(std::optional(r.head1.d1) == readColumns(u"0,600,61,02,3"_s, 5, 7));
            QVERIFY(std::optional(r.head1.l) == readColumns(u"0,600,61,02,3"_s, 8, 10));
            QVERIFY(std::optional(r.head1.D) == readColumns(u"0,600,61,02,3"_s, 11, 13));
            QVERIFY(!r.head2);
        }
        {
            const auto& r = rows[2];
            QCOMPARE(QString::fromUtf16(r.diameter), u"1,4"_s);
            // "3 9 0,04200,1140" gives lmax "9 ". Head1 "0,700,81,52,7" gives H "0,70" and D
            // "2,7".
            const QString m = u"3 9 0,04200,1140"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 4));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 5, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            QVERIFY(std::optional(r.head1.H) == readColumns(u"0,700,81,52,7"_s, 1, 4));
            QVERIFY(std::optional(r.head1.d1) == readColumns(u"0,700,81,52,7"_s, 5, 7));
            QVERIFY(std::optional(r.head1.l) == readColumns(u"0,700,81,52,7"_s, 8, 10));
            QVERIFY(std::optional(r.head1.D) == readColumns(u"0,700,81,52,7"_s, 11, 13));
            QVERIFY(!r.head2);
        }
        {
            const auto& r = rows[3];
            QCOMPARE(QString::fromUtf16(r.diameter), u"1,6"_s);
            const QString m = u"3 100,05900,1710"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 4));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 5, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            QVERIFY(std::optional(r.head1.H) == readColumns(u"0,701,01,52,9"_s, 1, 4));
            QVERIFY(std::optional(r.head1.d1) == readColumns(u"0,701,01,52,9"_s, 5, 7));
            QVERIFY(std::optional(r.head1.l) == readColumns(u"0,701,01,52,9"_s, 8, 10));
            QVERIFY(std::optional(r.head1.D) == readColumns(u"0,701,01,52,9"_s, 11, 13));
            QVERIFY(!r.head2);
        }
        {
            const auto& r = rows[4];
            QCOMPARE(QString::fromUtf16(r.diameter), u"2,0"_s);
            // "4 160,13900,4350" gives lmax "16" and m1 "0,1390". This row is the first with a
            // second head.
            const QString m = u"4 160,13900,4350"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 4));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 5, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            QVERIFY(std::optional(r.head1.H) == readColumns(u"1,001,21,53,9"_s, 1, 4));
            QVERIFY(std::optional(r.head1.d1) == readColumns(u"1,001,21,53,9"_s, 5, 7));
            QVERIFY(std::optional(r.head1.l) == readColumns(u"1,001,21,53,9"_s, 8, 10));
            QVERIFY(std::optional(r.head1.D) == readColumns(u"1,001,21,53,9"_s, 11, 13));
            QVERIFY(r.head2);
            QVERIFY(std::optional(r.head2->H) == readColumns(u"0,601,21,54,0"_s, 1, 4));
            QVERIFY(std::optional(r.head2->d1) == readColumns(u"0,601,21,54,0"_s, 5, 7));
            QVERIFY(std::optional(r.head2->l) == readColumns(u"0,601,21,54,0"_s, 8, 10));
            QVERIFY(std::optional(r.head2->D) == readColumns(u"0,601,21,54,0"_s, 11, 13));
        }
        {
            const auto& r = rows[5];
            QCOMPARE(QString::fromUtf16(r.diameter), u"2,5"_s);
            // "5 200,23300,8100" gives lmin "5 ", lmax "20", m1 "0,2330" and m2 "0,8100".
            const QString m = u"5 200,23300,8100"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 4));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 5, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            QVERIFY(std::optional(r.head1.H) == readColumns(u"1,101,62,54,5"_s, 1, 4));
            QVERIFY(std::optional(r.head1.d1) == readColumns(u"1,101,62,54,5"_s, 5, 7));
            QVERIFY(std::optional(r.head1.l) == readColumns(u"1,101,62,54,5"_s, 8, 10));
            QVERIFY(std::optional(r.head1.D) == readColumns(u"1,101,62,54,5"_s, 11, 13));
            QVERIFY(r.head2);
            QVERIFY(std::optional(r.head2->H) == readColumns(u"0,751,62,55,0"_s, 1, 4));
            QVERIFY(std::optional(r.head2->d1) == readColumns(u"0,751,62,55,0"_s, 5, 7));
            QVERIFY(std::optional(r.head2->l) == readColumns(u"0,751,62,55,0"_s, 8, 10));
            QVERIFY(std::optional(r.head2->D) == readColumns(u"0,751,62,55,0"_s, 11, 13));
        }
        {
            const auto& r = rows[6];
            QCOMPARE(QString::fromUtf16(r.diameter), u"3,0"_s);
            const QString m = u"5 400,33602,2790"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 4));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 5, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            QVERIFY(std::optional(r.head1.H) == readColumns(u"1,202,02,55,2"_s, 1, 4));
            QVERIFY(std::optional(r.head1.d1) == readColumns(u"1,202,02,55,2"_s, 5, 7));
            QVERIFY(std::optional(r.head1.l) == readColumns(u"1,202,02,55,2"_s, 8, 10));
            QVERIFY(std::optional(r.head1.D) == readColumns(u"1,202,02,55,2"_s, 11, 13));
            QVERIFY(r.head2);
            QVERIFY(std::optional(r.head2->H) == readColumns(u"0,902,02,56,0"_s, 1, 4));
            QVERIFY(std::optional(r.head2->d1) == readColumns(u"0,902,02,56,0"_s, 5, 7));
            QVERIFY(std::optional(r.head2->l) == readColumns(u"0,902,02,56,0"_s, 8, 10));
            QVERIFY(std::optional(r.head2->D) == readColumns(u"0,902,02,56,0"_s, 11, 13));
        }
        {
            const auto& r = rows[7];
            QCOMPARE(QString::fromUtf16(r.diameter), u"3,5"_s);
            // "6 400,55003,1680" gives m1 "0,5500" and m2 "3,1680". Head1 "1,402,54,06,1" differs
            // from head2 "1,002,54,07,0" in H and D.
            const QString m = u"6 400,55003,1680"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 4));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 5, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            QVERIFY(std::optional(r.head1.H) == readColumns(u"1,402,54,06,1"_s, 1, 4));
            QVERIFY(std::optional(r.head1.d1) == readColumns(u"1,402,54,06,1"_s, 5, 7));
            QVERIFY(std::optional(r.head1.l) == readColumns(u"1,402,54,06,1"_s, 8, 10));
            QVERIFY(std::optional(r.head1.D) == readColumns(u"1,402,54,06,1"_s, 11, 13));
            QVERIFY(r.head2);
            QVERIFY(std::optional(r.head2->H) == readColumns(u"1,002,54,07,0"_s, 1, 4));
            QVERIFY(std::optional(r.head2->d1) == readColumns(u"1,002,54,07,0"_s, 5, 7));
            QVERIFY(std::optional(r.head2->l) == readColumns(u"1,002,54,07,0"_s, 8, 10));
            QVERIFY(std::optional(r.head2->D) == readColumns(u"1,002,54,07,0"_s, 11, 13));
        }
        {
            const auto& r = rows[8];
            QCOMPARE(QString::fromUtf16(r.diameter), u"4,0"_s);
            const QString m = u"7 500,78805,0290"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 4));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 5, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            QVERIFY(std::optional(r.head1.H) == readColumns(u"1,602,84,07,0"_s, 1, 4));
            QVERIFY(std::optional(r.head1.d1) == readColumns(u"1,602,84,07,0"_s, 5, 7));
            QVERIFY(std::optional(r.head1.l) == readColumns(u"1,602,84,07,0"_s, 8, 10));
            QVERIFY(std::optional(r.head1.D) == readColumns(u"1,602,84,07,0"_s, 11, 13));
            QVERIFY(r.head2);
            QVERIFY(std::optional(r.head2->H) == readColumns(u"1,202,84,08,0"_s, 1, 4));
            QVERIFY(std::optional(r.head2->d1) == readColumns(u"1,202,84,08,0"_s, 5, 7));
            QVERIFY(std::optional(r.head2->l) == readColumns(u"1,202,84,08,0"_s, 8, 10));
            QVERIFY(std::optional(r.head2->D) == readColumns(u"1,202,84,08,0"_s, 11, 13));
        }
        {
            const auto& r = rows[9];
            QCOMPARE(QString::fromUtf16(r.diameter), u"5,0"_s);
            // "8 601,43009,3980" gives m1 "1,4300" and m2 "9,3980". Head1 "2,003,55,08,8" gives D
            // "8,8", and head2 gives D "10,".
            const QString m = u"8 601,43009,3980"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 4));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 5, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            QVERIFY(std::optional(r.head1.H) == readColumns(u"2,003,55,08,8"_s, 1, 4));
            QVERIFY(std::optional(r.head1.d1) == readColumns(u"2,003,55,08,8"_s, 5, 7));
            QVERIFY(std::optional(r.head1.l) == readColumns(u"2,003,55,08,8"_s, 8, 10));
            QVERIFY(std::optional(r.head1.D) == readColumns(u"2,003,55,08,8"_s, 11, 13));
            QVERIFY(r.head2);
            QVERIFY(std::optional(r.head2->H) == readColumns(u"1,503,55,010,"_s, 1, 4));
            QVERIFY(std::optional(r.head2->d1) == readColumns(u"1,503,55,010,"_s, 5, 7));
            QVERIFY(std::optional(r.head2->l) == readColumns(u"1,503,55,010,"_s, 8, 10));
            QVERIFY(std::optional(r.head2->D) == readColumns(u"1,503,55,010,"_s, 11, 13));
        }
        {
            const auto& r = rows[10];
            QCOMPARE(QString::fromUtf16(r.diameter), u"6,0"_s);
            const QString m = u"10602,553013,429"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 4));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 5, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            // "2,404,55,010,3" is one character longer than the head texts in the rows above it,
            // so D is read from columns 11-14 as "10,3". Head2's text "1,804,55,012," keeps the
            // three-column range and gives "12,".
            QVERIFY(std::optional(r.head1.H) == readColumns(u"2,404,55,010,3"_s, 1, 4));
            QVERIFY(std::optional(r.head1.d1) == readColumns(u"2,404,55,010,3"_s, 5, 7));
            QVERIFY(std::optional(r.head1.l) == readColumns(u"2,404,55,010,3"_s, 8, 10));
            QVERIFY(std::optional(r.head1.D) == readColumns(u"2,404,55,010,3"_s, 11, 14));
            QVERIFY(r.head2);
            QVERIFY(std::optional(r.head2->H) == readColumns(u"1,804,55,012,"_s, 1, 4));
            QVERIFY(std::optional(r.head2->d1) == readColumns(u"1,804,55,012,"_s, 5, 7));
            QVERIFY(std::optional(r.head2->l) == readColumns(u"1,804,55,012,"_s, 8, 10));
            QVERIFY(std::optional(r.head2->D) == readColumns(u"1,804,55,012,"_s, 11, 13));
        }
        {
            const auto& r = rows[11];
            QCOMPARE(QString::fromUtf16(r.diameter), u"8,0"_s);
            // "10604,914024,784" gives lmin "10", lmax "60", m1 "4,9140" and m2 "24,784".
            const QString m = u"10604,914024,784"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 4));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 5, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            // "3,206,06,013,9" gives H "3,20", d1 "6,0", l "6,0" and a four-column D "13,9". There
            // is no second head at 8,0.
            QVERIFY(std::optional(r.head1.H) == readColumns(u"3,206,06,013,9"_s, 1, 4));
            QVERIFY(std::optional(r.head1.d1) == readColumns(u"3,206,06,013,9"_s, 5, 7));
            QVERIFY(std::optional(r.head1.l) == readColumns(u"3,206,06,013,9"_s, 8, 10));
            QVERIFY(std::optional(r.head1.D) == readColumns(u"3,206,06,013,9"_s, 11, 14));
            QVERIFY(!r.head2);
        }
        {
            const auto& r = rows[12];
            QCOMPARE(QString::fromUtf16(r.diameter), u"10,0"_s);
            const QString m = u"156511,52841,984"_s;
            QVERIFY(std::optional(r.mass.lmin) == readColumns(m, 1, 2));
            QVERIFY(std::optional(r.mass.lmax) == readColumns(m, 3, 4));
            QVERIFY(std::optional(r.mass.m1) == readColumns(m, 5, 10));
            QVERIFY(std::optional(r.mass.m2) == readColumns(m, 11, 16));
            // The last semi-tubular row: "4,808,08,017,0" gives H "4,80", d1 "8,0", l "8,0" and D
            // "17,0" from columns 11-14. m "156511,52841,984" gives lmin "15" and lmax "65".
            QVERIFY(std::optional(r.head1.H) == readColumns(u"4,808,08,017,0"_s, 1, 4));
            QVERIFY(std::optional(r.head1.d1) == readColumns(u"4,808,08,017,0"_s, 5, 7));
            QVERIFY(std::optional(r.head1.l) == readColumns(u"4,808,08,017,0"_s, 8, 10));
            QVERIFY(std::optional(r.head1.D) == readColumns(u"4,808,08,017,0"_s, 11, 14));
            QVERIFY(!r.head2);
        }
    }
    {
        // Tubular table 0 has 16 rows with a length range instead of a mass row: lmin from columns
        // 1-3 and lmax from 4-5. The head's D is a number read from columns 1-3, and its H is text
        // taken from 4-6.
        const auto rows = tubularRivetRows(0);
        QCOMPARE(rows.size(), std::size_t(16));
        {
            const auto& r = rows[0];
            QCOMPARE(QString::fromUtf16(r.diameter), u"1,0"_s);
            // "2  6 " gives lmin "2  " and lmax "6 ". The trailing pad keeps a one-digit lmax in
            // its two columns.
            QVERIFY(std::optional(r.range.lmin) == readColumns(u"2  6 "_s, 1, 3));
            QVERIFY(std::optional(r.range.lmax) == readColumns(u"2  6 "_s, 4, 5));
            // "2,00,3" gives D "2,0" and H "0,3".
            QVERIFY(std::optional(r.head.D) == readColumns(u"2,00,3"_s, 1, 3));
            // H is held as text, so it is checked twice: its characters against the cut columns,
            // then its number, through parseTableNumber, against readColumns of the same columns.
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(u"2,00,3"_s, 4, 6));
            QVERIFY(parseTableNumber(QString::fromUtf16(r.head.H)) == readColumns(u"2,00,3"_s, 4, 6));
            QVERIFY(!r.head2);
        }
        {
            const auto& r = rows[1];
            QCOMPARE(QString::fromUtf16(r.diameter), u"1,2"_s);
            QVERIFY(std::optional(r.range.lmin) == readColumns(u"2  6 "_s, 1, 3));
            QVERIFY(std::optional(r.range.lmax) == readColumns(u"2  6 "_s, 4, 5));
            QVERIFY(std::optional(r.head.D) == readColumns(u"2,00,3"_s, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(u"2,00,3"_s, 4, 6));
            QVERIFY(parseTableNumber(QString::fromUtf16(r.head.H)) == readColumns(u"2,00,3"_s, 4, 6));
            QVERIFY(!r.head2);
        }
        {
            const auto& r = rows[2];
            QCOMPARE(QString::fromUtf16(r.diameter), u"1,6"_s);
            QVERIFY(std::optional(r.range.lmin) == readColumns(u"2  8 "_s, 1, 3));
            QVERIFY(std::optional(r.range.lmax) == readColumns(u"2  8 "_s, 4, 5));
            QVERIFY(std::optional(r.head.D) == readColumns(u"2,90,4"_s, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(u"2,90,4"_s, 4, 6));
            QVERIFY(parseTableNumber(QString::fromUtf16(r.head.H)) == readColumns(u"2,90,4"_s, 4, 6));
            QVERIFY(!r.head2);
        }
        {
            const auto& r = rows[3];
            QCOMPARE(QString::fromUtf16(r.diameter), u"1,8"_s);
            // This table has a 1,8 row that tubular table 2 lacks. Here "3,30,4" gives D "3,3" and
            // H "0,4".
            QVERIFY(std::optional(r.range.lmin) == readColumns(u"2  8 "_s, 1, 3));
            QVERIFY(std::optional(r.range.lmax) == readColumns(u"2  8 "_s, 4, 5));
            QVERIFY(std::optional(r.head.D) == readColumns(u"3,30,4"_s, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(u"3,30,4"_s, 4, 6));
            QVERIFY(parseTableNumber(QString::fromUtf16(r.head.H)) == readColumns(u"3,30,4"_s, 4, 6));
            QVERIFY(!r.head2);
        }
        {
            const auto& r = rows[4];
            QCOMPARE(QString::fromUtf16(r.diameter), u"2,0"_s);
            // "2  16" gives lmax "16", which fills both of its columns.
            QVERIFY(std::optional(r.range.lmin) == readColumns(u"2  16"_s, 1, 3));
            QVERIFY(std::optional(r.range.lmax) == readColumns(u"2  16"_s, 4, 5));
            QVERIFY(std::optional(r.head.D) == readColumns(u"3,50,5"_s, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(u"3,50,5"_s, 4, 6));
            QVERIFY(parseTableNumber(QString::fromUtf16(r.head.H)) == readColumns(u"3,50,5"_s, 4, 6));
            QVERIFY(!r.head2);
        }
        {
            const auto& r = rows[5];
            QCOMPARE(QString::fromUtf16(r.diameter), u"2,5"_s);
            QVERIFY(std::optional(r.range.lmin) == readColumns(u"3  20"_s, 1, 3));
            QVERIFY(std::optional(r.range.lmax) == readColumns(u"3  20"_s, 4, 5));
            QVERIFY(std::optional(r.head.D) == readColumns(u"4,00,5"_s, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(u"4,00,5"_s, 4, 6));
            QVERIFY(parseTableNumber(QString::fromUtf16(r.head.H)) == readColumns(u"4,00,5"_s, 4, 6));
            QVERIFY(!r.head2);
        }
        {
            const auto& r = rows[6];
            QCOMPARE(QString::fromUtf16(r.diameter), u"3,0"_s);
            QVERIFY(std::optional(r.range.lmin) == readColumns(u"3  28"_s, 1, 3));
            QVERIFY(std::optional(r.range.lmax) == readColumns(u"3  28"_s, 4, 5));
            QVERIFY(std::optional(r.head.D) == readColumns(u"5,00,7"_s, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(u"5,00,7"_s, 4, 6));
            QVERIFY(parseTableNumber(QString::fromUtf16(r.head.H)) == readColumns(u"5,00,7"_s, 4, 6));
            QVERIFY(!r.head2);
        }
        {
            const auto& r = rows[7];
            QCOMPARE(QString::fromUtf16(r.diameter), u"4,0"_s);
            QVERIFY(std::optional(r.range.lmin) == readColumns(u"3  36"_s, 1, 3));
            QVERIFY(std::optional(r.range.lmax) == readColumns(u"3  36"_s, 4, 5));
            QVERIFY(std::optional(r.head.D) == readColumns(u"6,20,8"_s, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(u"6,20,8"_s, 4, 6));
            QVERIFY(parseTableNumber(QString::fromUtf16(r.head.H)) == readColumns(u"6,20,8"_s, 4, 6));
            QVERIFY(!r.head2);
        }
        {
            const auto& r = rows[8];
            QCOMPARE(QString::fromUtf16(r.diameter), u"5,0"_s);
            QVERIFY(std::optional(r.range.lmin) == readColumns(u"3  45"_s, 1, 3));
            QVERIFY(std::optional(r.range.lmax) == readColumns(u"3  45"_s, 4, 5));
            QVERIFY(std::optional(r.head.D) == readColumns(u"7,50,9"_s, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(u"7,50,9"_s, 4, 6));
            QVERIFY(parseTableNumber(QString::fromUtf16(r.head.H)) == readColumns(u"7,50,9"_s, 4, 6));
            QVERIFY(!r.head2);
        }
        {
            const auto& r = rows[9];
            QCOMPARE(QString::fromUtf16(r.diameter), u"6,0"_s);
            QVERIFY(std::optional(r.range.lmin) == readColumns(u"4  55"_s, 1, 3));
            QVERIFY(std::optional(r.range.lmax) == readColumns(u"4  55"_s, 4, 5));
            // "10,1,0" gives D "10," and H "1,0". This is the first row whose D has two integer
            // digits.
            QVERIFY(std::optional(r.head.D) == readColumns(u"10,1,0"_s, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(u"10,1,0"_s, 4, 6));
            QVERIFY(parseTableNumber(QString::fromUtf16(r.head.H)) == readColumns(u"10,1,0"_s, 4, 6));
            QVERIFY(!r.head2);
        }
        {
            const auto& r = rows[10];
            QCOMPARE(QString::fromUtf16(r.diameter), u"8,0"_s);
            QVERIFY(std::optional(r.range.lmin) == readColumns(u"6  70"_s, 1, 3));
            QVERIFY(std::optional(r.range.lmax) == readColumns(u"6  70"_s, 4, 5));
            QVERIFY(std::optional(r.head.D) == readColumns(u"13,1,2"_s, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(u"13,1,2"_s, 4, 6));
            QVERIFY(parseTableNumber(QString::fromUtf16(r.head.H)) == readColumns(u"13,1,2"_s, 4, 6));
            QVERIFY(!r.head2);
        }
        {
            const auto& r = rows[11];
            QCOMPARE(QString::fromUtf16(r.diameter), u"10,0"_s);
            // "10 70" gives lmin "10 " and lmax "70".
            QVERIFY(std::optional(r.range.lmin) == readColumns(u"10 70"_s, 1, 3));
            QVERIFY(std::optional(r.range.lmax) == readColumns(u"10 70"_s, 4, 5));
            QVERIFY(std::optional(r.head.D) == readColumns(u"15,1,5"_s, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(u"15,1,5"_s, 4, 6));
            QVERIFY(parseTableNumber(QString::fromUtf16(r.head.H)) == readColumns(u"15,1,5"_s, 4, 6));
            QVERIFY(!r.head2);
        }
        {
            const auto& r = rows[12];
            QCOMPARE(QString::fromUtf16(r.diameter), u"12,0"_s);
            QVERIFY(std::optional(r.range.lmin) == readColumns(u"12 70"_s, 1, 3));
            QVERIFY(std::optional(r.range.lmax) == readColumns(u"12 70"_s, 4, 5));
            QVERIFY(std::optional(r.head.D) == readColumns(u"17,1,5"_s, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(u"17,1,5"_s, 4, 6));
            QVERIFY(parseTableNumber(QString::fromUtf16(r.head.H)) == readColumns(u"17,1,5"_s, 4, 6));
            QVERIFY(!r.head2);
        }
        {
            const auto& r = rows[13];
            QCOMPARE(QString::fromUtf16(r.diameter), u"14,0"_s);
            // At 14,0, lmin rises to "22" in "22 70", and the head "20,2,0" gives D "20," and H
            // "2,0".
            QVERIFY(std::optional(r.range.lmin) == readColumns(u"22 70"_s, 1, 3));
            QVERIFY(std::optional(r.range.lmax) == readColumns(u"22 70"_s, 4, 5));
            QVERIFY(std::optional(r.head.D) == readColumns(u"20,2,0"_s, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(u"20,2,0"_s, 4, 6));
            QVERIFY(parseTableNumber(QString::fromUtf16(r.head.H)) == readColumns(u"20,2,0"_s, 4, 6));
            QVERIFY(!r.head2);
        }
        {
            const auto& r = rows[14];
            QCOMPARE(QString::fromUtf16(r.diameter), u"16,0"_s);
            QVERIFY(std::optional(r.range.lmin) == readColumns(u"24 70"_s, 1, 3));
            QVERIFY(std::optional(r.range.lmax) == readColumns(u"24 70"_s, 4, 5));
            QVERIFY(std::optional(r.head.D) == readColumns(u"22,2,5"_s, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(u"22,2,5"_s, 4, 6));
            QVERIFY(parseTableNumber(QString::fromUtf16(r.head.H)) == readColumns(u"22,2,5"_s, 4, 6));
            QVERIFY(!r.head2);
        }
        {
            const auto& r = rows[15];
            QCOMPARE(QString::fromUtf16(r.diameter), u"20,0"_s);
            QVERIFY(std::optional(r.range.lmin) == readColumns(u"26 70"_s, 1, 3));
            QVERIFY(std::optional(r.range.lmax) == readColumns(u"26 70"_s, 4, 5));
            // The last row of tubular table 0: "26 70" gives lmin "26 " and lmax "70", and
            // "26,2,5" gives D "26," and H "2,5".
            QVERIFY(std::optional(r.head.D) == readColumns(u"26,2,5"_s, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(u"26,2,5"_s, 4, 6));
            QVERIFY(parseTableNumber(QString::fromUtf16(r.head.H)) == readColumns(u"26,2,5"_s, 4, 6));
            QVERIFY(!r.head2);
        }
    }
    {
        // Tubular table 1 has 13 rows in which only the range and D are checked. D is matched
        // against parseTableNumber of a literal text, not a column cut, and no H is compared.
        const auto rows = tubularRivetRows(1);
        QCOMPARE(rows.size(), std::size_t(13));
        {
            const auto& r = rows[0];
            QCOMPARE(QString::fromUtf16(r.diameter), u"1,0"_s);
            QVERIFY(std::optional(r.range.lmin) == readColumns(u"2  6 "_s, 1, 3));
            QVERIFY(std::optional(r.range.lmax) == readColumns(u"2  6 "_s, 4, 5));
            // parseTableNumber returns an optional, since other tests call value_or on it. An
            // empty result never equals the filled wrapper, so a text that does not parse fails
            // the check.
            QVERIFY(std::optional(r.head.D) == parseTableNumber(u"2,0"_s));
            QVERIFY(!r.head2);
        }
        {
            const auto& r = rows[1];
            QCOMPARE(QString::fromUtf16(r.diameter), u"1,2"_s);
            QVERIFY(std::optional(r.range.lmin) == readColumns(u"2  6 "_s, 1, 3));
            QVERIFY(std::optional(r.range.lmax) == readColumns(u"2  6 "_s, 4, 5));
            QVERIFY(std::optional(r.head.D) == parseTableNumber(u"2,2"_s));
            QVERIFY(!r.head2);
        }
        {
            const auto& r = rows[2];
            QCOMPARE(QString::fromUtf16(r.diameter), u"1,4"_s);
            QVERIFY(std::optional(r.range.lmin) == readColumns(u"2  6 "_s, 1, 3));
            QVERIFY(std::optional(r.range.lmax) == readColumns(u"2  6 "_s, 4, 5));
            QVERIFY(std::optional(r.head.D) == parseTableNumber(u"2,5"_s));
            QVERIFY(!r.head2);
        }
        {
            const auto& r = rows[3];
            QCOMPARE(QString::fromUtf16(r.diameter), u"1,6"_s);
            QVERIFY(std::optional(r.range.lmin) == readColumns(u"2  8 "_s, 1, 3));
            QVERIFY(std::optional(r.range.lmax) == readColumns(u"2  8 "_s, 4, 5));
            QVERIFY(std::optional(r.head.D) == parseTableNumber(u"2,9"_s));
            QVERIFY(!r.head2);
        }
        {
            const auto& r = rows[4];
            QCOMPARE(QString::fromUtf16(r.diameter), u"1,8"_s);
            QVERIFY(std::optional(r.range.lmin) == readColumns(u"2  8 "_s, 1, 3));
            QVERIFY(std::optional(r.range.lmax) == readColumns(u"2  8 "_s, 4, 5));
            QVERIFY(std::optional(r.head.D) == parseTableNumber(u"3,3"_s));
            QVERIFY(!r.head2);
        }
        {
            const auto& r = rows[5];
            QCOMPARE(QString::fromUtf16(r.diameter), u"2,0"_s);
            QVERIFY(std::optional(r.range.lmin) == readColumns(u"2  16"_s, 1, 3));
            QVERIFY(std::optional(r.range.lmax) == readColumns(u"2  16"_s, 4, 5));
            QVERIFY(std::optional(r.head.D) == parseTableNumber(u"3,5"_s));
            QVERIFY(!r.head2);
        }
        {
            const auto& r = rows[6];
            QCOMPARE(QString::fromUtf16(r.diameter), u"2,5"_s);
            QVERIFY(std::optional(r.range.lmin) == readColumns(u"2  20"_s, 1, 3));
            QVERIFY(std::optional(r.range.lmax) == readColumns(u"2  20"_s, 4, 5));
            QVERIFY(std::optional(r.head.D) == parseTableNumber(u"4,0"_s));
            QVERIFY(!r.head2);
        }
        {
            const auto& r = rows[7];
            QCOMPARE(QString::fromUtf16(r.diameter), u"3,0"_s);
            // "2,528" gives a fractional lmin "2,5" from columns 1-3 and lmax "28" from columns
            // 4-5.
            QVERIFY(std::optional(r.range.lmin) == readColumns(u"2,528"_s, 1, 3));
            QVERIFY(std::optional(r.range.lmax) == readColumns(u"2,528"_s, 4, 5));
            QVERIFY(std::optional(r.head.D) == parseTableNumber(u"5,0"_s));
            QVERIFY(!r.head2);
        }
        {
            const auto& r = rows[8];
            QCOMPARE(QString::fromUtf16(r.diameter), u"4,0"_s);
            QVERIFY(std::optional(r.range.lmin) == readColumns(u"2,536"_s, 1, 3));
            QVERIFY(std::optional(r.range.lmax) == readColumns(u"2,536"_s, 4, 5));
            QVERIFY(std::optional(r.head.D) == parseTableNumber(u"6,2"_s));
            QVERIFY(!r.head2);
        }
        {
            const auto& r = rows[9];
            QCOMPARE(QString::fromUtf16(r.diameter), u"5,0"_s);
            QVERIFY(std::optional(r.range.lmin) == readColumns(u"3  45"_s, 1, 3));
            QVERIFY(std::optional(r.range.lmax) == readColumns(u"3  45"_s, 4, 5));
            QVERIFY(std::optional(r.head.D) == parseTableNumber(u"8,0"_s));
            QVERIFY(!r.head2);
        }
        {
            const auto& r = rows[10];
            QCOMPARE(QString::fromUtf16(r.diameter), u"6,0"_s);
            QVERIFY(std::optional(r.range.lmin) == readColumns(u"4  60"_s, 1, 3));
            QVERIFY(std::optional(r.range.lmax) == readColumns(u"4  60"_s, 4, 5));
            // D is compared with the parse of the three-character text "10,", as are the next rows
            // with "13," and "15,".
            QVERIFY(std::optional(r.head.D) == parseTableNumber(u"10,"_s));
            QVERIFY(!r.head2);
        }
        {
            const auto& r = rows[11];
            QCOMPARE(QString::fromUtf16(r.diameter), u"8,0"_s);
            QVERIFY(std::optional(r.range.lmin) == readColumns(u"5  60"_s, 1, 3));
            QVERIFY(std::optional(r.range.lmax) == readColumns(u"5  60"_s, 4, 5));
            QVERIFY(std::optional(r.head.D) == parseTableNumber(u"13,"_s));
            QVERIFY(!r.head2);
        }
        {
            const auto& r = rows[12];
            QCOMPARE(QString::fromUtf16(r.diameter), u"10,0"_s);
            QVERIFY(std::optional(r.range.lmin) == readColumns(u"5  60"_s, 1, 3));
            QVERIFY(std::optional(r.range.lmax) == readColumns(u"5  60"_s, 4, 5));
            QVERIFY(std::optional(r.head.D) == parseTableNumber(u"15,"_s));
            QVERIFY(!r.head2);
        }
    }
    {
        // Tubular table 2 has 11 rows. From diameter 3,0 on, each row also has a second head,
        // checked in the same three ways as the first.
        const auto rows = tubularRivetRows(2);
        QCOMPARE(rows.size(), std::size_t(11));
        {
            const auto& r = rows[0];
            QCOMPARE(QString::fromUtf16(r.diameter), u"1,0"_s);
            QVERIFY(std::optional(r.range.lmin) == readColumns(u"2  6 "_s, 1, 3));
            QVERIFY(std::optional(r.range.lmax) == readColumns(u"2  6 "_s, 4, 5));
            // "1,40,3" gives D "1,4" and H "0,3".
            QVERIFY(std::optional(r.head.D) == readColumns(u"1,40,3"_s, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(u"1,40,3"_s, 4, 6));
            QVERIFY(parseTableNumber(QString::fromUtf16(r.head.H)) == readColumns(u"1,40,3"_s, 4, 6));
            QVERIFY(!r.head2);
        }
        {
            const auto& r = rows[1];
            QCOMPARE(QString::fromUtf16(r.diameter), u"1,2"_s);
            QVERIFY(std::optional(r.range.lmin) == readColumns(u"2  6 "_s, 1, 3));
            QVERIFY(std::optional(r.range.lmax) == readColumns(u"2  6 "_s, 4, 5));
            QVERIFY(std::optional(r.head.D) == readColumns(u"1,60,3"_s, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(u"1,60,3"_s, 4, 6));
            QVERIFY(parseTableNumber(QString::fromUtf16(r.head.H)) == readColumns(u"1,60,3"_s, 4, 6));
            QVERIFY(!r.head2);
        }
        {
            const auto& r = rows[2];
            QCOMPARE(QString::fromUtf16(r.diameter), u"1,6"_s);
            QVERIFY(std::optional(r.range.lmin) == readColumns(u"2  8 "_s, 1, 3));
            QVERIFY(std::optional(r.range.lmax) == readColumns(u"2  8 "_s, 4, 5));
            QVERIFY(std::optional(r.head.D) == readColumns(u"2,20,4"_s, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(u"2,20,4"_s, 4, 6));
            QVERIFY(parseTableNumber(QString::fromUtf16(r.head.H)) == readColumns(u"2,20,4"_s, 4, 6));
            QVERIFY(!r.head2);
        }
        {
            const auto& r = rows[3];
            QCOMPARE(QString::fromUtf16(r.diameter), u"2,0"_s);
            QVERIFY(std::optional(r.range.lmin) == readColumns(u"3  16"_s, 1, 3));
            QVERIFY(std::optional(r.range.lmax) == readColumns(u"3  16"_s, 4, 5));
            QVERIFY(std::optional(r.head.D) == readColumns(u"2,60,4"_s, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(u"2,60,4"_s, 4, 6));
            QVERIFY(parseTableNumber(QString::fromUtf16(r.head.H)) == readColumns(u"2,60,4"_s, 4, 6));
            QVERIFY(!r.head2);
        }
        {
            const auto& r = rows[4];
            QCOMPARE(QString::fromUtf16(r.diameter), u"2,5"_s);
            QVERIFY(std::optional(r.range.lmin) == readColumns(u"3  20"_s, 1, 3));
            QVERIFY(std::optional(r.range.lmax) == readColumns(u"3  20"_s, 4, 5));
            QVERIFY(std::optional(r.head.D) == readColumns(u"3,20,5"_s, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(u"3,20,5"_s, 4, 6));
            QVERIFY(parseTableNumber(QString::fromUtf16(r.head.H)) == readColumns(u"3,20,5"_s, 4, 6));
            QVERIFY(!r.head2);
        }
        {
            const auto& r = rows[5];
            QCOMPARE(QString::fromUtf16(r.diameter), u"3,0"_s);
            QVERIFY(std::optional(r.range.lmin) == readColumns(u"3  28"_s, 1, 3));
            QVERIFY(std::optional(r.range.lmax) == readColumns(u"3  28"_s, 4, 5));
            QVERIFY(std::optional(r.head.D) == readColumns(u"3,80,6"_s, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(u"3,80,6"_s, 4, 6));
            QVERIFY(parseTableNumber(QString::fromUtf16(r.head.H)) == readColumns(u"3,80,6"_s, 4, 6));
            // QVERIFY returns on failure, so head2-> on the next lines is reached only when a
            // second head exists.
            QVERIFY(r.head2);
            // "4,50,4" gives head2's D "4,5" and H "0,4", against head1's "3,80,6", which gives D
            // "3,8" and H "0,6".
            QVERIFY(std::optional(r.head2->D) == readColumns(u"4,50,4"_s, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head2->H), cutColumns(u"4,50,4"_s, 4, 6));
            QVERIFY(parseTableNumber(QString::fromUtf16(r.head2->H)) == readColumns(u"4,50,4"_s, 4, 6));
        }
        {
            const auto& r = rows[6];
            QCOMPARE(QString::fromUtf16(r.diameter), u"4,0"_s);
            QVERIFY(std::optional(r.range.lmin) == readColumns(u"3  28"_s, 1, 3));
            QVERIFY(std::optional(r.range.lmax) == readColumns(u"3  28"_s, 4, 5));
            QVERIFY(std::optional(r.head.D) == readColumns(u"5,00,8"_s, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(u"5,00,8"_s, 4, 6));
            QVERIFY(parseTableNumber(QString::fromUtf16(r.head.H)) == readColumns(u"5,00,8"_s, 4, 6));
            QVERIFY(r.head2);
            QVERIFY(std::optional(r.head2->D) == readColumns(u"6,00,5"_s, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head2->H), cutColumns(u"6,00,5"_s, 4, 6));
            QVERIFY(parseTableNumber(QString::fromUtf16(r.head2->H)) == readColumns(u"6,00,5"_s, 4, 6));
        }
        {
            const auto& r = rows[7];
            QCOMPARE(QString::fromUtf16(r.diameter), u"5,0"_s);
            // At diameter 5,0 the range "3  50" gives lmin "3  " and lmax "50".
            QVERIFY(std::optional(r.range.lmin) == readColumns(u"3  50"_s, 1, 3));
            QVERIFY(std::optional(r.range.lmax) == readColumns(u"3  50"_s, 4, 5));
            QVERIFY(std::optional(r.head.D) == readColumns(u"6,00,8"_s, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(u"6,00,8"_s, 4, 6));
            QVERIFY(parseTableNumber(QString::fromUtf16(r.head.H)) == readColumns(u"6,00,8"_s, 4, 6));
            QVERIFY(r.head2);
            QVERIFY(std::optional(r.head2->D) == readColumns(u"7,00,5"_s, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head2->H), cutColumns(u"7,00,5"_s, 4, 6));
            QVERIFY(parseTableNumber(QString::fromUtf16(r.head2->H)) == readColumns(u"7,00,5"_s, 4, 6));
        }
        {
            const auto& r = rows[8];
            QCOMPARE(QString::fromUtf16(r.diameter), u"6,0"_s);
            QVERIFY(std::optional(r.range.lmin) == readColumns(u"3  50"_s, 1, 3));
            QVERIFY(std::optional(r.range.lmax) == readColumns(u"3  50"_s, 4, 5));
            QVERIFY(std::optional(r.head.D) == readColumns(u"7,51,1"_s, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(u"7,51,1"_s, 4, 6));
            QVERIFY(parseTableNumber(QString::fromUtf16(r.head.H)) == readColumns(u"7,51,1"_s, 4, 6));
            QVERIFY(r.head2);
            QVERIFY(std::optional(r.head2->D) == readColumns(u"8,80,8"_s, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head2->H), cutColumns(u"8,80,8"_s, 4, 6));
            QVERIFY(parseTableNumber(QString::fromUtf16(r.head2->H)) == readColumns(u"8,80,8"_s, 4, 6));
        }
        {
            const auto& r = rows[9];
            QCOMPARE(QString::fromUtf16(r.diameter), u"8,0"_s);
            QVERIFY(std::optional(r.range.lmin) == readColumns(u"4  50"_s, 1, 3));
            QVERIFY(std::optional(r.range.lmax) == readColumns(u"4  50"_s, 4, 5));
            QVERIFY(std::optional(r.head.D) == readColumns(u"9,51,5"_s, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(u"9,51,5"_s, 4, 6));
            QVERIFY(parseTableNumber(QString::fromUtf16(r.head.H)) == readColumns(u"9,51,5"_s, 4, 6));
            QVERIFY(r.head2);
            // "12,1,0" gives head2's D "12," and H "1,0", while head1's "9,51,5" gives D "9,5" and
            // H "1,5".
            QVERIFY(std::optional(r.head2->D) == readColumns(u"12,1,0"_s, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head2->H), cutColumns(u"12,1,0"_s, 4, 6));
            QVERIFY(parseTableNumber(QString::fromUtf16(r.head2->H)) == readColumns(u"12,1,0"_s, 4, 6));
        }
        {
            const auto& r = rows[10];
            QCOMPARE(QString::fromUtf16(r.diameter), u"10,0"_s);
            QVERIFY(std::optional(r.range.lmin) == readColumns(u"4  50"_s, 1, 3));
            QVERIFY(std::optional(r.range.lmax) == readColumns(u"4  50"_s, 4, 5));
            // The last row of all: "12,1,7" gives head1's D "12," and H "1,7".
            QVERIFY(std::optional(r.head.D) == readColumns(u"12,1,7"_s, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head.H), cutColumns(u"12,1,7"_s, 4, 6));
            QVERIFY(parseTableNumber(QString::fromUtf16(r.head.H)) == readColumns(u"12,1,7"_s, 4, 6));
            QVERIFY(r.head2);
            // Head2's D "15," and H "1,2" are the function's final checks. They are reached only
            // when every table before them has passed.
            QVERIFY(std::optional(r.head2->D) == readColumns(u"15,1,2"_s, 1, 3));
            QCOMPARE(QString::fromUtf16(r.head2->H), cutColumns(u"15,1,2"_s, 4, 6));
            QVERIFY(parseTableNumber(QString::fromUtf16(r.head2->H)) == readColumns(u"15,1,2"_s, 4, 6));
        }
    }
    }
};

LARBEN_TEST_MAIN(RivetTablesConversionTest)
#include "test_rivet_tables_conversion.moc"
