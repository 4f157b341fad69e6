/*
 * Qt Test cases that run computeScrew on a ScrewInput and check the ScrewOutcome it returns: the
 * captions, designation, mass, failure, drawing, whether the thread-length label is shown, the
 * length list and the length bounds. Rows are built with input(), and withOptions() adds the
 * execution, fine pitch and extended thread to a copy. captions() pads an expected list to
 * kScrewLabels entries, so a row lists only the labels the run writes, from label 0 on. Two
 * further tests compute every length of every listed size of each standard that has a procedure,
 * and check that each per-procedure entry point rejects standards outside its own.
 */
#include "common/number_text.h"
#include "fasteners/screws/screws.h"
#include "tests/fasteners/screws/screw_drawings.h"
#include "tests/support/test_core.h"

using namespace Qt::StringLiterals;

// QTest::addColumn and QFETCH can carry a type only once it is a declared metatype, so these let
// data rows hold whole inputs and failures.
Q_DECLARE_METATYPE(ScrewInput)
Q_DECLARE_METATYPE(ScrewFailure)

namespace {

using S = ScrewStandard;
// Short names for the two executions, passed to withOptions in the rows below.
constexpr auto kSlot = ScrewExecution::Slotted;
constexpr auto kRecess = ScrewExecution::CrossRecess;
// М7: the thread length of the semi-round and semi-countersunk heads.
constexpr std::size_t kThreadLengthLabel = 6;

// The window's inputs; the count "0" gives the mass 0 where a row is about
// the captions.
ScrewInput input(ScrewStandard standard, const QString& diameter, const QString& length,
    const QString& count = "0", const QString& material = u"сталь"_s)
{
    // The options are left as a default-constructed ScrewInput holds them; rows that need another
    // execution, fine pitch or extended thread go through withOptions.
    ScrewInput in;
    in.standard = standard;
    in.diameter = diameter;
    in.length = length;
    in.count = count;
    in.material = material;
    return in;
}

// Takes the input by value and returns the changed copy, so a row can wrap a fresh input() in one
// expression. Both flags default to false, so a row names only what differs from the plain slotted
// screw.
ScrewInput withOptions(ScrewInput in, ScrewExecution execution, bool finePitch = false, bool extendedThread = false)
{
    // The order is execution, fine pitch, extended thread, the same order optionLists() uses for
    // its chosen options.
    in.options = {execution, finePitch, extendedThread};
    return in;
}

// Copies the outcome's fixed array of captions into a QStringList so it can be compared with the
// padded list that captions() returns.
QStringList labelsOf(const ScrewOutcome& out)
{
    return QStringList(out.labels.begin(), out.labels.end());
}

// Captions of labels 0 on, the rest empty.
QStringList captions(QStringList shown)
{
    // Pads with empty strings. For example, the five captions of a 1476-93 row become kScrewLabels
    // entries with empty ones after label 4, and QStringList() for a NoTable row becomes all
    // empty, which checks that the run wrote nothing.
    while (shown.size() < kScrewLabels)
        shown << QString();
    return shown;
}

// Labels 0 to 7 of 17473-80 M6 x 20: label 6 is the thread length 18 and label 7 the length 20.
// Later rows edit copies of this list: labels 6 and 7 for a shorter screw, 2 and 4 for execution
// 2, and 3 for a missing fine pitch.
const QStringList kSemiRoundSize6 = {u"ф10"_s, "R5,1", "2,3 - 2,7", "M6", "1,66 - 1,91", "4,2", "18", "20"};

} // namespace

// Each slot with a _data twin runs once per row of it, and the other slots run once.
class ScrewsTest : public QObject {
    Q_OBJECT
private slots:
    // Captions, designation, mass and failure of a computation.

