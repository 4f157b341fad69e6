// The circle, ring, ellipse, oval, sectors and segment in the plane figures
// window, driven as the user does.
#include "tests/geometry/figures/figures_driver.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>

using namespace figures_driver;
using namespace testing_support;

namespace {

QColor letterColour(QWidget* w, int letter)
{
    return child<QLabel>(w, QStringLiteral("Метка1(%1)").arg(letter))->palette().color(QPalette::WindowText);
}

const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

} // namespace

class CirclesWindowTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        closeAllWindows();
        takeMessageTexts();
    }

    // Typed values, "Считать", and the rows or the message the user sees.
    void computesAndRefuses_data()
    {
        addComputationColumns();
        const auto empty = [](int count) { return QStringList(count, QString()); };
        QTest::newRow("circle from area") << 10 << 3 << QStringList { u"100"_qs }
                                          << QStringList { u"11,284"_qs, u"5,642"_qs, u"35,449"_qs } << QString() << -1;
        QTest::newRow("ring from diameters")
            << 11 << 2 << QStringList { u"100"_qs, u"80"_qs }
            << QStringList { u"10"_qs, u"314,159"_qs, u"251,327"_qs, u"565,487"_qs, u"2827,433"_qs } << QString() << -1;
        QTest::newRow("ring wall of half the diameter") << 11 << 0 << QStringList { u"20"_qs, u"10"_qs } << empty(5)
                                                        << u"Полудиаметр должен быть больше стенки!"_qs << -1;
        QTest::newRow("oval") << 13 << 0 << QStringList { u"10"_qs, u"4"_qs }
                              << QStringList { u"2"_qs, u"24,566"_qs, u"36,566"_qs } << QString() << -1;
        QTest::newRow("oval refuses 0") << 13 << 0 << QStringList { u"10"_qs, u"0"_qs } << empty(3)
                                        << u"введите данные, отличные от нуля"_qs << 1;
        QTest::newRow("sector from R and A")
            << 15 << 0 << QStringList { u"10"_qs, u"90"_qs }
            << QStringList { u"14,142"_qs, u"15,708"_qs, u"35,708"_qs, u"78,54"_qs } << QString() << -1;
        QTest::newRow("sector over a full turn")
            << 15 << 0 << QStringList { u"10"_qs, u"360,5"_qs } << empty(4) << u"угол не должен превышать 360!"_qs << 1;
        QTest::newRow("sector from a chord and a full turn")
            << 15 << 2 << QStringList { u"10"_qs, u"360"_qs } << empty(4)
            << u"ошибка в исходных данных. Уточните их."_qs << -1;
        QTest::newRow("annular sector from R, S and A")
            << 16 << 0 << QStringList { u"10"_qs, u"2"_qs, u"90"_qs }
            << QStringList { u"8"_qs, u"14,142"_qs, u"4,343"_qs, u"32,274"_qs, u"28,274"_qs } << QString() << -1;
        QTest::newRow("annular sector wall of the radius") << 16 << 0 << QStringList { u"10"_qs, u"10"_qs, u"90"_qs }
                                                           << empty(5) << u"стенка должна быть менее радиуса!"_qs << 1;
        QTest::newRow("segment from R and a")
            << 19 << 0 << QStringList { u"10"_qs, u"10"_qs }
            << QStringList { u"1,34"_qs, u"60"_qs, u"8,66"_qs, u"10,472"_qs, u"20,472"_qs, u"9,059"_qs } << QString()
            << -1;
        QTest::newRow("segment half disc from a and h")
            << 19 << 2 << QStringList { u"10"_qs, u"5"_qs } << empty(6) << u"Хорда должна быть более 2 высот!"_qs << 0;
    }
    void computesAndRefuses() { checkComputation(openFigures()); }

    // The ellipse: no variant button, a heading alone in row 2, the abscissa
    // with 0 in row 3; the sizes come back larger first.
    void ellipse()
    {
        QWidget* w = openFigures();
        clickThumbnail(w, 12);
        QCOMPARE(shownOptions(w), QStringList());
        QCOMPARE(shownLabels(w, u"Метка2"_qs, 4),
            QStringList(
                { u"0=Размер ''a'' = "_qs, u"1=Размер ''b'' = "_qs, u"2=Дополнительно:"_qs, u"3=Абцисса ''x''"_qs }));
        QVERIFY(input(w, 2)->isHidden());
        QVERIFY(!input(w, 3)->isHidden());
        QCOMPARE(input(w, 3)->text(), u"0"_qs);
        QCOMPARE(shownLabels(w, u"Метка1"_qs, 8), QStringList());
        QCOMPARE(child<QLabel>(w, u"Метка3(5)"_qs)->text(), u"Радиус кривизны в точке P = "_qs);

        typeKeys(input(w, 0), u"6"_qs);
        typeKeys(input(w, 1), u"10"_qs);
        retype(input(w, 3), u"3"_qs);
        clickButton(w, u"Комманда1"_qs);
        QCOMPARE(takeMessageTexts(), QStringList());
        QCOMPARE(input(w, 0)->text(), u"10"_qs);
        QCOMPARE(input(w, 1)->text(), u"6"_qs);
        QCOMPARE(results(w, 6),
            QStringList({ u"25,527"_qs, u"47,124"_qs, u"0,8"_qs, u"4"_qs, u"1,8"_qs, u"5,626"_qs, u"2,4"_qs }));
        // The base goes on unrounded: 25,526998863 by numeric integration.
        QCOMPARE(child<QLineEdit>(w, u"PPPP"_qs)->text().left(8), u"25,52699"_qs);

        retype(input(w, 3), u"5,001"_qs);
        clickButton(w, u"Комманда1"_qs);
        QCOMPARE(takeMessageTexts(), QStringList { u"Значение ''x'' должно быть не более половины ''a''!"_qs });
        QCOMPARE(results(w, 6), QStringList(7, QString()));

        // The abscissa typed as 0 passes; emptied, a rerun from the
        // decimals list takes it as 0 and writes the 0 back.
        retype(input(w, 3), u"0"_qs);
        clickButton(w, u"Комманда1"_qs);
        QCOMPARE(takeMessageTexts(), QStringList());
        QCOMPARE(result(w, 6)->text(), u"3"_qs);
        retype(input(w, 3), QString());
        pickEntry(child<QComboBox>(w, u"Комбо1"_qs), u"2"_qs);
        QCOMPARE(takeMessageTexts(), QStringList());
        QCOMPARE(input(w, 3)->text(), u"0"_qs);
        QCOMPARE(result(w, 5)->text(), u"8,33"_qs);
    }

    void ovalShowsNoVariantButton()
    {
        QWidget* w = openFigures();
        clickThumbnail(w, 13);
        QCOMPARE(shownOptions(w), QStringList());
        QCOMPARE(shownLabels(w, u"Метка2"_qs, 4), QStringList({ u"0=Размер ''a'' = "_qs, u"1=Размер ''b'' = "_qs }));
        typeKeys(input(w, 0), u"4"_qs);
        typeKeys(input(w, 1), u"10"_qs);
        clickButton(w, u"Комманда1"_qs);
        QCOMPARE(input(w, 0)->text(), u"10"_qs);
        QCOMPARE(input(w, 1)->text(), u"4"_qs);
        QCOMPARE(results(w, 2), QStringList({ u"2"_qs, u"24,566"_qs, u"36,566"_qs }));
    }

    // A chord of 0 reaches the sector only through a rerun from a list: the
    // angle is 0, not two full turns.
    void sectorChordOfZeroFromAListRerun()
    {
        QWidget* w = openFigures();
        computeFigure(w, 15, 1, { u"10"_qs, u"10"_qs });
        QCOMPARE(results(w, 3), QStringList({ u"60"_qs, u"10,472"_qs, u"30,472"_qs, u"52,36"_qs }));
        retype(input(w, 1), u"0"_qs);
        pickEntry(child<QComboBox>(w, u"Комбо3"_qs), u"радианах"_qs);
        QCOMPARE(takeMessageTexts(), QStringList());
        QCOMPARE(results(w, 3), QStringList({ u"0"_qs, u"0"_qs, u"20"_qs, u"0"_qs }));
    }

    // Letters and captions follow the variant.
    void variantsColourTheLetters()
    {
        QWidget* w = openFigures();
        clickThumbnail(w, 15);
        QCOMPARE(shownOptions(w),
            QStringList({ u"Радиус ''R'' и угол A"_qs, u"Радиус ''R'' и хорда ''a''"_qs, u"Хорда ''a'' и угол A"_qs }));
        QCOMPARE(shownLabels(w, u"Метка1"_qs, 8), QStringList({ u"0=R"_qs, u"1=A"_qs, u"2=a"_qs }));
        QCOMPARE(letterColour(w, 2), kBlack);
        clickVariant(w, 2);
        QCOMPARE(letterColour(w, 0), kBlack);
        QCOMPARE(letterColour(w, 1), kRed);
        QCOMPARE(letterColour(w, 2), kRed);
        QCOMPARE(child<QLabel>(w, u"Метка3(0)"_qs)->text(), u"Радиус ''R'' = "_qs);

        clickThumbnail(w, 11);
        clickVariant(w, 2);
        QCOMPARE(child<QLabel>(w, u"Метка3(0)"_qs)->text(), u"Стенка =  "_qs);
        QCOMPARE(shownLabels(w, u"Метка2"_qs, 4), QStringList({ u"0=Диаметр ''D'' = "_qs, u"1=Диаметр ''d'' ="_qs }));
        clickVariant(w, 5);
        QCOMPARE(child<QLabel>(w, u"Метка3(0)"_qs)->text(), u"Стенка = "_qs);
        for (int letter : { 0, 1, 2 })
            QCOMPARE(letterColour(w, letter), kBlack);

        clickThumbnail(w, 19);
        clickVariant(w, 5);
        QCOMPARE(shownLabels(w, u"Метка2"_qs, 4), QStringList({ u"0=Угол A = "_qs, u"1=Высота ''h'' = "_qs }));
        QCOMPARE(letterColour(w, 0), kBlack);
        QCOMPARE(letterColour(w, 1), kBlack);
        QCOMPARE(child<QLabel>(w, u"Метка3(1)"_qs)->text(), u"Хорда ''а'' = "_qs);
    }
};

LARBEN_TEST_MAIN(CirclesWindowTest)
#include "test_circles_window.moc"
