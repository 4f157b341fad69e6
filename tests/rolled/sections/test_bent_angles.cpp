/*
 * Checks the bent angles window at two levels: the plain functions behind it (the row tables, the
 * cutting of a row and computeBentAngle) and the opened window, driven as a user drives it by
 * clicking options, picking list entries, typing and pasting. Several test functions come with a
 * _data function whose rows QtTest feeds to the test one at a time. Window tests open a window
 * through openBentAngles and read the raised messages with takeMessageTexts; cleanup closes the
 * windows and drains the messages after each run, so no window state or message carries over to
 * the next.
 */
#include "common/ui/messages_ui.h"
#include "common/number_text.h"
#include "rolled/sections/bent_angle.h"
#include "rolled/sections/bent_angles_readers.h"
#include "tests/rolled/sections/section_test_helpers.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace Qt::StringLiterals;

// BentAngleFailure is a column type of computesFromTheRow_data; QTest::addColumn and QFETCH need
// it registered as a metatype.
Q_DECLARE_METATYPE(BentAngleFailure)

namespace bent_angles_test {

using namespace bent_angles_controls;
using section_test::BoxReader;
using section_test::localized;
using section_test::pick;
using testing_support::takeMessageTexts;
using testing_support::typeKeys;

using OptionReader = QRadioButton* (*)(QWidget*);

// A reader of an option of any button class as an OptionReader: a reader
// called through a pointer of another function type is undefined.
template <auto reader>
QRadioButton* asOption(QWidget* w)
{
    // Each instantiation is its own function with exactly the OptionReader signature; the return
    // converts to QRadioButton*, so it builds only for readers whose class is or derives from
    // QRadioButton.
    return reader(w);
}

// The texts of the sketch's four boxes and of the two results.
QStringList sketchAndResults(QWidget* w)
{
    // The order matches the boxes column of computesFromTheRow_data (b, b1, s, R1, area, result),
    // and tests compare the whole list with six empty strings to check that nothing is shown.
    return { legWidth(w)->text(), secondLegWidth(w)->text(), thickness(w)->text(), bendRadius(w)->text(),
        sectionArea(w)->text(), result(w)->text() };
}

} // namespace bent_angles_test

Q_DECLARE_METATYPE(bent_angles_test::OptionReader)

namespace bent_angles_test {

// QtTest runs the private slots in declaration order, each data-driven test once per row of its
// _data slot.
class BentAnglesTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this after each test run: closing every window makes the next openBentAngles
    // start from the window's initial state, and draining the messages keeps one run's messages
    // out of the next run's takeMessageTexts checks.
    void cleanup()
    {
        testing_support::closeAllWindows();
        takeMessageTexts();
    }

