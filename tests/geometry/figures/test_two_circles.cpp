// Two circles added and subtracted and the crescent (figures 14, 34 and 24)
// on their own, without the window.
#include "geometry/figures/figure_table.h"
#include "tests/geometry/figures/figure_runs.h"
#include "tests/support/test_core.h"

using namespace figure_runs;

class TwoCirclesTest : public QObject {
    Q_OBJECT
private slots:
    // 3 decimals, angles in degrees unless a row says otherwise.
    void computes_data()
    {
        addRunColumns();

        // The union: the small centre beyond the chord, or between the
        // large centre and the chord.
        addRun("union, small centre beyond the chord", 14, 0, { u"2"_qs, u"3"_qs, u"9"_qs },
            { u"25,133"_qs, u"38,851"_qs, u"2,905"_qs, u"4"_qs });
        addRun("union, radii typed larger first", 14, 0, { u"3"_qs, u"2"_qs, u"9"_qs },
            { u"25,133"_qs, u"38,851"_qs, u"2,905"_qs, u"4"_qs });
        addRun("union, small centre inside before the chord", 14, 0, { u"5"_qs, u"10"_qs, u"22"_qs },
            { u"65,079"_qs, u"328,135"_qs, u"9,285"_qs, u"7"_qs });
        addRun("union, small centre inside beyond the chord", 14, 0, { u"8"_qs, u"10"_qs, u"27"_qs },
            { u"75,786"_qs, u"417,104"_qs, u"15,199"_qs, u"9"_qs });
        addRun("union from the distance of the centres", 14, 1, { u"5"_qs, u"10"_qs, u"12"_qs },
            { u"76,237"_qs, u"375,689"_qs, u"8,182"_qs, u"27"_qs });
        addRun("union from the distance, same figure", 14, 1, { u"8"_qs, u"10"_qs, u"9"_qs },
            { u"75,786"_qs, u"417,104"_qs, u"15,199"_qs, u"27"_qs });
        // Circles that touch: a chord of 0, both full circles.
        addRun("union of touching circles", 14, 0, { u"2"_qs, u"3"_qs, u"10"_qs },
            { u"31,416"_qs, u"40,841"_qs, u"0"_qs, u"5"_qs });
        addRun("union of touching circles from the distance", 14, 1, { u"2"_qs, u"3"_qs, u"5"_qs },
            { u"31,416"_qs, u"40,841"_qs, u"0"_qs, u"10"_qs });

        addRun("lens from the chord", 34, 0, { u"5"_qs, u"10"_qs, u"8"_qs },
            { u"2,835"_qs, u"47,156"_qs, u"106,26"_qs, u"12,165"_qs, u"17,503"_qs, u"15,673"_qs });
        addRun("lens, radii typed larger first", 34, 0, { u"10"_qs, u"5"_qs, u"8"_qs },
            { u"2,835"_qs, u"47,156"_qs, u"106,26"_qs, u"12,165"_qs, u"17,503"_qs, u"15,673"_qs });
        addRun("lens in radians", 34, 0, { u"5"_qs, u"10"_qs, u"8"_qs },
            { u"2,835"_qs, u"0,823"_qs, u"1,855"_qs, u"12,165"_qs, u"17,503"_qs, u"15,673"_qs }, AngleUnit::Radians);
        addRun("lens with the chord a diameter of the small circle", 34, 0, { u"5"_qs, u"10"_qs, u"10"_qs },
            { u"6,34"_qs, u"60"_qs, u"180"_qs, u"8,66"_qs, u"26,18"_qs, u"48,329"_qs });
        addRun("lens of equal circles", 34, 0, { u"3"_qs, u"3"_qs, u"4"_qs },
            { u"1,528"_qs, u"83,621"_qs, u"83,621"_qs, u"4,472"_qs, u"8,757"_qs, u"4,191"_qs });
        addRun("lens from the width", 34, 1, { u"5"_qs, u"10"_qs, u"4"_qs },
            { u"9,084"_qs, u"54,025"_qs, u"130,56"_qs, u"11"_qs, u"20,823"_qs, u"25,669"_qs });
        addRun("lens at its bound as shown", 34, 1, { u"5"_qs, u"10"_qs, u"5,078"_qs },
            { u"9,717"_qs, u"58,135"_qs, u"152,663"_qs, u"9,922"_qs, u"23,469"_qs, u"35,833"_qs });
        // Up to the widest lens, r + R − √(R² − r²) = 6,3397 for 5 and 10.
        addRun("lens wider than r²/16 allowed", 34, 1, { u"5"_qs, u"10"_qs, u"6"_qs },
            { u"9,978"_qs, u"59,853"_qs, u"172,355"_qs, u"9"_qs, u"25,487"_qs, u"44,934"_qs });
        addRun("lens just under the widest", 34, 1, { u"5"_qs, u"10"_qs, u"6,339"_qs },
            { u"10"_qs, u"60"_qs, u"179,983"_qs, u"8,661"_qs, u"26,178"_qs, u"48,321"_qs });
        addRun("lens of equal circles from the width", 34, 1, { u"3"_qs, u"3"_qs, u"2"_qs },
            { u"4,472"_qs, u"96,379"_qs, u"96,379"_qs, u"4"_qs, u"10,093"_qs, u"6,195"_qs });

        addRun("crescent from the chord", 24, 0, { u"5"_qs, u"8"_qs, u"8"_qs },
            { u"2"_qs, u"0,928"_qs, u"106,26"_qs, u"60"_qs, u"3,928"_qs, u"17,651"_qs, u"5,385"_qs });
        addRun("crescent, radii typed larger first", 24, 0, { u"8"_qs, u"5"_qs, u"8"_qs },
            { u"2"_qs, u"0,928"_qs, u"106,26"_qs, u"60"_qs, u"3,928"_qs, u"17,651"_qs, u"5,385"_qs });
        addRun("crescent with the chord a diameter", 24, 0, { u"5"_qs, u"8"_qs, u"10"_qs },
            { u"5"_qs, u"3,245"_qs, u"180"_qs, u"77,364"_qs, u"6,245"_qs, u"26,51"_qs, u"27,286"_qs });
        addRun("crescent, outer arc under a half circle", 24, 1, { u"5"_qs, u"8"_qs, u"3"_qs },
            { u"9,165"_qs, u"1,557"_qs, u"132,844"_qs, u"69,894"_qs, u"4,557"_qs, u"21,352"_qs, u"10,83"_qs });
        addRun("crescent, outer arc over a half circle", 24, 1, { u"5"_qs, u"8"_qs, u"7"_qs },
            { u"9,165"_qs, u"5,557"_qs, u"227,156"_qs, u"69,894"_qs, u"8,557"_qs, u"29,582"_qs, u"49,736"_qs });
        addRun("crescent, outer arc a half circle", 24, 1, { u"5"_qs, u"8"_qs, u"5"_qs },
            { u"10"_qs, u"3,245"_qs, u"180"_qs, u"77,364"_qs, u"6,245"_qs, u"26,51"_qs, u"27,286"_qs });
        addRun("crescent from the thickness", 24, 2, { u"5"_qs, u"8"_qs, u"1"_qs },
            { u"8,182"_qs, u"2,125"_qs, u"109,801"_qs, u"61,507"_qs, u"4"_qs, u"18,17"_qs, u"5,966"_qs });
        addRun("crescent from chord, height and thickness", 24, 3, { u"8"_qs, u"2"_qs, u"0,5"_qs },
            { u"5"_qs, u"6,083"_qs, u"106,26"_qs, u"82,224"_qs, u"1,583"_qs, u"18,003"_qs, u"2,962"_qs });
        addRun("crescent, inner arc a half circle", 24, 3, { u"8"_qs, u"5"_qs, u"1"_qs },
            { u"4,1"_qs, u"4"_qs, u"205,361"_qs, u"180"_qs, u"0,9"_qs, u"27,262"_qs, u"8,593"_qs });
        // The inner arc higher than its radius spans the larger arc too.
        addRun("crescent, inner arc over a half circle", 24, 3, { u"8"_qs, u"7"_qs, u"1"_qs },
            { u"4,643"_qs, u"4,333"_qs, u"241,02"_qs, u"225,24"_qs, u"0,69"_qs, u"36,566"_qs, u"11,192"_qs });
    }
    void computes() { checkRun(); }

