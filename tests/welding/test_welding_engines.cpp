// The welding tables and computations, checked against worked examples and
// sums done by hand.
#include "common/number_text.h"
#include "tests/support/test_core.h"
#include "welding/electrode_catalogue.h"
#include "welding/electrode_consumption.h"
#include "welding/pipe_joints.h"
#include "welding/welding_terms.h"

#include <QSet>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Builds a ConsumptionInput in the window's field order: joint, thickness, position, weld kind,
// grade, length.
ConsumptionInput consumption(const QString& joint, const QString& thickness, const QString& position,
                             const QString& weld, const QString& grade, const QString& length)
{
    return { joint, thickness, position, weld, grade, length };
}

// The pipe window's inputs after it opens: У5, steel, horizontal, gas
// welding, no brand, D 20, S 2, S1 4, K1 2, b 0,5, g 1, one joint.
PipeWeldInput openingPipe()
{
    // Every field is text as the window holds it, decimals with a comma; rows copy this and change
    // one or two fields.
    PipeWeldInput in;
    in.joint = u"У5"_s;
    in.material = u"Сталь"_s;
    in.position = u"Горизонтальное"_s;
    in.process = u"газовая"_s;
    in.count = u"1"_s;
    in.diameter = u"20"_s;
    in.wall = u"2"_s;
    in.gap = u"0,5"_s;
    in.bulge = u"1"_s;
    in.flangeOrBevel = u"4"_s;
    in.angle = u"30"_s;
    in.innerLeg = u"2"_s;
    in.lowerBulge = u"0,5"_s;
    return in;
}

} // namespace

Q_DECLARE_METATYPE(ConsumptionInput)
Q_DECLARE_METATYPE(PipeWeldInput)

class WeldingEnginesTest : public QObject {
    Q_OBJECT
private slots:
    // Consumption table: each joint's thickness list has a value in its
    // column for every item and for nothing else.
    void consumptionColumnsHoldExactlyTheirLists()
    {
        // Every thickness any joint's list might hold; each is asked of each joint, so an extra
        // table value is caught as well as a missing one.
        const QStringList allThicknesses = { u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"8"_s, u"10"_s,
            u"12"_s, u"14"_s, u"16"_s, u"18"_s, u"20"_s, u"22"_s, u"24"_s, u"26"_s, u"28"_s, u"30"_s,
            u"35"_s, u"40"_s, u"45"_s, u"50"_s, u"55"_s, u"60"_s, u"65"_s, u"70"_s, u"80"_s, u"90"_s,
            u"100"_s, u"110"_s, u"120"_s };
        QSet<QString> columnsSeen;
        int values = 0;
        // 18 joints, the same count as the distinct sketches in the window test.
        QCOMPARE(weldJointNames().size(), 18);
        for (const QString& joint : weldJointNames()) {
            const QStringList list = jointThicknesses(joint);
            QVERIFY(!list.isEmpty());
            QString column;
            for (const QString& t : allThicknesses) {
                // has_value must match list membership both ways: no value off the list and none
                // missing on it.
                const std::optional<double> g = consumptionPerMetre(joint, t);
                QCOMPARE(g.has_value(), list.contains(t));
                // The signature joins thickness=value pairs, so two joints share a column only if
                // both their thicknesses and their values agree.
                if (g)
                    column += t + u'=' + QString::number(*g) + u' ';
            }
            // Only a joint whose column is new adds its list size, so 188 counts the values of the
            // 10 distinct columns once each.
            if (!columnsSeen.contains(column)) {
                columnsSeen.insert(column);
                values += static_cast<int>(list.size());
            }
        }
        QCOMPARE(columnsSeen.size(), 10);
        QCOMPARE(values, 188);
    }

    void consumptionLookupsAreExact_data()
    {
        QTest::addColumn<QString>("joint");
        QTest::addColumn<QString>("thickness");
        // Lookups match the text exactly: a Latin C, lower case, a trailing blank or 1,0 for 1 all
        // miss, and an empty thickness misses too.
        QTest::addRow("latin C is no joint") << u"C2"_s << u"1"_s;
        QTest::addRow("lower-case joint") << u"с2"_s << u"1"_s;
        QTest::addRow("blank after the joint") << u"С2 "_s << u"1"_s;
        QTest::addRow("thickness the column lacks") << u"С2"_s << u"5"_s;
        QTest::addRow("thickness with a fraction") << u"С2"_s << u"1,0"_s;
        QTest::addRow("empty thickness") << u"С8"_s << QString();
    }
    void consumptionLookupsAreExact()
    {
        QFETCH(QString, joint);
        QFETCH(QString, thickness);
        QVERIFY(!consumptionPerMetre(joint, thickness).has_value());
    }

