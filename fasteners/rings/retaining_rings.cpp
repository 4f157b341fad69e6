#include "fasteners/rings/retaining_rings.h"

#include "common/geometry_helpers.h"
#include "common/input_helpers.h"
#include "common/number_text.h"
#include "common/result_text.h"
#include "common/rounding.h"
#include "common/sketch_labels.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {


// The labels over the drawings by the dimension each shows, with their
// places in twips inside the drawings' frame: the plan view, the section and
// the groove, left to right.
enum class RingLabel {
    Outer, // the ring's outer diameter (marked * for shafts)
    Inner, // its inner diameter (marked * for holes)
    Gap, // between the ends
    Width, // radial width b
    Thickness,
    Nominal, // the shaft's or the hole's diameter
    Groove, // the groove's diameter
    EndDistance, // least, from the groove to the end face
    GrooveWidth,
    EndsAngle, // between the ends of a ring for shafts of variant "1"
    LugLength, // 7b, with holed lugs
    LugHole, // the hole in each lug
    EndStep, // 2.5b, at the ends of a ring for holes of variant "2"
};
constexpr auto kRingLabelNames = placedLabelNames<RingLabel>({
    { RingLabel::Outer, 0, { 810, 2460 } },
    { RingLabel::Inner, 1, { 810, 1560 } },
    { RingLabel::Gap, 2, { 60, 285 } },
    { RingLabel::Width, 3, { 3015, 2100 } },
    { RingLabel::Thickness, 4, { 2910, 285 } },
    { RingLabel::Nominal, 5, { 3705, 2460 } },
    { RingLabel::Groove, 6, { 3705, 1950 } },
    { RingLabel::EndDistance, 7, { 4620, 510 } },
    { RingLabel::GrooveWidth, 8, { 4620, 1140 } },
    { RingLabel::EndsAngle, 9, { 1545, 930 } },
    { RingLabel::LugLength, 10, { 630, 60 } },
    { RingLabel::LugHole, 11, { 1890, 255 } },
    { RingLabel::EndStep, 12, { 1950, 240 } },
});
static_assert(kRingLabelNames.span() == kRingLabels);

// Rings for shafts from 60 mm have their ends 90° apart, smaller ones 60°.
constexpr double kFirstRightAngleShaft = 60;

// The standard of each kind, in the order of RingKind.
const QString kStandards[] = { u" ГОСТ 13940-86"_s, u" ГОСТ 13941-86"_s };

// Whether the size at the position of the kind's list has holed lugs: its
// row gives the lugs' hole.
bool sizeHasLugs(RingKind kind, int diameterIndex)
{
    const std::optional<RingSize> size = ringSize(kind, diameterIndex);
    return size && size->hole;
}

QString diameterText(double value) { return u'ф' + formatNumber(value); }

// A value to one decimal, given ten times over: ten times the value
// rounded to a whole number, divided by ten.
QString tenths(double tenfold) { return formatNumber(roundTo(tenfold, 0) / 10); }

int entryIndex(const QStringList& entries, const QString& text) { return int(entries.indexOf(text)); }

// The grade chosen on opening, which the designation leaves out.
const QString kPlainSteel = u"65Г"_s;

// The variant list's entries in the order of RingVariant.
const QStringList& variantNames()
{
    static const QStringList names = { u"1"_s, u"2"_s, u"3"_s };
    return names;
}
QString variantName(RingVariant variant) { return variantNames()[qsizetype(variant)]; }

// The entry of an enum that the list's entries name in the enum's order.
template <class Entry> std::optional<Entry> entryNamed(const QStringList& entries, const QString& text)
{
    const int position = entryIndex(entries, text);
    return position < 0 ? std::nullopt : std::optional(Entry(position));
}

// Whether the variant has holed lugs: the third of the rings for holes, any
// but the first of the rings for shafts.
bool hasLugs(RingKind kind, std::optional<RingVariant> variant)
{
    if (kind == RingKind::Holes)
        return variant == RingVariant::Third;
    return variant == RingVariant::Second || variant == RingVariant::Third;
}

} // namespace

const QStringList& ringKinds()
{
    static const QStringList kinds = { u"для валов"_s, u"для отверстий"_s };
    return kinds;
}

const QStringList& ringExecutions()
{
    static const QStringList executions = { u"1"_s, u"2"_s };
    return executions;
}

const QStringList& ringClasses()
{
    static const QStringList classes = { u"A"_s, u"B"_s, u"C"_s };
    return classes;
}

const QString& ringPlainSteel() { return kPlainSteel; }

const QStringList& ringSteels()
{
    static const QStringList steels = { u"70"_s, u"75"_s, u"85"_s,
        u"60Г"_s, u"65Г"_s, u"55С2"_s, u"60С2"_s,
        u"60С2А"_s, u"70С3А"_s, u"55ХГР"_s, u"50ХФА"_s,
        u"60С2Н2А"_s, u"60С2ХА"_s, u"60С2ХФА"_s, u"65С2ВА"_s };
    return steels;
}

std::optional<RingKind> ringKindNamed(const QString& entry) { return entryNamed<RingKind>(ringKinds(), entry); }

