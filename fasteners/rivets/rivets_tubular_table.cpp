// Tubular rivets ГОСТ 12638-80 (rounded head), 12639-80 (flat head) and
// 12640-80 (countersunk head); columns in fasteners/rivets/rivets_tubular_table.h.
#include "fasteners/rivets/rivets_tubular_table.h"

#include "fasteners/rivets/rivets.h"

#include <limits>

namespace {

// ГОСТ 12638-80: diameter, length range, head-size row.
const TubularRivetRow kRows12638[] = {
    { u"1,0", u"2  6 ", u"2,00,3", nullptr },
    { u"1,2", u"2  6 ", u"2,00,3", nullptr },
    { u"1,6", u"2  8 ", u"2,90,4", nullptr },
    { u"1,8", u"2  8 ", u"3,30,4", nullptr },
    { u"2,0", u"2  16", u"3,50,5", nullptr },
    { u"2,5", u"3  20", u"4,00,5", nullptr },
    { u"3,0", u"3  28", u"5,00,7", nullptr },
    { u"4,0", u"3  36", u"6,20,8", nullptr },
    { u"5,0", u"3  45", u"7,50,9", nullptr },
    { u"6,0", u"4  55", u"10,1,0", nullptr },
    { u"8,0", u"6  70", u"13,1,2", nullptr },
    { u"10,0", u"10 70", u"15,1,5", nullptr },
    { u"12,0", u"12 70", u"17,1,5", nullptr },
    { u"14,0", u"22 70", u"20,2,0", nullptr },
    { u"16,0", u"24 70", u"22,2,5", nullptr },
    { u"20,0", u"26 70", u"26,2,5", nullptr },
};
// ГОСТ 12639-80: diameter, length range, head-size row.
const TubularRivetRow kRows12639[] = {
    { u"1,0", u"2  6 ", u"2,0", nullptr },
    { u"1,2", u"2  6 ", u"2,2", nullptr },
    { u"1,4", u"2  6 ", u"2,5", nullptr },
    { u"1,6", u"2  8 ", u"2,9", nullptr },
    { u"1,8", u"2  8 ", u"3,3", nullptr },
    { u"2,0", u"2  16", u"3,5", nullptr },
    { u"2,5", u"2  20", u"4,0", nullptr },
    { u"3,0", u"2,528", u"5,0", nullptr },
    { u"4,0", u"2,536", u"6,2", nullptr },
    { u"5,0", u"3  45", u"8,0", nullptr },
    { u"6,0", u"4  60", u"10,", nullptr },
    { u"8,0", u"5  60", u"13,", nullptr },
    { u"10,0", u"5  60", u"15,", nullptr },
};
// ГОСТ 12640-80: diameter, length range, head-size row (execution 2: second row).
const TubularRivetRow kRows12640[] = {
    { u"1,0", u"2  6 ", u"1,40,3", nullptr },
    { u"1,2", u"2  6 ", u"1,60,3", nullptr },
    { u"1,6", u"2  8 ", u"2,20,4", nullptr },
    { u"2,0", u"3  16", u"2,60,4", nullptr },
    { u"2,5", u"3  20", u"3,20,5", nullptr },
    { u"3,0", u"3  28", u"3,80,6", u"4,50,4" },
    { u"4,0", u"3  28", u"5,00,8", u"6,00,5" },
    { u"5,0", u"3  50", u"6,00,8", u"7,00,5" },
    { u"6,0", u"3  50", u"7,51,1", u"8,80,8" },
    { u"8,0", u"4  50", u"9,51,5", u"12,1,0" },
    { u"10,0", u"4  50", u"12,1,7", u"15,1,2" },
};

constexpr double kTubularRivetLengths[] = { 2, 2.5, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 22, 24, 26, 28,
    30, 32, 34, 36, 38, 40, 42, 45, 48, 50, 52, 55, 58, 60, 65, 70 };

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

} // namespace

std::span<const TubularRivetRow> tubularRivetRows(int head)
{
    switch (head) {
    case 0:
        return kRows12638;
    case 1:
        return kRows12639;
    case 2:
        return kRows12640;
    default:
        return {};
    }
}

std::span<const double> tubularRivetLengthSeries() { return kTubularRivetLengths; }

std::span<const TubularWallRow> tubularRivetWallRows(int head)
{
    if (head == 0)
        return kWalls12638;
    return kWallsFlatAndCountersunk;
}

std::span<const RivetGroup> tubularRivetGroups() { return kTubularRivetGroups; }
