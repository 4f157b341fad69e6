/*
 * Holds the wood screw standards' rows as fixed-width texts, one array per standard, and the two
 * length series of the standards. woodScrewRows picks a standard's array by its index, and
 * woodScrewLengthSeries picks a series by the kind of head. Each row pairs a diameter text with
 * its mass row text, its head row text and a dome text. Only 1146-80 has a dome text that is not
 * empty.
 */
#include "fasteners/screws/wood_screws_table.h"

namespace {

// GOST 1144-80, 1145-80, 1146-80: mass row of 15 characters, m1 in columns
// 1-5, m2 6-10, Lmin 11-12, Lmax 13-15 (kg per 1000 steel screws, mm); head
// row D in columns 1-4, H 5-8 (mm); the dome height f of 1146-80 apart.
constexpr WoodScrewRowText k1144[] = {
    { u"1,6", u"0,13 0,2  7 13 ", u"3,2 1,1", u"" },
    { u"2", u"0,2  0,38 7 16 ", u"4,0 1,4", u"" },
    { u"2,5", u"0,33 0,86 7 25 ", u"5,0 1,7", u"" },
    { u"3", u"0,64 1,52 1030 ", u"6,0 2,1", u"" },
    { u"3,5", u"0,89 2,66 1040 ", u"7,0 2,4", u"" },
    { u"4", u"1,44 5,06 1360 ", u"8,0 2,8", u"" },
    { u"5", u"2,4  9,3  1370 ", u"10,03,5", u"" },
    { u"6", u"4,53 18,7218100", u"12,04,2", u"" },
    { u"8", u"18,4733,7350100", u"16,05,6", u"" },
    { u"10", u"44,3953,8980100", u"20,07,0", u"" },
};

// The 1145-80 rows keep the same column layout and the same diameters as 1144-80. Only their
// masses and head sizes differ.
constexpr WoodScrewRowText k1145[] = {
    { u"1,6", u"0,09 0,16 7 13 ", u"3,0 0,96", u"" },
    { u"2", u"0,14 0,31 7 16 ", u"3,8 1,2", u"" },
    { u"2,5", u"0,21 0,75 7 25 ", u"4,7 1,5", u"" },
    { u"3", u"0,42 1,3  1030 ", u"5,6 1,65", u"" },
    { u"3,5", u"0,57 2,34 1040 ", u"6,5 1,93", u"" },
    { u"4", u"0,97 4,59 1360 ", u"7,4 2,2", u"" },
    { u"5", u"1,45 8,35 1370 ", u"9,2 2,5", u"" },
    { u"6", u"2,89 17,0918100", u"11,03", u"" },
    { u"8", u"14,7530,0150100", u"14,54", u"" },
    { u"10", u"36,9746,4780100", u"18,05", u"" },
};

// 1146-80 is the only standard whose fourth text is filled: the dome height f, one text per
// diameter.
constexpr WoodScrewRowText k1146[] = {
    { u"1,6", u"0,1000,17 7 13 ", u"3,0 0,96", u"0,40" },
    { u"2", u"0,16 0,33 7 16 ", u"3,8 1,20", u"0,50" },
    { u"2,5", u"0,24 0,78 7 25 ", u"4,7 1,50", u"0,60" },
    { u"3", u"0,48 1,36 1030 ", u"5,6 1,65", u"0,74" },
    { u"3,5", u"0,67 2,44 1040 ", u"6,5 1,93", u"0,90" },
    { u"4", u"1,10 4,72 1360 ", u"7,4 2,20", u"1,00" },
    { u"5", u"1,72 8,62 1370 ", u"9,2 2,50", u"1,25" },
    { u"6", u"3,35 17,5418100", u"11,03,00", u"1,50" },
    { u"8", u"15,8331,0950100", u"14,54,00", u"2,00" },
    { u"10", u"39,0448,5380100", u"18,05,00", u"2,50" },
};

// GOST 11473-75: mass row of 14 characters, m1 in columns 1-4, m2 5-9,
// Lmin 10-11, Lmax 12-14; head row S in columns 1-2, k 3-6 (mm).
constexpr WoodScrewRowText k11473[] = {
    { u"6", u"5,0117,1620100", u"104", u"" },
    { u"8", u"11,242,3025140", u"135,3", u"" },
    { u"10", u"20,575,9030160", u"166,4", u"" },
    { u"12", u"36,1139,940200", u"187,5", u"" },
    { u"16", u"94,0256,060200", u"2410", u"" },
    { u"20", u"175 411,070200", u"3012,5", u"" },
};

// The series for the three slotted standards, in mm. woodScrewLengths keeps each entry from a
// row's Lmin to its Lmax, both included. For example, Lmin 10 and Lmax 30 keep 10, 13, 16, 18, 20,
// 22, 25 and 30. Lengths up to 22 offer all four executions.
constexpr int kShortSeries[] = { 7, 10, 13, 16, 18, 20, 22, 25, 30, 35, 40, 45, 50, 60, 70, 80, 90, 100 };
// The hexagon-head series starts at 20 mm and runs to 200 mm, so it is longer than the short
// series at both ends.
constexpr int kLongSeries[] = { 20, 25, 30, 35, 40, 45, 50, 60, 70, 80, 90, 100, 110, 120, 140, 160, 180, 200 };

} // namespace

// Indexes 0 to 3 follow the standards' order. Any other index gives an empty span, so no rows and
// no diameters are found for it.
std::span<const WoodScrewRowText> woodScrewRows(int standard)
{
    switch (standard) {
    case 0:
        return k1144;
    case 1:
        return k1145;
    case 2:
        return k1146;
    case 3:
        return k11473;
    default:
        return {};
    }
}

// True selects the long series, which serves the hexagon-head standard alone.
std::span<const int> woodScrewLengthSeries(bool hexagonHead)
{
    if (hexagonHead)
        return kLongSeries;
    return kShortSeries;
}
