/*
 * Tests the stainless pipe calculator at three levels: the tables of diameters, walls, grades and
 * densities; the computation computeStainlessPipes with its rounding and designation; and the real
 * window opened through openStainlessPipes and driven with simulated clicks and keys. Computation
 * tests start from stainlessStartInput, which matches the window's start state, and change only
 * the fields a row names. Window tests read the controls through the stainless_pipes_controls
 * accessors after each action, since a change shows its new result and designation at once.
 * cleanup closes every window and drains the collected message texts after each test.
 */
#include "common/number_text.h"
#include "common/ui/topmost_ui.h"
#include "common/ui/window_registry_ui.h"
#include "rolled/pipes/stainless_pipe_table.h"
#include "rolled/pipes/stainless_pipes.h"
#include "tests/rolled/pipes/pipe_test_helpers.h"
#include "rolled/pipes/stainless_pipes_readers.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QRadioButton>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(StainlessStandard)

namespace stainless_pipes_test {

using namespace pipe_test;
using namespace stainless_pipes_controls;

namespace {

// The same state the window opens in: 9941, mass from length, the first diameter item with its
// four leading blanks, wall 0,2, the default grade, 1000 mm and one piece. It computes to 0,024,
// since (5 − 0,2)·π·0,2 ≈ 3,016 mm² over 1000 mm at 7,95 g/cm³ is about 0,023977 kg.
StainlessInput stainlessStartInput()
{
    StainlessInput in;
    in.standard = StainlessStandard::Seamless9941;
    in.direction = StainlessDirection::MassFromLength;
    in.diameterItem = u"    5"_s;
    in.wallItem = u"0,2"_s;
    in.grade = u"12Х18Н10Т"_s;
    in.amount = u"1000"_s;
    in.count = u"1"_s;
    return in;
}

// Returns true when every UTF-16 unit is ASCII, and also for empty text. It tells grades written
// with Latin X and T from their Cyrillic look-alikes, which print the same.
bool isLatinOnly(const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() > 0x7f)
            return false;
    }
    return true;
}

} // namespace

class StainlessPipesTest : public QObject {
    Q_OBJECT
private slots:
    // Draining the message texts here keeps a later test's isEmpty check from seeing messages an
    // earlier test raised.
    void cleanup()
    {
        testing_support::closeAllWindows();
        testing_support::takeMessageTexts();
    }

    // The tables themselves.

    void diameterListsAreAscendingAndComplete_data()
    {
        QTest::addColumn<StainlessStandard>("standard");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("9941 right-aligned") << StainlessStandard::Seamless9941 << 68 << "    5" << "273";
        QTest::newRow("10498 half millimetres") << StainlessStandard::ThinWalled10498 << 129 << "4" << "120";
        QTest::newRow("11068") << StainlessStandard::Welded11068 << 41 << "8" << "102";
    }
    void diameterListsAreAscendingAndComplete()
    {
        QFETCH(StainlessStandard, standard);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        const QStringList& list = stainlessDiameterItems(standard);
        QCOMPARE(list.size(), count);
        QCOMPARE(list.first(), first);
        QCOMPARE(list.last(), last);
        double previous = 0;
        // In the grade set below, the empty string stands for no grade chosen. The two Latin
        // grades are those that cut the welded walls short.
        for (const QString& item : list) {
            const auto d = parseTableNumber(item);
            // Values must rise strictly, and starting from 0 makes the first one positive. The &&
            // keeps *d from being read when an item does not parse.
            QVERIFY2(d && *d > previous, qPrintable(item));
            previous = *d;
            // A three-digit 9941 item stands bare at three characters, a two-digit one is padded
            // to four, and a one-digit one to five, as in "    5". The other standards carry no
            // blanks at all.
            if (standard == StainlessStandard::Seamless9941)
                QCOMPARE(item.size(), item.trimmed().size() == 3 ? 3 : item.trimmed().size() == 2 ? 4 : 5);
            else
                QCOMPARE(item, item.trimmed());
            // Every diameter offered has walls, with any grade.
            for (const QString& grade : {QString(), u"03Х17Н13М2Т"_s, u"04X17T"_s, u"08X18T1"_s})
                QVERIFY2(!stainlessWalls(standard, item, grade).isEmpty(), qPrintable(item));
        }
    }

