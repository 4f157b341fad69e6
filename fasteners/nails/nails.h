#pragma once
// Nails: the standard (and, for 4028-63 and 4034-63, the kind of nail)
// gives the drawing and the diameter list; the standard and diameter give
// the lengths. The computation of the chosen standard writes the drawing's
// labels and the designation from the diameter and length texts, then the
// mass of the quantity from the standard's mass of 1000 nails of that exact
// diameter and length (times the kind factor of the fluted nails), rounded
// by its magnitude.
#include "fasteners/nails/nails_table.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <optional>

// The standards in the order of the window's list.
const QStringList& nailStandards();
// The title written under the standard; empty for another text.
QString nailTitle(const QString& standard);
// The kinds of nail of 4028-63 and 4034-63; none for the others.
QStringList nailKinds(const QString& standard);

// The drawing and the diameters of a standard and kind; none for a
// standard text that is no standard, or a kind the standard lacks.
struct NailDiameters {
    NailSketch sketch;
    QStringList diameters;
};
std::optional<NailDiameters> nailDiameters(const QString& standard, int kind);

// The lengths of a standard and diameter, in the list's order; empty for a
// pair without any.
QStringList nailLengths(const QString& standard, const QString& diameter);

inline constexpr int kNailLabels = 7; // Метка0(0..6)

struct NailsInput {
    QString standard; // Комбо1
    int kind = 0; // Комбо2's entry, -1 for a text that is none
    QString diameter; // Комбо3
    QString length; // Комбо4
    QString quantity; // ТекстК
};

// The window shows no message for any of these.
enum class NailsFailure {
    None,
    UnknownStandard, // every result empty
    UnknownKind, // a kind text that is no entry: every result empty
    UnknownDiameter, // a diameter text that is none of the standard's: every result empty
    UnknownLength, // a length text that is none of the diameter's lengths: every result empty
    BadSize, // a diameter or length that is no number, or too large or small for
             // plain decimals: every result empty
    NoSize, // a size the standard's table lacks: labels and designation, no mass
    NoQuantity, // quantity empty or no number: no mass
    MassNotShown, // a mass beyond plain number text
};

struct NailsOutcome {
    NailsFailure failure = NailsFailure::UnknownStandard;
    std::array<QString, kNailLabels> labels; // captions of Метка0(0..6)
    std::array<bool, kNailLabels> shown { true, true, false, false, true, true, false };
    QString designation; // ТекстО
    QString mass; // ТекстМ, kg
};

// The window's computation AA: the procedure of the chosen standard
// (AA4028 … AA9870).
NailsOutcome computeNails(const NailsInput& input);

// The keys the quantity takes besides Backspace.
inline constexpr QStringView kNailQuantityKeys = u"1234567890";
