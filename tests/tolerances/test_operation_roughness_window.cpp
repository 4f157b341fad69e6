#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using testing_support::clickEntry;
using testing_support::entries;
using testing_support::open;
using testing_support::pickEntry;
using testing_support::typeKeys;

namespace {

QListWidget* operations(QWidget* w) { return child<QListWidget>(w, QStringLiteral("Список1")); }
QComboBox* characters(QWidget* w) { return child<QComboBox>(w, QStringLiteral("Комбо1")); }
QLabel* label(QWidget* w, const char* name) { return child<QLabel>(w, QString::fromUtf8(name)); }
// The economical roughness, and the achievable one where its row shows.
QString shown(QWidget* w)
{
    QString text = label(w, "Метка7")->text();
    const bool achievable = label(w, "Метка8")->isVisibleTo(w);
    if (achievable != label(w, "Метка6")->isVisibleTo(w))
        return QStringLiteral("achievable row half shown");
    if (achievable)
        text += QStringLiteral(" | ") + label(w, "Метка8")->text();
    return text;
}

} // namespace

class OperationRoughnessWindowTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { testing_support::closeAllWindows(); }

    void firstLook()
    {
        QWidget* w = open(QStringLiteral("Sheroch"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Шероховатость"));
        QCOMPARE(operations(w)->count(), 20);
        QCOMPARE(operations(w)->currentItem()->text(), QStringLiteral("Точение"));
        QCOMPARE(entries(characters(w)),
                 (QStringList { QStringLiteral("обдирочное"), QStringLiteral("получистовое"), QStringLiteral("чистовое") }));
        QCOMPARE(characters(w)->currentText(), QStringLiteral("обдирочное"));
        QCOMPARE(shown(w), QStringLiteral("Rz160 - Rz80"));
        QVERIFY(characters(w)->isVisible());
        QCOMPARE(label(w, "Метка3")->text(), QStringLiteral("Характер обработки"));
    }

    // Clicked by the mouse: the operation's list, heading and texts.
    void operationAndCharacter_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("roughness");
        QTest::newRow("turning, finishing") << "Точение" << "чистовое" << "Rz20 - Ra2,5 | Ra1,25";
        QTest::newRow("boring, finishing") << "Растачивание" << "чистовое" << "Rz20 - Ra2,5 | Ra1,25";
        QTest::newRow("threading by die") << "Нарезание резьбы" << "плашкой, метчиком" << "Rz20 | Ra2,5";
        QTest::newRow("threading by wheel") << "Нарезание резьбы" << "шлифовальным кругом" << "Ra1,25 | Ra0,63 - Ra0,16";
        QTest::newRow("thread rolling, rollers") << "Накатка резьбы" << "роликами" << "Ra2,5 - Ra1,25 | Ra0,63 - Ra0,32";
        QTest::newRow("gear cutting head") << "Обработка зубьев колес" << "резцовой головкой" << "Rz20 | Ra2,5";
        QTest::newRow("gear grinding") << "Обработка зубьев колес" << "шлифование" << "Ra1,25 - Ra0,63";
        QTest::newRow("reaming, fine") << "Развертывание" << "отделочное" << "Ra1,25 - Ra0,63";
        QTest::newRow("scraping, most spots") << "Шабрение" << "20 - 25" << "Ra0,08";
        QTest::newRow("lapping, fine") << "Притирка пастой" << "тонкая" << "Ra0,32 - Rz0,05";
    }

    void operationAndCharacter()
    {
        QFETCH(QString, operation);
        QFETCH(QString, character);
        QFETCH(QString, roughness);
        QWidget* w = open(QStringLiteral("Sheroch"));
        clickEntry(operations(w), operation);
        QVERIFY(characters(w)->isVisible());
        pickEntry(characters(w), character);
        QCOMPARE(shown(w), roughness);
    }

    // The operations without characters hide the list and its heading.
    void hiddenList_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("roughness");
        QTest::newRow("parting") << "Прорезка и отрезка" << "Rz160 - Rz80";
        QTest::newRow("slotting") << "Долбление" << "Rz80 - Rz20";
        QTest::newRow("broaching") << "Протягивание" << "Rz20 - Ra2,5";
        QTest::newRow("drilling") << "Сверление и рассверливание" << "Rz80 - Rz20";
        QTest::newRow("surface grinding") << "Шлифование плоское" << "Rz20 - Ra0,63";
        QTest::newRow("roller burnishing") << "Раскатывание и обкатывание роликом" << "Ra1,25-Rz0,32";
    }

    void hiddenList()
    {
        QFETCH(QString, operation);
        QFETCH(QString, roughness);
        QWidget* w = open(QStringLiteral("Sheroch"));
        clickEntry(operations(w), QStringLiteral("Точение"));
        pickEntry(characters(w), QStringLiteral("чистовое"));
        clickEntry(operations(w), operation);
        QVERIFY(!characters(w)->isVisible());
        QVERIFY(!label(w, "Метка3")->isVisible());
        QCOMPARE(shown(w), roughness);
        // The next operation with characters shows them again.
        clickEntry(operations(w), QStringLiteral("Доводка"));
        QVERIFY(characters(w)->isVisible() && label(w, "Метка3")->isVisible());
        QCOMPARE(shown(w), QStringLiteral("Ra1,25-Rz0,05"));
    }

    void scrapingHeadingAndBack()
    {
        QWidget* w = open(QStringLiteral("Sheroch"));
        clickEntry(operations(w), QStringLiteral("Шабрение"));
        QCOMPARE(label(w, "Метка3")->text(), QStringLiteral("Количество пятен на площади 25x25 мм"));
        QCOMPARE(entries(characters(w)).size(), 5);
        QCOMPARE(characters(w)->currentText(), QStringLiteral("8 - 13"));
        QCOMPARE(shown(w), QStringLiteral("Ra1,25"));
        clickEntry(operations(w), QStringLiteral("Полирование"));
        QCOMPARE(label(w, "Метка3")->text(), QStringLiteral("Характер обработки"));
    }

    void operationRestartsTheList()
    {
        QWidget* w = open(QStringLiteral("Sheroch"));
        clickEntry(operations(w), QStringLiteral("Нарезание резьбы"));
        pickEntry(characters(w), QStringLiteral("шлифовальным кругом"));
        QCOMPARE(shown(w), QStringLiteral("Ra1,25 | Ra0,63 - Ra0,16"));
        clickEntry(operations(w), QStringLiteral("Накатка резьбы"));
        QCOMPARE(characters(w)->currentText(), QStringLiteral("плоскими плашками"));
        QCOMPARE(shown(w), QStringLiteral("Ra2,5-Ra1,25"));
        QVERIFY(label(w, "Метка8")->text().isEmpty());
    }

    // What shows belongs to the character text on screen.
    void typedCharacter()
    {
        QWidget* w = open(QStringLiteral("Sheroch"));
        pickEntry(characters(w), QStringLiteral("чистовое"));
        characters(w)->lineEdit()->end(false);
        characters(w)->setFocus();
        QTest::keyClick(characters(w)->lineEdit(), Qt::Key_Backspace);
        QCOMPARE(shown(w), QString());
        typeKeys(characters(w)->lineEdit(), QStringLiteral("е"));
        QCOMPARE(shown(w), QStringLiteral("Rz20 - Ra2,5 | Ra1,25"));
        characters(w)->lineEdit()->selectAll();
        typeKeys(characters(w)->lineEdit(), QStringLiteral("получистовое"));
        QCOMPARE(shown(w), QStringLiteral("Rz40 - Rz20"));
        QCOMPARE(characters(w)->currentIndex(), 1);
        // Choosing the operation again restores its list.
        typeKeys(characters(w)->lineEdit(), QStringLiteral("x"));
        QCOMPARE(shown(w), QString());
        clickEntry(operations(w), QStringLiteral("Растачивание"));
        QCOMPARE(shown(w), QStringLiteral("Rz160 - Rz80"));
    }

    void operationsByKeys()
    {
        QWidget* w = open(QStringLiteral("Sheroch"));
        testing_support::chooseEntryByKeys(operations(w), 3);
        QCOMPARE(shown(w), QStringLiteral("Rz160 - Rz80"));
        QVERIFY(!characters(w)->isVisible());
        testing_support::chooseEntryByKeys(operations(w), 4);
        QCOMPARE(characters(w)->currentText(), QStringLiteral("черновое"));
        QCOMPARE(shown(w), QStringLiteral("Rz80 - Rz40"));
    }
};

LARBEN_TEST_MAIN(OperationRoughnessWindowTest)
#include "test_operation_roughness_window.moc"
