/*
 * Checks the pins library against its tables, with no window involved. For the six standards the
 * rows name, it checks the diameters and lengths that pinDiameters and pinLengths offer, the equal
 * rows of the 3128 and 3129 tables, and what computePins makes of a PinsInput: eight label texts,
 * a designation, a mass and a PinsFailure. pinLabelLayout, pinClassText and pinDrawing are checked
 * by standard and execution. Most tests are data-driven. Each *_data slot fills named columns, and
 * its twin fetches one row and compares. The helpers pins() and labels() build the inputs and the
 * expected label arrays the rows share.
 */
#include "fasteners/pins/pins.h"
#include "fasteners/pins/pins_table.h"
#include "tests/support/test_core.h"

using namespace Qt::StringLiterals;

// Registering these types lets QTest::addColumn and QFETCH carry them as row data.
Q_DECLARE_METATYPE(PinsInput)
Q_DECLARE_METATYPE(PinsFailure)
Q_DECLARE_METATYPE(PinStandard)
Q_DECLARE_METATYPE(PinExecution)

namespace {

// The window after picking a size: execution 1, no coating, 1000 pins.
PinsInput pins(PinStandard standard, const QString& diameter, const QString& length, const QString& execution = u"1"_s)
{
    // Fields not set here, such as coating, keep PinsInput's defaults. Rows that need a coating or
    // another count change them on the returned copy.
    PinsInput in;
    in.standard = standard;
    in.execution = execution;
    in.diameter = diameter;
    in.length = length;
    in.count = u"1000"_s;
    return in;
}

// The labels М1 to М8 by number, the others empty.
std::array<QString, kPinLabels> labels(std::initializer_list<std::pair<int, QString>> shown)
{
    // Labels not named stay empty strings, so a row lists only the labels it expects text on. Each
    // number must lie in 1 to kPinLabels, since it indexes the array at number − 1.
    std::array<QString, kPinLabels> all;
    for (const auto& [label, text] : shown)
        all[std::size_t(label - 1)] = text;
    return all;
}

using Labels = std::array<QString, kPinLabels>;

} // namespace

// The alias is what makes this declaration possible: written out, std::array<QString, kPinLabels>
// has a comma the macro would split as two arguments.
Q_DECLARE_METATYPE(Labels)

class PinsTest : public QObject {
    Q_OBJECT

private slots:
    // Each standard's rows: their ends on its length series, diameters in
    // list order, at least three lengths each.
    void sizeRowsAreWhole_data()
    {
        // The second column is how many diameters the standard lists, e.g. 22 for 3128-70 and 10
        // for 12207-79.
        QTest::addColumn<PinStandard>("standard");
        QTest::addColumn<int>("diameters");
        QTest::newRow("3128-70") << PinStandard::Cylindrical << 22;
        QTest::newRow("3129-70") << PinStandard::Taper << 22;
        QTest::newRow("9464-79") << PinStandard::TaperInternalThread << 11;
        QTest::newRow("9465-79") << PinStandard::TaperThreadedStud << 11;
        QTest::newRow("10774-80") << PinStandard::CylindricalRivet << 12;
        QTest::newRow("12207-79") << PinStandard::CylindricalInternalThread << 10;
    }
    void sizeRowsAreWhole()
    {
        QFETCH(PinStandard, standard);
        const QStringList diameters = pinDiameters(standard);
        QTEST(int(diameters.size()), "diameters");
        double previous = 0;
        for (const QString& diameter : diameters) {
            const double d = QString(diameter).replace(u',', u'.').toDouble();
            // Strictly greater than the one before, and than 0 at the start, so the list must rise
            // with no repeated diameter.
            QVERIFY2(d > previous, qPrintable(diameter));
            previous = d;
            // Each listed diameter must have at least three lengths; an empty or short list for
            // any of them fails with that diameter's text.
            QVERIFY2(pinLengths(standard, diameter).size() >= 3, qPrintable(diameter));
        }
    }