    // The worked examples and some sums done by hand: G × L / 1000 / W × P × K / 1,7.
    void consumptionMasses_data()
    {
        QTest::addColumn<ConsumptionInput>("input");
        QTest::addColumn<QString>("mass");
        // The opening window's mass; the window test reads the same 0,06.
        QTest::addRow("opening values") << consumption(u"С2"_s, u"1"_s, u"Нижнее"_s, u"сплошной"_s, u"МР-3"_s,
            u"1000"_s) << u"0,06"_s;
        // 48,85 × 2,5 / 2 × 1,2 × 1,4 / 1,7 = 60,344…
        QTest::addRow("С25 overhead intermittent") << consumption(u"С25"_s, u"120"_s, u"Потолочное"_s,
            u"прерывистый"_s, u"УОНИ-13/45"_s, u"2500"_s) << u"60,3"_s;
        // 25,23 × 10 × 1,1 = 277,53
        QTest::addRow("С8 vertical above 100 kg") << consumption(u"С8"_s, u"60"_s, u"Вертикальное"_s,
            u"сплошной"_s, u"МР-3"_s, u"10000"_s) << u"278"_s;
        // A mass below half a gram rounds to 0, while an empty length gives no mass at all: zero
        // and empty differ.
        QTest::addRow("below half a gram") << consumption(u"С2"_s, u"4"_s, u"Нижнее"_s, u"сплошной"_s,
            u"МР-3"_s, u"1"_s) << u"0"_s;
        QTest::addRow("zero length") << consumption(u"С2"_s, u"4"_s, u"Нижнее"_s, u"сплошной"_s, u"МР-3"_s,
            u"0"_s) << u"0"_s;
        QTest::addRow("empty length") << consumption(u"С2"_s, u"4"_s, u"Нижнее"_s, u"сплошной"_s, u"МР-3"_s,
            QString()) << QString();
        // 0,5 × 200 = 100 exactly: one decimal band, still 100.
        QTest::addRow("exactly 100") << consumption(u"С25"_s, u"8"_s, u"Нижнее"_s, u"сплошной"_s, u"МР-3"_s,
            u"200000"_s) << u"100"_s;
        // 0,5 × 20 = 10; 0,5 × 2 = 1.
        QTest::addRow("exactly 10") << consumption(u"С25"_s, u"8"_s, u"Нижнее"_s, u"сплошной"_s, u"МР-3"_s,
            u"20000"_s) << u"10"_s;
        // Exactly 1 and, in the next row, 1,00055 kept to two decimals both show 1, so trailing
        // zeros are dropped.
        QTest::addRow("exactly 1") << consumption(u"С25"_s, u"8"_s, u"Нижнее"_s, u"сплошной"_s, u"МР-3"_s,
            u"2000"_s) << u"1"_s;
        // 0,5 × 2,0011 = 1,00055 -> two decimals
        QTest::addRow("just above 1") << consumption(u"С25"_s, u"8"_s, u"Нижнее"_s, u"сплошной"_s, u"МР-3"_s,
            u"2001,1"_s) << u"1"_s;
        // 12,94 × 0,9 × 1,05 × 1,5 / 1,7 = 10,790… -> one decimal
        QTest::addRow("inclined, grade 1,5") << consumption(u"С25"_s, u"60"_s, u"Наклонное"_s, u"сплошной"_s,
            u"АНО-1"_s, u"900"_s) << u"10,8"_s;
        // A cut or lower-cased position, weld or grade text names nothing and empties the mass; no
        // near match is taken.
        QTest::addRow("position text names none") << consumption(u"С2"_s, u"1"_s, u"Нижне"_s, u"сплошной"_s,
            u"МР-3"_s, u"1000"_s) << QString();
        QTest::addRow("weld text names none") << consumption(u"С2"_s, u"1"_s, u"Нижнее"_s, u"сплош"_s,
            u"МР-3"_s, u"1000"_s) << QString();
        QTest::addRow("grade text names none") << consumption(u"С2"_s, u"1"_s, u"Нижнее"_s, u"сплошной"_s,
            u"мр-3"_s, u"1000"_s) << QString();
        // С2's list stops at 4, so 8 mm lies in other columns only and the mass is empty.
        QTest::addRow("thickness of another column") << consumption(u"С2"_s, u"8"_s, u"Нижнее"_s, u"сплошной"_s,
            u"МР-3"_s, u"1000"_s) << QString();
        QTest::addRow("pasted length no number") << consumption(u"С2"_s, u"1"_s, u"Нижнее"_s, u"сплошной"_s,
            u"МР-3"_s, u"1a"_s) << QString();
        // A mass too large for plain decimals is refused rather than shown with an exponent.
        QTest::addRow("mass that needs an exponent") << consumption(u"С25"_s, u"120"_s, u"Нижнее"_s,
            u"сплошной"_s, u"МР-3"_s, u"99999999999999999999"_s) << QString();
    }
    void consumptionMasses()
    {
        QFETCH(ConsumptionInput, input);
        QFETCH(QString, mass);
        QCOMPARE(computeElectrodeConsumption(input).mass, mass);
    }