    void outcome_data()
    {
        // These five columns must match, by name and type, the five QFETCH lines in outcome().
        QTest::addColumn<ScrewInput>("input");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("designation");
        QTest::addColumn<QString>("mass");
        QTest::addColumn<ScrewFailure>("failure");
        using F = ScrewFailure;

        // Steel, 1000 pieces.
        QTest::newRow("opening: 1476-93, 1 x 2")
            << input(S::Gost1476, "1", "2", "1000")
            << QStringList {"0,26 - 0,4", u"ф0,1 max"_s, "0,4 - 0,52", "M1", "2"}
            << u"Винт M1х2 ГОСТ 1476-93"_s << "0,006936" << F::None;
        // Same size as 1478-93 and 8878-93 below, so the three masses (3,083, 2,873, 2,869)
        // compare the point shapes of one M6 x 20.
        QTest::newRow("1476-93: 6 x 20") << input(S::Gost1476, "6", "20", "1000")
                                   << QStringList {"1,06 - 1,2", u"ф1,5 max"_s, "1,6 - 2", "M6", "20"}
                                   << u"Винт M6х20 ГОСТ 1476-93"_s << "3,083" << F::None;
        QTest::newRow("1478-93: 6 x 20") << input(S::Gost1478, "6", "20", "1000")
                                   << QStringList {"1,06 - 1,2", u"ф3,7 -  ф4"_s, "1,6 - 2", "M6", "20", "3 - 3,25"}
                                   << u"Винт M6х20 ГОСТ 1478-93"_s << "2,873" << F::None;
        QTest::newRow("8878-93: 6 x 20") << input(S::Gost8878, "6", "20", "1000")
                                   << QStringList {u"ф3,44 min"_s, u"ф1,5 max"_s, "3,5 min", "M6", "20", "S3"}
                                   << u"Винт M6х20 ГОСТ 8878-93"_s << "2,869" << F::None;
        // The full list: a thread length of 18 against a length of 20 keeps label 6, as the first
        // row of threadReachesTheHead also checks.
        QTest::newRow("17473-80: 6 x 20") << input(S::Gost17473, "6", "20", "1000") << kSemiRoundSize6
                                    << u"Винт M6х20 ГОСТ 17473-80"_s << "4,974" << F::None;
        // At length 16 the thread length 18 is not below the length, so label 6 is empty and label
        // 7 takes "16". The mass also drops from 4,974 to 4,222.
        QStringList labels = kSemiRoundSize6;
        labels[6] = QString();
        labels[7] = "16";
        QTest::newRow("17473-80: 6 x 16, thread up to the head")
            << input(S::Gost17473, "6", "16", "1000") << labels << u"Винт M6х16 ГОСТ 17473-80"_s << "4,222" << F::None;
        // The fine pitch shows in label 3 and in the designation as "M10x1,25".
        QTest::newRow("17473-80: 10 fine x 30")
            << withOptions(input(S::Gost17473, "10", "30", "1000"), kSlot, true)
            << QStringList {u"ф16"_s, "R8,1", "3,76 - 4,24", "M10x1,25", "2,56 - 2,81", "7", "26", "30"}
            << u"Винт M10x1,25х30 ГОСТ 17473-80"_s << "21,95" << F::None;
        // Execution 2 puts "3,2" and "ф7" in labels 2 and 4 and a "2" before the M of the
        // designation. The mass stays 4,974, the same as the plain 6 x 20 row.
        labels = kSemiRoundSize6;
        labels[2] = "3,2";
        labels[4] = u"ф7"_s;
        QTest::newRow("17473-80: execution 2 changes labels 2, 4 and the designation, not the mass")
            << withOptions(input(S::Gost17473, "6", "20", "1000"), kRecess) << labels
            << u"Винт 2M6х20 ГОСТ 17473-80"_s << "4,974"
            << F::None;
        // The semi-countersunk captions are written without blanks around the dash ("2,4-2,8"),
        // and there are nine of them, labels 0 to 8. Its rows expect an empty mass with no
        // failure.
        const QStringList semiCountersunk = {u"ф11"_s, "R12", "2,4-2,8", "M6", "1,66-1,91", "1,5", "18", "25", "3max"};
        QTest::newRow("17474-80: 6 x 25 has no mass")
            << input(S::Gost17474, "6", "25", "1000") << semiCountersunk << u"Винт M6х25 ГОСТ 17474-80"_s << ""
            << F::None;
        labels = semiCountersunk;
        labels[2] = "3,5";
        labels[4] = u"ф7,3"_s;
        QTest::newRow("17474-80: execution 2") << withOptions(input(S::Gost17474, "6", "25", "1000"), kRecess) << labels
                                         << u"Винт 2M6х25 ГОСТ 17474-80"_s << "" << F::None;
        // An empty count here gives no BadCount, unlike the 17473-80 row in mass_data, because
        // 17474-80 computes no mass at all.
        QTest::newRow("17474-80 reads no count")
            << input(S::Gost17474, "6", "25", "") << semiCountersunk << u"Винт M6х25 ГОСТ 17474-80"_s << "" << F::None;

        // The forms of the captions.
        QTest::newRow("1476-93: (3,5) is the size 3,5")
            << input(S::Gost1476, "(3,5)", "20")
            << QStringList {"0,56 - 0,7", u"ф0,35 max"_s, "0,96 - 1,21", "M3,5", "20"}
            << u"Винт M3,5х20 ГОСТ 1476-93"_s << "0" << F::None;
        QTest::newRow("1477-93: the flat point from to")
            << input(S::Gost1477, "1", "2") << QStringList {"0,26 - 0,4", u"ф0,35 - ф0,6"_s, "0,4 - 0,52", "M1", "2"}
            << u"Винт M1х2 ГОСТ 1477-93"_s << "0" << F::None;
        QTest::newRow("1478-93: two blanks before the second ф")
            << input(S::Gost1478, "1,6", "2")
            << QStringList {"0,31 - 0,45", u"ф0,55 -  ф0,8"_s, "0,56 - 0,74", "M1,6", "2", "0,8 - 1,05"}
            << u"Винт M1,6х2 ГОСТ 1478-93"_s << "0" << F::None;
        // A dt of 0 in the table is written as "ф0" without "max" or "min".
        QTest::newRow("8878-93: a cone point of 0 shows ф0")
            << input(S::Gost8878, "5", "10") << QStringList {u"ф2,87 min"_s, u"ф0"_s, "3 min", "M5", "10", "S2,5"}
            << u"Винт M5х10 ГОСТ 8878-93"_s << "0" << F::None;
        // The same M6 x 20 sizes as 11075-93 below: 11074-93 puts the smaller point diameter
        // first, 11075-93 the larger first, and only 11075-93 adds the dog length as label 6.
        QTest::newRow("11074-93: smaller diameter first")
            << input(S::Gost11074, "6", "20")
            << QStringList {u"ф3,44 min"_s, u"ф3,7 - ф4"_s, "3,5 min", "M6", "20", "S3"}
            << u"Винт M6х20 ГОСТ 11074-93"_s << "0" << F::None;
        QTest::newRow("11075-93: larger diameter first, dog length")
            << input(S::Gost11075, "6", "20")
            << QStringList {u"ф3,44 min"_s, u"ф4 - ф3,7"_s, "3,5 min", "M6", "20", "S3", "3 - 3,25"}
            << u"Винт M6х20 ГОСТ 11075-93"_s << "0" << F::None;
        // For size 8 the fine pitch is 1, so label 3 reads "M8x1".
        QTest::newRow("17473-80: 8 fine has the pitch 1")
            << withOptions(input(S::Gost17473, "8", "30"), kSlot, true)
            << QStringList {u"ф13"_s, "R6,6", "3,26 - 3,74", "M8x1", "2,06 - 2,31", "5,6", "22", "30"}
            << u"Винт M8x1х30 ГОСТ 17473-80"_s << "0" << F::None;
        // "1,4" is in no offered list but the table has a row for it, so a typed 1,4 computes.
        // Here label 6 is left empty.
        QTest::newRow("17473-80: typed 1,4 has a row")
            << input(S::Gost17473, "1,4", "5")
            << QStringList {u"ф2,6"_s, "R1,4", "0,35 - 0,65", "M1,4", "0,36 - 0,5", "0,95", "", "5"}
            << u"Винт M1,4х5 ГОСТ 17473-80"_s << "0" << F::None;
        // A length that is none of the size's lengths leaves the labels up
        // to the thread: no length caption, designation or mass.
        QTest::newRow("length in parentheses is no length of the list")
            << input(S::Gost1476, "6", "(20)") << QStringList { "1,06 - 1,2", u"ф1,5 max"_s, "1,6 - 2", "M6" } << ""
            << "" << F::BadLength;
        // The longest 1476-93 M6 length is 20 (the "6 x 20" rows above), so 100 fails the same way
        // as "(20)".
        QTest::newRow("length beyond the longest is no length of the list")
            << input(S::Gost1476, "6", "100") << QStringList { "1,06 - 1,2", u"ф1,5 max"_s, "1,6 - 2", "M6" } << ""
            << "" << F::BadLength;
        // For 17473-80 a bad length also leaves label 2 empty, while labels 0, 1 and 3 are
        // written.
        QTest::newRow("17473-80: 10 x 25 shortened to 2, below the shortest 18")
            << input(S::Gost17473, "10", "2", "1000") << QStringList { u"ф16"_s, "R8,1", "", "M10" } << ""
            << "" << F::BadLength;

        // What a failed computation leaves: only what it wrote in this run.
        QTest::newRow("1482-84 has no table: no labels, designation or mass")
            << input(S::Gost1482, "6", "20", "1000") << QStringList() << "" << "" << F::NoTable;
        // A standard without a procedure fails before any caption is written.
        QTest::newRow("17475-80 has no table") << input(S::Gost17475, "6", "20", "1000") << QStringList() << "" << ""
                                         << F::NoTable;
        // 7 is in no diameter list, so no table row is found and no caption is written.
        QTest::newRow("typed diameter that is no size") << input(S::Gost1476, "7", "20", "1000") << QStringList() << ""
                                                        << "" << F::UnknownDiameter;
        // "(3,5)" is a 1476-93 list entry; the head-screw table knows only the plain "3,5" (see
        // listsOfferTheTableSizes), so this fails.
        QTest::newRow("a size of another standard's table")
            << input(S::Gost17473, "(3,5)", "20", "1000") << QStringList() << "" << "" << F::UnknownDiameter;
        // An empty length fails like an unlisted one, with the same four thread-side captions
        // left.
        QTest::newRow("1476-93: empty length leaves the labels up to the thread")
            << input(S::Gost1476, "6", "", "1000") << QStringList {"1,06 - 1,2", u"ф1,5 max"_s, "1,6 - 2", "M6"} << ""
            << "" << F::BadLength;
        QTest::newRow("17473-80: length no number")
            << input(S::Gost17473, "6", "abc", "1000") << QStringList {u"ф10"_s, "R5,1", "", "M6"} << "" << ""
            << F::BadLength;
        // 17474-80 writes labels 2 and 4 before its length check, where 17473-80 leaves label 2
        // empty in the row above.
        QTest::newRow("17474-80: empty length keeps the slot labels")
            << input(S::Gost17474, "6", "", "1000") << QStringList {u"ф11"_s, "R12", "2,4-2,8", "M6", "1,66-1,91"} << ""
            << "" << F::BadLength;
        // Size 6 has no fine pitch (finePitch's "6 none" row), so label 3 stays empty while the
        // other captions of the size are written. The run gives no designation and no mass.
        labels = kSemiRoundSize6;
        labels[3] = QString();
        QTest::newRow("17473-80: fine pitch where the size has none")
            << withOptions(input(S::Gost17473, "6", "20", "1000"), kSlot, true) << labels << "" << "" << F::NoPitch;
        // A bad count fails only the mass; the captions and the designation are still given.
        QTest::newRow("empty count: labels and designation without mass")
            << input(S::Gost1476, "6", "20", "") << QStringList {"1,06 - 1,2", u"ф1,5 max"_s, "1,6 - 2", "M6", "20"}
            << u"Винт M6х20 ГОСТ 1476-93"_s << "" << F::BadCount;
    }
    // One computeScrew call per row, with all four results compared, so a row pins what a run
    // writes as well as what it leaves empty.
    void outcome()
    {
        QFETCH(ScrewInput, input);
        QFETCH(QStringList, labels);
        QFETCH(QString, designation);
        QFETCH(QString, mass);
        QFETCH(ScrewFailure, failure);
        const ScrewOutcome out = computeScrew(input);
        // Label order matters, so padding is added only at the end.
        QCOMPARE(labelsOf(out), captions(labels));
        QCOMPARE(out.designation, designation);
        QCOMPARE(out.mass, mass);
        QCOMPARE(out.failure, failure);
    }

