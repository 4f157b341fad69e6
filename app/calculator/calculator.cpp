#include "app/calculator/calculator.h"

#include "common/geometry_helpers.h"
#include "common/number_text.h"
#include "common/rounding.h"

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {

// Raised by a step whose text is no number or whose value is not finite;
// each key catches it where its failure handling begins.
struct Failure { };

double number(const QString& text)
{
    const std::optional<double> v = parseNumber(text);
    if (!v)
        throw Failure {};
    return *v;
}

QString text(double value)
{
    if (!isUsableNumber(value))
        throw Failure {};
    return formatNumber(value);
}

// What is pending, by its code: nothing yet (X goes to Y), one of the four
// operations (Operation's own codes), a finished result in Y, or a
// percentage of Y waiting for X.
constexpr int kNothingPending = 0;
constexpr int kResultShown = 5;
constexpr int kPercentagePending = 7;
constexpr int kAdd = int(Operation::Add);
constexpr int kSubtract = int(Operation::Subtract);
constexpr int kDivide = int(Operation::Divide);
constexpr int kMultiply = int(Operation::Multiply);

// The entry modes: digits go to a register, or to the exponent being typed.
constexpr int kNumberEntryMode = 0;
constexpr int kExponentEntryMode = 6;

QString codeText(int code)
{
    return QString::number(code);
}

int code(const QString& text)
{
    const double v = number(text);
    if (v != std::trunc(v) || std::fabs(v) > 1000)
        throw Failure {};
    return int(v);
}

bool isExponentEntry(const QString& mode)
{
    const std::optional<double> v = parseNumber(mode);
    return v && *v == kExponentEntryMode;
}

Outcome failure(const QString& message, bool focusXY, const QString& title = calc_text::kSorry)
{
    Outcome out;
    out.message = CalculatorMessage { message, title, false };
    out.focusXY = focusXY;
    out.failed = true;
    return out;
}

Outcome focusOnly()
{
    Outcome out;
    out.focusXY = true;
    return out;
}

CalculatorMessage divisionByZero()
{
    return { calc_text::kDivisionByZero, calc_text::kSorry, true };
}

struct OperationKey {
    Operation op;
    QString sign; // after a computation
    QString replacingSign; // when the key only replaces the pending operation
};

OperationKey keyOf(Operation op)
{
    switch (op) {
    case Operation::Divide: return { op, u":"_s, u":"_s };
    case Operation::Subtract: return { op, u"-"_s, u"-"_s };
    // Cyrillic х after a computation, Latin x when only replacing.
    case Operation::Multiply: return { op, u"\u0445"_s, u"x"_s };
    case Operation::Add: return { op, u"+"_s, u"+"_s };
    }
    return { op, QString(), QString() };
}

// Sine, cosine and tangent of an angle in degrees or radians. Degrees are
// first reduced to one turn (fmod is exact, so 1E+17° is 280° however large
// the angle), then to the nearest multiple of 90° before the remainder is
// converted with the double's own π, so the standard angles come out as
// they should: sin 30° = 0,5, tg 45° = 1, cos 90° = 0, sin 180° = 0, and
// tg 90° has no value.
struct Trig {
    double sin, cos, tan;
};

Trig trigOf(double v, bool radians)
{
    if (radians)
        return { std::sin(v), std::cos(v), std::tan(v) };
    const double turn = std::fmod(v, 360);
    const double quarters = std::nearbyint(turn / 90);
    const double rest = (turn - quarters * 90) * (std::numbers::pi / 180);
    const double s = std::sin(rest);
    const double c = std::cos(rest);
    const double t = std::tan(rest);
    switch ((int(quarters) % 4 + 4) % 4) {
    case 1: return { c, -s, -1 / t };
    case 2: return { -s, -c, t };
    case 3: return { -c, s, -1 / t };
    default: return { s, c, t };
    }
}

// n! (step 1) or n!! (step 2) of a whole n: the product of first, first +
// step, ... up to n, kept as a pair of doubles (the rounded product and its
// rounding error, taken exactly with fma) and rounded once at the end, so
// that the result is the double nearest the exact product. 1 for n below
// first.
double factorialProduct(int first, int step, int n)
{
    double high = 1;
    double low = 0;
    for (int i = first; i <= n; i += step) {
        const double product = high * i;
        const double error = std::fma(high, double(i), -product);
        const double rest = low * i + error;
        high = product + rest;
        low = rest - (high - product);
    }
    return high;
}

// The significant digits of a number text written without an exponent:
// every digit from the first one that is not 0 on, trailing zeros of a
// fraction included (they stand as typed).
int significantDigits(const QString& text)
{
    int count = 0;
    for (const QChar ch : text) {
        if (!ch.isDigit())
            continue;
        if (count > 0 || ch != u'0')
            ++count;
    }
    return count;
}

} // namespace

