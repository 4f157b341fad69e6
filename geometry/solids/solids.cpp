#include "geometry/solids/solids.h"

#include "common/geometry_helpers.h"
#include "common/input_helpers.h"
#include "common/number_text.h"
#include "common/rounding.h"
#include "geometry/solids/solids_catalogue.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr int kMostDecimals = 12;
// "Считать" checks the inputs of the left column only.
constexpr int kLastCheckedInput = 3;

const QString kWrongGiven = u"ошибка в исходных данных. Уточните их."_s;

// The index of an entry whose text is exactly `text`, or -1.
int entryIndex(const QStringList& entries, const QString& text)
{
    return static_cast<int>(entries.indexOf(text));
}

// Reads the solid's extra choice and number of faces into the solver's
// input; false when a text is no entry.
bool readChoices(const SolidEntry& entry, const SolidsInput& in, SolverInput& solver)
{
    if (!entry.choice)
        return true;
    const SolidChoice& choice = *entry.choice;
    solver.choice = entryIndex(choiceEntries(choice), in.choiceText);
    if (solver.choice < 0)
        return false;
    if (choice.last > 0)
        solver.choiceNumber = choice.first + solver.choice;
    if (!choice.faces)
        return true;
    if (entryIndex(faceEntries(solver.choiceNumber), in.facesText) < 0)
        return false;
    solver.faces = in.facesText.toInt();
    return true;
}

// The rows as text; false when one cannot be shown.
bool writeRows(const SolverResult& result, const SolidsInput& in, int decimals, SolidsOutcome& out)
{
    for (int i = 0; i < kSolidRows; ++i) {
        const std::optional<SolidRow>& row = result.rows[i];
        if (!row)
            continue;
        if (!std::isfinite(row->value))
            return false;
        if (row->angle) {
            out.rows[i] = Ugol(row->value, in.angleUnit.value_or(AngleUnit::None), decimals).value_or(QString());
            continue;
        }
        const std::optional<QString> text = roundedResultText(row->value, decimals);
        if (!text)
            return false;
        out.rows[i] = *text;
    }
    return true;
}

} // namespace

SolverResult refusal(const QString& message, int focus)
{
    SolverResult result;
    result.message = message;
    result.focus = focus;
    return result;
}

SolverResult failedRun()
{
    SolverResult result;
    result.failed = true;
    return result;
}

void putRows(SolverResult& result, int first, std::initializer_list<SolidRow> rows)
{
    for (const SolidRow& row : rows)
        result.rows[first++] = row;
}

double quotient(double a, double b)
{
    return b == 0 ? std::nan("") : a / b;
}

double arcSin(double x)
{
    return ArcSin(x).value_or(std::nan(""));
}

double arcCos(double x)
{
    return ArcCos(x).value_or(std::nan(""));
}

QString plainValueText(double x)
{
    const std::optional<double> shown = asShownNumber(x);
    if (!shown)
        return QString();
    if (*shown == 0)
        return u"0"_s;
    // Decimals down to the fifteenth significant digit.
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(*shown))));
    return formatPlain(*shown, std::max(0, 14 - exponent));
}

QString cutLimitText(double x)
{
    return plainValueText(std::trunc(x * 1000) / 1000);
}

QString roundedLimitText(double x)
{
    return plainValueText(roundTo(x, 3));
}

QString massText(double volume, double density, int decimals)
{
    return roundedResultText(volume * density / 1e6, decimals).value_or(QString());
}

SolidsOutcome computeSolid(const SolidsInput& in)
{
    SolidsOutcome out;
    if (in.given[0].isEmpty())
        return out;
    const SolidEntry* entry = solidEntry(in.solidNo);
    if (!entry || !entry->solver)
        return out;
    bool readable = false;
    const int decimals = in.decimalsText.toInt(&readable);
    if (!readable || decimals < 0 || decimals > kMostDecimals)
        return out;

    SolverInput solver;
    solver.solidNo = in.solidNo;
    solver.variant = in.variant;
    if (!readChoices(*entry, in, solver))
        return out;
    for (int i = 0; i <= entry->lastInput; ++i) {
        const std::optional<double> value = parseNonNegative(in.given[i]);
        if (!value && !entry->answersUnreadable)
            return out;
        solver.given[i] = value.value_or(std::numeric_limits<double>::quiet_NaN());
    }

    const SolverResult result = entry->solver(solver);
    for (int i = 0; i < kSolidInputs; ++i) {
        if (result.rewrites[i])
            out.rewrites[i] = plainValueText(*result.rewrites[i]);
    }
    if (!result.message.isEmpty()) {
        out.message = result.message;
        out.focus = result.focus;
        return out;
    }
    if (result.failed || !result.volume || !std::isfinite(*result.volume) || !writeRows(result, in, decimals, out)) {
        out.rows = {};
        return out;
    }
    const std::optional<double> density = densityOf(in.material);
    if (!density || *density < 0) {
        out.densityRefused = true;
        return out;
    }
    out.mass = massText(*result.volume, *density, decimals);
    return out;
}

GivenCheck checkGiven(const std::array<QString, kSolidInputs>& given, int lastChecked)
{
    GivenCheck check;
    for (int i = 0; i <= std::min(lastChecked, kLastCheckedInput); ++i) {
        const QString& text = given[i];
        if (text.isEmpty())
            check.message = u"не введены исходные данные"_s;
        else if (text == u".")
            check.message = u"одной точки в исходных данных маловато"_s;
        else if (text == u",")
            check.message = u"одной запятой в исходных данных маловато"_s;
        else if (const std::optional<double> value = parseNumber(text); !value)
            check.message = kWrongGiven + u'\n' + u"Скорее всего, вместо запятой стоит точка (или наоборот)"_s;
        else if (*value < 0)
            check.message = kWrongGiven;
        else
            check.normalised[i] = plainValueText(*value);
        if (!check.message.isEmpty()) {
            check.focus = i;
            return check;
        }
    }
    return check;
}
