// The bolt length window as its user drives it: lists picked from their
// opened popups, the joint pictures clicked, the thickness typed.
#include "fasteners/length/fastener_length.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

using testing_support::open;
using testing_support::pickEntry;
using testing_support::typeKeys;

namespace {

QString text(QWidget* w, const char* name) { return child<QLabel>(w, QString::fromUtf8(name))->text(); }
QComboBox* list(QWidget* w, const char* name) { return child<QComboBox>(w, QString::fromUtf8(name)); }
QLineEdit* thickness(QWidget* w) { return child<QLineEdit>(w, u"Текст2"_s); }
bool framed(QWidget* w, const char* name) { return child<QLabel>(w, QString::fromUtf8(name))->frameShape() == QFrame::Box; }

// Names of the joint-dependent controls that are shown.
QStringList shownOf(QWidget* w)
{
    QStringList shown;
    for (const char* name : { "Изображение1", "Изображение2", "Комбо3", "Комбо4", "Комбо5", "Метка3", "Метка4",
             "Метка5", "Метка7", "Метка8", "Комбо2", "Метка6" }) {
        if (child<QWidget>(w, QString::fromUtf8(name))->isVisibleTo(w))
            shown << QString::fromUtf8(name);
    }
    return shown;
}

const QStringList kJoint1Shown = { "Изображение2", "Комбо3", "Метка3", "Метка4", "Метка5", "Комбо2", "Метка6" };
const QStringList kJoint2Shown = { "Изображение1", "Комбо4", "Комбо5", "Метка7", "Метка8", "Комбо2", "Метка6" };

} // namespace

class BoltLengthWindowTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { testing_support::closeAllWindows(); }

    void opensWithJointOneAndNoResult()
    {
        QWidget* w = open(u"raschet_bolt"_s);
        QCOMPARE(w->windowTitle(), u"Расчет длины болта"_s);
        QCOMPARE(list(w, "Комбо1")->currentText(), u"7798-70"_s);
        QCOMPARE(list(w, "DD")->currentText(), u"М6"_s);
        QCOMPARE(list(w, "DD")->count(), 15);
        QCOMPARE(list(w, "Комбо2")->currentText(), u"6402-70"_s);
        QCOMPARE(list(w, "Комбо2")->toolTip(), u"Шайбы пружинные"_s);
        QCOMPARE(list(w, "Комбо3")->currentText(), u"1 группа"_s);
        QCOMPARE(text(w, "Метка4"), materialGroupDescription(u"1 группа"_s));
        QVERIFY(framed(w, "Изображение3"));
        QVERIFY(!framed(w, "Изображение4"));
        QCOMPARE(shownOf(w), kJoint1Shown);
        QCOMPARE(thickness(w)->text(), QString());
        QCOMPARE(text(w, "Метка6"), u"1,4"_s);
        QCOMPARE(text(w, "Метка5"), u"8"_s);
        QCOMPARE(text(w, "Метка11"), u"учтите, что  Аmax = 80,6"_s);
        QCOMPARE(text(w, "Метка12"), QString());
    }

    void typedThicknessGivesTheBolt_data()
    {
        QTest::addColumn<QString>("thread");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("depth");
        QTest::newRow("М6, rounded up to the series") << "М6" << "20" << "Болт М6 х 30 ГОСТ 7798-70" << "8,6";
        QTest::newRow("М6, A + s = Lmax, no residue") << "М6" << "80,6" << "Болт М6 х 90 ГОСТ 7798-70" << "8";
        QTest::newRow("М6, past Lmax") << "М6" << "81" << "Превышена длина болта по ГОСТ" << "8";
        QTest::newRow("М36, below Lmin") << "М36" << "2" << "Болт М36 х 50 ГОСТ 7798-70" << "40";
    }
    void typedThicknessGivesTheBolt()
    {
        QFETCH(QString, thread);
        QFETCH(QString, a);
        QFETCH(QString, result);
        QFETCH(QString, depth);
        QWidget* w = open(u"raschet_bolt"_s);
        pickEntry(list(w, "DD"), thread);
        typeKeys(thickness(w), a);
        QCOMPARE(text(w, "Метка12"), result);
        QCOMPARE(text(w, "Метка5"), depth);
    }

    void jointTwoTakesWashersAndNut()
    {
        QWidget* w = open(u"raschet_bolt"_s);
        QTest::mouseClick(child<QLabel>(w, u"Изображение4"_s), Qt::LeftButton);
        QVERIFY(framed(w, "Изображение4"));
        QVERIFY(!framed(w, "Изображение3"));
        QCOMPARE(shownOf(w), kJoint2Shown);
        pickEntry(list(w, "DD"), u"М12"_s);
        QCOMPARE(list(w, "Комбо5")->currentText(), u"2524-70"_s);
        QCOMPARE(text(w, "Метка6"), u"3"_s);
        QCOMPARE(text(w, "Метка7"), u"3"_s);
        QCOMPARE(text(w, "Метка8"), u"10"_s);
        QCOMPARE(text(w, "Метка11"), u"учтите, что  Аmax = 238,75"_s);
        typeKeys(thickness(w), u"30"_s);
        QCOMPARE(text(w, "Метка12"), u"Болт М12 х 55 ГОСТ 7798-70"_s);

        QTest::mouseClick(child<QLabel>(w, u"Изображение3"_s), Qt::LeftButton);
        QCOMPARE(shownOf(w), kJoint1Shown);
        QCOMPARE(text(w, "Метка12"), u"Болт М12 х 50 ГОСТ 7798-70"_s);
    }

    // The nut list follows the thread: four standards below М3, seven to
    // М6, all thirteen from М8, and a new thread takes the first of them.
    void nutListFollowsTheThread()
    {
        QWidget* w = open(u"raschet_bolt"_s);
        QTest::mouseClick(child<QLabel>(w, u"Изображение4"_s), Qt::LeftButton);
        pickEntry(list(w, "Комбо1"), u"7805-70"_s);
        QCOMPARE(list(w, "Комбо1")->toolTip(), u"Болты с шестигранной головкой (повышенной точности)"_s);
        QCOMPARE(list(w, "DD")->currentText(), u"М2"_s);
        const QList<std::pair<QString, int>> sizes
            = { { u"М2"_s, 4 }, { u"М3"_s, 7 }, { u"М8"_s, 13 } };
        for (const auto& [thread, count] : sizes) {
            pickEntry(list(w, "DD"), thread);
            QCOMPARE(list(w, "Комбо5")->count(), count);
            QCOMPARE(list(w, "Комбо5")->currentText(),
                count == 13 ? u"2524-70"_s : u"5915-70"_s);
            QVERIFY(!text(w, "Метка8").isEmpty());
        }
    }

    // A thickness that reads as no number leaves no result of the one
    // before; the line on the largest A stays.
    void unreadableThicknessEmptiesTheResult()
    {
        QWidget* w = open(u"raschet_bolt"_s);
        typeKeys(thickness(w), u"20"_s);
        QVERIFY(!text(w, "Метка12").isEmpty());
        typeKeys(thickness(w), u",,"_s);
        QCOMPARE(text(w, "Метка12"), QString());
        QCOMPARE(text(w, "Метка5"), QString());
        QCOMPARE(text(w, "Метка11"), u"учтите, что  Аmax = 80,6"_s);
    }
};

LARBEN_TEST_MAIN(BoltLengthWindowTest)
#include "test_bolt_length_window.moc"
