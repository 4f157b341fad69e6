/*
 * Drives the line calculator window as a user would: it types into the expression field, clicks
 * the picture keys, double-clicks the result and answers tray activations. It then checks the
 * result field, the history list, the settings file, the main window's register X, focus and the
 * tray icon. The helpers put text in by typing, by Ctrl+V or by the paste key, and each way ends
 * with Enter. init deletes the settings file, clears any forced tray availability and reads off
 * pending message texts, so each test starts from defaults. cleanup closes every window and fails
 * the test if messages were left unread.
 */
#include "common/settings_file.h"
#include "common/ui/compute_count_ui.h"
#include "common/ui/topmost_ui.h"
#include "common/ui/twips_ui.h"
#include "common/ui/window_frame_ui.h"
#include "common/ui/window_registry_ui.h"
#include "linecalc/line_calculator_window.h"
#include "linecalc/tray_icon_ui.h"
#include "linecalc/line_calculator_readers.h"
#include "tests/support/window_readers.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace line_calculator_test {

using namespace line_calculator_controls;
using testing_support::takeMessageTexts;
using testing_support::typeKeys;
using window_readers::kMainWindow;
using window_readers::registerX;

// This is the message for a refused evaluation; the unreadable-decimals path shows a shorter one
// with a single exclamation mark, so tests can tell the two apart.
const QString kEvaluatorFailure = u"Уточните вводимое выражение!!!!!"_s;

LineCalculatorWindow* openCalculator()
{
    // testing_support::open returns a plain widget; the checked cast gives access to historyCount
    // and trayIcon, and qFatal stops the run instead of letting a null pointer be used later.
    auto* window = dynamic_cast<LineCalculatorWindow*>(testing_support::open(kWindow));
    if (!window)
        qFatal("the line calculator is not a LineCalculatorWindow");
    return window;
}

void enter(QWidget* w, const QString& typed)
{
    QLineEdit* field = expression(w);
    field->setFocus();
    // The field takes focus first so that the keys reach it the way a user's would; the trailing
    // carriage return is the Enter that evaluates.
    typeKeys(field, typed + u'\r');
}

void clickKey(QLabel* key)
{
    QTest::mouseClick(key, Qt::LeftButton);
}

// How an expression reaches the field: typed key by key, pasted with
// Ctrl+V, or put at its end by the paste key; then Enter.
enum class Entry { Typed, CtrlV, PasteKey };

void enter(QWidget* w, const QString& typed, Entry how)
{
    // The clipboard ways overwrite whatever the clipboard held, and Enter is then typed on its
    // own, whichever way the text arrived.
    if (how == Entry::Typed)
        return enter(w, typed);
    QLineEdit* field = expression(w);
    field->setFocus();
    QGuiApplication::clipboard()->setText(typed);
    if (how == Entry::CtrlV)
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    else
        clickKey(pasteKey(w));
    typeKeys(field, u"\r"_s);
}

// 1+1+…+1 with `ones` ones.
QString sumOfOnes(int ones)
{
    // sumOfOnes(3) is "1+1+1"; sumOfOnes(20001) is 40001 characters long. QString::repeated gives
    // an empty string below one repetition, so any count up to 1 yields "1".
    return u"1+"_s.repeated(ones - 1) + u'1';
}

QStringList historyTexts(QWidget* w)
{
    // The list is read top to bottom, which is newest entry first.
    QStringList texts;
    QListWidget* list = history(w);
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

} // namespace line_calculator_test

// Entry needs a metatype to serve as a column in evaluates_data.
Q_DECLARE_METATYPE(line_calculator_test::Entry)

