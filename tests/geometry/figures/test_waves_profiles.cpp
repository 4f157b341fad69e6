// The waves and the rolled-profile sections (figures 25, 27, 35–41): the
// solvers on worked examples, their checks in order, the ordered inputs and
// the base handed to the prism window.
#include "common/number_text.h"
#include "geometry/figures/figure_solver.h"
#include "tests/geometry/figures/figure_runs.h"
#include "tests/support/test_core.h"

#include <cmath>

using namespace Qt::StringLiterals;

using namespace figure_runs;

namespace {

// Builds a FigureRun for variant 0 and copies each input into its slot by index. It runs with
// decimals "3" and degrees unless told otherwise; n fills countN, the number of waves.
FigureOutcome run(Figure figure, const QStringList& inputs, const QString& n = QString(),
    const QString& decimals = u"3"_s, AngleUnit unit = AngleUnit::Degrees)
{
    FigureRun r;
    r.figure = number(figure);
    r.variant = 0;
    for (int i = 0; i < inputs.size(); ++i)
        r.inputs[static_cast<std::size_t>(i)] = inputs[i];
    r.countN = n;
    r.decimals = decimals;
    r.unit = unit;
    return runFigure(r);
}

const QString kWavesInputError = u"ошибка в исходных данных. Уточните их."_s;

} // namespace

class WavesProfilesTest : public QObject {
    Q_OBJECT
private slots:
    void waves_data()
    {
        QTest::addColumn<Figure>("figure");
        QTest::addColumn<QString>("n");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("decimals");
        QTest::addColumn<QStringList>("expected");
        // L = 100, h = 30 and a = 10. Each arc spans L/4 = 25 either side with a rise of (h − a)/2
        // = 10, so its radius is (25² + 10²)/(2·10) = 36,25. Its angle is 2·asin(25/36,25) =
        // 87,206, and the area is L·a = 1000.
        QTest::newRow("wave 100, 30, 10") << Figure::Wave << QString() << QStringList { u"100"_s, u"30"_s, u"10"_s }
                                          << u"3"_s << QStringList { u"36,25"_s, u"87,206"_s, u"240,694"_s, u"1000"_s };
        QTest::newRow("wave 100, h and a typed the other way")
            << Figure::Wave << QString() << QStringList { u"100"_s, u"10"_s, u"30"_s } << u"3"_s
            << QStringList { u"36,25"_s, u"87,206"_s, u"240,694"_s, u"1000"_s };
        // The same wave scaled by 1/100: the radius 0,3625 rounds to 0,363 and the area is 0,1.
        QTest::newRow("small wave at 3 decimals")
            << Figure::Wave << QString() << QStringList { u"1"_s, u"0,3"_s, u"0,1"_s } << u"3"_s
            << QStringList { u"0,363"_s, u"87,206"_s, u"2,407"_s, u"0,1"_s };
        // With N = 2 each wave is L/N = 50 long, so the radius is (12,5² + 10²)/20 = 12,813, while
        // the area stays 1000.
        QTest::newRow("two waves") << Figure::MultipleWave << u"2"_s << QStringList { u"100"_s, u"30"_s, u"10"_s }
                                   << u"3"_s
                                   << QStringList { u"50"_s, u"12,813"_s, u"154,639"_s, u"296,644"_s, u"1000"_s };
    }
    void waves()
    {
        QFETCH(Figure, figure);
        QFETCH(QString, n);
        QFETCH(QStringList, inputs);
        QFETCH(QString, decimals);
        QFETCH(QStringList, expected);
        const FigureOutcome outcome = run(figure, inputs, n, decimals);
        QCOMPARE(outcome.status, FigureOutcome::Status::Done);
        QCOMPARE(shownRows(outcome), expected);
        // h and a always end in their boxes by size.
        const double h = std::max(parseNumber(inputs[1]).value(), parseNumber(inputs[2]).value());
        const double a = std::min(parseNumber(inputs[1]).value(), parseNumber(inputs[2]).value());
        // writtenInputs uses "index=value" entries; boxes 1 and 2 take h and a.
        QCOMPARE(writtenInputs(outcome), QStringList({ u"1="_s + formatNumber(h), u"2="_s + formatNumber(a) }));
    }

