// Retaining rings without the window: the two size tables (each row a ring
// that fits its groove, sample rows' fields), the variants and drawings
// each size offers, and the computation's captions, designation and mass
// against the worked examples and an independent reckoning of the ring's volume.
#include "common/number_text.h"
#include "common/rounding.h"
#include "fasteners/rings/retaining_rings.h"
#include "tests/fasteners/rings/ring_label_numbers.h"
#include "tests/support/test_core.h"

#include <cmath>

using namespace Qt::StringLiterals;

// Registering these types lets QTest::addColumn and QFETCH carry them in data rows. Without it,
// the data-driven tests below would not compile for those columns.
Q_DECLARE_METATYPE(RingKind)
Q_DECLARE_METATYPE(RingSection)
Q_DECLARE_METATYPE(RingGroove)
Q_DECLARE_METATYPE(RingsFailure)
Q_DECLARE_METATYPE(std::optional<RingExecution>)
Q_DECLARE_METATYPE(std::optional<RingVariant>)

namespace {

// Finds a size's table row by exact text among the kind's listed diameters. A text not in the list
// gives -1, which rows() rejects and which computeRings reports as NoSize.
int indexOf(RingKind kind, const QString& diameter) { return int(ringDiameters(kind).indexOf(diameter)); }

using Execution = std::optional<RingExecution>;
using Variant = std::optional<RingVariant>;
// The entries by their texts, and none for a text that names no entry.
constexpr Execution kExecution1 = RingExecution::First;
constexpr Execution kExecution2 = RingExecution::Second;
constexpr Execution kNoExecution = std::nullopt;
// The variant values are shared by both kinds. Only hole sizes from 78 up offer the third (see
// variants_data), and shafts below 50 offer only the first.
constexpr Variant kVariant1 = RingVariant::First;
constexpr Variant kVariant2 = RingVariant::Second;
constexpr Variant kVariant3 = RingVariant::Third;
constexpr Variant kNoVariant = std::nullopt;

// Builds the input the way the window would fill it. The defaults (execution 1, variant 1, class
// A, steel 65Г, count 1000) all name real entries, so each test changes only the field it is
// about.
RingsInput inputFor(RingKind kind, const QString& diameter, Execution execution = kExecution1,
    Variant variant = kVariant1, const QString& accuracy = u"A"_s, const QString& steel = u"65Г"_s,
    const QString& count = u"1000"_s)
{
    RingsInput input;
    input.kind = kind;
    // The computation gets both the row index and the diameter's text. An unknown text leaves the
    // index at -1, which computeRings reports as NoSize.
    input.diameter = indexOf(kind, diameter);
    input.diameterText = diameter;
    input.execution = execution;
    input.variant = variant;
    input.accuracy = accuracy;
    input.steel = steel;
    input.count = count;
    return input;
}

// Both helpers read the outcome's label arrays by the form's number through ringLabel, so number 9
// reads index 0 and 21 reads index 12. Callers keep numbers within 9 to 21.
QString caption(const RingsOutcome& out, int number) { return out.labels[std::size_t(ringLabel(number))]; }
bool shown(const RingsOutcome& out, int number) { return out.shown[std::size_t(ringLabel(number))]; }

} // namespace

