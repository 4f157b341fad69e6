// The stud length window as its user drives it: the joint pictures clicked,
// lists picked from their opened popups, the thickness typed.
#include "fasteners/length/stud_length_readers.h"
#include "tests/support/window_readers.h"

using namespace Qt::StringLiterals;

namespace stud_length_window_test {

using namespace stud_length_controls;

// The controls of the lower side, shown for the through joint only.
QList<QWidget*> lowerSide(QWidget* w)
{
    // The lower-side controls and the through-joint sketch are gathered in one list so that the
    // opening test can check them all hidden and the through-joint test can check them all shown,
    // each failure named by the widget's objectName.
    return { lowerWasherStandard(w), lowerNutStandard(w), lowerWasherThickness(w), lowerNutHeight(w),
        pitchAllowance(w), throughSketch(w) };
}

// Each test function gets a freshly opened window from init, and cleanup closes every window, so
// no pick or typed text carries over from one test to the next.
class StudLengthWindowTest : public QObject {
    Q_OBJECT

    QWidget* w = nullptr;

    // Select-all then one Backspace removes the old text in a single key. The new text is then
    // typed key by key, and an empty string leaves the box empty, which lengthFollowsTheThickness
    // uses to clear A.
    void typeThickness(const QString& a)
    {
        clampedThickness(w)->selectAll();
        QTest::keyClick(clampedThickness(w), Qt::Key_Backspace);
        testing_support::typeKeys(clampedThickness(w), a);
    }

private slots:
    void init()
    {
        // The window must be active before the test runs, because the key clicks and mouse clicks
        // go to its widgets.
        w = testing_support::open(kWindow);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }
    void cleanup()
    {
        testing_support::closeAllWindows();
        // A message raised by the window during the test, and not taken by the test itself, fails
        // it here.
        QVERIFY(testing_support::takeMessages().isEmpty());
    }

    void opensWithAScrewInStudM6()
    {
        QCOMPARE(studStandard(w)->currentText(), u"22032-76"_s);
        QCOMPARE(studStandard(w)->count(), 10);
        QCOMPARE(threadList(w)->currentText(), u"M6"_s);
        QCOMPARE(upperNutStandard(w)->currentText(), u"5915-70"_s);
        QCOMPARE(upperNutStandard(w)->count(), 7);
        QCOMPARE(upperWasherStandard(w)->currentText(), u"6402-70"_s);
        QCOMPARE(upperNutHeight(w)->text(), u"5,2"_s);
        QCOMPARE(upperWasherThickness(w)->text(), u"1,4"_s);
        // The note is compared exactly, including the double space before Аmax.
        QCOMPARE(largestThickness(w)->text(), u"учтите, что  Аmax = 150,4"_s);
        QVERIFY(designation(w)->text().isEmpty());
        // The record is compared verbatim, leading spaces included.
        QCOMPARE(studRecord(w)->text(), u"   1A16B160C 22D120E120F120G 18H 18J 18"_s);
        for (const QWidget* lower : lowerSide(w))
            QVERIFY2(!lower->isVisible(), qPrintable(lower->objectName()));
        QVERIFY(screwInSketch(w)->isVisible());
        QVERIFY(clampedThickness(w)->text().isEmpty());
    }

    void lengthFollowsTheThickness_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("nut");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("largestA");
        QTest::addColumn<QString>("result");
        QTest::newRow("M6, A 20") << u"M6"_s << u"5915-70"_s << u"20"_s << u"150,4"_s
                                  << u"Шпилька M6 х 30 ГОСТ 22032-76"_s;
        QTest::newRow("below the shortest stud") << u"M6"_s << u"5915-70"_s << u"1"_s << u"150,4"_s
                                                 << u"Шпилька M6 х 16 ГОСТ 22032-76"_s;
        QTest::newRow("M8 up to the longest") << u"M8"_s << u"2524-70"_s << u"187,75"_s << u"187,75"_s
                                              << u"Шпилька M8 х 200 ГОСТ 22032-76"_s;
        QTest::newRow("M8 beyond the longest") << u"M8"_s << u"2524-70"_s << u"188"_s << u"187,75"_s
                                               << u"Превышена длина шпильки по ГОСТ"_s;
    }
    void lengthFollowsTheThickness()
    {
        QFETCH(QString, size);
        QFETCH(QString, nut);
        QFETCH(QString, a);
        // Every row starts on a fresh window showing M6 and 5915-70, so the M6 rows pick nothing
        // and the M8 rows pick both lists.
        if (threadList(w)->currentText() != size)
            testing_support::pickEntry(threadList(w), size);
        if (upperNutStandard(w)->currentText() != nut)
            testing_support::pickEntry(upperNutStandard(w), nut);
        QFETCH(QString, largestA);
        // Amax depends on the thread and nut, not on A: 150,4 for M6 with 5915-70 and 187,75 for
        // M8 with 2524-70, checked before and after typing.
        QCOMPARE(largestThickness(w)->text(), u"учтите, что  Аmax = "_s + largestA);
        typeThickness(a);
        // Worked rows: A 1 still gives the shortest M6 stud, 16; A 187,75, equal to Amax, gives
        // 200; A 188, above it, gives the overflow message in place of a designation.
        QTEST(designation(w)->text(), "result");
        // Emptying A empties the result and keeps the note.
        typeThickness(QString());
        QVERIFY(designation(w)->text().isEmpty());
        QCOMPARE(largestThickness(w)->text(), u"учтите, что  Аmax = "_s + largestA);
    }

