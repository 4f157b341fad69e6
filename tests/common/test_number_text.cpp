/*
 * Checks the number texts against fixed expectations. formatNumber writes at most 15 significant
 * digits and switches to an exponent from 1e15 up and below 1e-4. formatPlain and
 * formatWithoutExponent never use an exponent. All three formatters give an empty text for
 * infinities and NaN. On the reading side, parseNumber takes only the locale's decimal separator,
 * parseTableNumber takes either separator, and parseNonNegative refuses values below zero.
 * Expected texts are written with a comma and passed through localized, so the same rows hold
 * whichever separator decimalSeparator reports.
 */
#include "common/number_text.h"
#include "tests/support/test_core.h"

#include <clocale>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

// Expected texts are written with "," and adapted to the locale under test.
static QString localized(QString text)
{
    // The text arrives by value, so replace rewrites this copy only; every comma is swapped, which
    // is why rows whose comma must survive, such as "1,234.5" further down, skip this helper.
    return text.replace(u',', decimalSeparator());
}

class NumberTextTest : public QObject {
    Q_OBJECT
private slots:
    void formatsGeneralText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("integer") << 120.0 << "120";
        QTest::newRow("fraction") << 1.05 << "1,05";
        QTest::newRow("negative") << -2.125 << "-2,125";
        QTest::newRow("pi 15 digits") << 3.14159265358979 << "3,14159265358979";
        // A 16-digit integer rounds to 15 digits, 1,23456789012346, and being at least 1e15 takes
        // the exponent; 1e15 itself already does, while the 15-digit 999999999999999 stays plain.
        QTest::newRow("16 digits rounded") << 1234567890123456.0 << "1,23456789012346E+15";
        QTest::newRow("1e15") << 1e15 << "1E+15";
        QTest::newRow("below 1e15") << 999999999999999.0 << "999999999999999";
        QTest::newRow("1e-4 fixed") << 0.0001 << "0,0001";
        QTest::newRow("1e-5 exponent") << 0.00001 << "1E-05";
        QTest::newRow("20 factorial") << 2432902008176640000.0 << "2,43290200817664E+18";
        QTest::newRow("very large") << 1.7976931348623157e308 << "1,79769313486232E+308";
        QTest::newRow("very small") << 4.9e-324 << "4,94065645841247E-324";
        // 0.1 + 0.2 is stored as 0.30000000000000004; at 15 digits the residue falls off and "0,3"
        // remains.
        QTest::newRow("residue") << 0.1 + 0.2 << "0,3";
        // Here the residue sits in the 15th digit itself: 60.00000000000006 rounds to
        // 60,0000000000001, so it shows.
        QTest::newRow("acos residue kept") << 60.00000000000006 << "60,0000000000001";
    }
    void formatsGeneralText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(formatNumber(value), localized(text));
    }

    void formatsPlainDecimals_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("rounded to its decimals") << 2.345678 << 3 << "2,346";
        QTest::newRow("trailing zeros dropped") << 2.5 << 8 << "2,5";
        QTest::newRow("small stays plain") << 0.00000694 << 8 << "0,00000694";
        QTest::newRow("large stays plain") << 1e20 << 0 << "100000000000000000000";
        QTest::newRow("negative rounding to zero") << -0.000000001 << 8 << "0";
        // 2.675 is stored slightly below 2.675, yet the row expects 2,68, so the rounding does not
        // go by the raw binary value alone; the next row mirrors it away from zero.
        QTest::newRow("half stored below it rounds up") << 2.675 << 2 << "2,68";
        QTest::newRow("negative half mirrored") << -0.285 << 2 << "-0,29";
    }
    void formatsPlainDecimals()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(formatPlain(value, decimals), localized(text));
    }

    void writesOutTheExponent_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("1e23: 15 digits and zeros") << 1e23 << "100000000000000000000000";
        // 2^60 is an exact integer, yet only its first 15 digits, rounded to 115292150460685, are
        // kept and the rest is padded with zeros.
        QTest::newRow("2^60") << 1152921504606846976.0 << "1152921504606850000";
        QTest::newRow("negative") << -1234567890123456.0 << "-1234567890123460";
        QTest::newRow("1,2E-05") << 0.000012 << "0,000012";
        QTest::newRow("-1,5E-07") << -0.00000015 << "-0,00000015";
        QTest::newRow("without exponent as the general text") << 1234.5 << "1234,5";
        QTest::newRow("zero") << 0.0 << "0";
    }
    void writesOutTheExponent()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(formatWithoutExponent(value), localized(text));
    }

    void notFiniteHasNoText()
    {
        QVERIFY(formatPlain(std::numeric_limits<double>::infinity(), 2).isEmpty());
        QVERIFY(formatNumber(std::numeric_limits<double>::quiet_NaN()).isEmpty());
        QVERIFY(formatNumber(std::numeric_limits<double>::infinity()).isEmpty());
        QVERIFY(formatWithoutExponent(std::numeric_limits<double>::quiet_NaN()).isEmpty());
        QVERIFY(!isUsableNumber(-std::numeric_limits<double>::infinity()));
    }

    void reads_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        QTest::newRow("trailing separator") << "5," << true << 5.0;
        QTest::newRow("leading separator") << ",5" << true << 0.5;
        QTest::newRow("leading blanks") << "  12,5" << true << 12.5;
        QTest::newRow("sign") << "-3" << true << -3.0;
        QTest::newRow("plus sign") << "+3" << true << 3.0;
        QTest::newRow("exponent") << "1,5E+15" << true << 1.5e15;
        QTest::newRow("exponent three digits") << "1E-052" << true << 1e-52;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("lone minus") << "-" << false << 0.0;
        QTest::newRow("lone separator") << "," << false << 0.0;
        QTest::newRow("two separators") << "1,2,3" << false << 0.0;
        QTest::newRow("letters") << "abc" << false << 0.0;
        QTest::newRow("group separator") << "1 000" << false << 0.0;
        QTest::newRow("overflow") << "1E400" << false << 0.0;
        QTest::newRow("negative overflow") << "-1E400" << false << 0.0;
        QTest::newRow("exponent without digits") << "1E" << false << 0.0;
        // 300 nines are finite, and QCOMPARE compares doubles fuzzily, so they match 1e300; 400
        // nines overflow to infinity and are refused like 1E400.
        QTest::newRow("300 digits") << QString(300, u'9') << true << 1e300;
        QTest::newRow("400 digits") << QString(400, u'9') << false << 0.0;
    }
    void reads()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        const auto got = parseNumber(localized(text));
        QCOMPARE(got.has_value(), ok);
        if (ok)
            QCOMPARE(*got, value);
    }

    void otherSeparatorIsNoNumber()
    {
        // Picks the separator the locale does not use: under a comma locale the text becomes
        // "7.85", which parseNumber must refuse.
        const QChar other = decimalSeparator() == u',' ? u'.' : u',';
        QVERIFY(!parseNumber(u"7%185"_s.arg(other)).has_value());
    }

    void roundTrips_data()
    {
        QTest::addColumn<double>("value");
        for (double v : {0.5, 1.0 / 3, 123456.789, -98765.4321, 1e-3, 2.5e300, 6.02214076e23})
            QTest::newRow(qPrintable(QString::number(v, 'g', 17))) << v;
    }
    void roundTrips()
    {
        QFETCH(double, value);
        const auto back = parseNumber(formatNumber(value));
        QVERIFY(back.has_value());
        // formatNumber keeps 15 significant digits, so a round trip can move the value by about
        // half a unit in the 15th digit; for example 1/3 comes back as 0.333333333333333, about
        // 1e-15 off relative, well inside 1e-14.
        QVERIFY(std::fabs(*back - value) <= std::fabs(value) * 1e-14);
    }

    void valueAsShownDropsTheSixteenthDigit()
    {
        // asShownNumber gives back the value its 15-digit text reads as: 0.1 + 0.2 becomes exactly
        // 0.3, 1/3 loses its 16th digit, 2.5e300 is unchanged, and infinities and NaN give no
        // value.
        QCOMPARE(asShownNumber(0.1 + 0.2).value(), 0.3);
        QVERIFY(asShownNumber(1.0 / 3).value() != 1.0 / 3);
        QCOMPARE(asShownNumber(1.0 / 3).value(), 0.333333333333333);
        QCOMPARE(asShownNumber(2.5e300).value(), 2.5e300);
        QVERIFY(!asShownNumber(std::numeric_limits<double>::infinity()).has_value());
        QVERIFY(!asShownNumber(std::numeric_limits<double>::quiet_NaN()).has_value());
    }

    void typedAmountsAreNotNegative()
    {
        QCOMPARE(parseNonNegative(localized(u"12,5"_s)).value(), 12.5);
        QCOMPARE(parseNonNegative(u"0"_s).value(), 0.0);
        QVERIFY(!parseNonNegative(u"-1"_s).has_value());
        QVERIFY(!parseNonNegative(u"abc"_s).has_value());
    }

    void tableNumbersIgnoreTheLocale()
    {
        QCOMPARE(parseTableNumber(u" 4,5"_s).value(), 4.5);
        QCOMPARE(parseTableNumber(u"7.2 "_s).value(), 7.2);
        QVERIFY(!parseTableNumber(u"  "_s).has_value());
    }

    // A number kept under either separator comes back in the locale's, its
    // digits as they stand; a text that is no number stays as it is.
    void keptNumberInTheLocale_data()
    {
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("shown");
        QTest::newRow("comma") << "7,85" << localized(u"7,85"_s);
        QTest::newRow("point") << "7.85" << localized(u"7,85"_s);
        QTest::newRow("trailing zero kept") << "2.50" << localized(u"2,50"_s);
        QTest::newRow("sign and exponent") << "-2.5e1" << localized(u"-2,5e1"_s);
        QTest::newRow("whole") << "25" << "25";
        QTest::newRow("material name") << "Сталь конструкционная" << "Сталь конструкционная";
        // The expected text skips localized because its comma must stay: a text with both
        // separators is no number and comes back unchanged.
        QTest::newRow("two separators") << "1,234.5" << "1,234.5";
        QTest::newRow("empty") << "" << "";
    }
    void keptNumberInTheLocale()
    {
        QFETCH(QString, kept);
        QFETCH(QString, shown);
        QCOMPARE(numberTextInLocale(kept), shown);
    }

    // A Russian desktop gives the C library a decimal comma (the tests run
    // so, see setUpCore); the program's texts keep to its own separator.
    void textsKeepTheirSeparatorUnderTheCLibrarysLocale()
    {
        // localeconv reports the C library's current decimal point; comparing its first character
        // with decimalSeparator confirms the two agree before the checks below show that
        // formatting still uses the program's own separator.
        const bool comma = *std::localeconv()->decimal_point == ',';
        QCOMPARE(comma, decimalSeparator() == u',');
        QCOMPARE(formatNumber(1.25), localized(u"1,25"_s));
        QCOMPARE(formatNumber(1.5e-5), localized(u"1,5E-05"_s));
        QCOMPARE(formatPlain(0.125, 2), localized(u"0,13"_s));
        QCOMPARE(formatWithoutExponent(1.2e-5), localized(u"0,000012"_s));
        QCOMPARE(asShownNumber(0.1 + 0.2).value(), 0.3);
    }
};

LARBEN_TEST_MAIN(NumberTextTest)
#include "test_number_text.moc"
