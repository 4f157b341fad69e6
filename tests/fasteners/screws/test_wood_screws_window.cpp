// The wood screws window as its user drives it: standards chosen by option,
// picture or caption, entries picked from the opened lists, the quantity
// typed or pasted, and what the sketch, labels and boxes show.
#include "tests/fasteners/screws/wood_screws_controls.h"
#include "tests/fasteners/window_test_helpers.h"
#include "tests/support/window_readers.h"

using namespace Qt::StringLiterals;

namespace wood_screws_window_test {

using namespace wood_screws_controls;
using fastener_test::entries;

// Renders the named sketch file at the given size, for pixel comparison with the one on screen.
QImage sketchOf(const QString& file) { return fastener_test::sketchImage(file, 4005, 2400); }

// The standards by their index.
constexpr int k1144 = 0;
constexpr int k1145 = 1;
constexpr int k1146 = 2;
constexpr int k11473 = 3;

// init opens a fresh window for each slot and cleanup closes it, so each slot starts on the first
// screw of 1144-80; w holds that window.
class WoodScrewsWindowTest : public QObject {
    Q_OBJECT

    QWidget* w = nullptr;

    // QImage equality compares pixels, so a sketch check fails on any drawing difference.
    QImage shownSketch() const { return sketch(w)->pixmap().toImage(); }

    void clickStandard(int standard)
    {
        // Clicks the option button itself at a fixed point near its corner, unlike the picture and
        // caption clicks, which aim at the label's center.
        QTest::mouseClick(standardOption(w, standard), Qt::LeftButton, {}, QPoint(6, 8));
    }

    // Clears the box with End and Backspace key by key, then types, so the window sees the same
    // key events a user makes and recomputes on each edit.
    void retype(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_End);
        while (!box->text().isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
        testing_support::typeKeys(box, text);
    }

private slots:
    void init()
    {
        w = testing_support::open(kWindow);
        w->activateWindow();
        // Key clicks reach the window only once it is active, so the slot waits for that first.
        QVERIFY(QTest::qWaitForWindowActive(w));
    }
    void cleanup()
    {
        testing_support::closeAllWindows();
        // A slot fails if it leaves any message for takeMessages to return.
        QVERIFY(testing_support::takeMessages().isEmpty());
    }

    void opensOnTheFirstScrewOf1144()
    {
        QVERIFY(standardOption(w, k1144)->isChecked());
        QCOMPARE(diameterList(w)->currentText(), u"1,6"_s);
        QCOMPARE(entries(lengthList(w)), (QStringList { u"7"_s, u"10"_s, u"13"_s }));
        QCOMPARE(lengthList(w)->currentText(), u"7"_s);
        QCOMPARE(entries(executionList(w)), (QStringList { u"1"_s, u"2"_s, u"3"_s, u"4"_s }));
        QCOMPARE(executionList(w)->currentText(), u"1"_s);
        QCOMPARE(materialList(w)->currentText(), u"сталь"_s);
        QCOMPARE(quantity(w)->text(), u"1000"_s);
        QCOMPARE(headHeightValue(w)->text(), u"1,1"_s);
        QCOMPARE(diameterValue(w)->text(), u"ф1,6"_s);
        QCOMPARE(headValue(w)->text(), u"ф3,2"_s);
        QCOMPARE(lengthValue(w)->text(), u"7"_s);
        QVERIFY(domeValue(w)->isHidden());
        QCOMPARE(designationResult(w)->text(), u"Шуруп 1 - 1,6x7 ГОСТ 1144-80"_s);
        QCOMPARE(massResult(w)->text(), u"0,13"_s);
        QCOMPARE(shownSketch(), sketchOf(u"wood_screw_1144_1.svg"_s));
        // The window opens staying on top; pinComputesAgainWithTheSameResult clears this flag.
        QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
    }

