#pragma once
// What the nuts computation reads and writes: the texts the window's lists,
// count and material box hold, and every result control's content. The
// engine's files build on these types only; the groups' lists are
// fasteners/nuts/nut_groups.h, the computation fasteners/nuts/nut_compute.h.
#include <QPoint>
#include <QString>
#include <QStringView>
#include <array>
#include <optional>

inline constexpr int kNutGroups = 8;
inline constexpr int kNutLabels = 10; // the dimension labels over the sketch

// The groups, in the order of their pictures.
enum class NutGroup {
    Hex, // 13 hexagon-nut standards
    Slotted, // 6 slotted and castle nut standards
    Collar, // 8918-69
    Cap, // 11860-85
    RoundHoles, // 6393-73, holes in the face
    RoundSlotted, // 11871-88
    RoundFaceSlot, // 10657-80, a slot in the face
    Wing, // 3032-76
};
// The standards of the hexagon nuts' list and of the slotted nuts' list,
// each group's in its list order; the other groups have one standard each
// and no list.
enum class NutStandard {
    Hex2524, // "2524-70"
    Hex2526, // "2526-70"
    Hex5915, // "5915-70"
    Hex5916, // "5916-70"
    Hex5927, // "5927-70"
    Hex5929, // "5929-70"
    Hex5931, // "5931-70"
    Hex15521, // "15521-70"
    Hex15522, // "15522-70"
    Hex15523, // "15523-70"
    Hex15524, // "15524-70"
    Hex15525, // "15525-70"
    Hex15526, // "15526-70"
    Slotted2528, // "2528-73"
    Slotted5918, // "5918-73"
    Slotted5919, // "5919-73"
    Slotted5932, // "5932-73"
    Slotted5933, // "5933-73"
    Slotted5935, // "5935-73"
};
// The execution list: "1", "2" and, for some hexagon nuts, "3".
enum class NutExecution { First, Second, Third };

enum class NutPitch {
    Coarse, // "крупный", list index 0
    Fine, // "мелкий", and a pitch list with nothing chosen
};

// Places of the dimension labels over the group's sketch, left and top in
// twips inside the sketch box; none where a label keeps its place.
using NutLabelPlaces = std::array<std::optional<QPoint>, kNutLabels>;

struct NutsInput {
    NutGroup group = NutGroup::Hex;
    QString standard; // hexagon and slotted nuts
    QString execution;
    QString pitch; // "крупный" coarse, "мелкий" fine
    QString size; // the key of the row
    QString count;
    QString material; // a material or a typed density
};

// The window shows no message for any of these.
enum class NutsFailure {
    None,
    NotComputed, // nothing computed yet
    NoStandard, // a standard text that is none of the list's: every result empty
    NoSize, // a size text that is no key of the standard's table: every result empty
    NoExecution, // an execution text that is none of the list's, where the
                 // execution chooses the table: every result empty
    NoPitch, // a pitch text that is neither "крупный" nor "мелкий": every result empty
    NoData, // a size whose row we do not hold: the size's own labels, the
            // designation and the notice, no mass
    BadCount, // a count that is empty, negative or no number: no mass
    BadDensity, // a typed density that is negative or no number: no mass
    MassNotShown, // a mass too large for plain number text: no mass
};

struct NutsOutcome {
    NutsFailure failure = NutsFailure::NotComputed;
    std::array<QString, kNutLabels> labels; // captions of the dimension labels
    std::array<bool, kNutLabels> shown {}; // their visibility
    NutLabelPlaces places; // where the labels stand; none: a label keeps its place
    bool noData = false; // the notice under the sketch
    QString designation;
    QString mass; // kg
};

// The text of the notice that the size has no row.
inline constexpr QStringView kNutsNoData = u"нет данных для этого размера";
