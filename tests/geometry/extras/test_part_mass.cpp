// The mass of one element of a part and the running total of the part.
#include "geometry/extras/part_mass.h"
#include "tests/support/test_core.h"

using namespace Qt::StringLiterals;

// Registers each type with Qt's meta-type system, which QTest columns and QFETCH need before rows
// can carry it.
Q_DECLARE_METATYPE(ElementKind)
Q_DECLARE_METATYPE(ElementFailure)
Q_DECLARE_METATYPE(ElementInput)

class PartMassTest : public QObject {
    Q_OBJECT
private slots:
    void elementMassByKind_data()
    {
        QTest::addColumn<ElementKind>("kind");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("material");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<ElementFailure>("failure");
        QTest::addColumn<QString>("mass");
        const QString steel = u"Сталь конструкционная"_s;
        const auto ok = ElementFailure::None;
        // 10 x 20 x 100 mm = 20000 mm3 of steel.
        QTest::newRow("rectangle") << ElementKind::Rectangle << "10" << "20" << "100" << steel << 3 << ok << "0,157";
        // 12^2 x 500 = 72000 mm3: 0,5652 kg.
        QTest::newRow("square") << ElementKind::Square << "12" << "" << "500" << steel << 3 << ok << "0,565";
        // 86602,54 mm3: 0,67983 kg, trailing zero dropped.
        QTest::newRow("hexagon") << ElementKind::Hexagon << "10" << "" << "1000" << steel << 3 << ok << "0,68";
        // π·10²·1000 = 314159 mm³, and × 7,85·10⁻⁶ that is 2,466 kg.
        QTest::newRow("round") << ElementKind::Round << "20" << "" << "1000" << steel << 3 << ok << "2,466";
        // The same volume at 0,848 kg puts aluminium at 2,7 kg/dm³ in the list.
        QTest::newRow("round aluminium") << ElementKind::Round << "20" << "" << "1000" << "Алюминий" << 3 << ok
                                         << "0,848";
        // (30^2 - 20^2) pi/4 x 1000 = 392699 mm3: 3,08269 kg.
        QTest::newRow("tube by bore") << ElementKind::TubeBore << "30" << "20" << "1000" << steel << 3 << ok
                                      << "3,083";
        // A bore equal to the outside leaves no wall, which gives mass 0 rather than a failure.
        QTest::newRow("tube bore equal to outside") << ElementKind::TubeBore << "20" << "20" << "1000" << steel << 3
                                                    << ok << "0";
        // A bore above the outside is NoFit, with an empty mass.
        QTest::newRow("tube bore above outside") << ElementKind::TubeBore << "20" << "20,5" << "1000" << steel << 3
                                                 << ElementFailure::NoFit << "";
        // A wall of 2 on 20 leaves a bore of 16: (20² − 16²)·π/4·1000 = 113097 mm³, or 0,888 kg.
        QTest::newRow("tube by wall") << ElementKind::TubeWall << "20" << "2" << "1000" << steel << 3 << ok << "0,888";
        // A wall of exactly half the outside leaves a bore of 0, the same 2,466 kg as the round
        // bar.
        QTest::newRow("tube wall half the outside is the bar")
            << ElementKind::TubeWall << "20" << "10" << "1000" << steel << 3 << ok << "2,466";
        // A wall of 10 exceeds 19,9/2, so the bore would be negative.
        QTest::newRow("tube wall above half the outside")
            << ElementKind::TubeWall << "19,9" << "10" << "1000" << steel << 3 << ElementFailure::NoFit << "";
        // 100 mm2 x 250 = 25000 mm3: 0,19625 kg, cut at the fourth decimal.
        QTest::newRow("area") << ElementKind::Area << "100" << "" << "250" << steel << 3 << ok << "0,196";
        // 3 × π mm³ of steel: 0,0000739827 kg.
        QTest::newRow("a mass below 0,0001 at 8 decimals")
            << ElementKind::Round << "2" << "" << "3" << steel << 8 << ok << "0,00007398";
        // 2,466 at one decimal shows as 2,5.
        QTest::newRow("one decimal") << ElementKind::Round << "20" << "" << "1000" << steel << 1 << ok << "2,5";
        // A number typed as the material is read as a density: 20000 mm³ × 2·10⁻⁶ = 0,04 kg.
        QTest::newRow("typed density") << ElementKind::Rectangle << "10" << "20" << "100" << "2" << 3 << ok << "0,04";
        // An empty material counts as density 0, which gives mass 0 rather than a failure.
        QTest::newRow("empty material weighs nothing")
            << ElementKind::Rectangle << "10" << "20" << "100" << "" << 3 << ok << "0";
        // Text that is neither a listed name nor a number is BadMaterial.
        QTest::newRow("material name edited") << ElementKind::Rectangle << "10" << "20" << "100" << "Стал" << 3
                                              << ElementFailure::BadMaterial << "";
        QTest::newRow("material no number") << ElementKind::Rectangle << "10" << "20" << "100" << "7,8," << 3
                                            << ElementFailure::BadMaterial << "";
        // A negative density is BadMaterial just as a non-number is.
        QTest::newRow("pasted negative density")
            << ElementKind::Rectangle << "10" << "20" << "100" << "-7,85" << 3 << ElementFailure::BadMaterial << "";
        // A size that the kind reads and that is empty gives Empty.
        QTest::newRow("second dimension empty") << ElementKind::Rectangle << "10" << "" << "100" << steel << 3
                                                << ElementFailure::Empty << "";
        QTest::newRow("length empty") << ElementKind::Square << "10" << "" << "" << steel << 3
                                      << ElementFailure::Empty << "";
        // The square reads only the first size, so a second box holding only a comma does no harm.
        QTest::newRow("hidden second dimension not read")
            << ElementKind::Square << "12" << "," << "500" << steel << 3 << ok << "0,565";
        // Only the comma is accepted as decimal separator here; a lone comma and a decimal point
        // both give BadInput.
        QTest::newRow("lone comma") << ElementKind::Rectangle << "," << "20" << "100" << steel << 3
                                    << ElementFailure::BadInput << "";
        QTest::newRow("decimal point") << ElementKind::Rectangle << "10.5" << "20" << "100" << steel << 3
                                       << ElementFailure::BadInput << "";
        // Negative sides give BadInput, not a negative mass.
        QTest::newRow("pasted negative sides") << ElementKind::Rectangle << "-10" << "-20" << "100" << steel << 3
                                               << ElementFailure::BadInput << "";
        // 1 mm³ of steel, 0,00000785 kg, shows at 15 decimals.
        QTest::newRow("a mass below 0,0001 at 15 decimals") << ElementKind::Rectangle << "1" << "1" << "1" << steel << 15
                                                            << ok << "0,00000785";
        // 10^24 mm³ of steel weigh 7,85E+18 kg.
        QTest::newRow("mass beyond plain text") << ElementKind::Rectangle << "100000000" << "100000000" << "100000000"
                                                << steel << 3 << ElementFailure::BadInput << "";
    }

