/*
 * Checks the four bent-channel lists and the window built on them. Each list holds 26-character
 * rows in one of two fixed layouts, equal-flange or unequal-flange, and the local helpers read
 * numbers back from fixed character windows. The table tests compare the rows with their layouts,
 * their order and the row builders. computeBentChannel is then tested as a plain function that
 * takes a row, the flange kind, a count, a length or mass and a mode flag. The window tests drive
 * openBentChannels through its options, size list and edit boxes, and cleanup resets windows and
 * messages after each test.
 */
#include "common/ui/messages_ui.h"
#include "common/number_text.h"
#include "common/ui/topmost_ui.h"
#include "rolled/sections/bent_channel.h"
#include "rolled/sections/bent_channel_table.h"
#include "rolled/sections/bent_channels_readers.h"
#include "tests/rolled/sections/section_test_helpers.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(BentChannelList)

namespace bent_channels_test {

using namespace bent_channels_controls;
using section_test::localized;

namespace {

// The five numbers read back from one row. An unreadable field holds -1, which fails the
// positivity checks in everyRowFollowsItsLayout.
struct Sizes {
    double h, b, b1, S, R;
};

// Characters first..last (1-based) of a row text as the list shows it.
QString columns(const QString& row, int first, int last) { return row.mid(first - 1, last - first + 1); }

// The number in those characters, blanks dropped.
double numberIn(const QString& row, int first, int last)
{
    // Blanks are removed before parsing because right-aligned fields are padded. For example,
    // characters 1..3 of " 25  -   26 ..." give " 25", then "25", then 25.
    return parseTableNumber(columns(row, first, last).remove(u' ')).value_or(-1);
}

// The values of a row read back by its layout; b1 is 0 for equal flanges.
Sizes valuesOf(const QString& row, bool equal)
{
    // Equal layout: h in 1..3, b in 9..11, S in 17..21, R in 25..26. For "160  -   50  -  2,5  -
    // 4" this gives 160, 50, 2.5 and 4.
    if (equal)
        return { numberIn(row, 1, 3), numberIn(row, 9, 11), 0, numberIn(row, 17, 21), numberIn(row, 25, 26) };
    // Unequal layout: h in 1..3, b in 7..9, b1 in 14..15, S in 20..23, R in 25..26. For " 90 -  80
    // - 50  - 4   -10" this gives 90, 80, 50, 4 and 10.
    return { numberIn(row, 1, 3), numberIn(row, 7, 9), numberIn(row, 14, 15), numberIn(row, 20, 23),
        numberIn(row, 25, 26) };
}

// Chooses the layout valuesOf reads and the equal flag passed to computeBentChannel.
bool isEqualFlange(BentChannelList list)
{
    return list == BentChannelList::EqualFlangeRimmed || list == BentChannelList::EqualFlangeKilled;
}

} // namespace

class BentChannelsTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function, so no window and no pending message carries over into the
    // next test's checks.
    void cleanup()
    {
        testing_support::closeAllWindows();
        testing_support::takeMessages();
    }

    // The four lists.
    void listsHaveTheirRows_data()
    {
        // Row count, plus the exact first and last row texts, padding included.
        QTest::addColumn<BentChannelList>("list");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("Г1") << BentChannelList::EqualFlangeRimmed << 173 << " 25  -   26  -  2    -   3"
                            << "410  -   65  -  6    -   9";
        QTest::newRow("Г2") << BentChannelList::EqualFlangeKilled << 134 << " 25  -   26  -  2    -   5"
                            << "310  -  100  -  6    -  14";
        QTest::newRow("Г3") << BentChannelList::UnequalFlangeRimmed << 58 << " 32 -  22  - 12  - 3   - 5"
                            << "300 -  80  - 40  - 5   - 7";
        QTest::newRow("Г4") << BentChannelList::UnequalFlangeKilled << 58 << " 32 -  22  - 12  - 3   - 5"
                            << "300 -  80  - 40  - 5   - 7";
    }
    void listsHaveTheirRows()
    {
        QFETCH(BentChannelList, list);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        const QStringList& rows = bentChannelRows(list);
        QCOMPARE(rows.size(), count);
        QCOMPARE(rows.first(), first);
        QCOMPARE(rows.last(), last);
        // Turning the rows into a set keeps the count only if no row text repeats.
        QCOMPARE(QSet<QString>(rows.begin(), rows.end()).size(), count);
    }

