// The regular polygons and the stars (figures 1, 18, 26, 28–32): the
// solvers on worked examples, their limits and failures.
#include "common/number_text.h"
#include "geometry/figures/figure_solver.h"
#include "tests/support/test_core.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Everything one solver run needs, in the order that brace initialisation fills it. Tests write {
// figure, variant, inputs, n, k, decimals, unit } and stop wherever the remaining defaults fit, so
// adding or reordering fields changes what every such call means.
struct Given {
    Figure figure;
    // Chooses which quantity the typed inputs stand for; the data rows below name that quantity
    // next to each variant number.
    int variant;
    QStringList inputs;
    // N and k travel as list text, not numbers. An empty text is what the count tests use to make
    // a run fail.
    QString n = QString();
    QString k = QString();
    // Rounding applies to the shown rows only. The values handed to the prism window stay
    // unrounded, as baseHandOff checks.
    QString decimals = u"3"_s;
    AngleUnit unit = AngleUnit::Degrees;
};

// Copies a Given into the solver's FigureRun, converting the Figure enum through number(), and
// returns the outcome of runFigure unchanged.
FigureOutcome run(const Given& given)
{
    FigureRun r;
    r.figure = number(given.figure);
    r.variant = given.variant;
    // Each input text goes to the slot of the same index; slots beyond the list are not written
    // here.
    for (int i = 0; i < given.inputs.size(); ++i)
        r.inputs[static_cast<std::size_t>(i)] = given.inputs[i];
    r.countN = given.n;
    r.spanK = given.k;
    r.decimals = given.decimals;
    r.unit = given.unit;
    return runFigure(r);
}

// Collects the shown texts of rows first to last inclusive. A negative last means up to
// outcome.lastRow, so the default gives every row the figure has: 0 to 7 for figure 1, 0 to 4 for
// a fixed star. rows(o, 3, 7) gives five texts.
QStringList rows(const FigureOutcome& outcome, int first = 0, int last = -1)
{
    QStringList texts;
    for (int i = first; i <= (last < 0 ? outcome.lastRow : last); ++i)
        texts << outcome.rows[static_cast<std::size_t>(i)];
    return texts;
}

// The message every Failed run in these tests carries, whether it comes from an empty count, an
// empty box or a row that rounds to 0.
const QString kInputError = u"ошибка в исходных данных. Уточните их."_s;

} // namespace

