// The engines of the four thread profile cards: their lists, the pitches a
// size allows, and the captions for a size, pitch and side.
#include "threads/buttress_thread.h"
#include "threads/instrument_metric.h"
#include "threads/round_thread.h"
#include "threads/valve_thread.h"
#include "tests/support/test_core.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Checks the thread engines directly, without windows: the diameters each profile lists, the
// pitches a diameter allows, and the caption strings computed for a size, pitch and side.
// Data-driven slots pair a _data table with a slot that fetches a row, calls the engine and
// compares the captions joined by one separator; the caption helpers fix the order of each
// outcome's fields. Sweep slots walk every listed diameter and pitch and use differences to check
// which caption positions change between bolt and nut. valueOf maps a text that threadListValue
// cannot read to -1.
double valueOf(const QString& text)
{
    return threadListValue(text).value_or(-1);
}

bool strictlyAscending(const QStringList& list)
{
    // adjacent_find returns the first pair whose left value is not below the right, so end() means
    // each value exceeds the one before; a repeated value also fails, and an unreadable entry (-1)
    // placed after a readable one fails too.
    return std::adjacent_find(list.begin(), list.end(), [](const QString& a, const QString& b) {
        return valueOf(a) >= valueOf(b);
    }) == list.end();
}

QStringList metricCaptions(const InstrumentMetricOutcome& o)
{
    // Indices 2 and 3 here are D3 and h, the positions the side sweep expects to change.
    return { o.D1, o.D2, o.D3, o.h, o.P, o.radius, o.designation };
}

QStringList buttressCaptions(const ButtressOutcome& o)
{
    // Indices 1 and 4 are the height and the minor diameter, the two that depend on the side.
    return { o.pitch, o.height, o.major, o.pitchDiameter, o.minor, o.radius, o.designation };
}

QStringList roundCaptions(const RoundThreadOutcome& o)
{
    // Height comes first, so index 0 may change with the side, along with major (1) and minor (4).
    return { o.height, o.major, o.pitchDiameter, o.pitch, o.minor, o.designation };
}

// Positions at which two caption lists differ.
QList<int> differences(const QStringList& a, const QStringList& b)
{
    // The loop runs over a's length and indexes b with the same i, so b must be at least as long
    // as a; the callers build both lists with the same helper, which gives equal lengths.
    QList<int> at;
    for (int i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            at << i;
    }
    return at;
}

ThreadSide sideOf(const QString& name)
{
    // Any text other than "nut", a misspelling included, gives Bolt.
    return name == u"nut" ? ThreadSide::Nut : ThreadSide::Bolt;
}

} // namespace

class ThreadProfilesTest : public QObject {
    Q_OBJECT
private slots:
    // Metric thread for instrument making.

    void metricDiametersFollowTheirRules()
    {
        const QStringList& list = instrumentMetricDiameters();
        // 271 = 100 + 51 + 7 + 113, the four ranges counted below.
        QCOMPARE(list.size(), 271);
        QVERIFY(strictlyAscending(list));
        QCOMPARE(list.first(), u"3,5"_s);
        QCOMPARE(list.last(), u"400"_s);
        // These values fall inside the ranges below yet are absent, which is what brings the
        // counts below their full runs.
        for (const QString& missing : { u"16"_s, u"18"_s, u"20"_s, u"22"_s, u"107"_s, u"119"_s, u"121"_s })
            QVERIFY2(!list.contains(missing), qPrintable(missing));
        // 3,5 to 55 by halves, 56 to 106, seven between, and 120 to 400.
        const auto countIn = [&](double from, double to) {
            return std::count_if(list.begin(), list.end(), [&](const QString& t) {
                return valueOf(t) >= from && valueOf(t) <= to;
            });
        };
        // By halves from 3,5 to 55 gives (55 − 3,5) / 0,5 + 1 = 104 values, less the four absent
        // 16, 18, 20 and 22, which leaves 100.
        QCOMPARE(countIn(3.5, 55), 100);
        // Whole numbers 56 to 106 give 106 − 56 + 1 = 51.
        QCOMPARE(countIn(56, 106), 51);
        QCOMPARE(countIn(107, 119), 7);
        // 113 entries, well below the 281 whole numbers from 120 to 400, so the list skips values
        // in this range.
        QCOMPARE(countIn(120, 400), 113);
        // Metric entries carry no padding and use the decimal comma, unlike the padded buttress
        // and round lists.
        for (const QString& t : list)
            QVERIFY2(!t.startsWith(u' ') && !t.contains(u'.'), qPrintable(t));
    }