    // The mass from the count and the material.

    void mass_data()
    {
        QTest::addColumn<ScrewInput>("input");
        QTest::addColumn<QString>("mass");
        QTest::addColumn<ScrewFailure>("failure");
        using F = ScrewFailure;
        // Against steel's 3,083 for the same screw, bronze gives 2,99.
        QTest::newRow("bronze") << input(S::Gost1476, "6", "20", "1000", u"бронза"_s) << "2,99" << F::None;
        // The material may also be a typed density, read as a number with a decimal comma.
        QTest::newRow("typed density 7,8") << input(S::Gost1476, "6", "20", "1000", u"7,8"_s) << "3,063" << F::None;
        // 1000 pieces weigh 0,006936, so one piece is shown in plain decimals as 0,00000694, not
        // in exponent form.
        QTest::newRow("one piece below 0,0001 kg in plain decimals")
            << input(S::Gost1476, "1", "2", "1") << "0,00000694" << F::None;
        QTest::newRow("count 0") << input(S::Gost1476, "6", "20", "0") << "0" << F::None;
        // The whole count text must be a number, so a trailing letter fails the count.
        QTest::newRow("count no number") << input(S::Gost1476, "6", "20", "1000a") << "" << F::BadCount;
        QTest::newRow("negative count") << input(S::Gost1476, "6", "20", "-5") << "" << F::BadCount;
        QTest::newRow("17473-80: empty count") << input(S::Gost17473, "6", "20", "") << "" << F::BadCount;
        // The material names match case-sensitively: "сталь" works, "Сталь" gives BadDensity.
        QTest::newRow("Сталь with a capital") << input(S::Gost1476, "6", "20", "1000", u"Сталь"_s) << ""
            << F::BadDensity;
        QTest::newRow("empty material") << input(S::Gost1476, "6", "20", "1000", QString()) << "" << F::BadDensity;
        // A typed density with a decimal point fails, while "7,8" with a comma is read.
        QTest::newRow("17473-80: typed point density") << input(S::Gost17473, "6", "20", "1000", u"7.85"_s) << ""
                                                 << F::BadDensity;
        // "1E30" is read as a count, but the mass it gives is too large to show, so the failure is
        // BadMass.
        QTest::newRow("too heavy to show") << input(S::Gost1476, "6", "20", "1E30") << "" << F::BadMass;
        // The length check fails first, so the count of 1000 never gives a mass.
        QTest::newRow("1478-93: length 1, none of the size's lengths") << input(S::Gost1478, "6", "1", "1000") << ""
            << F::BadLength;
    }
    // Checks only the mass and the failure; captions are left to outcome().
    void mass()
    {
        QFETCH(ScrewInput, input);
        QFETCH(QString, mass);
        QFETCH(ScrewFailure, failure);
        const ScrewOutcome out = computeScrew(input);
        QCOMPARE(out.mass, mass);
        QCOMPARE(out.failure, failure);
    }

