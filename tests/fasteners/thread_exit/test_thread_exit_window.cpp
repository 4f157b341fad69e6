// The thread exit window as its user meets it: entries picked from the
// opened lists, Backspace in a list's text, and what shows.
#include "tests/support/window_readers.h"

using namespace window_readers;

namespace {

// Run-out, undercut, groove diameter, width min, width max, radius.
const QStringList kExitCaptions
    = { u"Метка4"_qs, u"Метка2"_qs, u"Метка9"_qs, u"Метка5"_qs, u"Метка6"_qs, u"Метка7"_qs };

} // namespace

class ThreadExitWindowTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { testing_support::closeAllWindows(); }

    void exitOpensOnTheExternalThread()
    {
        QWidget* w = openShown(u"ВыходРезьбы"_qs);
        QCOMPARE(list(w, u"Комбо3"_qs)->currentText(), u"наружная"_qs);
        QCOMPARE(list(w, u"Комбо2"_qs)->currentText(), u"0,2"_qs);
        QCOMPARE(list(w, u"Комбо5"_qs)->count(), 2);
        QVERIFY(!shown(w, u"Комбо1"_qs));
        QVERIFY(!shown(w, u"Метка11"_qs));
        QCOMPARE(texts(w, kExitCaptions).join(u'|'), u"0,5 max|0,6 max|d - 0,3|0,32 min|0,6 max|R0,1"_qs);
        pick(w, u"Комбо2"_qs, u"0,35"_qs);
        QCOMPARE(text(w, u"Метка2"_qs), u"1,05 max"_qs);
        pick(w, u"Комбо6"_qs, u"длинный"_qs);
        QCOMPARE(text(w, u"Метка2"_qs), u"1,4 max"_qs);
    }

    void exitInsideAndBack()
    {
        QWidget* w = openShown(u"ВыходРезьбы"_qs);
        pick(w, u"Комбо3"_qs, u"внутренняя"_qs);
        QVERIFY(shown(w, u"Комбо1"_qs));
        QCOMPARE(list(w, u"Комбо5"_qs)->count(), 3);
        pick(w, u"Комбо2"_qs, u"1,5"_qs);
        pick(w, u"Комбо5"_qs, u"длинный"_qs);
        pick(w, u"Комбо6"_qs, u"короткий"_qs);
        pick(w, u"Комбо1"_qs, u"узкая"_qs);
        QCOMPARE(texts(w, kExitCaptions).join(u'|'), u"6 max|4 min|d + 0,5|3,8 min|5,6 max|R0,8"_qs);
        pick(w, u"Комбо2"_qs, u"0,45"_qs);
        QCOMPARE(text(w, u"Метка6"_qs), u"-"_qs);
        // Outside: two run-out lengths, the normal one chosen; the narrow
        // groove waits hidden for the inside again.
        pick(w, u"Комбо3"_qs, u"наружная"_qs);
        QCOMPARE(list(w, u"Комбо5"_qs)->count(), 2);
        QCOMPARE(list(w, u"Комбо5"_qs)->currentText(), u"нормальный"_qs);
        QVERIFY(!shown(w, u"Комбо1"_qs));
        QCOMPARE(texts(w, kExitCaptions).join(u'|'), u"1,1 max|0,9 max|d - 0,7|0,7 min|1,35 max|R0,2"_qs);
        pick(w, u"Комбо3"_qs, u"внутренняя"_qs);
        QCOMPARE(list(w, u"Комбо1"_qs)->currentText(), u"узкая"_qs);
        QCOMPARE(text(w, u"Метка5"_qs), u"1,1 min"_qs);
    }

    void exitPitchShortenedToNoNumberShowsNothing()
    {
        QWidget* w = openShown(u"ВыходРезьбы"_qs);
        backspace(w, u"Комбо2"_qs, 1);
        QCOMPARE(list(w, u"Комбо2"_qs)->currentText(), u"0,"_qs);
        QCOMPARE(texts(w, kExitCaptions).join(u'|'), u"|||||"_qs);
        pick(w, u"Комбо6"_qs, u"короткий"_qs);
        QCOMPARE(texts(w, kExitCaptions).join(u'|'), u"|||||"_qs);
        pick(w, u"Комбо2"_qs, u"1,25"_qs);
        backspace(w, u"Комбо2"_qs, 1);
        QCOMPARE(texts(w, kExitCaptions).join(u'|'), u"|||||"_qs);
        // "0,25" shortened to "0,2" is the row of 0,2.
        pick(w, u"Комбо2"_qs, u"0,25"_qs);
        backspace(w, u"Комбо2"_qs, 1);
        QCOMPARE(text(w, u"Метка9"_qs), u"d - 0,3"_qs);
    }
};

LARBEN_TEST_MAIN(ThreadExitWindowTest)
#include "test_thread_exit_window.moc"
