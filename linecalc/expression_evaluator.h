#pragma once
// The line calculator's expression evaluator.
//
// The window prepares the typed line (prepareExpression: upper case, the
// locale's decimal separator, "ПИ" as the constant "PI"), assigns it to
// a fresh ExpressionEvaluator and calls evaluate. Assigning splits the text
// into tokens and converts it by recursive descent into postfix steps;
// evaluate runs the steps on a stack of 201 values. The evaluator never shows
// anything: every failure comes back as an EvaluationError and the window
// shows the one message the evaluator is known for.
//
// The notation: numbers in the locale's format ("12,5", "1e3"), "+" and "-",
// then "/", "*", "%" (remainder of whole numbers) and "^" sharing one level
// and grouping from the left ("2*3^2" is 36), one sign before any operand,
// function or parenthesis, parentheses (a missing ")" is accepted), the
// functions sin, cos, tan, atn, exp and log (natural) on radians, and the
// constants pi and e. Letters in any case.
#include <QString>
#include <cstdint>
#include <numbers>
#include <vector>

enum class EvaluationError {
    None,
    Malformed,      // missing or surplus operand, surplus ")"
    NotANumber,     // an operand that is no number, no constant
    DivisionByZero, // "/" or "%" by zero
    Overflow,       // a result beyond the range of a double
    BadArgument,    // log of x <= 0, "^" or "%" outside their domain
    TooComplex,     // more than 201 waiting values or too deep nesting
};

struct EvaluationResult {
    double value = 0.0;
    EvaluationError error = EvaluationError::None;
    bool ok() const { return error == EvaluationError::None; }
};

// The window's text preparation: upper case, "." and "," both become the
// given decimal separator, "ПИ" becomes the constant "PI" (so "2pi" is a
// number against a name, malformed, not the digits "23,14159265358979").
QString prepareExpression(const QString& typed, QChar separator);

// The result shown with at most the chosen number of decimals (0 to 6): the
// value as shown rounded half away from zero (1,005 to 1,01), trailing zeros
// dropped and a separator without digits after it too ("14" for 14 with two
// decimals), no grouping, never the exponent form: at most 15 significant
// digits followed by zeros (10^23 is "100000000000000000000000"). No text
// for a value that is not finite.
QString formatDecimals(double x, int decimals, QChar separator);

class ExpressionEvaluator {
public:
    static constexpr int kStackSlots = 201;
    // Parentheses and function arguments nested deeper than this are
    // refused rather than risking the call stack.
    static constexpr int kMaxNesting = 200;
    // The doubles nearest π and e, so that tan(pi/4) is 1 and e^2 is exp(2);
    // shown alone they read 3,14159265358979 and 2,71828182845905.
    static constexpr double kPi = std::numbers::pi;
    static constexpr double kE = std::numbers::e;

    // Numbers are read with the locale's decimal separator unless another
    // is given.
    ExpressionEvaluator();
    explicit ExpressionEvaluator(QChar separator);

    QString expression() const { return m_expression; }
    // Stores the text and converts it to postfix at once; a second
    // assignment replaces the first.
    void setExpression(const QString& text);

    // The postfix form: every token in evaluation order followed by one
    // blank; a negative operand or function carries its "-" ("-2", "-sin"),
    // a negated parenthesised group is followed by "neg". Empty when the
    // text is not a well-formed expression.
    QString postfix() const;

    // The value of the expression. Never assigned: 0 without error.
    EvaluationResult evaluate() const;

    // The conversion's own verdict (Malformed, TooComplex or None).
    EvaluationError conversionError() const { return m_parseError; }

private:
    enum class Op : std::uint8_t {
        Number, Constant, BadOperand, Negate,
        Add, Sub, Mul, Div, Mod, Pow,
        Sin, Cos, Tan, Atn, Exp, Log,
    };
    struct Step {
        Op op;
        bool negative;
        double value;      // Number and Constant
        qsizetype start;   // the token's place in the expression text
        qsizetype length;
    };
    enum class Kind : std::uint8_t { End, Operand, Plus, Minus, Times, Divide, Percent, Power, Open, Close };
    struct Token {
        Kind kind = Kind::End;
        qsizetype start = 0;
        qsizetype length = 0;
    };

    void next();
    void parseExpression(int depth);
    void parseTerm(int depth);
    void parseFactor(int depth);
    void emitOperand(bool negative);
    void fail(EvaluationError error);

    QChar m_separator;
    QString m_expression;
    bool m_assigned = false;
    EvaluationError m_parseError = EvaluationError::None;
    std::vector<Step> m_steps;
    // Parser state: the current token and the position of the next one.
    Token m_token;
    qsizetype m_pos = 0;
};
