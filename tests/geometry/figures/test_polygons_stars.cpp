// The regular polygons and the stars (figures 1, 18, 26, 28–32): the
// solvers on worked examples, their limits and failures.
#include "common/number_text.h"
#include "geometry/figures/figure_solver.h"
#include "tests/support/test_core.h"

#include <cmath>

namespace {

struct Given {
    int figure;
    int variant;
    QStringList inputs;
    QString n = QString();
    QString k = QString();
    QString decimals = QStringLiteral("3");
    AngleUnit unit = AngleUnit::Degrees;
};

FigureOutcome run(const Given& given)
{
    FigureRun r;
    r.figure = given.figure;
    r.variant = given.variant;
    for (int i = 0; i < given.inputs.size(); ++i)
        r.inputs[static_cast<std::size_t>(i)] = given.inputs[i];
    r.countN = given.n;
    r.spanK = given.k;
    r.decimals = given.decimals;
    r.unit = given.unit;
    return runFigure(r);
}

QStringList rows(const FigureOutcome& outcome, int first = 0, int last = -1)
{
    QStringList texts;
    for (int i = first; i <= (last < 0 ? outcome.lastRow : last); ++i)
        texts << outcome.rows[static_cast<std::size_t>(i)];
    return texts;
}

const QString kInputError = QStringLiteral("ошибка в исходных данных. Уточните их.");

} // namespace

class PolygonsStarsTest : public QObject {
    Q_OBJECT
private slots:
    // Figure 1 over N, k, the variants, decimals and angle unit.
    void regularPolygon_data()
    {
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("k");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("decimals");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QStringList>("expected");
        const QString d3 = u"3"_qs;
        const int deg = static_cast<int>(AngleUnit::Degrees);
        QTest::newRow("hexagon side 10, k 2") << u"6"_qs << u"2"_qs << 0 << u"10"_qs << d3 << deg
                                              << QStringList { u"60"_qs, u"120"_qs, u"17,321"_qs, u"20"_qs, u"60"_qs,
                                                     u"259,808"_qs, u"9"_qs, u"17,321"_qs };
        // The perimeter is five times the unrounded side (7,2654...), not
        // five times the 7,265 shown.
        QTest::newRow("pentagon from D1 10: perimeter of the unrounded side")
            << u"5"_qs << u"2"_qs << 1 << u"10"_qs << d3 << deg
            << QStringList { u"72"_qs, u"108"_qs, u"7,265"_qs, u"12,361"_qs, u"36,327"_qs, u"90,818"_qs, u"5"_qs,
                   u"11,756"_qs };
        QTest::newRow("pentagon from D1 10 at 0 decimals")
            << u"5"_qs << u"2"_qs << 1 << u"10"_qs << u"0"_qs << deg
            << QStringList { u"72"_qs, u"108"_qs, u"7"_qs, u"12"_qs, u"36"_qs, u"91"_qs, u"5"_qs, u"12"_qs };
        QTest::newRow("octagon from area 100, k 3") << u"8"_qs << u"3"_qs << 4 << u"100"_qs << d3 << deg
                                                    << QStringList { u"45"_qs, u"135"_qs, u"4,551"_qs, u"10,987"_qs,
                                                           u"11,892"_qs, u"36,407"_qs, u"20"_qs, u"10,987"_qs };
        QTest::newRow("octagon from D2 10") << u"8"_qs << u"2"_qs << 2 << u"10"_qs << d3 << deg
                                            << QStringList { u"45"_qs, u"135"_qs, u"3,827"_qs, u"9,239"_qs,
                                                   u"30,615"_qs, u"70,711"_qs, u"20"_qs, u"7,071"_qs };
        QTest::newRow("hexagon from perimeter 60") << u"6"_qs << u"2"_qs << 3 << u"60"_qs << d3 << deg
                                                   << QStringList { u"60"_qs, u"120"_qs, u"10"_qs, u"17,321"_qs,
                                                          u"20"_qs, u"259,808"_qs, u"9"_qs, u"17,321"_qs };
        QTest::newRow("250 sides, side 1") << u"250"_qs << u"2"_qs << 0 << u"1"_qs << d3 << deg
                                           << QStringList { u"1,44"_qs, u"178,56"_qs, u"79,573"_qs, u"79,58"_qs,
                                                  u"250"_qs, u"4973,33"_qs, u"30875"_qs, u"2"_qs };
        QTest::newRow("pentagon in radians")
            << u"5"_qs << u"2"_qs << 0 << u"10"_qs << d3 << static_cast<int>(AngleUnit::Radians)
            << QStringList { u"1,257"_qs, u"1,885"_qs, u"13,764"_qs, u"17,013"_qs, u"50"_qs, u"172,048"_qs, u"5"_qs,
                   u"16,18"_qs };
    }
    void regularPolygon()
    {
        QFETCH(QString, n);
        QFETCH(QString, k);
        QFETCH(int, variant);
        QFETCH(QString, given);
        QFETCH(QString, decimals);
        QFETCH(int, unit);
        QFETCH(QStringList, expected);
        const FigureOutcome outcome = run({ 1, variant, { given }, n, k, decimals, static_cast<AngleUnit>(unit) });
        QCOMPARE(outcome.status, FigureOutcome::Status::Done);
        QCOMPARE(rows(outcome), expected);
    }