    // The option, its small picture and its caption each choose the
    // standard; the cascade brings its first diameter, length and execution.
    void standardByOptionPictureOrCaption_data()
    {
        QTest::addColumn<QString>("by"); // "option", "picture" or "caption"
        QTest::addColumn<int>("standard");
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("headHeight");
        QTest::addColumn<bool>("dome");
        QTest::addColumn<QString>("designation");
        QTest::addColumn<QString>("mass");
        QTest::addColumn<QString>("sketch");
        QTest::newRow("countersunk by its option")
            << u"option"_s << k1145 << u"ф3"_s << u"0,96"_s << false << u"Шуруп 1 - 1,6x7 ГОСТ 1145-80"_s
            << u"0,09"_s << u"wood_screw_1145_1.svg"_s;
        QTest::newRow("semi-countersunk by its picture")
            << u"picture"_s << k1146 << u"ф3"_s << u"0,96 max"_s << true << u"Шуруп 1 - 1,6x7 ГОСТ 1146-80"_s
            << u"0,1"_s << u"wood_screw_1146_1.svg"_s;
        QTest::newRow("hexagon head by its caption")
            << u"caption"_s << k11473 << u"S10"_s << u"4"_s << false << u"Шуруп 6x20 ГОСТ 11473-75"_s << u"5,01"_s
            << u"wood_screw_11473_1.svg"_s;
    }
    void standardByOptionPictureOrCaption()
    {
        QFETCH(QString, by);
        QFETCH(int, standard);
        QFETCH(bool, dome);
        if (by == u"option") {
            clickStandard(standard);
        } else {
            // Picture and caption are QLabels, clicked at their center as a user would.
            QLabel* target = by == u"picture" ? standardPicture(w, standard) : standardCaption(w, standard);
            QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        }
        QVERIFY(standardOption(w, standard)->isChecked());
        QTEST(headValue(w)->text(), "head");
        QTEST(headHeightValue(w)->text(), "headHeight");
        QCOMPARE(domeValue(w)->isVisible(), dome);
        if (dome)
            QCOMPARE(domeValue(w)->text(), u"0,4"_s);
        // The hexagon head has no executions, so both the list and its label hide and the list
        // holds no entries.
        const bool executions = standard != k11473;
        QCOMPARE(executionList(w)->isVisible(), executions);
        QCOMPARE(executionLabel(w)->isVisible(), executions);
        // Slotted standards on their first screw, d 1,6 L 7, offer all four executions.
        QCOMPARE(executionList(w)->count(), executions ? 4 : 0);
        QTEST(designationResult(w)->text(), "designation");
        QTEST(massResult(w)->text(), "mass");
        QFETCH(QString, sketch);
        // The sketch file differs per standard; the first execution is drawn.
        QCOMPARE(shownSketch(), sketchOf(sketch));
    }

    void switchingTheStandardRefillsTheDiameters()
    {
        // 12 exists only in the hexagon head list; switching back must replace that list, not keep
        // a diameter 1144-80 lacks.
        clickStandard(k11473);
        testing_support::pickEntry(diameterList(w), u"12"_s);
        clickStandard(k1144);
        QCOMPARE(diameterList(w)->currentText(), u"1,6"_s);
        // The 1144-80 list holds its 10 diameters, from 1,6 to 10.
        QCOMPARE(diameterList(w)->count(), 10);
        QCOMPARE(designationResult(w)->text(), u"Шуруп 1 - 1,6x7 ГОСТ 1144-80"_s);
    }

