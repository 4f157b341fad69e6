// The special and equal-angle pyramids (solids 37 to 41) in the solids
// window as a user meets them: chosen from the menu, a variant clicked,
// values typed and computed, the result set picked from its list, and the
// refusals with the input they put the focus in.
#include "geometry/solids/solids.h"
#include "geometry/solids/solids_window.h"
#include "tests/geometry/solids/solid_test_types.h"
#include "tests/geometry/solids/solids_controls.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace Qt::StringLiterals;

using testing_support::clickEntry;
using testing_support::pickEntry;
using testing_support::takeMessageTexts;
using namespace solids_controls;

namespace {

// The two entries of the choice list of result sets; switchingSets expects the list to hold
// kLengths first and kAreas second, and the window to start on kLengths.
const QString kAreas = u"Площади и объем в пирамиде"_s;
const QString kLengths = u"Результат без площадей и объема"_s;

// Maps a solid to the menu path that opens it. The default branch serves EqualAngleRhombusPyramid,
// and also any solid not listed, so such a solid would open the rhombus pyramid.
QStringList menuPath(Solid solid)
{
    switch (solid) {
    case Solid::AcuteVertexPyramid:
        return menu::kAcuteVertexPyramid;
    case Solid::RightVertexPyramid:
        return menu::kRightVertexPyramid;
    case Solid::RectanglePyramid:
        return menu::kRectanglePyramid;
    case Solid::EqualAngleTrianglePyramid:
        return menu::kEqualAngleOnTriangle;
    default:
        return menu::kEqualAngleOnRhombus;
    }
}

// The window with the solid chosen, the variant clicked and the values
// typed and computed.
QWidget* specialSolidComputed(Solid solid, int variant, const QStringList& given)
{
    // The window picks the solid and clicks the variant before anything is typed, because the
    // variant sets which inputs there are and their captions; variantCaptions shows that a later
    // click on a variant empties the results.
    QWidget* w = openWithSolid(menuPath(solid), variant);
    typeAndCalculate(w, given);
    return w;
}

} // namespace

// Qt Test runs each private slot as a test. For a slot with a _data companion it runs the slot
// once per row, and it calls init and cleanup around each of those runs.
class TestSpecialPyramidsWindow : public QObject {
    Q_OBJECT

private slots:
    void init() { testing_support::setUp(); }
    // Closes every window and drains the messages, so that a message left by one run does not
    // reach the first takeMessageTexts of the next run.
    void cleanup()
    {
        testing_support::closeAllWindows();
        takeMessageTexts();
    }

