/*
 * Drives the roughness window: an operation list chosen by mouse or keys, a character box with its
 * heading, and labels for the economical roughness and, in some rows, an achievable roughness with
 * its caption. operationShown joins the economical text with the achievable one when that row is
 * shown, so one comparison covers both the texts and their visibility. Choosing an operation
 * either refills the character box from its first entry or hides the box with its heading. The
 * shown texts follow the character text on screen. Cleanup closes every window after each test
 * function.
 */
#include "tests/support/test_support.h"
#include "tolerances/operation_roughness_readers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

using namespace Qt::StringLiterals;

namespace operation_roughness_window_test {

using namespace operation_roughness_controls;
using testing_support::clickEntry;
using testing_support::entries;
using testing_support::open;
using testing_support::pickEntry;
using testing_support::typeKeys;

// The economical roughness, and the achievable one where its row shows.
QString operationShown(QWidget* w)
{
    QString text = economicalRoughness(w)->text();
    // isVisibleTo the window tells whether the label would show along with the window, whether or
    // not the window itself is on screen.
    const bool achievable = achievableRoughness(w)->isVisibleTo(w);
    // The achievable label and its caption must show or hide together. A mismatch returns a text
    // that no expected value equals, so the comparison fails.
    if (achievable != achievableCaption(w)->isVisibleTo(w))
        return u"achievable row half shown"_s;
    // Rows with an achievable value read "economical | achievable", for example "Rz20 - Ra2,5 |
    // Ra1,25".
    if (achievable)
        text += u" | "_s + achievableRoughness(w)->text();
    return text;
}

class OperationRoughnessWindowTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { testing_support::closeAllWindows(); }

    void firstLook()
    {
        QWidget* w = open(kWindow);
        QCOMPARE(w->windowTitle(), u"Шероховатость"_s);
        QCOMPARE(operationList(w)->count(), 20);
        QCOMPARE(operationList(w)->currentItem()->text(), u"Точение"_s);
        QCOMPARE(entries(processingCharacter(w)),
                 (QStringList { u"обдирочное"_s, u"получистовое"_s, u"чистовое"_s }));
        QCOMPARE(processingCharacter(w)->currentText(), u"обдирочное"_s);
        // Turning's first character has no achievable row, so only the economical text shows.
        QCOMPARE(operationShown(w), u"Rz160 - Rz80"_s);
        QVERIFY(processingCharacter(w)->isVisible());
        QCOMPARE(characterHeading(w)->text(), u"Характер обработки"_s);
    }

