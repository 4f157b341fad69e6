/*
 * Turns a prepared line of text into postfix steps, runs them to a number, and formats numbers for
 * display. setExpression resets the parser state, primes the first token with next, and descends
 * parseExpression, parseTerm and parseFactor. Each level appends its Step to m_steps after the
 * steps of its operands, so m_steps is already in evaluation order. Parsing shares m_token, m_pos
 * and m_parseError; fail keeps only the first error, and every level stops once one is set.
 * evaluate is const and keeps its stack locally, so it can run any number of times after one
 * setExpression.
 */
#include "linecalc/expression_evaluator.h"

#include "common/number_text.h"
#include "common/rounding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The tokenizer's lower-case form, character by character (not the full
// Unicode mapping, which may change a token's length).
bool equalsLower(QStringView token, QLatin1StringView name)
{
    // Lengths must match first, since characters are compared at the same index; name is expected
    // in lower case, so "SIN", "Sin" and "sin" all equal "sin".
    if (token.size() != name.size())
        return false;
    for (qsizetype i = 0; i < token.size(); ++i) {
        if (token[i].toLower() != QLatin1Char(name[i]))
            return false;
    }
    return true;
}

QString lowerChars(QStringView token)
{
    // Lowers each character in place and keeps the length, so postfix shows "pi" and "sin"
    // whatever case they were typed in.
    QString out(token.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < token.size(); ++i)
        out[i] = token[i].toLower();
    return out;
}

bool isSeparatorChar(QChar c)
{
    // The eight characters that are tokens of their own and end any operand; a blank ends an
    // operand too, but next skips it rather than listing it here.
    switch (c.unicode()) {
    case u'*': case u'/': case u'+': case u'-': case u'%': case u'^': case u'(': case u')':
        return true;
    default:
        return false;
    }
}

// Plain decimals of at most 15 digits are the common case: mantissa and the
// power of ten are both exact doubles, so one division is correctly rounded
// and gives the same value as the general reader.
bool readPlainDecimal(QStringView token, QChar separator, double& value)
{
    // Indexed by the count of digits after the separator, 0 to 15, which the digit limit keeps
    // inside the table.
    static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    // With at most 15 digits the mantissa stays below 10^15, inside both int64 and the range where
    // a double holds every integer exactly.
    std::int64_t mantissa = 0;
    int digits = 0;
    // -1 means no separator seen yet; from the separator on it counts the digits after it.
    int fraction = -1;
    for (QChar c : token) {
        if (c >= u'0' && c <= u'9') {
            // A sixteenth digit hands the token to the general reader.
            if (++digits > 15)
                return false;
            mantissa = mantissa * 10 + (c.unicode() - u'0');
            if (fraction >= 0)
                ++fraction;
        } else if (c == separator && fraction < 0) {
            fraction = 0;
        } else {
            // A second separator, a sign or a letter such as an exponent "E" leaves the token to
            // the general reader.
            return false;
        }
    }
    // A lone separator has no digits on either side and is refused here.
    if (digits == 0)
        return false;
    // E.g. "12,5" with separator ",": mantissa 125 and fraction 1 give 125 / 10 = 12.5; "5," has
    // fraction 0 and is divided by 1.
    value = double(mantissa) / kPowersOfTen[fraction < 0 ? 0 : fraction];
    return true;
}

bool readNumber(QStringView token, QChar separator, double& value)
{
    // The exact path comes first, and any other form, such as "1E3", goes to parseNumber. The
    // token comes from next and is never empty, so front and back below are valid.
    if (readPlainDecimal(token, separator, value))
        return true;
    // The general reader forgives surrounding blanks; a token never has any.
    if (token.front().isSpace() || token.back().isSpace())
        return false;
    const std::optional<double> parsed = parseNumber(token.toString(), separator);
    if (!parsed)
        return false;
    value = *parsed;
    return true;
}

