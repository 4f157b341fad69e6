// The special and equal-angle pyramids (solids 37 to 41) in the solids
// window as a user meets them: chosen from the menu, a variant clicked,
// values typed and computed, the result set picked from its list, and the
// refusals with the input they put the focus in.
#include "geometry/solids/solids.h"
#include "geometry/solids/solids_window.h"
#include "tests/geometry/solids/solids_controls.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using testing_support::clickEntry;
using testing_support::pickEntry;
using testing_support::takeMessageTexts;
using namespace solids_controls;

namespace {

const QString kAreas = u"Площади и объем в пирамиде"_qs;
const QString kLengths = u"Результат без площадей и объема"_qs;

QLabel* inputCaption(QWidget* w, int i) { return child<QLabel>(w, QStringLiteral("Метка1(%1)").arg(i)); }
QComboBox* setList(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_qs); }

QStringList menuPath(int solid)
{
    switch (solid) {
    case 37:
        return { u"piram_0"_qs, u"Piramid4"_qs, u"Piramid41"_qs };
    case 38:
        return { u"piram_0"_qs, u"Piramid4"_qs, u"Riram_o_3b"_qs };
    case 39:
        return { u"piram_0"_qs, u"Piramid4"_qs, u"Piramid42"_qs };
    case 40:
        return { u"piram_0"_qs, u"Piramid3"_qs, u"Piramid34"_qs };
    default:
        return { u"piram_0"_qs, u"Piramid3"_qs, u"Piramid36"_qs };
    }
}

// The window with the solid chosen, the variant clicked and the values
// typed and computed.
QWidget* solidComputed(int solid, int variant, const QStringList& given)
{
    QWidget* w = openWithSolid(menuPath(solid), variant);
    typeAndCalculate(w, given);
    return w;
}

} // namespace

class TestSpecialPyramidsWindow : public QObject {
    Q_OBJECT

private slots:
    void init() { testing_support::setUp(); }
    void cleanup()
    {
        testing_support::closeAllWindows();
        takeMessageTexts();
    }

    void fromMenu_data()
    {
        QTest::addColumn<int>("solid");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("inputCaptions");
        QTest::addColumn<QString>("firstRowCaption");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("mass");
        QTest::newRow("37") << 37 << 0 << QStringList { u"3"_qs, u"4"_qs, u"12"_qs }
                            << u"Пирамида, в основании которой прямоугольный треугольник и высота проходит через вершину острого угла"_qs
                            << QStringList { u"Катет AС"_qs, u"Катет ВС"_qs, u"Высота AD"_qs } << u"Гипотенуза AB"_qs
                            << u"5; 53,13; 36,87; 13; 12,369; 67,38; 75,964; 75,964; 6; 30; 24,739; 18; 78,739; 24"_qs
                            << u"0"_qs;
        QTest::newRow("37, lateral edges")
            << 37 << 5 << QStringList { u"13"_qs, u"12,369"_qs, u"12"_qs }
            << u"Пирамида, в основании которой прямоугольный треугольник и высота проходит через вершину острого угла"_qs
            << QStringList { u"Ребро BD"_qs, u"Ребро CD"_qs, u"Ребро AD (высота пирамиды)"_qs } << u"Катет AС"_qs
            << u"2,999; 4,001; 5; 53,149; 36,851; 67,38; 75,97; 75,97; 5,999; 30; 24,744; 17,992; 78,735; 23,995"_qs
            << u"0"_qs;
        QTest::newRow("38") << 38 << 0 << QStringList { u"3"_qs, u"4"_qs, u"12"_qs }
                            << u"Пирамида, в основании которой прямоугольный треугольник, а высота проходит через вершину прямого угла"_qs
                            << QStringList { u"Катет AС"_qs, u"Катет ВС"_qs, u"Высота CD"_qs } << u"Гипотенуза AB"_qs
                            << u"5; 53,13; 36,87; 12,369; 12,649; 75,964; 71,565; 78,69; 6; 30,594; 24; 18; 78,594; 24"_qs
                            << u"0"_qs;
        QTest::newRow("39") << 39 << 0 << QStringList { u"3"_qs, u"4"_qs, u"12"_qs }
                            << u"Пирамида, в основании которой прямоугольник, а высота пирамиды проходит через одну из вершин этого прямоугольника "_qs
                            << QStringList { u"Сторона AВ"_qs, u"Сторона ВС"_qs, u"Высота DЕ"_qs }
                            << u"Диагональ основания AC"_qs
                            << u"5; 14; 12,649; 13; 12,369; 71,565; 67,38; 75,964; 71,565; 75,964"_qs << u"0"_qs;
        QTest::newRow("40") << 40 << 0 << QStringList { u"3"_qs, u"4"_qs, u"5"_qs, u"10"_qs }
                            << u"Пирамида с равными углами между основанием и боковыми гранями в основании треугольник"_qs
                            << QStringList { u"Сторона AВ"_qs, u"Сторона ВС"_qs, u"Сторона AС"_qs, u"Высота пирамиды"_qs }
                            << u"Угол А"_qs
                            << u"53,13; 90; 36,87; 84,289; 77,396; 81,951; 72,452; 1; 2,5; 12; 10,247; 10,1; 10,488; 10,05"_qs
                            << u"0"_qs;
        QTest::newRow("41") << 41 << 0 << QStringList { u"10"_qs, u"60"_qs, u"10"_qs }
                            << u"Пирамида с равными углами между основанием и боковыми гранями в основании ромб"_qs
                            << QStringList { u"Сторона ромба"_qs, u"Угол А"_qs, u"Высота пирамиды"_qs }
                            << u"Диагональ АС"_qs << u"17,321; 10; 120; 66,587; 49,107; 63,435; 4,33; 40; 13,229; 11,18; 10,897"_qs
                            << u"0,002"_qs;
    }

