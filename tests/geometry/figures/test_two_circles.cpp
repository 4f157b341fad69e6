// Two circles added and subtracted and the crescent (figures 14, 34 and 24)
// on their own, without the window.
#include "geometry/figures/figure_table.h"
#include "tests/geometry/figures/figure_runs.h"
#include "tests/support/test_core.h"

using namespace Qt::StringLiterals;

using namespace figure_runs;

class TwoCirclesTest : public QObject {
    Q_OBJECT
private slots:
    // 3 decimals, angles in degrees unless a row says otherwise.
    void computes_data()
    {
        // Sets up the shared columns (figure, variant, inputs, expected rows and, for some rows,
        // the angle unit) that checkRun reads.
        addRunColumns();

        // The union: the small centre beyond the chord, or between the
        // large centre and the chord.
        addRun("union, small centre beyond the chord", Figure::TwoCirclesAdded, 0, { u"2"_s, u"3"_s, u"9"_s },
            { u"25,133"_s, u"38,851"_s, u"2,905"_s, u"4"_s });
        // The radii typed larger first give the same rows as the first run, so the run orders them
        // itself.
        addRun("union, radii typed larger first", Figure::TwoCirclesAdded, 0, { u"3"_s, u"2"_s, u"9"_s },
            { u"25,133"_s, u"38,851"_s, u"2,905"_s, u"4"_s });
        // In variant 0 the third input is the overall size h, and row 3 gives the distance between
        // centres, h − r − R: 9 − 2 − 3 = 4. For d = 4 the chord is 2√(9 − 2,625²) = 2,905, where
        // 2,625 = (16 + 9 − 4)/8.
        addRun("union, small centre inside before the chord", Figure::TwoCirclesAdded, 0, { u"5"_s, u"10"_s, u"22"_s },
            { u"65,079"_s, u"328,135"_s, u"9,285"_s, u"7"_s });
        addRun("union, small centre inside beyond the chord", Figure::TwoCirclesAdded, 0, { u"8"_s, u"10"_s, u"27"_s },
            { u"75,786"_s, u"417,104"_s, u"15,199"_s, u"9"_s });
        // Variant 1 takes the distance between centres instead, and row 3 then gives h = r + R +
        // a, here 5 + 10 + 12 = 27.
        addRun("union from the distance of the centres", Figure::TwoCirclesAdded, 1, { u"5"_s, u"10"_s, u"12"_s },
            { u"76,237"_s, u"375,689"_s, u"8,182"_s, u"27"_s });
        addRun("union from the distance, same figure", Figure::TwoCirclesAdded, 1, { u"8"_s, u"10"_s, u"9"_s },
            { u"75,786"_s, u"417,104"_s, u"15,199"_s, u"27"_s });
        // Circles that touch: a chord of 0, both full circles.
        addRun("union of touching circles", Figure::TwoCirclesAdded, 0, { u"2"_s, u"3"_s, u"10"_s },
            { u"31,416"_s, u"40,841"_s, u"0"_s, u"5"_s });
        // Touching circles give a chord of 0. The perimeter is then 2π(2 + 3) = 31,416 and the
        // area is π(4 + 9) = 40,841, two full circles.
        addRun("union of touching circles from the distance", Figure::TwoCirclesAdded, 1, { u"2"_s, u"3"_s, u"5"_s },
            { u"31,416"_s, u"40,841"_s, u"0"_s, u"10"_s });

        // For r = 5, R = 10 and chord 8, the width is (5 − 3) + (10 − 9,165) = 2,835. The arcs
        // span 2·asin(4/10) = 47,156 and 2·asin(4/5) = 106,26, and 15 − 2,835 = 12,165 is the next
        // row.
        addRun("lens from the chord", Figure::TwoCirclesSubtracted, 0, { u"5"_s, u"10"_s, u"8"_s },
            { u"2,835"_s, u"47,156"_s, u"106,26"_s, u"12,165"_s, u"17,503"_s, u"15,673"_s });
        addRun("lens, radii typed larger first", Figure::TwoCirclesSubtracted, 0, { u"10"_s, u"5"_s, u"8"_s },
            { u"2,835"_s, u"47,156"_s, u"106,26"_s, u"12,165"_s, u"17,503"_s, u"15,673"_s });
        // The same lens with its two arc angles in radians: 47,156° is 0,823 and 106,26° is 1,855.
        // The lengths are unchanged.
        addRun("lens in radians", Figure::TwoCirclesSubtracted, 0, { u"5"_s, u"10"_s, u"8"_s },
            { u"2,835"_s, u"0,823"_s, u"1,855"_s, u"12,165"_s, u"17,503"_s, u"15,673"_s }, AngleUnit::Radians);
        // A chord of 10, the small diameter, gives the small circle a half arc of 180. The
        // perimeter is 5π + 10·π/3 = 26,18.
        addRun("lens with the chord a diameter of the small circle", Figure::TwoCirclesSubtracted, 0,
            { u"5"_s, u"10"_s, u"10"_s }, { u"6,34"_s, u"60"_s, u"180"_s, u"8,66"_s, u"26,18"_s, u"48,329"_s });
        addRun("lens of equal circles", Figure::TwoCirclesSubtracted, 0, { u"3"_s, u"3"_s, u"4"_s },
            { u"1,528"_s, u"83,621"_s, u"83,621"_s, u"4,472"_s, u"8,757"_s, u"4,191"_s });
        addRun("lens from the width", Figure::TwoCirclesSubtracted, 1, { u"5"_s, u"10"_s, u"4"_s },
            { u"9,084"_s, u"54,025"_s, u"130,56"_s, u"11"_s, u"20,823"_s, u"25,669"_s });
        // In variant 1 the third input is the width.
        addRun("lens at its bound as shown", Figure::TwoCirclesSubtracted, 1, { u"5"_s, u"10"_s, u"5,078"_s },
            { u"9,717"_s, u"58,135"_s, u"152,663"_s, u"9,922"_s, u"23,469"_s, u"35,833"_s });
        // Up to the widest lens, r + R − √(R² − r²) = 6,3397 for 5 and 10.
        addRun("lens wider than r²/16 allowed", Figure::TwoCirclesSubtracted, 1, { u"5"_s, u"10"_s, u"6"_s },
            { u"9,978"_s, u"59,853"_s, u"172,355"_s, u"9"_s, u"25,487"_s, u"44,934"_s });
        // Just under the bound the chord reaches 10, the small circle's diameter, and its arc
        // nears 180.
        addRun("lens just under the widest", Figure::TwoCirclesSubtracted, 1, { u"5"_s, u"10"_s, u"6,339"_s },
            { u"10"_s, u"60"_s, u"179,983"_s, u"8,661"_s, u"26,178"_s, u"48,321"_s });
        addRun("lens of equal circles from the width", Figure::TwoCirclesSubtracted, 1, { u"3"_s, u"3"_s, u"2"_s },
            { u"4,472"_s, u"96,379"_s, u"96,379"_s, u"4"_s, u"10,093"_s, u"6,195"_s });

        // The crescent of radii 5 and 8 with chord 8. Row 0 is 5 − √(25 − 16) = 2, and the arc
        // angles are 2·asin(4/5) = 106,26 and 2·asin(4/8) = 60.
        addRun("crescent from the chord", Figure::Crescent, 0, { u"5"_s, u"8"_s, u"8"_s },
            { u"2"_s, u"0,928"_s, u"106,26"_s, u"60"_s, u"3,928"_s, u"17,651"_s, u"5,385"_s });
        addRun("crescent, radii typed larger first", Figure::Crescent, 0, { u"8"_s, u"5"_s, u"8"_s },
            { u"2"_s, u"0,928"_s, u"106,26"_s, u"60"_s, u"3,928"_s, u"17,651"_s, u"5,385"_s });
        addRun("crescent with the chord a diameter", Figure::Crescent, 0, { u"5"_s, u"8"_s, u"10"_s },
            { u"5"_s, u"3,245"_s, u"180"_s, u"77,364"_s, u"6,245"_s, u"26,51"_s, u"27,286"_s });
        addRun("crescent, outer arc under a half circle", Figure::Crescent, 1, { u"5"_s, u"8"_s, u"3"_s },
            { u"9,165"_s, u"1,557"_s, u"132,844"_s, u"69,894"_s, u"4,557"_s, u"21,352"_s, u"10,83"_s });
        addRun("crescent, outer arc over a half circle", Figure::Crescent, 1, { u"5"_s, u"8"_s, u"7"_s },
            { u"9,165"_s, u"5,557"_s, u"227,156"_s, u"69,894"_s, u"8,557"_s, u"29,582"_s, u"49,736"_s });
        addRun("crescent, outer arc a half circle", Figure::Crescent, 1, { u"5"_s, u"8"_s, u"5"_s },
            { u"10"_s, u"3,245"_s, u"180"_s, u"77,364"_s, u"6,245"_s, u"26,51"_s, u"27,286"_s });
        addRun("crescent from the thickness", Figure::Crescent, 2, { u"5"_s, u"8"_s, u"1"_s },
            { u"8,182"_s, u"2,125"_s, u"109,801"_s, u"61,507"_s, u"4"_s, u"18,17"_s, u"5,966"_s });
        // Variant 3 types chord, height and thickness instead of radii, and the radii come back as
        // rows, e.g. r = 5 in row 0.
        addRun("crescent from chord, height and thickness", Figure::Crescent, 3, { u"8"_s, u"2"_s, u"0,5"_s },
            { u"5"_s, u"6,083"_s, u"106,26"_s, u"82,224"_s, u"1,583"_s, u"18,003"_s, u"2,962"_s });
        addRun("crescent, inner arc a half circle", Figure::Crescent, 3, { u"8"_s, u"5"_s, u"1"_s },
            { u"4,1"_s, u"4"_s, u"205,361"_s, u"180"_s, u"0,9"_s, u"27,262"_s, u"8,593"_s });
        // The inner arc higher than its radius spans the larger arc too.
        addRun("crescent, inner arc over a half circle", Figure::Crescent, 3, { u"8"_s, u"7"_s, u"1"_s },
            { u"4,643"_s, u"4,333"_s, u"241,02"_s, u"225,24"_s, u"0,69"_s, u"36,566"_s, u"11,192"_s });
    }
    // Runs one row of computes_data through checkRun.
    void computes() { checkRun(); }

