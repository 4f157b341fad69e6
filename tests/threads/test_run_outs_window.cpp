// The run-out window as its user meets it: entries
// picked from the opened lists, Backspace in a list's text, and what shows.
#include "tests/support/window_readers.h"
#include "tests/threads/run_outs_controls.h"

using namespace Qt::StringLiterals;

namespace run_outs_window_test {

using namespace run_outs_controls;
using namespace window_readers;

// Drives the run-out window as a user would: each slot opens it with openShown(kWindow), changes
// lists with pick or backspace, and compares the shown texts and which controls are visible.
// results(w) joins the five result captions with '|', so one comparison checks all of them and
// their padding at once. Later checks in a slot depend on the picks made before them, so the order
// of steps within a slot matters. cleanup runs after every slot and closes all windows, so no
// window carries its choices into the next slot.
class RunOutsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { testing_support::closeAllWindows(); }

    void runOutsOpenOnTheFinestMetricPitch()
    {
        // The default window is the metric case, where every run-out control is visible except the
        // multi-start note and the width footnote.
        QWidget* w = openShown(kWindow);
        QCOMPARE(threadTypeList(w)->currentText(), u"Метрическая"_s);
        QCOMPARE(sizeCaption(w)->text(), u"Шаг резьбы"_s);
        QCOMPARE(sizeList(w)->currentText(), u"0,2"_s);
        QCOMPARE(sideList(w)->currentText(), u"наружная"_s);
        QCOMPARE(toolAngleList(w)->count(), 3);
        QCOMPARE(toolAngleList(w)->currentText(), u"20°"_s);
        // The control's objectName is the failure message, so a failing check names the control
        // that was hidden.
        for (QWidget* control : QList<QWidget*> { runOutFrame(w), toolAngleCaption(w), toolAngleList(w),
                 undercutList(w), grooveTypeList(w), grooveCaption(w), grooveWidthList(w) })
            QVERIFY2(shown(control), qPrintable(control->objectName()));
        QVERIFY(!shown(multiStartNote(w)));
        QVERIFY(!shown(grooveWidthFootnote(w)));
        // At the finest pitch two of the five segments read " - " rather than a value.
        QCOMPARE(results(w), u"0,5 max|0,4 max| - | - |0,2x45°"_s);
    }

    void metricOptionsChooseTheFields()
    {
        QWidget* w = openShown(kWindow);
        pick(sizeList(w), u"1"_s);
        // Padding inside segments such as "3   max" and "3  " is part of the expected text, so a
        // change in alignment fails this comparison as surely as a wrong number.
        QCOMPARE(results(w), u"3   max|1,8 max|3  |d-1,5|1x45°"_s);
        // A new groove type starts the angle again at 20°.
        pick(toolAngleList(w), u"45°"_s);
        pick(grooveTypeList(w), u"тип 2"_s);
        QCOMPARE(toolAngleList(w)->currentText(), u"20°"_s);
        QCOMPARE(runOutResult(w)->text(), u"1,8 max"_s);
        QVERIFY(!shown(grooveWidthList(w)));
        pick(toolAngleList(w), u"45°"_s);
        pick(undercutList(w), u"уменьшенный"_s);
        QCOMPARE(results(w), u"2   max|0,7 max|3,6 |d-1,5|2x45°"_s);
        // Another side: the angle starts again at 20°, the width list stays
        // hidden while "тип 2" is chosen.
        pick(sideList(w), u"внутренняя"_s);
        QCOMPARE(toolAngleList(w)->currentText(), u"20°"_s);
        // With the internal side the angle list hides together with its caption, yet its text has
        // still been reset to 20°.
        QVERIFY(!shown(toolAngleList(w)));
        QVERIFY(!shown(toolAngleCaption(w)));
        QVERIFY(!shown(grooveWidthList(w)));
        pick(grooveTypeList(w), u"тип 1"_s);
        QVERIFY(shown(grooveWidthList(w)));
        pick(sizeList(w), u"0,5"_s);
        pick(undercutList(w), u"нормальный"_s);
        // "2*" marks a width that has a footnote; the footnote label is visible only while the
        // width carries the star.
        QCOMPARE(grooveWidthResult(w)->text(), u"2*"_s);
        QVERIFY(shown(grooveWidthFootnote(w)));
        QCOMPARE(grooveDiameterResult(w)->text(), u"d+0,3"_s);
        pick(grooveWidthList(w), u"узкая"_s);
        // The narrow width leaves no width or diameter value: both read " -  " and the footnote
        // hides again.
        QCOMPARE(grooveWidthResult(w)->text(), u" -  "_s);
        QCOMPARE(grooveDiameterResult(w)->text(), u" -  "_s);
        QVERIFY(!shown(grooveWidthFootnote(w)));
    }