    // The fine pitch leaves a thicker core than the coarse one.
    void finePitchCountsInTheMass()
    {
        // Without withOptions the input is slotted with the coarse pitch, as label 3's plain "M8"
        // confirms.
        const ScrewOutcome coarse = computeScrew(input(S::Gost17473, "8", "30", "1000"));
        const ScrewOutcome fine = computeScrew(withOptions(input(S::Gost17473, "8", "30", "1000"), kSlot, true));
        QCOMPARE(coarse.labels[3], "M8");
        // Both masses are parsed back from their comma text; the row relies on both runs giving
        // one.
        QVERIFY(*parseNumber(fine.mass) > *parseNumber(coarse.mass));
    }

    // Drawing and thread-length label of the semi-round and semi-countersunk
    // heads.

    void threadReachesTheHead_data()
    {
        // The columns read by threadReachesTheHead(); caption is checked only when threadLabel is
        // 0 or 1.
        QTest::addColumn<ScrewInput>("input");
        QTest::addColumn<QString>("drawing");
        QTest::addColumn<int>("threadLabel"); // -1: not decided, 0 hidden, 1 shown
        QTest::addColumn<QString>("caption");
        // For 17473-80 the label shows when the thread length is below the length: 18 is below 20,
        // so it shows "18" with the plain drawing; 18 is not below 16, so the next row hides it
        // and shows the thread-to-head drawing.
        QTest::newRow("17473-80: 18 below 20") << input(S::Gost17473, "6", "20") << screw_drawings::kSemiRound << 1
            << "18";
        QTest::newRow("17473-80: 18 not below 16")
            << input(S::Gost17473, "6", "16") << screw_drawings::kSemiRoundThreadToHead << 0 << "";
        QTest::newRow("17473-80 execution 2, short")
            << withOptions(input(S::Gost17473, "6", "20"), kRecess) << screw_drawings::kSemiRoundRecess << 1 << "18";
        QTest::newRow("17473-80 execution 2, to the head")
            << withOptions(input(S::Gost17473, "6", "16"), kRecess) << screw_drawings::kSemiRoundRecessThreadToHead
            << 0 << "";
        // Size 1 has a thread length of 8, longer than the length 5, so the thread reaches the
        // head.
        QTest::newRow("17473-80: 1 x 5, thread 8")
            << input(S::Gost17473, "1", "5") << screw_drawings::kSemiRoundThreadToHead << 0 << "";
        // The extended thread raises the M6 thread length to 28: below 30 it shows, and equal to
        // 28 it counts as reaching the head.
        QTest::newRow("17473-80: extended 28 below 30")
            << withOptions(input(S::Gost17473, "6", "30"), kSlot, false, true) << screw_drawings::kSemiRound << 1
            << "28";
        QTest::newRow("17473-80: extended 28 equal to 28")
            << withOptions(input(S::Gost17473, "6", "28"), kSlot, false, true)
            << screw_drawings::kSemiRoundThreadToHead << 0 << "";
        // For 17474-80 the thread length is compared with the length less 3 (less 5 for the
        // extended M10): 18 is not below 17 at length 20, but is below 22 at length 25.
        QTest::newRow("17474-80: 18 not below 20 - 3")
            << input(S::Gost17474, "6", "20") << screw_drawings::kSemiCountersunkThreadToHead << 0 << "";
        QTest::newRow("17474-80: 18 below 25 - 3") << input(S::Gost17474, "6", "25")
            << screw_drawings::kSemiCountersunk << 1 << "18";
        QTest::newRow("17474-80: extended 40 equal to 45 - 5")
            << withOptions(input(S::Gost17474, "10", "45"), kSlot, false, true)
            << screw_drawings::kSemiCountersunkThreadToHead << 0 << "";
        QTest::newRow("17474-80: extended 40 below 48 - 5")
            << withOptions(input(S::Gost17474, "10", "48"), kSlot, false, true) << screw_drawings::kSemiCountersunk
            << 1 << "40";
        QTest::newRow("17474-80 execution 2, short")
            << withOptions(input(S::Gost17474, "10", "48"), kRecess, false, true)
            << screw_drawings::kSemiCountersunkRecess << 1 << "40";
        // A failed size still picks the drawing of the chosen execution, and it decides the label
        // as hidden rather than leaving it undecided.
        QTest::newRow("17473-80: unknown size keeps the execution drawing")
            << withOptions(input(S::Gost17473, "7", "20"), kRecess) << screw_drawings::kSemiRoundRecess << 0 << "";
        // Standards other than the two head screws leave label 6 undecided, which the row marks as
        // -1.
        QTest::newRow("1476-93 has no thread-length label")
            << input(S::Gost1476, "6", "20") << screw_drawings::kSlottedConeEnd << -1 << "";
        QTest::newRow("1482-84 without a table") << input(S::Gost1482, "6", "20")
            << screw_drawings::kSquareHeadCylinderEnd << -1 << "";
    }
    // Compares the drawing key, the shown state of label 6, and that state's caption.
    void threadReachesTheHead()
    {
        QFETCH(ScrewInput, input);
        QFETCH(QString, drawing);
        QFETCH(int, threadLabel);
        QFETCH(QString, caption);
        const ScrewOutcome out = computeScrew(input);
        QCOMPARE(out.drawing, drawing);
        // labelShown holds, per label, an empty optional when the run leaves the label as it was,
        // or true and false to show or hide it.
        const std::optional<bool>& shown = out.labelShown[kThreadLengthLabel];
        // Maps empty, false and true onto -1, 0 and 1 to match the column.
        QCOMPARE(shown ? int(*shown) : -1, threadLabel);
        if (threadLabel >= 0)
            QCOMPARE(out.labels[kThreadLengthLabel], caption);
        // The run shows or hides no other label.
        for (std::size_t i = 0; i < kScrewLabels; ++i)
            QVERIFY2(i == kThreadLengthLabel || !out.labelShown[i], qPrintable(QString::number(i)));
    }