// Halves go to the even neighbour, independent of the floating-point mode.
double roundHalfEven(double x)
{
    const double lower = std::floor(x);
    const double diff = x - lower;
    if (diff > 0.5)
        return lower + 1.0;
    if (diff < 0.5)
        return lower;
    // Exactly halfway, the even neighbour wins: 2.5 gives 2 and 3.5 gives 4, while -2.5 gives -2,
    // because floor is -3 and fmod(-3, 2) is -1.
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

bool toWhole32(double x, std::int64_t& out)
{
    const double r = roundHalfEven(x);
    // The rounded value must lie in the 32-bit range, so 3e9 is refused. It is held in 64 bits, so
    // a remainder of the 32-bit minimum by -1 cannot overflow.
    if (r < double(std::numeric_limits<std::int32_t>::min()) || r > double(std::numeric_limits<std::int32_t>::max()))
        return false;
    out = std::int64_t(r);
    return true;
}

} // namespace

QString prepareExpression(const QString& typed, QChar separator)
{
    // Upper case comes first, so "пи", "Пи" and "ПИ" all meet the replacement below; "2.5*пи"
    // becomes "2,5*PI" with separator ",". Names and constants are matched in any case, and the
    // tokenizer takes "E" as an exponent too.
    QString text = typed.toUpper();
    text.replace(u'.', separator);
    text.replace(u',', separator);
    // π reaches the evaluator as its named constant (of the same value), so
    // that a number written against it ("2pi") is malformed rather than
    // read as other digits.
    text.replace(u"ПИ"_s, u"PI"_s);
    return text;
}

QString formatDecimals(double x, int decimals, QChar separator)
{
    // A value that is not finite gets an empty text.
    if (!std::isfinite(x))
        return QString();
    // Rounded to the decimals, the value keeps at most 15 significant
    // digits: a large one is written out with zeros for the rest, never in
    // the binary digits of the double. A value rounded to zero has no sign.
    return formatWithoutExponent(roundTo(x, decimals), separator);
}

ExpressionEvaluator::ExpressionEvaluator()
    : ExpressionEvaluator(decimalSeparator())
{
}

ExpressionEvaluator::ExpressionEvaluator(QChar separator)
    : m_separator(separator)
{
}

void ExpressionEvaluator::fail(EvaluationError error)
{
    // Only the first error is kept: a later failure such as Malformed after TooComplex does not
    // replace it. Each parse level checks m_parseError to stop early.
    if (m_parseError == EvaluationError::None)
        m_parseError = error;
}

void ExpressionEvaluator::next()
{
    const QStringView text(m_expression);
    const qsizetype n = text.size();
    // Only the plain space separates tokens; a tab or other blank becomes part of an operand.
    while (m_pos < n && text[m_pos] == u' ')
        ++m_pos;
    // The token starts after the blanks, so start and length cut it exactly out of m_expression;
    // emitOperand and postfix rely on that.
    m_token.start = m_pos;
    if (m_pos >= n) {
        // End has length 0 and starts at the text's length, and every later call returns End
        // again.
        m_token.kind = Kind::End;
        m_token.length = 0;
        return;
    }
    const QChar c = text[m_pos];
    if (isSeparatorChar(c)) {
        switch (c.unicode()) {
        case u'+': m_token.kind = Kind::Plus; break;
        case u'-': m_token.kind = Kind::Minus; break;
        case u'*': m_token.kind = Kind::Times; break;
        case u'/': m_token.kind = Kind::Divide; break;
        case u'%': m_token.kind = Kind::Percent; break;
        case u'^': m_token.kind = Kind::Power; break;
        case u'(': m_token.kind = Kind::Open; break;
        // Only ")" is left, since isSeparatorChar admits just these eight.
        default: m_token.kind = Kind::Close; break;
        }
        ++m_pos;
        m_token.length = 1;
        return;
    }
    // A number ends where a name begins ("2pi", "3sin"): the name is a token
    // of its own, so the two side by side are malformed. Only an exponent
    // ("1e3", and "1e-3", which is no number here) continues a number with a
    // letter.
    const bool number = c.isDigit() || c == m_separator;
    while (m_pos < n && text[m_pos] != u' ' && !isSeparatorChar(text[m_pos])) {
        const QChar d = text[m_pos];
        const QChar after = m_pos + 1 < n ? text[m_pos + 1] : QChar();
        // A sign after "E" also counts, but "+" and "-" end the token in the loop condition, so
        // "1E-3" yields the operand "1E" followed by "-".
        const bool exponent = (d == u'e' || d == u'E') && (after.isDigit() || after == u'+' || after == u'-');
        if (number && d.isLetter() && !exponent)
            break;
        ++m_pos;
    }
    m_token.kind = Kind::Operand;
    m_token.length = m_pos - m_token.start;
}

