// Every window's engine fed small positive inputs, with decimals enough to
// show what they give: each result the run writes has its text (plain
// decimals however small) and no run ends in the input-error message.
#include "blanks/corner_cutting.h"
#include "blanks/spring_blank.h"
#include "geometry/extras/circumscribed_diameter.h"
#include "geometry/extras/cut_cylinder.h"
#include "geometry/extras/part_mass.h"
#include "geometry/extras/prism.h"
#include "geometry/figures/figure_solver.h"
#include "geometry/solids/solids.h"
#include "rolled/pipes/welded_pipes.h"
#include "rolled/sections/bent_channel.h"
#include "rolled/sections/bent_channel_table.h"
#include "rolled/sections/channel.h"
#include "rolled/sections/ibeam.h"
#include "rolled/stock/balls.h"
#include "rolled/stock/chain.h"
#include "tests/support/test_core.h"
#include "welding/electrode_consumption.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// What a run wrote into its result fields, and whether it ended in the
// input-error message.
struct SmallRun {
    QStringList results;
    bool inputError = false;
};
using SmallEngineRun = std::function<SmallRun()>;

// Builds a figure request from a figure index, a variant and input texts, with the decimal count
// fixed at ten so that tiny results keep significant digits.
FigureRun figureRun(int figure, int variant, const QStringList& inputs)
{
    FigureRun run;
    run.figure = figure;
    run.variant = variant;
    // The loop stops at whichever is shorter, the given list or kInputRows. Extra inputs are
    // dropped, and rows not given keep the FigureRun defaults.
    for (int i = 0; i < inputs.size() && i < kInputRows; ++i)
        run.inputs[static_cast<std::size_t>(i)] = inputs[i];
    run.decimals = u"10"_s;
    return run;
}

// Runs one figure and gathers the rows it wrote, from 0 through lastRow inclusive. If lastRow is
// below zero, nothing is gathered, and the test then fails on an empty result list.
SmallRun figureResults(const FigureRun& run)
{
    const FigureOutcome out = runFigure(run);
    SmallRun shown;
    for (int i = 0; i <= out.lastRow; ++i)
        shown.results << out.rows[static_cast<std::size_t>(i)];
    // Counts as an input error both a status other than Done and any non-empty message, even when
    // the status is Done.
    shown.inputError = out.status != FigureOutcome::Status::Done || !out.message.isEmpty();
    return shown;
}

// The rows argument says how many leading output rows to check. The mass is always appended after
// them, so a box run with rows = 3 yields four strings.
SmallRun solidResults(int solid, int variant, const QStringList& given, int rows)
{
    SolidsInput in;
    in.solidNo = solid;
    in.variant = variant;
    for (int i = 0; i < given.size() && i < kSolidInputs; ++i)
        in.given[static_cast<std::size_t>(i)] = given[i];
    in.decimalsText = u"10"_s;
    // A fixed material is set so that every solid run also produces a mass to check.
    in.material = u"Сталь конструкционная"_s;
    const SolidsOutcome out = computeSolid(in);
    SmallRun shown;
    for (int i = 0; i < rows; ++i)
        shown.results << out.rows[static_cast<std::size_t>(i)];
    shown.results << out.mass;
    // Here only a non-empty message marks an input error, since SolidsOutcome is not checked for a
    // status.
    shown.inputError = !out.message.isEmpty();
    return shown;
}

} // namespace

// Registers the std::function alias as a metatype so that QTest::addColumn and QFETCH can carry
// each row's lambda.
Q_DECLARE_METATYPE(SmallEngineRun)

