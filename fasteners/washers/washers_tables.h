#pragma once
// The washers' tables: one row per size, keyed by the size as the size list
// shows it (second-choice sizes in parentheses).
#include <optional>
#include <span>

// The size's text as the size list shows it and the sizes in mm; a size the
// standard lacks for a class, type or series has no value there.

// Plain washers 11371-78, reduced 10450-78 and enlarged 6958-78: the inner
// diameter d1 of accuracy classes C and A, the outer diameter D, the
// thickness s.
struct PlainWasherRow {
    const char16_t* key;
    std::optional<double> innerC, innerA;
    double outer, thickness;
};
std::span<const PlainWasherRow> plainWasherRows();
std::span<const PlainWasherRow> reducedWasherRows();
std::span<const PlainWasherRow> enlargedWasherRows();

// Spring washers 6402-70: d, the width and thickness of the light section,
// the square section of the normal, heavy and extra heavy types, k of
// execution 2.
struct SpringWasherRow {
    const char16_t* key;
    double d, lightWidth, lightThickness, normal;
    std::optional<double> heavy, extraHeavy, k;
};
std::span<const SpringWasherRow> springWasherRows();

// Washers for pins 9649-78, keyed by the pin diameter: D, s.
struct PinWasherRow {
    const char16_t* key;
    double D, s;
};
std::span<const PinWasherRow> pinWasherRows();

// Tapered washers 10906-78: d, side B, thickness H at the thick edge.
struct TaperedWasherRow {
    const char16_t* key;
    double d, B, H;
};
std::span<const TaperedWasherRow> taperedWasherRows();

// Quick-release thrust washers 11648-75 by shaft range: d, D, s, the sketch's
// dimensions a and b, the radii r1 and r2, kg per 1000.
struct QuickReleaseWasherRow {
    const char16_t* key;
    double d, D, s, a, b, r1, r2, mass1000;
};
std::span<const QuickReleaseWasherRow> quickReleaseWasherRows();

// Multi-tab lock washers 11872-89: hole, outer diameter, root diameter and
// tab width of the light and of the normal series, size from the inner tab
// across the hole, the two depths of the bent part, thickness, and kg per
// 1000 steel washers of the light and of the normal series.
struct MultiTabWasherRow {
    const char16_t* key;
    double hole, outer;
    std::optional<double> lightRoot, lightTab;
    double normalRoot, normalTab, acrossHole, depth1, depth2, thickness;
    std::optional<double> lightMass1000;
    double normalMass1000;
};
std::span<const MultiTabWasherRow> multiTabWasherRows();

// Lock washers with a tab 13463-77 and reduced 13464-77: hole, outer
// diameter, tab width, lug width, tab length and lug length from the
// centre, thickness, kg per 1000 steel washers.
struct TabWasherRow {
    const char16_t* key;
    double hole, outer, tabWidth, lugWidth, tabLength, lugLength, thickness, mass1000;
};
std::span<const TabWasherRow> tabWasherRows();
std::span<const TabWasherRow> reducedTabWasherRows();

// Lock washers with a nose 13465-77 and reduced 13466-77: hole, outer
// diameter, nose width, lug width, centre to the bent nose, lug length,
// centre to the end of the flat nose, thickness, kg per 1000 steel washers.
struct NoseWasherRow {
    const char16_t* key;
    double hole, outer, noseWidth, lugWidth, bentNose, lugLength, flatNose, thickness, mass1000;
};
std::span<const NoseWasherRow> noseWasherRows();
std::span<const NoseWasherRow> reducedNoseWasherRows();
