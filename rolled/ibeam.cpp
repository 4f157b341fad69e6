/*
 * Computes an I-beam's cross-section area from its dimensions and turns a size number into display
 * texts. These are the dimensions, the fillet radii, the area, and either the mass of K pieces of
 * length L or the length of each of K pieces with total mass L.
 */
#include "rolled/ibeam.h"

#include "common/input_helpers.h"
#include "common/number_text.h"
#include "common/rounding.h"
#include "rolled/ibeam_table.h"
#include "rolled/section_result.h"

#include <cmath>

// Adds two flanges of b by t, the web of thickness s between them and the fillet term, then scales
// the sum by 0.995. Example: h 100, b 55, s 4.5, t 7.2, R 7, r 2.5 gives 792 + 385.2 + 36.70 =
// 1213.90, and times 0.995 that is 1207.83.
double ibeamArea(double h, double b, double s, double t, double R, double r)
{
    // 4 - pi to 14 decimals: the fillets add a quarter of (4 - pi) R^2 each
    // and the tip roundings take away the same of r^2.
    constexpr double kFilletFactor = 0.85840734641021;
    return 0.995 * (2 * b * t + s * (h - 2 * t) + kFilletFactor * (R * R - r * r));
}

IBeamView computeIBeam(const QString& number, const QString& count, const QString& lengthOrMass, bool massFromLength)
{
    IBeamView view;
    const std::optional<IBeamSize> size = ibeamSize(number);
    if (!size)
        return view;

    view.b = formatNumber(size->b);
    view.h = formatNumber(size->h);
    view.s = formatNumber(size->s);
    view.t = formatNumber(size->t);
    view.quarter = roundedThroughText((size->b - size->s) / 4, 1).value_or(QString());
    view.R = QStringLiteral("R") + formatNumber(size->R);
    view.r = QStringLiteral("R") + formatNumber(size->r);

    const double area = ibeamArea(size->h, size->b, size->s, size->t, size->R, size->r);

    // The dimension texts are filled before this check, so an empty count or amount still shows
    // the size; only the result and area wait.
    if (count.isEmpty() || lengthOrMass.isEmpty()) {
        view.outcome = IBeamView::Outcome::Cleared;
        return view;
    }
    // Set before parsing so that every early return below reports Failed.
    view.outcome = IBeamView::Outcome::Failed;
    // A minus can only arrive by pasting: no pieces, no result.
    const std::optional<double> K = parseNonNegative(count);
    const std::optional<double> L = parseNonNegative(lengthOrMass);
    if (!K || !L)
        return view;

    const double value
        = massFromLength ? *K * (*L * area) * kSteelDensity / 1e6 : *L * 1e6 / (*K * area * kSteelDensity);
    const std::optional<QString> result = roundedThroughText(value, massFromLength ? 2 : 0);
    if (!result)
        return view;

    view.result = *result;
    // Rounds half up to a whole and divides by 100: 1207.83 becomes 1208, which is formatted from
    // 12.08.
    view.area = formatNumber(std::floor(area + 0.5) / 100);
    view.outcome = IBeamView::Outcome::Computed;
    return view;
}