    // A diagonal over more than half the sides folds back: k and N − k
    // give the same length, and k = N/2 gives the circumscribed diameter.
    void diagonalFolds_data()
    {
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("k");
        QTest::addColumn<QString>("sameAsK");
        QTest::newRow("pentagon k 3 as k 2") << u"5"_qs << u"3"_qs << u"2"_qs;
        QTest::newRow("250 sides k 248 as k 2") << u"250"_qs << u"248"_qs << u"2"_qs;
        QTest::newRow("250 sides k 130 as k 120") << u"250"_qs << u"130"_qs << u"120"_qs;
    }
    void diagonalFolds()
    {
        QFETCH(QString, n);
        QFETCH(QString, k);
        QFETCH(QString, sameAsK);
        const FigureOutcome folded = run({ 1, 0, { u"1"_qs }, n, k });
        QCOMPARE(folded.rows[7], run({ 1, 0, { u"1"_qs }, n, sameAsK }).rows[7]);
    }
    void halfwayDiagonalIsTheDiameter_data()
    {
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("k");
        QTest::newRow("hexagon k 3") << u"6"_qs << u"3"_qs;
        QTest::newRow("250 sides k 125") << u"250"_qs << u"125"_qs;
    }
    void halfwayDiagonalIsTheDiameter()
    {
        QFETCH(QString, n);
        QFETCH(QString, k);
        const FigureOutcome outcome = run({ 1, 0, { u"10"_qs }, n, k });
        QCOMPARE(outcome.rows[7], outcome.rows[3]);
    }

    // A list text that is no count fails the run and empties every row.
    void polygonWithoutACount_data()
    {
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("k");
        QTest::newRow("N emptied") << QString() << u"2"_qs;
        QTest::newRow("k emptied") << u"6"_qs << QString();
    }
    void polygonWithoutACount()
    {
        QFETCH(QString, n);
        QFETCH(QString, k);
        const FigureOutcome outcome = run({ 1, 1, { u"10"_qs }, n, k });
        QCOMPARE(outcome.status, FigureOutcome::Status::Failed);
        QCOMPARE(outcome.message, kInputError);
        QCOMPARE(rows(outcome), QStringList(8, QString()));
    }

