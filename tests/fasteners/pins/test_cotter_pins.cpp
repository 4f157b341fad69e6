/*
 * Unit tests for the cotter pin tables and computeCotterPins: size rows and their lookup by
 * diameter text, length series, material factors and coatings, and the sketch, designation and
 * mass text of the outcome. Each case starts from cotterPins(), which fills the inputs as the
 * window shows them after a size is picked. It then changes a few fields, runs computeCotterPins
 * and compares the outcome's strings. Most mass rows follow count · wire² · π/4 · (eye length +
 * length) · 7,85 · factor / 10^6 kg. massBands puts counts on the edges of the rounding bands, and
 * the failure rows check what each bad input leaves empty.
 */
#include "common/number_text.h"
#include "fasteners/pins/cotter_pins.h"
#include "tests/support/test_core.h"

#include <cmath>

using namespace Qt::StringLiterals;

// Registers CotterPinsFailure with Qt's metatype system, which QTest::addColumn and QFETCH need
// before the failures table can hold it as a column type.
Q_DECLARE_METATYPE(CotterPinsFailure)

namespace {

// The window after picking a size: steel, no coating, 1000 pins.
CotterPinsInput cotterPins(const QString& diameter, const QString& length, const QString& material = u"0"_s)
{
    // Every field is text, as typed or picked in the window, and computeCotterPins parses and
    // checks each one, so a case breaks a field by giving it text that names nothing.
    CotterPinsInput in;
    in.diameter = diameter;
    in.length = length;
    in.material = material;
    // The coating stays empty, yet a thickness of 6 is filled in; without a coating it adds
    // nothing to the designation, as the "a thickness without coating" row shows.
    in.thickness = u"6"_s;
    in.count = u"1000"_s;
    return in;
}

} // namespace

// Each _data slot gives named rows that QTest runs one by one through the slot of the same name
// without the suffix.
class CotterPinsTest : public QObject {
    Q_OBJECT

private slots:
    // Every size has its numbers, a wire thinner than the nominal diameter
    // and growing with it, and lengths of the series at both of its ends.
    void sizeRowsAreWhole()
    {
        // Sixteen diameters, the same count the table test below checks against its cotter keys.
        QCOMPARE(cotterDiameters().size(), 16);
        // Starting at 0 lets the first wire pass with any positive value; after that each wire
        // must exceed the one before it, in the order cotterDiameters() lists them.
        double lastWire = 0;
        for (const QString& diameter : cotterDiameters()) {
            const CotterPinSize* size = cotterSize(diameter);
            QVERIFY2(size, qPrintable(diameter));
            // Every text cell of the size must parse as a table number, and the dereference on the
            // next line relies on this check having passed.
            for (const char16_t* text : { size->wire, size->legOffset, size->eyeLength, size->eyeWidth })
                QVERIFY2(parseTableNumber(QString::fromUtf16(text)), qPrintable(diameter));
            const double wire = *parseTableNumber(QString::fromUtf16(size->wire));
            // For the first size, 0,6, the wire 0,5 lies between 0 and the nominal 0,6.
            QVERIFY2(lastWire < wire && wire < *parseTableNumber(diameter), qPrintable(diameter));
            lastWire = wire;
            const QStringList lengths = cotterLengths(diameter);
            // At least six lengths per size, and the first and last must equal the row's shortest
            // and longest, e.g. 71 and 250 for 13.
            QVERIFY2(lengths.size() >= 6, qPrintable(diameter));
            QCOMPARE(lengths.first().toInt(), size->shortest);
            QCOMPARE(lengths.last().toInt(), size->longest);
        }
    }

    // Rows give a diameter text and the key of the row cotterSize should find, empty when it
    // should find none.
    void sizeRowLookup_data()
    {
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("key"); // empty: none
        QTest::newRow("comma key as text") << u"0,6"_s << u"0,6"_s;
        QTest::newRow("comma key of a long eye") << u"6,3"_s << u"6,3"_s;
        QTest::newRow("whole key as text") << u"13"_s << u"13"_s;
        // "1,0" finds the row keyed "1": a whole key is matched by the number the text reads as.
        QTest::newRow("whole key as a number") << u"1,0"_s << u"1"_s;
        // "0,60" reads as the number 0,6 yet finds nothing, so a key written with a comma is
        // matched only by its exact text.
        QTest::newRow("comma key is no number key") << u"0,60"_s << QString();
        // 7 is a valid number, but no size has it.
        QTest::newRow("number of no key") << u"7"_s << QString();
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("no number") << u"x"_s << QString();
    }
    void sizeRowLookup()
    {
        QFETCH(QString, diameter);
        QFETCH(QString, key);
        const CotterPinSize* size = cotterSize(diameter);
        // A null row maps to an empty key, so the rows that expect none compare equal.
        QCOMPARE(size ? QString::fromUtf16(size->key) : QString(), key);
    }