// Each private slot is one test. A slot with a matching _data slot runs once per row added there
// and fetches that row's columns by name and type.
class RetainingRingsTest : public QObject {
    Q_OBJECT
private slots:
    // Every row's eight fields make a ring: a groove below the shaft's or
    // beyond the hole's diameter, the ring sitting in it, lugs with holes
    // only where the size offers them.
    void tablesHold()
    {
        // Both tables are checked the same way; only the direction of the groove and ring tests
        // depends on the kind.
        for (const RingKind kind : { RingKind::Shafts, RingKind::Holes }) {
            const bool holes = kind == RingKind::Holes;
            const QStringList diameters = ringDiameters(kind);
            QCOMPARE(diameters.size(), holes ? 92 : 80);
            // Starting from 0, the first diameter need only be positive, and each later one must
            // be strictly larger. So each table lists its diameters in ascending order without
            // repeats, and indexOf finds one row per text.
            double previous = 0;
            for (int i = 0; i < diameters.size(); ++i) {
                const std::optional<RingSize> s = ringSize(kind, i);
                QVERIFY2(s, qPrintable(diameters[i]));
                const double d = diameters[i].toDouble();
                QVERIFY2(d > previous, qPrintable(diameters[i]));
                previous = d;
                // A hole ring opens outward and a shaft ring closes inward. Holes 8 gives groove
                // 8.5 > 8 and ring 8.8 > 8.5; shafts 4 gives groove 3.6 < 4 and ring 3.5 < 3.6.
                if (holes)
                    QVERIFY2(s->groove > d && s->ring > s->groove, qPrintable(diameters[i]));
                else
                    QVERIFY2(s->groove < d && s->ring < s->groove, qPrintable(diameters[i]));
                // The groove must be at least as wide as the ring is thick, so the ring fits in
                // it. For example, shafts 4 has thickness 0.4 and groove width 0.5.
                QVERIFY2(s->thickness > 0 && s->width > 0 && s->gap > 0 && s->grooveWidth >= s->thickness
                             && s->endDistance > 0,
                         qPrintable(diameters[i]));
                // A lug hole is present exactly when the size offers its holed-lug variant: more
                // than two variants for holes, more than one for shafts. Holes 78 offers three and
                // has a hole; holes 75 offers two and has none.
                QCOMPARE(s->hole.has_value(), ringVariants(kind, i).size() > (holes ? 2 : 1));
            }
            // Indexes on either side of the table give no size rather than a neighbouring row.
            QVERIFY(!ringSize(kind, -1));
            QVERIFY(!ringSize(kind, int(diameters.size())));
        }
    }

    // Each row's fields follow the order of the list rows() builds: ring, hole, thickness, width,
    // gap, groove, groove width, end distance. Rows cover each table's first and last size and one
    // size from its middle.
    void rows_data()
    {
        QTest::addColumn<RingKind>("kind");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QList<double>>("fields"); // a hole of 0: none
        QTest::newRow("shafts, first") << RingKind::Shafts << "4"
                                       << QList<double> { 3.5, 0, 0.4, 0.8, 0.8, 3.6, 0.5, 0.6 };
        QTest::newRow("shafts, 130") << RingKind::Shafts << "130"
                                     << QList<double> { 122.5, 3.5, 3, 10.5, 12, 125, 3.4, 7.5 };
        QTest::newRow("shafts, last") << RingKind::Shafts << "200"
                                      << QList<double> { 192, 3.5, 3, 10.5, 14, 195, 3.4, 7.5 };
        QTest::newRow("holes, first") << RingKind::Holes << "8"
                                      << QList<double> { 8.8, 0, 0.8, 1, 3, 8.5, 0.9, 0.75 };
        QTest::newRow("holes, 100")
            << RingKind::Holes << "100" << QList<double> { 105.5, 2, 2, 6, 20, 103.5, 2.2, 5.3 };
        QTest::newRow("holes, last") << RingKind::Holes << "320"
                                     << QList<double> { 331, 3.5, 3, 10.5, 34, 328, 3.4, 12 };
    }
    void rows()
    {
        QFETCH(RingKind, kind);
        QFETCH(QString, diameter);
        QFETCH(QList<double>, fields);
        // The index is checked first because ringSize would otherwise just return nothing, hiding
        // a misspelt diameter behind a less clear failure.
        const int index = indexOf(kind, diameter);
        QVERIFY(index >= 0);
        const std::optional<RingSize> s = ringSize(kind, index);
        QVERIFY(s);
        // A missing hole becomes 0 here so that the whole row compares as one list against the
        // expected fields.
        const QList<double> cut
            = { s->ring, s->hole.value_or(0), s->thickness, s->width, s->gap, s->groove, s->grooveWidth, s->endDistance };
        QCOMPARE(cut, fields);
    }

