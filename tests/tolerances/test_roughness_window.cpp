/*
 * Drives the roughness window through its combo boxes and checks the Ra text, the class list's
 * visibility and the lay pictures it shows. Each slot opens a fresh window with open(kWindow), and
 * cleanup closes every window afterwards. The cascade and exhaustive slots check the window
 * against computeRoughness and roughnessClassesShown, so the window and the table functions must
 * agree row by row.
 */
#include "tests/support/test_support.h"
#include "tolerances/roughness_readers.h"
#include "tolerances/roughness.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace roughness_window_test {

using namespace roughness_controls;
using testing_support::open;
using testing_support::pickEntry;

// QPixmap has no equality operator; converting to QImage lets QCOMPARE match two labels by their
// pixels.
QImage picture(const QLabel* label) { return label->pixmap().toImage(); }

class RoughnessWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after every slot, so one slot's selections never carry into the next open(kWindow).
    void cleanup() { testing_support::closeAllWindows(); }

    void opensOnFlatFaceMilling()
    {
        QWidget* w = open(kWindow);
        QCOMPARE(w->windowTitle(), u"Шероховатость"_s);
        QCOMPARE(surfaceKind(w)->currentText(), u"Плоские поверхности"_s);
        QCOMPARE(machiningMethod(w)->currentText(), u"Торцевое фрезерование"_s);
        QCOMPARE(finishClass(w)->currentText(), u"черновое"_s);
        QVERIFY(finishClass(w)->isVisibleTo(w));
        QCOMPARE(raRange(w)->text(), u"4,0 - 16,0"_s);
        QCOMPARE(layDirection(w)->currentText(), u"Параллельное"_s);
    }

    // A method with no named classes hides the class list, and a method that has them shows it
    // again; each pick updates the Ra text at once.
    void choicesCascade()
    {
        QWidget* w = open(kWindow);
        pickEntry(machiningMethod(w), u"Вибронакатывание"_s);
        QVERIFY(!finishClass(w)->isVisibleTo(w));
        QCOMPARE(raRange(w)->text(), u"0,16 - 2,5"_s);
        pickEntry(machiningMethod(w), u"Притирка"_s);
        QVERIFY(finishClass(w)->isVisibleTo(w));
        QCOMPARE(finishClass(w)->currentText(), u"обычная"_s);
        QCOMPARE(raRange(w)->text(), u"0,02 - 0,1"_s);
        pickEntry(finishClass(w), u"плосковершинная"_s);
        QCOMPARE(raRange(w)->text(), u"0,02 - 0,4"_s);

        // A new kind resets method and class.
        pickEntry(surfaceKind(w), u"Наружные поверхности вращения"_s);
        QCOMPARE(machiningMethod(w)->currentText(), u"Обтачивание"_s);
        QCOMPARE(finishClass(w)->currentText(), u"черновое"_s);
        // This row has no blanks around the hyphen, and the Ra text is compared exactly as the
        // table holds it.
        QCOMPARE(raRange(w)->text(), u"12-40"_s);

        pickEntry(surfaceKind(w), u"Рабочие поверхности зубьев"_s);
        QCOMPARE(finishClass(w)->count(), 3);
        QCOMPARE(raRange(w)->text(), u"8,0 - 16"_s);
    }

    // Every row of the table is reachable by picking from the lists, and the
    // class list shows exactly for methods with named classes.
    void everyRowReachable()
    {
        QWidget* w = open(kWindow);
        int rows = 0;
        for (int k = 0; k < surfaceKind(w)->count(); ++k) {
            pickEntry(surfaceKind(w), k);
            for (int m = 0; m < machiningMethod(w)->count(); ++m) {
                pickEntry(machiningMethod(w), m);
                const bool shownClasses = finishClass(w)->isVisibleTo(w);
                QCOMPARE(shownClasses, roughnessClassesShown(k, m));
                // With the list hidden, the row is reached with class 0, so the inner loop runs
                // once and computeRoughness is asked for finish 0.
                const int classes = shownClasses ? finishClass(w)->count() : 1;
                for (int c = 0; c < classes; ++c) {
                    if (shownClasses)
                        pickEntry(finishClass(w), c);
                    QCOMPARE(raRange(w)->text(), computeRoughness({ .kind = k, .method = m, .finish = c }).ra);
                    ++rows;
                }
            }
        }
        // The same 95 rows are counted straight from the table in
        // ToleranceTablesTest::roughnessTable, so an unreachable row would lower this count.
        QCOMPARE(rows, 95);
    }

    void layDirections()
    {
        QWidget* w = open(kWindow);
        QComboBox* lay = layDirection(w);
        // Index 1 is the sketch shown at open for the default lay; picking Кругообразное switches
        // both the sketch and the symbol to index 5.
        QCOMPARE(picture(shownLaySketch(w)), picture(laySketch(w, 1)));
        pickEntry(lay, u"Кругообразное"_s);
        QCOMPARE(picture(shownLaySketch(w)), picture(laySketch(w, 5)));
        QCOMPARE(picture(shownLaySymbol(w)), picture(laySymbol(w, 5)));
        // Typed characters are refused; Backspace shortens the text and
        // changes no picture.
        testing_support::typeKeys(lay->lineEdit(), u"ab"_s);
        QCOMPARE(lay->currentText(), u"Кругообразное"_s);
        // end(false) moves the cursor to the end without selecting, so Backspace removes the last
        // character rather than a selection.
        lay->lineEdit()->end(false);
        testing_support::typeKeys(lay->lineEdit(), u"\b"_s);
        QCOMPARE(lay->currentText(), u"Кругообразно"_s);
        QCOMPARE(picture(shownLaySketch(w)), picture(laySketch(w, 5)));
    }
};

} // namespace roughness_window_test

using roughness_window_test::RoughnessWindowTest;
LARBEN_TEST_MAIN(RoughnessWindowTest)
#include "test_roughness_window.moc"
