/*
 * Implements the frame's plain functions. They write numbers in three styles and quote limits in
 * refusals. They check the typed inputs one by one before a run and map unit-list entries to angle
 * units. They also turn one result row into text under the show rules. showOutput calls rowText
 * for each row a run set.
 */
#include "geometry/frame/solver_frame.h"

#include "common/keyed_rows.h"
#include "common/result_text.h"
#include "common/number_text.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

Refusal refusal(const QString& message, int focus)
{
    return Refusal { message, focus };
}

QString numberText(double x, NumberStyle style)
{
    switch (style) {
    case NumberStyle::General:
        return formatNumber(x);
    case NumberStyle::FifteenDigits:
        return formatWithoutExponent(x);
    case NumberStyle::AllDigits:
        break;
    }
    const std::optional<double> shown = asShownNumber(x);
    if (!shown)
        return QString();
    // Zero is handled apart because log10(0) is minus infinity.
    if (*shown == 0)
        return u"0"_s;
    // Decimals down to the fifteenth significant digit.
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(*shown))));
    return formatPlain(*shown, std::max(0, 14 - exponent));
}

QString cutLimitText(double x)
{
    // Truncates toward zero: 2.7189 is quoted as 2.718.
    return numberText(std::trunc(x * 1000) / 1000, NumberStyle::AllDigits);
}

QString roundedLimitText(double x)
{
    return numberText(roundTo(x, 3), NumberStyle::AllDigits);
}

TypedInputCheck checkTypedInputs(const std::vector<TypedInput>& inputs, const TypedInputRules& rules)
{
    TypedInputCheck check;
    for (const TypedInput& input : inputs) {
        const QString& text = input.text;
        QString message;
        // The value is parsed before the checks, but it is dereferenced only past the !value
        // branch, so it always holds a number there.
        const std::optional<double> value = parseNumber(text);
        // Empty and lone-separator texts are tested first, so they get their own messages instead
        // of the generic unreadable one.
        if (text.isEmpty())
            message = u"не введены исходные данные"_s;
        else if (text == u".")
            message = u"одной точки в исходных данных маловато"_s;
        else if (text == u",")
            message = u"одной запятой в исходных данных маловато"_s;
        else if (!value)
            message = kInputErrorMessage + u"\nСкорее всего, вместо запятой стоит точка (или наоборот)"_s;
        // Only pasting brings a minus sign.
        else if (*value < 0)
            message = kInputErrorMessage;
        else if (*value == 0 && rules.zeroRefused)
            message = u"введите данные, отличные от нуля"_s;
        // The first failing input ends the check. normalised is cleared, so nothing is written
        // back, not even for inputs that passed earlier.
        if (!message.isEmpty()) {
            check.refusal = Refusal { message, input.index };
            check.normalised.clear();
            return check;
        }
        // Keyed by the input's own index, not by its position in the list.
        check.normalised.emplace_back(input.index, numberText(*value, rules.written));
    }
    return check;
}

AngleUnit angleUnitOfEntry(int entry)
{
    constexpr AngleUnit kUnits[] = { AngleUnit::Degrees, AngleUnit::Radians, AngleUnit::DegreesMinutesSeconds };
    // value_or turns an entry that entryAt cannot find, such as -1, into None.
    return entryAt(kUnits, entry).value_or(AngleUnit::None);
}

std::optional<QString> rowText(const SolverRow& row, int decimals, const ShowRules& rules)
{
    // A NaN or infinite value has no text, and showOutput then fails the whole run.
    if (!std::isfinite(row.value))
        return std::nullopt;
    if (!row.angle)
        return roundedResultText(row.value, decimals);
    // The unit list feeds only the angle rows: with its text cut to no
    // entry they stay empty, and the rest of the run shows.
    if (rules.unit == AngleUnit::None)
        return QString();
    const std::optional<QString> text = angleRowText(row.value, rules.unit, decimals);
    // Without EmptyRow, an angle the unit cannot show stays none and fails the run.
    if (!text && rules.unshownAngle == UnshownAngle::EmptyRow)
        return QString();
    return text;
}
