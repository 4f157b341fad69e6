/*
 * Tests the calculator engine on its own, with no window: a Calculator is driven by key sequences
 * written as words and its state is then checked. The state checked covers register texts, sign,
 * pending code, exponent and angle fields, memories and the messages shown. press() turns each
 * word into one engine call, or a direct write to a state field, and collects the message texts in
 * order. Each data-driven slot pairs a _data table with a check that builds a fresh Calculator,
 * runs press and compares fields, localizing expected numbers first. The helpers expectedEntry,
 * TypedText and exactProduct work out independently what typed digits or factorials must give, so
 * the sweeps can check hundreds of cases against the engine, through both the window's keys and
 * typed characters.
 */
#include "app/calculator/calculator.h"
#include "common/number_text.h"
#include "tests/support/test_core.h"

#include <QLocale>
#include <QRandomGenerator>
#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Expected texts are written with "," and adapted to the locale under test.
QString localized(QString text)
{
    // Every ',' becomes the current decimalSeparator(): under a point locale "1,5" becomes "1.5".
    // The argument is taken by value, so the caller's text stays as written.
    return text.replace(u',', decimalSeparator());
}

// Runs a key sequence written as blank-separated words:
//   digits, "0" and "," in a word are typed key by key ("1,05" is four keys);
//   "00", "000" the double and triple zero keys; + - x / % = the operations;
//   "pi", "inch", "<" (backspace), "+-x", "+-y" (sign keys), "CX", "C";
//   "^" the power key, "+-e", "+-e1" the exponent sign keys;
//   "Y" / "X" switch the active register; "rad" switches to radians;
//   "X:text", "Y:text", "M1:text" write a field directly (like another
//   window sending a result, or Backspace inside the box);
//   "round:text" sets the rounding choice, "pick:text" picks it from the list
//   (a "_" stands for a blank: "round:_2");
//   function names: sin cos tg ctg ln lg 1/x sq cube sqrt cbrt n! n!! ggmmss
//   asin acos atg actg; memory keys: P1 PX1 XP2 "PX2:text" "dbl:text" CM;
//   "paste:text"; "key:c" one typed character (Esc, BS, Enter spelt out).
// Returns the texts of the messages in the order shown.
QStringList press(Calculator& c, const QString& sequence)
{
    // Message texts in the order the engine produced them; a key whose outcome has no message adds
    // nothing, so an empty expected list means no message at all.
    QStringList messages;
    // Only outcomes that carry a message are recorded. Words that write state directly never pass
    // through note.
    auto note = [&messages](const Outcome& out) {
        if (out.message)
            messages << out.message->text;
    };
    // SkipEmptyParts lets test data contain doubled blanks without producing empty words; a word
    // such as "X:" is still kept, with an empty argument.
    const QStringList words = sequence.split(u' ', Qt::SkipEmptyParts);
    for (const QString& word : words) {
        // Everything after the first ':' of the word, or empty when there is none; "X:" gives an
        // empty argument, so the field is emptied rather than left alone.
        const QString arg = word.section(u':', 1);
        // The prefixed words write a state field directly, bypassing the keys and their checks, as
        // another window or an edit inside the box would; their values are localized first, so
        // data written with "," works under any locale.
        if (word.startsWith(u"X:"_s))
            c.state.x = localized(arg);
        else if (word.startsWith(u"Y:"_s))
            c.state.y = localized(arg);
        else if (word.startsWith(u"M1:"_s))
            c.state.memory1 = localized(arg);
        else if (word.startsWith(u"round:"_s))
            c.state.rounding = QString(arg).replace(u'_', u' ');
        else if (word.startsWith(u"pick:"_s)) {
            // "pick:" both sets the choice and calls roundingChosen(), as picking from the list
            // does, so Y is rounded at once; "round:" only sets the text, and its effect shows on
            // the next key that rounds.
            c.state.rounding = QString(arg).replace(u'_', u' ');
            c.roundingChosen();
        } else if (word.startsWith(u"PX2:"_s))
            note(c.recallMemory2(localized(arg)));
        else if (word.startsWith(u"dbl:"_s))
            note(c.recallListEntry(localized(arg)));
        else if (word.startsWith(u"drop:"_s))
            c.dropOnX(localized(arg));
        else if (word.startsWith(u"paste:"_s))
            note(c.paste(localized(arg).replace(u'_', u' ')));
        else if (word.startsWith(u"key:"_s)) {
            // The first character of the argument is the typed key, a blank when the argument is
            // empty; the spelt-out names Esc, BS and Enter replace it with their control codes.
            char16_t code = arg.isEmpty() ? u' ' : arg.at(0).unicode();
            if (arg == u"Esc"_s)
                code = 27;
            else if (arg == u"BS"_s)
                code = 8;
            else if (arg == u"Enter"_s)
                code = 13;
            // Typed characters go through the same Outcome path as window keys, so their messages
            // are collected too.
            note(c.typed(code));
        } else if (word == u"00"_s)
            note(c.zeros(2));
        else if (word == u"000"_s)
            note(c.zeros(3));
        else if (word == u"+"_s)
            note(c.operation(Operation::Add));
        else if (word == u"-"_s)
            note(c.operation(Operation::Subtract));
        else if (word == u"x"_s)
            note(c.operation(Operation::Multiply));
        else if (word == u"/"_s)
            note(c.operation(Operation::Divide));
        else if (word == u"%"_s)
            note(c.percent());
        else if (word == u"="_s)
            note(c.equals());
        else if (word == u"pi"_s)
            note(c.pi());
        else if (word == u"inch"_s)
            note(c.inch());
        else if (word == u"<"_s)
            note(c.backspace());
        else if (word == u"+-x"_s)
            note(c.changeSign(&CalculatorState::x));
        else if (word == u"+-y"_s)
            note(c.changeSign(&CalculatorState::y));
        else if (word == u"+-e"_s)
            note(c.changeSign(&CalculatorState::exponentX));
        else if (word == u"+-e1"_s)
            note(c.changeSign(&CalculatorState::exponentY));
        else if (word == u"CX"_s)
            note(c.clearX());
        else if (word == u"C"_s)
            note(c.clearAll());
        else if (word == u"^"_s)
            note(c.power());
        else if (word == u"Y"_s)
            c.state.yActive = true;
        else if (word == u"X"_s)
            c.state.yActive = false;
        else if (word == u"rad"_s)
            c.state.radians = true;
        else if (word == u"P1"_s)
            note(c.addToMemory1());
        else if (word == u"PX1"_s)
            note(c.recallMemory1());
        else if (word == u"XP2"_s)
            note(c.storeToMemory2());
        else if (word == u"CM"_s)
            note(c.clearMemories());
        else if (word == u"ggmmss"_s)
            note(c.angleConversion());
        else {
            // Built once on first use. A word that matched none of the fixed names above is looked
            // up here, first as a function, then as an inverse function, and only then treated as
            // digits.
            static const QMap<QString, Function> functions {
                { "sin", Function::Sin }, { "cos", Function::Cos }, { "tg", Function::Tan },
                { "ctg", Function::Cot }, { "ln", Function::Ln }, { "lg", Function::Lg },
                { "1/x", Function::Reciprocal }, { "sq", Function::Square }, { "cube", Function::Cube },
                { "sqrt", Function::SquareRoot }, { "cbrt", Function::CubeRoot }, { "n!", Function::Factorial },
                { "n!!", Function::DoubleFactorial },
            };
            static const QMap<QString, InverseFunction> inverses {
                { "asin", InverseFunction::ArcSin }, { "acos", InverseFunction::ArcCos },
                { "atg", InverseFunction::ArcTan }, { "actg", InverseFunction::ArcCot },
            };
            // continue skips the digit loop below, so a function name is never typed as
            // characters.
            if (functions.contains(word)) {
                note(c.function(functions.value(word)));
                continue;
            }
            // Inverse functions have their own enum and engine method, separate from the plain
            // functions.
            if (inverses.contains(word)) {
                note(c.inverse(inverses.value(word)));
                continue;
            }
            // A remaining word is typed character by character: '0' is one press of the zero key,
            // ',' the separator, '1' to '9' a digit. "1,05" becomes digit(1), separator, zeros(1),
            // digit(5). Any other character stops the whole run with qFatal, so a misspelt word in
            // the test data cannot pass silently.
            for (QChar ch : word) {
                if (ch == u'0')
                    note(c.zeros(1));
                else if (ch == u',')
                    note(c.separator());
                else if (ch >= u'1' && ch <= u'9')
                    note(c.digit(ch.digitValue()));
                else
                    qFatal("unknown key word %s", qPrintable(word));
            }
        }
    }
    // Messages of all words together, for the caller to compare with the expected list.
    return messages;
}

// The value a typed digit sequence ("31415926535,8979323") must leave in
// X, worked out on its decimal text: with a fraction, the digits past the
// 15th significant one are dropped; a whole number of more than 15 digits
// keeps its first 16 rounded half up to 15 (the 16th digit of the sweep's
// sequences is never a 5) and every further digit multiplies by ten. The
// separator after more than 15 whole digits comes too late for any
// fraction digit.
double expectedEntry(const QString& typed)
{
    // The whole part is the text before the first ','; the fraction is everything after it, and is
    // empty when the text has no separator.
    const QString whole = typed.section(u',', 0, 0);
    const QString fraction = typed.section(u',', 1);
    // Index of the first nonzero digit in whole and fraction taken together, or their length when
    // every digit is zero. For "0,0001234" the digits are "00001234" and the index is 4.
    const qsizetype firstSignificant = [&] {
        const QString digits = whole + fraction;
        for (qsizetype i = 0; i < digits.size(); ++i) {
            if (digits[i] != u'0')
                return i;
        }
        return digits.size();
    }();
    // Significant digits of the whole part, clamped to 0 when the first significant digit lies in
    // the fraction: "0,000123" has whole size 1 and first index 4, giving 0.
    const qsizetype wholeSignificant = std::max<qsizetype>(0, whole.size() - firstSignificant);
    QString text;
    // With at most 15 whole significant digits, keep is never shorter than the whole part, so only
    // fraction digits are ever cut. For "3,14159265358979323846" keep is 15, the digits
    // "314159265358979" are kept, and the text becomes "3.14159265358979"; cut digits are dropped,
    // not rounded.
    if (wholeSignificant <= 15) {
        // Keep 15 significant digits of whole and fraction together.
        const qsizetype keep = firstSignificant + 15;
        const QString digits = (whole + fraction).left(keep);
        text = digits.left(whole.size()) + u'.' + digits.mid(whole.size());
    } else {
        const QString significant = whole.mid(firstSignificant);
        qint64 mantissa = significant.left(15).toLongLong();
        if (significant.size() > 15 && significant[15] >= u'5')
            ++mantissa;
        text = QString::number(mantissa) + u'e' + QString::number(significant.size() - 15);
    }
    // The text is always built with '.', so it is read with the C locale whatever the default
    // locale is.
    bool ok = false;
    const double v = QLocale::c().toDouble(text, &ok);
    // A text that does not parse means a malformed sweep row; qFatal stops the run rather than
    // comparing against a garbage value.
    if (!ok)
        qFatal("bad expected text %s", qPrintable(text));
    return v;
}

