#include "common/ui/window_registry_ui.h"
#include "tests/support/test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using testing_support::open;
using testing_support::typeKeys;

namespace {

QWidget* window() { return open(QStringLiteral("Faski")); }
QLineEdit* side(QWidget* w) { return child<QLineEdit>(w, QStringLiteral("Текст1")); }
QString chamfer(QWidget* w) { return child<QLabel>(w, QStringLiteral("Метка1"))->text(); }

} // namespace

class CornerCuttingWindowTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { testing_support::closeAllWindows(); }

    void opensEmpty()
    {
        QWidget* w = window();
        QCOMPARE(w->windowTitle(), QStringLiteral("Обрезка углов"));
        QCOMPARE(side(w)->text(), QString());
        QCOMPARE(chamfer(w), QString());
        // The chamfer text lies on the sketch.
        QCOMPARE(child<QLabel>(w, QStringLiteral("Метка1"))->parentWidget()->objectName(), QStringLiteral("Рисунок1"));
    }

    // Every key shows the chamfer of the text as it stands.
    void chamferFollowsTheKeys_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("shown"); // after each key
        QTest::newRow("2 then 0") << "20" << QStringList { "0,6x45°", "5,9x45°" };
        QTest::newRow("34 and 34,2") << "34,2" << QStringList { "0,9x45°", "10x45°", "10x45°", "10x45°" };
        QTest::newRow("letter empties") << "40a" << QStringList { "1,2x45°", "12x45°", "" };
        QTest::newRow("backspace to empty") << "1\b" << QStringList { "0,3x45°", "" };
        QTest::newRow("minus then digits") << "-1" << QStringList { "", "" };
    }
    void chamferFollowsTheKeys()
    {
        QFETCH(QString, keys);
        QFETCH(QStringList, shown);
        QWidget* w = window();
        for (int i = 0; i < keys.size(); ++i) {
            typeKeys(side(w), keys.mid(i, 1));
            QCOMPARE(chamfer(w), shown[i]);
        }
        QVERIFY(testing_support::takeMessages().isEmpty());
    }

    void keypadBringsUpTheMainWindow()
    {
        QWidget* w = window();
        if (QWidget* main = existingWindow(QStringLiteral("Форма1")))
            main->hide();
        typeKeys(side(w), QStringLiteral("20"));
        QTest::mouseClick(child<QPushButton>(w, QStringLiteral("Комманда2")), Qt::LeftButton);
        QWidget* main = existingWindow(QStringLiteral("Форма1"));
        QVERIFY(main && main->isVisible());
        QCOMPARE(side(w)->text(), QStringLiteral("20"));
        QCOMPARE(chamfer(w), QStringLiteral("5,9x45°"));
    }
};

LARBEN_TEST_MAIN(CornerCuttingWindowTest)
#include "test_corner_cutting_window.moc"
