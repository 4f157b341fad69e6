/*
 * Reads a 26-character channel size row into the texts of height, flanges, thickness and bend
 * radius, then computes the cross-section area and, from a piece count and either a length or a
 * mass, the other of the two. A row of any other length returns the view before its outcome is
 * set.
 */
#include "rolled/bent_channel.h"

#include "common/fixed_row.h"
#include "common/geometry_helpers.h"
#include "common/input_helpers.h"
#include "common/number_text.h"
#include "common/rounding.h"

#include <cmath>

double bentChannelArea(double h, double b, double b1, double S, double R)
{
    // For h = 100, b = b1 = 50, S = 4, R = 6: (2 + 6)·π ≈ 25.13 plus 200 − 40 = 160 gives 185.13,
    // times 4 ≈ 740.5 mm2, shown as 741.
    return S * ((S * 0.5 + R) * kPi + ((h + (b + b1)) - (S + R) * 4));
}

BentChannelView computeBentChannel(
    const QString& row, bool equalFlange, const QString& count, const QString& lengthOrMass, bool massFromLength)
{
    BentChannelView view;
    if (row.size() != 26)
        return view;

    // With equal flanges b1 stays empty, and the area reuses b in its place.
    if (equalFlange) {
        view.b = cutColumns(row, 9, 11);
        view.S = cutColumns(row, 17, 19);
    } else {
        view.b = cutColumns(row, 7, 9);
        view.b1 = cutColumns(row, 14, 15);
        view.S = cutColumns(row, 20, 22);
    }
    view.h = cutColumns(row, 1, 3);
    const std::optional<double> R = readColumns(row, 25, 26);
    if (R)
        view.R1 = QStringLiteral("Rmax ") + formatNumber(*R);

    // The sizes come back from the boxes as they stand; the rows carry
    // decimal commas whatever the locale.
    const std::optional<double> h = parseTableNumber(view.h);
    const std::optional<double> b = parseTableNumber(view.b);
    const std::optional<double> b1 = equalFlange ? b : parseTableNumber(view.b1);
    const std::optional<double> S = parseTableNumber(view.S);
    // Failed is set here so that every early return below reports failure; only the end marks the
    // view Computed.
    view.outcome = BentChannelView::Outcome::Failed;
    if (!h || !b || !b1 || !S || !R)
        return view;
    const double A = bentChannelArea(*h, *b, *b1, *S, *R);

    // A minus can only arrive by pasting: no pieces, no result.
    const std::optional<double> K = parseNonNegative(count);
    const std::optional<double> L = parseNonNegative(lengthOrMass);
    if (!K || !L)
        return view;
    double result = 0;
    if (massFromLength)
        result = roundTo(*K * (*L * (A * kSteelDensity)) / 1e6, 2);
    else
        result = std::trunc((1e6 * *L) / ((*K * kSteelDensity) * A) + 0.5);
    if (!isUsableNumber(result) || std::fabs(result) >= 1e15)
        return view;

    view.MM = formatNumber(result);
    view.FF = formatNumber(std::trunc(A + 0.5));
    view.outcome = BentChannelView::Outcome::Computed;
    return view;
}