    // Columns: the solid, the variant index, the input texts with a decimal comma, the window
    // title, the captions of the inputs, the caption of the first result, every shown row joined
    // by "; ", and the text of the mass.
    void fromMenu_data()
    {
        QTest::addColumn<Solid>("solid");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("inputCaptions");
        QTest::addColumn<QString>("firstRowCaption");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("mass");
        // Legs 3 and 4 with height 12: hypotenuse 5, acute angles 53,13 and 36,87, edge BD =
        // √(5²+12²) = 13, edge CD = √(3²+12²) = 12,369, and a volume of 6·12/3 = 24 as the last
        // value.
        QTest::newRow("37") << Solid::AcuteVertexPyramid << 0 << QStringList { u"3"_s, u"4"_s, u"12"_s }
                            << u"Пирамида, в основании которой прямоугольный треугольник и высота проходит через вершину острого угла"_s
                            << QStringList { u"Катет AС"_s, u"Катет ВС"_s, u"Высота AD"_s } << u"Гипотенуза AB"_s
                            << u"5; 53,13; 36,87; 13; 12,369; 67,38; 75,964; 75,964; 6; 30; 24,739; 18; 78,739; 24"_s
                            << u"0"_s;
        // Feeds row 37's edges back in through variant 5. The legs come out as 2,999 and 4,001,
        // not 3 and 4, because 12,369 was already rounded to three decimals.
        QTest::newRow("37, lateral edges")
            << Solid::AcuteVertexPyramid << 5 << QStringList { u"13"_s, u"12,369"_s, u"12"_s }
            << u"Пирамида, в основании которой прямоугольный треугольник и высота проходит через вершину острого угла"_s
            << QStringList { u"Ребро BD"_s, u"Ребро CD"_s, u"Ребро AD (высота пирамиды)"_s } << u"Катет AС"_s
            << u"2,999; 4,001; 5; 53,149; 36,851; 67,38; 75,97; 75,97; 5,999; 30; 24,744; 17,992; 78,735; 23,995"_s
            << u"0"_s;
        // With the height through C, CD is the height 12, AD = √(9+144) = 12,369 and BD =
        // √(16+144) = 12,649, which are the fourth and fifth values.
        QTest::newRow("38") << Solid::RightVertexPyramid << 0 << QStringList { u"3"_s, u"4"_s, u"12"_s }
                            << u"Пирамида, в основании которой прямоугольный треугольник, а высота проходит через вершину прямого угла"_s
                            << QStringList { u"Катет AС"_s, u"Катет ВС"_s, u"Высота CD"_s } << u"Гипотенуза AB"_s
                            << u"5; 53,13; 36,87; 12,369; 12,649; 75,964; 71,565; 78,69; 6; 30,594; 24; 18; 78,594; 24"_s
                            << u"0"_s;
        // For the 3×4 rectangle the values begin with the diagonal 5 and the perimeter 14. The
        // title text keeps its trailing blank, so the comparison is exact.
        QTest::newRow("39") << Solid::RectanglePyramid << 0 << QStringList { u"3"_s, u"4"_s, u"12"_s }
                            << u"Пирамида, в основании которой прямоугольник, а высота пирамиды проходит через одну из вершин этого прямоугольника "_s
                            << QStringList { u"Сторона AВ"_s, u"Сторона ВС"_s, u"Высота DЕ"_s }
                            << u"Диагональ основания AC"_s
                            << u"5; 14; 12,649; 13; 12,369; 71,565; 67,38; 75,964; 71,565; 75,964"_s << u"0"_s;
        // A 3-4-5 triangle gives angle B = 90, an inradius of (3+4−5)/2 = 1 and a circumradius of
        // 5/2 = 2,5, which are the eighth and ninth values.
        QTest::newRow("40") << Solid::EqualAngleTrianglePyramid << 0 << QStringList { u"3"_s, u"4"_s, u"5"_s, u"10"_s }
                            << u"Пирамида с равными углами между основанием и боковыми гранями в основании треугольник"_s
                            << QStringList { u"Сторона AВ"_s, u"Сторона ВС"_s, u"Сторона AС"_s, u"Высота пирамиды"_s }
                            << u"Угол А"_s
                            << u"53,13; 90; 36,87; 84,289; 77,396; 81,951; 72,452; 1; 2,5; 12; 10,247; 10,1; 10,488; 10,05"_s
                            << u"0"_s;
        // Side 10 with angle 60 gives AC = 2·10·cos 30° = 17,321 and BD = 10. The inradius is
        // (100·sin 60°)/20 = 4,33. This is the only row whose mass is not 0.
        QTest::newRow("41") << Solid::EqualAngleRhombusPyramid << 0 << QStringList { u"10"_s, u"60"_s, u"10"_s }
                            << u"Пирамида с равными углами между основанием и боковыми гранями в основании ромб"_s
                            << QStringList { u"Сторона ромба"_s, u"Угол А"_s, u"Высота пирамиды"_s }
                            << u"Диагональ АС"_s << u"17,321; 10; 120; 66,587; 49,107; 63,435; 4,33; 40; 13,229; 11,18; 10,897"_s
                            << u"0,002"_s;
    }

    // From the menu to the results: the title, the captions of the variant,
    // every row on view and the mass.
    void fromMenu()
    {
        QFETCH(Solid, solid);
        QFETCH(int, variant);
        QFETCH(QStringList, given);
        QFETCH(QString, title);
        QFETCH(QStringList, inputCaptions);
        QFETCH(QString, firstRowCaption);
        QFETCH(QString, rows);
        QFETCH(QString, mass);
        QWidget* w = specialSolidComputed(solid, variant, given);
        // The message list is checked first, so a refusal fails the row here and not at some later
        // caption.
        QCOMPARE(takeMessageTexts(), QStringList());
        QCOMPARE(solidTitle(w)->text(), title);
        for (int i = 0; i < inputCaptions.size(); ++i)
            QCOMPARE(inputCaption(w, i)->text(), inputCaptions[i]);
        QCOMPARE(resultCaption(w, 0)->text(), firstRowCaption);
        // The rows are compared as one joined string, so their number and order are checked as
        // well as their values.
        QCOMPARE(shownRows(w), rows);
        QCOMPARE(solids_controls::massResult(w)->text(), mass);
        // Checks that the menu path led to the solid's own number and not to a nearby entry.
        QCOMPARE(static_cast<SolidsWindow*>(w)->solidNo(), number(solid));
    }