    void metricPitchLists_data()
    {
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("pitches");
        // Each row pairs a diameter with its pitch list joined by single spaces, in ascending
        // order.
        QTest::newRow("3,5: one pitch") << u"3,5"_s << u"0,5"_s;
        QTest::newRow("4: two smallest") << u"4"_s << u"0,25 0,35"_s;
        QTest::newRow("6,5: four up to 0,75") << u"6,5"_s << u"0,25 0,35 0,5 0,75"_s;
        QTest::newRow("9,5: four up to 1") << u"9,5"_s << u"0,35 0,5 0,75 1"_s;
        QTest::newRow("12: 0,35 only") << u"12"_s << u"0,35"_s;
        QTest::newRow("14: up to 1,5") << u"14"_s << u"0,5 0,75 1 1,5"_s;
        QTest::newRow("85 in the run 83 to 87") << u"85"_s << u"0,75 1"_s;
        QTest::newRow("108") << u"108"_s << u"0,75 1 1,5"_s;
        QTest::newRow("150: last of the 1 row") << u"150"_s << u"1"_s;
        QTest::newRow("148: 1 and 1,5") << u"148"_s << u"1 1,5"_s;
        QTest::newRow("152: first of 1,5") << u"152"_s << u"1,5"_s;
        QTest::newRow("200: last of 1,5") << u"200"_s << u"1,5"_s;
        QTest::newRow("202: first of 2") << u"202"_s << u"2"_s;
        QTest::newRow("400") << u"400"_s << u"2"_s;
        // 16 is absent from the diameter list, yet the lookup answers "2", the pitch of the
        // largest diameters, so a numeric text named by no row falls through to the last band.
        QTest::newRow("a text no row names") << u"16"_s << u"2"_s;
    }

    void metricPitchLists()
    {
        QFETCH(QString, diameter);
        QFETCH(QString, pitches);
        // Joined by one space so that a whole list is compared as one string against the row.
        QCOMPARE(instrumentMetricPitches(diameter).join(u' '), pitches);
    }

    void everyMetricDiameterHasItsRow()
    {
        // Below 152 every diameter is named in a row of its own, so none
        // falls through to the pitch of the largest diameters.
        for (const QString& d : instrumentMetricDiameters()) {
            const QStringList pitches = instrumentMetricPitches(d);
            QVERIFY2(!pitches.isEmpty(), qPrintable(d));
            const double value = valueOf(d);
            // Below 152 the largest pitch stays at or under 1,5; from 152 to 200 the only pitch is
            // 1,5; above 200 it is 2.
            if (value < 152)
                QVERIFY2(valueOf(pitches.last()) <= 1.5, qPrintable(d));
            else
                QCOMPARE(pitches, value <= 200 ? QStringList { u"1,5"_s } : QStringList { u"2"_s });
        }
    }