    void everyGradeHasItsDensity()
    {
        for (StainlessStandard standard : {StainlessStandard::Seamless9941, StainlessStandard::Welded11068}) {
            const QStringList& grades = stainlessGrades(standard);
            // Welded 11068 lists 14 grades and 9941 lists 20. Each list must contain the default
            // grade and every grade must have a density; 10498 offers exactly 9941's list.
            QCOMPARE(grades.size(), standard == StainlessStandard::Welded11068 ? 14 : 20);
            QVERIFY(grades.contains(stainlessDefaultGrade()));
            for (const QString& grade : grades)
                QVERIFY2(stainlessDensity(grade).has_value(), qPrintable(grade));
        }
        QCOMPARE(stainlessGrades(StainlessStandard::ThinWalled10498), stainlessGrades(StainlessStandard::Seamless9941));
    }

    // Grades are looked up by their exact characters, so Latin and Cyrillic look-alikes are
    // different texts. 04X17T is known only in Latin, while 08X22H6T is known in both spellings
    // with the same 7.6. The Cyrillic letter З is written as an escape so it is not confused with
    // the digit 3, which names no grade.
    void gradeLettersAreExact_data()
    {
        QTest::addColumn<QString>("grade");
        QTest::addColumn<bool>("known");
        QTest::addColumn<double>("density");
        QTest::newRow("welded 04X17T in Latin") << "04X17T" << true << 7.72;
        QTest::newRow("04Х17Т in Cyrillic is no grade") << "04Х17Т" << false << 0.0;
        QTest::newRow("08X22H6T in Latin") << "08X22H6T" << true << 7.6;
        QTest::newRow("08Х22Н6Т in Cyrillic") << "08Х22Н6Т" << true << 7.6;
        QTest::newRow("letter З in 08Х17Н15МЗТ") << u"08Х17Н15М\u0417Т"_s << true << 8.1;
        QTest::newRow("digit 3 in place of З") << "08Х17Н15М3Т" << false << 0.0;
        QTest::newRow("default grade") << "12Х18Н10Т" << true << 7.95;
        QTest::newRow("shortened text") << "12Х18Н10" << false << 0.0;
    }
    void gradeLettersAreExact()
    {
        QFETCH(QString, grade);
        QFETCH(bool, known);
        QFETCH(double, density);
        const auto found = stainlessDensity(grade);
        QCOMPARE(found.has_value(), known);
        if (known)
            QCOMPARE(*found, density);
    }

    // indexOf counts from zero, so 3 and 5 are the fourth and sixth entries. Exactly three welded
    // grades are all-Latin; 08X22H6T is the third, and it does not cut the walls.
    void latinGradesSitAtTheShortWallPlaces()
    {
        const QStringList& welded = stainlessGrades(StainlessStandard::Welded11068);
        QCOMPARE(welded.indexOf(u"04X17T"_s), 3);
        QCOMPARE(welded.indexOf(u"08X18T1"_s), 5);
        for (const QString& grade : welded)
            QCOMPARE(isLatinOnly(grade), grade == u"04X17T"_s || grade == u"08X18T1"_s || grade == u"08X22H6T"_s);
    }

    // A 9941 diameter item gives its thinnest and thickest wall.
    // Every 9941 diameter has its range, the thinnest wall below the
    // thickest, and offers walls of the series.
    void everyDiameterHasItsRange()
    {
        for (const QString& item : stainlessDiameterItems(StainlessStandard::Seamless9941)) {
            const std::optional<WallRange> range = stainlessWallRange(item);
            QVERIFY2(range, qPrintable(item));
            // Both sides are strict: a minimum of zero or below, or a range whose ends meet,
            // fails.
            QVERIFY2(0 < range->minimum && range->minimum < range->maximum, qPrintable(item));
            QVERIFY2(!stainlessWalls(StainlessStandard::Seamless9941, item, u"04Х18Н10"_s).isEmpty(), qPrintable(item));
        }
    }

