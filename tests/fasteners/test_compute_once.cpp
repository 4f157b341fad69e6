// Every fastener window computes once for one action of the user: a click
// on an entry of a list, on a standard's picture or on its option refills
// the lists that follow it and then computes one time.
#include "common/ui/computation_count_ui.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

using namespace Qt::StringLiterals;

class ComputeOnceTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { testing_support::closeAllWindows(); }

    void oneActionComputesOnce_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        const auto row = [](const char* window, const char* control) {
            QTest::newRow(qPrintable(QString::fromUtf8(window) + u' ' + QString::fromUtf8(control)))
                << QString::fromUtf8(window) << QString::fromUtf8(control);
        };
        // (rows)
        for (const char* c : { "И1(3)", "Метка1(5)", "Комбо1", "Комбо2", "Комбо3", "Комбо4", "Комбо5" })
            row("Gayki", c);
        for (const char* c : { "И1(3)", "Метка1(7)", "Комбо0", "Комбо1", "Комбо2", "Комбо3", "Комбо4" })
            row("Shaiby", c);
        for (const char* c : { "Комбо1", "Комбо2", "Комбо3", "Комбо4", "Комбо5", "Комбо6", "Комбо7" })
            row("Winty", c);
        for (const char* c : { "И1145", "М3", "О11473", "Комбо1", "Комбо2", "Комбо3", "Комбо4" })
            row("ФормаШурупы", c);
        for (const char* c : { "Опция1", "Опция2", "Опция3", "Опция4", "Комбо1", "Комбо2", "DD", "LL" })
            row("ФормаШпильки", c);
        for (const char* c : { "Изображение3", "Изображение4", "Комбо1", "Комбо2", "Комбо3", "Комбо4", "Комбо5", "DD" })
            row("raschet_bolt", c);
        for (const char* c : { "Изображение1(3)", "Метка1(5)", "Комбо1", "Комбо2", "Комбо3", "Комбо4", "Комбо5", "DD" })
            row("raschet_wint", c);
        for (const char* c : { "Изображение3", "Изображение4", "Комбо1", "Комбо2", "Комбо3", "Комбо4", "Комбо5", "DD" })
            row("raschet_shp", c);
        for (const char* c : { "Изображение1(2)", "Метка1(4)", "Опция1(3)", "Комбо1", "Список1", "Список2", "Комбо2" })
            row("Shtifty", c);
        for (const char* c : { "Комбо1", "Комбо2", "Комбо3", "Комбо4", "Комбо5" })
            row("Shplinty", c);
        for (const char* c : { "Комбо00", "Список1", "Комбо1", "Комбо11", "Комбо2", "Комбо3" })
            row("Kolzo1", c);
        for (const char* c : { "Комбо1", "Комбо2", "Комбо3", "Комбо4" })
            row("Gwozdi", c);
        for (const char* c : { "И10300(0)", "М4", "О10303", "Комбо1", "Комбо2", "Комбо3" })
            row("zaklep", c);
        for (const char* c : { "И12642(0)", "М3", "О12643", "Комбо1", "Комбо2", "Комбо3", "Комбо4" })
            row("Zaklep_polu", c);
        for (const char* c : { "И12639(0)", "М3", "О12640", "Комбо1", "Комбо2", "Комбо3", "Комбо4", "Комбо5" })
            row("Zaklep_pust", c);
        for (const char* c : { "Комбо1", "Комбо2", "Комбо3", "Комбо5", "Комбо6" })
            row("ВыходРезьбы", c);
    }

    void oneActionComputesOnce()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QWidget* w = testing_support::open(window);
        QObject* target = w->findChild<QObject*>(control);
        QVERIFY2(target, qPrintable(control));
        auto* widget = qobject_cast<QWidget*>(target);
        if (!widget->isVisibleTo(w) || !widget->isEnabled())
            QSKIP("hidden or disabled");
        const int before = computationCount(w);
        if (auto* list = qobject_cast<QListWidget*>(target)) {
            if (list->count() < 2)
                QSKIP("one entry");
            testing_support::clickEntry(list, list->currentRow() == list->count() - 1 ? 0 : list->count() - 1);
        } else if (auto* box = qobject_cast<QComboBox*>(target)) {
            if (box->count() < 2)
                QSKIP("one entry");
            testing_support::pickEntry(box, box->currentIndex() == box->count() - 1 ? 0 : box->count() - 1);
        } else {
            QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(qMin(8, widget->width() / 2), widget->height() / 2));
        }
        QCOMPARE(computationCount(w) - before, 1);
    }
};

LARBEN_TEST_MAIN(ComputeOnceTest)
#include "test_compute_once.moc"
