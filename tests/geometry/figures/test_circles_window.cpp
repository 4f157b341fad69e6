// The circle, ring, ellipse, oval, sectors and segment in the plane figures
// window, driven as the user does.
#include "tests/geometry/figures/figures_driver.h"
#include "tests/support/test_support.h"
#include "tests/support/window_readers.h"

#include <QComboBox>
#include <QLabel>

using namespace Qt::StringLiterals;

using namespace figures_driver;
using namespace testing_support;

namespace {

// Reads the WindowText colour from the sketch letter's palette; the tests compare it with kRed and
// kBlack to see which letters a variant marks.
QColor letterColour(QWidget* w, int letter) { return sketchLetter(w, letter)->palette().color(QPalette::WindowText); }

// Pure red and pure black, the only two colours the letter checks below expect.
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

} // namespace

class CirclesWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after every test function; closing the windows and draining the messages
    // keeps one test's window or leftover message out of the next test's checks.
    void cleanup()
    {
        closeAllWindows();
        takeMessageTexts();
    }

    // Typed values, "Считать", and the rows or the message the user sees.
    void computesAndRefuses_data()
    {
        addComputationColumns();
        // A refusal expects an empty string for each result row, so a refused run must leave every
        // row blank; empty(5) builds five of them.
        const auto empty = [](int count) { return QStringList(count, QString()); };
        // Area 100 gives D = √(4·100/π) ≈ 11,284, its half 5,642 and π·D ≈ 35,449. Results use a
        // decimal comma, and the last column is -1 on every row that computes.
        QTest::newRow("circle from area") << Figure::Circle << 3 << QStringList { u"100"_s }
                                          << QStringList { u"11,284"_s, u"5,642"_s, u"35,449"_s } << QString() << -1;
        // (100 − 80)/2 = 10, π·100 ≈ 314,159, π·80 ≈ 251,327, their sum 565,487 and π·(100² −
        // 80²)/4 ≈ 2827,433.
        QTest::newRow("ring from diameters")
            << Figure::Ring << 2 << QStringList { u"100"_s, u"80"_s }
            << QStringList { u"10"_s, u"314,159"_s, u"251,327"_s, u"565,487"_s, u"2827,433"_s } << QString() << -1;
        // A wall of 10 equals half of 20, and that equality is already refused.
        QTest::newRow("ring wall of half the diameter")
            << Figure::Ring << 0 << QStringList { u"20"_s, u"10"_s } << empty(5)
            << u"Полудиаметр должен быть больше стенки!"_s << -1;
        // 2·(10 − 4) + π·4 ≈ 24,566 and (10 − 4)·4 + π·4²/4 ≈ 36,566; the first row, 2, is half of
        // 4.
        QTest::newRow("oval") << Figure::Oval << 0 << QStringList { u"10"_s, u"4"_s }
                              << QStringList { u"2"_s, u"24,566"_s, u"36,566"_s } << QString() << -1;
        // A 0 in the second input is refused with the last column 1, where the refusals above and
        // below it carry -1.
        QTest::newRow("oval refuses 0") << Figure::Oval << 0 << QStringList { u"10"_s, u"0"_s } << empty(3)
                                        << u"введите данные, отличные от нуля"_s << 1;
        // 2·10·sin 45° ≈ 14,142, π·10·90/180 ≈ 15,708, that plus 2·10 = 35,708, and π·10²/4 ≈
        // 78,54.
        QTest::newRow("sector from R and A")
            << Figure::Sector << 0 << QStringList { u"10"_s, u"90"_s }
            << QStringList { u"14,142"_s, u"15,708"_s, u"35,708"_s, u"78,54"_s } << QString() << -1;
        // Half a degree over 360 is enough for the angle message.
        QTest::newRow("sector over a full turn") << Figure::Sector << 0 << QStringList { u"10"_s, u"360,5"_s }
                                                 << empty(4) << u"угол не должен превышать 360!"_s << 1;
        // With a chord and 360 this variant gives the general input message instead of the angle
        // message, and the last column is -1.
        QTest::newRow("sector from a chord and a full turn")
            << Figure::Sector << 2 << QStringList { u"10"_s, u"360"_s } << empty(4)
            << u"ошибка в исходных данных. Уточните их."_s << -1;
        // 10 − 2 = 8, 2·10·sin 45° ≈ 14,142, π·10/2 + π·8/2 + 2·2 ≈ 32,274 and π·(10² − 8²)/4 ≈
        // 28,274.
        QTest::newRow("annular sector from R, S and A")
            << Figure::RingSector << 0 << QStringList { u"10"_s, u"2"_s, u"90"_s }
            << QStringList { u"8"_s, u"14,142"_s, u"4,343"_s, u"32,274"_s, u"28,274"_s } << QString() << -1;
        // A wall equal to the radius is refused, as the ring refuses a wall equal to half its
        // diameter.
        QTest::newRow("annular sector wall of the radius")
            << Figure::RingSector << 0 << QStringList { u"10"_s, u"10"_s, u"90"_s } << empty(5)
            << u"стенка должна быть менее радиуса!"_s << 1;
        // A chord of 10 on R = 10 spans 60°: h = 10 − 10·cos 30° ≈ 1,34, 10·cos 30° ≈ 8,66, arc
        // π·10/3 ≈ 10,472, arc plus chord 20,472, and 10²/2·(π/3 − sin 60°) ≈ 9,059.
        QTest::newRow("segment from R and a")
            << Figure::Segment << 0 << QStringList { u"10"_s, u"10"_s }
            << QStringList { u"1,34"_s, u"60"_s, u"8,66"_s, u"10,472"_s, u"20,472"_s, u"9,059"_s } << QString() << -1;
        // A chord of exactly two heights is refused, so the half disc cannot be given this way;
        // the last column is 0 here.
        QTest::newRow("segment half disc from a and h") << Figure::Segment << 2 << QStringList { u"10"_s, u"5"_s }
                                                        << empty(6) << u"Хорда должна быть более 2 высот!"_s << 0;
    }
    // Each data row runs on a freshly opened plane figures window, which cleanup closes
    // afterwards.
    void computesAndRefuses() { checkComputation(openPlaneFigures()); }

    // The ellipse: no variant button, a heading alone in row 2, the abscissa
    // with 0 in row 3; the sizes come back larger first.
    void ellipse()
    {
        QWidget* w = openPlaneFigures();
        clickThumbnail(w, Figure::Ellipse);
        QCOMPARE(shownOptions(w), QStringList());
        QCOMPARE(window_readers::shownLabels(w, inputCaption, 4),
            QStringList(
                { u"0=Размер ''a'' = "_s, u"1=Размер ''b'' = "_s, u"2=Дополнительно:"_s, u"3=Абцисса ''x''"_s }));
        QVERIFY(input(w, 2)->isHidden());
        QVERIFY(!input(w, 3)->isHidden());
        QCOMPARE(input(w, 3)->text(), u"0"_s);
        QCOMPARE(window_readers::shownLabels(w, sketchLetter, 8), QStringList());
        QCOMPARE(resultCaption(w, 5)->text(), u"Радиус кривизны в точке P = "_s);

        // Typed smaller first: the run swaps them into a = 10, b = 6, as the checks after
        // pressCompute show.
        typeKeys(input(w, 0), u"6"_s);
        typeKeys(input(w, 1), u"10"_s);
        retype(input(w, 3), u"3"_s);
        pressCompute(w);
        QCOMPARE(takeMessageTexts(), QStringList());
        QCOMPARE(input(w, 0)->text(), u"10"_s);
        QCOMPARE(input(w, 1)->text(), u"6"_s);
        // With semi-axes 5 and 3: π·5·3 ≈ 47,124, √(1 − 9/25) = 0,8, √(25 − 9) = 4, 3²/5 = 1,8,
        // and at x = 3, y = 3·√(1 − 9/25) = 2,4, with a radius of curvature of (5⁴·2,4² +
        // 3⁴·3²)^1,5/(5⁴·3⁴) ≈ 5,626.
        QCOMPARE(results(w, 6),
            QStringList({ u"25,527"_s, u"47,124"_s, u"0,8"_s, u"4"_s, u"1,8"_s, u"5,626"_s, u"2,4"_s }));
        // The base goes on unrounded: 25,526998863 by numeric integration.
        QCOMPARE(basePerimeter(w)->text().left(8), u"25,52699"_s);

        // 5,001 is just past half of a = 10; the refusal clears all seven rows.
        retype(input(w, 3), u"5,001"_s);
        pressCompute(w);
        QCOMPARE(takeMessageTexts(), QStringList { u"Значение ''x'' должно быть не более половины ''a''!"_s });
        QCOMPARE(results(w, 6), QStringList(7, QString()));

        // The abscissa typed as 0 passes; emptied, a rerun from the
        // decimals list takes it as 0 and writes the 0 back.
        retype(input(w, 3), u"0"_s);
        pressCompute(w);
        QCOMPARE(takeMessageTexts(), QStringList());
        // At x = 0 the last row is the half axis 3.
        QCOMPARE(result(w, 6)->text(), u"3"_s);
        retype(input(w, 3), QString());
        pickEntry(decimalsList(w), u"2"_s);
        QCOMPARE(takeMessageTexts(), QStringList());
        QCOMPARE(input(w, 3)->text(), u"0"_s);
        // At two decimals row 5 is 5²/3 ≈ 8,33, the radius of curvature at x = 0.
        QCOMPARE(result(w, 5)->text(), u"8,33"_s);
    }

    // A decimals choice computes again on the sizes as they stand: with b
    // left empty, the input message each time, and b stays empty (a failed
    // run writes no input back), so no later choice computes a circle.
    void ellipseWithAnEmptySizeKeepsItEmpty()
    {
        QWidget* w = openPlaneFigures();
        clickThumbnail(w, Figure::Ellipse);
        typeKeys(input(w, 0), u"10"_s);
        // If the first choice had written anything into b, the second would compute instead of
        // refusing, so the loop runs two of them.
        for (const QString& decimals : { u"2"_s, u"4"_s }) {
            pickEntry(decimalsList(w), decimals);
            QCOMPARE(takeMessageTexts(), QStringList { u"ошибка в исходных данных. Уточните их."_s });
            QCOMPARE(input(w, 0)->text(), u"10"_s);
            QCOMPARE(input(w, 1)->text(), QString());
            QCOMPARE(results(w, 6), QStringList(7, QString()));
        }
    }

    void ovalShowsNoVariantButton()
    {
        QWidget* w = openPlaneFigures();
        clickThumbnail(w, Figure::Oval);
        QCOMPARE(shownOptions(w), QStringList());
        QCOMPARE(window_readers::shownLabels(w, inputCaption, 4),
            QStringList({ u"0=Размер ''a'' = "_s, u"1=Размер ''b'' = "_s }));
        // This is the oval of the data row typed smaller first; the inputs come back as 10 and 4
        // and the rows match that row.
        typeKeys(input(w, 0), u"4"_s);
        typeKeys(input(w, 1), u"10"_s);
        pressCompute(w);
        QCOMPARE(input(w, 0)->text(), u"10"_s);
        QCOMPARE(input(w, 1)->text(), u"4"_s);
        QCOMPARE(results(w, 2), QStringList({ u"2"_s, u"24,566"_s, u"36,566"_s }));
    }

    // A chord of 0 reaches the sector only through a rerun from a list: the
    // angle is 0, not two full turns.
    void sectorChordOfZeroFromAListRerun()
    {
        QWidget* w = openPlaneFigures();
        // R = 10 with a chord of 10 is a 60° sector: arc π·10/3 ≈ 10,472, perimeter 30,472, area
        // π·10²/6 ≈ 52,36.
        computeFigure(w, Figure::Sector, 1, { u"10"_s, u"10"_s });
        QCOMPARE(results(w, 3), QStringList({ u"60"_s, u"10,472"_s, u"30,472"_s, u"52,36"_s }));
        retype(input(w, 1), u"0"_s);
        // Choosing radians reruns the sector on the retyped chord, so the arc and the area are 0
        // and the perimeter is 2·10 = 20.
        pickEntry(angleUnitList(w), u"радианах"_s);
        QCOMPARE(takeMessageTexts(), QStringList());
        QCOMPARE(results(w, 3), QStringList({ u"0"_s, u"0"_s, u"20"_s, u"0"_s }));
    }

    // Letters and captions follow the variant.
    void variantsColourTheLetters()
    {
        QWidget* w = openPlaneFigures();
        clickThumbnail(w, Figure::Sector);
        QCOMPARE(shownOptions(w),
            QStringList({ u"Радиус ''R'' и угол A"_s, u"Радиус ''R'' и хорда ''a''"_s, u"Хорда ''a'' и угол A"_s }));
        QCOMPARE(window_readers::shownLabels(w, sketchLetter, 8), QStringList({ u"0=R"_s, u"1=A"_s, u"2=a"_s }));
        QCOMPARE(letterColour(w, 2), kBlack);
        // Variant 2 takes the chord and the angle, and exactly those two letters, A and a, turn
        // red.
        clickVariant(w, 2);
        QCOMPARE(letterColour(w, 0), kBlack);
        QCOMPARE(letterColour(w, 1), kRed);
        QCOMPARE(letterColour(w, 2), kRed);
        QCOMPARE(resultCaption(w, 0)->text(), u"Радиус ''R'' = "_s);

        clickThumbnail(w, Figure::Ring);
        clickVariant(w, 2);
        // Captions are compared character for character: the ring's variant 2 shows two spaces
        // after the equals sign, variant 5 only one.
        QCOMPARE(resultCaption(w, 0)->text(), u"Стенка =  "_s);
        QCOMPARE(window_readers::shownLabels(w, inputCaption, 4),
            QStringList({ u"0=Диаметр ''D'' = "_s, u"1=Диаметр ''d'' ="_s }));
        clickVariant(w, 5);
        QCOMPARE(resultCaption(w, 0)->text(), u"Стенка = "_s);
        for (int letter : { 0, 1, 2 })
            QCOMPARE(letterColour(w, letter), kBlack);

        clickThumbnail(w, Figure::Segment);
        // Variant 5 of the segment takes the angle and the height, and neither of their letters is
        // red.
        clickVariant(w, 5);
        QCOMPARE(
            window_readers::shownLabels(w, inputCaption, 4), QStringList({ u"0=Угол A = "_s, u"1=Высота ''h'' = "_s }));
        QCOMPARE(letterColour(w, 0), kBlack);
        QCOMPARE(letterColour(w, 1), kBlack);
        QCOMPARE(resultCaption(w, 1)->text(), u"Хорда ''а'' = "_s);
    }
};

LARBEN_TEST_MAIN(CirclesWindowTest)
#include "test_circles_window.moc"