class PolygonsStarsTest : public QObject {
    Q_OBJECT
private slots:
    // Figure 1 over N, k, the variants, decimals and angle unit.
    void regularPolygon_data()
    {
        // Rows 0 and 1 are the central and interior angles. Rows 2 to 5 are the four of side, D1,
        // D2, perimeter and area that the variant does not give, in that order. Row 6 is the count
        // of diagonals N(N − 3)/2, and row 7 is the diagonal spanning k sides.
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("k");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("decimals");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QStringList>("expected");
        const QString d3 = u"3"_s;
        const int deg = static_cast<int>(AngleUnit::Degrees);
        // Hexagon of side 10: D2 = 20, so the k = 2 diagonal is 20·sin 60° = 17,321, the same text
        // as D1. There are 6·3/2 = 9 diagonals.
        QTest::newRow("hexagon side 10, k 2") << u"6"_s << u"2"_s << 0 << u"10"_s << d3 << deg
                                              << QStringList { u"60"_s, u"120"_s, u"17,321"_s, u"20"_s, u"60"_s,
                                                     u"259,808"_s, u"9"_s, u"17,321"_s };
        // The perimeter is five times the unrounded side (7,2654...), not
        // five times the 7,265 shown.
        QTest::newRow("pentagon from D1 10: perimeter of the unrounded side")
            << u"5"_s << u"2"_s << 1 << u"10"_s << d3 << deg
            << QStringList { u"72"_s, u"108"_s, u"7,265"_s, u"12,361"_s, u"36,327"_s, u"90,818"_s, u"5"_s,
                   u"11,756"_s };
        // At 0 decimals every row is rounded to a whole number: 36,327 shows 36 and 90,818 shows
        // 91.
        QTest::newRow("pentagon from D1 10 at 0 decimals")
            << u"5"_s << u"2"_s << 1 << u"10"_s << u"0"_s << deg
            << QStringList { u"72"_s, u"108"_s, u"7"_s, u"12"_s, u"36"_s, u"91"_s, u"5"_s, u"12"_s };
        // Variant 4 gives the area, so rows 2 to 5 are side, D1, D2 and perimeter. The k = 3
        // diagonal 11,892·sin 67,5° = 10,987 equals D1.
        QTest::newRow("octagon from area 100, k 3") << u"8"_s << u"3"_s << 4 << u"100"_s << d3 << deg
                                                    << QStringList { u"45"_s, u"135"_s, u"4,551"_s, u"10,987"_s,
                                                           u"11,892"_s, u"36,407"_s, u"20"_s, u"10,987"_s };
        // Variant 2 gives D2 = 10, so rows 2 to 5 are side, D1, perimeter and area, and the k = 2
        // diagonal is 10·sin 45° = 7,071.
        QTest::newRow("octagon from D2 10") << u"8"_s << u"2"_s << 2 << u"10"_s << d3 << deg
                                            << QStringList { u"45"_s, u"135"_s, u"3,827"_s, u"9,239"_s,
                                                   u"30,615"_s, u"70,711"_s, u"20"_s, u"7,071"_s };
        // Perimeter 60 over six sides gives the side 10, so the remaining rows repeat the side-10
        // hexagon above.
        QTest::newRow("hexagon from perimeter 60") << u"6"_s << u"2"_s << 3 << u"60"_s << d3 << deg
                                                   << QStringList { u"60"_s, u"120"_s, u"10"_s, u"17,321"_s,
                                                          u"20"_s, u"259,808"_s, u"9"_s, u"17,321"_s };
        // At the largest N: 360/250 = 1,44°, and 250·247/2 = 30875 diagonals. Trailing zeros are
        // dropped, so D2 = 79,580 shows 79,58.
        QTest::newRow("250 sides, side 1") << u"250"_s << u"2"_s << 0 << u"1"_s << d3 << deg
                                           << QStringList { u"1,44"_s, u"178,56"_s, u"79,573"_s, u"79,58"_s,
                                                  u"250"_s, u"4973,33"_s, u"30875"_s, u"2"_s };
        // Only the two angle rows change with the unit, to 2π/5 = 1,257 and 3π/5 = 1,885; every
        // length matches the degree case.
        QTest::newRow("pentagon in radians")
            << u"5"_s << u"2"_s << 0 << u"10"_s << d3 << static_cast<int>(AngleUnit::Radians)
            << QStringList { u"1,257"_s, u"1,885"_s, u"13,764"_s, u"17,013"_s, u"50"_s, u"172,048"_s, u"5"_s,
                   u"16,18"_s };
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
        const FigureOutcome outcome
            = run({ Figure::RegularPolygon, variant, { given }, n, k, decimals, static_cast<AngleUnit>(unit) });
        // The status is compared first, so a failed run is reported as a failure rather than as
        // eight mismatched texts.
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
        QTest::newRow("pentagon k 3 as k 2") << u"5"_s << u"3"_s << u"2"_s;
        QTest::newRow("250 sides k 248 as k 2") << u"250"_s << u"248"_s << u"2"_s;
        QTest::newRow("250 sides k 130 as k 120") << u"250"_s << u"130"_s << u"120"_s;
    }
    void diagonalFolds()
    {
        QFETCH(QString, n);
        QFETCH(QString, k);
        QFETCH(QString, sameAsK);
        // Side 1 at variant 0. Only row 7 depends on k, so comparing it alone checks the fold; for
        // the pentagon, sin(3π/5) = sin(2π/5).
        const FigureOutcome folded = run({ Figure::RegularPolygon, 0, { u"1"_s }, n, k });
        QCOMPARE(folded.rows[7], run({ Figure::RegularPolygon, 0, { u"1"_s }, n, sameAsK }).rows[7]);
    }
    void halfwayDiagonalIsTheDiameter_data()
    {
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("k");
        QTest::newRow("hexagon k 3") << u"6"_s << u"3"_s;
        QTest::newRow("250 sides k 125") << u"250"_s << u"125"_s;
    }
    void halfwayDiagonalIsTheDiameter()
    {
        QFETCH(QString, n);
        QFETCH(QString, k);
        const FigureOutcome outcome = run({ Figure::RegularPolygon, 0, { u"10"_s }, n, k });
        // At variant 0 row 3 is D2, so the diagonal over N/2 sides must show the same text. For
        // 250 sides, k = 125 gives D2·sin 90°.
        QCOMPARE(outcome.rows[7], outcome.rows[3]);
    }

