#pragma once
// Tables of the tubular rivets, ГОСТ 12638-80 to 12640-80, as the
// standards' fixed-width rows with decimal commas.
// Length range: Lmin columns 1-3, Lmax 4-5 (mm).
// Head-size row: 12638 and 12640 head diameter D 1-3, head height H from 4
// (shown as written); 12639 the whole row is D (its head is as high as the
// wall is thick). 12640 has a second row for execution 2.
#include "fasteners/rivets/rivets.h"

#include <span>

struct TubularRivetRow {
    const char16_t* diameter; // the list text, the key of the rows
    const char16_t* range;
    const char16_t* head;
    const char16_t* head2; // 12640, execution 2; null elsewhere
};

// The rows of a head type (0 for 12638 … 2 for 12640), in list order.
std::span<const TubularRivetRow> tubularRivetRows(int head);

// The length series, mm (no 19; 2,5 not for 12640).
std::span<const double> tubularRivetLengthSeries();

// Walls by diameter: the first row whose range [from, to] holds d decides.
// 12638 by aluminium or another material; 12639 and 12640 by kind.
struct TubularWallRow {
    double from;
    double to;
    const char16_t* walls[4]; // "Сталь", "Латунь", "Медь", "Алюм"; blank-separated
};
std::span<const TubularWallRow> tubularRivetWallRows(int head);

// The material groups, in list order.
std::span<const RivetGroup> tubularRivetGroups();
