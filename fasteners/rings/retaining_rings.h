#pragma once
// Retaining rings: for the ring kind, the nominal diameter (by its position
// in the kind's list), execution, variant, accuracy class, steel grade and
// a count, the captions of the dimension labels over the three drawings,
// which labels show, the designation and the mass. Every ring is steel of
// 7.85 g/cm3; the grade enters only the designation. The window reads its
// controls into RingsInput and writes every field of the outcome.
#include "fasteners/rings/retaining_rings_table.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The list entries: kinds, executions, accuracy classes (Latin letters)
// and the 15 steel grades (Cyrillic letters).
const QStringList& ringKinds();
const QStringList& ringExecutions();
const QStringList& ringClasses();
const QStringList& ringSteels();
// The grade chosen on opening, which the designation leaves out ("65Г").
inline constexpr int kRingPlainSteel = 4;

// The variants a size offers, "1" first (Ispol): rings for shafts from 50 mm
// add "2"; rings for holes have "1" and "2", from 78 mm also "3".
QStringList ringVariants(RingKind kind, int diameterIndex);
// The variant list and its caption hide while "1" is the only variant.
bool ringVariantsShown(RingKind kind, int diameterIndex);

// The drawings (Iso).
enum class RingPlan {
    ShaftEnds, // plan view, the angle between the ends marked
    Lugs, // plan view with a holed lug at each end
    HoleEnds, // ring for holes, the ends 90° apart
    HoleSteps, // ring for holes, a small step at each end
};
enum class RingSection { ExecutionOne, ExecutionTwo };
enum class RingGroove { Shaft, Hole };
struct RingDrawings {
    std::optional<RingPlan> plan; // none: the plan view keeps its picture
    RingSection section = RingSection::ExecutionOne;
    RingGroove groove = RingGroove::Shaft;
};
// Execution and variant by their list positions.
RingDrawings ringDrawings(RingKind kind, int diameterIndex, int execution, int variant);

// The value labels Метка9 to Метка21, by their number less 9.
inline constexpr int kRingLabels = 13;
inline constexpr int ringLabel(int number) { return number - 9; }

struct RingsInput {
    std::optional<RingKind> kind; // none: the kind's text names no kind
    int diameter = -1; // position of the chosen diameter in the kind's list
    QString diameterText; // its text
    int execution = -1; // position in ringExecutions(); -1: the text names none
    int variant = -1; // position in the variant list; -1: the text names none
    QString accuracy; // the class list's text
    QString steel; // the steel list's text
    QString count;
};

enum class RingsFailure {
    None,
    NoSize, // no kind or diameter chosen: nothing is computed
    NoChoice, // an execution, variant, class or steel text that names no entry
    NoCount, // the count is empty, negative or no number, or the mass too large
};

struct RingsOutcome {
    RingsFailure failure = RingsFailure::NoSize;
    std::array<QString, kRingLabels> labels;
    std::array<bool, kRingLabels> shown {};
    QString designation; // Текст3
    QString mass; // Текст2, kg
};

// The computation AA.
RingsOutcome computeRings(const RingsInput& input);

// Volume of one ring in mm3: the flat annulus of radial width b beside the
// ring diameter (outside it for shafts, inside for holes), less the gap.
double ringVolume(RingKind kind, const RingSize& size);
