/*
 * Checks the table functions behind the tolerance windows without opening any window. It covers
 * taper angles, descriptions and degree values, the shape and sample rows of the roughness table,
 * the angle-tolerance grid over size intervals and degrees, and the form and position tolerance
 * symbols. Each function is called with a plain input struct, and its outcome fields are compared
 * with expected text. Taper angles are computed under two default locales, and ru_RU is set back
 * afterwards because later slots expect comma separators.
 */
#include "common/number_text.h"
#include "tests/support/test_core.h"
#include "tolerances/angle_tolerances.h"
#include "tolerances/roughness.h"
#include "tolerances/size_intervals.h"
#include "tolerances/tapers.h"
#include "tolerances/tolerance_symbols.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

// Same dms text as the angle boxes: degrees, minutes and seconds, with no zero padding.
QString dms(int d, int m, int s) { return u"%1° %2' %3\""_s.arg(d).arg(m).arg(s); }

} // namespace

class ToleranceTablesTest : public QObject {
    Q_OBJECT
private slots:
    // The rows run from shallow to steep tapers. 1 : 0,5 lands exactly on 90° and 45°, while 1 :
    // 1,866 gives 30° 0' 1" rather than a round 30°, which pins how the seconds are rounded.
    void taperAngles_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("full");
        QTest::addColumn<QString>("side");
        QTest::newRow("1:200") << "1 : 200" << dms(0, 17, 11) << dms(0, 8, 36);
        QTest::newRow("1:100") << "1 : 100" << dms(0, 34, 23) << dms(0, 17, 11);
        QTest::newRow("1:50") << "1 : 50" << dms(1, 8, 45) << dms(0, 34, 23);
        QTest::newRow("Morse 1") << "1 : 20,047" << dms(2, 51, 27) << dms(1, 25, 43);
        QTest::newRow("1:10") << "1 : 10" << dms(5, 43, 29) << dms(2, 51, 45);
        QTest::newRow("7:24") << "7 : 24" << dms(16, 35, 39) << dms(8, 17, 50);
        QTest::newRow("1:4 unpadded zero") << "1 : 4" << dms(14, 15, 0) << dms(7, 7, 30);
        QTest::newRow("1:1,866") << "1 : 1,866" << dms(30, 0, 1) << dms(15, 0, 1);
        QTest::newRow("1:0,652") << "1 : 0,652" << dms(74, 58, 2) << dms(37, 29, 1);
        QTest::newRow("1:0,5") << "1 : 0,5" << dms(90, 0, 0) << dms(45, 0, 0);
        QTest::newRow("1:0,289") << "1 : 0,289" << dms(119, 56, 39) << dms(59, 58, 20);
        QTest::newRow("hyphen") << "-" << "74°" << "37°";
        QTest::newRow("hyphen and blank") << "- " << "89°" << "44°30'";
    }

    void taperAngles()
    {
        QFETCH(QString, entry);
        QFETCH(QString, full);
        QFETCH(QString, side);
        // The expected texts are the same under ru_RU and en_US, so the comma ratio in an entry
        // must be read the same way whatever the default locale is.
        for (const char* locale : { "ru_RU", "en_US" }) {
            // The ratios are the program's table numbers: the same angles
            // under either separator.
            QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
            const TaperOutcome out = computeTaper({ entry });
            QCOMPARE(out.fullAngle, full);
            QCOMPARE(out.sideAngle, side);
            // Here it only checks that the radian texts parse; taperList checks their values
            // through the halving comparison.
            QVERIFY(parseNumber(out.fullRadians) && parseNumber(out.sideRadians));
        }
        // Later slots rely on the comma separator, so ru_RU is restored whichever locale the loop
        // ended on.
        QLocale::setDefault(QLocale(u"ru_RU"_s));
    }

    void taperList()
    {
        const QStringList entries = taperEntries();
        // The list holds 37 entries in table order, from 1 : 200 down to 1 : 0,289.
        QCOMPARE(entries.size(), 37);
        QCOMPARE(entries.front(), u"1 : 200"_s);
        QCOMPARE(entries.back(), u"1 : 0,289"_s);
        // "-" and "- " are two entries, told apart by the blank.
        QCOMPARE(entries.indexOf(u"-"_s), 32);
        QCOMPARE(entries.indexOf(u"- "_s), 34);
        for (const QString& e : entries) {
            const TaperOutcome out = computeTaper({ e });
            QVERIFY2(!out.fullAngle.isEmpty() && out.application != u"Ошибка"_s, qPrintable(e));
            // Halving: the side angle is half the full one.
            QCOMPARE(*parseNumber(out.sideRadians) * 2, *parseNumber(out.fullRadians));
        }
        // The two hyphen entries differ in their angles but share one application text.
        QCOMPARE(computeTaper({ u"- "_s }).application, computeTaper({ u"-"_s }).application);
        QVERIFY(computeTaper({ u"1 : 5"_s }).application.endsWith(u"труб. "_s));
        QVERIFY(computeTaper({ u"1 : 16"_s }).application.endsWith(u"до 12\""_s));
        // An entry absent from the list yields the error text and leaves the angle and radian
        // fields empty; it never yields a computed angle.
        const TaperOutcome unknown = computeTaper({ u"1 : 11"_s });
        QCOMPARE(unknown.application, u"Ошибка"_s);
        QVERIFY(unknown.fullAngle.isEmpty() && unknown.fullRadians.isEmpty());
    }

    void taperSecondsCarry()
    {
        // 2° 30' 59,6" rounds to a whole minute more; the minutes carry no
        // further (0° 59' 59,6" reads 0° 60' 0").
        const double pi = 3.14159265358979;
        QCOMPARE(taperAngleText((2 + 30.0 / 60 + 59.6 / 3600) * pi / 180), dms(2, 31, 0));
        QCOMPARE(taperAngleText((59.0 / 60 + 59.6 / 3600) * pi / 180), dms(0, 60, 0));
        // A zero angle still prints all three fields, as 0° 0' 0".
        QCOMPARE(taperAngleText(0), dms(0, 0, 0));
    }

    // The last argument is taken as given and ends the sentence that the copy button puts on the
    // clipboard.
    void taperTransferAndCopy()
    {
        const TaperOutcome ten = computeTaper({ u"1 : 10"_s });
        QCOMPARE(taperDescription(u"1 : 10"_s, ten.fullAngle, ten.sideAngle, u"X"_s),
                 u"Конусность 1 : 10. Общий угол - 5° 43' 29\". Угол на сторону - 2° 51' 45\". Применяемость: X"_s);
    }

    // The angles in degrees that register X takes: as computed, not their
    // radian texts turned back (values worked out with 40 digits).
    void taperDegrees_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("full");
        QTest::addColumn<QString>("side");
        QTest::newRow("hyphen") << "-" << "74" << "37";
        QTest::newRow("hyphen and blank") << "- " << "89" << "44,5";
        QTest::newRow("1 : 0,5") << "1 : 0,5" << "90" << "45";
        QTest::newRow("7 : 24") << "7 : 24" << "16,5942899396737" << "8,29714496983687";
        QTest::newRow("1 : 10") << "1 : 10" << "5,7248104522235" << "2,86240522611175";
        QTest::newRow("1 : 200") << "1 : 200" << "0,286478300736613" << "0,143239150368307";
    }
    // Each side value is half its full value, for example 8,29714496983687 is half of
    // 16,5942899396737 for 7 : 24.
    void taperDegrees()
    {
        QFETCH(QString, entry);
        QFETCH(QString, full);
        QFETCH(QString, side);
        const TaperOutcome out = computeTaper({ entry });
        // formatNumber is given an explicit comma, so the expected text does not depend on the
        // default locale.
        QCOMPARE(formatNumber(out.fullDegrees, u','), full);
        QCOMPARE(formatNumber(out.sideDegrees, u','), side);
    }

    // Walks every kind, method and class index that the lookup functions report. The expected
    // totals are 50 methods and 95 rows, the same row count the window test reaches by picking
    // from its lists.
    void roughnessTable()
    {
        const QStringList kinds = roughnessKinds();
        QCOMPARE(kinds.size(), 6);
        int methods = 0, rows = 0;
        for (int k = 0; k < kinds.size(); ++k) {
            for (int m = 0; m < roughnessMethods(k).size(); ++m) {
                ++methods;
                const QStringList classes = roughnessClasses(k, m);
                QVERIFY(!classes.isEmpty());
                // A method has named classes or the one hidden class "0".
                QCOMPARE(roughnessClassesShown(k, m), classes.front() != u"0"_s);
                for (int c = 0; c < classes.size(); ++c) {
                    ++rows;
                    QVERIFY(!computeRoughness({ .kind = k, .method = m, .finish = c }).ra.isEmpty());
                }
                // One past the last class gives an empty Ra text. Kind 6, one past the six kinds,
                // and kind -1 do the same below, so an out-of-range index gives an empty result
                // rather than a row.
                QVERIFY(computeRoughness({ .kind = k, .method = m, .finish = int(classes.size()) }).ra.isEmpty());
            }
        }
        QCOMPARE(methods, 50);
        QCOMPARE(rows, 95);
        QVERIFY(computeRoughness({ .kind = 6, .method = 0, .finish = 0 }).ra.isEmpty());
        QVERIFY(computeRoughness({ .kind = -1, .method = 0, .finish = 0 }).ra.isEmpty());
    }

    void roughnessRows_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("finish");
        QTest::addColumn<QString>("ra");
        QTest::newRow("flat, face milling, rough") << 0 << 0 << 0 << "4,0 - 16,0";
        QTest::newRow("flat, vibro-rolling") << 0 << 8 << 0 << "0,16 - 2,5";
        QTest::newRow("flat, lapping, plain") << 0 << 10 << 0 << "0,02 - 0,1";
        // This row's Ra text has no blanks around the hyphen and is compared character for
        // character.
        QTest::newRow("outer, turning, rough, no blanks") << 1 << 0 << 0 << "12-40";
        QTest::newRow("outer, grinding, fine, as written") << 1 << 1 << 2 << "0,5 - 0,25";
        QTest::newRow("inner, countersinking, finish") << 2 << 1 << 1 << "1,25 - 3,2";
        QTest::newRow("teeth, cutting, hobs") << 3 << 0 << 1 << "3,2 - 8,0";
        QTest::newRow("threads, grinding") << 5 << 2 << 0 << "0,63 - 1,25";
    }

    void roughnessRows()
    {
        QFETCH(int, kind);
        QFETCH(int, method);
        QFETCH(int, finish);
        QFETCH(QString, ra);
        QCOMPARE(computeRoughness({ .kind = kind, .method = method, .finish = finish }).ra, ra);
    }

    void angleToleranceGrid()
    {
        const QStringList intervals = angleToleranceIntervals();
        // The angle-tolerance intervals are exactly the first 13 long size intervals. The short
        // list has 12 entries, and there are 17 degrees.
        QCOMPARE(intervals, longSizeIntervals().mid(0, 13));
        QCOMPARE(shortSizeIntervals().size(), 12);
        QCOMPARE(angleToleranceDegrees().size(), 17);
        // A tolerance in seconds, for comparing down a column.
        auto seconds = [](const QString& text) {
            double total = 0;
            QString number;
            for (int i = 0; i < text.size(); ++i) {
                const QChar c = text[i];
                // Digits and commas gather into the current number, and the next other character
                // sets its unit. ° multiplies by 3600. A doubled apostrophe counts as seconds and
                // skips its second character, and a single apostrophe multiplies by 60. For
                // example, 1°20' gives 3600 + 1200 = 4800.
                if (c.isDigit() || c == QLatin1Char(',')) {
                    number += c;
                    continue;
                }
                // An empty or unparsable number counts as 0, so a blank or a unit with no number
                // adds nothing.
                const double value = parseTableNumber(number).value_or(0);
                number.clear();
                if (c == QChar(0x00B0))
                    total += value * 3600;
                else if (text.mid(i, 2) == u"''"_s)
                    total += value, ++i;
                else if (c == QLatin1Char('\''))
                    total += value * 60;
            }
            return total;
        };
        // Down each degree column, the tolerance must not grow as the interval grows. previous
        // starts at 1e9 so that the first cell passes. Cells reading - are skipped without
        // resetting previous, so the next given cell is compared with the last one given.
        for (int d = 1; d <= 17; ++d) {
            double previous = 1e9;
            for (const QString& interval : intervals) {
                const auto cell = computeAngleTolerance({ interval, QString::number(d) }).tolerance;
                QVERIFY(cell && !cell->isEmpty());
                if (*cell == u"-"_s)
                    continue;
                QVERIFY2(seconds(*cell) <= previous, qPrintable(interval + QLatin1Char(' ') + *cell));
                previous = seconds(*cell);
            }
        }
    }

    void angleToleranceCells_data()
    {
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QString>("degree");
        QTest::addColumn<QString>("tolerance"); // "none": no cell
        QTest::newRow("opening") << "до 10" << "8" << "4'";
        QTest::newRow("fraction of a second") << "свыше 100 до 160" << "1" << "2,5''";
        QTest::newRow("last cell") << "свыше 1600 до 2500" << "17" << "20'";
        QTest::newRow("no tolerance given") << "свыше 630 до 1000" << "3" << "-";
        QTest::newRow("first given") << "свыше 630 до 1000" << "4" << "4''";
        QTest::newRow("degree 15") << "свыше 10 до 16" << "15" << "1°20'";
        QTest::newRow("degree 16 smaller") << "свыше 10 до 16" << "16" << "1°";
        // A reversed interval, an empty, zero or out-of-range degree, and an interval past the
        // grid's 13 each give no cell at all, unlike a - cell, which exists.
        QTest::newRow("interval cut") << "свыше 10 до 1" << "8" << "none";
        QTest::newRow("empty degree") << "до 10" << "" << "none";
        QTest::newRow("degree 18") << "до 10" << "18" << "none";
        QTest::newRow("degree 0") << "до 10" << "0" << "none";
        QTest::newRow("long list beyond the grid") << "свыше 2500 до 4000" << "8" << "none";
    }

    void angleToleranceCells()
    {
        QFETCH(QString, interval);
        QFETCH(QString, degree);
        QFETCH(QString, tolerance);
        // tolerance is optional: an absent value means no cell, which is different from the text
        // -.
        const auto cell = computeAngleTolerance({ interval, degree }).tolerance;
        if (tolerance == u"none"_s)
            QVERIFY(!cell);
        else
            QCOMPARE(cell.value_or(QString()), tolerance);
    }

    void symbols()
    {
        QCOMPARE(toleranceSymbol(2).group, u"Допуск формы"_s);
        QCOMPARE(toleranceSymbol(2).name, u" Допуск плоскостности"_s);
        QCOMPARE(toleranceSymbol(12).group, u"Суммарный допуск формы и расположения"_s);
        // In the table the name's lines are separated by the two characters \n\r; splitting on
        // that pair gives three lines for symbol 12.
        QCOMPARE(toleranceSymbol(12).name.split(u"\n\r"_s).size(), 3);
        QCOMPARE(toleranceSymbol(5).group, u"Допуск расположения"_s);
        // Every symbol from 1 to kToleranceSymbols must have both a group and a name, while symbol
        // 16 returns an empty name.
        for (int n = 1; n <= kToleranceSymbols; ++n)
            QVERIFY(!toleranceSymbol(n).group.isEmpty() && !toleranceSymbol(n).name.isEmpty());
        QVERIFY(toleranceSymbol(16).name.isEmpty());
    }
};

LARBEN_TEST_MAIN(ToleranceTablesTest)
#include "test_tolerance_tables.moc"