void ExpressionEvaluator::setExpression(const QString& text)
{
    m_expression = text;
    // Marks the evaluator as assigned, so evaluate stops returning its default result, even for an
    // empty or malformed text.
    m_assigned = true;
    m_parseError = EvaluationError::None;
    m_steps.clear();
    m_pos = 0;
    // Primes m_token. Each parse level expects the current token to be ready on entry and leaves
    // the token that follows its part.
    next();
    // Starts at depth 0, and each "(" or function argument adds one. An empty text reaches
    // parseFactor with End and fails as Malformed.
    parseExpression(0);
    // A second operand after a blank, or a ")" without its "(".
    if (m_token.kind != Kind::End)
        fail(EvaluationError::Malformed);
    // The steps of a failed parse are dropped, so postfix is empty and evaluate returns
    // m_parseError without running anything.
    if (m_parseError != EvaluationError::None)
        m_steps.clear();
}

void ExpressionEvaluator::parseExpression(int depth)
{
    parseTerm(depth);
    // The loop ends at the first failure; a step pushed after a failed term is dropped with the
    // rest in setExpression.
    while (m_parseError == EvaluationError::None && (m_token.kind == Kind::Plus || m_token.kind == Kind::Minus)) {
        const Op op = m_token.kind == Kind::Plus ? Op::Add : Op::Sub;
        next();
        parseTerm(depth);
        // Pushed after its right term, so terms group from the left: "5-2-1" gives the steps 5 2 -
        // 1 -, which is (5-2)-1 = 2.
        m_steps.push_back({op, false, 0.0, 0, 0});
    }
}

void ExpressionEvaluator::parseTerm(int depth)
{
    parseFactor(depth);
    // The four operators share one level and group from the left, so "2^3^2" is (2^3)^2 = 64, not
    // 2^9.
    while (m_parseError == EvaluationError::None) {
        // No operator of a term ends it (an empty optional, not an
        // uninitialised operator that the optimiser cannot rule out).
        std::optional<Op> op;
        switch (m_token.kind) {
        case Kind::Times: op = Op::Mul; break;
        case Kind::Divide: op = Op::Div; break;
        case Kind::Percent: op = Op::Mod; break;
        case Kind::Power: op = Op::Pow; break;
        case Kind::End:
        case Kind::Operand:
        case Kind::Plus:
        case Kind::Minus:
        case Kind::Open:
        case Kind::Close:
            break;
        }
        // Any other token ends the term, and the enclosing level decides whether that token is
        // allowed.
        if (!op)
            return;
        next();
        parseFactor(depth);
        m_steps.push_back({*op, false, 0.0, 0, 0});
    }
}