    void everyRowFollowsItsLayout_data()
    {
        QTest::addColumn<BentChannelList>("list");
        QTest::newRow("Г1") << BentChannelList::EqualFlangeRimmed;
        QTest::newRow("Г2") << BentChannelList::EqualFlangeKilled;
        QTest::newRow("Г3") << BentChannelList::UnequalFlangeRimmed;
        QTest::newRow("Г4") << BentChannelList::UnequalFlangeKilled;
    }
    void everyRowFollowsItsLayout()
    {
        QFETCH(BentChannelList, list);
        const bool equal = isEqualFlange(list);
        for (const QString& row : bentChannelRows(list)) {
            // Both layouts are exactly 26 characters wide, so the column windows line up on every
            // row.
            QVERIFY2(row.size() == 26, qPrintable(row));
            if (equal) {
                // The separators sit at fixed places, which pins each field inside the window that
                // valuesOf and the conversion test cut.
                QVERIFY2(columns(row, 4, 8) == "  -  " && columns(row, 12, 16) == "  -  "
                        && columns(row, 22, 24) == "-  ",
                    qPrintable(row));
                // S is left-aligned and never longer than the three characters the window cuts.
                QVERIFY2(row.at(16) != u' ' && columns(row, 20, 21) == "  ", qPrintable(row));
            } else {
                // Unequal separators. The last one is a lone '-' at column 24, so a two-digit R
                // fills columns 25..26 with no blank, as in "-10".
                QVERIFY2(columns(row, 4, 6) == " - " && columns(row, 10, 13) == "  - "
                        && columns(row, 16, 19) == "  - " && columns(row, 24, 24) == "-",
                    qPrintable(row));
                // S starts at column 20 (index 19) and column 23 is blank, so S never spills past
                // the three characters 20..22.
                QVERIFY2(row.at(19) != u' ' && columns(row, 23, 23) == " ", qPrintable(row));
            }
            // Right-aligned numbers end at their last column.
            QVERIFY2(row.at(2) != u' ' && row.at(25) != u' ', qPrintable(row));
            // Every field must parse to a positive number; the -1 that numberIn returns for an
            // unreadable field fails here.
            const Sizes v = valuesOf(row, equal);
            QVERIFY2(v.h > 0 && v.b > 0 && v.S > 0 && v.R > 0, qPrintable(row));
            // In the unequal lists the second flange is always the narrower one.
            if (!equal)
                QVERIFY2(v.b1 < v.b, qPrintable(row));
        }
    }

    // Г4 is left out because its first 24 characters equal Г3's row by row, which
    // unequalListsDifferOnlyInTwoRadii checks, so its order is the same as Г3's.
    void listsAreOrdered_data()
    {
        QTest::addColumn<BentChannelList>("list");
        QTest::newRow("Г1") << BentChannelList::EqualFlangeRimmed;
        QTest::newRow("Г2") << BentChannelList::EqualFlangeKilled;
        QTest::newRow("Г3") << BentChannelList::UnequalFlangeRimmed;
    }
    void listsAreOrdered()
    {
        QFETCH(BentChannelList, list);
        const bool equal = isEqualFlange(list);
        const QStringList& rows = bentChannelRows(list);
        int exceptions = 0;
        // Compares each row with the one before it, starting from the second row.
        for (int i = 1; i < rows.size(); ++i) {
            const Sizes a = valuesOf(rows[i - 1], equal);
            const Sizes c = valuesOf(rows[i], equal);
            // The order is lexicographic on h, b, b1 and S, and R is left out. The comparison is
            // strict, so two rows alike in all four fields would also count as an exception.
            const bool ordered = std::tie(a.h, a.b, a.b1, a.S) < std::tie(c.h, c.b, c.b1, c.S);
            if (!ordered) {
                // The one exception, in the equal-flange rimmed-steel list: 32-35-3-5 stands before 32-32-2-3.
                QCOMPARE(list, BentChannelList::EqualFlangeRimmed);
                // h is 32 in both rows, but b falls from 35 to 32, so the tuple comparison reports
                // this pair as out of order.
                QCOMPARE(rows[i - 1], QString(" 32  -   35  -  3    -   5"));
                QCOMPARE(rows[i], QString(" 32  -   32  -  2    -   3"));
                ++exceptions;
            }
        }
        // Exactly one exception in the rimmed equal-flange list and none in the others.
        QCOMPARE(exceptions, list == BentChannelList::EqualFlangeRimmed ? 1 : 0);
    }

