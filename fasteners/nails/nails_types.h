#pragma once
// What the nails computation read and write:
// their inputs, outcomes, failures and the constants they share. Types
// only; the computations are declared beside them.
#include "fasteners/nails/nails_table.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The drawing and the diameters of a standard and kind; none for a
// standard text that is no standard, or a kind the standard lacks.
struct NailDiameters {
    NailSketch sketch;
    QStringList diameters;
};

inline constexpr int kNailLabels = 7; // the size labels over the sketch

struct NailsInput {
    QString standard;
    std::optional<NailKind> kind = NailKind::FlatHead; // the kind list's entry, none for a text that is none
    QString diameter;
    QString length;
    QString quantity;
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
    std::array<QString, kNailLabels> labels; // captions of the size labels
    std::array<bool, kNailLabels> shown { true, true, false, false, true, true, false };
    QString designation;
    QString mass; // kg
};
