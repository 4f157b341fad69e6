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

// Places of the multi-tab washer's labels for executions 1 and 2, twips.
constexpr std::array<QPoint, 7> kMultiTabPlaces[2] = {
    { { { 120, 1460 }, { -120, 2250 }, { 1080, 1740 }, { 1200, 2040 }, { 1440, 2430 }, { 2640, 400 }, { 2880, 720 } } },
    { { { 120, 1460 }, { -120, 2250 }, { 2880, 2320 }, { 1080, 2430 }, { 1560, 660 }, { 2760, 2640 }, { 3120, 180 } } },
};

// Label places of the tab and nose washers, twips.
constexpr std::array<QPoint, 7> kTabPlaces
    = { { { 720, 160 }, { 2400, 400 }, { 480, 600 }, { 360, 2300 }, { 1320, 2300 }, { 2400, 760 }, { 2520, 2300 } } };
constexpr std::array<QPoint, 8> kNosePlaces = { { { 2040, 300 }, { 120, 600 }, { 2520, 720 }, { 210, 2100 },
    { 870, 2300 }, { 2040, 2360 }, { 2640, 1800 }, { 2880, 2360 } } };

// The captions of labels 0.. of the tab washers and of the nose washers.
std::array<QString, 7> tabCaptions(const TabWasherRow& r)
{
    return { formatNumber(r.tabLength), diameterCaption(r.outer), diameterCaption(r.hole), formatNumber(r.tabWidth),
        formatNumber(r.lugWidth), formatNumber(r.lugLength), formatNumber(r.thickness) };
}
std::array<QString, 8> noseCaptions(const NoseWasherRow& r)
{
    return { diameterCaption(r.outer), diameterCaption(r.hole), formatNumber(r.flatNose), formatNumber(r.noseWidth),
        formatNumber(r.lugWidth), formatNumber(r.lugLength), formatNumber(r.bentNose), formatNumber(r.thickness) };
}

// Shows the captions over the labels.
template <std::size_t N>
void showCaptions(WashersOutcome& out, const std::array<QString, N>& captions, const std::array<QPoint, N>& places)
{
    for (std::size_t i = 0; i < N; ++i)
        showWasherLabel(out, int(i), places[i].x(), places[i].y(), captions[i]);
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
    // Thickness, the two depths of the bent part, hole, root diameter and
    // tab width of the series, outer diameter, size across the hole.
    const auto& places = kMultiTabPlaces[second ? 1 : 0];
    const QStringList captions = { formatNumber(r.thickness), formatNumber(r.depth1) + u'-' + formatNumber(r.depth2),
        diameterCaption(r.hole), diameterCaption(light ? *r.lightRoot : r.normalRoot),
        formatNumber(light ? *r.lightTab : r.normalTab), diameterCaption(r.outer), formatNumber(r.acrossHole) };
    for (int i = 0; i < 7; ++i)
        showWasherLabel(out, i, places[std::size_t(i)].x(), places[std::size_t(i)].y(), captions[i]);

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
        showCaptions(out, noseCaptions(*row), kNosePlaces);
        finishTabOrNose(out, input, *row);
        return;
    }
    const TabWasherRow* row = findWasherRow(full ? tabWasherRows() : reducedTabWasherRows(), input.size);
    if (!row) {
        out.failure = WashersFailure::NoChoice;
        return;
    }
    showCaptions(out, tabCaptions(*row), kTabPlaces);
    finishTabOrNose(out, input, *row);
}