    void unequalListsDifferOnlyInTwoRadii()
    {
        const QStringList& g3 = bentChannelRows(BentChannelList::UnequalFlangeRimmed);
        const QStringList& g4 = bentChannelRows(BentChannelList::UnequalFlangeKilled);
        // Both unequal lists have 58 rows, as listsHaveTheirRows checks, so indexing g4 with g3's
        // range stays in bounds.
        for (int i = 0; i < g3.size(); ++i) {
            // The first 24 characters run up to the last separator, so only R in columns 25..26
            // may differ.
            QCOMPARE(g3[i].left(24), g4[i].left(24));
            // Zero-based indices 13 and 35 are rows 14 and 36, the rows named in
            // computesRows_data.
            if (i == 13 || i == 35)
                QVERIFY(g3[i] != g4[i]);
            else
                QCOMPARE(g3[i], g4[i]);
        }
        QCOMPARE(g3[13], QString(" 50 -  48  - 15  - 3   - 5"));
        QCOMPARE(g4[13], QString(" 50 -  48  - 15  - 3   - 7"));
        QCOMPARE(g3[35], QString(" 90 -  80  - 50  - 4   - 6"));
        QCOMPARE(g4[35], QString(" 90 -  80  - 50  - 4   -10"));
    }

    void rowsOfTheExamplesAreThere()
    {
        QVERIFY(bentChannelRows(BentChannelList::EqualFlangeRimmed).contains("160  -   50  -  2,5  -   4"));
        QVERIFY(bentChannelRows(BentChannelList::UnequalFlangeRimmed).contains("100 - 180  - 35  - 8   -12"));
    }

