/*
 * Tests the stud length calculation: the nut list each thread offers and what computeStudLength
 * shows for a screw-in stud and for a stud through smooth holes. Inputs start from studOpening,
 * the window's state on opening, and each row changes only what it tests; throughJoint switches to
 * the first through-joint standard with one nut and one washer on both sides. Each outcome is
 * checked as five side labels (3P, upper nut, upper washer, lower washer, lower nut), the largest
 * A line, the designation and a failure kind.
 */
#include "fasteners/length/stud_length.h"
#include "tests/fasteners/length/length_test_types.h"
#include "tests/support/test_core.h"

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(StudLengthInput)

namespace {

// The expected largest-A line is this prefix followed by the number, added only when a number is
// expected.
const QString kStudLargestA = u"учтите, что  Аmax = "_s;

// The window on opening: "22032-76", "M6", nuts "5915-70" and washers
// "6402-70" on both sides, A empty.
StudLengthInput studOpening()
{
    StudLengthInput in;
    in.standard = u"22032-76"_s;
    in.thread = u"M6"_s;
    // Both nuts take the first nut offered for M6, which nutListFollowsTheThread shows is 5915-70.
    in.upperNut = in.lowerNut = studNuts(in.thread).value(0);
    in.upperWasher = in.lowerWasher = u"6402-70"_s;
    return in;
}

StudLengthInput throughJoint(const QString& thread, const QString& nut, const QString& washer)
{
    StudLengthInput in = studOpening();
    // The first standard offered for a through joint; the through rows expect 22042-76 in the
    // designation.
    in.standard = studStandards(StudJoint::Through).value(0);
    in.thread = thread;
    in.upperNut = in.lowerNut = nut;
    in.upperWasher = in.lowerWasher = washer;
    return in;
}

} // namespace

class StudLengthTest : public QObject {
    Q_OBJECT
private slots:
    void nutListFollowsTheThread_data()
    {
        QTest::addColumn<QString>("thread");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        // The list grows with the diameter: 4 nuts up to M2,5, 7 from M3 to M6, 13 from M8 on,
        // where the first nut becomes 2524-70.
        QTest::newRow("M2") << "M2" << 4 << "5915-70";
        QTest::newRow("M2,5") << "M2,5" << 4 << "5915-70";
        QTest::newRow("M3") << "M3" << 7 << "5915-70";
        QTest::newRow("M6") << "M6" << 7 << "5915-70";
        QTest::newRow("M8") << "M8" << 13 << "2524-70";
        QTest::newRow("M48") << "M48" << 13 << "2524-70";
        // A text that is no entry gives an empty list, and value(0) then gives an empty string.
        QTest::newRow("a fine thread is no entry") << "M8x1" << 0 << "";
        QTest::newRow("a shortened thread") << "M" << 0 << "";
    }
    void nutListFollowsTheThread()
    {
        QFETCH(QString, thread);
        QFETCH(int, count);
        QFETCH(QString, first);
        const QStringList nuts = studNuts(thread);
        QCOMPARE(nuts.size(), count);
        QCOMPARE(nuts.value(0), first);
    }