QString& Calculator::entryTarget()
{
    if (isExponentEntry(state.mode))
        return state.yActive ? state.exponentY : state.exponentX;
    return state.x;
}

QString& Calculator::activeRegister()
{
    return state.yActive ? state.y : state.x;
}

void Calculator::showAngle(bool onY, const QString& text)
{
    (onY ? state.angleY : state.angleX) = text;
    (onY ? state.angleYShown : state.angleXShown) = true;
    // The label stands in the place of the register's exponent entry.
    (onY ? state.exponentYShown : state.exponentXShown) = false;
}

void Calculator::receiveX(const QString& value)
{
    state.x = value;
    state.angleXShown = false;
    if (state.exponentXShown) {
        state.exponentX = u"1"_s;
        state.exponentXShown = false;
        // Digits go to the register again, unless Y's exponent is being typed.
        if (!state.exponentYShown)
            state.mode = codeText(kNumberEntryMode);
    }
}

void Calculator::receiveAngle(const QString& value, const QString& text)
{
    receiveX(value);
    showAngle(false, text);
}

void Calculator::hideAngles()
{
    state.angleXShown = false;
    state.angleYShown = false;
}

void Calculator::startAgainOrThrow()
{
    // While Y is the base of a pending power it must survive new entry.
    if (state.exponentYShown)
        return;
    if (state.y.isEmpty())
        state.y = u"0"_s;
    if (number(state.y) != 0 && state.sign.isEmpty()) {
        state.y = u"0"_s;
        state.pending = codeText(kNothingPending);
    }
}

bool Calculator::startAgain()
{
    const CalculatorState before = state;
    try {
        startAgainOrThrow();
        return true;
    } catch (const Failure&) {
        state = before;
        return false;
    }
}

// A number written in the exponent form, written out: the entry keys work
// on the number as it would stand typed out, so a digit after
// «1,23456789012346E+15» multiplies it by ten instead of lengthening the
// exponent, Backspace takes its last digit off, and the separator key sees
// that «1E-05» (0,00001) has a fraction. None for any other text.
static std::optional<QString> writtenOut(const QString& target)
{
    const std::optional<double> v = parseNumber(target);
    if (!v || !target.contains(u'E', Qt::CaseInsensitive))
        return std::nullopt;
    return formatWithoutExponent(*v);
}

// The most significant digits a number typed with a fraction takes: the
// register holds no more, so a further digit would only be rounded into the
// last one.
constexpr int kTypedDigits = 15;

void Calculator::enterDigit(int d)
{
    startAgainOrThrow();
    QString& target = entryTarget();
    const QString typed = writtenOut(target).value_or(target);
    const QString longer = typed + QString::number(d);
    // A digit past the 15th significant one of a number with a fraction
    // vanishes and the text stays as it is, its separator included, so that
    // further digits vanish too. A whole number grows through its number.
    if (typed.contains(decimalSeparator()) && parseNumber(typed) && significantDigits(longer) > kTypedDigits)
        return;
    target = text(number(longer));
}

