/*
 * Drives the corner cutting window through its controls. The window must open empty with the
 * chamfer text lying on the sketch, update the chamfer after every key typed into the square side,
 * and bring up the main window from its keypad button without touching the side or the result.
 * cleanup closes every window after each slot, so each slot opens a fresh window.
 */
#include "common/ui/window_registry_ui.h"
#include "blanks/corner_cutting_readers.h"
#include "tests/support/window_readers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace corner_cutting_window_test {

using namespace corner_cutting_controls;
using testing_support::open;
using testing_support::typeKeys;
using window_readers::kMainWindow;

class CornerCuttingWindowTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { testing_support::closeAllWindows(); }

    void opensEmpty()
    {
        QWidget* w = open(kWindow);
        QCOMPARE(w->windowTitle(), u"Обрезка углов"_s);
        QCOMPARE(squareSide(w)->text(), QString());
        QCOMPARE(chamferResult(w)->text(), QString());
        // The chamfer text lies on the sketch.
        QCOMPARE(chamferResult(w)->parentWidget(), sketch(w));
    }

    // Every key shows the chamfer of the text as it stands.
    void chamferFollowsTheKeys_data()
    {
        QTest::addColumn<QString>("keys");
        // Each key is typed on its own and the result is read before the next one.
        QTest::addColumn<QStringList>("shown"); // after each key
        QTest::newRow("2 then 0") << "20" << QStringList { "0,6x45°", "5,9x45°" };
        // 3 gives 0,9. From 34 on the chamfer shows 10, and the lone comma of "34," leaves it
        // unchanged.
        QTest::newRow("34 and 34,2") << "34,2" << QStringList { "0,9x45°", "10x45°", "10x45°", "10x45°" };
        QTest::newRow("letter empties") << "40a" << QStringList { "1,2x45°", "12x45°", "" };
        QTest::newRow("backspace to empty") << "1\b" << QStringList { "0,3x45°", "" };
        // Neither a minus alone nor -1 shows anything.
        QTest::newRow("minus then digits") << "-1" << QStringList { "", "" };
    }
    void chamferFollowsTheKeys()
    {
        QFETCH(QString, keys);
        QFETCH(QStringList, shown);
        QWidget* w = open(kWindow);
        for (int i = 0; i < keys.size(); ++i) {
            typeKeys(squareSide(w), keys.mid(i, 1));
            QCOMPARE(chamferResult(w)->text(), shown[i]);
        }
        // Texts that cannot be read only empty the result; no message is raised.
        QVERIFY(testing_support::takeMessages().isEmpty());
    }

    void keypadBringsUpTheMainWindow()
    {
        QWidget* w = open(kWindow);
        // Hidden first, so the visibility check proves that the keypad click showed it.
        if (QWidget* main = existingWindow(kMainWindow))
            main->hide();
        typeKeys(squareSide(w), u"20"_s);
        QTest::mouseClick(keypadButton(w), Qt::LeftButton);
        QWidget* main = existingWindow(kMainWindow);
        QVERIFY(main && main->isVisible());
        QCOMPARE(squareSide(w)->text(), u"20"_s);
        QCOMPARE(chamferResult(w)->text(), u"5,9x45°"_s);
    }
};

} // namespace corner_cutting_window_test

using corner_cutting_window_test::CornerCuttingWindowTest;
LARBEN_TEST_MAIN(CornerCuttingWindowTest)
#include "test_corner_cutting_window.moc"