    // From the menu to the results: the title, the captions of the variant,
    // every row on view and the mass.
    void fromMenu()
    {
        QFETCH(int, solid);
        QFETCH(int, variant);
        QFETCH(QStringList, given);
        QFETCH(QString, title);
        QFETCH(QStringList, inputCaptions);
        QFETCH(QString, firstRowCaption);
        QFETCH(QString, rows);
        QFETCH(QString, mass);
        QWidget* w = solidComputed(solid, variant, given);
        QCOMPARE(takeMessageTexts(), QStringList());
        QCOMPARE(child<QLabel>(w, u"Метка0"_qs)->text(), title);
        for (int i = 0; i < inputCaptions.size(); ++i)
            QCOMPARE(inputCaption(w, i)->text(), inputCaptions[i]);
        QCOMPARE(rowCaption(w, 0)->text(), firstRowCaption);
        QCOMPARE(shownRows(w), rows);
        QCOMPARE(solids_controls::mass(w)->text(), mass);
        QCOMPARE(static_cast<Tela*>(w)->solidNo(), solid);
    }

    void switchingSets_data()
    {
        QTest::addColumn<int>("solid");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QString>("lastCaption");
        QTest::addColumn<QString>("areas");
        QTest::addColumn<QString>("lengths");
        QTest::newRow("39") << 39 << QStringList { u"3"_qs, u"4"_qs, u"12"_qs } << u"Угол между гранью BCE и  основанием"_qs
                            << u"12; 18,974; 24,739; 18; 24; 85,712; 97,712; 30,594; 30; 48"_qs
                            << u"5; 14; 12,649; 13; 12,369; 71,565; 67,38; 75,964; 71,565; 75,964"_qs;
        QTest::newRow("40") << 40 << QStringList { u"3"_qs, u"4"_qs, u"5"_qs, u"10"_qs } << u"Высота боковой грани"_qs
                            << u"6; 15,075; 20,1; 25,125; 60,299; 66,299; 20"_qs
                            << u"53,13; 90; 36,87; 84,289; 77,396; 81,951; 72,452; 1; 2,5; 12; 10,247; 10,1; 10,488; 10,05"_qs;
        QTest::newRow("41") << 41 << QStringList { u"10"_qs, u"60"_qs, u"10"_qs } << u"Высота боковой грани"_qs
                            << u"86,603; 54,486; 217,945; 304,547; 86,603; 50; 288,675"_qs
                            << u"17,321; 10; 120; 66,587; 49,107; 63,435; 4,33; 40; 13,229; 11,18; 10,897"_qs;
    }

