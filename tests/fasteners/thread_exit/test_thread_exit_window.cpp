// The thread exit window as its user meets it: entries picked from the
// opened lists, Backspace in a list's text, and what shows.
#include "tests/support/window_readers.h"

using namespace Qt::StringLiterals;

using namespace window_readers;

namespace {

// Run-out, undercut, groove diameter, width min, width max, radius.
const QStringList kExitCaptions
    = { u"Метка4"_s, u"Метка2"_s, u"Метка9"_s, u"Метка5"_s, u"Метка6"_s, u"Метка7"_s };

} // namespace

class ThreadExitWindowTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { testing_support::closeAllWindows(); }

    void exitOpensOnTheExternalThread()
    {
        QWidget* w = openShown(u"ВыходРезьбы"_s);
        QCOMPARE(list(w, u"Комбо3"_s)->currentText(), u"наружная"_s);
        QCOMPARE(list(w, u"Комбо2"_s)->currentText(), u"0,2"_s);
        QCOMPARE(list(w, u"Комбо5"_s)->count(), 2);
        QVERIFY(!shown(w, u"Комбо1"_s));
        QVERIFY(!shown(w, u"Метка11"_s));
        QCOMPARE(texts(w, kExitCaptions).join(u'|'), u"0,5 max|0,6 max|d - 0,3|0,32 min|0,6 max|R0,1"_s);
        pick(w, u"Комбо2"_s, u"0,35"_s);
        QCOMPARE(text(w, u"Метка2"_s), u"1,05 max"_s);
        pick(w, u"Комбо6"_s, u"длинный"_s);
        QCOMPARE(text(w, u"Метка2"_s), u"1,4 max"_s);
    }

    void exitInsideAndBack()
    {
        QWidget* w = openShown(u"ВыходРезьбы"_s);
        pick(w, u"Комбо3"_s, u"внутренняя"_s);
        QVERIFY(shown(w, u"Комбо1"_s));
        QCOMPARE(list(w, u"Комбо5"_s)->count(), 3);
        pick(w, u"Комбо2"_s, u"1,5"_s);
        pick(w, u"Комбо5"_s, u"длинный"_s);
        pick(w, u"Комбо6"_s, u"короткий"_s);
        pick(w, u"Комбо1"_s, u"узкая"_s);
        QCOMPARE(texts(w, kExitCaptions).join(u'|'), u"6 max|4 min|d + 0,5|3,8 min|5,6 max|R0,8"_s);
        pick(w, u"Комбо2"_s, u"0,45"_s);
        QCOMPARE(text(w, u"Метка6"_s), u"-"_s);
        // Outside: two run-out lengths, the normal one chosen; the narrow
        // groove waits hidden for the inside again.
        pick(w, u"Комбо3"_s, u"наружная"_s);
        QCOMPARE(list(w, u"Комбо5"_s)->count(), 2);
        QCOMPARE(list(w, u"Комбо5"_s)->currentText(), u"нормальный"_s);
        QVERIFY(!shown(w, u"Комбо1"_s));
        QCOMPARE(texts(w, kExitCaptions).join(u'|'), u"1,1 max|0,9 max|d - 0,7|0,7 min|1,35 max|R0,2"_s);
        pick(w, u"Комбо3"_s, u"внутренняя"_s);
        QCOMPARE(list(w, u"Комбо1"_s)->currentText(), u"узкая"_s);
        QCOMPARE(text(w, u"Метка5"_s), u"1,1 min"_s);
    }

    void exitPitchShortenedToNoNumberShowsNothing()
    {
        QWidget* w = openShown(u"ВыходРезьбы"_s);
        backspace(w, u"Комбо2"_s, 1);
        QCOMPARE(list(w, u"Комбо2"_s)->currentText(), u"0,"_s);
        QCOMPARE(texts(w, kExitCaptions).join(u'|'), u"|||||"_s);
        pick(w, u"Комбо6"_s, u"короткий"_s);
        QCOMPARE(texts(w, kExitCaptions).join(u'|'), u"|||||"_s);
        pick(w, u"Комбо2"_s, u"1,25"_s);
        backspace(w, u"Комбо2"_s, 1);
        QCOMPARE(texts(w, kExitCaptions).join(u'|'), u"|||||"_s);
        // "0,25" shortened to "0,2" is the row of 0,2.
        pick(w, u"Комбо2"_s, u"0,25"_s);
        backspace(w, u"Комбо2"_s, 1);
        QCOMPARE(text(w, u"Метка9"_s), u"d - 0,3"_s);
    }
};

LARBEN_TEST_MAIN(ThreadExitWindowTest)
#include "test_thread_exit_window.moc"