void Calculator::appendZeros(int count)
{
    QString& target = entryTarget();
    const QString zeros(count, u'0');
    const std::optional<QString> written = writtenOut(target);
    if (!written) {
        // Zeros stand as typed ("1,50") until a digit 1 to 9 follows.
        target += zeros;
        return;
    }
    // Zeros of a fraction stand as typed; a whole number grows through its
    // number, which keeps it within 15 significant digits.
    const QString longer = *written + zeros;
    target = longer.contains(decimalSeparator()) ? longer : text(number(longer));
}

Outcome Calculator::digit(int d)
{
    hideAngles();
    try {
        enterDigit(d);
    } catch (const Failure&) {
        return failure(calc_text::kCheckNumber, true);
    }
    return focusOnly();
}

Outcome Calculator::zeros(int count)
{
    hideAngles();
    try {
        appendZeros(count);
    } catch (const Failure&) {
        return failure(calc_text::kCheckNumber, true);
    }
    return focusOnly();
}

void Calculator::enterSeparator(bool strict)
{
    if (strict)
        startAgainOrThrow();
    else
        startAgain();
    const std::optional<double> x = parseNumber(state.x);
    if (!x) {
        if (strict)
            throw Failure {};
        return;
    }
    if (*x == 0)
        state.x = u"0"_s;
    // The question is whether the number has a fraction, not whether its
    // text holds a separator: «1E-05» has one and stays, while
    // «1,23456789012346E+15» takes the separator written out.
    QString& target = entryTarget();
    const QString typed = writtenOut(target).value_or(target);
    if (!typed.contains(decimalSeparator()))
        target = typed + decimalSeparator();
}

Outcome Calculator::separator()
{
    // The texts that the key reads may be no number (a result sent by
    // another window): they are left as they stand, without a message, and
    // X that is no number takes no separator.
    enterSeparator(false);
    return focusOnly();
}

Outcome Calculator::pi()
{
    startAgain();
    state.x = formatNumber(kPi);
    return focusOnly();
}

Outcome Calculator::inch()
{
    startAgain();
    state.x = formatNumber(25.4);
    return focusOnly();
}

Outcome Calculator::backspace()
{
    QString& target = entryTarget();
    // A number in the exponent form loses the last digit of the number
    // written out, the mirror of the digit that multiplies it by ten; what
    // is left is written as a digit key would write it, except zeros left at
    // the end of a fraction, which stand as typed as the zero keys leave
    // them: 0,0000102 keeps 0,000010, so that a 5 typed next gives 0,0000105.
    if (const std::optional<QString> written = writtenOut(target)) {
        QString shorter = written->chopped(1);
        const bool fractionZeros = shorter.contains(decimalSeparator()) && shorter.endsWith(u'0');
        const std::optional<double> v = parseNumber(shorter);
        if (!fractionZeros && v && formatNumber(*v).contains(u'E'))
            shorter = formatNumber(*v);
        target = shorter;
        return focusOnly();
    }
    target.chop(1);
    if (target.isEmpty())
        target = u"0"_s;
    return focusOnly();
}

Outcome Calculator::changeSign(QString CalculatorState::*field)
{
    // A text that is no number stays as it stands.
    if (const std::optional<double> v = parseNumber(state.*field))
        state.*field = formatNumber(-*v);
    return focusOnly();
}

void Calculator::applyExponents()
{
    state.x = text(std::pow(number(state.x), number(state.exponentX)));
    state.y = text(std::pow(number(state.y), number(state.exponentY)));
    closeExponentEntry();
}

void Calculator::closeExponentEntry()
{
    state.mode = codeText(kNumberEntryMode);
    state.exponentX = u"1"_s;
    state.exponentY = u"1"_s;
    state.exponentXShown = false;
    state.exponentYShown = false;
}

void Calculator::applyPending(int pending, Outcome& out)
{
    switch (pending) {
    case kNothingPending:
        state.y = text(number(state.x));
        break;
    case kAdd:
        state.y = text(number(state.y) + number(state.x));
        break;
    case kSubtract:
        state.y = text(number(state.y) - number(state.x));
        break;
    case kDivide: {
        const double x = number(state.x);
        if (x == 0)
            out.message = divisionByZero();
        else
            state.y = text(number(state.y) / x);
        break;
    }
    case kMultiply:
        state.y = text(number(state.x) * number(state.y));
        break;
    case kPercentagePending:
        state.y = text(number(state.x) * number(state.y) / 100);
        break;
    default:
        // A shown result stays; X is discarded by the caller.
        break;
    }
}

