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
    QPushButton* xy() const { return child<QPushButton>(window, QStringLiteral("X_Y")); }
    QListWidget* memoryList() const { return child<QListWidget>(window, QStringLiteral("Список1")); }

private slots:
    void init()
    {
        window = testing_support::open(QStringLiteral("Форма1"));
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
        QCOMPARE(text("Поле2"), QStringLiteral("5"));
        QCOMPARE(text("Поле_знак"), QStringLiteral("х"));
        for (const char* key : { "К_4", "К_равно" })
            click(key);
        QCOMPARE(text("Поле2"), QStringLiteral("20"));
        QCOMPARE(text("Поле1"), QStringLiteral("0"));
        QCOMPARE(text("Поле_знак"), QString());
        QCOMPARE(text("Поле4"), QStringLiteral("5"));
        QVERIFY(xy()->hasFocus());
        QVERIFY(testing_support::takeMessageTexts().isEmpty());
    }

    void divisionByZeroKeepsY()
    {
        for (const char* key : { "К_5", "К_делить", "К_равно" })
            click(key);
        const QList<ShownMessage> shown = testing_support::takeMessages();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().text, QStringLiteral("деление на \"0\" невозможно!"));
        QCOMPARE(shown.first().title, QStringLiteral("Извините, но ..."));
        QCOMPARE(text("Поле2"), QStringLiteral("5"));
        QCOMPARE(text("Поле1"), QStringLiteral("0"));
    }

    void roundingChoiceRoundsY()
    {
        for (const char* key : { "К_2", "Комманда8", "К_5", "KX", "К_равно" })
            click(key);
        QCOMPARE(text("Поле2"), localized(QStringLiteral("-2,5")));
        testing_support::pickEntry(child<QComboBox>(window, QStringLiteral("Знак")), QStringLiteral(" 0"));
        QCOMPARE(text("Поле2"), QStringLiteral("-3"));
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
        auto* rounding = child<QComboBox>(window, QStringLiteral("Знак"));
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
        testing_support::typeKeys(xy(), localized(QStringLiteral("1234,5678=")));
        QCOMPARE(text("Поле2"), localized(QStringLiteral("1234,5678")));
        auto* rounding = child<QComboBox>(window, QStringLiteral("Знак"));
        QVERIFY(!rounding->hasFocus());
        for (int notches : { -1, -1, 1, 1, 1 })
            testing_support::turnWheel(rounding, notches);
        QCOMPARE(rounding->currentText(), QStringLiteral(" П"));
        QCOMPARE(text("Поле2"), localized(QStringLiteral("1234,5678")));
        QVERIFY(xy()->hasFocus());

        // Picked from the list, the choice keeps the focus: now the wheel is
        // the user's and moves to the next entry, rounding at once.
        testing_support::pickEntry(rounding, QStringLiteral(" 3"));
        QCOMPARE(text("Поле2"), localized(QStringLiteral("1234,568")));
        QVERIFY(rounding->hasFocus());
        testing_support::turnWheel(rounding, 1);
        QCOMPARE(rounding->currentText(), QStringLiteral(" 2"));
        QCOMPARE(text("Поле2"), localized(QStringLiteral("1234,57")));
    }

    void exponentEntryShowsItsField()
    {
        click("К_3");
        click("Р_х");
        auto* exponent = child<QLineEdit>(window, QStringLiteral("Степень"));
        QVERIFY(exponent->isVisible());
        QVERIFY(child<QLineEdit>(window, QStringLiteral("П_х"))->isVisible());
        QCOMPARE(exponent->text(), QStringLiteral("0"));
        click("К_2");
        QCOMPARE(exponent->text(), QStringLiteral("2"));
        click("К_равно");
        QCOMPARE(text("Поле2"), QStringLiteral("9"));
        QVERIFY(!exponent->isVisible());
        QCOMPARE(text("Поле44"), QStringLiteral("0"));
    }

    void registerSwitchRelabelsKeys()
    {
        click("X_Y");
        QCOMPARE(xy()->text(), QStringLiteral("Y"));
        QCOMPARE(child<QPushButton>(window, QStringLiteral("К_sin"))->text(), QStringLiteral("sin(Y)"));
        QCOMPARE(child<QPushButton>(window, QStringLiteral("ПХ4"))->text(), QStringLiteral("ПY1"));
        QVERIFY(child<QPushButton>(window, QStringLiteral("P_2y"))->isVisible());
        QVERIFY(!child<QPushButton>(window, QStringLiteral("P_2x"))->isVisible());

        // Functions now work on Y.
        click("К_5");
        click("К_равно");
        click("Р_n_1");
        QCOMPARE(text("Поле2"), QStringLiteral("120"));

        click("X_Y");
        QCOMPARE(xy()->text(), QStringLiteral("X"));
        QCOMPARE(child<QPushButton>(window, QStringLiteral("ПХ4"))->text(), QStringLiteral("ПX1"));
        QVERIFY(child<QPushButton>(window, QStringLiteral("Р_х"))->isVisible());
        QVERIFY(!child<QPushButton>(window, QStringLiteral("Р_y"))->isVisible());
    }

    // Captions at start and after switching to Y and back; Latin and
    // Cyrillic letters of the same shape are told apart.
    void captionsFollowTheRegister_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("atStart");
        QTest::addColumn<QString>("whenY");
        QTest::addColumn<QString>("whenX");
        const QString latinX = QStringLiteral("X");
        const QString cyrillicX = QStringLiteral("\u0425");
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
    // "+-" the sign key of X, "=" the equals key, "000" the triple zero key.
    void clickKeys(const QStringList& keys) const
    {
        static const QMap<QString, const char*> named { { ",", "Комманда8" }, { "+-", "KX" }, { "=", "К_равно" },
                                                        { "000", "К_000" }, { "00", "К_00" } };
        for (const QString& k : keys) {
            if (named.contains(k))
                click(named.value(k));
            else
                click(qPrintable(QStringLiteral("К_") + k));
        }
    }
    static QStringList keysOf(const QString& sequence)
    {
        QStringList keys;
        for (const QString& word : sequence.split(u' ', Qt::SkipEmptyParts)) {
            if (word == QStringLiteral("+-") || word == QStringLiteral("=") || word.startsWith(QStringLiteral("00"))) {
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
        testing_support::pickEntry(child<QComboBox>(window, QStringLiteral("Знак")), QStringLiteral(" 2"));
        clickKeys(keysOf(keys));
        QCOMPARE(text("Поле2"), localized(y));
        QVERIFY(testing_support::takeMessageTexts().isEmpty());
    }

    void arcCosineOfAHalfIsSixtyDegrees()
    {
        for (const char* key : { "Комманда8", "К_5", "Кнопка23" })
            click(key);
        QCOMPARE(text("Поле1"), QStringLiteral("60"));
        QCOMPARE(child<QLabel>(window, QStringLiteral("ГМС"))->text(), QStringLiteral("60° 0' 0\""));
    }

    void inverseShowsAngleLabel()
    {
        for (const char* key : { "Комманда8", "К_3", "Кнопка22" })
            click(key);
        QCOMPARE(text("Поле1"), localized(QStringLiteral("17,4576031237221")));
        auto* label = child<QLabel>(window, QStringLiteral("ГМС"));
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), QStringLiteral("17° 27' 27\""));
        QCOMPARE(text("ПолеА"), QStringLiteral("17"));
        click("К_7");
        QVERIFY(!label->isVisible());
    }

    void keyboardDrivesTheCalculator()
    {
        QVERIFY(xy()->hasFocus());
        testing_support::typeKeys(xy(), QStringLiteral("2+3\r"));
        QCOMPARE(text("Поле2"), QStringLiteral("5"));
        QCOMPARE(text("Поле1"), QStringLiteral("0"));
        testing_support::typeKeys(xy(), QStringLiteral("7.5"));
        QCOMPARE(text("Поле1"), localized(QStringLiteral("7,5")));
        QCOMPARE(text("Поле2"), QStringLiteral("0"));

        // A digit typed inside a register box reaches X once.
        auto* x = child<QLineEdit>(window, QStringLiteral("Поле1"));
        x->setFocus();
        testing_support::typeKeys(x, QStringLiteral("1"));
        QCOMPARE(x->text(), localized(QStringLiteral("7,51")));

        testing_support::typeKeys(x, QStringLiteral("\x1b"));
        QCOMPARE(x->text(), QStringLiteral("0"));
        QVERIFY(x->hasFocus());

        // Space toggles the register switch that holds the focus.
        xy()->setFocus();
        testing_support::typeKeys(xy(), QStringLiteral(" "));
        QVERIFY(xy()->isChecked());
        QCOMPARE(xy()->text(), QStringLiteral("Y"));

        testing_support::typeKeys(xy(), QStringLiteral("5+-"));
        QVERIFY(testing_support::takeMessageTexts().isEmpty());
        x->setText(QStringLiteral("-"));
        testing_support::typeKeys(xy(), QStringLiteral("-"));
        QCOMPARE(testing_support::takeMessageTexts(), QStringList { QStringLiteral("уточните число!") });
        testing_support::typeKeys(xy(), QStringLiteral("*"));
        QCOMPARE(testing_support::takeMessageTexts(), QStringList { QStringLiteral("ну уж очень большое число!") });
    }

    void memoryKeysAndList()
    {
        for (const char* key : { "К_2", "Комманда8", "К_5", "К_равно", "ХП4", "ХП4" })
            click(key);
        QCOMPARE(text("П4"), QStringLiteral("5"));

        click("К_8");
        click("ХП2");
        click("Кнопка_Cx");
        click("К_9");
        click("ХП2");
        QListWidget* list = memoryList();
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(0)->text(), QStringLiteral("8"));

        click("ПХ2");
        QCOMPARE(testing_support::takeMessageTexts(), QStringList { QStringLiteral("какое число вывести из памяти?") });

        // Double click without a selection recalls nothing.
        list->clearSelection();
        list->setCurrentRow(-1);
        const QPoint below = list->visualItemRect(list->item(1)).bottomLeft() + QPoint(5, 20);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, below);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, below);
        QCOMPARE(text("Поле1"), QStringLiteral("9"));

        const QPoint first = list->visualItemRect(list->item(0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, first);
        QCOMPARE(text("Поле1"), QStringLiteral("8"));

        click("КнопкаСП");
        QCOMPARE(text("П4"), QStringLiteral("0"));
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
        auto* x = child<QLineEdit>(window, QStringLiteral("Поле1"));
        const QPoint centre = x->rect().center();

        QMimeData plain;
        plain.setText(QStringLiteral("123"));
        QDragEnterEvent foreign(centre, Qt::CopyAction, &plain, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(x, &foreign);
        QVERIFY(!foreign.isAccepted());
        QDropEvent foreignDrop(QPointF(centre), Qt::CopyAction, &plain, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(x, &foreignDrop);
        QCOMPARE(x->text(), QStringLiteral("0"));

        QDragEnterEvent enter(centre, Qt::CopyAction, dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(x, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(centre), Qt::CopyAction, dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(x, &drop);
        QCOMPARE(x->text(), QStringLiteral("8"));
        delete dragged;

        QVERIFY(!child<QLineEdit>(window, QStringLiteral("Поле2"))->acceptDrops());
        QVERIFY(!child<QLabel>(window, QStringLiteral("picDocument"))->pixmap().isNull());
    }

    void clipboardCopiesYAndPastesNumbers()
    {
        for (const char* key : { "К_2", "К_0", "К_равно" })
            click(key);
        window->findChild<QAction*>(QStringLiteral("Copy_Y"))->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("20"));

        QGuiApplication::clipboard()->setText(localized(QStringLiteral(" 12,5 ")));
        window->findChild<QAction*>(QStringLiteral("Paste_X"))->trigger();
        QCOMPARE(text("Поле1"), localized(QStringLiteral("12,5")));

        QGuiApplication::clipboard()->setText(QStringLiteral("двенадцать"));
        window->findChild<QAction*>(QStringLiteral("Paste_X"))->trigger();
        QCOMPARE(text("Поле1"), QStringLiteral("0"));
        QCOMPARE(testing_support::takeMessageTexts(), QStringList { QStringLiteral("вставлять можно только числа!") });
    }

    // The menu's Ctrl+C and Ctrl+V work also while a register box has the
    // focus: the box does not copy or paste by itself.
    void clipboardShortcutsInsideTheBoxes()
    {
        for (const char* key : { "К_2", "К_0", "Кнопка25", "К_7" })
            click(key);
        auto* x = child<QLineEdit>(window, QStringLiteral("Поле1"));
        x->setFocus();
        x->selectAll();
        QTest::keyClick(x, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("20"));

        QGuiApplication::clipboard()->setText(localized(QStringLiteral(" 12,5 ")));
        QTest::keyClick(x, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(x->text(), localized(QStringLiteral("12,5")));
        QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
        QTest::keyClick(x, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(x->text(), QStringLiteral("0"));
        QCOMPARE(testing_support::takeMessageTexts(), QStringList { QStringLiteral("вставлять можно только числа!") });
    }

    void typingIntoTheRoundingChoice()
    {
        auto* rounding = child<QComboBox>(window, QStringLiteral("Знак"));
        rounding->lineEdit()->setText(QString());
        rounding->lineEdit()->setFocus();
        testing_support::typeKeys(rounding->lineEdit(), QStringLiteral("2"));
        // The character acts through the window and also ends up in the box,
        // whose editing ends at once.
        QCOMPARE(text("Поле1"), QStringLiteral("2"));
        QCOMPARE(rounding->currentText(), QStringLiteral("2"));
        QVERIFY(xy()->hasFocus());
        testing_support::typeKeys(xy(), QStringLiteral("=+"));
        QCOMPARE(text("Поле2"), QStringLiteral("2"));

        // A typed "1" stays 1 (the list's "10" is not offered in its place),
        // and Enter adds nothing to the list.
        rounding->lineEdit()->setText(QString());
        rounding->lineEdit()->setFocus();
        testing_support::typeKeys(rounding->lineEdit(), QStringLiteral("1"));
        QCOMPARE(rounding->currentText(), QStringLiteral("1"));
        rounding->lineEdit()->setFocus();
        testing_support::typeKeys(rounding->lineEdit(), QStringLiteral("\r"));
        QCOMPARE(rounding->count(), 17);
    }

    void angleUnitSwitch()
    {
        auto* degrees = child<QPushButton>(window, QStringLiteral("градусы"));
        click("градусы");
        QCOMPARE(degrees->text(), QStringLiteral("радианы"));
        QVERIFY(xy()->hasFocus());
        for (const char* key : { "К_1", "Кнопка24" })
            click(key);
        QCOMPARE(text("Поле1"), localized(QStringLiteral("0,785398163397448")));
        click("градусы");
        QCOMPARE(degrees->text(), QStringLiteral("градусы"));
    }

    // Backspace acts once through the window; the box's own editing then
    // shortens only a box that is not the entry target.
    void backspaceInsideTheBoxes()
    {
        for (const char* key : { "К_1", "К_2", "К_3" })
            click(key);
        auto* x = child<QLineEdit>(window, QStringLiteral("Поле1"));
        x->setFocus();
        testing_support::typeKeys(x, QStringLiteral("\b"));
        QCOMPARE(x->text(), QStringLiteral("12"));

        auto* memory = child<QLineEdit>(window, QStringLiteral("П4"));
        memory->setText(QStringLiteral("456"));
        memory->setFocus();
        testing_support::typeKeys(memory, QStringLiteral("\b"));
        QCOMPARE(x->text(), QStringLiteral("1"));
        QCOMPARE(memory->text(), QStringLiteral("45"));
    }

    // Keys without a character never reach the calculator: an angle label
    // stays; a typed character hides it.
    void keysWithoutCharacterLeaveTheLabels()
    {
        for (const char* key : { "Комманда8", "К_3", "Кнопка22" })
            click(key);
        auto* label = child<QLabel>(window, QStringLiteral("ГМС"));
        QVERIFY(label->isVisible());
        for (const auto& [key, text] : { std::pair { Qt::Key_Tab, QStringLiteral("\t") },
                                         std::pair { Qt::Key_Delete, QStringLiteral("\x7f") },
                                         std::pair { Qt::Key_Left, QString() } }) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
            QApplication::sendEvent(xy(), &press);
            QVERIFY2(label->isVisible(), qPrintable(QKeySequence(key).toString()));
        }
        testing_support::typeKeys(xy(), QStringLiteral("a"));
        QVERIFY(!label->isVisible());
    }

    void registerBoxesTakeNoTyping()
    {
        auto* y = child<QLineEdit>(window, QStringLiteral("Поле2"));
        y->setFocus();
        testing_support::typeKeys(y, QStringLiteral("4"));
        // The digit went to X through the window, not into Y.
        QCOMPARE(y->text(), QStringLiteral("0"));
        QCOMPARE(text("Поле1"), QStringLiteral("4"));
    }
};

LARBEN_TEST_MAIN(CalculatorWindowTest)
#include "test_calculator_window.moc"