    void buildsRowsByTheLayouts_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("row");
        QTest::newRow("equal, fraction in S")
            << QStringList { "160", "50", "2,5", "4" } << "160  -   50  -  2,5  -   4";
        QTest::newRow("equal, two-digit R") << QStringList { "180", "130", "8", "12" } << "180  -  130  -  8    -  12";
        QTest::newRow("unequal, fraction in S")
            << QStringList { "35", "35", "26", "2,5", "4" } << " 35 -  35  - 26  - 2,5 - 4";
        QTest::newRow("unequal, two-digit R")
            << QStringList { "100", "180", "35", "8", "12" } << "100 - 180  - 35  - 8   -12";
    }
    void buildsRowsByTheLayouts()
    {
        QFETCH(QStringList, values);
        QFETCH(QString, row);
        // Four values select the equal-flange builder and five select the unequal one. The
        // expected texts show the padding, e.g. S "8" becomes "8    " and an unequal two-digit R
        // becomes "-12".
        const QString built = values.size() == 4
            ? equalFlangeRow(values[0], values[1], values[2], values[3])
            : unequalFlangeRow(values[0], values[1], values[2], values[3], values[4]);
        QCOMPARE(built, row);
    }

    // The computation.
    void computesRows_data()
    {
        QTest::addColumn<BentChannelList>("list");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QStringList>("boxes"); // h b b1 S R1 area result
        QTest::newRow("first of Г1") << BentChannelList::EqualFlangeRimmed << " 25  -   26  -  2    -   3"
                                     << QStringList { " 25", " 26", "", "2  ", "Rmax 3", "139", "1,09" };
        QTest::newRow("last of Г1") << BentChannelList::EqualFlangeRimmed << "410  -   65  -  6    -   9"
                                    << QStringList { "410", " 65", "", "6  ", "Rmax 9", "3106", "24,38" };
        QTest::newRow("280-60-3,9-6") << BentChannelList::EqualFlangeRimmed << "280  -   60  -  3,9  -   6"
                                      << QStringList { "280", " 60", "", "3,9", "Rmax 6", "1503", "11,8" };
        QTest::newRow("180-130-8-12") << BentChannelList::EqualFlangeRimmed << "180  -  130  -  8    -  12"
                                      << QStringList { "180", "130", "", "8  ", "Rmax 12", "3282", "25,76" };
        QTest::newRow("first of Г2") << BentChannelList::EqualFlangeKilled << " 25  -   26  -  2    -   5"
                                     << QStringList { " 25", " 26", "", "2  ", "Rmax 5", "136", "1,07" };
        QTest::newRow("first of Г3") << BentChannelList::UnequalFlangeRimmed << " 32 -  22  - 12  - 3   - 5"
                                     << QStringList { " 32", " 22", "12", "3  ", "Rmax 5", "163", "1,28" };
        QTest::newRow("first of Г4") << BentChannelList::UnequalFlangeKilled << " 32 -  22  - 12  - 3   - 5"
                                     << QStringList { " 32", " 22", "12", "3  ", "Rmax 5", "163", "1,28" };
        QTest::newRow("row 14 of Г3") << BentChannelList::UnequalFlangeRimmed << " 50 -  48  - 15  - 3   - 5"
                                      << QStringList { " 50", " 48", "15", "3  ", "Rmax 5", "304", "2,39" };
        QTest::newRow("row 14 of Г4") << BentChannelList::UnequalFlangeKilled << " 50 -  48  - 15  - 3   - 7"
                                      << QStringList { " 50", " 48", "15", "3  ", "Rmax 7", "299", "2,35" };
        QTest::newRow("row 36 of Г3") << BentChannelList::UnequalFlangeRimmed << " 90 -  80  - 50  - 4   - 6"
                                      << QStringList { " 90", " 80", "50", "4  ", "Rmax 6", "821", "6,44" };
        QTest::newRow("row 36 of Г4") << BentChannelList::UnequalFlangeKilled << " 90 -  80  - 50  - 4   -10"
                                      << QStringList { " 90", " 80", "50", "4  ", "Rmax 10", "807", "6,33" };
    }
    void computesRows()
    {
        QFETCH(BentChannelList, list);
        QFETCH(QString, row);
        QFETCH(QStringList, boxes);
        QVERIFY(bentChannelRows(list).contains(row));
        // One piece, 1000 as the value and the mass mode, so the result is a mass. The expected
        // areas and masses agree to within rounding with area · 0,00785, e.g. 3106 → 24,38 and
        // 1503 → 11,8, where the trailing zero is dropped.
        const BentChannelOutcome v = computeBentChannel({ row, isEqualFlange(list), "1", "1000", true });
        QCOMPARE(v.failure, BentChannelFailure::None);
        // Only the result follows the locale; the other boxes, S "3,9" included, are the row's
        // text as it stands.
        boxes[6] = localized(boxes[6]);
        QCOMPARE((QStringList { v.h, v.b, v.b1, v.S, v.R1, v.area, v.result }), boxes);
    }

    void computesLengthFromMass_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("mass");
        QTest::addColumn<QString>("length");
        QTest::newRow("one kilogram") << "1"
                                      << "1"
                                      << "916";
        QTest::newRow("two pieces") << "2"
                                    << "1"
                                    << "458";
        QTest::newRow("zero mass") << "1"
                                   << "0"
                                   << "0";
    }
    void computesLengthFromMass()
    {
        QFETCH(QString, count);
        QFETCH(QString, mass);
        QFETCH(QString, length);
        const QString row = bentChannelRows(BentChannelList::EqualFlangeRimmed).first();
        // Length mode: the value is a mass, and the length is divided among the pieces, so 916 for
        // one piece becomes 458 for two.
        const BentChannelOutcome v = computeBentChannel({ row, true, count, mass, false });
        QCOMPARE(v.result, length);
        // The area is shown in length mode too.
        QCOMPARE(v.area, QString("139"));
    }

    void unusableInputsFail_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("massMode");
        QTest::newRow("length emptied") << "1"
                                        << "" << true;
        QTest::newRow("count emptied") << ""
                                       << "1000" << true;
        QTest::newRow("zero count in length mode") << "0"
                                                   << "1" << false;
        QTest::newRow("two separators") << "1"
                                        << "1,,5" << true;
        QTest::newRow("too large to show") << "1"
                                           << "1000000000000000000" << true;
        QTest::newRow("pasted negative count") << "-3"
                                               << "1000" << true;
        QTest::newRow("pasted negative length") << "1"
                                                << "-1000" << true;
    }
    void unusableInputsFail()
    {
        QFETCH(QString, count);
        QFETCH(QString, value);
        QFETCH(bool, massMode);
        const QString row = bentChannelRows(BentChannelList::UnequalFlangeRimmed).first();
        // Every case fails with InputError, including a zero count in length mode. In mass mode a
        // zero count is not an error; zeroCountInMassModeIsZero checks that case.
        const BentChannelOutcome v = computeBentChannel({ row, false, count, value, massMode });
        QCOMPARE(v.failure, BentChannelFailure::InputError);
        // On failure only the area and the result are cleared.
        QVERIFY(v.area.isEmpty() && v.result.isEmpty());
        // The size fields still come from the row: the first Г3 row is " 32 -  22  - 12  - 3   -
        // 5", hence b1 "12" and "Rmax 5".
        QCOMPARE(v.b1, QString("12"));
        QCOMPARE(v.R1, QString("Rmax 5"));
    }

    void zeroCountInMassModeIsZero()
    {
        const QString row = bentChannelRows(BentChannelList::EqualFlangeRimmed).first();
        const BentChannelOutcome v = computeBentChannel({ row, true, "0", "1000", true });
        // In mass mode zero pieces simply give a zero mass.
        QCOMPARE(v.result, QString("0"));
    }

    // The window.
    void optionCaptionsShowWhole()
    {
        section_test::verifyOptionCaptionsFit(openBentChannels());
    }

    void opensOnTheFirstEqualFlangeRow()
    {
        // The window opens in mass mode on equal flanges and rimmed steel, so it shows the 173
        // rows of that list with the first row chosen and computed as in computesRows.
        QWidget* w = openBentChannels();
        QCOMPARE(w->windowTitle(), QString("Швеллер стальной гнутый"));
        QVERIFY(massFromLength(w)->isChecked());
        QVERIFY(equalFlanges(w)->isChecked());
        QVERIFY(rimmedSteel(w)->isChecked());
        QCOMPARE(channelSize(w)->count(), 173);
        QCOMPARE(channelSize(w)->currentText(), QString(" 25  -   26  -  2    -   3"));
        QCOMPARE(pieceCount(w)->text(), QString("1"));
        QCOMPARE(lengthOrMass(w)->text(), QString("1000"));
        QCOMPARE(height(w)->text(), QString(" 25"));
        QCOMPARE(flangeWidth(w)->text(), QString(" 26"));
        QCOMPARE(thickness(w)->text(), QString("2  "));
        QCOMPARE(bendRadius(w)->text(), QString("Rmax 3"));
        QCOMPARE(sectionArea(w)->text(), QString("139"));
        QCOMPARE(result(w)->text(), localized("1,09"));
        // The caption gives the field order of the equal layout; the unequal caption adds b1.
        QCOMPARE(sizeOrderCaption(w)->text(), QString("h    -    b    -    S   -   R"));
        QVERIFY(equalFlangeSketch(w)->isVisible());
        QVERIFY(!secondFlangeWidth(w)->isVisible());
        QVERIFY(isTopmost(w));
        QVERIFY(testing_support::takeMessageTexts().isEmpty());
    }

    void kindAndSteelChooseTheList()
    {
        QWidget* w = openBentChannels();
        auto* sizes = channelSize(w);
        // Unequal flanges with rimmed steel loads the 58 unequal rows, shows the second flange box
        // and switches the sketch.
        testing_support::clickOption(unequalFlanges(w));
        QCOMPARE(sizes->count(), 58);
        QCOMPARE(sizeOrderCaption(w)->text(), QString("h   -   b   -   b1  -  S  -  R"));
        QVERIFY(!equalFlangeSketch(w)->isVisible());
        QVERIFY(unequalFlangeSketch(w)->isVisible());
        QVERIFY(secondFlangeWidth(w)->isVisible());
        QCOMPARE(secondFlangeWidth(w)->text(), QString("12"));
        QCOMPARE(sectionArea(w)->text(), QString("163"));

        // Index 13 is row 14, whose area 304 matches computesRows. Changing the steel resets the
        // choice to index 0, so the row has to be picked again to reach the killed-steel values
        // "Rmax 7" and 299.
        testing_support::pickEntry(sizes, 13);
        QCOMPARE(sectionArea(w)->text(), QString("304"));
        testing_support::clickOption(killedSteel(w));
        QCOMPARE(sizes->count(), 58);
        QCOMPARE(sizes->currentIndex(), 0); // the size chosen before is not kept
        testing_support::pickEntry(sizes, 13);
        QCOMPARE(bendRadius(w)->text(), QString("Rmax 7"));
        QCOMPARE(sectionArea(w)->text(), QString("299"));

        testing_support::clickOption(equalFlanges(w));
        // Equal flanges with killed steel is the 134-row list; its first row ends in R 5 and has
        // area 136.
        QCOMPARE(sizes->count(), 134);
        QCOMPARE(sizes->currentText(), QString(" 25  -   26  -  2    -   5"));
        QCOMPARE(sectionArea(w)->text(), QString("136"));
        QVERIFY(!secondFlangeWidth(w)->isVisible());
        QVERIFY(testing_support::takeMessageTexts().isEmpty());
    }

    void procedureLeavesOnlyItsRows()
    {
        QWidget* w = openBentChannels();
        auto* sizes = channelSize(w);
        // Unequal flanges of killed steel, then equal flanges of rimmed steel.
        testing_support::clickOption(unequalFlanges(w));
        testing_support::clickOption(killedSteel(w));
        // The list shows 58 rows, not an accumulation of lists, and item 35 ends in "-10", which
        // only the killed-steel unequal list has.
        QCOMPARE(sizes->count(), 58);
        QCOMPARE(sizes->currentIndex(), 0);
        QCOMPARE(sizes->itemText(35), QString(" 90 -  80  - 50  - 4   -10"));
        testing_support::clickOption(equalFlanges(w));
        testing_support::clickOption(rimmedSteel(w));
        // After switching back, the combo holds only the 173 rows of the new list, with its first
        // row chosen.
        QCOMPARE(sizes->count(), 173);
        QCOMPARE(sizes->currentText(), bentChannelRows(BentChannelList::EqualFlangeRimmed).first());
    }

    void modeSwitchRecomputes()
    {
        QWidget* w = openBentChannels();
        auto* given = lengthOrMass(w);
        // Switching to length mode resets the value box to "1" (kilogram) and swaps the captions.
        testing_support::clickOption(lengthFromMass(w));
        QCOMPARE(given->text(), QString("1"));
        QCOMPARE(lengthOrMassCaption(w)->text(), QString("масса, кг"));
        QCOMPARE(resultCaption(w)->text(), QString("длина, мм"));
        QCOMPARE(result(w)->text(), QString("916"));
        given->end(false);
        // The cursor is moved to the end first, so "000" turns "1" into "1000". The result 915590
        // is not 916 × 1000, because the 1 kg length shown is already rounded.
        testing_support::typeKeys(given, "000");
        QCOMPARE(result(w)->text(), QString("915590"));
        // The length already holds the value of the mass mode: the result
        // must still change mode.
        testing_support::clickOption(massFromLength(w));
        QCOMPARE(given->text(), QString("1000"));
        QCOMPARE(result(w)->text(), localized("1,09"));
        QVERIFY(testing_support::takeMessageTexts().isEmpty());
    }

    // A minus reaches the count only by pasting: it is refused like any
    // unreadable count, with the message and without area or mass.
    void pastedNegativeCountShowsTheMessage()
    {
        // Pasting a negative count gives one input-error message and clears the result and the
        // area, while the size fields stay filled.
        QWidget* w = openBentChannels();
        testing_support::pasteText(pieceCount(w), "-3");
        QCOMPARE(testing_support::takeMessageTexts(), QStringList { inputErrorText() });
        QCOMPARE(result(w)->text(), QString());
        QCOMPARE(sectionArea(w)->text(), QString());
        QCOMPARE(height(w)->text(), QString(" 25"));
    }

    void emptyLengthShowsTheMessage()
    {
        QWidget* w = openBentChannels();
        auto* length = lengthOrMass(w);
        length->selectAll();
        // With all text selected, a backspace empties the length box, which triggers the message
        // at once.
        testing_support::typeKeys(length, "\b");
        QCOMPARE(testing_support::takeMessageTexts(), QStringList { inputErrorText() });
        QCOMPARE(result(w)->text(), QString());
        QCOMPARE(sectionArea(w)->text(), QString());
        QCOMPARE(height(w)->text(), QString(" 25"));
        // Typing a valid length recomputes without a new message: 2000 mm gives 2,18, twice the
        // 1,09 of 1000 mm.
        testing_support::typeKeys(length, "2000");
        QCOMPARE(result(w)->text(), localized("2,18"));
        QCOMPARE(sectionArea(w)->text(), QString("139"));
        QVERIFY(testing_support::takeMessageTexts().isEmpty());
    }

    void keyFilters_data()
    {
        // Key filter rows for the count and the value boxes; the result and area boxes must take
        // no typed keys at all.
        section_test::addKeyFilterRows(
            &pieceCount, &lengthOrMass, { { "mass takes nothing", &result }, { "area takes nothing", &sectionArea } });
    }
    void keyFilters() { section_test::verifyKeyFilterRow(openBentChannels()); }
};

LARBEN_TEST_MAIN(BentChannelsTest)

} // namespace bent_channels_test

#include "test_bent_channels.moc"
