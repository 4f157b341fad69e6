/*
 * Unit tests for the figure engine without a window: number and angle text rounding, the decimals
 * list, runs of the square and rectangle solvers, refusals, the base handed to the prism window,
 * and the figure table and layout. Most slots are data-driven: a _data slot fills rows, the slot
 * fetches them, builds a FigureRun with runOf and checks the FigureOutcome that runFigure returns.
 * The sweep slots start from computingRun for each variant of each built figure. They derive
 * altered runs, collect every mismatch in a faults list, and report them together through one
 * QVERIFY2, so a single failure does not hide the others.
 */
#include "common/geometry_helpers.h"
#include "common/result_text.h"
#include "geometry/figures/figure_solver.h"
#include "geometry/figures/figure_table.h"
#include "geometry/figures/figure_text.h"
#include "tests/geometry/figures/figure_runs.h"
#include "tests/support/test_core.h"

#include <QSet>
#include <cmath>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

using namespace figure_runs;

namespace {

// The quantities of a fixture's variant.
namespace fixture {
// A two-quantity enum used only to build the fixture variant in layoutOfSpecialFields through
// fromQuantity.
enum Quantity { Perimeter, Area };
// Answers true for both Perimeter and Area.
constexpr bool isSolverQuantity(Quantity) { return true; }
} // namespace fixture

// A row for every figure built, named by its tooltip.
void addEveryBuiltFigure()
{
    // One int column; the rows are added only for figures whose figureBuilt is true, so unbuilt
    // figures are never swept.
    QTest::addColumn<int>("figure");
    for (int figure = 0; figure < kFigureCount; ++figure) {
        // The UTF-16 tooltip is converted to UTF-8 for the row name; two figures with the same
        // tooltip would give two rows with the same name.
        if (figureBuilt(figure))
            QTest::newRow(QString::fromUtf16(figureEntry(figure).tooltip).toUtf8().constData()) << figure;
    }
}

} // namespace

