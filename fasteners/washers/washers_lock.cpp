// Lock washers whose rows carry the mass of 1000 steel washers: multi-tab
// washers 11872-89 in a light and a normal series, and the tab and nose
// washers 13463-77 to 13466-77. The mass is scaled to the count and to the
// grade's density.
#include "common/input_helpers.h"
#include "common/number_text.h"
#include "fasteners/washers/washers.h"
#include "fasteners/washers/washers_procedures.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// The designation's size: a second-choice size "(14)" is written 14.
QString sizeText(const QString& size)
{
    return size.startsWith(u'(') ? formatNumber(washerSizeNumber(size).value_or(0)) : size;
}

// The mass of the count in the grade from the mass of 1000 steel pieces.
void finishLockMass(WashersOutcome& out, const WashersInput& input, double mass1000)
{
    const std::optional<double> count = washerCount(out, input);
    if (!count)
        return;
    finishWasherMass(out, ((*count * (mass1000 / 1000)) / kSteelDensity) * washerDensityOf(input));
}

// The labels of the multi-tab washers' sketches, execution 1 and 2 placing
// them apart: the thickness, the two depths of the bent part, the hole,
// the root diameter and the tab width of the series, the outer diameter,
// the size across the hole.
enum class MultiTabWasherLabel { Thickness, Depths, Hole, Root, TabWidth, Outer, AcrossHole };
constexpr auto kMultiTabWasherLabels = placedLabelNames<MultiTabWasherLabel>({
    { MultiTabWasherLabel::Thickness, 0, { 120, 1380 } },
    { MultiTabWasherLabel::Depths, 1, { -120, 2250 } },
    { MultiTabWasherLabel::Hole, 2, { 1080, 1740 } },
    { MultiTabWasherLabel::Root, 3, { 1200, 2040 } },
    { MultiTabWasherLabel::TabWidth, 4, { 1350, 2430 } },
    { MultiTabWasherLabel::Outer, 5, { 2820, 400 } },
    { MultiTabWasherLabel::AcrossHole, 6, { 2940, 720 } },
});
constexpr auto kMultiTabSecondWasherLabels = placedLabelNames<MultiTabWasherLabel>({
    { MultiTabWasherLabel::Thickness, 0, { 120, 1380 } },
    { MultiTabWasherLabel::Depths, 1, { -120, 2250 } },
    { MultiTabWasherLabel::Hole, 2, { 2880, 2320 } },
    { MultiTabWasherLabel::Root, 3, { 1080, 2430 } },
    { MultiTabWasherLabel::TabWidth, 4, { 1470, 660 } },
    { MultiTabWasherLabel::Outer, 5, { 2760, 2640 } },
    { MultiTabWasherLabel::AcrossHole, 6, { 3120, 180 } },
});
static_assert(kMultiTabWasherLabels.span() <= kWasherLabels && kMultiTabSecondWasherLabels.span() <= kWasherLabels
    && kMultiTabWasherLabels.placed() && kMultiTabSecondWasherLabels.placed());

// The labels of the tab washers' sketches: the tab's length, the outer
// diameter, the hole, the tab's width, the lug's width and length, the
// thickness.
enum class TabWasherLabel { TabLength, Outer, Hole, TabWidth, LugWidth, LugLength, Thickness };
constexpr auto kTabWasherLabels = placedLabelNames<TabWasherLabel>({
    { TabWasherLabel::TabLength, 0, { 720, 160 } },
    { TabWasherLabel::Outer, 1, { 2400, 400 } },
    { TabWasherLabel::Hole, 2, { 570, 540 } },
    { TabWasherLabel::TabWidth, 3, { 360, 2300 } },
    { TabWasherLabel::LugWidth, 4, { 1320, 2300 } },
    { TabWasherLabel::LugLength, 5, { 2400, 760 } },
    { TabWasherLabel::Thickness, 6, { 2520, 2300 } },
});

// The labels of the nose washers' sketches: the outer diameter, the hole,
// the nose flat and its width, the lug's width and length, the nose bent
// in the side view, the thickness.
enum class NoseWasherLabel { Outer, Hole, FlatNose, NoseWidth, LugWidth, LugLength, BentNose, Thickness };
constexpr auto kNoseWasherLabels = placedLabelNames<NoseWasherLabel>({
    { NoseWasherLabel::Outer, 0, { 2040, 300 } },
    { NoseWasherLabel::Hole, 1, { 120, 600 } },
    { NoseWasherLabel::FlatNose, 2, { 2520, 720 } },
    { NoseWasherLabel::NoseWidth, 3, { 210, 2100 } },
    { NoseWasherLabel::LugWidth, 4, { 870, 2300 } },
    { NoseWasherLabel::LugLength, 5, { 2040, 2360 } },
    { NoseWasherLabel::BentNose, 6, { 2220, 1800 } },
    { NoseWasherLabel::Thickness, 7, { 2880, 2360 } },
});