    // A list text that is no count fails the run and empties every row.
    void polygonWithoutACount_data()
    {
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("k");
        // A default QString stands for the emptied N; the next row empties k instead.
        QTest::newRow("N emptied") << QString() << u"2"_s;
        QTest::newRow("k emptied") << u"6"_s << QString();
    }
    void polygonWithoutACount()
    {
        QFETCH(QString, n);
        QFETCH(QString, k);
        // Variant 1 with D1 = 10 computes normally, as in the data above, so the failure comes
        // from the count alone.
        const FigureOutcome outcome = run({ Figure::RegularPolygon, 1, { u"10"_s }, n, k });
        QCOMPARE(outcome.status, FigureOutcome::Status::Failed);
        QCOMPARE(outcome.message, kInputError);
        // All eight rows, 0 to 7, must be empty rather than partly filled.
        QCOMPARE(rows(outcome), QStringList(8, QString()));
    }

    void fixedPolygons_data()
    {
        // The fixed polygons have no angle or count rows. Their rows are the four of side, D1, D2,
        // perimeter and area that the variant does not give, then the diagonals from shortest to
        // longest: one for the pentagon, two for the hexagon, three for the octagon.
        QTest::addColumn<Figure>("figure");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("decimals");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("pentagon side 10")
            << Figure::Pentagon << 0 << u"10"_s << u"3"_s
            << QStringList { u"13,764"_s, u"17,013"_s, u"50"_s, u"172,048"_s, u"16,18"_s };
        QTest::newRow("pentagon from d 10 at 0 decimals")
            << Figure::Pentagon << 1 << u"10"_s << u"0"_s << QStringList { u"7"_s, u"12"_s, u"36"_s, u"91"_s, u"12"_s };
        QTest::newRow("hexagon side 10") << Figure::Hexagon << 0 << u"10"_s << u"3"_s
                                         << QStringList { u"17,321"_s, u"20"_s, u"60"_s, u"259,808"_s, u"17,321"_s,
                                                u"20"_s };
        // The hexagon's shorter diagonal equals D1 and its longer one equals D2, so 10,746 and
        // 12,408 each show twice.
        QTest::newRow("hexagon area 100")
            << Figure::Hexagon << 4 << u"100"_s << u"3"_s
            << QStringList { u"6,204"_s, u"10,746"_s, u"12,408"_s, u"37,224"_s, u"10,746"_s, u"12,408"_s };
        QTest::newRow("octagon side 10") << Figure::Octagon << 0 << u"10"_s << u"3"_s
                                         << QStringList { u"24,142"_s, u"26,131"_s, u"80"_s, u"482,843"_s, u"18,478"_s,
                                                u"24,142"_s, u"26,131"_s };
        // Perimeter 80 gives side 10, so the rows repeat the side-10 octagon, with the side in
        // place of the perimeter.
        QTest::newRow("octagon perimeter 80")
            << Figure::Octagon << 3 << u"80"_s << u"3"_s
            << QStringList { u"10"_s, u"24,142"_s, u"26,131"_s, u"482,843"_s, u"18,478"_s, u"24,142"_s, u"26,131"_s };
    }
    void fixedPolygons()
    {
        QFETCH(Figure, figure);
        QFETCH(int, variant);
        QFETCH(QString, given);
        QFETCH(QString, decimals);
        QFETCH(QStringList, expected);
        // N and k stay empty here; only the rows are compared, not the status.
        const FigureOutcome outcome = run({ figure, variant, { given }, {}, {}, decimals });
        QCOMPARE(rows(outcome), expected);
    }

