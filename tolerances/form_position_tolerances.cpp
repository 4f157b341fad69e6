#include "tolerances/form_position_tolerances.h"

#include "common/number_text.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const ToleranceKind kKinds[] = {
    { u"круглости", kShortIntervalSet, 3 },
    { u"наклона", kLongIntervalSet, 2 },
    { u"параллельности", kLongIntervalSet, 2 },
    { u"пересечения осей", kShortIntervalSet, 4 },
    { u"плоскостности", kLongIntervalSet, 1 },
    { u"полного торцевого биения", kLongIntervalSet, 2 },
    { u"профиля продольного сечения", kShortIntervalSet, 3 },
    { u"прямолинейности", kLongIntervalSet, 1 },
    { u"радиального биения", kShortIntervalSet, 4 },
    { u"симметричности", kShortIntervalSet, 4 },
    { u"соосности", kShortIntervalSet, 4 },
    { u"торцевого биения", kLongIntervalSet, 2 },
    { u"цилиндричности", kShortIntervalSet, 3 },
};

// Tolerances of form and position by ГОСТ 24643-81: the value of table t at
// interval place i (from 1) and degree d is V(i + 2d + c) µm. Each coarser
// degree lies two series steps on, each larger interval one.
int tableOffset(int table)
{
    switch (table) {
    case 1:
        return -9;
    case 2:
        return -7;
    case 3:
        return -8;
    case 4:
        return -4;
    default:
        return 0;
    }
}

const QStringList& intervalsOfTable(int table)
{
    return table == 1 || table == 2 ? longSizeIntervals() : shortSizeIntervals();
}

// From degree 13 on the values show in millimetres.
constexpr int kFirstMillimetreDegree = 13;

} // namespace

std::span<const ToleranceKind> formToleranceKinds() { return kKinds; }

QStringList formToleranceDegrees()
{
    QStringList degrees;
    for (int d = 1; d <= kFormToleranceDegrees; ++d)
        degrees << QString::number(d);
    return degrees;
}

double toleranceSeries(int n)
{
    // Mantissas in tenths, so that each value is a quotient of two whole
    // numbers and reads exactly as its decimal text.
    static constexpr int kTenths[10] = { 10, 12, 16, 20, 25, 30, 40, 50, 60, 80 };
    const int decade = n >= 0 ? n / 10 : -((-n + 9) / 10);
    const int place = n - 10 * decade;
    const int exponent = decade - 1;
    return exponent >= 0 ? kTenths[place] * std::pow(10.0, exponent) : kTenths[place] / std::pow(10.0, -exponent);
}

std::optional<double> formToleranceMicrometres(int table, int interval, int degree)
{
    if (table < 1 || table > 4 || interval < 0 || interval >= intervalsOfTable(table).size() || degree < 1
        || degree > kFormToleranceDegrees)
        return std::nullopt;
    return toleranceSeries(interval + 1 + 2 * degree + tableOffset(table));
}

bool formToleranceNotesShown(int table) { return table == 4; }

int formToleranceWindowHeight(bool notesShown) { return notesShown ? 4100 : 2900; }

FormToleranceOutcome computeFormTolerance(const FormToleranceInput& input)
{
    const std::optional<double> degree = parseNumber(input.degree);
    if (!degree || *degree != std::floor(*degree))
        return {};
    const int d = int(std::clamp(*degree, -1.0, double(kFormToleranceDegrees + 1)));
    const std::optional<double> micrometres
        = formToleranceMicrometres(input.table, intervalsOfTable(input.table).indexOf(input.interval), d);
    if (!micrometres)
        return {};
    if (d < kFirstMillimetreDegree)
        return { formatNumber(*micrometres), u"мкм"_s };
    return { formatNumber(*micrometres / 1000), u"мм"_s };
}