    void tableRowsHaveTheirLayout_data()
    {
        QTest::addColumn<int>("legs");
        QTest::addColumn<int>("steel");
        QTest::addColumn<int>("rows");
        // 19 is also the entry count of the size list at start, and 13 and 10 are the counts after
        // switching to unequal legs or to over 460.
        QTest::newRow("equal, up to 460") << int(AngleLegs::Equal) << int(AngleSteel::UpTo460) << 19;
        QTest::newRow("equal, over 460") << int(AngleLegs::Equal) << int(AngleSteel::Over460) << 10;
        QTest::newRow("unequal, up to 460") << int(AngleLegs::Unequal) << int(AngleSteel::UpTo460) << 13;
        QTest::newRow("unequal, over 460") << int(AngleLegs::Unequal) << int(AngleSteel::Over460) << 9;
    }
    // Checks the four tables without the window: row count, distinct rows, fixed width, order by
    // leg and the proportions of each row.
    void tableRowsHaveTheirLayout()
    {
        QFETCH(int, legs);
        QFETCH(int, steel);
        QFETCH(int, rows);
        const auto kind = AngleLegs(legs);
        const QStringList& list = bentAngleRows(kind, AngleSteel(steel));
        QCOMPARE(list.size(), rows);
        // Building a set drops repeated rows, so its size equals the row count only when every row
        // is distinct.
        QCOMPARE(QSet<QString>(list.begin(), list.end()).size(), rows);
        // Rows are fixed-width: " 36 - 3   - 4 " has 14 characters and "120 - 100 - 8   - 12" has
        // 20.
        const int width = kind == AngleLegs::Equal ? 14 : 20;
        double previousLeg = 0;
        for (const QString& row : list) {
            QCOMPARE(row.size(), width);
            const BentAngleCut cut = cutBentAngleRow(row, kind);
            // Equal rows are ordered by b, unequal rows by b1, which holds the larger leg (the row
            // 120 - 100 - 8 - 12 gives b 100 and b1 120).
            const auto leg = parseTableNumber(kind == AngleLegs::Equal ? cut.b : cut.b1);
            const auto thickness = parseTableNumber(cut.s);
            const auto radius = parseTableNumber(cut.radius);
            QVERIFY2(leg && thickness && radius, qPrintable(row));
            // previousLeg starts at 0, so the first row passes with any leg that parses; equal
            // legs in a row pass too, as the order only must not fall.
            QVERIFY2(*leg >= previousLeg, qPrintable(row));
            // For 36 - 3 - 4: thickness 3 is above 0 and below 36 / 4 = 9, and radius 4 is at
            // least 3.
            QVERIFY2(*thickness > 0 && *thickness < *leg / 4 && *radius >= *thickness, qPrintable(row));
            if (kind == AngleLegs::Unequal)
                QVERIFY2(parseTableNumber(cut.b).value_or(1e9) <= *leg, qPrintable(row));
            previousLeg = *leg;
        }
    }

