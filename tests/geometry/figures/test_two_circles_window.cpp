// Two circles added and subtracted and the crescent in the plane figures
// window, driven as the user does.
#include "tests/geometry/figures/figures_driver.h"
#include "tests/support/test_support.h"
#include "tests/support/window_readers.h"

#include <QLabel>

using namespace Qt::StringLiterals;

using namespace figures_driver;
using namespace testing_support;

class TwoCirclesWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Closes every window and drains the messages, so no test inherits another's state.
    void cleanup()
    {
        closeAllWindows();
        takeMessageTexts();
    }

    // Typed values, "Считать": the rows or the message, the box with the
    // focus and the radii as the boxes then show them.
    void computesAndRefuses_data()
    {
        // The shared computation columns from figures_driver, plus a radii column read from input
        // boxes 0 and 1 after the run.
        addComputationColumns();
        QTest::addColumn<QStringList>("radii");
        // Makes the expected all-empty rows for a refused run, one entry per row the figure uses.
        const auto empty = [](int count) { return QStringList(count, QString()); };
        const QStringList twoThree { u"2"_s, u"3"_s };
        // Typed 3 then 2; after "Считать" the boxes show 2 then 3.
        QTest::newRow("union, radii typed larger first")
            << Figure::TwoCirclesAdded << 0 << QStringList { u"3"_s, u"2"_s, u"9"_s }
            << QStringList { u"25,133"_s, u"38,851"_s, u"2,905"_s, u"4"_s } << QString() << -1 << twoThree;
        // Refused, yet the radii boxes are still put in order before the refusal.
        QTest::newRow("union height over twice both radii")
            << Figure::TwoCirclesAdded << 0 << QStringList { u"3"_s, u"2"_s, u"11"_s } << empty(4)
            << u"Размер ''h'' не должен превышать удвоенной суммы радиусов!"_s << -1 << twoThree;
        QTest::newRow("union of touching circles")
            << Figure::TwoCirclesAdded << 0 << QStringList { u"2"_s, u"3"_s, u"10"_s }
            << QStringList { u"31,416"_s, u"40,841"_s, u"0"_s, u"5"_s } << QString() << -1 << twoThree;
        const QStringList fiveTen { u"5"_s, u"10"_s };
        QTest::newRow("lens from the chord")
            << Figure::TwoCirclesSubtracted << 0 << QStringList { u"5"_s, u"10"_s, u"8"_s }
            << QStringList { u"2,835"_s, u"47,156"_s, u"106,26"_s, u"12,165"_s, u"17,503"_s, u"15,673"_s } << QString()
            << -1 << fiveTen;
        // The chord box, index 2, receives the focus.
        QTest::newRow("lens chord over the small diameter")
            << Figure::TwoCirclesSubtracted << 0 << QStringList { u"10"_s, u"5"_s, u"11"_s } << empty(6)
            << u"Хорда ''а'' должна быть менее 2 радиусов ''r''!"_s << 2 << fiveTen;
        QTest::newRow("lens width over its bound")
            << Figure::TwoCirclesSubtracted << 1 << QStringList { u"5"_s, u"10"_s, u"7"_s } << empty(6)
            << u"высота ''h'' при таких радиусах должна быть менее 6,34"_s << -1 << fiveTen;
        // A width of 6 in variant 1 gives back the chord 9, and a width of 6 is below the bound
        // 6,3397.
        QTest::newRow("lens from a width that variant 0 gives")
            << Figure::TwoCirclesSubtracted << 1 << QStringList { u"5"_s, u"10"_s, u"6"_s }
            << QStringList { u"9,978"_s, u"59,853"_s, u"172,355"_s, u"9"_s, u"25,487"_s, u"44,934"_s } << QString()
            << -1 << fiveTen;
        const QStringList fiveEight { u"5"_s, u"8"_s };
        QTest::newRow("crescent from the chord")
            << Figure::Crescent << 0 << QStringList { u"5"_s, u"8"_s, u"8"_s }
            << QStringList { u"2"_s, u"0,928"_s, u"106,26"_s, u"60"_s, u"3,928"_s, u"17,651"_s, u"5,385"_s }
            << QString() << -1 << fiveEight;
        QTest::newRow("crescent, outer arc over a half circle")
            << Figure::Crescent << 1 << QStringList { u"5"_s, u"8"_s, u"7"_s }
            << QStringList { u"9,165"_s, u"5,557"_s, u"227,156"_s, u"69,894"_s, u"8,557"_s, u"29,582"_s, u"49,736"_s }
            << QString() << -1 << fiveEight;
        QTest::newRow("crescent chord over the outer diameter")
            << Figure::Crescent << 0 << QStringList { u"8"_s, u"5"_s, u"11"_s } << empty(7)
            << u"хорда ''a'' должна быть не более удвоенного радиуса ''r''!"_s << 2 << fiveEight;
        // In variant 3 the first two boxes hold chord and height, not radii, and a refusal leaves
        // them as typed: 8 and 2.
        QTest::newRow("crescent thickness over the height")
            << Figure::Crescent << 3 << QStringList { u"8"_s, u"2"_s, u"3"_s } << empty(7)
            << u"толщина ''s'' должна быть не более высоты ''h''!"_s << 1 << QStringList { u"8"_s, u"2"_s };
    }
    void computesAndRefuses()
    {
        QWidget* w = openPlaneFigures();
        checkComputation(w);
        QFETCH(QStringList, radii);
        // Only the first two boxes are compared; the third input is not checked here.
        QCOMPARE(QStringList({ input(w, 0)->text(), input(w, 1)->text() }), radii);
    }

    void variantsAndCaptions()
    {
        QWidget* w = openPlaneFigures();
        clickThumbnail(w, Figure::TwoCirclesSubtracted);
        // The subtracted circles offer just two variant buttons.
        QCOMPARE(shownOptions(w), QStringList({ u"Радиуса и хорда "_s, u"Радиуса и высота"_s }));
        clickVariant(w, 1);
        QCOMPARE(
            window_readers::shownLabels(w, sketchLetter, 8), QStringList({ u"0=r"_s, u"1=R"_s, u"2=a"_s, u"3=h"_s }));
        // In variant 1 the chord a is a result, so its letter is black and it heads the result
        // rows.
        QCOMPARE(sketchLetter(w, 2)->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        QCOMPARE(resultCaption(w, 0)->text(), u"Хорда ''a'' = "_s);

        // The variant button is pressed after each thumbnail, so the variant's captions are the
        // ones read.
        clickThumbnail(w, Figure::TwoCirclesAdded);
        clickVariant(w, 1);
        QCOMPARE(sketchLetter(w, 0)->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        QCOMPARE(sketchLetter(w, 1)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(inputCaption(w, 2)->text(), u"Межцентровое  расст. ''a'' = "_s);
        QCOMPARE(resultCaption(w, 3)->text(), u"Высота ="_s);

        // The crescent starts in variant 0, whose row 3 is B', and variant 3 renames it B.
        clickThumbnail(w, Figure::Crescent);
        QCOMPARE(resultCaption(w, 3)->text(), u"Угол В' = "_s);
        clickVariant(w, 3);
        QCOMPARE(resultCaption(w, 3)->text(), u"Угол В = "_s);
        // In variant 3 the radius r becomes the first result row.
        QCOMPARE(window_readers::shownLabels(w, resultCaption, 16).first(), u"0=Радиус ''r'' = "_s);
    }
};

LARBEN_TEST_MAIN(TwoCirclesWindowTest)
#include "test_two_circles_window.moc"