const QStringList& roundingChoices()
{
    static const QStringList choices = [] {
        QStringList list;
        for (int n = -3; n <= 12; ++n)
            list << (n >= 0 && n <= 9 ? u" %1"_s : u"%1"_s).arg(n);
        list << u" П"_s;
        return list;
    }();
    return choices;
}

void Calculator::roundOrThrow()
{
    // Floating point rounds nothing; any other text is the number of
    // decimals, typed or chosen: "13" rounds to 13 decimals, "-4" to tens of
    // thousands, "2,0" to 2. A text that is no number fails the calling key.
    if (state.rounding.trimmed() == u"П"_s)
        return;
    state.y = text(roundTo(number(state.y), number(state.rounding)));
}

bool Calculator::roundY()
{
    const QString before = state.y;
    try {
        roundOrThrow();
        return true;
    } catch (const Failure&) {
        state.y = before;
        return false;
    }
}

void Calculator::roundingChosen()
{
    roundY();
}

Outcome Calculator::operation(Operation op)
{
    const OperationKey key = keyOf(op);
    hideAngles();
    Outcome out;
    try {
        const int pending = code(state.pending);
        if (number(state.x) == 0 && pending > kNothingPending) {
            state.pending = codeText(int(op));
            state.sign = key.replacingSign;
            return out;
        }
        if (isExponentEntry(state.mode))
            applyExponents();
        applyPending(pending, out);
        roundOrThrow();
    } catch (const Failure&) {
        return failure(calc_text::kTooLarge, true);
    }
    state.x = u"0"_s;
    state.pending = codeText(int(op));
    state.sign = key.sign;
    out.focusXY = true;
    return out;
}

Outcome Calculator::showResult(Outcome out)
{
    try {
        roundOrThrow();
    } catch (const Failure&) {
        return failure(calc_text::kTooLarge, true);
    }
    state.x = u"0"_s;
    state.pending = codeText(kResultShown);
    state.sign.clear();
    out.focusXY = true;
    return out;
}

Outcome Calculator::percent()
{
    hideAngles();
    Outcome out;
    try {
        if (isExponentEntry(state.mode))
            applyExponents();
        const int pending = code(state.pending);
        switch (pending) {
        case kNothingPending:
            state.y = text(number(state.x));
            state.pending = codeText(kPercentagePending);
            state.x = u"0"_s;
            state.sign = u"%"_s;
            out.focusXY = true;
            return out;
        case kAdd:
        case kSubtract: {
            const double y = number(state.y);
            const double share = y * number(state.x) / 100;
            state.y = text(pending == kAdd ? y + share : y - share);
            break;
        }
        case kDivide: {
            const double x = number(state.x);
            if (x == 0)
                out.message = divisionByZero();
            else
                state.y = text(number(state.y) / x * 100);
            break;
        }
        case kMultiply:
            state.y = text(number(state.x) * number(state.y) / 100);
            break;
        case kResultShown:
            state.sign = u"%"_s;
            state.pending = codeText(kPercentagePending);
            out.focusXY = true;
            return out;
        case kPercentagePending:
            out.message = CalculatorMessage { calc_text::kPercentTwice, calc_text::kSorry, false };
            out.focusXY = true;
            return out;
        default:
            break;
        }
    } catch (const Failure&) {
        return failure(calc_text::kTooLarge, true);
    }
    return showResult(std::move(out));
}

Outcome Calculator::equals()
{
    hideAngles();
    Outcome out;
    try {
        const int pending = code(state.pending);
        // A pending percentage takes X as typed; an open exponent entry waits.
        if (pending != kPercentagePending && isExponentEntry(state.mode))
            applyExponents();
        applyPending(pending, out);
    } catch (const Failure&) {
        return failure(calc_text::kTooLarge, true);
    }
    return showResult(std::move(out));
}

