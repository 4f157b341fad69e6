/*
 * Tests the screw length calculation apart from its window: which threads each of the eight screw
 * standards offers, how each treats its washer, and what computeScrewLength shows for given
 * inputs. Inputs are built as the window reads them, with thread and thickness as typed texts
 * using comma decimals. Each outcome is checked as four display texts (washer thickness W,
 * engagement depth, the largest A line, the designation) plus a failure kind. A cross-check walks
 * every screw and offered thread to confirm each has a coarse pitch and, where a washer applies, a
 * thickness for it.
 */
#include "common/metric_pitch.h"
#include "fasteners/metiz.h"
#include "tests/fasteners/length/length_test_types.h"
#include "fasteners/length/screw_length.h"
#include "tests/support/test_core.h"

using namespace Qt::StringLiterals;

// Lets ScrewWasher serve as a QTest column type in washerOfEachScrew_data.
Q_DECLARE_METATYPE(ScrewWasher)

namespace {

// The expected largest-A line is this prefix followed by the number; the two blanks before Аmax
// must match the computed text exactly.
const QString kScrewLargestA = u"учтите, что  Аmax = "_s;

// screw is an index into screwLengthStandards; the group is "1 группа" and the washer "6402-70"
// unless a row changes them, and an absent thickness stays an empty text, as an empty field.
ScrewLengthInput input(int screw, const QString& thread, const QString& thickness = QString())
{
    ScrewLengthInput in;
    in.screw = screw;
    in.thread = thread;
    in.group = u"1 группа"_s;
    in.washer = u"6402-70"_s;
    in.thickness = thickness;
    return in;
}

// Compared with QCOMPARE against a QStringList, so the order of the threads matters as much as the
// set.
const QStringList kSmallToM20 = {"M1", "M1,2", "M1,4", "M1,6", "M2", "M2,5", "M3", "M3,5", "M4", "M5", "M6", "M8",
    "M10", "M12", "M14", "M16", "M18", "M20"};

} // namespace

class ScrewLengthTest : public QObject {
    Q_OBJECT
private slots:
    // The window's lists.

    void screwOffersItsThreads_data()
    {
        QTest::addColumn<int>("screw");
        QTest::addColumn<QStringList>("threads");
        // 1485 and 1488 have no lengths for M14 and M18 and do not offer them.
        const QStringList m6ToM20 = {"M6", "M8", "M10", "M12", "M16", "M20"};
        QTest::newRow("0 1485") << 0 << m6ToM20;
        // 1488 offers M5 before the threads of 1485, still without M14 and M18.
        QTest::newRow("1 1488") << 1 << QStringList {"M5"} + m6ToM20;
        QTest::newRow("2 1491") << 2 << kSmallToM20;
        QTest::newRow("3 11644") << 3 << QStringList {"M2", "M2,5", "M3", "M3,5", "M4", "M5", "M6", "M8", "M10"};
        QTest::newRow("4 11738") << 4
                                 << QStringList {"M3", "M4", "M5", "M6", "M8", "M10", "M12", "M14", "M16", "M18", "M20",
                                        "M22", "M24", "M27", "M30", "M33", "M36"};
        QTest::newRow("5 17473") << 5 << kSmallToM20;
        QTest::newRow("6 17474") << 6 << kSmallToM20;
        QTest::newRow("7 17475") << 7 << kSmallToM20;
        // An index past the eight standards gives an empty list instead of failing.
        QTest::newRow("no screw 8") << 8 << QStringList();
    }
    void screwOffersItsThreads()
    {
        QFETCH(int, screw);
        QFETCH(QStringList, threads);
        QCOMPARE(screwLengthThreads(screw), threads);
    }