    void metricProfiles_data()
    {
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("pitch");
        QTest::addColumn<QString>("side");
        // For 9,5/1 the bolt row fits d2 = 9,5 − 0,6495·1 = 8,85 and d3 = 9,5 − 1,2269·1 = 8,273;
        // the nut's D1 is 9,5 − 1,0825 = 8,417, and trailing zeros are dropped, as in 0,92.
        QTest::addColumn<QString>("captions"); // D1 D2 D3 h P R designation
        QTest::newRow("3,5/0,5 bolt") << u"3,5"_s << u"0,5"_s << u"bolt"_s
                                      << u"ф3,5 ф3,175 ф2,887 0,307 0,5 R0,07 M3,5x0,5"_s;
        QTest::newRow("3,5/0,5 nut") << u"3,5"_s << u"0,5"_s << u"nut"_s
                                     << u"ф3,5 ф3,175 ф2,959 0,271 0,5 R0,07 M3,5x0,5"_s;
        QTest::newRow("4/0,25 bolt") << u"4"_s << u"0,25"_s << u"bolt"_s
                                     << u"ф4 ф3,838 ф3,693 0,153 0,25 R0,04 M4x0,25"_s;
        QTest::newRow("400/2 bolt") << u"400"_s << u"2"_s << u"bolt"_s
                                    << u"ф400 ф398,701 ф397,546 1,227 2 R0,29 M400x2"_s;
        // Worked by hand.
        QTest::newRow("9,5/1 bolt") << u"9,5"_s << u"1"_s << u"bolt"_s
                                    << u"ф9,5 ф8,85 ф8,273 0,613 1 R0,14 M9,5x1"_s;
        QTest::newRow("9,5/1 nut") << u"9,5"_s << u"1"_s << u"nut"_s
                                   << u"ф9,5 ф8,85 ф8,417 0,541 1 R0,14 M9,5x1"_s;
        QTest::newRow("152/1,5 bolt") << u"152"_s << u"1,5"_s << u"bolt"_s
                                      << u"ф152 ф151,026 ф150,16 0,92 1,5 R0,22 M152x1,5"_s;
        QTest::newRow("55/0,75 nut") << u"55"_s << u"0,75"_s << u"nut"_s
                                     << u"ф55 ф54,513 ф54,188 0,406 0,75 R0,11 M55x0,75"_s;
    }

    void metricProfiles()
    {
        QFETCH(QString, diameter);
        QFETCH(QString, pitch);
        QFETCH(QString, side);
        QFETCH(QString, captions);
        // The input is brace-built in the order diameter, pitch, side.
        const InstrumentMetricOutcome out = computeInstrumentMetric({ diameter, pitch, sideOf(side) });
        QCOMPARE(metricCaptions(out).join(u' '), captions);
        // The root radius is shown for the bolt only, although its caption is filled on both
        // sides.
        QCOMPARE(out.radiusShown, side == u"bolt");
    }

    void metricSideChangesMinorDiameterAndHeightOnly()
    {
        // Sweeps all 271 diameters and each of their pitches; only D3 and h may differ between the
        // sides.
        for (const QString& d : instrumentMetricDiameters()) {
            for (const QString& p : instrumentMetricPitches(d)) {
                const QStringList bolt = metricCaptions(computeInstrumentMetric({ d, p, ThreadSide::Bolt }));
                const QStringList nut = metricCaptions(computeInstrumentMetric({ d, p, ThreadSide::Nut }));
                QCOMPARE(differences(bolt, nut), (QList<int> { 2, 3 }));
            }
        }
    }

    // Reinforced 45° buttress thread.

    void buttressDiametersAreRightAligned()
    {
        const QStringList& list = buttressDiameters();
        // 78 entries, padded with leading spaces (four before "80", two before "100", none before
        // "1000"), so every lookup below passes the padded text.
        QCOMPARE(list.size(), 78);
        QVERIFY(strictlyAscending(list));
        QCOMPARE(list.first(), u"    80"_s);
        QVERIFY(list.contains(u"  100"_s));
        QVERIFY(list.contains(u"  980"_s));
        QCOMPARE(list.last(), u"2000"_s);
    }