Outcome Calculator::clearX()
{
    state.x = u"0"_s;
    state.angleXShown = false;
    return focusOnly();
}

Outcome Calculator::clearAll()
{
    state.x = u"0"_s;
    state.y = u"0"_s;
    state.pending = codeText(kNothingPending);
    state.sign.clear();
    closeExponentEntry();
    hideAngles();
    return focusOnly();
}

Outcome Calculator::function(Function f)
{
    if (f == Function::Factorial)
        return runFactorial(false);
    if (f == Function::DoubleFactorial)
        return runFactorial(true);

    hideAngles();
    QString& r = activeRegister();
    // Keys whose message covers every failure of the key, the rounding
    // included; the others report a text that is no number or a result
    // beyond the range of a double in the words of their sister keys.
    std::optional<Outcome> anyFailure;
    switch (f) {
    case Function::Cot: anyFailure = failure(calc_text::kBadArgument, false); break;
    case Function::Ln:
    case Function::Lg: anyFailure = failure(calc_text::kNotPositive, true); break;
    case Function::Square: anyFailure = failure(calc_text::kOffScale, false); break;
    case Function::Sin:
    case Function::Cos:
    case Function::Tan:
    case Function::Reciprocal:
    case Function::Cube:
    case Function::SquareRoot:
    case Function::CubeRoot:
    case Function::Factorial:
    case Function::DoubleFactorial:
        break;
    }

    const std::optional<double> v = parseNumber(r);
    if (!v)
        return anyFailure ? *anyFailure : failure(calc_text::kCheckNumber, false);
    const Trig trig = trigOf(*v, state.radians);
    double result = 0;
    switch (f) {
    case Function::Sin: result = trig.sin; break;
    case Function::Cos: result = trig.cos; break;
    case Function::Tan: result = trig.tan; break;
    case Function::Cot: {
        const double t = trig.tan;
        if (t == 0)
            return *anyFailure;
        result = 1 / t;
        break;
    }
    case Function::Ln:
    case Function::Lg:
        if (*v <= 0)
            return *anyFailure;
        result = f == Function::Ln ? std::log(*v) : std::log(*v) / std::log(10.0);
        break;
    case Function::Reciprocal:
        if (*v == 0) {
            Outcome out = failure(calc_text::kDivisionByZero, true);
            out.message->beep = true;
            return out;
        }
        result = std::pow(*v, -1);
        break;
    case Function::Square: result = std::pow(*v, 2); break;
    case Function::Cube: result = std::pow(*v, 3); break;
    case Function::SquareRoot:
        if (*v < 0) {
            Outcome out = failure(calc_text::kNegativeRoot, true);
            out.message->beep = true;
            return out;
        }
        result = std::pow(*v, 0.5);
        break;
    case Function::CubeRoot:
        result = std::cbrt(*v);
        break;
    case Function::Factorial:
    case Function::DoubleFactorial: break;
    }
    if (!isUsableNumber(result))
        return anyFailure ? *anyFailure : failure(calc_text::kOffScale, false);
    r = formatNumber(result);
    if (!roundY())
        return anyFailure ? *anyFailure : failure(calc_text::kCheckNumber, true);
    return focusOnly();
}

Outcome Calculator::runFactorial(bool twice)
{
    QString& r = activeRegister();
    const double limit = twice ? 300 : 170;
    const QString& message = twice ? calc_text::kDoubleFactorialLimit : calc_text::kFactorialLimit;
    const std::optional<double> v = parseNumber(r);
    if (!v || std::trunc(*v) > limit)
        return failure(message, false);
    const int n = int(std::max(std::trunc(*v), -1.0));
    const int first = twice && n % 2 == 0 ? 2 : 1;
    const double product = factorialProduct(first, twice ? 2 : 1, n);
    if (!isUsableNumber(product))
        return failure(message, false);
    // The product is written once, as the number it is.
    r = formatNumber(product);
    return {};
}