    void washerOfEachScrew_data()
    {
        QTest::addColumn<int>("screw");
        QTest::addColumn<ScrewWasher>("washer");
        QTest::addColumn<QString>("line");
        // Only screws 0 and 4 take a washer: 0 leaves the standard to the user, so its line names
        // none; 4 has a fixed one named in its line.
        QTest::newRow("0 chosen") << 0 << ScrewWasher::Chosen << "С шайбой по ГОСТ";
        QTest::newRow("4 fixed") << 4 << ScrewWasher::Fixed << "С шайбой по ГОСТ 6402-70";
        for (int screw : {1, 2, 3, 5, 6, 7})
            QTest::addRow("%d none", screw) << screw << ScrewWasher::None << QString();
    }
    void washerOfEachScrew()
    {
        QFETCH(int, screw);
        QFETCH(ScrewWasher, washer);
        QFETCH(QString, line);
        // The size is checked first so that at(screw) is in range for every row.
        QCOMPARE(screwLengthStandards().size(), 8);
        QCOMPARE(screwLengthStandards().at(screw).washer, washer);
        QCOMPARE(screwLengthStandards().at(screw).washerLine, line);
    }

    // Every choice the lists allow has its pitch and washer.
    void everyOfferedChoiceHasItsValues()
    {
        for (int screw = 0; screw < screwLengthStandards().size(); ++screw) {
            const ScrewWasher washer = screwLengthStandards().at(screw).washer;
            for (const QString& thread : screwLengthThreads(screw)) {
                const std::optional<double> d = threadDiameter(thread);
                // Every offered thread must parse to a diameter that has a coarse pitch row.
                QVERIFY2(d && coarseMetricPitch(*d), qPrintable(thread));
                // The washers to check follow the screw's kind: every washer standard when chosen,
                // only kScrewFixedWasher when fixed, none otherwise.
                const QStringList washers = washer == ScrewWasher::Chosen ? Fasteners::washerStandards()
                    : washer == ScrewWasher::Fixed                        ? QStringList {kScrewFixedWasher.toString()}
                                                                          : QStringList();
                for (const QString& standard : washers)
                    QVERIFY2(Fasteners::washerThickness(standard, *d), qPrintable(thread + " " + standard));
            }
        }
    }

    // The computation, from the inputs as the window reads them.

