#pragma once
// Tables of the semi-tubular rivets, ГОСТ 12641-80 to 12643-80, as the
// standards' fixed-width rows with decimal commas.
// Mass row (both executions): Lmin columns 1-2, Lmax 3-4 (mm), m1 5-10 and
// m2 11-16 (kg per 1000 steel rivets of length Lmin and Lmax).
// Head-size row: H 1-4, hole diameter d1 5-7, hole depth l 8-10, head
// diameter D from 11 (mm).
#include "fasteners/rivets/rivets.h"

#include <span>

struct SemiTubularRivetRow {
    const char16_t* diameter; // the list text, the key of the rows
    const char16_t* mass;
    const char16_t* head1; // execution 1
    const char16_t* head2; // execution 2; null where there is none
};

// The rows of a head type (0 for 12641 … 2 for 12643), in list order.
std::span<const SemiTubularRivetRow> semiTubularRivetRows(int head);

// The length series, mm; 19 belongs to head type 12641 only.
std::span<const double> semiTubularRivetLengthSeries();

// The material groups, in list order.
std::span<const RivetGroup> semiTubularRivetGroups();
