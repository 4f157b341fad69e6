/*
 * Tests the grinding balls calculator first through pure functions: the size table from ballSizes,
 * roundByBands with kBallRounding, and computeBalls. computeBalls takes a mode, diameter, amount,
 * hardness group and size row, and returns the result, exact mass and designation texts with a
 * BallsFailure. The window from openBalls is then driven through the balls_controls readers,
 * choosing sizes and groups by clicks as a user would. Those tests check that each change
 * recomputes the boxes, that unusable input empties them without a message, and that switching
 * modes resets the amount. cleanup closes windows and drains messages after every test.
 */
#include "common/number_text.h"
#include "rolled/stock/balls.h"
#include "tests/rolled/sections/section_test_helpers.h"
#include "rolled/stock/balls_readers.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

using namespace Qt::StringLiterals;

// Lets QTest::addColumn<BallsFailure> and QFETCH carry the failure enum in data rows.
Q_DECLARE_METATYPE(BallsFailure)

namespace balls_test {

using namespace balls_controls;
using section_test::localized;
using testing_support::takeMessages;
using testing_support::takeMessageTexts;
using testing_support::typeKeys;

namespace {

// Clicks the entry whose text equals item, so callers pass the text as listed, padding included,
// e.g. "  20 ".
void chooseSize(QWidget* w, const QString& item) { testing_support::clickEntry(sizeList(w), item); }

// Groups are numbered from 1 and the combo is indexed from 0, so group 3 picks index 2.
void chooseGroup(QWidget* w, int group) { testing_support::pickEntry(hardnessGroup(w), group - 1); }

} // namespace

class BallsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        testing_support::closeAllWindows();
        takeMessages();
    }

    void sizeTable()
    {
        const auto sizes = ballSizes();
        // Thirteen sizes; the last one is reached as row 12 in computesBalls_data.
        QCOMPARE(int(sizes.size()), 13);
        double previous = 0;
        for (const BallSize& size : sizes) {
            const auto conventional = parseTableNumber(QString::fromUtf16(size.item));
            const auto nominal = parseTableNumber(QString::fromUtf16(size.diameter));
            QVERIFY(conventional && nominal);
            QVERIFY(*conventional > previous);
            // The nominal diameter is at least the conventional size and under 10% above it: 120
            // has 125, below 132, and 40 has 41,5.
            QVERIFY(*nominal >= *conventional && *nominal < *conventional * 1.1);
            previous = *conventional;
        }
        // The blanks around the item text are part of the table.
        QCOMPARE(QString::fromUtf16(sizes[1].item), u"  20 "_s);
        // Groups 0 and 5, just outside groups 1 to 4 used by the window tests, have no
        // description.
        QVERIFY(ballGroupDescription(0).isEmpty());
        QVERIFY(ballGroupDescription(5).isEmpty());
    }

    void roundingBands_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("shown");
        // Each pair of rows straddles one band bound: 0,00944 keeps four decimals, while 0,01044
        // gets three and so shows 0,010.
        QTest::newRow("up to 0,01 four decimals") << 0.00944 << 0.0094;
        QTest::newRow("above 0,01 three decimals") << 0.01044 << 0.01;
        QTest::newRow("up to 1 three decimals") << 0.99944 << 0.999;
        QTest::newRow("above 1 two decimals") << 1.00444 << 1.0;
        QTest::newRow("up to 100 two decimals") << 99.994 << 99.99;
        QTest::newRow("above 100 one decimal") << 100.044 << 100.0;
        QTest::newRow("up to 10000 one decimal") << 9999.94 << 9999.9;
        QTest::newRow("above 10000 whole") << 10000.4 << 10000.0;
    }
    void roundingBands()
    {
        QFETCH(double, value);
        QFETCH(double, shown);
        QCOMPARE(roundByBands(value, kBallRounding), shown);
    }

    // The computation: mode, size, diameter, amount and group to the three boxes.
    void computesBalls_data()
    {
        // counting is true for count from mass, the only mode that fills the exact mass box.
        QTest::addColumn<bool>("counting");
        // sizeRow is the chosen list row, or -1 for none; the designation follows it even when the
        // typed diameter differs.
        QTest::addColumn<int>("sizeRow");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QStringList>("boxes"); // result, exact mass, designation
        QTest::addColumn<BallsFailure>("failure");
        const auto none = BallsFailure::None;
        const auto noResult = BallsFailure::NoResult;
        const QStringList nothing { "", "", "" };
        // 1000 balls of 125 mm weigh 8027,8 kg, above 100 kg and so with one decimal.
        QTest::newRow("120, one decimal above 100 kg")
            << false << 12 << "125"
            << "1000"
            << "1" << QStringList { "8027,8", "", "Шар 120  ГОСТ 7524-89" } << none;
        // Twice as many come to about 16055,6 kg, shown whole as 16056 because the mass is above
        // 10000 kg.
        QTest::newRow("120, whole above 10000 kg")
            << false << 12 << "125"
            << "2000"
            << "1" << QStringList { "16056", "", "Шар 120  ГОСТ 7524-89" } << none;
        QTest::newRow("70, two decimals") << false << 7 << "73"
                                          << "10"
                                          << "1" << QStringList { "15,99", "", "Шар 70  ГОСТ 7524-89" } << none;
        QTest::newRow("40 in group 3") << false << 4 << "41,5"
                                       << "1"
                                       << "3" << QStringList { "0,294", "", "Шар 40-3  ГОСТ 7524-89" } << none;
        // Row 0 with a typed diameter of 10 computes for 10 mm, in the four-decimal band, yet the
        // designation still names size 15.
        QTest::newRow("typed diameter, four decimals")
            << false << 0 << "10"
            << "1"
            << "1" << QStringList { "0,0041", "", "Шар 15  ГОСТ 7524-89" } << none;
        QTest::newRow("count of 100 kg") << true << 0 << "15"
                                         << "100"
                                         << "1" << QStringList { "7209", "100", "Шар 15  ГОСТ 7524-89" } << none;
        // A 15 mm ball weighs about 0,0139 kg (100 kg is 7209 balls), so 0,005 kg is under half a
        // ball and gives 0. 0,007 kg is over half and gives 1, and the exact mass is that of the
        // whole balls.
        QTest::newRow("less than half a ball") << true << 0 << "15"
                                               << "0,005"
                                               << "1" << QStringList { "0", "0", "Шар 15  ГОСТ 7524-89" } << none;
        QTest::newRow("half a ball and more") << true << 0 << "15"
                                              << "0,007"
                                              << "1" << QStringList { "1", "0,01", "Шар 15  ГОСТ 7524-89" } << none;
        // An empty diameter fails with NoDiameter, but the designation needs only the size and
        // group and stays.
        QTest::newRow("empty diameter keeps the designation")
            << false << 0 << ""
            << "1"
            << "1" << QStringList { "", "", "Шар 15  ГОСТ 7524-89" } << BallsFailure::NoDiameter;
        // With the group unreadable as well, the designation goes too.
        QTest::newRow("empty diameter, unreadable group") << false << 0 << ""
                                                          << "1"
                                                          << "" << nothing << BallsFailure::NoDiameter;
        QTest::newRow("empty amount") << true << 0 << "15"
                                      << ""
                                      << "1" << nothing << noResult;
        QTest::newRow("deleted group") << false << 0 << "15"
                                       << "2"
                                       << "" << nothing << noResult;
        // Without a chosen size nothing is computed, even with a diameter typed.
        QTest::newRow("no size chosen") << false << -1 << "15"
                                        << "1"
                                        << "1" << nothing << noResult;
        QTest::newRow("diameter 0 counts no balls") << true << 0 << "0"
                                                    << "5"
                                                    << "2" << nothing << noResult;
        QTest::newRow("pasted negative diameter") << false << 0 << "-15"
                                                  << "1"
                                                  << "1" << nothing << noResult;
        // Twenty nines read as a number but are beyond what is computed and shown.
        QTest::newRow("count beyond plain decimals") << false << 0 << "15"
                                                     << "99999999999999999999"
                                                     << "1" << nothing << noResult;
    }
    void computesBalls()
    {
        QFETCH(bool, counting);
        QFETCH(int, sizeRow);
        QFETCH(QString, diameter);
        QFETCH(QString, amount);
        QFETCH(QString, group);
        QFETCH(QStringList, boxes);
        QFETCH(BallsFailure, failure);
        // Only the diameter and amount are localized; the group and the designation hold no
        // decimals and are used as written.
        const BallsOutcome out = computeBalls({ counting, localized(diameter), localized(amount), group, sizeRow });
        QCOMPARE(out.failure, failure);
        QCOMPARE((QStringList { out.result, out.exactMass, out.designation }),
            (QStringList { localized(boxes[0]), localized(boxes[1]), boxes[2] }));
    }

    void optionCaptionsShowWhole()
    {
        section_test::verifyOptionCaptionsFit(openBalls());
    }

    void startState()
    {
        QWidget* w = openBalls();
        QVERIFY(massFromCount(w)->isChecked());
        QCOMPARE(hardnessGroup(w)->currentText(), u"1"_s);
        QCOMPARE(groupDescription(w)->text(), u"нормальной твердости общего назначения"_s);
        QCOMPARE(sizeList(w)->currentRow(), 0);
        QCOMPARE(nominalDiameter(w)->text(), u"15"_s);
        QCOMPARE(countOrMass(w)->text(), u"1"_s);
        QCOMPARE(result(w)->text(), localized("0,014"));
        QCOMPARE(designation(w)->text(), u"Шар 15  ГОСТ 7524-89"_s);
        // The exact mass box and its caption appear only in count-from-mass mode.
        QVERIFY(exactMass(w)->isHidden());
        QVERIFY(exactMassCaption(w)->isHidden());
        // The window stays above others, and its icon must not be an all-gray pixmap.
        QVERIFY(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!w->windowIcon().pixmap(QSize(32, 32)).toImage().allGray());
        QVERIFY(takeMessages().isEmpty());
    }

    void weighsTheBallsOfACount_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("mass");
        QTest::newRow("120, one decimal above 100 kg") << "120"
                                                       << "125"
                                                       << "1000"
                                                       << "8027,8";
        QTest::newRow("120, whole above 10000 kg") << "120"
                                                   << "125"
                                                   << "2000"
                                                   << "16056";
        // Sizes below 100 are padded in the list, so the item text must be given with its blanks.
        QTest::newRow("70, two decimals") << "  70"
                                          << "73"
                                          << "10"
                                          << "15,99";
        QTest::newRow("40, fractional diameter") << "  40"
                                                 << "41,5"
                                                 << "1"
                                                 << "0,294";
        QTest::newRow("30, fractional diameter") << "  30"
                                                 << "31,5"
                                                 << "1"
                                                 << "0,128";
        QTest::newRow("20, item with trailing blank") << "  20 "
                                                      << "20"
                                                      << "1"
                                                      << "0,033";
    }
    void weighsTheBallsOfACount()
    {
        QFETCH(QString, size);
        QFETCH(QString, diameter);
        QFETCH(QString, count);
        QFETCH(QString, mass);
        QWidget* w = openBalls();
        chooseSize(w, size);
        QCOMPARE(nominalDiameter(w)->text(), localized(diameter));
        countOrMass(w)->setText(count);
        QCOMPARE(result(w)->text(), localized(mass));
        // The designation uses the trimmed size text, so "  20 " gives "Шар 20  ГОСТ 7524-89".
        QCOMPARE(designation(w)->text(), u"Шар %1  ГОСТ 7524-89"_s.arg(size.trimmed()));
    }

    void groupNamesTheDesignation()
    {
        QWidget* w = openBalls();
        chooseSize(w, u"  40"_s);
        const QString mass = result(w)->text();
        // Group 3 adds "-3" to the designation and changes the description, but not the mass.
        chooseGroup(w, 3);
        QCOMPARE(designation(w)->text(), u"Шар 40-3  ГОСТ 7524-89"_s);
        QCOMPARE(groupDescription(w)->text(),
            u"высокой твердости для измельчения руд черных металлов"_s);
        QCOMPARE(result(w)->text(), mass);
        chooseGroup(w, 4);
        QCOMPARE(groupDescription(w)->text(),
            u"особо высокой твердости для измельчения руд цветных металлов, цемента и огнеупоров"_s);
        // Group 1 adds no suffix.
        chooseGroup(w, 1);
        QCOMPARE(designation(w)->text(), u"Шар 40  ГОСТ 7524-89"_s);
    }

    // Backspace empties the group: no designation and no result stay from
    // the group before, and no message comes; picking a group computes again.
    void emptiedGroupEmptiesTheResults()
    {
        QWidget* w = openBalls();
        chooseGroup(w, 3);
        QCOMPARE(designation(w)->text(), u"Шар 15-3  ГОСТ 7524-89"_s);
        auto* groups = hardnessGroup(w);
        groups->lineEdit()->end(false);
        // Backspace at the end of "3" leaves the group text empty.
        typeKeys(groups->lineEdit(), u"\b"_s);
        QCOMPARE(groups->currentText(), QString());
        QCOMPARE(designation(w)->text(), QString());
        QCOMPARE(result(w)->text(), QString());
        // A count typed meanwhile computes nothing for the missing group.
        countOrMass(w)->setText(u"2"_s);
        QCOMPARE(result(w)->text(), QString());
        QVERIFY(takeMessageTexts().isEmpty());
        chooseGroup(w, 2);
        QCOMPARE(designation(w)->text(), u"Шар 15-2  ГОСТ 7524-89"_s);
        // Two 15 mm balls: 2 × 0,014 = 0,028.
        QCOMPARE(result(w)->text(), localized("0,028"));
    }

    // The group's description goes with a group cut to no entry by
    // Backspace, and comes back with the group picked again.
    void emptiedGroupTakesItsDescription_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("description");
        QTest::newRow("2") << 2 << u"повышенной твердости общего назначения"_s;
        QTest::newRow("3") << 3 << u"высокой твердости для измельчения руд черных металлов"_s;
        QTest::newRow("4") << 4
                           << u"особо высокой твердости для измельчения руд цветных металлов, цемента и огнеупоров"_s;
    }
    void emptiedGroupTakesItsDescription()
    {
        QFETCH(int, group);
        QFETCH(QString, description);
        QWidget* w = openBalls();
        chooseGroup(w, group);
        auto* label = groupDescription(w);
        QCOMPARE(label->text(), description);
        auto* groups = hardnessGroup(w);
        groups->setFocus();
        groups->lineEdit()->end(false);
        // The key is sent to the focused combo rather than typed into its line edit, and it still
        // empties the group text.
        QTest::keyClick(groups, Qt::Key_Backspace);
        QCOMPARE(groups->currentText(), QString());
        QCOMPARE(label->text(), QString());
        QCOMPARE(designation(w)->text(), QString());
        QCOMPARE(result(w)->text(), QString());
        QVERIFY(takeMessageTexts().isEmpty());
        chooseGroup(w, group);
        QCOMPARE(label->text(), description);
    }

    void typedDiameterKeepsTheDesignation()
    {
        QWidget* w = openBalls();
        nominalDiameter(w)->setText(u"10"_s);
        // 10 mm scales a 15 mm ball by (10/15)³ ≈ 0,296, so 0,0139 × 0,296 ≈ 0,0041, shown in the
        // four-decimal band.
        QCOMPARE(result(w)->text(), localized("0,0041"));
        QCOMPARE(designation(w)->text(), u"Шар 15  ГОСТ 7524-89"_s);
        // A Ctrl+click on the chosen size chooses nothing: the diameter stays.
        QListWidget* sizes = sizeList(w);
        QTest::mouseClick(sizes->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          sizes->visualItemRect(sizes->currentItem()).center());
        QCOMPARE(nominalDiameter(w)->text(), u"10"_s);
        // Clicking the chosen size again brings its diameter back.
        chooseSize(w, u"  15"_s);
        QCOMPARE(nominalDiameter(w)->text(), u"15"_s);
        QCOMPARE(result(w)->text(), localized("0,014"));
    }

    void countsTheBallsOfAMass_data()
    {
        QTest::addColumn<QString>("mass");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("exact");
        QTest::newRow("100 kg") << "100"
                                << "7209"
                                << "100";
        QTest::newRow("less than half a ball") << "0,005"
                                               << "0"
                                               << "0";
        QTest::newRow("half a ball and more") << "0,007"
                                              << "1"
                                              << "0,01";
    }
    void countsTheBallsOfAMass()
    {
        QFETCH(QString, mass);
        QFETCH(QString, count);
        QFETCH(QString, exact);
        QWidget* w = openBalls();
        testing_support::clickOption(countFromMass(w));
        // Switching to count from mass empties the amount, result and designation until a mass is
        // typed.
        QVERIFY(countOrMass(w)->text().isEmpty());
        QVERIFY(result(w)->text().isEmpty());
        QVERIFY(designation(w)->text().isEmpty());
        QVERIFY(exactMass(w)->isVisibleTo(w));
        // The caption is compared exactly, spaced dots and trailing blank included.
        QCOMPARE(countOrMassCaption(w)->text(), u"Масса . . . . "_s);
        countOrMass(w)->setText(localized(mass));
        QCOMPARE(result(w)->text(), count);
        QCOMPARE(exactMass(w)->text(), localized(exact));
        QCOMPARE(designation(w)->text(), u"Шар 15  ГОСТ 7524-89"_s);

        testing_support::clickOption(massFromCount(w));
        // Switching back restores a count of 1 and its mass.
        QCOMPARE(countOrMass(w)->text(), u"1"_s);
        QCOMPARE(result(w)->text(), localized("0,014"));
        QVERIFY(exactMass(w)->isHidden());
        QVERIFY(takeMessages().isEmpty());
    }

    void emptiedInputs()
    {
        QWidget* w = openBalls();
        // An empty diameter clears only the result; the designation stays.
        nominalDiameter(w)->clear();
        QVERIFY(result(w)->text().isEmpty());
        QCOMPARE(designation(w)->text(), u"Шар 15  ГОСТ 7524-89"_s);
        nominalDiameter(w)->setText(u"15"_s);
        QCOMPARE(result(w)->text(), localized("0,014"));

        // An empty amount clears the designation too.
        countOrMass(w)->clear();
        QVERIFY(result(w)->text().isEmpty());
        QVERIFY(designation(w)->text().isEmpty());
        countOrMass(w)->setText(u"1"_s);

        // Deleting the group makes the designation unreadable.
        auto* group = hardnessGroup(w);
        group->lineEdit()->setFocus();
        group->lineEdit()->end(false);
        // After "2" then Backspace at the end of "1", the group is left empty, as checked next.
        typeKeys(group->lineEdit(), u"2\b"_s);
        QVERIFY(group->currentText().isEmpty());
        countOrMass(w)->setText(u"2"_s);
        QVERIFY(result(w)->text().isEmpty());
        QVERIFY(designation(w)->text().isEmpty());

        // A diameter of 0 gives no count of balls.
        chooseGroup(w, 2);
        testing_support::clickOption(countFromMass(w));
        nominalDiameter(w)->setText(u"0"_s);
        countOrMass(w)->setText(u"5"_s);
        QVERIFY(result(w)->text().isEmpty());
        QVERIFY(exactMass(w)->text().isEmpty());
        QVERIFY(takeMessages().isEmpty());
    }

    void countBeyondPlainDecimalsGivesNothing()
    {
        QWidget* w = openBalls();
        // Twenty nines are more than the window computes, so the result and designation empty; a
        // small count recomputes.
        countOrMass(w)->setText(u"99999999999999999999"_s);
        QVERIFY(result(w)->text().isEmpty());
        QVERIFY(designation(w)->text().isEmpty());
        countOrMass(w)->setText(u"2"_s);
        QCOMPARE(result(w)->text(), localized("0,028"));
    }

    void keyFilters()
    {
        QWidget* w = openBalls();
        auto* amount = countOrMass(w);
        amount->end(false);
        // In count mode only digits pass, so of ",2.a" only the 2 is appended to "1".
        typeKeys(amount, u",2.a"_s);
        QCOMPARE(amount->text(), u"12"_s);
        testing_support::clickOption(countFromMass(w));
        // After the switch the amount box is empty; in mass mode digits and the locale's separator
        // pass, and the letter does not.
        typeKeys(amount, localized("2,5x"));
        QCOMPARE(amount->text(), localized("2,5"));
        // Back to a count: digits only again.
        testing_support::clickOption(massFromCount(w));
        typeKeys(amount, u",.2"_s);
        QCOMPARE(amount->text(), u"12"_s);
        auto* diameter = nominalDiameter(w);
        diameter->end(false);
        // Digits and a point pass into the diameter, but neither the minus nor the letter.
        typeKeys(diameter, u"-a.5"_s);
        QCOMPARE(diameter->text(), u"15.5"_s);
        auto* name = designation(w);
        name->end(false);
        // The designation box takes no typed keys.
        typeKeys(name, u"x"_s);
        QVERIFY(!name->text().endsWith(u'x'));
    }
};

LARBEN_TEST_MAIN(BallsTest)

} // namespace balls_test

#include "test_balls.moc"
