// The circumscribed-diameter window: sections chosen on the strip, sizes
// typed key by key, decimals picked from the opened list.
#include "tests/geometry/extras/circumscribed_diameter_controls.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

using testing_support::retype;
using testing_support::typeKeys;

namespace circumscribed_diameter_window_test {

using namespace circumscribed_diameter_controls;

// Each test gets a freshly opened window in init, and cleanup closes every window, so nothing
// typed in one test is seen by the next.
class CircumscribedDiameterWindowTest : public QObject {
    Q_OBJECT

    QWidget* w = nullptr;

    QString diameter() const { return diameterResult(w)->text(); }
    // Sections are picked by clicking their picture on the strip, indexed 0 to 4 in the order
    // rounded square, rounded rectangle, chamfered square, chamfered rectangle, hexagon.
    void chooseSection(int i) { QTest::mouseClick(section(w, i), Qt::LeftButton); }

private slots:
    void init() { w = openCircumscribedDiameter(); }
    void cleanup()
    {
        testing_support::closeAllWindows();
        // Any message text collected during the test fails it here.
        QCOMPARE(testing_support::takeMessageTexts(), QStringList());
    }

    void opensOnTheRoundedSquare()
    {
        QCOMPARE(w->windowTitle(), u"Диаметр описанной окружности"_s);
        QCOMPARE(decimalsList(w)->currentText(), u"1"_s);
        QCOMPARE(sideCaption(w)->text(), u"Сторона"_s);
        QCOMPARE(cornerCaption(w)->text(), u"Радиус"_s);
        // isVisibleTo(w) asks whether the box would show along with the window, which holds even
        // when the window itself is not on screen.
        QVERIFY(!secondSideSize(w)->isVisibleTo(w));
        QCOMPARE(diameter(), QString());
    }

    // The captions column lists the labels that show, in the order side, second side, corner; the
    // hexagon shows only one.
    void sectionsGiveTheirDiameter_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("corner");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("rounded square") << 0 << "20" << "" << "2" << "26,6" << QStringList { "Сторона", "Радиус" };
        QTest::newRow("rounded rectangle") << 1 << "30" << "20" << "2" << "34,5"
                                           << QStringList { "Сторона 1", "Сторона 2", "Радиус" };
        QTest::newRow("rounded rectangle, corners meet") << 1 << "30" << "20" << "10" << "30"
                                                         << QStringList { "Сторона 1", "Сторона 2", "Радиус" };
        QTest::newRow("rounded rectangle, radius too large") << 1 << "30" << "20" << "10,5" << ""
                                                             << QStringList { "Сторона 1", "Сторона 2", "Радиус" };
        QTest::newRow("chamfered square") << 2 << "20" << "" << "2" << "25,6" << QStringList { "Сторона", "Фаска (45°)" };
        QTest::newRow("chamfered rectangle") << 3 << "20" << "30" << "2" << "34"
                                             << QStringList { "Сторона 1", "Сторона 2", "Фаска (45°)" };
        QTest::newRow("hexagon") << 4 << "24" << "" << "" << "27,7" << QStringList { "Размер S" };
    }

    void sectionsGiveTheirDiameter()
    {
        QFETCH(int, section);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, corner);
        QFETCH(QString, diameter);
        QFETCH(QStringList, captions);
        chooseSection(section);
        QStringList shown;
        // Only the visible captions are gathered, in this fixed order, to match the captions
        // column.
        for (QLabel* caption : { sideCaption(w), secondSideCaption(w), cornerCaption(w) }) {
            if (caption->isVisibleTo(w))
                shown << caption->text();
        }
        QCOMPARE(shown, captions);
        typeKeys(sideSize(w), a);
        // Only boxes the chosen section shows are typed into; the data leaves the rest empty.
        if (secondSideSize(w)->isVisibleTo(w))
            typeKeys(secondSideSize(w), b);
        if (cornerSize(w)->isVisibleTo(w))
            typeKeys(cornerSize(w), corner);
        QCOMPARE(this->diameter(), diameter);
    }

    // A hidden box keeps its text, is not read, and counts again at once.
    void hiddenBoxesKeepTheirText()
    {
        // A rectangle 30 by 20 with a lone comma as radius gives no diameter.
        chooseSection(1);
        typeKeys(sideSize(w), u"30"_s);
        typeKeys(secondSideSize(w), u"20"_s);
        typeKeys(cornerSize(w), u","_s);
        QCOMPARE(diameter(), QString());
        // The hexagon reads only the side: 60 / √3 = 34,64, shown as 34,6, though the comma still
        // sits in the corner box.
        chooseSection(4);
        QCOMPARE(diameter(), u"34,6"_s);
        chooseSection(0);
        QVERIFY(!secondSideSize(w)->isVisibleTo(w));
        // retype replaces the lone comma; the square then gives 4 + √2 x 26 = 40,77, shown as
        // 40,8.
        retype(cornerSize(w), u"2"_s);
        QCOMPARE(diameter(), u"40,8"_s);
        // Back on the rectangle, the second side still holds 20 and the radius 2 now counts,
        // giving 34,5.
        chooseSection(1);
        QCOMPARE(secondSideSize(w)->text(), u"20"_s);
        QCOMPARE(diameter(), u"34,5"_s);
    }

    void decimalsFromTheList()
    {
        chooseSection(4);
        typeKeys(sideSize(w), u"10"_s);
        // Picking 3 from the opened list turns 20 / √3 into 11,547.
        testing_support::pickEntry(decimalsList(w), u"3"_s);
        QCOMPARE(diameter(), u"11,547"_s);
        // A negative side reaches the box by pasting, and it clears the shown diameter.
        testing_support::pasteText(sideSize(w), u"-10"_s);
        QCOMPARE(diameter(), QString());
    }
};

} // namespace circumscribed_diameter_window_test

using circumscribed_diameter_window_test::CircumscribedDiameterWindowTest;

LARBEN_TEST_MAIN(CircumscribedDiameterWindowTest)
#include "test_circumscribed_diameter_window.moc"