    void elementMassByKind()
    {
        QFETCH(ElementKind, kind);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, length);
        QFETCH(QString, material);
        QFETCH(int, decimals);
        QFETCH(ElementFailure, failure);
        QFETCH(QString, mass);
        // The row's fields fill ElementInput in declaration order. On each failing row the
        // expected mass text is empty.
        const ElementOutcome out = computeElementMass({ kind, first, second, length, material, decimals });
        QCOMPARE(out.failure, failure);
        QCOMPARE(out.mass, mass);
    }

    void runningTotal_data()
    {
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("mass");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("afterPlus");
        QTest::addColumn<QString>("afterMinus");
        QTest::addColumn<QString>("countAfter");
        // 0 + 3 × 0,157 = 0,471. Taking 0,471 from 0 would go below 0, so "-" leaves 0.
        QTest::newRow("three elements") << "0" << "3" << "0,157" << 3 << "0,471" << "0" << "3";
        // 1 + 4 × 0,157 = 1,628, and 1 − 0,628 = 0,372.
        QTest::newRow("some taken away") << "1" << "4" << "0,157" << 3 << "1,628" << "0,372" << "4";
        // 0,471 − 0,628 is below 0, so the total stays 0,471.
        QTest::newRow("below 0 keeps the total") << "0,471" << "4" << "0,157" << 3 << "1,099" << "0,471" << "4";
        // An empty total reads as 0 and an empty count as 1, and the count is written back as "1".
        QTest::newRow("empty boxes take 0 and 1") << "" << "" << "0,157" << 3 << "0,157" << "0" << "1";
        // Adding 0 still rewrites the total at the decimals, so 1,23456 becomes 1,23.
        QTest::newRow("mass 0 only rounds") << "1,23456" << "2" << "0" << 2 << "1,23" << "1,23" << "2";
        // With no mass the total keeps all its digits, while the empty count is still written back
        // as 1.
        QTest::newRow("empty mass changes nothing") << "1,23456" << "" << "" << 2 << "1,23456" << "1,23456" << "1";
        // A negative count leaves the total as it was and the count text as typed.
        QTest::newRow("pasted negative count refused") << "1" << "-2" << "0,5" << 3 << "1" << "1" << "-2";
        QTest::newRow("a mass below 0,0001 is added") << "0" << "2" << "0,00007398" << 8 << "0,00014796" << "0" << "2";
        // 0,471 shows as 0,5 at one decimal.
        QTest::newRow("fewer decimals round the sum") << "0" << "3" << "0,157" << 1 << "0,5" << "0" << "3";
        // 0,3 - 3 x 0,1 leaves -5,55E-17 in floating point.
        QTest::newRow("taking away all that is there gives 0") << "0,3" << "3" << "0,1" << 3 << "0,6" << "0" << "3";
    }

    void runningTotal()
    {
        QFETCH(QString, total);
        QFETCH(QString, count);
        QFETCH(QString, mass);
        QFETCH(int, decimals);
        QFETCH(QString, afterPlus);
        QFETCH(QString, afterMinus);
        QFETCH(QString, countAfter);
        const TotalInput in { total, count, mass, decimals };
        // Plus and minus both start from the same input; the minus column does not apply to the
        // plus result.
        const TotalOutcome plus = addToTotal(in);
        QCOMPARE(plus.total, afterPlus);
        QCOMPARE(plus.count, countAfter);
        const TotalOutcome minus = takeFromTotal(in);
        QCOMPARE(minus.total, afterMinus);
        QCOMPARE(minus.count, countAfter);
    }

    // "+" and "-" in turn as the window makes them: the element's computed
    // mass and the total's computed value go on while their boxes show the
    // texts written for them.
    void totalsFromComputedValues_data()
    {
        QTest::addColumn<ElementInput>("element");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QStringList>("totals");
        const auto bar = [](int decimals) {
            return ElementInput { ElementKind::Rectangle, "10", "20", "100", "Сталь конструкционная", decimals };
        };
        // 10 x 20 x 100 mm of steel at 7,85 kg/dm3 is 0,157 kg.
        QTest::newRow("1000 bars shown as 0,2") << bar(1) << "1000" << "+-" << QStringList { "157", "0" };
        // At 0 decimals the mass shows as 0, yet 1000 bars still add up to 1000 × 0,157 = 157.
        QTest::newRow("1000 bars shown as 0") << bar(0) << "1000" << "+" << QStringList { "157" };
        // The computed totals are 0,157, 0,314 and 0,471, then back to 0,314. At one decimal they
        // show as 0,2, 0,3, 0,5 and 0,3.
        QTest::newRow("bars one by one at 1 decimal")
            << bar(1) << "1" << "+++-" << QStringList { "0,2", "0,3", "0,5", "0,3" };
        // Each board is 125000 mm³ and weighs 0,1 kg. "-" lands on exactly 0.
        QTest::newRow("3 plywood boards added and taken away")
            << ElementInput { ElementKind::Rectangle, "10", "10", "1250", "Фанера", 3 } << "3" << "+-"
            << QStringList { "0,3", "0" };
    }
    void totalsFromComputedValues()
    {
        QFETCH(ElementInput, element);
        QFETCH(QString, count);
        QFETCH(QString, steps);
        QFETCH(QStringList, totals);
        const ElementOutcome mass = computeElementMass(element);
        QCOMPARE(mass.failure, ElementFailure::None);
        // The first step has no computed total, so it starts from the text 0. The element's
        // computed mass travels beside the text it was shown as.
        TotalInput in { u"0"_s, count, mass.mass, element.decimals,
            ComputedValue { mass.value, mass.mass }, std::nullopt };
        QStringList shown;
        for (QChar step : steps) {
            const TotalOutcome out = step == u'+' ? addToTotal(in) : takeFromTotal(in);
            // Each outcome must carry its value, which feeds the next step together with the total
            // text it produced.
            QVERIFY(out.value);
            in.total = out.total;
            in.computedTotal = ComputedValue { *out.value, out.total };
            shown << out.total;
        }
        QCOMPARE(shown, totals);
    }

    // A mass box shortened with Backspace no longer shows the computed
    // mass: its text is what is added.
    void aShortenedMassIsAddedAsShown()
    {
        const TotalInput in { u"0"_s, u"1"_s, u"0,15"_s, 3,
            ComputedValue { 0.157, u"0,157"_s }, std::nullopt };
        // The box text 0,15 differs from 0,157, the text the computed value was shown as. So the
        // box text is used and 1 × 0,15 is added.
        QCOMPARE(addToTotal(in).total, u"0,15"_s);
    }

    // What "+" adds, "-" takes away again.
    void plusThenMinusReturns()
    {
        // The fields left out take their defaults, so the mass text 0,333 is what counts: 2,5 + 7
        // × 0,333 = 4,831.
        TotalInput in { u"2,5"_s, u"7"_s, u"0,333"_s, 3 };
        in.total = addToTotal(in).total;
        QCOMPARE(in.total, u"4,831"_s);
        QCOMPARE(takeFromTotal(in).total, u"2,5"_s);
    }
};

LARBEN_TEST_MAIN(PartMassTest)
#include "test_part_mass.moc"
