/*
 * Exercises the binary settings file at SettingsFile::path(). Doubles and tagged records sit at
 * fixed byte offsets given by SettingsPos, so a write pads the file with zero bytes up to its
 * position. Reads of absent, damaged or unreachable data give 0 or no value instead of failing.
 * init empties the settings folder before each test, so each test starts with no file, and bytes
 * and writeFile read or replace the whole file to check or plant raw content. The kept-value tests
 * switch the default QLocale to show how a kept number follows the separator in force when it is
 * read.
 */
#include "common/settings_file.h"
#include "tests/support/test_core.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

class SettingsFileTest : public QObject {
    Q_OBJECT

    static QByteArray bytes()
    {
        QFile f(SettingsFile::path());
        // A file that cannot be opened, missing or with a directory in its place, reads as no
        // bytes.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void writeFile(const QByteArray& content)
    {
        QFile f(SettingsFile::path());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }

private slots:
    void init()
    {
        // Removing and recreating the folder leaves it empty, so the file stays absent until a
        // call creates it.
        QDir(testing_support::settingsFolder()).removeRecursively();
        QDir().mkpath(testing_support::settingsFolder());
    }

    void nameHasCyrillicA()
    {
        // The letter before the final "t" is the Cyrillic а, which looks like the Latin one but is
        // another character.
        QVERIFY(SettingsFile::path().endsWith(u"Tesk.d\u0430t"_s));
    }

    void missingFileReadsZeroAndIsCreated()
    {
        QCOMPARE(SettingsFile::readDouble(SettingsPos::MainWidth), 0.0);
        // Reading from a missing file creates it empty; the zero width and the absent tagged
        // records come from that empty file.
        QVERIFY(QFile::exists(SettingsFile::path()));
        QCOMPARE(bytes().size(), 0);
        QVERIFY(!SettingsFile::readTaggedText(SettingsPos::PrismHeight).has_value());
        QVERIFY(!SettingsFile::readTaggedInt16(SettingsPos::PrismKeep).has_value());
    }

    void doublesAtTheirPositions()
    {
        SettingsFile::writeDouble(SettingsPos::MainWidth, 8000);
        QByteArray b = bytes();
        // Writing into an empty file pads it with zeros: the width's eight bytes start at 1000,
        // giving 1008 bytes, and the second double grows the file to 1708.
        QCOMPARE(b.size(), 1008);
        QCOMPARE(b.left(1000), QByteArray(1000, '\0'));
        SettingsFile::writeDouble(SettingsPos::LineCalcWidth, 4000);
        b = bytes();
        QCOMPARE(b.size(), 1708);
        QCOMPARE(SettingsFile::readDouble(SettingsPos::MainWidth), 8000.0);
        QCOMPARE(SettingsFile::readDouble(SettingsPos::LineCalcWidth), 4000.0);
        // Little-endian IEEE double: 8000 = 0x40BF400000000000.
        QCOMPARE(b.mid(1000, 8), QByteArray::fromHex("000000000040bf40"));
    }

    void taggedTextBytes()
    {
        SettingsFile::writeTaggedText(SettingsPos::PrismHeight, u"250"_s);
        // The nine bytes at offset 700 are compared whole, so any change to the record's layout,
        // not only to its text, fails here.
        QCOMPARE(bytes().mid(700, 9), QByteArray::fromHex("080005003320323530"));
        QCOMPARE(SettingsFile::readTaggedText(SettingsPos::PrismHeight).value(), u"250"_s);
    }

    void taggedTextRoundTrips_data()
    {
        QTest::addColumn<qint64>("position");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("russian 21 characters") << SettingsPos::PrismMaterial << u"Сталь конструкционная"_s
                                               << u"Сталь конструкционная"_s;
        QTest::newRow("12 characters") << SettingsPos::PrismHeight << u"123456789,12"_s << u"123456789,12"_s;
        QTest::newRow("empty value") << SettingsPos::PrismHeight << QString() << QString();
        // PrismHeight keeps at most 24 characters and PrismMaterial 44; longer texts are cut on
        // writing, and an empty value comes back empty rather than missing.
        QTest::newRow("cut to 24") << SettingsPos::PrismHeight << QString(30, u'7') << QString(24, u'7');
        QTest::newRow("cut to 44") << SettingsPos::PrismMaterial << QString(60, u'ж') << QString(44, u'ж');
    }
    void taggedTextRoundTrips()
    {
        QFETCH(qint64, position);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        // The neighbouring records are written first, so a record that overran its slot would
        // damage the PrismKeep value checked at the end.
        SettingsFile::writeTaggedText(SettingsPos::PrismHeight, u"1"_s);
        SettingsFile::writeTaggedInt16(SettingsPos::PrismKeep, 1);
        SettingsFile::writeTaggedText(position, value);
        QCOMPARE(SettingsFile::readTaggedText(position).value(), expected);
        // A record never spills into its neighbour.
        QCOMPARE(SettingsFile::readTaggedInt16(SettingsPos::PrismKeep).value(), qint16(1));
    }

    // A kept value reads with either separator where it read as a number
    // when it was kept, and comes back as typed where it did not; a record
    // written before the mark existed (a plain tagged text) reads as a
    // number kept. Either way the plain reading of the record is the value.
    void keptValueComesBackAsItReadWhereItWasKept_data()
    {
        QTest::addColumn<bool>("plainRecord");
        QTest::addColumn<QLocale>("keptUnder");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QLocale>("readUnder");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("refused");
        const QLocale comma(QLocale::Russian, QLocale::Russia);
        const QLocale point(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("a number kept under the comma, read under the point")
            << false << comma << u"1,500"_s << point << u"1.500"_s << false;
        QTest::newRow("a number kept under the point, read under the comma")
            << false << point << u"1.500"_s << comma << u"1,500"_s << false;
        QTest::newRow("refused under the comma, read under the comma")
            << false << comma << u"1.500"_s << comma << u"1.500"_s << true;
        QTest::newRow("refused under the comma, read under the point")
            << false << comma << u"1.500"_s << point << u"1.500"_s << true;
        QTest::newRow("refused under the point, read under the point")
            << false << point << u"1,500"_s << point << u"1,500"_s << true;
        QTest::newRow("refused under the point, read under the comma")
            << false << point << u"1,500"_s << comma << u"1,500"_s << true;
        QTest::newRow("a word kept") << false << comma << u"Сталь"_s << point << u"Сталь"_s << false;
        QTest::newRow("an empty value kept") << false << comma << QString() << point << QString() << false;
        // A refused text is kept one character shorter than a plain one, 23 of 24 here, leaving
        // room in the slot for its mark.
        QTest::newRow("refused, cut one shorter to keep its mark")
            << false << comma << u"1."_s + QString(28, u'5') << comma << (u"1."_s + QString(28, u'5')).left(23) << true;
        QTest::newRow("a record written before, under the comma")
            << true << comma << u"1.500"_s << comma << u"1,500"_s << false;
        QTest::newRow("a record written before, under the point")
            << true << comma << u"2,5"_s << point << u"2.5"_s << false;
    }
    void keptValueComesBackAsItReadWhereItWasKept()
    {
        QFETCH(bool, plainRecord);
        QFETCH(QLocale, keptUnder);
        QFETCH(QString, value);
        QFETCH(QLocale, readUnder);
        QFETCH(QString, expected);
        QFETCH(bool, refused);
        const QLocale before;
        // The guard puts the default locale back however the test leaves, so a failed comparison
        // does not carry the switched locale into later tests.
        const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
        SettingsFile::writeTaggedInt16(SettingsPos::PrismKeep, 1);
        QLocale::setDefault(keptUnder);
        if (plainRecord)
            SettingsFile::writeTaggedText(SettingsPos::PrismHeight, value);
        else
            SettingsFile::writeKeptValue(SettingsPos::PrismHeight, { value });
        QLocale::setDefault(readUnder);
        const KeptValue kept = SettingsFile::readKeptValue(SettingsPos::PrismHeight).value();
        QCOMPARE(kept.text, expected);
        QCOMPARE(kept.refused, refused);
        // The plain reading is the text as written, cut to the kept text's length; for the refused
        // 30-character row that is its first 23 characters.
        QCOMPARE(SettingsFile::readTaggedText(SettingsPos::PrismHeight).value(), value.left(expected.size()));
        QCOMPARE(SettingsFile::readTaggedInt16(SettingsPos::PrismKeep).value(), qint16(1));
    }

    // A text that came back refused and is kept again as it stood stays
    // refused, also where the locale of the day reads it as a number; the
    // same text kept as typed anew there is a number.
    void refusedValueKeptAgainStaysRefused()
    {
        const QLocale before;
        const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        SettingsFile::writeKeptValue(SettingsPos::PrismHeight, { u"1.500"_s });
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const KeptValue kept = SettingsFile::readKeptValue(SettingsPos::PrismHeight).value();
        QVERIFY(kept.refused);
        // Passing the read KeptValue back carries its refused flag into the file; the brace form
        // below builds one from the text alone, which the point locale reads as a number.
        SettingsFile::writeKeptValue(SettingsPos::PrismHeight, kept);
        const KeptValue again = SettingsFile::readKeptValue(SettingsPos::PrismHeight).value();
        QCOMPARE(again.text, u"1.500"_s);
        QVERIFY(again.refused);
        SettingsFile::writeKeptValue(SettingsPos::PrismHeight, { kept.text });
        QVERIFY(!SettingsFile::readKeptValue(SettingsPos::PrismHeight).value().refused);
    }

    void prefixOfTwoDigitsHasNoBlank()
    {
        SettingsFile::writeTaggedText(SettingsPos::PrismMaterial, u"Сталь конструкционная"_s);
        // The 21-character count sits at offset 744 as the two digits "21" with no blank before
        // it; the two bytes before it are pinned as they stand.
        QCOMPARE(bytes().mid(744, 2), QByteArray("21"));
        QCOMPARE(bytes().mid(742, 2), QByteArray::fromHex("1700"));
    }

    void int16Record()
    {
        for (qint16 v : {qint16(0), qint16(1)}) {
            SettingsFile::writeTaggedInt16(SettingsPos::PrismKeep, v);
            QCOMPARE(bytes().mid(730, 4), QByteArray::fromHex(v ? "02000100" : "02000000"));
            QCOMPARE(SettingsFile::readTaggedInt16(SettingsPos::PrismKeep).value(), v);
        }
    }

    void damagedFilesGiveDefaults_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("truncated inside the width") << QByteArray(1003, '\0');
        QByteArray garbage(1708, '\xff');
        QTest::newRow("garbage") << garbage;
        QByteArray badLength(800, '\0');
        // This row and the two after it plant single bytes in a zeroed record at 700, each
        // breaking the one rule its row name gives.
        badLength[700] = 8;
        badLength[702] = char(200);
        QTest::newRow("tagged length past its slot") << badLength;
        QByteArray badPrefix(800, '\0');
        badPrefix[700] = 8;
        badPrefix[702] = 5;
        badPrefix[704] = 'x';
        badPrefix[705] = 'y';
        QTest::newRow("prefix not a number") << badPrefix;
        QByteArray longCount(800, '\0');
        longCount[700] = 8;
        longCount[702] = 4;
        longCount[704] = '9';
        longCount[705] = '9';
        QTest::newRow("count beyond its text") << longCount;
    }
    void damagedFilesGiveDefaults()
    {
        QFETCH(QByteArray, content);
        writeFile(content);
        const double width = SettingsFile::readDouble(SettingsPos::MainWidth);
        Q_UNUSED(width); // any bit pattern is a double; the window judges it
        QVERIFY(!SettingsFile::readTaggedText(SettingsPos::PrismHeight).has_value());
        // LineCalcWidth reads 0 exactly when the file is too short to hold its eight bytes, as in
        // every row but the 1708-byte garbage, whose all-ones bytes form a double that is not 0.
        QCOMPARE(SettingsFile::readDouble(SettingsPos::LineCalcWidth) == 0.0, content.size() < 1708);
    }

    void directoryInPlaceOfTheFile()
    {
        // With a directory at the file's path, reads give 0 and no text, and the write neither
        // stops the test nor replaces the directory.
        QVERIFY(QDir().mkpath(SettingsFile::path()));
        QCOMPARE(SettingsFile::readDouble(SettingsPos::MainWidth), 0.0);
        SettingsFile::writeDouble(SettingsPos::MainWidth, 9000);
        QVERIFY(!SettingsFile::readTaggedText(SettingsPos::PrismMaterial).has_value());
        QVERIFY(QFileInfo(SettingsFile::path()).isDir());
    }

    void unwritableFolderKeepsNothing()
    {
        const QString old = testing_support::settingsFolder();
        // A folder under /proc cannot be created, so the write is lost and the read falls back to
        // 0; the old folder is set back afterwards for the tests that follow.
        SettingsFile::setFolder(u"/proc/no-such-folder"_s);
        SettingsFile::writeDouble(SettingsPos::MainWidth, 9000);
        QCOMPARE(SettingsFile::readDouble(SettingsPos::MainWidth), 0.0);
        SettingsFile::setFolder(old);
    }

    void cp1251()
    {
        const QString text = u"АЯаяЁё№ z"_s;
        // Each character here becomes one byte and converts back unchanged; the last check pins
        // the bytes produced for the euro sign and for a character outside the code page.
        QCOMPARE(SettingsFile::toCp1251(text), QByteArray::fromHex("c0dfe0ffa8b8b9207a"));
        QCOMPARE(SettingsFile::fromCp1251(SettingsFile::toCp1251(text)), text);
        QCOMPARE(SettingsFile::toCp1251(u"€漢"_s), QByteArray::fromHex("883f"));
    }
};

LARBEN_TEST_MAIN(SettingsFileTest)
#include "test_settings_file.moc"