    // The limits: the message, the box that takes the focus, every row
    // empty, and the radii left in order; a run that fails with the input
    // message leaves them as typed.
    void refuses_data()
    {
        // Adds the shared refusal columns (figure, variant, inputs, message, focus); the radii
        // column expects the entries writtenInputs reports, as "index=value".
        addRefusalColumns();
        QTest::addColumn<QStringList>("radii");
        // Refusals that fail with the general input message; their rows expect focus -1 and no
        // written inputs.
        const QString error = kInputErrorMessage;
        const QStringList none;
        // The radii in order, smaller first, as they are written back even when the run is
        // refused.
        const QStringList twoThree { u"0=2"_s, u"1=3"_s };
        const QStringList fiveTen { u"0=5"_s, u"1=10"_s };
        const QStringList fiveEight { u"0=5"_s, u"1=8"_s };
        const auto add = [](const char* name, Figure figure, int variant, const QStringList& inputs,
                             const QString& message, int focus, const QStringList& radii) {
            QTest::newRow(name) << figure << variant << inputs << message << focus << radii;
        };
        // Radii 3 and 2 with h = 11 exceed 2(2 + 3) = 10, and the radii are still written back as
        // 2 then 3.
        add("union height over twice both radii", Figure::TwoCirclesAdded, 0, { u"3"_s, u"2"_s, u"11"_s },
            u"Размер ''h'' не должен превышать удвоенной суммы радиусов!"_s, -1, twoThree);
        // h = 6 equals 2R = 6 and is refused, so the check is strict.
        add("union height of two large radii", Figure::TwoCirclesAdded, 0, { u"2"_s, u"3"_s, u"6"_s },
            u"Размер ''h'' должен быть более  двух радиусов ''R''!"_s, -1, twoThree);
        // In variant 1, a = 6 exceeds r + R = 5, and a = 1 equal to R − r is refused too.
        add("union distance over both radii", Figure::TwoCirclesAdded, 1, { u"2"_s, u"3"_s, u"6"_s },
            u"Размер ''a'' не должен превышать суммы радиусов!"_s, -1, twoThree);
        add("union distance of the difference of the radii", Figure::TwoCirclesAdded, 1, { u"2"_s, u"3"_s, u"1"_s },
            u"Размер ''a'' должен быть более  разности радиусов!"_s, -1, twoThree);
        // A chord of 11 exceeds the small diameter of 10, and the focus goes to the chord box,
        // index 2.
        add("lens chord over the small diameter", Figure::TwoCirclesSubtracted, 0, { u"10"_s, u"5"_s, u"11"_s },
            u"Хорда ''а'' должна быть менее 2 радиусов ''r''!"_s, 2, fiveTen);
        // The bound is 5 + 10 − √75 = 6,3397, shown as 6,34.
        add("lens width over its bound", Figure::TwoCirclesSubtracted, 1, { u"5"_s, u"10"_s, u"7"_s },
            u"высота ''h'' при таких радиусах должна быть менее 6,34"_s, -1, fiveTen);
        // 6,34 lies just above 6,3397, so the value the message names is itself refused.
        add("lens width just over its bound", Figure::TwoCirclesSubtracted, 1, { u"5"_s, u"10"_s, u"6,34"_s },
            u"высота ''h'' при таких радиусах должна быть менее 6,34"_s, -1, fiveTen);
        // For equal radii √(R² − r²) is 0 and the bound is 4 + 4 = 8.
        add("lens bound of equal circles: their diameter", Figure::TwoCirclesSubtracted, 1, { u"4"_s, u"4"_s, u"9"_s },
            u"высота ''h'' при таких радиусах должна быть менее 8"_s, -1, { u"0=4"_s, u"1=4"_s });
        // A bound of 2·10¹⁶ must appear in full digits in the message, not in exponent form.
        add("lens bound past 1e15 in plain digits", Figure::TwoCirclesSubtracted, 1,
            { u"10000000000000000"_s, u"10000000000000000"_s, u"30000000000000000"_s },
            u"высота ''h'' при таких радиусах должна быть менее 20000000000000000"_s, -1,
            { u"0=10000000000000000"_s, u"1=10000000000000000"_s });
        // A row that shows 0 is refused.
        add("lens too thin to show", Figure::TwoCirclesSubtracted, 0, { u"10"_s, u"5"_s, u"0,001"_s }, error, -1, none);
        add("crescent chord over the outer diameter", Figure::Crescent, 0, { u"8"_s, u"5"_s, u"11"_s },
            u"хорда ''a'' должна быть не более удвоенного радиуса ''r''!"_s, 2, fiveEight);
        add("crescent height of the outer diameter", Figure::Crescent, 1, { u"5"_s, u"8"_s, u"10"_s },
            u"высота ''h'' должна быть менеее двух радиусов ''r''!"_s, 2, fiveEight);
        add("crescent thickness over the outer diameter", Figure::Crescent, 2, { u"5"_s, u"8"_s, u"10,5"_s },
            u"толщина ''S'' должна быть не более двух радиусов ''r''!"_s, 2, fiveEight);
        // A thickness of 10, the outer diameter, passes the "not more than" check but leaves a
        // chord of 0, which fails with the input message.
        add("crescent thickness of the outer diameter: a chord of 0", Figure::Crescent, 2, { u"5"_s, u"8"_s, u"10"_s },
            error, -1, none);
        // Equal radii give a crescent of no thickness, which fails with the input message.
        add("crescent of equal radii: no thickness", Figure::Crescent, 0, { u"5"_s, u"5"_s, u"8"_s }, error, -1, none);
        // In variant 3 a thickness 3 above the height 2 sends the focus to the height box, index
        // 1. Thickness equal to the height fails with the input message instead.
        add("crescent thickness over the height", Figure::Crescent, 3, { u"8"_s, u"2"_s, u"3"_s },
            u"толщина ''s'' должна быть не более высоты ''h''!"_s, 1, none);
        add("crescent thickness of the height", Figure::Crescent, 3, { u"8"_s, u"2"_s, u"2"_s }, error, -1, none);
    }
    void refuses()
    {
        // checkRefusal fills outcome, so the written inputs can be compared afterwards.
        FigureOutcome outcome;
        checkRefusal(outcome);
        QFETCH(QStringList, radii);
        // Compared as "index=value" entries; an empty list means nothing was written back.
        QCOMPARE(writtenInputs(outcome), radii);
    }