    void switchingSets_data()
    {
        QTest::addColumn<Solid>("solid");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QString>("lastCaption");
        QTest::addColumn<QString>("areas");
        QTest::addColumn<QString>("lengths");
        // In the area set of the 3×4 rectangle with height 12, the base is 12, the lateral sum
        // 85,712, the total 12 + 85,712 = 97,712 and the volume 12·12/3 = 48.
        QTest::newRow("39") << Solid::RectanglePyramid << QStringList { u"3"_s, u"4"_s, u"12"_s } << u"Угол между гранью BCE и  основанием"_s
                            << u"12; 18,974; 24,739; 18; 24; 85,712; 97,712; 30,594; 30; 48"_s
                            << u"5; 14; 12,649; 13; 12,369; 71,565; 67,38; 75,964; 71,565; 75,964"_s;
        // Base 6 and lateral area 60,299 give a total of 66,299; the volume is 6·10/3 = 20.
        QTest::newRow("40") << Solid::EqualAngleTrianglePyramid << QStringList { u"3"_s, u"4"_s, u"5"_s, u"10"_s } << u"Высота боковой грани"_s
                            << u"6; 15,075; 20,1; 25,125; 60,299; 66,299; 20"_s
                            << u"53,13; 90; 36,87; 84,289; 77,396; 81,951; 72,452; 1; 2,5; 12; 10,247; 10,1; 10,488; 10,05"_s;
        // The rhombus base is 86,603 and its lateral area 217,945, so the total is 304,547; the
        // volume is 86,603·10/3 = 288,675.
        QTest::newRow("41") << Solid::EqualAngleRhombusPyramid << QStringList { u"10"_s, u"60"_s, u"10"_s } << u"Высота боковой грани"_s
                            << u"86,603; 54,486; 217,945; 304,547; 86,603; 50; 288,675"_s
                            << u"17,321; 10; 120; 66,587; 49,107; 63,435; 4,33; 40; 13,229; 11,18; 10,897"_s;
    }

    // Picking the other result set rewrites the captions, shows its rows and
    // computes them from the same inputs; the mass stays.
    void switchingSets()
    {
        QFETCH(Solid, solid);
        QFETCH(QStringList, given);
        QFETCH(QString, lastCaption);
        QFETCH(QString, areas);
        QFETCH(QString, lengths);
        QWidget* w = specialSolidComputed(solid, 0, given);
        QVERIFY(choiceList(w)->isVisibleTo(w));
        QCOMPARE(testing_support::entries(choiceList(w)), (QStringList { kLengths, kAreas }));
        // The mass is taken before any pick, so that both later checks prove that switching sets
        // leaves it unchanged.
        const QString massBefore = massResult(w)->text();
        pickEntry(choiceList(w), kAreas);
        QCOMPARE(resultCaption(w, 0)->text(), u"Площадь основания"_s);
        QCOMPARE(shownRows(w), areas);
        QCOMPARE(massResult(w)->text(), massBefore);
        pickEntry(choiceList(w), kLengths);
        QCOMPARE(shownRows(w), lengths);
        // The number of rows is one more than the number of semicolons. Row 39's lengths hold ten
        // values, so the last caption is resultCaption(w, 9).
        const int count = static_cast<int>(lengths.count(u';')) + 1;
        QCOMPARE(resultCaption(w, count - 1)->text(), lastCaption);
        QCOMPARE(massResult(w)->text(), massBefore);
        QCOMPARE(takeMessageTexts(), QStringList());
    }

