// The regular and the regular truncated pyramids in the solids window, as
// their user meets them: chosen through the menus, computed on "Считать",
// recomputed from the lists of sides, faces and decimals, and refused with
// the message and the focus each refusal names.
#include "geometry/solids/solids.h"
#include "tests/geometry/solids/solids_controls.h"
#include "tests/support/test_support.h"

#include <QApplication>

using namespace Qt::StringLiterals;

using testing_support::chooseFromMenu;
using testing_support::clickEntry;
using testing_support::open;
using testing_support::pickEntry;
using testing_support::retype;
using testing_support::takeMessageTexts;
using testing_support::typeKeys;

using namespace solids_controls;

namespace {

bool rowsEmpty(QWidget* w)
{
    for (int i = 0; i < kSolidRows; ++i) {
        if (!result(w, i)->text().isEmpty())
            return false;
    }
    return massResult(w)->text().isEmpty();
}

bool hasPicture(QWidget* w) { return !sketch(w)->pixmap().isNull(); }

using menu::kRegularQuadrangularPyramid;

} // namespace

class TestRegularPyramidsWindow : public QObject {
    Q_OBJECT

private slots:
    void init() { testing_support::setUp(); }
    void cleanup()
    {
        testing_support::closeAllWindows();
        takeMessageTexts();
    }

    void quadrangularPyramid()
    {
        QWidget* w = solidWith(kRegularQuadrangularPyramid, u"6"_s, { u"2"_s, u"1"_s });
        calculate(w);
        QCOMPARE(takeMessageTexts(), QStringList());
        QVERIFY(hasPicture(w));
        QCOMPARE(inputCaption(w, 1)->text(), u"Высота пирамиды"_s);
        QCOMPARE(resultCaption(w, 0)->text(), u"Боковое ребро"_s);
        QCOMPARE(rowTexts(w, 0, 12),
            (QStringList { u"1,732051"_s, u"35,26439"_s, u"45"_s, u"70,528779"_s, u"120"_s, u"1,414214"_s,
                u"0,414214"_s, u"1,5"_s, u"4"_s, u"1,414214"_s, u"5,656854"_s, u"9,656854"_s, u"1,333333"_s }));
        QCOMPARE(massResult(w)->text(), u"0,00001"_s);
        // The angle unit recomputes at once.
        pickEntry(angleUnitList(w), 1);
        QCOMPARE(result(w, 2)->text(), u"0,785398"_s);
        QCOMPARE(result(w, 0)->text(), u"1,732051"_s);
    }

