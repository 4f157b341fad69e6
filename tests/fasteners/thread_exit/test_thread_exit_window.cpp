// The thread exit window as its user meets it: entries picked from the
// opened lists, Backspace in a list's text, and what shows.
#include "tests/fasteners/thread_exit/thread_exit_controls.h"
#include "tests/support/window_readers.h"

using namespace Qt::StringLiterals;

namespace thread_exit_window_test {

using namespace thread_exit_controls;
using namespace window_readers;

class ThreadExitWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Closes the windows after each test so the next one opens the window in its opening state.
    void cleanup() { testing_support::closeAllWindows(); }

    void exitOpensOnTheExternalThread()
    {
        // The opening shows the outside, pitch 0,2 and two run-outs with the groove list and its
        // label hidden, and the captions of the "outside 0,2 at opening" row of test_thread_exit.
        QWidget* w = openShown(kWindow);
        QCOMPARE(sideList(w)->currentText(), u"наружная"_s);
        QCOMPARE(pitchList(w)->currentText(), u"0,2"_s);
        QCOMPARE(runOutList(w)->count(), 2);
        QVERIFY(!shown(grooveList(w)));
        QVERIFY(!shown(grooveLabel(w)));
        QCOMPARE(exitCaptions(w), u"0,5 max|0,6 max|d - 0,3|0,32 min|0,6 max|R0,1"_s);
        // At 0,35 the undercut is 3 × 0,35 = 1,05, and the long one 4 × 0,35 = 1,4.
        pick(pitchList(w), u"0,35"_s);
        QCOMPARE(undercutCaption(w)->text(), u"1,05 max"_s);
        pick(undercutList(w), u"длинный"_s);
        QCOMPARE(undercutCaption(w)->text(), u"1,4 max"_s);
    }

    void exitInsideAndBack()
    {
        QWidget* w = openShown(kWindow);
        // Inside, the groove list appears and a third run-out length is offered; the picks below
        // give the same captions as the computed row for inside 1,5.
        pick(sideList(w), u"внутренняя"_s);
        QVERIFY(shown(grooveList(w)));
        QCOMPARE(runOutList(w)->count(), 3);
        pick(pitchList(w), u"1,5"_s);
        pick(runOutList(w), u"длинный"_s);
        pick(undercutList(w), u"короткий"_s);
        pick(grooveList(w), u"узкая"_s);
        QCOMPARE(exitCaptions(w), u"6 max|4 min|d + 0,5|3,8 min|5,6 max|R0,8"_s);
        // The narrow groove stays chosen, so 0,45 shows no maximum width.
        pick(pitchList(w), u"0,45"_s);
        QCOMPARE(grooveWidthMaxCaption(w)->text(), u"-"_s);
        // Outside: two run-out lengths, the normal one chosen; the narrow
        // groove waits hidden for the inside again.
        pick(sideList(w), u"наружная"_s);
        QCOMPARE(runOutList(w)->count(), 2);
        QCOMPARE(runOutList(w)->currentText(), u"нормальный"_s);
        QVERIFY(!shown(grooveList(w)));
        QCOMPARE(exitCaptions(w), u"1,1 max|0,9 max|d - 0,7|0,7 min|1,35 max|R0,2"_s);
        pick(sideList(w), u"внутренняя"_s);
        QCOMPARE(grooveList(w)->currentText(), u"узкая"_s);
        // The narrow groove kept while outside gives 1,1 min at 0,45 again.
        QCOMPARE(grooveWidthMinCaption(w)->text(), u"1,1 min"_s);
    }

    void exitPitchShortenedToNoNumberShowsNothing()
    {
        QWidget* w = openShown(kWindow);
        // Removing the last character turns "0,2" into "0,", which is no pitch; choosing an
        // undercut afterwards still computes nothing.
        backspace(pitchList(w), 1);
        QCOMPARE(pitchList(w)->currentText(), u"0,"_s);
        QCOMPARE(exitCaptions(w), u"|||||"_s);
        pick(undercutList(w), u"короткий"_s);
        QCOMPARE(exitCaptions(w), u"|||||"_s);
        // "1,25" shortened to "1,2" is a number with no row, and empties the captions as well.
        pick(pitchList(w), u"1,25"_s);
        backspace(pitchList(w), 1);
        QCOMPARE(exitCaptions(w), u"|||||"_s);
        // "0,25" shortened to "0,2" is the row of 0,2.
        pick(pitchList(w), u"0,25"_s);
        backspace(pitchList(w), 1);
        QCOMPARE(grooveDiameterCaption(w)->text(), u"d - 0,3"_s);
    }
};

} // namespace thread_exit_window_test

using thread_exit_window_test::ThreadExitWindowTest;
LARBEN_TEST_MAIN(ThreadExitWindowTest)
#include "test_thread_exit_window.moc"
