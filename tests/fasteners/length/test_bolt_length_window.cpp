// The bolt length window as its user drives it: lists picked from their
// opened popups, the joint pictures clicked, the thickness typed.
#include "fasteners/length/fastener_length.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using testing_support::open;
using testing_support::pickEntry;
using testing_support::typeKeys;

namespace {

QString text(QWidget* w, const char* name) { return child<QLabel>(w, QString::fromUtf8(name))->text(); }
QComboBox* list(QWidget* w, const char* name) { return child<QComboBox>(w, QString::fromUtf8(name)); }
QLineEdit* thickness(QWidget* w) { return child<QLineEdit>(w, QStringLiteral("Текст2")); }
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
        QWidget* w = open(QStringLiteral("raschet_bolt"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Расчет длины болта"));
        QCOMPARE(list(w, "Комбо1")->currentText(), QStringLiteral("7798-70"));
        QCOMPARE(list(w, "DD")->currentText(), QStringLiteral("М6"));
        QCOMPARE(list(w, "DD")->count(), 15);
        QCOMPARE(list(w, "Комбо2")->currentText(), QStringLiteral("6402-70"));
        QCOMPARE(list(w, "Комбо2")->toolTip(), QStringLiteral("Шайбы пружинные"));
        QCOMPARE(list(w, "Комбо3")->currentText(), QStringLiteral("1 группа"));
        QCOMPARE(text(w, "Метка4"), materialGroupDescription(QStringLiteral("1 группа")));
        QVERIFY(framed(w, "Изображение3"));
        QVERIFY(!framed(w, "Изображение4"));
        QCOMPARE(shownOf(w), kJoint1Shown);
        QCOMPARE(thickness(w)->text(), QString());
        QCOMPARE(text(w, "Метка6"), QStringLiteral("1,4"));
        QCOMPARE(text(w, "Метка5"), QStringLiteral("8"));
        QCOMPARE(text(w, "Метка11"), QStringLiteral("учтите, что  Аmax = 80,6"));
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
        QWidget* w = open(QStringLiteral("raschet_bolt"));
        pickEntry(list(w, "DD"), thread);
        typeKeys(thickness(w), a);
        QCOMPARE(text(w, "Метка12"), result);
        QCOMPARE(text(w, "Метка5"), depth);
    }

    void jointTwoTakesWashersAndNut()
    {
        QWidget* w = open(QStringLiteral("raschet_bolt"));
        QTest::mouseClick(child<QLabel>(w, QStringLiteral("Изображение4")), Qt::LeftButton);
        QVERIFY(framed(w, "Изображение4"));
        QVERIFY(!framed(w, "Изображение3"));
        QCOMPARE(shownOf(w), kJoint2Shown);
        pickEntry(list(w, "DD"), QStringLiteral("М12"));
        QCOMPARE(list(w, "Комбо5")->currentText(), QStringLiteral("2524-70"));
        QCOMPARE(text(w, "Метка6"), QStringLiteral("3"));
        QCOMPARE(text(w, "Метка7"), QStringLiteral("3"));
        QCOMPARE(text(w, "Метка8"), QStringLiteral("10"));
        QCOMPARE(text(w, "Метка11"), QStringLiteral("учтите, что  Аmax = 238,75"));
        typeKeys(thickness(w), QStringLiteral("30"));
        QCOMPARE(text(w, "Метка12"), QStringLiteral("Болт М12 х 55 ГОСТ 7798-70"));

        QTest::mouseClick(child<QLabel>(w, QStringLiteral("Изображение3")), Qt::LeftButton);
        QCOMPARE(shownOf(w), kJoint1Shown);
        QCOMPARE(text(w, "Метка12"), QStringLiteral("Болт М12 х 50 ГОСТ 7798-70"));
    }

    // The nut list follows the thread: four standards below М3, seven to
    // М6, all thirteen from М8, and a new thread takes the first of them.
    void nutListFollowsTheThread()
    {
        QWidget* w = open(QStringLiteral("raschet_bolt"));
        QTest::mouseClick(child<QLabel>(w, QStringLiteral("Изображение4")), Qt::LeftButton);
        pickEntry(list(w, "Комбо1"), QStringLiteral("7805-70"));
        QCOMPARE(list(w, "Комбо1")->toolTip(), QStringLiteral("Болты с шестигранной головкой (повышенной точности)"));
        QCOMPARE(list(w, "DD")->currentText(), QStringLiteral("М2"));
        const QList<std::pair<QString, int>> sizes
            = { { QStringLiteral("М2"), 4 }, { QStringLiteral("М3"), 7 }, { QStringLiteral("М8"), 13 } };
        for (const auto& [thread, count] : sizes) {
            pickEntry(list(w, "DD"), thread);
            QCOMPARE(list(w, "Комбо5")->count(), count);
            QCOMPARE(list(w, "Комбо5")->currentText(),
                count == 13 ? QStringLiteral("2524-70") : QStringLiteral("5915-70"));
            QVERIFY(!text(w, "Метка8").isEmpty());
        }
    }

    // A thickness that reads as no number leaves no result of the one
    // before; the line on the largest A stays.
    void unreadableThicknessEmptiesTheResult()
    {
        QWidget* w = open(QStringLiteral("raschet_bolt"));
        typeKeys(thickness(w), QStringLiteral("20"));
        QVERIFY(!text(w, "Метка12").isEmpty());
        typeKeys(thickness(w), QStringLiteral(",,"));
        QCOMPARE(text(w, "Метка12"), QString());
        QCOMPARE(text(w, "Метка5"), QString());
        QCOMPARE(text(w, "Метка11"), QStringLiteral("учтите, что  Аmax = 80,6"));
    }
};

LARBEN_TEST_MAIN(BoltLengthWindowTest)
#include "test_bolt_length_window.moc"