    void regularMessages_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("focus");
        QTest::newRow("edge angle of 90") << 2 << u"90"_s << u"Угол должен быть менее 90°!"_s << 1;
        QTest::newRow("face angle of 90") << 3 << u"90"_s << u"Угол должен быть менее 90°!"_s << 1;
        QTest::newRow("zero height") << 0 << u"0"_s << u"ошибка в исходных данных. Уточните их."_s << -1;
        QTest::newRow("edge shorter than R") << 1 << u"1"_s << u"ошибка в исходных данных. Уточните их."_s << -1;
    }

    // A refusal or a failure after a good run: its message, the focus it
    // names, and no row or mass left of the good run.
    void regularMessages()
    {
        QFETCH(int, variant);
        QFETCH(QString, second);
        QFETCH(QString, message);
        QFETCH(int, focus);
        QWidget* w = solidWith(kRegularQuadrangularPyramid, u"6"_s, { u"2"_s, u"1"_s });
        calculate(w);
        QVERIFY(!result(w, 12)->text().isEmpty());
        clickEntry(variantList(w), variant);
        retype(input(w, 1), second);
        calculate(w);
        QCOMPARE(takeMessageTexts(), QStringList { message });
        if (focus >= 0)
            QCOMPARE(QApplication::focusWidget(), input(w, focus));
        QVERIFY(rowsEmpty(w));
        // A list's recomputation with the same inputs says so again.
        pickEntry(decimalsList(w), u"3"_s);
        QCOMPARE(takeMessageTexts(), QStringList { message });
        QVERIFY(rowsEmpty(w));
    }

    // The N-gonal pyramid takes N from its list at once; shortened to no
    // entry, the list leaves every result empty without a message.
    void nGonalSides()
    {
        QWidget* w = solidWith(menu::kEqualEdgeOnNGon, u"3"_s, { u"2"_s, u"3"_s });
        QVERIFY(hasPicture(w));
        calculate(w);
        QCOMPARE(choiceList(w)->currentText(), u"5"_s);
        QCOMPARE(resultCaption(w, 8)->text(), u"Площадь основания"_s);
        QCOMPARE(result(w, 8)->text(), u"6,882"_s);
        pickEntry(choiceList(w), u"6"_s);
        QCOMPARE(result(w, 8)->text(), u"10,392"_s);
        QCOMPARE(result(w, 0)->text(), u"3,606"_s);
        typeKeys(choiceList(w), u"\b"_s);
        QVERIFY(rowsEmpty(w));
        QCOMPARE(takeMessageTexts(), QStringList());
    }

    void truncatedHexagonal()
    {
        QWidget* w = solidWith(menu::kTruncatedHexagonalPyramid, u"4"_s, { u"10"_s, u"4"_s, u"7"_s }, 1);
        QVERIFY(hasPicture(w));
        QCOMPARE(inputCaption(w, 2)->text(), u"Высота"_s);
        calculate(w);
        QCOMPARE(takeMessageTexts(), QStringList());
        QCOMPARE((QStringList { resultCaption(w, 11)->text(), resultCaption(w, 12)->text(), resultCaption(w, 13)->text() }),
            (QStringList { u"Площадь сечения ACKG"_s, u"Площадь осевого сечения BEMH"_s, u"Объем"_s }));
        QVERIFY(result(w, 13)->isVisibleTo(w));
        QCOMPARE(rowTexts(w, 11, 13), (QStringList { u"92,3363"_s, u"98"_s, u"945,6997"_s }));
        QCOMPARE(massResult(w)->text(), u"0,0074"_s);
    }

    // Solid 28: N from its list, k from the list of faces it refills; k and
    // N - k give the same section.
    void truncatedNGonal()
    {
        QWidget* w = solidWith(menu::kTruncatedNGonalPyramid, u"4"_s, { u"12"_s, u"3"_s, u"9"_s }, 1);
        QVERIFY(hasPicture(w));
        QVERIFY(!result(w, 13)->isVisibleTo(w));
        QCOMPARE(testing_support::entries(facesList(w)), (QStringList { u"2"_s, u"3"_s }));
        calculate(w);
        QCOMPARE(resultCaption(w, 11)->text(), u"Площадь сечения ABCD"_s);
        QCOMPARE(rowTexts(w, 11, 12), (QStringList { u"112,9276"_s, u"975,5107"_s }));
        pickEntry(facesList(w), u"3"_s);
        QCOMPARE(rowTexts(w, 11, 12), (QStringList { u"112,9276"_s, u"975,5107"_s }));
        pickEntry(choiceList(w), u"7"_s);
        QCOMPARE(testing_support::entries(facesList(w)), (QStringList { u"2"_s, u"3"_s, u"4"_s, u"5"_s }));
        QCOMPARE(facesList(w)->currentText(), u"2"_s);
        const QString twoFaces = result(w, 11)->text();
        QVERIFY(!twoFaces.isEmpty() && twoFaces != u"112,9276"_s);
        pickEntry(facesList(w), u"5"_s);
        QCOMPARE(result(w, 11)->text(), twoFaces);
        QCOMPARE(takeMessageTexts(), QStringList());
        // The number of faces shortened to nothing fails quietly.
        typeKeys(facesList(w), u"\b"_s);
        QVERIFY(rowsEmpty(w));
        QCOMPARE(takeMessageTexts(), QStringList());
    }

    // The hexagonal pyramid by the face angle 90 is the prism: the upper
    // side the lower one, the edge the height, the ball about it of radius
    // √(0,5² + 100²), the edge angle 90.
    void truncatedHexagonalUpright()
    {
        QWidget* w = solidWith(menu::kTruncatedHexagonalPyramid, u"3"_s, { u"100"_s, u"1"_s, u"90"_s }, 4);
        calculate(w);
        QCOMPARE(takeMessageTexts(), QStringList());
        QCOMPARE(resultCaption(w, 3)->text(), u"Угол между бок. ребром и  нижн. основ."_s);
        QCOMPARE(rowTexts(w, 0, 4), (QStringList { u"100"_s, u"1"_s, u"100,001"_s, u"90"_s, u"90"_s }));
        QCOMPARE(result(w, 6)->text(), result(w, 7)->text());
    }

    void truncatedMessages_data()
    {
        QTest::addColumn<QStringList>("menuPath");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("focus");
        const QStringList quadrangular = menu::kTruncatedQuadrangularPyramid;
        const QStringList triangular = menu::kTruncatedTriangularPyramid;
        QTest::newRow("edge too short, limit to 3 decimals") << quadrangular << 0
            << QStringList { u"10"_s, u"6"_s, u"2"_s } << u"боковое ребро \nдолжна быть более 2,828!"_s << 2;
        QTest::newRow("lower side not longer") << quadrangular << 0 << QStringList { u"6"_s, u"6"_s, u"8"_s }
            << u"сторона нижнего основания должна быть больше стороны верхнего основания!"_s << 1;
        QTest::newRow("height over the edge") << triangular << 2 << QStringList { u"10"_s, u"9"_s, u"8"_s }
                                              << u"высота должна быть не более бокового ребра!"_s << 1;
        QTest::newRow("face angle over 90") << triangular << 4 << QStringList { u"10"_s, u"8"_s, u"90,5"_s }
            << u"угол между боковой гранью и  нижним основанием должен быть не более 90°!"_s << 2;
        QTest::newRow("upper side negative") << triangular << 3 << QStringList { u"10"_s, u"8"_s, u"10"_s }
                                             << u"при выбранных данных сторона верхнего основания отрицательна!"_s << 1;
    }

    void truncatedMessages()
    {
        QFETCH(QStringList, menuPath);
        QFETCH(int, variant);
        QFETCH(QStringList, given);
        QFETCH(QString, message);
        QFETCH(int, focus);
        QWidget* w = solidWith(menuPath, u"0"_s, given, variant);
        calculate(w);
        QCOMPARE(takeMessageTexts(), QStringList { message });
        QCOMPARE(QApplication::focusWidget(), input(w, focus));
        QVERIFY(rowsEmpty(w));
    }
};

LARBEN_TEST_MAIN(TestRegularPyramidsWindow)
#include "test_regular_pyramids_window.moc"
