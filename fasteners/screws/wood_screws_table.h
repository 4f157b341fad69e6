#pragma once
// The wood screw standards' rows: per standard and diameter text, the mass
// row (masses of 1000 steel screws at the shortest and longest length and
// the two lengths) and the head row, both fixed-width texts cut at the
// standard's columns (fasteners/screws/wood_screws.cpp).
#include <span>

struct WoodScrewRowText {
    const char16_t* diameter;
    const char16_t* mass; // m1, m2, Lmin, Lmax
    const char16_t* head; // D and H; S and k for the hexagon head
    const char16_t* dome; // f of the semi-countersunk head; empty elsewhere
};

// Rows of a standard by its index (0: 1144-80, 1: 1145-80, 2: 1146-80,
// 3: 11473-75), in the order of its diameter list.
std::span<const WoodScrewRowText> woodScrewRows(int standard);

// The length series: the short one of the three slotted standards and the
// long one of the hexagon-head standard, in mm.
std::span<const int> woodScrewLengthSeries(bool hexagonHead);
