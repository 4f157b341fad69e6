/*
 * Checks the bolt length computation without its window. It covers the lists the window offers
 * (standards, their threads, the nuts for a thread) and the data behind each offered choice. It
 * then checks computeBoltLength itself on inputs shaped as the window reads them. Each computation
 * row starts from opening() and changes a few fields. It compares the outcome's failure and its
 * six texts with the row's expected values.
 */
#include "fasteners/length/bolt_length.h"
#include "tests/fasteners/length/length_test_types.h"
#include "common/metric_pitch.h"
#include "fasteners/metiz.h"
#include "tests/support/test_core.h"

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(BoltJoint)

namespace {

// Must match the outcome's prefix exactly, including the two spaces and the Cyrillic А that
// lettersOfTheTexts checks.
const QString kLargestA = u"учтите, что  Аmax = "_s;

// The window on opening: "7798-70", "М6", joint 1, washers "6402-70", the
// first nut offered for М6, "1 группа", A empty.
BoltLengthInput opening()
{
    // Joint and thickness keep BoltLengthInput's defaults, which the rows treat as joint 1 and an
    // empty A.
    BoltLengthInput in;
    in.standard = u"7798-70"_s;
    in.thread = u"М6"_s;
    in.group = u"1 группа"_s;
    in.headWasher = u"6402-70"_s;
    in.nutWasher = u"6402-70"_s;
    // value(0) yields an empty string rather than failing on an empty list. Rows that change the
    // thread pick the nut again this way, or the М6 nut would stay.
    in.nut = boltNuts(in.thread).value(0);
    return in;
}

} // namespace

class BoltLengthTest : public QObject {
    Q_OBJECT
private slots:
    // The window's lists.

    void standardOffersItsThreads_data()
    {
        QTest::addColumn<QString>("standard");
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("count");
        QTest::newRow("7798 from М6") << "7798-70" << u"М6"_s << 15;
        QTest::newRow("7796 from М8") << "7796-70" << u"М8"_s << 14;
        QTest::newRow("7805 from М2") << "7805-70" << u"М2"_s << 20;
        QTest::newRow("15589 from М20") << "15589-70" << u"М20"_s << 8;
        // For a standard text that is no full entry the list is empty, and value(0) then gives the
        // null QString the row expects.
        QTest::newRow("a shortened standard offers none") << "7798-7" << QString() << 0;
    }
    void standardOffersItsThreads()
    {
        QFETCH(QString, standard);
        QFETCH(QString, first);
        QFETCH(int, count);
        const QStringList threads = boltThreads(standard);
        QCOMPARE(threads.size(), count);
        QCOMPARE(threads.value(0), first);
        // last() is only called on a non-empty list.
        if (count > 0)
            QCOMPARE(threads.last(), u"М48"_s);
    }

    void nutListFollowsTheThread_data()
    {
        QTest::addColumn<QString>("thread");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        // Below М3 four nut standards are offered and to М6 seven, all starting with 5915-70; М8
        // has thirteen, starting with 2524-70.
        QTest::newRow("М2") << u"М2"_s << 4 << "5915-70";
        QTest::newRow("М2,5") << u"М2,5"_s << 4 << "5915-70";
        QTest::newRow("М3") << u"М3"_s << 7 << "5915-70";
        QTest::newRow("М6") << u"М6"_s << 7 << "5915-70";
        QTest::newRow("М8") << u"М8"_s << 13 << "2524-70";
    }
    void nutListFollowsTheThread()
    {
        QFETCH(QString, thread);
        QFETCH(int, count);
        QFETCH(QString, first);
        const QStringList nuts = boltNuts(thread);
        QCOMPARE(nuts.size(), count);
        // Every row expects at least four nuts, so first() has an entry to read.
        QCOMPARE(nuts.first(), first);
    }