    // The bound in the message keeps three decimals whatever the rows keep.
    void lensBoundIgnoresTheDecimals()
    {
        // The fourth argument runs at 0 decimals, yet the message still shows 6,3397 rounded to
        // three places: 6,340, printed as 6,34.
        const FigureOutcome outcome
            = runFigure(runOf(Figure::TwoCirclesSubtracted, 1, { u"5"_s, u"10"_s, u"7"_s }, u"0"_s));
        QCOMPARE(outcome.message, u"высота ''h'' при таких радиусах должна быть менее 6,34"_s);
    }

    void baseHandOff_data()
    {
        addBaseHandOffColumns();
        // The base carries full precision: 10π = 31,4159… and 13π = 40,8407… for the touching
        // circles.
        QTest::newRow("union of touching circles")
            << Figure::TwoCirclesAdded << 1 << QStringList { u"2"_s, u"3"_s, u"5"_s } << u"31,4159265358979"_s
            << u"40,8407044966673"_s;
        // Here the base perimeter is 5π + 10·π/3 = 26,1799…, the unrounded form of the row 26,18.
        QTest::newRow("lens with the chord a diameter of the small circle")
            << Figure::TwoCirclesSubtracted << 0 << QStringList { u"5"_s, u"10"_s, u"10"_s } << u"26,1799387799149"_s
            << u"48,3285155404803"_s;
        QTest::newRow("crescent with the chord a diameter")
            << Figure::Crescent << 0 << QStringList { u"5"_s, u"8"_s, u"10"_s } << u"26,5100677949415"_s
            << u"27,2864800538943"_s;
    }
    // Runs one row of baseHandOff_data through checkBaseHandOff.
    void baseHandOff() { checkBaseHandOff(); }

