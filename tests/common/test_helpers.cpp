/*
 * Checks the shared helpers: rounding to decimals and by magnitude bands, line-break
 * normalisation, key screening, material densities, volume units, the input-error message, and the
 * larger, smaller and inverse trigonometric functions. Each *_data slot builds rows that the slot
 * of the same name fetches and compares, and the other slots check one thing directly.
 * inputErrorNamesTheSeparator switches the default locale to C and sets it back to Russian before
 * it reads the messages, so the tests after it run under the Russian locale again.
 */
#include "common/geometry_helpers.h"
#include "common/input_helpers.h"
#include "common/line_breaks.h"
#include "common/ui/key_filter_ui.h"
#include "common/ui/messages_ui.h"
#include "common/rounding.h"
#include "tests/support/test_support.h"

#include <QLineEdit>
#include <QLocale>

using namespace Qt::StringLiterals;

class HelpersTest : public QObject {
    Q_OBJECT
private slots:
    void roundsToDecimals_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("expected");
        // 2.125 is exact in binary, so this row checks a plain half going up at the second
        // decimal.
        QTest::newRow("half up") << 2.125 << 2 << 2.13;
        QTest::newRow("negative half away from zero") << -2.125 << 2 << -2.13;
        QTest::newRow("negative two stays two") << -2.0 << 3 << -2.0;
        // Negative decimals round to tens, hundreds or thousands: with -3, 1500 goes to the
        // nearest thousand, 2000.
        QTest::newRow("thousands") << 1500.0 << -3 << 2000.0;
        QTest::newRow("thousands below half") << 1499.0 << -3 << 1000.0;
        QTest::newRow("negative thousands") << -1500.0 << -3 << -2000.0;
        QTest::newRow("zero decimals") << -2.5 << 0 << -3.0;
        // 1e300 times 10^15 exceeds the largest double; the value must come back unchanged, not as
        // infinity.
        QTest::newRow("too large to scale") << 1e300 << 15 << 1e300;
        // Halves of the value as shown go away from zero even where the double
        // lies just below the half.
        QTest::newRow("1,005 to 1,01") << 1.005 << 2 << 1.01;
        QTest::newRow("0,285 to 0,29") << 0.285 << 2 << 0.29;
        QTest::newRow("2,675 to 2,68") << 2.675 << 2 << 2.68;
        QTest::newRow("1,255 to 1,26") << 1.255 << 2 << 1.26;
        QTest::newRow("-1,005 to -1,01") << -1.005 << 2 << -1.01;
        QTest::newRow("-0,285 to -0,29") << -0.285 << 2 << -0.29;
        QTest::newRow("-2,675 to -2,68") << -2.675 << 2 << -2.68;
        // 1.00499 lies below the half of 1.005, so it rounds down to 1.0.
        QTest::newRow("below the half stays down") << 1.00499 << 2 << 1.0;
        QTest::newRow("1,45 to one decimal") << 1.45 << 1 << 1.5;
        QTest::newRow("2,5 to 3") << 2.5 << 0 << 3.0;
    }
    void roundsToDecimals()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(double, expected);
        QCOMPARE(roundTo(value, decimals), expected);
    }

    void roundsByMagnitude_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("expected");
        // As these rows show for kSignificantRounding, values from 0.0001 keep seven decimals and
        // smaller ones eight; units keep three, hundreds one, and 1000 upward none.
        QTest::newRow("band 2 small") << 0.000123456789 << 0.0001235;
        QTest::newRow("limit 0.0001 is band 2") << 0.0001 << 0.0001;
        QTest::newRow("band 1 eight decimals") << 0.0000123456789 << 0.00001235;
        QTest::newRow("units") << 5.55555 << 5.556;
        QTest::newRow("hundreds") << 123.456 << 123.5;
        QTest::newRow("below 1000") << 999.94 << 999.9;
        // 999.95 lies in the one-decimal band and rounds to 1000.0; that result is not rounded
        // again by the integer band.
        QTest::newRow("reaches 1000 not rounded again") << 999.95 << 1000.0;
        QTest::newRow("integer band down") << 1234.49 << 1234.0;
        QTest::newRow("integer band up") << 1234.5 << 1235.0;
        QTest::newRow("zero") << 0.0 << 0.0;
        // A negative value picks its band by its magnitude and rounds as the mirror of its
        // positive.
        QTest::newRow("negative units mirror the positive") << -5.55555 << -5.556;
        QTest::newRow("negative small value keeps its band") << -0.000123456789 << -0.0001235;
        QTest::newRow("negative integer band") << -1234.5 << -1235.0;
    }
    void roundsByMagnitude()
    {
        QFETCH(double, value);
        QFETCH(double, expected);
        QCOMPARE(roundByBands(value, kSignificantRounding), expected);
    }

    void roundsByBands_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("expected");
        QTest::newRow("first band") << 0.12345 << 0.123;
        // 1.0049 is at or above the limit 1, so it falls in the second band and gets one decimal,
        // giving 1.0 rather than 1.005.
        QTest::newRow("limit opens the next band") << 1.0049 << 1.0;
        QTest::newRow("second band") << 12.345 << 12.3;
        QTest::newRow("just below the last limit") << 99.94 << 99.9;
        QTest::newRow("beyond the last limit") << 123.45 << 123.0;
        QTest::newRow("negative by its magnitude") << -12.345 << -12.3;
        QTest::newRow("negative beyond the last limit") << -123.5 << -124.0;
    }
    void roundsByBands()
    {
        QFETCH(double, value);
        QFETCH(double, expected);
        // Each band pairs a limit with a number of decimals: below 1 three, below 100 one. Values
        // from 100 on round to whole numbers here, so 123.45 gives 123 and -123.5 gives -124.
        static constexpr RoundingBand rows[] = {{1, 3}, {100, 1}};
        QCOMPARE(roundByBands(value, {rows, 0}), expected);
    }

    void normalisesLineBreaks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("CR LF") << "a\r\nb" << "a\nb";
        // LF CR counts as one break, as does a lone CR; a lone LF is kept.
        QTest::newRow("LF CR") << "a\n\rb" << "a\nb";
        QTest::newRow("lone CR") << "a\rb" << "a\nb";
        QTest::newRow("LF stays") << "a\nb" << "a\nb";
        // "\n\r\n\r" splits as two LF CR pairs, giving two breaks; splitting it as LF, CR LF, CR
        // would give three.
        QTest::newRow("two pairs make two breaks") << "\n\r\n\rb" << "\n\nb";
        QTest::newRow("trailing CR LF") << "a\r\n" << "a\n";
    }
    void normalisesLineBreaks()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(normalizeLineBreaks(text), shown);
    }

    void filtersKeys_data()
    {
        QTest::addColumn<QString>("allowed");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("passes");
        const QString digits = u"0123456789"_s;
        // Key 8, backspace, passes even when the allowed set is empty.
        QTest::newRow("empty set backspace") << QString() << 8 << true;
        QTest::newRow("empty set digit") << QString() << int('5') << false;
        QTest::newRow("digits digit") << digits << int('7') << true;
        QTest::newRow("digits minus") << digits << int('-') << false;
        QTest::newRow("digits point") << digits << int('.') << false;
        QTest::newRow("digits comma") << digits << int(',') << false;
        QTest::newRow("digits letter") << digits << int('a') << false;
        // 13, Enter, is dropped by a digits-only set, while backspace passes.
        QTest::newRow("digits enter") << digits << 13 << false;
        QTest::newRow("decimal set point") << u"0123456789.,"_s << int('.') << true;
        QTest::newRow("decimal set comma") << u"0123456789.,"_s << int(',') << true;
        QTest::newRow("cyrillic letter") << digits << int(u'ж') << false;
    }
    void filtersKeys()
    {
        QFETCH(QString, allowed);
        QFETCH(int, key);
        QFETCH(bool, passes);
        // screenedKey returns the key itself when it passes and 0 when it is dropped.
        QCOMPARE(screenedKey(key, allowed), passes ? key : 0);
    }

    void keyFilterScreensTypingOnly()
    {
        QLineEdit field;
        installKeyFilter(&field, u"0123456789"_s);
        // Only the digits of "1a2,-3ж" reach the field.
        testing_support::typeKeys(&field, u"1a2,-3ж"_s);
        QCOMPARE(field.text(), u"123"_s);
        testing_support::typeKeys(&field, u"\b"_s);
        QCOMPARE(field.text(), u"12"_s);
        // Left puts the cursor before the 2 and Delete removes it; the filter lets these keys
        // through because they type no character.
        QTest::keyClick(&field, Qt::Key_Left);
        QTest::keyClick(&field, Qt::Key_Delete);
        QCOMPARE(field.text(), u"1"_s);
    }

    // A material's name or a typed density; no density for any other text
    // (the window then shows the input message).
    void materialDensity_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<std::optional<double>>("density");
        // none stands both for a name missing from the table and for text that is no density.
        const std::optional<double> none;
        QTest::newRow("structural steel") << u"Сталь конструкционная"_s << std::optional(7.85);
        QTest::newRow("first row") << u"Алюминий"_s << std::optional(2.7);
        QTest::newRow("last row") << u"Эбонит"_s << std::optional(1.25);
        QTest::newRow("high-speed steel") << u"Сталь быстрорежущая Р6М5"_s << std::optional(8.1);
        // Names must match exactly: a different case or a trailing blank finds nothing.
        QTest::newRow("other case") << u"сталь конструкционная"_s << none;
        QTest::newRow("trailing blank") << u"Медь "_s << none;
        // An empty name gives 0 rather than no value, so it does not count as bad input.
        QTest::newRow("empty: no mass asked") << QString() << std::optional(0.0);
        QTest::newRow("typed comma density") << u"7,85"_s << std::optional(7.85);
        // A typed density needs the comma; the same number with a point gives no value.
        QTest::newRow("typed point density") << u"7.85"_s << none;
        // 1E400 is beyond the range of a double and gives no density.
        QTest::newRow("too large") << u"1E400"_s << none;
    }
    void materialDensity()
    {
        QFETCH(QString, name);
        QFETCH(std::optional<double>, density);
        QCOMPARE(densityOf(name), density);
    }

    void materialTable()
    {
        // The table holds 59 names, all different, as the set of the same size shows, with
        // structural steel at index 44.
        QCOMPARE(materialNames().size(), 59);
        QCOMPARE(materialNames().at(44), u"Сталь конструкционная"_s);
        QCOMPARE(QSet<QString>(materialNames().begin(), materialNames().end()).size(), 59);
    }

    void volumeUnits()
    {
        // The factors give a cubic unit in cubic decimetres: 1 m³ is 1000 dm³, 1 cm³ is 0.001 and
        // 1 mm³ is 0.000001.
        QCOMPARE(volumeUnitFactor(u"м"_s), 1000.0);
        QCOMPARE(volumeUnitFactor(u"мм"_s), 0.000001);
        QCOMPARE(volumeUnitFactor(u"см"_s), 0.001);
        QCOMPARE(volumeUnitFactor(u"дм"_s), 1.0);
        // Any other unit, including an empty one or a capital letter, gives factor 0.
        QCOMPARE(volumeUnitFactor(QString()), 0.0);
        QCOMPARE(volumeUnitFactor(u"М"_s), 0.0);
    }

    void inputErrorNamesTheSeparator()
    {
        showInputError();
        QStringList shown = testing_support::takeMessageTexts();
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown.first().endsWith(u"применяете запятую, а не точку!"_s));
        // The message runs over three lines, so it holds exactly two line breaks.
        QCOMPARE(shown.first().count(u'\n'), 2);

        // Under the C locale the separator is a point, so the last line of the message turns the
        // other way round.
        QLocale::setDefault(QLocale::c());
        showInputError();
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        shown = testing_support::takeMessageTexts();
        QVERIFY(shown.first().endsWith(u"применяете точку, а не запятую!"_s));
    }

    void extremes()
    {
        QCOMPARE(largerOf(3, 5), 5.0);
        QCOMPARE(largerOf(5, 3), 5.0);
        QCOMPARE(smallerOf(3, 5), 3.0);
        QCOMPARE(smallerOf(5, 3), 3.0);
        // Equal values that differ in sign of zero show which argument wins.
        QVERIFY(std::signbit(largerOf(-0.0, 0.0)) == false);
        QVERIFY(std::signbit(smallerOf(-0.0, 0.0)) == true);
    }

    void arcFunctions_data()
    {
        QTest::addColumn<bool>("sine");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("expected");
        // The expected values are compared within 1e-10, so each is written to at least ten
        // decimals.
        QTest::newRow("acos 0") << false << 0.0 << 1.570796326794895;
        QTest::newRow("acos 1") << false << 1.0 << 0.0;
        QTest::newRow("acos -1") << false << -1.0 << 3.14159265358979;
        QTest::newRow("acos 0.5") << false << 0.5 << 1.04719755120;
        QTest::newRow("acos -0.5") << false << -0.5 << 2.09439510239;
        QTest::newRow("asin 1") << true << 1.0 << 1.570796326794895;
        QTest::newRow("asin 0") << true << 0.0 << 0.0;
        QTest::newRow("asin 0.5") << true << 0.5 << 0.523598775598;
        // A negative arcsine comes back raised by 2π: asin(-0.5) gives 2π − π/6 ≈ 5.7596, and -1
        // gives 3π/2.
        QTest::newRow("asin -0.5") << true << -0.5 << 5.75958653158;
        QTest::newRow("asin -1 three quarter turns") << true << -1.0 << 4.71238898038469;
        // A residue just past ±1 is clamped to the bound, while 1.00001 in
        // arcFunctionsRefuseOutOfRange is refused, so the allowed slack lies between the two.
        QTest::newRow("asin residue clamped") << true << 1.0000000000001 << 1.570796326794895;
        QTest::newRow("acos residue clamped") << false << -1.0000000000001 << 3.14159265358979;
    }
    void arcFunctions()
    {
        QFETCH(bool, sine);
        QFETCH(double, x);
        QFETCH(double, expected);
        const auto got = sine ? inverseSine(x) : inverseCosine(x);
        QVERIFY(got.has_value());
        // On failure the value obtained is printed with 17 significant digits.
        QVERIFY2(std::fabs(*got - expected) < 1e-10, qPrintable(QString::number(*got, 'g', 17)));
    }

    void arcFunctionsRefuseOutOfRange()
    {
        // NaN is refused just like values beyond ±1.
        for (double x : {1.5, -1.5, 1.00001, std::numeric_limits<double>::quiet_NaN()}) {
            QVERIFY(!inverseSine(x).has_value());
            QVERIFY(!inverseCosine(x).has_value());
        }
    }
};

LARBEN_TEST_MAIN(HelpersTest)
#include "test_helpers.moc"