    // Joints that share a column give the same mass at every thickness.
    void jointsSharingAColumnGiveEqualMasses()
    {
        // The five groups cover 13 of the 18 joints; each is run at every thickness of its first
        // joint, overhead and intermittent, with ОЗС-6 over 7777 mm.
        const QList<QStringList> sharing = { { u"С2"_s, u"С5"_s }, { u"С8"_s, u"Т6"_s, u"У6"_s },
            { u"С17"_s, u"С19"_s, u"У9"_s }, { u"С15"_s, u"Т8"_s, u"У8"_s }, { u"Т7"_s, u"У7"_s } };
        for (const QStringList& joints : sharing) {
            for (const QString& t : jointThicknesses(joints.first())) {
                const QString first = computeElectrodeConsumption(consumption(joints.first(), t, u"Потолочное"_s,
                    u"прерывистый"_s, u"ОЗС-6"_s, u"7777"_s)).mass;
                // A non-empty first mass proves the thickness lies in the shared column, so the
                // equalities below compare real values.
                QVERIFY(!first.isEmpty());
                for (const QString& other : joints)
                    QCOMPARE(computeElectrodeConsumption(consumption(other, t, u"Потолочное"_s, u"прерывистый"_s,
                        u"ОЗС-6"_s, u"7777"_s)).mass, first);
            }
        }
    }

    // Each window keeps its own grade factors: the consumption window the
    // factor relative to its table, the pipe window the catalogue's.
    void gradeFactorsOfTheTwoWindows_data()
    {
        QTest::addColumn<QString>("grade");
        QTest::addColumn<double>("consumptionFactor");
        QTest::addColumn<double>("catalogueFactor");
        // Each row's two factors differ, so swapping the tables fails one of the two checks.
        QTest::addRow("АНО-4") << u"АНО-4"_s << 1.6 << 1.7;
        QTest::addRow("РБУ-5") << u"РБУ-5"_s << 1.7 << 1.5;
        QTest::addRow("УОНИ-13/45") << u"УОНИ-13/45"_s << 1.4 << 1.6;
        QTest::addRow("УОНИ-13/55") << u"УОНИ-13/55"_s << 1.4 << 1.7;
        QTest::addRow("УП-1/55") << u"УП-1/55"_s << 1.7 << 1.6;
    }
    void gradeFactorsOfTheTwoWindows()
    {
        QFETCH(QString, grade);
        QFETCH(double, consumptionFactor);
        QFETCH(double, catalogueFactor);
        // 0,86 kg/m (С17, 10 mm) over 1 km: 860 × factor / 1,7.
        const QString mass = computeElectrodeConsumption(consumption(u"С17"_s, u"10"_s, u"Нижнее"_s,
            u"сплошной"_s, grade, u"1000000"_s)).mass;
        // 860 kg is above 100 and shows whole, hence floor(x + 0,5): for АНО-4, 860 × 1,6 / 1,7 =
        // 809,4… gives 809, where the catalogue's 1,7 would give 860.
        QCOMPARE(mass, QString::number(std::floor(860 * consumptionFactor / 1.7 + 0.5)));
        QCOMPARE(electrodeFactor(grade), catalogueFactor);
    }

    void gradeTypes_data()
    {
        QTest::addColumn<QString>("grade");
        QTest::addColumn<QString>("type");
        QTest::addRow("МР-3") << u"МР-3"_s << u"Э46"_s;
        QTest::addRow("УОНИ-13/45") << u"УОНИ-13/45"_s << u"Э42А"_s;
        QTest::addRow("УОНИ-13/65") << u"УОНИ-13/65"_s << u"Э60"_s;
        // A cut grade text has no type and yields an empty string.
        QTest::addRow("no grade") << u"МР"_s << QString();
    }
    void gradeTypes()
    {
        QFETCH(QString, grade);
        QFETCH(QString, type);
        QCOMPARE(electrodeGradeType(grade), type);
        // The 21 grades match the grade list's count in the window test.
        QCOMPARE(electrodeGrades().size(), 21);
    }