Outcome Calculator::power()
{
    hideAngles();
    if (state.yActive) {
        state.exponentYShown = true;
        state.exponentY = u"0"_s;
    } else {
        state.exponentXShown = true;
        state.exponentX = u"0"_s;
    }
    state.mode = codeText(kExponentEntryMode);
    return focusOnly();
}

Outcome Calculator::angleConversion()
{
    try {
        const bool negative = number(state.x) < 0;
        if (negative)
            state.x = text(-number(state.x));
        const double x = number(state.x);
        const double degrees = std::trunc(x);
        const double fraction = x - degrees;
        // The small addend keeps the minutes whole when fraction * 100
        // falls a hair below a whole number.
        const double minutes = std::trunc(fraction * 100 + 0.000001);
        const double seconds = (fraction * 100 - minutes) * 100;
        state.x = text(degrees + (minutes + seconds / 60) / 60);
        if (negative)
            state.x = text(-number(state.x));
    } catch (const Failure&) {
        state.x = u"0"_s;
        return failure(calc_text::kAngleFormat, true);
    }
    return focusOnly();
}

// Returns true for an angle within 0.00001° of whole degrees, whose text is
// written without touching the parts of the last general angle.
static bool writeAngle(double d, QString& label, CalculatorState& state)
{
    const double nearest = roundTo(d, 0);
    if (std::fabs(d - nearest) < 0.00001) {
        label = QString::number(qint64(nearest)) + u"° 0' 0\""_s;
        return true;
    }
    const double a = std::trunc(d);
    const double m = d >= 0 ? (d - a) * 60 : (std::fabs(d) - std::fabs(a)) * 60;
    const double b = std::trunc(m);
    const double s = roundTo((m - b) * 60, 0);
    state.angleDegrees = QString::number(qint64(a));
    state.angleMinutes = QString::number(qint64(b));
    state.angleSeconds = QString::number(qint64(s));

    // Sixty seconds carry into the minutes and sixty minutes into the
    // degrees; the sign stands before the degrees also when they are 0.
    qint64 degrees = qint64(std::fabs(a));
    qint64 minutes = qint64(b);
    qint64 seconds = qint64(s);
    if (seconds >= 60) {
        seconds = 0;
        ++minutes;
    }
    if (minutes >= 60) {
        minutes = 0;
        ++degrees;
    }
    label = (d < 0 ? u"-"_s : QString()) + QString::number(degrees) + u"° "_s
        + QString::number(minutes) + u"' "_s + QString::number(seconds) + u"\""_s;
    return false;
}

Outcome Calculator::inverse(InverseFunction f)
{
    const bool onY = state.yActive;
    QString& r = onY ? state.y : state.x;

    const std::optional<double> x = parseNumber(r);
    if (!x)
        return failure(calc_text::kBadArgument, true);
    double angle = 0;
    switch (f) {
    case InverseFunction::ArcSin: {
        if (*x == 0)
            return {};
        const std::optional<double> a = inverseSine(*x, std::numbers::pi);
        if (!a)
            return failure(calc_text::kBadArgument, true);
        angle = *a;
        break;
    }
    case InverseFunction::ArcCos: {
        const std::optional<double> a = inverseCosine(*x, std::numbers::pi);
        if (!a)
            return failure(calc_text::kBadArgument, true);
        angle = *a;
        break;
    }
    case InverseFunction::ArcTan: angle = std::atan(*x); break;
    case InverseFunction::ArcCot:
        if (*x == 0) {
            Outcome out;
            if (state.radians) {
                r = formatNumber(std::numbers::pi / 2);
                out.message = CalculatorMessage { u"Второй вариант: arcctg(0) = -Пи/2"_s,
                                                  calc_text::kAttention, false };
            } else {
                r = u"90"_s;
                showAngle(onY, onY ? u"90°0'00''"_s : u"90°0'0''"_s);
                out.message = CalculatorMessage { u"Второй вариант: arcctg(0) = -90°0'0''"_s,
                                                  calc_text::kAttention, false };
            }
            out.focusXY = true;
            return out;
        }
        angle = std::atan(1 / *x);
        break;
    }

    // Angles are measured with the double's own pi, so that the whole
    // degrees of acos 0,5 or asin 1 come out whole.
    r = formatNumber(state.radians ? angle : angle * 180 / std::numbers::pi);
    // The label follows the register's 15-digit text, not the exact angle.
    const double shown = number(r);
    const double degrees = state.radians ? shown * 180 / std::numbers::pi : shown;
    QString label;
    const bool whole = writeAngle(degrees, label, state);
    showAngle(onY, label);
    if (whole)
        return focusOnly();
    if (!roundY())
        return failure(calc_text::kBadArgument, true);
    return focusOnly();
}