    void fixedPolygons_data()
    {
        QTest::addColumn<int>("figure");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("decimals");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("pentagon side 10")
            << 30 << 0 << u"10"_qs << u"3"_qs
            << QStringList { u"13,764"_qs, u"17,013"_qs, u"50"_qs, u"172,048"_qs, u"16,18"_qs };
        QTest::newRow("pentagon from d 10 at 0 decimals")
            << 30 << 1 << u"10"_qs << u"0"_qs << QStringList { u"7"_qs, u"12"_qs, u"36"_qs, u"91"_qs, u"12"_qs };
        QTest::newRow("hexagon side 10") << 31 << 0 << u"10"_qs << u"3"_qs
                                         << QStringList { u"17,321"_qs, u"20"_qs, u"60"_qs, u"259,808"_qs, u"17,321"_qs,
                                                u"20"_qs };
        QTest::newRow("hexagon area 100")
            << 31 << 4 << u"100"_qs << u"3"_qs
            << QStringList { u"6,204"_qs, u"10,746"_qs, u"12,408"_qs, u"37,224"_qs, u"10,746"_qs, u"12,408"_qs };
        QTest::newRow("octagon side 10") << 32 << 0 << u"10"_qs << u"3"_qs
                                         << QStringList { u"24,142"_qs, u"26,131"_qs, u"80"_qs, u"482,843"_qs,
                                                u"18,478"_qs, u"24,142"_qs, u"26,131"_qs };
        QTest::newRow("octagon perimeter 80") << 32 << 3 << u"80"_qs << u"3"_qs
                                              << QStringList { u"10"_qs, u"24,142"_qs, u"26,131"_qs, u"482,843"_qs,
                                                     u"18,478"_qs, u"24,142"_qs, u"26,131"_qs };
    }
    void fixedPolygons()
    {
        QFETCH(int, figure);
        QFETCH(int, variant);
        QFETCH(QString, given);
        QFETCH(QString, decimals);
        QFETCH(QStringList, expected);
        const FigureOutcome outcome = run({ figure, variant, { given }, {}, {}, decimals });
        QCOMPARE(rows(outcome), expected);
    }

    void stars_data()
    {
        QTest::addColumn<int>("figure");
        QTest::addColumn<QString>("n");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("six-pointed, L 10")
            << 18 << QString() << 0 << u"10"_qs
            << QStringList { u"8,66"_qs, u"34,641"_qs, u"20"_qs, u"120"_qs, u"519,615"_qs };
        QTest::newRow("six-pointed, D 10")
            << 18 << QString() << 2 << u"10"_qs
            << QStringList { u"2,887"_qs, u"2,5"_qs, u"5,774"_qs, u"34,641"_qs, u"43,301"_qs };
        QTest::newRow("six-pointed, d 10")
            << 18 << QString() << 3 << u"10"_qs
            << QStringList { u"5"_qs, u"4,33"_qs, u"17,321"_qs, u"60"_qs, u"129,904"_qs };
        QTest::newRow("six-pointed, S 100")
            << 18 << QString() << 5 << u"100"_qs
            << QStringList { u"4,387"_qs, u"3,799"_qs, u"15,197"_qs, u"8,774"_qs, u"52,643"_qs };
        QTest::newRow("five-pointed, L 10")
            << 28 << QString() << 0 << u"10"_qs
            << QStringList { u"9,511"_qs, u"27,528"_qs, u"10,515"_qs, u"100"_qs, u"212,663"_qs };
        QTest::newRow("five-pointed, d 10")
            << 28 << QString() << 3 << u"10"_qs
            << QStringList { u"9,511"_qs, u"9,045"_qs, u"26,18"_qs, u"95,106"_qs, u"192,355"_qs };
        QTest::newRow("five-pointed, S 100")
            << 28 << QString() << 5 << u"100"_qs
            << QStringList { u"6,857"_qs, u"6,522"_qs, u"18,877"_qs, u"7,21"_qs, u"68,573"_qs };
        QTest::newRow("seven rays, L 10") << 26 << u"7"_qs << 0 << u"10"_qs
                                          << QStringList { u"51,429"_qs, u"77,143"_qs, u"128,571"_qs, u"7,818"_qs,
                                                 u"41,53"_qs, u"28,74"_qs, u"140"_qs, u"906,283"_qs };
        QTest::newRow("seven rays, d 10") << 26 << u"7"_qs << 3 << u"10"_qs
                                          << QStringList { u"51,429"_qs, u"77,143"_qs, u"128,571"_qs, u"3,479"_qs,
                                                 u"2,72"_qs, u"14,45"_qs, u"48,713"_qs, u"109,722"_qs };
        QTest::newRow("seven rays, S 100") << 26 << u"7"_qs << 5 << u"100"_qs
                                           << QStringList { u"51,429"_qs, u"77,143"_qs, u"128,571"_qs, u"3,322"_qs,
                                                  u"2,597"_qs, u"13,795"_qs, u"9,547"_qs, u"46,505"_qs };
        QTest::newRow("150 rays, L 10") << 26 << u"150"_qs << 0 << u"10"_qs
                                        << QStringList { u"2,4"_qs, u"175,2"_qs, u"177,6"_qs, u"0,419"_qs, u"954,79"_qs,
                                               u"954,162"_qs, u"3000"_qs, u"715464,386"_qs };
    }
    void stars()
    {
        QFETCH(int, figure);
        QFETCH(QString, n);
        QFETCH(int, variant);
        QFETCH(QString, given);
        QFETCH(QStringList, expected);
        const FigureOutcome outcome = run({ figure, variant, { given }, n });
        QCOMPARE(outcome.status, FigureOutcome::Status::Done);
        QCOMPARE(rows(outcome), expected);
    }