    // The catalogue.
    void catalogueGroups_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("material");
        QTest::addColumn<int>("brands");
        // The brand counts here sum to 238, the entry total checked in catalogueAsAWhole.
        QTest::addRow("high-alloy") << u"Высоколегированная сталь"_s << u"Сталь"_s << 88;
        QTest::addRow("alloy") << u"Легированная сталь"_s << u"Сталь"_s << 28;
        QTest::addRow("hard-facing") << u"Наплавка стали с особыми свойствами"_s << u"Сталь"_s << 43;
        QTest::addRow("aluminium") << u"Сварка алюминия"_s << u"Алюминий"_s << 2;
        QTest::addRow("bronze") << u"Сварка бронзы"_s << u"Бронза"_s << 3;
        QTest::addRow("cast iron") << u"Сварка и наплавка чугуна"_s << u"Чугун"_s << 8;
        QTest::addRow("copper") << u"Сварка меди"_s << u"Медь"_s << 4;
        QTest::addRow("nickel") << u"Сварка никеля"_s << u"Никель"_s << 1;
        QTest::addRow("carbon") << u"Углеродистая и низколегированная сталь"_s << u"Сталь"_s << 61;
    }
    void catalogueGroups()
    {
        QFETCH(QString, group);
        QFETCH(QString, material);
        QFETCH(int, brands);
        const ElectrodeGroup* found = findElectrodeGroup(group);
        QVERIFY(found);
        QCOMPARE(found->material, material);
        QCOMPARE(found->brands.size(), brands);
        // A set of the same size shows no brand repeats within one group.
        QCOMPARE(QSet<QString>(found->brands.begin(), found->brands.end()).size(), brands);
        for (const QString& brand : found->brands)
            QVERIFY2(electrodeFactor(brand) > 0, qPrintable(brand));
        // The group's material must be one of pipeMaterials(), the materials the pipe window
        // offers.
        QVERIFY(pipeMaterials().contains(material));
    }

    void catalogueAsAWhole()
    {
        QCOMPARE(electrodeGroupNames().size(), 9);
        QSet<QString> inGroups;
        int entries = 0;
        for (const ElectrodeGroup& group : electrodeGroupTable()) {
            entries += static_cast<int>(group.brands.size());
            inGroups.unite(QSet<QString>(group.brands.begin(), group.brands.end()));
        }
        // 238 entries against 237 distinct brands: one brand sits in two groups, the one
        // brandFactors names in its row for that case.
        QCOMPARE(entries, 238);
        QCOMPARE(inGroups.size(), 237);
        // How many brands have each factor: every brand of a group has one.
        QMap<double, int> perFactor;
        // The per-factor counts below sum to 237, so each distinct brand is counted once under its
        // one factor.
        for (const QString& brand : inGroups)
            ++perFactor[electrodeFactor(brand)];
        const QMap<double, int> expected = { { 1.2, 1 }, { 1.3, 2 }, { 1.4, 22 }, { 1.5, 38 }, { 1.6, 61 },
            { 1.7, 77 }, { 1.8, 28 }, { 1.9, 3 }, { 2.0, 4 }, { 2.2, 1 } };
        QCOMPARE(perFactor, expected);
        // Group lookup is exact: lower case or an empty name finds no group.
        QVERIFY(!findElectrodeGroup(u"сварка меди"_s));
        QVERIFY(!findElectrodeGroup(QString()));
    }

    void brandFactors_data()
    {
        QTest::addColumn<QString>("brand");
        QTest::addColumn<double>("factor");
        QTest::addRow("largest") << u"ВСН-6"_s << 2.2;
        QTest::addRow("smallest") << u"ЦТ-50"_s << 1.2;
        QTest::addRow("the nickel brand") << u"ОЗЛ-32"_s << 1.7;
        // ОЗЛ-3 gets its own 1,6, so a lookup matching only the start of ОЗЛ-32 would fail here.
        QTest::addRow("ОЗЛ-3 is not the start of ОЗЛ-32") << u"ОЗЛ-3"_s << 1.6;
        QTest::addRow("in two groups") << u"УОНИ-13/НЖ"_s << 1.7;
        QTest::addRow("no hyphen") << u"ЭА395/9"_s << 1.6;
        QTest::addRow("lower-case letters") << u"У-340п/б"_s << 1.6;
        // Empty, padded, case-changed or cut texts all give 0.0, the no-brand value.
        QTest::addRow("empty") << QString() << 0.0;
        QTest::addRow("blank before") << u" ВСН-6"_s << 0.0;
        QTest::addRow("blank after") << u"ВСН-6 "_s << 0.0;
        QTest::addRow("other case") << u"у-340П/Б"_s << 0.0;
        QTest::addRow("start of a brand") << u"ОЗЛ"_s << 0.0;
    }
    void brandFactors()
    {
        QFETCH(QString, brand);
        QFETCH(double, factor);
        QCOMPARE(electrodeFactor(brand), factor);
    }

    // Standard joint dimensions at the bounds of their bands.
    void pipeConditionBands_data()
    {
        QTest::addColumn<QString>("joint");
        QTest::addColumn<QString>("wall");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("flange");
        QTest::addColumn<QString>("flangeOrBevel");
        QTest::addColumn<QString>("innerLeg");
        QTest::addColumn<QString>("gap");
        QTest::addColumn<QString>("bulge");
        // The opening row's result, S1 4, K1 2, b 0,5 and g 1, is what the window shows when it
        // opens.
        QTest::addRow("opening У5") << u"У5"_s << u"2"_s << u"20"_s << u"0"_s << u"4"_s << u"2"_s << u"0,5"_s
                                    << u"1"_s;
        QTest::addRow("У5 D 45") << u"У5"_s << u"3"_s << u"45"_s << u"0"_s << u"6"_s << u"3"_s << u"0,5"_s
                                 << u"1"_s;
        // A typed flange of −1 is not kept, so S1 is written as 2 S = 12.
        QTest::addRow("У5 D 45,5 S 6") << u"У5"_s << u"6"_s << u"48,3"_s << u"-1"_s << u"12"_s << u"3"_s
                                       << u"1"_s << u"1,5"_s;
        QTest::addRow("У5 D 194 S 10") << u"У5"_s << u"10"_s << u"194"_s << u"0"_s << u"20"_s << u"3"_s
                                       << u"1"_s << u"2"_s;
        // A typed positive 2,5 is kept as S1 even with wall 11.
        QTest::addRow("У5 D 203 S 11, S1 kept") << u"У5"_s << u"11"_s << u"203"_s << u"2,5"_s << u"2,5"_s
                                                << u"3"_s << u"1,5"_s << u"3"_s;
        // In these rows the written bevel follows D as well as S: with S 4, D 159 gives 4 and D
        // 194 gives 5; with S 5, D 219, 245, 325 and 351 give 6, 7, 8 and 9.
        QTest::addRow("У7 D 25") << u"У7"_s << u"2"_s << u"25"_s << u"0"_s << u"2"_s << u"2"_s << u"0,5"_s
                                 << u"1"_s;
        QTest::addRow("У7 D 57") << u"У7"_s << u"3"_s << u"57"_s << u"0"_s << u"3"_s << u"3"_s << u"0,5"_s
                                 << u"1"_s;
        QTest::addRow("У8 D 60") << u"У8"_s << u"4"_s << u"60"_s << u"0"_s << u"4"_s << u"3"_s << u"1"_s
                                 << u"1,5"_s;
        QTest::addRow("У8 D 159") << u"У8"_s << u"4"_s << u"159"_s << u"0"_s << u"4"_s << u"3"_s << u"1"_s
                                  << u"1,5"_s;
        QTest::addRow("У8 D 194") << u"У8"_s << u"4"_s << u"194"_s << u"0"_s << u"5"_s << u"3"_s << u"1"_s
                                  << u"1,5"_s;
        QTest::addRow("У7 D 219") << u"У7"_s << u"5"_s << u"219"_s << u"0"_s << u"6"_s << u"3"_s << u"1,5"_s
                                  << u"1,5"_s;
        QTest::addRow("У7 D 245") << u"У7"_s << u"5"_s << u"245"_s << u"0"_s << u"7"_s << u"3"_s << u"1,5"_s
                                  << u"2"_s;
        QTest::addRow("У7 D 325") << u"У7"_s << u"5"_s << u"325"_s << u"0"_s << u"8"_s << u"3"_s << u"1,5"_s
                                  << u"2"_s;
        QTest::addRow("У8 D 351") << u"У8"_s << u"5"_s << u"351"_s << u"0"_s << u"9"_s << u"3"_s << u"1,5"_s
                                  << u"3"_s;
    }
    void pipeConditionBands()
    {
        QFETCH(QString, joint);
        QFETCH(QString, wall);
        QFETCH(QString, diameter);
        QFETCH(QString, flange);
        QFETCH(QString, flangeOrBevel);
        QFETCH(QString, innerLeg);
        QFETCH(QString, gap);
        QFETCH(QString, bulge);
        // The last argument marks the flange text as typed; every row here passes true.
        const std::optional<PipeConditions> c = pipeConditions(joint, wall, diameter, flange, true);
        QVERIFY(c);
        QCOMPARE(c->flangeOrBevel, flangeOrBevel);
        QCOMPARE(c->innerLeg, innerLeg);
        QCOMPARE(c->gap, gap);
        QCOMPARE(c->bulge, bulge);
    }

    void pipeConditionsNeedNumbers_data()
    {
        QTest::addColumn<QString>("joint");
        QTest::addColumn<QString>("wall");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("flange");
        // Empty texts, a point decimal, a flange that is no number or a cut joint all yield no
        // conditions.
        QTest::addRow("empty wall") << u"У7"_s << QString() << u"20"_s << u"0"_s;
        QTest::addRow("wall with a point") << u"У7"_s << u"2.5"_s << u"20"_s << u"0"_s;
        QTest::addRow("empty diameter") << u"У8"_s << u"2"_s << QString() << u"0"_s;
        QTest::addRow("flange no number") << u"У5"_s << u"2"_s << u"20"_s << u"x"_s;
        QTest::addRow("no joint") << u"У"_s << u"2"_s << u"20"_s << u"0"_s;
    }
    void pipeConditionsNeedNumbers()
    {
        QFETCH(QString, joint);
        QFETCH(QString, wall);
        QFETCH(QString, diameter);
        QFETCH(QString, flange);
        QVERIFY(!pipeConditions(joint, wall, diameter, flange, true));
    }

    // An S1 the window wrote follows the wall (and the bevel of another
    // joint becomes 2 S); one the user typed stays while it is positive.
    void pipeFlangeByWhoWroteIt_data()
    {
        QTest::addColumn<QString>("wall");
        QTest::addColumn<QString>("flange");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("kept");
        // Not typed: the written 4 for wall 2 becomes 2 × 6 = 12 for wall 6.
        QTest::addRow("written for wall 2, wall 6") << u"6"_s << u"4"_s << false << u"12"_s << false;
        // A written 2 left by another joint becomes 2 S = 4 for wall 2 on У5.
        QTest::addRow("bevel of У7, back to У5") << u"2"_s << u"2"_s << false << u"4"_s << false;
        QTest::addRow("typed 4, wall 6") << u"6"_s << u"4"_s << true << u"4"_s << true;
        QTest::addRow("typed 2,5, wall 11") << u"11"_s << u"2,5"_s << true << u"2,5"_s << true;
        // Typed 0 or −3 is not kept: only a positive typed S1 survives, and 12 is written instead.
        QTest::addRow("typed 0, wall 6") << u"6"_s << u"0"_s << true << u"12"_s << false;
        QTest::addRow("typed -3, wall 6") << u"6"_s << u"-3"_s << true << u"12"_s << false;
    }
    void pipeFlangeByWhoWroteIt()
    {
        QFETCH(QString, wall);
        QFETCH(QString, flange);
        QFETCH(bool, typed);
        QFETCH(QString, written);
        QFETCH(bool, kept);
        const std::optional<PipeConditions> c = pipeConditions(u"У5"_s, wall, u"20"_s, flange, typed);
        QVERIFY(c);
        // flangeKept tells the caller whether the S1 text stays as typed.
        QCOMPARE(c->flangeKept, kept);
        QCOMPARE(c->flangeOrBevel, written);
    }

    // V = π [b(S1 − K1)(D + b) + (K²/2 + 1,05 K g)(D + K) + (K1²/2 + 1,05 K1 g)(D − K1)], K = S + 1.
    void pipeVolumeOfTheOpeningJoint()
    {
        // Arguments in order: joint, D, S, b, g, S1, angle, K1 and lower bulge, here the opening
        // window's values.
        const double volume = pipeWeldVolume(u"У5"_s, 20, 2, 0.5, 1, 4, 30, 2, 0.5);
        // The opening volume, 849,0154 mm³ within 1e-4, is the one the nickel mass row multiplies.
        QVERIFY(std::abs(volume - 849.0154) < 1e-4);
        // D 22, S 11: S1 4 kept, K1 3, b 0,5, g 3 -> about 12596 mm³.
        QCOMPARE(std::round(pipeWeldVolume(u"У5"_s, 22, 11, 0.5, 3, 4, 30, 3, 0.5)), 12596.0);
        // A bevel angle of 0 leaves the bevel terms out: π (41 + 90,2 + 54,84375)
        // = 584,4736782463 mm³, computed apart.
        const double flat = pipeWeldVolume(u"У8"_s, 20, 2, 0.5, 1, 2, 0, 2, 0.5);
        QVERIFY(std::abs(flat - 584.4736782463) < 1e-9);
    }

    void pipeMasses_data()
    {
        QTest::addColumn<PipeWeldInput>("input");
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("leg");
        QTest::addColumn<QString>("electrodes");
        QTest::addColumn<QString>("wire");
        // in is reset with openingPipe() before each group of rows, so earlier edits do not carry
        // over.
        PipeWeldInput in = openingPipe();
        // The opening inputs give what the window shows after Считать: leg 3 = S + 1.
        QTest::addRow("opening") << in << int(PipeWeldFailure::None) << u"3"_s << u"0,012"_s << u"0,008"_s;
        in.count = u"3"_s;
        // 0,037 rather than 3 × 0,012 = 0,036: the count scales the unrounded mass.
        QTest::addRow("three joints") << in << int(PipeWeldFailure::None) << u"3"_s << u"0,037"_s << u"0,025"_s;
        in.count = u"1"_s;
        in.brand = u"ВСН-6"_s;
        // The brand's 2,2, the largest factor, raises only the electrodes; the wire ignores the
        // brand.
        QTest::addRow("brand ВСН-6") << in << int(PipeWeldFailure::None) << u"3"_s << u"0,016"_s << u"0,008"_s;
        in.brand = u"ВСН"_s;
        // A brand text naming none is an input error, yet the leg, which does not use the brand,
        // still shows 3.
        QTest::addRow("brand text names none") << in << int(PipeWeldFailure::InputError) << u"3"_s << QString()
                                               << QString();
        in = openingPipe();
        in.joint = u"У7"_s;
        in.angle = u"55"_s;
        // У7 reads S1 as a bevel; 2 is the written bevel for S 2 in pipeConditionBands.
        in.flangeOrBevel = u"2"_s;
        QTest::addRow("У7") << in << int(PipeWeldFailure::None) << u"3"_s << u"0,018"_s << u"0,012"_s;
        in.joint = u"У8"_s;
        in.angle = u"30"_s;
        // For У8 the leg box holds the weld width e, 6,5.
        QTest::addRow("У8") << in << int(PipeWeldFailure::None) << u"6,5"_s << u"0,009"_s << u"0,006"_s;
        in = openingPipe();
        in.wall = u"11"_s;
        in.innerLeg = u"3"_s;
        in.bulge = u"3"_s;
        // D 20 is below 2 × 11, and every output is empty, leg included.
        QTest::addRow("wall 11 in D 20") << in << int(PipeWeldFailure::WallTooThick) << QString() << QString()
                                         << QString();
        in.diameter = u"22"_s;
        // D 22 equals 2 S and is accepted, so the bound is inclusive; the volume test puts V near
        // 12596 mm³.
        QTest::addRow("wall 11 in D 22") << in << int(PipeWeldFailure::None) << u"12"_s << u"0,185"_s
                                         << u"0,125"_s;
        in = openingPipe();
        in.material = u"Никель"_s;
        // 849,0155 × 8,9 × 1,7 × 1,1 / 10^6 = 0,014130 ; wire × 1,15 / 1,7
        QTest::addRow("nickel") << in << int(PipeWeldFailure::None) << u"3"_s << u"0,014"_s << u"0,01"_s;
        // A cut material is UnknownEntry, not an input error, and the leg still shows.
        in.material = u"Никел"_s;
        QTest::addRow("material names none") << in << int(PipeWeldFailure::UnknownEntry) << u"3"_s << QString()
                                             << QString();
        in = openingPipe();
        in.position = u"Горизонт"_s;
        QTest::addRow("position names none") << in << int(PipeWeldFailure::UnknownEntry) << u"3"_s << QString()
                                             << QString();
        in = openingPipe();
        // An emptied process text is treated like one that names none.
        in.process = QString();
        QTest::addRow("process emptied") << in << int(PipeWeldFailure::UnknownEntry) << u"3"_s << QString()
                                         << QString();
        in = openingPipe();
        in.gap = u"0.5"_s;
        // The leg is empty too: a bad size stops the whole computation, unlike a bad list text.
        QTest::addRow("gap with a point") << in << int(PipeWeldFailure::InputError) << QString() << QString()
                                          << QString();
        in = openingPipe();
        in.joint = u"У"_s;
        // With no joint nothing is computed, leg included.
        QTest::addRow("joint shortened") << in << int(PipeWeldFailure::UnknownJoint) << QString() << QString()
                                         << QString();
        // A bevel angle lies strictly between 0° and 90°; У5 reads none.
        const QString refused[] = { u"91"_s, u"90"_s, u"0"_s, u"-30"_s };
        // Two joints by four angles make eight rows named like У7 bevel angle 91; 0 and −30 fail
        // as well as 90 and 91.
        for (const QString& joint : { u"У7"_s, u"У8"_s }) {
            for (const QString& angle : refused) {
                in = openingPipe();
                in.joint = joint;
                in.flangeOrBevel = u"2"_s;
                in.angle = angle;
                QTest::addRow("%s bevel angle %s", qPrintable(joint), qPrintable(angle))
                    << in << int(PipeWeldFailure::InputError) << QString() << QString() << QString();
            }
        }
        in = openingPipe();
        in.angle = u"91"_s;
        // У5 ignores the angle field, so even 91 computes the opening masses.
        QTest::addRow("У5 reads no angle") << in << int(PipeWeldFailure::None) << u"3"_s << u"0,012"_s
                                           << u"0,008"_s;
        // 89° is still a bevel: V = 12702 mm³ by hand.
        in = openingPipe();
        in.joint = u"У7"_s;
        in.flangeOrBevel = u"2"_s;
        in.angle = u"89"_s;
        // The angle just inside the bound is accepted, giving 0,186 and 0,126.
        QTest::addRow("У7 bevel angle 89") << in << int(PipeWeldFailure::None) << u"3"_s << u"0,186"_s << u"0,126"_s;
        // No size measures below zero, pasted as it may be.
        const struct {
            const char* name;
            // A pointer to a PipeWeldInput member, so one loop can set whichever field a row
            // names.
            QString PipeWeldInput::*field;
            QString joint;
        } negatives[] = {
            { "negative bulge", &PipeWeldInput::bulge, u"У5"_s },
            { "negative gap", &PipeWeldInput::gap, u"У5"_s },
            { "negative diameter", &PipeWeldInput::diameter, u"У5"_s },
            { "negative flange", &PipeWeldInput::flangeOrBevel, u"У5"_s },
            { "negative bevel", &PipeWeldInput::flangeOrBevel, u"У7"_s },
            { "negative inner leg", &PipeWeldInput::innerLeg, u"У7"_s },
            { "negative lower bulge", &PipeWeldInput::lowerBulge, u"У8"_s },
        };
        for (const auto& row : negatives) {
            in = openingPipe();
            in.joint = row.joint;
            // The gap gets −100 and every other field −50, the same texts the window test pastes.
            in.*row.field = row.field == &PipeWeldInput::gap ? u"-100"_s : u"-50"_s;
            QTest::addRow("%s", row.name) << in << int(PipeWeldFailure::InputError) << QString() << QString()
                                          << QString();
        }
        in = openingPipe();
        // A count this large would need an exponent in the mass; the leg, which does not use the
        // count, still shows 3.
        in.count = u"999999999999999999999"_s;
        QTest::addRow("mass that needs an exponent") << in << int(PipeWeldFailure::InputError) << u"3"_s
                                                     << QString() << QString();
    }
    void pipeMasses()
    {
        QFETCH(PipeWeldInput, input);
        QFETCH(int, failure);
        QFETCH(QString, leg);
        QFETCH(QString, electrodes);
        QFETCH(QString, wire);
        // failure is compared as int, the form its data column stores it in.
        const PipeWeldOutcome out = computePipeWeld(input);
        QCOMPARE(int(out.failure), failure);
        QCOMPARE(out.leg, leg);
        QCOMPARE(out.electrodes, electrodes);
        QCOMPARE(out.wire, wire);
    }

    // The glossary: 36 terms, thirteen sketches each with one term.
    void termsAndSketches()
    {
        // 36 terms with 13 sketches each used once leaves 23 terms with sketch 0, the value for
        // none.
        QCOMPARE(weldingTerms().size(), 36);
        QMap<int, int> termsPerSketch;
        for (const WeldingTerm& term : weldingTerms()) {
            QVERIFY(term.definition.startsWith(u' '));
            // Zero means no sketch and is left out of the count.
            if (term.sketch)
                ++termsPerSketch[term.sketch];
        }
        QCOMPARE(termsPerSketch.size(), 13);
        // Sketches run 1 to 13 with no gaps, each drawn for exactly one term.
        for (int sketch = 1; sketch <= 13; ++sketch)
            QCOMPARE(termsPerSketch.value(sketch), 1);
        QCOMPARE(findWeldingTerm(u"Стыковое соединение"_s)->sketch, 1);
        QCOMPARE(findWeldingTerm(u"Сварной узел"_s)->sketch, 0);
        // Term lookup is case-sensitive.
        QVERIFY(!findWeldingTerm(u"стыковое соединение"_s));
    }
};

LARBEN_TEST_MAIN(WeldingEnginesTest)
#include "test_welding_engines.moc"
