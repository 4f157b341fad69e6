// Spring washers 6402-70: a split ring of inner diameter d whose section
// width b and thickness s depend on the type; execution "2" adds the
// dimension k. The mass is the ring's volume with a factor for the twist.
#include "common/number_text.h"
#include "common/rounding.h"
#include "fasteners/washers/washers_procedures.h"

using namespace Qt::StringLiterals;

namespace {

// The section's width and thickness of the light, normal, heavy and extra
// heavy types (the light type has a width and a thickness of its own); none
// where the type lacks the size.
struct Section {
    double width, thickness;
};
std::optional<Section> sectionOf(const SpringWasherRow& row, WasherType type)
{
    const auto square = [](const std::optional<double>& side) {
        return side ? std::optional(Section { *side, *side }) : std::nullopt;
    };
    switch (type) {
    case WasherType::Light:
        return Section { row.lightWidth, row.lightThickness };
    case WasherType::Normal:
        return Section { row.normal, row.normal };
    case WasherType::Heavy:
        return square(row.heavy);
    case WasherType::ExtraHeavy:
        break;
    }
    return square(row.extraHeavy);
}

constexpr double kTwist = 1.0076;

// The labels of the spring washers' sketch: the section's thickness and
// width, the largest gap, the height of the free washer, the inner
// diameter and the dimension k of execution "2".
enum class SpringWasherLabel { Thickness, Width, Gap, Height, Inner, Bend };
constexpr auto kSpringWasherLabels = placedLabelNames<SpringWasherLabel>({
    { SpringWasherLabel::Thickness, 0, { 1530, 1005 } },
    { SpringWasherLabel::Width, 1, { 2880, 200 } },
    { SpringWasherLabel::Gap, 2, { -120, 1140 } },
    { SpringWasherLabel::Height, 3, { 720, 2520 } },
    { SpringWasherLabel::Inner, 4, { 2450, 2520 } },
    { SpringWasherLabel::Bend, 5, { 1560, 2130 } },
});

// The type's code in the designation, by type.
constexpr const char16_t* kTypeCodes[] = { u"Л ", u" ", u"Т ", u"ОТ " };

} // namespace

void computeSpringWasher(WashersOutcome& out, const WashersInput& input)
{
    const SpringWasherRow* row = findWasherRow(springWasherRows(), input.size);
    const std::optional<Section> section
        = row && input.type ? sectionOf(*row, *input.type) : std::nullopt;
    // A hidden execution list counts as execution "1".
    const bool second = input.executionShown && input.execution != WasherExecution::First;
    if (!section || (second && !row->k)) {
        out.failure = WashersFailure::NoChoice;
        return;
    }
    const double d = row->d;
    const double b = section->width;
    const double s = section->thickness;
    using L = SpringWasherLabel;
    auto labels = washerLabels<kSpringWasherLabels>(out);
    labels[L::Thickness] = formatNumber(s);
    labels[L::Width] = formatNumber(b);
    const double gap = roundTo(7 * s, 0) / 10;
    labels[L::Gap] = formatNumber(gap) + u" max"_s;
    labels[L::Height] = formatNumber(second ? 2 * s + 2 * *row->k : 2 * s);
    labels[L::Inner] = diameterCaption(d);
    labels.show({ L::Thickness, L::Width, L::Gap, L::Height, L::Inner });
    if (second) {
        labels[L::Bend] = formatNumber(*row->k);
        labels.show({ L::Bend });
    }

    // The grade itself, not its code, follows the type.
    out.designation = u"Шайба "_s + (second ? u"2 "_s : QString()) + input.size
        + QString::fromUtf16(kTypeCodes[std::size_t(*input.type)]) + input.grade + u" ГОСТ 6402-70"_s;

    const std::optional<double> count = washerCount(out, input);
    if (!count)
        return;
    const double outer = d + 2 * b;
    finishWasherMass(
        out, kTwist * massOfVolume(kQuarterPi * (outer * outer - d * d) * s, washerDensityOf(input), *count));
}
