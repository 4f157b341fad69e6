// Arbitrary text for the line calculator's evaluator, read with either
// decimal separator, as typed and after the window's text preparation. No
// input may crash, hang or leak; a value that comes back is finite, a failure
// comes back with 0 and, when the text is no expression at all, no postfix.
#include "common/number_text.h"
#include "linecalc/expression_evaluator.h"

#include <QLocale>
#include <QString>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void check(bool condition, const char* what, const QString& text)
{
    if (condition)
        return;
    std::fprintf(stderr, "%s for input \"%s\"\n", what, text.toUtf8().constData());
    std::abort();
}

bool onlyDigitsAndSeparators(const QString& text)
{
    for (QChar c : text) {
        if (!(c >= u'0' && c <= u'9') && c != u',' && c != u'.')
            return false;
    }
    return !text.isEmpty();
}

void evaluate(const QString& text, QChar separator)
{
    ExpressionEvaluator evaluator(separator);
    evaluator.setExpression(text);
    const QString postfix = evaluator.postfix();
    const EvaluationResult result = evaluator.evaluate();
    if (result.ok()) {
        check(std::isfinite(result.value), "a value that is not finite", text);
        check(!formatNumber(result.value).isEmpty(), "a value without text", text);
        for (int decimals = 0; decimals <= 6; ++decimals)
            check(!formatDecimals(result.value, decimals, separator).isEmpty(), "a rounded value without text", text);
    } else {
        check(result.value == 0.0, "a failure with a value", text);
    }
    if (evaluator.conversionError() != EvaluationError::None)
        check(postfix.isEmpty(), "a postfix for a refused text", text);

    const EvaluationResult again = evaluator.evaluate();
    check(again.error == result.error && again.value == result.value, "a second evaluation differs", text);

    // A lone number goes through the quick reader; it must agree with the
    // general number reader.
    if (onlyDigitsAndSeparators(text)) {
        const std::optional<double> expected = parseNumber(text, separator);
        check(expected.has_value() == result.ok(), "number readers disagree on validity", text);
        if (expected)
            check(*expected == result.value, "number readers disagree on the value", text);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    for (QChar separator : {QChar(u','), QChar(u'.')}) {
        evaluate(text, separator);
        evaluate(prepareExpression(text, separator), separator);
    }
    return 0;
}