    void compute_data()
    {
        QTest::addColumn<StudLengthInput>("input");
        QTest::addColumn<QStringList>("labels"); // 3P, m1, s1, s2, m2
        QTest::addColumn<QString>("largestA");
        QTest::addColumn<QString>("result");
        QTest::addColumn<LengthFailure>("failure");
        using F = LengthFailure;
        const QStringList m6 {"3", "5,2", "1,4", "1,4", "5,2"};

        StudLengthInput in = studOpening();
        QTest::newRow("opening: A empty") << in << m6 << "150,4" << "" << F::None;
        in.thickness = u"20"_s;
        // Screw-in length is 3P + m1 + s1 + A: 3 + 5,2 + 1,4 + 20 = 29,6, rounded up to the next
        // stud length 30.
        QTest::newRow("A 20: 29,6 rounds up to 30") << in << m6 << "150,4" << u"Шпилька M6 х 30 ГОСТ 22032-76"_s << F::None;
        in.thickness = u"1"_s;
        // 3 + 5,2 + 1,4 + 1 = 10,6 is below every stud length, so the shortest, 16, is taken.
        QTest::newRow("A 1: 10,6 takes the shortest stud, 16")
            << in << m6 << "150,4" << u"Шпилька M6 х 16 ГОСТ 22032-76"_s << F::None;
        in.thickness = u"0"_s;
        QTest::newRow("A 0") << in << m6 << "150,4" << u"Шпилька M6 х 16 ГОСТ 22032-76"_s << F::None;

        // Screw-in: (3P + m1) + s1; the hidden lower side is shown but not added.
        in = studOpening();
        in.thread = u"M8"_s;
        in.upperNut = u"2524-70"_s;
        in.lowerNut = u"15526-70"_s;
        in.lowerWasher = u"11371-78"_s;
        const QStringList m8 {"3,75", "6,5", "2", "1,6", "7,9"};
        QTest::newRow("M8 2524-70") << in << m8 << "187,75" << "" << F::None;
        in.thickness = u"187,75"_s;
        // The largest A is Lmax less the screw-in sum: 200 − 3,75 − 6,5 − 2 = 187,75, so A at that
        // value gives exactly Lmax 200.
        QTest::newRow("M8 A at the largest: Lmax") << in << m8 << "187,75" << u"Шпилька M8 х 200 ГОСТ 22032-76"_s << F::None;
        in.thickness = u"188"_s;
        QTest::newRow("M8 A past the largest") << in << m8 << "187,75" << u"Превышена длина шпильки по ГОСТ"_s << F::None;
        in.lowerNut = u"2524-7"_s;
        in.thickness = u"20"_s;
        // The lower side is not added for a screw-in stud, so a lower nut that matches nothing
        // only empties its label: 3,75 + 6,5 + 2 + 20 = 32,25 rounds up to 35.
        QTest::newRow("screw-in does without the lower nut")
            << in << QStringList {"3,75", "6,5", "2", "1,6", ""} << "187,75" << u"Шпилька M8 х 35 ГОСТ 22032-76"_s
            << F::None;

        // Through smooth holes: ((((3P + m1) + s1) + s2) + m2) + 3P.
        in = throughJoint(u"M8"_s, u"2524-70"_s, u"6402-70"_s);
        const QStringList m8through {"3,75", "6,5", "2", "2", "6,5"};
        // Through length adds both sides and 3P twice: 3,75 + 6,5 + 2 + 2 + 6,5 + 3,75 = 24,5, and
        // 300 − 24,5 gives the largest A 275,5.
        QTest::newRow("through M8") << in << m8through << "275,5" << "" << F::None;
        in.thickness = u"30"_s;
        QTest::newRow("through M8 A 30: 54,5 gives 55")
            << in << m8through << "275,5" << u"Шпилька M8 х 55 ГОСТ 22042-76"_s << F::None;
        in = throughJoint(u"M6"_s, u"5915-70"_s, u"6402-70"_s);
        QTest::newRow("through picture after opening") << in << m6 << "280,8" << "" << F::None;
        in.lowerWasher = u"11371-78"_s;
        in.lowerNut = u"5916-70"_s;
        // Here the lower washer and nut differ from the upper ones: 3 + 5,2 + 1,4 + 1,6 + 3,2 + 3
        // = 17,4, so the largest A rises to 282,6.
        QTest::newRow("through: the lower side counts")
            << in << QStringList {"3", "5,2", "1,4", "1,6", "3,2"} << "282,6" << "" << F::None;
        in = throughJoint(u"M4"_s, u"5915-70"_s, u"11371-78"_s);
        in.thickness = u"1,8"_s;
        // 2,1 + 3,2 + 0,8 + 0,8 + 3,2 + 2,1 + 1,8 adds to 14 with a residue in the last bits,
        // which must not round up to the next length.
        QTest::newRow("through M4 A 1,8: the sum's residue does not round 14 up")
            << in << QStringList {"2,1", "3,2", "0,8", "0,8", "3,2"} << "287,8" << u"Шпилька M4 х 14 ГОСТ 22042-76"_s
            << F::None;

        in = studOpening();
        in.thread = u"M2,5"_s;
        // With a pitch of 0,45, 3P shows two decimals, 1,35, and the largest A 156,05 carries them
        // too.
        QTest::newRow("M2,5: 3P shows 1,35")
            << in << QStringList {"1,35", "2", "0,6", "0,6", "2"} << "156,05" << "" << F::None;

        // Texts that read as nothing empty what they feed.
        in = studOpening();
        for (const char16_t* typed : {u"1,2,3", u",", u"-5", u"2.5"}) {
            in.thickness = QString::fromUtf16(typed);
            // Besides texts that read as nothing, a negative value and a point decimal are
            // rejected; the labels and the largest A are still shown.
            QTest::addRow("A %s is no thickness", qPrintable(in.thickness)) << in << m6 << "150,4" << "" << F::BadThickness;
        }
        const QStringList none {"", "", "", "", ""};
        in = studOpening();
        in.thread = u"M"_s;
        // An unknown thread empties every label and the largest A.
        QTest::newRow("thread shortened") << in << none << "" << "" << F::UnknownThread;
        in.thread = u"M8x1"_s;
        QTest::newRow("a fine thread has no stud here") << in << none << "" << "" << F::UnknownThread;
        in = studOpening();
        in.standard = u"22032-7"_s;
        // A standard that matches nothing is reported as UnknownThread too.
        QTest::newRow("standard shortened") << in << none << "" << "" << F::UnknownThread;
        in = studOpening();
        in.upperNut = u"5915-7"_s;
        in.thickness = u"20"_s;
        // A nut that matches nothing gives NoNut and empties its own label and the largest A; the
        // other labels are still shown.
        QTest::newRow("upper nut shortened") << in << QStringList {"3", "", "1,4", "1,4", "5,2"} << "" << "" << F::NoNut;
        in = studOpening();
        in.upperWasher = u"640"_s;
        in.thickness = u"20"_s;
        QTest::newRow("upper washer shortened")
            << in << QStringList {"3", "5,2", "", "1,4", "5,2"} << "" << "" << F::NoWasher;
        in = throughJoint(u"M6"_s, u"5915-70"_s, u"6402-70"_s);
        in.lowerWasher = QString();
        in.thickness = u"20"_s;
        // A through joint needs the lower washer, unlike the screw-in row above where the lower
        // side may be missing.
        QTest::newRow("through needs the lower washer")
            << in << QStringList {"3", "5,2", "1,4", "", "5,2"} << "" << "" << F::NoWasher;
    }
    void compute()
    {
        QFETCH(StudLengthInput, input);
        QFETCH(QStringList, labels);
        QFETCH(QString, largestA);
        QFETCH(QString, result);
        QFETCH(LengthFailure, failure);
        const StudLengthOutcome out = computeStudLength(input);
        QCOMPARE(out.failure, failure);
        QCOMPARE((QStringList {out.pitches, out.upperNut, out.upperWasher, out.lowerWasher, out.lowerNut}), labels);
        // An empty expectation means an empty line, not the bare prefix.
        QCOMPARE(out.largestA, largestA.isEmpty() ? QString() : kStudLargestA + largestA);
        QCOMPARE(out.result, result);
    }

    // Latin M in the size, Cyrillic х before the length.
    void lettersOfTheDesignation()
    {
        StudLengthInput in = studOpening();
        in.thickness = u"20"_s;
        const QString result = computeStudLength(in).result;
        // In "Шпилька M6 х 30 ГОСТ 22032-76" the size starts at index 8 after the seven letters
        // and a blank, and х sits at 11 after "M6 "; these indices hold only for a two-character
        // size such as M6.
        QCOMPARE(result.at(8), QChar(u'M'));
        QCOMPARE(result.at(11), QChar(0x0445));
    }
};

LARBEN_TEST_MAIN(StudLengthTest)
#include "test_stud_length.moc"
