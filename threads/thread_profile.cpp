/*
 * Thin wrappers that read list texts through parseTableNumber and write rounded number text.
 */
#include "threads/thread_profile.h"

#include "common/number_text.h"
#include "common/rounding.h"

using namespace Qt::StringLiterals;

std::optional<double> threadListValue(const QString& text)
{
    return parseTableNumber(text);
}

QString diameterCaption(const QString& number)
{
    return u"ф"_s + number;
}

QString roundedCaption(double x, int decimals)
{
    return formatNumber(roundTo(x, decimals));
}

QString ownRoundedCaption(double x, int decimals)
{
    // When asShownNumber gives no value, x itself is rounded.
    return formatNumber(roundTo(asShownNumber(x).value_or(x), decimals));
}