    void stars_data()
    {
        // The fixed stars give five rows: those of L, h, D, d, perimeter and area that the variant
        // (0 to 5 in that order) does not give. The N-ray star puts three angle rows before these
        // five.
        QTest::addColumn<Figure>("figure");
        QTest::addColumn<QString>("n");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QStringList>("expected");
        // With L = 10, the six-pointed star's twelve edges give the perimeter 120.
        QTest::newRow("six-pointed, L 10") << Figure::SixPointedStar << QString() << 0 << u"10"_s
                                           << QStringList { u"8,66"_s, u"34,641"_s, u"20"_s, u"120"_s, u"519,615"_s };
        QTest::newRow("six-pointed, D 10")
            << Figure::SixPointedStar << QString() << 2 << u"10"_s
            << QStringList { u"2,887"_s, u"2,5"_s, u"5,774"_s, u"34,641"_s, u"43,301"_s };
        QTest::newRow("six-pointed, d 10") << Figure::SixPointedStar << QString() << 3 << u"10"_s
                                           << QStringList { u"5"_s, u"4,33"_s, u"17,321"_s, u"60"_s, u"129,904"_s };
        QTest::newRow("six-pointed, S 100")
            << Figure::SixPointedStar << QString() << 5 << u"100"_s
            << QStringList { u"4,387"_s, u"3,799"_s, u"15,197"_s, u"8,774"_s, u"52,643"_s };
        // Ten edges of 10 give the five-pointed star's perimeter of 100.
        QTest::newRow("five-pointed, L 10")
            << Figure::FivePointedStar << QString() << 0 << u"10"_s
            << QStringList { u"9,511"_s, u"27,528"_s, u"10,515"_s, u"100"_s, u"212,663"_s };
        QTest::newRow("five-pointed, d 10")
            << Figure::FivePointedStar << QString() << 3 << u"10"_s
            << QStringList { u"9,511"_s, u"9,045"_s, u"26,18"_s, u"95,106"_s, u"192,355"_s };
        QTest::newRow("five-pointed, S 100")
            << Figure::FivePointedStar << QString() << 5 << u"100"_s
            << QStringList { u"6,857"_s, u"6,522"_s, u"18,877"_s, u"7,21"_s, u"68,573"_s };
        // The angle rows include 360/7 = 51,429 and 900/7 = 128,571; 14 edges of 10 give the
        // perimeter 140.
        QTest::newRow("seven rays, L 10") << Figure::RegularStar << u"7"_s << 0 << u"10"_s
                                          << QStringList { u"51,429"_s, u"77,143"_s, u"128,571"_s, u"7,818"_s,
                                                 u"41,53"_s, u"28,74"_s, u"140"_s, u"906,283"_s };
        QTest::newRow("seven rays, d 10") << Figure::RegularStar << u"7"_s << 3 << u"10"_s
                                          << QStringList { u"51,429"_s, u"77,143"_s, u"128,571"_s, u"3,479"_s,
                                                 u"2,72"_s, u"14,45"_s, u"48,713"_s, u"109,722"_s };
        QTest::newRow("seven rays, S 100") << Figure::RegularStar << u"7"_s << 5 << u"100"_s
                                           << QStringList { u"51,429"_s, u"77,143"_s, u"128,571"_s, u"3,322"_s,
                                                  u"2,597"_s, u"13,795"_s, u"9,547"_s, u"46,505"_s };
        // At the largest N, 300 edges of 10 give the perimeter 3000.
        QTest::newRow("150 rays, L 10") << Figure::RegularStar << u"150"_s << 0 << u"10"_s
                                        << QStringList { u"2,4"_s, u"175,2"_s, u"177,6"_s, u"0,419"_s, u"954,79"_s,
                                               u"954,162"_s, u"3000"_s, u"715464,386"_s };
    }
    void stars()
    {
        QFETCH(Figure, figure);
        QFETCH(QString, n);
        QFETCH(int, variant);
        QFETCH(QString, given);
        QFETCH(QStringList, expected);
        // N stays empty for the fixed stars; only the N-ray star reads it.
        const FigureOutcome outcome = run({ figure, variant, { given }, n });
        QCOMPARE(outcome.status, FigureOutcome::Status::Done);
        QCOMPARE(rows(outcome), expected);
    }