    void compute_data()
    {
        QTest::addColumn<ScrewLengthInput>("input");
        // Each depth shown equals the designated length minus A minus W: 16 − 10 − 0,8 = 5,2 for
        // 11738 M3 with A 10.
        QTest::addColumn<QStringList>("shown"); // W, depth, largest A, result
        QTest::addColumn<LengthFailure>("failure");
        using F = LengthFailure;

        // With A empty, W, depth and the largest A are still shown and the failure is None; only
        // the designation stays empty.
        QTest::newRow("opening: 11738 M3, A empty")
            << input(4, "M3") << QStringList {"0,8", "4", "25,2", ""} << F::None;
        QTest::newRow("11738 M3 A 10") << input(4, "M3", "10")
                                       << QStringList {"0,8", "5,2", "25,2", u"Винт M3 х 16 ГОСТ 11738-84"_s}
                                       << F::None;
        ScrewLengthInput in = input(4, "M3", "10");
        in.washer = u"11371-78"_s;
        // Screw 4 takes its fixed washer whatever the washer field holds, so 11371-78 changes
        // nothing and W stays 0,8.
        QTest::newRow("11738 keeps 6402-70 whatever the list holds")
            << in << QStringList {"0,8", "5,2", "25,2", u"Винт M3 х 16 ГОСТ 11738-84"_s} << F::None;
        // A 1 would need less than the shortest length, so 12 is taken and the depth grows: 12 − 1
        // − 1,4 = 9,6.
        QTest::newRow("1485 M6 A 1: below Lmin takes Lmin")
            << input(0, "M6", "1") << QStringList {"1,4", "9,6", "25,6", u"Винт M6 х 12 ГОСТ 1485-75"_s} << F::None;
        in = input(0, "M6", "1");
        in.washer = u"6958-78"_s;
        // The chosen 6958-78 gives W 1,6, which moves both the depth (12 − 1 − 1,6 = 9,4) and the
        // largest A (25,4 against 25,6).
        QTest::newRow("1485 takes the chosen washer")
            << in << QStringList {"1,6", "9,4", "25,4", u"Винт M6 х 12 ГОСТ 1485-75"_s} << F::None;
        QTest::newRow("1485 M6 A at the largest")
            << input(0, "M6", "25,6") << QStringList {"1,4", "8", "25,6", u"Винт M6 х 35 ГОСТ 1485-75"_s} << F::None;
        // Without a washer W shows 0, not an empty text.
        QTest::newRow("1488 without washer: s = h")
            << input(1, "M5") << QStringList {"0", "6,4", "38,6", ""} << F::None;

        // 17473 M1,2: h = 8P = 2, lengths 2 to 7; neither 2 nor 7 is in the series.
        QTest::newRow("17473 A 0: Lmin 2 still rounds up to 3")
            << input(5, "M1,2", "0") << QStringList {"0", "3", "5", u"Винт M1,2 х 3 ГОСТ 17473-80"_s} << F::None;
        // A 4,5 plus depth 2 reaches past the series but not past Lmax 7, so the length is held at
        // 7 (7 − 4,5 = 2,5) rather than rounded.
        QTest::newRow("17473 A 4,5: length held at Lmax 7")
            << input(5, "M1,2", "4,5") << QStringList {"0", "2,5", "5", u"Винт M1,2 х 7 ГОСТ 17473-80"_s} << F::None;
        // Past the largest A no length is given; the depth shown is 2, the gap between largest A 5
        // and Lmax 7.
        QTest::newRow("17473 A 5,5 past the largest")
            << input(5, "M1,2", "5,5") << QStringList {"0", "2", "5", u"Превышена длина винта по ГОСТ"_s} << F::None;

        // Texts that read as nothing empty what they feed.
        for (const char16_t* typed : {u"1,2,3", u","}) {
            const QString thickness = QString::fromUtf16(typed);
            // An unreadable thickness empties only the depth and the designation; W and the
            // largest A, which do not depend on A, are still shown.
            QTest::addRow("A %s is no thickness", qPrintable(thickness))
                << input(4, "M3", thickness) << QStringList {"0,8", "", "25,2", ""} << F::BadThickness;
        }
        // A thread the screw does not offer empties all four texts.
        QTest::newRow("1485 does not offer M14")
            << input(0, "M14", "1") << QStringList {"", "", "", ""} << F::UnknownThread;
        QTest::newRow("Cyrillic М is no screw thread")
            << input(4, u"М3"_s) << QStringList {"", "", "", ""} << F::UnknownThread;
        in = input(0, "M6", "1");
        in.washer = u"6402-7"_s;
        // A washer name missing its last digit matches no table and gives NoWasher with every text
        // empty.
        QTest::newRow("1485 washer shortened") << in << QStringList {"", "", "", ""} << F::NoWasher;
        in = input(4, "M3", "10");
        in.group = u"3 групп"_s;
        QTest::newRow("group shortened") << in << QStringList {"", "", "", ""} << F::UnknownGroup;
    }
    void compute()
    {
        QFETCH(ScrewLengthInput, input);
        QFETCH(QStringList, shown);
        QFETCH(LengthFailure, failure);
        const ScrewLengthOutcome out = computeScrewLength(input);
        QCOMPARE(out.failure, failure);
        // The prefix is added only when a largest A is expected, so an empty expectation means an
        // empty line, not the bare prefix.
        const QString largestA = shown[2].isEmpty() ? QString() : kScrewLargestA + shown[2];
        // The four texts are compared as one list so that a failure prints all of them side by
        // side.
        QCOMPARE((QStringList {out.washer, out.depth, out.largestA, out.result}),
            (QStringList {shown[0], shown[1], largestA, shown[3]}));
    }
};

LARBEN_TEST_MAIN(ScrewLengthTest)
#include "test_screw_length.moc"