    // At these last sizes the ring is 8 below the shaft's diameter (185 gives 177) and 8 beyond
    // the hole's (180 gives 188).
    void ringDiametersOfLastSizes_data()
    {
        QTest::addColumn<RingKind>("kind");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<double>("ring");
        QTest::newRow("shafts 185") << RingKind::Shafts << "185" << 177.0;
        QTest::newRow("shafts 190") << RingKind::Shafts << "190" << 182.0;
        QTest::newRow("shafts 200") << RingKind::Shafts << "200" << 192.0;
        QTest::newRow("holes 180") << RingKind::Holes << "180" << 188.0;
        QTest::newRow("holes 190") << RingKind::Holes << "190" << 198.0;
        QTest::newRow("holes 200") << RingKind::Holes << "200" << 208.0;
    }
    void ringDiametersOfLastSizes()
    {
        QFETCH(RingKind, kind);
        QFETCH(QString, diameter);
        QFETCH(double, ring);
        // The diameters are taken as present in the tables; the result of ringSize is dereferenced
        // without a check.
        QCOMPARE(ringSize(kind, indexOf(kind, diameter))->ring, ring);
    }

    // The shaft rows bracket the step at 50, where variant 2 first appears after 48. The hole rows
    // bracket the step at 78, where variant 3 first appears after 75. Each kind's first and last
    // size is included too.
    void variants_data()
    {
        QTest::addColumn<RingKind>("kind");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QStringList>("variants");
        QTest::newRow("shafts 4") << RingKind::Shafts << "4" << QStringList { "1" };
        QTest::newRow("shafts 48") << RingKind::Shafts << "48" << QStringList { "1" };
        QTest::newRow("shafts 50") << RingKind::Shafts << "50" << QStringList { "1", "2" };
        QTest::newRow("shafts 200") << RingKind::Shafts << "200" << QStringList { "1", "2" };
        QTest::newRow("holes 8") << RingKind::Holes << "8" << QStringList { "1", "2" };
        QTest::newRow("holes 75") << RingKind::Holes << "75" << QStringList { "1", "2" };
        QTest::newRow("holes 78") << RingKind::Holes << "78" << QStringList { "1", "2", "3" };
        QTest::newRow("holes 320") << RingKind::Holes << "320" << QStringList { "1", "2", "3" };
    }
    void variants()
    {
        QFETCH(RingKind, kind);
        QFETCH(QString, diameter);
        QFETCH(QStringList, variants);
        QCOMPARE(ringVariants(kind, indexOf(kind, diameter)), variants);
        // The variant choice is shown only when there is more than one variant to pick from.
        QCOMPARE(ringVariantsShown(kind, indexOf(kind, diameter)), variants.size() > 1);
    }

    // showDrawings: the plan view by kind, size and variant; none keeps the shown one.
    void drawings_data()
    {
        QTest::addColumn<RingKind>("kind");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<Execution>("execution");
        QTest::addColumn<Variant>("variant");
        QTest::addColumn<int>("plan"); // RingPlan, -1: kept
        QTest::addColumn<RingSection>("section");
        QTest::addColumn<RingGroove>("groove");
        // Rows with -1 expect no plan in the result, meaning the drawing already on screen stays.
        // This happens when the chosen variant is one the size does not offer (shafts 48 with
        // variant 2) or when no variant is chosen. The section still follows the execution, and
        // the groove follows the kind.
        const int kept = -1;
        QTest::newRow("shafts 48, variant 1")
            << RingKind::Shafts << "48" << kExecution1 << kVariant1 << int(RingPlan::ShaftEnds)
            << RingSection::ExecutionOne << RingGroove::Shaft;
        QTest::newRow("shafts 48, other index kept") << RingKind::Shafts << "48" << kExecution2 << kVariant2 << kept
                                                     << RingSection::ExecutionTwo << RingGroove::Shaft;
        QTest::newRow("shafts 50, variant 2") << RingKind::Shafts << "50" << kExecution1 << kVariant2
                                              << int(RingPlan::Lugs) << RingSection::ExecutionOne << RingGroove::Shaft;
        QTest::newRow("holes 75, variant 1")
            << RingKind::Holes << "75" << kExecution2 << kVariant1 << int(RingPlan::HoleEnds)
            << RingSection::ExecutionTwo << RingGroove::Hole;
        // For holes, variant 2 gives the stepped plan whether or not the size has lug holes, as
        // the 75 and 78 rows show. The holed-lug plan belongs to variant 3 for holes and variant 2
        // for shafts.
        QTest::newRow("holes 75, variant 2")
            << RingKind::Holes << "75" << kExecution1 << kVariant2 << int(RingPlan::HoleSteps)
            << RingSection::ExecutionOne << RingGroove::Hole;
        QTest::newRow("holes 78, variant 2")
            << RingKind::Holes << "78" << kExecution1 << kVariant2 << int(RingPlan::HoleSteps)
            << RingSection::ExecutionOne << RingGroove::Hole;
        QTest::newRow("holes 78, variant 3") << RingKind::Holes << "78" << kExecution1 << kVariant3
                                             << int(RingPlan::Lugs) << RingSection::ExecutionOne << RingGroove::Hole;
        QTest::newRow("holes, no variant chosen") << RingKind::Holes << "78" << kExecution1 << kNoVariant << kept
                                                  << RingSection::ExecutionOne << RingGroove::Hole;
    }
    void drawings()
    {
        QFETCH(RingKind, kind);
        QFETCH(QString, diameter);
        QFETCH(Execution, execution);
        QFETCH(Variant, variant);
        QFETCH(int, plan);
        QFETCH(RingSection, section);
        QFETCH(RingGroove, groove);
        const RingDrawings d = ringDrawings(kind, indexOf(kind, diameter), execution, variant);
        // A missing plan is turned into -1 so it can be compared with the int column.
        QCOMPARE(d.plan ? int(*d.plan) : -1, plan);
        QCOMPARE(d.section, section);
        QCOMPARE(d.groove, groove);
    }