    // Empty text finds no size, so it also has no lengths.
    void textOfNoNumberFindsNoRow() { QVERIFY(cotterLengths(QString()).isEmpty()); }

    // Each expected list is the whole series in the order cotterLengths returns it.
    void lengthsOfADiameter_data()
    {
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QStringList>("lengths");
        QTest::newRow("0,6") << u"0,6"_s << QStringList { u"4"_s, u"5"_s, u"6"_s, u"8"_s, u"10"_s, u"12"_s };
        // Twelve lengths, from 13's shortest, 71, up to its longest, 250.
        QTest::newRow("13 from 71") << u"13"_s
                                    << QStringList { u"71"_s, u"80"_s, u"90"_s, u"100"_s, u"112"_s, u"125"_s,
                                           u"140"_s, u"160"_s, u"180"_s, u"200"_s, u"224"_s, u"250"_s };
        QTest::newRow("20") << u"20"_s
                            << QStringList { u"160"_s, u"180"_s, u"200"_s, u"224"_s, u"250"_s, u"280"_s };
    }
    void lengthsOfADiameter()
    {
        QFETCH(QString, diameter);
        QTEST(cotterLengths(diameter), "lengths");
    }

    // Rows give each material code with its mass factor, steel being 1.0, and the coating codes
    // allowed with it, in list order.
    void materialsAndCoatings_data()
    {
        QTest::addColumn<QString>("material");
        QTest::addColumn<double>("factor");
        QTest::addColumn<QStringList>("coatings");
        QTest::newRow("low-carbon steel") << u"0"_s << 1.0
                                          << QStringList { u"01"_s, u"02"_s, u"05"_s, u"06"_s, u"10"_s, u"11"_s };
        QTest::newRow("stainless steel") << u"2"_s << 1.006 << QStringList { u"11"_s };
        QTest::newRow("brass") << u"3"_s << 1.08 << QStringList { u"13"_s };
        QTest::newRow("aluminium alloy") << u"4"_s << 0.356 << QStringList { u"10"_s };
    }
    void materialsAndCoatings()
    {
        QFETCH(QString, material);
        // The factor is dereferenced, so each material in these rows must have one; QCOMPARE on
        // doubles is fuzzy, so the table value need only agree closely with the row.
        QTEST(*cotterMassFactor(material), "factor");
        QTEST(cotterCoatings(material), "coatings");
        QVERIFY(!cotterMaterialText(material).isEmpty());
        // Every coating listed for a material must also have its own description text.
        for (const QString& coating : cotterCoatings(material))
            QVERIFY(!cotterCoatingText(coating).isEmpty());
    }

    // Code 1 is no material, an empty material allows no coatings, and the one-digit coating "1"
    // has no text, while the two-digit "13" listed for brass does.
    void noCodeHasNoText()
    {
        QCOMPARE(cotterMassFactor(u"1"_s), std::nullopt);
        QVERIFY(cotterMaterialText(u"1"_s).isEmpty());
        QVERIFY(cotterCoatings(QString()).isEmpty());
        QVERIFY(cotterCoatingText(u"1"_s).isEmpty());
        QCOMPARE(cotterCoatingText(u"13"_s), u"Никелевое"_s);
    }