Outcome Calculator::addToMemory1()
{
    if (state.memory1.isEmpty())
        state.memory1 = u"0"_s;
    if (state.y.isEmpty())
        state.y = u"0"_s;
    try {
        state.memory1 = text(number(state.y) + number(state.memory1));
    } catch (const Failure&) {
        return failure(calc_text::kCheckNumber, true);
    }
    return focusOnly();
}

Outcome Calculator::recallMemory1()
{
    activeRegister() = state.memory1;
    return focusOnly();
}

Outcome Calculator::storeToMemory2()
{
    try {
        state.memory2.append(text(number(activeRegister())));
    } catch (const Failure&) {
        return failure(calc_text::kCheckNumber, true);
    }
    return focusOnly();
}

Outcome Calculator::recallMemory2(const QString& selected)
{
    if (selected.isEmpty())
        return failure(calc_text::kWhichMemory, true, calc_text::kClarify);
    activeRegister() = selected;
    return focusOnly();
}

Outcome Calculator::recallListEntry(const QString& selected)
{
    if (!selected.isEmpty())
        activeRegister() = selected;
    return focusOnly();
}

Outcome Calculator::clearMemories()
{
    state.memory1 = u"0"_s;
    state.memory2.clear();
    return focusOnly();
}

void Calculator::dropOnX(const QString& selected)
{
    if (!selected.isEmpty())
        state.x = selected;
}

Outcome Calculator::paste(const QString& clipboardText)
{
    const std::optional<double> v = parseNumber(clipboardText);
    receiveX(v ? formatNumber(*v) : u"0"_s);
    if (!v)
        return failure(calc_text::kOnlyNumbers, false);
    return {};
}

namespace {

// The keyboard carries out a key's whole operation but keeps the focus
// where it is and names failures in its own words.
Outcome asTyped(Outcome out, const QString& failureText)
{
    if (out.failed)
        out.message->text = failureText;
    out.focusXY = false;
    return out;
}

} // namespace

Outcome Calculator::typed(char16_t c)
{
    hideAngles();
    try {
        switch (c) {
        case typed_key::kEscape:
            clearAll();
            return {};
        case typed_key::kBackspace: {
            QString& target = entryTarget();
            if (target.isEmpty())
                throw Failure {};
            return backspace();
        }
        case u'%': return asTyped(percent(), calc_text::kCheckNumber);
        case u'*': return asTyped(operation(Operation::Multiply), calc_text::kTooLarge);
        case u'+': return asTyped(operation(Operation::Add), calc_text::kTooLarge);
        case u',':
        case u'.':
            enterSeparator(true);
            return focusOnly();
        case u'-': return asTyped(operation(Operation::Subtract), calc_text::kCheckNumber);
        case u'/': return asTyped(operation(Operation::Divide), calc_text::kCheckNumber);
        case u'0': appendZeros(1); return {};
        case u'=':
        case typed_key::kEnter: return asTyped(equals(), calc_text::kCheckNumber);
        default:
            if (c >= u'1' && c <= u'9')
                enterDigit(c - u'0');
            return {};
        }
    } catch (const Failure&) {
        return failure(calc_text::kCheckNumber, false);
    }
}