    // A length above 22 mm offers executions 1 and 3, 22 mm or less all
    // four; the first is chosen and the drawing follows the execution.
    void executionsFollowThePickedLength()
    {
        // Choosing d 3 refills the lengths from its row, which starts at 10 rather than 7.
        testing_support::pickEntry(diameterList(w), u"3"_s);
        QCOMPARE(entries(lengthList(w)),
            (QStringList { u"10"_s, u"13"_s, u"16"_s, u"18"_s, u"20"_s, u"22"_s, u"25"_s, u"30"_s }));
        testing_support::pickEntry(executionList(w), u"4"_s);
        QCOMPARE(shownSketch(), sketchOf(u"wood_screw_1144_4.svg"_s));
        // 25 is above 22 mm, so executions 2 and 4 leave the list; the chosen 4 is replaced by 1
        // and the drawing follows.
        testing_support::pickEntry(lengthList(w), u"25"_s);
        QCOMPARE(entries(executionList(w)), (QStringList { u"1"_s, u"3"_s }));
        QCOMPARE(executionList(w)->currentText(), u"1"_s);
        QCOMPARE(shownSketch(), sketchOf(u"wood_screw_1144_1.svg"_s));
        testing_support::pickEntry(executionList(w), u"3"_s);
        QCOMPARE(designationResult(w)->text(), u"Шуруп 3 - 3x25 ГОСТ 1144-80"_s);
        QCOMPARE(shownSketch(), sketchOf(u"wood_screw_1144_3.svg"_s));
        // Back at 22 mm all four return, but the earlier choice of 3 is not kept: execution 1 is
        // chosen and shown in the designation.
        testing_support::pickEntry(lengthList(w), u"22"_s);
        QCOMPARE(entries(executionList(w)), (QStringList { u"1"_s, u"2"_s, u"3"_s, u"4"_s }));
        QCOMPARE(designationResult(w)->text(), u"Шуруп 1 - 3x22 ГОСТ 1144-80"_s);
    }

    void massOfMaterialAndQuantity_data()
    {
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("mass");
        QTest::newRow("brass") << u"1,6"_s << u"7"_s << u"латунь"_s << u"1000"_s << u"0,14"_s;
        QTest::newRow("one screw") << u"1,6"_s << u"7"_s << u"сталь"_s << u"1"_s << u"0,0001"_s;
        QTest::newRow("between the lengths") << u"6"_s << u"50"_s << u"сталь"_s << u"1000"_s << u"10,1"_s;
        QTest::newRow("250 in brass") << u"6"_s << u"50"_s << u"латунь"_s << u"250"_s << u"2,72"_s;
        QTest::newRow("none") << u"6"_s << u"50"_s << u"сталь"_s << u"0"_s << u"0"_s;
    }
    void massOfMaterialAndQuantity()
    {
        QFETCH(QString, diameter);
        QFETCH(QString, length);
        QFETCH(QString, material);
        QFETCH(QString, count);
        testing_support::pickEntry(diameterList(w), diameter);
        testing_support::pickEntry(lengthList(w), length);
        testing_support::pickEntry(materialList(w), material);
        // The quantity is typed last, after the list picks have already recomputed the mass.
        retype(quantity(w), count);
        QTEST(massResult(w)->text(), "mass");
    }

    void hexagonHeadMass()
    {
        // The standard is chosen here by clicking its picture through the readers' helper.
        window_readers::click(standardPicture(w, k11473));
        testing_support::pickEntry(diameterList(w), u"20"_s);
        testing_support::pickEntry(lengthList(w), u"200"_s);
        QCOMPARE(massResult(w)->text(), u"411"_s);
        testing_support::pickEntry(materialList(w), u"латунь"_s);
        // Changing only the material recomputes the mass: 411 in steel becomes 444 in brass.
        QCOMPARE(massResult(w)->text(), u"444"_s);
        QCOMPARE(designationResult(w)->text(), u"Шуруп 20x200 ГОСТ 11473-75"_s);
    }

    // An empty quantity empties the mass alone; one pasted that is no number
    // leaves no mass of another quantity either.
    void quantityThatGivesNoMass_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::newRow("emptied") << QString();
        QTest::newRow("pasted letters") << u"сто"_s;
        QTest::newRow("pasted negative") << u"-5"_s;
    }
    void quantityThatGivesNoMass()
    {
        QFETCH(QString, pasted);
        testing_support::pickEntry(diameterList(w), u"2"_s);
        // Letters and a minus typed by key are dropped (see quantityTakesDigitsOnly), so those
        // texts reach the box only by paste; the empty text is reached with Backspace.
        if (pasted.isEmpty())
            retype(quantity(w), QString());
        else
            testing_support::pasteText(quantity(w), pasted);
        QVERIFY(massResult(w)->text().isEmpty());
        // The head label and designation of d 2 L 7 stay; only the mass empties.
        QCOMPARE(headValue(w)->text(), u"ф4"_s);
        QCOMPARE(designationResult(w)->text(), u"Шуруп 1 - 2x7 ГОСТ 1144-80"_s);
        retype(quantity(w), u"2000"_s);
        // 2000 screws of d 2 L 7 weigh 0,4, which shows that a later valid quantity brings the
        // mass back.
        QCOMPARE(massResult(w)->text(), u"0,4"_s);
    }