class SmallResultsTest : public QObject {
    Q_OBJECT
private slots:
    // Each row wraps one engine call in a lambda that returns the texts to check and whether the
    // run failed on input. Nothing runs until the test slot calls the lambda.
    void smallInputsShowTheirResults_data()
    {
        QTest::addColumn<SmallEngineRun>("run");

        QTest::newRow("prism 2 × 2, height 3, 5 decimals") << SmallEngineRun([] {
            const PrismOutcome out = computePrism({ true, false, u"3"_s, u"8"_s, u"4"_s, 7.85, u"5"_s });
            // Every entry of the prism outcome is checked. The error flag is set to false because
            // the outcome is not inspected for a failure here.
            return SmallRun { QStringList(out.begin(), out.end()), false };
        });
        QTest::newRow("pyramid of 0,0001 mm² and 0,0003 mm, 15 decimals") << SmallEngineRun([] {
            const PrismOutcome out = computePrism({ false, false, u"0,0003"_s, u"0,04"_s, u"0,0001"_s, 7.85, u"15"_s });
            // Only entries 3 and 4 of the pyramid outcome are checked, with 15 decimals asked for.
            return SmallRun { QStringList { out[3], out[4] }, false };
        });
        QTest::newRow("part mass: round bar 0,1 × 0,1, 8 decimals") << SmallEngineRun([] {
            const ElementOutcome out
                = computeElementMass({ ElementKind::Round, u"0,1"_s, QString(), u"0,1"_s, u"7,85"_s, 8 });
            // Only ElementFailure::BadInput counts as an input error here, so any other failure
            // value passes this flag and is caught only if the mass text is empty.
            return SmallRun { { out.mass }, out.failure == ElementFailure::BadInput };
        });
        QTest::newRow("part mass: sheet 0,01 × 0,01 × 1, 8 decimals") << SmallEngineRun([] {
            const ElementOutcome out
                = computeElementMass({ ElementKind::Rectangle, u"0,01"_s, u"0,01"_s, u"1"_s, u"7,85"_s, 8 });
            return SmallRun { { out.mass }, out.failure == ElementFailure::BadInput };
        });
        QTest::newRow("part mass: a small element added") << SmallEngineRun([] {
            const TotalOutcome out = addToTotal({ u"0"_s, u"1"_s, u"0,00000785"_s, 8, std::nullopt, std::nullopt });
            // When the outcome has no value, an empty string is substituted, and the empty-text
            // check in the test slot then fails the row.
            return SmallRun { { out.value ? out.total : QString() }, false };
        });
        QTest::newRow("cut cylinder in metres") << SmallEngineRun([] {
            const CutCylinderOutcome out = computeCutCylinder(
                { false, u"0,02"_s, QString(), u"0,1"_s, u"0"_s, u"7,85"_s, u"м"_s, u"5"_s });
            // All five computed fields are checked, so a result that collapses to empty text in
            // any of them fails the row.
            return SmallRun { { out.shortSide, out.fullArea, out.cutArea, out.volume, out.mass },
                out.failure == CutCylinderFailure::BadInput };
        });
        QTest::newRow("cut pipe in millimetres, 12 decimals") << SmallEngineRun([] {
            const CutCylinderOutcome out = computeCutCylinder(
                { true, u"0,002"_s, u"0,001"_s, u"0,003"_s, u"10"_s, u"7,85"_s, u"мм"_s, u"12"_s });
            return SmallRun { { out.shortSide, out.fullArea, out.cutArea, out.volume, out.mass },
                out.failure == CutCylinderFailure::BadInput };
        });
        QTest::newRow("chain: one tiny link in metres") << SmallEngineRun([] {
            const ChainOutcome out
                = computeChain({ ChainMode::ByCount, u"м"_s, u"1"_s, u"0,05"_s, u"0,035"_s, u"0,01"_s });
            // Any chain failure other than None counts, unlike the rows that test for a single
            // failure value.
            return SmallRun { { out.links, out.mass, out.length }, out.failure != ChainFailure::None };
        });
        QTest::newRow("chain: a small length in metres") << SmallEngineRun([] {
            const ChainOutcome out
                = computeChain({ ChainMode::ByLength, u"м"_s, u"0,0005"_s, u"0,05"_s, u"0,035"_s, u"0,01"_s });
            // Mode ByLength is given the length 0,0005 instead of a link count, so the link count,
            // mass and length all come back as derived texts.
            return SmallRun { { out.links, out.mass, out.length }, out.failure != ChainFailure::None };
        });
        QTest::newRow("circumscribed diameter of a 0,0001 hexagon") << SmallEngineRun([] {
            DiameterInput in;
            in.section = BarSection::Hexagon;
            in.side = u"0,0001"_s;
            in.decimals = 8;
            // The engine returns a single text here, so there is no failure flag to read.
            return SmallRun { { computeCircumscribedDiameter(in) }, false };
        });
        QTest::newRow("corner cutting of a small square") << SmallEngineRun([] {
            return SmallRun { { computeCornerCutting({ u"0,001"_s }).chamfer }, false };
        });
        QTest::newRow("spring of fine wire") << SmallEngineRun([] {
            const SpringOutcome out = computeSpringBlank({ SpringKind::Compression, u"0,5"_s, u"0,1"_s, u"1"_s, u"0,2"_s });
            // The length, mass and mandrel are all checked, and only SpringFailure::BadInput is
            // treated as an input error.
            return SmallRun { { out.length, out.mass, out.mandrel }, out.failure == SpringFailure::BadInput };
        });
        QTest::newRow("I-beam 10: 1 mm") << SmallEngineRun([] {
            const IBeamOutcome out = computeIBeam({ u"10"_s, u"1"_s, u"0,001"_s, true });
            // The last flag selects the direction: true computes from a length of 0,001, and the
            // next row with false computes the length of 0,0001 kg.
            return SmallRun { { out.result, out.area }, out.failure == IBeamFailure::BadNumber };
        });
        QTest::newRow("I-beam 10: the length of 0,0001 kg") << SmallEngineRun([] {
            const IBeamOutcome out = computeIBeam({ u"10"_s, u"1"_s, u"0,0001"_s, false });
            return SmallRun { { out.result, out.area }, out.failure == IBeamFailure::BadNumber };
        });
        QTest::newRow("channel 5У: 0,001 mm") << SmallEngineRun([] {
            const ChannelOutcome out = computeChannel({ u"5У"_s, true, u"1"_s, u"0,001"_s, true });
            return SmallRun { { out.M }, out.failure != ChannelFailure::None };
        });
        QTest::newRow("bent channel: 0,001 mm") << SmallEngineRun([] {
            // Takes the first row of the equal-flange rimmed list, so this case depends on that
            // table's order.
            const QString row = bentChannelRows(BentChannelList::EqualFlangeRimmed).first();
            const BentChannelOutcome out = computeBentChannel({ row, true, u"1"_s, u"0,001"_s, true });
            return SmallRun { { out.result, out.area }, out.failure != BentChannelFailure::None };
        });
        QTest::newRow("welded pipe: 0,001 mm") << SmallEngineRun([] {
            const WeldedPipesOutcome out = computeWeldedPipes(
                { WeldedStandard::Gost10704, PipeMode::MassFromLength, u"1020"_s, u"8"_s, u"0,001"_s, u"1"_s });
            // The designation is checked alongside the result so that both texts must be filled in
            // for a 1020 × 8 pipe.
            return SmallRun { { out.result, out.designation }, out.failure != SteelPipeFailure::None };
        });
        QTest::newRow("welded pipe: the length of 0,0001 kg") << SmallEngineRun([] {
            const WeldedPipesOutcome out = computeWeldedPipes(
                { WeldedStandard::Gost10704, PipeMode::LengthFromMass, u"1020"_s, u"8"_s, u"0,0001"_s, u"1"_s });
            return SmallRun { { out.result, out.designation }, out.failure != SteelPipeFailure::None };
        });
        QTest::newRow("electrodes for 0,001 mm of weld") << SmallEngineRun([] {
            const ConsumptionOutcome out = computeElectrodeConsumption(
                { u"С17"_s, u"10"_s, u"Нижнее"_s, u"сплошной"_s, electrodeGrades().first(), u"0,001"_s });
            return SmallRun { { out.mass }, false };
        });
        QTest::newRow("ball of 0,01 mm") << SmallEngineRun([] {
            const BallsOutcome out = computeBalls({ false, u"0,01"_s, u"1"_s, u"1"_s, 0 });
            // BallsFailure::NoResult is the failure that marks this run as an input error.
            return SmallRun { { out.result }, out.failure == BallsFailure::NoResult };
        });
        QTest::newRow("figure: square of side 0,001") << SmallEngineRun([] {
            // Index 0 with variant 0 is the square case that the row name describes, and its
            // single input is the side.
            return figureResults(figureRun(0, 0, { u"0,001"_s }));
        });
        QTest::newRow("figure: circle of 0,001") << SmallEngineRun([] {
            return figureResults(figureRun(10, 0, { u"0,001"_s }));
        });
        QTest::newRow("solid: box 0,01 × 0,02 × 0,03") << SmallEngineRun([] {
            // Solid 11 with three dimensions, taking three result rows plus the appended mass.
            return solidResults(11, 0, { u"0,01"_s, u"0,02"_s, u"0,03"_s }, 3);
        });
    }

    void smallInputsShowTheirResults()
    {
        QFETCH(SmallEngineRun, run);
        // The engine call happens here, inside the test, so QVERIFY failures are reported against
        // the current data row.
        const SmallRun shown = run();
        QVERIFY(!shown.inputError);
        // An empty list would let the loop below pass vacuously, so it is rejected first.
        QVERIFY(!shown.results.isEmpty());
        for (const QString& text : shown.results) {
            // On failure, all results are printed joined by " | ", so the maintainer can see which
            // field came out blank.
            QVERIFY2(!text.isEmpty(), qPrintable(shown.results.join(u" | "_s)));
            // Rejects any text holding an uppercase E, so a value written in exponent notation
            // such as 1E-05 instead of plain decimals fails the row.
            QVERIFY2(!text.contains(u'E'), qPrintable(text));
        }
    }
};

LARBEN_TEST_MAIN(SmallResultsTest)
#include "test_small_results.moc"
