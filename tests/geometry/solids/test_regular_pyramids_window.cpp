// The regular and the regular truncated pyramids in the solids window, as
// their user meets them: chosen through the menus, computed on "Считать",
// recomputed from the lists of sides, faces and decimals, and refused with
// the message and the focus each refusal names.
#include "geometry/solids/solids.h"
#include "tests/geometry/solids/solids_controls.h"
#include "tests/support/test_support.h"

#include <QApplication>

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
        if (!row(w, i)->text().isEmpty())
            return false;
    }
    return mass(w)->text().isEmpty();
}

bool hasPicture(QWidget* w)
{
    return !child<QLabel>(w, u"Рисунок1"_qs)->pixmap().isNull();
}

const QStringList kQuadrangular { u"piram_0"_qs, u"pir_0"_qs, u"pir_4"_qs };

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
        QWidget* w = solidWith(kQuadrangular, u"6"_qs, { u"2"_qs, u"1"_qs });
        calculate(w);
        QCOMPARE(takeMessageTexts(), QStringList());
        QVERIFY(hasPicture(w));
        QCOMPARE(child<QLabel>(w, u"Метка1(1)"_qs)->text(), u"Высота пирамиды"_qs);
        QCOMPARE(rowCaption(w, 0)->text(), u"Боковое ребро"_qs);
        QCOMPARE(rowTexts(w, 0, 12),
            (QStringList { u"1,732051"_qs, u"35,26439"_qs, u"45"_qs, u"70,528779"_qs, u"120"_qs, u"1,414214"_qs,
                u"0,414214"_qs, u"1,5"_qs, u"4"_qs, u"1,414214"_qs, u"5,656854"_qs, u"9,656854"_qs, u"1,333333"_qs }));
        QCOMPARE(mass(w)->text(), u"0,00001"_qs);
        // The angle unit recomputes at once.
        pickEntry(list(w, 3), 1);
        QCOMPARE(row(w, 2)->text(), u"0,785398"_qs);
        QCOMPARE(row(w, 0)->text(), u"1,732051"_qs);
    }

    void regularMessages_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("focus");
        QTest::newRow("edge angle of 90") << 2 << u"90"_qs << u"Угол должен быть менее 90°!"_qs << 1;
        QTest::newRow("face angle of 90") << 3 << u"90"_qs << u"Угол должен быть менее 90°!"_qs << 1;
        QTest::newRow("zero height") << 0 << u"0"_qs << u"ошибка в исходных данных. Уточните их."_qs << -1;
        QTest::newRow("edge shorter than R") << 1 << u"1"_qs << u"ошибка в исходных данных. Уточните их."_qs << -1;
    }

    // A refusal or a failure after a good run: its message, the focus it
    // names, and no row or mass left of the good run.
    void regularMessages()
    {
        QFETCH(int, variant);
        QFETCH(QString, second);
        QFETCH(QString, message);
        QFETCH(int, focus);
        QWidget* w = solidWith(kQuadrangular, u"6"_qs, { u"2"_qs, u"1"_qs });
        calculate(w);
        QVERIFY(!row(w, 12)->text().isEmpty());
        clickEntry(variants(w), variant);
        retype(input(w, 1), second);
        calculate(w);
        QCOMPARE(takeMessageTexts(), QStringList { message });
        if (focus >= 0)
            QCOMPARE(QApplication::focusWidget(), input(w, focus));
        QVERIFY(rowsEmpty(w));
        // A list's recomputation with the same inputs says so again.
        pickEntry(list(w, 2), u"3"_qs);
        QCOMPARE(takeMessageTexts(), QStringList { message });
        QVERIFY(rowsEmpty(w));
    }

    // The N-gonal pyramid takes N from its list at once; shortened to no
    // entry, the list leaves every result empty without a message.
    void nGonalSides()
    {
        QWidget* w = solidWith({ u"piram_0"_qs, u"pir_b_0"_qs, u"pir_b_8"_qs }, u"3"_qs, { u"2"_qs, u"3"_qs });
        QVERIFY(hasPicture(w));
        calculate(w);
        QCOMPARE(list(w, 1)->currentText(), u"5"_qs);
        QCOMPARE(rowCaption(w, 8)->text(), u"Площадь основания"_qs);
        QCOMPARE(row(w, 8)->text(), u"6,882"_qs);
        pickEntry(list(w, 1), u"6"_qs);
        QCOMPARE(row(w, 8)->text(), u"10,392"_qs);
        QCOMPARE(row(w, 0)->text(), u"3,606"_qs);
        typeKeys(list(w, 1), u"\b"_qs);
        QVERIFY(rowsEmpty(w));
        QCOMPARE(takeMessageTexts(), QStringList());
    }

    void truncatedHexagonal()
    {
        QWidget* w = solidWith({ u"piram_0"_qs, u"piram_u0"_qs, u"piram_u6"_qs }, u"4"_qs,
            { u"10"_qs, u"4"_qs, u"7"_qs }, 1);
        QVERIFY(hasPicture(w));
        QCOMPARE(child<QLabel>(w, u"Метка1(2)"_qs)->text(), u"Высота"_qs);
        calculate(w);
        QCOMPARE(takeMessageTexts(), QStringList());
        QCOMPARE((QStringList { rowCaption(w, 11)->text(), rowCaption(w, 12)->text(), rowCaption(w, 13)->text() }),
            (QStringList { u"Площадь сечения ACKG"_qs, u"Площадь осевого сечения BEMH"_qs, u"Объем"_qs }));
        QVERIFY(row(w, 13)->isVisibleTo(w));
        QCOMPARE(rowTexts(w, 11, 13), (QStringList { u"92,3363"_qs, u"98"_qs, u"945,6997"_qs }));
        QCOMPARE(mass(w)->text(), u"0,0074"_qs);
    }

    // Solid 28: N from its list, k from the list of faces it refills; k and
    // N - k give the same section.
    void truncatedNGonal()
    {
        QWidget* w = solidWith({ u"piram_0"_qs, u"piram_u0"_qs, u"Piram_uN"_qs }, u"4"_qs,
            { u"12"_qs, u"3"_qs, u"9"_qs }, 1);
        QVERIFY(hasPicture(w));
        QVERIFY(!row(w, 13)->isVisibleTo(w));
        QCOMPARE(testing_support::entries(list(w, 4)), (QStringList { u"2"_qs, u"3"_qs }));
        calculate(w);
        QCOMPARE(rowCaption(w, 11)->text(), u"Площадь сечения ABCD"_qs);
        QCOMPARE(rowTexts(w, 11, 12), (QStringList { u"112,9276"_qs, u"975,5107"_qs }));
        pickEntry(list(w, 4), u"3"_qs);
        QCOMPARE(rowTexts(w, 11, 12), (QStringList { u"112,9276"_qs, u"975,5107"_qs }));
        pickEntry(list(w, 1), u"7"_qs);
        QCOMPARE(testing_support::entries(list(w, 4)), (QStringList { u"2"_qs, u"3"_qs, u"4"_qs, u"5"_qs }));
        QCOMPARE(list(w, 4)->currentText(), u"2"_qs);
        const QString twoFaces = row(w, 11)->text();
        QVERIFY(!twoFaces.isEmpty() && twoFaces != u"112,9276"_qs);
        pickEntry(list(w, 4), u"5"_qs);
        QCOMPARE(row(w, 11)->text(), twoFaces);
        QCOMPARE(takeMessageTexts(), QStringList());
        // The number of faces shortened to nothing fails quietly.
        typeKeys(list(w, 4), u"\b"_qs);
        QVERIFY(rowsEmpty(w));
        QCOMPARE(takeMessageTexts(), QStringList());
    }

    void truncatedMessages_data()
    {
        QTest::addColumn<QStringList>("menuPath");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("focus");
        const QStringList quadrangular { u"piram_0"_qs, u"piram_u0"_qs, u"pihfv_u4"_qs };
        const QStringList triangular { u"piram_0"_qs, u"piram_u0"_qs, u"piram_u3"_qs };
        QTest::newRow("edge too short, limit to 3 decimals") << quadrangular << 0
            << QStringList { u"10"_qs, u"6"_qs, u"2"_qs } << u"боковое ребро \nдолжна быть более 2,828!"_qs << 2;
        QTest::newRow("lower side not longer") << quadrangular << 0 << QStringList { u"6"_qs, u"6"_qs, u"8"_qs }
            << u"сторона нижнего основания должна быть больше стороны верхнего основания!"_qs << 1;
        QTest::newRow("height over the edge") << triangular << 2 << QStringList { u"10"_qs, u"9"_qs, u"8"_qs }
                                              << u"высота должна быть не более бокового ребра!"_qs << 1;
        QTest::newRow("face angle over 90") << triangular << 4 << QStringList { u"10"_qs, u"8"_qs, u"90,5"_qs }
            << u"угол между боковой гранью и  нижним основанием должен быть не более 90°!"_qs << 2;
        QTest::newRow("upper side negative") << triangular << 3 << QStringList { u"10"_qs, u"8"_qs, u"10"_qs }
                                             << u"при выбранных данных сторона верхнего основания отрицательна!"_qs << 1;
    }

    void truncatedMessages()
    {
        QFETCH(QStringList, menuPath);
        QFETCH(int, variant);
        QFETCH(QStringList, given);
        QFETCH(QString, message);
        QFETCH(int, focus);
        QWidget* w = solidWith(menuPath, u"0"_qs, given, variant);
        calculate(w);
        QCOMPARE(takeMessageTexts(), QStringList { message });
        QCOMPARE(QApplication::focusWidget(), input(w, focus));
        QVERIFY(rowsEmpty(w));
    }
};

LARBEN_TEST_MAIN(TestRegularPyramidsWindow)
#include "test_regular_pyramids_window.moc"
