#pragma once
// Tables of the solid rivets, ГОСТ 10299-80 to 10303-80: per diameter the
// mass row (Lmin, Lmax in mm, m1 and m2 in kg per 1000 steel rivets of length
// Lmin and Lmax) and the head's sizes, mm.
#include "fasteners/rivets/rivets.h"
#include "fasteners/rivets/rivets_types.h"

#include <span>

// The head's sizes as the labels show them (empty where the head type has
// none): 10299 and 10303 D and H; 10300 the angle, D and h; 10301 the angle,
// D (shown as its number), h and H; 10302 D and H.
struct SolidRivetHead {
    const char16_t* angle;
    const char16_t* D;
    const char16_t* H;
    const char16_t* h;
};

struct SolidRivetRow {
    const char16_t* diameter; // the list text, the key of the rows
    RivetMassRow mass;
    SolidRivetHead head;
};

// The rows of a head type, in list order.
std::span<const SolidRivetRow> solidRivetRows(SolidRivetHeadType head);
// The number of the head type's standard (10299 for ГОСТ 10299-80).
int solidRivetStandard(SolidRivetHeadType head);

// The length series, mm.
std::span<const double> solidRivetLengthSeries();

// The material groups, in list order.
std::span<const RivetGroup> solidRivetGroups();
