#include "common/number_text.h"
#include "tests/app/calculator/calculator_controls.h"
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
#include <QMimeData>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace calculator_window_test {

using namespace calculator_controls;

QString localized(QString text)
{
    return text.replace(u',', decimalSeparator());
}

class CalculatorWindowTest : public QObject {
    Q_OBJECT

    QWidget* window = nullptr;

    // The key of the keypad that does `what` (tests/app/calculator/calculator_controls.h).
    void click(const QString& what) const
    {
        QPushButton* pressed = key(window, what);
        QVERIFY2(pressed->isVisible(), qPrintable(what));
        QTest::mouseClick(pressed, Qt::LeftButton);
    }
    void click(const char* what) const { click(QString::fromUtf8(what)); }
    // The text of register "X" or "Y".
    QString registerText(const QString& name) const
    {
        return (name == u"X"_s ? registerX(window) : registerY(window))->text();
    }
    QPushButton* xy() const { return activeRegister(window); }
    QListWidget* memoryList() const { return memory2(window); }

private slots:
    void init()
    {
        window = testing_support::open(kMainWindow);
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
        for (const char* key : { "2", "+", "3", "*" })
            click(key);
        QCOMPARE(registerY(window)->text(), u"5"_s);
        QCOMPARE(pendingSign(window)->text(), u"х"_s);
        for (const char* key : { "4", "=" })
            click(key);
        QCOMPARE(registerY(window)->text(), u"20"_s);
        QCOMPARE(registerX(window)->text(), u"0"_s);
        QCOMPARE(pendingSign(window)->text(), QString());
        QCOMPARE(pendingOperation(window)->text(), u"5"_s);
        QVERIFY(xy()->hasFocus());
        QVERIFY(testing_support::takeMessageTexts().isEmpty());
    }