    // The wave must be longer than twice h − a (one wave of L/N for N
    // waves); the refusal names the factor 2N and sends the focus to L.
    void waveTooShort_data()
    {
        QTest::addColumn<Figure>("figure");
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("message");
        // h − a = 20 here, so L = 40 equals 2(h − a) and is refused: the limit is strict.
        QTest::newRow("wave at L = 2(h - a)")
            << Figure::Wave << QString() << u"40"_s
            << u"длина ''L'' должна быть более удвоенной разности ''h - a''!\nТо есть должно выполняться неравенство: "
               "''L > 2(h - a)''"_s;
        // For N waves the factor is 2N, so three waves need L > 6·20 = 120, and 100 fails.
        QTest::newRow("three waves of 33,3 in 100")
            << Figure::MultipleWave << u"3"_s << u"100"_s
            << u"для выбранной волны должно выполняться неравенство: ''L > 6(h - a)''"_s;
        QTest::newRow("two waves at L = 4(h - a)")
            << Figure::MultipleWave << u"2"_s << u"80"_s
            << u"для выбранной волны должно выполняться неравенство: ''L > 4(h - a)''"_s;
        // The factor grows with N without a cap: 150 waves give 300.
        QTest::newRow("150 waves") << Figure::MultipleWave << u"150"_s << u"100"_s
                                   << u"для выбранной волны должно выполняться неравенство: ''L > 300(h - a)''"_s;
    }
    void waveTooShort()
    {
        QFETCH(Figure, figure);
        QFETCH(QString, n);
        QFETCH(QString, length);
        QFETCH(QString, message);
        // h and a are typed as 10 then 30, the wrong way round.
        const FigureOutcome outcome = run(figure, { length, u"10"_s, u"30"_s }, n);
        QCOMPARE(outcome.status, FigureOutcome::Status::Refused);
        QCOMPARE(outcome.message, message);
        QCOMPARE(outcome.focusInput, 0);
        // Every row up to lastRow is emptied, however many rows the figure has.
        QCOMPARE(shownRows(outcome), QStringList(outcome.lastRow + 1, QString()));
        // The boxes are put in order before the check refuses.
        QCOMPARE(writtenInputs(outcome), QStringList({ u"1=30"_s, u"2=10"_s }));
    }

    // Faults of the arithmetic or a row that shows 0: the input error, all
    // rows emptied.
    void waveFailures_data()
    {
        QTest::addColumn<Figure>("figure");
        QTest::addColumn<QString>("n");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("decimals");
        // h equal to a leaves no wave height, and fails with the input error rather than a
        // refusal.
        QTest::newRow("h equal to a") << Figure::Wave << QString() << QStringList { u"100"_s, u"10"_s, u"10"_s }
                                      << u"3"_s;
        // At 0 decimals the radius 0,363 and the area 0,1 both show 0, so the run fails.
        QTest::newRow("radius and area show 0")
            << Figure::Wave << QString() << QStringList { u"1"_s, u"0,3"_s, u"0,1"_s } << u"0"_s;
        // An empty N, or an empty a, fails as input that does not parse.
        QTest::newRow("N emptied") << Figure::MultipleWave << QString() << QStringList { u"100"_s, u"30"_s, u"10"_s }
                                   << u"3"_s;
        QTest::newRow("a emptied") << Figure::MultipleWave << u"2"_s << QStringList { u"100"_s, u"30"_s, QString() }
                                   << u"3"_s;
    }
    void waveFailures()
    {
        QFETCH(Figure, figure);
        QFETCH(QString, n);
        QFETCH(QStringList, inputs);
        QFETCH(QString, decimals);
        const FigureOutcome outcome = run(figure, inputs, n, decimals);
        QCOMPARE(outcome.status, FigureOutcome::Status::Failed);
        QCOMPARE(outcome.message, kWavesInputError);
        QCOMPARE(shownRows(outcome), QStringList(outcome.lastRow + 1, QString()));
    }

