// The triangles (figures 20–23) in the plane-figures window, driven as a
// user does: thumbnail, variant button, typed inputs, "Считать", the result
// arrow and the angle format list.
#include "geometry/figures/figures_window.h"
#include "tests/geometry/figures/figure_runs.h"
#include "tests/geometry/figures/figures_driver.h"
#include "tests/support/test_support.h"
#include "tests/support/window_readers.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

using namespace testing_support;
using namespace figures_driver;
using namespace figure_runs;

namespace {

// The result rows the window shows, by index.
QList<int> shownResultRows(QWidget* w)
{
    // Walks all 16 result rows and keeps those that would show once the window is shown;
    // isVisibleTo answers relative to w, so this works whether or not the window is on screen.
    QList<int> rows;
    for (int i = 0; i < 16; ++i) {
        if (result(w, i)->isVisibleTo(w))
            rows << i;
    }
    return rows;
}

// Inclusive at both ends, so range(0, 7) gives the eight indices 0 to 7 and range(8, 15) gives the
// second page's eight.
QList<int> range(int first, int last)
{
    QList<int> rows;
    for (int i = first; i <= last; ++i)
        rows << i;
    return rows;
}

// Reads the WindowText colour of sketch letter i, which the tests compare with pure red (255, 0,
// 0) and black (0, 0, 0).
QColor triangleLetterColour(QWidget* w, int i) { return sketchLetter(w, i)->palette().color(QPalette::WindowText); }

} // namespace

class TrianglesWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test. It closes the windows and drains the pending message texts, so each
    // test's takeMessageTexts sees only the messages that test raised.
    void cleanup()
    {
        closeAllWindows();
        takeMessageTexts();
    }

    // The general triangle: rows 0 to 7 on the first page, 8 to 15 behind
    // the arrow, the page kept by a variant click.
    void generalTrianglePagesItsRows()
    {
        QWidget* w = openPlaneFigures();
        clickThumbnail(w, Figure::Triangle);
        auto* frame = resultFrame(w);
        QCOMPARE(frame->title(), u"Результат"_s);
        QCOMPARE(window_readers::shownLabels(w, inputCaption, 4),
            QStringList({ u"0=Сторона ''а'' = "_s, u"1=Сторона ''b'' = "_s, u"2=Сторона ''с'' = "_s }));
        // A fresh triangle shows only the first page: eight rows, the last being the height from
        // A.
        QCOMPARE(shownResultRows(w), range(0, 7));
        QCOMPARE(resultCaption(w, 7)->text(), u"Высота из  А = "_s);
        QCOMPARE(window_readers::shownLabels(w, sketchLetter, 8),
            QStringList({ u"0=a"_s, u"1=b"_s, u"2=c"_s, u"3=A"_s, u"4=B"_s, u"5=C"_s }));

        // The 3-4-5 right triangle keeps the expected values easy to check by hand.
        const QStringList sides = split("3 4 5");
        for (int i = 0; i < 3; ++i)
            typeKeys(input(w, i), sides[i]);
        pressCompute(w);
        QVERIFY(takeMessageTexts().isEmpty());
        // For 3, 4, 5: A = asin(3/5) = 36,87 and B = 53,13, with C = 90. The inscribed radius is
        // (3 + 4 − 5)/2 = 1, the circumradius is 5/2 = 2,5, the perimeter is 12 and the area is 6.
        // The height from A is 2·6/3 = 4.
        QCOMPARE(results(w, 0, 7), split("36,87 53,13 90 1 2,5 12 6 4"));
        clickResultArrow(w);
        QCOMPARE(frame->title(), u"Результат (окончание)"_s);
        QCOMPARE(shownResultRows(w), range(8, 15));
        // The second page holds the heights from B and C (12/4 = 3, 12/5 = 2,4), then the medians,
        // e.g. ½√(2·16 + 2·25 − 9) = ½√73 = 4,272. The bisectors end with C's, 24·cos45°/7 =
        // 2,424.
        QCOMPARE(results(w, 8, 15), split("3 2,4 4,272 3,606 2,5 4,216 3,354 2,424"));
        QCOMPARE(resultCaption(w, 15)->text(), u"Биссектриса С = "_s);

        // A variant click keeps the second page.
        clickVariant(w, 1);
        QCOMPARE(frame->title(), u"Результат (окончание)"_s);
        QCOMPARE(shownResultRows(w), range(8, 15));
        clickResultArrow(w);
        QCOMPARE(frame->title(), u"Результат"_s);
        QCOMPARE(shownResultRows(w), range(0, 7));
    }

    void generalTriangleInDegreesMinutesSeconds()
    {
        QWidget* w = openPlaneFigures();
        computeFigure(w, Figure::Triangle, 0, split("3 4 5"));
        // Changing the unit list reformats the rows already shown, with no new "Считать". 36,8699°
        // shows as 36°52'12'', and in radians the three angles are 0,644, 0,927 and 1,571. Row 3,
        // the inscribed radius, stays 1.
        pickEntry(angleUnitList(w), u"ГГ°ММ'СС\""_s);
        QCOMPARE(results(w, 0, 3), QStringList({ u"36°52'12''"_s, u"53°07'48''"_s, u"90°00'00''"_s, u"1"_s }));
        pickEntry(angleUnitList(w), u"радианах"_s);
        QCOMPARE(results(w, 0, 3), split("0,644 0,927 1,571 1"));
        QVERIFY(takeMessageTexts().isEmpty());
    }

    void generalTriangleRefusesAFlatOne()
    {
        QWidget* w = openPlaneFigures();
        // With c = a + b exactly (2 = 1 + 1) the triangle is refused, so equality counts as a
        // failure.
        computeFigure(w, Figure::Triangle, 0, split("1 1 2"));
        QCOMPARE(takeMessageTexts(),
                 QStringList { u"сторона ''c'' не может быть более суммы сторон ''a''  и ''b'' !"_s });
        // The refusal moves the focus to the box for side c, index 2, and leaves all 16 rows
        // empty.
        QCOMPARE(w->focusWidget(), input(w, 2));
        QCOMPARE(results(w, 0, 15), QStringList(16, QString()));
    }

    void rightTriangle()
    {
        QWidget* w = openPlaneFigures();
        // Variant 4 takes the hypotenuse and angle B. For c = 10 and B = 30: a = 10·cos30 = 8,66,
        // b = 5 and A = 60. The inscribed radius is (8,66 + 5 − 10)/2 = 1,83, the perimeter is
        // 23,66 and the area is 21,651.
        computeFigure(w, Figure::RightTriangle, 4, split("10 30"));
        QCOMPARE(window_readers::shownLabels(w, inputCaption, 4),
            QStringList({ u"0=Гипотенуза ''с'' = "_s, u"1=Угол В = "_s }));
        QCOMPARE(results(w, 0, 6), split("8,66 5 60 1,83 5 23,66 21,651"));
        // The base handed on keeps full precision, unlike the rows rounded to three decimals.
        QCOMPARE(basePerimeter(w)->text(), u"23,6602540378444"_s);

        // The legs typed larger first come back in order.
        computeFigure(w, Figure::RightTriangle, 2, split("4 3"));
        QCOMPARE(input(w, 0)->text(), u"3"_s);
        QCOMPARE(input(w, 1)->text(), u"4"_s);
        QCOMPARE(results(w, 0, 6), split("5 36,87 53,13 1 2,5 12 6"));
        // The right angle C stays black.
        QCOMPARE(triangleLetterColour(w, 5), QColor(0, 0, 0));
        QCOMPARE(triangleLetterColour(w, 0), QColor(255, 0, 0));

        // A right-angle B (90) is refused, and the seven rows this figure uses, 0 to 6, are left
        // empty.
        computeFigure(w, Figure::RightTriangle, 0, split("3 90"));
        QCOMPARE(takeMessageTexts(), QStringList { u"Угол ''В'' должен быть менее 90!"_s });
        QCOMPARE(results(w, 0, 6), QStringList(7, QString()));
    }

    void isoscelesTriangle()
    {
        QWidget* w = openPlaneFigures();
        // Variant 0: lateral side 10 and apex angle 40. The base is 2·10·sin20 = 6,84, the base
        // angles are 70 and the height is 10·cos20 = 9,397. The perimeter is 26,84 and the area is
        // 6,84·9,397/2 = 32,139.
        computeFigure(w, Figure::IsoscelesTriangle, 0, split("10 40"));
        QCOMPARE(results(w, 0, 6), split("6,84 70 9,397 2,395 5,321 26,84 32,139"));
        // Variant 6: lateral side 10 and height 8, so the half-base is √(100 − 64) = 6 and the
        // base is 12. The area is 48, the perimeter is 32 and the inscribed radius is 48/16 = 3.
        computeFigure(w, Figure::IsoscelesTriangle, 6, split("10 8"));
        QCOMPARE(results(w, 0, 6), split("12 73,74 53,13 3 6,25 32 48"));
        QCOMPARE(basePerimeter(w)->text(), u"32"_s);
        QCOMPARE(baseArea(w)->text(), u"48"_s);

        // Variant 5: base a and height h are the red letters.
        clickVariant(w, 5);
        QCOMPARE(window_readers::shownLabels(w, inputCaption, 4),
            QStringList({ u"0=Основание ''а'' = "_s, u"1=Высота ''h'' = "_s }));
        QList<int> red;
        // Collects the indices of red letters among the first seven; only a (0) and h (6), the two
        // typed values, should be red.
        for (int i = 0; i < 7; ++i) {
            if (triangleLetterColour(w, i) == QColor(255, 0, 0))
                red << i;
        }
        QCOMPARE(red, QList<int>({ 0, 6 }));

        computeFigure(w, Figure::IsoscelesTriangle, 3, split("10 180"));
        QCOMPARE(takeMessageTexts(), QStringList { u"Угол ''А'' должен быть менее 180!"_s });
    }

    void equilateralTriangle()
    {
        QWidget* w = openPlaneFigures();
        // Variant 5 takes the area alone. Area 1 gives a side of √(4/√3) = 1,52, a height of
        // 1,316, an inscribed radius of h/3 = 0,439 and a circumradius of 0,877. The perimeter is
        // 4,559.
        computeFigure(w, Figure::EquilateralTriangle, 5, split("1"));
        // This figure shows no sketch letters at all, and only five result rows.
        QCOMPARE(window_readers::shownLabels(w, sketchLetter, 8), QStringList());
        QCOMPARE(window_readers::shownLabels(w, inputCaption, 4), QStringList { u"0=Площадь = "_s });
        QCOMPARE(shownResultRows(w), range(0, 4));
        QCOMPARE(results(w, 0, 4), split("1,52 1,316 0,439 0,877 4,559"));
        // The typed area is the base's area.
        QCOMPARE(baseArea(w)->text(), u"1"_s);
        QCOMPARE(basePerimeter(w)->text(), u"4,55901411390956"_s);
    }
};

LARBEN_TEST_MAIN(TrianglesWindowTest)
#include "test_triangles_window.moc"