    void sketchDesignationAndMass_data()
    {
        QTest::addColumn<CotterPinsInput>("input");
        QTest::addColumn<QStringList>("sketch"); // b, L, a, c, d
        QTest::addColumn<QString>("designation");
        QTest::addColumn<QString>("mass");
        // Mass of 1000 pins 0,6x4: 0,5² · π/4 · (2 + 4) · 7,85 / 10^3 = 0,00925 kg, shown as
        // 0,0092.
        QTest::newRow("smallest, as the window opens")
            << cotterPins(u"0,6"_s, u"4"_s) << QStringList { u"2   "_s, u"4"_s, u"1,6"_s, u"1   "_s, u"0,5 "_s }
            << u"Шплинт 0,6x4 ГОСТ 397-79"_s << u"0,0092"_s;
        // 1000 pins 5x28: 4,6² · π/4 · (10 + 28) · 7,85 / 10^3 = 4,957 kg, shown as 4,96; the
        // steel code 0 adds nothing to the designation.
        QTest::newRow("steel 5x28") << cotterPins(u"5"_s, u"28"_s)
                                    << QStringList { u"10  "_s, u"28"_s, u"4  "_s, u"9,2 "_s, u"4,6 "_s }
                                    << u"Шплинт 5x28 ГОСТ 397-79"_s << u"4,96"_s;
        // The alloy code 4 is written after the size as ".4", and its factor gives 4,957 · 0,356 =
        // 1,765, shown as 1,76.
        QTest::newRow("aluminium alloy 5x28")
            << cotterPins(u"5"_s, u"28"_s, u"4"_s) << QStringList { u"10  "_s, u"28"_s, u"4  "_s, u"9,2 "_s, u"4,6 "_s }
            << u"Шплинт 5x28.4 ГОСТ 397-79"_s << u"1,76"_s;
        // 12,4² · π/4 · (26 + 71) · 7,85 / 10^3 = 91,96 kg, which rounds to the 92 expected.
        QTest::newRow("13 takes the plain wire length")
            << cotterPins(u"13"_s, u"71"_s) << QStringList { u"26  "_s, u"71"_s, u"6,3"_s, u"24,8"_s, u"12,4"_s }
            << u"Шплинт 13x71 ГОСТ 397-79"_s << u"92"_s;
        // The same reckoning with 15,4 and (32 + 112) gives about 210,6 kg, not 214, so for 16 the
        // mass is more than the plain sum of eye length and length, unlike 13 above.
        QTest::newRow("16 adds to the wire")
            << cotterPins(u"16"_s, u"112"_s) << QStringList { u"32  "_s, u"112"_s, u"6,3"_s, u"30,8"_s, u"15,4"_s }
            << u"Шплинт 16x112 ГОСТ 397-79"_s << u"214"_s;
        // The eye length of 6,3 is 12,6, which fills all four characters of its cell without
        // padding.
        QTest::newRow("eye length of 6,3")
            << cotterPins(u"6,3"_s, u"20"_s) << QStringList { u"12,6"_s, u"20"_s, u"4  "_s, u"11,8"_s, u"5,9 "_s }
            << u"Шплинт 6,3x20 ГОСТ 397-79"_s << u"7"_s;
        // Brass code 3 with nickel coating 13 and thickness 9 is written ".3.139": the material,
        // then the coating code and thickness together.
        CotterPinsInput brass = cotterPins(u"2,5"_s, u"50"_s, u"3"_s);
        brass.coating = u"13"_s;
        brass.thickness = u"9"_s;
        // 1000 · 2,3² · π/4 · (5 + 50) · 7,85 · 1,08 / 10^6 = 1,937
        QTest::newRow("brass with nickel") << brass
                                           << QStringList { u"5   "_s, u"50"_s, u"2,5"_s, u"4,6 "_s, u"2,3 "_s }
                                           << u"Шплинт 2,5x50.3.139 ГОСТ 397-79"_s << u"1,94"_s;
        // Steel code 0 with zinc 01 and thickness 12 gives ".0112": only the coating code and
        // thickness are written, not the material code 0.
        CotterPinsInput zinc = cotterPins(u"5"_s, u"28"_s);
        zinc.coating = u"01"_s;
        zinc.thickness = u"12"_s;
        QTest::newRow("steel code 0 with zinc")
            << zinc << QStringList { u"10  "_s, u"28"_s, u"4  "_s, u"9,2 "_s, u"4,6 "_s }
            << u"Шплинт 5x28.0112 ГОСТ 397-79"_s << u"4,96"_s;
        // With 100 pins the 20x160 mass comes to 46,7 kg, shown with one decimal.
        CotterPinsInput few = cotterPins(u"20"_s, u"160"_s);
        few.count = u"100"_s;
        QTest::newRow("20 adds to the wire, 100 pins")
            << few << QStringList { u"40  "_s, u"160"_s, u"6,3"_s, u"38,6"_s, u"19,3"_s }
            << u"Шплинт 20x160 ГОСТ 397-79"_s << u"46,7"_s;
        // One pin weighs 0,004957 kg; four decimals give 0,0050, shown as 0,005.
        CotterPinsInput one = cotterPins(u"5"_s, u"28"_s);
        one.count = u"1"_s;
        QTest::newRow("one pin, four decimals")
            << one << QStringList { u"10  "_s, u"28"_s, u"4  "_s, u"9,2 "_s, u"4,6 "_s }
            << u"Шплинт 5x28 ГОСТ 397-79"_s << u"0,005"_s;
        // 3 · 0,7² · π/4 · (2,4 + 16) · 7,85 · 0,356 / 10^6 = 0,0000594
        CotterPinsInput tiny = cotterPins(u"0,8"_s, u"16"_s, u"4"_s);
        tiny.count = u"3"_s;
        // 0,0000594 lies below 0,001, so it takes five decimals, 0,00006, written out rather than
        // with an exponent.
        QTest::newRow("five decimals, no exponent")
            << tiny << QStringList { u"2,4 "_s, u"16"_s, u"1,6"_s, u"1,4 "_s, u"0,7 "_s }
            << u"Шплинт 0,8x16.4 ГОСТ 397-79"_s << u"0,00006"_s;
        // A count of zero is valid and gives the mass "0".
        CotterPinsInput none = cotterPins(u"5"_s, u"28"_s);
        none.count = u"0"_s;
        QTest::newRow("no pins") << none << QStringList { u"10  "_s, u"28"_s, u"4  "_s, u"9,2 "_s, u"4,6 "_s }
                                 << u"Шплинт 5x28 ГОСТ 397-79"_s << u"0"_s;
        // An empty count is no failure: failure stays None and the designation is made, with the
        // stainless code 2 as ".2"; only the mass is left empty.
        CotterPinsInput uncounted = cotterPins(u"5"_s, u"28"_s, u"2"_s);
        uncounted.count.clear();
        QTest::newRow("empty count: designation, no mass")
            << uncounted << QStringList { u"10  "_s, u"28"_s, u"4  "_s, u"9,2 "_s, u"4,6 "_s }
            << u"Шплинт 5x28.2 ГОСТ 397-79"_s << QString();
        CotterPinsInput thicknessAlone = cotterPins(u"5"_s, u"28"_s);
        thicknessAlone.thickness = u"9"_s;
        QTest::newRow("a thickness without coating")
            << thicknessAlone << QStringList { u"10  "_s, u"28"_s, u"4  "_s, u"9,2 "_s, u"4,6 "_s }
            << u"Шплинт 5x28 ГОСТ 397-79"_s << u"4,96"_s;
    }
    void sketchDesignationAndMass()
    {
        QFETCH(CotterPinsInput, input);
        QFETCH(QStringList, sketch);
        // Every row here must compute without failure, and the sketch is compared as one list in
        // the order b, L, a, c, d.
        const CotterPinsOutcome out = computeCotterPins(input);
        QCOMPARE(out.failure, CotterPinsFailure::None);
        QCOMPARE((QStringList { out.eyeLength, out.length, out.legOffset, out.eyeWidth, out.wire }), sketch);
        QTEST(out.designation, "designation");
        QTEST(out.mass, "mass");
    }

