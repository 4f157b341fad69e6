#pragma once
// The wood screw standards' rows: per standard and diameter text, the mass
// row (masses of 1000 steel screws at the shortest and longest length and
// the two lengths) and the head's sizes.
#include "fasteners/screws/screws_types.h"

#include <optional>
#include <span>

struct WoodScrewRow {
    const char16_t* diameter;
    WoodScrewMassRow mass;
    double head; // D; S for the hexagon head
    double headHeight; // H; k for the hexagon head
    std::optional<double> dome; // f of the semi-countersunk head; none elsewhere
};

// Rows of a standard by its index (0: 1144-80, 1: 1145-80, 2: 1146-80,
// 3: 11473-75), in the order of its diameter list.
std::span<const WoodScrewRow> woodScrewRows(WoodScrewStandard standard);

// The length series: the short one of the three slotted standards and the
// long one of the hexagon-head standard, in mm.
std::span<const int> woodScrewLengthSeries(bool hexagonHead);