    void lengthsOfADiameter_data()
    {
        QTest::addColumn<PinStandard>("standard");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QStringList>("lengths");
        // For 0,6 the series runs from 2 and includes 2,5 between 2 and 3.
        QTest::newRow("3128-70 0,6 from 2 with 2,5")
            << PinStandard::Cylindrical << u"0,6"_s
            << QStringList { u"2"_s, u"2,5"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"8"_s };
        QTest::newRow("9465-79 5") << PinStandard::TaperThreadedStud << u"5"_s
                                   << QStringList { u"40"_s, u"45"_s, u"50"_s };
        QTest::newRow("9465-79 50") << PinStandard::TaperThreadedStud << u"50"_s
                                    << QStringList { u"220"_s, u"250"_s, u"280"_s, u"320"_s, u"360"_s, u"400"_s };
        // For diameter 2 the series goes from 16 straight to 20, so 18 must not appear.
        QTest::newRow("10774-80 2 without 18")
            << PinStandard::CylindricalRivet << u"2"_s
            << QStringList { u"6"_s, u"8"_s, u"10"_s, u"12"_s, u"14"_s, u"16"_s, u"20"_s };
        QTest::newRow("12207-79 4") << PinStandard::CylindricalInternalThread << u"4"_s
                                    << QStringList { u"16"_s, u"20"_s, u"25"_s, u"30"_s, u"32"_s, u"40"_s };
        // A diameter the standard doesn't list gives an empty list: 0,6 is a 3128-70 diameter that
        // 9464-79 lacks.
        QTest::newRow("no diameter of the standard") << PinStandard::TaperInternalThread << u"0,6"_s << QStringList();
    }
    void lengthsOfADiameter()
    {
        QFETCH(PinStandard, standard);
        QFETCH(QString, diameter);
        QTEST(pinLengths(standard, diameter), "lengths");
    }

    void lengthEnds_data()
    {
        QTest::addColumn<PinStandard>("standard");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("count");
        QTest::newRow("3128-70 1 starts at 2,5") << PinStandard::Cylindrical << u"1"_s << u"2,5"_s << u"16"_s << 10;
        QTest::newRow("3128-70 6") << PinStandard::Cylindrical << u"6"_s << u"12"_s << u"120"_s << 29;
        QTest::newRow("9464-79 30") << PinStandard::TaperInternalThread << u"30"_s << u"60"_s << u"200"_s << 15;
        QTest::newRow("9464-79 32") << PinStandard::TaperInternalThread << u"32"_s << u"70"_s << u"250"_s << 15;
    }
    void lengthEnds()
    {
        QFETCH(PinStandard, standard);
        QFETCH(QString, diameter);
        const QStringList lengths = pinLengths(standard, diameter);
        // first() and last() need a non-empty list, so every row must name a diameter the standard
        // lists.
        QTEST(lengths.first(), "first");
        QTEST(lengths.last(), "last");
        QTEST(int(lengths.size()), "count");
    }

    // 1,5 and 30 are the same pins as 1,6 and 32 in both tables that hold them.
    void equalRows()
    {
        // Each pair names a diameter and the one its rows must equal, e.g. 1,5 against 1,6.
        for (const auto& [a, b] : { std::pair { u"1,5"_s, u"1,6"_s }, std::pair { u"30"_s, u"32"_s } }) {
            const Pin3128Row* x = findPinRow(pin3128Rows(), a);
            const Pin3128Row* y = findPinRow(pin3128Rows(), b);
            // findPinRow gives a pointer, and both must be found before they are dereferenced
            // below.
            QVERIFY(x && y);
            QCOMPARE(QStringView(x->chamfer), QStringView(y->chamfer));
            QCOMPARE(QStringView(x->roundedEnd), QStringView(y->roundedEnd));
            QCOMPARE(x->shortest, y->shortest);
            QCOMPARE(x->longest, y->longest);
            const Pin3129Row* v = findPinRow(pin3129Rows(), a);
            const Pin3129Row* w = findPinRow(pin3129Rows(), b);
            QVERIFY(v && w);
            QCOMPARE(v->chamfer, w->chamfer);
            QCOMPARE(v->roundedEnd, w->roundedEnd);
            QCOMPARE(v->shortest, w->shortest);
            QCOMPARE(v->longest, w->longest);
        }
    }