    // The computation: row, count and length (or mass) to the six boxes.
    void computesFromTheRow_data()
    {
        QTest::addColumn<bool>("unequal");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("given");
        QTest::addColumn<bool>("massMode");
        QTest::addColumn<QStringList>("boxes"); // b, b1, s, R1, area, result
        QTest::addColumn<BentAngleFailure>("failure");
        // The text names no row of the list: typed by the user.
        QTest::addColumn<bool>("typed");
        const auto none = BentAngleFailure::None;
        const auto error = BentAngleFailure::InputError;
        // The sketch texts of row 36 - 3 - 4 as cut from the row, padding kept, so b and b1 both
        // hold 36 for equal legs.
        const QStringList cut36 { " 36", " 36", "3  ", "Rmax 4 " };
        const QStringList nothing(6, QString());
        const auto noSize = BentAngleFailure::NoSize;
        // No size: the run ends before it reads the count and the length.
        QTest::newRow("no size chosen") << false << "не выбрано"
                                        << "1"
                                        << "1000" << true << nothing << noSize << true;
        // An empty count, or a length that is no number, changes nothing here: the failure stays
        // NoSize.
        QTest::newRow("no size chosen, empty count") << false << "не выбрано"
                                                     << ""
                                                     << "1000" << true << nothing << noSize << true;
        QTest::newRow("no size chosen, length no number") << false << "не выбрано"
                                                          << "1"
                                                          << "," << false << nothing << noSize << true;
        // A typed text that is no row shows nothing; what the run cannot
        // read of it, or of the count and length after it, is told of.
        QTest::newRow("typed text without numbers") << false << "уголок"
                                                    << "1"
                                                    << "1000" << true << nothing << error << true;
        // Numbers that parse but match no row give NoSize, whereas the letters of the row above
        // give InputError.
        QTest::newRow("typed text of numbers, no row") << false << " 36 - 5   - 4 "
                                                       << "1"
                                                       << "1000" << true << nothing << noSize << true;
        // Only the empty count differs from the row above, yet the failure turns to InputError:
        // past a typed text of numbers the run still reads the count, unlike past the placeholder.
        QTest::newRow("typed text of numbers, no row, empty count") << false << " 36 - 5   - 4 "
                                                                    << ""
                                                                    << "1000" << true << nothing << error << true;
        // 1000 mm of section area 199,9 give 1,57 kg; the test puts the comma into the locale's
        // notation.
        QTest::newRow("equal 36-3-4") << false << " 36 - 3   - 4 "
                                      << "1"
                                      << "1000" << true << cut36 + QStringList { "199,9", "1,57" } << none << false;
        QTest::newRow("equal 40-2,5-3") << false << " 40 - 2,5 - 3 "
                                        << "1"
                                        << "1000" << true
                                        << QStringList { " 40", " 40", "2,5", "Rmax 3 ", "189,2", "1,49" } << none << false;
        QTest::newRow("equal over 460, 160-4-10")
            << false << "160 - 4   - 10"
            << "1"
            << "1000" << true << QStringList { "160", "160", "4  ", "Rmax 10", "1243,4", "9,76" } << none << false;
        // The row lists the larger leg first, yet the boxes put the smaller in b and the larger in
        // b1, as in every unequal row here.
        QTest::newRow("unequal, dash one column early")
            << true << "120 - 100 - 8   - 12"
            << "1"
            << "1000" << true << QStringList { "100", "120", "8  ", "Rmax 12", "1641,1", "12,88" } << none << false;
        // In length-from-mass mode the given 1 is a mass in kg: at 1,57 kg per 1000 mm, 1000 /
        // 1,57 gives about 637 mm.
        QTest::newRow("length of 1 kg") << false << " 36 - 3   - 4 "
                                        << "1"
                                        << "1" << false << cut36 + QStringList { "199,9", "637" } << none << false;
        // Two pieces share the 1 kg, so each is half as long: about 637 / 2, shown as 319.
        QTest::newRow("two pieces share the mass") << false << " 36 - 3   - 4 "
                                                   << "2"
                                                   << "1" << false << cut36 + QStringList { "199,9", "319" } << none << false;
        // Zero pieces in mass mode give mass 0 and no failure; the same count in length mode, in
        // the next row, is an input error.
        QTest::newRow("zero count, mass from length") << false << " 36 - 3   - 4 "
                                                      << "0"
                                                      << "1000" << true << cut36 + QStringList { "199,9", "0" } << none << false;
        QTest::newRow("zero count, length from mass") << false << " 36 - 3   - 4 "
                                                      << "0"
                                                      << "1" << false << cut36 + QStringList { "199,9", "" } << error << false;
        QTest::newRow("empty count") << false << " 36 - 3   - 4 "
                                     << ""
                                     << "1000" << true << cut36 + QStringList { "199,9", "" } << error << false;
        QTest::newRow("two separators") << false << " 36 - 3   - 4 "
                                        << "1"
                                        << "1,2,3" << true << cut36 + QStringList { "199,9", "" } << error << false;
        QTest::newRow("count beyond plain decimals") << false << " 36 - 3   - 4 "
                                                     << "9999999999999999"
                                                     << "1000" << true << cut36 + QStringList { "199,9", "" } << error << false;
    }
    // Runs computeBentAngle alone, with no window; only the given text, the area and the result go
    // through localized, as the sketch texts come from the row unchanged.
    void computesFromTheRow()
    {
        QFETCH(bool, unequal);
        QFETCH(QString, row);
        QFETCH(QString, count);
        QFETCH(QString, given);
        QFETCH(bool, massMode);
        QFETCH(QStringList, boxes);
        QFETCH(BentAngleFailure, failure);
        QFETCH(bool, typed);
        const BentAngleOutcome out = computeBentAngle(
            { row, unequal ? AngleLegs::Unequal : AngleLegs::Equal, count, localized(given), massMode, typed });
        QCOMPARE(out.failure, failure);
        QCOMPARE((QStringList { out.b, out.b1, out.s, out.R1, out.area, out.result }),
            (QStringList { boxes[0], boxes[1], boxes[2], boxes[3], localized(boxes[4]), localized(boxes[5]) }));
    }

