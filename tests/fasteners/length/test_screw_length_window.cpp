// The screw length window as its user drives it: screws chosen by a click
// on their picture or number, lists picked from their opened popups, the
// thickness typed.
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

QString screwText(QWidget* w, const char* name) { return child<QLabel>(w, QString::fromUtf8(name))->text(); }
QComboBox* screwList(QWidget* w, const char* name) { return child<QComboBox>(w, QString::fromUtf8(name)); }
QLineEdit* screwThickness(QWidget* w) { return child<QLineEdit>(w, u"Текст2"_s); }
bool shown(QWidget* w, const char* name) { return child<QWidget>(w, QString::fromUtf8(name))->isVisibleTo(w); }

// The screw marked as chosen: its picture framed and its number dark red.
QList<int> markedScrews(QWidget* w)
{
    QList<int> marked;
    for (int i = 0; i < 8; ++i) {
        const bool framed = child<QLabel>(w, u"Изображение1(%1)"_s.arg(i))->frameShape() == QFrame::Box;
        const bool red = child<QLabel>(w, u"Метка1(%1)"_s.arg(i))->palette().color(QPalette::WindowText)
            == QColor(176, 0, 0);
        if (framed || red)
            marked << (framed && red ? i : -1 - i);
    }
    return marked;
}

void clickScrew(QWidget* w, const char* control, int i)
{
    QTest::mouseClick(child<QLabel>(w, u"%1(%2)"_s.arg(QString::fromUtf8(control)).arg(i)), Qt::LeftButton);
}

} // namespace

class ScrewLengthWindowTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { testing_support::closeAllWindows(); }

    void opensWithScrew11738()
    {
        QWidget* w = open(u"raschet_wint"_s);
        QCOMPARE(w->windowTitle(), u"Расчет длины винта"_s);
        QCOMPARE(markedScrews(w), QList<int> { 4 });
        QCOMPARE(screwText(w, "Метка1(4)"), u"11738"_s);
        QCOMPARE(screwList(w, "DD")->currentText(), u"M3"_s);
        QCOMPARE(screwList(w, "DD")->count(), 17);
        QCOMPARE(screwList(w, "Комбо3")->currentText(), u"1 группа"_s);
        QCOMPARE(screwText(w, "Метка2"), u"С шайбой по ГОСТ 6402-70"_s);
        QVERIFY(!shown(w, "Комбо2"));
        QVERIFY(shown(w, "Метка3"));
        QCOMPARE(screwText(w, "Метка3"), u"0,8"_s);
        QCOMPARE(screwText(w, "Метка4"), u"4"_s);
        QCOMPARE(screwText(w, "Метка11"), u"учтите, что  Аmax = 25,2"_s);
        QCOMPARE(screwText(w, "Метка12"), QString());

        typeKeys(screwThickness(w), u"10"_s);
        QCOMPARE(screwText(w, "Метка12"), u"Винт M3 х 16 ГОСТ 11738-84"_s);
        QCOMPARE(screwText(w, "Метка4"), u"5,2"_s);
    }

    // Each screw by its picture or its number: the threads it offers (no
    // thread without lengths), its washer line, and one length.
    void screwGivesItsLength_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("screw");
        QTest::addColumn<int>("threads");
        QTest::addColumn<QString>("thread");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("washerLine");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("depth");
        QTest::newRow("1485 by picture, Lmin with washer")
            << "Изображение1" << 0 << 6 << "M6" << "1" << "С шайбой по ГОСТ" << "Винт M6 х 12 ГОСТ 1485-75" << "9,6";
        QTest::newRow("1488 by number, no washer") << "Метка1" << 1 << 7 << "M5" << "10" << ""
                                                   << "Винт M5 х 18 ГОСТ 1488-75" << "8";
        QTest::newRow("17473 M1,2 held to Lmax") << "Метка1" << 5 << 18 << "M1,2" << "4,5" << ""
                                                 << "Винт M1,2 х 7 ГОСТ 17473-80" << "2,5";
        QTest::newRow("17473 M1,2 past Lmax") << "Изображение1" << 5 << 18 << "M1,2" << "5,5" << ""
                                              << "Превышена длина винта по ГОСТ" << "2";
    }
    void screwGivesItsLength()
    {
        QFETCH(QString, control);
        QFETCH(int, screw);
        QFETCH(int, threads);
        QFETCH(QString, thread);
        QFETCH(QString, a);
        QFETCH(QString, washerLine);
        QFETCH(QString, result);
        QFETCH(QString, depth);
        QWidget* w = open(u"raschet_wint"_s);
        clickScrew(w, qPrintable(control), screw);
        QCOMPARE(markedScrews(w), QList<int> { screw });
        QCOMPARE(screwList(w, "DD")->count(), threads);
        pickEntry(screwList(w, "DD"), thread);
        typeKeys(screwThickness(w), a);
        QCOMPARE(screwText(w, "Метка2"), washerLine);
        QCOMPARE(shown(w, "Комбо2"), !washerLine.isEmpty());
        QCOMPARE(shown(w, "Метка3"), !washerLine.isEmpty());
        QCOMPARE(screwText(w, "Метка12"), result);
        QCOMPARE(screwText(w, "Метка4"), depth);
    }

    // Screw 11738 keeps its washer in the hidden list: screw 1485 chosen
    // after it shows that washer, whatever was picked before.
    void fixedWasherStaysForTheNextScrew()
    {
        QWidget* w = open(u"raschet_wint"_s);
        clickScrew(w, "Изображение1", 0);
        pickEntry(screwList(w, "Комбо2"), u"11371-78"_s);
        QCOMPARE(screwList(w, "Комбо2")->toolTip(), u"Шайбы нормальные"_s);
        clickScrew(w, "Метка1", 4);
        QVERIFY(!shown(w, "Комбо2"));
        clickScrew(w, "Метка1", 0);
        QVERIFY(shown(w, "Комбо2"));
        QCOMPARE(screwList(w, "Комбо2")->currentText(), u"6402-70"_s);
        QCOMPARE(screwText(w, "Метка3"), u"1,4"_s);
    }

    void unreadableThicknessEmptiesTheResult()
    {
        QWidget* w = open(u"raschet_wint"_s);
        typeKeys(screwThickness(w), u"10"_s);
        QVERIFY(!screwText(w, "Метка12").isEmpty());
        typeKeys(screwThickness(w), u",."_s);
        QCOMPARE(screwText(w, "Метка12"), QString());
        QCOMPARE(screwText(w, "Метка4"), QString());
        QCOMPARE(screwText(w, "Метка11"), u"учтите, что  Аmax = 25,2"_s);
    }
};

LARBEN_TEST_MAIN(ScrewLengthWindowTest)
#include "test_screw_length_window.moc"