    // Every choice the lists allow has its pitch, lengths, washers and nuts.
    void everyOfferedChoiceHasItsValues()
    {
        // Walks every standard and every thread it offers. The thread must give a diameter, a
        // coarse pitch and a length range, and every washer standard and every nut for the thread
        // must give a value at that diameter. Each message names the failing thread.
        for (const QString& standard : boltStandards()) {
            QVERIFY(!boltKind(standard).isEmpty());
            for (const QString& thread : boltThreads(standard)) {
                const std::optional<double> d = threadDiameter(thread);
                // On failure QVERIFY2 returns, so the inner loops dereference d only when it holds
                // a value.
                QVERIFY2(d && coarseMetricPitch(*d) && boltLengthRange(*d), qPrintable(thread));
                for (const QString& washer : Fasteners::washerStandards())
                    QVERIFY2(Fasteners::washerThickness(washer, *d), qPrintable(thread + " " + washer));
                for (const QString& nut : boltNuts(thread))
                    QVERIFY2(Fasteners::nutHeight(nut, *d), qPrintable(thread + " " + nut));
            }
        }
        // The default the window opens with must be one of the offered standards.
        QVERIFY(boltStandards().contains(boltDefaultStandard()));
    }

    // The computation, from the inputs as the window reads them.

    void compute_data()
    {
        // The shown column gives only the number for largest A; compute adds kLargestA itself.
        QTest::addColumn<BoltLengthInput>("input");
        QTest::addColumn<QStringList>("shown"); // W1, W2, H, depth, largest A, result
        QTest::addColumn<LengthFailure>("failure");
        using F = LengthFailure;

        // Each block restarts from opening(). Within a block, rows build on the row before, so the
        // order of assignments matters.
        BoltLengthInput in = opening();
        QTest::newRow("opening: A empty") << in << QStringList {"1,4", "1,4", "5,2", "8", "80,6", ""} << F::None;
        in.thickness = u"20"_s;
        // The rows fit needed length = A + W1 + depth. Here 20 + 1,4 + 8 = 29,4, rounded up to 30,
        // and the 0,6 left over lifts depth to 8,6. At 80,6 the sum is exactly 90, so nothing is
        // added. At 81 it passes 90.
        QTest::newRow("A 20 rounds 29,4 up to 30")
            << in << QStringList {"1,4", "1,4", "5,2", "8,6", "80,6", u"Болт М6 х 30 ГОСТ 7798-70"_s} << F::None;
        in.thickness = u"80,6"_s;
        QTest::newRow("A at the largest: length 90, depth without residue")
            << in << QStringList {"1,4", "1,4", "5,2", "8", "80,6", u"Болт М6 х 90 ГОСТ 7798-70"_s} << F::None;
        in.thickness = u"81"_s;
        QTest::newRow("A past the largest")
            << in << QStringList {"1,4", "1,4", "5,2", "8", "80,6", u"Превышена длина болта по ГОСТ"_s} << F::None;

        in = opening();
        in.thread = u"М36"_s;
        in.nut = boltNuts(in.thread).value(0);
        in.thickness = u"2"_s;
        // With the М36 pitch of 4, h is max(36, 32) = 36, and 2 + 8 + 36 = 46. That is below the
        // 50 taken, so depth grows by 4 to 40.
        QTest::newRow("М36 A 2: below Lmin takes Lmin")
            << in << QStringList {"8", "8", "29", "40", "256", u"Болт М36 х 50 ГОСТ 7798-70"_s} << F::None;

        in = opening();
        in.joint = BoltJoint::WithNut;
        in.thread = u"М12"_s;
        in.nut = u"2524-70"_s;
        // With the М12 pitch of 1,75, s = 3 + 3 + 10 + 5,25 = 21,25. A 30 then needs 51,25,
        // rounded up to 55.
        QTest::newRow("joint 2 М12: s = W2 + W1 + H + 3P")
            << in << QStringList {"3", "3", "10", "14", "238,75", ""} << F::None;
        in.thickness = u"30"_s;
        QTest::newRow("joint 2 М12 A 30")
            << in << QStringList {"3", "3", "10", "22", "238,75", u"Болт М12 х 55 ГОСТ 7798-70"_s} << F::None;

        // h is the larger of k·d and 8k·P.
        in = opening();
        in.group = u"2 группа"_s;
        in.thread = u"М20"_s;
        in.nut = boltNuts(in.thread).value(0);
        // For М20 with pitch 2,5, d = 8P = 20, and h = 25 gives k = 1,25. For М12, 8P = 14 exceeds
        // 12, so h = 17,5. For group 3 on М6, h = max(12, 16) = 16.
        QTest::newRow("h at d = 8P, 2 группа") << in << QStringList {"4,5", "4,5", "16", "25", "270,5", ""} << F::None;
        in.thread = u"М12"_s;
        QTest::newRow("h below 8P, 2 группа") << in << QStringList {"3", "3", "10", "17,5", "239,5", ""} << F::None;
        in = opening();
        in.group = u"3 группа"_s;
        QTest::newRow("h below 8P, 3 группа") << in << QStringList {"1,4", "1,4", "5,2", "16", "72,6", ""} << F::None;

        // Texts that read as nothing empty what they feed.
        in = opening();
        // Each text fails as a number. Only depth and result empty; the washers, nut and largest A
        // stay.
        for (const char16_t* typed : {u"1,2,3", u",", u"-5"}) {
            in.thickness = QString::fromUtf16(typed);
            QTest::addRow("A %s is no thickness", qPrintable(in.thickness))
                << in << QStringList {"1,4", "1,4", "5,2", "", "80,6", ""} << F::BadThickness;
        }
        in = opening();
        in.thread = u"М4"_s;
        QTest::newRow("thread shortened to no entry") << in << QStringList {"", "", "", "", "", ""} << F::UnknownThread;
        in = opening();
        in.thread = u"M6"_s;
        // Thread lookup tells the Latin M from the Cyrillic М.
        QTest::newRow("Latin M is no bolt thread") << in << QStringList {"", "", "", "", "", ""} << F::UnknownThread;
        in = opening();
        in.group = u"1 групп"_s;
        QTest::newRow("group shortened") << in << QStringList {"", "", "", "", "", ""} << F::UnknownGroup;
        in = opening();
        in.headWasher = u"6402-7"_s;
        in.thickness = u"20"_s;
        // The head washer alone fails. That empties its own thickness, depth, largest A and
        // result, while the nut washer and nut stay.
        QTest::newRow("head washer shortened") << in << QStringList {"", "1,4", "5,2", "", "", ""} << F::NoWasher;
        in = opening();
        in.nut = u"5915-7"_s;
        in.thickness = u"20"_s;
        // The same bad nut only empties H in joint 1, and the bolt is still found.
        QTest::newRow("joint 1 does without the nut")
            << in << QStringList {"1,4", "1,4", "", "8,6", "80,6", u"Болт М6 х 30 ГОСТ 7798-70"_s} << F::None;
        in.joint = BoltJoint::WithNut;
        // Keeps the bad nut and A 20 from the row before; in joint 2 the failure is NoNut.
        QTest::newRow("joint 2 needs the nut") << in << QStringList {"1,4", "1,4", "", "", "", ""} << F::NoNut;
    }
    void compute()
    {
        QFETCH(BoltLengthInput, input);
        QFETCH(QStringList, shown);
        QFETCH(LengthFailure, failure);
        const BoltLengthOutcome out = computeBoltLength(input);
        QCOMPARE(out.failure, failure);
        // An empty expected largest A means an empty field, not the prefix alone.
        const QString largestA = shown[4].isEmpty() ? QString() : kLargestA + shown[4];
        const QStringList got {out.headWasher, out.nutWasher, out.nut, out.depth, out.largestA, out.result};
        QCOMPARE(got, (QStringList {shown[0], shown[1], shown[2], shown[3], largestA, shown[5]}));
    }

    // Cyrillic М in the thread, Cyrillic х before the length, Cyrillic А
    // before the Latin max.
    void lettersOfTheTexts()
    {
        BoltLengthInput in = opening();
        in.thickness = u"20"_s;
        const BoltLengthOutcome out = computeBoltLength(in);
        // In Болт М6 х 30, index 5 holds the thread letter and index 8 the letter before the
        // length. This holds only for a one-digit thread.
        QCOMPARE(out.result.at(5), QChar(0x041C));
        QCOMPARE(out.result.at(8), QChar(0x0445));
        QVERIFY(out.largestA.contains(u"\u0410max"));
    }
};

LARBEN_TEST_MAIN(BoltLengthTest)
#include "test_bolt_length.moc"
