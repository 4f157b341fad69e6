#include "tests/support/test_support.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

using testing_support::open;
using testing_support::typeKeys;

namespace {

QString box(QWidget* w, const char* name) { return child<QLineEdit>(w, QString::fromUtf8(name))->text(); }
QString application(QWidget* w) { return child<QPlainTextEdit>(w, QStringLiteral("Текст3"))->toPlainText(); }
QListWidget* tapers(QWidget* w) { return child<QListWidget>(w, QStringLiteral("Список1")); }
QString dms(int d, int m, int s) { return QStringLiteral("%1° %2' %3\"").arg(d).arg(m).arg(s); }

QWidget* mainWindow() { return open(QStringLiteral("Форма1")); }
QLineEdit* registerX() { return child<QLineEdit>(mainWindow(), QStringLiteral("Поле1")); }
QLabel* angleBesideX() { return child<QLabel>(mainWindow(), QStringLiteral("ГМС")); }
void setRadians(bool on) { child<QAbstractButton>(mainWindow(), QStringLiteral("градусы"))->setChecked(on); }

} // namespace

class TapersWindowTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { testing_support::closeAllWindows(); }

    void opensOnOneTo200()
    {
        QWidget* w = open(QStringLiteral("Форма11"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Конусность"));
        QCOMPARE(tapers(w)->count(), 37);
        QCOMPARE(tapers(w)->currentItem()->text(), QStringLiteral("1 : 200"));
        QCOMPARE(box(w, "Текст1"), dms(0, 17, 11));
        QCOMPARE(box(w, "Текст2"), dms(0, 8, 36));
        QVERIFY(application(w).startsWith(QStringLiteral("Крепежные детали для неразборных соединений, подвергающих")));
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
        QWidget* w = open(QStringLiteral("Форма11"));
        testing_support::clickEntry(tapers(w), entry);
        QCOMPARE(box(w, "Текст1"), full);
        QCOMPARE(box(w, "Текст2"), side);
        QVERIFY(!application(w).isEmpty() && application(w) != QStringLiteral("Ошибка"));
    }

    void copyPutsTheDescriptionOnTheClipboard()
    {
        QWidget* w = open(QStringLiteral("Форма11"));
        testing_support::clickEntry(tapers(w), QStringLiteral("1 : 10"));
        // The application text is the user's to edit; the copy takes it as it stands.
        child<QPlainTextEdit>(w, QStringLiteral("Текст3"))->setPlainText(QStringLiteral("Валы."));
        QTest::mouseClick(child<QPushButton>(w, QStringLiteral("Комманда2")), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("Конусность 1 : 10. Общий угол - 5° 43' 29\". Угол на сторону - 2° 51' 45\". Применяемость: Валы."));
    }

    void doubleClickSendsTheAngle()
    {
        QWidget* w = open(QStringLiteral("Форма11"));
        testing_support::clickEntry(tapers(w), QStringLiteral("1 : 0,5"));
        auto* full = child<QLineEdit>(w, QStringLiteral("Текст1"));
        auto* side = child<QLineEdit>(w, QStringLiteral("Текст2"));

        setRadians(false);
        QTest::mouseDClick(full, Qt::LeftButton);
        QCOMPARE(registerX()->text(), QStringLiteral("90,0000000000003"));
        QVERIFY(!angleBesideX()->isHidden());
        QCOMPARE(angleBesideX()->text(), dms(90, 0, 0));

        setRadians(true);
        QTest::mouseDClick(side, Qt::LeftButton);
        QCOMPARE(registerX()->text(), box(w, "Т2"));
        QCOMPARE(registerX()->text(), QStringLiteral("0,785398163397448"));
        QCOMPARE(angleBesideX()->text(), dms(45, 0, 0));

        // Backspace shortens the box; the value sent and its text stay whole.
        testing_support::clickEntry(tapers(w), QStringLiteral("-"));
        full->end(false);
        typeKeys(full, QStringLiteral("\b7"));
        QCOMPARE(full->text(), QStringLiteral("74"));
        setRadians(false);
        QTest::mouseDClick(full, Qt::LeftButton);
        QCOMPARE(registerX()->text(), QStringLiteral("73,9999999999998"));
        QCOMPARE(angleBesideX()->text(), QStringLiteral("74°"));
    }
};

LARBEN_TEST_MAIN(TapersWindowTest)
#include "test_tapers_window.moc"