    // Picking the other result set rewrites the captions, shows its rows and
    // computes them from the same inputs; the mass stays.
    void switchingSets()
    {
        QFETCH(int, solid);
        QFETCH(QStringList, given);
        QFETCH(QString, lastCaption);
        QFETCH(QString, areas);
        QFETCH(QString, lengths);
        QWidget* w = solidComputed(solid, 0, given);
        QVERIFY(setList(w)->isVisibleTo(w));
        QCOMPARE(testing_support::entries(setList(w)), (QStringList { kLengths, kAreas }));
        const QString massBefore = mass(w)->text();
        pickEntry(setList(w), kAreas);
        QCOMPARE(rowCaption(w, 0)->text(), u"Площадь основания"_qs);
        QCOMPARE(shownRows(w), areas);
        QCOMPARE(mass(w)->text(), massBefore);
        pickEntry(setList(w), kLengths);
        QCOMPARE(shownRows(w), lengths);
        const int count = static_cast<int>(lengths.count(u';')) + 1;
        QCOMPARE(rowCaption(w, count - 1)->text(), lastCaption);
        QCOMPARE(mass(w)->text(), massBefore);
        QCOMPARE(takeMessageTexts(), QStringList());
    }

    void refusals_data()
    {
        QTest::addColumn<int>("solid");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("focus");
        QTest::newRow("37, CD as long as BD") << 37 << 5 << QStringList { u"6"_qs, u"6"_qs, u"12"_qs }
                                              << u"ребро CD должно быть менее ребра BD !"_qs << 1;
        QTest::newRow("37, AD not below BD") << 37 << 5 << QStringList { u"10"_qs, u"6"_qs, u"12"_qs }
                                             << u"ребро AD (высота пирамиды) должно быть менее ребра BD !"_qs << 2;
        QTest::newRow("37, AD not below CD") << 37 << 5 << QStringList { u"10"_qs, u"6"_qs, u"8"_qs }
                                             << u"ребро AD (высота пирамиды) должно быть менее ребра СD !"_qs << 2;
        QTest::newRow("38, angle A of 90") << 38 << 4 << QStringList { u"5"_qs, u"90"_qs, u"8"_qs }
                                           << u"угол А должен быть менее 90° !"_qs << 1;
        QTest::newRow("40, AC too long") << 40 << 0 << QStringList { u"3"_qs, u"4"_qs, u"7"_qs, u"10"_qs }
                                         << u"сторона ''AC'' не может быть более суммы сторон ''AB''  и ''BC'' !"_qs << 2;
        QTest::newRow("40, face angle 90") << 40 << 3 << QStringList { u"3"_qs, u"4"_qs, u"5"_qs, u"90"_qs }
                                           << u"угол между боковыми гранями и  основанием должен быть менее 90° !"_qs << 3;
        QTest::newRow("41, face angle 90") << 41 << 2 << QStringList { u"10"_qs, u"60"_qs, u"90"_qs }
                                           << u"угол между боковой гранью и  основанием  должен быть менее 90° !"_qs << 2;
    }

    // A refusal shows its message, puts the focus in its input and leaves
    // the rows and the mass empty.
    void refusals()
    {
        QFETCH(int, solid);
        QFETCH(int, variant);
        QFETCH(QStringList, given);
        QFETCH(QString, message);
        QFETCH(int, focus);
        QWidget* w = solidComputed(solid, variant, given);
        QCOMPARE(takeMessageTexts(), QStringList { message });
        QCOMPARE(QApplication::focusWidget(), input(w, focus));
        QCOMPARE(shownRows(w).remove(u"; "_qs), QString());
        QCOMPARE(mass(w)->text(), QString());
    }

    // A base that cannot be computed shows nothing and no message, even
    // where a volume came out before the failure.
    void cannotCompute()
    {
        QWidget* w = solidComputed(37, 2, { u"0"_qs, u"30"_qs, u"12"_qs });
        QCOMPARE(takeMessageTexts(), QStringList());
        QCOMPARE(shownRows(w).remove(u"; "_qs), QString());
        QCOMPARE(mass(w)->text(), QString());
    }

    // Another variant rewrites the captions and empties the results.
    void variantCaptions()
    {
        QWidget* w = solidComputed(41, 0, { u"10"_qs, u"60"_qs, u"10"_qs });
        clickEntry(variants(w), 3);
        QCOMPARE(inputCaption(w, 0)->text(), u"Диагональ АС"_qs);
        QCOMPARE(inputCaption(w, 2)->text(), u"Угол между боковой гранью и  основанием"_qs);
        QCOMPARE(rowCaption(w, 0)->text(), u"Сторона ромба"_qs);
        QCOMPARE(rowCaption(w, 1)->text(), u"Угол A"_qs);
        QCOMPARE(rowCaption(w, 3)->text(), u"Высота пирамиды"_qs);
        QCOMPARE(row(w, 0)->text(), QString());
        QCOMPARE(mass(w)->text(), QString());
    }
};

LARBEN_TEST_MAIN(TestSpecialPyramidsWindow)
#include "test_special_pyramids_window.moc"
