// The run-out window as its user meets it: entries
// picked from the opened lists, Backspace in a list's text, and what shows.
#include "tests/support/window_readers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace window_readers;

namespace {

// Undercut, run-out, groove width, groove diameter, chamfer.
const QStringList kRunOutCaptions = { u"Метка5"_qs, u"Метка6"_qs, u"Метка7"_qs, u"Метка8"_qs, u"Метка9"_qs };


} // namespace

class RunOutsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { testing_support::closeAllWindows(); }

    void runOutsOpenOnTheFinestMetricPitch()
    {
        QWidget* w = openShown(u"Сбеги"_qs);
        QCOMPARE(list(w, u"Комбо1"_qs)->currentText(), u"Метрическая"_qs);
        QCOMPARE(text(w, u"Метка1"_qs), u"Шаг резьбы"_qs);
        QCOMPARE(list(w, u"Комбо2"_qs)->currentText(), u"0,2"_qs);
        QCOMPARE(list(w, u"Комбо3"_qs)->currentText(), u"наружная"_qs);
        QCOMPARE(list(w, u"Комбо4"_qs)->count(), 3);
        QCOMPARE(list(w, u"Комбо4"_qs)->currentText(), u"20°"_qs);
        for (const QString& name : { u"Рамка1"_qs, u"Метка2"_qs, u"Комбо4"_qs, u"Комбо5"_qs, u"Комбо6"_qs,
                 u"Метка4"_qs, u"Комбо7"_qs })
            QVERIFY2(shown(w, name), qPrintable(name));
        QVERIFY(!shown(w, u"Метка12"_qs));
        QVERIFY(!shown(w, u"Метка11"_qs));
        QCOMPARE(texts(w, kRunOutCaptions).join(u'|'), u"0,5 max|0,4 max| - | - |0,2x45°"_qs);
    }

    void metricOptionsChooseTheFields()
    {
        QWidget* w = openShown(u"Сбеги"_qs);
        pick(w, u"Комбо2"_qs, u"1"_qs);
        QCOMPARE(texts(w, kRunOutCaptions).join(u'|'), u"3   max|1,8 max|3  |d-1,5|1x45°"_qs);
        // A new groove type starts the angle again at 20°.
        pick(w, u"Комбо4"_qs, u"45°"_qs);
        pick(w, u"Комбо6"_qs, u"тип 2"_qs);
        QCOMPARE(list(w, u"Комбо4"_qs)->currentText(), u"20°"_qs);
        QCOMPARE(text(w, u"Метка6"_qs), u"1,8 max"_qs);
        QVERIFY(!shown(w, u"Комбо7"_qs));
        pick(w, u"Комбо4"_qs, u"45°"_qs);
        pick(w, u"Комбо5"_qs, u"уменьшенный"_qs);
        QCOMPARE(texts(w, kRunOutCaptions).join(u'|'), u"2   max|0,7 max|3,6 |d-1,5|2x45°"_qs);
        // Another side: the angle starts again at 20°, the width list stays
        // hidden while "тип 2" is chosen.
        pick(w, u"Комбо3"_qs, u"внутренняя"_qs);
        QCOMPARE(list(w, u"Комбо4"_qs)->currentText(), u"20°"_qs);
        QVERIFY(!shown(w, u"Комбо4"_qs));
        QVERIFY(!shown(w, u"Метка2"_qs));
        QVERIFY(!shown(w, u"Комбо7"_qs));
        pick(w, u"Комбо6"_qs, u"тип 1"_qs);
        QVERIFY(shown(w, u"Комбо7"_qs));
        pick(w, u"Комбо2"_qs, u"0,5"_qs);
        pick(w, u"Комбо5"_qs, u"нормальный"_qs);
        QCOMPARE(text(w, u"Метка7"_qs), u"2*"_qs);
        QVERIFY(shown(w, u"Метка11"_qs));
        QCOMPARE(text(w, u"Метка8"_qs), u"d+0,3"_qs);
        pick(w, u"Комбо7"_qs, u"узкая"_qs);
        QCOMPARE(text(w, u"Метка7"_qs), u" -  "_qs);
        QCOMPARE(text(w, u"Метка8"_qs), u" -  "_qs);
        QVERIFY(!shown(w, u"Метка11"_qs));
    }

    void otherTypesShowTheirOwnLists()
    {
        QWidget* w = openShown(u"Сбеги"_qs);
        pick(w, u"Комбо1"_qs, u"Трубная коническая"_qs);
        QCOMPARE(text(w, u"Метка1"_qs), u"Обозначение"_qs);
        QCOMPARE(list(w, u"Комбо2"_qs)->currentText(), u"   1/16"_qs);
        QVERIFY(shown(w, u"Метка2"_qs));
        QCOMPARE(text(w, u"Метка2"_qs), u"Угол заборной\nчасти инструмента 20° (не более)"_qs);
        for (const QString& name : { u"Комбо4"_qs, u"Метка3"_qs, u"Комбо5"_qs, u"Комбо6"_qs, u"Метка4"_qs,
                 u"Комбо7"_qs })
            QVERIFY2(!shown(w, name), qPrintable(name));
        QCOMPARE(texts(w, kRunOutCaptions).join(u'|'), u"3,5|2  |2|ф6|1x45°"_qs);
        pick(w, u"Комбо1"_qs, u"Трубная цилиндрическая"_qs);
        pick(w, u"Комбо2"_qs, u"1 1/8"_qs);
        QCOMPARE(texts(w, kRunOutCaptions).join(u'|'), u"6 max|4,1 max|6  |ф34|2,5x45°"_qs);
        pick(w, u"Комбо2"_qs, u"   1/8"_qs);
        QCOMPARE(texts(w, kRunOutCaptions).join(u'|'), u"2,5 max|1,6 max|2,5|ф8|1x45°"_qs);
        pick(w, u"Комбо1"_qs, u"Трапецеидальная"_qs);
        QVERIFY(!shown(w, u"Рамка1"_qs));
        QVERIFY(shown(w, u"Метка12"_qs));
        QVERIFY(!shown(w, u"Метка2"_qs));
        pick(w, u"Комбо2"_qs, u"8"_qs);
        QCOMPARE(texts(w, kRunOutCaptions).join(u'|'), u"||12 |d - 10,2|4,5x45°"_qs);
    }

    void runOutPitchShortenedToNoKeyShowsNothing()
    {
        QWidget* w = openShown(u"Сбеги"_qs);
        pick(w, u"Комбо2"_qs, u"1,25"_qs);
        backspace(w, u"Комбо2"_qs, 1);
        QCOMPARE(list(w, u"Комбо2"_qs)->currentText(), u"1,2"_qs);
        QCOMPARE(texts(w, kRunOutCaptions).join(u'|'), u"||||"_qs);
        // Another side keeps the text on screen and with it the empty
        // captions.
        pick(w, u"Комбо3"_qs, u"внутренняя"_qs);
        QCOMPARE(texts(w, kRunOutCaptions).join(u'|'), u"||||"_qs);
        QVERIFY(!shown(w, u"Метка11"_qs));
        // Shortened to a key: that pitch's record.
        pick(w, u"Комбо2"_qs, u"0,25"_qs);
        backspace(w, u"Комбо2"_qs, 1);
        QCOMPARE(list(w, u"Комбо2"_qs)->currentText(), u"0,2"_qs);
        QCOMPARE(text(w, u"Метка6"_qs), u"0,5 max"_qs);
    }
};

LARBEN_TEST_MAIN(RunOutsWindowTest)
#include "test_run_outs_window.moc"
