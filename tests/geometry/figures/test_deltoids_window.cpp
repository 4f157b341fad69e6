// The convex and the non-convex deltoid (figures 7 and 17) in the
// plane-figures window, driven as a user does.
#include "geometry/figures/figures_window.h"
#include "tests/geometry/figures/figure_runs.h"
#include "tests/geometry/figures/figures_driver.h"
#include "tests/support/test_support.h"
#include "tests/support/window_readers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

using namespace testing_support;
using namespace figures_driver;
using namespace figure_runs;

namespace {

// The letters of the sketch shown red, by index.
QList<int> redLetters(QWidget* w)
{
    // Scans sketch letters 0 to 7 and keeps an index only if the letter is visible to the window
    // and its WindowText colour is exactly (255, 0, 0). A hidden letter is skipped even when it is
    // red, and the indices come out in ascending order.
    QList<int> red;
    for (int i = 0; i < 8; ++i) {
        auto* letter = sketchLetter(w, i);
        if (letter->isVisibleTo(w) && letter->palette().color(QPalette::WindowText) == QColor(255, 0, 0))
            red << i;
    }
    return red;
}

} // namespace

// Each slot opens its own plane-figures window and drives it through the same widgets a user
// touches, so results are read back as the texts the window shows.
class DeltoidsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        // Runs after every slot: it closes the windows and drains the queued message texts so a
        // later slot's takeMessageTexts sees only its own messages.
        closeAllWindows();
        takeMessageTexts();
    }

    void convexDeltoid()
    {
        QWidget* w = openPlaneFigures();
        // Variant 0 with inputs 10, 6,5 and 10,5: fractional inputs are typed with the comma, as
        // the window's number text uses it.
        computeFigure(w, Figure::ConvexDeltoid, 0, split("10 6,5 10,5"));
        // No message may be queued for a run that computes.
        QVERIFY(takeMessageTexts().isEmpty());
        // results(w, 6) reads rows 0 through 6, so the split list holds seven texts at the default
        // decimals.
        QCOMPARE(results(w, 6), split("12 73,74 75,75 134,76 33 63 3,818"));
        QCOMPARE(redLetters(w), QList<int>({ 0, 1, 2 }));
        // The base boxes carry the same perimeter and area as rows 4 and 5, 33 and 63.
        QCOMPARE(basePerimeter(w)->text(), u"33"_s);
        QCOMPARE(baseArea(w)->text(), u"63"_s);
        // Choosing degrees-minutes-seconds in the angle list recomputes; results(w, 1, 3) then
        // reads only rows 1 to 3. The seconds come from the unrounded angle, so 73,74 can show as
        // 73°44'23'' rather than 73°44'24''.
        pickEntry(angleUnitList(w), u"ГГ°ММ'СС\""_s);
        QCOMPARE(results(w, 1, 3), QStringList({ u"73°44'23''"_s, u"75°45'00''"_s, u"134°45'37''"_s }));
    }

    void convexDeltoidFromSidesAndAngle()
    {
        QWidget* w = openPlaneFigures();
        computeFigure(w, Figure::ConvexDeltoid, 7, split("5 8 100"));
        // Variant 7 renames result row 2, because angle B is an input there.
        QCOMPARE(resultCaption(w, 2)->text(), u"Угол А = "_s);
        // shownLabels gives "index=text" for each visible caption among the first four, so the
        // hidden fourth caption is absent.
        QCOMPARE(window_readers::shownLabels(w, inputCaption, 4),
            QStringList({ u"0=Сторона ''a'' = "_s, u"1=Сторона ''b'' = "_s, u"2=Угол B = "_s }));
        QCOMPARE(results(w, 6), split("10,144 7,767 101,918 58,082 26 39,392 3,03"));

        // a = 10 equals b + diagonal = 4 + 6 = 10, and the run is still refused, so equality is
        // rejected as well as excess.
        computeFigure(w, Figure::ConvexDeltoid, 0, split("10 4 6"));
        QCOMPARE(takeMessageTexts(),
                 QStringList { u"Сторона ''a'' не должна превышать суммы стороны ''b'' и диагонали"_s });
        // The refusal empties all seven rows, including those filled by the previous run in the
        // same window.
        QCOMPARE(results(w, 6), QStringList(7, QString()));
    }

    void dartOrdersItsSides()
    {
        QWidget* w = openPlaneFigures();
        // Sides are typed larger first (10, 5); the concave deltoid swaps the first two boxes so
        // the smaller side is box 0.
        computeFigure(w, Figure::ConcaveDeltoid, 1, split("10 5 6"));
        QCOMPARE(input(w, 0)->text(), u"5"_s);
        QCOMPARE(input(w, 1)->text(), u"10"_s);
        QCOMPARE(results(w, 7), split("5,539 9,539 286,26 19,412 34,915 30 16,618 1,108"));
        // The base area box holds the unrounded value, while row 6 shows 16,618 at three decimals.
        QCOMPARE(baseArea(w)->text(), u"16,6181760425084"_s);
    }

    void dartRefusals()
    {
        QWidget* w = openPlaneFigures();
        // Sides 9 and 10 are refused at a limit of 7,14, and the focus goes to the first box that
        // the message names.
        computeFigure(w, Figure::ConcaveDeltoid, 0, split("9 10 7"));
        QCOMPARE(takeMessageTexts(), QStringList { u"сторона ''а'' должна быть менее 7,14"_s });
        QCOMPARE(w->focusWidget(), input(w, 0));
        // All eight rows of the concave deltoid stay empty after the refusal.
        QCOMPARE(results(w, 7), QStringList(8, QString()));

        // Sides typed larger first stay in order after a refusal.
        computeFigure(w, Figure::ConcaveDeltoid, 4, split("10 5 80"));
        QCOMPARE(takeMessageTexts(), QStringList { u"сторона ''а'' должна быть менее 1,73"_s });
        // Even though the run is refused, the boxes already show the swapped order 5, 10 that the
        // message speaks of.
        QCOMPARE(input(w, 0)->text(), u"5"_s);
        QCOMPARE(input(w, 1)->text(), u"10"_s);

        computeFigure(w, Figure::ConcaveDeltoid, 2, split("5 5 3"));
        // Equal sides 5 and 5 are refused: side a must be strictly less than side b.
        QCOMPARE(takeMessageTexts(), QStringList { u"сторона ''а'' должна быть менее стороны ''b''"_s });
        QCOMPARE(w->focusWidget(), input(w, 0));
    }

    void dartFromTheDiagonals()
    {
        QWidget* w = openPlaneFigures();
        // Only the thumbnail and variant 6 are clicked, with nothing computed, so the captions and
        // red letters come from the layout alone.
        clickThumbnail(w, Figure::ConcaveDeltoid);
        clickVariant(w, 6);
        // mid(0, 5) checks just the first five visible result captions out of up to sixteen read.
        QCOMPARE(window_readers::shownLabels(w, resultCaption, 16).mid(0, 5),
            QStringList({ u"0=Сторона ''a'' = "_s, u"1=Сторона ''b'' = "_s, u"2=Угол А = "_s, u"3=Угол В = "_s,
                u"4=Угол С = "_s }));
        // d1, d2 and L are given.
        QCOMPARE(redLetters(w), QList<int>({ 2, 3, 7 }));
    }
};

LARBEN_TEST_MAIN(DeltoidsWindowTest)
#include "test_deltoids_window.moc"