    // The N-pointed star with 6 and 5 rays is the six- and the five-pointed
    // star, in every variant.
    void starOfNRaysMatchesTheFixedStars_data()
    {
        QTest::addColumn<Figure>("fixedFigure");
        QTest::addColumn<QString>("n");
        QTest::addColumn<int>("variant");
        // Each of the six variants, 0 to 5, is run for both fixed stars.
        for (int variant = 0; variant < 6; ++variant) {
            QTest::addRow("six rays, variant %d", variant) << Figure::SixPointedStar << u"6"_s << variant;
            QTest::addRow("five rays, variant %d", variant) << Figure::FivePointedStar << u"5"_s << variant;
        }
    }
    void starOfNRaysMatchesTheFixedStars()
    {
        QFETCH(Figure, fixedFigure);
        QFETCH(QString, n);
        QFETCH(int, variant);
        // The same text, with its decimal comma, is the given quantity whatever the variant stands
        // for.
        const QStringList given { u"12,5"_s };
        QCOMPARE(
            rows(run({ Figure::RegularStar, variant, given, n }), 3, 7), rows(run({ fixedFigure, variant, given })));
    }

    // A result that shows 0 fails the run: message and every row emptied.
    void starRowShowingZeroFails_data()
    {
        QTest::addColumn<Figure>("figure");
        QTest::addColumn<QString>("n");
        QTest::newRow("six-pointed") << Figure::SixPointedStar << QString();
        QTest::newRow("seven rays") << Figure::RegularStar << u"7"_s;
    }
    void starRowShowingZeroFails()
    {
        QFETCH(Figure, figure);
        QFETCH(QString, n);
        // A given of 0,4 at 0 decimals makes small results round to 0.
        const FigureOutcome outcome = run({ figure, 0, { u"0,4"_s }, n, {}, u"0"_s });
        QCOMPARE(outcome.message, kInputError);
        // lastRow + 1 covers the figure's own row count: five for the six-pointed star, eight for
        // the N-ray star.
        QCOMPARE(rows(outcome), QStringList(outcome.lastRow + 1, QString()));
    }

