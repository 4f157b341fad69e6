// Every fastener window computes once for one action of the user: a click
// on an entry of a list, on a standard's picture or on its option refills
// the lists that follow it and then computes one time.
#include "common/ui/compute_count_ui.h"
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
        QTest::addColumn<QStringList>("before"); // clicks that show the control: "name" or "name=entry"
        QTest::addColumn<int>("computations");
        const auto row = [](const char* window, const char* control, QStringList before = {}, int computations = 1) {
            QString name = QString::fromUtf8(window) + u' ' + QString::fromUtf8(control);
            if (!before.isEmpty())
                name += u" after "_s + before.join(u", "_s);
            QTest::newRow(qPrintable(name)) << QString::fromUtf8(window) << QString::fromUtf8(control) << before
                                            << computations;
        };
        // (rows)
        for (const char* c : { "И1(3)", "Метка1(5)", "Комбо1", "Комбо2", "Комбо3", "Комбо4", "Комбо5" })
            row("Gayki", c);
        for (const char* c : { "И1(3)", "Метка1(7)", "Комбо0", "Комбо1", "Комбо2", "Комбо3" })
            row("Shaiby", c);
        row("Shaiby", "Комбо4", { u"И1(3)"_s });
        for (const char* c : { "И1(18)", "Комбо1", "Комбо4", "Комбо5", "Комбо6" })
            row("Winty", c);
        for (const char* c : { "Комбо2", "Комбо3", "Комбо7" })
            row("Winty", c, { u"Комбо6=18"_s, u"Комбо4=9"_s });
        for (const char* c : { "И1145", "М3", "О11473", "Комбо1", "Комбо2", "Комбо3", "Комбо4" })
            row("ФормаШурупы", c);
        for (const char* c : { "Опция2", "Комбо1", "Комбо2", "DD" })
            row("ФормаШпильки", c);
        // The coarse pitch is chosen as the window opens: a click on it again
        // changes nothing; chosen back from the fine pitch, it computes once.
        row("ФормаШпильки", "Опция1", {}, 0);
        row("ФормаШпильки", "Опция1", { u"Опция2"_s });
        row("ФормаШпильки", "LL", { u"DD=3"_s });
        // The execution empties the size, the length and the results: no
        // computation until a size is chosen.
        row("ФормаШпильки", "Опция4", {}, 0);
        row("ФормаШпильки", "Опция3", { u"Опция4"_s }, 0);
        for (const char* c : { "Изображение3", "Изображение4", "Комбо1", "Комбо2", "Комбо3", "DD" })
            row("raschet_bolt", c);
        for (const char* c : { "Комбо4", "Комбо5" })
            row("raschet_bolt", c, { u"Изображение4"_s });
        for (const char* c : { "Изображение1(3)", "Метка1(5)", "Комбо3", "DD" })
            row("raschet_wint", c);
        row("raschet_wint", "Комбо2", { u"Изображение1(0)"_s });
        for (const char* c : { "Изображение3", "Изображение4", "Комбо1", "Комбо2", "Комбо3", "DD" })
            row("raschet_shp", c);
        for (const char* c : { "Комбо4", "Комбо5" })
            row("raschet_shp", c, { u"Изображение4"_s });
        for (const char* c : { "Изображение1(2)", "Метка1(4)", "Опция1(3)", "Комбо1", "Список1", "Список2", "Комбо2" })
            row("Shtifty", c);
        // The chosen standard's picture refills its diameters and lengths.
        row("Shtifty", "Изображение1(0)");
        for (const char* c : { "Комбо1", "Комбо2", "Комбо3", "Комбо4", "Комбо5" })
            row("Shplinty", c);
        for (const char* c : { "Комбо00", "Список1", "Комбо1", "Комбо2", "Комбо3" })
            row("Kolzo1", c);
        // The rings for holes come in variants.
        row("Kolzo1", "Комбо11", { u"Комбо00=1"_s });
        for (const char* c : { "Комбо1", "Комбо2", "Комбо3", "Комбо4" })
            row("Gwozdi", c);
        for (const char* c : { "И10300_0", "М4", "О10303", "Комбо1", "Комбо2", "Комбо3" })
            row("zaklep", c);
        for (const char* c : { "И12642_0", "М3", "О12643", "Комбо1", "Комбо2", "Комбо3" })
            row("Zaklep_polu", c);
        row("Zaklep_polu", "Комбо4", { u"Комбо1=3"_s });
        for (const char* c : { "И12639_0", "М3", "О12640", "Комбо1", "Комбо2", "Комбо3", "Комбо4", "Комбо5" })
            row("Zaklep_pust", c);
        // The countersunk head's executions follow its diameter.
        for (const char* c : { "Комбо1", "Комбо4" })
            row("Zaklep_pust", c, { u"О12640"_s });
        for (const char* c : { "Комбо2", "Комбо3", "Комбо5", "Комбо6" })
            row("ВыходРезьбы", c);
        // The groove list is the inner thread's.
        row("ВыходРезьбы", "Комбо1", { u"Комбо3=1"_s });
    }

    void oneActionComputesOnce()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QStringList, before);
        QFETCH(int, computations);
        QWidget* w = testing_support::open(window);
        for (const QString& step : before) {
            const QStringList parts = step.split(u'=');
            QWidget* target = w->findChild<QWidget*>(parts[0]);
            QVERIFY2(target, qPrintable(parts[0]));
            if (parts.size() == 1)
                testing_support::performStep(w, u"click:"_s + parts[0]);
            else
                chooseEntry(target, parts[1].toInt());
        }
        QWidget* target = w->findChild<QWidget*>(control);
        QVERIFY2(target, qPrintable(control));
        QVERIFY2(target->isVisibleTo(w) && target->isEnabled(), qPrintable(control + u" is not shown"_s));
        const int start = computationCount(w);
        if (qobject_cast<QListWidget*>(target) || qobject_cast<QComboBox*>(target))
            chooseEntry(target, -1);
        else
            testing_support::performStep(w, u"click:"_s + control);
        QCOMPARE(computationCount(w) - start, computations);
    }

private:
    // Clicks the entry at `index` of a list or of a drop-down list's popup;
    // -1: another entry than the current one (the last, or the first when
    // the last is current).
    static void chooseEntry(QWidget* target, int index)
    {
        if (auto* list = qobject_cast<QListWidget*>(target)) {
            QVERIFY2(list->count() > 1, qPrintable(list->objectName() + u" has one entry"_s));
            const int last = list->count() - 1;
            testing_support::clickEntry(list, index >= 0 ? index : list->currentRow() == last ? 0 : last);
        } else if (auto* box = qobject_cast<QComboBox*>(target)) {
            QVERIFY2(box->count() > 1, qPrintable(box->objectName() + u" has one entry"_s));
            const int last = box->count() - 1;
            testing_support::pickEntry(box, index >= 0 ? index : box->currentIndex() == last ? 0 : last);
        } else {
            QFAIL(qPrintable(target->objectName() + u" is no list"_s));
        }
    }
};

LARBEN_TEST_MAIN(ComputeOnceTest)
#include "test_compute_once.moc"