    // The mass itself against the formula worked by hand, and its rounding
    // at the edges of the bands: a band holds its lower edge.
    void massBands_data()
    {
        // The count is a double, so rows can ask for fractional counts that put the mass exactly
        // on a band edge.
        QTest::addColumn<double>("count");
        QTest::addColumn<QString>("mass");
        // One pin 5x28 of steel, a wire of 4,6 mm and 38 mm, weighs
        // 4,957455198513268·10^-3 kg (reckoned apart with python3).
        const double one = cotterPinsMass(1, 4.6, 38, 1);
        // Checking the hand value first makes sure the formula itself is right before the rows
        // below divide by it.
        QVERIFY(std::fabs(one - 0.004957455198513268) < 1e-15);
        // 100 / 0,0049575 ≈ 20172 pins give exactly 100 kg, which falls in the whole-number band.
        QTest::newRow("exactly 100: whole") << 100 / one << u"100"_s;
        // 99,94 kg lies below 100 and rounds to one decimal, 99,9.
        QTest::newRow("just below 100: one decimal") << 99.94 / one << u"99,9"_s;
        // 0,000994 kg lies below 0,001 and keeps five decimals, 0,00099.
        QTest::newRow("just below 0,001: five decimals") << 0.000994 / one << u"0,00099"_s;
        // Exactly 0,001 kg belongs to the four-decimal band and shows as 0,001.
        QTest::newRow("0,001: four decimals") << 0.001 / one << u"0,001"_s;
    }
    void massBands()
    {
        QFETCH(double, count);
        CotterPinsInput in = cotterPins(u"5"_s, u"28"_s);
        // The count goes through formatNumber as text, so these edge rows also depend on that text
        // reading back as nearly the same count.
        in.count = formatNumber(count);
        QTEST(computeCotterPins(in).mass, "mass");
    }

