#include "common/number_text.h"
#include "tests/support/test_support.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMimeData>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

QString localized(QString text)
{
    return text.replace(u',', decimalSeparator());
}

} // namespace

class CalculatorWindowTest : public QObject {
    Q_OBJECT

    QWidget* window = nullptr;

    QString text(const char* name) const { return child<QLineEdit>(window, QString::fromUtf8(name))->text(); }
    void click(const char* name) const
    {
        auto* key = child<QPushButton>(window, QString::fromUtf8(name));
        QVERIFY2(key->isVisible(), name);
        QTest::mouseClick(key, Qt::LeftButton);
    }
    QPushButton* xy() const { return child<QPushButton>(window, u"X_Y"_s); }
    QListWidget* memoryList() const { return child<QListWidget>(window, u"Список1"_s); }

private slots:
    void init()
    {
        window = testing_support::open(u"Форма1"_s);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        testing_support::takeMessages();
    }
    void cleanup()
    {
        testing_support::closeAllWindows();
        testing_support::takeMessages();
    }

    void keysComputeLeftToRight()
    {
        for (const char* key : { "К_2", "Кнопка25", "К_3", "К_умножить" })
            click(key);
        QCOMPARE(text("Поле2"), u"5"_s);
        QCOMPARE(text("Поле_знак"), u"х"_s);
        for (const char* key : { "К_4", "К_равно" })
            click(key);
        QCOMPARE(text("Поле2"), u"20"_s);
        QCOMPARE(text("Поле1"), u"0"_s);
        QCOMPARE(text("Поле_знак"), QString());
        QCOMPARE(text("Поле4"), u"5"_s);
        QVERIFY(xy()->hasFocus());
        QVERIFY(testing_support::takeMessageTexts().isEmpty());
    }

