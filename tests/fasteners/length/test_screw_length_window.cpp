// The screw length window as its user drives it: screws chosen by a click
// on their picture or number, lists picked from their opened popups, the
// thickness typed.
#include "fasteners/length/fastener_length.h"
#include "fasteners/length/screw_length_readers.h"
#include "tests/support/window_readers.h"

using namespace Qt::StringLiterals;

namespace screw_length_window_test {

using namespace screw_length_controls;
using testing_support::open;
using testing_support::pickEntry;
using testing_support::typeKeys;
using window_readers::shown;

// The screw marked as chosen: its picture framed and its number dark red.
QList<int> markedScrews(QWidget* w)
{
    // Each screw carrying either mark is listed: its index when both picture frame and red number
    // are set, -1 - i when only one is (screw 4 framed but not red gives -5). Unmarked screws are
    // left out, so {4} means exactly one screw, fully marked.
    QList<int> marked;
    for (int i = 0; i < 8; ++i) {
        const bool framed = screwPicture(w, i)->frameShape() == QFrame::Box;
        // The number's text colour must be exactly (176, 0, 0); a near shade does not count as
        // marked.
        const bool red = screwCaption(w, i)->palette().color(QPalette::WindowText) == QColor(176, 0, 0);
        if (framed || red)
            marked << (framed && red ? i : -1 - i);
    }
    return marked;
}

// byPicture chooses whether the left click lands on the picture or on the number under it.
void clickScrew(QWidget* w, bool byPicture, int i)
{
    QTest::mouseClick(byPicture ? screwPicture(w, i) : screwCaption(w, i), Qt::LeftButton);
}

class ScrewLengthWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Qt runs cleanup after every test function and every data row, so each one starts from a
    // newly opened window.
    void cleanup() { testing_support::closeAllWindows(); }

    void opensWithScrew11738()
    {
        QWidget* w = open(kWindow);
        QCOMPARE(w->windowTitle(), u"Расчет длины винта"_s);
        QCOMPARE(markedScrews(w), QList<int> { 4 });
        QCOMPARE(screwCaption(w, 4)->text(), u"11738"_s);
        QCOMPARE(threadList(w)->currentText(), u"M3"_s);
        // The window opens on screw 11738 with its 17 threads, group 1, and the fixed washer
        // 6402-70, whose standard list is hidden while its thickness 0,8 is shown.
        QCOMPARE(threadList(w)->count(), 17);
        QCOMPARE(materialGroup(w)->currentText(), u"1 группа"_s);
        QCOMPARE(washerLine(w)->text(), u"С шайбой по ГОСТ 6402-70"_s);
        QVERIFY(!shown(washerStandard(w)));
        QVERIFY(shown(washerThickness(w)));
        QCOMPARE(washerThickness(w)->text(), u"0,8"_s);
        QCOMPARE(engagementDepth(w)->text(), u"4"_s);
        QCOMPARE(largestThickness(w)->text(), u"учтите, что  Аmax = 25,2"_s);
        QCOMPARE(designation(w)->text(), QString());

        // Typing the thickness alone is enough for the result to appear; there is no separate step
        // to compute.
        typeKeys(clampedThickness(w), u"10"_s);
        QCOMPARE(designation(w)->text(), u"Винт M3 х 16 ГОСТ 11738-84"_s);
        QCOMPARE(engagementDepth(w)->text(), u"5,2"_s);
    }

