#pragma once
// Tables of the semi-tubular rivets, ГОСТ 12641-80 to 12643-80: per diameter
// the mass row of both executions (Lmin, Lmax in mm, m1 and m2 in kg per 1000
// steel rivets of length Lmin and Lmax) and the head's sizes of each
// execution.
#include "fasteners/rivets/rivets.h"
#include "fasteners/rivets/rivets_types.h"

#include <optional>
#include <span>

// Head height H, hole diameter d1, hole depth l, head diameter D, mm.
struct SemiTubularHead {
    double H, d1, l, D;
};

struct SemiTubularRivetRow {
    const char16_t* diameter; // the list text, the key of the rows
    RivetMassRow mass;
    SemiTubularHead head1; // execution 1
    std::optional<SemiTubularHead> head2; // execution 2; none where there is none
};

// The rows of a head type, in list order.
std::span<const SemiTubularRivetRow> semiTubularRivetRows(SemiTubularRivetHeadType head);
// The number of the head type's standard (12641 for ГОСТ 12641-80).
int semiTubularRivetStandard(SemiTubularRivetHeadType head);

// The length series, mm; 19 belongs to head type 12641 only.
std::span<const double> semiTubularRivetLengthSeries();

// The material groups, in list order.
std::span<const RivetGroup> semiTubularRivetGroups();
