/*
 * Works out a round-link chain from text inputs. readLink parses A, B and D, and computeChain
 * checks the link's proportions. It then turns the given quantity into a whole number of links
 * through linkCount and the unit factor, and derives the chain's mass and length from that count.
 * Every failure leaves the texts empty and names a ChainFailure, which chainFailureText turns into
 * the explanation the window shows.
 */
#include "rolled/stock/chain.h"

#include "common/geometry_helpers.h"
#include "common/input_helpers.h"
#include "common/number_text.h"
#include "common/result_text.h"
#include "common/rounding.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The width and the length of a link must exceed these multiples of the wire.
constexpr double kWidthRatio = 3;
constexpr double kLengthRatio = 4;

struct Link {
    double a, b, d;
};

std::optional<Link> readLink(const ChainInput& in)
{
    const auto a = parseNumber(in.linkLength);
    const auto b = parseNumber(in.linkWidth);
    const auto d = parseNumber(in.wireDiameter);
    // A wire of 0 is refused here because the ratio checks in computeChain divide by D.
    if (!a || !b || !d || *d == 0)
        return std::nullopt;
    return Link { *a, *b, *d };
}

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
        // A mass gives links by dividing by one link's mass, rounded to whole links.
        n = roundTo(*x / chainLinkMass(l.a, l.b, l.d), 0);
        break;
    case ChainMode::ByLength:
        // A chain of n links measures n·A − (n−1)·2D, because each joint overlaps two wires;
        // solving for n gives (L − 2D)/(A − 2D). With A = 20, D = 4 and L = 104 mm, n = 96/12 = 8.
        // The given length is first divided by the unit factor to make millimetres, so 0,104 in
        // "м" also gives 8.
        n = roundTo((*x / factor - 2 * l.d) / (l.a - 2 * l.d), 0);
        break;
    case ChainMode::ByCount:
        n = *x;
        break;
    }
    if (!isUsableNumber(n))
        return std::nullopt;
    return n;
}

ChainFailure tooLittle(ChainMode mode)
{
    switch (mode) {
    case ChainMode::ByMass:
        return ChainFailure::MassTooSmall;
    case ChainMode::ByLength:
        return ChainFailure::LengthTooSmall;
    case ChainMode::ByCount:
        break;
    }
    // The count mode, and any value outside the switch, reports a count of not more than zero.
    return ChainFailure::CountNotPositive;
}

const QString kBreak = u"\n\r"_s;

} // namespace

// The factor turns millimetres into the unit, so given lengths are divided by it and result
// lengths multiplied by it.
std::optional<double> chainUnitFactor(const QString& unit)
{
    if (unit == u"мм"_s)
        return 1.0;
    if (unit == u"см"_s)
        return std::pow(10.0, -1);
    if (unit == u"дм"_s)
        return std::pow(10.0, -2);
    if (unit == u"м"_s)
        return std::pow(10.0, -3);
    return std::nullopt;
}

double chainLinkMass(double a, double b, double d)
{
    // With A = 20, B = 12 and D = 4, the centre line is π·8 + 16, about 41,1 mm.
    const double centreLine = kPi * (b - d) + 2 * (a - b);
    return d * d * kPi / 4 * centreLine * kSteelDensity / 1e6;
}

ChainOutcome computeChain(const ChainInput& in)
{
    ChainOutcome out;
    const auto link = readLink(in);
    if (!link)
        return out;
    // The proportions are checked before the unit or the given quantity is read, so a narrow or
    // short link is reported even when those boxes are empty.
    if (link->b / link->d <= kWidthRatio) {
        out.failure = ChainFailure::TooNarrow;
        return out;
    }
    if (link->a / link->d <= kLengthRatio) {
        out.failure = ChainFailure::TooShort;
        return out;
    }
    const auto factor = chainUnitFactor(in.unit);
    // An unknown unit leaves no count, and so the default failure CheckData.
    const auto count = factor ? linkCount(in, *link, *factor) : std::nullopt;
    if (!count)
        return out;
    // No links, or fewer than none from a length shorter than two wires.
    if (*count <= 0) {
        out.failure = tooLittle(in.mode);
        return out;
    }
    const auto n = asShownNumber(*count);
    if (!n)
        return out;
    const double mass = *n * chainLinkMass(link->a, link->b, link->d);
    // Converts the whole-link length from millimetres back into the chosen unit.
    const double length = *factor * (*n * link->a - (*n - 1) * 2 * link->d);
    // Written as negations so that a NaN mass or length fails as well.
    if (!(mass > 0) || !(length > 0))
        return out;
    const auto linksText = plainNumberText(*n);
    const auto massText = roundedResultText(mass, kChainMassRounding);
    const auto lengthText = plainNumberText(length);
    if (!linksText || !massText || !lengthText)
        return out;
    out = ChainOutcome { *linksText, *massText, *lengthText, ChainFailure::None };
    return out;
}

std::optional<QString> chainWholeCount(const QString& given)
{
    const auto count = parseNumber(given);
    if (!count)
        return std::nullopt;
    return formatNumber(roundTo(*count, 0));
}

QString chainFailureText(ChainFailure failure)
{
    switch (failure) {
    case ChainFailure::None:
        return QString();
    case ChainFailure::CheckData:
        // CheckData's explanation begins with the decimal separator message that the count mode
        // also shows.
        return chainCountSeparatorText() + kBreak + u"Убедитесь, что занесены исходные данные."_s;
    case ChainFailure::TooNarrow:
        return u"ширина звена (B) должна быть "_s + kBreak
            + u" - более 3 диаметров проволоки (D)"_s;
    case ChainFailure::TooShort:
        return u" - длина звена (А) должна быть "_s + kBreak
            + u"более 4 диаметров проволоки (D)"_s;
    case ChainFailure::MassTooSmall:
        return u" - занесенная масса очень мала,"_s + kBreak
            + u"ее величина менее массы одного звена"_s;
    case ChainFailure::LengthTooSmall:
        return u" - общая длина цепи очень мала,"_s + kBreak
            + u"ее величина менее длины одного звена"_s;
    case ChainFailure::CountNotPositive:
        break;
    }
    return u" - количество звеньев должно быть более 0"_s;
}

QString chainCountSeparatorText()
{
    return u" - проверьте знак, отделяющий дробную часть."_s + kBreak
        + u"Что Вы поставили точку или запятую?"_s;
}

QString chainReasonTitle() { return u"Нет результатов потому, что:"_s; }
