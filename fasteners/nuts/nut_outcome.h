#pragma once
// What the nut groups' procedures share in writing their outcome: the mass
// of the count, the captions of diameters and threads, the shown labels.
#include "common/sketch_labels.h"
#include "fasteners/nuts/nut_types.h"

#include <QChar>
#include <QString>

// The last step of every group's procedure: the mass of the count in the
// material, Mass1000 / 1000 * count / 7.85 * density, taken through its
// text and rounded to three decimals in groups 0 to 2 and by its magnitude
// (significantText) in groups 3 to 7. Writes the mass and the failure.
void writeNutMass(NutsOutcome& out, const NutsInput& input, double mass1000);

// Captions the group procedures share: a diameter "ф8,75"; the thread, the
// letter and the diameter, with "x" and the fine pitch P when the pitch is
// fine and the size has one: "M8", "М10x1,25".
QString nutDiameterCaption(double value);
QString nutThreadCaption(QChar letter, double d, std::optional<double> P, NutPitch pitch);
// The letter of a metric thread in the captions: the Cyrillic "М".
inline constexpr QChar kCyrillicEm = u'М';
// The opening of the procedures that read the execution or the pitch list:
// the entry the list's text names; none for a text that is no entry, with
// the failure NoExecution or NoPitch written. The execution of a group
// whose list is always shown (cap, slotted round and wing nuts) writes the
// failure NoSize for the size looked up next.
std::optional<NutExecution> nutExecutionOf(const NutsInput& input, NutsOutcome& out);
std::optional<NutPitch> nutPitchOf(const NutsInput& input, NutsOutcome& out);
// The outcome's dimension labels by the names of a group's sketch
// (common/sketch_labels.h): `labels[HexNutLabel::Height] = …`,
// `labels.show({ HexNutLabel::Height })`.
template <const auto& Names> auto nutLabels(NutsOutcome& out) { return namedLabels<Names>(out.labels, &out.shown); }