    // The item text is the key, blanks included: "  63" gives 1.5 to 8.5, while "63" and the empty
    // text give no range rather than a nearby one.
    void wallRanges_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::newRow("first") << "    5" << true << 0.2 << 1.0;
        QTest::newRow("63") << "  63" << true << 1.5 << 8.5;
        QTest::newRow("76") << "  76" << true << 3.0 << 8.5;
        QTest::newRow("item without its blanks") << "63" << false << 0.0 << 0.0;
        QTest::newRow("empty") << "" << false << 0.0 << 0.0;
    }
    void wallRanges()
    {
        QFETCH(QString, item);
        QFETCH(bool, ok);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        const auto range = stainlessWallRange(item);
        QCOMPARE(range.has_value(), ok);
        if (ok) {
            QCOMPARE(range->minimum, minimum);
            QCOMPARE(range->maximum, maximum);
        }
    }

    // The walls 9941 offers, thinnest first for every diameter, are the
    // standard's 38 walls taken together.
    void wallSeriesIsAscending()
    {
        // Keyed by the wall's value, so a wall offered by many diameters is counted once and the
        // map comes out ordered; insert keeps the last trimmed text for a value. Each diameter's
        // own list must also rise strictly.
        QMap<double, QString> series;
        for (const QString& item : stainlessDiameterItems(StainlessStandard::Seamless9941)) {
            const QStringList walls = stainlessWalls(StainlessStandard::Seamless9941, item, QString());
            for (int i = 0; i < walls.size(); ++i) {
                const double wall = *parseTableNumber(walls[i]);
                QVERIFY2(i == 0 || *parseTableNumber(walls[i - 1]) < wall, qPrintable(item));
                series.insert(wall, walls[i].trimmed());
            }
        }
        QCOMPARE(series.size(), 38);
        // The text form differs by size: "1,0" and "9,0" keep a decimal part and "10" does not, as
        // in the 273 row below.
        QVERIFY(series.values().contains(u"1,0"_s) && series.values().contains(u"9,0"_s)
            && series.values().contains(u"10"_s));
    }

    void wallsOfADiameter_data()
    {
        QTest::addColumn<StainlessStandard>("standard");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("grade");
        QTest::addColumn<QStringList>("walls");
        const auto s9941 = StainlessStandard::Seamless9941;
        const auto s10498 = StainlessStandard::ThinWalled10498;
        const auto s11068 = StainlessStandard::Welded11068;
        // Both ends of the 0.2 to 1.0 range of "    5" are offered, seven walls in all. An empty
        // grade means no grade chosen.
        QTest::newRow("9941 5 both bounds inclusive")
            << s9941 << "    5" << QString() << QStringList{"0,2", "0,3", "0,4", "0,5", "0,6", "0,8", "1,0"};
        QTest::newRow("9941 273") << s9941 << "273" << QString()
                                  << QStringList{"6,0", "6,5", "7,0", "7,5", "8,0", "8,5", "9,0", "9,5", "10", "11",
                                                 "12"};
        // The item without its blanks is not a 9941 key, so it gives an empty list, not the walls
        // of 5.
        QTest::newRow("9941 blanks are part of the key") << s9941 << "5" << QString() << QStringList{};
        QTest::newRow("10498 4 first band") << s10498 << "4" << QString() << QStringList{"0,2", "0,3", "0,4", "0,5"};
        QTest::newRow("10498 6 first band") << s10498 << "6" << QString() << QStringList{"0,2", "0,3", "0,4", "0,5"};
        // 10498 starts at 4, so 3,5 falls below every band and gets no walls.
        QTest::newRow("10498 below 4 none") << s10498 << "3,5" << QString() << QStringList{};
        QTest::newRow("11068 83 full") << s11068 << "83" << u"12Х18Н10Т"_s
                                       << QStringList{"1,8", "2,0", "2,2", "2,5", "2,8", "3,0", "3,2", "3,5", "4,0"};
        // With no grade chosen, the welded list is the full one: the same nine walls as the
        // default grade.
        QTest::newRow("11068 83 no grade chosen") << s11068 << "83" << QString()
                                                  << QStringList{"1,8", "2,0", "2,2", "2,5", "2,8", "3,0", "3,2",
                                                                 "3,5", "4,0"};
        // 04X17T and 08X18T1 cut the walls of 83 to 1,8 and 2,0. At 16 their list also ends at
        // 2,0, while 06ХН28МДТ keeps 2,2.
        QTest::newRow("11068 83 04X17T") << s11068 << "83" << u"04X17T"_s << QStringList{"1,8", "2,0"};
        QTest::newRow("11068 83 08X18T1") << s11068 << "83" << u"08X18T1"_s << QStringList{"1,8", "2,0"};
        QTest::newRow("11068 16 08X18T1 ends at 2,0")
            << s11068 << "16" << u"08X18T1"_s << QStringList{"0,8", "1,0", "1,2", "1,4", "1,5", "1,8", "2,0"};
        QTest::newRow("11068 16 06ХН28МДТ ends at 2,2")
            << s11068 << "16" << u"06ХН28МДТ"_s << QStringList{"0,8", "1,0", "1,2", "1,4", "1,5", "1,8", "2,0", "2,2"};
        QTest::newRow("11068 10") << s11068 << "10" << u"03Х17Н13М2Т"_s << QStringList{"0,8", "1,0", "1,2"};
        // Neighbouring diameters differ: 10 and 12 offer 0,8, and 12 offers 2,0, but 11 offers
        // neither. The groups therefore do not grow steadily with the diameter.
        QTest::newRow("11068 11 neither 0,8 nor 2,0")
            << s11068 << "11" << u"03Х17Н13М2Т"_s << QStringList{"1,0", "1,2", "1,4", "1,5", "1,8"};
        QTest::newRow("11068 12") << s11068 << "12" << u"03Х17Н13М2Т"_s
                                  << QStringList{"0,8", "1,0", "1,2", "1,4", "1,5", "1,8", "2,0"};
        QTest::newRow("11068 15 ends at 1,8") << s11068 << "15" << u"12Х18Н10Т"_s
                                              << QStringList{"1,0", "1,2", "1,4", "1,5", "1,8"};
        // A welded diameter that belongs to no group gets an empty list.
        QTest::newRow("11068 24 in no group") << s11068 << "24" << u"03Х17Н13М2Т"_s << QStringList{};
    }
    // Of the welded list's grades, as the list holds them, two stop the
    // walls at 2.0 mm: the fourth and the sixth entry.
    void twoWeldedGradesStopTheWalls()
    {
        // A grade counts as stopping when the last wall of 83 is 2,0. Checking both the positions
        // and the texts ties the place in the list to the Latin spelling.
        const QStringList grades = stainlessGrades(StainlessStandard::Welded11068);
        QStringList stopping;
        for (const QString& grade : grades) {
            if (stainlessWalls(StainlessStandard::Welded11068, u"83"_s, grade).last() == u"2,0")
                stopping << grade;
        }
        QCOMPARE(stopping, (QStringList { grades[3], grades[5] }));
        QCOMPARE(stopping, (QStringList { u"04X17T"_s, u"08X18T1"_s }));
    }

    void wallsOfADiameter()
    {
        QFETCH(StainlessStandard, standard);
        QFETCH(QString, diameter);
        QFETCH(QString, grade);
        QFETCH(QStringList, walls);
        QCOMPARE(stainlessWalls(standard, diameter, grade), walls);
    }

    void wallCountsAndEnds_data()
    {
        QTest::addColumn<StainlessStandard>("standard");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        const auto s9941 = StainlessStandard::Seamless9941;
        const auto s10498 = StainlessStandard::ThinWalled10498;
        QTest::newRow("9941 90") << s9941 << "  90" << 13 << "3,0" << "8,5";
        // The pair of 95 reads 3,0S10, so its sixteen walls run from 3,0 to 10, while 90 stops at
        // 8,5.
        QTest::newRow("9941 95 reads 3,0S10") << s9941 << "  95" << 16 << "3,0" << "10";
        QTest::newRow("9941 100") << s9941 << "100" << 22 << "1,5" << "10";
        QTest::newRow("9941 10") << s9941 << "  10" << 14 << "0,2" << "2,5";
        // 10498 goes by diameter bands, and each band is pinned at both ends: 10 still gives ten
        // walls up to 0,7, while 10,5 already gives thirteen up to 1,0.
        QTest::newRow("10498 6,5 second band") << s10498 << "6,5" << 10 << "0,12" << "0,7";
        QTest::newRow("10498 10 second band") << s10498 << "10" << 10 << "0,12" << "0,7";
        QTest::newRow("10498 10,5 third band") << s10498 << "10,5" << 13 << "0,12" << "1,0";
        QTest::newRow("10498 25 third band") << s10498 << "25" << 13 << "0,12" << "1,0";
        QTest::newRow("10498 25,5 fourth band") << s10498 << "25,5" << 8 << "0,3" << "1,0";
        QTest::newRow("10498 75 fourth band") << s10498 << "75" << 8 << "0,3" << "1,0";
        QTest::newRow("10498 80 fifth band") << s10498 << "80" << 7 << "0,4" << "1,0";
        QTest::newRow("10498 95 fifth band") << s10498 << "95" << 7 << "0,4" << "1,0";
        QTest::newRow("10498 100 sixth band") << s10498 << "100" << 6 << "0,5" << "1,0";
        QTest::newRow("10498 120 sixth band") << s10498 << "120" << 6 << "0,5" << "1,0";
    }
    void wallCountsAndEnds()
    {
        QFETCH(StainlessStandard, standard);
        QFETCH(QString, diameter);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        verifyWallRun(stainlessWalls(standard, diameter, QString()), count, first, last);
    }

    // The computation.

    void roundsByBand_data()
    {
        // The number of decimals depends on the value: four below 0.1, three below 1, two below
        // 100, one below 1000, and none above. A value at a bound takes the upper band, so 0.10006
        // rounds to 0.1, not 0.1001. Halves go up, and 0.00004 rounds to 0 at four decimals.
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("rounded");
        QTest::newRow("below 0.1: four decimals") << 0.09994 << 0.0999;
        QTest::newRow("0.1 takes three decimals") << 0.10006 << 0.1;
        QTest::newRow("below 1: three decimals") << 0.9994 << 0.999;
        QTest::newRow("1 takes two decimals") << 1.0006 << 1.0;
        QTest::newRow("below 100: two decimals") << 99.994 << 99.99;
        QTest::newRow("100 takes one decimal") << 100.06 << 100.1;
        QTest::newRow("below 1000: one decimal") << 999.94 << 999.9;
        QTest::newRow("1000 takes whole numbers") << 1000.4 << 1000.0;
        QTest::newRow("half goes up") << 41707.5 << 41708.0;
        QTest::newRow("tiny mass shows 0") << 0.00004 << 0.0;
    }
    void roundsByBand()
    {
        QFETCH(double, value);
        QFETCH(double, rounded);
        QCOMPARE(roundByBands(value, kStainlessRounding), rounded);
    }

    void computes_data()
    {
        // change names the fields to alter and may name several, as in "direction count". value is
        // what count or grade receives.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("designated");
        const int none = int(StainlessFailure::None);
        QTest::newRow("start state") << "" << "" << none << "0,024" << true;
        // 1000 mm weighs about 0,023977 kg, so 1 kg is about 41707 mm.
        QTest::newRow("length from 1 kg") << "direction" << "1" << none << "41707" << true;
        // 2,5 pieces weigh 2,5 × 0,023977 ≈ 0,05994 kg, shown as 0,0599 with four decimals below
        // 0.1.
        QTest::newRow("count with decimals scales") << "count" << "2,5" << none << "0,0599" << true;
        QTest::newRow("count 0 gives mass 0") << "count" << "0" << none << "0" << true;
        // A count of 0 gives mass 0, but no length can be computed from it, and that failure
        // empties the designation too.
        QTest::newRow("count 0 cannot give a length")
            << "direction count" << "0" << int(StainlessFailure::NotComputable) << "" << false;
        // An empty count fails without losing the designation. A number that does not parse, one
        // with a point included, empties it.
        QTest::newRow("empty count keeps the designation") << "count" << "" << int(StainlessFailure::EmptyInput) << ""
                                                           << true;
        QTest::newRow("lone separator") << "count" << "," << int(StainlessFailure::BadNumber) << "" << false;
        QTest::newRow("two commas") << "count" << "1,,5" << int(StainlessFailure::BadNumber) << "" << false;
        QTest::newRow("point where a comma is expected")
            << "count" << "1.5" << int(StainlessFailure::BadNumber) << "" << false;
        QTest::newRow("shortened grade is no grade")
            << "grade" << "12Х18Н10" << int(StainlessFailure::UnknownGrade) << "" << false;
        QTest::newRow("shortened grade in length direction")
            << "direction grade" << "12Х18Н" << int(StainlessFailure::UnknownGrade) << "" << false;
    }
    void computes()
    {
        QFETCH(QString, change);
        QFETCH(QString, value);
        QFETCH(int, failure);
        QFETCH(QString, result);
        QFETCH(bool, designated);
        StainlessInput in = stainlessStartInput();
        // contains lets one row touch several fields. Turning the direction also sets the amount
        // to 1 kg, as the window does on that switch.
        if (change.contains(u"direction"_s)) {
            in.direction = StainlessDirection::LengthFromMass;
            in.amount = u"1"_s;
        }
        if (change.contains(u"count"_s))
            in.count = value;
        if (change.contains(u"grade"_s))
            in.grade = value;
        const StainlessOutcome out = computeStainlessPipes(in);
        QCOMPARE(int(out.failure), failure);
        QCOMPARE(out.result, result);
        // Every row that keeps a designation keeps the one for the start size, with the item's
        // blanks dropped.
        QCOMPARE(out.designation,
                 designated ? u"Труба 5x0,2-12Х18Н10Т ГОСТ 9941-81"_s : QString());
    }

    void designationOfASize_data()
    {
        QTest::addColumn<StainlessStandard>("standard");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("wall");
        QTest::addColumn<QString>("grade");
        QTest::addColumn<QString>("text");
        // The designation drops the item's blanks, keeps the wall text as given (such as 1,0 or
        // 10), and leaves a Latin grade in Latin.
        QTest::newRow("blanks of the item dropped")
            << StainlessStandard::Seamless9941 << "    5" << "1,0" << "12Х18Н10Т" << "Труба 5x1,0-12Х18Н10Т ГОСТ 9941-81";
        QTest::newRow("half millimetre kept")
            << StainlessStandard::ThinWalled10498 << "4,5" << "0,2" << "08Х13" << "Труба 4,5x0,2-08Х13 ГОСТ 10498-82";
        QTest::newRow("Latin grade stays Latin")
            << StainlessStandard::Welded11068 << "83" << "1,8" << "04X17T" << "Труба 83x1,8-04X17T ГОСТ 11068-81";
        QTest::newRow("wall 10 unchanged")
            << StainlessStandard::Seamless9941 << "  95" << "10" << "17Х18Н9" << "Труба 95x10-17Х18Н9 ГОСТ 9941-81";
    }
    void designationOfASize()
    {
        QFETCH(StainlessStandard, standard);
        QFETCH(QString, diameter);
        QFETCH(QString, wall);
        QFETCH(QString, grade);
        QFETCH(QString, text);
        QCOMPARE(stainlessDesignation(standard, diameter, wall, grade), text);
        // The same text must come out of a full computation, so stainlessDesignation and
        // computeStainlessPipes cannot drift apart.
        StainlessInput in = stainlessStartInput();
        in.standard = standard;
        in.diameterItem = diameter;
        in.wallItem = wall;
        in.grade = grade;
        QCOMPARE(computeStainlessPipes(in).designation, text);
    }

    // The real window.

    void windowStartsInItsStartState()
    {
        // kWindow must be available before opening. Every control must then show the start state
        // that stainlessStartInput copies, with no message raised.
        QVERIFY(isWindowAvailable(kWindow));
        QWidget* w = openStainlessPipes();
        QCOMPARE(w->windowTitle(), u"Трубы"_s);
        QVERIFY(massFromLength(w)->isChecked());
        QVERIFY(seamless9941(w)->isChecked());
        QCOMPARE(diameterList(w)->count(), 68);
        QCOMPARE(selectedText(diameterList(w)), u"    5"_s);
        QCOMPARE(selectedText(wallList(w)), u"0,2"_s);
        QCOMPARE(steelGrade(w)->currentText(), u"12Х18Н10Т"_s);
        QCOMPARE(steelGrade(w)->count(), 20);
        QCOMPARE(lengthOrMassCaption(w)->text(), u"Длина, мм"_s);
        QCOMPARE(resultCaption(w)->text(), u"Масса, кг"_s);
        QCOMPARE(lengthOrMass(w)->text(), u"1000"_s);
        QCOMPARE(pieceCount(w)->text(), u"1"_s);
        QCOMPARE(result(w)->text(), u"0,024"_s);
        QCOMPARE(designation(w)->text(), u"Труба 5x0,2-12Х18Н10Т ГОСТ 9941-81"_s);
        QVERIFY(isTopmost(w));
        QVERIFY(testing_support::takeMessageTexts().isEmpty());
    }

    void directionSwapsCaptionsAndRecomputes()
    {
        QWidget* w = openStainlessPipes();
        // Turning the direction swaps the two captions, puts the other direction's default amount
        // in the field and recomputes. Turning back restores 1000 and 0,024.
        testing_support::clickOption(lengthFromMass(w));
        QCOMPARE(lengthOrMassCaption(w)->text(), u"Масса, кг"_s);
        QCOMPARE(resultCaption(w)->text(), u"Длина, мм"_s);
        QCOMPARE(lengthOrMass(w)->text(), u"1"_s);
        QCOMPARE(result(w)->text(), u"41707"_s);
        testing_support::clickOption(massFromLength(w));
        QCOMPARE(lengthOrMass(w)->text(), u"1000"_s);
        QCOMPARE(result(w)->text(), u"0,024"_s);
    }

    void typingRecomputesAndClearingEmptiesTheResult()
    {
        QWidget* w = openStainlessPipes();
        auto* count = pieceCount(w);
        count->setFocus();
        // end(false) moves the cursor to the end without selecting, so the typed 0 is appended to
        // 1 and makes ten pieces: ten times 0,024.
        count->end(false);
        testing_support::typeKeys(count, u"0x"_s); // the letter is refused
        QCOMPARE(count->text(), u"10"_s);
        QCOMPARE(result(w)->text(), u"0,24"_s);
        // Two backspaces empty the count. The result clears while the designation stays, as in the
        // empty-input case of computes.
        testing_support::typeKeys(count, u"\b\b"_s);
        QCOMPARE(result(w)->text(), QString());
        QCOMPARE(designation(w)->text(), u"Труба 5x0,2-12Х18Н10Т ГОСТ 9941-81"_s);
        testing_support::typeKeys(count, u"2"_s);
        QCOMPARE(result(w)->text(), u"0,048"_s);
        QVERIFY(testing_support::takeMessageTexts().isEmpty());
    }

    // While the length is being typed the designation still follows the
    // chosen size; it never names a size no longer on screen.
    void designationFollowsTheSizeWhileTheLengthIsEmpty()
    {
        QWidget* w = openStainlessPipes();
        // With the length cleared the result stays empty, yet the designation must already name
        // diameter 10.
        lengthOrMass(w)->clear();
        selectItem(diameterList(w), u"  10"_s);
        QCOMPARE(result(w)->text(), QString());
        QCOMPARE(designation(w)->text(), u"Труба 10x0,2-12Х18Н10Т ГОСТ 9941-81"_s);
    }

    // The pin sits on the standards' frame; no caption of a standard runs
    // under it.
    void standardCaptionsKeepClearOfThePin()
    {
        QWidget* w = openStainlessPipes();
        auto* pin = topmostPin(w);
        // Both rectangles are mapped into the window's coordinates, so the pin and the options can
        // be compared even when they sit in different parents.
        const QRect pinArea(pin->mapTo(w, QPoint(0, 0)), pin->size());
        for (QRadioButton* option : { seamless9941(w), thinWalled10498(w), welded11068(w) }) {
            const QRect optionArea(option->mapTo(w, QPoint(0, 0)), option->size());
            QVERIFY2(!optionArea.intersects(pinArea), qPrintable(option->text()));
        }
    }

    void standardChangeRefillsListsAndKeepsTypedTexts()
    {
        QWidget* w = openStainlessPipes();
        auto* grades = steelGrade(w);
        selectItem(grades, u"08Х13"_s);
        pieceCount(w)->setText(u"3"_s);
        // Switching to 11068 refills the grades and sets the default grade back although 08Х13 was
        // chosen. It also selects the first diameter, 8, with its walls, and keeps the typed count
        // of 3.
        testing_support::clickOption(welded11068(w));
        QCOMPARE(grades->count(), 14);
        QCOMPARE(grades->currentText(), u"12Х18Н10Т"_s);
        QCOMPARE(selectedText(diameterList(w)), u"8"_s);
        QCOMPARE(testing_support::entries(wallList(w)), (QStringList{"0,8", "1,0", "1,2"}));
        QCOMPARE(pieceCount(w)->text(), u"3"_s);
        QCOMPARE(designation(w)->text(), u"Труба 8x0,8-12Х18Н10Т ГОСТ 11068-81"_s);
        testing_support::clickOption(thinWalled10498(w));
        QCOMPARE(diameterList(w)->count(), 129);
        selectItem(diameterList(w), u"4,5"_s);
        QCOMPARE(designation(w)->text(), u"Труба 4,5x0,2-12Х18Н10Т ГОСТ 10498-82"_s);
    }

    void weldedShortWallGradeStopsAtTwoMillimetres()
    {
        QWidget* w = openStainlessPipes();
        testing_support::clickOption(welded11068(w));
        auto* walls = wallList(w);
        selectItem(diameterList(w), u"83"_s);
        QCOMPARE(walls->count(), 9);
        const QString before = result(w)->text();
        selectItem(steelGrade(w), u"04X17T"_s);
        QCOMPARE(testing_support::entries(walls), (QStringList{"1,8", "2,0"}));
        // The cut keeps 1,8 chosen, so the designation names 83x1,8.
        QCOMPARE(selectedText(walls), u"1,8"_s);
        QCOMPARE(designation(w)->text(), u"Труба 83x1,8-04X17T ГОСТ 11068-81"_s);
        // 81,2 * pi * 1,8 mm2 per mm of length: 3,650 kg at 7,95 g/cm3, 3,545 kg at 7,72.
        QCOMPARE(before, u"3,65"_s);
        // The 3,545 above is about 3,5449 before rounding, so two decimals give 3,54.
        QCOMPARE(result(w)->text(), u"3,54"_s);
    }

    // A grade edited with Backspace is no entry of the list any more: the
    // walls of the next diameter are those of no grade chosen.
    void editedShortWallGradeNoLongerStopsTheWalls()
    {
        QWidget* w = openStainlessPipes();
        testing_support::clickOption(welded11068(w));
        auto* grades = steelGrade(w);
        selectItem(grades, u"08X18T1"_s);
        selectItem(diameterList(w), u"89"_s);
        auto* walls = wallList(w);
        QCOMPARE(walls->count(), 2);
        // The cursor goes to the end so the backspace removes the final 1, leaving 08X18T, which
        // is no listed grade.
        grades->lineEdit()->setCursorPosition(grades->currentText().size());
        testing_support::typeKeys(grades->lineEdit(), u"\b"_s);
        QCOMPARE(grades->currentText(), u"08X18T"_s);
        selectItem(diameterList(w), u"102"_s);
        // Diameter 102 then gets the nine walls of no grade chosen, not the cut list. Since the
        // text names no steel, the result stays empty.
        QCOMPARE(walls->count(), 9);
        QCOMPARE(selectedText(walls), u"1,8"_s);
        QCOMPARE(result(w)->text(), QString());
    }

    void gradeClickResetsTheWall()
    {
        QWidget* w = openStainlessPipes();
        selectItem(diameterList(w), u"  10"_s);
        auto* walls = wallList(w);
        selectItem(walls, u"1,5"_s);
        QCOMPARE(designation(w)->text(), u"Труба 10x1,5-12Х18Н10Т ГОСТ 9941-81"_s);
        // Choosing a grade again, even the same one, refills the walls of 10 and goes back to the
        // first wall, 0,2.
        selectItem(steelGrade(w), u"12Х18Н10Т"_s);
        QCOMPARE(walls->count(), 14);
        QCOMPARE(selectedText(walls), u"0,2"_s);
    }

    // A grade shortened with Backspace names no steel: both results empty at
    // once, without a message, and every later computation fails the same
    // way instead of showing a mass of 0; picking a grade computes again.
    void shortenedGradeEmptiesTheResults()
    {
        QWidget* w = openStainlessPipes();
        auto* grades = steelGrade(w);
        // The text then reads 12Х18Н10, which is not a listed grade, so the result and designation
        // clear at once.
        testing_support::typeKeys(grades->lineEdit(), u"\bX"_s);
        QCOMPARE(grades->currentText(), u"12Х18Н10"_s);
        QCOMPARE(result(w)->text(), QString());
        QCOMPARE(designation(w)->text(), QString());
        // Ctrl+Z in the result box does not bring back the mass of the grade cut.
        QTest::mouseClick(result(w), Qt::LeftButton);
        QTest::keyClick(result(w), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(result(w)->text(), QString());
        // A new length and a turn of the direction must keep both fields empty without a message,
        // until a listed grade is picked again.
        lengthOrMass(w)->setText(u"2000"_s);
        QCOMPARE(result(w)->text(), QString());
        QCOMPARE(designation(w)->text(), QString());
        testing_support::clickOption(lengthFromMass(w));
        QCOMPARE(result(w)->text(), QString());
        QCOMPARE(designation(w)->text(), QString());
        QVERIFY(testing_support::takeMessageTexts().isEmpty());
        selectItem(grades, u"12Х18Н10Т"_s);
        QCOMPARE(designation(w)->text(), u"Труба 5x0,2-12Х18Н10Т ГОСТ 9941-81"_s);
        QVERIFY(!result(w)->text().isEmpty());
    }

    void failedLengthEmptiesTheResults()
    {
        QWidget* w = openStainlessPipes();
        // In the length direction a count of 0 gives no length, so both fields clear without a
        // message; a count of 1 brings back 41707.
        testing_support::clickOption(lengthFromMass(w));
        pieceCount(w)->setText(u"0"_s);
        QCOMPARE(result(w)->text(), QString());
        QCOMPARE(designation(w)->text(), QString());
        pieceCount(w)->setText(u"1"_s);
        QCOMPARE(result(w)->text(), u"41707"_s);
        QVERIFY(testing_support::takeMessageTexts().isEmpty());
    }
};

LARBEN_TEST_MAIN(StainlessPipesTest)

} // namespace stainless_pipes_test

#include "test_stainless_pipes.moc"
