// The settings of the geometry solver frame in which the figures and the
// solids windows differ, each way, the checked arithmetic without a run, and
// the rows and inputs a run names.
#include "geometry/figures/figure_solver.h"
#include "geometry/frame/solver_frame.h"
#include "geometry/solids/solid_layout.h"
#include "tests/support/test_core.h"

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A solver's own quantities (an unscoped enum, as the solvers name theirs,
// opted in beside it; -1 holds none), another solver's, and an unscoped
// enum that is no solver's.
enum Quantity : int { Side, Height, Area, Slope, Diagonal };
constexpr bool isSolverQuantity(Quantity) { return true; }
constexpr Quantity kUnnamed = static_cast<Quantity>(-1);
enum OtherSolversQuantity { SideA, SideB, Perimeter };
constexpr bool isSolverQuantity(OtherSolversQuantity) { return true; }
enum NoSolversEnum { First, Second };

// The square's quantities, as its solver names them.
namespace square {
enum Quantity { Side, Diagonal };
constexpr bool isSolverQuantity(Quantity) { return true; }
} // namespace square

// A run's calls by name, given a `Name`.
template <class Run, class Name>
concept WritesByName = requires(Run& c, Name name) { c.set(name, 2.5); }
    || requires(Run& c, Name name) { c.setAngle(name, 0.5); } || requires(Run& c, Name name) { c.clear(name); }
    || requires(Run& c, Name name) { c.rewrite(name, 1.0); }
    || requires(Run& c, Name name) { c.put(name, SolverRow {}); }
    || requires(Run& c, Name name) { c.refuse(u"x"_s, name); } || requires(const Run& c, Name name) { c.holds(name); }
    || requires(const Run& c, Name name) { c.shows(name); };
template <class Run, class Name>
concept ReadsByName = requires(Run& c, Name name) { c.given(name); };
// The figures' own reads by name.
template <class Run, class Name>
concept ReadsFigureInputs = requires(Run& c, Name name) { c.givenText(name); }
    || requires(Run& c, Name name) { putInOrder(c, name, name, InputOrder::SmallerFirst); };
// A row, an input or a refusal's focus by its place, or any call by name on
// the context itself.
template <class Run>
concept ReachesPlaces = requires(Run& c) { c.setRow(0, 1.0); } || requires(Run& c) { c.setAngleRow(0, 1.0); }
    || requires(Run& c) { c.clearRow(0); } || requires(Run& c) { c.rewriteInput(0, 2.0); }
    || requires(Run& c) { c.refuse(u"x"_s, 1); } || requires(Run& c) { c.refuseAt(u"x"_s, 1); }
    || requires(Run& c) { c.out().rows[0] = SolverRow {}; }
    || requires(Run& c) { c.heldInput(0); } || requires(Run& c) { c.focusOn(0); } || requires(Run& c) { c.rowOf(0); }
    || requires(Run& c) { c.inputOf(0); } || requires(Run& c) { c.nameRows(std::vector<int> {}); }
    || requires(Run& c) { c.nameInputs(std::vector<int> {}); };

// The check itself sees a place in reach where there is one.
struct PlaceInReach {
    void setRow(int row, double value);
};
static_assert(ReachesPlaces<PlaceInReach>);

using FigureRunOfQuantity = NamedFigureRun<Quantity>;
using SolidRunOfQuantity = NamedSolidRun<Quantity>;

// The solver's own names take; a number, another solver's name and another
// enum do not compile in their place (c.set(Figure::Square, 2.5),
// c.given(AngleUnit::Degrees), c.rewrite(NumberStyle::General, 1.0),
// c.refuse(u"x"_s, SideB) of another solver).
static_assert(WritesByName<FigureRunOfQuantity, Quantity> && ReadsByName<FigureRunOfQuantity, Quantity>
    && ReadsFigureInputs<FigureRunOfQuantity, Quantity>);
