#pragma once
// Cotter pins: the window's lists (nominal diameters, lengths of a diameter,
// materials, the coatings of a material, thicknesses) and its computation.
// The nominal diameter picks a 21-character size row (wire diameter d, leg
// offset a, eye length b, eye width c, shortest and longest length); the
// wire length is b + L, for diameters above 13 with a share of the leg
// offset added; the mass of the count is the wire's volume times 7,85 and
// the material's factor, rounded by its size band.
#include <QString>
#include <QStringList>
#include <optional>

// Nominal diameters, in list order.
const QStringList& cotterDiameters();
// Material codes "0", "2", "3", "4".
const QStringList& cotterMaterials();
// Coating thicknesses "6" to "12", micrometres.
const QStringList& cotterThicknesses();

// The size row of a nominal diameter text: the keys with a decimal comma
// match as texts, the whole ones as numbers ("1" and "1,0" both find the row
// of 1). No value for a text that is no number; an empty row for a number
// that is no key.
std::optional<QString> cotterSizeRow(const QString& diameter);

// The lengths offered for a nominal diameter, shortest first; none for a
// text that finds no row.
QStringList cotterLengths(const QString& diameter);

// The text of a material code and the factor that scales the steel's
// density; empty text and no factor for any other text.
QString cotterMaterialText(const QString& material);
std::optional<double> cotterMassFactor(const QString& material);
// The coating codes offered for a material code (none for other text).
QStringList cotterCoatings(const QString& material);
// The text of a coating code; empty for any other text.
QString cotterCoatingText(const QString& coating);

struct CotterPinsInput {
    QString diameter; // Комбо4
    QString length; // Комбо5
    QString material; // Комбо1
    QString coating; // Комбо2: empty for no coating
    QString thickness; // Комбо3
    QString count; // Текст2
};

// Where a computation stopped; the outcome's fields from there on are empty.
enum class CotterPinsFailure {
    None,
    UnknownDiameter, // no row: nothing is computed
    UnknownLength, // a length the diameter does not offer: the sketch only
    UnknownMaterial, // the sketch only
    UnknownCoating, // a coating the material does not offer, or no thickness for it: the sketch only
    BadCount, // a count that is no number (pasted): all but the mass
    MassTooLarge, // a mass beyond plain number text: all but the mass
};

struct CotterPinsOutcome {
    CotterPinsFailure failure = CotterPinsFailure::None;
    QString eyeLength; // Метка1: b, as the row holds it
    QString length; // Метка2: the length text
    QString legOffset; // Метка3, Метка4, Метка5: a
    QString eyeWidth; // Метка6: c
    QString wire; // Метка7: d
    QString designation; // Текст3
    QString mass; // Текст1, kg; empty also for an empty count
};

CotterPinsOutcome computeCotterPins(const CotterPinsInput& input);

// The mass of `count` pins in kg before rounding: wire diameter d, wire
// length in mm, the material's factor.
double cotterPinsMass(double count, double wire, double wireLength, double factor);

// Characters the count takes besides Backspace.
inline constexpr QStringView kCotterCountKeys = u"1234567890";