    // The length bounds of a size and the lengths between them.

    void lengthBounds_data()
    {
        // The columns read by lengthBounds(); 0 and 0 mark a row where no bounds are expected.
        QTest::addColumn<ScrewInput>("input");
        QTest::addColumn<QStringList>("lengths");
        QTest::addColumn<double>("min"); // 0, 0: no bounds
        QTest::addColumn<double>("max");
        const QStringList upTo4 = {"2", "2,5", "3", "3,5", "4"};
        QTest::newRow("opening 1476-93: 1") << input(S::Gost1476, "1", "2") << upTo4 << 2.0 << 4.0;
        // For size 1,2, 1476-93 reaches 6 while 1477-93 in the next row stops at 4, so the two
        // standards keep separate longest lengths.
        QTest::newRow("1476-93: 1,2 up to 6") << input(S::Gost1476, "1,2", "2") << upTo4 + QStringList {"5", "6"}
            << 2.0 << 6.0;
        QTest::newRow("1477-93: 1,2 up to 4 only") << input(S::Gost1477, "1,2", "2") << upTo4 << 2.0 << 4.0;
        const QStringList from4To20
            = {"4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "16", "18", "20"};
        QTest::newRow("1476-93: 4 up to 20") << input(S::Gost1476, "4", "4") << from4To20 << 4.0 << 20.0;
        QTest::newRow("1477-93: 4 up to 22") << input(S::Gost1477, "4", "4") << from4To20 + QStringList {"22"}
            << 4.0 << 22.0;
        QTest::newRow("17474-80: 1,6 from 3") << input(S::Gost17474, "1,6", "3")
                                        << QStringList {"3", "3,5", "4", "5", "6", "7", "8", "9", "10", "11", "12",
                                               "13", "14", "16"}
                                        << 3.0 << 16.0;
        // An empty length makes the run fail, yet the list and the bounds of the size are still
        // given, here 40 to 120 for size 20.
        QTest::newRow("bounds stand while the length is no number")
            << input(S::Gost17473, "20", "")
            << QStringList {"40", "42", "45", "48", "50", "55", "60", "65", "70", "75", "80",
                                          "85", "90", "95", "100", "110", "120"}
            << 40.0 << 120.0;
        // No table or no row gives an empty list and no bounds.
        QTest::newRow("no bounds without a table") << input(S::Gost1482, "6", "20") << QStringList() << 0.0 << 0.0;
        QTest::newRow("no bounds for an unknown size") << input(S::Gost1476, "7", "20") << QStringList() << 0.0 << 0.0;
    }
    // Checks the computed list against screwLengths, the bounds' presence, and the bounds
    // themselves.
    void lengthBounds()
    {
        QFETCH(ScrewInput, input);
        QFETCH(QStringList, lengths);
        QFETCH(double, min);
        QFETCH(double, max);
        const ScrewOutcome out = computeScrew(input);
        QCOMPARE(out.lengths, lengths);
        // The window's length list reads the same lengths without computing.
        QCOMPARE(screwLengths(input.standard, input.diameter), lengths);
        // The bounds should exist exactly when the row expects a positive maximum.
        QCOMPARE(out.bounds.has_value(), max > 0);
        if (out.bounds) {
            QCOMPARE(out.bounds->min, min);
            QCOMPARE(out.bounds->max, max);
        }
    }

    // Every size a list offers computes with every length it then offers.
    void everyOfferedSizeComputes()
    {
        // Places 0 to kScrewStandards - 1 all hold a standard (placesOutsideTheLists tests the
        // edges), so the dereference below is taken on valid places only.
        for (int place = 0; place < kScrewStandards; ++place) {
            const ScrewStandard standard = *screwStandardAt(place);
            const ScrewStandardInfo& info = screwStandard(standard);
            // Standards without a procedure have no table to sweep.
            if (info.procedure == ScrewProcedure::None)
                continue;
            for (const QString& diameter : info.diameters) {
                // An empty length is enough to get the size's length list, as lengthBounds shows.
                const QStringList lengths = computeScrew(input(standard, diameter, QString())).lengths;
                QVERIFY2(!lengths.isEmpty(), qPrintable(info.number + u' ' + diameter));
                for (const QString& length : lengths) {
                    // The count 1000 makes each length compute a mass too.
                    const ScrewOutcome out = computeScrew(input(standard, diameter, length, "1000"));
                    const QString where = info.number + u' ' + diameter + u" x "_s + length;
                    QVERIFY2(out.failure == ScrewFailure::None, qPrintable(where));
                    QVERIFY2(!out.designation.isEmpty(), qPrintable(where));
                    // 17474-80 is exempt because it computes no mass.
                    QVERIFY2(standard == S::Gost17474 || !out.mass.isEmpty(), qPrintable(where));
                }
            }
        }
    }

    // A procedure computes only the standards it serves.
    void procedureServesItsOwnStandards()
    {
        // The cone-point procedure refuses 1476-93 with NoTable, while the slotted procedure
        // serves 1477-93 as well as 1476-93, and the semi-round procedure refuses 17474-80.
        QCOMPARE(computeSocketConePointScrew(input(S::Gost1476, "6", "20")).failure, ScrewFailure::NoTable);
        QCOMPARE(computeSlottedSetScrew(input(S::Gost1477, "6", "20")).failure, ScrewFailure::None);
        QCOMPARE(computeSemiRoundHeadScrew(input(S::Gost17474, "6", "20")).failure, ScrewFailure::NoTable);
    }
};

// The test class is declared in this .cpp, so the file includes its own moc output below for
// Q_OBJECT and the slots.
LARBEN_TEST_MAIN(ScrewsTest)
#include "test_screws.moc"
