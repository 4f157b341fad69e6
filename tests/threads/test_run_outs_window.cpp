// The run-out window as its user meets it: entries
// picked from the opened lists, Backspace in a list's text, and what shows.
#include "tests/support/window_readers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

using namespace window_readers;

namespace {

// Undercut, run-out, groove width, groove diameter, chamfer.
const QStringList kRunOutCaptions = { u"Метка5"_s, u"Метка6"_s, u"Метка7"_s, u"Метка8"_s, u"Метка9"_s };

} // namespace

class RunOutsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { testing_support::closeAllWindows(); }

    void runOutsOpenOnTheFinestMetricPitch()
    {
        QWidget* w = openShown(u"Сбеги"_s);
        QCOMPARE(list(w, u"Комбо1"_s)->currentText(), u"Метрическая"_s);
        QCOMPARE(text(w, u"Метка1"_s), u"Шаг резьбы"_s);
        QCOMPARE(list(w, u"Комбо2"_s)->currentText(), u"0,2"_s);
        QCOMPARE(list(w, u"Комбо3"_s)->currentText(), u"наружная"_s);
        QCOMPARE(list(w, u"Комбо4"_s)->count(), 3);
        QCOMPARE(list(w, u"Комбо4"_s)->currentText(), u"20°"_s);
        for (const QString& name : { u"Рамка1"_s, u"Метка2"_s, u"Комбо4"_s, u"Комбо5"_s, u"Комбо6"_s,
                 u"Метка4"_s, u"Комбо7"_s })
            QVERIFY2(shown(w, name), qPrintable(name));
        QVERIFY(!shown(w, u"Метка12"_s));
        QVERIFY(!shown(w, u"Метка11"_s));
        QCOMPARE(texts(w, kRunOutCaptions).join(u'|'), u"0,5 max|0,4 max| - | - |0,2x45°"_s);
    }

    void metricOptionsChooseTheFields()
    {
        QWidget* w = openShown(u"Сбеги"_s);
        pick(w, u"Комбо2"_s, u"1"_s);
        QCOMPARE(texts(w, kRunOutCaptions).join(u'|'), u"3   max|1,8 max|3  |d-1,5|1x45°"_s);
        // A new groove type starts the angle again at 20°.
        pick(w, u"Комбо4"_s, u"45°"_s);
        pick(w, u"Комбо6"_s, u"тип 2"_s);
        QCOMPARE(list(w, u"Комбо4"_s)->currentText(), u"20°"_s);
        QCOMPARE(text(w, u"Метка6"_s), u"1,8 max"_s);
        QVERIFY(!shown(w, u"Комбо7"_s));
        pick(w, u"Комбо4"_s, u"45°"_s);
        pick(w, u"Комбо5"_s, u"уменьшенный"_s);
        QCOMPARE(texts(w, kRunOutCaptions).join(u'|'), u"2   max|0,7 max|3,6 |d-1,5|2x45°"_s);
        // Another side: the angle starts again at 20°, the width list stays
        // hidden while "тип 2" is chosen.
        pick(w, u"Комбо3"_s, u"внутренняя"_s);
        QCOMPARE(list(w, u"Комбо4"_s)->currentText(), u"20°"_s);
        QVERIFY(!shown(w, u"Комбо4"_s));
        QVERIFY(!shown(w, u"Метка2"_s));
        QVERIFY(!shown(w, u"Комбо7"_s));
        pick(w, u"Комбо6"_s, u"тип 1"_s);
        QVERIFY(shown(w, u"Комбо7"_s));
        pick(w, u"Комбо2"_s, u"0,5"_s);
        pick(w, u"Комбо5"_s, u"нормальный"_s);
        QCOMPARE(text(w, u"Метка7"_s), u"2*"_s);
        QVERIFY(shown(w, u"Метка11"_s));
        QCOMPARE(text(w, u"Метка8"_s), u"d+0,3"_s);
        pick(w, u"Комбо7"_s, u"узкая"_s);
        QCOMPARE(text(w, u"Метка7"_s), u" -  "_s);
        QCOMPARE(text(w, u"Метка8"_s), u" -  "_s);
        QVERIFY(!shown(w, u"Метка11"_s));
    }

    void otherTypesShowTheirOwnLists()
    {
        QWidget* w = openShown(u"Сбеги"_s);
        pick(w, u"Комбо1"_s, u"Трубная коническая"_s);
        QCOMPARE(text(w, u"Метка1"_s), u"Обозначение"_s);
        QCOMPARE(list(w, u"Комбо2"_s)->currentText(), u"   1/16"_s);
        QVERIFY(shown(w, u"Метка2"_s));
        QCOMPARE(text(w, u"Метка2"_s), u"Угол заборной\nчасти инструмента 20° (не более)"_s);
        for (const QString& name : { u"Комбо4"_s, u"Метка3"_s, u"Комбо5"_s, u"Комбо6"_s, u"Метка4"_s,
                 u"Комбо7"_s })
            QVERIFY2(!shown(w, name), qPrintable(name));
        QCOMPARE(texts(w, kRunOutCaptions).join(u'|'), u"3,5|2  |2|ф6|1x45°"_s);
        pick(w, u"Комбо1"_s, u"Трубная цилиндрическая"_s);
        pick(w, u"Комбо2"_s, u"1 1/8"_s);
        QCOMPARE(texts(w, kRunOutCaptions).join(u'|'), u"6 max|4,1 max|6  |ф34|2,5x45°"_s);
        pick(w, u"Комбо2"_s, u"   1/8"_s);
        QCOMPARE(texts(w, kRunOutCaptions).join(u'|'), u"2,5 max|1,6 max|2,5|ф8|1x45°"_s);
        pick(w, u"Комбо1"_s, u"Трапецеидальная"_s);
        QVERIFY(!shown(w, u"Рамка1"_s));
        QVERIFY(shown(w, u"Метка12"_s));
        QVERIFY(!shown(w, u"Метка2"_s));
        pick(w, u"Комбо2"_s, u"8"_s);
        QCOMPARE(texts(w, kRunOutCaptions).join(u'|'), u"||12 |d - 10,2|4,5x45°"_s);
    }

    void runOutPitchShortenedToNoKeyShowsNothing()
    {
        QWidget* w = openShown(u"Сбеги"_s);
        pick(w, u"Комбо2"_s, u"1,25"_s);
        backspace(w, u"Комбо2"_s, 1);
        QCOMPARE(list(w, u"Комбо2"_s)->currentText(), u"1,2"_s);
        QCOMPARE(texts(w, kRunOutCaptions).join(u'|'), u"||||"_s);
        // Another side keeps the text on screen and with it the empty
        // captions.
        pick(w, u"Комбо3"_s, u"внутренняя"_s);
        QCOMPARE(texts(w, kRunOutCaptions).join(u'|'), u"||||"_s);
        QVERIFY(!shown(w, u"Метка11"_s));
        // Shortened to a key: that pitch's record.
        pick(w, u"Комбо2"_s, u"0,25"_s);
        backspace(w, u"Комбо2"_s, 1);
        QCOMPARE(list(w, u"Комбо2"_s)->currentText(), u"0,2"_s);
        QCOMPARE(text(w, u"Метка6"_s), u"0,5 max"_s);
    }
};

LARBEN_TEST_MAIN(RunOutsWindowTest)
#include "test_run_outs_window.moc"