    void labelsDesignationAndMass_data()
    {
        QTest::addColumn<PinsInput>("input");
        QTest::addColumn<Labels>("labels");
        QTest::addColumn<QString>("designation");
        QTest::addColumn<QString>("mass");
        // Cylindrical 6x30 at 1000 pins: 6² · π/4 · 30 · 7,85 / 10^6 = 0,0066586 per pin, 6,6586
        // for 1000, shown as 6,66. The coating changes the designation but not the mass.
        PinsInput oxide = pins(PinStandard::Cylindrical, u"6"_s, u"30"_s);
        oxide.coating = u"Хим. Окс. прм."_s;
        QTest::newRow("3128-70 6x30 oxidised")
            << oxide << labels({ { 1, u"ф6"_s }, { 3, u"1,2 "_s }, { 4, u"0,8 "_s }, { 7, u"30"_s }, { 8, u"R6"_s } })
            << u"Штифт 6x30 Хим. Окс. прм. ГОСТ 3128-70"_s << u"6,66"_s;
        // The first text lacks the entry's final point and the second is no entry at all. Neither
        // matches, so the designation stays empty while labels and mass are still computed.
        for (const char16_t* typed : { u"Хим. Окс. прм", u"Цинк" }) {
            PinsInput other = pins(PinStandard::Cylindrical, u"6"_s, u"30"_s);
            other.coating = QString::fromUtf16(typed);
            QTest::addRow("3128-70 6x30 coating \"%s\", no entry: no designation", qPrintable(other.coating))
                << other
                << labels({ { 1, u"ф6"_s }, { 3, u"1,2 "_s }, { 4, u"0,8 "_s }, { 7, u"30"_s }, { 8, u"R6"_s } })
                << QString() << u"6,66"_s;
        }
        // With no coating, the spaces on both sides of the empty coating remain, hence two spaces
        // before ГОСТ.
        QTest::newRow("3128-70 6x30 without coating")
            << pins(PinStandard::Cylindrical, u"6"_s, u"30"_s)
            << labels({ { 1, u"ф6"_s }, { 3, u"1,2 "_s }, { 4, u"0,8 "_s }, { 7, u"30"_s }, { 8, u"R6"_s } })
            << u"Штифт 6x30  ГОСТ 3128-70"_s << u"6,66"_s;
        // Execution 2 prefixes the size with "2.". The mass is 0,6² · π/4 · 2,5 · 7,85 / 10^6 ·
        // 1000 = 0,0055488, shown as 0,0055.
        PinsInput second = pins(PinStandard::Cylindrical, u"0,6"_s, u"2,5"_s, u"2"_s);
        second.coating = u"Хим. Фос. прм."_s;
        QTest::newRow("3128-70 0,6x2,5 execution 2")
            << second
            << labels({ { 1, u"ф0,6"_s }, { 3, u"0,12"_s }, { 4, u"0,08"_s }, { 7, u"2,5"_s }, { 8, u"R0,6"_s } })
            << u"Штифт 2.0,6x2,5 Хим. Фос. прм. ГОСТ 3128-70"_s << u"0,0055"_s;
        QTest::newRow("3129-70 6x30") << pins(PinStandard::Taper, u"6"_s,
            u"30"_s) << labels({ { 1, u"ф6"_s }, { 2, u"ф6,6*"_s }, { 3, u"0,8"_s }, { 4, u"0,8"_s }, { 7, u"30"_s } })
                                      << u"Штифт 6x30  ГОСТ 3129-70"_s << u"7,28"_s;
        QTest::newRow("3129-70 1x5 execution 2")
            << pins(PinStandard::Taper, u"1"_s, u"5"_s, u"2"_s)
            << labels({ { 1, u"ф1"_s }, { 2, u"ф1,1*"_s }, { 3, u"0,2x45°"_s }, { 7, u"5"_s } })
            << u"Штифт 2.1x5  ГОСТ 3129-70"_s << u"0,034"_s;
        QTest::newRow("9464-79 10x50") << pins(PinStandard::TaperInternalThread, u"10"_s, u"50"_s)
                                       << labels({ { 1, u"ф10"_s }, { 2, u"М6 "_s }, { 3, u"1,2"_s },
                                              { 4, u"1,2x75°"_s }, { 6, u"R10"_s }, { 7, u"50"_s }, { 8, u"10"_s } })
                                       << u"Штифт 10x50  ГОСТ 9464-79"_s << u"30"_s;
        // Traced: the bracket is about 220 510, giving 1,731 per pin and 5,193 for three, shown as
        // 5,19.
        PinsInput three = pins(PinStandard::TaperInternalThread, u"32"_s, u"250"_s, u"2"_s);
        three.count = u"3"_s;
        // 3 · ((32 + 2,5)² · π/4 · 250 − 20² · π/4 · 30 · 1,4) · 7,85 / 10^6
        QTest::newRow("9464-79 32x250 execution 2, 3 pins")
            << three
            << labels({ { 1, u"ф32"_s }, { 2, u"М20"_s }, { 3, u"4x45°"_s }, { 4, u"4x75°"_s }, { 6, u"R32"_s },
                   { 7, u"250"_s }, { 8, u"30"_s } })
            << u"Штифт 2.32x250  ГОСТ 9464-79"_s << u"5,19"_s;
        QTest::newRow("9465-79 5x40, the tabulated mass")
            << pins(PinStandard::TaperThreadedStud, u"5"_s, u"40"_s)
            << labels({ { 1, u"ф5"_s }, { 2, u"14-15,6"_s }, { 3, u"2,4 max"_s }, { 4, u"М5 "_s }, { 6, u"0,8x45°"_s },
                   { 7, u"40"_s } })
            << u"Штифт 5x40  ГОСТ 9465-79"_s << u"6,34"_s;
        QTest::newRow("9465-79 5x50") << pins(PinStandard::TaperThreadedStud, u"5"_s, u"50"_s)
                                      << labels({ { 1, u"ф5"_s }, { 2, u"14-15,6"_s }, { 3, u"2,4 max"_s },
                                             { 4, u"М5 "_s }, { 6, u"0,8x45°"_s }, { 7, u"50"_s } })
                                      << u"Штифт 5x50  ГОСТ 9465-79"_s << u"7,9"_s;
        // Traced: D = 0,9306 · 22,32 ≈ 20,771, so the second term is about 1,862. Adding 2,683
        // gives 4,544964, shown as 4,54.
        PinsInput ten = pins(PinStandard::TaperThreadedStud, u"20"_s, u"190"_s);
        ten.count = u"10"_s;
        // 10 · 0,2683 + 10 · D² · π/4 · 70 · 7,85 / 10^6, D = 0,9306 · (20 + 151/50 − 0,7)
        QTest::newRow("9465-79 20x190, 10 pins")
            << ten
            << labels({ { 1, u"ф20"_s }, { 2, u"35-39  "_s }, { 3, u"6 max"_s }, { 4, u"М16"_s },
                   { 6, u"2,5x45°"_s }, { 7, u"190"_s } })
            << u"Штифт 20x190  ГОСТ 9465-79"_s << u"4,54"_s;
        QTest::newRow("10774-80 6x30") << pins(PinStandard::CylindricalRivet, u"6"_s,
            u"30"_s) << labels({ { 1, u"ф6"_s }, { 2, u"ф4"_s }, { 3, u"1  "_s }, { 4, u"4  "_s }, { 7, u"30"_s } })
                                       << u"Штифт 6x30  ГОСТ 10774-80"_s << u"5,87"_s;
        QTest::newRow("12207-79 6x30") << pins(PinStandard::CylindricalInternalThread, u"6"_s, u"30"_s)
                                       << labels({ { 1, u"ф6"_s }, { 2, u"М4  "_s }, { 3, u"1x45°"_s }, { 4, u"6 "_s },
                                              { 5, u"5,5"_s }, { 7, u"30"_s } })
                                       << u"Штифт 6x30  ГОСТ 12207-79"_s << u"7,17"_s;
        // 1000 · ((4 + 16/50)² · π/4 · 16 − 2,5² · 3π/8 · 5) · 7,85 / 10^6
        QTest::newRow("12207-79 4x16, thread М2,5")
            << pins(PinStandard::CylindricalInternalThread, u"4"_s, u"16"_s, u"2"_s)
            << labels({ { 1, u"ф4"_s }, { 2, u"М2,5"_s }, { 3, u"0,6x45°"_s }, { 4, u"5 "_s }, { 5, u"3,5"_s },
                   { 7, u"16"_s } })
            << u"Штифт 2.4x16  ГОСТ 12207-79"_s << u"1,55"_s;
    }
    void labelsDesignationAndMass()
    {
        QFETCH(PinsInput, input);
        const PinsOutcome out = computePins(input);
        // The failure must be UnknownCoating exactly when the row expects no designation, and None
        // otherwise, so only the unmatched coating rows may fail here.
        QCOMPARE(out.failure, out.designation.isEmpty() ? PinsFailure::UnknownCoating : PinsFailure::None);
        QTEST(out.labels, "labels");
        QTEST(out.designation, "designation");
        QTEST(out.mass, "mass");
    }