    void buttressPitchBands_data()
    {
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("pitches");
        // Each diameter allows two pitches; a row marks where one of the pair changes, as from 125
        // to 130 where the larger pitch goes from 8 to 10.
        QTest::newRow("80") << u"    80"_s << u"5 8"_s;
        QTest::newRow("125") << u"  125"_s << u"5 8"_s;
        QTest::newRow("130") << u"  130"_s << u"5 10"_s;
        QTest::newRow("140") << u"  140"_s << u"5 10"_s;
        QTest::newRow("150") << u"  150"_s << u"6 10"_s;
        QTest::newRow("180") << u"  180"_s << u"6 10"_s;
        QTest::newRow("190") << u"  190"_s << u"6 12"_s;
        QTest::newRow("200") << u"  200"_s << u"8 12"_s;
        QTest::newRow("300") << u"  300"_s << u"8 12"_s;
        QTest::newRow("320") << u"  320"_s << u"10 16"_s;
        QTest::newRow("450") << u"  450"_s << u"10 16"_s;
        QTest::newRow("470") << u"  470"_s << u"12 16"_s;
        QTest::newRow("490") << u"  490"_s << u"12 16"_s;
        QTest::newRow("500") << u"  500"_s << u"12 20"_s;
        QTest::newRow("630") << u"  630"_s << u"12 20"_s;
        QTest::newRow("650") << u"  650"_s << u"12 24"_s;
        QTest::newRow("670") << u"  670"_s << u"16 24"_s;
        QTest::newRow("780") << u"  780"_s << u"16 24"_s;
        QTest::newRow("800") << u"  800"_s << u"16 32"_s;
        QTest::newRow("1000") << u"1000"_s << u"16 32"_s;
        QTest::newRow("1060") << u"1060"_s << u"20 40"_s;
        QTest::newRow("1320") << u"1320"_s << u"20 40"_s;
        QTest::newRow("1400") << u"1400"_s << u"24 40"_s;
        QTest::newRow("1600") << u"1600"_s << u"24 40"_s;
        QTest::newRow("1700") << u"1700"_s << u"32 40"_s;
        QTest::newRow("2000") << u"2000"_s << u"32 40"_s;
    }

    void buttressPitchBands()
    {
        QFETCH(QString, diameter);
        QFETCH(QString, pitches);
        QCOMPARE(buttressPitches(diameter).join(u' '), pitches);
    }

    void buttressProfiles_data()
    {
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("pitch");
        QTest::addColumn<QString>("side");
        QTest::addColumn<QString>("captions"); // P h d d2 d1 R | designation
        // For 80/8 the bolt values fit h = 0,59·8 = 4,72, d2 = 80 − 0,475·8 = 76,2 and d1 = 80 −
        // 1,18·8 = 70,56; the nut has h = 0,5·8 = 4 and D1 = 80 − 8 = 72.
        QTest::newRow("80/8 bolt") << u"    80"_s << u"8"_s << u"bolt"_s
                                   << u"8 4,72 ф80 ф76,2 ф70,56 R0,8|УП 80x8x45° ГОСТ 13535-87"_s;
        QTest::newRow("80/8 nut") << u"    80"_s << u"8"_s << u"nut"_s
                                  << u"8 4 ф80 ф76,2 ф72 R0,8|УП 80x8x45° ГОСТ 13535-87"_s;
        QTest::newRow("490/16 bolt") << u"  490"_s << u"16"_s << u"bolt"_s
                                     << u"16 9,44 ф490 ф482,4 ф471,12 R1,5|УП 490x16x45° ГОСТ 13535-87"_s;
        QTest::newRow("2000/40 bolt") << u"2000"_s << u"40"_s << u"bolt"_s
                                      << u"40 23,6 ф2000 ф1981 ф1952,8 R3,8|УП 2000x40x45° ГОСТ 13535-87"_s;
        // Worked by hand.
        QTest::newRow("650/24 bolt: R2,3") << u"  650"_s << u"24"_s << u"bolt"_s
                                           << u"24 14,16 ф650 ф638,6 ф621,68 R2,3|УП 650x24x45° ГОСТ 13535-87"_s;
        // The radius keeps one decimal and is not simply a fixed share of the pitch: R0,8 at pitch
        // 8, R1 at 10 and R3,8 at 40.
        QTest::newRow("130/10 bolt: R1") << u"  130"_s << u"10"_s << u"bolt"_s
                                         << u"10 5,9 ф130 ф125,25 ф118,2 R1|УП 130x10x45° ГОСТ 13535-87"_s;
        QTest::newRow("125/5 bolt") << u"  125"_s << u"5"_s << u"bolt"_s
                                    << u"5 2,95 ф125 ф122,625 ф119,1 R0,5|УП 125x5x45° ГОСТ 13535-87"_s;
        QTest::newRow("650/12 nut: smaller pitch") << u"  650"_s << u"12"_s << u"nut"_s
                                                   << u"12 6 ф650 ф644,3 ф638 R1,1|УП 650x12x45° ГОСТ 13535-87"_s;
    }

