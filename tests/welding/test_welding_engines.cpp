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

namespace {

ConsumptionInput consumption(const QString& joint, const QString& thickness, const QString& position,
                             const QString& weld, const QString& grade, const QString& length)
{
    return { joint, thickness, position, weld, grade, length };
}

// The pipe window's inputs after it opens: У5, steel, horizontal, gas
// welding, no brand, D 20, S 2, S1 4, K1 2, b 0,5, g 1, one joint.
PipeWeldInput openingPipe()
{
    PipeWeldInput in;
    in.joint = u"У5"_qs;
    in.material = u"Сталь"_qs;
    in.position = u"Горизонтальное"_qs;
    in.process = u"газовая"_qs;
    in.count = u"1"_qs;
    in.diameter = u"20"_qs;
    in.wall = u"2"_qs;
    in.gap = u"0,5"_qs;
    in.bulge = u"1"_qs;
    in.flangeOrBevel = u"4"_qs;
    in.angle = u"30"_qs;
    in.innerLeg = u"2"_qs;
    in.lowerBulge = u"0,5"_qs;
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
        const QStringList allThicknesses = { u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs, u"5"_qs, u"6"_qs, u"8"_qs, u"10"_qs,
            u"12"_qs, u"14"_qs, u"16"_qs, u"18"_qs, u"20"_qs, u"22"_qs, u"24"_qs, u"26"_qs, u"28"_qs, u"30"_qs,
            u"35"_qs, u"40"_qs, u"45"_qs, u"50"_qs, u"55"_qs, u"60"_qs, u"65"_qs, u"70"_qs, u"80"_qs, u"90"_qs,
            u"100"_qs, u"110"_qs, u"120"_qs };
        QSet<QString> columnsSeen;
        int values = 0;
        QCOMPARE(weldJointNames().size(), 18);
        for (const QString& joint : weldJointNames()) {
            const QStringList list = jointThicknesses(joint);
            QVERIFY(!list.isEmpty());
            QString column;
            for (const QString& t : allThicknesses) {
                const std::optional<double> g = consumptionPerMetre(joint, t);
                QCOMPARE(g.has_value(), list.contains(t));
                if (g)
                    column += t + u'=' + QString::number(*g) + u' ';
            }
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
        QTest::addRow("latin C is no joint") << u"C2"_qs << u"1"_qs;
        QTest::addRow("lower-case joint") << u"с2"_qs << u"1"_qs;
        QTest::addRow("blank after the joint") << u"С2 "_qs << u"1"_qs;
        QTest::addRow("thickness the column lacks") << u"С2"_qs << u"5"_qs;
        QTest::addRow("thickness with a fraction") << u"С2"_qs << u"1,0"_qs;
        QTest::addRow("empty thickness") << u"С8"_qs << QString();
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
        QTest::addRow("opening values") << consumption(u"С2"_qs, u"1"_qs, u"Нижнее"_qs, u"сплошной"_qs, u"МР-3"_qs,
            u"1000"_qs) << u"0,06"_qs;
        // 48,85 × 2,5 / 2 × 1,2 × 1,4 / 1,7 = 60,344…
        QTest::addRow("С25 overhead intermittent") << consumption(u"С25"_qs, u"120"_qs, u"Потолочное"_qs,
            u"прерывистый"_qs, u"УОНИ-13/45"_qs, u"2500"_qs) << u"60,3"_qs;
        // 25,23 × 10 × 1,1 = 277,53
        QTest::addRow("С8 vertical above 100 kg") << consumption(u"С8"_qs, u"60"_qs, u"Вертикальное"_qs,
            u"сплошной"_qs, u"МР-3"_qs, u"10000"_qs) << u"278"_qs;
        QTest::addRow("below half a gram") << consumption(u"С2"_qs, u"4"_qs, u"Нижнее"_qs, u"сплошной"_qs,
            u"МР-3"_qs, u"1"_qs) << u"0"_qs;
        QTest::addRow("zero length") << consumption(u"С2"_qs, u"4"_qs, u"Нижнее"_qs, u"сплошной"_qs, u"МР-3"_qs,
            u"0"_qs) << u"0"_qs;
        QTest::addRow("empty length") << consumption(u"С2"_qs, u"4"_qs, u"Нижнее"_qs, u"сплошной"_qs, u"МР-3"_qs,
            QString()) << QString();
        // 0,5 × 200 = 100 exactly: one decimal band, still 100.
        QTest::addRow("exactly 100") << consumption(u"С25"_qs, u"8"_qs, u"Нижнее"_qs, u"сплошной"_qs, u"МР-3"_qs,
            u"200000"_qs) << u"100"_qs;
        // 0,5 × 20 = 10; 0,5 × 2 = 1.
        QTest::addRow("exactly 10") << consumption(u"С25"_qs, u"8"_qs, u"Нижнее"_qs, u"сплошной"_qs, u"МР-3"_qs,
            u"20000"_qs) << u"10"_qs;
        QTest::addRow("exactly 1") << consumption(u"С25"_qs, u"8"_qs, u"Нижнее"_qs, u"сплошной"_qs, u"МР-3"_qs,
            u"2000"_qs) << u"1"_qs;
        // 0,5 × 2,0011 = 1,00055 -> two decimals
        QTest::addRow("just above 1") << consumption(u"С25"_qs, u"8"_qs, u"Нижнее"_qs, u"сплошной"_qs, u"МР-3"_qs,
            u"2001,1"_qs) << u"1"_qs;
        // 12,94 × 0,9 × 1,05 × 1,5 / 1,7 = 10,790… -> one decimal
        QTest::addRow("inclined, grade 1,5") << consumption(u"С25"_qs, u"60"_qs, u"Наклонное"_qs, u"сплошной"_qs,
            u"АНО-1"_qs, u"900"_qs) << u"10,8"_qs;
        QTest::addRow("position text names none") << consumption(u"С2"_qs, u"1"_qs, u"Нижне"_qs, u"сплошной"_qs,
            u"МР-3"_qs, u"1000"_qs) << QString();
        QTest::addRow("weld text names none") << consumption(u"С2"_qs, u"1"_qs, u"Нижнее"_qs, u"сплош"_qs,
            u"МР-3"_qs, u"1000"_qs) << QString();
        QTest::addRow("grade text names none") << consumption(u"С2"_qs, u"1"_qs, u"Нижнее"_qs, u"сплошной"_qs,
            u"мр-3"_qs, u"1000"_qs) << QString();
        QTest::addRow("thickness of another column") << consumption(u"С2"_qs, u"8"_qs, u"Нижнее"_qs, u"сплошной"_qs,
            u"МР-3"_qs, u"1000"_qs) << QString();
        QTest::addRow("pasted length no number") << consumption(u"С2"_qs, u"1"_qs, u"Нижнее"_qs, u"сплошной"_qs,
            u"МР-3"_qs, u"1a"_qs) << QString();
        QTest::addRow("mass that needs an exponent") << consumption(u"С25"_qs, u"120"_qs, u"Нижнее"_qs,
            u"сплошной"_qs, u"МР-3"_qs, u"99999999999999999999"_qs) << QString();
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
        const QList<QStringList> sharing = { { u"С2"_qs, u"С5"_qs }, { u"С8"_qs, u"Т6"_qs, u"У6"_qs },
            { u"С17"_qs, u"С19"_qs, u"У9"_qs }, { u"С15"_qs, u"Т8"_qs, u"У8"_qs }, { u"Т7"_qs, u"У7"_qs } };
        for (const QStringList& joints : sharing) {
            for (const QString& t : jointThicknesses(joints.first())) {
                const QString first = computeElectrodeConsumption(consumption(joints.first(), t, u"Потолочное"_qs,
                    u"прерывистый"_qs, u"ОЗС-6"_qs, u"7777"_qs)).mass;
                QVERIFY(!first.isEmpty());
                for (const QString& other : joints)
                    QCOMPARE(computeElectrodeConsumption(consumption(other, t, u"Потолочное"_qs, u"прерывистый"_qs,
                        u"ОЗС-6"_qs, u"7777"_qs)).mass, first);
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
        QTest::addRow("АНО-4") << u"АНО-4"_qs << 1.6 << 1.7;
        QTest::addRow("РБУ-5") << u"РБУ-5"_qs << 1.7 << 1.5;
        QTest::addRow("УОНИ-13/45") << u"УОНИ-13/45"_qs << 1.4 << 1.6;
        QTest::addRow("УОНИ-13/55") << u"УОНИ-13/55"_qs << 1.4 << 1.7;
        QTest::addRow("УП-1/55") << u"УП-1/55"_qs << 1.7 << 1.6;
    }
    void gradeFactorsOfTheTwoWindows()
    {
        QFETCH(QString, grade);
        QFETCH(double, consumptionFactor);
        QFETCH(double, catalogueFactor);
        // 0,86 kg/m (С17, 10 mm) over 1 km: 860 × factor / 1,7.
        const QString mass = computeElectrodeConsumption(consumption(u"С17"_qs, u"10"_qs, u"Нижнее"_qs,
            u"сплошной"_qs, grade, u"1000000"_qs)).mass;
        QCOMPARE(mass, QString::number(std::floor(860 * consumptionFactor / 1.7 + 0.5)));
        QCOMPARE(ElectrodeFactor(grade), catalogueFactor);
    }

    void gradeTypes_data()
    {
        QTest::addColumn<QString>("grade");
        QTest::addColumn<QString>("type");
        QTest::addRow("МР-3") << u"МР-3"_qs << u"Э46"_qs;
        QTest::addRow("УОНИ-13/45") << u"УОНИ-13/45"_qs << u"Э42А"_qs;
        QTest::addRow("УОНИ-13/65") << u"УОНИ-13/65"_qs << u"Э60"_qs;
        QTest::addRow("no grade") << u"МР"_qs << QString();
    }
    void gradeTypes()
    {
        QFETCH(QString, grade);
        QFETCH(QString, type);
        QCOMPARE(electrodeGradeType(grade), type);
        QCOMPARE(electrodeGrades().size(), 21);
    }

    // The catalogue.
    void catalogueGroups_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("material");
        QTest::addColumn<int>("brands");
        QTest::addRow("high-alloy") << u"Высоколегированная сталь"_qs << u"Сталь"_qs << 88;
        QTest::addRow("alloy") << u"Легированная сталь"_qs << u"Сталь"_qs << 28;
        QTest::addRow("hard-facing") << u"Наплавка стали с особыми свойствами"_qs << u"Сталь"_qs << 43;
        QTest::addRow("aluminium") << u"Сварка алюминия"_qs << u"Алюминий"_qs << 2;
        QTest::addRow("bronze") << u"Сварка бронзы"_qs << u"Бронза"_qs << 3;
        QTest::addRow("cast iron") << u"Сварка и наплавка чугуна"_qs << u"Чугун"_qs << 8;
        QTest::addRow("copper") << u"Сварка меди"_qs << u"Медь"_qs << 4;
        QTest::addRow("nickel") << u"Сварка никеля"_qs << u"Никель"_qs << 1;
        QTest::addRow("carbon") << u"Углеродистая и низколегированная сталь"_qs << u"Сталь"_qs << 61;
    }
    void catalogueGroups()
    {
        QFETCH(QString, group);
        QFETCH(QString, material);
        QFETCH(int, brands);
        const ElectrodeGroup* found = ElectrodeGroups(group);
        QVERIFY(found);
        QCOMPARE(found->material, material);
        QCOMPARE(found->brands.size(), brands);
        QCOMPARE(QSet<QString>(found->brands.begin(), found->brands.end()).size(), brands);
        for (const QString& brand : found->brands)
            QVERIFY2(ElectrodeFactor(brand) > 0, qPrintable(brand));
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
        QCOMPARE(entries, 238);
        const QStringList brands = electrodeBrands();
        QCOMPARE(brands.size(), 237);
        QCOMPARE(QSet<QString>(brands.begin(), brands.end()), inGroups);
        // How many brands have each factor.
        QMap<double, int> perFactor;
        for (const QString& brand : brands)
            ++perFactor[ElectrodeFactor(brand)];
        const QMap<double, int> expected = { { 1.2, 1 }, { 1.3, 2 }, { 1.4, 22 }, { 1.5, 38 }, { 1.6, 61 },
            { 1.7, 77 }, { 1.8, 28 }, { 1.9, 3 }, { 2.0, 4 }, { 2.2, 1 } };
        QCOMPARE(perFactor, expected);
        QVERIFY(!ElectrodeGroups(u"сварка меди"_qs));
        QVERIFY(!ElectrodeGroups(QString()));
    }

    void brandFactors_data()
    {
        QTest::addColumn<QString>("brand");
        QTest::addColumn<double>("factor");
        QTest::addRow("largest") << u"ВСН-6"_qs << 2.2;
        QTest::addRow("smallest") << u"ЦТ-50"_qs << 1.2;
        QTest::addRow("the nickel brand") << u"ОЗЛ-32"_qs << 1.7;
        QTest::addRow("ОЗЛ-3 is not the start of ОЗЛ-32") << u"ОЗЛ-3"_qs << 1.6;
        QTest::addRow("in two groups") << u"УОНИ-13/НЖ"_qs << 1.7;
        QTest::addRow("no hyphen") << u"ЭА395/9"_qs << 1.6;
        QTest::addRow("lower-case letters") << u"У-340п/б"_qs << 1.6;
        QTest::addRow("empty") << QString() << 0.0;
        QTest::addRow("blank before") << u" ВСН-6"_qs << 0.0;
        QTest::addRow("blank after") << u"ВСН-6 "_qs << 0.0;
        QTest::addRow("other case") << u"у-340П/Б"_qs << 0.0;
        QTest::addRow("start of a brand") << u"ОЗЛ"_qs << 0.0;
    }
    void brandFactors()
    {
        QFETCH(QString, brand);
        QFETCH(double, factor);
        QCOMPARE(ElectrodeFactor(brand), factor);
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
        QTest::addRow("opening У5") << u"У5"_qs << u"2"_qs << u"20"_qs << u"0"_qs << u"4"_qs << u"2"_qs << u"0,5"_qs
                                    << u"1"_qs;
        QTest::addRow("У5 D 45") << u"У5"_qs << u"3"_qs << u"45"_qs << u"0"_qs << u"6"_qs << u"3"_qs << u"0,5"_qs
                                 << u"1"_qs;
        QTest::addRow("У5 D 45,5 S 6") << u"У5"_qs << u"6"_qs << u"48,3"_qs << u"-1"_qs << u"12"_qs << u"3"_qs
                                       << u"1"_qs << u"1,5"_qs;
        QTest::addRow("У5 D 194 S 10") << u"У5"_qs << u"10"_qs << u"194"_qs << u"0"_qs << u"20"_qs << u"3"_qs
                                       << u"1"_qs << u"2"_qs;
        QTest::addRow("У5 D 203 S 11, S1 kept") << u"У5"_qs << u"11"_qs << u"203"_qs << u"2,5"_qs << u"2,5"_qs
                                                << u"3"_qs << u"1,5"_qs << u"3"_qs;
        QTest::addRow("У7 D 25") << u"У7"_qs << u"2"_qs << u"25"_qs << u"0"_qs << u"2"_qs << u"2"_qs << u"0,5"_qs
                                 << u"1"_qs;
        QTest::addRow("У7 D 57") << u"У7"_qs << u"3"_qs << u"57"_qs << u"0"_qs << u"3"_qs << u"3"_qs << u"0,5"_qs
                                 << u"1"_qs;
        QTest::addRow("У8 D 60") << u"У8"_qs << u"4"_qs << u"60"_qs << u"0"_qs << u"4"_qs << u"3"_qs << u"1"_qs
                                 << u"1,5"_qs;
        QTest::addRow("У8 D 159") << u"У8"_qs << u"4"_qs << u"159"_qs << u"0"_qs << u"4"_qs << u"3"_qs << u"1"_qs
                                  << u"1,5"_qs;
        QTest::addRow("У8 D 194") << u"У8"_qs << u"4"_qs << u"194"_qs << u"0"_qs << u"5"_qs << u"3"_qs << u"1"_qs
                                  << u"1,5"_qs;
        QTest::addRow("У7 D 219") << u"У7"_qs << u"5"_qs << u"219"_qs << u"0"_qs << u"6"_qs << u"3"_qs << u"1,5"_qs
                                  << u"1,5"_qs;
        QTest::addRow("У7 D 245") << u"У7"_qs << u"5"_qs << u"245"_qs << u"0"_qs << u"7"_qs << u"3"_qs << u"1,5"_qs
                                  << u"2"_qs;
        QTest::addRow("У7 D 325") << u"У7"_qs << u"5"_qs << u"325"_qs << u"0"_qs << u"8"_qs << u"3"_qs << u"1,5"_qs
                                  << u"2"_qs;
        QTest::addRow("У8 D 351") << u"У8"_qs << u"5"_qs << u"351"_qs << u"0"_qs << u"9"_qs << u"3"_qs << u"1,5"_qs
                                  << u"3"_qs;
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
        QTest::addRow("empty wall") << u"У7"_qs << QString() << u"20"_qs << u"0"_qs;
        QTest::addRow("wall with a point") << u"У7"_qs << u"2.5"_qs << u"20"_qs << u"0"_qs;
        QTest::addRow("empty diameter") << u"У8"_qs << u"2"_qs << QString() << u"0"_qs;
        QTest::addRow("flange no number") << u"У5"_qs << u"2"_qs << u"20"_qs << u"x"_qs;
        QTest::addRow("no joint") << u"У"_qs << u"2"_qs << u"20"_qs << u"0"_qs;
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
        QTest::addRow("written for wall 2, wall 6") << u"6"_qs << u"4"_qs << false << u"12"_qs << false;
        QTest::addRow("bevel of У7, back to У5") << u"2"_qs << u"2"_qs << false << u"4"_qs << false;
        QTest::addRow("typed 4, wall 6") << u"6"_qs << u"4"_qs << true << u"4"_qs << true;
        QTest::addRow("typed 2,5, wall 11") << u"11"_qs << u"2,5"_qs << true << u"2,5"_qs << true;
        QTest::addRow("typed 0, wall 6") << u"6"_qs << u"0"_qs << true << u"12"_qs << false;
        QTest::addRow("typed -3, wall 6") << u"6"_qs << u"-3"_qs << true << u"12"_qs << false;
    }
    void pipeFlangeByWhoWroteIt()
    {
        QFETCH(QString, wall);
        QFETCH(QString, flange);
        QFETCH(bool, typed);
        QFETCH(QString, written);
        QFETCH(bool, kept);
        const std::optional<PipeConditions> c = pipeConditions(u"У5"_qs, wall, u"20"_qs, flange, typed);
        QVERIFY(c);
        QCOMPARE(c->flangeKept, kept);
        QCOMPARE(c->flangeOrBevel, written);
    }

    // V = π [b(S1 − K1)(D + b) + (K²/2 + 1,05 K g)(D + K) + (K1²/2 + 1,05 K1 g)(D − K1)], K = S + 1.
    void pipeVolumeOfTheOpeningJoint()
    {
        const double volume = pipeWeldVolume(u"У5"_qs, 20, 2, 0.5, 1, 4, 30, 2, 0.5);
        QVERIFY(std::abs(volume - 849.0154) < 1e-4);
        // D 22, S 11: S1 4 kept, K1 3, b 0,5, g 3 -> about 12596 mm³.
        QCOMPARE(std::round(pipeWeldVolume(u"У5"_qs, 22, 11, 0.5, 3, 4, 30, 3, 0.5)), 12596.0);
        // A bevel angle of 0 leaves the bevel terms out.
        const double flat = pipeWeldVolume(u"У8"_qs, 20, 2, 0.5, 1, 2, 0, 2, 0.5);
        const double byHand = M_PI * (0.5 * 4 * 20.5 + (2 + 2.1) * 22 + 0.75 * 6.5 * 0.5 * 22.5);
        QVERIFY(std::abs(flat - byHand) < 1e-9);
    }

    void pipeMasses_data()
    {
        QTest::addColumn<PipeWeldInput>("input");
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("leg");
        QTest::addColumn<QString>("electrodes");
        QTest::addColumn<QString>("wire");
        PipeWeldInput in = openingPipe();
        QTest::addRow("opening") << in << int(PipeWeldFailure::None) << u"3"_qs << u"0,012"_qs << u"0,008"_qs;
        in.count = u"3"_qs;
        QTest::addRow("three joints") << in << int(PipeWeldFailure::None) << u"3"_qs << u"0,037"_qs << u"0,025"_qs;
        in.count = u"1"_qs;
        in.brand = u"ВСН-6"_qs;
        QTest::addRow("brand ВСН-6") << in << int(PipeWeldFailure::None) << u"3"_qs << u"0,016"_qs << u"0,008"_qs;
        in.brand = u"ВСН"_qs;
        QTest::addRow("brand text names none") << in << int(PipeWeldFailure::InputError) << u"3"_qs << QString()
                                               << QString();
        in = openingPipe();
        in.joint = u"У7"_qs;
        in.angle = u"55"_qs;
        in.flangeOrBevel = u"2"_qs;
        QTest::addRow("У7") << in << int(PipeWeldFailure::None) << u"3"_qs << u"0,018"_qs << u"0,012"_qs;
        in.joint = u"У8"_qs;
        in.angle = u"30"_qs;
        QTest::addRow("У8") << in << int(PipeWeldFailure::None) << u"6,5"_qs << u"0,009"_qs << u"0,006"_qs;
        in = openingPipe();
        in.wall = u"11"_qs;
        in.innerLeg = u"3"_qs;
        in.bulge = u"3"_qs;
        QTest::addRow("wall 11 in D 20") << in << int(PipeWeldFailure::WallTooThick) << QString() << QString()
                                         << QString();
        in.diameter = u"22"_qs;
        QTest::addRow("wall 11 in D 22") << in << int(PipeWeldFailure::None) << u"12"_qs << u"0,185"_qs
                                         << u"0,125"_qs;
        in = openingPipe();
        in.material = u"Никель"_qs;
        // 849,0155 × 8,9 × 1,7 × 1,1 / 10^6 = 0,014130 ; wire × 1,15 / 1,7
        QTest::addRow("nickel") << in << int(PipeWeldFailure::None) << u"3"_qs << u"0,014"_qs << u"0,01"_qs;
        in.material = u"Никел"_qs;
        QTest::addRow("material names none") << in << int(PipeWeldFailure::UnknownEntry) << u"3"_qs << QString()
                                             << QString();
        in = openingPipe();
        in.position = u"Горизонт"_qs;
        QTest::addRow("position names none") << in << int(PipeWeldFailure::UnknownEntry) << u"3"_qs << QString()
                                             << QString();
        in = openingPipe();
        in.process = QString();
        QTest::addRow("process emptied") << in << int(PipeWeldFailure::UnknownEntry) << u"3"_qs << QString()
                                         << QString();
        in = openingPipe();
        in.gap = u"0.5"_qs;
        QTest::addRow("gap with a point") << in << int(PipeWeldFailure::InputError) << QString() << QString()
                                          << QString();
        in = openingPipe();
        in.joint = u"У"_qs;
        QTest::addRow("joint shortened") << in << int(PipeWeldFailure::UnknownJoint) << QString() << QString()
                                         << QString();
        // A bevel angle lies strictly between 0° and 90°; У5 reads none.
        const QString refused[] = { u"91"_qs, u"90"_qs, u"0"_qs, u"-30"_qs };
        for (const QString& joint : { u"У7"_qs, u"У8"_qs }) {
            for (const QString& angle : refused) {
                in = openingPipe();
                in.joint = joint;
                in.flangeOrBevel = u"2"_qs;
                in.angle = angle;
                QTest::addRow("%s bevel angle %s", qPrintable(joint), qPrintable(angle))
                    << in << int(PipeWeldFailure::InputError) << QString() << QString() << QString();
            }
        }
        in = openingPipe();
        in.angle = u"91"_qs;
        QTest::addRow("У5 reads no angle") << in << int(PipeWeldFailure::None) << u"3"_qs << u"0,012"_qs
                                           << u"0,008"_qs;
        // 89° is still a bevel: V = 12702 mm³ by hand.
        in = openingPipe();
        in.joint = u"У7"_qs;
        in.flangeOrBevel = u"2"_qs;
        in.angle = u"89"_qs;
        QTest::addRow("У7 bevel angle 89") << in << int(PipeWeldFailure::None) << u"3"_qs << u"0,186"_qs << u"0,126"_qs;
        // No size measures below zero, pasted as it may be.
        const struct {
            const char* name;
            QString PipeWeldInput::*field;
            QString joint;
        } negatives[] = {
            { "negative bulge", &PipeWeldInput::bulge, u"У5"_qs },
            { "negative gap", &PipeWeldInput::gap, u"У5"_qs },
            { "negative diameter", &PipeWeldInput::diameter, u"У5"_qs },
            { "negative flange", &PipeWeldInput::flangeOrBevel, u"У5"_qs },
            { "negative bevel", &PipeWeldInput::flangeOrBevel, u"У7"_qs },
            { "negative inner leg", &PipeWeldInput::innerLeg, u"У7"_qs },
            { "negative lower bulge", &PipeWeldInput::lowerBulge, u"У8"_qs },
        };
        for (const auto& row : negatives) {
            in = openingPipe();
            in.joint = row.joint;
            in.*row.field = row.field == &PipeWeldInput::gap ? u"-100"_qs : u"-50"_qs;
            QTest::addRow("%s", row.name) << in << int(PipeWeldFailure::InputError) << QString() << QString()
                                          << QString();
        }
        in = openingPipe();
        in.count = u"999999999999999999999"_qs;
        QTest::addRow("mass that needs an exponent") << in << int(PipeWeldFailure::InputError) << u"3"_qs
                                                     << QString() << QString();
    }
    void pipeMasses()
    {
        QFETCH(PipeWeldInput, input);
        QFETCH(int, failure);
        QFETCH(QString, leg);
        QFETCH(QString, electrodes);
        QFETCH(QString, wire);
        const PipeWeldOutcome out = computePipeWeld(input);
        QCOMPARE(int(out.failure), failure);
        QCOMPARE(out.leg, leg);
        QCOMPARE(out.electrodes, electrodes);
        QCOMPARE(out.wire, wire);
    }

    // The glossary: 36 terms, thirteen sketches each with one term.
    void termsAndSketches()
    {
        QCOMPARE(weldingTerms().size(), 36);
        QMap<int, int> termsPerSketch;
        for (const WeldingTerm& term : weldingTerms()) {
            QVERIFY(term.definition.startsWith(u' '));
            if (term.sketch)
                ++termsPerSketch[term.sketch];
        }
        QCOMPARE(termsPerSketch.size(), 13);
        for (int sketch = 1; sketch <= 13; ++sketch)
            QCOMPARE(termsPerSketch.value(sketch), 1);
        QCOMPARE(findWeldingTerm(u"Стыковое соединение"_qs)->sketch, 1);
        QCOMPARE(findWeldingTerm(u"Сварной узел"_qs)->sketch, 0);
        QVERIFY(!findWeldingTerm(u"стыковое соединение"_qs));
    }
};

LARBEN_TEST_MAIN(WeldingEnginesTest)
#include "test_welding_engines.moc"
