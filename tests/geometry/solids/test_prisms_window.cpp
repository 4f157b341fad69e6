// The right prisms and the parallelepipeds (solids 11, 18, 34, 35, 36) in
// the solids window as a user meets them: chosen from the menu, a variant
// clicked, values typed and computed, the result set picked from its list,
// and the messages with the input they put the focus in.
#include "geometry/solids/solids.h"
#include "geometry/solids/solids_window.h"
#include "tests/geometry/solids/solid_test_types.h"
#include "tests/geometry/solids/solids_controls.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace Qt::StringLiterals;

using testing_support::pickEntry;
using testing_support::takeMessageTexts;
using namespace solids_controls;

namespace {

// The window with the solid chosen, the variant clicked, the decimals
// picked and the values typed and computed.
QWidget* solidComputed(const QStringList& path, int variant, const QStringList& given, const QString& decimals)
{
    // openWithSolid chooses the solid and clicks the variant; the decimals come next so that
    // typeAndCalculate's compute shows that many digits.
    QWidget* w = openWithSolid(path, variant);
    pickEntry(decimalsList(w), decimals);
    typeAndCalculate(w, given);
    return w;
}

// The focus a message leaves on "Считать", not on an input.
constexpr int kOnCompute = -1;

using menu::kObliqueBox;
using menu::kParallelogramPrism;
using menu::kRectanglePrism;
using menu::kRectangularBox;
using menu::kTrapezoidPrism;
using menu::kTrianglePrism;

} // namespace

// Each test drives the window from a menu path to its results and reads back the title, solid
// number, shown rows, mass, messages and focus.
class TestPrismsWindow : public QObject {
    Q_OBJECT

private slots:
    void init() { testing_support::setUp(); }
    // Draining the messages here keeps an unread message from one test out of the next test's
    // comparison.
    void cleanup()
    {
        testing_support::closeAllWindows();
        takeMessageTexts();
    }