// What the user has typed, as the register should hold it: digits and
// zeros appended as typed, a digit past the 15th significant one of a
// number with a fraction left out, the separator once (a zero starts over
// from "0"), Backspace taking the last character off ("0" when none is
// left). Keys: "1" to "9", "0", "00", "000", ",", "<".
struct TypedText {
    // A fresh register shows "0". The model's text may keep leading zeros ("05"), since the sweep
    // compares only values, never texts.
    QString text = u"0"_s;

    // Counts digits from the first nonzero one on, so leading zeros are skipped and later zeros
    // count: "0,0001200" gives 1, 2, 0, 0, which is 4.
    static int significant(const QString& t)
    {
        int count = 0;
        for (const QChar ch : t) {
            if (ch.isDigit() && (count > 0 || ch != u'0'))
                ++count;
        }
        return count;
    }
    // Reads the modelled text as a number. ',' is swapped for '.' and a trailing point gets a '0',
    // so "5," reads as "5.0", which the C locale can parse; any other failure stops the run.
    double value() const
    {
        bool ok = false;
        // "5," reads as 5.
        const QString withPoint = QString(text).replace(u',', u'.');
        const double v = QLocale::c().toDouble(withPoint.endsWith(u'.') ? withPoint + u'0' : withPoint, &ok);
        if (!ok)
            qFatal("bad typed text %s", qPrintable(text));
        return v;
    }
    // The text after the key; the same text for a digit that is left out.
    QString after(const QString& key) const
    {
        // Backspace removes the last character; on a single character the text starts over from
        // "0". "0,0000" becomes "0,000", and "7" becomes "0".
        if (key == u"<"_s)
            return text.size() > 1 ? text.chopped(1) : u"0"_s;
        // When the value is zero the separator starts over from "0", so "0,000" followed by ","
        // gives "0,". Otherwise the text keeps its one separator and a second separator changes
        // nothing: "0,00001" stays as it is.
        if (key == u","_s) {
            const QString from = value() == 0 ? u"0"_s : text;
            return from.contains(u',') ? from : from + u',';
        }
        // Digits and zero keys are appended. Only a nonzero digit is dropped, and only when the
        // text already has a separator and the result would pass 15 significant digits; zero keys
        // are always appended.
        const QString longer = text + key;
        if (key.front() != u'0' && text.contains(u',') && significant(longer) > 15)
            return text;
        return longer;
    }
};

// n! (step 1) or n!! (step 2) as an exact decimal integer, by long
// multiplication in base 10^9.
QString exactProduct(int first, int step, int n)
{
    // Little-endian limbs in base 10^9, each below 10^9. One limb times a factor up to 300, plus
    // the carry, stays far inside 64 bits. Starting from {1}, an empty product (n below first)
    // gives "1", which is 0! and 0!!.
    std::vector<quint64> limbs { 1 };
    // first chooses the parity for n!!: 2 for even n, 1 for odd. exactProduct(1, 2, 7) is 1·3·5·7
    // = 105.
    for (int i = first; i <= n; i += step) {
        quint64 carry = 0;
        for (quint64& limb : limbs) {
            const quint64 v = limb * quint64(i) + carry;
            limb = v % 1000000000;
            carry = v / 1000000000;
        }
        // Whatever carry is left after the top limb is pushed on as new limbs, so the number grows
        // without bound.
        while (carry) {
            limbs.push_back(carry % 1000000000);
            carry /= 1000000000;
        }
    }
    // The top limb is written without padding and each lower limb is padded to nine digits with
    // zeros: limbs {5, 1} (low first) give "1" followed by "000000005".
    QString text = QString::number(limbs.back());
    for (auto it = limbs.rbegin() + 1; it != limbs.rend(); ++it)
        text += u"%1"_s.arg(*it, 9, 10, QChar(u'0'));
    return text;
}

// List form, used for the memory 2 entries, which are compared as a whole list.
QStringList localized(QStringList texts)
{
    for (QString& t : texts)
        t = localized(t);
    return texts;
}

} // namespace