void ExpressionEvaluator::parseFactor(int depth)
{
    // After a failure nothing more is parsed: no token is consumed and no step is added.
    if (m_parseError != EvaluationError::None)
        return;
    bool negative = false;
    // Only one sign is allowed: in "--2" the second "-" sits where an operand belongs and fails as
    // Malformed below. The sign rides on the operand or function step, or becomes a Negate after a
    // group.
    if (m_token.kind == Kind::Plus || m_token.kind == Kind::Minus) {
        negative = m_token.kind == Kind::Minus;
        next();
    }

    if (m_token.kind == Kind::Open) {
        // Checked before descending, so parentheses and function arguments together nest at most
        // kMaxNesting levels and the recursion stays bounded.
        if (depth >= kMaxNesting)
            return fail(EvaluationError::TooComplex);
        next();
        parseExpression(depth + 1);
        if (m_parseError != EvaluationError::None)
            return;
        // Any other token is left for the caller. At the end of the text this accepts a missing
        // ")"; in "(2 3" the operand "3" reaches setExpression and makes the text Malformed.
        if (m_token.kind == Kind::Close)
            next();
        // A group has no single step to carry the sign, so "-(2+3)" becomes 2 3 + neg.
        if (negative)
            m_steps.push_back({Op::Negate, false, 0.0, 0, 0});
        return;
    }

    if (m_token.kind != Kind::Operand)
        return fail(EvaluationError::Malformed); // an operator, ")" or the end where an operand belongs

    const QStringView token = QStringView(m_expression).mid(m_token.start, m_token.length);
    static constexpr std::pair<QLatin1StringView, Op> kFunctions[] = {
        {QLatin1StringView("sin"), Op::Sin}, {QLatin1StringView("cos"), Op::Cos},
        {QLatin1StringView("tan"), Op::Tan}, {QLatin1StringView("atn"), Op::Atn},
        {QLatin1StringView("exp"), Op::Exp}, {QLatin1StringView("log"), Op::Log},
    };
    // Only a three-letter token can name a function. Its argument is one factor, so "sin 2^2" is
    // (sin 2)^2, and "sin(2)" equals "sin 2".
    if (token.size() == 3) {
        for (const auto& [name, op] : kFunctions) {
            if (equalsLower(token, name)) {
                if (depth >= kMaxNesting)
                    return fail(EvaluationError::TooComplex);
                // Kept because next overwrites m_token, and the step needs the name's place for
                // postfix.
                const Token nameToken = m_token;
                next();
                parseFactor(depth + 1);
                // The sign applies to the function's result: "-sin(pi/2)" takes sin first and then
                // negates, giving -1.
                m_steps.push_back({op, negative, 0.0, nameToken.start, nameToken.length});
                return;
            }
        }
    }
    // Any other operand becomes a step here, even unreadable text; emitOperand reads m_token
    // before next moves past it.
    emitOperand(negative);
    next();
}

void ExpressionEvaluator::emitOperand(bool negative)
{
    const QStringView token = QStringView(m_expression).mid(m_token.start, m_token.length);
    // Starts as BadOperand, so unreadable text does not fail the conversion: "2+X" converts to 2 x
    // +, and only evaluate reports NotANumber when it reaches the step.
    Step step{Op::BadOperand, negative, 0.0, m_token.start, m_token.length};
    // The constants are matched as whole tokens in any case, so "PI" and "pi" give kPi, while
    // "PI2" is one unreadable operand.
    if (equalsLower(token, QLatin1StringView("pi"))) {
        step.op = Op::Constant;
        step.value = kPi;
    } else if (equalsLower(token, QLatin1StringView("e"))) {
        step.op = Op::Constant;
        step.value = kE;
    } else if (readNumber(token, m_separator, step.value)) {
        step.op = Op::Number;
    }
    m_steps.push_back(step);
}

QString ExpressionEvaluator::postfix() const
{
    QString out;
    out.reserve(m_expression.size() * 2 + 2);
    for (const Step& s : m_steps) {
        if (s.negative)
            out += u'-';
        switch (s.op) {
        case Op::Add: out += u'+'; break;
        case Op::Sub: out += u'-'; break;
        case Op::Mul: out += u'*'; break;
        case Op::Div: out += u'/'; break;
        case Op::Mod: out += u'%'; break;
        case Op::Pow: out += u'^'; break;
        case Op::Negate: out += QLatin1StringView("neg"); break;
        case Op::Number:
        case Op::Constant:
        case Op::BadOperand:
        case Op::Sin:
        case Op::Cos:
        case Op::Tan:
        case Op::Atn:
        case Op::Exp:
        // Operands and functions are copied lowered from the text, not rebuilt from their values:
        // "2+SIN(PI)" gives "2 pi sin + ", and "12,50" stays "12,50".
        case Op::Log: out += lowerChars(QStringView(m_expression).mid(s.start, s.length)); break;
        }
        out += u' ';
    }
    return out;
}

