// The plane-figures window hands its computed base to the prism window: the
// prism and pyramid buttons close the prism window and open it anew on the
// base computed last, which it takes once.
#include "common/ui/window_registry_ui.h"
#include "tests/geometry/extras/prism_controls.h"
#include "tests/geometry/figures/figures_driver.h"
#include "tests/support/test_support.h"
#include "tests/support/window_readers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

using testing_support::typeKeys;

namespace prism_handoff_test {

using figures_driver::computeFigure;
using figures_controls::openPlaneFigures;
using figures_driver::prismButton;
using figures_driver::pyramidButton;

// Clicks with the left button at QTest's default position, the middle of the control.
void click(QWidget* control)
{
    QTest::mouseClick(control, Qt::LeftButton);
}

// Reads the texts of the prism window's base-results list, in order, through
// testing_support::entries.
QStringList listRows(QWidget* w)
{
    return testing_support::entries(prism_controls::baseResults(w));
}

QStringList shownResults(QWidget* w)
{
    QStringList texts;
    // Walks the five result boxes in index order and keeps only those shown in the window, so the
    // pyramid, which shows two, yields a two-item list.
    for (int i = 0; i < 5; ++i) {
        QLineEdit* box = prism_controls::result(w, i);
        if (box->isVisibleTo(w))
            texts << box->text();
    }
    return texts;
}

class PrismHandOffTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test function: closing every window and draining the queued messages lets
    // the next case find no prism window from before and no leftover message.
    void cleanup()
    {
        testing_support::closeAllWindows();
        testing_support::takeMessages();
    }

    void squareGivesAPrism()
    {
        QWidget* w = openPlaneFigures();
        // A square of side 10 gives the diagonal 10·√2 = 14,142, the perimeter 4·10 = 40 and the
        // area 10·10 = 100, as the list shows below.
        computeFigure(w, Figure::Square, 0, { u"10"_s });
        click(prismButton(w));
        QWidget* prism = existingWindow(prism_controls::kWindow);
        QVERIFY(prism && prism->isVisible());
        QCOMPARE(prism->windowTitle(), u"Призма прямая"_s);
        QCOMPARE(
            window_readers::shownLabels(prism, prism_controls::baseLine, 4), QStringList { u"0=Сторона ''a'' = 10"_s });
        QCOMPARE(
            window_readers::shownLabels(prism, prism_controls::baseLetter, 7), (QStringList { u"0=a"_s, u"1=d"_s }));
        QCOMPARE(listRows(prism),
            (QStringList { "Диагональ = 14,142", "Периметр = 40", "Площадь = 100" }));
        typeKeys(prism_controls::givenValue(prism), u"10"_s);
        // With the height 10 on the base area 100, the volume is 100·10 = 1000, the fourth shown
        // result.
        QCOMPARE(shownResults(prism), (QStringList { "200", "400", "600", "1000", "0,008" }));

        // A later computation reaches the prism window only when it is
        // opened again.
        QLineEdit* side = figures_driver::input(w, 0);
        // The two backspaces erase the typed "10" before "20", so the side becomes 20 and the
        // computed area 400.
        typeKeys(side, u"\b\b20"_s);
        figures_driver::pressCompute(w);
        // The prism window left open still shows the area 100: it took its base once, when it
        // opened.
        QCOMPARE(listRows(prism)[2], u"Площадь = 100"_s);
        QPointer<QWidget> old = prism;
        click(prismButton(w));
        // Delivers the pending deferred deletions; without this the old window would still exist
        // and the QPointer would not be null yet.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old.isNull());
        // The window is looked up again because the earlier pointer referred to the window just
        // deleted.
        prism = existingWindow(prism_controls::kWindow);
        QCOMPARE(listRows(prism)[2], u"Площадь = 400"_s);
    }

    void rectangleGivesAPyramid()
    {
        QWidget* w = openPlaneFigures();
        // A 20 by 10 rectangle has the base area 200, the figure used in the volume check below.
        computeFigure(w, Figure::Rectangle, 0, { u"20"_s, u"10"_s });
        click(pyramidButton(w));
        QWidget* prism = existingWindow(prism_controls::kWindow);
        QVERIFY(prism && prism->isVisible());
        QCOMPARE(prism->windowTitle(), u"Пирамида"_s);
        QCOMPARE(window_readers::shownLabels(prism, prism_controls::baseLine, 4),
            (QStringList { u"0=Сторона ''a'' = 20"_s, u"1=Сторона ''b'' = 10"_s }));
        typeKeys(prism_controls::givenValue(prism), u"30"_s);
        // 30 x 200 / 3 mm3 of steel.
        QCOMPARE(shownResults(prism), (QStringList { "2000", "0,016" }));
    }

    // The wave's count N stands on the line of its own caption, level with
    // the list; the typed sizes keep their lines.
    void waveCountKeepsTheTypedSizes()
    {
        QWidget* w = openPlaneFigures();
        // The three typed values fill the first three labels; the wave count shown on the fourth
        // label comes from the computation.
        computeFigure(w, Figure::MultipleWave, 0, { u"10"_s, u"2"_s, u"1"_s });
        click(prismButton(w));
        QWidget* prism = existingWindow(prism_controls::kWindow);
        QVERIFY(prism && prism->isVisible());
        QCOMPARE(window_readers::shownLabels(prism, prism_controls::baseLine, 4),
            (QStringList {
                u"0=Длина ''L'' = 10"_s, u"1=Высота ''h'' = 2"_s, u"2=Размер ''a'' = 1"_s, u"3=Кол-во волн = 2"_s }));
    }
};

} // namespace prism_handoff_test

using prism_handoff_test::PrismHandOffTest;
LARBEN_TEST_MAIN(PrismHandOffTest)
#include "test_prism_handoff.moc"
