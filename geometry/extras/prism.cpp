/*
 * Lays out the base description of a prism or pyramid and computes its results. prismBaseLayout
 * joins each input line's caption and value, places the rule under the shown lines unless the
 * figure has a fixed rule height, and adds rows up to lastRow. computePrism reads the value as a
 * height or as a mass and finds the height and volume from the base area S; a pyramid holds a
 * third of its prism. For a prism it also finds the area of the two bases, the side area and their
 * sum. An unreadable input or a result that cannot be shown leaves every outcome text empty.
 */
#include "geometry/extras/prism.h"

#include "common/number_text.h"
#include "common/result_text.h"
#include "common/rounding.h"
#include "geometry/figures/figure.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Where the rule goes when no input line shows (no base was taken).
constexpr int kDesignedRuleTop = 1920;
constexpr int kLineTopShift = 50;
constexpr int kRuleBelowLine = 360;

// The figures whose count lists take the place of input lines: the rule
// under them sits at a fixed height.
struct FixedRule {
    Figure figure;
    int top;
};
constexpr FixedRule kFixedRules[] = {
    { Figure::RegularPolygon, 1500 },
    { Figure::RegularStar, 1120 },
    { Figure::MultipleWave, 1880 },
    { Figure::SawStar, 1500 },
};

// A caption's own trailing blanks give way to the one blank before the value.
QString captionOf(const QString& caption)
{
    // Trims trailing blanks only. For example, "D =  " becomes "D =", and the caller adds one
    // blank and the value.
    qsizetype end = caption.size();
    while (end > 0 && caption.at(end - 1).isSpace())
        --end;
    return caption.left(end);
}

} // namespace

bool isPrism(const PrismBase& base)
{
    // An unreadable kind gives no value and does not equal 1, so it counts as a pyramid.
    return parseNumber(base.kind) == 1.0;
}

PrismBaseLayout prismBaseLayout(const PrismBase& base)
{
    PrismBaseLayout out;
    out.ruleTop = kDesignedRuleTop;
    // The last visible line in index order sets the rule's height.
    for (int i = 0; i < kPrismInputLines; ++i) {
        const PrismBase::InputLine& in = base.inputs[i];
        PrismBaseLayout::Line& line = out.lines[i];
        line.text = captionOf(in.caption) + u' ' + in.value;
        line.visible = in.visible;
        line.top = in.top + kLineTopShift;
        if (line.visible)
            out.ruleTop = line.top + kRuleBelowLine;
    }
    // When the count is shown, it replaces the value on its line; an index outside the lines is
    // ignored.
    if (base.countShown && base.countLine >= 0 && base.countLine < kPrismInputLines)
        out.lines[base.countLine].text = captionOf(base.inputs[base.countLine].caption) + u' ' + base.count;
    const std::optional<double> figure = parseNumber(base.figure);
    // A fixed rule height wins over the one from the lines. An unreadable figure matches none.
    for (const FixedRule& rule : kFixedRules) {
        if (figure == double(number(rule.figure)))
            out.ruleTop = rule.top;
    }
    if (figure == double(number(Figure::RegularPolygon)))
        out.lines[3].text = captionOf(base.inputs[3].caption) + u" = "_s + base.span;

    const std::optional<double> last = parseNumber(base.lastRow);
    if (last && *last >= 0) {
        // The row count is capped at the captions' last index. For example, lastRow 5 with 3
        // captions lists rows 0 to 2.
        const int n = std::min(int(*last), int(base.rowCaptions.size()) - 1);
        for (int i = 0; i <= n; ++i)
            out.rows << captionOf(base.rowCaptions[i]) + u' ' + base.rowValues[i];
    }
    return out;
}

PrismOutcome computePrism(const PrismInput& input)
{
    PrismOutcome out;
    // An empty value gives all-empty results and no further checks.
    if (input.value.isEmpty())
        return out;
    const std::optional<double> x = parseNonNegative(input.value);
    const std::optional<double> area = parseNumber(input.area);
    // The perimeter is read only for a prism; a pyramid has no side area here.
    const std::optional<double> perimeter = input.prism ? parseNumber(input.perimeter) : std::optional<double>(0.0);
    const std::optional<int> decimals = parseDecimals(input.decimals, 15);
    if (!x || !area || !perimeter || !decimals)
        return out;
    const double S = *area;
    const double divisor = input.prism ? 1 : 3; // a pyramid holds a third of its prism

    double height = 0;
    std::optional<double> massOrHeight;
    if (input.heightFromMass) {
        // The height depends on the density: without one there is nothing.
        if (!input.density || *input.density * S == 0)
            return out;
        // For a mass of 7.85 kg, density 7.85 and S = 1000 mm2, a prism's height is
        // 1e6·7.85/(7.85·1000) = 1000 mm.
        height = 1e6 * divisor * *x / (*input.density * S);
        // In this mode the fifth text shows the height, not a mass.
        massOrHeight = height;
    } else {
        height = *x;
        // Without a density, there is no mass and the fifth text stays empty.
        if (input.density)
            massOrHeight = height * S * *input.density / divisor / 1e6;
    }
    const double volume = height * S / divisor;

    const auto shown = [&](double v) { return roundedResultText(v, *decimals); };
    std::array<std::optional<QString>, 5> texts;
    if (input.prism) {
        // Two bases of S each, the side area height × perimeter, and their sum.
        texts[0] = shown(2 * S);
        texts[1] = shown(height * *perimeter);
        texts[2] = shown(2 * S + height * *perimeter);
    }
    texts[3] = shown(volume);
    if (massOrHeight)
        texts[4] = shown(*massOrHeight);
    // A single needed text that cannot be rounded empties all results.
    const bool failed = !texts[3] || (massOrHeight && !texts[4])
        || (input.prism && (!texts[0] || !texts[1] || !texts[2]));
    if (failed)
        return out;
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = texts[i].value_or(QString());
    return out;
}
