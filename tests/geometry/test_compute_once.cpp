// Every geometry window computes once for one action of the user: a click on
// a picture, an option or an entry of a list, a key typed into an input that
// computes at once, or "Считать". Each window counts its computations in its
// "computations" property.
#include "common/ui/compute_count_ui.h"
#include "common/ui/window_registry_ui.h"
#include "tests/support/test_support.h"

using namespace Qt::StringLiterals;

namespace {

// The window a row works in: the prism window opens from the plane figures
// window on a square of side 10 computed there.
QWidget* windowOfRow(const QString& name)
{
    if (name != u"prizma")
        return testing_support::open(name);
    QWidget* figures = testing_support::open(u"Figury"_s);
    for (const QString& step : { u"click:И_0(0)"_s, u"type:Текст2(0):10"_s, u"click:Комманда1"_s, u"click:Комманда3"_s })
        testing_support::performStep(figures, step);
    return existingWindow(u"prizma"_s);
}

} // namespace

class GeometryComputeOnceTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        testing_support::closeAllWindows();
        testing_support::takeMessageTexts();
    }

    void oneActionComputesOnce_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("computations");

        // Plane figures: the regular polygon (thumbnail 1) of side 10
        // computed, then its lists, its variants and "Считать".
        const QStringList polygon { u"click:И_0(1)"_s, u"type:Текст2(0):10"_s, u"click:Комманда1"_s };
        QTest::newRow("figures: Считать") << u"Figury"_s << polygon.mid(0, 2) << u"click:Комманда1"_s << 1;
        QTest::newRow("figures: count N") << u"Figury"_s << polygon << u"pick:Комбо2:1"_s << 1;
        QTest::newRow("figures: span k") << u"Figury"_s << polygon << u"pick:Комбо5:1"_s << 1;
        QTest::newRow("figures: decimals") << u"Figury"_s << polygon << u"pick:Комбо1:5"_s << 1;
        QTest::newRow("figures: angle unit") << u"Figury"_s << polygon << u"pick:Комбо3:1"_s << 1;
        // A count or span shortened to no entry empties the results.
        QTest::newRow("figures: count typed") << u"Figury"_s << polygon << u"key:Комбо2:\b"_s << 0;
        QTest::newRow("figures: span typed") << u"Figury"_s << polygon << u"key:Комбо5:\b"_s << 0;
        // A variant lays out its inputs and computes from what they hold.
        QTest::newRow("figures: variant option") << u"Figury"_s << polygon << u"click:Опция1(1)"_s << 1;
        // A key typed into an input empties the results until "Считать".
        QTest::newRow("figures: key") << u"Figury"_s << polygon << u"key:Текст2(0):0"_s << 0;
        // A thumbnail empties the inputs and the results of the figure before.
        QTest::newRow("figures: thumbnail") << u"Figury"_s << polygon << u"click:И_0(0)"_s << 0;

        // Solids: the N-gonal pyramid of base side 2 and height 3.
        const QStringList pyramid { u"menu:piram_0/pir_b_0/pir_b_8"_s, u"type:Текст1(0):2"_s,
            u"type:Текст1(1):3"_s, u"click:Комманда1"_s };
        QTest::newRow("solids: Считать") << u"Tela"_s << pyramid.mid(0, 3) << u"click:Комманда1"_s << 1;
        QTest::newRow("solids: choice N") << u"Tela"_s << pyramid << u"pick:Комбо1:1"_s << 1;
        // A choice shortened to no entry computes from the text as it stands.
        QTest::newRow("solids: choice typed") << u"Tela"_s << pyramid << u"key:Комбо1:\b"_s << 1;
        QTest::newRow("solids: decimals") << u"Tela"_s << pyramid << u"pick:Комбо2:5"_s << 1;
        QTest::newRow("solids: angle unit") << u"Tela"_s << pyramid << u"pick:Комбо3:1"_s << 1;
        QTest::newRow("solids: material") << u"Tela"_s << pyramid << u"pick:Комбо5:1"_s << 1;
        QTest::newRow("solids: material typed") << u"Tela"_s << pyramid << u"key:Комбо5:\b"_s << 1;
        QTest::newRow("solids: solid from the menu")
            << u"Tela"_s << pyramid << u"menu:piram_0/pir_b_0/pir_b_8"_s << 1;
        QTest::newRow("solids: key") << u"Tela"_s << pyramid << u"key:Текст1(0):0"_s << 0;
        // The N-gonal prism: its number of sides refills its number of faces.
        const QStringList nGonalPrism { u"menu:Priz_0/pr_0/pr_n"_s, u"type:Текст1(0):10"_s, u"type:Текст1(1):20"_s,
            u"click:Комманда1"_s };
        QTest::newRow("solids: sides refill faces") << u"Tela"_s << nGonalPrism << u"pick:Комбо1:4"_s << 1;
        QTest::newRow("solids: faces") << u"Tela"_s << nGonalPrism << u"pick:Комбо4:1"_s << 1;
        // A variant asks for other inputs: it empties the results.
        QTest::newRow("solids: variant") << u"Tela"_s << pyramid << u"entry:Список1:1"_s << 0;

        // Mass of a part: the dimensions computed as they are typed.
        const QStringList bar { u"type:Ширина:20"_s, u"type:Длина:100"_s };
        QTest::newRow("part mass: picture") << u"Форма3"_s << bar << u"click:И1(2)"_s << 1;
        QTest::newRow("part mass: key") << u"Форма3"_s << bar << u"key:Длина:0"_s << 1;
        QTest::newRow("part mass: material") << u"Форма3"_s << bar << u"pick:Комбо1:0"_s << 1;
        QTest::newRow("part mass: material typed") << u"Форма3"_s << bar << u"key:Комбо1:\b"_s << 1;
        QTest::newRow("part mass: decimals") << u"Форма3"_s << bar << u"pick:Комбо3:5"_s << 1;

        // Circumscribed diameter: a section, its sides typed.
        const QStringList section { u"type:Размер3:20"_s };
        QTest::newRow("diameter: picture") << u"Diametr"_s << section << u"click:И1(1)"_s << 1;
        QTest::newRow("diameter: key") << u"Diametr"_s << section << u"key:Размер3:5"_s << 1;
        QTest::newRow("diameter: decimals") << u"Diametr"_s << section << u"pick:Комбо3:4"_s << 1;

        // Cut cylinder: diameter 40, length 100, angle 30.
        const QStringList cylinder { u"type:Диаметр:40"_s, u"type:Длина:100"_s, u"type:Угол:30"_s,
            u"click:Комманда1"_s };
        QTest::newRow("cut cylinder: Считать") << u"Форма65"_s << cylinder.mid(0, 3) << u"click:Комманда1"_s << 1;
        QTest::newRow("cut cylinder: material") << u"Форма65"_s << cylinder << u"pick:Комбо1:0"_s << 1;
        QTest::newRow("cut cylinder: unit") << u"Форма65"_s << cylinder << u"pick:Комбо2:1"_s << 1;
        QTest::newRow("cut cylinder: decimals") << u"Форма65"_s << cylinder << u"pick:Комбо3:5"_s << 1;
        QTest::newRow("cut cylinder: key") << u"Форма65"_s << cylinder << u"key:Длина:0"_s << 0;
        // Typed decimals wait for "Считать", even a text that is an entry.
        QTest::newRow("cut cylinder: decimals typed") << u"Форма65"_s << cylinder << u"key:Комбо3:\b5"_s << 0;
        // The pipe option asks for the bore: it empties the results.
        QTest::newRow("cut cylinder: pipe option") << u"Форма65"_s << cylinder << u"click:Опция2"_s << 0;

        // Turned part: one shaft of diameter 20 and length 50.
        const QStringList shaft { u"type:Текст1(0):20"_s, u"type:Текст2(0):50"_s };
        QTest::newRow("turned part: key") << u"TeloW"_s << shaft << u"key:Текст2(0):0"_s << 1;
        QTest::newRow("turned part: material") << u"TeloW"_s << shaft << u"pick:Комбо2:1"_s << 1;
        QTest::newRow("turned part: material typed") << u"TeloW"_s << shaft << u"key:Комбо2:\b"_s << 1;
        QTest::newRow("turned part: kind") << u"TeloW"_s << shaft << u"pick:Комбо3(0):1"_s << 1;
        QTest::newRow("turned part: taper") << u"TeloW"_s << shaft << u"pick:Комбо4(0):1"_s << 1;
        QTest::newRow("turned part: add a row") << u"TeloW"_s << shaft << u"click:Command1"_s << 1;
        QTest::newRow("turned part: remove a row")
            << u"TeloW"_s << (shaft + QStringList { u"click:Command1"_s }) << u"click:Command3"_s << 1;

        // Prism on the square of side 10, height 50.
        const QStringList prism { u"type:L:50"_s };
        QTest::newRow("prism: key") << u"prizma"_s << prism << u"key:L:0"_s << 1;
        QTest::newRow("prism: material") << u"prizma"_s << prism << u"pick:Комбо1:0"_s << 1;
        QTest::newRow("prism: material typed") << u"prizma"_s << prism << u"key:Комбо1:\b"_s << 1;
        QTest::newRow("prism: decimals") << u"prizma"_s << prism << u"pick:Комбо3:5"_s << 1;
        QTest::newRow("prism: decimals typed") << u"prizma"_s << prism << u"key:Комбо3:\b"_s << 1;
        QTest::newRow("prism: height from mass") << u"prizma"_s << prism << u"click:Опция2"_s << 1;
        QTest::newRow("prism: mass from height")
            << u"prizma"_s << (prism + QStringList { u"click:Опция2"_s }) << u"click:Опция1"_s << 1;
    }

    void oneActionComputesOnce()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, before);
        QFETCH(QString, action);
        QFETCH(int, computations);
        QWidget* w = windowOfRow(window);
        QVERIFY(w);
        for (const QString& step : before) {
            testing_support::performStep(w, step);
            if (QTest::currentTestFailed())
                return;
        }
        resetComputationCount(w);
        testing_support::performStep(w, action);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(computationCount(w), computations);
    }
};

LARBEN_TEST_MAIN(GeometryComputeOnceTest)
#include "test_compute_once.moc"