    // The rows column is shownRows' text, with every row on view joined by "; ", so one string
    // checks a whole result set.
    void fromMenu_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QString>("decimals");
        QTest::addColumn<QString>("title");
        QTest::addColumn<Solid>("solid");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("mass");
        // Sides 2, 3 and 6 give the leading 7, which is √(4+9+36), and the volume 36.
        QTest::newRow("11 as a parallelepiped")
            << kRectangularBox << 0 << QStringList { u"2"_s, u"3"_s, u"6"_s } << u"3"_s
            << u"Прямоугольный параллелепипед"_s << Solid::RectangularBox
            << u"7; 58,997; 36; 6; 12; 18; 60; 72; 18,974; 13,416; 3,606; 6,708; 6,325; 3,5"_s << u"0"_s;
        // Another menu entry that reaches Solid::RectangularBox; with variant 4 and 30, 40, 45
        // typed, the first row 50 is √(30²+40²) and 60000 equals 30·40·50.
        QTest::newRow("11 as a prism on a rectangle")
            << kRectanglePrism << 4 << QStringList { u"30"_s, u"40"_s, u"45"_s } << u"3"_s
            << u"Прямая призма в основании прямоугольник"_s << Solid::RectangularBox
            << u"50; 70,711; 60000; 1200; 1500; 2000; 7000; 9400; 2332,381; 1920,937; 50; 64,031; 58,31; 35,355"_s
            << u"0,471"_s;
        // All three angles at 90 make the oblique box rectangular, so the last row, 6000, is
        // 10·20·30.
        QTest::newRow("18") << kObliqueBox << 0 << QStringList { u"10"_s, u"20"_s, u"30"_s, u"90"_s, u"90"_s, u"90"_s }
                            << u"3"_s << u"Наклонный параллелепипед"_s << Solid::ObliqueBox
                            << u"10; 30; 20; 30; 20; 30; 20; 90; 90; 90; 90; 90; 90; 6000"_s << u"0,047"_s;
        // A 3-4-5 triangle: 90 shows as the second angle, the base area is 6 and, with height 10,
        // the volume is 60.
        QTest::newRow("34") << kTrianglePrism << 0 << QStringList { u"3"_s, u"4"_s, u"5"_s, u"10"_s } << u"4"_s
                            << u"Прямая призма в основании треугольник"_s << Solid::TrianglePrism
                            << u"53,1301; 90; 36,8699; 12; 2,5; 5,5902; 6; 30; 40; 50; 120; 132; 60"_s << u"0,0005"_s;
        QTest::newRow("35") << kParallelogramPrism << 0 << QStringList { u"5"_s, u"3"_s, u"60"_s, u"10"_s } << u"4"_s
                            << u"Прямая призма в основании параллелограмм"_s << Solid::ParallelogramPrism
                            << u"16; 12,9904; 50; 30; 160; 185,9808; 70; 43,589; 129,9038"_s << u"0,001"_s;
        QTest::newRow("36") << kTrapezoidPrism << 0 << QStringList { u"5"_s, u"4"_s, u"5"_s, u"10"_s, u"10"_s }
                            << u"4"_s << u"Прямая призма в основании трапеция"_s << Solid::TrapezoidPrism
                            << u"24; 28; 50; 40; 50; 100; 240; 296; 80,6226; 80,6226; 280"_s << u"0,0022"_s;
    }

    // From the menu to the results: the title, every row on view and the
    // mass.
    void fromMenu()
    {
        QFETCH(QStringList, path);
        QFETCH(int, variant);
        QFETCH(QStringList, given);
        QFETCH(QString, decimals);
        QFETCH(QString, title);
        QFETCH(Solid, solid);
        QFETCH(QString, rows);
        QFETCH(QString, mass);
        QWidget* w = solidComputed(path, variant, given, decimals);
        QCOMPARE(takeMessageTexts(), QStringList());
        QCOMPARE(solidTitle(w)->text(), title);
        // Two menu paths in the data expect Solid::RectangularBox, so this check shows that both
        // reach the same solid number.
        QCOMPARE(static_cast<SolidsWindow*>(w)->solidNo(), number(solid));
        QCOMPARE(shownRows(w), rows);
        QCOMPARE(solids_controls::massResult(w)->text(), mass);
    }

    // Each row names the result-set entry to pick, the caption the first result row must take
    // after the pick, and that set's rows joined by "; ".
    void switchingSets_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("firstCaption");
        QTest::addColumn<QString>("rows");
        // With right angles the areas are 20·30 = 600, 10·30 = 300 and 10·20 = 200, and 2200 is
        // twice their sum.
        QTest::newRow("18, areas") << kObliqueBox
                                   << QStringList { u"10"_s, u"20"_s, u"30"_s, u"90"_s, u"90"_s, u"90"_s }
                                   << u"Площади в параллелепипеде"_s << u"Площадь основания"_s
                                   << u"600; 300; 200; 2200; 360,555; 360,555"_s;
        // 36,056 is √(20²+30²), and 37,417 is √(10²+20²+30²), that is √1400.
        QTest::newRow("18, diagonals")
            << kObliqueBox << QStringList { u"10"_s, u"20"_s, u"30"_s, u"90"_s, u"90"_s, u"90"_s }
            << u"Диагонали в параллелепипеде"_s << u"Диагональ AC"_s
            << u"36,056; 36,056; 22,361; 22,361; 31,623; 31,623; 37,417; 37,417; 37,417; 37,417"_s;
        // The entry text is matched as it stands, double space included, because pickEntry has to
        // find it in the list.
        QTest::newRow("35, angles") << kParallelogramPrism << QStringList { u"5"_s, u"3"_s, u"60"_s, u"10"_s }
                                    << u"Углы и диагонали в  призме"_s << u"Угол D"_s
                                    << u"120; 121,626; 58,374; 7; 4,359; 11,18; 10,44; 12,207; 10,909"_s;
        QTest::newRow("36, angles")
            << kTrapezoidPrism << QStringList { u"5"_s, u"4"_s, u"5"_s, u"10"_s, u"10"_s }
            << u"Углы и диагонали в  призме"_s << u"Угол A"_s
            << u"53,13; 126,87; 53,13; 126,87; 120,51; 59,49; 8,062; 8,062; 11,18; 10,77; 11,18; 14,142; 12,845; 12,845"_s;
    }

    // Picking another result set rewrites the captions, shows that set's
    // rows computed from the same inputs, and keeps the mass; the first set
    // comes back as it was.
    void switchingSets()
    {
        QFETCH(QStringList, path);
        QFETCH(QStringList, given);
        QFETCH(QString, entry);
        QFETCH(QString, firstCaption);
        QFETCH(QString, rows);
        // Every case computes with three decimals, so the expected row strings need only one
        // precision.
        QWidget* w = solidComputed(path, 0, given, u"3"_s);
        const QString firstSet = shownRows(w);
        const QString firstMass = massResult(w)->text();
        // The first entry's text is saved so that pickEntry can bring the first set back after the
        // switch.
        const QString firstEntry = choiceList(w)->itemText(0);
        pickEntry(choiceList(w), entry);
        QCOMPARE(resultCaption(w, 0)->text(), firstCaption);
        QCOMPARE(shownRows(w), rows);
        QCOMPARE(massResult(w)->text(), firstMass);
        pickEntry(choiceList(w), firstEntry);
        QCOMPARE(shownRows(w), firstSet);
        QCOMPARE(takeMessageTexts(), QStringList());
    }

    // A decimals choice computes again on the values as they stand: the box
    // given its base and an empty diagonal says the data is unclear, before
    // it could ask for a longer diagonal, and the diagonal stays empty.
    void boxWithAnEmptyDiagonal()
    {
        // Variant 1 with base 10 and 20 and no diagonal; "Считать" is never clicked, and the
        // decimals pick alone starts the compute.
        QWidget* w = openWithSolid(kRectangularBox, 1);
        testing_support::retype(input(w, 0), u"10"_s);
        testing_support::retype(input(w, 1), u"20"_s);
        pickEntry(decimalsList(w), u"2"_s);
        // The empty diagonal gives the general message, not the one asking for a diagonal longer
        // than the base's.
        QCOMPARE(takeMessageTexts(), QStringList { u"уточните исходные данные"_s });
        QCOMPARE(input(w, 2)->text(), QString());
        // Removing the "; " separators leaves an empty string only when every shown row is empty.
        QCOMPARE(shownRows(w).remove(u"; "_s), QString());
        QCOMPARE(massResult(w)->text(), QString());
    }

    // The focus column holds the index of the input the message focuses, or kOnCompute when the
    // focus stays on "Считать".
    void messages_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("focus");
        // Base sides 3 and 4 make a diagonal of exactly 5, √(9+16), so a typed 5 is refused and
        // the focus goes to the diagonal, input 2.
        QTest::newRow("11, diagonal too short")
            << kRectangularBox << 1 << QStringList { u"3"_s, u"4"_s, u"5"_s }
            << u"при заданных сторонах основания\nдиагональ должна быть более 5"_s << 2;
        // The fifth input, angle BAE at 91, is the one refused, so the focus lands on input 4.
        QTest::newRow("18, angle BAE") << kObliqueBox << 0
                                       << QStringList { u"10"_s, u"20"_s, u"30"_s, u"80"_s, u"91"_s, u"80"_s }
                                       << u"угол BAE не должен быть более 90°"_s << 4;
        // An empty last angle gives a message with no input to point at, so the focus stays on
        // "Считать".
        QTest::newRow("18, an empty angle DAE")
            << kObliqueBox << 0 << QStringList { u"10"_s, u"20"_s, u"30"_s, u"80"_s, u"80"_s, QString() }
            << u"Измените исходные данные.\nПри этих данных расчет невозможен!"_s << kOnCompute;
        // Side AB at 7 is the sum of 3 and 4; the message names AB and focuses its input, index 0.
        QTest::newRow("34, sides 7, 3, 4")
            << kTrianglePrism << 0 << QStringList { u"7"_s, u"3"_s, u"4"_s, u"10"_s }
            << u"сторона ''AB'' не может быть более суммы сторон ''BC''  и ''AC'' !"_s << 0;
        QTest::newRow("35, angle above 90")
            << kParallelogramPrism << 0 << QStringList { u"5"_s, u"3"_s, u"91"_s, u"10"_s }
            << u"угол А не должен быть более 90° !"_s << 2;
        // The height is the empty value, yet the expected focus is input 0.
        QTest::newRow("36, an empty height")
            << kTrapezoidPrism << 0 << QStringList { u"5"_s, u"4"_s, u"5"_s, u"10"_s, QString() }
            << u"уточните исходные данные"_s << 0;
    }

    // A message with the input it puts the focus in (a message without one
    // leaves it on "Считать"); no row and no mass.
    void messages()
    {
        QFETCH(QStringList, path);
        QFETCH(int, variant);
        QFETCH(QStringList, given);
        QFETCH(QString, message);
        QFETCH(int, focus);
        QWidget* w = solidComputed(path, variant, given, u"3"_s);
        QCOMPARE(takeMessageTexts(), QStringList { message });
        // The cast gives both branches of the conditional one type, QWidget*, to compare with
        // QApplication::focusWidget.
        QCOMPARE(QApplication::focusWidget(),
            focus == kOnCompute ? static_cast<QWidget*>(computeButton(w)) : input(w, focus));
        QCOMPARE(shownRows(w).remove(u"; "_s), QString());
        QCOMPARE(massResult(w)->text(), QString());
    }
};

// The .moc include that follows is needed because this Q_OBJECT class is declared in a .cpp file.
LARBEN_TEST_MAIN(TestPrismsWindow)
#include "test_prisms_window.moc"
