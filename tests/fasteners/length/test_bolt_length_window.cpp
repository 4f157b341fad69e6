// The bolt length window as its user drives it: lists picked from their
// opened popups, the joint pictures clicked, the thickness typed.
#include "fasteners/length/fastener_length.h"
#include "fasteners/length/bolt_length_readers.h"
#include "tests/support/window_readers.h"

using namespace Qt::StringLiterals;

namespace bolt_length_window_test {

using namespace bolt_length_controls;
using testing_support::open;
using testing_support::pickEntry;
using testing_support::typeKeys;

// The window marks the chosen joint by giving its picture a Box frame, so the tests read the
// choice from the frame shape.
bool framed(const QLabel* choice) { return choice->frameShape() == QFrame::Box; }

// The joint-dependent controls that are shown, by the names the form gives
// them.
QStringList shownOf(QWidget* w)
{
    // The order of this list fixes the order of shownOf's result, so kJoint1Shown and kJoint2Shown
    // must list names in the same order to compare equal.
    const QList<std::pair<QString, QWidget*>> controls = { { u"withNutSketch"_s, withNutSketch(w) },
        { u"intoPartSketch"_s, intoPartSketch(w) }, { u"materialGroup"_s, materialGroup(w) },
        { u"nutWasherStandard"_s, nutWasherStandard(w) }, { u"nutStandard"_s, nutStandard(w) },
        { u"materialCaption"_s, materialCaption(w) }, { u"groupDescription"_s, groupDescription(w) },
        { u"engagementDepth"_s, engagementDepth(w) }, { u"nutWasherThickness"_s, nutWasherThickness(w) },
        { u"nutHeight"_s, nutHeight(w) }, { u"headWasherStandard"_s, headWasherStandard(w) },
        { u"headWasherThickness"_s, headWasherThickness(w) } };
    QStringList shown;
    for (const auto& [name, control] : controls) {
        // isVisibleTo counts a control that would show with w, whether or not w itself is on
        // screen yet.
        if (control->isVisibleTo(w))
            shown << name;
    }
    return shown;
}

// The head washer controls appear in both joints; the other names belong to only one of them.
const QStringList kJoint1Shown = { u"intoPartSketch"_s, u"materialGroup"_s, u"materialCaption"_s,
    u"groupDescription"_s, u"engagementDepth"_s, u"headWasherStandard"_s, u"headWasherThickness"_s };
const QStringList kJoint2Shown = { u"withNutSketch"_s, u"nutWasherStandard"_s, u"nutStandard"_s,
    u"nutWasherThickness"_s, u"nutHeight"_s, u"headWasherStandard"_s, u"headWasherThickness"_s };

class BoltLengthWindowTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { testing_support::closeAllWindows(); }

    // The opening state matches opening() in the computation test: М6 with 15 threads offered,
    // depth 8 and largest A 80,6.
    void opensWithJointOneAndNoResult()
    {
        QWidget* w = open(kWindow);
        QCOMPARE(w->windowTitle(), u"Расчет длины болта"_s);
        QCOMPARE(boltStandard(w)->currentText(), u"7798-70"_s);
        QCOMPARE(threadList(w)->currentText(), u"М6"_s);
        QCOMPARE(threadList(w)->count(), 15);
        QCOMPARE(headWasherStandard(w)->currentText(), u"6402-70"_s);
        QCOMPARE(headWasherStandard(w)->toolTip(), u"Шайбы пружинные"_s);
        QCOMPARE(materialGroup(w)->currentText(), u"1 группа"_s);
        QCOMPARE(groupDescription(w)->text(), materialGroupDescription(u"1 группа"_s));
        QVERIFY(framed(intoPartChoice(w)));
        QVERIFY(!framed(withNutChoice(w)));
        QCOMPARE(shownOf(w), kJoint1Shown);
        QCOMPARE(clampedThickness(w)->text(), QString());
        QCOMPARE(headWasherThickness(w)->text(), u"1,4"_s);
        QCOMPARE(engagementDepth(w)->text(), u"8"_s);
        // The two spaces and the Cyrillic А are part of the text compared.
        QCOMPARE(largestThickness(w)->text(), u"учтите, что  Аmax = 80,6"_s);
        QCOMPARE(designation(w)->text(), QString());
    }