    // Each screw by its picture or its number: the threads it offers (no
    // thread without lengths), its washer line, and one length.
    void screwGivesItsLength_data()
    {
        QTest::addColumn<bool>("byPicture");
        QTest::addColumn<int>("screw");
        QTest::addColumn<int>("threadCount");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("depth");
        QTest::newRow("1485 by picture, Lmin with washer")
            << true << 0 << 6 << "M6" << "1" << "С шайбой по ГОСТ" << "Винт M6 х 12 ГОСТ 1485-75" << "9,6";
        QTest::newRow("1488 by number, no washer") << false << 1 << 7 << "M5" << "10" << ""
                                                   << "Винт M5 х 18 ГОСТ 1488-75" << "8";
        QTest::newRow("17473 M1,2 held to Lmax") << false << 5 << 18 << "M1,2" << "4,5" << ""
                                                 << "Винт M1,2 х 7 ГОСТ 17473-80" << "2,5";
        QTest::newRow("17473 M1,2 past Lmax") << true << 5 << 18 << "M1,2" << "5,5" << ""
                                              << "Превышена длина винта по ГОСТ" << "2";
    }
    // The thread count is checked right after the click, before a thread is picked or a thickness
    // typed.
    void screwGivesItsLength()
    {
        QFETCH(bool, byPicture);
        QFETCH(int, screw);
        QFETCH(int, threadCount);
        QFETCH(QString, size);
        QFETCH(QString, a);
        QFETCH(QString, line);
        QFETCH(QString, result);
        QFETCH(QString, depth);
        QWidget* w = open(kWindow);
        clickScrew(w, byPicture, screw);
        QCOMPARE(markedScrews(w), QList<int> { screw });
        QCOMPARE(threadList(w)->count(), threadCount);
        pickEntry(threadList(w), size);
        typeKeys(clampedThickness(w), a);
        QCOMPARE(washerLine(w)->text(), line);
        // In these rows the washer standard and its thickness are shown exactly when the screw has
        // a washer line.
        QCOMPARE(shown(washerStandard(w)), !line.isEmpty());
        QCOMPARE(shown(washerThickness(w)), !line.isEmpty());
        QCOMPARE(designation(w)->text(), result);
        QCOMPARE(engagementDepth(w)->text(), depth);
    }

    // Screw 11738 keeps its washer in the hidden list: screw 1485 chosen
    // after it shows that washer, whatever was picked before.
    void fixedWasherStaysForTheNextScrew()
    {
        QWidget* w = open(kWindow);
        clickScrew(w, true, 0);
        // 11371-78 is picked while screw 1485 is chosen; its tooltip names the kind of washer.
        pickEntry(washerStandard(w), u"11371-78"_s);
        QCOMPARE(washerStandard(w)->toolTip(), u"Шайбы нормальные"_s);
        // Choosing 11738 puts its fixed 6402-70 into the hidden list, replacing the pick; 1485
        // chosen again shows 6402-70 with its thickness 1,4 for M6.
        clickScrew(w, false, 4);
        QVERIFY(!shown(washerStandard(w)));
        clickScrew(w, false, 0);
        QVERIFY(shown(washerStandard(w)));
        QCOMPARE(washerStandard(w)->currentText(), u"6402-70"_s);
        QCOMPARE(washerThickness(w)->text(), u"1,4"_s);
    }

    // The thread's text shortened with Backspace to no entry: no screw is
    // computed for it, neither at once nor when the thickness is typed
    // again, until a thread is picked.
    void threadShortenedToNoEntryComputesNothing()
    {
        QWidget* w = open(kWindow);
        typeKeys(clampedThickness(w), u"10"_s);
        QCOMPARE(designation(w)->text(), u"Винт M3 х 16 ГОСТ 11738-84"_s);
        window_readers::backspace(threadList(w));
        // Backspace leaves "M", which is no entry; the result and the depth are cleared at once.
        QCOMPARE(threadList(w)->currentText(), u"M"_s);
        QCOMPARE(designation(w)->text(), QString());
        QCOMPARE(engagementDepth(w)->text(), QString());
        // Deleting the last digit and typing it again brings the text back to "10", an edit of the
        // thickness that still computes nothing while the thread reads "M".
        QTest::keyClick(clampedThickness(w), Qt::Key_Backspace);
        typeKeys(clampedThickness(w), u"0"_s);
        QCOMPARE(clampedThickness(w)->text(), u"10"_s);
        QCOMPARE(designation(w)->text(), QString());
        // Picking a thread computes again with the thickness that was kept.
        pickEntry(threadList(w), u"M3"_s);
        QCOMPARE(designation(w)->text(), u"Винт M3 х 16 ГОСТ 11738-84"_s);
    }

    void unreadableThicknessEmptiesTheResult()
    {
        QWidget* w = open(kWindow);
        typeKeys(clampedThickness(w), u"10"_s);
        QVERIFY(!designation(w)->text().isEmpty());
        typeKeys(clampedThickness(w), u",."_s);
        QCOMPARE(designation(w)->text(), QString());
        QCOMPARE(engagementDepth(w)->text(), QString());
        // The largest A stays shown after an unreadable thickness, since it does not depend on A.
        QCOMPARE(largestThickness(w)->text(), u"учтите, что  Аmax = 25,2"_s);
    }
};

} // namespace screw_length_window_test

using screw_length_window_test::ScrewLengthWindowTest;
LARBEN_TEST_MAIN(ScrewLengthWindowTest)
#include "test_screw_length_window.moc"