    void massBands_data()
    {
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("mass");
        // 0,6² · π/4 · 2 · 7,85 / 10^6 = 0,0000044, which six decimals show as 0,000004.
        QTest::newRow("one pin 0,6x2: six decimals") << u"0,6"_s << u"2"_s << u"1"_s << u"0,000004"_s;
        // One 50x280 pin weighs 4,315763, shown with two decimals as 4,32. For 1000 pins the
        // 4315,76 is shown whole as 4316.
        QTest::newRow("one pin 50x280: two decimals") << u"50"_s << u"280"_s << u"1"_s << u"4,32"_s;
        QTest::newRow("1000 pins 50x280: whole") << u"50"_s << u"280"_s << u"1000"_s << u"4316"_s;
        // 0,6² · π/4 · 8 · 7,85 / 10^6 = 0,0000178: five decimals from 0,00001.
        QTest::newRow("one pin 0,6x8: five decimals") << u"0,6"_s << u"8"_s << u"1"_s << u"0,00002"_s;
        // A count of 0 gives the mass "0", while an empty count gives an empty mass.
        QTest::newRow("none") << u"6"_s << u"30"_s << u"0"_s << u"0"_s;
        QTest::newRow("empty count") << u"6"_s << u"30"_s << QString() << QString();
    }
    void massBands()
    {
        QFETCH(QString, diameter);
        QFETCH(QString, length);
        QFETCH(QString, count);
        PinsInput in = pins(PinStandard::Cylindrical, diameter, length);
        in.count = count;
        // Only the mass is checked: every row is a 3128-70 execution 1 pin with no coating.
        QTEST(computePins(in).mass, "mass");
    }