    void typedThicknessGivesTheBolt_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("depth");
        // The same numbers as the computation rows, reached through the window.
        QTest::newRow("М6, rounded up to the series") << "М6" << "20" << "Болт М6 х 30 ГОСТ 7798-70" << "8,6";
        QTest::newRow("М6, A + s = Lmax, no residue") << "М6" << "80,6" << "Болт М6 х 90 ГОСТ 7798-70" << "8";
        QTest::newRow("М6, past Lmax") << "М6" << "81" << "Превышена длина болта по ГОСТ" << "8";
        QTest::newRow("М36, below Lmin") << "М36" << "2" << "Болт М36 х 50 ГОСТ 7798-70" << "40";
    }
    void typedThicknessGivesTheBolt()
    {
        QFETCH(QString, size);
        QFETCH(QString, a);
        QFETCH(QString, result);
        QFETCH(QString, depth);
        QWidget* w = open(kWindow);
        // The thread is picked before typing, so the М36 row computes with М36.
        pickEntry(threadList(w), size);
        typeKeys(clampedThickness(w), a);
        QCOMPARE(designation(w)->text(), result);
        QCOMPARE(engagementDepth(w)->text(), depth);
    }

    void jointTwoTakesWashersAndNut()
    {
        QWidget* w = open(kWindow);
        // Clicking the picture switches the joint, which moves the frame and swaps the shown
        // controls.
        QTest::mouseClick(withNutChoice(w), Qt::LeftButton);
        QVERIFY(framed(withNutChoice(w)));
        QVERIFY(!framed(intoPartChoice(w)));
        QCOMPARE(shownOf(w), kJoint2Shown);
        // М12 is picked after the switch, so the nut list offers the thirteen standards for М8 and
        // up and takes 2524-70.
        pickEntry(threadList(w), u"М12"_s);
        QCOMPARE(nutStandard(w)->currentText(), u"2524-70"_s);
        QCOMPARE(headWasherThickness(w)->text(), u"3"_s);
        QCOMPARE(nutWasherThickness(w)->text(), u"3"_s);
        QCOMPARE(nutHeight(w)->text(), u"10"_s);
        QCOMPARE(largestThickness(w)->text(), u"учтите, что  Аmax = 238,75"_s);
        typeKeys(clampedThickness(w), u"30"_s);
        QCOMPARE(designation(w)->text(), u"Болт М12 х 55 ГОСТ 7798-70"_s);

        QTest::mouseClick(intoPartChoice(w), Qt::LeftButton);
        QCOMPARE(shownOf(w), kJoint1Shown);
        // The thickness 30 is kept and recomputed for joint 1. With h for М12 being max(12, 14) =
        // 14, 30 + 3 + 14 = 47, rounded up to 50.
        QCOMPARE(designation(w)->text(), u"Болт М12 х 50 ГОСТ 7798-70"_s);
    }

    // The nut list follows the thread: four standards below М3, seven to
    // М6, all thirteen from М8, and a new thread takes the first of them.
    void nutListFollowsTheThread()
    {
        QWidget* w = open(kWindow);
        QTest::mouseClick(withNutChoice(w), Qt::LeftButton);
        // 7805-70 starts its threads at М2, so picking it moves the thread to М2.
        pickEntry(boltStandard(w), u"7805-70"_s);
        QCOMPARE(boltStandard(w)->toolTip(), u"Болты с шестигранной головкой (повышенной точности)"_s);
        QCOMPARE(threadList(w)->currentText(), u"М2"_s);
        const QList<std::pair<QString, int>> sizes = { { u"М2"_s, 4 }, { u"М3"_s, 7 }, { u"М8"_s, 13 } };
        for (const auto& [size, count] : sizes) {
            pickEntry(threadList(w), size);
            QCOMPARE(nutStandard(w)->count(), count);
            // The expected first nut changes to 2524-70 only at the thirteen-entry list.
            QCOMPARE(nutStandard(w)->currentText(), count == 13 ? u"2524-70"_s : u"5915-70"_s);
            QVERIFY(!nutHeight(w)->text().isEmpty());
        }
    }

    // The thread's text shortened with Backspace to no entry: no bolt is
    // computed for it, neither at once nor when the thickness is typed
    // again, until a thread is picked.
    void threadShortenedToNoEntryComputesNothing()
    {
        QWidget* w = open(kWindow);
        pickEntry(threadList(w), u"М12"_s);
        typeKeys(clampedThickness(w), u"30"_s);
        QCOMPARE(designation(w)->text(), u"Болт М12 х 50 ГОСТ 7798-70"_s);
        // One Backspace turns М12 into М1, which is no entry in the list.
        window_readers::backspace(threadList(w));
        QCOMPARE(threadList(w)->currentText(), u"М1"_s);
        QCOMPARE(designation(w)->text(), QString());
        QCOMPARE(engagementDepth(w)->text(), QString());
        // Removing the 0 and typing it again leaves 30, which still gives no result while the
        // thread is no entry.
        QTest::keyClick(clampedThickness(w), Qt::Key_Backspace);
        typeKeys(clampedThickness(w), u"0"_s);
        QCOMPARE(clampedThickness(w)->text(), u"30"_s);
        QCOMPARE(designation(w)->text(), QString());
        // Picking the thread again brings the result back without retyping the thickness.
        pickEntry(threadList(w), u"М12"_s);
        QCOMPARE(designation(w)->text(), u"Болт М12 х 50 ГОСТ 7798-70"_s);
    }

    // A thickness that reads as no number leaves no result of the one
    // before; the line on the largest A stays.
    void unreadableThicknessEmptiesTheResult()
    {
        QWidget* w = open(kWindow);
        typeKeys(clampedThickness(w), u"20"_s);
        QVERIFY(!designation(w)->text().isEmpty());
        // The commas make the thickness unreadable, as in the BadThickness rows. Depth and result
        // empty, and the largest A line stays.
        typeKeys(clampedThickness(w), u",,"_s);
        QCOMPARE(designation(w)->text(), QString());
        QCOMPARE(engagementDepth(w)->text(), QString());
        QCOMPARE(largestThickness(w)->text(), u"учтите, что  Аmax = 80,6"_s);
    }
};

} // namespace bolt_length_window_test

using bolt_length_window_test::BoltLengthWindowTest;
LARBEN_TEST_MAIN(BoltLengthWindowTest)
#include "test_bolt_length_window.moc"
