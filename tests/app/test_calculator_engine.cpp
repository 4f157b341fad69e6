/*
 * Drives the Calculator engine without a window, through press. press turns a short key language
 * into calls on the engine and collects the texts of any messages their Outcome values carry. The
 * data-driven tests compare X, Y, the sign field, the pending code and the exponent fields in
 * c.state with expected texts. Those texts are written with a comma and passed through localized,
 * so one table holds under any decimal separator. keySequences covers operations, percentages,
 * rounding, exponents and texts that are no number. entry covers typing into X and the exponent
 * fields. The remaining tests cover exponent mode closing, the separator's locale and the hiding
 * of the angle marks.
 */
#include "app/calculator.h"
#include "common/number_text.h"
#include "tests/support/test_support.h"

#include <QLocale>

namespace {

// Expected texts are written with "," and adapted to the locale under test.
QString localized(QString text)
{
    // Replaces every comma, so expected texts may use only the comma as their separator. Under the
    // C locale, as in separatorFollowsThePointLocale, "1,5" becomes "1.5".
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
    QStringList messages;
    auto note = [&messages](const Outcome& out) {
        if (out.message)
            messages << out.message->text;
    };
    // Empty pieces are dropped, so extra blanks between words do no harm. A blank inside an
    // argument must be written as "_", which round:, pick: and paste: turn back into a blank.
    const QStringList words = sequence.split(u' ', Qt::SkipEmptyParts);
    for (const QString& word : words) {
        // The text after the first colon, or empty for a word without one. section runs to the
        // last field, so "paste:a:b" passes "a:b".
        const QString arg = word.section(u':', 1);
        // X:, Y:, M1: and round: write the state field directly without calling the engine, so
        // they raise no message and change no pending code. drop: hands its text to dropOnX and
        // also ignores any result.
        if (word.startsWith(QStringLiteral("X:")))
            c.state.x = localized(arg);
        else if (word.startsWith(QStringLiteral("Y:")))
            c.state.y = localized(arg);
        else if (word.startsWith(QStringLiteral("M1:")))
            c.state.memory1 = localized(arg);
        else if (word.startsWith(QStringLiteral("round:")))
            c.state.rounding = QString(arg).replace(u'_', u' ');
        else if (word.startsWith(QStringLiteral("pick:"))) {
            // pick: sets the same choice as round: but then calls roundingChosen, which applies it
            // at once: "Y:-2,5 pick:_0" leaves Y at -3.
            c.state.rounding = QString(arg).replace(u'_', u' ');
            c.roundingChosen();
        } else if (word.startsWith(QStringLiteral("PX2:")))
            note(c.recallMemory2(localized(arg)));
        else if (word.startsWith(QStringLiteral("dbl:")))
            note(c.recallListEntry(localized(arg)));
        else if (word.startsWith(QStringLiteral("drop:")))
            c.dropOnX(localized(arg));
        else if (word.startsWith(QStringLiteral("paste:")))
            note(c.paste(localized(arg).replace(u'_', u' ')));
        else if (word.startsWith(QStringLiteral("key:"))) {
            // A single-character key is the argument's first character, or a blank when the
            // argument is empty. The spelt names Esc, BS and Enter become the codes 27, 8 and 13,
            // so "key:Enter" sends 13 rather than "E".
            char16_t code = arg.isEmpty() ? u' ' : arg.at(0).unicode();
            if (arg == QStringLiteral("Esc"))
                code = 27;
            else if (arg == QStringLiteral("BS"))
                code = 8;
            else if (arg == QStringLiteral("Enter"))
                code = 13;
            note(c.typed(code));
        } else if (word == QStringLiteral("00"))
            note(c.zeros(2));
        else if (word == QStringLiteral("000"))
            note(c.zeros(3));
        else if (word == QStringLiteral("+"))
            note(c.operation(Operation::Add));
        else if (word == QStringLiteral("-"))
            note(c.operation(Operation::Subtract));
        else if (word == QStringLiteral("x"))
            note(c.operation(Operation::Multiply));
        else if (word == QStringLiteral("/"))
            note(c.operation(Operation::Divide));
        else if (word == QStringLiteral("%"))
            note(c.percent());
        else if (word == QStringLiteral("="))
            note(c.equals());
        else if (word == QStringLiteral("pi"))
            note(c.pi());
        else if (word == QStringLiteral("inch"))
            note(c.inch());
        else if (word == QStringLiteral("<"))
            note(c.backspace());
        else if (word == QStringLiteral("+-x"))
            note(c.negateX());
        else if (word == QStringLiteral("+-y"))
            note(c.negateY());
        else if (word == QStringLiteral("+-e"))
            note(c.negateExponentX());
        else if (word == QStringLiteral("+-e1"))
            note(c.negateExponentY());
        else if (word == QStringLiteral("CX"))
            note(c.clearX());
        else if (word == QStringLiteral("C"))
            note(c.clearAll());
        else if (word == QStringLiteral("^"))
            note(c.power());
        else if (word == QStringLiteral("Y"))
            c.state.yActive = true;
        else if (word == QStringLiteral("X"))
            c.state.yActive = false;
        else if (word == QStringLiteral("rad"))
            c.state.radians = true;
        else if (word == QStringLiteral("P1"))
            note(c.addToMemory1());
        else if (word == QStringLiteral("PX1"))
            note(c.recallMemory1());
        else if (word == QStringLiteral("XP2"))
            note(c.storeToMemory2());
        else if (word == QStringLiteral("CM"))
            note(c.clearMemories());
        else if (word == QStringLiteral("ggmmss"))
            note(c.angleConversion());
        else {
            // Reached only by words that no earlier branch took. A known function or inverse name
            // is applied, and continue moves on to the next word.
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
            if (functions.contains(word)) {
                note(c.function(functions.value(word)));
                continue;
            }
            if (inverses.contains(word)) {
                note(c.inverse(inverses.value(word)));
                continue;
            }
            // Any other word is read as digit keys, one character at a time: "1,05" makes
            // digit(1), separator(), zeros(1), digit(5). An unknown character stops the test
            // program through qFatal, so a misspelt word cannot pass as an empty sequence.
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
    return messages;
}

QStringList localized(QStringList texts)
{
    for (QString& t : texts)
        t = localized(t);
    return texts;
}

} // namespace

class CalculatorEngineTest : public QObject {
    Q_OBJECT
private slots:
    // Register texts after a key sequence: X, Y, sign field, pending code and
    // the messages shown.
    void keySequences_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("pending");
        QTest::addColumn<QStringList>("messages");
        // Pending codes as these rows show them: 0 at the start, 1 after +, 2 after -, 4 after x,
        // 5 after = and 7 after %.
        const QStringList none;
        // The message texts for a result the engine cannot form and for division by zero; rows
        // list them in the messages column.
        const QString tooLarge = calc_text::kTooLarge;
        const QString division = calc_text::kDivisionByZero;

        // Strictly left to right, pending code and sign after each key.
        QTest::newRow("2 + : Y takes X") << "2 +" << "0" << "2" << "+" << "1" << none;
        // After 2 + 3, the x key completes the addition into Y (5) and leaves multiplication
        // pending: code 4, with a Cyrillic х as the sign. When x straight after + replaces it, the
        // sign shows a Latin x instead.
        QTest::newRow("2 + 3 x : addition done, Cyrillic sign") << "2 + 3 x" << "0" << "5" << "х" << "4" << none;
        QTest::newRow("2 + 3 x 4 = gives 20") << "2 + 3 x 4 =" << "0" << "20" << "" << "5" << none;
        QTest::newRow("subtraction then division") << "9 - 3 / 4 =" << "0" << "1,5" << "" << "5" << none;
        QTest::newRow("5 + x replaces with Latin x") << "5 + x" << "0" << "5" << "x" << "4" << none;
        // A zero typed as keys is not applied: the next operation only replaces the pending one,
        // so 5 x 0 + 3 = gives 8. 5 / 0 + raises no message, whereas a zero written straight into
        // X and met by = is refused as division by zero.
        QTest::newRow("5 x 0 + 3 = never multiplies the zero") << "5 x 0 + 3 =" << "0" << "8" << "" << "5" << none;
        // The minus replaces the pending plus and leaves X's text "000" (the 00 key on the
        // starting "0") untouched.
        QTest::newRow("replacing keeps X text") << "5 + 00 -" << "000" << "5" << "-" << "2" << none;
        QTest::newRow("5 / 0 + shows nothing") << "5 / 0 +" << "00" << "5" << "+" << "1" << none;
        QTest::newRow("5 / 0 = refuses, Y keeps 5") << "5 / X:0 =" << "0" << "5" << "" << "5" << QStringList { division };
        // With nothing pending, = copies X into Y as a number text, so "07,50" becomes 7,5.
        QTest::newRow("= with nothing pending copies X") << "X:07,50 =" << "0" << "7,5" << "" << "5" << none;
        QTest::newRow("= twice changes nothing") << "7 + 3 = =" << "0" << "10" << "" << "5" << none;
        // After = (code 5), a new X of 4 is dropped when + follows, and Y's 10 goes on with
        // addition pending.
        QTest::newRow("code 5: operation discards X") << "7 + 3 = X:4 +" << "0" << "10" << "+" << "1" << none;
        QTest::newRow("chained results go on from Y") << "7 + 3 = x 2 =" << "0" << "20" << "" << "5" << none;

        // Percentages.
        QTest::newRow("3500 x 13 % gives 455") << "3500 x 13 %" << "0" << "455" << "" << "5" << none;
        // + and - take the percentage of Y: 200 ± 200·15/100 gives 230 or 170. / gives what
        // percent X is of... rather, 30 / 200 % is 30·100/200 = 15.
        QTest::newRow("200 + 15 % gives 230") << "200 + 15 %" << "0" << "230" << "" << "5" << none;
        QTest::newRow("200 - 15 % gives 170") << "200 - 15 %" << "0" << "170" << "" << "5" << none;
        QTest::newRow("30 / 200 % gives 15") << "30 / 200 %" << "0" << "15" << "" << "5" << none;
        QTest::newRow("30 / 0 % refuses") << "30 / X:0 %" << "0" << "30" << "" << "5" << QStringList { division };
        // With % as the first operation, 200 % 15 takes 15 % of 200, which is 30. A following +
        // applies it and leaves addition pending.
        QTest::newRow("200 % 15 = gives 30") << "200 % 15 =" << "0" << "30" << "" << "5" << none;
        QTest::newRow("200 % 15 + gives 30, addition pending") << "200 % 15 +" << "0" << "30" << "+" << "1" << none;
        // After =, % with a new X keeps both registers and only sets code 7 and the % sign. A
        // second % on a pending % is refused with kPercentTwice and leaves things unchanged.
        QTest::newRow("% after = keeps X and Y") << "7 + 3 = X:4 %" << "4" << "10" << "%" << "7" << none;
        QTest::newRow("% twice complains") << "200 % 5 %" << "5" << "200" << "%" << "7" << QStringList { calc_text::kPercentTwice };
        // round:-1 is in force, yet 1,55 reaches Y unrounded when % starts with nothing pending.
        QTest::newRow("% with nothing pending is not rounded") << "round:-1 X:1,55 %" << "0" << "1,55" << "%" << "7" << none;

        // Rounding of Y through the choice.
        QTest::newRow("round 2: 2,125 gives 2,13") << "round:_2 X:2,125 =" << "0" << "2,13" << "" << "5" << none;
        // Halves round away from zero: 2,125 and -2,125 to two places give 2,13 and -2,13. The
        // choice "-3" rounds to thousands: 1499 gives 1000 and ±1500 gives ±2000.
        QTest::newRow("round 2: -2,125 gives -2,13") << "round:_2 X:-2,125 =" << "0" << "-2,13" << "" << "5" << none;
        QTest::newRow("round -3: 1499 gives 1000") << "round:-3 1499 =" << "0" << "1000" << "" << "5" << none;
        QTest::newRow("round -3: 1500 gives 2000") << "round:-3 1500 =" << "0" << "2000" << "" << "5" << none;
        QTest::newRow("round -3: -1500 gives -2000") << "round:-3 1500 +-x =" << "0" << "-2000" << "" << "5" << none;
        QTest::newRow("round 0: zero stays 0") << "round:_0 =" << "0" << "0" << "" << "5" << none;
        // The choice " П" leaves 2,125 as it is. A choice that is no number, "a", makes the next
        // operation fail with kTooLarge, leaving the sign empty and the code at 0.
        QTest::newRow("floating: nothing rounded") << "round:_П X:2,125 =" << "0" << "2,125" << "" << "5" << none;
        QTest::newRow("picking 0 rounds -2,5 to -3 at once") << "Y:-2,5 pick:_0" << "0" << "-3" << "" << "0" << none;
        QTest::newRow("rounding choice no number fails the key") << "round:a 5 +" << "5" << "5" << "" << "0" << QStringList { tooLarge };
        // With code 5 pending after the first =, a second = rounds again under the new choice: Y's
        // 2,5 to 0 places gives 3.
        QTest::newRow("= rounds again") << "7 = round:_0 X:0 Y:2,5 =" << "0" << "3" << "" << "5" << none;

        // Exponent entry.
        QTest::newRow("2 ^ 3 + gives 8, addition pending") << "2 ^ 3 +" << "0" << "8" << "+" << "1" << none;
        // ^ opens X's exponent at 0, so 5 ^ + gives 5 to the power 0, which is 1. Negating an
        // exponent of 3 turns 2 to the power 3 into 0,125.
        QTest::newRow("^ opens with 0: 5 ^ + gives 1") << "5 ^ +" << "0" << "1" << "+" << "1" << none;
        QTest::newRow("negated exponent gives 0,125") << "2 ^ 3 +-e +" << "0" << "0,125" << "+" << "1" << none;
        // -8 to the power 0,5 has no real result, so the key fails with kTooLarge. X keeps -8, and
        // the + is not taken: Y stays 0, the sign empty and the code 0.
        QTest::newRow("-8 ^ 0,5 + fails, X stays") << "8 +-x ^ 0,5 +" << "-8" << "0" << "" << "0" << QStringList { tooLarge };
        // 200 % 2 ^ 2 = gives 2 % of 200, that is 4, with the exponent field ignored. In 200 + 3 ^
        // 2 %, the power is applied first, so 9 % of 200 is added, giving 218.
        QTest::newRow("200 % 2 ^ 2 = ignores the exponent") << "200 % 2 ^ 2 =" << "0" << "4" << "" << "5" << none;
        QTest::newRow("power of Y opened on Y") << "7 = Y ^ 2 =" << "0" << "49" << "" << "5" << none;
        QTest::newRow("% applies exponents first") << "200 + 3 ^ 2 %" << "0" << "218" << "" << "5" << none;

        // Texts that are no number.
        QTest::newRow("X no number: operation fails, nothing changes") << "5 + X:abc x" << "abc" << "5" << "+" << "1" << QStringList { tooLarge };
        QTest::newRow("Y emptied: = fails") << "5 + 3 Y: =" << "3" << "" << "+" << "1" << QStringList { tooLarge };
        // 1E+300 squared is beyond a double's range, so = fails and leaves the multiplication
        // pending with its Cyrillic sign.
        QTest::newRow("overflow fails") << "X:1E+300 x X:1E+300 =" << "1E+300" << "1E+300" << "х" << "4" << QStringList { tooLarge };
        QTest::newRow("C restores the start") << "5 + 3 ^ 2 C" << "0" << "0" << "" << "0" << none;
        QTest::newRow("CX clears X only") << "5 + 3 CX" << "0" << "5" << "+" << "1" << none;
    }
    // Each row starts from a new Calculator. Only X and Y are localized, because the sign and
    // pending code hold no separator.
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

    void exponentEntryClosesWhenApplied()
    {
        Calculator c;
        press(c, QStringLiteral("2 ^ 3"));
        // Mode "6" goes with exponentXShown during exponent entry for X. Applying it with +
        // returns to mode "0", hides the field and resets the exponent to 1.
        QCOMPARE(c.state.mode, QStringLiteral("6"));
        QVERIFY(c.state.exponentXShown);
        QCOMPARE(c.state.exponentX, QStringLiteral("3"));
        press(c, QStringLiteral("+"));
        QCOMPARE(c.state.mode, QStringLiteral("0"));
        QVERIFY(!c.state.exponentXShown);
        QCOMPARE(c.state.exponentX, QStringLiteral("1"));

        // A failed power leaves the entry open.
        press(c, QStringLiteral("C 8 +-x ^ 0,5 +"));
        QCOMPARE(c.state.mode, QStringLiteral("6"));
        QVERIFY(c.state.exponentXShown);
        QCOMPARE(c.state.exponentX, localized(QStringLiteral("0,5")));
    }

    // Texts of the entry target (X, or the exponent field in exponent entry).
    void entry_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("exponentY");
        QTest::addColumn<QStringList>("messages");
        const QStringList none;
        // kCheckNumber is the message for a key that the entry target cannot take.
        const QStringList check { calc_text::kCheckNumber };

        QTest::newRow("0 then 0 shows 00") << "0" << "00" << "0" << "1" << none;
        QTest::newRow("00 then 5 drops leading zeros") << "0 5" << "5" << "0" << "1" << none;
        QTest::newRow("triple zero key") << "1 000" << "1000" << "0" << "1" << none;
        QTest::newRow("1,50 stands as typed") << "1,50" << "1,50" << "0" << "1" << none;
        QTest::newRow("1,05 and a second separator") << "1,05 ," << "1,05" << "0" << "1" << none;
        QTest::newRow("separator on 0 gives 0,") << "," << "0," << "0" << "1" << none;
        QTest::newRow("separator on 0,0 gives 0,") << "0,0 ," << "0," << "0" << "1" << none;
        // Digits stand as typed up to 15. The 16th turns the text into exponent form rounded to 15
        // significant digits, 1,23456789012346E+15, and a further 7 is appended to the exponent,
        // giving E+157.
        QTest::newRow("16th digit turns into exponent form") << "1234567890123456" << "1,23456789012346E+15" << "0" << "1" << none;
        QTest::newRow("further digits lengthen the exponent") << "1234567890123456 7" << "1,23456789012346E+157" << "0" << "1" << none;
        // Another 7 would make E+1577, past a double's range, so the key is refused with
        // kCheckNumber and the text kept.
        QTest::newRow("exponent past a double refused") << "1234567890123456 7 7" << "1,23456789012346E+157" << "0" << "1" << check;
        // 0,00001 turns into 1E-05. A following 2 gives 1E-52, the exponent's padding zero being
        // dropped.
        QTest::newRow("0,00001 gives 1E-05") << "0,00001" << "1E-05" << "0" << "1" << none;
        QTest::newRow("a digit after 1E-05 joins the exponent") << "0,00001 2" << "1E-52" << "0" << "1" << none;
        // Backspace on -5 leaves the bare sign, which the 3 completes as -3. On a single character
        // or an emptied X it gives 0, and on exponent text it removes the last character.
        QTest::newRow("backspace on -5 then 3") << "X:-5 < 3" << "-3" << "0" << "1" << none;
        QTest::newRow("backspace on one character") << "7 <" << "0" << "0" << "1" << none;
        QTest::newRow("backspace on exponent text") << "X:1,5E+15 <" << "1,5E+1" << "0" << "1" << none;
        QTest::newRow("backspace on an emptied register") << "X: <" << "0" << "0" << "1" << none;
        // After =, the zero key keeps Y at 12 and extends X's "0" to "00". A nonzero digit, the
        // separator or pi instead start anew and reset Y to 0.
        QTest::newRow("zero after = leaves Y") << "12 = 0" << "00" << "12" << "1" << none;
        QTest::newRow("digit after = starts anew") << "12 = 0 5" << "5" << "0" << "1" << none;
        QTest::newRow("separator after = starts anew") << "12 = ," << "0," << "0" << "1" << none;
        QTest::newRow("pi after = starts anew") << "12 = pi" << "3,14159265358979" << "0" << "1" << none;
        QTest::newRow("inch") << "inch" << "25,4" << "0" << "1" << none;
        QTest::newRow("digits during a pending op leave Y") << "5 + 3" << "3" << "5" << "1" << none;
        // An X already holding 15 significant digits, as a function result may, takes no further
        // digit and shows no message.
        QTest::newRow("sixteenth digit of a function result vanishes") << "X:0,499999999999999 3" << "0,499999999999999" << "0" << "1" << none;
        QTest::newRow("text sent by another window is kept") << "X:12,5 3" << "12,53" << "0" << "1" << none;
        // A digit is refused with kCheckNumber when X, or Y, is no number. The separator on such a
        // Y goes on without a message, giving 0,.
        QTest::newRow("digit into a text that is no number") << "X:abc 3" << "abc" << "0" << "1" << check;
        QTest::newRow("Y no number: digit refused") << "Y:- 3" << "0" << "-" << "1" << check;
        QTest::newRow("Y no number: separator goes on quietly") << "Y:- ," << "0," << "-" << "1" << none;
        // With exponent entry open for X, switching to Y sends digits to Y's exponent field, which
        // starts at 1, so 2 makes it 12.
        QTest::newRow("exponent for X, digits then for Y") << "3 ^ Y 2" << "3" << "0" << "12" << none;
        QTest::newRow("pi in exponent entry replaces X") << "3 ^ 2 pi" << "3,14159265358979" << "0" << "1" << none;
        QTest::newRow("Y base survives entry of its exponent") << "7 = Y ^ 2" << "0" << "7" << "2" << none;
        // The sign key on "5," gives -5, dropping the bare separator. On Y's 0 it leaves 0, and on
        // text that is no number it changes nothing and shows no message.
        QTest::newRow("sign keys: 5, becomes -5") << "5, +-x" << "-5" << "0" << "1" << none;
        QTest::newRow("sign of Y, zero stays 0") << "+-y" << "0" << "0" << "1" << none;
        QTest::newRow("sign of a text that is no number") << "X:abc +-x" << "abc" << "0" << "1" << none;
    }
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