    void profiles_data()
    {
        QTest::addColumn<Figure>("figure");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("written");
        // For the I-beam and channel b = 100, h = 200, t = 10 and S = 6. The area is 2·100·10 +
        // (200 − 20)·6 = 3080, and the perimeter is 4·100 + 2·200 − 2·6 = 788.
        const QStringList beam { u"100"_s, u"200"_s, u"10"_s, u"6"_s };
        // The expected rows are perimeter then area; `written` is empty where the inputs are not
        // reordered.
        QTest::newRow("I-beam") << Figure::IBeam << beam << QStringList { u"788"_s, u"3080"_s } << QStringList();
        QTest::newRow("channel") << Figure::Channel << beam << QStringList { u"788"_s, u"3080"_s } << QStringList();
        QTest::newRow("bent channel") << Figure::BentChannel << QStringList { u"50"_s, u"100"_s, u"4"_s, u"6"_s }
                                      << QStringList { u"378,265"_s, u"740,531"_s } << QStringList();
        // For b = 50 and t = 5 the area is 2·50·5 − 5² = 475, and the perimeter is 4·50 = 200.
        QTest::newRow("equal angle") << Figure::EqualAngle << QStringList { u"50"_s, u"5"_s }
                                     << QStringList { u"200"_s, u"475"_s } << QStringList();
        // The flanges 40 and 60 give the same 200 and 475. The narrower flange is written to box 0
        // whichever order they were typed in.
        QTest::newRow("unequal angle") << Figure::UnequalAngle << QStringList { u"40"_s, u"60"_s, u"5"_s }
                                       << QStringList { u"200"_s, u"475"_s } << QStringList({ u"0=40"_s, u"1=60"_s });
        QTest::newRow("unequal angle, wider flange first")
            << Figure::UnequalAngle << QStringList { u"60"_s, u"40"_s, u"5"_s } << QStringList { u"200"_s, u"475"_s }
            << QStringList({ u"0=40"_s, u"1=60"_s });
        QTest::newRow("bent equal angle") << Figure::BentEqualAngle << QStringList { u"50"_s, u"4"_s, u"6"_s }
                                          << QStringList { u"193,133"_s, u"370,265"_s } << QStringList();
        QTest::newRow("bent unequal angle")
            << Figure::BentUnequalAngle << QStringList { u"40"_s, u"60"_s, u"4"_s, u"6"_s }
            << QStringList { u"193,133"_s, u"370,265"_s } << QStringList({ u"0=40"_s, u"1=60"_s });
        QTest::newRow("bent unequal angle, wider flange first")
            << Figure::BentUnequalAngle << QStringList { u"60"_s, u"40"_s, u"4"_s, u"6"_s }
            << QStringList { u"193,133"_s, u"370,265"_s } << QStringList({ u"0=40"_s, u"1=60"_s });
    }
    void profiles()
    {
        QFETCH(Figure, figure);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, written);
        const FigureOutcome outcome = run(figure, inputs);
        QCOMPARE(outcome.status, FigureOutcome::Status::Done);
        QCOMPARE(shownRows(outcome), expected);
        // The global-scope writtenInputs is named explicitly.
        QCOMPARE(::writtenInputs(outcome), written);
        // The prism window's base is the unrounded perimeter and area.
        const std::optional<BaseHandOff> base = baseHandOff(number(figure), 0, outcome.values, {});
        QVERIFY(base);
        // Rounded to three decimals, the unrounded base must match the shown perimeter (row 0) and
        // area (row 1).
        QCOMPARE(formatPlain(parseNumber(base->perimeter).value(), 3), expected[0]);
        QCOMPARE(formatPlain(parseNumber(base->area).value(), 3), expected[1]);
    }

    // Each check fails at equality; the first failing one speaks.
    void profileChecks_data()
    {
        QTest::addColumn<Figure>("figure");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("focus");
        const QString web = u"толщина стенки ''S'' должна быть меньше ширины полки ''b''"_s;
        const QString height = u"высота ''h'' должна быть более двух толщин полки ''t''"_s;
        const QString bend = u"должно выполняться неравенство: ''b > R + t''"_s;
        const QString flange = u"ширина полки ''b'' должна быть больше ее толщины ''t''"_s;
        // S = 100 equals b, so the check is strict, and the focus goes to the web box, index 3.
        QTest::newRow("I-beam, web as wide as the flange")
            << Figure::IBeam << QStringList { u"100"_s, u"200"_s, u"10"_s, u"100"_s } << web << 3;
        // h = 200 equals 2t = 200 and is refused, with the focus on t, index 2.
        QTest::newRow("I-beam, flanges as high as the beam")
            << Figure::IBeam << QStringList { u"100"_s, u"200"_s, u"100"_s, u"6"_s } << height << 2;
        // Both the web and the height checks fail; only the web message appears, so the web is
        // checked first.
        QTest::newRow("I-beam, both fail: the web first")
            << Figure::IBeam << QStringList { u"100"_s, u"200"_s, u"150"_s, u"120"_s } << web << 3;
        QTest::newRow("channel, web as wide as the flange")
            << Figure::Channel << QStringList { u"100"_s, u"200"_s, u"10"_s, u"100"_s } << web << 3;
        // 10 = 4 + 6 equals R + t and is refused, with the focus on box 2.
        QTest::newRow("bent channel, b = R + t")
            << Figure::BentChannel << QStringList { u"10"_s, u"100"_s, u"4"_s, u"6"_s } << bend << 2;
        QTest::newRow("bent channel, h/2 = R + t")
            << Figure::BentChannel << QStringList { u"50"_s, u"20"_s, u"4"_s, u"6"_s }
            << u"должно выполняться неравенство: ''h/2 > R + t''"_s << 2;
        QTest::newRow("equal angle, b = t") << Figure::EqualAngle << QStringList { u"5"_s, u"5"_s } << flange << 1;
        // After ordering, the narrower flange 4 is below t = 5.
        QTest::newRow("unequal angle, narrower flange below t")
            << Figure::UnequalAngle << QStringList { u"4"_s, u"60"_s, u"5"_s } << flange << 1;
        QTest::newRow("bent equal angle, b = R + t")
            << Figure::BentEqualAngle << QStringList { u"10"_s, u"4"_s, u"6"_s } << bend << 2;
        // Typed 60 then 10: the check uses the narrower flange 10, which equals R + t.
        QTest::newRow("bent unequal angle, flanges swapped, b = R + t")
            << Figure::BentUnequalAngle << QStringList { u"60"_s, u"10"_s, u"4"_s, u"6"_s } << bend << 2;
    }
    void profileChecks()
    {
        QFETCH(Figure, figure);
        QFETCH(QStringList, inputs);
        QFETCH(QString, message);
        QFETCH(int, focus);
        const FigureOutcome outcome = run(figure, inputs);
        QCOMPARE(outcome.status, FigureOutcome::Status::Refused);
        QCOMPARE(outcome.message, message);
        QCOMPARE(outcome.focusInput, focus);
        // Profiles use just two rows, perimeter and area, and both are emptied on refusal.
        QCOMPARE(shownRows(outcome), QStringList(2, QString()));
    }

    void profileWithANonNumberFails()
    {
        // "x" does not parse as a number, so the run fails with the general input error instead of
        // a profile check.
        const FigureOutcome outcome = run(Figure::BentChannel, { u"50"_s, u"100"_s, u"4"_s, u"x"_s });
        QCOMPARE(outcome.status, FigureOutcome::Status::Failed);
        QCOMPARE(outcome.message, kWavesInputError);
        QCOMPARE(shownRows(outcome), QStringList(2, QString()));
    }

    void waveHandsOnItsBase_data()
    {
        QTest::addColumn<Figure>("figure");
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("perimeter");
        QTest::newRow("wave") << Figure::Wave << QString() << u"240,694"_s;
        QTest::newRow("two waves") << Figure::MultipleWave << u"2"_s << u"296,644"_s;
    }
    void waveHandsOnItsBase()
    {
        QFETCH(Figure, figure);
        QFETCH(QString, n);
        QFETCH(QString, perimeter);
        // The same wave of L = 100, h = 30 and a = 10 as in waves_data.
        const FigureOutcome outcome = run(figure, { u"100"_s, u"30"_s, u"10"_s }, n);
        const std::optional<BaseHandOff> base = baseHandOff(number(figure), 0, outcome.values, {});
        QVERIFY(base);
        QCOMPARE(formatPlain(parseNumber(base->perimeter).value(), 3), perimeter);
        // The area goes into the base as exactly "1000", matching L·a.
        QCOMPARE(base->area, u"1000"_s);
    }
};

LARBEN_TEST_MAIN(WavesProfilesTest)
#include "test_waves_profiles.moc"