class FigureEngineTest : public QObject {
    Q_OBJECT
private slots:
    // Rounding of plain rows: half away from zero, number text with the comma.
    void rowTextRounds_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        // 2√2 ≈ 2,8284271247462: at 3 decimals it gives 2,828, at 0 it gives 3, and at 12 it gives
        // 2,828427124746, because the thirteenth digit is 1.
        const double diagonal = 2 * std::sqrt(2.0);
        QTest::newRow("square diagonal at 3") << diagonal << 3 << u"2,828"_s;
        QTest::newRow("square diagonal at 0") << diagonal << 0 << u"3"_s;
        QTest::newRow("square diagonal at 12") << diagonal << 12 << u"2,828427124746"_s;
        // 2.5 gives 3 and -2.5 gives -3, so ties round away from zero rather than to even.
        QTest::newRow("half up") << 2.5 << 0 << u"3"_s;
        QTest::newRow("negative half away from zero") << -2.5 << 0 << u"-3"_s;
        QTest::newRow("negative at one decimal") << -1.24 << 1 << u"-1,2"_s;
        QTest::newRow("no trailing zeros") << 2.0 << 3 << u"2"_s;
        QTest::newRow("short fraction") << 1.23456 << 3 << u"1,235"_s;
        // 0.0004 is below half of 0.001, so it rounds to 0; the negative twin must also give "0",
        // never "-0".
        QTest::newRow("below half of the last decimal") << 0.0004 << 3 << u"0"_s;
        QTest::newRow("tiny negative shows no sign") << -0.0004 << 3 << u"0"_s;
        // Neither very small nor very large values may switch to exponent notation.
        QTest::newRow("small value without exponent") << 0.00003192 << 8 << u"0,00003192"_s;
        QTest::newRow("large value without exponent") << 123456789012.5 << 0 << u"123456789013"_s;
    }
    void rowTextRounds()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        // The text is optional, so the expected string is wrapped to compare a present value.
        QCOMPARE(roundedResultText(value, decimals), std::optional<QString>(text));
    }

    void rowTextRefusesWhatItCannotShow()
    {
        // 1e15 itself and -2e16 give no text, as do NaN and infinity.
        QVERIFY(!roundedResultText(1e15, 3));
        QVERIFY(!roundedResultText(-2e16, 0));
        QVERIFY(!roundedResultText(std::nan(""), 3));
        QVERIFY(!roundedResultText(INFINITY, 3));
    }

    void decimalsComeFromTheListText()
    {
        // Only list texts from 0 to 12 are decimals; an empty text and 13 give nothing.
        QCOMPARE(decimalsFromText(u"0"_s), std::optional<int>(0));
        QCOMPARE(decimalsFromText(u"12"_s), std::optional<int>(12));
        QVERIFY(!decimalsFromText(QString()));
        QVERIFY(!decimalsFromText(u"13"_s));
    }

    void angleText_data()
    {
        QTest::addColumn<double>("degrees");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        // The unit goes in an int column, so each AngleUnit is cast.
        const int dms = static_cast<int>(AngleUnit::DegreesMinutesSeconds);
        QTest::newRow("30 degrees") << 30.0 << dms << 3 << u"30°00'00''"_s;
        // 0.508333° × 60 = 30.5', which gives 30' and 0.5 × 60 = 30''.
        QTest::newRow("45.508333 degrees") << 45.508333 << dms << 3 << u"45°30'30''"_s;
        QTest::newRow("half a degree") << 0.5 << dms << 3 << u"0°30'00''"_s;
        QTest::newRow("123.456789 degrees") << 123.456789 << dms << 3 << u"123°27'24''"_s;
        // 0.99999° × 3600 = 3599.964'', which rounds to 3600''. That carries into 60' and then
        // into one more degree, giving 11°00'00''.
        QTest::newRow("seconds carried into degrees") << 10.99999 << dms << 3 << u"11°00'00''"_s;
        QTest::newRow("seconds carried to 90") << 89.99999 << dms << 3 << u"90°00'00''"_s;
        // 180/π ≈ 57.29578°, and 0.29578 × 60 = 17.747', which gives 17' and 44.8'' → 45''.
        QTest::newRow("one radian") << 180 / kPi << dms << 3 << u"57°17'45''"_s;
        QTest::newRow("right angle in degrees at 0") << 90.0 << static_cast<int>(AngleUnit::Degrees) << 0 << u"90"_s;
        QTest::newRow("right angle in degrees at 12")
            << 90.0 << static_cast<int>(AngleUnit::Degrees) << 12 << u"90"_s;
        // 30° is π/6 ≈ 0.523599 rad, shown as 0,5236 at 4 decimals.
        QTest::newRow("pi/6 in radians at 4") << 30.0 << static_cast<int>(AngleUnit::Radians) << 4 << u"0,5236"_s;
    }
    void angleText()
    {
        QFETCH(double, degrees);
        QFETCH(int, unit);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        // The table holds degrees, but angleRowText takes radians, so each value is converted
        // before the call.
        QCOMPARE(angleRowText(degrees * kPi / 180, static_cast<AngleUnit>(unit), decimals), std::optional<QString>(text));
    }

    void angleTextWithoutUnitIsNone()
    {
        // With no unit chosen, or a NaN angle, the angle text is absent.
        QVERIFY(!angleRowText(1.0, AngleUnit::None, 3));
        QVERIFY(!angleRowText(std::nan(""), AngleUnit::Degrees, 3));
    }

    // The square and the rectangle, with 3 decimals.
    void squareAndRectangle_data()
    {
        QTest::addColumn<Figure>("figure");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("decimals");
        QTest::addColumn<QStringList>("rows");
        const QString d3 = u"3"_s;
        // Square variants 0 to 3 take the side, diagonal, perimeter or area; the rows are the
        // remaining three. With side 10: diagonal 14,142, perimeter 40, area 100.
        QTest::newRow("square side 10") << Figure::Square << 0 << QStringList { u"10"_s } << d3
                                        << QStringList { u"14,142"_s, u"40"_s, u"100"_s };
        // Diagonal 10: side 10/√2 = 7,071, perimeter 28,284, area 10²/2 = 50.
        QTest::newRow("square diagonal 10")
            << Figure::Square << 1 << QStringList { u"10"_s } << d3 << QStringList { u"7,071"_s, u"28,284"_s, u"50"_s };
        QTest::newRow("square perimeter 10")
            << Figure::Square << 2 << QStringList { u"10"_s } << d3 << QStringList { u"2,5"_s, u"3,536"_s, u"6,25"_s };
        QTest::newRow("square area 10") << Figure::Square << 3 << QStringList { u"10"_s } << d3
                                        << QStringList { u"3,162"_s, u"4,472"_s, u"12,649"_s };
        // The decimals affect only non-integer rows: 8 and 4 stay bare even at 12 decimals.
        QTest::newRow("square side 2 at 0 decimals")
            << Figure::Square << 0 << QStringList { u"2"_s } << u"0"_s << QStringList { u"3"_s, u"8"_s, u"4"_s };
        QTest::newRow("square side 2 at 12 decimals") << Figure::Square << 0 << QStringList { u"2"_s } << u"12"_s
                                                      << QStringList { u"2,828427124746"_s, u"8"_s, u"4"_s };
        // The 3-4-5 rectangle (perimeter 14, area 12) is reached from every pair of variants 0 to
        // 6, so each variant must recover the other three quantities.
        const QStringList sides345 { u"3"_s, u"4"_s };
        QTest::newRow("rectangle two sides")
            << Figure::Rectangle << 0 << sides345 << d3 << QStringList { u"5"_s, u"14"_s, u"12"_s };
        QTest::newRow("rectangle side and diagonal") << Figure::Rectangle << 1 << QStringList { u"3"_s, u"5"_s } << d3
                                                     << QStringList { u"4"_s, u"14"_s, u"12"_s };
        QTest::newRow("rectangle side and perimeter") << Figure::Rectangle << 2 << QStringList { u"3"_s, u"14"_s } << d3
                                                      << QStringList { u"4"_s, u"5"_s, u"12"_s };
        QTest::newRow("rectangle side and area") << Figure::Rectangle << 3 << QStringList { u"3"_s, u"12"_s } << d3
                                                 << QStringList { u"4"_s, u"5"_s, u"14"_s };
        QTest::newRow("rectangle diagonal and perimeter") << Figure::Rectangle << 4 << QStringList { u"5"_s, u"14"_s }
                                                          << d3 << QStringList { u"3"_s, u"4"_s, u"12"_s };
        QTest::newRow("rectangle diagonal and area") << Figure::Rectangle << 5 << QStringList { u"5"_s, u"12"_s } << d3
                                                     << QStringList { u"3"_s, u"4"_s, u"14"_s };
        QTest::newRow("rectangle perimeter and area") << Figure::Rectangle << 6 << QStringList { u"14"_s, u"12"_s }
                                                      << d3 << QStringList { u"3"_s, u"4"_s, u"5"_s };
        // Half perimeter 5 and area 6 make the sides roots of x² − 5x + 6, that is 2 and 3, and
        // the diagonal √13 ≈ 3,606.
        QTest::newRow("rectangle perimeter 10 area 6") << Figure::Rectangle << 6 << QStringList { u"10"_s, u"6"_s }
                                                       << d3 << QStringList { u"2"_s, u"3"_s, u"3,606"_s };
        // The boundary cases compute instead of refusing: a side equal to the diagonal, or to half
        // the perimeter, leaves the other side 0 and area 0.
        QTest::newRow("rectangle side equal to diagonal")
            << Figure::Rectangle << 1 << QStringList { u"3"_s, u"3"_s } << d3 << QStringList { u"0"_s, u"6"_s, u"0"_s };
        QTest::newRow("rectangle side half the perimeter") << Figure::Rectangle << 2 << QStringList { u"7"_s, u"14"_s }
                                                           << d3 << QStringList { u"0"_s, u"7"_s, u"0"_s };
        QTest::newRow("rectangle diagonal half the perimeter")
            << Figure::Rectangle << 4 << QStringList { u"5"_s, u"10"_s } << d3
            << QStringList { u"0"_s, u"5"_s, u"0"_s };
    }
    void squareAndRectangle()
    {
        QFETCH(Figure, figure);
        QFETCH(int, variant);
        QFETCH(QStringList, inputs);
        QFETCH(QString, decimals);
        QFETCH(QStringList, rows);
        const FigureOutcome outcome = runFigure(runOf(figure, variant, inputs, decimals));
        // Every row here must end Done, with all three rows shown and no message.
        QCOMPARE(outcome.status, FigureOutcome::Status::Done);
        QCOMPARE(shownRows(outcome), rows);
        QVERIFY(outcome.message.isEmpty());
    }

    // Refusals and failures: the message and every row of the solver empty.
    void refusals_data()
    {
        QTest::addColumn<Figure>("figure");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("decimals");
        QTest::addColumn<QString>("message");
        // The generic message shared by unreadable boxes and inputs that admit no rectangle; only
        // the two side checks have their own texts.
        const QString error = kInputErrorMessage;
        const QString d3 = u"3"_s;
        QTest::newRow("side longer than the diagonal") << Figure::Rectangle << 1 << QStringList { u"3"_s, u"2"_s } << d3
                                                       << u"сторона не может быть более диагонали!"_s;
        QTest::newRow("side longer than half the perimeter")
            << Figure::Rectangle << 2 << QStringList { u"8"_s, u"14"_s } << d3
            << u"сторона не может быть более половины периметра!"_s;
        // Diagonal 5 with half perimeter 7.5 gives 2ab = 7.5² − 25 = 31.25 > 25 = a² + b², so (a −
        // b)² would be negative.
        QTest::newRow("perimeter too long for the diagonal")
            << Figure::Rectangle << 4 << QStringList { u"5"_s, u"15"_s } << d3 << error;
        // Half perimeter 3 is less than diagonal 5, which two positive sides cannot give.
        QTest::newRow("diagonal longer than half the perimeter")
            << Figure::Rectangle << 4 << QStringList { u"5"_s, u"6"_s } << d3 << error;
        // A diagonal of 5 allows at most 25/2 = 12.5 of area, which is less than 13.
        QTest::newRow("area too large for the diagonal")
            << Figure::Rectangle << 5 << QStringList { u"5"_s, u"13"_s } << d3 << error;
        // Half perimeter 7 allows at most (7/2)² = 12.25 of area, which is less than 13.
        QTest::newRow("area too large for the perimeter")
            << Figure::Rectangle << 6 << QStringList { u"14"_s, u"13"_s } << d3 << error;
        QTest::newRow("second input no number")
            << Figure::Rectangle << 0 << QStringList { u"3"_s, u"1,,2"_s } << d3 << error;
        QTest::newRow("second input empty")
            << Figure::Rectangle << 0 << QStringList { u"3"_s, QString() } << d3 << error;
        QTest::newRow("pasted negative input") << Figure::Square << 0 << QStringList { u"-5"_s } << d3 << error;
        // With the comma number style, "2.5" does not read as a number.
        QTest::newRow("point under the comma locale") << Figure::Square << 0 << QStringList { u"2.5"_s } << d3 << error;
        QTest::newRow("zero side of a given area")
            << Figure::Rectangle << 3 << QStringList { u"0"_s, u"12"_s } << d3 << error;
        // An empty decimals text makes the run fail with the input message, just as an unreadable
        // box does.
        QTest::newRow("decimals shortened to nothing")
            << Figure::Square << 0 << QStringList { u"10"_s } << QString() << error;
        // A side of 10^15 yields rows that roundedResultText cannot show, so the run fails.
        QTest::newRow("result of 1e15 or more")
            << Figure::Square << 0 << QStringList { u"1000000000000000"_s } << d3 << error;
    }
    void refusals()
    {
        QFETCH(Figure, figure);
        QFETCH(int, variant);
        QFETCH(QStringList, inputs);
        QFETCH(QString, decimals);
        QFETCH(QString, message);
        const FigureOutcome outcome = runFigure(runOf(figure, variant, inputs, decimals));
        // A refusal by a solver check and a failure while showing are both accepted; what matters
        // is the message and that all three rows are empty.
        QVERIFY(outcome.status == FigureOutcome::Status::Refused || outcome.status == FigureOutcome::Status::Failed);
        QCOMPARE(outcome.message, message);
        QCOMPARE(shownRows(outcome), QStringList(3, QString()));
    }

    void nothingRunsWithoutFirstInputOrSolver()
    {
        // An empty first box, and figure indices -1 or kFigureCount (outside the table), all leave
        // the run NotRun.
        QCOMPARE(runFigure(runOf(Figure::Square, 0, { QString() })).status, FigureOutcome::Status::NotRun);
        QCOMPARE(runFigure(runOf(-1, 0, { u"1"_s })).status, FigureOutcome::Status::NotRun);
        QCOMPARE(runFigure(runOf(kFigureCount, 0, { u"1"_s })).status, FigureOutcome::Status::NotRun);
    }

    // The row values stay unrounded; a failed check keeps those written.
    void rowValuesStayUnrounded()
    {
        // At 0 decimals the shown row is "3", but values[0] keeps 2√2 at full precision.
        const FigureOutcome outcome = runFigure(runOf(Figure::Square, 0, { u"2"_s }, u"0"_s));
        QVERIFY(outcome.values[0]);
        // The diagonal of the square of side 2, computed apart.
        QVERIFY(std::abs(*outcome.values[0] - 2.8284271247461903) < 1e-15);
        // The square fills only rows 0 to 2, so value 3 is absent.
        QVERIFY(!outcome.values[3]);
        // For diagonal 5 and half perimeter 3, the area ((a + b)² − d²)/2 comes to (9 − 25)/2 =
        // −8. Row 2 therefore keeps a negative value that was written before the check refused.
        const FigureOutcome refused = runFigure(runOf(Figure::Rectangle, 4, { u"5"_s, u"6"_s }));
        QVERIFY(refused.values[2]);
        QVERIFY(*refused.values[2] < 0);
    }

    // The base handed to the prism window, by variant.
    void baseHandOff_data()
    {
        // The columns are figure, variant, inputs, and the perimeter and area texts that
        // checkBaseHandOff compares.
        addBaseHandOffColumns();
        QTest::newRow("square side") << Figure::Square << 0 << QStringList { u"10"_s } << u"40"_s << u"100"_s;
        QTest::newRow("square perimeter given")
            << Figure::Square << 2 << QStringList { u"10"_s } << u"10"_s << u"6,25"_s;
        // Area 10 gives perimeter 4√10 ≈ 12,6491106406735; the hand-off carries more digits than
        // the three shown in the rows.
        QTest::newRow("square area given, unrounded perimeter")
            << Figure::Square << 3 << QStringList { u"10"_s } << u"12,6491106406735"_s << u"10"_s;
        QTest::newRow("rectangle sides") << Figure::Rectangle << 0 << QStringList { u"3"_s, u"4"_s } << u"14"_s
                                         << u"12"_s;
        QTest::newRow("rectangle perimeter given")
            << Figure::Rectangle << 2 << QStringList { u"3"_s, u"14"_s } << u"14"_s << u"12"_s;
        QTest::newRow("rectangle area given")
            << Figure::Rectangle << 5 << QStringList { u"5"_s, u"12"_s } << u"14"_s << u"12"_s;
        QTest::newRow("rectangle perimeter and area")
            << Figure::Rectangle << 6 << QStringList { u"14"_s, u"12"_s } << u"14"_s << u"12"_s;
    }
    void baseHandOff() { checkBaseHandOff(); }

    // Every variant of every figure, from a run that computes, with one box
    // emptied or holding a lone comma in turn (as a list choice computes
    // again without the checks of "Считать"): the input message, no row, and
    // every box as typed. An empty first box computes nothing at all.
    void unreadableInputFailsTheRunAsTyped_data() { addEveryBuiltFigure(); }
    void unreadableInputFailsTheRunAsTyped()
    {
        QFETCH(int, figure);
        const FigureEntry& entry = figureEntry(figure);
        QStringList faults;
        // lastVariant() is inclusive, so the loop covers variants 0 through lastVariant().
        for (int variant = 0; variant <= entry.lastVariant(); ++variant) {
            const std::optional<FigureRun> computing = computingRun(figure, variant);
            // A variant with no computing run is itself a fault, since the sweep cannot start from
            // it.
            if (!computing) {
                faults << u"variant %1 computes nothing"_s.arg(variant);
                continue;
            }
            for (int row : typedRows(figureLayout(figure, variant))) {
                for (const QString& text : { QString(), u","_s }) {
                    // Each case copies the computing run and changes exactly one box, so any fault
                    // points to that box and that text.
                    FigureRun run = *computing;
                    run.inputs[static_cast<std::size_t>(row)] = text;
                    const FigureOutcome outcome = runFigure(run);
                    // Only an empty box 0 means nothing runs and no message is expected; every
                    // other case must give kInputErrorMessage.
                    const bool nothingRuns = row == 0 && text.isEmpty();
                    const QString expected = nothingRuns ? QString() : kInputErrorMessage;
                    // A fault is also recorded if any box was written back or if any of rows 0 to
                    // lastRow is not empty.
                    if (outcome.message != expected || !outcome.inputsWritten.empty()
                        || shownRows(outcome) != QStringList(outcome.lastRow + 1, QString()))
                        faults << u"variant %1, input %2 \"%3\": %4 [%5] written %6"_s.arg(variant).arg(row).arg(
                            text, outcome.message, shownRows(outcome).join(u' '), writtenInputs(outcome).join(u' '));
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // Every variant of every figure, from a run that computes, made one the
    // solver refuses at a limit (one box much smaller or larger, two boxes
    // swapped, the boxes in reverse order): its message, no row, and the
    // boxes as the solver put them in order before the limit, so that the
    // message and the focus speak of what the boxes show: every input the
    // solver wrote back before the limit. The boxes so shown are the
    // solver's own order: run on them, it refuses alike and has nothing left
    // to put in order.
    void refusalShowsTheInputsItSpeaksOf_data() { addEveryBuiltFigure(); }
    void refusalShowsTheInputsItSpeaksOf()
    {
        QFETCH(int, figure);
        const FigureEntry& entry = figureEntry(figure);
        QStringList faults;
        int refused = 0;
        for (int variant = 0; variant <= entry.lastVariant(); ++variant) {
            const std::optional<FigureRun> computing = computingRun(figure, variant);
            if (!computing)
                continue;
            const auto at = [](FigureRun& run, int row) -> QString& { return run.inputs[static_cast<std::size_t>(row)]; };
            // limitRuns derives altered runs from the computing one; only those ending Refused are
            // checked and counted.
            for (const FigureRun& run : limitRuns(*computing)) {
                const FigureOutcome outcome = runFigure(run);
                if (outcome.status != FigureOutcome::Status::Refused)
                    continue;
                ++refused;
                // What the solver itself put in order before the limit.
                FigureContext solved(run);
                solverFor(figure)->solve(solved);
                QStringList ordered;
                for (int i = 0; i < kInputRows; ++i) {
                    if (const std::optional<double> value = solved.out().rewrites[static_cast<std::size_t>(i)])
                        ordered << u"%1=%2"_s.arg(i).arg(numberText(*value, kFigureInputStyle));
                }
                if (writtenInputs(outcome) != ordered)
                    faults << u"variant %1, refused run %2: the boxes show %3 where the solver put %4"_s.arg(variant)
                                  .arg(QStringList(run.inputs.begin(), run.inputs.end()).join(u' '),
                                      writtenInputs(outcome).join(u' '), ordered.join(u' '));
                // The boxes are rebuilt as the refused run left them and run again, which must
                // refuse with the same message and focus and rewrite no box to a different text.
                FigureRun shown = run;
                for (const auto& [input, text] : outcome.inputsWritten)
                    at(shown, input) = text;
                const FigureOutcome again = runFigure(shown);
                QStringList moved;
                for (const auto& [input, text] : again.inputsWritten) {
                    if (text != at(shown, input))
                        moved << u"%1=%2"_s.arg(input).arg(text);
                }
                // An empty message on a refusal counts as a fault too.
                if (outcome.message.isEmpty() || shownRows(outcome) != QStringList(outcome.lastRow + 1, QString())
                    || again.message != outcome.message || again.focusInput != outcome.focusInput || !moved.isEmpty())
                    faults << u"variant %1, refused run %2: %3 (focus %4) [%5], boxes then %6: %7 (focus %8), "
                              "put in order %9"_s.arg(variant)
                                  .arg(QStringList(run.inputs.begin(), run.inputs.end()).join(u' '), outcome.message)
                                  .arg(outcome.focusInput)
                                  .arg(shownRows(outcome).join(u' '),
                                      QStringList(shown.inputs.begin(), shown.inputs.end()).join(u' '), again.message)
                                  .arg(again.focusInput)
                                  .arg(moved.join(u' '));
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        // The skip comes after QVERIFY2, so faults still fail the row; it applies only when no
        // derived run was refused at all.
        if (refused == 0)
            QSKIP("no limit of the figure refuses these runs");
    }

    // Every variant of every figure, from a run that computes in degrees,
    // with no angle unit chosen (its list's text cut to no entry): the run
    // computes, the angle rows stay empty and every other row shows as in
    // degrees; a figure with no angle row shows all of its rows.
    void cutAngleUnitEmptiesOnlyTheAngleRows_data() { addEveryBuiltFigure(); }
    void cutAngleUnitEmptiesOnlyTheAngleRows()
    {
        QFETCH(int, figure);
        QStringList faults;
        for (int variant = 0; variant <= figureEntry(figure).lastVariant(); ++variant) {
            const std::optional<FigureRun> computing = computingRun(figure, variant);
            if (!computing)
                continue;
            // The degrees run is the reference: its shown rows, with the angle rows cleared, are
            // what the unitless run must show.
            const FigureOutcome inDegrees = runFigure(*computing);
            FigureRun run = *computing;
            run.unit = AngleUnit::None;
            const FigureOutcome outcome = runFigure(run);
            QStringList expected = shownRows(inDegrees);
            for (qsizetype i = 0; i < expected.size(); ++i) {
                // angleRows marks which rows are angles; a figure with none keeps every expected
                // row.
                if (inDegrees.angleRows[static_cast<std::size_t>(i)])
                    expected[i].clear();
            }
            if (outcome.status != FigureOutcome::Status::Done || !outcome.message.isEmpty()
                || shownRows(outcome) != expected)
                faults << u"variant %1: %2 [%3] where [%4]"_s.arg(variant).arg(
                    outcome.message, shownRows(outcome).join(u' '), expected.join(u' '));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The figure table and the layout.
    void tableHoldsEveryFigureOnce()
    {
        // Every grid cell is mapped to a figure and collected into a set.
        QSet<int> seen;
        for (int r = 0; r < kGridRows; ++r) {
            for (int c = 0; c < kGridColumns; ++c)
                seen.insert(figureAtCell(c, r));
        }
        // The number of distinct figures across the grid must equal kFigureCount.
        QCOMPARE(seen.size(), kFigureCount);
        for (int figure = 0; figure < kFigureCount; ++figure) {
            const FigureEntry& entry = figureEntry(figure);
            // Each entry's last row and last variant must fit the result rows and the variant
            // buttons.
            QVERIFY(entry.lastRow < kResultRows);
            QVERIFY(entry.lastVariant() < kVariantButtons);
            // A figure marked built must have a solver, or runFigure would have nothing to call
            // for it.
            if (figureBuilt(figure))
                QVERIFY(solverFor(figure));
        }
        QCOMPARE(sketchFrameCaption(0), u"Эскиз и исходные данные квадрата "_s);
    }

    void layoutOfSquareAndRectangle()
    {
        // Figure 0, variant 1 (diagonal given): only box 0 shows, letter 0 is black, letter 2 is
        // hidden, and result row 3 has no caption.
        const FigureLayout square = figureLayout(0, 1);
        QVERIFY(square.inputs[0].visible);
        QVERIFY(!square.inputs[1].visible);
        QCOMPARE(square.inputs[0].caption, std::optional<QString>(u"Диагональ ''d'' = "_s));
        QCOMPARE(square.letters[0].text, u"a"_s);
        QVERIFY(square.letters[0].black);
        QVERIFY(!square.letters[1].black);
        QVERIFY(!square.letters[2].visible);
        QCOMPARE(square.results[0], std::optional<QString>(u"Сторона = "_s));
        QVERIFY(!square.results[3]);
        QCOMPARE(square.resultCaption5Top, 600);

        // In figure 2, variant 6 is given two quantities and marks all three letters black.
        const FigureLayout rectangle = figureLayout(2, 6);
        QCOMPARE(rectangle.inputs[0].caption, std::optional<QString>(u"Периметр"_s));
        QCOMPARE(rectangle.inputs[1].caption, std::optional<QString>(u"Площадь"_s));
        for (int j = 0; j < 3; ++j)
            QVERIFY(rectangle.letters[static_cast<std::size_t>(j)].black);

        // Without a selected variant nothing of a variant is laid out.
        const FigureLayout none = figureLayout(2, std::nullopt);
        QVERIFY(!none.inputs[0].caption);
        QVERIFY(!none.letters[2].black);
        // Figure 12 with no variant puts result caption 5 at 500, where the square's variant 1 put
        // it at 600.
        QCOMPARE(figureLayout(12, std::nullopt).resultCaption5Top, 500);
    }

    // The special fields of a figure: drop-down rows in place of input
    // rows, a moved input row and a default input text.
    void layoutOfSpecialFields()
    {
        static constexpr SketchLetter letters[] = { { u"a", 100, 200 }, { u"D1", 300, 400 } };
        // The variant mask 1u << 1 marks only letter 1, and the null result caption leaves row 1
        // without one.
        static constexpr FigureVariant variants[] = {
            { u"first", { u"x = " }, 1u << 1, { u"r0", nullptr, u"r2" }, fromQuantity(fixture::Perimeter),
                fromQuantity(fixture::Area) },
        };
        FigureEntry entry { u"FIXTURE", u"fixture", 2, nullptr, letters, variants };
        // A count from 5 to 9 gives five entries, and a default of 7 selects index 7 − 5 = 2.
        // Input row 2 becomes a caption-only label at top 360.
        entry.countN = CountRow { 5, 9, 7, 360, 2, u"N = " };
        entry.spanK = CountRow { 2, 3, 2, 1080, 3, u"k = " };
        // Box 0 moves to top 720 while keeping its own caption; the default text "1" goes into row
        // 0.
        entry.moved = MovedInput { 0, 720 };
        entry.defaultInput = u"1";
        const FigureLayout layout = figureLayout(entry, 6, 0);
        QVERIFY(layout.countN.visible);
        QCOMPARE(layout.countN.entries, QStringList({ u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s }));
        QCOMPARE(layout.countN.selected, 2);
        QCOMPARE(layout.countN.top, 360);
        QVERIFY(layout.inputs[2].visible && layout.inputs[2].captionOnly);
        QCOMPARE(layout.inputs[2].labelTop, 360);
        QCOMPARE(layout.inputs[2].caption, std::optional<QString>(u"N = "_s));
        QCOMPARE(layout.inputs[3].labelTop, 1080);
        QCOMPARE(layout.inputs[0].boxTop, 720);
        QVERIFY(layout.inputs[0].visible && !layout.inputs[0].captionOnly);
        QCOMPARE(layout.inputs[0].caption, std::optional<QString>(u"x = "_s));
        QVERIFY(!layout.inputs[1].visible);
        QCOMPARE(layout.defaultInputText, std::optional<QString>(u"1"_s));
        QCOMPARE(layout.defaultInputRow, 0);
        QVERIFY(!layout.letters[0].black);
        QVERIFY(layout.letters[1].black);
        // Result captions follow the variant: row 2 is present, and the null entry leaves row 1
        // absent.
        QCOMPARE(layout.results[2], std::optional<QString>(u"r2"_s));
        QVERIFY(!layout.results[1]);
        QCOMPARE(layout.resultCaption5Top, 500);
    }
};

LARBEN_TEST_MAIN(FigureEngineTest)
#include "test_figure_engine.moc"