    void labelLayout_data()
    {
        QTest::addColumn<PinStandard>("standard");
        QTest::addColumn<PinExecution>("execution");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QList<QPoint>>("places"); // of the labels shown
        // Where each label stands unless a standard moves it.
        const QList<QPoint> unmoved
            = { { 960, 0 }, { 2280, 0 }, { 1080, 960 }, { 2160, 960 }, { 3480, 960 }, { 120, 1920 }, { 1440, 1425 },
                  { 3240, 1920 } };
        // Copies unmoved and replaces the places of the labels given, numbered 1 to 8, so each row
        // lists only what its standard moves.
        const auto moved = [&](std::initializer_list<std::pair<int, QPoint>> moves) {
            QList<QPoint> places = unmoved;
            for (const auto& [label, place] : moves)
                places[label - 1] = place;
            return places;
        };
        QTest::newRow("3128-70 1") << PinStandard::Cylindrical << PinExecution::First << u"13478"_s << unmoved;
        QTest::newRow("3128-70 3") << PinStandard::Cylindrical << PinExecution::Third << u"17"_s << unmoved;
        QTest::newRow("3129-70 2") << PinStandard::Taper << PinExecution::Second << u"1237"_s
                                   << moved({ { 1, { 660, 0 } }, { 3, { 1020, 960 } } });
        QTest::newRow("9464-79 1") << PinStandard::TaperInternalThread << PinExecution::First << u"1234678"_s
                                   << moved({ { 1, { 660, 0 } }, { 2, { 2380, 0 } }, { 4, { 2040, 960 } }, { 8, { 3240, 1800 } } });
        QTest::newRow("9464-79 2") << PinStandard::TaperInternalThread << PinExecution::Second << u"123478"_s
                                   << moved({ { 1, { 660, 0 } }, { 2, { 2380, 0 } }, { 3, { 1010, 960 } },
                                          { 4, { 2040, 960 } }, { 8, { 3240, 1800 } } });
        QTest::newRow("9465-79 1") << PinStandard::TaperThreadedStud << PinExecution::First << u"12347"_s
                                   << moved({ { 1, { 700, 0 } }, { 2, { 2600, 0 } }, { 3, { 1500, 960 } },
                                          { 4, { 2800, 960 } } });
        QTest::newRow("9465-79 2") << PinStandard::TaperThreadedStud << PinExecution::Second << u"123467"_s
                                   << moved({ { 1, { 700, 0 } }, { 2, { 2600, 0 } }, { 3, { 1500, 960 } },
                                          { 4, { 2800, 960 } }, { 6, { 60, 1920 } } });
        QTest::newRow("10774-80 2") << PinStandard::CylindricalRivet << PinExecution::Second << u"1247"_s << unmoved;
        QTest::newRow("12207-79 2") << PinStandard::CylindricalInternalThread << PinExecution::Second << u"123457"_s
                                    << unmoved;
    }
    void labelLayout()
    {
        QFETCH(PinStandard, standard);
        QFETCH(PinExecution, execution);
        QFETCH(QString, shown);
        QFETCH(QList<QPoint>, places);
        const PinLabelLayout layout = pinLabelLayout(standard, execution);
        for (int i = 0; i < kPinLabels; ++i) {
            // Label i + 1 is shown when its digit appears in the row's text: "17" shows labels 1
            // and 7 only. Every label's shown flag is compared, hidden ones included.
            const bool isShown = shown.contains(QChar(u'1' + i));
            QCOMPARE(layout.shown[std::size_t(i)], isShown);
            // A label shown stands at its place.
            if (isShown) {
                // A shown label must have a place. The places of hidden labels aren't checked, so
                // the row's list only has to be right for the digits in shown.
                QVERIFY(layout.places[std::size_t(i)]);
                QCOMPARE(*layout.places[std::size_t(i)], places[i]);
            }
        }
    }