    // The thread's text shortened with Backspace to no entry: no stud is
    // computed for it, neither at once nor when the thickness is typed
    // again, until a thread is picked.
    void threadShortenedToNoEntryComputesNothing()
    {
        typeThickness(u"20"_s);
        QCOMPARE(designation(w)->text(), u"Шпилька M6 х 30 ГОСТ 22032-76"_s);
        // One Backspace in the thread list cuts M6 to M, a text that matches no entry.
        window_readers::backspace(threadList(w));
        QCOMPARE(threadList(w)->currentText(), u"M"_s);
        QCOMPARE(designation(w)->text(), QString());
        typeThickness(u"20"_s);
        QCOMPARE(designation(w)->text(), QString());
        // Picking M6 recomputes with the A still typed, 20, and gives the same 30 as before the
        // cut.
        testing_support::pickEntry(threadList(w), u"M6"_s);
        QCOMPARE(designation(w)->text(), u"Шпилька M6 х 30 ГОСТ 22032-76"_s);
    }

    void throughJointPictureShowsTheLowerSide()
    {
        QLabel* through = throughChoice(w);
        // The joint pictures are labels chosen by a click at their centre.
        QTest::mouseClick(through, Qt::LeftButton, {}, through->rect().center());
        QCOMPARE(studStandard(w)->currentText(), u"22042-76"_s);
        QCOMPARE(studStandard(w)->count(), 2);
        QCOMPARE(threadList(w)->currentText(), u"M6"_s);
        // The record of the through joint is compared verbatim, like that of the screw-in joint.
        QCOMPARE(studRecord(w)->text(), u"   1A 14B300C 42D120E200F 18G24H 37"_s);
        for (const QWidget* lower : lowerSide(w))
            QVERIFY2(lower->isVisible(), qPrintable(lower->objectName()));
        QVERIFY(!screwInSketch(w)->isVisible());
        QCOMPARE(lowerNutStandard(w)->currentText(), u"5915-70"_s);
        QCOMPARE(lowerWasherStandard(w)->currentText(), u"6402-70"_s);
        QCOMPARE(largestThickness(w)->text(), u"учтите, что  Аmax = 280,8"_s);
        // The chosen picture is framed with a box and the other loses its frame.
        QCOMPARE(through->frameShape(), QFrame::Box);
        QCOMPARE(screwInChoice(w)->frameShape(), QFrame::NoFrame);
        // After the click, focus moves to the thickness box.
        QVERIFY(clampedThickness(w)->hasFocus());
        // Back to the screw-in joint: its standards, the lower side hidden.
        QLabel* screwIn = screwInChoice(w);
        // Clicking the screw-in picture restores its standard and its Amax of 150,4.
        QTest::mouseClick(screwIn, Qt::LeftButton, {}, screwIn->rect().center());
        QCOMPARE(studStandard(w)->currentText(), u"22032-76"_s);
        QVERIFY(!lowerNutStandard(w)->isVisible());
        QCOMPARE(largestThickness(w)->text(), u"учтите, что  Аmax = 150,4"_s);
    }
};

} // namespace stud_length_window_test

using stud_length_window_test::StudLengthWindowTest;
LARBEN_TEST_MAIN(StudLengthWindowTest)
#include "test_stud_length_window.moc"
