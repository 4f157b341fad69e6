/*
 * Cuts a bent-angle size row into its leg, thickness and radius texts, turns them into a
 * cross-section area, and converts between total mass and piece length through that area. Each
 * numeric step gives no value on unreadable or non-finite input, so callers chain the optionals:
 * cut, then area, then mass or length.
 */
#include "rolled/bent_angle.h"

#include "common/geometry_helpers.h"
#include "common/input_helpers.h"
#include "common/number_text.h"
#include "common/rounding.h"

#include <cmath>

BentAngleCut cutBentAngleRow(const QString& row, AngleLegs legs)
{
    BentAngleCut cut;
    // Equal legs take b from characters 0–2 and s from 6–8, with b1 copied from b; unequal rows
    // lead with b1, then b at 6–8 and s at 12–14. A short row yields shorter or empty pieces,
    // which bentAngleArea then refuses.
    if (legs == AngleLegs::Equal) {
        cut.b = row.mid(0, 3);
        cut.s = row.mid(6, 3);
        cut.b1 = cut.b;
    } else {
        cut.b1 = row.mid(0, 3);
        cut.b = row.mid(6, 3);
        cut.s = row.mid(12, 3);
    }
    // The dash before R does not stand in one column in every row.
    cut.radius = row.right(2);
    return cut;
}

QString bentAngleRadiusText(const BentAngleCut& cut) { return QStringLiteral("Rmax ") + cut.radius; }

double bentAngleArea(double b, double b1, double s, double radius)
{
    // For b = b1 = 50, s = 4, R = 6: 100 − 12 − 8 = 80, plus π·8/2 ≈ 12.57, gives 92.57, times 4 ≈
    // 370.3 mm2.
    return s * (b + b1 - 2 * radius - 2 * s + kPi * (radius + s / 2) / 2);
}

std::optional<double> bentAngleArea(const BentAngleCut& cut)
{
    const auto b = parseTableNumber(cut.b);
    const auto b1 = parseTableNumber(cut.b1);
    const auto s = parseTableNumber(cut.s);
    const auto radius = parseTableNumber(cut.radius);
    if (!b || !b1 || !s || !radius)
        return std::nullopt;
    const double area = bentAngleArea(*b, *b1, *s, *radius);
    if (!isUsableNumber(area))
        return std::nullopt;
    return area;
}

std::optional<double> bentAngleMass(double area, double count, double length)
{
    const double mass = count * (length * (kSteelDensity * area)) / 1e6;
    if (!isUsableNumber(mass))
        return std::nullopt;
    return roundTo(mass, 2);
}

std::optional<double> bentAngleLength(double area, double count, double mass)
{
    const double divisor = area * (count * kSteelDensity);
    // A zero count or zero area would otherwise divide by zero.
    if (divisor == 0)
        return std::nullopt;
    const double length = (mass * 1e6) / divisor;
    if (!isUsableNumber(length))
        return std::nullopt;
    return roundTo(length, 0);
}

bool isPlainNumberText(const QString& text) { return !text.isEmpty() && !text.contains(u'E'); }
