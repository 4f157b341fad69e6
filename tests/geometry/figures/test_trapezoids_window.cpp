// The trapezoids in the plane figures window, driven as the user does.
#include "geometry/figures/figures_window.h"
#include "tests/geometry/figures/figures_driver.h"
#include "tests/support/test_support.h"
#include "tests/support/window_readers.h"

#include <QGroupBox>
#include <QLabel>

using namespace Qt::StringLiterals;

using namespace testing_support;
using namespace figures_driver;

namespace {

QStringList split(const char16_t* texts)
{
    return QString::fromUtf16(texts).split(u' ');
}

} // namespace

class TrapezoidsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        closeAllWindows();
        takeMessageTexts();
    }

    void isoscelesTrapezoid()
    {
        QWidget* w = openPlaneFigures();
        computeFigure(w, Figure::IsoscelesTrapezoid, 0, split(u"10 5 60"));
        QCOMPARE(results(w, 7), split(u"5 4,33 8,66 120 120 5 25 32,476"));
        QCOMPARE(basePerimeter(w)->text(), u"25"_s);
        QVERIFY(takeMessageTexts().isEmpty());

        // Both bases typed, the smaller first: the boxes are put in order.
        computeFigure(w, Figure::IsoscelesTrapezoid, 5, split(u"5 10 5"));
        QCOMPARE(input(w, 0)->text(), u"10"_s);
        QCOMPARE(input(w, 1)->text(), u"5"_s);
        QCOMPARE(results(w, 7), split(u"4,33 8,66 60 120 120 5 25 32,476"));
        QCOMPARE(window_readers::shownLabels(w, resultCaption, 1), QStringList { u"0=высота ''h'' = "_s });

        computeFigure(w, Figure::IsoscelesTrapezoid, 0, split(u"10 5 180"));
        QCOMPARE(takeMessageTexts(), QStringList { u"Угол \u0410 должен быть меньше 180"_s });
        computeFigure(w, Figure::IsoscelesTrapezoid, 1, split(u"10 5 180"));
        QCOMPARE(takeMessageTexts(), QStringList { u"Угол C должен быть меньше 180"_s });
        QCOMPARE(results(w, 7), QStringList(8, QString()));
    }

    void generalTrapezoidPagesItsAngles()
    {
        QWidget* w = openPlaneFigures();
        auto* frame = resultFrame(w);
        computeFigure(w, Figure::Trapezoid, 0, split(u"2 4 10 3"));
        QCOMPARE(frame->title(), u"Результат"_s);
        QCOMPARE(results(w, 10), split(u"5 3,606 6,708 8,544 22,606 21 132,879 56,31 123,69 143,13 36,87"));
        QVERIFY(result(w, 7)->isVisible());
        QVERIFY(!result(w, 8)->isVisible());

        clickResultArrow(w);
        QCOMPARE(frame->title(), u"Результат (окончание)"_s);
        QCOMPARE(window_readers::shownLabels(w, resultCaption, 16),
            split(u"8=Угол_''2''_=_ 9=Угол_''3''_=_ 10=Угол_''4''_=_").replaceInStrings(u"_"_s, u" "_s));
        QVERIFY(!result(w, 0)->isVisible());
        // Row 8 stands where row 0 stood.
        QCOMPARE(result(w, 8)->y(), resultCaption(w, 0)->y());

        // A new variant keeps the page.
        clickVariant(w, 1);
        QCOMPARE(frame->title(), u"Результат (окончание)"_s);
        QVERIFY(result(w, 9)->isVisible());
        clickResultArrow(w);
        QCOMPARE(frame->title(), u"Результат"_s);
        QVERIFY(result(w, 0)->isVisible());
        QVERIFY(!result(w, 10)->isVisible());
    }

    void generalTrapezoidFromItsSides()
    {
        QWidget* w = openPlaneFigures();
        computeFigure(w, Figure::Trapezoid, 1, split(u"10 4 5 3,605551"));
        QCOMPARE(input(w, 0)->text(), u"4"_s);
        QCOMPARE(input(w, 1)->text(), u"10"_s);
        QCOMPARE(results(w, 3), split(u"2 3 6,708 8,544"));

        computeFigure(w, Figure::Trapezoid, 1, split(u"5 5 5 5"));
        QCOMPARE(takeMessageTexts(), QStringList { u"По исходным данным получается квадрат. \nВыберите его для рассмотрения!"_s });
        QCOMPARE(results(w, 10), QStringList(11, QString()));
    }

    void rightTrapezoid()
    {
        QWidget* w = openPlaneFigures();
        computeFigure(w, Figure::RightTrapezoid, 0, split(u"10 5 60"));
        QCOMPARE(results(w, 7), split(u"7,5 4,33 120 126,587 8,66 10,897 26,83 37,889"));
        QCOMPARE(window_readers::shownLabels(w, sketchLetter, 8), split(u"0=a 1=b 2=c 3=h 4=A 5=C"));

        retype(input(w, 0), u"2"_s);
        pressCompute(w);
        QCOMPARE(takeMessageTexts(),
                 QStringList { u"Основание ''\u0430'' должно быть более  произведения: ''c* cos(A)'' (2,5)"_s });
        QCOMPARE(w->focusWidget(), input(w, 0));
        QCOMPARE(results(w, 7), QStringList(8, QString()));
    }
};

LARBEN_TEST_MAIN(TrapezoidsWindowTest)
#include "test_trapezoids_window.moc"
