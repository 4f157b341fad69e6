#pragma once
// Cotter pins: the window's lists (nominal diameters, lengths of a diameter,
// materials, the coatings of a material, thicknesses) and its computation.
// The nominal diameter picks a 21-character size row (wire diameter d, leg
// offset a, eye length b, eye width c, shortest and longest length); the
// wire length is b + L, for diameters above 13 with a share of the leg
// offset added; the mass of the count is the wire's volume times 7,85 and
// the material's factor, rounded by its size band.
#include "fasteners/pins/pins_types.h"

#include <QString>
#include <QStringList>
#include <optional>

// Nominal diameters, in list order.
const QStringList& cotterDiameters();
// Material codes "0", "2", "3", "4".
const QStringList& cotterMaterials();
// Coating thicknesses "6" to "12", micrometres.
const QStringList& cotterThicknesses();

// A size of the table: the sketch's dimensions as shown, mm, and the range
// of lengths offered.
struct CotterPinSize {
    const char16_t* key; // the nominal diameter as the list shows it
    bool byText; // the key matches as text, not as a number
    const char16_t* wire; // d
    const char16_t* legOffset; // a
    const char16_t* eyeLength; // b
    const char16_t* eyeWidth; // c
    int shortest, longest;
};

// The size of a nominal diameter text: the keys with a decimal comma match
// as texts, the whole ones as numbers ("1" and "1,0" both find the size of
// 1). None for a text that is no number or no key.
const CotterPinSize* cotterSize(const QString& diameter);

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

CotterPinsOutcome computeCotterPins(const CotterPinsInput& input);

// The mass of `count` pins in kg before rounding: wire diameter d, wire
// length in mm, the material's factor.
double cotterPinsMass(double count, double wire, double wireLength, double factor);
