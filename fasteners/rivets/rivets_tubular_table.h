#pragma once
// Tables of the tubular rivets, ГОСТ 12638-80 to 12640-80: per diameter the
// length range and the head's sizes; 12640 has a second head for execution 2.
#include "fasteners/rivets/rivets.h"
#include "fasteners/rivets/rivets_types.h"

#include <optional>
#include <span>

struct TubularRange {
    double lmin, lmax; // mm
};

// The head diameter D and the head height H as shown, mm; 12639 has no H
// (its head is as high as the wall is thick).
struct TubularHead {
    double D;
    const char16_t* H;
};

struct TubularRivetRow {
    const char16_t* diameter; // the list text, the key of the rows
    TubularRange range;
    TubularHead head;
    std::optional<TubularHead> head2; // 12640, execution 2; none elsewhere
};

// The rows of a head type, in list order.
std::span<const TubularRivetRow> tubularRivetRows(TubularRivetHeadType head);
// The number of the head type's standard (12638 for ГОСТ 12638-80).
int tubularRivetStandard(TubularRivetHeadType head);

// The length series, mm (no 19; 2,5 not for 12640).
std::span<const double> tubularRivetLengthSeries();

// Walls by diameter: the first row whose range [from, to] holds d decides.
// 12638 by aluminium or another material; 12639 and 12640 by kind.
struct TubularWallRow {
    double from;
    double to;
    const char16_t* walls[4]; // "Сталь", "Латунь", "Медь", "Алюм"; blank-separated
};
std::span<const TubularWallRow> tubularRivetWallRows(TubularRivetHeadType head);

// The material groups, in list order.
std::span<const RivetGroup> tubularRivetGroups();
