/*
 * Qt Test cases for the about box. Each test opens the box through the window registry, and most
 * stop its timer so that the test alone calls animationStep. They check the texts and pictures,
 * the frame that steps across the section pictures every eighth tick, the ring picture that turns
 * with each tick, reopening, and the mail link. The mail opener is replaced so that links land in
 * g_opened instead of reaching the desktop.
 */
#include "app/about/about_window.h"
#include "app/about/mail_link.h"
#include "common/ui/topmost_ui.h"
#include "common/ui/window_registry_ui.h"
#include "tests/app/about/about_controls.h"
#include "tests/support/test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace about_box_test {

using namespace about_controls;

// Collects every URL the mail opener receives; cleanup empties it after each test.
QList<QUrl> g_opened;

AboutWindow* openAbout()
{
    auto* box = dynamic_cast<AboutWindow*>(testing_support::open(kWindow));
    // qFatal ends the whole run, not just the current test.
    if (!box)
        qFatal("the about box is not an AboutWindow");
    return box;
}

// The real timer is stopped so that the test alone decides the ticks.
AboutWindow* openAboutStill()
{
    AboutWindow* box = openAbout();
    // Stopped right after opening, before any tick, so the counters start from their initial
    // values.
    animationTimer(box)->stop();
    return box;
}

QList<int> framedSections(QWidget* box)
{
    QList<int> framed;
    for (int i = 0; i < AboutWindow::kPictures; ++i) {
        // A section counts as framed when its picture's frame shape is anything but NoFrame.
        if (sectionPicture(box, i)->frameShape() != QFrame::NoFrame)
            framed << i;
    }
    return framed;
}

void tick(AboutWindow* box, int times)
{
    for (int i = 0; i < times; ++i)
        box->animationStep();
}

QImage exitImage(QWidget* box) { return exitPicture(box)->pixmap().toImage(); }

class AboutBoxTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Nothing may reach the desktop's mail program during the tests.
        setMailOpener([](const QUrl& url) { g_opened << url; });
    }

    void cleanup()
    {
        testing_support::closeAllWindows();
        g_opened.clear();
        // Any message text produced during a test fails it here, after the windows are closed.
        QVERIFY(testing_support::takeMessageTexts().isEmpty());
    }

    void showsNameVersionAndAddress()
    {
        AboutWindow* box = openAbout();
        QCOMPARE(box->windowTitle(), u"О программе"_s);
        QCOMPARE(productName(box)->text(), u"Ларбен"_s);
        QCOMPARE(versionLabel(box)->text(), u"Версия 5.3 от 12.01.2011 г."_s);
        QCOMPARE(mailCaption(box)->text(), u"E-mail:"_s);
        auto* mail = mailAddress(box);
        QCOMPARE(mail->text(), contactAddress());
        QVERIFY(!mail->isReadOnly());
        QCOMPARE(mail->toolTip(), u"Чтобы написать письмо кликните на адрес"_s);
        QCOMPARE(exitPicture(box)->toolTip(), u"Выход"_s);
        for (int i = 0; i < AboutWindow::kPictures; ++i)
            QVERIFY2(!sectionPicture(box, i)->pixmap().isNull(), qPrintable(QString::number(i)));
    }

    void staysOnTopFromItsLoad()
    {
        AboutWindow* box = openAbout();
        QVERIFY(isTopmost(box));
    }

    void timerTurnsTheRingEvery150ms()
    {
        AboutWindow* box = openAbout();
        auto* timer = animationTimer(box);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 150);
        // The live timer gets up to 2000 ms, about 13 ticks at 150 ms, to show a first ring frame.
        QTRY_VERIFY_WITH_TIMEOUT(box->shownRingFrame() >= 0, 2000);
    }

    void nothingFramedBeforeTheFirstTick()
    {
        AboutWindow* box = openAboutStill();
        QVERIFY(framedSections(box).isEmpty());
        // -1 means no ring frame has been shown yet; ringFrameNo and markedSection both start at
        // 0.
        QCOMPARE(box->shownRingFrame(), -1);
        QVERIFY(!exitImage(box).isNull());
        QCOMPARE(box->ringFrameNo(), 0);
        QCOMPARE(box->markedSection(), 0);
    }

    void frameMovesEveryEighthTick_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("framed");
        QTest::addColumn<int>("ringFrame");
        // Rows follow framed = (ticks / 8) mod 8 and ringFrame = (ticks − 1) mod 8. For example,
        // 63 ticks give 63 / 8 = 7 and 62 mod 8 = 6, and 64 ticks wrap round to section 0.
        QTest::newRow("tick 1 micrometer") << 1 << 0 << 0;
        QTest::newRow("tick 7 still micrometer") << 7 << 0 << 6;
        QTest::newRow("tick 8 calculator") << 8 << 1 << 7;
        QTest::newRow("tick 9 calculator, ring from the start") << 9 << 1 << 0;
        QTest::newRow("tick 16 channel") << 16 << 2 << 7;
        QTest::newRow("tick 63 welding mask") << 63 << 7 << 6;
        QTest::newRow("tick 64 micrometer again") << 64 << 0 << 7;
        QTest::newRow("tick 72 calculator again") << 72 << 1 << 7;
    }
    void frameMovesEveryEighthTick()
    {
        QFETCH(int, ticks);
        QFETCH(int, framed);
        QFETCH(int, ringFrame);
        AboutWindow* box = openAboutStill();
        tick(box, ticks);
        // A one-element list also requires that no other section is framed.
        QCOMPARE(framedSections(box), QList<int> { framed });
        QCOMPARE(box->shownRingFrame(), ringFrame);
    }

    void exactlyOneFramedFromTheFirstTickOn()
    {
        AboutWindow* box = openAboutStill();
        int previous = 0;
        // 130 ticks cover two full rounds of 64 ticks and two more.
        for (int n = 1; n <= 130; ++n) {
            tick(box, 1);
            const QList<int> framed = framedSections(box);
            QCOMPARE(framed.size(), 1);
            // The frame only ever moves one picture on, clockwise.
            if (framed.front() != previous) {
                // A change moves only to the next index, wrapping after the last, and only on a
                // multiple of 8 ticks.
                QCOMPARE(framed.front(), (previous + 1) % AboutWindow::kPictures);
                QCOMPARE(n % 8, 0);
            }
            previous = framed.front();
            QVERIFY(box->ringFrameNo() >= 0 && box->ringFrameNo() < AboutWindow::kPictures);
            QVERIFY(box->markedSection() >= 0 && box->markedSection() < AboutWindow::kPictures);
        }
    }

    void ringPictureTurnsWithEachTick()
    {
        AboutWindow* box = openAboutStill();
        QList<QImage> frames;
        for (int n = 0; n < AboutWindow::kPictures; ++n) {
            tick(box, 1);
            const QImage shown = exitImage(box);
            QVERIFY(!shown.isNull());
            QVERIFY2(!frames.contains(shown), qPrintable(u"frame %1 repeats"_s.arg(n)));
            frames << shown;
        }
        // After kPictures distinct images the next tick repeats the first, so the ring's cycle
        // length is kPictures.
        tick(box, 1);
        QCOMPARE(exitImage(box), frames.front());
    }

    void reopeningRestartsTheAnimation()
    {
        QPointer<AboutWindow> box = openAboutStill();
        tick(box, 19);
        // 19 ticks: 19 / 8 = 2, so section 2 is framed.
        QCOMPARE(framedSections(box), QList<int> { 2 });
        QTest::mouseClick(exitPicture(box), Qt::LeftButton);
        // The deferred deletion has to run before the QPointer turns null and the registry stops
        // holding the box.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(box.isNull());
        QVERIFY(!existingWindow(kWindow));

        AboutWindow* again = openAboutStill();
        QCOMPARE(again->ringFrameNo(), 0);
        QCOMPARE(again->markedSection(), 0);
        QCOMPARE(again->shownRingFrame(), -1);
        QVERIFY(framedSections(again).isEmpty());
        tick(again, 1);
        // The first tick of the new box frames section 0, showing that no count carried over.
        QCOMPARE(framedSections(again), QList<int> { 0 });
        QCOMPARE(again->shownRingFrame(), 0);
    }

    void openingAgainWhileOpenKeepsTheAnimation()
    {
        AboutWindow* box = openAboutStill();
        tick(box, 11);
        QCOMPARE(openAbout(), box);
        // 11 ticks leave ringFrameNo at 11 mod 8 = 3 and markedSection at 11 / 8 = 1; the second
        // open returned the same, untouched box.
        QCOMPARE(box->ringFrameNo(), 3);
        QCOMPARE(box->markedSection(), 1);
    }

    void mailLinkIsBuiltFromTheFixedAddress()
    {
        const QUrl link = mailLink();
        QVERIFY(link.isValid());
        QCOMPARE(link.scheme(), u"mailto"_s);
        QCOMPARE(link.path(), contactAddress());
        QVERIFY(contactAddress().endsWith(u"@example.org"_s));
        QCOMPARE(QUrlQuery(link).queryItemValue(u"Subject"_s), u"Ларбен"_s);
        // The whole link text is compared, so both the scheme and the Subject query are fixed.
        QCOMPARE(link.toString(), u"mailto:"_s + contactAddress() + u"?Subject=Ларбен"_s);
    }

    void clickOnTheAddressOpensTheFixedLink_data()
    {
        QTest::addColumn<QString>("typed");
        // A null string leaves the shown address as it is; the empty string u""_s is not null and
        // so empties the box.
        QTest::newRow("address as shown") << QString();
        QTest::newRow("address changed") << u"someone@elsewhere.test"_s;
        QTest::newRow("box emptied") << u""_s;
    }
    void clickOnTheAddressOpensTheFixedLink()
    {
        QFETCH(QString, typed);
        AboutWindow* box = openAboutStill();
        auto* mail = mailAddress(box);
        if (!typed.isNull())
            mail->setText(typed);
        QTest::mouseClick(mail, Qt::LeftButton);
        // Whatever the box holds, exactly one link is opened, and it is mailLink.
        QCOMPARE(g_opened, QList<QUrl> { mailLink() });
        QVERIFY(box->isVisible());
    }

    void selectionInTheAddressStaysWhenTheFocusLeaves()
    {
        AboutWindow* box = openAboutStill();
        auto* mail = mailAddress(box);
        mail->setSelection(0, 6);
        QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(mail, &focusOut);
        // The first six characters stay selected after focus-out, and losing focus opens no link.
        QCOMPARE(mail->selectedText(), contactAddress().left(6));
        QVERIFY(g_opened.isEmpty());
    }

    void failingMailProgramIsNotReported()
    {
        setMailOpener([](const QUrl&) { throw std::runtime_error("no mail program"); });
        AboutWindow* box = openAboutStill();
        box->openMailLink();
        // The recording opener is restored before the checks, because a failed QVERIFY returns and
        // would leave the throwing opener for later tests.
        setMailOpener([](const QUrl& url) { g_opened << url; });
        QVERIFY(testing_support::takeMessageTexts().isEmpty());
        QVERIFY(box->isVisible());
    }
};

} // namespace about_box_test

using about_box_test::AboutBoxTest;
// AboutBoxTest is declared in this .cpp with Q_OBJECT, so its moc output is included just below.
LARBEN_TEST_MAIN(AboutBoxTest)
#include "test_about_box.moc"