std::optional<RingExecution> ringExecutionNamed(const QString& entry)
{
    return entryNamed<RingExecution>(ringExecutions(), entry);
}

std::optional<RingVariant> ringVariantNamed(const QString& entry)
{
    return entryNamed<RingVariant>(variantNames(), entry);
}

QStringList ringVariants(RingKind kind, int diameterIndex)
{
    QStringList variants = { variantName(RingVariant::First) };
    const bool lugs = sizeHasLugs(kind, diameterIndex);
    if (kind == RingKind::Holes || lugs)
        variants << variantName(RingVariant::Second);
    if (kind == RingKind::Holes && lugs)
        variants << variantName(RingVariant::Third);
    return variants;
}

bool ringVariantsShown(RingKind kind, int diameterIndex) { return ringVariants(kind, diameterIndex).size() > 1; }

RingDrawings ringDrawings(
    RingKind kind, int diameterIndex, std::optional<RingExecution> execution, std::optional<RingVariant> variant)
{
    RingDrawings drawings;
    drawings.section = execution == RingExecution::First ? RingSection::ExecutionOne : RingSection::ExecutionTwo;
    drawings.groove = kind == RingKind::Holes ? RingGroove::Hole : RingGroove::Shaft;
    const bool lugs = sizeHasLugs(kind, diameterIndex);
    if (!variant)
        return drawings;
    if (kind == RingKind::Shafts) {
        if (variant == RingVariant::First)
            drawings.plan = RingPlan::ShaftEnds;
        else if (lugs)
            drawings.plan = RingPlan::Lugs;
    } else if (variant == RingVariant::First) {
        drawings.plan = RingPlan::HoleEnds;
    } else {
        drawings.plan = variant == RingVariant::Second || !lugs ? RingPlan::HoleSteps : RingPlan::Lugs;
    }
    return drawings;
}

double ringVolume(RingKind kind, const RingSize& size)
{
    const double b = size.width;
    const double middle = kind == RingKind::Holes ? size.ring - b : size.ring + b;
    return size.thickness * (kPi * b * middle - size.gap * b);
}

RingsOutcome computeRings(const RingsInput& input)
{
    RingsOutcome out;
    if (!input.kind)
        return out;
    const RingKind kind = *input.kind;
    const std::optional<RingSize> size = ringSize(kind, input.diameter);
    if (!size)
        return out;
    const bool holes = kind == RingKind::Holes;
    const double b = size->width;
    out.places = kRingLabelNames.placesByLabel<kRingLabels>();
    auto labels = namedLabels<kRingLabelNames>(out.labels, &out.shown);
    auto label = [&labels](RingLabel name, const QString& caption, bool shown) {
        labels[name] = caption;
        if (shown)
            labels.show({ name });
    };
    using L = RingLabel;
    label(L::Outer, diameterText(holes ? size->ring : size->ring + 2 * b) + (holes ? QString() : u"*"_s), true);
    label(L::Inner, diameterText(holes ? size->ring - 2 * b : size->ring) + (holes ? u"*"_s : QString()), true);
    label(L::Gap, formatNumber(size->gap), true);
    label(L::Width, formatNumber(b), true);
    label(L::Thickness, formatNumber(size->thickness), true);
    label(L::Nominal, u'ф' + input.diameterText, true);
    label(L::Groove, diameterText(size->groove), true);
    label(L::EndDistance, formatNumber(size->endDistance) + u"min"_s, true);
    label(L::GrooveWidth, formatNumber(size->grooveWidth), true);
    const std::optional<RingVariant> variant = input.variant;
    const bool lugs = hasLugs(kind, variant);
    const QString nominal = QString::fromUtf16(ringTable(kind)[std::size_t(input.diameter)].diameter);
    const bool rightAngle = parseTableNumber(nominal).value_or(0) >= kFirstRightAngleShaft;
    label(L::EndsAngle, holes ? QString() : QString::fromUtf16(rightAngle ? u"90°" : u"60°"),
        !holes && variant == RingVariant::First);
    label(L::LugLength, tenths(7 * b), lugs);
    label(L::LugHole, size->hole ? diameterText(*size->hole) : QString(), lugs);
    label(L::EndStep, tenths(2.5 * b), holes && variant == RingVariant::Second);

    out.failure = RingsFailure::NoChoice;
    const bool variantOffered = variant && ringVariants(kind, input.diameter).contains(variantName(*variant));
    if (!input.execution || !variantOffered || !ringClasses().contains(input.accuracy)
        || !ringSteels().contains(input.steel))
        return out;
    out.designation = (input.execution == RingExecution::First ? u"Кольцо "_s : u"Кольцо 2"_s) + input.accuracy
        + input.diameterText + (input.steel == kPlainSteel ? QString() : u'.' + input.steel)
        + kStandards[std::size_t(kind)];

    out.failure = RingsFailure::NoCount;
    const std::optional<double> count = parseNonNegative(input.count);
    if (!count)
        return out;
    const std::optional<QString> mass = significantText(*count * (ringVolume(kind, *size) / 1e6) * kSteelDensity);
    if (!mass)
        return out;
    out.mass = *mass;
    out.failure = RingsFailure::None;
    return out;
}