    // The labels of the worked examples: "number=caption" of each label shown.
    void labels_data()
    {
        // Captions use a comma as the decimal mark. The starred outer size is ring plus twice the
        // width for shafts (3.5 + 2×0.8 = 5.1) and ring minus twice the width for holes (8.8 − 2×1
        // = 6.8). Shafts 58 and 60 mark the step of label 18 from 60° to 90°. Hole rows never show
        // 18. The holed-lug rows show 19 and 20 in place of 18, and the steps row shows 21.
        QTest::addColumn<RingKind>("kind");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<Variant>("variant");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("shafts 4") << RingKind::Shafts << "4" << kVariant1
                                  << QStringList { "9=ф5,1*", "10=ф3,5", "11=0,8", "12=0,8", "13=0,4", "14=ф4",
                                         "15=ф3,6", "16=0,6min", "17=0,5", "18=60°" };
        QTest::newRow("shafts 58: 60°") << RingKind::Shafts << "58" << kVariant1
                                        << QStringList { "9=ф65,8*", "10=ф53,8", "11=8", "12=6", "13=2", "14=ф58",
                                               "15=ф55", "16=4,5min", "17=2,2", "18=60°" };
        QTest::newRow("shafts 60: 90°") << RingKind::Shafts << "60" << kVariant1
                                        << QStringList { "9=ф67,8*", "10=ф55,8", "11=10", "12=6", "13=2", "14=ф60",
                                               "15=ф57", "16=4,5min", "17=2,2", "18=90°" };
        QTest::newRow("shafts 200") << RingKind::Shafts << "200" << kVariant1
                                    << QStringList { "9=ф213*", "10=ф192", "11=14", "12=10,5", "13=3", "14=ф200",
                                           "15=ф195", "16=7,5min", "17=3,4", "18=90°" };
        QTest::newRow("shafts 50, holed lugs") << RingKind::Shafts << "50" << kVariant2
                                               << QStringList { "9=ф57,8*", "10=ф45,8", "11=8", "12=6", "13=2",
                                                      "14=ф50", "15=ф47", "16=4,5min", "17=2,2", "19=4,2", "20=ф2" };
        QTest::newRow("holes 8") << RingKind::Holes << "8" << kVariant1
                                 << QStringList { "9=ф8,8", "10=ф6,8*", "11=3", "12=1", "13=0,8", "14=ф8", "15=ф8,5",
                                        "16=0,75min", "17=0,9" };
        QTest::newRow("holes 40, steps") << RingKind::Holes << "40" << kVariant2
                                         << QStringList { "9=ф43,5", "10=ф35,5*", "11=12", "12=4", "13=1,7", "14=ф40",
                                                "15=ф42,5", "16=3,8min", "17=1,9", "21=1" };
        QTest::newRow("holes 78, holed lugs") << RingKind::Holes << "78" << kVariant3
                                              << QStringList { "9=ф82,5", "10=ф70,5*", "11=18", "12=6", "13=2",
                                                     "14=ф78", "15=ф81", "16=4,5min", "17=2,2", "19=4,2", "20=ф2" };
    }
    void labels()
    {
        QFETCH(RingKind, kind);
        QFETCH(QString, diameter);
        QFETCH(Variant, variant);
        QFETCH(QStringList, labels);
        const RingsOutcome out = computeRings(inputFor(kind, diameter, kExecution1, variant));
        QStringList seen;
        // Numbers are walked from 9 to 21 in order and only shown labels are kept. So each
        // expected list also fixes which labels stay hidden and in what order the shown ones
        // appear.
        for (int number = 9; number <= 21; ++number) {
            if (shown(out, number))
                seen << u"%1=%2"_s.arg(number).arg(caption(out, number));
        }
        QCOMPARE(seen, labels);
    }