    void optionCaptionsShowWhole()
    {
        section_test::verifyOptionCaptionsFit(openBentAngles());
    }

    void startsWithNothingChosen()
    {
        QWidget* w = openBentAngles();
        auto* sizes = angleSize(w);
        QCOMPARE(sizes->currentText(), u"не выбрано"_s);
        // The count equals the 19 rows of the equal-legs, up-to-460 table, so the placeholder
        // shown as current text is not one of the list's entries.
        QCOMPARE(sizes->count(), 19);
        QCOMPARE(sizes->itemText(0), u" 36 - 3   - 4 "_s);
        QVERIFY(massFromLength(w)->isChecked());
        QVERIFY(equalLegs(w)->isChecked());
        QVERIFY(rimmedSteel(w)->isChecked());
        QCOMPARE(sizeOrderCaption(w)->text(), u"b  -  s  -  R"_s);
        QCOMPARE(lengthOrMass(w)->text(), u"1000"_s);
        QCOMPARE(pieceCount(w)->text(), u"1"_s);
        QCOMPARE(sketchAndResults(w), QStringList(6, QString()));
        QVERIFY(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // allGray is true only when every pixel is grey, so the icon must carry some colour.
        QVERIFY(!w->windowIcon().pixmap(QSize(32, 32)).toImage().allGray());
        QVERIFY(takeMessageTexts().isEmpty());
    }

    // The same rows as in computesFromTheRow_data, now reached through the window with its default
    // count 1 and length 1000.
    void computesAreaAndMass_data()
    {
        QTest::addColumn<bool>("unequal");
        QTest::addColumn<bool>("high");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QStringList>("sketch"); // b, b1, s, R1
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("mass");
        QTest::newRow("equal 36-3-4") << false << false << " 36 - 3   - 4 "
                                      << QStringList { " 36", " 36", "3  ", "Rmax 4 " } << "199,9"
                                      << "1,57";
        QTest::newRow("equal 40-2,5-3") << false << false << " 40 - 2,5 - 3 "
                                        << QStringList { " 40", " 40", "2,5", "Rmax 3 " } << "189,2"
                                        << "1,49";
        QTest::newRow("equal over 460, 160-4-10")
            << false << true << "160 - 4   - 10" << QStringList { "160", "160", "4  ", "Rmax 10" } << "1243,4"
            << "9,76";
        // Empty area and mass skip the exact comparison; the test still demands both boxes be
        // filled.
        QTest::newRow("unequal 32-25-2,5-3")
            << true << false << " 32 -  25 - 2,5  - 3" << QStringList { " 25", " 32", "2,5", "Rmax  3" } << ""
            << "";
        QTest::newRow("unequal, dash one column early")
            << true << false << "120 - 100 - 8   - 12" << QStringList { "100", "120", "8  ", "Rmax 12" } << "1641,1"
            << "12,88";
        // Here the radius touches the dash with no space, and the cut still reads it as 10.
        QTest::newRow("unequal over 460, R glued to dash")
            << true << true << " 70 -  50 - 4    -10" << QStringList { " 50", " 70", "4  ", "Rmax 10" } << "443,4"
            << "";
    }
    void computesAreaAndMass()
    {
        QFETCH(bool, unequal);
        QFETCH(bool, high);
        QFETCH(QString, row);
        QFETCH(QStringList, sketch);
        QFETCH(QString, area);
        QFETCH(QString, mass);
        QWidget* w = openBentAngles();
        // Options are clicked before the pick, as a change in either group refills the list and
        // drops the chosen size.
        if (unequal)
            testing_support::clickOption(unequalLegs(w));
        if (high)
            testing_support::clickOption(killedSteel(w));
        pick(angleSize(w), row);
        QCOMPARE(legWidth(w)->text(), sketch[0]);
        QCOMPARE(secondLegWidth(w)->text(), sketch[1]);
        QCOMPARE(thickness(w)->text(), sketch[2]);
        QCOMPARE(bendRadius(w)->text(), sketch[3]);
        if (!area.isEmpty())
            QCOMPARE(sectionArea(w)->text(), localized(area));
        if (!mass.isEmpty())
            QCOMPARE(result(w)->text(), localized(mass));
        QVERIFY(!sectionArea(w)->text().isEmpty() && !result(w)->text().isEmpty());
        QVERIFY(takeMessageTexts().isEmpty());
    }

    void lengthFromMassMode()
    {
        QWidget* w = openBentAngles();
        pick(angleSize(w), u" 36 - 3   - 4 "_s);
        // Switching the mode puts 1 into the given box and empties the result, but keeps the area
        // of the chosen row.
        testing_support::clickOption(lengthFromMass(w));
        QCOMPARE(lengthOrMass(w)->text(), u"1"_s);
        QVERIFY(result(w)->text().isEmpty());
        QCOMPARE(sectionArea(w)->text(), localized("199,9"));
        QCOMPARE(lengthOrMassCaption(w)->text(), u"масса, кг"_s);
        QCOMPARE(resultCaption(w)->text(), u"длина, мм"_s);
        // The same row is picked again because the mode switch alone leaves the result empty; the
        // pick starts a run.
        pick(angleSize(w), u" 36 - 3   - 4 "_s);
        QCOMPARE(result(w)->text(), u"637"_s);
        // Two pieces share the mass.
        pieceCount(w)->setText(u"2"_s);
        // setText alone recomputes, so the window reacts to changed text, not only to keys.
        QCOMPARE(result(w)->text(), u"319"_s);

        testing_support::clickOption(massFromLength(w));
        QCOMPARE(lengthOrMass(w)->text(), u"1000"_s);
        QVERIFY(result(w)->text().isEmpty());
        QCOMPARE(lengthOrMassCaption(w)->text(), u"длина, мм"_s);
        QVERIFY(takeMessageTexts().isEmpty());
    }

    // Each row clicks one option of a group and names an option of the other group that must stay
    // checked.
    void changingKindOrClassRefillsAndEmpties_data()
    {
        QTest::addColumn<OptionReader>("option");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("legend");
        QTest::addColumn<OptionReader>("otherGroup");
        // asOption turns each reader into the one OptionReader type the column holds.
        QTest::newRow("unequal legs") << OptionReader(&asOption<unequalLegs>) << 13 << "b  -  b1 -  s  -  R"
                                      << OptionReader(&asOption<rimmedSteel>);
        QTest::newRow("over 460") << OptionReader(&asOption<killedSteel>) << 10 << "b  -  s  -  R" << OptionReader(&asOption<equalLegs>);
    }
    void changingKindOrClassRefillsAndEmpties()
    {
        QFETCH(OptionReader, option);
        QFETCH(int, rows);
        QFETCH(QString, legend);
        QFETCH(OptionReader, otherGroup);
        QWidget* w = openBentAngles();
        pick(angleSize(w), u" 40 - 3   - 4 "_s);
        QVERIFY(!result(w)->text().isEmpty());
        testing_support::clickOption(option(w));
        auto* sizes = angleSize(w);
        QCOMPARE(sizes->count(), rows);
        QCOMPARE(sizes->currentText(), u"не выбрано"_s);
        QCOMPARE(sizeOrderCaption(w)->text(), legend);
        QCOMPARE(sketchAndResults(w), QStringList(6, QString()));
        // The other group keeps its choice.
        QVERIFY(otherGroup(w)->isChecked());
        QVERIFY(takeMessageTexts().isEmpty());
    }

    // lengthMode switches to length-from-mass before the pick; box is the one pasted into.
    void badCountOrLengthShowsTheInputError_data()
    {
        QTest::addColumn<bool>("lengthMode");
        QTest::addColumn<BoxReader>("box");
        QTest::addColumn<QString>("text");
        // The readers are kept as function pointers so the test can tell, by comparing with
        // &lengthOrMass, which box was pasted into.
        const BoxReader count = &pieceCount;
        const BoxReader length = &lengthOrMass;
        QTest::newRow("emptied count") << false << count << "";
        QTest::newRow("emptied length") << false << length << "";
        QTest::newRow("pasted two separators") << false << length << "1,2,3";
        // A zero count is bad only in length-from-mass mode; in mass mode it gives 0, as
        // zeroCountGivesNoMass shows.
        QTest::newRow("zero count, length from mass") << true << count << "0";
        QTest::newRow("pasted count beyond plain decimals") << false << count << "9999999999999999";
        // Negative values can only be pasted, since the key filters drop the minus sign.
        QTest::newRow("pasted negative count") << false << count << "-1";
        QTest::newRow("pasted negative mass") << true << length << "-1";
    }
    void badCountOrLengthShowsTheInputError()
    {
        QFETCH(bool, lengthMode);
        QFETCH(BoxReader, box);
        QFETCH(QString, text);
        QWidget* w = openBentAngles();
        if (lengthMode)
            testing_support::clickOption(lengthFromMass(w));
        pick(angleSize(w), u" 36 - 3   - 4 "_s);
        QVERIFY(!result(w)->text().isEmpty());
        takeMessageTexts();
        testing_support::pasteText(box(w), text);
        // The paste gives exactly one input error message; the area of the row stays while the
        // result empties.
        QCOMPARE(takeMessageTexts(), QStringList { inputErrorText() });
        QCOMPARE(sectionArea(w)->text(), localized("199,9"));
        QVERIFY(result(w)->text().isEmpty());
        // The given box keeps its text unless it is the box pasted into.
        QVERIFY(!lengthOrMass(w)->text().isEmpty() || box == &lengthOrMass);
    }

    void zeroCountGivesNoMass()
    {
        QWidget* w = openBentAngles();
        pick(angleSize(w), u" 36 - 3   - 4 "_s);
        pieceCount(w)->setText(u"0"_s);
        QCOMPARE(result(w)->text(), u"0"_s);
        QVERIFY(takeMessageTexts().isEmpty());
    }

    // A text typed into the size list that is none of its rows empties the
    // sketch and the results at each key, without a message; picking a row
    // computes again.
    void typedTextThatIsNoRowEmptiesAtOnce()
    {
        QWidget* w = openBentAngles();
        auto* sizes = angleSize(w);
        pick(sizes, u" 36 - 3   - 4 "_s);
        QCOMPARE(result(w)->text(), localized("1,57"));
        // The cursor goes to the end without selecting, so the two backspaces take the final 4 and
        // space of the row and 7 is added, giving " 36 - 3   - 7".
        sizes->lineEdit()->end(false);
        typeKeys(sizes->lineEdit(), u"\b\b7"_s);
        QCOMPARE(sizes->currentText(), u" 36 - 3   - 7"_s);
        // Each key runs at once, so after the typing every box is already empty.
        QCOMPARE(sketchAndResults(w), QStringList(6, QString()));
        QVERIFY(takeMessageTexts().isEmpty());
        pick(sizes, u" 40 - 3   - 4 "_s);
        QCOMPARE(legWidth(w)->text(), u" 40"_s);
        QVERIFY(!sectionArea(w)->text().isEmpty() && !result(w)->text().isEmpty());
    }

    // A size text retyped to no row of the table stays uncomputed whichever
    // box starts the next run: no piece of it on the sketch, no result; the
    // keys in the list tell nothing, and each run after them tells of the
    // text where its pieces read as no number (as the rows' pieces are read),
    // of nothing where they do. The row picked again computes.
    void typedSizeOfNoRowIsNotComputed_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("told");
        QTest::newRow("numbers, another radius") << u" 36 - 5   - 4 "_s << false;
        QTest::newRow("numbers, no such leg") << u"000 - 4   - 6 "_s << false;
        QTest::newRow("letters") << u"abc"_s << true;
        QTest::newRow("a row cut short") << u" 36 - "_s << true;
    }
    void typedSizeOfNoRowIsNotComputed()
    {
        QFETCH(QString, typed);
        QFETCH(bool, told);
        QWidget* w = openBentAngles();
        auto* sizes = angleSize(w);
        pick(sizes, u" 36 - 3   - 4 "_s);
        // Focus and a full selection make the typed keys replace the whole chosen row rather than
        // add to it.
        sizes->setFocus();
        sizes->lineEdit()->selectAll();
        typeKeys(sizes->lineEdit(), typed);
        QCOMPARE(sketchAndResults(w), QStringList(6, QString()));
        QCOMPARE(takeMessageTexts(), QStringList());
        // Pasted whole: a box emptied on the way is a missing input, which
        // is told of whatever the size list holds.
        testing_support::pasteText(pieceCount(w), u"2"_s);
        // Each paste starts one run, so a told text gives two input error messages, one per box.
        testing_support::pasteText(lengthOrMass(w), u"500"_s);
        QCOMPARE(sketchAndResults(w), QStringList(6, QString()));
        QCOMPARE(takeMessageTexts(), told ? QStringList(2, inputErrorText()) : QStringList());
        // The picked row computes and tells nothing, so nothing of the typed text lingers.
        pick(sizes, u" 36 - 3   - 4 "_s);
        QVERIFY(!sectionArea(w)->text().isEmpty() && !result(w)->text().isEmpty());
        QCOMPARE(takeMessageTexts(), QStringList());
    }