    // The limits: the message, the box that takes the focus, every row
    // empty, and the radii left in order.
    void refuses_data()
    {
        addRefusalColumns();
        QTest::addColumn<QStringList>("radii");
        const QString error = kInputErrorMessage;
        const QStringList none;
        const QStringList twoThree { u"0=2"_qs, u"1=3"_qs };
        const QStringList fiveTen { u"0=5"_qs, u"1=10"_qs };
        const QStringList fiveEight { u"0=5"_qs, u"1=8"_qs };
        const auto add = [](const char* name, int figure, int variant, const QStringList& inputs,
                             const QString& message, int focus, const QStringList& radii) {
            QTest::newRow(name) << figure << variant << inputs << message << focus << radii;
        };
        add("union height over twice both radii", 14, 0, { u"3"_qs, u"2"_qs, u"11"_qs },
            u"Размер ''h'' не должен превышать удвоенной суммы радиусов!"_qs, -1, twoThree);
        add("union height of two large radii", 14, 0, { u"2"_qs, u"3"_qs, u"6"_qs },
            u"Размер ''h'' должен быть более  двух радиусов ''R''!"_qs, -1, twoThree);
        add("union distance over both radii", 14, 1, { u"2"_qs, u"3"_qs, u"6"_qs },
            u"Размер ''a'' не должен превышать суммы радиусов!"_qs, -1, twoThree);
        add("union distance of the difference of the radii", 14, 1, { u"2"_qs, u"3"_qs, u"1"_qs },
            u"Размер ''a'' должен быть более  разности радиусов!"_qs, -1, twoThree);
        add("lens chord over the small diameter", 34, 0, { u"10"_qs, u"5"_qs, u"11"_qs },
            u"Хорда ''а'' должна быть менее 2 радиусов ''r''!"_qs, 2, fiveTen);
        add("lens width over its bound", 34, 1, { u"5"_qs, u"10"_qs, u"7"_qs },
            u"высота ''h'' при таких радиусах должна быть менее 6,34"_qs, -1, fiveTen);
        add("lens width just over its bound", 34, 1, { u"5"_qs, u"10"_qs, u"6,34"_qs },
            u"высота ''h'' при таких радиусах должна быть менее 6,34"_qs, -1, fiveTen);
        add("lens bound of equal circles: their diameter", 34, 1, { u"4"_qs, u"4"_qs, u"9"_qs },
            u"высота ''h'' при таких радиусах должна быть менее 8"_qs, -1, { u"0=4"_qs, u"1=4"_qs });
        // A row that shows 0 is refused.
        add("lens too thin to show", 34, 0, { u"5"_qs, u"10"_qs, u"0,001"_qs }, error, -1, fiveTen);
        add("crescent chord over the outer diameter", 24, 0, { u"8"_qs, u"5"_qs, u"11"_qs },
            u"хорда ''a'' должна быть не более удвоенного радиуса ''r''!"_qs, 2, fiveEight);
        add("crescent height of the outer diameter", 24, 1, { u"5"_qs, u"8"_qs, u"10"_qs },
            u"высота ''h'' должна быть менеее двух радиусов ''r''!"_qs, 2, fiveEight);
        add("crescent thickness over the outer diameter", 24, 2, { u"5"_qs, u"8"_qs, u"10,5"_qs },
            u"толщина ''S'' должна быть не более двух радиусов ''r''!"_qs, 2, fiveEight);
        add("crescent thickness of the outer diameter: a chord of 0", 24, 2, { u"5"_qs, u"8"_qs, u"10"_qs }, error, -1,
            fiveEight);
        add("crescent of equal radii: no thickness", 24, 0, { u"5"_qs, u"5"_qs, u"8"_qs }, error, -1,
            { u"0=5"_qs, u"1=5"_qs });
        add("crescent thickness over the height", 24, 3, { u"8"_qs, u"2"_qs, u"3"_qs },
            u"толщина ''s'' должна быть не более высоты ''h''!"_qs, 1, none);
        add("crescent thickness of the height", 24, 3, { u"8"_qs, u"2"_qs, u"2"_qs }, error, -1, none);
    }
    void refuses()
    {
        FigureOutcome outcome;
        checkRefusal(outcome);
        QFETCH(QStringList, radii);
        QCOMPARE(writtenInputs(outcome), radii);
    }