    // Steel 65Г is left out of the designation. Any other steel is appended after a dot. Execution
    // 2 puts a leading 2 before the class letter, while execution 1 adds nothing. The standard's
    // number differs between shafts (13940) and holes (13941).
    void designations_data()
    {
        QTest::addColumn<RingKind>("kind");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<Execution>("execution");
        QTest::addColumn<QString>("accuracy");
        QTest::addColumn<QString>("steel");
        QTest::addColumn<QString>("designation");
        QTest::newRow("shafts, 65Г left out") << RingKind::Shafts << "4" << kExecution1 << "A"
                                              << "65Г"
                                              << "Кольцо A4 ГОСТ 13940-86";
        QTest::newRow("holes 8") << RingKind::Holes << "8" << kExecution1 << "A"
                                 << "65Г"
                                 << "Кольцо A8 ГОСТ 13941-86";
        QTest::newRow("execution 2, steel named") << RingKind::Holes << "40" << kExecution2 << "B"
                                                  << "60С2А"
                                                  << "Кольцо 2B40.60С2А ГОСТ 13941-86";
        QTest::newRow("first steel, class C") << RingKind::Shafts << "200" << kExecution1 << "C"
                                              << "70"
                                              << "Кольцо C200.70 ГОСТ 13940-86";
    }
    void designations()
    {
        QFETCH(RingKind, kind);
        QFETCH(QString, diameter);
        QFETCH(Execution, execution);
        QFETCH(QString, accuracy);
        QFETCH(QString, steel);
        QFETCH(QString, designation);
        QCOMPARE(
            computeRings(inputFor(kind, diameter, execution, kVariant1, accuracy, steel)).designation, designation);
    }

    // The masses of the worked examples, each also reckoned independently.
    void masses_data()
    {
        // Mass scales with count (153,8 for 1000, 0,1538 for one) and is written with a comma and
        // at most four significant digits. The worked masses agree with the volumes checked in
        // volumes() at 7.85 g/cm3: 762.23 mm3 × 1000 × 0.00000785 kg/mm3 ≈ 5,984.
        QTest::addColumn<RingKind>("kind");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("mass");
        QTest::newRow("shafts 4") << RingKind::Shafts << "4" << "1000" << "0,03192";
        QTest::newRow("shafts 200") << RingKind::Shafts << "200" << "1000" << "153,8";
        QTest::newRow("shafts 200, one") << RingKind::Shafts << "200" << "1" << "0,1538";
        QTest::newRow("holes 8") << RingKind::Holes << "8" << "1000" << "0,135";
        QTest::newRow("holes 40") << RingKind::Holes << "40" << "1000" << "5,984";
        QTest::newRow("holes 320") << RingKind::Holes << "320" << "1000" << "240,6";
        QTest::newRow("count 0") << RingKind::Holes << "320" << "0" << "0";
    }
    void masses()
    {
        QFETCH(RingKind, kind);
        QFETCH(QString, diameter);
        QFETCH(QString, count);
        QFETCH(QString, mass);
        const RingsOutcome out = computeRings(inputFor(kind, diameter, kExecution1, kVariant1, "A", "65Г", count));
        // A count of 0 is accepted and gives "0", unlike the negative or empty counts in refusals.
        QCOMPARE(out.failure, RingsFailure::None);
        QCOMPARE(out.mass, mass);
    }

    // The volume of the worked examples, in mm3.
    void volumes()
    {
        // Index 0 is the first shaft size, diameter 4. The holes tolerance is looser because its
        // expected volume is given to two decimals only.
        QVERIFY(qAbs(ringVolume(RingKind::Shafts, *ringSize(RingKind::Shafts, 0)) - 4.0668) < 1e-4);
        QVERIFY(qAbs(ringVolume(RingKind::Holes, *ringSize(RingKind::Holes, indexOf(RingKind::Holes, "40"))) - 762.23)
                < 1e-2);
    }