    void buttressProfiles()
    {
        QFETCH(QString, diameter);
        QFETCH(QString, pitch);
        QFETCH(QString, side);
        QFETCH(QString, captions);
        const ButtressOutcome out = computeButtress({ diameter, pitch, sideOf(side) });
        QStringList got = buttressCaptions(out);
        // The designation holds spaces, so it is taken off the list and appended after '|',
        // keeping the space-joined fields apart from it.
        const QString designation = got.takeLast();
        QCOMPARE(got.join(u' ') + u'|' + designation, captions);
        QCOMPARE(out.radiusShown, side == u"bolt");
    }

    void buttressSideChangesHeightAndMinorDiameterOnly()
    {
        for (const QString& d : buttressDiameters()) {
            for (const QString& p : buttressPitches(d)) {
                const QStringList bolt = buttressCaptions(computeButtress({ d, p, ThreadSide::Bolt }));
                const QStringList nut = buttressCaptions(computeButtress({ d, p, ThreadSide::Nut }));
                // For every listed diameter and each of its two pitches, only the height and the
                // minor diameter may depend on the side.
                QCOMPARE(differences(bolt, nut), (QList<int> { 1, 4 }));
            }
        }
    }

    // Round thread.

    void roundDiametersAreRightAligned()
    {
        const QStringList& list = roundThreadDiameters();
        // 64 padded entries; the list skips values, as 54 is absent between 52 and 55.
        QCOMPARE(list.size(), 64);
        QVERIFY(strictlyAscending(list));
        QCOMPARE(list.first(), u"    8"_s);
        QVERIFY(list.contains(u"  52"_s));
        QVERIFY(list.contains(u"  55"_s));
        QVERIFY(!list.contains(u"  54"_s));
        QVERIFY(list.contains(u"105"_s));
        QCOMPARE(list.last(), u"200"_s);
    }

    void roundProfiles_data()
    {
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("side");
        QTest::addColumn<QString>("captions"); // h D d2 P d1 designation
        // For 8 the pitch is 2,54 with h = 1,27; the nut adds a tenth of the pitch to both
        // diameters: 8 + 0,254 = 8,254 and 5,46 + 0,254 = 5,714.
        QTest::newRow("8 bolt") << u"    8"_s << u"bolt"_s << u"1,27 ф8 ф6,73 2,54 ф5,46 Rd8"_s;
        QTest::newRow("8 nut") << u"    8"_s << u"nut"_s << u"1,27 ф8,254 ф6,73 2,54 ф5,714 Rd8"_s;
        QTest::newRow("14 bolt: height 1,588") << u"  14"_s << u"bolt"_s
                                               << u"1,588 ф14 ф12,413 3,175 ф10,825 Rd14"_s;
        // Half the pitch 1,5875 lies just below the half in binary; it rounds
        // as shown.
        QTest::newRow("38 bolt: height 1,5875 to 1,588") << u"  38"_s << u"bolt"_s
                                                         << u"1,588 ф38 ф36,413 3,175 ф34,825 Rd38"_s;
        // 0,1·3,175 = 0,3175 added to 38 and to 34,825 gives 38,3175 and 35,1425, which show as
        // 38,318 and 35,143.
        QTest::newRow("38 nut: height 1,588") << u"  38"_s << u"nut"_s
                                              << u"1,588 ф38,318 ф36,413 3,175 ф35,143 Rd38"_s;
        QTest::newRow("40 bolt: height 2,1165 to 2,117") << u"  40"_s << u"bolt"_s
                                                         << u"2,117 ф40 ф37,884 4,233 ф35,767 Rd40"_s;
        QTest::newRow("100 bolt") << u"100"_s << u"bolt"_s << u"2,117 ф100 ф97,884 4,233 ф95,767 Rd100"_s;
        QTest::newRow("200 nut") << u"200"_s << u"nut"_s << u"3,175 ф200,635 ф196,825 6,35 ф194,285 Rd200"_s;
        // Worked by hand: the band edges.
        QTest::newRow("12 nut: last of 2,54") << u"  12"_s << u"nut"_s
                                              << u"1,27 ф12,254 ф10,73 2,54 ф9,714 Rd12"_s;
        QTest::newRow("100 nut: last of 4,233") << u"100"_s << u"nut"_s
                                                << u"2,117 ф100,423 ф97,884 4,233 ф96,19 Rd100"_s;
        QTest::newRow("105 bolt: first of 6,35") << u"105"_s << u"bolt"_s
                                                 << u"3,175 ф105 ф101,825 6,35 ф98,65 Rd105"_s;
    }