    // The N-pointed star with 6 and 5 rays is the six- and the five-pointed
    // star, in every variant.
    void starOfNRaysMatchesTheFixedStars_data()
    {
        QTest::addColumn<int>("fixedFigure");
        QTest::addColumn<QString>("n");
        QTest::addColumn<int>("variant");
        for (int variant = 0; variant < 6; ++variant) {
            QTest::addRow("six rays, variant %d", variant) << 18 << u"6"_qs << variant;
            QTest::addRow("five rays, variant %d", variant) << 28 << u"5"_qs << variant;
        }
    }
    void starOfNRaysMatchesTheFixedStars()
    {
        QFETCH(int, fixedFigure);
        QFETCH(QString, n);
        QFETCH(int, variant);
        const QStringList given { u"12,5"_qs };
        QCOMPARE(rows(run({ 26, variant, given, n }), 3, 7), rows(run({ fixedFigure, variant, given })));
    }

    // A result that shows 0 fails the run: message and every row emptied.
    void starRowShowingZeroFails_data()
    {
        QTest::addColumn<int>("figure");
        QTest::addColumn<QString>("n");
        QTest::newRow("six-pointed") << 18 << QString();
        QTest::newRow("seven rays") << 26 << u"7"_qs;
    }
    void starRowShowingZeroFails()
    {
        QFETCH(int, figure);
        QFETCH(QString, n);
        const FigureOutcome outcome = run({ figure, 0, { u"0,4"_qs }, n, {}, u"0"_qs });
        QCOMPARE(outcome.message, kInputError);
        QCOMPARE(rows(outcome), QStringList(outcome.lastRow + 1, QString()));
    }