    void classTexts_data()
    {
        QTest::addColumn<PinStandard>("standard");
        QTest::addColumn<PinExecution>("execution");
        QTest::addColumn<QString>("text");
        // The escapes keep the Cyrillic letters apart from the Latin B and C they look like in the
        // other rows.
        QTest::newRow("execution 1, Cyrillic А")
            << PinStandard::Cylindrical << PinExecution::First << u"(Класс точности \u0410)"_s;
        QTest::newRow("execution 2, Latin B")
            << PinStandard::TaperThreadedStud << PinExecution::Second << u"(Класс точности B)"_s;
        QTest::newRow("execution 3, Latin C")
            << PinStandard::Cylindrical << PinExecution::Third << u"(Класс точности C)"_s;
        QTest::newRow("10774-80 type 1, Cyrillic В")
            << PinStandard::CylindricalRivet << PinExecution::First << u"(Класс точности \u0412)"_s;
        QTest::newRow("10774-80 type 2, Cyrillic С")
            << PinStandard::CylindricalRivet << PinExecution::Second << u"(Класс точности \u0421)"_s;
        QTest::newRow("12207-79 type 1") << PinStandard::CylindricalInternalThread << PinExecution::First
                                         << u"(Класс точности \u0410, незакаленные)"_s;
        QTest::newRow("12207-79 type 2") << PinStandard::CylindricalInternalThread << PinExecution::Second
                                         << u"(Класс точности \u0410, закаленные)"_s;
    }
    void classTexts()
    {
        QFETCH(PinStandard, standard);
        QFETCH(PinExecution, execution);
        QFETCH(QString, text);
        QCOMPARE(pinClassText(standard, execution), std::optional<QString>(text));
    }