static_assert(WritesByName<SolidRunOfQuantity, Quantity> && ReadsByName<SolidRunOfQuantity, Quantity>);
template <class Name>
constexpr bool kNamesNothing = !WritesByName<FigureRunOfQuantity, Name> && !ReadsByName<FigureRunOfQuantity, Name>
    && !ReadsFigureInputs<FigureRunOfQuantity, Name> && !WritesByName<SolidRunOfQuantity, Name>
    && !ReadsByName<SolidRunOfQuantity, Name>;
static_assert(kNamesNothing<int>);
static_assert(kNamesNothing<OtherSolversQuantity>);
static_assert(kNamesNothing<Figure>);
static_assert(kNamesNothing<AngleUnit>);
static_assert(kNamesNothing<NumberStyle>);
// A run is over a solver's quantities only: no run, caption or family is
// built over the tree's other enums (NamedFigureRun<Figure>(context),
// NamedSolidRun<Solid>), which are enum classes.
template <class Name>
concept NamesRuns = requires { typename NamedFigureRun<Name>; } || requires { typename NamedSolidRun<Name>; }
    || requires { quantityFamily<Name>(); } || requires(Name name) { NamedCaption { u"x", name }; };
static_assert(NamesRuns<Quantity> && NamesRuns<OtherSolversQuantity>);
static_assert(!NamesRuns<int> && !NamesRuns<Figure> && !NamesRuns<Solid> && !NamesRuns<AngleUnit>
    && !NamesRuns<NumberStyle> && !NamesRuns<InputOrder>);
// Nor over an unscoped enum that is no solver's, Qt's or the tree's: a
// solver's quantities are the enums opted in beside their solver.
static_assert(QuantityName<Quantity> && QuantityName<OtherSolversQuantity> && QuantityName<square::Quantity>);
static_assert(!QuantityName<Qt::AlignmentFlag> && !QuantityName<Qt::Key> && !QuantityName<NoSolversEnum>
    && !QuantityName<int> && !QuantityName<Figure>);
static_assert(!NamesRuns<Qt::AlignmentFlag> && !NamesRuns<NoSolversEnum>);
// The places are the frame's: out of reach of a solver's run and of the
// context it runs in (c.setRow(Area, 1.0), c.clearRow(Perimeter),
// c.rewriteInput(SideA, 2.0), c.refuse(u"x"_s, 1)); the context takes no
// name either.
static_assert(!ReachesPlaces<FigureRunOfQuantity> && !ReachesPlaces<SolidRunOfQuantity>);
static_assert(!ReachesPlaces<FigureContext> && !ReachesPlaces<SolidContext>);
static_assert(!WritesByName<FigureContext, Quantity> && !ReadsByName<FigureContext, Quantity>
    && !WritesByName<SolidContext, Quantity> && !ReadsByName<SolidContext, Quantity>);

// A run over test quantities, named as a solver's layout names them.
template <class Context>
class TestRun : public QuantityRun<Context, Quantity> {
public:
    TestRun(Context& context, const std::vector<Quantity>& inputs, const std::vector<Quantity>& rows)
        : QuantityRun<Context, Quantity>(context)
    {
        this->nameQuantities(inputs, rows);
    }
};

} // namespace

