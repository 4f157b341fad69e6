// Thread exit of metric fasteners: the captions for a side, pitch and
// lengths.
#include "fasteners/thread_exit/thread_exit.h"
#include "fasteners/thread_exit/thread_exit_tables.h"
#include "tests/support/test_core.h"

using namespace Qt::StringLiterals;

class ThreadExitTest : public QObject {
    Q_OBJECT
private slots:
    // The pitch list and the internal exit table agree index for index: 24 pitches from 0,2 to 6,
    // row i of kInternalExits holding pitch i; side 0 offers two run-out lengths and side 1 three.
    void tablesShareTheirPitches()
    {
        const QStringList pitches = threadExitPitches();
        QCOMPARE(pitches.size(), 24);
        QCOMPARE(pitches.first(), u"0,2"_s);
        QCOMPARE(pitches.last(), u"6"_s);
        for (int i = 0; i < 24; ++i)
            QCOMPARE(QString::fromUtf16(kInternalExits[i].pitch), pitches[i]);
        QCOMPARE(threadExitRunOuts(0).size(), 2);
        QCOMPARE(threadExitRunOuts(1).size(), 3);
    }

    void captions_data()
    {
        // Side 0 is outside, 1 inside and -1 none; runOut, undercut and groove are indices in
        // their lists, -1 for no choice.
        QTest::addColumn<int>("side");
        QTest::addColumn<QString>("pitch");
        QTest::addColumn<int>("runOut");
        QTest::addColumn<int>("undercut");
        QTest::addColumn<int>("groove");
        // run-out | undercut | diameter | width min | width max | radius
        QTest::addColumn<QString>("captions");
        QTest::newRow("outside 0,2 at opening")
            << 0 << u"0,2"_s << 0 << 0 << 0 << u"0,5 max|0,6 max|d - 0,3|0,32 min|0,6 max|R0,1"_s;
        // For 0,35 the undercut caption follows the row names: normal 3 × 0,35 = 1,05, short 2 ×
        // 0,35 = 0,7, long 4 × 0,35 = 1,4; the short run-out halves 0,9 to 0,45.
        QTest::newRow("outside 0,35 normal: 3·P") << 0 << u"0,35"_s << 0 << 0 << 0
                                                  << u"0,9 max|1,05 max|d - 0,6|0,6 min|1,05 max|R0,1"_s;
        QTest::newRow("outside 0,35 short: 2·P") << 0 << u"0,35"_s << 1 << 1 << 0
                                                 << u"0,45 max|0,7 max|d - 0,6|0,6 min|1,05 max|R0,1"_s;
        QTest::newRow("outside 0,35 long: 4·P") << 0 << u"0,35"_s << 0 << 2 << 0
                                                << u"0,9 max|1,4 max|d - 0,6|0,6 min|1,05 max|R0,1"_s;
        QTest::newRow("outside 0,6 long") << 0 << u"0,6"_s << 0 << 2 << 1
                                          << u"1,5 max|2,4 max|d - 1|0,9 min|1,8 max|R0,4"_s;
        QTest::newRow("outside 6 short") << 0 << u"6"_s << 1 << 1 << 0
                                         << u"7,5 max|12 max|d - 8,3|11 min|18 max|R3,2"_s;
        QTest::newRow("inside 1,5 long, short, narrow")
            << 1 << u"1,5"_s << 2 << 1 << 1 << u"6 max|4 min|d + 0,5|3,8 min|5,6 max|R0,8"_s;
        QTest::newRow("inside 6 normal, long, normal")
            << 1 << u"6"_s << 0 << 2 << 0 << u"12 max|42 min|d + 0,5|24 min|30 max|R3,2"_s;
        QTest::newRow("inside 0,2") << 1 << u"0,2"_s << 1 << 0 << 1
                                    << u"0,3 max|1,6 min|d + 0,1|0,5 min|0,9 max|R0,1"_s;
        // The narrow groove at 0,45 has no maximum width, shown as "-", while the normal groove
        // gives 1,8 and 2,4.
        QTest::newRow("inside 0,45 narrow: maximum not known")
            << 1 << u"0,45"_s << 0 << 0 << 1 << u"0,9 max|3 min|d + 0,2|1,1 min|-|R0,2"_s;
        QTest::newRow("inside 0,45 normal") << 1 << u"0,45"_s << 0 << 0 << 0
                                            << u"0,9 max|3 min|d + 0,2|1,8 min|2,4 max|R0,2"_s;
        // A pitch text that is no pitch empties every caption.
        QTest::newRow("outside, shortened to no number") << 0 << u"0,"_s << 0 << 0 << 0 << u"|||||"_s;
        // "1,7" is a number that is no row of the table and "2," is no number; either empties all
        // six captions, as does side -1.
        QTest::newRow("outside, shortened to no key") << 0 << u"1,7"_s << 0 << 0 << 0 << u"|||||"_s;
        QTest::newRow("inside, shortened to no key") << 1 << u"2,"_s << 0 << 0 << 0 << u"|||||"_s;
        QTest::newRow("no side") << -1 << u"1"_s << 0 << 0 << 0 << u"|||||"_s;
        // A list without a choice gives its caption nothing.
        QTest::newRow("outside, no run-out chosen") << 0 << u"1"_s << -1 << -1 << 0
                                                    << u"||d - 1,6|1,6 min|3 max|R0,6"_s;
    }

    void captions()
    {
        QFETCH(int, side);
        QFETCH(QString, pitch);
        QFETCH(int, runOut);
        QFETCH(int, undercut);
        QFETCH(int, groove);
        QFETCH(QString, captions);
        // The outcome's six texts are joined in the order of the captions column, so one string
        // compares every field.
        const ThreadExitOutcome o = computeThreadExit(
            { .side = side, .pitch = pitch, .runOut = runOut, .undercut = undercut, .groove = groove });
        QCOMPARE(QStringList({ o.runOut, o.undercut, o.grooveDiameter, o.widthMin, o.widthMax, o.radius }).join(u'|'),
            captions);
    }
};

LARBEN_TEST_MAIN(ThreadExitTest)
#include "test_thread_exit.moc"