    void quantityTakesDigitsOnly()
    {
        retype(quantity(w), u"1,5a-7"_s);
        // Every character but a digit is dropped as it is typed: 1,5a-7 becomes 157.
        QCOMPARE(quantity(w)->text(), u"157"_s);
    }

    // A list text shortened with Backspace matches no entry: nothing
    // computed for the entry it was stays on screen.
    void shortenedListTextEmptiesWhatItFeeds_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("headLabels");
        QTest::newRow("diameter") << u"diameterList"_s << false;
        QTest::newRow("length") << u"lengthList"_s << true;
        QTest::newRow("execution") << u"executionList"_s << true;
        QTest::newRow("material") << u"materialList"_s << true;
    }
    void shortenedListTextEmptiesWhatItFeeds()
    {
        QFETCH(QString, list);
        QFETCH(bool, headLabels);
        testing_support::pickEntry(diameterList(w), u"2,5"_s);
        testing_support::pickEntry(lengthList(w), u"16"_s);
        // Maps the row's name to the list it shortens.
        QComboBox* box = list == u"diameterList"_s ? diameterList(w)
            : list == u"lengthList"_s             ? lengthList(w)
            : list == u"executionList"_s          ? executionList(w)
                                                  : materialList(w);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_End);
        // One Backspace after End cuts the last character, so the list's text matches none of its
        // entries.
        QTest::keyClick(box, Qt::Key_Backspace);
        QVERIFY(massResult(w)->text().isEmpty());
        // Only a shortened diameter empties the head labels, since those come from the diameter's
        // row.
        QCOMPARE(!headValue(w)->text().isEmpty(), headLabels);
        // The designation holds no material, so shortening only the material leaves it in place.
        if (box != materialList(w))
            QVERIFY(designationResult(w)->text().isEmpty());
        // Letters other than Backspace do not reach the list.
        testing_support::typeKeys(box, u"6x"_s);
        // The mass stays empty after typing: 6 and x did not bring back a text that matches an
        // entry.
        QVERIFY(massResult(w)->text().isEmpty());
    }

    // The mass is a result: typed characters do not reach it, so only its
    // number goes to register X.
    void massTakesNoTypedCharacter()
    {
        QLineEdit* mass = massResult(w);
        QCOMPARE(mass->text(), u"0,13"_s);
        // The cursor goes to the start so typed letters would land before the number if the box
        // took them.
        mass->setFocus();
        mass->home(false);
        testing_support::typeKeys(mass, u"abc"_s);
        QCOMPARE(mass->text(), u"0,13"_s);
        // Register X is primed with another value so the copy made by the double-click can be
        // seen.
        QLineEdit* x = window_readers::registerX();
        x->setText(u"7"_s);
        QTest::mouseDClick(mass, Qt::LeftButton);
        QCOMPARE(x->text(), u"0,13"_s);
    }

    void pinComputesAgainWithTheSameResult()
    {
        const QString mass = massResult(w)->text();
        QWidget* pin = topmostPin(w);
        // Clicking the pin drops the stays-on-top flag; the window computes again and must show
        // the same mass.
        QTest::mouseClick(pin, Qt::LeftButton, {}, pin->rect().center());
        QVERIFY(!(w->windowFlags() & Qt::WindowStaysOnTopHint));
        QCOMPARE(massResult(w)->text(), mass);
    }
};

} // namespace wood_screws_window_test

using wood_screws_window_test::WoodScrewsWindowTest;
LARBEN_TEST_MAIN(WoodScrewsWindowTest)
#include "test_wood_screws_window.moc"
