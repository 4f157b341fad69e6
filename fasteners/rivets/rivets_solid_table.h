#pragma once
// Tables of the solid rivets, ГОСТ 10299-80 to 10303-80, as the standards'
// fixed-width rows with decimal commas.
// Mass row: Lmin columns 1-2, Lmax 3-5 (mm), m1 6-10 and m2 from 11 (kg per
// 1000 steel rivets of length Lmin and Lmax).
// Head-size row, by head type (the labels show the fields as written):
//   10299, 10303: D 1-3, H 4-7
//   10300: angle 1-2, D 3-6, H 7-11
//   10301: angle 1-3, D 4-7 (shown as its number), h1 8-10, h2 11-15
//   10302: D 1-2, H 3-6
#include "fasteners/rivets/rivets.h"

#include <span>

struct SolidRivetRow {
    const char16_t* diameter; // the list text, the key of the rows
    const char16_t* mass;
    const char16_t* head;
};

// The rows of a head type (0 for 10299 … 4 for 10303), in list order.
std::span<const SolidRivetRow> solidRivetRows(int head);

// The length series, mm.
std::span<const double> solidRivetLengthSeries();

// The material groups, in list order.
std::span<const RivetGroup> solidRivetGroups();