class SolverFrameTest : public QObject {
    Q_OBJECT
private slots:
    // Numbers written back: the same to the fifteenth digit, apart past it
    // where the fifteen-digit number is no double (52644968632751300 is held
    // as 52644968632751296).
    void numberStyles_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("text");
        const int fifteen = static_cast<int>(NumberStyle::FifteenDigits);
        const int all = static_cast<int>(NumberStyle::AllDigits);
        QTest::newRow("7,5 to fifteen digits") << 7.5 << fifteen << u"7,5"_s;
        QTest::newRow("7,5 with all digits") << 7.5 << all << u"7,5"_s;
        QTest::newRow("tiny to fifteen digits") << 0.00003 << fifteen << u"0,00003"_s;
        QTest::newRow("tiny with all digits") << 0.00003 << all << u"0,00003"_s;
        QTest::newRow("17 digits to fifteen") << 52644968632751296.0 << fifteen << u"52644968632751300"_s;
        QTest::newRow("17 digits, all") << 52644968632751296.0 << all << u"52644968632751296"_s;
        QTest::newRow("no number") << std::numeric_limits<double>::quiet_NaN() << all << QString();
    }
    void numberStyles()
    {
        QFETCH(double, value);
        QFETCH(int, style);
        QFETCH(QString, text);
        QCOMPARE(numberText(value, static_cast<NumberStyle>(style)), text);
    }

    // A 0 typed is refused only where the window says so; a refused check
    // gives nothing to write back, not even the inputs before the refused one.
    void zeroTyped_data()
    {
        QTest::addColumn<bool>("zeroRefused");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("focus");
        QTest::addColumn<int>("written");
        QTest::newRow("refused") << true << u"введите данные, отличные от нуля"_s << 4 << 0;
        QTest::newRow("accepted") << false << QString() << -1 << 2;
    }
    void zeroTyped()
    {
        QFETCH(bool, zeroRefused);
        QFETCH(QString, message);
        QFETCH(int, focus);
        QFETCH(int, written);
        const TypedInputCheck check = checkTypedInputs({ { 2, u"007,50"_s }, { 4, u"0"_s } },
                                                       TypedInputRules { zeroRefused, NumberStyle::FifteenDigits });
        QCOMPARE(check.refusal.message, message);
        QCOMPARE(check.refusal.focus, focus);
        QCOMPARE(static_cast<int>(check.normalised.size()), written);
        if (written != 0)
            QCOMPARE(check.normalised.front(), std::make_pair(2, u"7,5"_s));
    }

    // An angle row the unit cannot show (too large for degrees, minutes
    // and seconds), and a rewritten input that is no number: a failed run,
    // or an empty box and the run goes on. With no unit chosen the angle
    // rows stay empty and the run goes on, under either rule.
    void unshownValues_data()
    {
        QTest::addColumn<bool>("failsRun");
        QTest::newRow("figures: the run fails") << true;
        QTest::newRow("solids: the boxes stay empty") << false;
    }
    void unshownValues()
    {
        QFETCH(bool, failsRun);
        ShowRules rules { AngleUnit::DegreesMinutesSeconds, failsRun ? UnshownAngle::FailsRun : UnshownAngle::EmptyRow,
            NumberStyle::FifteenDigits, failsRun ? UnfiniteRewrite::FailsRun : UnfiniteRewrite::EmptyInput };
        using Output = SolverOutput<2, 1>;
        Output angle;
        angle.rows = { SolverRow { 2.5, false }, SolverRow { 1e300, true } };
        const auto shownAngle = showOutput(angle, 3, rules);
        rules.unit = AngleUnit::None;
        const auto noUnit = showOutput(angle, 3, rules);
        QCOMPARE(noUnit.status, (ShownOutput<2, 1>::Status::Done));
        QCOMPARE(noUnit.rows[0], u"2,5"_s);
        QCOMPARE(noUnit.rows[1], QString());
        Output rewrite;
        rewrite.rewrites[0] = std::numeric_limits<double>::infinity();
        rewrite.rows[0] = SolverRow { 2.5, false };
        const auto shownRewrite = showOutput(rewrite, 3, rules);
        using Status = ShownOutput<2, 1>::Status;
        if (failsRun) {
            QCOMPARE(shownAngle.status, Status::Failed);
            QCOMPARE(shownAngle.rows[0], QString());
            QCOMPARE(shownRewrite.status, Status::Failed);
            QVERIFY(!shownRewrite.rewrites[0]);
        } else {
            QCOMPARE(shownAngle.status, Status::Done);
            QCOMPARE(shownAngle.rows[0], u"2,5"_s);
            QCOMPARE(shownAngle.rows[1], QString());
            QCOMPARE(shownRewrite.status, Status::Done);
            QCOMPARE(shownRewrite.rewrites[0], std::optional<QString>(QString()));
        }
    }

    // The guard of a run gives NaN for what it counts as a fault and marks
    // the run failed; sound arithmetic, rounding residue included, leaves it
    // unmarked.
    void arithmeticGuard()
    {
        const auto failsAlone = [](auto step) {
            CheckedArithmetic m;
            const double value = step(m);
            return std::isnan(value) && m.failed();
        };
        QVERIFY(failsAlone([](CheckedArithmetic& m) { return m.quotient(1, 0); }));
        QVERIFY(failsAlone([](CheckedArithmetic& m) { return m.quotient(1, std::numeric_limits<double>::infinity()); }));
        QVERIFY(failsAlone([](CheckedArithmetic& m) { return m.arcSin(1.5); }));
        QVERIFY(failsAlone([](CheckedArithmetic& m) { return m.arcCos(-1.5); }));
        QVERIFY(failsAlone([](CheckedArithmetic& m) { return m.root(-1e-300); }));
        QVERIFY(failsAlone([](CheckedArithmetic& m) { return m.leg(1, 1 + 1e-9); }));
        CheckedArithmetic sound;
        QCOMPARE(sound.quotient(3, 4), 0.75);
        QCOMPARE(sound.arcSin(1), 1.5707963267948966);
        QCOMPARE(sound.root(6.25), 2.5);
        QCOMPARE(sound.leg(5, 3), 4.0);
        // A leg past the hypotenuse by residue alone, as an arc takes 1 + 1e-13 for 1.
        QCOMPARE(sound.leg(1, 1 + 1e-13), 0.0);
        QVERIFY(sound.finite({ 0.0, -2.0, 1e308 }));
        QVERIFY(!sound.failed());
        QVERIFY(!sound.finite({ 1.0, std::numeric_limits<double>::infinity() }));
        QVERIFY(sound.failed());
    }

    // A run's first refusal stands; a fault of the guard stops the run
    // without touching the refusal, and the window's rule picks between them.
    // A refused run gives back the input it put in order before the limit;
    // a failed one gives back none.
    void refusalAndFailure()
    {
        using Output = SolverOutput<2, 1>;
        const int input = 0;
        SolverContext<int, Output> refused(input);
        TestRun run(refused, { Side }, { Area, Slope });
        run.set(Area, 2.5);
        run.rewrite(Side, 7);
        run.refuse(u"нет"_s, Side);
        run.refuse(u"другое"_s);
        QCOMPARE(refused.out().message, u"нет"_s);
        QCOMPARE(refused.out().focus, 0);
        QVERIFY(refused.stopped());
        QVERIFY(!refused.failed());
        const auto shown = showOutput(refused.out(), 3, ShowRules {});
        QCOMPARE(shown.status, (ShownOutput<2, 1>::Status::Refused));
        QCOMPARE(shown.refusal.focus, 0);
        QCOMPARE(shown.rows[0], QString());
        QCOMPARE(shown.rewrites[0], std::optional<QString>(u"7"_s));
        Output failedAfterRewrite = refused.out();
        failedAfterRewrite.failed = true;
        QCOMPARE(showOutput(failedAfterRewrite, 3, ShowRules {}).rewrites[0], std::optional<QString>());

        SolverContext<int, Output> failed(input);
        QVERIFY(!failed.stopped());
        QVERIFY(std::isnan(failed.root(-1)));
        QVERIFY(failed.failed());
        QVERIFY(failed.stopped());
        QVERIFY(failed.out().message.isEmpty());
        failed.refuse(u"нет"_s);
        QCOMPARE(failed.out().message, u"нет"_s);
        QVERIFY(failed.failed());
    }

    // Rows and inputs by name: a run names them, and each write by a
    // quantity goes to the first row or input that holds it. A row the run
    // does not name is written nowhere; an input it does not name, read or
    // written back, fails the run, for the figures and the solids alike.
    void namedRowsAndInputs()
    {
        const int input = 0;
        SolverContext<int, SolverOutput<4, 3>> context(input);
        const std::vector<Quantity> inputs { Side, kUnnamed, Height };
        const std::vector<Quantity> rows { Area, Slope, Diagonal, Area };
        TestRun c(context, inputs, rows);

        QCOMPARE(context.inputNames(), (std::vector<int> { Side, -1, Height }));
        QCOMPARE(context.rowNames(), (std::vector<int> { Area, Slope, Diagonal, Area }));
        QVERIFY(c.holds(Side) && c.holds(Height) && !c.holds(Area));
        QVERIFY(c.shows(Slope) && !c.shows(Side));
        QCOMPARE(placeOf(context.rowNames(), static_cast<int>(Diagonal)), std::optional<int>(2));

        c.set(Area, 2.5);
        c.setAngle(Slope, 0.5);
        c.set(Diagonal, 4);
        c.set(Height, 9); // shown in no row
        c.rewrite(Height, 7);
        c.clear(Diagonal);
        c.clear(Side); // shown in no row
        QVERIFY(!c.failed());
        const SolverOutput<4, 3>& out = context.out();
        QCOMPARE(out.rows[0]->value, 2.5);
        QVERIFY(!out.rows[0]->angle);
        QCOMPARE(out.rows[1]->value, 0.5);
        QVERIFY(out.rows[1]->angle);
        QVERIFY(!out.rows[2]);
        QVERIFY(!out.rows[3]);
        QCOMPARE(out.rewrites[0], std::optional<double>());
        QCOMPARE(out.rewrites[1], std::optional<double>());
        QCOMPARE(out.rewrites[2], std::optional<double>(7));

        c.rewrite(Diagonal, 1); // held in no input
        QVERIFY(c.failed());
        QCOMPARE(context.out().rewrites, (std::array<std::optional<double>, 3> { std::nullopt, std::nullopt, 7.0 }));
    }

    // A refusal focuses the input that holds its quantity, and none where
    // no input does.
    void refusalFocusesItsQuantity_data()
    {
        QTest::addColumn<int>("quantity");
        QTest::addColumn<int>("focus");
        QTest::newRow("the third input's") << static_cast<int>(Height) << 2;
        QTest::newRow("the first input's") << static_cast<int>(Side) << 0;
        QTest::newRow("a row's only") << static_cast<int>(Diagonal) << -1;
    }
    void refusalFocusesItsQuantity()
    {
        QFETCH(int, quantity);
        QFETCH(int, focus);
        const int input = 0;
        SolverContext<int, SolverOutput<4, 3>> context(input);
        TestRun c(context, { Side, kUnnamed, Height }, { Area, Diagonal });
        c.refuse(u"нет"_s, static_cast<Quantity>(quantity));
        QCOMPARE(context.out().focus, focus);
    }

    // A quantity a variant holds in no input, read: the figure's run and
    // the solid's fail alike.
    void missingQuantityFailsTheRun()
    {
        SolverInput solidInput;
        solidInput.given = { 3, 4, 0, 0, 0, 0 };
        SolidContext solidContext(solidInput);
        const SolidLayout<Quantity> layout { { Side, Height }, { Area } };
        NamedSolidRun<Quantity> solid(solidContext, layout);
        QCOMPARE(solid.given(Height), 4.0);
        QVERIFY(!solidContext.failed());
        QVERIFY(std::isnan(solid.given(Area)));
        QVERIFY(solidContext.failed());

        // The square's first variant holds the side in its one input (its
        // quantities: side, diagonal, perimeter, area).
        FigureRun figureRun;
        figureRun.figure = number(Figure::Square);
        figureRun.variant = 0;
        figureRun.inputs = { u"3"_s, u"4"_s };
        FigureContext figureContext(figureRun);
        NamedFigureRun<square::Quantity> figure(figureContext);
        QCOMPARE(figure.givenText(square::Side), u"3"_s);
        QVERIFY(!figureContext.failed());
        QVERIFY(std::isnan(figure.given(square::Diagonal)));
        QVERIFY(figureContext.failed());
    }
};

LARBEN_TEST_MAIN(SolverFrameTest)
#include "test_solver_frame.moc"
