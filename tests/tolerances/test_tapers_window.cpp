#include "common/number_text.h"
#include "tests/support/test_support.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

using testing_support::open;
using testing_support::typeKeys;

namespace {

QString box(QWidget* w, const char* name) { return child<QLineEdit>(w, QString::fromUtf8(name))->text(); }
QString application(QWidget* w) { return child<QPlainTextEdit>(w, u"Текст3"_s)->toPlainText(); }
QListWidget* tapers(QWidget* w) { return child<QListWidget>(w, u"Список1"_s); }
QString dms(int d, int m, int s) { return u"%1° %2' %3\""_s.arg(d).arg(m).arg(s); }

QWidget* mainWindow() { return open(u"Форма1"_s); }
QLineEdit* registerX() { return child<QLineEdit>(mainWindow(), u"Поле1"_s); }
QLabel* angleBesideX() { return child<QLabel>(mainWindow(), u"ГМС"_s); }
void setRadians(bool on) { child<QAbstractButton>(mainWindow(), u"градусы"_s)->setChecked(on); }

} // namespace

class TapersWindowTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { testing_support::closeAllWindows(); }

    void opensOnOneTo200()
    {
        QWidget* w = open(u"Форма11"_s);
        QCOMPARE(w->windowTitle(), u"Конусность"_s);
        QCOMPARE(tapers(w)->count(), 37);
        QCOMPARE(tapers(w)->currentItem()->text(), u"1 : 200"_s);
        QCOMPARE(box(w, "Текст1"), dms(0, 17, 11));
        QCOMPARE(box(w, "Текст2"), dms(0, 8, 36));
        QVERIFY(application(w).startsWith(u"Крепежные детали для неразборных соединений, подвергающих"_s));
    }

    void clickedTaperIsShown_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("full");
        QTest::addColumn<QString>("side");
        QTest::newRow("1:10") << "1 : 10" << dms(5, 43, 29) << dms(2, 51, 45);
        QTest::newRow("1:4") << "1 : 4" << dms(14, 15, 0) << dms(7, 7, 30);
        QTest::newRow("1:0,289") << "1 : 0,289" << dms(119, 56, 39) << dms(59, 58, 20);
        QTest::newRow("hyphen") << "-" << "74°" << "37°";
        QTest::newRow("hyphen and blank") << "- " << "89°" << "44°30'";
    }

    void clickedTaperIsShown()
    {
        QFETCH(QString, entry);
        QFETCH(QString, full);
        QFETCH(QString, side);
        QWidget* w = open(u"Форма11"_s);
        testing_support::clickEntry(tapers(w), entry);
        QCOMPARE(box(w, "Текст1"), full);
        QCOMPARE(box(w, "Текст2"), side);
        QVERIFY(!application(w).isEmpty() && application(w) != u"Ошибка"_s);
    }

    void copyPutsTheDescriptionOnTheClipboard()
    {
        QWidget* w = open(u"Форма11"_s);
        testing_support::clickEntry(tapers(w), u"1 : 10"_s);
        // The application text is the user's to edit; the copy takes it as it stands.
        child<QPlainTextEdit>(w, u"Текст3"_s)->setPlainText(u"Валы."_s);
        QTest::mouseClick(child<QPushButton>(w, u"Комманда2"_s), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 u"Конусность 1 : 10. Общий угол - 5° 43' 29\". Угол на сторону - 2° 51' 45\". Применяемость: Валы."_s);
    }

    void doubleClickSendsTheAngle()
    {
        QWidget* w = open(u"Форма11"_s);
        testing_support::clickEntry(tapers(w), u"1 : 0,5"_s);
        auto* full = child<QLineEdit>(w, u"Текст1"_s);
        auto* side = child<QLineEdit>(w, u"Текст2"_s);

        setRadians(false);
        QTest::mouseDClick(full, Qt::LeftButton);
        QCOMPARE(registerX()->text(), u"90"_s);
        QVERIFY(!angleBesideX()->isHidden());
        QCOMPARE(angleBesideX()->text(), dms(90, 0, 0));

        setRadians(true);
        QTest::mouseDClick(side, Qt::LeftButton);
        QCOMPARE(registerX()->text(), box(w, "Т2"));
        QCOMPARE(registerX()->text(), u"0,785398163397448"_s);
        QCOMPARE(angleBesideX()->text(), dms(45, 0, 0));

        // Backspace shortens the box; the value sent and its text stay whole.
        testing_support::clickEntry(tapers(w), u"-"_s);
        full->end(false);
        typeKeys(full, u"\b7"_s);
        QCOMPARE(full->text(), u"74"_s);
        setRadians(false);
        QTest::mouseDClick(full, Qt::LeftButton);
        QCOMPARE(registerX()->text(), u"74"_s);
        QCOMPARE(angleBesideX()->text(), u"74°"_s);
    }

    // In degrees register X takes the angle the window computed (worked out
    // apart with 40 digits); in radians the radian text as it stands.
    void doubleClickSendsTheComputedDegrees_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("full");
        QTest::addColumn<QString>("degrees");
        QTest::addColumn<QString>("shown");
        QTest::newRow("hyphen, full") << "-" << true << "74" << "74°";
        QTest::newRow("hyphen and blank, full") << "- " << true << "89" << "89°";
        QTest::newRow("hyphen and blank, side") << "- " << false << "44,5" << "44°30'";
        QTest::newRow("1 : 0,5, full") << "1 : 0,5" << true << "90" << dms(90, 0, 0);
        QTest::newRow("7 : 24, side") << "7 : 24" << false << "8,29714496983687" << dms(8, 17, 50);
        QTest::newRow("1 : 10, full") << "1 : 10" << true << "5,7248104522235" << dms(5, 43, 29);
    }
    void doubleClickSendsTheComputedDegrees()
    {
        QFETCH(QString, entry);
        QFETCH(bool, full);
        QFETCH(QString, degrees);
        QFETCH(QString, shown);
        QWidget* w = open(u"Форма11"_s);
        testing_support::clickEntry(tapers(w), entry);
        auto* box = child<QLineEdit>(w, full ? u"Текст1"_s : u"Текст2"_s);
        setRadians(false);
        QTest::mouseDClick(box, Qt::LeftButton);
        QCOMPARE(registerX()->text(), degrees.replace(u',', decimalSeparator()));
        QCOMPARE(angleBesideX()->text(), shown);
        setRadians(true);
        QTest::mouseDClick(box, Qt::LeftButton);
        QCOMPARE(registerX()->text(), child<QLineEdit>(w, full ? u"Т1"_s : u"Т2"_s)->text());
    }
};

LARBEN_TEST_MAIN(TapersWindowTest)
#include "test_tapers_window.moc"