    void refusals_data()
    {
        QTest::addColumn<Solid>("solid");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("focus");
        // The focus column is the index of the input that holds the refused value. Here CD equal
        // to BD (6 and 6) puts the focus in input 1.
        QTest::newRow("37, CD as long as BD") << Solid::AcuteVertexPyramid << 5 << QStringList { u"6"_s, u"6"_s, u"12"_s }
                                              << u"ребро CD должно быть менее ребра BD !"_s << 1;
        QTest::newRow("37, AD not below BD") << Solid::AcuteVertexPyramid << 5 << QStringList { u"10"_s, u"6"_s, u"12"_s }
                                             << u"ребро AD (высота пирамиды) должно быть менее ребра BD !"_s << 2;
        QTest::newRow("37, AD not below CD") << Solid::AcuteVertexPyramid << 5 << QStringList { u"10"_s, u"6"_s, u"8"_s }
                                             << u"ребро AD (высота пирамиды) должно быть менее ребра СD !"_s << 2;
        QTest::newRow("38, angle A of 90") << Solid::RightVertexPyramid << 4 << QStringList { u"5"_s, u"90"_s, u"8"_s }
                                           << u"угол А должен быть менее 90° !"_s << 1;
        // AC = 7 exceeds AB + BC = 3 + 4, so the window refuses and focuses input 2, the one for
        // AC.
        QTest::newRow("40, AC too long") << Solid::EqualAngleTrianglePyramid << 0 << QStringList { u"3"_s, u"4"_s, u"7"_s, u"10"_s }
                                         << u"сторона ''AC'' не может быть более суммы сторон ''AB''  и ''BC'' !"_s << 2;
        QTest::newRow("40, face angle 90") << Solid::EqualAngleTrianglePyramid << 3 << QStringList { u"3"_s, u"4"_s, u"5"_s, u"90"_s }
                                           << u"угол между боковыми гранями и  основанием должен быть менее 90° !"_s << 3;
        QTest::newRow("41, face angle 90") << Solid::EqualAngleRhombusPyramid << 2 << QStringList { u"10"_s, u"60"_s, u"90"_s }
                                           << u"угол между боковой гранью и  основанием  должен быть менее 90° !"_s << 2;
    }

    // A refusal shows its message, puts the focus in its input and leaves
    // the rows and the mass empty.
    void refusals()
    {
        QFETCH(Solid, solid);
        QFETCH(int, variant);
        QFETCH(QStringList, given);
        QFETCH(QString, message);
        QFETCH(int, focus);
        QWidget* w = specialSolidComputed(solid, variant, given);
        // Exactly one message must appear, and its text must match word for word, including the
        // doubled blanks.
        QCOMPARE(takeMessageTexts(), QStringList { message });
        QCOMPARE(QApplication::focusWidget(), input(w, focus));
        // Removing every "; " leaves nothing only when all rows are empty, whatever their number.
        QCOMPARE(shownRows(w).remove(u"; "_s), QString());
        QCOMPARE(massResult(w)->text(), QString());
    }

    // A base that cannot be computed shows nothing and no message, even
    // where a volume came out before the failure.
    void cannotCompute()
    {
        // Variant 2 with a first input of 0 runs without a message and leaves the rows and the
        // mass empty.
        QWidget* w = specialSolidComputed(Solid::AcuteVertexPyramid, 2, { u"0"_s, u"30"_s, u"12"_s });
        QCOMPARE(takeMessageTexts(), QStringList());
        QCOMPARE(shownRows(w).remove(u"; "_s), QString());
        QCOMPARE(massResult(w)->text(), QString());
    }

    // Another variant rewrites the captions and empties the results.
    void variantCaptions()
    {
        QWidget* w = specialSolidComputed(Solid::EqualAngleRhombusPyramid, 0, { u"10"_s, u"60"_s, u"10"_s });
        // Clicks variant 3 of the rhombus pyramid after a computed run. The captions become those
        // of variant 3, and the old results must not remain.
        clickEntry(variantList(w), 3);
        QCOMPARE(inputCaption(w, 0)->text(), u"Диагональ АС"_s);
        QCOMPARE(inputCaption(w, 2)->text(), u"Угол между боковой гранью и  основанием"_s);
        QCOMPARE(resultCaption(w, 0)->text(), u"Сторона ромба"_s);
        QCOMPARE(resultCaption(w, 1)->text(), u"Угол A"_s);
        QCOMPARE(resultCaption(w, 3)->text(), u"Высота пирамиды"_s);
        QCOMPARE(result(w, 0)->text(), QString());
        QCOMPARE(massResult(w)->text(), QString());
    }
};

LARBEN_TEST_MAIN(TestSpecialPyramidsWindow)
#include "test_special_pyramids_window.moc"