namespace line_calculator_test {

class LineCalculatorWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QFile::remove(SettingsFile::path());
        TrayIcon::setAvailableForTesting(std::nullopt);
        takeMessageTexts();
    }

    void cleanup()
    {
        // A window hidden behind its icon is not among the visible ones.
        if (QWidget* w = existingWindow(kWindow))
            w->close();
        testing_support::closeAllWindows();
        // Availability is reset a second time in case a test forced it and the windows it closed
        // still watch for it.
        TrayIcon::setAvailableForTesting(std::nullopt);
        QVERIFY2(takeMessageTexts().isEmpty(), "a test left unexpected messages");
    }

    void startsAsDesigned()
    {
        LineCalculatorWindow* w = openCalculator();
        QCOMPARE(w->windowTitle(), u"  Строчный калькулятор"_s);
        QCOMPARE(result(w)->text(), u"0"_s);
        QVERIFY(expression(w)->text().isEmpty());
        QCOMPARE(history(w)->count(), 0);
        QVERIFY(decimals(w)->currentText().isEmpty());
        // The result starts at "0", the decimals text is empty with 7 entries to pick from, and
        // always-on-top is both checked and actually in force.
        QCOMPARE(decimals(w)->count(), 7);
        QVERIFY(topmostState(w)->isChecked());
        QVERIFY(isTopmost(w));
    }

    // A pick from the decimals list hands the keyboard back to the
    // expression; typed decimals keep it in the list, even a text that is
    // one of its entries.
    void decimalsPickHandsBackTheKeyboard()
    {
        LineCalculatorWindow* w = openCalculator();
        // Focus moves only within an active window, so the test waits for activation before
        // checking which widget holds the keyboard.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QComboBox* list = decimals(w);
        testing_support::pickEntry(list, u"2"_s);
        QVERIFY(expression(w)->hasFocus());
        QTest::mouseClick(list->lineEdit(), Qt::LeftButton);
        // Moving to the end without selecting lets the backspace remove "2" and the typed "3"
        // replace it, leaving the list's own edit with the focus.
        list->lineEdit()->end(false);
        typeKeys(list->lineEdit(), u"\b3"_s);
        QCOMPARE(list->currentText(), u"3"_s);
        QVERIFY(list->lineEdit()->hasFocus());
    }

    void evaluates_data()
    {
        // The decimals text is typed into the list as a user would type it; empty means no
        // rounding, and the result then shows up to 15 significant digits with a decimal comma.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("decimalsTyped");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<Entry>("how");
        QTest::newRow("sum and product") << "2+3*4" << "" << "14" << Entry::Typed;
        QTest::newRow("power after product") << "4*3^2" << "" << "144" << Entry::Typed;
        QTest::newRow("power in parentheses") << "4*(3^2)" << "" << "36" << Entry::Typed;
        QTest::newRow("sine of half pi") << "sin(pi/2)" << "" << "1" << Entry::Typed;
        QTest::newRow("capitals and cyrillic pi") << "SIN(ПИ/2)" << "" << "1" << Entry::Typed;
        // The window prepares typed text before evaluating it, so a typed point becomes the comma.
        QTest::newRow("decimal point") << "3.5*2" << "" << "7" << Entry::Typed;
        QTest::newRow("decimal comma") << "3,5*2" << "" << "7" << Entry::Typed;
        QTest::newRow("e is Euler's number") << "e" << "" << "2,71828182845905" << Entry::Typed;
        // π and e are the doubles nearest them: tan 45° is 1, cos 60° is 0,5,
        // e^2 is exp(2) (15 digits of e² = 7,389056098930650227…).
        QTest::newRow("pi alone") << "pi" << "" << "3,14159265358979" << Entry::Typed;
        QTest::newRow("tan(pi/4) is 1") << "tan(pi/4)" << "" << "1" << Entry::Typed;
        QTest::newRow("cos(60*pi/180) is 0,5") << "cos(60*pi/180)" << "" << "0,5" << Entry::Typed;
        QTest::newRow("sin(ПИ/6) is 0,5") << "sin(ПИ/6)" << "" << "0,5" << Entry::Typed;
        QTest::newRow("e^2") << "e^2" << "" << "7,38905609893065" << Entry::Typed;
        QTest::newRow("exp(2)") << "exp(2)" << "" << "7,38905609893065" << Entry::Typed;
        QTest::newRow("log(e) is 1") << "log(e)" << "" << "1" << Entry::Typed;
        QTest::newRow("exponent form, capitalised by the window") << "1e3/8" << "" << "125" << Entry::Typed;
        QTest::newRow("unrounded fraction") << "2/3" << "" << "0,666666666666667" << Entry::Typed;
        // Without decimals, a large result is shown in the exponent form, here 1E+20.
        QTest::newRow("large in exponent form") << "10^20" << "" << "1E+20" << Entry::Typed;
        QTest::newRow("two decimals") << "2/3" << "2" << "0,67" << Entry::Typed;
        // A whole result gets no separator and no zeros: 14, not 14,00.
        QTest::newRow("two decimals: no separator without digits") << "14" << "2" << "14" << Entry::Typed;
        // The display rounds halves away from zero, unlike the evaluator's remainder operands,
        // which go to the even neighbour.
        QTest::newRow("half rounds away from zero") << "0,125" << "2" << "0,13" << Entry::Typed;
        QTest::newRow("negative half rounds away from zero") << "-0,125" << "2" << "-0,13" << Entry::Typed;
        // -0,001 rounded to two decimals is a negative zero, shown as a bare "0".
        QTest::newRow("rounded to zero has no sign") << "-0,001" << "2" << "0" << Entry::Typed;
        // These halves have no exact binary form (the double nearest 2,675 lies just below it),
        // yet each row expects rounding as the decimal text reads.
        QTest::newRow("half of 1,005 rounds up, not to a bare separator") << "1,005" << "2" << "1,01" << Entry::Typed;
        QTest::newRow("half of 0,285 rounds up") << "0,285" << "2" << "0,29" << Entry::Typed;
        QTest::newRow("half of 1,255 rounds up") << "1,255" << "2" << "1,26" << Entry::Typed;
        QTest::newRow("negative half of -1,005 rounds away from zero") << "-1,005" << "2" << "-1,01" << Entry::Typed;
        QTest::newRow("half of 2,675 rounds up") << "2,675" << "2" << "2,68" << Entry::Typed;
        QTest::newRow("negative half of -0,285 rounds away from zero") << "-0,285" << "2" << "-0,29" << Entry::Typed;
        QTest::newRow("negative half of -2,675 rounds away from zero") << "-2,675" << "2" << "-2,68" << Entry::Typed;
        // A large result keeps its 15 significant digits, zeros after them.
        QTest::newRow("10^23 with decimals") << "10^23" << "2" << "100000000000000000000000" << Entry::Typed;
        // 2^60 = 1152921504606846976; 15 significant digits round ...846976 up to 115292150460685,
        // and zeros fill the rest: 1152921504606850000.
        QTest::newRow("2^60 with decimals") << "2^60" << "2" << "1152921504606850000" << Entry::Typed;
        QTest::newRow("10^300 with decimals")
            << "10^300" << "2" << u"1"_s + QString(300, u'0') << Entry::Typed;
        QTest::newRow("sum of 20001 ones pasted whole (40001 characters)")
            << sumOfOnes(20001) << "" << "20001" << Entry::CtrlV;
        QTest::newRow("sum of 20001 ones put in by the paste key")
            << sumOfOnes(20001) << "" << "20001" << Entry::PasteKey;
        // Zero decimals rounds 0,666… to 1.
        QTest::newRow("no decimals") << "2/3" << "0" << "1" << Entry::Typed;
        QTest::newRow("six decimals") << "pi" << "6" << "3,141593" << Entry::Typed;
        // A count of 7 or one with a fraction is not applied: the result keeps its unrounded
        // 15-digit form.
        QTest::newRow("seven is left unformatted") << "2/3" << "7" << "0,666666666666667" << Entry::Typed;
        QTest::newRow("fraction is left unformatted") << "2/3" << "2,5" << "0,666666666666667" << Entry::Typed;
    }
    void evaluates()
    {
        QFETCH(QString, typed);
        QFETCH(QString, decimalsTyped);
        QFETCH(QString, shown);
        QFETCH(Entry, how);
        LineCalculatorWindow* w = openCalculator();
        decimals(w)->setEditText(decimalsTyped);
        enter(w, typed, how);
        QCOMPARE(result(w)->text(), shown);
        // History holds the text as typed, not as prepared, and the field is emptied for the next
        // expression.
        QCOMPARE(historyTexts(w), QStringList{typed});
        QCOMPARE(w->historyCount(), 1);
        QVERIFY(expression(w)->text().isEmpty());
        // After Enter the keyboard stays with the expression field.
        QCOMPARE(w->focusWidget(), expression(w));
        // One step writes the result box, as in every window that computes.
        QCOMPARE(computationCount(w), 1);
    }

    void evaluatesTheWorkedExample()
    {
        LineCalculatorWindow* w = openCalculator();
        enter(w, u"120+(123-12)*4+3*Пи"_s);
        // 564 + 3π, to 15 digits (computed apart).
        QCOMPARE(result(w)->text(), u"573,424777960769"_s);
        // The prepared field shows what the evaluator took: upper case with the Cyrillic "Пи" as
        // "PI".
        QCOMPARE(preparedExpression(w)->text(), u"120+(123-12)*4+3*PI"_s);
    }

    void equalsKeyEvaluates()
    {
        LineCalculatorWindow* w = openCalculator();
        // '=' evaluates like Enter and is not kept in the filed text.
        typeKeys(expression(w), u"2+3="_s);
        QCOMPARE(result(w)->text(), u"5"_s);
        QCOMPARE(historyTexts(w), QStringList{u"2+3"_s});
        QVERIFY(expression(w)->text().isEmpty());
    }

    void refusesUnfinishedExpression_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("plus") << "5+";
        QTest::newRow("minus") << "5-";
        QTest::newRow("times") << "5*";
        QTest::newRow("divide") << "5/";
        QTest::newRow("open parenthesis") << "2*(";
    }
    void refusesUnfinishedExpression()
    {
        QFETCH(QString, typed);
        LineCalculatorWindow* w = openCalculator();
        enter(w, typed);
        // Text ending in an operator or an open parenthesis is stopped before evaluation, with a
        // message of its own: nothing is computed, the text stays, and the result keeps "0".
        QCOMPARE(takeMessageTexts(), QStringList{u"необходимо закончить вводимое выражение!"_s});
        QCOMPARE(expression(w)->text(), typed);
        QCOMPARE(result(w)->text(), u"0"_s);
        QCOMPARE(history(w)->count(), 0);
        QCOMPARE(computationCount(w), 0);
    }

    // A failed evaluation shows the evaluator's message once, leaves no
    // result (not even the previous one) and keeps the expression.
    void failedEvaluation_data()
    {
        QTest::addColumn<QString>("typed");
        // filed says whether the refused text still goes into the history: any typed text does, an
        // empty field does not.
        QTest::addColumn<bool>("filed");
        QTest::newRow("missing exponent") << "5^" << true;
        QTest::newRow("surplus operand") << "2 3" << true;
        QTest::newRow("surplus parenthesis") << "2+3)" << true;
        QTest::newRow("function glued to number") << "sin2" << true;
        QTest::newRow("number glued to pi") << "2pi" << true;
        QTest::newRow("number glued to a function") << "3sin(1)" << true;
        QTest::newRow("division by zero") << "1/0" << true;
        QTest::newRow("two signs") << "--3" << true;
        QTest::newRow("overflow") << "exp(1000)" << true;
        QTest::newRow("202 nested groups") << u"1+("_s.repeated(202) + u'1' << true;
        QTest::newRow("empty field") << "" << false;
    }
    void failedEvaluation()
    {
        QFETCH(QString, typed);
        QFETCH(bool, filed);
        LineCalculatorWindow* w = openCalculator();
        // A first success leaves "4" on show, so the test can see that a failure clears it instead
        // of keeping it.
        enter(w, u"2+2"_s);
        QCOMPARE(result(w)->text(), u"4"_s);
        enter(w, typed);
        QCOMPARE(takeMessageTexts(), QStringList{kEvaluatorFailure});
        QVERIFY(result(w)->text().isEmpty());
        // The field is given back upper-cased, as the window prepared it.
        QCOMPARE(expression(w)->text(), typed.toUpper());
        QCOMPARE(history(w)->count(), filed ? 2 : 1);
        QCOMPARE(w->historyCount(), filed ? 2 : 1);
    }

    void unreadableDecimalsStopBeforeFormatting()
    {
        LineCalculatorWindow* w = openCalculator();
        decimals(w)->setEditText(u"два"_s);
        enter(w, u"2/3"_s);
        QCOMPARE(takeMessageTexts(), QStringList{u"Уточните вводимое выражение!"_s});
        // The value is shown in its unrounded form and the text stays in the field; only the
        // formatting is refused.
        QCOMPARE(result(w)->text(), u"0,666666666666667"_s);
        QCOMPARE(expression(w)->text(), u"2/3"_s);
    }

    void keepsHistoryNewestFirst()
    {
        LineCalculatorWindow* w = openCalculator();
        for (const char* e : {"1", "2", "3"})
            enter(w, QString::fromLatin1(e));
        QCOMPARE(historyTexts(w), (QStringList{"3", "2", "1"}));
        QCOMPARE(w->historyCount(), 3);

        // A double click takes an entry back; Enter files it again on top.
        QListWidget* list = history(w);
        QListWidgetItem* second = list->item(1);
        list->setCurrentItem(second);
        // Item rectangles are valid only after a layout pass; without it the click point could
        // miss the entry.
        list->doItemsLayout();
        const QPoint at = list->visualItemRect(second).center();
        // The single click first selects the item, so the double click that follows lands on an
        // entry already current.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(expression(w)->text(), u"2"_s);
        QCOMPARE(w->focusWidget(), expression(w));
        typeKeys(expression(w), u"*5\r"_s);
        QCOMPARE(result(w)->text(), u"10"_s);
        // The edited "2*5" goes on top while the recalled "2" keeps its place, so taking an entry
        // back does not move it.
        QCOMPARE(historyTexts(w), (QStringList{"2*5", "3", "2", "1"}));

        expression(w)->setText(u"7"_s);
        // The clear key empties the expression field as well as the list, but leaves the last
        // result showing.
        clickKey(clearHistoryKey(w));
        QCOMPARE(history(w)->count(), 0);
        QVERIFY(expression(w)->text().isEmpty());
        QCOMPARE(w->historyCount(), 0);
        QCOMPARE(result(w)->text(), u"10"_s);
    }

    void pointerOverResultOrHistoryReturnsTheKeyboardToTheExpression_data()
    {
        QTest::addColumn<QString>("passedOver");
        QTest::newRow("result field") << "result";
        QTest::newRow("history list") << "history";
    }
    void pointerOverResultOrHistoryReturnsTheKeyboardToTheExpression()
    {
        QFETCH(QString, passedOver);
        LineCalculatorWindow* w = openCalculator();
        enter(w, u"1+1"_s);
        QWidget* target = passedOver == u"history"_s ? history(w)->viewport()
                                                                  : static_cast<QWidget*>(result(w));
        // The click takes the focus away from the expression, so the following move alone has to
        // bring it back.
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(w->focusWidget() != expression(w));
        QTest::mouseMove(target, QPoint(8, 8));
        QCOMPARE(w->focusWidget(), expression(w));
        // The double click still sends the result after the pointer moved.
        if (passedOver == u"result"_s) {
            QTest::mouseDClick(result(w), Qt::LeftButton);
            // The double click opens the main window if needed; existingWindow finds it and
            // register X shows the result.
            QWidget* main = existingWindow(kMainWindow);
            QVERIFY(main);
            QCOMPARE(registerX()->text(), u"2"_s);
        }
    }

    void copiesResultAndPastesIntoExpression()
    {
        LineCalculatorWindow* w = openCalculator();
        enter(w, u"6*7"_s);
        QGuiApplication::clipboard()->setText(u"old"_s);
        // The copy key replaces the clipboard's "old" with the result text.
        clickKey(copyKey(w));
        QCOMPARE(QGuiApplication::clipboard()->text(), u"42"_s);

        QGuiApplication::clipboard()->setText(u"2*7"_s);
        expression(w)->setText(u"3+"_s);
        // The paste key appends the clipboard text to what is already in the field instead of
        // replacing it.
        clickKey(pasteKey(w));
        QCOMPARE(expression(w)->text(), u"3+2*7"_s);
        // An empty string just presses Enter on the text already in the field: 3+2*7 = 17.
        enter(w, QString());
        QCOMPARE(result(w)->text(), u"17"_s);
    }

    void doubleClickSendsResultToRegisterX()
    {
        LineCalculatorWindow* w = openCalculator();
        enter(w, u"6*7"_s);
        // The main window is shown, and the calculator stays visible beside it.
        QTest::mouseDClick(result(w), Qt::LeftButton);
        QWidget* main = existingWindow(kMainWindow);
        QVERIFY(main && main->isVisible());
        QCOMPARE(registerX()->text(), u"42"_s);
        QVERIFY(w->isVisible());

        // Nothing to send after a failure: refused, register X kept.
        enter(w, u"1/0"_s);
        QCOMPARE(takeMessageTexts(), QStringList{kEvaluatorFailure});
        QTest::mouseDClick(result(w), Qt::LeftButton);
        QCOMPARE(takeMessageTexts(), QStringList{u"выполните сначала расчет!"_s});
        QCOMPARE(registerX()->text(), u"42"_s);
    }

    // The double click sends the number the result field shows, written as
    // the program writes numbers: a large result written out with its
    // decimals goes in the exponent form.
    void doubleClickSendsTheShownNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("decimalsTyped");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("sent");
        QTest::newRow("10^23 with two decimals") << "10^23" << "2" << "100000000000000000000000" << "1E+23";
        // Shown with 19 digits, more than 15, the number is sent in the exponent form; 2^40 has 13
        // digits and goes as shown.
        QTest::newRow("2^60 with two decimals") << "2^60" << "2" << "1152921504606850000" << "1,15292150460685E+18";
        QTest::newRow("10^23 without decimals") << "10^23" << "" << "1E+23" << "1E+23";
        QTest::newRow("2^40 with two decimals") << "2^40" << "2" << "1099511627776" << "1099511627776";
    }
    void doubleClickSendsTheShownNumber()
    {
        QFETCH(QString, typed);
        QFETCH(QString, decimalsTyped);
        QFETCH(QString, shown);
        QFETCH(QString, sent);
        LineCalculatorWindow* w = openCalculator();
        decimals(w)->setEditText(decimalsTyped);
        enter(w, typed);
        QCOMPARE(result(w)->text(), shown);
        QTest::mouseDClick(result(w), Qt::LeftButton);
        QWidget* main = existingWindow(kMainWindow);
        QVERIFY(main && main->isVisible());
        QCOMPARE(registerX()->text(), sent);
    }

    void restoresItsWidth_data()
    {
        // stored is the width record in twips, and 0.0 means no record is written at all; width is
        // the outer width expected, with 3500 standing in for any record that is too narrow,
        // negative, huge or wider than the screen.
        QTest::addColumn<double>("stored");
        QTest::addColumn<int>("width");
        QTest::newRow("no record") << 0.0 << 3500;
        QTest::newRow("narrower than 3500") << 3200.0 << 3500;
        QTest::newRow("exactly 3500") << 3500.0 << 3500;
        QTest::newRow("wider") << 5000.0 << 5000;
        QTest::newRow("damaged record") << 1.0e300 << 3500;
        QTest::newRow("negative record") << -6000.0 << 3500;
        // A width wider than the available screen is a damaged record.
        const int screen = int(toTwips(QGuiApplication::primaryScreen()->availableGeometry().width()));
        QTest::newRow("as wide as the screen") << double(screen) << screen;
        QTest::newRow("a pixel wider than the screen") << screen + 15.0 << 3500;
        QTest::newRow("300000, far beyond the screen") << 300000.0 << 3500;
    }
    void restoresItsWidth()
    {
        QFETCH(double, stored);
        QFETCH(int, width);
        // init deleted the settings file, so the no-record row opens with nothing written.
        if (stored != 0.0)
            SettingsFile::writeDouble(SettingsPos::LineCalcWidth, stored);
        LineCalculatorWindow* w = openCalculator();
        // The height is always kHeight, whatever width record was read.
        QCOMPARE(outerSize(w), QSize(tw(width), tw(LineCalculatorWindow::kHeight)));
    }

    void closingWritesWidthAfterTheMainWindowsRecord()
    {
        SettingsFile::writeDouble(SettingsPos::MainWidth, 9000.0);
        LineCalculatorWindow* w = openCalculator();
        w->close();
        // Closing adds the calculator's record beyond the main window's; the exact file size and
        // the main width read back unchanged show that nothing was overwritten.
        QCOMPARE(QFile(SettingsFile::path()).size(), qint64(1708));
        QCOMPARE(SettingsFile::readDouble(SettingsPos::MainWidth), 9000.0);
        // With no record and no resize, the default 3500 is written back, read through the same
        // conversion the window applies.
        QCOMPARE(SettingsFile::readDouble(SettingsPos::LineCalcWidth), toTwips(tw(3500)));
    }

    void followsItsWidth()
    {
        LineCalculatorWindow* w = openCalculator();
        w->resize(tw(2000), tw(5000));
        // A request below the minimum width comes back as kMinWidth, and the asked-for height of
        // 5000 is ignored in favour of kHeight.
        QCOMPARE(outerSize(w), QSize(tw(LineCalculatorWindow::kMinWidth), tw(LineCalculatorWindow::kHeight)));

        resizeTw(w, 6000, LineCalculatorWindow::kHeight);
        const int width = int(toTwips(outerSize(w).width()));
        QCOMPARE(width, 6000);
        // At 6000 twips the fields follow the width: expression and history at 5675, result at
        // 4955, the hide key at x 5020 and the exit key at x 5420.
        QCOMPARE(expression(w)->width(), tw(width - 325));
        QCOMPARE(result(w)->width(), tw(width - 1045));
        QCOMPARE(history(w)->width(), expression(w)->width());
        QCOMPARE(hideKey(w)->x(), tw(width - 980));
        QCOMPARE(exitKey(w)->x(), tw(width - 580));
    }

    void togglesAlwaysOnTop()
    {
        LineCalculatorWindow* w = openCalculator();
        QLabel* key = topmostKey(w);
        QCOMPARE(key->toolTip(), u" Поверх всех окон / отключить "_s);
        // Each click toggles the check box, the window's on-top state and the tool tip together.
        clickKey(topmostKey(w));
        QVERIFY(!topmostState(w)->isChecked());
        QVERIFY(!isTopmost(w));
        QCOMPARE(key->toolTip(), u" Поверх всех окон / включить "_s);
        clickKey(topmostKey(w));
        QVERIFY(isTopmost(w));
        // Changing a Qt window's flags hides it, so the window has to be shown again after the
        // toggle.
        QVERIFY(w->isVisible());
    }

    void hidesBehindTheTrayIcon()
    {
        TrayIcon::setAvailableForTesting(true);
        LineCalculatorWindow* w = openCalculator();
        enter(w, u"1+1"_s);
        clickKey(hideKey(w));
        QVERIFY(!w->isVisible());
        QVERIFY(w->trayIcon()->isShown());
        QVERIFY(w->trayIcon()->systemIcon()->isVisible());
        QCOMPARE(w->trayIcon()->systemIcon()->toolTip(), u"Строчный калькулятор"_s);

        // Only a left press brings it back.
        emit w->trayIcon()->systemIcon()->activated(QSystemTrayIcon::Context);
        QVERIFY(!w->isVisible());
        emit w->trayIcon()->systemIcon()->activated(QSystemTrayIcon::Trigger);
        QVERIFY(w->isVisible());
        // Coming back removes the icon, and the result and history survive the hide.
        QVERIFY(!w->trayIcon()->isShown());
        QVERIFY(!w->trayIcon()->systemIcon()->isVisible());
        QCOMPARE(result(w)->text(), u"2"_s);
        QCOMPARE(historyTexts(w), QStringList{u"1+1"_s});

        // Shown again from the main window: the icon goes as well.
        clickKey(hideKey(w));
        QVERIFY(w->trayIcon()->isShown());
        // openWindow returns the same window rather than a new one, and showing it takes the icon
        // away.
        QCOMPARE(openWindow(kWindow), w);
        QVERIFY(!w->trayIcon()->isShown());

        // Exit removes the icon and closes.
        clickKey(hideKey(w));
        // The icon pointer is taken before remove so its visibility can still be checked
        // afterwards.
        QSystemTrayIcon* icon = w->trayIcon()->systemIcon();
        w->trayIcon()->remove();
        QVERIFY(!icon->isVisible());
        w->show();
        clickKey(exitKey(w));
        // The exit key leads to deletion of the window; posted deferred deletions are run so that
        // existingWindow no longer finds it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!existingWindow(kWindow));
    }

    // The notification area goes away while the window hides behind its
    // icon: the window comes back as it was, so it is never lost.
    void comesBackWhenTheNotificationAreaGoes()
    {
        TrayIcon::setAvailableForTesting(true);
        LineCalculatorWindow* w = openCalculator();
        enter(w, u"2+2"_s);
        clickKey(hideKey(w));
        QVERIFY(!w->isVisible());
        // The area is still there: the window stays hidden.
        QTest::qWait(2 * TrayIcon::kAreaCheckInterval);
        QVERIFY(!w->isVisible());
        TrayIcon::setAvailableForTesting(false);
        // Once the area is missing, a check within the next few intervals shows the window again,
        // in its normal state, with the icon gone and the result and history kept.
        QTRY_VERIFY_WITH_TIMEOUT(w->isVisible(), 4 * TrayIcon::kAreaCheckInterval);
        QVERIFY(!w->isMinimized());
        QVERIFY(!w->trayIcon()->isShown());
        QVERIFY(!w->trayIcon()->systemIcon()->isVisible());
        QCOMPARE(result(w)->text(), u"4"_s);
        QCOMPARE(historyTexts(w), QStringList{u"2+2"_s});
    }

    // Minimised for want of a notification area, the window comes back in
    // its normal state when the main window's key asks for it.
    void minimisedComesBackNormal()
    {
        TrayIcon::setAvailableForTesting(false);
        LineCalculatorWindow* w = openCalculator();
        clickKey(hideKey(w));
        // Without a notification area the hide key minimises instead of hiding.
        QVERIFY(w->isMinimized());
        QCOMPARE(openWindow(kWindow), w);
        QVERIFY(!w->isMinimized());
        QVERIFY(w->isVisible());
    }

    void minimisesWithoutANotificationArea()
    {
        TrayIcon::setAvailableForTesting(false);
        LineCalculatorWindow* w = openCalculator();
        // The minimise button is present, so a user can restore the window on their own.
        QVERIFY(w->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        enter(w, u"1+1"_s);
        clickKey(hideKey(w));
        QVERIFY(w->isMinimized());
        // A minimised window still counts as visible to Qt, and no tray icon is used.
        QVERIFY(w->isVisible());
        QVERIFY(!w->trayIcon()->isShown());
        w->showNormal();
        QCOMPARE(result(w)->text(), u"2"_s);
    }

    void trayIconCodesAndToolTip_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<int>("code");
        QTest::newRow("left press") << int(QSystemTrayIcon::Trigger) << 1;
        QTest::newRow("left double click") << int(QSystemTrayIcon::DoubleClick) << 3;
        QTest::newRow("right press") << int(QSystemTrayIcon::Context) << 4;
        QTest::newRow("middle press") << int(QSystemTrayIcon::MiddleClick) << 7;
        QTest::newRow("unknown") << int(QSystemTrayIcon::Unknown) << -1;
    }
    void trayIconCodesAndToolTip()
    {
        QFETCH(int, reason);
        QFETCH(int, code);
        // Each reason maps to a fixed code, and Unknown maps to -1, which is never passed to
        // onMouseAction.
        QCOMPARE(TrayIcon::codeFor(QSystemTrayIcon::ActivationReason(reason)), code);

        TrayIcon tray;
        QList<int> raised;
        // onMouseAction fires only while the icon is shown: the activations before show and after
        // remove add nothing, so raised ends with at most one code.
        tray.onMouseAction = [&](int c) { raised << c; };
        // Before show and after remove there is no icon to report on.
        emit tray.systemIcon()->activated(QSystemTrayIcon::ActivationReason(reason));
        tray.setToolTipText(QString(70, u'я'));
        tray.show();
        // The icon shows only the first 63 of the 70 characters, while toolTipText keeps the whole
        // text.
        QCOMPARE(tray.shownToolTip(), QString(63, u'я'));
        QCOMPARE(tray.toolTipText(), QString(70, u'я'));
        emit tray.systemIcon()->activated(QSystemTrayIcon::ActivationReason(reason));
        tray.remove();
        emit tray.systemIcon()->activated(QSystemTrayIcon::ActivationReason(reason));
        QCOMPARE(raised, code < 0 ? QList<int>{} : QList<int>{code});
    }
};

} // namespace line_calculator_test

using line_calculator_test::LineCalculatorWindowTest;
LARBEN_TEST_MAIN(LineCalculatorWindowTest)
#include "test_line_calculator.moc"
