// The four thread profile cards as their user meets them: lists clicked and
// walked with the keys, the side chosen with the mouse, the sketch and the
// captions that follow.
#include "tests/support/window_readers.h"
#include "tests/threads/buttress_thread_controls.h"
#include "tests/threads/instrument_metric_controls.h"
#include "tests/threads/round_thread_controls.h"
#include "tests/threads/valve_thread_controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace thread_cards_window_test {

using namespace window_readers;
namespace metricCard = instrument_metric_controls;
namespace buttressCard = buttress_thread_controls;
namespace roundCard = round_thread_controls;
namespace valveCard = valve_thread_controls;

// Exercises the four thread profile windows through their control readers: each slot opens one
// card, clicks or walks with the keys through its diameter and pitch lists, switches the bolt/nut
// option and compares captions and sketches. entries reads a list widget's item texts in row order
// for whole-list comparisons, and choose clicks a radio option and checks that it ended up
// checked. Side tests take the bolt results first, switch to nut, then compare chosen positions of
// results(w), so those indices follow the order results returns. cleanup closes every window after
// each slot.
QStringList entries(QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// A click on the option's circle.
void choose(QRadioButton* option)
{
    // The check that follows catches a click that missed the circle and left the option unchanged.
    testing_support::clickOption(option);
    // A failing QVERIFY here returns only from choose; the calling slot goes on running, although
    // QtTest has already recorded the failure.
    QVERIFY(option->isChecked());
}

// Every slot opens its card with openShown and leaves it for cleanup to close.
class ThreadCardsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { testing_support::closeAllWindows(); }

    void metricOpensOnTheSmallestDiameter()
    {
        using namespace metricCard;
        QWidget* w = openShown(kWindow);
        // The card offers the same 271 diameters that the engine list holds.
        QCOMPARE(diameterList(w)->count(), 271);
        QCOMPARE(diameterList(w)->currentItem()->text(), u"3,5"_s);
        QCOMPARE(entries(pitchList(w)), QStringList { u"0,5"_s });
        QCOMPARE(pitchList(w)->currentRow(), 0);
        QVERIFY(boltOption(w)->isChecked());
        QVERIFY(shown(boltSketch(w)));
        QVERIFY(shown(rootRadiusResult(w)));
        // The result order is D1 D2 D3 h P R designation; for a bolt with the single pitch 0,5 the
        // designation reads M3,5x0,5.
        QCOMPARE(results(w).join(u' '), u"ф3,5 ф3,175 ф2,887 0,307 0,5 R0,07 M3,5x0,5"_s);
        // Equal minimum and maximum sizes mean that the user cannot resize the window.
        QCOMPARE(w->minimumSize(), w->maximumSize());
    }

    void metricDiameterRefillsPitchesWithTheLargestChosen()
    {
        using namespace metricCard;
        QWidget* w = openShown(kWindow);
        testing_support::clickEntry(diameterList(w), u"4"_s);
        // Clicking diameter 4 refills the pitch list with its two pitches and selects the larger
        // one, 0,35, which the designation then uses.
        QCOMPARE(entries(pitchList(w)), (QStringList { u"0,25"_s, u"0,35"_s }));
        QCOMPARE(pitchList(w)->currentItem()->text(), u"0,35"_s);
        QCOMPARE(designationResult(w)->text(), u"M4x0,35"_s);
        testing_support::clickEntry(pitchList(w), u"0,25"_s);
        QCOMPARE(results(w).join(u' '), u"ф4 ф3,838 ф3,693 0,153 0,25 R0,04 M4x0,25"_s);
        // A smaller pitch chosen, then another diameter: its largest again.
        testing_support::clickEntry(diameterList(w), u"9,5"_s);
        QCOMPARE(entries(pitchList(w)), (QStringList { u"0,35"_s, u"0,5"_s, u"0,75"_s, u"1"_s }));
        QCOMPARE(pitchList(w)->currentItem()->text(), u"1"_s);
        QCOMPARE(designationResult(w)->text(), u"M9,5x1"_s);
        // Walking the list with the keys recomputes at each step.
        testing_support::chooseEntryByKeys(diameterList(w), int(diameterList(w)->count() - 1));
        QCOMPARE(entries(pitchList(w)), QStringList { u"2"_s });
        QCOMPARE(results(w).join(u' '), u"ф400 ф398,701 ф397,546 1,227 2 R0,29 M400x2"_s);
    }

    void metricNutChangesMinorDiameterAndHeightOnly()
    {
        using namespace metricCard;
        QWidget* w = openShown(kWindow);
        const QStringList bolt = results(w);
        choose(nutOption(w));
        QVERIFY(!shown(boltSketch(w)));
        QVERIFY(!shown(rootRadiusResult(w)));
        QVERIFY(shown(nutSketch(w)));
        QCOMPARE(minorDiameterResult(w)->text(), u"ф2,959"_s);
        QCOMPARE(workingHeightResult(w)->text(), u"0,271"_s);
        const QStringList nut = results(w);
        // Positions 2 and 3, the minor diameter and the working height, are left out; index 5
        // still equals the bolt radius even though that label is hidden on the nut side.
        for (int i : { 0, 1, 4, 5, 6 })
            QCOMPARE(nut[i], bolt[i]);
        // The side stays when the diameter changes.
        testing_support::clickEntry(diameterList(w), u"4"_s);
        // A diameter click refills the pitches but does not reset the side, so the radius stays
        // hidden.
        QVERIFY(nutOption(w)->isChecked());
        QVERIFY(!shown(rootRadiusResult(w)));
        choose(boltOption(w));
        QVERIFY(shown(boltSketch(w)));
        QVERIFY(shown(rootRadiusResult(w)));
    }

    void buttressOpensOnEighty()
    {
        using namespace buttressCard;
        QWidget* w = openShown(kWindow);
        // Buttress diameters are padded with leading spaces, so clicks and comparisons must use
        // the padded text, such as "  130" below.
        QCOMPARE(diameterList(w)->currentItem()->text(), u"    80"_s);
        QCOMPARE(entries(pitchList(w)), (QStringList { u"5"_s, u"8"_s }));
        QCOMPARE(pitchList(w)->currentItem()->text(), u"8"_s);
        QVERIFY(shown(boltSketch(w)));
        QVERIFY(!shown(nutSketch(w)));
        // Joined with '|' because the designation itself contains spaces.
        QCOMPARE(results(w).join(u'|'), u"8|4,72|ф80|ф76,2|ф70,56|R0,8|УП 80x8x45° ГОСТ 13535-87"_s);
    }

    void buttressSmallerPitchThenNut()
    {
        using namespace buttressCard;
        QWidget* w = openShown(kWindow);
        testing_support::clickEntry(diameterList(w), u"  130"_s);
        QCOMPARE(entries(pitchList(w)), (QStringList { u"5"_s, u"10"_s }));
        QCOMPARE(pitchList(w)->currentItem()->text(), u"10"_s);
        testing_support::clickEntry(pitchList(w), u"5"_s);
        const QStringList bolt = results(w);
        choose(nutOption(w));
        QVERIFY(!shown(boltSketch(w)));
        QVERIFY(shown(nutSketch(w)));
        QVERIFY(!shown(rootRadiusResult(w)));
        const QStringList nut = results(w);
        // Height 0,5·P and minor diameter d − P; the rest stays.
        QCOMPARE(nut[1], u"2,5"_s);
        // 130 − 5 = 125, the nut's minor diameter d − P.
        QCOMPARE(nut[4], u"ф125"_s);
        for (int i : { 0, 2, 3, 5, 6 })
            QCOMPARE(nut[i], bolt[i]);
        QCOMPARE(pitchList(w)->currentItem()->text(), u"5"_s);
        testing_support::clickEntry(diameterList(w), u"2000"_s);
        // Choosing diameter 2000 selects its larger pitch 40, even though the smaller pitch 5 was
        // chosen before; the nut's minor diameter is then 2000 − 40 = 1960.
        QCOMPARE(pitchList(w)->currentItem()->text(), u"40"_s);
        QCOMPARE(minorDiameterResult(w)->text(), u"ф1960"_s);
        choose(boltOption(w));
        QVERIFY(shown(boltSketch(w)));
        QVERIFY(!shown(nutSketch(w)));
        // Switching back to bolt restores the bolt height and minor diameter: 23,6 and ф1952,8 for
        // pitch 40.
        QCOMPARE(results(w).join(u'|'), u"40|23,6|ф2000|ф1981|ф1952,8|R3,8|УП 2000x40x45° ГОСТ 13535-87"_s);
    }

    void roundOpensOnEightAndSwitchesSides()
    {
        using namespace roundCard;
        QWidget* w = openShown(kWindow);
        QCOMPARE(diameterList(w)->count(), 64);
        QCOMPARE(diameterList(w)->currentItem()->text(), u"    8"_s);
        QVERIFY(shown(boltSketch(w)));
        // Order is h D d2 P d1 designation: for pitch 2,54 the height is 2,54 / 2 = 1,27 and d1 =
        // 8 − 2·1,27 = 5,46.
        QCOMPARE(results(w).join(u' '), u"1,27 ф8 ф6,73 2,54 ф5,46 Rd8"_s);
        testing_support::clickEntry(diameterList(w), u"  38"_s);
        QCOMPARE(profileHeightResult(w)->text(), u"1,588"_s);
        choose(nutOption(w));
        QVERIFY(!shown(boltSketch(w)));
        // On the nut side only the height, pitch and pitch diameter match the bolt; D gains 0,318
        // here.
        QCOMPARE(results(w).join(u' '), u"1,588 ф38,318 ф36,413 3,175 ф35,143 Rd38"_s);
        testing_support::chooseEntryByKeys(diameterList(w), int(diameterList(w)->count() - 1));
        QCOMPARE(results(w).join(u' '), u"3,175 ф200,635 ф196,825 6,35 ф194,285 Rd200"_s);
    }

    void valveCardShowsTheChosenSize()
    {
        using namespace valveCard;
        QWidget* w = openShown(kWindow);
        // Unlike the engine's caption test, the window also shows the pitch P and the height Н1,
        // which are the same for both sizes.
        QCOMPARE(results(w).join(u'|'),
            u"d = D = 19,2|d2 = D2 = 18,036|d1 = D1 = 16,872|L1min = 24|L2 = 16,000|P = 1,814|Н1 = 1,162|W19,2"_s);
        testing_support::clickEntry(sizeList(w), u"30,3"_s);
        QCOMPARE(results(w).join(u'|'),
            u"d = D = 30,3|d2 = D2 = 29,136|d1 = D1 = 27,972|L1min = 26|L2 = 17,667|P = 1,814|Н1 = 1,162|W30,3"_s);
        // Comparing against code point 0x041D means a Latin H that looks alike would fail.
        QCOMPARE(profileHeightCaption(w)->text().at(0), QChar(0x041D)); // Cyrillic Н
        QCOMPARE(workingLengthResult(w)->toolTip(), u"Рабочая длина резьбы (минимальная)"_s);
    }

    void cardsHaveNoTextFields()
    {
        // Each card's kWindow name serves as the failure message, so the failing card is named.
        for (const QString& card :
            { metricCard::kWindow, buttressCard::kWindow, roundCard::kWindow, valveCard::kWindow }) {
            QWidget* w = openShown(card);
            QVERIFY2(w->findChildren<QLineEdit*>().isEmpty(), qPrintable(card));
            QCOMPARE(w->minimumSize(), w->maximumSize());
            // The title bar must offer no maximize button, matching the fixed size checked just
            // above.
            QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        }
    }
};

} // namespace thread_cards_window_test

using thread_cards_window_test::ThreadCardsWindowTest;
LARBEN_TEST_MAIN(ThreadCardsWindowTest)
#include "test_thread_cards_window.moc"
