#pragma once
// Nuts window computation. The window passes the texts its lists, count and
// material box hold and writes back every result control from the outcome.
// The group's procedure takes the row of the chosen standard and size
// (group 0: fasteners/nut_hex_table.h), cuts it into the nut's dimensions
// and the mass of 1000 steel nuts, takes the fine-pitch correction off that
// mass (fasteners/nut_correction.h), captions the dimension labels, writes
// the designation, and scales the mass to the count and the material's
// density. A run starts from the row every time: nothing carries over from
// the run before, so a failed run leaves empty what it did not compute.
#include "fasteners/nuts/nut_groups.h"

#include <QChar>
#include <QString>
#include <QStringView>
#include <array>
#include <initializer_list>

struct NutsInput {
    int group = 0; // GroupNo
    QString standard; // Комбо1 (groups 0 and 1)
    QString execution; // Комбо2
    QString pitch; // Комбо3: "крупный" coarse, "мелкий" fine
    QString size; // Комбо4: the key of the row
    QString count; // Текст1
    QString material; // Комбо5: a material or a typed density
};

// The window shows no message for any of these.
enum class NutsFailure {
    None,
    NotComputed, // a group number outside the eight: every result empty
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
    std::array<QString, kNutLabels> labels; // captions of Метка0(0..9)
    std::array<bool, kNutLabels> shown {}; // their visibility
    NutLabelPlaces places; // where the labels stand; none: a label keeps its place
    bool noData = false; // the notice НетДанных under the sketch
    QString designation; // Текст3
    QString mass; // Текст2, kg
};

// The text of the notice НетДанных.
inline constexpr QStringView kNutsNoData = u"нет данных для этого размера";

// The window's computation AA: the label places of the group, then the
// group's procedure.
NutsOutcome computeNuts(const NutsInput& input);

// The last step of every group's procedure: the mass of the count in the
// material, Mass1000 / 1000 * count / 7.85 * density, taken through its
// text and rounded to three decimals in groups 0 to 2 and by its magnitude
// (RoundSignificant) in groups 3 to 7. Writes the mass and the failure.
void writeNutMass(NutsOutcome& out, const NutsInput& input, double mass1000);

// Captions the group procedures share: a diameter "ф8,75"; the thread, the
// letter and the diameter, with "x" and the fine pitch P when the pitch is
// fine and the size has one (P above 0): "M8", "М10x1,25".
QString nutDiameterCaption(double value);
QString nutThreadCaption(QChar letter, double d, double P, NutPitch pitch);
// Makes the given dimension labels visible.
void showNutLabels(NutsOutcome& out, std::initializer_list<int> labels);