    void divisionByZeroKeepsY()
    {
        for (const char* key : { "5", "/", "=" })
            click(key);
        const QList<ShownMessage> shown = testing_support::takeMessages();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().text, u"деление на \"0\" невозможно!"_s);
        QCOMPARE(shown.first().title, u"Извините, но ..."_s);
        QCOMPARE(registerY(window)->text(), u"5"_s);
        QCOMPARE(registerX(window)->text(), u"0"_s);
    }

    void roundingChoiceRoundsY()
    {
        for (const char* key : { "2", ",", "5", "±X", "=" })
            click(key);
        QCOMPARE(registerY(window)->text(), localized(u"-2,5"_s));
        testing_support::pickEntry(rounding(window), u" 0"_s);
        QCOMPARE(registerY(window)->text(), u"-3"_s);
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
        QComboBox* box = rounding(window);
        testing_support::pickEntry(box, picked);
        QCOMPARE(box->currentText(), picked);
        QCOMPARE(box->lineEdit()->selectedText(), picked);
        for (QChar c : typed)
            testing_support::typeKeys(QApplication::focusWidget(), QString(c));
        QCOMPARE(box->currentText(), choice);
        QCOMPARE(registerY(window)->text(), localized(y));
        QVERIFY(testing_support::takeMessageTexts().isEmpty());
        QVERIFY(xy()->hasFocus());
    }

    // The wheel over the rounding choice rounds nothing unless the user has
    // put the keyboard into the choice.
    void wheelOverTheRoundingChoice()
    {
        testing_support::typeKeys(xy(), localized(u"1234,5678="_s));
        QCOMPARE(registerY(window)->text(), localized(u"1234,5678"_s));
        QComboBox* choice = rounding(window);
        QVERIFY(!choice->hasFocus());
        for (int notches : { -1, -1, 1, 1, 1 })
            testing_support::turnWheel(choice, notches);
        QCOMPARE(choice->currentText(), u" П"_s);
        QCOMPARE(registerY(window)->text(), localized(u"1234,5678"_s));
        QVERIFY(xy()->hasFocus());

        // Picked from the list, the choice keeps the focus: now the wheel is
        // the user's and moves to the next entry, rounding at once.
        testing_support::pickEntry(choice, u" 3"_s);
        QCOMPARE(registerY(window)->text(), localized(u"1234,568"_s));
        QVERIFY(choice->hasFocus());
        testing_support::turnWheel(choice, 1);
        QCOMPARE(choice->currentText(), u" 2"_s);
        QCOMPARE(registerY(window)->text(), localized(u"1234,57"_s));
    }

    void exponentEntryShowsItsField()
    {
        click("3");
        click("powerX");
        auto* exponent = exponentX(window);
        QVERIFY(exponent->isVisible());
        QVERIFY(exponentXMark(window)->isVisible());
        QCOMPARE(exponent->text(), u"0"_s);
        click("2");
        QCOMPARE(exponent->text(), u"2"_s);
        click("=");
        QCOMPARE(registerY(window)->text(), u"9"_s);
        QVERIFY(!exponent->isVisible());
        QCOMPARE(entryMode(window)->text(), u"0"_s);
    }

    void registerSwitchRelabelsKeys()
    {
        QTest::mouseClick(xy(), Qt::LeftButton);
        QCOMPARE(xy()->text(), u"Y"_s);
        QCOMPARE(key(window, u"sin")->text(), u"sin(Y)"_s);
        QCOMPARE(key(window, u"recallMemory1")->text(), u"ПY1"_s);
        QVERIFY(key(window, u"Y²")->isVisible());
        QVERIFY(!key(window, u"X²")->isVisible());

        // Functions now work on Y.
        click("5");
        click("=");
        click("n!");
        QCOMPARE(registerY(window)->text(), u"120"_s);

        QTest::mouseClick(xy(), Qt::LeftButton);
        QCOMPARE(xy()->text(), u"X"_s);
        QCOMPARE(key(window, u"recallMemory1")->text(), u"ПX1"_s);
        QVERIFY(key(window, u"powerX")->isVisible());
        QVERIFY(!key(window, u"powerY")->isVisible());
    }

    // Captions at start and after switching to Y and back; Latin and
    // Cyrillic letters of the same shape are told apart.
    void captionsFollowTheRegister_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("atStart");
        QTest::addColumn<QString>("whenY");
        QTest::addColumn<QString>("whenX");
        const QString latinX = u"X"_s;
        const QString cyrillicX = u"\u0425"_s;
        QTest::newRow("sin: small x at start") << "sin" << "sin(x)" << "sin(Y)" << "sin(X)";
        QTest::newRow("actg") << "actg" << "actg(x)" << "actg(Y)" << "actg(X)";
        QTest::newRow("reciprocal") << "1/X" << "1/X" << "1/Y" << "1/X";
        QTest::newRow("double factorial") << "n!!" << "n(X)!!" << "n(Y)!!" << "n(X)!!";
        QTest::newRow("recall 2: Cyrillic X") << "recallMemory2" << "П" + cyrillicX + "2" << "ПY2" << "П" + cyrillicX + "2";
        QTest::newRow("store 2: Cyrillic X") << "storeToMemory2" << cyrillicX + "П2" << "YП2" << cyrillicX + "П2";
        QTest::newRow("recall 1: Latin X after switching") << "recallMemory1" << "П" + cyrillicX + "1" << "ПY1" << "П" + latinX + "1";
        QTest::newRow("memory 1 key keeps its caption") << "addToMemory1" << "П1" << "П1" << "П1";
    }
    void captionsFollowTheRegister()
    {
        QFETCH(QString, what);
        QFETCH(QString, atStart);
        QFETCH(QString, whenY);
        QFETCH(QString, whenX);
        QPushButton* button = key(window, what);
        QCOMPARE(button->text(), atStart);
        QTest::mouseClick(xy(), Qt::LeftButton);
        QCOMPARE(button->text(), whenY);
        QCOMPARE(xy()->palette().color(QPalette::ButtonText), QColor(128, 0, 0));
        QTest::mouseClick(xy(), Qt::LeftButton);
        QCOMPARE(button->text(), whenX);
        QCOMPARE(xy()->palette().color(QPalette::ButtonText), QColor(0, 0, 0));
    }

    // The keys of a sequence, one by one: a word that names a key of the
    // keypad ("=", "000", "±X", "clearX") is that key, any other word its
    // characters, each a key ("1,005" is five keys).
    static QStringList keysOf(const QString& sequence)
    {
        QStringList keys;
        for (const QString& word : sequence.split(u' ', Qt::SkipEmptyParts)) {
            if (isKey(word)) {
                keys << word;
                continue;
            }
            for (QChar c : word)
                keys << QString(c);
        }
        return keys;
    }
    void clickKeys(const QStringList& keys) const
    {
        for (const QString& k : keys)
            click(k);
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
        QCOMPARE(registerX(window)->text(), localized(x));
        QVERIFY(testing_support::takeMessageTexts().isEmpty());

        // The keyboard's digits do the same.
        click("clearX");
        testing_support::typeKeys(xy(), QString(keys).remove(u' '));
        QCOMPARE(registerX(window)->text(), localized(x));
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
        QTest::newRow("-1,005 = gives -1,01") << "1,005 ±X =" << "-1,01";
        QTest::newRow("-0,285 = gives -0,29") << "0,285 ±X =" << "-0,29";
    }
    void resultsRoundHalvesAwayFromZero()
    {
        QFETCH(QString, keys);
        QFETCH(QString, y);
        testing_support::pickEntry(rounding(window), u" 2"_s);
        clickKeys(keysOf(keys));
        QCOMPARE(registerY(window)->text(), localized(y));
        QVERIFY(testing_support::takeMessageTexts().isEmpty());
    }

    // Each key of the keypad runs its own step: clicked after the keys that
    // set the registers up, it leaves its result in the register named.
    void eachKeyRunsItsStep_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("field"); // the register, "X" or "Y"
        QTest::addColumn<QString>("expected");
        QTest::newRow("pi") << QStringList { "pi" } << "X" << "3,14159265358979";
        QTest::newRow("inch") << QStringList { "inch" } << "X" << "25,4";
        QTest::newRow("backspace") << QStringList { "1", "2", "backspace" } << "X" << "1";
        // 0,0000115 shows 1,15E-05: Backspace leaves 0,000011.
        QTest::newRow("backspace on the exponent form")
            << QStringList { "0", ",", "000", "0", "1", "1", "5", "backspace" } << "X"
            << "1,1E-05";
        // 0,00001 shows 1E-05: a second separator is ignored, 2 is its next decimal.
        QTest::newRow("separator on the exponent form")
            << QStringList { ",", "000", "0", "1", ",", "2" } << "X" << "1,2E-05";
        QTest::newRow("cube root of 10^12")
            << QStringList { "1", "000", "000", "000", "000", "∛X" } << "X" << "10000";
        QTest::newRow("170!") << QStringList { "1", "7", "0", "n!" } << "X" << "7,257415615308E+306";
        QTest::newRow("sign of Y") << QStringList { "5", "=", "±Y" } << "Y" << "-5";
        QTest::newRow("9 - 4") << QStringList { "9", "-", "4", "=" } << "Y" << "5";
        QTest::newRow("200 + 10 %") << QStringList { "2", "00", "+", "1", "0", "%" }
                                    << "Y" << "220";
        QTest::newRow("cube of X") << QStringList { "3", "X³" } << "X" << "27";
        QTest::newRow("square root of X") << QStringList { "1", "6", "√X" } << "X" << "4";
        QTest::newRow("cube root of X") << QStringList { "2", "7", "∛X" } << "X" << "3";
        QTest::newRow("square of Y") << QStringList { "3", "=", "switchRegister", "Y²" } << "Y" << "9";
        QTest::newRow("cube of Y") << QStringList { "4", "=", "switchRegister", "Y³" } << "Y" << "64";
        QTest::newRow("square root of Y") << QStringList { "4", "=", "switchRegister", "√Y" } << "Y" << "2";
        QTest::newRow("cube root of Y") << QStringList { "8", "=", "switchRegister", "∛Y" } << "Y" << "2";
        QTest::newRow("X to a negative power")
            << QStringList { "2", "powerX", "3", "±exponentX", "=" } << "Y" << "0,125";
        QTest::newRow("Y to a negative power")
            << QStringList { "2", "=", "switchRegister", "powerY", "3", "±exponentY", "=" } << "Y"
            << "0,125";
    }
    void eachKeyRunsItsStep()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        clickKeys(keys);
        QCOMPARE(registerText(field), localized(expected));
        QVERIFY(testing_support::takeMessageTexts().isEmpty());
    }

    void arcCosineOfAHalfIsSixtyDegrees()
    {
        for (const char* key : { ",", "5", "acos" })
            click(key);
        QCOMPARE(registerX(window)->text(), u"60"_s);
        QCOMPARE(angleBesideX(window)->text(), u"60° 0' 0\""_s);
    }

    void inverseShowsAngleLabel()
    {
        for (const char* key : { ",", "3", "asin" })
            click(key);
        QCOMPARE(registerX(window)->text(), localized(u"17,4576031237221"_s));
        auto* label = angleBesideX(window);
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), u"17° 27' 27\""_s);
        QCOMPARE(angleDegrees(window)->text(), u"17"_s);
        click("7");
        QVERIFY(!label->isVisible());
    }

    void keyboardDrivesTheCalculator()
    {
        QVERIFY(xy()->hasFocus());
        testing_support::typeKeys(xy(), u"2+3\r"_s);
        QCOMPARE(registerY(window)->text(), u"5"_s);
        QCOMPARE(registerX(window)->text(), u"0"_s);
        testing_support::typeKeys(xy(), u"7.5"_s);
        QCOMPARE(registerX(window)->text(), localized(u"7,5"_s));
        QCOMPARE(registerY(window)->text(), u"0"_s);

        // A digit typed inside a register box reaches X once.
        auto* x = registerX(window);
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
        auto* four = key(window, u"4");
        four->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), four);
        QTest::keyClicks(four, u"2+3"_s);
        QTest::keyClick(four, Qt::Key_Return);
        QCOMPARE(registerY(window)->text(), u"5"_s);
        QCOMPARE(registerX(window)->text(), u"0"_s);
        QTest::keyClicks(four, u"*2"_s);
        QTest::keyClick(four, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(registerY(window)->text(), u"10"_s);
        QCOMPARE(registerX(window)->text(), u"0"_s);
        QVERIFY(testing_support::takeMessageTexts().isEmpty());
    }

    void memoryKeysAndList()
    {
        for (const char* key : { "2", ",", "5", "=", "addToMemory1", "addToMemory1" })
            click(key);
        QCOMPARE(memory1(window)->text(), u"5"_s);

        click("8");
        click("storeToMemory2");
        click("clearX");
        click("9");
        click("storeToMemory2");
        QListWidget* list = memoryList();
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(0)->text(), u"8"_s);

        click("recallMemory2");
        QCOMPARE(testing_support::takeMessageTexts(), QStringList { u"какое число вывести из памяти?"_s });

        // Double click without a selection recalls nothing.
        list->clearSelection();
        list->setCurrentRow(-1);
        const QPoint below = list->visualItemRect(list->item(1)).bottomLeft() + QPoint(5, 20);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, below);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, below);
        QCOMPARE(registerX(window)->text(), u"9"_s);

        const QPoint first = list->visualItemRect(list->item(0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, first);
        QCOMPARE(registerX(window)->text(), u"8"_s);

        click("clearMemories");
        QCOMPARE(memory1(window)->text(), u"0"_s);
        QCOMPARE(list->count(), 0);
    }

    void onlyListEntriesDropOntoX()
    {
        click("8");
        click("storeToMemory2");
        click("clearX");
        QListWidget* list = memoryList();
        list->setCurrentRow(0);

        // The list gives its entries in the format register X takes.
        QMimeData* dragged = list->model()->mimeData({ list->model()->index(0, 0) });
        QVERIFY(dragged);
        auto* x = registerX(window);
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

        QVERIFY(!registerY(window)->acceptDrops());
        QVERIFY(!memoryDragPicture(window)->pixmap().isNull());
    }

    void clipboardCopiesYAndPastesNumbers()
    {
        for (const char* key : { "2", "0", "=" })
            click(key);
        copyY(window)->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), u"20"_s);

        QGuiApplication::clipboard()->setText(localized(u" 12,5 "_s));
        pasteX(window)->trigger();
        QCOMPARE(registerX(window)->text(), localized(u"12,5"_s));

        QGuiApplication::clipboard()->setText(u"двенадцать"_s);
        pasteX(window)->trigger();
        QCOMPARE(registerX(window)->text(), u"0"_s);
        QCOMPARE(testing_support::takeMessageTexts(), QStringList { u"вставлять можно только числа!"_s });
    }

    // The menu's Ctrl+C and Ctrl+V work also while a register box has the
    // focus: the box does not copy or paste by itself.
    void clipboardShortcutsInsideTheBoxes()
    {
        for (const char* key : { "2", "0", "+", "7" })
            click(key);
        auto* x = registerX(window);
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
        QComboBox* choice = rounding(window);
        choice->lineEdit()->setText(QString());
        choice->lineEdit()->setFocus();
        testing_support::typeKeys(choice->lineEdit(), u"2"_s);
        // The character acts through the window and also ends up in the box,
        // whose editing ends at once.
        QCOMPARE(registerX(window)->text(), u"2"_s);
        QCOMPARE(choice->currentText(), u"2"_s);
        QVERIFY(xy()->hasFocus());
        testing_support::typeKeys(xy(), u"=+"_s);
        QCOMPARE(registerY(window)->text(), u"2"_s);

        // A typed "1" stays 1 (the list's "10" is not offered in its place),
        // and Enter adds nothing to the list.
        choice->lineEdit()->setText(QString());
        choice->lineEdit()->setFocus();
        testing_support::typeKeys(choice->lineEdit(), u"1"_s);
        QCOMPARE(choice->currentText(), u"1"_s);
        choice->lineEdit()->setFocus();
        testing_support::typeKeys(choice->lineEdit(), u"\r"_s);
        QCOMPARE(choice->count(), 17);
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
        QTest::newRow("12 typed: 1 / 3 + rounds at =") << "1 / 3 +" << "12" << false << "clearX =" << "0,333333333333" << none;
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
        const QString yBefore = registerY(window)->text();
        QComboBox* choice = rounding(window);
        QLineEdit* edit = choice->lineEdit();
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
        QCOMPARE(choice->currentText(), localized(entered));
        QCOMPARE(registerY(window)->text(), yBefore);
        QVERIFY(xy()->hasFocus());
        clickKeys(keysOf(after));
        QCOMPARE(registerY(window)->text(), localized(y));
        QCOMPARE(testing_support::takeMessageTexts(), messages);
    }

    void angleUnitSwitch()
    {
        auto* degrees = angleUnit(window);
        QTest::mouseClick(angleUnit(window), Qt::LeftButton);
        QCOMPARE(degrees->text(), u"радианы"_s);
        QVERIFY(xy()->hasFocus());
        for (const char* key : { "1", "atg" })
            click(key);
        QCOMPARE(registerX(window)->text(), localized(u"0,785398163397448"_s));
        QTest::mouseClick(angleUnit(window), Qt::LeftButton);
        QCOMPARE(degrees->text(), u"градусы"_s);
    }

    // Backspace acts once through the window; the box's own editing then
    // shortens only a box that is not the entry target.
    void backspaceInsideTheBoxes()
    {
        for (const char* key : { "1", "2", "3" })
            click(key);
        auto* x = registerX(window);
        x->setFocus();
        testing_support::typeKeys(x, u"\b"_s);
        QCOMPARE(x->text(), u"12"_s);

        auto* memory = memory1(window);
        memory->setText(u"456"_s);
        memory->setFocus();
        // A text the program writes shows from its beginning: the user goes
        // to its end first.
        QTest::keyClick(memory, Qt::Key_End);
        testing_support::typeKeys(memory, u"\b"_s);
        QCOMPARE(x->text(), u"1"_s);
        QCOMPARE(memory->text(), u"45"_s);
    }

    // The memory box the user is in keeps the cursor where the user put it
    // through a step that does not write it: a digit typed there goes to X,
    // and Backspace then takes the memory's last digit.
    void memoryBoxKeepsTheCursorOfItsUser()
    {
        clickKeys(keysOf(u"123456 = addToMemory1"_s));
        // The window takes in the steps before its user's next click.
        QCoreApplication::processEvents();
        auto* memory = memory1(window);
        QCOMPARE(memory->text(), u"123456"_s);
        QTest::mouseClick(memory, Qt::LeftButton);
        QVERIFY(memory->hasFocus());
        QTest::keyClick(memory, Qt::Key_End);
        testing_support::typeKeys(memory, u"7"_s);
        QCoreApplication::processEvents();
        QCOMPARE(registerX(window)->text(), u"7"_s);
        QVERIFY(memory->hasFocus());
        QCOMPARE(memory->cursorPosition(), 6);
        QTest::keyClick(memory, Qt::Key_Backspace);
        QCoreApplication::processEvents();
        QCOMPARE(memory->text(), u"12345"_s);
    }

    // Keys without a character never reach the calculator: an angle label
    // stays; a typed character hides it.
    void keysWithoutCharacterLeaveTheLabels()
    {
        for (const char* key : { ",", "3", "asin" })
            click(key);
        auto* label = angleBesideX(window);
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

    // A value pasted into X, wherever the keyboard is (Ctrl+V belongs to
    // the menu), takes X's angle text away with the value it replaces, a
    // text that is no number too (X becomes 0); Y's angle text stays.
    void pasteIntoXTakesItsAngleText_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("x");
        QTest::addColumn<bool>("onY");
        for (const QString& box : { u"Поле1"_s, u"Поле2"_s, u"Поле_знак"_s, u"П4"_s }) {
            QTest::newRow(qPrintable(box + u": 12,5"_s)) << box << u"12,5"_s << u"12,5"_s << false;
            QTest::newRow(qPrintable(box + u": abc"_s)) << box << u"abc"_s << u"0"_s << false;
            QTest::newRow(qPrintable(box + u": 12,5, angle of Y"_s)) << box << u"12,5"_s << u"12,5"_s << true;
        }
    }
    void pasteIntoXTakesItsAngleText()
    {
        QFETCH(QString, box);
        QFETCH(QString, pasted);
        QFETCH(QString, x);
        QFETCH(bool, onY);
        // The angle of 0,3 on X, or of the cotangent 0 on Y.
        clickKeys(keysOf(onY ? u"switchRegister actg switchRegister"_s : u", 3 asin"_s));
        QLabel* angle = onY ? angleTextY(window) : angleTextX(window);
        QVERIFY(angle->isVisible());
        auto* target = window->findChild<QLineEdit*>(box);
        QTest::mouseClick(target, Qt::LeftButton);
        QGuiApplication::clipboard()->setText(localized(pasted));
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(registerX(window)->text(), localized(x));
        QCOMPARE(angle->isVisible(), onY);
        testing_support::takeMessages();
    }

    void registerBoxesTakeNoTyping()
    {
        auto* y = registerY(window);
        y->setFocus();
        testing_support::typeKeys(y, u"4"_s);
        // The digit went to X through the window, not into Y.
        QCOMPARE(y->text(), u"0"_s);
        QCOMPARE(registerX(window)->text(), u"4"_s);
    }
};

} // namespace calculator_window_test

using calculator_window_test::CalculatorWindowTest;
LARBEN_TEST_MAIN(CalculatorWindowTest)
#include "test_calculator_window.moc"