    void sawtooth_data()
    {
        QTest::addColumn<QString>("n");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("3 teeth, 40 and 10")
            << u"3"_qs << QStringList { u"40"_qs, u"10"_qs }
            << QStringList { u"147,796"_qs, u"27,796"_qs, u"18,028"_qs, u"34,641"_qs, u"108,167"_qs, u"259,808"_qs };
        QTest::newRow("12 teeth, 20 and 15")
            << u"12"_qs << QStringList { u"20"_qs, u"15"_qs }
            << QStringList { u"100,325"_qs, u"70,325"_qs, u"3,371"_qs, u"5,176"_qs, u"80,895"_qs, u"232,937"_qs };
        QTest::newRow("6 teeth, 10 and 8")
            << u"6"_qs << QStringList { u"10"_qs, u"8"_qs }
            << QStringList { u"164,955"_qs, u"104,955"_qs, u"2,522"_qs, u"5"_qs, u"30,26"_qs, u"60"_qs };
        QTest::newRow("6 teeth, just inside the limit")
            << u"6"_qs << QStringList { u"10"_qs, u"8,66"_qs }
            << QStringList { u"179,994"_qs, u"119,994"_qs, u"2,5"_qs, u"5"_qs, u"30"_qs, u"64,95"_qs };
    }
    void sawtooth()
    {
        QFETCH(QString, n);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, expected);
        QCOMPARE(rows(run({ 29, 0, inputs, n })), expected);
        // The diameters typed the other way round come back in order.
        const FigureOutcome swapped = run({ 29, 0, { inputs[1], inputs[0] }, n });
        QCOMPARE(rows(swapped), expected);
        QCOMPARE(swapped.inputsWritten.at(0).second, inputs[0]);
        QCOMPARE(swapped.inputsWritten.at(1).second, inputs[1]);
    }

    // The inner diameter must stay below the limit D·cos(π/N), told to three
    // decimals; the refusal empties all six rows, the area too.
    void sawtoothLimit_data()
    {
        QTest::addColumn<QString>("n");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("limit");
        QTest::newRow("6 teeth, 8,661 over 8,66025") << u"6"_qs << QStringList { u"10"_qs, u"8,661"_qs } << u"8,66"_qs;
        QTest::newRow("4 teeth, 7,072 over 7,0711") << u"4"_qs << QStringList { u"10"_qs, u"7,072"_qs } << u"7,071"_qs;
        QTest::newRow("3 teeth after 12: 15 over 10") << u"3"_qs << QStringList { u"20"_qs, u"15"_qs } << u"10"_qs;
        QTest::newRow("equal diameters") << u"8"_qs << QStringList { u"10"_qs, u"10"_qs } << u"9,239"_qs;
    }
    void sawtoothLimit()
    {
        QFETCH(QString, n);
        QFETCH(QStringList, inputs);
        QFETCH(QString, limit);
        const FigureOutcome outcome = run({ 29, 0, inputs, n });
        QCOMPARE(outcome.status, FigureOutcome::Status::Refused);
        QCOMPARE(outcome.message, u"диаметр вписанной окружности должен быть менее "_qs + limit + u"!"_qs);
        QCOMPARE(outcome.focusInput, 1);
        QCOMPARE(outcome.lastRow, 5);
        QCOMPARE(rows(outcome), QStringList(6, QString()));
    }

    void sawtoothFailures_data()
    {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("n");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("decimals");
        QTest::newRow("second box empty")
            << QStringList { u"40"_qs, QString() } << u"3"_qs << static_cast<int>(AngleUnit::Degrees) << u"3"_qs;
        QTest::newRow("N emptied") << QStringList { u"40"_qs, u"10"_qs } << QString()
                                   << static_cast<int>(AngleUnit::Degrees) << u"3"_qs;
        QTest::newRow("tip angle 0,485 rad shows 0")
            << QStringList { u"40"_qs, u"10"_qs } << u"3"_qs << static_cast<int>(AngleUnit::Radians) << u"0"_qs;
    }
    void sawtoothFailures()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QString, n);
        QFETCH(int, unit);
        QFETCH(QString, decimals);
        const FigureOutcome outcome = run({ 29, 0, inputs, n, {}, decimals, static_cast<AngleUnit>(unit) });
        QCOMPARE(outcome.status, FigureOutcome::Status::Failed);
        QCOMPARE(outcome.message, kInputError);
        QCOMPARE(rows(outcome), QStringList(6, QString()));
    }

    // The prism window's base: the unrounded perimeter and area of the run,
    // or the typed value where the variant gives one of them.
    void baseHandOff_data()
    {
        QTest::addColumn<int>("figure");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("given");
        QTest::addColumn<double>("perimeter");
        QTest::addColumn<double>("area");
        const double pentagonSide = 10 * std::tan(M_PI / 5);
        QTest::newRow("pentagon from D1 10")
            << 1 << 1 << u"5"_qs << u"10"_qs << 5 * pentagonSide << 5 * 10 * pentagonSide / 4;
        QTest::newRow("hexagon from perimeter 60")
            << 31 << 3 << QString() << u"60"_qs << 60.0 << 3 * std::sqrt(3.0) / 2 * 100;
        QTest::newRow("five-pointed star from area 100") << 28 << 5 << QString() << u"100"_qs << 68.573 << 100.0;
        QTest::newRow("sawtooth, 3 teeth") << 29 << 0 << u"3"_qs << u"40"_qs << 108.167 << 259.808;
    }
    void baseHandOff()
    {
        QFETCH(int, figure);
        QFETCH(int, variant);
        QFETCH(QString, n);
        QFETCH(QString, given);
        QFETCH(double, perimeter);
        QFETCH(double, area);
        const QStringList inputs { given, u"10"_qs };
        const FigureOutcome outcome = run({ figure, variant, inputs, n, u"2"_qs });
        QCOMPARE(outcome.status, FigureOutcome::Status::Done);
        const std::array<QString, kInputRows> typed { inputs[0], inputs[1] };
        const std::optional<BaseHandOff> base = ::baseHandOff(figure, variant, outcome.values, typed);
        QVERIFY(base);
        QVERIFY(std::abs(parseNumber(base->perimeter).value_or(0) - perimeter) < 0.001);
        QVERIFY(std::abs(parseNumber(base->area).value_or(0) - area) < 0.001);
    }
};

LARBEN_TEST_MAIN(PolygonsStarsTest)
#include "test_polygons_stars.moc"
