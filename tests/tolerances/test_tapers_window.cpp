/*
 * Exercises the tapers window: the taper list, the two angle boxes, the editable application text,
 * the copy button, and the double click that sends an angle to register X. Each slot opens a fresh
 * window, and cleanup closes them all. setRadians flips a switch outside this window, read through
 * window_readers. That switch decides whether a double click sends the degree value the window
 * computed or the text of the radian box. registerX and angleBesideX read what the receiving
 * window got.
 */
#include "common/number_text.h"
#include "tests/support/window_readers.h"
#include "tolerances/tapers_readers.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace tapers_window_test {

using namespace tapers_controls;
using testing_support::open;
using testing_support::typeKeys;
using window_readers::angleBesideX;
using window_readers::registerX;

// Builds the angle-box text, for example dms(5, 43, 29) gives 5° 43' 29"; seconds are not
// zero-padded, as dms(14, 15, 0) shows.
QString dms(int d, int m, int s) { return u"%1° %2' %3\""_s.arg(d).arg(m).arg(s); }
// The switch keeps its state between double clicks, so every slot sets it before each click whose
// result it checks.
void setRadians(bool on) { window_readers::radiansSwitch()->setChecked(on); }

class TapersWindowTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { testing_support::closeAllWindows(); }

    // The window opens on the first of its 37 entries.
    void opensOnOneTo200()
    {
        QWidget* w = open(kWindow);
        QCOMPARE(w->windowTitle(), u"Конусность"_s);
        QCOMPARE(taperList(w)->count(), 37);
        QCOMPARE(taperList(w)->currentItem()->text(), u"1 : 200"_s);
        QCOMPARE(fullAngle(w)->text(), dms(0, 17, 11));
        QCOMPARE(sideAngle(w)->text(), dms(0, 8, 36));
        QVERIFY(application(w)->toPlainText().startsWith(
            u"Крепежные детали для неразборных соединений, подвергающих"_s));
    }

    void clickedTaperIsShown_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("full");
        QTest::addColumn<QString>("side");
        QTest::newRow("1:10") << "1 : 10" << dms(5, 43, 29) << dms(2, 51, 45);
        QTest::newRow("1:4") << "1 : 4" << dms(14, 15, 0) << dms(7, 7, 30);
        QTest::newRow("1:0,289") << "1 : 0,289" << dms(119, 56, 39) << dms(59, 58, 20);
        // The two hyphen entries show whole degrees, or degrees and minutes, with no seconds
        // field; the trailing blank alone tells the second entry apart.
        QTest::newRow("hyphen") << "-" << "74°" << "37°";
        QTest::newRow("hyphen and blank") << "- " << "89°" << "44°30'";
    }

    void clickedTaperIsShown()
    {
        QFETCH(QString, entry);
        QFETCH(QString, full);
        QFETCH(QString, side);
        QWidget* w = open(kWindow);
        testing_support::clickEntry(taperList(w), entry);
        QCOMPARE(fullAngle(w)->text(), full);
        QCOMPARE(sideAngle(w)->text(), side);
        // Every listed taper must yield an application text, never the error text that an unknown
        // entry gets.
        QVERIFY(!application(w)->toPlainText().isEmpty() && application(w)->toPlainText() != u"Ошибка"_s);
    }

    void copyPutsTheDescriptionOnTheClipboard()
    {
        QWidget* w = open(kWindow);
        testing_support::clickEntry(taperList(w), u"1 : 10"_s);
        // The application text is the user's to edit; the copy takes it as it stands.
        application(w)->setPlainText(u"Валы."_s);
        QTest::mouseClick(copyButton(w), Qt::LeftButton);
        // The clipboard text joins the entry, both angle texts and the edited application text
        // into one sentence.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 u"Конусность 1 : 10. Общий угол - 5° 43' 29\". Угол на сторону - 2° 51' 45\". Применяемость: Валы."_s);
    }

    void doubleClickSendsTheAngle()
    {
        QWidget* w = open(kWindow);
        testing_support::clickEntry(taperList(w), u"1 : 0,5"_s);
        QLineEdit* full = fullAngle(w);
        QLineEdit* side = sideAngle(w);

        // 1 : 0,5 gives exactly 90°, so in degrees register X reads plain 90 and the label beside
        // it reads the dms text.
        setRadians(false);
        QTest::mouseDClick(full, Qt::LeftButton);
        QCOMPARE(registerX()->text(), u"90"_s);
        QVERIFY(!angleBesideX()->isHidden());
        QCOMPARE(angleBesideX()->text(), dms(90, 0, 0));

        setRadians(true);
        QTest::mouseDClick(side, Qt::LeftButton);
        // In radians register X takes the radian box text unchanged; a side angle of 45° is π/4,
        // printed as 0,785398163397448.
        QCOMPARE(registerX()->text(), sideAngleRadians(w)->text());
        QCOMPARE(registerX()->text(), u"0,785398163397448"_s);
        QCOMPARE(angleBesideX()->text(), dms(45, 0, 0));

        // Backspace shortens the box; the value sent and its text stay whole.
        testing_support::clickEntry(taperList(w), u"-"_s);
        // The box starts as 74°; Backspace drops the degree sign and the typed 7 is refused,
        // leaving 74. The sent value and the label still come from the computed angle.
        full->end(false);
        typeKeys(full, u"\b7"_s);
        QCOMPARE(full->text(), u"74"_s);
        setRadians(false);
        QTest::mouseDClick(full, Qt::LeftButton);
        QCOMPARE(registerX()->text(), u"74"_s);
        QCOMPARE(angleBesideX()->text(), u"74°"_s);
    }

    // In degrees register X takes the angle the window computed (worked out
    // apart with 40 digits); in radians the radian text as it stands.
    void doubleClickSendsTheComputedDegrees_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("full");
        QTest::addColumn<QString>("degrees");
        QTest::addColumn<QString>("shown");
        QTest::newRow("hyphen, full") << "-" << true << "74" << "74°";
        QTest::newRow("hyphen and blank, full") << "- " << true << "89" << "89°";
        QTest::newRow("hyphen and blank, side") << "- " << false << "44,5" << "44°30'";
        QTest::newRow("1 : 0,5, full") << "1 : 0,5" << true << "90" << dms(90, 0, 0);
        QTest::newRow("7 : 24, side") << "7 : 24" << false << "8,29714496983687" << dms(8, 17, 50);
        QTest::newRow("1 : 10, full") << "1 : 10" << true << "5,7248104522235" << dms(5, 43, 29);
    }
    void doubleClickSendsTheComputedDegrees()
    {
        QFETCH(QString, entry);
        QFETCH(bool, full);
        QFETCH(QString, degrees);
        QFETCH(QString, shown);
        QWidget* w = open(kWindow);
        testing_support::clickEntry(taperList(w), entry);
        QLineEdit* box = full ? fullAngle(w) : sideAngle(w);
        setRadians(false);
        QTest::mouseDClick(box, Qt::LeftButton);
        // Expected degrees are written with a comma and switched to the current separator, so the
        // row passes under either locale.
        QCOMPARE(registerX()->text(), degrees.replace(u',', decimalSeparator()));
        QCOMPARE(angleBesideX()->text(), shown);
        setRadians(true);
        QTest::mouseDClick(box, Qt::LeftButton);
        // In radians only consistency is checked: the sent text must equal the radian box for the
        // same angle.
        QCOMPARE(registerX()->text(), (full ? fullAngleRadians(w) : sideAngleRadians(w))->text());
    }
};

} // namespace tapers_window_test

using tapers_window_test::TapersWindowTest;
LARBEN_TEST_MAIN(TapersWindowTest)
#include "test_tapers_window.moc"