    void otherTypesShowTheirOwnLists()
    {
        QWidget* w = openShown(kWindow);
        pick(threadTypeList(w), u"Трубная коническая"_s);
        // For conical pipe threads the size caption becomes a designation, and sizes such as "
        // 1/16" carry leading spaces that pick must match exactly.
        QCOMPARE(sizeCaption(w)->text(), u"Обозначение"_s);
        QCOMPARE(sizeList(w)->currentText(), u"   1/16"_s);
        QVERIFY(shown(toolAngleCaption(w)));
        // The caption stays visible with the angle fixed in its own text, while the angle list
        // itself hides.
        QCOMPARE(toolAngleCaption(w)->text(), u"Угол заборной\nчасти инструмента 20° (не более)"_s);
        for (QWidget* control : QList<QWidget*> { toolAngleList(w), undercutCaption(w), undercutList(w),
                 grooveTypeList(w), grooveCaption(w), grooveWidthList(w) })
            QVERIFY2(!shown(control), qPrintable(control->objectName()));
        QCOMPARE(results(w), u"3,5|2  |2|ф6|1x45°"_s);
        pick(threadTypeList(w), u"Трубная цилиндрическая"_s);
        pick(sizeList(w), u"1 1/8"_s);
        QCOMPARE(results(w), u"6 max|4,1 max|6  |ф34|2,5x45°"_s);
        pick(sizeList(w), u"   1/8"_s);
        QCOMPARE(results(w), u"2,5 max|1,6 max|2,5|ф8|1x45°"_s);
        pick(threadTypeList(w), u"Трапецеидальная"_s);
        // The trapezoidal type hides the run-out frame, which is why the first two segments of the
        // result line below are empty.
        QVERIFY(!shown(runOutFrame(w)));
        QVERIFY(shown(multiStartNote(w)));
        QVERIFY(!shown(toolAngleCaption(w)));
        pick(sizeList(w), u"8"_s);
        QCOMPARE(results(w), u"||12 |d - 10,2|4,5x45°"_s);
    }

    void runOutPitchShortenedToNoKeyShowsNothing()
    {
        QWidget* w = openShown(kWindow);
        pick(sizeList(w), u"1,25"_s);
        // Backspace edits the size list's text, so "1,25" becomes "1,2", a text that names no
        // pitch; all five result captions then go empty.
        backspace(sizeList(w));
        QCOMPARE(sizeList(w)->currentText(), u"1,2"_s);
        QCOMPARE(results(w), u"||||"_s);
        // Another side keeps the text on screen and with it the empty
        // captions.
        pick(sideList(w), u"внутренняя"_s);
        QCOMPARE(results(w), u"||||"_s);
        QVERIFY(!shown(grooveWidthFootnote(w)));
        // Shortened to a key: that pitch's record.
        pick(sizeList(w), u"0,25"_s);
        backspace(sizeList(w));
        // Removing the last digit of "0,25" leaves "0,2", which is a listed pitch, so its record
        // shows again.
        QCOMPARE(sizeList(w)->currentText(), u"0,2"_s);
        QCOMPARE(runOutResult(w)->text(), u"0,5 max"_s);
    }
};

} // namespace run_outs_window_test

using run_outs_window_test::RunOutsWindowTest;
LARBEN_TEST_MAIN(RunOutsWindowTest)
#include "test_run_outs_window.moc"
