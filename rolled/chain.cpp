/*
 * Computes a round-link chain from number texts: the link dimensions are read and checked against
 * the wire diameter, and the given quantity becomes a number of links (rounded when it is a mass
 * or length, taken as typed when it is a count). That count then gives the chain's mass and its
 * length in the chosen unit. chainNoResultReason repeats the same checks in the same order to name
 * the first one that fails.
 */
#include "rolled/chain.h"

#include "common/geometry_helpers.h"
#include "common/input_helpers.h"
#include "common/number_text.h"
#include "common/rounding.h"

#include <cmath>

namespace {

// The width and the length of a link must exceed these multiples of the wire.
constexpr double kWidthRatio = 3;
constexpr double kLengthRatio = 4;

// A result box holds at most 15 significant digits; what is rounded next is
// the value the box gives back.
double asShown(double x) { return asShownNumber(x).value_or(x); }

struct Link {
    double a, b, d;
};

std::optional<Link> readLink(const ChainInput& in)
{
    const auto a = parseNumber(in.a);
    const auto b = parseNumber(in.b);
    const auto d = parseNumber(in.d);
    // A zero diameter is refused here because both ratio checks divide by it.
    if (!a || !b || !d || *d == 0)
        return std::nullopt;
    return Link { *a, *b, *d };
}

// The limit itself is refused: B = 30 with D = 10 gives exactly 3, so the link counts as too
// narrow.
bool tooNarrow(const Link& l) { return l.b / l.d <= kWidthRatio; }

bool tooShort(const Link& l) { return l.a / l.d <= kLengthRatio; }

// The number of links the given quantity makes; none when it cannot be read
// or computed.
std::optional<double> linkCount(const ChainInput& in, const Link& l, double factor)
{
    const auto x = parseNumber(in.given);
    if (!x)
        return std::nullopt;
    double n = 0;
    switch (in.mode) {
    case ChainMode::ByMass:
        n = std::floor(*x / chainLinkMass(l.a, l.b, l.d) + 0.5);
        break;
    case ChainMode::ByLength:
        // The length is converted back to millimetres through the factor, the two wire thicknesses
        // at the chain's ends are removed, and the rest is divided by the step of one link. For 1
        // m with A = 40 and D = 8: (1000 − 16) / 24 = 41 links.
        n = std::floor((*x / factor - 2 * l.d) / (l.a - 2 * l.d) + 0.5);
        break;
    case ChainMode::ByCount:
        n = *x;
        break;
    }
    if (!isUsableNumber(n))
        return std::nullopt;
    return n;
}

const QString kBreak = QStringLiteral("\n\r");

} // namespace

std::optional<double> chainUnitFactor(const QString& unit)
{
    // Millimetres times the factor give the unit: 0.1 for см, 0.01 for дм, 0.001 for м.
    if (unit == QStringLiteral("мм"))
        return 1.0;
    if (unit == QStringLiteral("см"))
        return std::pow(10.0, -1);
    if (unit == QStringLiteral("дм"))
        return std::pow(10.0, -2);
    if (unit == QStringLiteral("м"))
        return std::pow(10.0, -3);
    return std::nullopt;
}

double chainLinkMass(double a, double b, double d)
{
    // Two half circles of diameter B − D give π(B − D), and the two straight parts add 2(A − B).
    // The wire section d²π/4, times this length and the density, divided by 1e6, gives the mass.
    const double centreLine = kPi * (b - d) + 2 * (a - b);
    return d * d * kPi / 4 * centreLine * kSteelDensity / 1e6;
}

double roundChainMass(double mass)
{
    const double m = asShown(mass);
    // For example, 12.345 falls in the first band and shows 12.3, and 0.0567 shows 0.057. Masses
    // of 999 and above, and any negative, are rounded to whole numbers.
    if (m >= 10 && m < 999)
        return roundTo(m, 1);
    if (m >= 1 && m < 10)
        return roundTo(m, 2);
    if (m >= 0.01 && m < 1)
        return roundTo(m, 3);
    if (m >= 0 && m < 0.01)
        return roundTo(m, 4);
    return roundTo(m, 0);
}

std::optional<ChainResult> computeChain(const ChainInput& in)
{
    const auto factor = chainUnitFactor(in.unit);
    if (!factor || in.given.isEmpty() || in.a.isEmpty() || in.b.isEmpty() || in.d.isEmpty())
        return std::nullopt;
    const auto link = readLink(in);
    if (!link || tooNarrow(*link) || tooShort(*link))
        return std::nullopt;
    const auto count = linkCount(in, *link, *factor);
    // No links, or fewer than none from a length shorter than two wires.
    if (!count || asShown(*count) <= 0)
        return std::nullopt;
    const double n = asShown(*count);
    const double mass = n * chainLinkMass(link->a, link->b, link->d);
    // Neighbouring links overlap by two wire diameters at each of the n − 1 joints. So 41 links of
    // A = 40, D = 8 give 41·40 − 40·16 = 1000 mm, shown as 1 in metres.
    const double length = *factor * (n * link->a - (n - 1) * 2 * link->d);
    if (!isUsableNumber(mass) || !isUsableNumber(length) || mass <= 0 || length <= 0)
        return std::nullopt;
    ChainResult result { formatNumber(n), formatNumber(roundChainMass(mass)), formatNumber(length) };
    // Values beyond plain decimals come only from absurd inputs.
    for (const QString* text : { &result.links, &result.mass, &result.length }) {
        if (text->contains(u'E'))
            return std::nullopt;
    }
    return result;
}

QString chainNoResultReason(const ChainInput& in)
{
    const QString checkData
        = chainCountSeparatorText() + kBreak + QStringLiteral("Убедитесь, что занесены исходные данные.");
    const auto link = readLink(in);
    if (!link)
        return checkData;
    if (tooNarrow(*link))
        return QStringLiteral("ширина звена (B) должна быть ") + kBreak
            + QStringLiteral(" - более 3 диаметров проволоки (D)");
    if (tooShort(*link))
        return QStringLiteral(" - длина звена (А) должна быть ") + kBreak
            + QStringLiteral("более 4 диаметров проволоки (D)");
    // A successful computation ends the search with an empty text, but only after the link checks
    // above have passed.
    if (computeChain(in))
        return QString();
    const auto factor = chainUnitFactor(in.unit);
    const auto count = factor ? linkCount(in, *link, *factor) : std::nullopt;
    // A missing or positive count points back to the input data. Only a count of zero or less gets
    // the mode's own message below, and count mode falls through to the message that the count
    // must exceed zero.
    if (!count || *count > 0)
        return checkData;
    switch (in.mode) {
    case ChainMode::ByMass:
        return QStringLiteral(" - занесенная масса очень мала,") + kBreak
            + QStringLiteral("ее величина менее массы одного звена");
    case ChainMode::ByLength:
        return QStringLiteral(" - общая длина цепи очень мала,") + kBreak
            + QStringLiteral("ее величина менее длины одного звена");
    case ChainMode::ByCount:
        break;
    }
    return QStringLiteral(" - количество звеньев должно быть более 0");
}

QString chainCountSeparatorText()
{
    return QStringLiteral(" - проверьте знак, отделяющий дробную часть.") + kBreak
        + QStringLiteral("Что Вы поставили точку или запятую?");
}

QString chainReasonTitle() { return QStringLiteral("Нет результатов потому, что:"); }
