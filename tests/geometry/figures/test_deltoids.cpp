// The convex and the non-convex deltoid's solvers (figures 7 and 17) through
// the frame: rows, refusals, the sides put in order and the base handed on.
#include "tests/geometry/figures/figure_runs.h"
#include "tests/support/test_core.h"

using namespace Qt::StringLiterals;

using namespace figure_runs;

namespace {

// The dart with sides 5 and 10 and d2 = 6, given through each variant.
const char* const kDartD1 = "5,539392014169452";
// Half of d2 is 3, so side 5 spans √(25 − 9) = 4 along the axis and side 10 spans √91 ≈ 9,539; L
// is √91 and d1 is √91 − 4. Both are written to full precision, so runs fed with them rebuild the
// rows of the run fed with d2.
const char* const kDartL = "9,53939201416945";

} // namespace

class DeltoidsTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the figure, the variant index, the typed inputs, the angle unit, the decimals
    // and the rows shown; the unit is stored as an int and cast back to AngleUnit in rows().
    void rows_data()
    {
        QTest::addColumn<Figure>("figure");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("decimals");
        QTest::addColumn<QStringList>("rows");
        const int deg = static_cast<int>(AngleUnit::Degrees);
        const int rad = static_cast<int>(AngleUnit::Radians);
        const int dms = static_cast<int>(AngleUnit::DegreesMinutesSeconds);
        const QString d3 = u"3"_s;

        // The same convex deltoid through the first four variants.
        const QStringList sameRest = split("73,74 75,75 134,76 33 63 3,818");
        QTest::newRow("convex: sides and d1")
            << Figure::ConvexDeltoid << 0 << split("10 6,5 10,5") << deg << d3 << split("12") + sameRest;
        QTest::newRow("convex: sides and d2")
            << Figure::ConvexDeltoid << 1 << split("10 6,5 12") << deg << d3 << split("10,5") + sameRest;
        QTest::newRow("convex: side a and the diagonals")
            << Figure::ConvexDeltoid << 2 << split("10 10,5 12") << deg << d3 << split("6,5") + sameRest;
        QTest::newRow("convex: side b and the diagonals")
            << Figure::ConvexDeltoid << 3 << split("6,5 10,5 12") << deg << d3 << split("10") + sameRest;
        // The same angles in radians: 73,74° ≈ 1,287, 75,75° ≈ 1,322 and 134,76° ≈ 2,352; the
        // lengths are unchanged.
        QTest::newRow("convex: sides and d1 in radians") << Figure::ConvexDeltoid << 0 << split("10 6,5 10,5") << rad
                                                         << d3 << split("12 1,287 1,322 2,352 33 63 3,818");
        QTest::newRow("convex: sides and d1 in degrees, minutes, seconds")
            << Figure::ConvexDeltoid << 0 << split("10 6,5 10,5") << dms << d3
            << QStringList { u"12"_s, u"73°44'23''"_s, u"75°45'00''"_s, u"134°45'37''"_s, u"33"_s, u"63"_s,
                   u"3,818"_s };
        // A = 60 and d2 = 6 give a = 3/sin 30° = 6. The rest of d1, 10 − 3/tan 30° ≈ 4,804, gives
        // b = √(4,804² + 3²) ≈ 5,664, the area 10·6/2 = 30 and 2·30/23,327 ≈ 2,572.
        QTest::newRow("convex: angle A and the diagonals") << Figure::ConvexDeltoid << 4 << split("60 10 6") << deg
                                                           << d3 << split("6 5,664 118,015 63,97 23,327 30 2,572");
        // Just under 180 still computes, while 180 itself is refused in refusals_data.
        QTest::newRow("convex: angle A of 179,9") << Figure::ConvexDeltoid << 4 << split("179,9 10 6") << deg << d3
                                                  << split("3 10,438 73,347 33,407 26,876 30 2,233");
        // The angles keep A + 2·B + C = 360, here 90 + 2·105 + 60.
        QTest::newRow("convex: angles A and C and d1") << Figure::ConvexDeltoid << 5 << split("90 60 10") << deg << d3
                                                       << split("5,176 7,321 7,321 105 24,994 36,603 2,929");
        // With A = 90 and B = 100, C is 360 − 90 − 2·100 = 70.
        QTest::newRow("convex: angles A and B and d1") << Figure::ConvexDeltoid << 6 << split("90 100 10") << deg << d3
                                                       << split("5,824 7,18 8,237 70 26,009 41,184 3,167");
        QTest::newRow("convex: sides and angle B") << Figure::ConvexDeltoid << 7 << split("5 8 100") << deg << d3
                                                   << split("10,144 7,767 101,918 58,082 26 39,392 3,03");
        QTest::newRow("convex: sides and angle B in degrees, minutes, seconds")
            << Figure::ConvexDeltoid << 7 << split("5 8 100") << dms << d3
            << QStringList { u"10,144"_s, u"7,767"_s, u"101°55'05''"_s, u"58°04'55''"_s, u"26"_s, u"39,392"_s,
                   u"3,03"_s };
        // Sides 3 and 5 with d1 = 4 make a 3-4-5 right triangle, so d2 = 2·3 = 6 and A is 180: the
        // figure is flat at A, with area 4·6/2 = 12 and 2·12/16 = 1,5.
        QTest::newRow("convex: a right half-angle at A")
            << Figure::ConvexDeltoid << 0 << split("3 5 4") << deg << d3 << split("6 180 53,13 73,74 16 12 1,5");
        // The convex solver accepts these inputs and shows an angle of 225,771, above 180.
        QTest::newRow("convex: no convexity test, sides and d1")
            << Figure::ConvexDeltoid << 0 << split("3 5 3") << deg << d3
            << split("5,528 225,771 33,557 67,115 16 8,292 1,036");
        // Here too an angle above 180, 226,207, is shown rather than refused.
        QTest::newRow("convex: no convexity test, sides and B")
            << Figure::ConvexDeltoid << 7 << split("1 5 30") << deg << d3
            << split("4,164 1,201 73,793 226,207 12 2,5 0,197");
        // a = b = 1 and d1 = 1,9 give d2 = 2·√(1 − 0,95²) ≈ 0,624 and a last row of
        // 2·(1,9·0,624/2)/4 ≈ 0,3. At 0 decimals that row would be 0, and refusals_data shows that
        // case refused.
        QTest::newRow("convex: 1 1 1,9 at 1 decimal") << Figure::ConvexDeltoid << 0 << split("1 1 1,9") << deg << u"1"_s
                                                      << split("0,6 36,4 143,6 36,4 4 0,6 0,3");

        // The same dart through all seven variants.
        const QStringList dartAngles = split("286,26 19,412 34,915");
        const QStringList dartRest = split("30 16,618 1,108");
        QTest::newRow("dart: sides and d2, typed larger first") << Figure::ConcaveDeltoid << 1 << split("10 5 6") << deg
                                                                << d3 << split("5,539 9,539") + dartAngles + dartRest;
        QTest::newRow("dart: sides and d1")
            << Figure::ConcaveDeltoid << 0 << QStringList { u"5"_s, u"10"_s, QString::fromUtf8(kDartD1) } << deg << d3
            << split("6 9,539") + dartAngles + dartRest;
        QTest::newRow("dart: sides and L")
            << Figure::ConcaveDeltoid << 2 << QStringList { u"5"_s, u"10"_s, QString::fromUtf8(kDartL) } << deg << d3
            << split("5,539 6") + dartAngles + dartRest;
        // Each angle is given to full precision so the two other angles come back as in the rows
        // above.
        QTest::newRow("dart: sides and A") << Figure::ConcaveDeltoid << 3 << split("5 10 286,2602047083119") << deg
                                           << d3 << split("5,539 6 9,539 19,412 34,915") + dartRest;
        QTest::newRow("dart: sides and B") << Figure::ConcaveDeltoid << 4 << split("5 10 19,41229452212187") << deg
                                           << d3 << split("5,539 6 9,539 286,26 34,915") + dartRest;
        QTest::newRow("dart: sides and C") << Figure::ConcaveDeltoid << 5 << split("5 10 34,91520624744437") << deg
                                           << d3 << split("5,539 6 9,539 286,26 19,412") + dartRest;
        QTest::newRow("dart: diagonals and L")
            << Figure::ConcaveDeltoid << 6
            << QStringList { QString::fromUtf8(kDartD1), u"6"_s, QString::fromUtf8(kDartL) } << deg << d3
            << split("5 10") + dartAngles + dartRest;
        // √(10² − 6²) = 8 = a, so A is 180, d2 = 2·8 = 16, L = d1 = 6 and the area is 6·16/2 = 48.
        // This edge is accepted, while a = 9 with d1 = 7 is refused.
        QTest::newRow("dart: a exactly the root of b² - d1², flat at A")
            << Figure::ConcaveDeltoid << 0 << split("8 10 6") << deg << d3
            << split("16 6 180 36,87 106,26 36 48 2,667");
        // Rows that show 0 pass the dart's test.
        QTest::newRow("dart: rows of 0 at 0 decimals")
            << Figure::ConcaveDeltoid << 3 << split("1 10 359,9") << deg << u"0"_s << split("9 0 10 0 0 22 0 0");
    }
    void rows()
    {
        QFETCH(Figure, figure);
        QFETCH(int, variant);
        QFETCH(QStringList, inputs);
        QFETCH(int, unit);
        QFETCH(QString, decimals);
        QFETCH(QStringList, rows);
        // The run must end Done with no message before its rows are compared.
        const FigureOutcome outcome
            = runFigure(runOf(figure, variant, inputs, decimals, static_cast<AngleUnit>(unit)));
        QCOMPARE(outcome.message, QString());
        QCOMPARE(outcome.status, FigureOutcome::Status::Done);
        QCOMPARE(shownRows(outcome), rows);
    }

    // Refused inputs: the message, the input that takes the focus (-1: it
    // stays where it is) and every row empty.
    void refusals_data()
    {
        QTest::addColumn<Figure>("figure");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("decimals");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("focus");
        const int deg = static_cast<int>(AngleUnit::Degrees);
        const int dms = static_cast<int>(AngleUnit::DegreesMinutesSeconds);
        const QString d3 = u"3"_s;
        // The general input message, expected where no named check applies.
        const QString error = kInputErrorMessage;

        // Variant 0 holds a triangle inequality on each of a, b and d1; 10 = 4 + 6 is refused, so
        // equality already counts as too long.
        QTest::newRow("convex: a as long as b and d1")
            << Figure::ConvexDeltoid << 0 << split("10 4 6") << deg << d3
            << u"Сторона ''a'' не должна превышать суммы стороны ''b'' и диагонали"_s << -1;
        QTest::newRow("convex: b as long as a and d1")
            << Figure::ConvexDeltoid << 0 << split("4 10 6") << deg << d3
            << u"Сторона ''b'' не должна превышать суммы стороны ''a'' и диагонали"_s << -1;
        QTest::newRow("convex: d1 as long as the sides")
            << Figure::ConvexDeltoid << 0 << split("4 6 10") << deg << d3
            << u"Диагональ не должна превышать суммы сторон ''a'' и ''b''"_s << -1;
        // Half of d2 = 6 is 3, equal to a = 3, and equality is refused.
        QTest::newRow("convex: half d2 as long as a")
            << Figure::ConvexDeltoid << 1 << split("3 8 6") << deg << d3
            << u"Половина диагонали ''d2'' должна  быть меньше стороны ''a''"_s << -1;
        QTest::newRow("convex: half d2 as long as b")
            << Figure::ConvexDeltoid << 1 << split("8 3 6") << deg << d3
            << u"Половина диагонали ''d2'' должна  быть меньше стороны ''b''"_s << -1;
        QTest::newRow("convex: side a and half d2")
            << Figure::ConvexDeltoid << 2 << split("3 10 6") << deg << d3
            << u"Половина диагонали ''d2'' должна  быть меньше стороны ''a''"_s << -1;
        QTest::newRow("convex: side b and half d2")
            << Figure::ConvexDeltoid << 3 << split("3 10 6") << deg << d3
            << u"Половина диагонали ''d2'' должна  быть меньше стороны ''b''"_s << -1;
        QTest::newRow("convex: angle A of 180")
            << Figure::ConvexDeltoid << 4 << split("180 10 6") << deg << d3 << u"Угол А должен быть меньше 180"_s << -1;
        QTest::newRow("convex: angle C of 180") << Figure::ConvexDeltoid << 5 << split("90 180 10") << deg << d3
                                                << u"Угол С должен быть меньше 180"_s << -1;
        // The texts are compared exactly, so the Latin B of variant 6 and the Cyrillic В of
        // variant 7 must stay as written.
        QTest::newRow("convex: angle B of 180 with A, Latin B")
            << Figure::ConvexDeltoid << 6 << split("90 180 10") << deg << d3 << u"Угол B должен быть меньше 180"_s
            << -1;
        QTest::newRow("convex: angle B of 180 with the sides, Cyrillic В")
            << Figure::ConvexDeltoid << 7 << split("5 8 180") << deg << d3 << u"Угол В должен быть меньше 180"_s << -1;
        // A + 2·B = 100 + 2·140 = 380 leaves no room for C in 360, and the general message comes
        // back in degrees, minutes, seconds too.
        QTest::newRow("convex: no room for C")
            << Figure::ConvexDeltoid << 6 << split("100 140 10") << deg << d3 << error << -1;
        QTest::newRow("convex: no room for C, in degrees, minutes, seconds")
            << Figure::ConvexDeltoid << 6 << split("100 140 10") << dms << d3 << error << -1;
        // The 1 1 1,9 deltoid of rows_data, whose last row 0,3 shows as 0 at 0 decimals.
        QTest::newRow("convex: a row of 0 at 0 decimals")
            << Figure::ConvexDeltoid << 0 << split("1 1 1,9") << deg << u"0"_s << error << -1;
        QTest::newRow("convex: zero d2") << Figure::ConvexDeltoid << 1 << split("5 8 0") << deg << d3 << error << -1;

        const QString sidesEqual = u"сторона ''а'' должна быть менее стороны ''b''"_s;
        // Each named dart check moves the focus to the input it names: 2 for d1, d2, L or an
        // angle, and 0 for side a.
        QTest::newRow("dart: d1 as long as b") << Figure::ConcaveDeltoid << 0 << split("5 10 10") << deg << d3
                                               << u"диагональ ''d1'' должна быть менее стороны ''b''"_s << 2;
        // √(10² − 7²) = √51 ≈ 7,1414, shown as 7,14 in the message.
        QTest::newRow("dart: a beyond the root of b² - d1²") << Figure::ConcaveDeltoid << 0 << split("9 10 7") << deg
                                                             << d3 << u"сторона ''а'' должна быть менее 7,14"_s << 0;
        // √(5² − 3²) = 4 is the bound given in the message.
        QTest::newRow("dart: equal sides and d1") << Figure::ConcaveDeltoid << 0 << split("5 5 3") << deg << d3
                                                  << u"сторона ''а'' должна быть менее 4"_s << 0;
        // b = 10 exceeds a + d1 = 8; no named check catches it, so the general message comes with
        // focus -1.
        QTest::newRow("dart: b beyond a and d1")
            << Figure::ConcaveDeltoid << 0 << split("1 10 7") << deg << d3 << error << -1;
        QTest::newRow("dart: half d2 as long as a")
            << Figure::ConcaveDeltoid << 1 << split("5 10 10") << deg << d3
            << u"половина диагонали ''d2'' должна быть менее стороны ''a''"_s << 2;
        // With equal sides, every variant that takes a and b gives the sidesEqual message and puts
        // the focus on a.
        QTest::newRow("dart: equal sides and d2")
            << Figure::ConcaveDeltoid << 1 << split("5 5 6") << deg << d3 << sidesEqual << 0;
        QTest::newRow("dart: equal sides and L")
            << Figure::ConcaveDeltoid << 2 << split("5 5 3") << deg << d3 << sidesEqual << 0;
        QTest::newRow("dart: L as long as b") << Figure::ConcaveDeltoid << 2 << split("5 10 10") << deg << d3
                                              << u"размер ''L'' должен быть меньше стороны ''b''"_s << 2;
        QTest::newRow("dart: equal sides and A")
            << Figure::ConcaveDeltoid << 3 << split("5 5 300") << deg << d3 << sidesEqual << 0;
        // Variant 3 takes A as the reflex angle, so A must lie strictly between 180 and 360; both
        // ends are refused.
        QTest::newRow("dart: A of 360") << Figure::ConcaveDeltoid << 3 << split("5 10 360") << deg << d3
                                        << u"угол ''A'' должен быть менее 360°"_s << 2;
        QTest::newRow("dart: A of 180") << Figure::ConcaveDeltoid << 3 << split("5 10 180") << deg << d3
                                        << u"угол ''A'' должен быть более 180°"_s << 2;
        QTest::newRow("dart: equal sides and B")
            << Figure::ConcaveDeltoid << 4 << split("5 5 30") << deg << d3 << sidesEqual << 0;
        QTest::newRow("dart: B of 90") << Figure::ConcaveDeltoid << 4 << split("5 10 90") << deg << d3
                                       << u"угол ''B'' должен быть менее 90°"_s << 2;
        // 10·cos 80° ≈ 1,736, so a = 5 lies beyond the bound, which the message gives as 1,73.
        QTest::newRow("dart: sides and B of a convex figure") << Figure::ConcaveDeltoid << 4 << split("5 10 80") << deg
                                                              << d3 << u"сторона ''а'' должна быть менее 1,73"_s << 0;
        // 10·cos 60° = 5 and 5,01 is just past it; 5 itself computes in
        // dartSidesAndBAtTheConvexLimit.
        QTest::newRow("dart: a just beyond b·cos B") << Figure::ConcaveDeltoid << 4 << split("5,01 10 60") << deg << d3
                                                     << u"сторона ''а'' должна быть менее 5"_s << 0;
        QTest::newRow("dart: equal sides and C")
            << Figure::ConcaveDeltoid << 5 << split("5 5 30") << deg << d3 << sidesEqual << 0;
        QTest::newRow("dart: C of 180") << Figure::ConcaveDeltoid << 5 << split("5 10 180") << deg << d3
                                        << u"угол ''C'' должен быть менее 180°"_s << 2;
        QTest::newRow("dart: C too wide for the sides")
            << Figure::ConcaveDeltoid << 5 << split("5 10 170") << deg << d3 << error << -1;
        // Variant 6 takes d1, d2 and L, so input 2 is L, and L = 9 against d1 = 10 is refused.
        QTest::newRow("dart: d1 beyond L") << Figure::ConcaveDeltoid << 6 << split("10 6 9") << deg << d3
                                           << u"размер ''L'' должен быть более диагонали ''d1''"_s << 2;
    }
    void refusals()
    {
        QFETCH(Figure, figure);
        QFETCH(int, variant);
        QFETCH(QStringList, inputs);
        QFETCH(int, unit);
        QFETCH(QString, decimals);
        QFETCH(QString, message);
        QFETCH(int, focus);
        const FigureOutcome outcome
            = runFigure(runOf(figure, variant, inputs, decimals, static_cast<AngleUnit>(unit)));
        // Any status other than Done counts as a refusal; the message and the focus must match
        // exactly.
        QVERIFY(outcome.status != FigureOutcome::Status::Done);
        QCOMPARE(outcome.message, message);
        QCOMPARE(outcome.focusInput, focus);
        // The rows from 0 to lastRow must all be empty.
        QCOMPARE(shownRows(outcome), QStringList(outcome.lastRow + 1, QString()));
    }

    // The mended variant 4 check passes a equal to b·cos B: the flat dart.
    void dartSidesAndBAtTheConvexLimit()
    {
        const FigureOutcome outcome = runFigure(runOf(Figure::ConcaveDeltoid, 4, split("5 10 60")));
        QCOMPARE(outcome.status, FigureOutcome::Status::Done);
        // Half of d2 equals a = 5, so a spans nothing along the axis, d2 = 2·5 = 10, and d1 = L =
        // √(10² − 5²) ≈ 8,66.
        QCOMPARE(shownRows(outcome).mid(0, 4), split("8,66 10 8,66 180"));
    }

    // The dart's two sides come back in order, the smaller first, also
    // when a check then refuses them; variant 6 writes nothing.
    void dartOrdersItsSides_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("written");
        // Each entry reads index=value as the run leaves the inputs, so 10 and 5 come back as 5
        // and 10.
        QTest::newRow("computed") << 1 << split("10 5 6") << split("0=5 1=10");
        QTest::newRow("refused by half d2") << 1 << split("10 5 10") << split("0=5 1=10");
        QTest::newRow("refused by equal sides") << 3 << split("5 5 300") << split("0=5 1=5");
        QTest::newRow("refused by a convex B") << 4 << split("10 5 80") << split("0=5 1=10");
        // Variant 6 takes no sides, so no input is written.
        QTest::newRow("diagonals and L: nothing written") << 6 << split("10 6 9") << QStringList {};
    }
    void dartOrdersItsSides()
    {
        QFETCH(int, variant);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, written);
        const FigureOutcome outcome = runFigure(runOf(Figure::ConcaveDeltoid, variant, inputs));
        QCOMPARE(writtenInputs(outcome), written);
    }

    void baseHandOff_data()
    {
        QTest::addColumn<Figure>("figure");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("perimeter");
        QTest::addColumn<QString>("area");
        // The expected values are the perimeter and the area at full precision, not rounded to the
        // decimals: the dart's area is 3·(√91 − 4) ≈ 16,6181760425084.
        QTest::newRow("convex") << Figure::ConvexDeltoid << 0 << split("10 6,5 10,5") << u"33"_s << u"63"_s;
        QTest::newRow("dart") << Figure::ConcaveDeltoid << 1 << split("10 5 6") << u"30"_s << u"16,6181760425084"_s;
    }
    void baseHandOff()
    {
        QFETCH(Figure, figure);
        QFETCH(int, variant);
        QFETCH(QStringList, inputs);
        QFETCH(QString, perimeter);
        QFETCH(QString, area);
        QCOMPARE(handedBase(figure, variant, inputs), QStringList({ perimeter, area }));
    }
};

LARBEN_TEST_MAIN(DeltoidsTest)
#include "test_deltoids.moc"