    // The bound in the message keeps three decimals whatever the rows keep.
    void lensBoundIgnoresTheDecimals()
    {
        const FigureOutcome outcome = runFigure(runOf(34, 1, { u"5"_qs, u"10"_qs, u"7"_qs }, u"0"_qs));
        QCOMPARE(outcome.message, u"высота ''h'' при таких радиусах должна быть менее 6,34"_qs);
    }

    void baseHandOff_data()
    {
        addBaseHandOffColumns();
        QTest::newRow("union of touching circles")
            << 14 << 1 << QStringList { u"2"_qs, u"3"_qs, u"5"_qs } << u"31,4159265358979"_qs << u"40,8407044966673"_qs;
        QTest::newRow("lens with the chord a diameter of the small circle")
            << 34 << 0 << QStringList { u"5"_qs, u"10"_qs, u"10"_qs } << u"26,1799387799149"_qs
            << u"48,3285155404803"_qs;
        QTest::newRow("crescent with the chord a diameter") << 24 << 0 << QStringList { u"5"_qs, u"8"_qs, u"10"_qs }
                                                            << u"26,5100677949415"_qs << u"27,2864800538943"_qs;
    }
    void baseHandOff() { checkBaseHandOff(); }

    void layouts()
    {
        QCOMPARE(variantCaption(34, 0), std::optional<QString>(u"Радиуса и хорда "_qs));
        QCOMPARE(variantCaption(34, 1), std::optional<QString>(u"Радиуса и высота"_qs));
        QVERIFY(!variantCaption(34, 2));
        const FigureLayout union1 = figureLayout(14, 1);
        QVERIFY(union1.letters[0].black);
        QVERIFY(!union1.letters[1].black);
        QCOMPARE(union1.inputs[2].caption, std::optional<QString>(u"Межцентровое  расст. ''a'' = "_qs));
        QCOMPARE(union1.results[3], std::optional<QString>(u"Высота ="_qs));
        QCOMPARE(figureLayout(24, 0).results[3], std::optional<QString>(u"Угол В' = "_qs));
        const FigureLayout crescent3 = figureLayout(24, 3);
        QCOMPARE(crescent3.results[0], std::optional<QString>(u"Радиус ''r'' = "_qs));
        QCOMPARE(crescent3.results[3], std::optional<QString>(u"Угол В = "_qs));
        QVERIFY(crescent3.letters[0].black && crescent3.letters[1].black && !crescent3.letters[2].black);
    }
};

LARBEN_TEST_MAIN(TwoCirclesTest)
#include "test_two_circles.moc"
