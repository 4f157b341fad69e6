/*
 * Exercises ExpressionEvaluator through its public calls. setExpression turns infix text into a
 * postfix string when the text is assigned, and postfix() and conversionError() expose that
 * conversion; evaluate() then computes an EvaluationResult holding a value and an EvaluationError.
 * Table rows fix the exact postfix and value for precedence, signs, functions, remainder rounding,
 * constants and number forms, and the refusals with their errors. Further slots check the nesting
 * and waiting-value limits, a never-assigned evaluator, reassignment, the separator given to the
 * constructor, and prepareExpression, which normalises typed text before the evaluator sees it.
 */
#include "linecalc/expression_evaluator.h"
#include "tests/support/test_core.h"

#include <cmath>

using namespace Qt::StringLiterals;

// Registering EvaluationError as a metatype lets refuses_data hold it in a QTest column and lets
// QFETCH read it back.
Q_DECLARE_METATYPE(EvaluationError)

namespace {

// n levels of "1+1*(" hold two waiting values each until the innermost "1".
QString nestedSums(int levels)
{
    // For 2 levels this gives "1+1*(1+1*(1": the innermost group is 1, the next is 1+1*1=2, the
    // outer one is 1+1*2=3, so the value is always levels+1.
    return u"1+1*("_s.repeated(levels) + u"1"_s;
}

} // namespace

class ExpressionEvaluatorTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the text, the exact postfix (each token followed by one blank, a sign folded
    // into its number or function, "neg" for a negated group) and the value; QCOMPARE compares
    // doubles fuzzily, so the rows built with std::sin and the like need not match bit for bit.
    void convertsAndEvaluates_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("postfix");
        QTest::addColumn<double>("value");
        // Precedence and grouping: one level for / * % ^, from the left.
        QTest::newRow("sum and product") << "2+3*4" << "2 3 4 * + " << 14.0;
        // Power shares the product level, so 2*3^2 is (2*3)^2 = 36, not 2*9 = 18.
        QTest::newRow("power shares the product level") << "2*3^2" << "2 3 * 2 ^ " << 36.0;
        // Left grouping makes this (2^3)^2 = 64, not 2^9 = 512.
        QTest::newRow("powers group from the left") << "2^3^2" << "2 3 ^ 2 ^ " << 64.0;
        QTest::newRow("parentheses first") << "2*(3^2)" << "2 3 2 ^ * " << 18.0;
        // Blanks leave no token, and the comma stays inside the number token as typed: 12,5*(3-1)
        // = 12,5*2 = 25.
        QTest::newRow("blanks and decimal comma") << "12,5*(3 -1)" << "12,5 3 1 - * " << 25.0;
        QTest::newRow("minus groups from the left") << "10-4-3" << "10 4 - 3 - " << 3.0;
        QTest::newRow("division groups from the left") << "8/4/2" << "8 4 / 2 / " << 1.0;
        // Signs.
        QTest::newRow("sign binds tighter than power") << "-2^2" << "-2 2 ^ " << 4.0;
        QTest::newRow("plus sign leaves no trace") << "+2" << "2 " << 2.0;
        QTest::newRow("sign after an operator") << "3- -2" << "3 -2 - " << 5.0;
        QTest::newRow("negative exponent") << "2^-1" << "2 -1 ^ " << 0.5;
        // A sign in front of a parenthesis has no literal to fold into, so it becomes a "neg"
        // token written after the group.
        QTest::newRow("negated group") << "-(2*3)" << "2 3 * neg " << -6.0;
        QTest::newRow("doubly negated group") << "-(-(2))" << "2 neg neg " << 2.0;
        QTest::newRow("negated group of a function") << "-(sin(1))" << "1 sin neg " << -std::sin(1.0);
        // A sign in front of a function name folds into the function token as "-cos" rather than
        // becoming "neg".
        QTest::newRow("negated function") << "-cos(0)" << "0 -cos " << -1.0;
        // Functions take one factor as their argument.
        QTest::newRow("function in capitals") << "SIN(PI/2)" << "pi 2 / sin " << 1.0;
        QTest::newRow("sine plus cosine") << "SIN(0)+COS(0)" << "0 sin 0 cos + " << 1.0;
        QTest::newRow("argument after a blank") << "sin 2" << "2 sin " << std::sin(2.0);
        QTest::newRow("signed argument") << "sin-2" << "-2 sin " << std::sin(-2.0);
        // Only the next factor is the argument: sin(0)+1 gives 1, where sin(1) would not.
        QTest::newRow("argument is one factor") << "sin 0+1" << "0 sin 1 + " << 1.0;
        QTest::newRow("tangent") << "tan(1)" << "1 tan " << std::tan(1.0);
        QTest::newRow("arc tangent") << "Atn(1)*4" << "1 atn 4 * " << 4 * std::atan(1.0);
        QTest::newRow("natural logarithm of e") << "log(e)" << "e log " << std::log(ExpressionEvaluator::kE);
        QTest::newRow("exponential") << "exp(2)" << "2 exp " << std::exp(2.0);
        // Remainder of whole numbers, halves to the even neighbour.
        QTest::newRow("remainder") << "7%3" << "7 3 % " << 1.0;
        // The remainder takes the sign of the left operand: -7 = 3*(-2) - 1.
        QTest::newRow("remainder keeps the left sign") << "-7%3" << "-7 3 % " << -1.0;
        // Operands are rounded half to even before the remainder: 7,5 becomes 8 and 8%2 = 0, while
        // 6,5 becomes 6 and 6%4 = 2.
        QTest::newRow("7,5 rounds up to 8") << "7,5%2" << "7,5 2 % " << 0.0;
        QTest::newRow("6,5 rounds down to 6") << "6,5%4" << "6,5 4 % " << 2.0;
        // The quotient of the smallest 32-bit whole number by -1 does not fit in 32 bits, yet the
        // remainder still comes out as 0 without an error.
        QTest::newRow("smallest whole by -1") << "-2147483648%-1" << "-2147483648 -1 % " << 0.0;
        // Constants and numbers.
        // The constants are the doubles nearest π and e.
        QTest::newRow("pi") << "pi" << "pi " << 3.141592653589793;
        QTest::newRow("negative pi") << "-PI" << "-pi " << -3.141592653589793;
        QTest::newRow("e is Euler's number") << "E" << "e " << 2.718281828459045;
        QTest::newRow("negative e") << "-e" << "-e " << -2.718281828459045;
        QTest::newRow("a quarter turn of pi") << "pi/2" << "pi 2 / " << 1.5707963267948966;
        // The exponent form stays a single token; compare "1e-3" among the refusals, where the
        // sign splits it.
        QTest::newRow("exponent form") << "1e3" << "1e3 " << 1000.0;
        // A separator at either end of the digits still reads: ",5" is 0,5 and "5," is 5.
        QTest::newRow("leading separator") << ",5*2" << ",5 2 * " << 1.0;
        QTest::newRow("trailing separator") << "5,+1" << "5, 1 + " << 6.0;
        // Sixteen digits lie below 2^53, so this number reads exactly.
        QTest::newRow("sixteen digits") << "1234567890123456" << "1234567890123456 " << 1234567890123456.0;
        QTest::newRow("long fraction") << "0,30000000000000004" << "0,30000000000000004 " << 0.30000000000000004;
        // Parentheses.
        QTest::newRow("missing closing parenthesis") << "(2+3" << "2 3 + " << 5.0;
        QTest::newRow("missing parentheses at the end") << "2*(1+(3" << "2 1 3 + * " << 8.0;
    }
    void convertsAndEvaluates()
    {
        QFETCH(QString, expression);
        QFETCH(QString, postfix);
        QFETCH(double, value);
        ExpressionEvaluator evaluator;
        evaluator.setExpression(expression);
        // setExpression keeps the text exactly as given; only postfix() shows the converted form.
        QCOMPARE(evaluator.expression(), expression);
        QCOMPARE(evaluator.postfix(), postfix);
        const EvaluationResult result = evaluator.evaluate();
        QCOMPARE(result.error, EvaluationError::None);
        QCOMPARE(result.value, value);
    }

    // Every failure gives an error and no value; a text that is not a
    // well-formed expression has no postfix at all.
    void refuses_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<EvaluationError>("error");
        QTest::addColumn<QString>("postfix");
        // Empty and blank-only texts fail at conversion, so like every Malformed row they have an
        // empty postfix; errors found while reading tokens keep the postfix.
        QTest::newRow("empty") << "" << EvaluationError::Malformed << "";
        QTest::newRow("blanks only") << "   " << EvaluationError::Malformed << "";
        QTest::newRow("missing right operand") << "2*" << EvaluationError::Malformed << "";
        QTest::newRow("missing right operand of minus") << "2-" << EvaluationError::Malformed << "";
        QTest::newRow("missing exponent") << "5^" << EvaluationError::Malformed << "";
        QTest::newRow("missing left operand") << "*5" << EvaluationError::Malformed << "";
        QTest::newRow("surplus operand") << "2 3" << EvaluationError::Malformed << "";
        QTest::newRow("surplus closing parenthesis") << "2+3)" << EvaluationError::Malformed << "";
        // Only one sign can fold into a number, so a second sign leaves an operator with no left
        // operand.
        QTest::newRow("two signs") << "--3" << EvaluationError::Malformed << "";
        QTest::newRow("empty parentheses") << "()" << EvaluationError::Malformed << "";
        QTest::newRow("function without argument") << "sin" << EvaluationError::Malformed << "";
        // With no blank or parenthesis after the name, "sin2" stays one token that conversion
        // accepts and evaluation cannot read as a number.
        QTest::newRow("function name glued to number") << "sin2" << EvaluationError::NotANumber << "sin2 ";
        QTest::newRow("number glued to pi") << "2pi" << EvaluationError::Malformed << "";
        QTest::newRow("number glued to e") << "2e" << EvaluationError::Malformed << "";
        QTest::newRow("number glued to a function") << "3sin(1)" << EvaluationError::Malformed << "";
        QTest::newRow("fraction glued to a function") << ",5cos(0)" << EvaluationError::Malformed << "";
        // The minus ends the token, giving "1e", "3" and a binary minus; "1e" then fails to read.
        QTest::newRow("exponent with sign splits") << "1e-3" << EvaluationError::NotANumber << "1e 3 - ";
        // A default-constructed evaluator reads the comma as its separator, so a point does not
        // read.
        QTest::newRow("decimal point in a comma locale") << "1.5" << EvaluationError::NotANumber << "1.5 ";
        QTest::newRow("number beyond double") << "1e400" << EvaluationError::NotANumber << "1e400 ";
        // A tab is not taken as a blank, so "5\t" stays one unreadable token.
        QTest::newRow("tab inside a token") << "5\t+1" << EvaluationError::NotANumber << "5\t 1 + ";
        QTest::newRow("letters") << "abc" << EvaluationError::NotANumber << "abc ";
        QTest::newRow("division by zero") << "1/0" << EvaluationError::DivisionByZero << "1 0 / ";
        QTest::newRow("zero by zero") << "0/0" << EvaluationError::DivisionByZero << "0 0 / ";
        QTest::newRow("remainder by zero") << "7%0" << EvaluationError::DivisionByZero << "7 0 % ";
        // The divisor is rounded before use, and 0,4 rounds to 0.
        QTest::newRow("remainder by 0,4 rounding to zero") << "7%0,4" << EvaluationError::DivisionByZero << "7 0,4 % ";
        // After rounding, both operands of % must fit in 32 bits: 3000000000 does not, and
        // 2147483647,5 rounds half to even up to 2147483648, one past the 32-bit maximum.
        QTest::newRow("remainder beyond 32 bits") << "3000000000%2" << EvaluationError::BadArgument << "3000000000 2 % ";
        QTest::newRow("half rounding beyond 32 bits") << "2147483647,5%2" << EvaluationError::BadArgument << "2147483647,5 2 % ";
        QTest::newRow("zero to a negative power") << "0^-1" << EvaluationError::DivisionByZero << "0 -1 ^ ";
        // A negative base with a fractional exponent is refused as BadArgument rather than given
        // as a real cube root.
        QTest::newRow("root of a negative") << "(-8)^(1/3)" << EvaluationError::BadArgument << "-8 1 3 / ^ ";
        QTest::newRow("power overflow") << "10^400" << EvaluationError::Overflow << "10 400 ^ ";
        QTest::newRow("product overflow") << "1e308*10" << EvaluationError::Overflow << "1e308 10 * ";
        QTest::newRow("exp overflow") << "exp(1000)" << EvaluationError::Overflow << "1000 exp ";
        QTest::newRow("log of zero") << "log(0)" << EvaluationError::BadArgument << "0 log ";
        QTest::newRow("log of negative") << "log(-1)" << EvaluationError::BadArgument << "-1 log ";
    }
    void refuses()
    {
        QFETCH(QString, expression);
        QFETCH(EvaluationError, error);
        QFETCH(QString, postfix);
        ExpressionEvaluator evaluator;
        evaluator.setExpression(expression);
        QCOMPARE(evaluator.postfix(), postfix);
        const EvaluationResult result = evaluator.evaluate();
        QCOMPARE(result.error, error);
        QVERIFY(!result.ok());
        // Every failure leaves the value at exactly 0, so a caller that ignores ok() still gets no
        // stale number.
        QCOMPARE(result.value, 0.0);
    }

    void limitsNesting()
    {
        ExpressionEvaluator deepest;
        // Exactly kMaxNesting groups around the 7 are still accepted.
        deepest.setExpression(QString(ExpressionEvaluator::kMaxNesting, u'(') + u'7' + QString(ExpressionEvaluator::kMaxNesting, u')'));
        QCOMPARE(deepest.evaluate().value, 7.0);

        ExpressionEvaluator tooDeep;
        // The closing parentheses are left out so that the end of the text supplies them; the
        // extra level is already refused by the conversion, and evaluate() then reports the same
        // error.
        tooDeep.setExpression(QString(ExpressionEvaluator::kMaxNesting + 1, u'(') + u'7');
        QCOMPARE(tooDeep.conversionError(), EvaluationError::TooComplex);
        QCOMPARE(tooDeep.evaluate().error, EvaluationError::TooComplex);

        ExpressionEvaluator functions;
        // Chained function names count toward the same nesting limit as parentheses.
        functions.setExpression(u"sin "_s.repeated(ExpressionEvaluator::kMaxNesting + 1) + u'1');
        QCOMPARE(functions.evaluate().error, EvaluationError::TooComplex);

        // Far beyond any call stack: refused without recursing that deep.
        ExpressionEvaluator huge;
        huge.setExpression(QString(1000000, u'('));
        QCOMPARE(huge.evaluate().error, EvaluationError::TooComplex);
    }

    void limitsWaitingValues()
    {
        // 100 levels keep 200 values waiting plus the innermost: all 201 slots.
        ExpressionEvaluator full;
        full.setExpression(nestedSums(100));
        QCOMPARE(full.conversionError(), EvaluationError::None);
        QCOMPARE(full.evaluate().value, 101.0);

        ExpressionEvaluator beyond;
        // 101 levels keep 202 values waiting plus the innermost one, 203 in all, two more than the
        // 201 slots; conversion raises no error, so the limit is met only while evaluating.
        beyond.setExpression(nestedSums(101));
        QCOMPARE(beyond.conversionError(), EvaluationError::None);
        const EvaluationResult result = beyond.evaluate();
        QCOMPARE(result.error, EvaluationError::TooComplex);
        QCOMPARE(result.value, 0.0);

        // The classic case: 202 nested "1+(" groups.
        ExpressionEvaluator groups;
        // Each "1+(" leaves one value waiting, so 202 of them plus the innermost 1 need 203 slots.
        groups.setExpression(u"1+("_s.repeated(202) + u'1');
        QCOMPARE(groups.evaluate().error, EvaluationError::TooComplex);
    }

    void neverAssignedGivesZero()
    {
        ExpressionEvaluator evaluator;
        // Unlike an assigned empty text, which is Malformed, an evaluator that never had
        // setExpression called evaluates cleanly to 0.
        QCOMPARE(evaluator.postfix(), QString());
        const EvaluationResult result = evaluator.evaluate();
        QVERIFY(result.ok());
        QCOMPARE(result.value, 0.0);
    }

    void reassigningReplacesAndEvaluatingRepeats()
    {
        ExpressionEvaluator evaluator;
        evaluator.setExpression(u"2 3"_s);
        // A failed conversion does not stick: the next setExpression replaces the postfix, and
        // evaluating twice gives the same value, so evaluate() uses up no state.
        QCOMPARE(evaluator.evaluate().error, EvaluationError::Malformed);
        evaluator.setExpression(u"4*5"_s);
        QCOMPARE(evaluator.postfix(), u"4 5 * "_s);
        QCOMPARE(evaluator.evaluate().value, 20.0);
        QCOMPARE(evaluator.evaluate().value, 20.0);
    }

    void readsTheGivenSeparator()
    {
        ExpressionEvaluator point(u'.');
        point.setExpression(u"1.5*2"_s);
        QCOMPARE(point.evaluate().value, 3.0);
        point.setExpression(u"1,5*2"_s);
        // With a point as separator the comma no longer reads, so the separator is a single
        // character, not a set.
        QCOMPARE(point.evaluate().error, EvaluationError::NotANumber);
    }

    void preparesTypedText_data()
    {
        // Rows pair typed text and a separator with the expected prepared text: upper case, every
        // point or comma turned into the given separator, and Cyrillic "пи" in any case turned
        // into the Latin name.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("prepared");
        QTest::newRow("upper case") << "sin(1)+e" << "," << "SIN(1)+E";
        QTest::newRow("point becomes comma") << "3.5*2" << "," << "3,5*2";
        QTest::newRow("comma stays") << "3,5*2" << "," << "3,5*2";
        QTest::newRow("comma becomes point") << "3,5*2" << "." << "3.5*2";
        QTest::newRow("every point") << "1.5+.25" << "," << "1,5+,25";
        QTest::newRow("latin pi stays a name") << "sin(pi/2)" << "," << "SIN(PI/2)";
        QTest::newRow("cyrillic pi becomes the latin name") << "2*пИ" << "," << "2*PI";
        // Preparation only rewrites the name; "2PI" is still refused later by the evaluator as a
        // number glued to pi.
        QTest::newRow("pi glued to a number is not pasted as digits") << "2pi" << "," << "2PI";
    }
    void preparesTypedText()
    {
        QFETCH(QString, typed);
        QFETCH(QString, separator);
        QFETCH(QString, prepared);
        QCOMPARE(prepareExpression(typed, separator.at(0)), prepared);
    }

    void preparedPiEvaluates()
    {
        ExpressionEvaluator evaluator;
        // The prepared text "SIN(PI/2)" feeds straight into the evaluator, which takes the
        // upper-case names.
        evaluator.setExpression(prepareExpression(u"sin(пи/2)"_s, u','));
        QCOMPARE(evaluator.evaluate().value, 1.0);
    }
};

LARBEN_TEST_MAIN(ExpressionEvaluatorTest)
#include "test_expression_evaluator.moc"