    // Each failure leaves empty what it did not compute.
    void failures_data()
    {
        // Each row gives a bad input, the failure expected, and whether the sketch and the
        // designation are still filled.
        QTest::addColumn<CotterPinsInput>("input");
        QTest::addColumn<CotterPinsFailure>("failure");
        QTest::addColumn<bool>("sketch");
        QTest::addColumn<bool>("designation");
        // "1," is what Backspace leaves of "1,6"; it names no size, so nothing at all is computed.
        CotterPinsInput in = cotterPins(u"1,"_s, u"6"_s);
        QTest::newRow("diameter shortened to no entry") << in << CotterPinsFailure::UnknownDiameter << false << false;
        in = cotterPins(QString(), u"6"_s);
        QTest::newRow("diameter emptied") << in << CotterPinsFailure::UnknownDiameter << false << false;
        in = cotterPins(u"8"_s, u"12"_s);
        // 12 is not in the length series of 8, which starts at 40; the sketch of size 8 is still
        // filled, but no designation is made.
        QTest::newRow("length the diameter lacks") << in << CotterPinsFailure::UnknownLength << true << false;
        in = cotterPins(u"8"_s, QString());
        QTest::newRow("length emptied") << in << CotterPinsFailure::UnknownLength << true << false;
        in = cotterPins(u"8"_s, u"40"_s, QString());
        // The material is checked after the diameter and length, so its failure keeps the sketch.
        QTest::newRow("material emptied") << in << CotterPinsFailure::UnknownMaterial << true << false;
        in = cotterPins(u"8"_s, u"40"_s, u"2"_s);
        in.coating = u"01"_s;
        // 01 is not among the coatings of stainless code 2, which allows only 11.
        QTest::newRow("coating of another material") << in << CotterPinsFailure::UnknownCoating << true << false;
        in = cotterPins(u"8"_s, u"40"_s);
        in.coating = u"1"_s;
        QTest::newRow("coating shortened") << in << CotterPinsFailure::UnknownCoating << true << false;
        in = cotterPins(u"8"_s, u"40"_s);
        in.coating = u"01"_s;
        // A thickness that names none is reported as a coating failure, not as a failure of its
        // own.
        in.thickness = u"1"_s;
        QTest::newRow("thickness shortened") << in << CotterPinsFailure::UnknownCoating << true << false;
        in = cotterPins(u"8"_s, u"40"_s);
        // A bad count fails after the designation is made, so both the sketch and the designation
        // stay; only the mass is missing.
        in.count = u"12a"_s;
        QTest::newRow("pasted count of no number") << in << CotterPinsFailure::BadCount << true << true;
        in.count = u"-5"_s;
        QTest::newRow("pasted negative count") << in << CotterPinsFailure::BadCount << true << true;
        // 1E300 is a number, so the failure is MassTooLarge rather than BadCount.
        in.count = u"1E300"_s;
        QTest::newRow("count beyond plain numbers") << in << CotterPinsFailure::MassTooLarge << true << true;
    }
    void failures()
    {
        QFETCH(CotterPinsInput, input);
        QFETCH(bool, sketch);
        QFETCH(bool, designation);
        const CotterPinsOutcome out = computeCotterPins(input);
        QTEST(out.failure, "failure");
        // When the sketch is filled, its length cell echoes the input text; otherwise it is empty.
        QCOMPARE(!out.wire.isEmpty(), sketch);
        QCOMPARE(!out.eyeLength.isEmpty(), sketch);
        QCOMPARE(out.length, sketch ? input.length : QString());
        QCOMPARE(!out.designation.isEmpty(), designation);
        // No failure leaves a mass text.
        QVERIFY(out.mass.isEmpty());
    }
};

LARBEN_TEST_MAIN(CotterPinsTest)
#include "test_cotter_pins.moc"
