/*
 * Checks how result values become shown texts. plainNumberText writes a value without an exponent
 * and gives nothing from 1e15 up or for infinities and NaN. roundedResultText rounds either to a
 * fixed count of decimals or to decimals picked by the value's magnitude from a band table.
 * significantText applies its own magnitude bands. A missing text is mapped to "-" through
 * value_or, so one data column holds both texts and absences.
 */
#include "common/number_text.h"
#include "common/result_text.h"
#include "tests/support/test_core.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Expected texts are written with "," and adapted to the locale under test.
QString resultLocalized(QString text) { return text.replace(u',', decimalSeparator()); }

// Each band pairs a limit with its decimals, judged by magnitude: below 1 three decimals, below
// 100 one; the rows show a value equal to a limit already takes the next band, and whole numbers
// beyond the last band.
constexpr RoundingBand kTestBandRows[] = { { 1, 3 }, { 100, 1 } };
constexpr RoundingBands kTestRounding { kTestBandRows, 0 };

} // namespace

class ResultTextTest : public QObject {
    Q_OBJECT
private slots:
    // "-" stands for no text.
    void plainText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("fraction") << 2.86 << "2,86";
        QTest::newRow("whole") << 4506.0 << "4506";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative") << -0.5 << "-0,5";
        QTest::newRow("largest plain") << 999999999999999.0 << "999999999999999";
        QTest::newRow("1e15 takes the exponent") << 1e15 << "-";
        // 999999999999999.9 has 16 digits; at 15 it rounds to 1e15 and so falls outside the plain
        // range.
        QTest::newRow("16 digits round up to 1e15") << 999999999999999.9 << "-";
        QTest::newRow("1e-4 still plain") << 0.0001 << "0,0001";
        // Unlike formatNumber, which writes 0.00001 as 1E-05, the plain text keeps decimals below
        // 1e-4, with up to 15 significant digits as the next row shows.
        QTest::newRow("below 1e-4 still plain") << 0.00001 << "0,00001";
        QTest::newRow("15 digits below 1e-4") << 0.0000123456789012345 << "0,0000123456789012345";
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << "-";
        QTest::newRow("not a number") << std::nan("") << "-";
    }
    void plainText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(plainNumberText(value).value_or(u"-"_s), text == "-" ? text : resultLocalized(text));
    }

    void roundedThroughTheShownText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("two decimals") << 9.4816 << 2 << "9,48";
        QTest::newRow("whole") << 105.49 << 0 << "105";
        // Halves round away from zero: -2.125 becomes -2,13.
        QTest::newRow("negative half away from zero") << -2.125 << 2 << "-2,13";
        // Just below 2,5 the value's 15-digit text reads 2,5, which rounds up.
        QTest::newRow("rounds the shown number") << std::nextafter(2.5, 0.0) << 0 << "3";
        QTest::newRow("tiny value rounds to 0") << 0.000001 << 2 << "0";
        // 12 × 7,85 / 10^6 kg and 3 × π × 7,85 / 10^6 kg.
        QTest::newRow("below 1e-4 at 5 decimals") << 0.0000942 << 5 << "0,00009";
        QTest::newRow("below 1e-4 at 8 decimals") << 0.0000739827370664 << 8 << "0,00007398";
        QTest::newRow("negative below 1e-4") << -0.000031 << 5 << "-0,00003";
        QTest::newRow("half below 1e-4 rounds up") << 0.000025 << 5 << "0,00003";
        // 999999999999999.6 rounded to no decimals reaches 1e15, which has no plain text, so the
        // result is missing.
        QTest::newRow("rounds up to 1e15") << 999999999999999.6 << 0 << "-";
        QTest::newRow("beyond plain decimals") << 1e18 << 2 << "-";
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 2 << "-";
        QTest::newRow("not a number") << std::nan("") << 0 << "-";
    }
    void roundedThroughTheShownText()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(
            roundedResultText(value, decimals).value_or(u"-"_s), text == "-" ? text : resultLocalized(text));
    }

    void roundedByBands_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("first band") << 0.12345 << "0,123";
        QTest::newRow("second band") << 12.345 << "12,3";
        QTest::newRow("beyond the bands") << 123.45 << "123";
        QTest::newRow("negative by its magnitude") << -12.345 << "-12,3";
        QTest::newRow("a limit opens the next band") << 100.0 << "100";
        QTest::newRow("beyond plain decimals") << 1e16 << "-";
    }
    void roundedByBands()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(roundedResultText(value, kTestRounding).value_or(u"-"_s),
            text == "-" ? text : resultLocalized(text));
    }

    // Masses rounded by magnitude keep their plain decimals down to the
    // finest band.
    void significantText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // The rows trace the bands: below 1e-4 eight decimals, below 0.01 six, below 1 four, below
        // 10 three, 10 opens two, from 1000 whole; trailing zeros are dropped and a value that
        // rounds to zero shows no sign.
        QTest::newRow("below 1e-4: eight decimals, no exponent") << 0.000006936 << "0,00000694";
        QTest::newRow("below 0.01: six decimals") << 0.0069360 << "0,006936";
        QTest::newRow("below 10: three decimals") << 3.08269 << "3,083";
        QTest::newRow("from 1000: whole") << 4506.5 << "4507";
        QTest::newRow("trailing zeros dropped") << 2.5 << "2,5";
        QTest::newRow("negative mirrors") << -0.0069360 << "-0,006936";
        QTest::newRow("tiny negative rounds to 0") << -1e-10 << "0";
        QTest::newRow("rounds up to 1e15") << 999999999999999.6 << "-";
        QTest::newRow("below 1e-4: eight decimals, no exponent") << 0.0000319249 << "0,00003192";
        QTest::newRow("below 1: four decimals") << 0.123456 << "0,1235";
        QTest::newRow("10 opens the two-decimal band") << 10.0149 << "10,01";
        QTest::newRow("from 1000 up: whole") << 1234.5 << "1235";
        QTest::newRow("rounds to nothing") << 0.000000001 << "0";
        QTest::newRow("1e15 has no plain text") << 1e15 << "-";
        QTest::newRow("not a number") << std::nan("") << "-";
    }
    void significantText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        // The free function is named with :: because the slot of the same name would otherwise
        // hide it inside the class.
        QCOMPARE(::significantText(value).value_or(u"-"_s), text == "-" ? text : resultLocalized(text));
    }
};

LARBEN_TEST_MAIN(ResultTextTest)
#include "test_result_text.moc"
