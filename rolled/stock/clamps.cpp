#include "rolled/stock/clamps.h"

#include "common/number_text.h"
#include "common/result_text.h"
#include "common/rounding.h"
#include "rolled/stock/clamps_table.h"
#include "common/fastener_material.h"
#include "common/geometry_helpers.h"
#include "common/metric_pitch.h"
#include "common/rounding.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The labels over the sketch by the dimension each shows, with their places
// in twips inside the sketch's frame.
enum class ClampLabel {
    Pipe, // the pipe's diameter D
    Height, // H
    Thread, // M
    LegsApart, // D + M, the legs' axes apart
    ThreadLength, // b
    Developed, // the bar's developed length
};
constexpr auto kClampLabelNames = placedLabelNames<ClampLabel>({
    { ClampLabel::Pipe, 0, { 1680, 1590 } },
    { ClampLabel::Height, 1, { 60, 2070 } },
    { ClampLabel::Thread, 2, { 3675, 2610 } },
    { ClampLabel::LegsApart, 3, { 1680, 3870 } },
    { ClampLabel::ThreadLength, 4, { 3780, 3270 } },
    { ClampLabel::Developed, 5, { 2670, 120 } },
});
static_assert(kClampLabelNames.span() == kClampLabels);

} // namespace

const QStringList& clampMaterials()
{
    static const QStringList materials
        = { u"сталь"_s, u"латунь"_s, u"алюминий"_s, u"бронза"_s };
    return materials;
}

ClampsOutcome computeClamps(const ClampsInput& input)
{
    ClampsOutcome out;
    const std::optional<ClampSize> size = clampSize(input.diameter);
    if (!size)
        return out;
    const double d = size->d;
    const double m = size->m;
    const double b = size->b;
    // The centre line of the half circle around the pipe and the two legs,
    // each H - D/2 - M long.
    const double length = kPi * (d / 2 + m / 2) + (2 * size->h - d) - 2 * m;
    out.places = kClampLabelNames.placesByLabel<kClampLabels>();
    auto labels = namedLabels<kClampLabelNames>(out.labels);
    labels[ClampLabel::Pipe] = u'ф' + input.diameter;
    labels[ClampLabel::Height] = formatNumber(size->h);
    labels[ClampLabel::Thread] = u'M' + formatNumber(m);
    labels[ClampLabel::LegsApart] = formatNumber(d + m);
    labels[ClampLabel::ThreadLength] = formatNumber(b);
    labels[ClampLabel::Developed] = u"L развертки = "_s + formatNumber(roundTo(length, 0));
    out.designation = u"Хомут "_s + input.diameter + u" ГОСТ 24137-80"_s;

    out.failure = ClampsFailure::NoDensity;
    const std::optional<double> density = fastenerDensity(input.material);
    if (!density)
        return out;
    out.failure = ClampsFailure::NoCount;
    const std::optional<double> count = parseNonNegative(input.count);
    if (!count)
        return out;
    // The plain bar, and the two threaded ends at the diameter M - 0.7 P.
    const double pitch = coarseMetricPitch(m).value_or(0);
    const double threaded = m - 0.7 * pitch;
    const double volume = kPi * m * m / 4 * (length - 2 * b) + b * kPi * threaded * threaded / 2;
    const std::optional<QString> mass = significantText(*count * (*density * volume / 1e6));
    if (!mass)
        return out;
    out.mass = *mass;
    out.failure = ClampsFailure::None;
    return out;
}