    void drawings()
    {
        // pinDrawing gives an optional that is dereferenced, so each pair checked by name must
        // have a drawing. Names are the standard's number and execution, except 12207, where both
        // executions share one drawing with no suffix.
        QCOMPARE(pinDrawingName(*pinDrawing(PinStandard::Cylindrical, PinExecution::Third)), u"3128_3"_s);
        QCOMPARE(pinDrawingName(*pinDrawing(PinStandard::TaperThreadedStud, PinExecution::Second)), u"9465_2"_s);
        QCOMPARE(pinDrawingName(*pinDrawing(PinStandard::CylindricalRivet, PinExecution::First)), u"10774_1"_s);
        QCOMPARE(pinDrawing(PinStandard::CylindricalInternalThread, PinExecution::First),
            pinDrawing(PinStandard::CylindricalInternalThread, PinExecution::Second));
        QCOMPARE(pinDrawingName(*pinDrawing(PinStandard::CylindricalInternalThread, PinExecution::Second)), u"12207"_s);
        // Taper has no execution 3, so it has no drawing.
        QCOMPARE(pinDrawing(PinStandard::Taper, PinExecution::Third), std::nullopt);
    }

    void failures_data()
    {
        QTest::addColumn<PinsInput>("input");
        QTest::addColumn<PinsFailure>("failure");
        QTest::addColumn<bool>("designation");
        // The bool column says whether label 3 and the designation are expected filled. That holds
        // only for the count failures, where the size and execution were accepted.
        QTest::newRow("diameter of another standard")
            << pins(PinStandard::TaperInternalThread, u"0,6"_s, u"2"_s) << PinsFailure::UnknownDiameter << false;
        QTest::newRow("no length chosen")
            << pins(PinStandard::Cylindrical, u"6"_s, QString()) << PinsFailure::UnknownLength << false;
        QTest::newRow("length of another diameter")
            << pins(PinStandard::Cylindrical, u"6"_s, u"2"_s) << PinsFailure::UnknownLength << false;
        QTest::newRow("execution typed as letters")
            << pins(PinStandard::Taper, u"6"_s, u"30"_s, u"a"_s) << PinsFailure::UnknownExecution << false;
        QTest::newRow("execution the standard lacks")
            << pins(PinStandard::Taper, u"6"_s, u"30"_s, u"3"_s) << PinsFailure::UnknownExecution << false;
        PinsInput pasted = pins(PinStandard::Cylindrical, u"6"_s, u"30"_s);
        pasted.count = u"1,5,"_s;
        // "1,5," reads as no number, giving BadCount.
        QTest::newRow("pasted count of no number") << pasted << PinsFailure::BadCount << true;
        // "1E300" reads as a number, but the mass it yields is too large, giving MassTooLarge
        // rather than BadCount.
        pasted.count = u"1E300"_s;
        QTest::newRow("count beyond plain numbers") << pasted << PinsFailure::MassTooLarge << true;
    }
    void failures()
    {
        QFETCH(PinsInput, input);
        QFETCH(bool, designation);
        const PinsOutcome out = computePins(input);
        QTEST(out.failure, "failure");
        // Labels 1 and 7 (indices 0 and 6) echo the typed diameter and length on every failure,
        // even for a diameter or length the standard lacks.
        QCOMPARE(out.labels[0], u'ф' + input.diameter);
        QCOMPARE(out.labels[6], input.length);
        // Label 3 is filled exactly when a designation is.
        QCOMPARE(!out.labels[2].isEmpty(), designation);
        QCOMPARE(!out.designation.isEmpty(), designation);
        // No failure leaves a mass.
        QVERIFY(out.mass.isEmpty());
    }
};

LARBEN_TEST_MAIN(PinsTest)
#include "test_pins.moc"
