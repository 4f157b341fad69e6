#pragma once
// What the standard procedures of the washers computation share: each takes
// the input whose list texts are entries of their lists and writes the
// labels, the designation and the mass of its standard.
#include "common/keyed_rows.h"
#include "common/sketch_labels.h"
#include "fasteners/washers/washer_types.h"
#include "fasteners/washers/washers_tables.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <span>

// Plain washers 11371-78.
void computePlainWasher(WashersOutcome& out, const WashersInput& input);
// Reduced washers 10450-78 and enlarged washers 6958-78.
void computeReducedOrEnlargedWasher(WashersOutcome& out, const WashersInput& input);
// Spring washers 6402-70.
void computeSpringWasher(WashersOutcome& out, const WashersInput& input);
// Washers for pins 9649-78, tapered washers 10906-78 and quick-release
// thrust washers 11648-75.
void computePinWasher(WashersOutcome& out, const WashersInput& input);
void computeTaperedWasher(WashersOutcome& out, const WashersInput& input);
void computeQuickReleaseWasher(WashersOutcome& out, const WashersInput& input);
// Multi-tab lock washers 11872-89; tab and nose lock washers 13463-77 to
// 13466-77.
void computeMultiTabWasher(WashersOutcome& out, const WashersInput& input);
void computeTabOrNoseWasher(WashersOutcome& out, const WashersInput& input);

// The row of the key; none for a text that is no key.
template <class Row> const Row* findWasherRow(std::span<const Row> rows, const QString& key)
{
    return findKeyed(rows, &Row::key, key);
}

// The outcome's dimension labels by the names of a sketch whose table
// places them (common/sketch_labels.h): `labels[RingWasherLabel::Outer] = …`,
// `labels.show({ RingWasherLabel::Outer })` shows the label at its place.
template <const auto& Names> auto washerLabels(WashersOutcome& out)
{
    return placedLabels<Names>(out.labels, out.shown, out.places);
}

// The labels of the ring sketch of the plain, reduced, enlarged and pin
// washers: the outer and inner diameters, the thickness and the chamfer of
// execution "2".
enum class RingWasherLabel { Outer, Inner, Thickness, Chamfer };
constexpr auto kRingWasherLabels = placedLabelNames<RingWasherLabel>({
    { RingWasherLabel::Outer, 0, { 240, 240 } },
    { RingWasherLabel::Inner, 1, { 2280, 800 } },
    { RingWasherLabel::Thickness, 2, { 2280, 2640 } },
    { RingWasherLabel::Chamfer, 3, { 2280, 240 } },
});

// "ф" and the number.
QString diameterCaption(double value);

// A size key read as a number: "(14)" stands for 14.
std::optional<double> washerSizeNumber(const QString& key);

// The designation's material code; the mass's density.
QString washerCode(const WashersInput& input);
double washerDensityOf(const WashersInput& input);

// The count typed; none for an empty, negative or unreadable count, which
// leaves the mass empty with the failure BadCount.
std::optional<double> washerCount(WashersOutcome& out, const WashersInput& input);

// The last step of every procedure: the mass as its text reads back,
// rounded by magnitude (significantText), with the failure None; MassNotShown where it
// cannot be shown in plain decimals.
void finishWasherMass(WashersOutcome& out, double mass);

// The mass of a washer from its volume in mm3 (π/4 the constant the tables
// were computed with).
inline constexpr double kQuarterPi = 3.14159265358979 / 4;
double massOfVolume(double volumeMm3, double density, double count);