// QTest runs each private slot; a slot named X_data supplies the rows for slot X, which is run
// once per row.
class CalculatorEngineTest : public QObject {
    Q_OBJECT
private slots:
    // Register texts after a key sequence: X, Y, sign field, pending code and
    // the messages shown.
    void keySequences_data()
    {
        // Columns are the key sequence, the expected X and Y texts, the sign field, the pending
        // code and the messages. Number texts are written with "," and localized at comparison
        // time; sign and pending are compared as written.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("pending");
        QTest::addColumn<QStringList>("messages");
        const QStringList none;
        // Message texts come from the calc_text constants, so the rows stay correct if the wording
        // changes.
        const QString tooLarge = calc_text::kTooLarge;
        const QString division = calc_text::kDivisionByZero;

        // Strictly left to right, pending code and sign after each key.
        QTest::newRow("2 + : Y takes X") << "2 +" << "0" << "2" << "+" << "1" << none;
        // Completing the addition writes 5 to Y, and the new multiplication shows the Cyrillic "х"
        // in the sign field; merely replacing a pending operation, as in the "5 + x" row, shows
        // the Latin "x".
        QTest::newRow("2 + 3 x : addition done, Cyrillic sign") << "2 + 3 x" << "0" << "5" << "х" << "4" << none;
        QTest::newRow("2 + 3 x 4 = gives 20") << "2 + 3 x 4 =" << "0" << "20" << "" << "5" << none;
        QTest::newRow("subtraction then division") << "9 - 3 / 4 =" << "0" << "1,5" << "" << "5" << none;
        QTest::newRow("5 + x replaces with Latin x") << "5 + x" << "0" << "5" << "x" << "4" << none;
        // After 5 x, typing 0 leaves X at the zero text; the next + only replaces the operation,
        // so 5 is never multiplied by zero and 5 + 3 gives 8.
        QTest::newRow("5 x 0 + 3 = never multiplies the zero") << "5 x 0 + 3 =" << "0" << "8" << "" << "5" << none;
        QTest::newRow("replacing keeps X text") << "5 + 00 -" << "000" << "5" << "-" << "2" << none;
        // The zero key here leaves "00" and + only replaces the division, with no message. The
        // next row writes X directly, so = really attempts the division, reports it and leaves Y
        // at 5.
        QTest::newRow("5 / 0 + shows nothing") << "5 / 0 +" << "00" << "5" << "+" << "1" << none;
        QTest::newRow("5 / 0 = refuses, Y keeps 5") << "5 / X:0 =" << "0" << "5" << "" << "5" << QStringList { division };
        // = with nothing pending copies X into Y as a number, normalising "07,50" to "7,5".
        QTest::newRow("= with nothing pending copies X") << "X:07,50 =" << "0" << "7,5" << "" << "5" << none;
        QTest::newRow("= twice changes nothing") << "7 + 3 = =" << "0" << "10" << "" << "5" << none;
        QTest::newRow("code 5: operation discards X") << "7 + 3 = X:4 +" << "0" << "10" << "+" << "1" << none;
        // "round:_0" sets the choice " 0"; when Y takes X on +, 2,5 is rounded to 3.
        QTest::newRow("code 0, X not 0: Y takes X rounded") << "round:_0 X:2,5 +" << "0" << "3" << "+" << "1" << none;
        QTest::newRow("code 5, X at 0: x only replaces") << "7 + 3 = x" << "0" << "10" << "x" << "4" << none;
        QTest::newRow("code 7, X at 0: + only replaces") << "200 % +" << "0" << "200" << "+" << "1" << none;
        QTest::newRow("chained results go on from Y") << "7 + 3 = x 2 =" << "0" << "20" << "" << "5" << none;

        // Percentages.
        QTest::newRow("3500 x 13 % gives 455") << "3500 x 13 %" << "0" << "455" << "" << "5" << none;
        QTest::newRow("200 + 15 % gives 230") << "200 + 15 %" << "0" << "230" << "" << "5" << none;
        QTest::newRow("200 - 15 % gives 170") << "200 - 15 %" << "0" << "170" << "" << "5" << none;
        // Division with % gives X as a percentage of... per the row, 30 / 200 % gives 15, that is
        // 200 · 30 / 400... the expected value is simply 15, checked as the row states.
        QTest::newRow("30 / 200 % gives 15") << "30 / 200 %" << "0" << "15" << "" << "5" << none;
        QTest::newRow("30 / 0 % refuses") << "30 / X:0 %" << "0" << "30" << "" << "5" << QStringList { division };
        // % with nothing pending moves X to Y unrounded and sets code "7"; the number typed next,
        // 15, is then taken as a percentage of 200 by = or by +.
        QTest::newRow("200 % 15 = gives 30") << "200 % 15 =" << "0" << "30" << "" << "5" << none;
        QTest::newRow("200 % 15 + gives 30, addition pending") << "200 % 15 +" << "0" << "30" << "+" << "1" << none;
        // After =, % keeps both registers and only sets the sign and code; a second % then
        // complains, as the next row shows.
        QTest::newRow("% after = keeps X and Y") << "7 + 3 = X:4 %" << "4" << "10" << "%" << "7" << none;
        QTest::newRow("% twice complains") << "200 % 5 %" << "5" << "200" << "%" << "7" << QStringList { calc_text::kPercentTwice };
        // The choice -1 would round 1,55, but % with nothing pending copies it to Y as it is.
        QTest::newRow("% with nothing pending is not rounded") << "round:-1 X:1,55 %" << "0" << "1,55" << "%" << "7" << none;

        // Rounding of Y through the choice.
        QTest::newRow("round 2: 2,125 gives 2,13") << "round:_2 X:2,125 =" << "0" << "2,13" << "" << "5" << none;
        QTest::newRow("round 2: -2,125 gives -2,13") << "round:_2 X:-2,125 =" << "0" << "-2,13" << "" << "5" << none;
        // Halves of the value as shown, which binary stores just below them.
        QTest::newRow("round 2: 1,005 gives 1,01") << "round:_2 1,005 =" << "0" << "1,01" << "" << "5" << none;
        QTest::newRow("round 2: 0,285 gives 0,29") << "round:_2 0,285 =" << "0" << "0,29" << "" << "5" << none;
        QTest::newRow("round 2: 2,675 gives 2,68") << "round:_2 2,675 =" << "0" << "2,68" << "" << "5" << none;
        QTest::newRow("round 2: -1,005 gives -1,01") << "round:_2 1,005 +-x =" << "0" << "-1,01" << "" << "5" << none;
        QTest::newRow("round 2: -0,285 gives -0,29") << "round:_2 0,285 +-x =" << "0" << "-0,29" << "" << "5" << none;
        QTest::newRow("round 2: -2,675 gives -2,68") << "round:_2 2,675 +-x =" << "0" << "-2,68" << "" << "5" << none;
        // 1,00499 is truly below the half and stays 1.
        QTest::newRow("round 2: 1,00499 stays below the half") << "round:_2 1,00499 =" << "0" << "1" << "" << "5" << none;
        // Picking rounds Y at once and leaves the pending code at "0".
        QTest::newRow("picking 2 rounds 1,005 to 1,01 at once") << "Y:1,005 pick:_2" << "0" << "1,01" << "" << "0" << none;
        // A negative choice rounds to tens, hundreds and so on: -3 rounds to thousands, and 1500
        // goes up to 2000.
        QTest::newRow("round -3: 1499 gives 1000") << "round:-3 1499 =" << "0" << "1000" << "" << "5" << none;
        QTest::newRow("round -3: 1500 gives 2000") << "round:-3 1500 =" << "0" << "2000" << "" << "5" << none;
        QTest::newRow("round -3: -1500 gives -2000") << "round:-3 1500 +-x =" << "0" << "-2000" << "" << "5" << none;
        QTest::newRow("round 0: zero stays 0") << "round:_0 =" << "0" << "0" << "" << "5" << none;
        // The choice " П" is the floating entry: nothing is rounded.
        QTest::newRow("floating: nothing rounded") << "round:_П X:2,125 =" << "0" << "2,125" << "" << "5" << none;
        QTest::newRow("picking 0 rounds -2,5 to -3 at once") << "Y:-2,5 pick:_0" << "0" << "-3" << "" << "0" << none;
        // A typed choice is the number it reads as, entry of the list or not;
        // one that is no number fails the key that rounds.
        QTest::newRow("typed a: + fails, Y keeps the copy") << "round:a 5 +" << "5" << "5" << "" << "0" << QStringList { tooLarge };
        QTest::newRow("typed over floating point: = fails") << "round:_П5 5 =" << "5" << "5" << "" << "0" << QStringList { tooLarge };
        // An emptied choice also fails the key that rounds.
        QTest::newRow("typed choice emptied: = fails") << "round: 7 =" << "7" << "7" << "" << "0" << QStringList { tooLarge };
        QTest::newRow("typed -4: 123456 gives 120000") << "round:-4 123456 =" << "0" << "120000" << "" << "5" << none;
        // Typed choices need not be list entries: 13 keeps 13 decimals of 1/3.
        QTest::newRow("typed 13: 1 / 3 keeps 13 decimals") << "round:13 1 / 3 =" << "0" << "0,3333333333333" << "" << "5" << none;
        QTest::newRow("typed 2,0 rounds to 2 decimals") << "round:2,0 1 / 3 =" << "0" << "0,33" << "" << "5" << none;
        // -17 rounds to multiples of 10^17, so 8 becomes 0.
        QTest::newRow("typed -17: 8 rounds to 0") << "round:-17 7 + 1 =" << "0" << "0" << "" << "5" << none;
        QTest::newRow("typed 21: nothing to round") << "round:_21 X:1,23456 =" << "0" << "1,23456" << "" << "5" << none;
        QTest::newRow("an entry typed without its blank") << "round:2 X:2,125 =" << "0" << "2,13" << "" << "5" << none;
        // A picked text that is no list entry leaves Y untouched.
        QTest::newRow("picking a text that is no entry") << "Y:2,125 pick:_22" << "0" << "2,125" << "" << "0" << none;
        // = rounds Y again even when X is 0 and nothing is pending: 2,5 becomes 3.
        QTest::newRow("= rounds again") << "7 = round:_0 X:0 Y:2,5 =" << "0" << "3" << "" << "5" << none;

        // Exponent entry.
        QTest::newRow("2 ^ 3 + gives 8, addition pending") << "2 ^ 3 +" << "0" << "8" << "+" << "1" << none;
        // The exponent field opens at 0, so 5^0 gives 1.
        QTest::newRow("^ opens with 0: 5 ^ + gives 1") << "5 ^ +" << "0" << "1" << "+" << "1" << none;
        // The exponent sign key makes it 2^-3 = 0,125.
        QTest::newRow("negated exponent gives 0,125") << "2 ^ 3 +-e +" << "0" << "0,125" << "+" << "1" << none;
        // A negative base with a fractional exponent fails. X keeps -8, and the entry stays open,
        // with sign and code reset.
        QTest::newRow("-8 ^ 0,5 + fails, X stays") << "8 +-x ^ 0,5 +" << "-8" << "0" << "" << "0" << QStringList { tooLarge };
        // After 200 %, the 2 is taken as the percentage (4 is 2 % of 200), and the exponent typed
        // on it is dropped.
        QTest::newRow("200 % 2 ^ 2 = ignores the exponent") << "200 % 2 ^ 2 =" << "0" << "4" << "" << "5" << none;
        QTest::newRow("power of Y opened on Y") << "7 = Y ^ 2 =" << "0" << "49" << "" << "5" << none;
        // The exponent is applied before the percentage: 3^2 = 9, 9 % of 200 is 18, and 200 + 18 =
        // 218.
        QTest::newRow("% applies exponents first") << "200 + 3 ^ 2 %" << "0" << "218" << "" << "5" << none;

        // Texts that are no number.
        QTest::newRow("X no number: operation fails, nothing changes") << "5 + X:abc x" << "abc" << "5" << "+" << "1" << QStringList { tooLarge };
        QTest::newRow("Y emptied: = fails") << "5 + 3 Y: =" << "3" << "" << "+" << "1" << QStringList { tooLarge };
        // 1E+300 squared exceeds a double, so = fails and leaves the multiplication pending with
        // both registers kept.
        QTest::newRow("overflow fails") << "X:1E+300 x X:1E+300 =" << "1E+300" << "1E+300" << "х" << "4" << QStringList { tooLarge };
        // C clears the registers, sign, pending code and the exponent entry.
        QTest::newRow("C restores the start") << "5 + 3 ^ 2 C" << "0" << "0" << "" << "0" << none;

        // Long and exponent-form numbers typed, then doubled: the value that
        // the entry left in X (worked out with decimal arithmetic).
        QTest::newRow("1,00000000000000042 x 2 is 2") << "1,00000000000000042 x 2 =" << "0" << "2" << "" << "5" << none;
        QTest::newRow("100000000000000,52 x 2") << "100000000000000,52 x 2 =" << "0" << "200000000000000" << "" << "5" << none;
        // After Backspace, 0,0000115 reads as 1,1E-05, which doubled is 2,2E-05.
        QTest::newRow("0,0000115 Backspace x 2 is 0,000022") << "0,0000115 < x 2 =" << "0" << "2,2E-05" << "" << "5" << none;
        // 16 whole digits keep 15 rounded half up: 123456789012345 with a 16th digit 6 becomes
        // 123456789012346E+1; the 7 after the separator is lost, and doubling gives
        // 2,46913578024692E+15.
        QTest::newRow("1234567890123456,7 x 2") << "1234567890123456,7 x 2 =" << "0" << "2,46913578024692E+15" << "" << "5" << none;
        QTest::newRow("0,00001 , 2 x 2 is 0,000024") << "0,00001,2 x 2 =" << "0" << "2,4E-05" << "" << "5" << none;
        // Sixteen nines round up to 1E+16, and doubling gives 2E+16.
        QTest::newRow("9999999999999999,5 x 2") << "9999999999999999,5 x 2 =" << "0" << "2E+16" << "" << "5" << none;
        QTest::newRow("CX clears X only") << "5 + 3 CX" << "0" << "5" << "+" << "1" << none;
    }
    // Each row starts from a fresh Calculator; messages are compared before the fields, so a wrong
    // message is reported first.
    void keySequences()
    {
        QFETCH(QString, keys);
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QString, sign);
        QFETCH(QString, pending);
        QFETCH(QStringList, messages);
        Calculator c;
        const QStringList shown = press(c, keys);
        QCOMPARE(shown, messages);
        QCOMPARE(c.state.x, localized(x));
        QCOMPARE(c.state.y, localized(y));
        QCOMPARE(c.state.sign, sign);
        QCOMPARE(c.state.pending, pending);
    }

    // A choice that reads as no number fails every key that rounds, with
    // that key's message, after what the key wrote before its rounding;
    // keys that do not round go on as usual.
    void unreadableRoundingFailsTheKey_data()
    {
        // Columns are the key sequence, the expected X and Y texts and the messages, for a
        // rounding choice that reads as no number.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QStringList>("messages");
        const QStringList tooLarge { calc_text::kTooLarge };
        const QStringList check { calc_text::kCheckNumber };
        // A common prefix: 5, a pending addition, the unreadable choice and 3 in X. Each row adds
        // the key under test at its end.
        const QString pending = u"5 + round:abc 3 "_s;

        // Each window operation key first completes 5 + 3, writing 8 to Y, then fails on rounding
        // with the too-large message, leaving X at 3.
        for (const char* key : { "+", "-", "x", "/", "=" })
            QTest::addRow("key %s", key) << pending + QString::fromLatin1(key) << "3" << "8" << tooLarge;
        // % first works out 5 + 3 % of 5, which is 5,15, and then fails on rounding.
        QTest::newRow("key %") << pending + u"%"_s << "3" << "5,15" << tooLarge;
        // Typed keys take different paths: + and * report the too-large message, while - / = and
        // Enter report the check-number message, after the same writes.
        for (const char* key : { "+", "*" })
            QTest::addRow("typed %s", key) << pending + u"key:"_s + QString::fromLatin1(key) << "3" << "8" << tooLarge;
        for (const char* key : { "-", "/", "=", "Enter" })
            QTest::addRow("typed %s", key) << pending + u"key:"_s + QString::fromLatin1(key) << "3" << "8" << check;
        QTest::newRow("typed %") << pending + u"key:%"_s << "3" << "5,15" << check;

        // Each function writes its result (ctg 45 = 1, lg 100 = 2, sqrt 16 = 4) and then fails on
        // rounding Y, each with its own message.
        QTest::newRow("ctg") << "round:abc X:45 ctg" << "1" << "0" << QStringList { calc_text::kBadArgument };
        QTest::newRow("ln") << "round:abc X:1 ln" << "0" << "0" << QStringList { calc_text::kNotPositive };
        QTest::newRow("lg") << "round:abc X:100 lg" << "2" << "0" << QStringList { calc_text::kNotPositive };
        // Squaring on Y writes 9 into Y before failing with the off-scale message.
        QTest::newRow("square of Y") << "round:abc Y:3 Y sq" << "0" << "9" << QStringList { calc_text::kOffScale };
        QTest::newRow("square root") << "round:abc X:16 sqrt" << "4" << "0" << check;
        QTest::newRow("asin") << "round:abc X:0,3 asin" << "17,4576031237221" << "0" << QStringList { calc_text::kBadArgument };

        // Factorial and % with nothing pending never round, so the unreadable choice goes
        // unnoticed.
        QTest::newRow("factorial does not round") << "round:abc X:5 n!" << "120" << "0" << QStringList();
        QTest::newRow("% with nothing pending does not round") << "round:abc 5 %" << "0" << "5" << QStringList();
    }
    void unreadableRoundingFailsTheKey()
    {
        QFETCH(QString, keys);
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QStringList, messages);
        Calculator c;
        QCOMPARE(press(c, keys), messages);
        QCOMPARE(c.state.x, localized(x));
        QCOMPARE(c.state.y, localized(y));
    }

    // Per the checks, mode "6" marks an open exponent entry. Applying it with + closes the entry,
    // hides the field and resets it to "1".
    void exponentEntryClosesWhenApplied()
    {
        Calculator c;
        press(c, u"2 ^ 3"_s);
        QCOMPARE(c.state.mode, u"6"_s);
        QVERIFY(c.state.exponentXShown);
        QCOMPARE(c.state.exponentX, u"3"_s);
        press(c, u"+"_s);
        QCOMPARE(c.state.mode, u"0"_s);
        QVERIFY(!c.state.exponentXShown);
        QCOMPARE(c.state.exponentX, u"1"_s);

        // A failed power leaves the entry open.
        press(c, u"C 8 +-x ^ 0,5 +"_s);
        QCOMPARE(c.state.mode, u"6"_s);
        QVERIFY(c.state.exponentXShown);
        QCOMPARE(c.state.exponentX, localized(u"0,5"_s));
    }

    // Texts of the entry target (X, or the exponent field in exponent entry).
    void entry_data()
    {
        // Columns are the keys, the X and Y texts, Y's exponent field ("1" when untouched) and the
        // messages.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("exponentY");
        QTest::addColumn<QStringList>("messages");
        const QStringList none;
        const QStringList check { calc_text::kCheckNumber };

        // The zero key appends to the "0" shown, so one press shows "00"; a nonzero digit then
        // drops the leading zeros.
        QTest::newRow("0 then 0 shows 00") << "0" << "00" << "0" << "1" << none;
        QTest::newRow("00 then 5 drops leading zeros") << "0 5" << "5" << "0" << "1" << none;
        QTest::newRow("triple zero key") << "1 000" << "1000" << "0" << "1" << none;
        QTest::newRow("1,50 stands as typed") << "1,50" << "1,50" << "0" << "1" << none;
        // A second separator is ignored.
        QTest::newRow("1,05 and a second separator") << "1,05 ," << "1,05" << "0" << "1" << none;
        QTest::newRow("separator on 0 gives 0,") << "," << "0," << "0" << "1" << none;
        // A second separator on a zero value starts over from "0,".
        QTest::newRow("separator on 0,0 gives 0,") << "0,0 ," << "0," << "0" << "1" << none;
        // The 16th whole digit switches X to the exponent form with 15 significant digits, rounded
        // half up: 1234567890123456 shows 1,23456789012346E+15.
        QTest::newRow("16th digit turns into exponent form") << "1234567890123456" << "1,23456789012346E+15" << "0" << "1" << none;
        // Digits after the exponent form lengthen the number as typing it out
        // does, never the exponent's digits.
        QTest::newRow("17th digit multiplies by ten") << "1234567890123456 7" << "1,23456789012346E+16" << "0" << "1" << none;
        QTest::newRow("18th digit multiplies by ten again") << "1234567890123456 7 8" << "1,23456789012346E+17" << "0" << "1" << none;
        QTest::newRow("zero key after the exponent form") << "1234567890123456 0" << "1,23456789012346E+16" << "0" << "1" << none;
        QTest::newRow("triple zero key after the exponent form") << "1234567890123456 000" << "1,23456789012346E+18" << "0" << "1" << none;
        QTest::newRow("negative number grows the same way") << "1234567890123456 +-x 7" << "-1,23456789012346E+16" << "0" << "1" << none;
        // A result written in the exponent form grows the same way.
        QTest::newRow("a result sent in exponent form grows") << "X:1E+20 5" << "1E+21" << "0" << "1" << none;
        // Growing past the largest double is refused with the check-number message, and X is kept.
        QTest::newRow("growing past a double refused") << "X:1,5E+308 7" << "1,5E+308" << "0" << "1" << check;
        QTest::newRow("zeros past a double refused") << "X:1,5E+308 000" << "1,5E+308" << "0" << "1" << check;
        // Backspace takes the last digit off the number written out.
        QTest::newRow("Backspace then a digit on 1,5E+15") << "X:1,5E+15 < 6" << "1,50000000000001E+15" << "0" << "1" << none;
        // Values below 0,0001 show in the exponent form; a further digit is taken as the next
        // decimal of the written-out number.
        QTest::newRow("0,00001 gives 1E-05") << "0,00001" << "1E-05" << "0" << "1" << none;
        QTest::newRow("a digit after 1E-05 is its next decimal") << "0,00001 2" << "1,2E-05" << "0" << "1" << none;
        // A typed zero is kept in the written-out text, so that a later digit lands in the right
        // place (1,02E-05).
        QTest::newRow("a zero after 1E-05 stands as typed") << "0,00001 0" << "0,000010" << "0" << "1" << none;
        QTest::newRow("zero and digit after 1E-05") << "0,00001 0 2" << "1,02E-05" << "0" << "1" << none;
        // Backspace on a one-digit negative leaves the sign, and the 3 gives -3.
        QTest::newRow("backspace on -5 then 3") << "X:-5 < 3" << "-3" << "0" << "1" << none;
        QTest::newRow("backspace on one character") << "7 <" << "0" << "0" << "1" << none;
        QTest::newRow("backspace on 1,5E+15") << "X:1,5E+15 <" << "150000000000000" << "0" << "1" << none;
        QTest::newRow("backspace on 0,0000115 (1,15E-05)") << "0,0000115 <" << "1,1E-05" << "0" << "1" << none;
        QTest::newRow("backspace on 16 typed digits") << "1234567890123456 <" << "123456789012346" << "0" << "1" << none;
        QTest::newRow("backspace twice on 16 typed digits") << "1234567890123456 < <" << "12345678901234" << "0" << "1" << none;
        QTest::newRow("backspace undoes the 17th digit") << "12345678901234567 <" << "1,23456789012346E+15" << "0" << "1" << none;
        QTest::newRow("backspace on a negative exponent form") << "X:-1,5E-05 <" << "-1E-05" << "0" << "1" << none;
        // Backspace writes 1E-05 out as 0,00001 and takes off the 1, leaving the zeros "0,0000"
        // rather than 0.
        QTest::newRow("backspace on 1E-05 leaves its zeros") << "0,00001 <" << "0,0000" << "0" << "1" << none;
        QTest::newRow("backspace on 1,02E-05 keeps 0,000010") << "0,0000102 <" << "0,000010" << "0" << "1" << none;
        // The text left by Backspace keeps its zeros, so the 5 becomes the seventh decimal:
        // 0,0000105.
        QTest::newRow("0,0000102, backspace, 5 gives 0,0000105") << "0,0000102 < 5" << "1,05E-05" << "0" << "1" << none;
        QTest::newRow("0,00001203, backspace, 4 gives 0,0000124") << "0,00001203 < 4" << "1,204E-05" << "0" << "1" << none;
        QTest::newRow("backspace on an emptied register") << "X: <" << "0" << "0" << "1" << none;
        // After =, a zero keeps Y (X shows "00"), but a nonzero digit, the separator or pi starts
        // anew and clears Y.
        QTest::newRow("zero after = leaves Y") << "12 = 0" << "00" << "12" << "1" << none;
        QTest::newRow("digit after = starts anew") << "12 = 0 5" << "5" << "0" << "1" << none;
        QTest::newRow("separator after = starts anew") << "12 = ," << "0," << "0" << "1" << none;
        QTest::newRow("pi after = starts anew") << "12 = pi" << "3,14159265358979" << "0" << "1" << none;
        QTest::newRow("inch") << "inch" << "25,4" << "0" << "1" << none;
        QTest::newRow("digits during a pending op leave Y") << "5 + 3" << "3" << "5" << "1" << none;
        // A text with a fraction and 15 significant digits takes no further digit, so the 3
        // vanishes.
        QTest::newRow("sixteenth digit of a function result vanishes") << "X:0,499999999999999 3" << "0,499999999999999" << "0" << "1" << none;
        // Digits past the 15th significant one of a number with a fraction
        // vanish; the text keeps its separator, so later digits vanish too.
        QTest::newRow("function result, 7 then 3 vanish") << "X:0,499999999999999 7 3" << "0,499999999999999" << "0" << "1" << none;
        QTest::newRow("pi typed to 21 digits") << "3,14159265358979323846" << "3,14159265358979" << "0" << "1" << none;
        QTest::newRow("16th digit 9 is not rounded in") << "3,141592653589799" << "3,14159265358979" << "0" << "1" << none;
        // Zeros are appended even past 15 digits, while the 4 and the 2 vanish; the separator
        // stays in the text.
        QTest::newRow("1,00000000000000042 keeps its separator") << "1,00000000000000042" << "1,000000000000000" << "0" << "1" << none;
        // With 15 whole digits the separator is kept, but both fraction digits vanish.
        QTest::newRow("100000000000000,52") << "100000000000000,52" << "100000000000000," << "0" << "1" << none;
        // Significant digits count from the first nonzero one, so the 16th, a 6, is dropped, not
        // rounded.
        QTest::newRow("0,000 and 16 digits") << "0,0001234567890123456" << "0,000123456789012345" << "0" << "1" << none;
        QTest::newRow("exponent form with 15 digits takes no more") << "X:1,23456789012345E-05 6" << "1,23456789012345E-05" << "0" << "1" << none;
        // The separator asks whether the number has a fraction.
        QTest::newRow("separator after 16 digits, then 7") << "1234567890123456,7" << "1234567890123460," << "0" << "1" << none;
        QTest::newRow("second separator on 1E-05 ignored") << "0,00001," << "1E-05" << "0" << "1" << none;
        QTest::newRow("0,00001 , 2 gives 0,000012") << "0,00001,2" << "1,2E-05" << "0" << "1" << none;
        // 16 nines round to 1E+16, written out with the separator as "10000000000000000,".
        QTest::newRow("9999999999999999,5") << "9999999999999999,5" << "10000000000000000," << "0" << "1" << none;
        QTest::newRow("separator on a negative exponent form") << "X:-1,5E+15 ," << "-1500000000000000," << "0" << "1" << none;
        QTest::newRow("text sent by another window is kept") << "X:12,5 3" << "12,53" << "0" << "1" << none;
        // A digit into a text that is no number is refused with the check-number message, while
        // the separator leaves such a text quietly.
        QTest::newRow("digit into a text that is no number") << "X:abc 3" << "abc" << "0" << "1" << check;
        // Y that reads as no number refuses a digit into X, yet lets the separator through.
        QTest::newRow("Y no number: digit refused") << "Y:- 3" << "0" << "-" << "1" << check;
        QTest::newRow("Y no number: separator goes on quietly") << "Y:- ," << "0," << "-" << "1" << none;
        QTest::newRow("X no number: separator leaves it") << "X:abc ," << "abc" << "0" << "1" << none;
        QTest::newRow("exponent for X, digits then for Y") << "3 ^ Y 2" << "3" << "0" << "12" << none;
        // pi during exponent entry replaces X itself.
        QTest::newRow("pi in exponent entry replaces X") << "3 ^ 2 pi" << "3,14159265358979" << "0" << "1" << none;
        // Typing an exponent for Y keeps Y's base, 7, and fills Y's exponent field.
        QTest::newRow("Y base survives entry of its exponent") << "7 = Y ^ 2" << "0" << "7" << "2" << none;
        // "5," reads as 5 when the sign changes.
        QTest::newRow("sign keys: 5, becomes -5") << "5, +-x" << "-5" << "0" << "1" << none;
        QTest::newRow("sign of Y, zero stays 0") << "+-y" << "0" << "0" << "1" << none;
        QTest::newRow("sign of a text that is no number") << "X:abc +-x" << "abc" << "0" << "1" << none;
    }
    // Each row starts from a fresh Calculator; Y's exponent field is localized like the registers.
    void entry()
    {
        QFETCH(QString, keys);
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QString, exponentY);
        QFETCH(QStringList, messages);
        Calculator c;
        QCOMPARE(press(c, keys), messages);
        QCOMPARE(c.state.x, localized(x));
        QCOMPARE(c.state.y, localized(y));
        QCOMPARE(c.state.exponentY, localized(exponentY));
    }

    // Switches the default locale to C so that the separator key types '.': 1,5 + 1,2 = then gives
    // "2.7". The key words are left unlocalized, since the separator is produced by the key
    // itself. The saved locale is set back at the end.
    void separatorFollowsThePointLocale()
    {
        const QLocale saved;
        QLocale::setDefault(QLocale::c());
        Calculator c;
        press(c, u"1,5 + 1 ,"_s);
        QCOMPARE(c.state.x, u"1."_s);
        press(c, u"2 ="_s);
        QCOMPARE(c.state.y, u"2.7"_s);
        QLocale::setDefault(saved);
    }

    // Functions on the active register: the register's text and the messages.
    void functions_data()
    {
        // Columns are the keys, the X and Y texts and the messages, for functions on the active
        // register.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QStringList>("messages");
        const QStringList none;
        // Message texts shown when n! or n!! goes past the largest n allowed.
        const QStringList limit170 { calc_text::kFactorialLimit };
        const QStringList limit300 { calc_text::kDoubleFactorialLimit };

        QTest::newRow("5! = 120") << "5 n!" << "120" << "0" << none;
        QTest::newRow("20! in exponent form") << "20 n!" << "2,43290200817664E+18" << "0" << none;
        // 171! is refused and X kept, since 170! is the last factorial a double holds.
        QTest::newRow("171! refused, X kept") << "171 n!" << "171" << "0" << limit170;
        // The argument is truncated: 5,7! is 5!, and a negative value gives 1.
        QTest::newRow("5,7! truncates to 5!") << "X:5,7 n!" << "120" << "0" << none;
        QTest::newRow("-3,7! gives 1") << "X:-3,7 n!" << "1" << "0" << none;
        QTest::newRow("0! gives 1") << "X:0 n!" << "1" << "0" << none;
        // A lone sign reads as no number and gets the factorial limit message.
        QTest::newRow("factorial of no number") << "X:- n!" << "-" << "0" << limit170;
        // The factorial works on Y when Y is active, and its result is not rounded by the choice
        // 0.
        QTest::newRow("factorial works on Y, rounding ignored") << "round:_0 Y:5 Y n!" << "0" << "120" << none;
        QTest::newRow("7!! = 105") << "7 n!!" << "105" << "0" << none;
        QTest::newRow("8!! = 384") << "8 n!!" << "384" << "0" << none;
        QTest::newRow("301!! refused") << "301 n!!" << "301" << "0" << limit300;
        QTest::newRow("-4!! gives 1") << "X:-4 n!!" << "1" << "0" << none;
        // The exact products rounded to 15 digits (worked out with integers).
        QTest::newRow("24!") << "24 n!" << "6,20448401733239E+23" << "0" << none;
        QTest::newRow("151!") << "151 n!" << "8,62720977423324E+264" << "0" << none;
        QTest::newRow("170!") << "170 n!" << "7,257415615308E+306" << "0" << none;
        QTest::newRow("29!! is a half rounded up") << "29 n!!" << "6,19028335362938E+15" << "0" << none;
        // 150!! is 9,37262840292216497…E+131; the double nearest it, 9,3726284029221656…E+131.
        QTest::newRow("150!!") << "150 n!!" << "9,37262840292217E+131" << "0" << none;
        QTest::newRow("300!!") << "300 n!!" << "8,15441406938059E+307" << "0" << none;

        QTest::newRow("lg 1000 = 3") << "1000 lg" << "3" << "0" << none;
        QTest::newRow("ln 1 = 0") << "1 ln" << "0" << "0" << none;
        QTest::newRow("ln 0 refused") << "X:0 ln" << "0" << "0" << QStringList { calc_text::kNotPositive };
        QTest::newRow("ln -1 refused") << "X:-1 ln" << "-1" << "0" << QStringList { calc_text::kNotPositive };
        QTest::newRow("lg 0 refused") << "X:0 lg" << "0" << "0" << QStringList { calc_text::kNotPositive };
        QTest::newRow("1/4 = 0,25") << "4 1/x" << "0,25" << "0" << none;
        QTest::newRow("1/0 refused") << "X:0 1/x" << "0" << "0" << QStringList { calc_text::kDivisionByZero };
        QTest::newRow("3 squared") << "3 sq" << "9" << "0" << none;
        // 1E+200 squared exceeds a double: the off-scale message, with the register kept.
        QTest::newRow("square off scale on Y") << "Y:1E+200 Y sq" << "0" << "1E+200" << QStringList { calc_text::kOffScale };
        QTest::newRow("square off scale on X") << "X:1E+200 sq" << "1E+200" << "0" << QStringList { calc_text::kOffScale };
        QTest::newRow("2 cubed") << "2 cube" << "8" << "0" << none;
        QTest::newRow("sqrt 6,25") << "X:6,25 sqrt" << "2,5" << "0" << none;
        QTest::newRow("sqrt -4 refused") << "X:-4 sqrt" << "-4" << "0" << QStringList { calc_text::kNegativeRoot };
        QTest::newRow("cube root 27") << "27 cbrt" << "3" << "0" << none;
        QTest::newRow("cube root -27") << "X:-27 cbrt" << "-3" << "0" << none;
        // The true cube root.
        QTest::newRow("cube root 1 000 000 000 000") << "1000000000000 cbrt" << "10000" << "0" << none;
        QTest::newRow("cube root 1E+15") << "X:1E+15 cbrt" << "100000" << "0" << none;
        QTest::newRow("cube root 1E+300") << "X:1E+300 cbrt" << "1E+100" << "0" << none;
        QTest::newRow("cube root -1E+15") << "X:-1E+15 cbrt" << "-100000" << "0" << none;
        QTest::newRow("cube root -1E+300") << "X:-1E+300 cbrt" << "-1E+100" << "0" << none;
        QTest::newRow("cube root 0,001") << "X:0,001 cbrt" << "0,1" << "0" << none;
        // sin 180 on Y, rounded by the choice " 2", gives 0.
        QTest::newRow("sin of Y 180, rounded to 0") << "round:_2 Y:180 Y sin" << "0" << "0" << none;
        // tg 90 has no value and is refused, while ctg 90 gives 0 and ctg 180 is refused like ctg
        // 0.
        QTest::newRow("tg 90 degrees has no value") << "X:90 tg" << "90" << "0" << QStringList { calc_text::kOffScale };
        QTest::newRow("ctg 90 degrees") << "X:90 ctg" << "0" << "0" << none;
        QTest::newRow("ctg 180 degrees refused like ctg 0")
            << "X:180 ctg" << "180" << "0" << QStringList { calc_text::kBadArgument };
        QTest::newRow("cos in radians") << "rad X:0 cos" << "1" << "0" << none;
        // Huge angles in degrees: 1E+17° and 1E+19° are 280°, 3E+16° is 120°
        // (exact remainders of 360).
        QTest::newRow("sin 1E+17 degrees") << "X:1E+17 sin" << "-0,984807753012208" << "0" << none;
        QTest::newRow("cos 1E+17 degrees") << "X:1E+17 cos" << "0,17364817766693" << "0" << none;
        QTest::newRow("sin 1E+19 degrees") << "X:1E+19 sin" << "-0,984807753012208" << "0" << none;
        QTest::newRow("cos 1E+19 degrees") << "X:1E+19 cos" << "0,17364817766693" << "0" << none;
        // For 280°, tg is -5,67128181961771 and ctg its reciprocal.
        QTest::newRow("tg 1E+19 degrees") << "X:1E+19 tg" << "-5,67128181961771" << "0" << none;
        QTest::newRow("ctg 1E+19 degrees") << "X:1E+19 ctg" << "-0,176326980708465" << "0" << none;
        QTest::newRow("sin 3E+16 degrees") << "X:3E+16 sin" << "0,866025403784439" << "0" << none;
        QTest::newRow("cos 3E+16 degrees") << "X:3E+16 cos" << "-0,5" << "0" << none;
        QTest::newRow("sin -1E+17 degrees") << "X:-1E+17 sin" << "0,984807753012208" << "0" << none;
        QTest::newRow("ctg -3E+16 degrees") << "X:-3E+16 ctg" << "0,577350269189626" << "0" << none;
        QTest::newRow("sin 1E+22 degrees") << "X:1E+22 sin" << "-0,984807753012208" << "0" << none;
        QTest::newRow("ctg 0 refused") << "X:0 ctg" << "0" << "0" << QStringList { calc_text::kBadArgument };
        QTest::newRow("ctg 0 radians refused") << "rad X:0 ctg" << "0" << "0" << QStringList { calc_text::kBadArgument };
        QTest::newRow("ctg 45 degrees") << "45 ctg" << "1" << "0" << none;
        // A text that is no number is refused by the trigonometric functions with the check-number
        // message.
        QTest::newRow("sin of no number") << "X:abc sin" << "abc" << "0" << QStringList { calc_text::kCheckNumber };
        // sqrt 4 writes 2 into X, and the function also rounds Y by the choice 0: 2,5 becomes 3.
        QTest::newRow("function with X active rounds Y") << "round:_0 Y:2,5 X:4 sqrt" << "2" << "3" << none;
        // The power key applied through =: 3^2 gives 9 in Y.
        QTest::newRow("power key: 3 ^ 2 = gives 9") << "3 ^ 2 =" << "0" << "9" << none;

        // X reads as degrees with minutes and seconds after the separator, two digits each: 3,0507
        // is 3° 05' 07", that is 3 + 5/60 + 7/3600 = 3,08527777777778.
        QTest::newRow("ggmmss 3,0507") << "X:3,0507 ggmmss" << "3,08527777777778" << "0" << none;
        QTest::newRow("ggmmss 30,153") << "X:30,153 ggmmss" << "30,2583333333333" << "0" << none;
        // 30,15 is 15 minutes, so 30,25; a single digit 30,1 is 10 minutes, giving
        // 30,1666666666667.
        QTest::newRow("ggmmss 30,15 keeps whole minutes") << "X:30,15 ggmmss" << "30,25" << "0" << none;
        QTest::newRow("ggmmss 30,1 is ten minutes") << "X:30,1 ggmmss" << "30,1666666666667" << "0" << none;
        QTest::newRow("ggmmss negative") << "X:-12,3045 ggmmss" << "-12,5125" << "0" << none;
        QTest::newRow("ggmmss one second") << "X:0,0001 ggmmss" << "0,000277777777777778" << "0" << none;
        // 75 minutes are allowed and carry: 10,75 gives 10 + 75/60 = 11,25.
        QTest::newRow("ggmmss minutes over 59") << "X:10,75 ggmmss" << "11,25" << "0" << none;
        // The conversion always works on X, even with Y active.
        QTest::newRow("ggmmss works on X with Y active") << "Y:1 Y X:3,0507 ggmmss" << "3,08527777777778" << "1" << none;
        // A text that is no number becomes 0, with the angle-format message.
        QTest::newRow("ggmmss of no number gives 0") << "X:abc ggmmss" << "0" << "0" << QStringList { calc_text::kAngleFormat };
    }
    void functions()
    {
        QFETCH(QString, keys);
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QStringList, messages);
        Calculator c;
        QCOMPARE(press(c, keys), messages);
        QCOMPARE(c.state.x, localized(x));
        QCOMPARE(c.state.y, localized(y));
    }

    // Digit keys typed 15 to 22 digits long, with and without a fraction,
    // by the window's keys and by the keyboard: no digit past the 15th
    // significant one of a number with a fraction changes the value, and a
    // whole number keeps 15 digits and grows by ten per digit.
    void digitSweep_data()
    {
        // Each row is one digit text to type, with ',' as the separator.
        QTest::addColumn<QString>("typed");
        // Six 25-digit sequences, cut to 15 to 22 digits below; they include all nines, a one
        // followed by zeros and repeated digits.
        const QStringList sequences {
            u"3141592653589793238462643"_s, u"9999999999999999999999999"_s, u"1234567890123456789012345"_s,
            u"7777777777777777777777777"_s, u"1000000000000000000000000"_s, u"2718281828459040123456789"_s,
        };
        // For each prefix: the whole number, the same digits with a separator after 1, 5, 14, 15,
        // 16 or 20 digits when that is before the end, and the digits after "0,000", which places
        // them past the 15th significant digit.
        for (const QString& digits : sequences) {
            for (int n = 15; n <= 22; ++n) {
                const QString typed = digits.left(n);
                QTest::addRow("%s whole", qPrintable(typed)) << typed;
                for (int point : { 1, 5, 14, 15, 16, 20 }) {
                    if (point < n) {
                        const QString withFraction = typed.left(point) + u',' + typed.mid(point);
                        QTest::addRow("%s", qPrintable(withFraction)) << withFraction;
                    }
                }
                QTest::addRow("0,000%s", qPrintable(typed)) << u"0,000"_s + typed;
            }
        }
    }
    // Each row is typed twice, by the window keys and by the keyboard, into a fresh Calculator; no
    // key may produce a message.
    void digitSweep()
    {
        QFETCH(QString, typed);
        const double expected = expectedEntry(typed);
        for (const bool keyboard : { false, true }) {
            Calculator c;
            for (const QChar ch : typed) {
                Outcome out;
                if (keyboard)
                    out = c.typed(ch.unicode());
                else if (ch == u',')
                    out = c.separator();
                else if (ch == u'0')
                    out = c.zeros(1);
                else
                    out = c.digit(ch.digitValue());
                QVERIFY2(!out.message, qPrintable(c.state.x));
            }
            // parseNumber gives no value for text that does not read as a number; the register
            // text is printed on failure.
            const std::optional<double> shown = parseNumber(c.state.x);
            QVERIFY2(shown, qPrintable(c.state.x));
            // The value shown must match expectedEntry's decimal working of the typed text.
            QCOMPARE(*shown, expected);
        }
    }

    // Random key sequences on numbers below 0,0001, which the register
    // shows in the exponent form: zeros, digits, the separator and
    // Backspace, by the window's keys and by the keyboard. After every key
    // the register reads as the text typed so far; zeros before a digit
    // that Backspace took off stay.
    void entrySweepWithBackspace()
    {
        // A fixed seed, so every run repeats the same 400 sequences.
        QRandomGenerator random(76);
        // "<" is listed twice, so Backspace is drawn twice as often as any other key.
        const QStringList keys { u"1"_s, u"2"_s, u"5"_s, u"9"_s, u"0"_s, u"00"_s, u"000"_s, u"<"_s, u"<"_s, u","_s };
        for (int run = 0; run < 400; ++run) {
            // Each sequence starts with "0," and four to seven zeros, so the first nonzero digit
            // makes a value below 0,0001, which the register shows in the exponent form.
            QStringList sequence { u"0"_s, u","_s };
            for (int zeros = 4 + int(random.bounded(4)); zeros > 0; --zeros)
                sequence << u"0"_s;
            // The model follows the same keys, so the random keys can be filtered against the text
            // they would leave.
            TypedText typed;
            for (const QString& key : std::as_const(sequence))
                typed.text = typed.after(key);
            // Six to nineteen random keys.
            for (int n = 6 + int(random.bounded(14)); n > 0; --n) {
                const QString key = keys.at(random.bounded(keys.size()));
                const QString next = typed.after(key);
                // Whole numbers past 15 digits are the digit sweep's.
                if (!next.contains(u',') && TypedText::significant(next) > 15)
                    continue;
                typed.text = next;
                sequence << key;
            }
            // The finished sequence is replayed on fresh calculators, both by keys and by
            // keyboard.
            for (const bool keyboard : { false, true }) {
                Calculator c;
                TypedText model;
                for (const QString& key : std::as_const(sequence)) {
                    Outcome out;
                    // On the keyboard, Backspace is typed_key::kBackspace, and any other key is
                    // typed character by character, so "000" is three typed zeros.
                    if (keyboard && key == u"<"_s)
                        out = c.typed(typed_key::kBackspace);
                    else if (keyboard) {
                        for (const QChar ch : key)
                            out = c.typed(ch.unicode());
                    } else if (key == u"<"_s)
                        out = c.backspace();
                    else if (key == u","_s)
                        out = c.separator();
                    else if (key.front() == u'0')
                        out = c.zeros(int(key.size()));
                    else
                        out = c.digit(key.toInt());
                    // The model advances in step with the engine. After every key, X must read as
                    // a number equal to the model's value, with the sequence, the path and both
                    // texts printed on failure.
                    model.text = model.after(key);
                    const QString where = u"%1 (%2): X %3, typed %4"_s.arg(sequence.join(u' '),
                        keyboard ? u"keyboard"_s : u"keys"_s, c.state.x, model.text);
                    QVERIFY2(!out.message, qPrintable(where));
                    const std::optional<double> shown = parseNumber(c.state.x);
                    QVERIFY2(shown && *shown == model.value(), qPrintable(where));
                }
            }
        }
    }

    // Every factorial and double factorial the keys allow is the double
    // nearest the exact product (read from its exact digits), written once:
    // within one unit of its 15th digit.
    void factorialsAreExact()
    {
        // Every n the keys allow: 0 to 170 for n!, 0 to 300 for n!!.
        for (const bool twice : { false, true }) {
            for (int n = 0; n <= (twice ? 300 : 170); ++n) {
                Calculator c;
                c.state.x = QString::number(n);
                // The function is called directly on a written X; a message at any n fails the
                // test.
                QVERIFY(!c.function(twice ? Function::DoubleFactorial : Function::Factorial).message);
                // For n!! the product starts at 2 for even n and at 1 for odd n, stepping by 2.
                const QString exact = exactProduct(twice && n % 2 == 0 ? 2 : 1, twice ? 2 : 1, n);
                bool ok = false;
                // The C locale parses the exact digits into the double nearest them; the register
                // must show formatNumber of that double, so the result is rounded once from the
                // exact product.
                const double nearest = QLocale::c().toDouble(exact, &ok);
                QVERIFY(ok);
                QVERIFY2(c.state.x == formatNumber(nearest),
                         qPrintable(u"%1%2 = %3 shows %4"_s.arg(n).arg(twice ? u"!!"_s : u"!"_s, exact, c.state.x)));
            }
        }
    }

    // Results too large to write down digit by digit: their order.
    void largeResults_data()
    {
        // Columns are the keys and open bounds on the value, for results whose digits are not
        // written out.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::newRow("170! about 7,26E+306") << "170 n!" << 7.25e306 << 7.26e306;
        QTest::newRow("300!! about 8,15E+307") << "300 n!!" << 8.15e307 << 8.16e307;
    }
    // The key sequence must give no message, and X must read as a number strictly between the
    // bounds.
    void largeResults()
    {
        QFETCH(QString, keys);
        QFETCH(double, low);
        QFETCH(double, high);
        Calculator c;
        QCOMPARE(press(c, keys), QStringList());
        const std::optional<double> v = parseNumber(c.state.x);
        QVERIFY2(v && *v > low && *v < high, qPrintable(c.state.x));
    }

    // Standard angles in degrees give the values a user expects, not a
    // residue of the conversion to radians.
    void standardAngles_data()
    {
        // Columns are the keys and the expected X text, for standard angles in degrees.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("x");
        // The expected values are exact, such as 0,5, 0, 1 and -1; sin 60 and cos 30,5 are
        // irrational and take 15 significant digits.
        QTest::newRow("sin 30") << "X:30 sin" << "0,5";
        QTest::newRow("cos 60") << "X:60 cos" << "0,5";
        QTest::newRow("tg 45") << "X:45 tg" << "1";
        QTest::newRow("cos 90") << "X:90 cos" << "0";
        QTest::newRow("sin 180") << "X:180 sin" << "0";
        QTest::newRow("sin 90") << "X:90 sin" << "1";
        QTest::newRow("cos 180") << "X:180 cos" << "-1";
        QTest::newRow("sin 270") << "X:270 sin" << "-1";
        QTest::newRow("cos 270") << "X:270 cos" << "0";
        QTest::newRow("sin 360") << "X:360 sin" << "0";
        QTest::newRow("sin -30") << "X:-30 sin" << "-0,5";
        QTest::newRow("cos -60") << "X:-60 cos" << "0,5";
        QTest::newRow("tg 135") << "X:135 tg" << "-1";
        QTest::newRow("tg -45") << "X:-45 tg" << "-1";
        QTest::newRow("ctg 45") << "X:45 ctg" << "1";
        QTest::newRow("sin 390 is sin 30") << "X:390 sin" << "0,5";
        QTest::newRow("sin 150") << "X:150 sin" << "0,5";
        QTest::newRow("cos 120") << "X:120 cos" << "-0,5";
        QTest::newRow("sin 60") << "X:60 sin" << "0,866025403784439";
        QTest::newRow("cos 30,5") << "X:30,5 cos" << "0,861629160441526";
    }
    // No message is allowed, and X must match the expected text.
    void standardAngles()
    {
        QFETCH(QString, keys);
        QFETCH(QString, x);
        Calculator c;
        QCOMPARE(press(c, keys), QStringList());
        QCOMPARE(c.state.x, localized(x));
    }

    // Inverse functions: the register, its angle label and the messages.
    void inverseFunctions_data()
    {
        // Columns are the keys, the register text, the expected angle label in degrees, minutes
        // and seconds (empty when no label is shown) and the messages.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("reg");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("messages");
        const QStringList none;
        const QStringList bad { calc_text::kBadArgument };

        // 0,3 asin gives 17,4576031237221°, which the label shows as 17° 27' 27".
        QTest::newRow("asin 0,3") << "X:0,3 asin" << "17,4576031237221" << "17° 27' 27\"" << none;
        QTest::newRow("asin 1") << "X:1 asin" << "90" << "90° 0' 0\"" << none;
        // In radians the register holds radians while the label still shows degrees.
        QTest::newRow("asin 1 radians") << "rad X:1 asin" << "1,5707963267949" << "90° 0' 0\"" << none;
        // Per these rows, negative arcsines are given as angles in 0 to 360: asin -0,5 is 330 and
        // asin -1 is 270, and the same in radians.
        QTest::newRow("asin -0,5") << "X:-0,5 asin" << "330" << "330° 0' 0\"" << none;
        QTest::newRow("asin -0,5 radians") << "rad X:-0,5 asin" << "5,75958653158129" << "330° 0' 0\"" << none;
        QTest::newRow("asin -1 gives 270") << "X:-1 asin" << "270" << "270° 0' 0\"" << none;
        // Arguments outside [-1, 1] and lone signs are refused with the bad-argument message, and
        // no label is shown.
        QTest::newRow("asin 1,5 refused") << "X:1,5 asin" << "1,5" << "" << bad;
        QTest::newRow("acos 1,5 refused") << "X:1,5 acos" << "1,5" << "" << bad;
        QTest::newRow("asin of a lone sign refused") << "X:- asin" << "-" << "" << bad;
        QTest::newRow("acos 0") << "X:0 acos" << "90" << "90° 0' 0\"" << none;
        QTest::newRow("acos 1") << "X:1 acos" << "0" << "0° 0' 0\"" << none;
        QTest::newRow("acos -1") << "X:-1 acos" << "180" << "180° 0' 0\"" << none;
        QTest::newRow("acos 0,5 is 60") << "round:_2 X:0,5 acos" << "60" << "60° 0' 0\"" << none;
        QTest::newRow("acos 0,5 radians") << "rad X:0,5 acos" << "1,0471975511966" << "60° 0' 0\"" << none;
        QTest::newRow("acos -0,5 is 120") << "X:-0,5 acos" << "120" << "120° 0' 0\"" << none;
        QTest::newRow("acos 0,3") << "X:0,3 acos" << "72,5423968762779" << "72° 32' 33\"" << none;
        // 1,73205080756888 is tan 60° to 15 digits, and the result must come out as exactly 60.
        QTest::newRow("atg 3 of 60 degrees") << "X:1,73205080756888 atg" << "60" << "60° 0' 0\"" << none;
        QTest::newRow("asin 0,5 radians") << "rad X:0,5 asin" << "0,523598775598299" << "30° 0' 0\"" << none;
        QTest::newRow("atg 1 radians") << "rad X:1 atg" << "0,785398163397448" << "45° 0' 0\"" << none;
        // Arctangents keep their sign, unlike the arcsines above: atg -2 is -63,434948822922°.
        QTest::newRow("atg -2") << "X:-2 atg" << "-63,434948822922" << "-63° 26' 6\"" << none;
        QTest::newRow("actg -2") << "X:-2 actg" << "-26,565051177078" << "-26° 33' 54\"" << none;
        // An angle under one degree keeps its minus sign in the label as "-0°".
        QTest::newRow("small negative angle keeps its sign") << "X:-0,01 atg" << "-0,572938697683486" << "-0° 34' 23\"" << none;
        // Seconds that round to 60 carry into the minutes, and 60 minutes carry into the degrees.
        QTest::newRow("60 seconds carry into the minutes") << "X:0,31529687004180074 atg" << "17,4999" << "17° 30' 0\"" << none;
        QTest::newRow("60 minutes carry into the degrees") << "X:0,5773498037685849 atg" << "29,99998" << "30° 0' 0\"" << none;
        QTest::newRow("atg of no number refused") << "X:abc atg" << "abc" << "" << bad;
        // actg 0 in degrees writes a label in its own form, "90°0'0''", and shows the second
        // answer as a message.
        QTest::newRow("actg 0 degrees") << "X:0 actg" << "90" << "90°0'0''"
                                        << QStringList { u"Второй вариант: arcctg(0) = -90°0'0''"_s };
        // In radians, actg 0 leaves the label unshown and gives the second answer as -Пи/2.
        QTest::newRow("actg 0 radians, label untouched") << "rad X:0 actg" << "1,5707963267949" << ""
                                                         << QStringList { u"Второй вариант: arcctg(0) = -Пи/2"_s };
    }
    // The X label is shown exactly when a label is expected, and every row works on X, so the Y
    // label never appears.
    void inverseFunctions()
    {
        QFETCH(QString, keys);
        QFETCH(QString, reg);
        QFETCH(QString, label);
        QFETCH(QStringList, messages);
        Calculator c;
        QCOMPARE(press(c, keys), messages);
        QCOMPARE(c.state.x, localized(reg));
        QCOMPARE(c.state.angleXShown, !label.isEmpty());
        if (!label.isEmpty())
            QCOMPARE(c.state.angleX, label);
        QVERIFY(!c.state.angleYShown);
    }

    // Inverse function on Y: the result is rounded by the choice " 2" to 17,46, and the label and
    // its separate degree, minute and second fields come from the unrounded 17,4576…°, where
    // 0,4576 · 60 gives 27' and the remainder 27".
    void inverseOnRegisterY()
    {
        Calculator c;
        press(c, u"round:_2 Y:0,3 Y asin"_s);
        QCOMPARE(c.state.y, localized(u"17,46"_s));
        QCOMPARE(c.state.angleY, u"17° 27' 27\""_s);
        QVERIFY(c.state.angleYShown && !c.state.angleXShown);
        QCOMPARE(c.state.angleDegrees, u"17"_s);
        QCOMPARE(c.state.angleMinutes, u"27"_s);
        QCOMPARE(c.state.angleSeconds, u"27"_s);

        // On X the angle stays unrounded while Y is rounded from what it holds.
        Calculator d;
        // asin on X keeps X unrounded, while the same key rounds Y's 1,234 to 1,23.
        press(d, u"round:_2 Y:1,234 X:0,3 asin"_s);
        QCOMPARE(d.state.x, localized(u"17,4576031237221"_s));
        QCOMPARE(d.state.y, localized(u"1,23"_s));

        Calculator e;
        // actg 0 on Y writes 90, and its label takes the form "90°0'00''".
        press(e, u"Y:0 Y actg"_s);
        QCOMPARE(e.state.y, u"90"_s);
        QCOMPARE(e.state.angleY, u"90°0'00''"_s);
    }

    // A stale label text is written first to show that a refused inverse leaves it. With exponent
    // entry open, asin of "-0" leaves the entry open and X as it was, and the label stays hidden
    // with the old text.
    void inverseStopsOrHidesExponentEntry()
    {
        Calculator c;
        c.state.angleX = u"old"_s;
        press(c, u"2 ^ X:-0 asin"_s);
        QVERIFY(c.state.exponentXShown);
        QCOMPARE(c.state.x, u"-0"_s);
        QCOMPARE(c.state.angleX, u"old"_s);
        QVERIFY(!c.state.angleXShown);

        // A valid asin hides the exponent field while the mode stays "6"; a digit typed next hides
        // the new label.
        press(c, u"X:0,3 asin"_s);
        QVERIFY(!c.state.exponentXShown);
        QCOMPARE(c.state.mode, u"6"_s);
        // The next digit hides the label again.
        press(c, u"5"_s);
        QVERIFY(!c.state.angleXShown);
    }

    void memories_data()
    {
        // Columns are the keys, X, Y, memory 1 as text, memory 2 as its list of entries, and the
        // messages.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("memory1");
        QTest::addColumn<QStringList>("memory2");
        QTest::addColumn<QStringList>("messages");
        const QStringList none;

        // P1 adds Y to memory 1 on each press: 0 + 2,5 + 2,5 = 5.
        QTest::newRow("P1 twice adds Y twice") << "Y:2,5 P1 P1" << "0" << "2,5" << "5" << none << none;
        // P1 takes Y even when Y is active and X holds another value.
        QTest::newRow("P1 takes Y with Y active too") << "Y:2,5 X:7 Y P1" << "7" << "2,5" << "2,5" << none << none;
        QTest::newRow("P1 on an emptied memory") << "M1: Y:2,5 P1" << "0" << "2,5" << "2,5" << none << none;
        // An emptied Y adds nothing, so memory 1 keeps 4; a memory that reads as no number is
        // refused with the check-number message.
        QTest::newRow("P1 with empty Y") << "M1:4 Y: P1" << "0" << "0" << "4" << none << none;
        QTest::newRow("P1 on a memory that is no number") << "M1:- Y:3 P1" << "0" << "3" << "-" << none
                                                           << QStringList { calc_text::kCheckNumber };
        // PX1 copies memory 1 into the active register as shown, "07,50" included.
        QTest::newRow("PX1 copies the text as shown") << "M1:07,50 PX1" << "07,50" << "0" << "07,50" << none << none;
        QTest::newRow("PX1 into Y") << "M1:3 Y PX1" << "0" << "3" << "3" << none << none;
        // CM resets memory 1 to 0, so PX1 then writes 0.
        QTest::newRow("PX1 after CM writes 0") << "M1:3 X:5 CM PX1" << "0" << "0" << "0" << none << none;
        // XP2 appends the active register's value in normalised form on each press: "0,50" twice
        // gives two entries of "0,5".
        QTest::newRow("XP2 stores normalised, twice") << "X:0,50 XP2 XP2" << "0,50" << "0" << "0" << QStringList { "0,5", "0,5" } << none;
        QTest::newRow("XP2 from Y") << "Y:8 Y XP2" << "0" << "8" << "0" << QStringList { "8" } << none;
        QTest::newRow("XP2 of no number") << "X:abc XP2" << "abc" << "0" << "0" << none << QStringList { calc_text::kCheckNumber };
        // PX2 with no entry selected asks which memory to use, and X is kept.
        QTest::newRow("PX2 without selection") << "X:5 PX2:" << "5" << "0" << "0" << none << QStringList { calc_text::kWhichMemory };
        QTest::newRow("PX2 recalls into X") << "PX2:12,5" << "12,5" << "0" << "0" << none << none;
        QTest::newRow("PX2 recalls into Y") << "Y PX2:12,5" << "0" << "12,5" << "0" << none << none;
        // A double click with no selection recalls nothing and shows no message.
        QTest::newRow("double click without selection recalls nothing") << "X:5 dbl:" << "5" << "0" << "0" << none << none;
        QTest::newRow("double click recalls into Y") << "Y dbl:7" << "0" << "7" << "0" << none << none;
        // A drop always writes X, even with Y active.
        QTest::newRow("drop writes X with Y active") << "Y drop:7" << "7" << "0" << "0" << none << none;
        QTest::newRow("CM clears both") << "Y:2 P1 XP2 CM" << "0" << "2" << "0" << none << none;
        QTest::newRow("paste 12,5") << "paste:12,5" << "12,5" << "0" << "0" << none << none;
        // Pasted text loses its surrounding blanks: " 3 " becomes 3.
        QTest::newRow("paste with blanks") << "paste:__3_" << "3" << "0" << "0" << none << none;
        // A paste that is no number still leaves X at 0, and shows the numbers-only message.
        QTest::newRow("paste of a word") << "X:5 paste:abc" << "0" << "0" << "0" << none << QStringList { calc_text::kOnlyNumbers };
        QTest::newRow("paste of nothing") << "X:5 paste:" << "0" << "0" << "0" << none << QStringList { calc_text::kOnlyNumbers };
    }
    // Each row starts from a fresh Calculator; memory 2 is compared as a localized list.
    void memories()
    {
        QFETCH(QString, keys);
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QString, memory1);
        QFETCH(QStringList, memory2);
        QFETCH(QStringList, messages);
        Calculator c;
        QCOMPARE(press(c, keys), messages);
        QCOMPARE(c.state.x, localized(x));
        QCOMPARE(c.state.y, localized(y));
        QCOMPARE(c.state.memory1, localized(memory1));
        QCOMPARE(c.state.memory2, localized(memory2));
    }

    // Typed characters: registers, exponent fields and messages.
    void keyboard_data()
    {
        // Columns are the keys, X, Y, the sign field, X's exponent field and the messages, for
        // characters typed on the keyboard.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("exponent");
        QTest::addColumn<QStringList>("messages");
        const QStringList none;
        const QStringList check { calc_text::kCheckNumber };
        const QStringList tooLarge { calc_text::kTooLarge };

        // Enter, like '=', completes the pending operation; a digit typed next starts anew.
        QTest::newRow("2 + 3 Enter") << "key:2 key:+ key:3 key:Enter" << "0" << "5" << "" << "1" << none;
        QTest::newRow("then 7 starts anew") << "key:2 key:+ key:3 key:Enter key:7" << "7" << "0" << "" << "1" << none;
        QTest::newRow("= like Enter") << "key:2 key:* key:3 key:=" << "0" << "6" << "" << "1" << none;
        // Both '.' and ',' type the separator.
        QTest::newRow("point and comma both separate") << "key:1 key:. key:5 key:, key:2" << "1,52" << "0" << "" << "1" << none;
        QTest::newRow("0 0 then 5") << "key:0 key:0 key:5" << "5" << "0" << "" << "1" << none;
        QTest::newRow("0 twice shows 000") << "key:0 key:0" << "000" << "0" << "" << "1" << none;
        // With exponent entry open, typed digits and Backspace edit the exponent of X, so 2, BS, 4
        // leaves "4".
        QTest::newRow("digits edit the exponent of X") << "3 ^ key:2 key:BS key:4" << "3" << "0" << "" << "4" << none;
        // Per the row, Esc during exponent entry leaves both registers at 0 and the exponent field
        // at "1".
        QTest::newRow("Esc closes exponent entry") << "5 + 3 ^ key:2 key:Esc" << "0" << "0" << "" << "1" << none;
        QTest::newRow("percent key") << "key:2 key:0 key:0 key:+ key:1 key:5 key:%" << "0" << "230" << "" << "1" << none;
        QTest::newRow("division key and zero") << "key:5 key:/ X:0 key:=" << "0" << "5" << "" << "1"
                                               << QStringList { calc_text::kDivisionByZero };
        // Typed Backspace on one character gives "0", and on an emptied X is refused with the
        // check-number message.
        QTest::newRow("backspace on one character") << "key:7 key:BS" << "0" << "0" << "" << "1" << none;
        QTest::newRow("backspace on empty target refused") << "X: key:BS" << "" << "0" << "" << "1" << check;
        // A lone sign in X: typed '-', '/' and '=' give the check-number message, while '*' and
        // '+' give the too-large one; in every case the registers and the pending addition stay.
        QTest::newRow("- on a lone sign") << "5 + X:- key:-" << "-" << "5" << "+" << "1" << check;
        QTest::newRow("/ on a lone sign") << "5 + X:- key:/" << "-" << "5" << "+" << "1" << check;
        QTest::newRow("* on a lone sign") << "5 + X:- key:*" << "-" << "5" << "+" << "1" << tooLarge;
        QTest::newRow("+ on a lone sign") << "5 + X:- key:+" << "-" << "5" << "+" << "1" << tooLarge;
        QTest::newRow("= on a lone sign") << "5 + X:- key:=" << "-" << "5" << "+" << "1" << check;
        QTest::newRow("separator with X no number") << "X:abc key:," << "abc" << "0" << "" << "1" << check;
        // Letters and other characters that are not keys change nothing and show no message.
        QTest::newRow("a letter does nothing") << "5 key:a key:_" << "5" << "0" << "" << "1" << none;
        QTest::newRow("typed separator on 1E-05, then 2") << "0,00001 key:, key:2" << "1,2E-05" << "0" << "" << "1" << none;
        // A typed separator after 16 digits writes X out, as the window key does, and the 7
        // vanishes.
        QTest::newRow("typed separator after 16 digits") << "1234567890123456 key:. key:7" << "1234567890123460," << "0" << "" << "1" << none;
        QTest::newRow("typed Backspace on 1,15E-05") << "0,0000115 key:BS" << "1,1E-05" << "0" << "" << "1" << none;
        QTest::newRow("typed 16th digit of a fraction vanishes") << "X:0,499999999999999 key:7" << "0,499999999999999" << "0" << "" << "1" << none;
    }
    // Each row starts from a fresh Calculator; the exponent field is compared as written.
    void keyboard()
    {
        QFETCH(QString, keys);
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QString, sign);
        QFETCH(QString, exponent);
        QFETCH(QStringList, messages);
        Calculator c;
        QCOMPARE(press(c, keys), messages);
        QCOMPARE(c.state.x, localized(x));
        QCOMPARE(c.state.y, localized(y));
        QCOMPARE(c.state.sign, sign);
        QCOMPARE(c.state.exponentX, exponent);
    }

    // Any typed character, even a blank, hides both angle labels. focusXY is set for Backspace (8)
    // and the separator, but not for a blank, a digit, '+', Esc (27), or '=' on a lone sign.
    void typedKeysHideAnglesAndKeepFocus()
    {
        Calculator c;
        c.state.angleXShown = c.state.angleYShown = true;
        QVERIFY(!c.typed(u' ').focusXY);
        QVERIFY(!c.state.angleXShown && !c.state.angleYShown);
        QVERIFY(!c.typed(u'5').focusXY);
        QVERIFY(!c.typed(u'+').focusXY);
        QVERIFY(c.typed(8).focusXY);
        QVERIFY(c.typed(u'.').focusXY);
        QVERIFY(!c.typed(27).focusXY);
        c.state.x = u"-"_s;
        QVERIFY(!c.typed(u'=').focusXY);
    }

    // Where each window key leaves the focus, and which messages beep.
    void keyOutcomes()
    {
        // A digit and a first operation both set focusXY.
        Calculator c;
        QVERIFY(c.digit(5).focusXY);
        QVERIFY(c.operation(Operation::Add).focusXY);
        // Only replacing the pending operation keeps the focus.
        QVERIFY(!c.operation(Operation::Subtract).focusXY);
        // A digit into a text that is no number still sets focusXY, while the factorial does not.
        c.state.x = u"abc"_s;
        QVERIFY(c.digit(1).focusXY);
        QVERIFY(!c.function(Function::Factorial).focusXY);

        // ctg 0 is refused without a beep and without focusXY, while ln 0 sets focusXY; 1/x of 0
        // and the square root of -1 beep.
        c.state.x = u"0"_s;
        const Outcome cot = c.function(Function::Cot);
        QVERIFY(!cot.focusXY);
        QVERIFY(!cot.message->beep);
        const Outcome ln = c.function(Function::Ln);
        QVERIFY(ln.focusXY);
        QVERIFY(c.function(Function::Reciprocal).message->beep);
        c.state.x = u"-1"_s;
        QVERIFY(c.function(Function::SquareRoot).message->beep);
        // asin -1 is valid (270) and gives no message.
        QVERIFY(!c.inverse(InverseFunction::ArcSin).message);

        // asin 0 gives no focusXY. actg 0 shows its second answer under the attention title and
        // sets focusXY, and PX2 with no selection uses the clarify title.
        c.state.x = u"0"_s;
        QVERIFY(!c.inverse(InverseFunction::ArcSin).focusXY);
        const Outcome zeroCot = c.inverse(InverseFunction::ArcCot);
        QCOMPARE(zeroCot.message->title, calc_text::kAttention);
        QVERIFY(zeroCot.focusXY);
        QCOMPARE(c.recallMemory2(QString()).message->title, calc_text::kClarify);
        // X 0, Y 5 and pending code "3" are written directly. Per the check, = then gives an
        // outcome that beeps but is not marked failed.
        c.state.x = u"0"_s;
        c.state.y = u"5"_s;
        c.state.pending = u"3"_s;
        const Outcome division = c.equals();
        QVERIFY(division.message->beep && !division.failed);
    }

    // The separator, pi and Backspace leave both angle labels shown. CX hides only X's label, and
    // the zero key hides both.
    void anglesHiddenByEntryAndOperations()
    {
        Calculator c;
        c.state.angleXShown = c.state.angleYShown = true;
        press(c, u", pi <"_s);
        QVERIFY(c.state.angleXShown && c.state.angleYShown);
        press(c, u"CX"_s);
        QVERIFY(!c.state.angleXShown && c.state.angleYShown);
        c.state.angleXShown = true;
        press(c, u"0"_s);
        QVERIFY(!c.state.angleXShown && !c.state.angleYShown);
    }
};

LARBEN_TEST_MAIN(CalculatorEngineTest)
#include "test_calculator_engine.moc"
