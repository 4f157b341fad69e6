#include "fasteners/rings/retaining_rings.h"

#include "common/geometry_helpers.h"
#include "common/input_helpers.h"
#include "common/number_text.h"
#include "common/result_text.h"
#include "common/rounding.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {


// Positions in the diameter lists where the sizes change their variants:
// shafts from 50 mm have holed lugs, holes from 78 mm too.
constexpr int kFirstShaftWithLugs = 35;
constexpr int kFirstHoleWithLugs = 47;
// Rings for shafts from 60 mm have their ends 90° apart, smaller ones 60°.
constexpr int kFirstShaftRightAngle = 41;

const QString kStandards[] = { u" ГОСТ 13940-86"_s, u" ГОСТ 13941-86"_s };

int firstWithLugs(RingKind kind) { return kind == RingKind::Holes ? kFirstHoleWithLugs : kFirstShaftWithLugs; }

QString diameterText(double value) { return u'ф' + formatNumber(value); }

// A value to one decimal, given ten times over: ten times the value
// rounded to a whole number, divided by ten.
QString tenths(double tenfold) { return formatNumber(roundTo(tenfold, 0) / 10); }

int entryIndex(const QStringList& entries, const QString& text) { return int(entries.indexOf(text)); }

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

const QStringList& ringSteels()
{
    static const QStringList steels = { u"70"_s, u"75"_s, u"85"_s,
        u"60Г"_s, u"65Г"_s, u"55С2"_s, u"60С2"_s,
        u"60С2А"_s, u"70С3А"_s, u"55ХГР"_s, u"50ХФА"_s,
        u"60С2Н2А"_s, u"60С2ХА"_s, u"60С2ХФА"_s, u"65С2ВА"_s };
    return steels;
}

QStringList ringVariants(RingKind kind, int diameterIndex)
{
    QStringList variants = { u"1"_s };
    const bool lugs = diameterIndex >= firstWithLugs(kind);
    if (kind == RingKind::Holes || lugs)
        variants << u"2"_s;
    if (kind == RingKind::Holes && lugs)
        variants << u"3"_s;
    return variants;
}

bool ringVariantsShown(RingKind kind, int diameterIndex) { return ringVariants(kind, diameterIndex).size() > 1; }

RingDrawings ringDrawings(RingKind kind, int diameterIndex, int execution, int variant)
{
    RingDrawings drawings;
    drawings.section = execution == 0 ? RingSection::ExecutionOne : RingSection::ExecutionTwo;
    drawings.groove = kind == RingKind::Holes ? RingGroove::Hole : RingGroove::Shaft;
    const bool lugs = diameterIndex >= firstWithLugs(kind);
    if (variant < 0)
        return drawings;
    if (kind == RingKind::Shafts) {
        if (variant == 0)
            drawings.plan = RingPlan::ShaftEnds;
        else if (lugs)
            drawings.plan = RingPlan::Lugs;
    } else if (variant == 0) {
        drawings.plan = RingPlan::HoleEnds;
    } else {
        drawings.plan = variant == 1 || !lugs ? RingPlan::HoleSteps : RingPlan::Lugs;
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
    auto label = [&out](int number, const QString& caption, bool shown) {
        out.labels[std::size_t(ringLabel(number))] = caption;
        out.shown[std::size_t(ringLabel(number))] = shown;
    };
    label(9, diameterText(holes ? size->ring : size->ring + 2 * b) + (holes ? QString() : u"*"_s), true);
    label(10, diameterText(holes ? size->ring - 2 * b : size->ring) + (holes ? u"*"_s : QString()), true);
    label(11, formatNumber(size->gap), true);
    label(12, formatNumber(b), true);
    label(13, formatNumber(size->thickness), true);
    label(14, u'ф' + input.diameterText, true);
    label(15, diameterText(size->groove), true);
    label(16, formatNumber(size->endDistance) + u"min"_s, true);
    label(17, formatNumber(size->grooveWidth), true);
    const int variant = input.variant;
    const bool lugs = holes ? variant == 2 : variant > 0;
    label(18, holes ? QString() : QString::fromUtf16(input.diameter >= kFirstShaftRightAngle ? u"90°" : u"60°"),
          !holes && variant == 0);
    label(19, tenths(7 * b), lugs);
    label(20, size->hole ? diameterText(*size->hole) : QString(), lugs);
    label(21, tenths(2.5 * b), holes && variant == 1);

    out.failure = RingsFailure::NoChoice;
    const int steel = entryIndex(ringSteels(), input.steel);
    const bool variantOffered = variant >= 0 && variant < ringVariants(kind, input.diameter).size();
    if (input.execution < 0 || input.execution >= ringExecutions().size() || !variantOffered
        || !ringClasses().contains(input.accuracy) || steel < 0)
        return out;
    out.designation = (input.execution == 0 ? u"Кольцо "_s : u"Кольцо 2"_s)
        + input.accuracy + input.diameterText + (steel == kRingPlainSteel ? QString() : u'.' + input.steel)
        + kStandards[holes ? 1 : 0];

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
