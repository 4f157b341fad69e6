#pragma once
// What the retaining rings computation read and write:
// their inputs, outcomes, failures and the constants they share. Types
// only; the computations are declared beside them.
#include "common/sketch_labels.h"
#include "fasteners/rings/retaining_rings_table.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The drawings.
enum class RingPlan {
    ShaftEnds, // plan view, the angle between the ends marked
    Lugs, // plan view with a holed lug at each end
    HoleEnds, // ring for holes, the ends 90° apart
    HoleSteps, // ring for holes, a small step at each end
};

// The execution list: "1", "2".
enum class RingExecution { First, Second };
// The variant list: "1", and "2" and "3" where the size offers them.
enum class RingVariant { First, Second, Third };

enum class RingSection { ExecutionOne, ExecutionTwo };

enum class RingGroove { Shaft, Hole };

struct RingDrawings {
    std::optional<RingPlan> plan; // none: the plan view keeps its picture
    RingSection section = RingSection::ExecutionOne;
    RingGroove groove = RingGroove::Shaft;
};

// The thirteen value labels over the drawings, numbered 9 to 21 in the
// form; a label's index is its number less 9. The computation writes them
// by the dimension each shows and places them (retaining_rings.cpp).
inline constexpr int kRingLabels = 13;

struct RingsInput {
    std::optional<RingKind> kind; // none: the kind's text names no kind
    int diameter = -1; // position of the chosen diameter in the kind's list
    QString diameterText; // its text
    std::optional<RingExecution> execution; // none: the text names no entry
    std::optional<RingVariant> variant; // none: the text names no entry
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
    LabelPlaces<kRingLabels> places; // twips inside the drawings' frame
    QString designation;
    QString mass; // kg
};