    void divisionByZeroKeepsY()
    {
        for (const char* key : { "К_5", "К_делить", "К_равно" })
            click(key);
        const QList<ShownMessage> shown = testing_support::takeMessages();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().text, u"деление на \"0\" невозможно!"_s);
        QCOMPARE(shown.first().title, u"Извините, но ..."_s);
        QCOMPARE(text("Поле2"), u"5"_s);
        QCOMPARE(text("Поле1"), u"0"_s);
    }

    void roundingChoiceRoundsY()
    {
        for (const char* key : { "К_2", "Комманда8", "К_5", "KX", "К_равно" })
            click(key);
        QCOMPARE(text("Поле2"), localized(u"-2,5"_s));
        testing_support::pickEntry(child<QComboBox>(window, u"Знак"_s), u" 0"_s);
        QCOMPARE(text("Поле2"), u"-3"_s);
    }

    // A pick from the rounding list leaves its text selected, as a drop-down
    // list does: the next typed character replaces the pick rather than
    // running on from it, and every character goes on to the calculator.
    void typingAfterARoundingPick_data()
    {
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("y");
        QTest::newRow("floating point, then 5+3=") << " П" << "5+3=" << "5" << "8";
        QTest::newRow("-1, then 7+1=") << "-1" << "7+1=" << "7" << "8";
        QTest::newRow("2, then 1+0.25=") << " 2" << "1+0.25=" << "1" << "1,3";
    }
    void typingAfterARoundingPick()
    {
        QFETCH(QString, picked);
        QFETCH(QString, typed);
        QFETCH(QString, choice);
        QFETCH(QString, y);
        auto* rounding = child<QComboBox>(window, u"Знак"_s);
        testing_support::pickEntry(rounding, picked);
        QCOMPARE(rounding->currentText(), picked);
        QCOMPARE(rounding->lineEdit()->selectedText(), picked);
        for (QChar c : typed)
            testing_support::typeKeys(QApplication::focusWidget(), QString(c));
        QCOMPARE(rounding->currentText(), choice);
        QCOMPARE(text("Поле2"), localized(y));
        QVERIFY(testing_support::takeMessageTexts().isEmpty());
        QVERIFY(xy()->hasFocus());
    }

    // The wheel over the rounding choice rounds nothing unless the user has
    // put the keyboard into the choice.
    void wheelOverTheRoundingChoice()
    {
        testing_support::typeKeys(xy(), localized(u"1234,5678="_s));
        QCOMPARE(text("Поле2"), localized(u"1234,5678"_s));
        auto* rounding = child<QComboBox>(window, u"Знак"_s);
        QVERIFY(!rounding->hasFocus());
        for (int notches : { -1, -1, 1, 1, 1 })
            testing_support::turnWheel(rounding, notches);
        QCOMPARE(rounding->currentText(), u" П"_s);
        QCOMPARE(text("Поле2"), localized(u"1234,5678"_s));
        QVERIFY(xy()->hasFocus());

        // Picked from the list, the choice keeps the focus: now the wheel is
        // the user's and moves to the next entry, rounding at once.
        testing_support::pickEntry(rounding, u" 3"_s);
        QCOMPARE(text("Поле2"), localized(u"1234,568"_s));
        QVERIFY(rounding->hasFocus());
        testing_support::turnWheel(rounding, 1);
        QCOMPARE(rounding->currentText(), u" 2"_s);
        QCOMPARE(text("Поле2"), localized(u"1234,57"_s));
    }

    void exponentEntryShowsItsField()
    {
        click("К_3");
        click("Р_х");
        auto* exponent = child<QLineEdit>(window, u"Степень"_s);
        QVERIFY(exponent->isVisible());
        QVERIFY(child<QLineEdit>(window, u"П_х"_s)->isVisible());
        QCOMPARE(exponent->text(), u"0"_s);
        click("К_2");
        QCOMPARE(exponent->text(), u"2"_s);
        click("К_равно");
        QCOMPARE(text("Поле2"), u"9"_s);
        QVERIFY(!exponent->isVisible());
        QCOMPARE(text("Поле44"), u"0"_s);
    }

    void registerSwitchRelabelsKeys()
    {
        click("X_Y");
        QCOMPARE(xy()->text(), u"Y"_s);
        QCOMPARE(child<QPushButton>(window, u"К_sin"_s)->text(), u"sin(Y)"_s);
        QCOMPARE(child<QPushButton>(window, u"ПХ4"_s)->text(), u"ПY1"_s);
        QVERIFY(child<QPushButton>(window, u"P_2y"_s)->isVisible());
        QVERIFY(!child<QPushButton>(window, u"P_2x"_s)->isVisible());

        // Functions now work on Y.
        click("К_5");
        click("К_равно");
        click("Р_n_1");
        QCOMPARE(text("Поле2"), u"120"_s);

        click("X_Y");
        QCOMPARE(xy()->text(), u"X"_s);
        QCOMPARE(child<QPushButton>(window, u"ПХ4"_s)->text(), u"ПX1"_s);
        QVERIFY(child<QPushButton>(window, u"Р_х"_s)->isVisible());
        QVERIFY(!child<QPushButton>(window, u"Р_y"_s)->isVisible());
    }

    // Captions at start and after switching to Y and back; Latin and
    // Cyrillic letters of the same shape are told apart.
    void captionsFollowTheRegister_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("atStart");
        QTest::addColumn<QString>("whenY");
        QTest::addColumn<QString>("whenX");
        const QString latinX = u"X"_s;
        const QString cyrillicX = u"\u0425"_s;
        QTest::newRow("sin: small x at start") << "К_sin" << "sin(x)" << "sin(Y)" << "sin(X)";
        QTest::newRow("actg") << "К_actg" << "actg(x)" << "actg(Y)" << "actg(X)";
        QTest::newRow("reciprocal") << "К_1_a" << "1/X" << "1/Y" << "1/X";
        QTest::newRow("double factorial") << "Р_n_2" << "n(X)!!" << "n(Y)!!" << "n(X)!!";
        QTest::newRow("recall 2: Cyrillic X") << "ПХ2" << "П" + cyrillicX + "2" << "ПY2" << "П" + cyrillicX + "2";
        QTest::newRow("store 2: Cyrillic X") << "ХП2" << cyrillicX + "П2" << "YП2" << cyrillicX + "П2";
        QTest::newRow("recall 1: Latin X after switching") << "ПХ4" << "П" + cyrillicX + "1" << "ПY1" << "П" + latinX + "1";
        QTest::newRow("memory 1 key keeps its caption") << "ХП4" << "П1" << "П1" << "П1";
    }
    void captionsFollowTheRegister()
    {
        QFETCH(QString, key);
        QFETCH(QString, atStart);
        QFETCH(QString, whenY);
        QFETCH(QString, whenX);
        auto* button = child<QPushButton>(window, key);
        QCOMPARE(button->text(), atStart);
        click("X_Y");
        QCOMPARE(button->text(), whenY);
        QCOMPARE(xy()->palette().color(QPalette::ButtonText), QColor(128, 0, 0));
        click("X_Y");
        QCOMPARE(button->text(), whenX);
        QCOMPARE(xy()->palette().color(QPalette::ButtonText), QColor(0, 0, 0));
    }

    // Keys clicked one by one: "0"-"9" the digit keys, "," the separator,
    // "+-" the sign key of X, "+", "/" and "=" the operation keys, "CX" the
    // key that clears X, "000" the triple zero key.
    void clickKeys(const QStringList& keys) const
    {
        static const QMap<QString, const char*> named { { ",", "Комманда8" }, { "+-", "KX" }, { "=", "К_равно" },
                                                        { "000", "К_000" }, { "00", "К_00" }, { "+", "Кнопка25" },
                                                        { "/", "К_делить" }, { "CX", "Кнопка_Cx" } };
        for (const QString& k : keys) {
            if (named.contains(k))
                click(named.value(k));
            else
                click(qPrintable(u"К_"_s + k));
        }
    }
    static QStringList keysOf(const QString& sequence)
    {
        QStringList keys;
        for (const QString& word : sequence.split(u' ', Qt::SkipEmptyParts)) {
            if (word == u"+-"_s || word == u"="_s || word == u"CX"_s || word.startsWith(u"00"_s)) {
                keys << word;
                continue;
            }
            for (QChar c : word)
                keys << QString(c);
        }
        return keys;
    }

    // A digit after the exponent form lengthens the number as typing it out
    // does: it multiplies by ten, never joins the exponent.
    void digitsAfterTheExponentForm_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("x");
        QTest::newRow("16 digits") << "1234567890123456" << "1,23456789012346E+15";
        QTest::newRow("17th digit 7") << "1234567890123456 7" << "1,23456789012346E+16";
        QTest::newRow("18th digit 8") << "1234567890123456 7 8" << "1,23456789012346E+17";
        QTest::newRow("triple zero after 16 digits") << "1234567890123456 000" << "1,23456789012346E+18";
    }
    void digitsAfterTheExponentForm()
    {
        QFETCH(QString, keys);
        QFETCH(QString, x);
        clickKeys(keysOf(keys));
        QCOMPARE(text("Поле1"), localized(x));
        QVERIFY(testing_support::takeMessageTexts().isEmpty());

        // The keyboard's digits do the same.
        click("Кнопка_Cx");
        testing_support::typeKeys(xy(), QString(keys).remove(u' '));
        QCOMPARE(text("Поле1"), localized(x));
    }

    // With two decimals chosen, a half of the value as shown goes away from
    // zero, also where binary stores it just below the half.
    void resultsRoundHalvesAwayFromZero_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("y");
        QTest::newRow("1,005 = gives 1,01") << "1,005 =" << "1,01";
        QTest::newRow("0,285 = gives 0,29") << "0,285 =" << "0,29";
        QTest::newRow("2,675 = gives 2,68") << "2,675 =" << "2,68";
        QTest::newRow("-1,005 = gives -1,01") << "1,005 +- =" << "-1,01";
        QTest::newRow("-0,285 = gives -0,29") << "0,285 +- =" << "-0,29";
    }
    void resultsRoundHalvesAwayFromZero()
    {
        QFETCH(QString, keys);
        QFETCH(QString, y);
        testing_support::pickEntry(child<QComboBox>(window, u"Знак"_s), u" 2"_s);
        clickKeys(keysOf(keys));
        QCOMPARE(text("Поле2"), localized(y));
        QVERIFY(testing_support::takeMessageTexts().isEmpty());
    }

    // Each key of the keypad runs its own step: clicked after the keys that
    // set the registers up, it leaves its result in the register named.
    void eachKeyRunsItsStep_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");
        QTest::newRow("pi") << QStringList { "Комманда2" } << "Поле1" << "3,14159265358979";
        QTest::newRow("inch") << QStringList { "К_25" } << "Поле1" << "25,4";
        QTest::newRow("backspace") << QStringList { "К_1", "К_2", "Возврат" } << "Поле1" << "1";
        // 0,0000115 shows 1,15E-05: Backspace leaves 0,000011.
        QTest::newRow("backspace on the exponent form")
            << QStringList { "К_0", "Комманда8", "К_000", "К_0", "К_1", "К_1", "К_5", "Возврат" } << "Поле1"
            << "1,1E-05";
        // 0,00001 shows 1E-05: a second separator is ignored, 2 is its next decimal.
        QTest::newRow("separator on the exponent form")
            << QStringList { "Комманда8", "К_000", "К_0", "К_1", "Комманда8", "К_2" } << "Поле1" << "1,2E-05";
        QTest::newRow("cube root of 10^12")
            << QStringList { "К_1", "К_000", "К_000", "К_000", "К_000", "P_3_x" } << "Поле1" << "10000";
        QTest::newRow("170!") << QStringList { "К_1", "К_7", "К_0", "Р_n_1" } << "Поле1" << "7,257415615308E+306";
        QTest::newRow("sign of Y") << QStringList { "К_5", "К_равно", "KY" } << "Поле2" << "-5";
        QTest::newRow("9 - 4") << QStringList { "К_9", "К_минус", "К_4", "К_равно" } << "Поле2" << "5";
        QTest::newRow("200 + 10 %") << QStringList { "К_2", "К_00", "Кнопка25", "К_1", "К_0", "К_процент" }
                                    << "Поле2" << "220";
        QTest::newRow("cube of X") << QStringList { "К_3", "P_3x" } << "Поле1" << "27";
        QTest::newRow("square root of X") << QStringList { "К_1", "К_6", "Р_2_x" } << "Поле1" << "4";
        QTest::newRow("cube root of X") << QStringList { "К_2", "К_7", "P_3_x" } << "Поле1" << "3";
        QTest::newRow("square of Y") << QStringList { "К_3", "К_равно", "X_Y", "P_2y" } << "Поле2" << "9";
        QTest::newRow("cube of Y") << QStringList { "К_4", "К_равно", "X_Y", "P_3y" } << "Поле2" << "64";
        QTest::newRow("square root of Y") << QStringList { "К_4", "К_равно", "X_Y", "Р_2_y" } << "Поле2" << "2";
        QTest::newRow("cube root of Y") << QStringList { "К_8", "К_равно", "X_Y", "P_3_y" } << "Поле2" << "2";
        QTest::newRow("X to a negative power")
            << QStringList { "К_2", "Р_х", "К_3", "Кнопка_степень", "К_равно" } << "Поле2" << "0,125";
        QTest::newRow("Y to a negative power")
            << QStringList { "К_2", "К_равно", "X_Y", "Р_y", "К_3", "Кнопка_степень1", "К_равно" } << "Поле2"
            << "0,125";
    }
    void eachKeyRunsItsStep()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        for (const QString& key : keys)
            click(qPrintable(key));
        QCOMPARE(text(qPrintable(field)), localized(expected));
        QVERIFY(testing_support::takeMessageTexts().isEmpty());
    }

    void arcCosineOfAHalfIsSixtyDegrees()
    {
        for (const char* key : { "Комманда8", "К_5", "Кнопка23" })
            click(key);
        QCOMPARE(text("Поле1"), u"60"_s);
        QCOMPARE(child<QLabel>(window, u"ГМС"_s)->text(), u"60° 0' 0\""_s);
    }

    void inverseShowsAngleLabel()
    {
        for (const char* key : { "Комманда8", "К_3", "Кнопка22" })
            click(key);
        QCOMPARE(text("Поле1"), localized(u"17,4576031237221"_s));
        auto* label = child<QLabel>(window, u"ГМС"_s);
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), u"17° 27' 27\""_s);
        QCOMPARE(text("ПолеА"), u"17"_s);
        click("К_7");
        QVERIFY(!label->isVisible());
    }

    void keyboardDrivesTheCalculator()
    {
        QVERIFY(xy()->hasFocus());
        testing_support::typeKeys(xy(), u"2+3\r"_s);
        QCOMPARE(text("Поле2"), u"5"_s);
        QCOMPARE(text("Поле1"), u"0"_s);
        testing_support::typeKeys(xy(), u"7.5"_s);
        QCOMPARE(text("Поле1"), localized(u"7,5"_s));
        QCOMPARE(text("Поле2"), u"0"_s);

        // A digit typed inside a register box reaches X once.
        auto* x = child<QLineEdit>(window, u"Поле1"_s);
        x->setFocus();
        testing_support::typeKeys(x, u"1"_s);
        QCOMPARE(x->text(), localized(u"7,51"_s));

        testing_support::typeKeys(x, u"\x1b"_s);
        QCOMPARE(x->text(), u"0"_s);
        QVERIFY(x->hasFocus());

        // Space toggles the register switch that holds the focus.
        xy()->setFocus();
        testing_support::typeKeys(xy(), u" "_s);
        QVERIFY(xy()->isChecked());
        QCOMPARE(xy()->text(), u"Y"_s);

        testing_support::typeKeys(xy(), u"5+-"_s);
        QVERIFY(testing_support::takeMessageTexts().isEmpty());
        x->setText(u"-"_s);
        testing_support::typeKeys(xy(), u"-"_s);
        QCOMPARE(testing_support::takeMessageTexts(), QStringList { u"уточните число!"_s });
        testing_support::typeKeys(xy(), u"*"_s);
        QCOMPARE(testing_support::takeMessageTexts(), QStringList { u"ну уж очень большое число!"_s });
    }

    // Enter is the calculator's "=" also where a key of the keypad has the
    // keyboard focus: that key is not pressed.
    void enterOnAFocusedKeyIsEquals()
    {
        auto* four = child<QPushButton>(window, u"К_4"_s);
        four->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), four);
        QTest::keyClicks(four, u"2+3"_s);
        QTest::keyClick(four, Qt::Key_Return);
        QCOMPARE(text("Поле2"), u"5"_s);
        QCOMPARE(text("Поле1"), u"0"_s);
        QTest::keyClicks(four, u"*2"_s);
        QTest::keyClick(four, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(text("Поле2"), u"10"_s);
        QCOMPARE(text("Поле1"), u"0"_s);
        QVERIFY(testing_support::takeMessageTexts().isEmpty());
    }

    void memoryKeysAndList()
    {
        for (const char* key : { "К_2", "Комманда8", "К_5", "К_равно", "ХП4", "ХП4" })
            click(key);
        QCOMPARE(text("П4"), u"5"_s);

        click("К_8");
        click("ХП2");
        click("Кнопка_Cx");
        click("К_9");
        click("ХП2");
        QListWidget* list = memoryList();
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(0)->text(), u"8"_s);

        click("ПХ2");
        QCOMPARE(testing_support::takeMessageTexts(), QStringList { u"какое число вывести из памяти?"_s });

        // Double click without a selection recalls nothing.
        list->clearSelection();
        list->setCurrentRow(-1);
        const QPoint below = list->visualItemRect(list->item(1)).bottomLeft() + QPoint(5, 20);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, below);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, below);
        QCOMPARE(text("Поле1"), u"9"_s);

        const QPoint first = list->visualItemRect(list->item(0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, first);
        QCOMPARE(text("Поле1"), u"8"_s);

        click("КнопкаСП");
        QCOMPARE(text("П4"), u"0"_s);
        QCOMPARE(list->count(), 0);
    }

    void onlyListEntriesDropOntoX()
    {
        click("К_8");
        click("ХП2");
        click("Кнопка_Cx");
        QListWidget* list = memoryList();
        list->setCurrentRow(0);

        // The list gives its entries in the format register X takes.
        QMimeData* dragged = list->model()->mimeData({ list->model()->index(0, 0) });
        QVERIFY(dragged);
        auto* x = child<QLineEdit>(window, u"Поле1"_s);
        const QPoint centre = x->rect().center();

        QMimeData plain;
        plain.setText(u"123"_s);
        QDragEnterEvent foreign(centre, Qt::CopyAction, &plain, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(x, &foreign);
        QVERIFY(!foreign.isAccepted());
        QDropEvent foreignDrop(QPointF(centre), Qt::CopyAction, &plain, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(x, &foreignDrop);
        QCOMPARE(x->text(), u"0"_s);

        QDragEnterEvent enter(centre, Qt::CopyAction, dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(x, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(centre), Qt::CopyAction, dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(x, &drop);
        QCOMPARE(x->text(), u"8"_s);
        delete dragged;

        QVERIFY(!child<QLineEdit>(window, u"Поле2"_s)->acceptDrops());
        QVERIFY(!child<QLabel>(window, u"picDocument"_s)->pixmap().isNull());
    }

    void clipboardCopiesYAndPastesNumbers()
    {
        for (const char* key : { "К_2", "К_0", "К_равно" })
            click(key);
        window->findChild<QAction*>(u"Copy_Y"_s)->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), u"20"_s);

        QGuiApplication::clipboard()->setText(localized(u" 12,5 "_s));
        window->findChild<QAction*>(u"Paste_X"_s)->trigger();
        QCOMPARE(text("Поле1"), localized(u"12,5"_s));

        QGuiApplication::clipboard()->setText(u"двенадцать"_s);
        window->findChild<QAction*>(u"Paste_X"_s)->trigger();
        QCOMPARE(text("Поле1"), u"0"_s);
        QCOMPARE(testing_support::takeMessageTexts(), QStringList { u"вставлять можно только числа!"_s });
    }

    // The menu's Ctrl+C and Ctrl+V work also while a register box has the
    // focus: the box does not copy or paste by itself.
    void clipboardShortcutsInsideTheBoxes()
    {
        for (const char* key : { "К_2", "К_0", "Кнопка25", "К_7" })
            click(key);
        auto* x = child<QLineEdit>(window, u"Поле1"_s);
        x->setFocus();
        x->selectAll();
        QTest::keyClick(x, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"20"_s);

        QGuiApplication::clipboard()->setText(localized(u" 12,5 "_s));
        QTest::keyClick(x, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(x->text(), localized(u"12,5"_s));
        QGuiApplication::clipboard()->setText(u"abc"_s);
        QTest::keyClick(x, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(x->text(), u"0"_s);
        QCOMPARE(testing_support::takeMessageTexts(), QStringList { u"вставлять можно только числа!"_s });
    }

    void typingIntoTheRoundingChoice()
    {
        auto* rounding = child<QComboBox>(window, u"Знак"_s);
        rounding->lineEdit()->setText(QString());
        rounding->lineEdit()->setFocus();
        testing_support::typeKeys(rounding->lineEdit(), u"2"_s);
        // The character acts through the window and also ends up in the box,
        // whose editing ends at once.
        QCOMPARE(text("Поле1"), u"2"_s);
        QCOMPARE(rounding->currentText(), u"2"_s);
        QVERIFY(xy()->hasFocus());
        testing_support::typeKeys(xy(), u"=+"_s);
        QCOMPARE(text("Поле2"), u"2"_s);

        // A typed "1" stays 1 (the list's "10" is not offered in its place),
        // and Enter adds nothing to the list.
        rounding->lineEdit()->setText(QString());
        rounding->lineEdit()->setFocus();
        testing_support::typeKeys(rounding->lineEdit(), u"1"_s);
        QCOMPARE(rounding->currentText(), u"1"_s);
        rounding->lineEdit()->setFocus();
        testing_support::typeKeys(rounding->lineEdit(), u"\r"_s);
        QCOMPARE(rounding->count(), 17);
    }

    // A rounding pasted or typed into the choice waits for the next key
    // that rounds, which reads it as the number it is; only a pick from the
    // list rounds at once. Each edit hands the keyboard back.
    void roundingTypedIntoTheChoice_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("entered");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QStringList>("messages");
        const QStringList none;
        QTest::newRow("-2 pasted: 149,6 + 0,5 = gives 200") << "149,6 +" << "-2" << true << "0,5 =" << "200" << none;
        // The typed digits also reach X through the window.
        QTest::newRow("12 typed: 1 / 3 + rounds at =") << "1 / 3 +" << "12" << false << "CX =" << "0,333333333333" << none;
        QTest::newRow("-4 pasted: 123456 = gives 120000") << "" << "-4" << true << "123456 =" << "120000" << none;
        QTest::newRow("13 pasted: 1 / 3 = to 13 decimals") << "" << "13" << true << "1 / 3 =" << "0,3333333333333" << none;
        QTest::newRow("2,0 pasted: 1 / 3 = gives 0,33") << "" << "2,0" << true << "1 / 3 =" << "0,33" << none;
        QTest::newRow("abc pasted: 5 = fails") << "" << "abc" << true << "5 =" << "5" << QStringList { u"ну уж очень большое число!"_s };
    }
    void roundingTypedIntoTheChoice()
    {
        QFETCH(QString, before);
        QFETCH(QString, entered);
        QFETCH(bool, pasted);
        QFETCH(QString, after);
        QFETCH(QString, y);
        QFETCH(QStringList, messages);
        clickKeys(keysOf(before));
        const QString yBefore = text("Поле2");
        auto* rounding = child<QComboBox>(window, u"Знак"_s);
        QLineEdit* edit = rounding->lineEdit();
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        if (pasted) {
            QGuiApplication::clipboard()->setText(localized(entered));
            QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
        } else {
            // The first character replaces the selected text; each later one
            // needs a click back into the box.
            for (qsizetype i = 0; i < entered.size(); ++i) {
                if (i > 0) {
                    QTest::mouseClick(edit, Qt::LeftButton);
                    QTest::keyClick(edit, Qt::Key_End);
                }
                testing_support::typeKeys(edit, entered.mid(i, 1));
            }
        }
        QCOMPARE(rounding->currentText(), localized(entered));
        QCOMPARE(text("Поле2"), yBefore);
        QVERIFY(xy()->hasFocus());
        clickKeys(keysOf(after));
        QCOMPARE(text("Поле2"), localized(y));
        QCOMPARE(testing_support::takeMessageTexts(), messages);
    }

    void angleUnitSwitch()
    {
        auto* degrees = child<QPushButton>(window, u"градусы"_s);
        click("градусы");
        QCOMPARE(degrees->text(), u"радианы"_s);
        QVERIFY(xy()->hasFocus());
        for (const char* key : { "К_1", "Кнопка24" })
            click(key);
        QCOMPARE(text("Поле1"), localized(u"0,785398163397448"_s));
        click("градусы");
        QCOMPARE(degrees->text(), u"градусы"_s);
    }

    // Backspace acts once through the window; the box's own editing then
    // shortens only a box that is not the entry target.
    void backspaceInsideTheBoxes()
    {
        for (const char* key : { "К_1", "К_2", "К_3" })
            click(key);
        auto* x = child<QLineEdit>(window, u"Поле1"_s);
        x->setFocus();
        testing_support::typeKeys(x, u"\b"_s);
        QCOMPARE(x->text(), u"12"_s);

        auto* memory = child<QLineEdit>(window, u"П4"_s);
        memory->setText(u"456"_s);
        memory->setFocus();
        testing_support::typeKeys(memory, u"\b"_s);
        QCOMPARE(x->text(), u"1"_s);
        QCOMPARE(memory->text(), u"45"_s);
    }

    // Keys without a character never reach the calculator: an angle label
    // stays; a typed character hides it.
    void keysWithoutCharacterLeaveTheLabels()
    {
        for (const char* key : { "Комманда8", "К_3", "Кнопка22" })
            click(key);
        auto* label = child<QLabel>(window, u"ГМС"_s);
        QVERIFY(label->isVisible());
        for (const auto& [key, text] : { std::pair { Qt::Key_Tab, u"\t"_s },
                                         std::pair { Qt::Key_Delete, u"\x7f"_s },
                                         std::pair { Qt::Key_Left, QString() } }) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
            QApplication::sendEvent(xy(), &press);
            QVERIFY2(label->isVisible(), qPrintable(QKeySequence(key).toString()));
        }
        testing_support::typeKeys(xy(), u"a"_s);
        QVERIFY(!label->isVisible());
    }

    void registerBoxesTakeNoTyping()
    {
        auto* y = child<QLineEdit>(window, u"Поле2"_s);
        y->setFocus();
        testing_support::typeKeys(y, u"4"_s);
        // The digit went to X through the window, not into Y.
        QCOMPARE(y->text(), u"0"_s);
        QCOMPARE(text("Поле1"), u"4"_s);
    }
};

LARBEN_TEST_MAIN(CalculatorWindowTest)
#include "test_calculator_window.moc"