    // Clicked by the mouse: the operation's list, heading and texts.
    void operationAndCharacter_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("roughness");
        // Rows containing " | " show an achievable roughness; gear grinding and the three rows
        // after it show the economical one alone.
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
        QWidget* w = open(kWindow);
        // An operation clicked by the mouse refills the character box, which must show before a
        // character is picked.
        clickEntry(operationList(w), operation);
        QVERIFY(processingCharacter(w)->isVisible());
        pickEntry(processingCharacter(w), character);
        QCOMPARE(operationShown(w), roughness);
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
        QWidget* w = open(kWindow);
        // Starting from turning "чистовое", whose achievable row shows, proves that an operation
        // with a hidden list also clears that row.
        clickEntry(operationList(w), u"Точение"_s);
        pickEntry(processingCharacter(w), u"чистовое"_s);
        clickEntry(operationList(w), operation);
        QVERIFY(!processingCharacter(w)->isVisible());
        QVERIFY(!characterHeading(w)->isVisible());
        QCOMPARE(operationShown(w), roughness);
        // The next operation with characters shows them again.
        clickEntry(operationList(w), u"Доводка"_s);
        QVERIFY(processingCharacter(w)->isVisible() && characterHeading(w)->isVisible());
        QCOMPARE(operationShown(w), u"Ra1,25-Rz0,05"_s);
    }

    void scrapingHeadingAndBack()
    {
        QWidget* w = open(kWindow);
        clickEntry(operationList(w), u"Шабрение"_s);
        // For scraping the heading becomes a count of spots, and its five entries start at "8 -
        // 13", giving Ra1,25. Polishing brings the usual heading back.
        QCOMPARE(characterHeading(w)->text(), u"Количество пятен на площади 25x25 мм"_s);
        QCOMPARE(entries(processingCharacter(w)).size(), 5);
        QCOMPARE(processingCharacter(w)->currentText(), u"8 - 13"_s);
        QCOMPARE(operationShown(w), u"Ra1,25"_s);
        clickEntry(operationList(w), u"Полирование"_s);
        QCOMPARE(characterHeading(w)->text(), u"Характер обработки"_s);
    }

    void operationRestartsTheList()
    {
        QWidget* w = open(kWindow);
        clickEntry(operationList(w), u"Нарезание резьбы"_s);
        pickEntry(processingCharacter(w), u"шлифовальным кругом"_s);
        QCOMPARE(operationShown(w), u"Ra1,25 | Ra0,63 - Ra0,16"_s);
        // A new operation restarts at its first character even when the old choice was further
        // down. For thread rolling that is "плоскими плашками", whose achievable text is empty
        // rather than kept from threading.
        clickEntry(operationList(w), u"Накатка резьбы"_s);
        QCOMPARE(processingCharacter(w)->currentText(), u"плоскими плашками"_s);
        QCOMPARE(operationShown(w), u"Ra2,5-Ra1,25"_s);
        QVERIFY(achievableRoughness(w)->text().isEmpty());
    }

    // What shows belongs to the character text on screen.
    void typedCharacter()
    {
        QWidget* w = open(kWindow);
        pickEntry(processingCharacter(w), u"чистовое"_s);
        // With the cursor at the end, Backspace cuts "чистовое" to a text that names no character,
        // so nothing shows; typing the letter back restores the row.
        processingCharacter(w)->lineEdit()->end(false);
        processingCharacter(w)->setFocus();
        QTest::keyClick(processingCharacter(w)->lineEdit(), Qt::Key_Backspace);
        QCOMPARE(operationShown(w), QString());
        typeKeys(processingCharacter(w)->lineEdit(), u"е"_s);
        QCOMPARE(operationShown(w), u"Rz20 - Ra2,5 | Ra1,25"_s);
        // Typing a whole entry over the selection counts as choosing it: the texts are those of
        // "получистовое", and the box's current index moves to 1.
        processingCharacter(w)->lineEdit()->selectAll();
        typeKeys(processingCharacter(w)->lineEdit(), u"получистовое"_s);
        QCOMPARE(operationShown(w), u"Rz40 - Rz20"_s);
        QCOMPARE(processingCharacter(w)->currentIndex(), 1);
        // Choosing the operation again restores its list.
        typeKeys(processingCharacter(w)->lineEdit(), u"x"_s);
        // An extra letter makes the text name no character again. Clicking another operation then
        // refills the list from its first entry, giving Rz160 - Rz80 for boring.
        QCOMPARE(operationShown(w), QString());
        clickEntry(operationList(w), u"Растачивание"_s);
        QCOMPARE(operationShown(w), u"Rz160 - Rz80"_s);
    }

    void operationsByKeys()
    {
        QWidget* w = open(kWindow);
        // Index 3, chosen by keys, is an operation without characters, so the box hides. Index 4
        // shows a list whose first character is "черновое".
        testing_support::chooseEntryByKeys(operationList(w), 3);
        QCOMPARE(operationShown(w), u"Rz160 - Rz80"_s);
        QVERIFY(!processingCharacter(w)->isVisible());
        testing_support::chooseEntryByKeys(operationList(w), 4);
        QCOMPARE(processingCharacter(w)->currentText(), u"черновое"_s);
        QCOMPARE(operationShown(w), u"Rz80 - Rz40"_s);
    }
};

} // namespace operation_roughness_window_test

using operation_roughness_window_test::OperationRoughnessWindowTest;
// The test class is declared in this source file, so its moc output is included after it for
// Q_OBJECT and the private slots.
LARBEN_TEST_MAIN(OperationRoughnessWindowTest)
#include "test_operation_roughness_window.moc"