    // A count that gives no mass still leaves the designation of the size on
    // screen; a choice that names no entry leaves neither.
    void refusals_data()
    {
        // A count failure gives NoCount and still yields a designation. A choice that names no
        // entry gives NoChoice and no designation; this covers a shortened class or steel text, a
        // missing execution or variant, and variant 2, which shaft 10 does not offer.
        QTest::addColumn<Execution>("execution");
        QTest::addColumn<Variant>("variant");
        QTest::addColumn<QString>("accuracy");
        QTest::addColumn<QString>("steel");
        QTest::addColumn<QString>("count");
        QTest::addColumn<RingsFailure>("failure");
        QTest::addColumn<bool>("designation");
        QTest::newRow("empty count") << kExecution1 << kVariant1 << "A"
                                     << "65Г"
                                     << "" << RingsFailure::NoCount << true;
        QTest::newRow("pasted count no number") << kExecution1 << kVariant1 << "A"
                                                << "65Г"
                                                << "12a" << RingsFailure::NoCount << true;
        QTest::newRow("negative count") << kExecution1 << kVariant1 << "A"
                                        << "65Г"
                                        << "-5" << RingsFailure::NoCount << true;
        QTest::newRow("count too large") << kExecution1 << kVariant1 << "A"
                                         << "65Г"
                                         << "9999999999999999999999" << RingsFailure::NoCount << true;
        QTest::newRow("class shortened") << kExecution1 << kVariant1 << ""
                                         << "65Г"
                                         << "1000" << RingsFailure::NoChoice << false;
        QTest::newRow("steel shortened") << kExecution1 << kVariant1 << "A"
                                         << "60С"
                                         << "1000" << RingsFailure::NoChoice << false;
        QTest::newRow("no execution") << kNoExecution << kVariant1 << "A"
                                      << "65Г"
                                      << "1000" << RingsFailure::NoChoice << false;
        QTest::newRow("no variant") << kExecution1 << kNoVariant << "A"
                                    << "65Г"
                                    << "1000" << RingsFailure::NoChoice << false;
        QTest::newRow("variant not offered") << kExecution1 << kVariant2 << "A"
                                             << "65Г"
                                             << "1000" << RingsFailure::NoChoice << false;
    }
    void refusals()
    {
        QFETCH(Execution, execution);
        QFETCH(Variant, variant);
        QFETCH(QString, accuracy);
        QFETCH(QString, steel);
        QFETCH(QString, count);
        QFETCH(RingsFailure, failure);
        QFETCH(bool, designation);
        // All rows use shaft 10, which offers only variant 1, so kVariant2 is a choice that is not
        // offered.
        const RingsOutcome out = computeRings(inputFor(RingKind::Shafts, "10", execution, variant, accuracy, steel, count));
        QCOMPARE(out.failure, failure);
        // No refusal yields a mass. The size's caption (label 14) is still filled, so the size's
        // labels are set before the choices and count are judged.
        QVERIFY(out.mass.isEmpty());
        QCOMPARE(!out.designation.isEmpty(), designation);
        QCOMPARE(caption(out, 14), u"ф10"_s);
    }

    // Without a kind, or with an index outside the table, nothing can be looked up. Unlike the
    // refusals, no caption is filled at all, shown here by label 9.
    void noSize()
    {
        RingsInput input = inputFor(RingKind::Holes, "8");
        input.kind.reset();
        QCOMPARE(computeRings(input).failure, RingsFailure::NoSize);
        input = inputFor(RingKind::Holes, "8");
        input.diameter = -1;
        const RingsOutcome out = computeRings(input);
        QCOMPARE(out.failure, RingsFailure::NoSize);
        QVERIFY(out.designation.isEmpty() && out.mass.isEmpty() && caption(out, 9).isEmpty());
    }
};

// The .moc include that follows supplies the meta-object code for the Q_OBJECT class, which is
// declared in this source file rather than a header.
LARBEN_TEST_MAIN(RetainingRingsTest)
#include "test_retaining_rings.moc"
