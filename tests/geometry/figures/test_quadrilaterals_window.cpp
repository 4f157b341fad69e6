// The rounded rectangles, the parallelogram and the rhombus in the plane
// figures window, driven as the user does.
#include "geometry/figures/figures_window.h"
#include "tests/geometry/figures/figures_driver.h"
#include "tests/support/test_support.h"
#include "tests/support/window_readers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

using namespace testing_support;
using namespace figures_driver;

namespace {

// Opens the plane figures window and drives it as a user would. computeFigure picks a figure,
// variant and inputs; retype and pressCompute edit and recompute; the readers return captions,
// results, sketch letters and shown messages. A refusal is checked by its message and its emptied
// result fields, and for the parallelogram also by the rewritten inputs and the focused field. The
// cleanup slot runs between tests so that each test reads only its own windows and messages.
QStringList texts(std::initializer_list<const char16_t*> items)
{
    QStringList out;
    for (const char16_t* item : items)
        out << QString::fromUtf16(item);
    return out;
}

} // namespace

class QuadrilateralsWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after each slot; without it, a message or window left by one test would reach the next
    // test's takeMessageTexts.
    void cleanup()
    {
        closeAllWindows();
        takeMessageTexts();
    }

    void roundedRectangle()
    {
        QWidget* w = openPlaneFigures();
        computeFigure(w, Figure::RoundedRectangle, 0, texts({ u"100", u"60", u"10" }));
        // shownLabels lists only the visible labels among the first 8, as index=text: variant 0
        // shows the letters a, b and R.
        QCOMPARE(window_readers::shownLabels(w, sketchLetter, 8), texts({ u"0=a", u"1=b", u"2=R" }));
        // results(w, n) reads result fields 0 to n, so 1 means two fields.
        QCOMPARE(results(w, 1), texts({ u"302,832", u"5914,159" }));
        QVERIFY(takeMessageTexts().isEmpty());

        // Only input 2, the radius, changes, to 31, over half of 60; the refusal empties both
        // results.
        retype(input(w, 2), u"31"_s);
        pressCompute(w);
        QCOMPARE(takeMessageTexts(), QStringList { u"радиус не может быть более половины меньшей стороны!"_s });
        QCOMPARE(results(w, 1), QStringList(2, QString()));

        // computeFigure switches variant in the same window, and result captions 0 and 1 now read
        // as sides.
        computeFigure(w, Figure::RoundedRectangle, 4, texts({ u"302,832", u"5914,159", u"10" }));
        QCOMPARE(window_readers::shownLabels(w, resultCaption, 16), texts({ u"0=Сторона = ", u"1=Сторона = " }));
        QCOMPARE(results(w, 1), texts({ u"100", u"60" }));

        // A negative radius is no figure.
        computeFigure(w, Figure::RoundedRectangle, 3, texts({ u"100", u"400", u"100" }));
        QCOMPARE(takeMessageTexts(), QStringList { kInputErrorMessage });
        QCOMPARE(results(w, 1), QStringList(2, QString()));
    }

    void hollowRectangleHandsOnTheTotalPerimeter()
    {
        QWidget* w = openPlaneFigures();
        computeFigure(w, Figure::HollowRoundedRectangle, 0, texts({ u"100", u"60", u"10", u"6" }));
        QCOMPARE(results(w, 4), texts({ u"4", u"302,832", u"277,699", u"580,531", u"1161,062" }));
        // The base gets the full-precision total, not the rounded 580,531 that is displayed.
        QCOMPARE(basePerimeter(w)->text(), u"580,530964914873"_s);

        retype(input(w, 3), u"10"_s);
        pressCompute(w);
        QCOMPARE(takeMessageTexts(), QStringList { u"радиус ''R'' должен быть больше радиуса ''r''!"_s });
        QCOMPARE(results(w, 4), QStringList(5, QString()));
    }

    void parallelogramOrdersItsSidesAndShowsTheAngleUnits()
    {
        QWidget* w = openPlaneFigures();
        // The inputs were typed 4 then 6; after computing they read 6 and 4.
        computeFigure(w, Figure::Parallelogram, 1, texts({ u"4", u"6", u"60" }));
        QCOMPARE(input(w, 0)->text(), u"6"_s);
        QCOMPARE(input(w, 1)->text(), u"4"_s);
        QCOMPARE(results(w, 6), texts({ u"3,464", u"8", u"20", u"20,785", u"8,718", u"5,292", u"64,307" }));
        QVERIFY(takeMessageTexts().isEmpty());

        // Picking entries 2 and then 1 of the unit list reformats the angle row without pressing
        // compute.
        pickEntry(angleUnitList(w), 2);
        QCOMPARE(results(w, 6).at(6), u"64°18'24''"_s);
        pickEntry(angleUnitList(w), 1);
        QCOMPARE(results(w, 6).at(6), u"1,122"_s);
    }

    void parallelogramHeightOverTheSide()
    {
        QWidget* w = openPlaneFigures();
        // The sides are ordered even though the height check refuses, and focus lands on the
        // height, input 2.
        computeFigure(w, Figure::Parallelogram, 6, texts({ u"4", u"6", u"4,001" }));
        QCOMPARE(takeMessageTexts(), QStringList { u"высота должна быть не более стороны ''b''"_s });
        QCOMPARE(input(w, 0)->text(), u"6"_s);
        QCOMPARE(input(w, 1)->text(), u"4"_s);
        QCOMPARE(w->focusWidget(), input(w, 2));
        QCOMPARE(results(w, 6), QStringList(7, QString()));
    }

    void parallelogramVariant7Captions()
    {
        QWidget* w = openPlaneFigures();
        clickThumbnail(w, Figure::Parallelogram);
        // clickThumbnail opens variant 0, whose captions ask for the height, n and angle A.
        QCOMPARE(window_readers::shownLabels(w, inputCaption, 4),
            texts({ u"0=Высота ''h''  =", u"1=Габарит ''n'' = ", u"2=Угол  A = " }));
        clickVariant(w, 7);
        QCOMPARE(window_readers::shownLabels(w, resultCaption, 16),
            texts({ u"0=Сторона ''а''  =", u"1=Сторона  ''b'' = ", u"2=Высота ''h''  =", u"3=Габарит  ''n'' ",
                u"4=Периметр = ", u"5=Площадь = ", u"6=Угол  A = " }));
        // Only Q and the diagonals are given.
        for (int j = 0; j < 8; ++j) {
            const QColor colour = sketchLetter(w, j)->palette().color(QPalette::WindowText);
            QCOMPARE(colour, j >= 5 ? QColor(255, 0, 0) : QColor(0, 0, 0));
        }
    }

    void rhombusDiagonals()
    {
        QWidget* w = openPlaneFigures();
        computeFigure(w, Figure::Rhombus, 2, texts({ u"8", u"6" }));
        QCOMPARE(results(w, 5), texts({ u"5", u"73,74", u"106,26", u"20", u"24", u"4,8" }));
        auto* caption5 = resultCaption(w, 5);
        QCOMPARE(caption5->text(), u"Диаметр впис. окружности = "_s);
        QCOMPARE(caption5->y(), 33); // 500 twips
        QCOMPARE(result(w, 5)->y(), 33);
        // Another figure puts the caption back at 600 twips.
        clickThumbnail(w, Figure::Parallelogram);
        // The same label object moves to 40 as soon as the figure changes, with no recompute.
        QCOMPARE(caption5->y(), 40);
    }
};

LARBEN_TEST_MAIN(QuadrilateralsWindowTest)
#include "test_quadrilaterals_window.moc"