    // Before a size is chosen the run ends at once: emptying or mangling
    // the count or the length tells nothing, in either mode; a size chosen
    // then, the same texts are told of.
    void noSizeYetTellsNothingOfTheInputs()
    {
        QWidget* w = openBentAngles();
        for (const bool lengthMode : { false, true }) {
            if (lengthMode)
                QTest::mouseClick(lengthFromMass(w), Qt::LeftButton);
            for (QLineEdit* box : { pieceCount(w), lengthOrMass(w) }) {
                const QString before = box->text();
                box->setFocus();
                // Backspacing one key at a time runs each shorter text through the window, down to
                // an empty box.
                box->end(false);
                while (!box->text().isEmpty())
                    QTest::keyClick(box, Qt::Key_Backspace);
                testing_support::pasteText(box, u","_s);
                testing_support::pasteText(box, u"abc"_s);
                QCOMPARE(takeMessageTexts(), QStringList());
                // The box gets back its text before the next box is emptied, so only one input is
                // bad at a time.
                testing_support::pasteText(box, before);
            }
        }
        QCOMPARE(angleSize(w)->currentText(), u"не выбрано"_s);
        pick(angleSize(w), u" 36 - 3   - 4 "_s);
        testing_support::pasteText(pieceCount(w), u"abc"_s);
        QCOMPARE(takeMessageTexts(), QStringList { inputErrorText() });
    }

    void keyFilters_data()
    {
        // pieceCount and lengthOrMass fill the shared count and length rows, and the two result
        // boxes are the ones closed to typing.
        section_test::addKeyFilterRows(
            &pieceCount, &lengthOrMass, { { "area takes nothing", &sectionArea }, { "mass takes nothing", &result } });
    }
    void keyFilters() { section_test::verifyKeyFilterRow(openBentAngles()); }
};

LARBEN_TEST_MAIN(BentAnglesTest)

} // namespace bent_angles_test

#include "test_bent_angles.moc"
