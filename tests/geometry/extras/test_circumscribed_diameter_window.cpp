// The circumscribed-diameter window: sections chosen on the strip, sizes
// typed key by key, decimals picked from the opened list.
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

using testing_support::open;
using testing_support::retype;
using testing_support::typeKeys;

class CircumscribedDiameterWindowTest : public QObject {
    Q_OBJECT

    QWidget* w = nullptr;

    QLineEdit* field(const char* name) const { return child<QLineEdit>(w, QString::fromUtf8(name)); }
    QLabel* label(const char* name) const { return child<QLabel>(w, QString::fromUtf8(name)); }
    QString diameter() const { return field("Текст1")->text(); }
    void chooseSection(int i) { QTest::mouseClick(child<QLabel>(w, u"И1(%1)"_s.arg(i)), Qt::LeftButton); }

private slots:
    void init() { w = open(u"Diametr"_s); }
    void cleanup()
    {
        testing_support::closeAllWindows();
        QCOMPARE(testing_support::takeMessageTexts(), QStringList());
    }

    void opensOnTheRoundedSquare()
    {
        QCOMPARE(w->windowTitle(), u"Диаметр описанной окружности"_s);
        QCOMPARE(child<QComboBox>(w, u"Комбо3"_s)->currentText(), u"1"_s);
        QCOMPARE(label("Метка3")->text(), u"Сторона"_s);
        QCOMPARE(label("Метка5")->text(), u"Радиус"_s);
        QVERIFY(!field("Размер4")->isVisibleTo(w));
        QCOMPARE(diameter(), QString());
    }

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
        for (const char* name : { "Метка3", "Метка4", "Метка5" }) {
            if (label(name)->isVisibleTo(w))
                shown << label(name)->text();
        }
        QCOMPARE(shown, captions);
        typeKeys(field("Размер3"), a);
        if (field("Размер4")->isVisibleTo(w))
            typeKeys(field("Размер4"), b);
        if (field("Размер5")->isVisibleTo(w))
            typeKeys(field("Размер5"), corner);
        QCOMPARE(this->diameter(), diameter);
    }

    // A hidden box keeps its text, is not read, and counts again at once.
    void hiddenBoxesKeepTheirText()
    {
        chooseSection(1);
        typeKeys(field("Размер3"), u"30"_s);
        typeKeys(field("Размер4"), u"20"_s);
        typeKeys(field("Размер5"), u","_s);
        QCOMPARE(diameter(), QString());
        chooseSection(4);
        QCOMPARE(diameter(), u"34,6"_s);
        chooseSection(0);
        QVERIFY(!field("Размер4")->isVisibleTo(w));
        retype(field("Размер5"), u"2"_s);
        QCOMPARE(diameter(), u"40,8"_s);
        chooseSection(1);
        QCOMPARE(field("Размер4")->text(), u"20"_s);
        QCOMPARE(diameter(), u"34,5"_s);
    }

    void decimalsFromTheList()
    {
        chooseSection(4);
        typeKeys(field("Размер3"), u"10"_s);
        testing_support::pickEntry(child<QComboBox>(w, u"Комбо3"_s), u"3"_s);
        QCOMPARE(diameter(), u"11,547"_s);
        testing_support::pasteText(field("Размер3"), u"-10"_s);
        QCOMPARE(diameter(), QString());
    }
};

LARBEN_TEST_MAIN(CircumscribedDiameterWindowTest)
#include "test_circumscribed_diameter_window.moc"