    void layouts()
    {
        // Figure 34 has just two variants, so asking for variant 2 gives an empty optional.
        QCOMPARE(variantCaption(34, 0), std::optional<QString>(u"Радиуса и хорда "_s));
        QCOMPARE(variantCaption(34, 1), std::optional<QString>(u"Радиуса и высота"_s));
        QVERIFY(!variantCaption(34, 2));
        // Figure 14, variant 1 types the distance a, so letter 0 stays black while letter 1 is
        // not.
        const FigureLayout union1 = figureLayout(14, 1);
        QVERIFY(union1.letters[0].black);
        QVERIFY(!union1.letters[1].black);
        QCOMPARE(union1.inputs[2].caption, std::optional<QString>(u"Межцентровое  расст. ''a'' = "_s));
        QCOMPARE(union1.results[3], std::optional<QString>(u"Высота ="_s));
        // The crescent's result row 3 is the angle B' in variant 0 and B in variant 3.
        QCOMPARE(figureLayout(24, 0).results[3], std::optional<QString>(u"Угол В' = "_s));
        const FigureLayout crescent3 = figureLayout(24, 3);
        QCOMPARE(crescent3.results[0], std::optional<QString>(u"Радиус ''r'' = "_s));
        QCOMPARE(crescent3.results[3], std::optional<QString>(u"Угол В = "_s));
        QVERIFY(crescent3.letters[0].black && crescent3.letters[1].black && !crescent3.letters[2].black);
    }
};

LARBEN_TEST_MAIN(TwoCirclesTest)
#include "test_two_circles.moc"
