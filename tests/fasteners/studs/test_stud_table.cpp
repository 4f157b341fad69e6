/*
 * Tests of the stud tables. They cover the record text each standard gives a size, its fixed
 * layouts and how its fields read back, and how fine records derive from coarse ones. They also
 * cover the length list chooseStudRecord builds, the screw-in end and thread lengths, and the
 * lists of standards and sizes. recordNumbers parses a record text back into numbers with
 * parseTableNumber, so its fields can be checked against the StudRecord that studRecord returns.
 * everySize adds the fine sizes that have records but no list entry, so loops over it reach those
 * records too.
 */
#include "common/number_text.h"
#include "common/metric_pitch.h"
#include "fasteners/metiz.h"
#include "fasteners/studs/stud_table.h"
#include "tests/support/test_core.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The fine sizes that have a record but no list offers.
const QStringList kHeldFineSizes = { u"M14x1,5"_s, u"M18x1,5"_s, u"M27x2"_s };

// Every size that has a record.
QStringList everySize()
{
    // 20 coarse, 11 fine and 3 held sizes: 34 in all, 14 of them fine.
    return studSizes(StudPitch::Coarse) + studSizes(StudPitch::Fine) + kHeldFineSizes;
}

// The numbers of a record text, read back between its letters: field A
// first, the tail last; none where a piece is no number.
std::optional<QList<double>> recordNumbers(const QString& text, QStringView letters)
{
    QList<double> numbers;
    qsizetype from = 0;
    for (const QChar letter : letters) {
        // Each search starts past the previous letter, so the letters must appear in the given
        // order. In " 0,4A10B..." the piece before A reads 0,4 and the next piece, before B, reads
        // 10.
        const qsizetype at = text.indexOf(letter, from);
        if (at < 0)
            return std::nullopt;
        const std::optional<double> number = parseTableNumber(text.mid(from, at - from).trimmed());
        if (!number)
            return std::nullopt;
        numbers << *number;
        from = at + 1;
    }
    // The piece after the last letter is the tail, so n letters give n + 1 numbers: 10 for layout
    // A..J.
    const std::optional<double> tail = parseTableNumber(text.mid(from).trimmed());
    if (!tail)
        return std::nullopt;
    return numbers << *tail;
}

QString recordOf(const QString& standard, const QString& size)
{
    // Only the parameters text of the choice is returned; its length list is checked in
    // lengthList.
    return chooseStudRecord(standard, size).parameters;
}

} // namespace

class StudTableTest : public QObject {
    Q_OBJECT
private slots:
    // The records.