EvaluationResult ExpressionEvaluator::evaluate() const
{
    if (!m_assigned)
        return {};
    // A failed conversion has no steps, so its error is returned with 0.
    if (m_parseError != EvaluationError::None)
        return {0.0, m_parseError};

    // Left uninitialised; count is the number of live values. Only pushes check the 201-slot
    // limit, since every other step keeps the count or lowers it.
    std::array<double, kStackSlots> stack;
    int count = 0;
    auto failed = [](EvaluationError e) { return EvaluationResult{0.0, e}; };
    // A binary operator's operands: the right one popped, the left one left
    // in place for the result.
    auto popOperands = [&] {
        // Pops the right operand; the left one stays at count - 1, and the result is written over
        // it at the end of the loop.
        const double right = stack[--count];
        return std::pair{stack[count - 1], right};
    };

    for (const Step& s : m_steps) {
        double value = 0.0;
        switch (s.op) {
        case Op::Number:
        case Op::Constant:
            if (count == kStackSlots)
                return failed(EvaluationError::TooComplex);
            // A negative operand is pushed already negated.
            stack[count++] = s.negative ? -s.value : s.value;
            continue;
        case Op::BadOperand:
            // Reported only when reached, so an earlier error takes its place: "1/0+X" returns
            // DivisionByZero.
            return failed(EvaluationError::NotANumber);
        case Op::Negate:
            // Negates the group's value in place; the count is unchanged and the value stays
            // finite.
            stack[count - 1] = -stack[count - 1];
            continue;
        // Unary functions read the top value, and the result replaces it at the end of the loop.
        case Op::Sin: value = std::sin(stack[count - 1]); break;
        case Op::Cos: value = std::cos(stack[count - 1]); break;
        case Op::Tan: value = std::tan(stack[count - 1]); break;
        case Op::Atn: value = std::atan(stack[count - 1]); break;
        case Op::Exp: value = std::exp(stack[count - 1]); break;
        case Op::Log:
            // A negated comparison, so NaN is refused along with zero and negatives: log(0) and
            // log(-1) give BadArgument.
            if (!(stack[count - 1] > 0.0))
                return failed(EvaluationError::BadArgument);
            value = std::log(stack[count - 1]);
            break;
        // A binary operator: the conversion guarantees two operands.
        case Op::Add: {
            const auto [left, right] = popOperands();
            value = left + right;
            break;
        }
        case Op::Sub: {
            const auto [left, right] = popOperands();
            value = left - right;
            break;
        }
        case Op::Mul: {
            const auto [left, right] = popOperands();
            value = left * right;
            break;
        }
        case Op::Div: {
            const auto [left, right] = popOperands();
            if (right == 0.0)
                return failed(EvaluationError::DivisionByZero);
            value = left / right;
            break;
        }
        case Op::Pow: {
            const auto [left, right] = popOperands();
            // A negative base needs a whole exponent: (-8)^(1/3) is BadArgument, while (-2)^3 is
            // -8.
            if (left < 0.0 && right != std::trunc(right))
                return failed(EvaluationError::BadArgument);
            // Zero raised to a negative power, such as 0^-1, is reported as DivisionByZero rather
            // than giving an infinite value.
            if (left == 0.0 && right < 0.0)
                return failed(EvaluationError::DivisionByZero);
            value = std::pow(left, right);
            break;
        }
        case Op::Mod: {
            const auto [left, right] = popOperands();
            std::int64_t a = 0;
            std::int64_t b = 0;
            // Both sides are rounded half to even before the remainder is taken: 7,5%2 is 8%2 = 0
            // and 6,5%4 is 6%4 = 2. A side outside the 32-bit range is BadArgument.
            if (!toWhole32(left, a) || !toWhole32(right, b))
                return failed(EvaluationError::BadArgument);
            if (b == 0)
                return failed(EvaluationError::DivisionByZero);
            // The remainder truncates toward zero, so its sign follows the left side: -7%3 is -1.
            value = double(a % b);
            break;
        }
        }
        // Any infinite or NaN result, such as exp(1000), fails as Overflow.
        if (!std::isfinite(value))
            return failed(EvaluationError::Overflow);
        // The result replaces the top value, and a function's sign is applied here, after the
        // function itself.
        stack[count - 1] = s.negative ? -value : value;
    }
    // Exactly one value must remain to give a result; any other count is reported as Malformed.
    return {count == 1 ? stack[0] : 0.0, count == 1 ? EvaluationError::None : EvaluationError::Malformed};
}