    void separatorFollowsThePointLocale()
    {
        const QLocale saved;
        // QLocale::setDefault changes the whole process, so the earlier default is saved above and
        // restored at the end. Under the C locale the separator key types a point: 1.5 + 1.2 =
        // 2.7.
        QLocale::setDefault(QLocale::c());
        Calculator c;
        press(c, QStringLiteral("1,5 + 1 ,"));
        QCOMPARE(c.state.x, QStringLiteral("1."));
        press(c, QStringLiteral("2 ="));
        QCOMPARE(c.state.y, QStringLiteral("2.7"));
        QLocale::setDefault(saved);
    }

    void anglesHiddenByEntryAndOperations()
    {
        Calculator c;
        c.state.angleXShown = c.state.angleYShown = true;
        // Separator, pi and backspace leave both angle marks shown. CX hides only X's mark, and a
        // digit key hides both.
        press(c, QStringLiteral(", pi <"));
        QVERIFY(c.state.angleXShown && c.state.angleYShown);
        press(c, QStringLiteral("CX"));
        QVERIFY(!c.state.angleXShown && c.state.angleYShown);
        c.state.angleXShown = true;
        press(c, QStringLiteral("0"));
        QVERIFY(!c.state.angleXShown && !c.state.angleYShown);
    }
};

LARBEN_TEST_MAIN(CalculatorEngineTest)
#include "test_calculator_engine.moc"