// The labels the tab and nose washers share: the outer and hole diameters,
// the lug's width and length and the thickness.
template <class Name, class Labels, class Row> void showRingAndLug(Labels& labels, const Row& r)
{
    labels[Name::Outer] = diameterCaption(r.outer);
    labels[Name::Hole] = diameterCaption(r.hole);
    labels[Name::LugWidth] = formatNumber(r.lugWidth);
    labels[Name::LugLength] = formatNumber(r.lugLength);
    labels[Name::Thickness] = formatNumber(r.thickness);
    labels.show({ Name::Outer, Name::Hole, Name::LugWidth, Name::LugLength, Name::Thickness });
}

// The washer's mass in the grade and its designation after the size.
template <class Row>
void finishTabOrNose(WashersOutcome& out, const WashersInput& input, const Row& row)
{
    const QString execution = input.execution != WasherExecution::First ? u"2."_s : QString();
    out.designation = u"Шайба "_s + execution + sizeText(input.size) + u'.' + washerCode(input) + u" ГОСТ "_s
        + washerStandardCaption(input.standard);
    finishLockMass(out, input, row.mass1000);
}

} // namespace

void computeMultiTabWasher(WashersOutcome& out, const WashersInput& input)
{
    const MultiTabWasherRow* row = findWasherRow(multiTabWasherRows(), input.size);
    if (!row) {
        out.failure = WashersFailure::NoChoice;
        return;
    }
    const MultiTabWasherRow& r = *row;
    const bool light = input.type == WasherType::Light;
    if (light && !(r.lightRoot && r.lightTab && r.lightMass1000)) {
        out.failure = WashersFailure::NoChoice;
        return;
    }
    const bool second = input.execution != WasherExecution::First;
    using L = MultiTabWasherLabel;
    NamedLabelTexts labels(
        second ? kMultiTabSecondWasherLabels : kMultiTabWasherLabels, out.labels, &out.shown, &out.places);
    labels[L::Thickness] = formatNumber(r.thickness);
    labels[L::Depths] = formatNumber(r.depth1) + u'-' + formatNumber(r.depth2);
    labels[L::Hole] = diameterCaption(r.hole);
    labels[L::Root] = diameterCaption(light ? *r.lightRoot : r.normalRoot);
    labels[L::TabWidth] = formatNumber(light ? *r.lightTab : r.normalTab);
    labels[L::Outer] = diameterCaption(r.outer);
    labels[L::AcrossHole] = formatNumber(r.acrossHole);
    labels.show({ L::Thickness, L::Depths, L::Hole, L::Root, L::TabWidth, L::Outer, L::AcrossHole });

    const QString execution = second ? (light ? u"2."_s : u"2"_s) : QString();
    const QString series = light ? QString() : u"Н."_s;
    out.designation = u"Шайба "_s + execution + series + sizeText(input.size) + u'.' + washerCode(input)
        + u" ГОСТ 11872-89"_s;
    finishLockMass(out, input, light ? *r.lightMass1000 : r.normalMass1000);
}

void computeTabOrNoseWasher(WashersOutcome& out, const WashersInput& input)
{
    const bool nose = input.standard == WasherStandard::Nose || input.standard == WasherStandard::NoseReduced;
    const bool full = input.standard == WasherStandard::Tab || input.standard == WasherStandard::Nose;
    if (nose) {
        const NoseWasherRow* row = findWasherRow(full ? noseWasherRows() : reducedNoseWasherRows(), input.size);
        if (!row) {
            out.failure = WashersFailure::NoChoice;
            return;
        }
        const NoseWasherRow& r = *row;
        using L = NoseWasherLabel;
        auto labels = washerLabels<kNoseWasherLabels>(out);
        labels[L::FlatNose] = formatNumber(r.flatNose);
        labels[L::NoseWidth] = formatNumber(r.noseWidth);
        labels[L::BentNose] = formatNumber(r.bentNose);
        labels.show({ L::FlatNose, L::NoseWidth, L::BentNose });
        showRingAndLug<L>(labels, r);
        finishTabOrNose(out, input, r);
        return;
    }
    const TabWasherRow* row = findWasherRow(full ? tabWasherRows() : reducedTabWasherRows(), input.size);
    if (!row) {
        out.failure = WashersFailure::NoChoice;
        return;
    }
    const TabWasherRow& r = *row;
    using L = TabWasherLabel;
    auto labels = washerLabels<kTabWasherLabels>(out);
    labels[L::TabLength] = formatNumber(r.tabLength);
    labels[L::TabWidth] = formatNumber(r.tabWidth);
    labels.show({ L::TabLength, L::TabWidth });
    showRingAndLug<L>(labels, r);
    finishTabOrNose(out, input, r);
}
