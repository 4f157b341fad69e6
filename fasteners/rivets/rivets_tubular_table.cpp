// Tubular rivets ГОСТ 12638-80 (rounded head), 12639-80 (flat head) and
// 12640-80 (countersunk head); fields in
// fasteners/rivets/rivets_tubular_table.h.
#include "fasteners/rivets/rivets_tubular_table.h"

#include "fasteners/rivets/rivets.h"

#include <limits>

namespace {

// ГОСТ 12638-80: diameter, length range, head-size row.
const TubularRivetRow kRows12638[] = {
    { u"1,0",  { 2, 6 },   TubularHead { 2, u"0,3" },   std::nullopt },
    { u"1,2",  { 2, 6 },   TubularHead { 2, u"0,3" },   std::nullopt },
    { u"1,6",  { 2, 8 },   TubularHead { 2.9, u"0,4" }, std::nullopt },
    { u"1,8",  { 2, 8 },   TubularHead { 3.3, u"0,4" }, std::nullopt },
    { u"2,0",  { 2, 16 },  TubularHead { 3.5, u"0,5" }, std::nullopt },
    { u"2,5",  { 3, 20 },  TubularHead { 4, u"0,5" },   std::nullopt },
    { u"3,0",  { 3, 28 },  TubularHead { 5, u"0,7" },   std::nullopt },
    { u"4,0",  { 3, 36 },  TubularHead { 6.2, u"0,8" }, std::nullopt },
    { u"5,0",  { 3, 45 },  TubularHead { 7.5, u"0,9" }, std::nullopt },
    { u"6,0",  { 4, 55 },  TubularHead { 10, u"1,0" },  std::nullopt },
    { u"8,0",  { 6, 70 },  TubularHead { 13, u"1,2" },  std::nullopt },
    { u"10,0", { 10, 70 }, TubularHead { 15, u"1,5" },  std::nullopt },
    { u"12,0", { 12, 70 }, TubularHead { 17, u"1,5" },  std::nullopt },
    { u"14,0", { 22, 70 }, TubularHead { 20, u"2,0" },  std::nullopt },
    { u"16,0", { 24, 70 }, TubularHead { 22, u"2,5" },  std::nullopt },
    { u"20,0", { 26, 70 }, TubularHead { 26, u"2,5" },  std::nullopt },
};
// ГОСТ 12639-80: diameter, length range, head-size row.
const TubularRivetRow kRows12639[] = {
    { u"1,0",  { 2, 6 },    TubularHead { 2, u"" },   std::nullopt },
    { u"1,2",  { 2, 6 },    TubularHead { 2.2, u"" }, std::nullopt },
    { u"1,4",  { 2, 6 },    TubularHead { 2.5, u"" }, std::nullopt },
    { u"1,6",  { 2, 8 },    TubularHead { 2.9, u"" }, std::nullopt },
    { u"1,8",  { 2, 8 },    TubularHead { 3.3, u"" }, std::nullopt },
    { u"2,0",  { 2, 16 },   TubularHead { 3.5, u"" }, std::nullopt },
    { u"2,5",  { 2, 20 },   TubularHead { 4, u"" },   std::nullopt },
    { u"3,0",  { 2.5, 28 }, TubularHead { 5, u"" },   std::nullopt },
    { u"4,0",  { 2.5, 36 }, TubularHead { 6.2, u"" }, std::nullopt },
    { u"5,0",  { 3, 45 },   TubularHead { 8, u"" },   std::nullopt },
    { u"6,0",  { 4, 60 },   TubularHead { 10, u"" },  std::nullopt },
    { u"8,0",  { 5, 60 },   TubularHead { 13, u"" },  std::nullopt },
    { u"10,0", { 5, 60 },   TubularHead { 15, u"" },  std::nullopt },
};
// ГОСТ 12640-80: diameter, length range, head-size row (execution 2: second row).
const TubularRivetRow kRows12640[] = {
    { u"1,0",  { 2, 6 },  TubularHead { 1.4, u"0,3" }, std::nullopt },
    { u"1,2",  { 2, 6 },  TubularHead { 1.6, u"0,3" }, std::nullopt },
    { u"1,6",  { 2, 8 },  TubularHead { 2.2, u"0,4" }, std::nullopt },
    { u"2,0",  { 3, 16 }, TubularHead { 2.6, u"0,4" }, std::nullopt },
    { u"2,5",  { 3, 20 }, TubularHead { 3.2, u"0,5" }, std::nullopt },
    { u"3,0",  { 3, 28 }, TubularHead { 3.8, u"0,6" }, TubularHead { 4.5, u"0,4" } },
    { u"4,0",  { 3, 28 }, TubularHead { 5, u"0,8" },   TubularHead { 6, u"0,5" } },
    { u"5,0",  { 3, 50 }, TubularHead { 6, u"0,8" },   TubularHead { 7, u"0,5" } },
    { u"6,0",  { 3, 50 }, TubularHead { 7.5, u"1,1" }, TubularHead { 8.8, u"0,8" } },
    { u"8,0",  { 4, 50 }, TubularHead { 9.5, u"1,5" }, TubularHead { 12, u"1,0" } },
    { u"10,0", { 4, 50 }, TubularHead { 12, u"1,7" },  TubularHead { 15, u"1,2" } },
};

// Ascending length series in mm. Every lmin and lmax of the three row tables is a value of this
// series; for example, 12638 d 3,0 has 3 and 28.
constexpr double kTubularRivetLengths[] = { 2, 2.5, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 22, 24, 26, 28,
    30, 32, 34, 36, 38, 40, 42, 45, 48, 50, 52, 55, 58, 60, 65, 70 };

// Upper bound of the last 12638 wall row. With from 0, that row holds every diameter that no
// earlier row matches; under the first-match rule, this covers d 12 to 20 of 12638.
constexpr double kAny = std::numeric_limits<double>::max();

// ГОСТ 12638-80: aluminium differs from steel, brass and copper only at
// d 2 to 6.
const TubularWallRow kWalls12638[] = {
    { 0, 1.2, { u"0,1 0,2", u"0,1 0,2", u"0,1 0,2", u"0,1 0,2" } },
    { 1.6, 1.8, { u"0,15 0,2 0,25", u"0,15 0,2 0,25", u"0,15 0,2 0,25", u"0,15 0,2 0,25" } },
    { 2, 2, { u"0,2 0,25 0,3", u"0,2 0,25 0,3", u"0,2 0,25 0,3", u"0,3" } },
    { 2.5, 2.5, { u"0,25 0,3 0,4", u"0,25 0,3 0,4", u"0,25 0,3 0,4", u"0,3 0,4" } },
    { 3, 4, { u"0,3 0,4 0,5", u"0,3 0,4 0,5", u"0,3 0,4 0,5", u"0,3 0,4 0,5" } },
    { 5, 6, { u"0,5 0,75 1", u"0,5 0,75 1", u"0,5 0,75 1", u"0,5 1" } },
    { 8, 8, { u"0,75 1 1,5", u"0,75 1 1,5", u"0,75 1 1,5", u"0,75 1 1,5" } },
    { 10, 10, { u"0,75 1 1,5 2", u"0,75 1 1,5 2", u"0,75 1 1,5 2", u"0,75 1 1,5 2" } },
    { 0, kAny, { u"1,5 2 2,5", u"1,5 2 2,5", u"1,5 2 2,5", u"1,5 2 2,5" } },
};

// ГОСТ 12639-80 and 12640-80: one wall.
const TubularWallRow kWallsFlatAndCountersunk[] = {
    { 0, 1.4, { u"0,1", u"0,1", u"0,1", u"0,1" } },
    { 1.6, 1.8, { u"0,15", u"0,15", u"0,15", u"0,15" } },
    { 2, 2.5, { u"0,25", u"0,25", u"0,25", u"0,25" } },
    { 3, 3, { u"0,3", u"0,4", u"0,5", u"0,4" } },
    { 4, 4, { u"0,5", u"0,5", u"0,5", u"0,5" } },
    { 5, 5, { u"0,5", u"0,5", u"1", u"0,5" } },
    { 6, 6, { u"0,5", u"0,5", u"1", u"1" } },
    { 8, 8, { u"1", u"1", u"1,5", u"1,5" } },
    { 10, 10, { u"1", u"1", u"2", u"1,5" } },
};

// Group list in display order, not sorted by code ("23" follows "33"). The last field names the
// material kind, using the same four texts that tubularRivetWalls takes, which links a group to
// its wall column. There are twelve groups; the small diameters offer a seven-code subset.
const RivetGroup kTubularRivetGroups[] = {
    { u"01", u"08 кп, 10, 10 кп", u"Углеродистые стали", 7.85, u"Сталь" },
    { u"03", u"15 кп", u"Углеродистые стали", 7.85, u"Сталь" },
    { u"04", u"20, 20 кп", u"Углеродистые стали", 7.85, u"Сталь" },
    { u"21", u"12Х18Н9Т, 12Х18Н10Т", u"Коррозионно - стойкие стали", 7.9, u"Сталь" },
    { u"32", u"Л63", u"Латунь", 8.47, u"Латунь" },
    { u"33", u"Л63 (антимагнитная)", u"Латунь", 8.47, u"Латунь" },
    { u"23", u"Л96", u"Латунь", 8.85, u"Латунь" },
    { u"38", u"М3", u"Медь", 8.92, u"Медь" },
    { u"31", u"АМг5П", u"Алюминиевые сплавы", 2.65, u"Алюм" },
    { u"36", u"Д18", u"Алюминиевые сплавы", 2.67, u"Алюм" },
    { u"37", u"АД1", u"Алюминиевые сплавы", 2.71, u"Алюм" },
    { u"41", u"В65", u"Алюминиевые сплавы", 2.75, u"Алюм" },
};

// One entry for each head type, pairing it with its standard number and row table.
// findRivetStandard looks up entries by head type, and all three TubularRivetHeadType values are
// present.
const RivetStandard<TubularRivetHeadType, TubularRivetRow> kTubularRivetStandards[] = {
    { TubularRivetHeadType::Rounded, 12638, kRows12638 },
    { TubularRivetHeadType::Flat, 12639, kRows12639 },
    { TubularRivetHeadType::Countersunk, 12640, kRows12640 },
};

} // namespace

std::span<const TubularRivetRow> tubularRivetRows(TubularRivetHeadType head)
{
    return findRivetStandard(kTubularRivetStandards, head).rows;
}

int tubularRivetStandard(TubularRivetHeadType head) { return findRivetStandard(kTubularRivetStandards, head).number; }

std::span<const double> tubularRivetLengthSeries() { return kTubularRivetLengths; }

// Rounded heads use the 12638 wall table with its catch-all row; flat and countersunk heads share
// one table.
std::span<const TubularWallRow> tubularRivetWallRows(TubularRivetHeadType head)
{
    // The explicit span gives both branches of the conditional one type. The two arrays have
    // different sizes and therefore different types, so the second array converts to that span.
    return head == TubularRivetHeadType::Rounded ? std::span<const TubularWallRow>(kWalls12638)
                                                 : kWallsFlatAndCountersunk;
}

// Returned in list order, so the group codes offered follow kTubularRivetGroups as written.
std::span<const RivetGroup> tubularRivetGroups() { return kTubularRivetGroups; }
