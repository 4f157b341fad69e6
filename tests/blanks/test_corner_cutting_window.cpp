#include "common/ui/window_registry_ui.h"
#include "tests/support/test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

using testing_support::open;
using testing_support::typeKeys;

namespace {

QWidget* window() { return open(u"Faski"_s); }
QLineEdit* side(QWidget* w) { return child<QLineEdit>(w, u"Текст1"_s); }
QString chamfer(QWidget* w) { return child<QLabel>(w, u"Метка1"_s)->text(); }

} // namespace

class CornerCuttingWindowTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { testing_support::closeAllWindows(); }

    void opensEmpty()
    {
        QWidget* w = window();
        QCOMPARE(w->windowTitle(), u"Обрезка углов"_s);
        QCOMPARE(side(w)->text(), QString());
        QCOMPARE(chamfer(w), QString());
        // The chamfer text lies on the sketch.
        QCOMPARE(child<QLabel>(w, u"Метка1"_s)->parentWidget()->objectName(), u"Рисунок1"_s);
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
        if (QWidget* main = existingWindow(u"Форма1"_s))
            main->hide();
        typeKeys(side(w), u"20"_s);
        QTest::mouseClick(child<QPushButton>(w, u"Комманда2"_s), Qt::LeftButton);
        QWidget* main = existingWindow(u"Форма1"_s);
        QVERIFY(main && main->isVisible());
        QCOMPARE(side(w)->text(), u"20"_s);
        QCOMPARE(chamfer(w), u"5,9x45°"_s);
    }
};

LARBEN_TEST_MAIN(CornerCuttingWindowTest)
#include "test_corner_cutting_window.moc"