    void sawtooth_data()
    {
        QTest::addColumn<QString>("n");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("expected");
        // Row 1 holds the tip angle, here 27,796°, and rows 4 and 5 hold the perimeter 108,167 and
        // the area 259,808.
        QTest::newRow("3 teeth, 40 and 10")
            << u"3"_s << QStringList { u"40"_s, u"10"_s }
            << QStringList { u"147,796"_s, u"27,796"_s, u"18,028"_s, u"34,641"_s, u"108,167"_s, u"259,808"_s };
        QTest::newRow("12 teeth, 20 and 15")
            << u"12"_s << QStringList { u"20"_s, u"15"_s }
            << QStringList { u"100,325"_s, u"70,325"_s, u"3,371"_s, u"5,176"_s, u"80,895"_s, u"232,937"_s };
        QTest::newRow("6 teeth, 10 and 8")
            << u"6"_s << QStringList { u"10"_s, u"8"_s }
            << QStringList { u"164,955"_s, u"104,955"_s, u"2,522"_s, u"5"_s, u"30,26"_s, u"60"_s };
        // The inner 8,66 lies just under the limit 10·cos 30° = 8,66025.
        QTest::newRow("6 teeth, just inside the limit")
            << u"6"_s << QStringList { u"10"_s, u"8,66"_s }
            << QStringList { u"179,994"_s, u"119,994"_s, u"2,5"_s, u"5"_s, u"30"_s, u"64,95"_s };
    }
    void sawtooth()
    {
        QFETCH(QString, n);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, expected);
        QCOMPARE(rows(run({ Figure::SawStar, 0, inputs, n })), expected);
        // The diameters typed the other way round come back in order.
        const FigureOutcome swapped = run({ Figure::SawStar, 0, { inputs[1], inputs[0] }, n });
        QCOMPARE(rows(swapped), expected);
        // The first written entry carries the larger diameter and the second the smaller one, in
        // the order of the data rows, whichever was typed first.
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
        // 10·cos 30° = 8,66025 is told as 8,66: three decimals with the trailing zero dropped.
        QTest::newRow("6 teeth, 8,661 over 8,66025") << u"6"_s << QStringList { u"10"_s, u"8,661"_s } << u"8,66"_s;
        // 10·cos 45° = 7,0711 is told as 7,071.
        QTest::newRow("4 teeth, 7,072 over 7,0711") << u"4"_s << QStringList { u"10"_s, u"7,072"_s } << u"7,071"_s;
        // 20·cos 60° = 10. The same diameters pass with 12 teeth in the sawtooth data.
        QTest::newRow("3 teeth after 12: 15 over 10") << u"3"_s << QStringList { u"20"_s, u"15"_s } << u"10"_s;
        // 10^16 · cos(π/3) with the program's π, 3,14159265358979:
        // 5000000000000009, past 10^15 written out to 15 digits.
        QTest::newRow("3 teeth, a limit of 5E+15 in plain digits")
            << u"3"_s << QStringList { u"10000000000000000"_s, u"9000000000000000"_s } << u"5000000000000010"_s;
        // Equal diameters exceed 10·cos 22,5° = 9,239, so d = D is refused.
        QTest::newRow("equal diameters") << u"8"_s << QStringList { u"10"_s, u"10"_s } << u"9,239"_s;
    }
    void sawtoothLimit()
    {
        QFETCH(QString, n);
        QFETCH(QStringList, inputs);
        QFETCH(QString, limit);
        const FigureOutcome outcome = run({ Figure::SawStar, 0, inputs, n });
        // Unlike Failed, a refusal carries its own message and names a box to focus.
        QCOMPARE(outcome.status, FigureOutcome::Status::Refused);
        QCOMPARE(outcome.message, u"диаметр вписанной окружности должен быть менее "_s + limit + u"!"_s);
        // Box 1 holds the inner diameter, the value the message asks the user to lower.
        QCOMPARE(outcome.focusInput, 1);
        // lastRow stays 5 on refusal, so rows() still reads all six rows.
        QCOMPARE(outcome.lastRow, 5);
        QCOMPARE(rows(outcome), QStringList(6, QString()));
    }

    void sawtoothFailures_data()
    {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("n");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("decimals");
        // Each row fails in a different way: an empty inner diameter, an empty N, and a tip angle
        // of 27,796° = 0,485 rad shown at 0 decimals as 0.
        QTest::newRow("second box empty")
            << QStringList { u"40"_s, QString() } << u"3"_s << static_cast<int>(AngleUnit::Degrees) << u"3"_s;
        QTest::newRow("N emptied") << QStringList { u"40"_s, u"10"_s } << QString()
                                   << static_cast<int>(AngleUnit::Degrees) << u"3"_s;
        QTest::newRow("tip angle 0,485 rad shows 0")
            << QStringList { u"40"_s, u"10"_s } << u"3"_s << static_cast<int>(AngleUnit::Radians) << u"0"_s;
    }
    void sawtoothFailures()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QString, n);
        QFETCH(int, unit);
        QFETCH(QString, decimals);
        const FigureOutcome outcome
            = run({ Figure::SawStar, 0, inputs, n, {}, decimals, static_cast<AngleUnit>(unit) });
        QCOMPARE(outcome.status, FigureOutcome::Status::Failed);
        QCOMPARE(outcome.message, kInputError);
        // All six rows empty, the same as on a refusal.
        QCOMPARE(rows(outcome), QStringList(6, QString()));
    }

    // The prism window's base: the unrounded perimeter and area of the run,
    // or the typed value where the variant gives one of them.
    void baseHandOff_data()
    {
        QTest::addColumn<Figure>("figure");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("given");
        QTest::addColumn<double>("perimeter");
        QTest::addColumn<double>("area");
        // Worked apart: the pentagon round a circle of diameter 10 has the
        // apothem 5, the side 10·tg 36° = 7,2654..., the area perimeter ×
        // apothem / 2; the hexagon of side 10 is six equilateral triangles.
        QTest::newRow("pentagon from D1 10")
            << Figure::RegularPolygon << 1 << u"5"_s << u"10"_s << 36.327126 << 90.817816;
        // The perimeter handed on is the typed 60 itself.
        QTest::newRow("hexagon from perimeter 60")
            << Figure::Hexagon << 3 << QString() << u"60"_s << 60.0 << 259.807621;
        // The area is the typed 100; the perimeter is the unrounded value behind the row that
        // shows 68,573.
        QTest::newRow("five-pointed star from area 100")
            << Figure::FivePointedStar << 5 << QString() << u"100"_s << 68.573 << 100.0;
        // The second input, 10, is the inner diameter; 108,167 and 259,808 match rows 4 and 5 of
        // the sawtooth case.
        QTest::newRow("sawtooth, 3 teeth") << Figure::SawStar << 0 << u"3"_s << u"40"_s << 108.167 << 259.808;
    }
    void baseHandOff()
    {
        QFETCH(Figure, figure);
        QFETCH(int, variant);
        QFETCH(QString, n);
        QFETCH(QString, given);
        QFETCH(double, perimeter);
        QFETCH(double, area);
        // The sawtooth reads the second input 10 as its inner diameter; the other figures are
        // given it as well.
        const QStringList inputs { given, u"10"_s };
        // The fifth field is k, so every run here has k = 2; decimals stays at 3.
        const FigureOutcome outcome = run({ figure, variant, inputs, n, u"2"_s });
        QCOMPARE(outcome.status, FigureOutcome::Status::Done);
        // The typed texts let the hand-off return the typed value wherever the variant gives the
        // perimeter or the area.
        const std::array<QString, kInputRows> typed { inputs[0], inputs[1] };
        // The :: prefix calls the free function rather than this slot of the same name.
        const std::optional<BaseHandOff> base = ::baseHandOff(number(figure), variant, outcome.values, typed);
        QVERIFY(base);
        // A tolerance of 0,001 separates the unrounded pentagon perimeter 36,327126 from five
        // times the shown side, 5·7,265 = 36,325, which is 0,002 off. Text that does not parse
        // counts as 0 and fails.
        QVERIFY(std::abs(parseNumber(base->perimeter).value_or(0) - perimeter) < 0.001);
        QVERIFY(std::abs(parseNumber(base->area).value_or(0) - area) < 0.001);
    }
};

LARBEN_TEST_MAIN(PolygonsStarsTest)
#include "test_polygons_stars.moc"
