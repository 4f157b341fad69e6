// The pyramids with equal lateral edges in the solids window, as their user
// meets them: chosen through the menu "Пирамиды с равными боковыми ребрами ",
// computed on "Считать", and refused with the message and the focus each
// refusal names.
#include "geometry/solids/solids.h"
#include "tests/geometry/solids/solids_controls.h"
#include "tests/support/test_support.h"

#include <QApplication>

using namespace Qt::StringLiterals;

using testing_support::chooseFromMenu;
using testing_support::clickEntry;
using testing_support::open;
using testing_support::pickEntry;
using testing_support::retype;
using testing_support::takeMessageTexts;

using namespace solids_controls;

class TestEqualEdgePyramidsWindow : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init before each slot and cleanup after it, so every slot starts from a fresh
    // setUp and leaves no window open.
    void init() { testing_support::setUp(); }
    void cleanup()
    {
        testing_support::closeAllWindows();
        // Taking the message texts here discards any that a slot left untaken, so a later slot
        // comparing them with an empty list is not upset.
        takeMessageTexts();
    }

    // Each row holds the menu path, the expected title, how many inputs show and how many variants
    // the list offers: six for the right triangle, three for the others.
    void menuItems_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("inputs");
        QTest::addColumn<int>("variantCount");
        QTest::newRow("rectangle") << menu::kEqualEdgeOnRectangle
                                   << u"Пирамида с равными боковыми сторонами в основании прямоугольник"_s << 3 << 3;
        QTest::newRow("right triangle") << menu::kEqualEdgeOnRightTriangle
                                        << u"Пирамида с равными боковыми сторонами в основании прямоуг. треугольник"_s
                                        << 3 << 6;
        QTest::newRow("isosceles triangle")
            << menu::kEqualEdgeOnIsoscelesTriangle
            << u"Пирамида с равными боковыми сторонами в основании равнобед. треугольник"_s << 3 << 3;
        QTest::newRow("any triangle") << menu::kEqualEdgeOnTriangle
                                      << u"Пирамида с равными боковыми сторонами в основании произв. треугольник"_s << 4
                                      << 3;
        QTest::newRow("isosceles trapezoid")
            << menu::kEqualEdgeOnTrapezoid << u"Пирамида с равными боковыми сторонами в основании равнобед. трапеция"_s
            << 4 << 3;
    }

    // Each item shows its title, sketch, inputs and fourteen captioned rows.
    void menuItems()
    {
        QFETCH(QStringList, path);
        QFETCH(QString, title);
        QFETCH(int, inputs);
        QFETCH(int, variantCount);
        QWidget* w = open(kWindow);
        chooseFromMenu(w, path);
        QCOMPARE(solidTitle(w)->text(), title);
        QVERIFY(!sketch(w)->pixmap().isNull());
        QCOMPARE(variantList(w)->count(), variantCount);
        // Fields below `inputs` are visible and every later one is hidden, so with 4 inputs fields
        // 0 to 3 show and the rest do not.
        for (int i = 0; i < kSolidInputs; ++i)
            QCOMPARE(input(w, i)->isVisibleTo(w), i < inputs);
        for (int i = 0; i < kSolidRows; ++i) {
            QVERIFY(result(w, i)->isVisibleTo(w));
            QVERIFY(!resultCaption(w, i)->text().isEmpty());
        }
        // None of these pyramids shows the choice list.
        QVERIFY(!choiceList(w)->isVisibleTo(w));
    }

    void rectangle()
    {
        // The 3 by 4 base has diagonal 5, so the edge 6,5 stands over a point 2,5 from each
        // vertex. The height in row 0 is √(6,5² − 2,5²) = 6, and the volume in the last row is
        // 12·6/3 = 24. Row 6, 3,520833, is 6,5²/(2·6).
        QWidget* w = solidWith(menu::kEqualEdgeOnRectangle, u"6"_s, { u"3"_s, u"4"_s, u"6,5"_s });
        calculate(w);
        QCOMPARE(takeMessageTexts(), QStringList());
        QCOMPARE(rowTexts(w, 0, kSolidRows - 1),
            (QStringList { u"6"_s, u"67,380135"_s, u"71,565051"_s, u"75,963757"_s, u"94,398705"_s, u"5"_s,
                u"3,520833"_s, u"12"_s, u"9,486833"_s, u"12,369317"_s, u"43,7123"_s, u"55,7123"_s, u"15"_s,
                u"24"_s }));
        // 0,000188 is 24·7,85·10⁻⁶, the factor under which a typed volume of 1 000 000 gives the
        // mass 7,85 in the polyhedron tests.
        QCOMPARE(massResult(w)->text(), u"0,000188"_s);
        // A flat pyramid: no ball about it, the rest shown.
        clickEntry(variantList(w), 1);
        // With the third input at 0, row 0 shows 2,5, half of the base diagonal 5, and row 1 shows
        // 0.
        retype(input(w, 2), u"0"_s);
        calculate(w);
        QCOMPARE(result(w, 6)->text(), QString());
        QCOMPARE(result(w, 0)->text(), u"2,5"_s);
        QCOMPARE(result(w, 1)->text(), u"0"_s);
        QCOMPARE(massResult(w)->text(), u"0"_s);
        QCOMPARE(takeMessageTexts(), QStringList());
    }

    void rightTriangle()
    {
        // With legs 3 and 4, row 0 holds the hypotenuse 5 and row 5 the right angle 90. The apex
        // again stands 6 high, so the volume in row 13 is 6·6/3 = 12.
        QWidget* w = solidWith(menu::kEqualEdgeOnRightTriangle, u"6"_s, { u"3"_s, u"4"_s, u"6,5"_s });
        calculate(w);
        QCOMPARE(result(w, 0)->text(), u"5"_s);
        QCOMPARE(result(w, 5)->text(), u"90"_s);
        QCOMPARE(result(w, 11)->text(), u"36,85615"_s);
        QCOMPARE(result(w, 13)->text(), u"12"_s);
        // The angle unit re-renders row 5 without another calculate: 90° becomes 1,570796, which
        // is π/2 to six places.
        pickEntry(angleUnitList(w), 1);
        QCOMPARE(result(w, 5)->text(), u"1,570796"_s);
        // The leg and the hypotenuse given: the hypotenuse must be longer.
        clickEntry(variantList(w), 3);
        QCOMPARE(inputCaption(w, 1)->text(), u"Гипотенуза AB"_s);
        QCOMPARE(resultCaption(w, 0)->text(), u"Катет BC"_s);
        // A hypotenuse of 3 equals the leg 3 still in input 0, so the check refuses equality, not
        // only a shorter hypotenuse.
        retype(input(w, 1), u"3"_s);
        calculate(w);
        QCOMPARE(takeMessageTexts(), QStringList { u"гипотенуза должна быть больше катета "_s });
        QCOMPARE(QApplication::focusWidget(), input(w, 1));
        // A refused run clears all fourteen rows, so nothing from the earlier run stays on screen.
        QCOMPARE(rowTexts(w, 0, kSolidRows - 1), QStringList(kSolidRows, QString()));
    }

    void messages_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("focus");
        // With both sides 10 the base is equilateral. Its circumradius 10/√3 ≈ 5,774 is the bound,
        // and 5,7 falls under it, so the focus goes to the edge, input 2.
        QTest::newRow("isosceles: edge too short")
            << menu::kEqualEdgeOnIsoscelesTriangle << QStringList { u"10"_s, u"10"_s, u"5,7"_s }
            << u"боковое ребро \nдолжно быть более 5,774!"_s << 2;
        // AC 7 equals 3 + 4, so a side exactly equal to the sum of the other two is refused too.
        QTest::newRow("any triangle: AC the sum of the others")
            << menu::kEqualEdgeOnTriangle << QStringList { u"3"_s, u"4"_s, u"7"_s, u"9"_s }
            << u"уточните стороны основания \nсторона ''AC'' должна быть менее суммы сторон ''AB'' и ''BC'' "_s << 2;
        // With BC 3 and AD 10, each leg must reach (10 − 3)/2 = 3,5, so AB 3,4 is refused and the
        // focus goes to input 0.
        QTest::newRow("trapezoid: legs too short")
            << menu::kEqualEdgeOnTrapezoid << QStringList { u"3,4"_s, u"3"_s, u"10"_s, u"9"_s }
            << u"при заданных сторонах ''BC'' и ''AD'', сторона ''AB'' должна быть не менее 3,5"_s << 0;
        // The edge 2,5 equals half the diagonal 5, and it is refused: for the rectangle the bound
        // is strict.
        QTest::newRow("rectangle: edge not over half the diagonal")
            << menu::kEqualEdgeOnRectangle << QStringList { u"3"_s, u"4"_s, u"2,5"_s }
            << u"боковое ребро \nдолжно быть более 2,5!"_s << 2;
    }

    // The limits are written to 3 decimals whatever the decimals chosen.
    void messages()
    {
        QFETCH(QStringList, path);
        QFETCH(QStringList, given);
        QFETCH(QString, message);
        QFETCH(int, focus);
        QWidget* w = solidWith(path, u"0"_s, given);
        calculate(w);
        QCOMPARE(takeMessageTexts(), QStringList { message });
        QCOMPARE(QApplication::focusWidget(), input(w, focus));
        QCOMPARE(rowTexts(w, 0, kSolidRows - 1), QStringList(kSolidRows, QString()));
        // A refusal clears the mass as well as the rows.
        QCOMPARE(massResult(w)->text(), QString());
    }
};

LARBEN_TEST_MAIN(TestEqualEdgePyramidsWindow)
#include "test_equal_edge_pyramids_window.moc"