    // A few records as the standards' tables give them.
    void records_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("through");
        QTest::addColumn<QString>("screwIn");
        QTest::newRow("M2, the first") << u"M2"_s << u" 0,4A 10B 40C 22D120E200F 10G18H 31"_s
                                       << u" 0,4A10B 80C 10D 80E 80F 80G 10H 10J 10"_s;
        QTest::newRow("M20") << u"M20"_s << u" 2,5A 80B500C105D120E200F 46G52H 65"_s
                             << u" 2,5A40B240C 55D120E200F220G 46H 52J 65"_s;
        QTest::newRow("M48x3, the last") << u"M48x3"_s << u"   3A260B500C105D200E200F 50G60H121"_s
                                         << u"   3A80B300C120D200E200F220G108H108J121"_s;
    }
    void records()
    {
        QFETCH(QString, size);
        // The through column is read under 22042-76 and the screw-in column under 22032-76.
        QTEST(recordOf(u"22042-76"_s, size), "through");
        QTEST(recordOf(u"22032-76"_s, size), "screwIn");
    }

    // Every size's record in both layouts: 35 characters of layout A..H for
    // studs for smooth holes, 39 of layout A..J for screw-in studs, the same
    // for every standard of a kind; its fields read back as the record's
    // numbers; the shortest and longest length on the stud series and in
    // order; the limits D <= E <= F; the thread lengths growing with l.
    void recordsReadAsTheirFields_data()
    {
        QTest::addColumn<QString>("size");
        for (const QString& size : everySize())
            QTest::addRow("%s", qPrintable(size)) << size;
    }
    void recordsReadAsTheirFields()
    {
        QFETCH(QString, size);
        for (const StudJoint joint : { StudJoint::Through, StudJoint::ScrewIn }) {
            const bool through = joint == StudJoint::Through;
            const QStringList standards = studStandards(joint);
            // The first standard of a kind gives the reference record; the loop below requires
            // every standard of that kind to give the same text.
            const std::optional<StudRecord> record = studRecord(standards.first(), size);
            QVERIFY(record);
            for (const QString& standard : standards)
                QCOMPARE(recordOf(standard, size), record->text);
            QCOMPARE(record->text.size(), through ? 35 : 39);
            const std::optional<QList<double>> fields
                = recordNumbers(record->text, through ? u"ABCDEFGH" : u"ABCDEFGHJ");
            QVERIFY2(fields, qPrintable(record->text));
            const QList<double> expected = { record->pitch, double(record->shortest), double(record->longest),
                double(record->limit), double(record->firstLimit), double(record->secondLimit) };
            // Fields A..F are, in order, the pitch, the shortest and longest lengths, and the
            // three limits.
            QCOMPARE(fields->mid(0, 6), expected);
            const QList<double> threads
                = { double(record->threads[0]), double(record->threads[1]), double(record->threads[2]) };
            // The last three numbers are the thread lengths: fields G, H and the tail in layout
            // A..H, but H, J and the tail in layout A..J, whose field G is not compared here.
            QCOMPARE(fields->mid(fields->size() - 3), threads);

            QVERIFY(record->shortest < record->longest);
            // roundUpStudLength leaving a length unchanged shows that the length is itself a value
            // of the stud series.
            QCOMPARE(Fasteners::roundUpStudLength(record->shortest), std::optional(record->shortest));
            QCOMPARE(Fasteners::roundUpStudLength(record->longest), std::optional(record->longest));
            QVERIFY(record->limit <= record->firstLimit && record->firstLimit <= record->secondLimit);
            QVERIFY(record->threads[0] <= record->threads[1] && record->threads[1] <= record->threads[2]);
        }
    }

    // A fine record is the coarse one of its diameter with the fine pitch in
    // field A; only "M48x3" of layout A..H also has 200 in field E.
    void fineRecordsAreCoarseButThePitch()
    {
        int fine = 0;
        for (const QString& size : everySize()) {
            if (!size.contains(u'x'))
                continue;
            ++fine;
            // The diameter part before the x: M16x1,5 gives M16.
            const QString coarse = size.section(u'x', 0, 0);
            for (const QString& standard : {u"22042-76"_s, u"22032-76"_s}) {
                const QString built = recordOf(standard, size);
                // Field A fills the first four characters, right-aligned as in " 0,4" or "   3",
                // so those characters must read as the pitch after the x.
                QCOMPARE(parseTableNumber(built.left(4)), parseTableNumber(size.section(u'x', 1)));
                QString expected = recordOf(standard, coarse);
                // The coarse record with the fine pitch written over its field A is what the fine
                // record must equal.
                expected.replace(0, 4, built.left(4));
                if (size == u"M48x3" && studJoint(standard) == StudJoint::Through) {
                    // In layout A..H, characters 17 to 19 hold field E: in " 2,5A
                    // 80B500C105D120E..." they are 120, just before the E.
                    QCOMPARE(expected.mid(17, 3), u"120"_s);
                    expected.replace(17, 3, u"200"_s);
                }
                QCOMPARE(built, expected);
            }
        }
        // The 11 offered fine sizes plus the 3 held ones.
        QCOMPARE(fine, 14);
    }

    // Field A of a coarse size is the coarse pitch of its diameter.
    void coarseRecordsCarryTheCoarsePitch()
    {
        for (const QString& size : studSizes(StudPitch::Coarse)) {
            const std::optional<StudRecord> record = studRecord(u"22032-76"_s, size);
            QVERIFY2(record, qPrintable(size));
            // Wrapped in an optional to compare with coarseMetricPitch's result for the record's
            // diameter.
            QCOMPARE(std::optional<double>(record->pitch), coarseMetricPitch(record->d));
        }
    }

    // The length list runs over the stud series from field B to field C.

    void lengthList_data()
    {
        QTest::addColumn<QString>("standard");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("lmin");
        QTest::addColumn<QString>("lmax");
        QTest::addColumn<int>("count");
        // From 260 to 500 the series has 12 values for M48x3 under 22042-76, while under 22041-76
        // the list starts lower, at 80.
        QTest::newRow("22042-76 M48x3") << "22042-76" << "M48x3" << "260" << "500" << 12;
        QTest::newRow("22041-76 M48x3") << "22041-76" << "M48x3" << "80" << "300" << 22;
        QTest::newRow("22032-76 M6") << "22032-76" << "M6" << "16" << "160" << 33;
        QTest::newRow("22032-76 M2") << "22032-76" << "M2" << "10" << "80" << 24;
        QTest::newRow("22043-76 M2") << "22043-76" << "M2" << "10" << "40" << 14;
        // Texts edited so they match no size or standard give empty limits and no lengths.
        QTest::newRow("a size edited to no key") << "22042-76" << "M1" << "" << "" << 0;
        QTest::newRow("a standard edited to no entry") << "22042-7" << "M6" << "" << "" << 0;
    }
    void lengthList()
    {
        QFETCH(QString, standard);
        QFETCH(QString, size);
        QFETCH(QString, lmin);
        QFETCH(QString, lmax);
        QFETCH(int, count);
        const StudRecordChoice choice = chooseStudRecord(standard, size);
        QCOMPARE(choice.lmin, lmin);
        QCOMPARE(choice.lmax, lmax);
        QCOMPARE(choice.lengths.size(), count);
        // A record text is chosen exactly when a length list is.
        QCOMPARE(choice.parameters.isEmpty(), count == 0);
        if (count == 0)
            return;
        QCOMPARE(choice.lengths.first(), lmin);
        QCOMPARE(choice.lengths.last(), lmax);
        // No series value between B and C is left out.
        const auto series = Fasteners::studLengthSeries();
        // Finds field B on the series; the lengths must then be that value and the following
        // series values in turn, so none is skipped.
        const auto first = std::find(series.begin(), series.end(), lmin.toInt());
        QVERIFY(first != series.end());
        for (int i = 0; i < count; ++i)
            QCOMPARE(choice.lengths[i], QString::number(first[i]));
    }

    // Thread lengths.

    void screwInEnd_data()
    {
        QTest::addColumn<QString>("standard");
        QTest::addColumn<double>("d");
        QTest::addColumn<QString>("b1");
        // The screw-in end is not always the plain multiple of d: 1d at M2 gives 3, and 2d at M48
        // gives 95 where 2 × 48 = 96.
        QTest::newRow("1d at M2 is 3") << "22032-76" << 2.0 << "3";
        QTest::newRow("1d at M2,5 is 3") << "22033-76" << 2.5 << "3";
        QTest::newRow("1d at M30") << "22032-76" << 30.0 << "30";
        QTest::newRow("1,25d at M6") << "22035-76" << 6.0 << "7,5";
        QTest::newRow("1,6d at M2") << "22036-76" << 2.0 << "3,2";
        QTest::newRow("2d at M24") << "22039-76" << 24.0 << "48";
        QTest::newRow("2d at M48 is 95") << "22038-76" << 48.0 << "95";
        QTest::newRow("2,5d at M3") << "22040-76" << 3.0 << "7,5";
        QTest::newRow("2,5d at M36 is 88") << "22040-76" << 36.0 << "88";
        QTest::newRow("2,5d at M27 is 68") << "22041-76" << 27.0 << "68";
        // A smooth-hole standard has no screw-in end, and 7 has no row; both give an empty
        // optional, which is compared as empty text.
        QTest::newRow("smooth-hole studs have none") << "22042-76" << 10.0 << "";
        QTest::newRow("no row for 7") << "22032-76" << 7.0 << "";
    }
    void screwInEnd()
    {
        QFETCH(QString, standard);
        QFETCH(double, d);
        QFETCH(QString, b1);
        const std::optional<double> got = studScrewInLength(standard, d);
        // The rows expect numbers in the table's style, such as 7,5; an empty optional becomes an
        // empty text.
        QCOMPARE(got ? formatNumber(*got) : QString(), b1);
    }

    void threadLength_data()
    {
        QTest::addColumn<QString>("standard");
        QTest::addColumn<QString>("size");
        QTest::addColumn<int>("l");
        QTest::addColumn<int>("b");
        // Screw-in: l - d/2 - 2P + 0.5 cut, up to field D.
        QTest::newRow("M12 30: short stud") << "22032-76" << "M12" << 30 << 21;
        // M12's coarse pitch is 1,75, so 35 − 6 − 3,5 + 0,5 = 26, with 35 still within field D.
        QTest::newRow("M12 35: short stud at D") << "22032-76" << "M12" << 35 << 26;
        // M2,5 has pitch 0,45, so 10 − 1,25 − 0,9 + 0,5 = 8,35, which is cut to 8.
        QTest::newRow("M2,5 10: short stud cut") << "22032-76" << "M2,5" << 10 << 8;
        // The fine record's pitch 1,25 is used: 30 − 6 − 2,5 + 0,5 = 22.
        QTest::newRow("M12x1,25 30: the record's pitch") << "22034-76" << "M12x1,25" << 30 << 22;
        QTest::newRow("M12 60: field H") << "22032-76" << "M12" << 60 << 30;
        QTest::newRow("M12 120: field H at E") << "22032-76" << "M12" << 120 << 30;
        QTest::newRow("M12 130: field J") << "22032-76" << "M12" << 130 << 36;
        // Past field F, the record's tail gives the thread length.
        QTest::newRow("M12 220: the tail past F") << "22032-76" << "M12" << 220 << 49;
        // M2's field D is 10, so length 20 already takes field H, which is 10 in its record.
        QTest::newRow("M2 20") << "22032-76" << "M2" << 20 << 10;
        // Smooth holes: 0 up to D, then G, H, tail.
        QTest::newRow("M10 50: fully threaded") << "22042-76" << "M10" << 50 << 0;
        QTest::newRow("M10 60: fully threaded at D") << "22043-76" << "M10" << 60 << 0;
        // Above D, a smooth-hole stud takes field G, then H and then the tail, where screw-in
        // studs take H, J and the tail.
        QTest::newRow("M10 100: field G") << "22042-76" << "M10" << 100 << 26;
        QTest::newRow("M10 130: field H") << "22042-76" << "M10" << 130 << 32;
        QTest::newRow("M10 220: the tail") << "22042-76" << "M10" << 220 << 45;
    }
    void threadLength()
    {
        QFETCH(QString, standard);
        QFETCH(QString, size);
        QFETCH(int, l);
        QFETCH(int, b);
        const std::optional<StudRecord> record = studRecord(standard, size);
        QVERIFY(record);
        QCOMPARE(studThreadLength(*record, l), b);
    }

    // The lists.

    void standardsAndTheirKinds()
    {
        const QStringList all = studStandards();
        // 12 standards: the 10 screw-in ones first, then the 2 for smooth holes.
        QCOMPARE(all.size(), 12);
        QCOMPARE(all.first(), u"22032-76"_s);
        QCOMPARE(studStandards(StudJoint::ScrewIn), all.mid(0, 10));
        QCOMPARE(studStandards(StudJoint::Through), (QStringList {"22042-76", "22043-76"}));
        QCOMPARE(studStandardKind(u"22034-76"_s), u"Шпильки с ввинчиваемым концом длиной 1,25d. Класс точности B"_s);
        // Class letters: Latin B, Cyrillic А for the odd screw-in standards, Latin A for 22043-76.
        QCOMPARE(studStandardKind(u"22032-76"_s).back(), QChar(u'B'));
        QCOMPARE(studStandardKind(u"22033-76"_s).back(), QChar(0x0410));
        QCOMPARE(studStandardKind(u"22043-76"_s).back(), QChar(u'A'));
        QVERIFY(studStandardKind(u"22042-7"_s).isEmpty());
        // Only the bare number names a standard; with the ГОСТ prefix, studJoint finds none.
        QVERIFY(!studJoint(u"ГОСТ 22042-76"_s));
    }

    void sizeLists()
    {
        const QStringList coarse = studSizes(StudPitch::Coarse);
        const QStringList fine = studSizes(StudPitch::Fine);
        // The held fine sizes are not among the 11.
        QCOMPARE(coarse.size(), 20);
        QCOMPARE(fine.size(), 11);
        QCOMPARE(coarse.mid(0, 3), (QStringList {"M2", "M2,5", "M3"}));
        QCOMPARE(fine.mid(0, 4), (QStringList {"M8x1", "M10x1,25", "M12x1,25", "M16x1,5"}));
        // Held but not offered.
        for (const QString& held : {u"M14x1,5"_s, u"M18x1,5"_s, u"M27x2"_s}) {
            QVERIFY(!fine.contains(held));
            QVERIFY(studRecord(u"22032-76"_s, held));
        }
    }

    // Every offered size has its diameter, shank and, with each screw-in
    // standard, its screw-in end.
    void everyOfferedSizeHasItsValues()
    {
        // Only offered sizes are checked here; the held fine sizes are left out.
        for (const QString& size : studSizes(StudPitch::Coarse) + studSizes(StudPitch::Fine)) {
            const std::optional<double> d = studDiameter(size);
            QVERIFY2(d && studShank(size), qPrintable(size));
            for (const QString& standard : studStandards(StudJoint::ScrewIn))
                QVERIFY2(studScrewInLength(standard, *d), qPrintable(standard + " " + size));
        }
        // The diameter drops the pitch after the x and reads the comma as the decimal separator.
        QCOMPARE(studDiameter(u"M2,5"_s), std::optional<double>(2.5));
        QCOMPARE(studDiameter(u"M8x1"_s), std::optional<double>(8));
        QCOMPARE(studDiameter(u"M10x1,25"_s), std::optional<double>(10));
    }
};

LARBEN_TEST_MAIN(StudTableTest)
#include "test_stud_table.moc"