    void roundProfiles()
    {
        QFETCH(QString, diameter);
        QFETCH(QString, side);
        QFETCH(QString, captions);
        // The round engine takes no pitch; it derives the pitch from the diameter alone.
        QCOMPARE(roundCaptions(computeRoundThread({ diameter, sideOf(side) })).join(u' '), captions);
    }

    void roundSideChangesHeightAndDiametersOnly()
    {
        for (const QString& d : roundThreadDiameters()) {
            const QStringList bolt = roundCaptions(computeRoundThread({ d, ThreadSide::Bolt }));
            const QStringList nut = roundCaptions(computeRoundThread({ d, ThreadSide::Nut }));
            // The heights agree where half the pitch is no half-way case.
            const QList<int> changed = differences(bolt, nut);
            // On failure the diameter is printed, so the size whose captions changed in other
            // places is named.
            QVERIFY2(changed == (QList<int> { 1, 4 }) || changed == (QList<int> { 0, 1, 4 }), qPrintable(d));
        }
    }

    // Conical thread of valves and gas cylinders.

    void valveCaptions_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("captions");
        // L1min and L2 do not follow the size alone: 27,8 and 30,3 share 26 and 17,667, while 19,2
        // has 24 and 16,000, with L2 always to three decimals.
        QTest::newRow("19,2") << u"19,2"_s
                              << u"d = D = 19,2|d2 = D2 = 18,036|d1 = D1 = 16,872|L1min = 24|L2 = 16,000|W19,2"_s;
        QTest::newRow("27,8") << u"27,8"_s
                              << u"d = D = 27,8|d2 = D2 = 26,636|d1 = D1 = 25,472|L1min = 26|L2 = 17,667|W27,8"_s;
        QTest::newRow("30,3") << u"30,3"_s
                              << u"d = D = 30,3|d2 = D2 = 29,136|d1 = D1 = 27,972|L1min = 26|L2 = 17,667|W30,3"_s;
    }

    void valveCaptions()
    {
        QFETCH(QString, size);
        QFETCH(QString, captions);
        // The valve engine takes only a size text, with no pitch or side.
        const ValveThreadOutcome o = valveThreadCaptions(size);
        // The pitch and the height are not compared here; their values are checked in the window
        // test.
        QCOMPARE(QStringList({ o.major, o.pitchDiameter, o.minor, o.workingLength, o.mainPlane, o.designation })
                     .join(u'|'),
            captions);
    }

    // Texts that are no number give no captions rather than zeros.

    void noNumberNoCaptions()
    {
        const QString bad = u"abc"_s;
        // An unreadable diameter empties every caption, the designation included, rather than
        // computing with zero.
        for (const QString& c : metricCaptions(computeInstrumentMetric({ bad, u"1"_s, ThreadSide::Bolt })))
            QVERIFY(c.isEmpty());
        // An unreadable pitch empties every caption even though the diameter is a listed one.
        for (const QString& c : buttressCaptions(computeButtress({ u"    80"_s, bad, ThreadSide::Bolt })))
            QVERIFY(c.isEmpty());
        for (const QString& c : roundCaptions(computeRoundThread({ QString(), ThreadSide::Nut })))
            QVERIFY(c.isEmpty());
        // Text that is no number gets no pitches at all, whereas an unlisted number such as 16
        // falls to the last band.
        QVERIFY(buttressPitches(bad).isEmpty());
    }
};

LARBEN_TEST_MAIN(ThreadProfilesTest)
#include "test_thread_profiles.moc"
