// Two circles added and subtracted and the crescent in the plane figures
// window, driven as the user does.
#include "tests/geometry/figures/figures_driver.h"
#include "tests/support/test_support.h"

#include <QLabel>

using namespace figures_driver;
using namespace testing_support;

class TwoCirclesWindowTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        closeAllWindows();
        takeMessageTexts();
    }

    // Typed values, "Считать": the rows or the message, the box with the
    // focus and the radii as the boxes then show them.
    void computesAndRefuses_data()
    {
        addComputationColumns();
        QTest::addColumn<QStringList>("radii");
        const auto empty = [](int count) { return QStringList(count, QString()); };
        const QStringList twoThree { u"2"_qs, u"3"_qs };
        QTest::newRow("union, radii typed larger first")
            << 14 << 0 << QStringList { u"3"_qs, u"2"_qs, u"9"_qs }
            << QStringList { u"25,133"_qs, u"38,851"_qs, u"2,905"_qs, u"4"_qs } << QString() << -1 << twoThree;
        QTest::newRow("union height over twice both radii")
            << 14 << 0 << QStringList { u"3"_qs, u"2"_qs, u"11"_qs } << empty(4)
            << u"Размер ''h'' не должен превышать удвоенной суммы радиусов!"_qs << -1 << twoThree;
        QTest::newRow("union of touching circles")
            << 14 << 0 << QStringList { u"2"_qs, u"3"_qs, u"10"_qs }
            << QStringList { u"31,416"_qs, u"40,841"_qs, u"0"_qs, u"5"_qs } << QString() << -1 << twoThree;
        const QStringList fiveTen { u"5"_qs, u"10"_qs };
        QTest::newRow("lens from the chord")
            << 34 << 0 << QStringList { u"5"_qs, u"10"_qs, u"8"_qs }
            << QStringList { u"2,835"_qs, u"47,156"_qs, u"106,26"_qs, u"12,165"_qs, u"17,503"_qs, u"15,673"_qs }
            << QString() << -1 << fiveTen;
        QTest::newRow("lens chord over the small diameter")
            << 34 << 0 << QStringList { u"10"_qs, u"5"_qs, u"11"_qs } << empty(6)
            << u"Хорда ''а'' должна быть менее 2 радиусов ''r''!"_qs << 2 << fiveTen;
        QTest::newRow("lens width over its bound")
            << 34 << 1 << QStringList { u"5"_qs, u"10"_qs, u"7"_qs } << empty(6)
            << u"высота ''h'' при таких радиусах должна быть менее 6,34"_qs << -1 << fiveTen;
        QTest::newRow("lens from a width that variant 0 gives")
            << 34 << 1 << QStringList { u"5"_qs, u"10"_qs, u"6"_qs }
            << QStringList { u"9,978"_qs, u"59,853"_qs, u"172,355"_qs, u"9"_qs, u"25,487"_qs, u"44,934"_qs }
            << QString() << -1 << fiveTen;
        const QStringList fiveEight { u"5"_qs, u"8"_qs };
        QTest::newRow("crescent from the chord")
            << 24 << 0 << QStringList { u"5"_qs, u"8"_qs, u"8"_qs }
            << QStringList { u"2"_qs, u"0,928"_qs, u"106,26"_qs, u"60"_qs, u"3,928"_qs, u"17,651"_qs, u"5,385"_qs }
            << QString() << -1 << fiveEight;
        QTest::newRow("crescent, outer arc over a half circle")
            << 24 << 1 << QStringList { u"5"_qs, u"8"_qs, u"7"_qs }
            << QStringList { u"9,165"_qs, u"5,557"_qs, u"227,156"_qs, u"69,894"_qs, u"8,557"_qs, u"29,582"_qs,
                   u"49,736"_qs }
            << QString() << -1 << fiveEight;
        QTest::newRow("crescent chord over the outer diameter")
            << 24 << 0 << QStringList { u"8"_qs, u"5"_qs, u"11"_qs } << empty(7)
            << u"хорда ''a'' должна быть не более удвоенного радиуса ''r''!"_qs << 2 << fiveEight;
        QTest::newRow("crescent thickness over the height")
            << 24 << 3 << QStringList { u"8"_qs, u"2"_qs, u"3"_qs } << empty(7)
            << u"толщина ''s'' должна быть не более высоты ''h''!"_qs << 1 << QStringList { u"8"_qs, u"2"_qs };
    }
    void computesAndRefuses()
    {
        QWidget* w = openFigures();
        checkComputation(w);
        QFETCH(QStringList, radii);
        QCOMPARE(QStringList({ input(w, 0)->text(), input(w, 1)->text() }), radii);
    }

    void variantsAndCaptions()
    {
        QWidget* w = openFigures();
        clickThumbnail(w, 34);
        QCOMPARE(shownOptions(w), QStringList({ u"Радиуса и хорда "_qs, u"Радиуса и высота"_qs }));
        clickVariant(w, 1);
        QCOMPARE(shownLabels(w, u"Метка1"_qs, 8), QStringList({ u"0=r"_qs, u"1=R"_qs, u"2=a"_qs, u"3=h"_qs }));
        QCOMPARE(child<QLabel>(w, u"Метка1(2)"_qs)->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        QCOMPARE(child<QLabel>(w, u"Метка3(0)"_qs)->text(), u"Хорда ''a'' = "_qs);

        clickThumbnail(w, 14);
        clickVariant(w, 1);
        QCOMPARE(child<QLabel>(w, u"Метка1(0)"_qs)->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        QCOMPARE(child<QLabel>(w, u"Метка1(1)"_qs)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(child<QLabel>(w, u"Метка2(2)"_qs)->text(), u"Межцентровое  расст. ''a'' = "_qs);
        QCOMPARE(child<QLabel>(w, u"Метка3(3)"_qs)->text(), u"Высота ="_qs);

        clickThumbnail(w, 24);
        QCOMPARE(child<QLabel>(w, u"Метка3(3)"_qs)->text(), u"Угол В' = "_qs);
        clickVariant(w, 3);
        QCOMPARE(child<QLabel>(w, u"Метка3(3)"_qs)->text(), u"Угол В = "_qs);
        QCOMPARE(shownLabels(w, u"Метка3"_qs, 16).first(), u"0=Радиус ''r'' = "_qs);
    }
};

LARBEN_TEST_MAIN(TwoCirclesWindowTest)
#include "test_two_circles_window.moc"
