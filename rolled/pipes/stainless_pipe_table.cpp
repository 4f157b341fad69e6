/*
 * Holds the tables for corrosion-resistant steel pipes under three standards and answers lookups
 * from them: diameter items, grades, densities and the walls a diameter allows. Seamless walls
 * come from a per-diameter range cut out of one wall series; thin-walled walls come from the band
 * the diameter falls in; welded walls come from a diameter group, shortened for two grades.
 * Seamless lookups match the padded item text exactly, while the other two standards parse the
 * item as a number. The list builders keep their results in function-local statics built on first
 * use.
 */
#include "rolled/pipes/stainless_pipe_table.h"

#include "common/number_text.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

// Corrosion-resistant steel pipes: ГОСТ 9941-81 (seamless cold- and
// warm-deformed), ГОСТ 10498-82 (seamless extra-thin-walled), ГОСТ 11068-81
// (electric-welded). Diameters and walls in mm, densities in g/cm3. Grade
// texts are exact: "04X17T", "08X18T1" and "08X22H6T" are written in Latin
// letters, all others in Cyrillic; in "08Х17Н15МЗТ" and "10Х17Н1ЗМ2Т" the
// character that looks like a 3 is the letter З.

namespace {

// Keyed by item text rather than by number, so the leading spaces are part of the key.
struct StainlessRange {
    const char16_t* diameterItem; // right-aligned item text of the list
    WallRange range;
};

// ГОСТ 9941-81: wall range per outside diameter; the keys are the diameter
// list itself, in list order.
const StainlessRange kStainlessRanges[] = {
    {u"    5", {0.2, 1}}, {u"    6", {0.2, 1.5}}, {u"    7", {0.2, 1.5}}, {u"    8", {0.2, 2}},
    {u"    9", {0.2, 2}}, {u"  10", {0.2, 2.5}}, {u"  11", {0.2, 2.5}}, {u"  12", {0.2, 2.5}},
    {u"  13", {0.2, 2.5}}, {u"  14", {0.2, 3}}, {u"  15", {0.2, 3}}, {u"  16", {0.2, 3}},
    {u"  17", {0.2, 3}}, {u"  18", {0.2, 3.5}}, {u"  19", {0.2, 3.5}}, {u"  20", {0.2, 4}},
    {u"  21", {0.3, 4}}, {u"  22", {0.3, 4}}, {u"  23", {0.3, 4}}, {u"  24", {0.3, 4}},
    {u"  25", {0.3, 4.5}}, {u"  27", {0.3, 4.5}}, {u"  28", {0.3, 4.5}}, {u"  30", {0.3, 5.5}},
    {u"  32", {0.3, 5.5}}, {u"  34", {0.3, 5.5}}, {u"  35", {0.3, 5.5}}, {u"  36", {0.4, 5.5}},
    {u"  38", {0.4, 6}}, {u"  40", {0.4, 6}}, {u"  42", {0.4, 6}}, {u"  45", {0.4, 6}},
    {u"  48", {0.4, 7.5}}, {u"  50", {0.4, 7.5}}, {u"  51", {0.5, 7.5}}, {u"  53", {0.5, 7.5}},
    {u"  54", {0.5, 7.5}}, {u"  56", {0.5, 7.5}}, {u"  57", {0.5, 8}}, {u"  60", {0.5, 8.5}},
    {u"  63", {1.5, 8.5}}, {u"  65", {1.5, 8.5}}, {u"  68", {1.5, 8.5}}, {u"  70", {1.5, 8.5}},
    {u"  73", {1.5, 8.5}}, {u"  75", {1.5, 8.5}}, {u"  76", {3, 8.5}}, {u"  80", {3, 8.5}},
    {u"  83", {3, 8.5}}, {u"  85", {3, 8.5}}, {u"  89", {3, 8.5}}, {u"  90", {3, 8.5}},
    {u"  95", {3, 10}}, {u"100", {1.5, 10}}, {u"102", {1.5, 10}}, {u"108", {1.5, 10}},
    {u"110", {1.5, 12}}, {u"120", {1.5, 12}}, {u"130", {2, 20}}, {u"140", {2, 20}},
    {u"150", {2, 20}}, {u"160", {2.5, 22}}, {u"170", {2.5, 22}}, {u"180", {2.5, 22}},
    {u"200", {2.5, 18}}, {u"220", {3, 14}}, {u"250", {3, 14}}, {u"273", {6, 12}},
};

// ГОСТ 9941-81: the standard walls; whole walls below 10 keep their ",0".
const QStringList& wallSeries()
{
    // Ascending; stainlessWalls gives a seamless pipe the entries of this series that wallsWithin
    // keeps for its diameter's range.
    static const QStringList rows = {
        u"0,2"_s, u"0,3"_s, u"0,4"_s, u"0,5"_s, u"0,6"_s, u"0,8"_s, u"1,0"_s, u"1,2"_s, u"1,4"_s, u"1,5"_s,
        u"1,8"_s, u"2,0"_s, u"2,2"_s, u"2,5"_s, u"2,8"_s, u"3,0"_s, u"3,2"_s, u"3,5"_s, u"4,0"_s, u"4,5"_s,
        u"5,0"_s, u"5,5"_s, u"6,0"_s, u"6,5"_s, u"7,0"_s, u"7,5"_s, u"8,0"_s, u"8,5"_s, u"9,0"_s, u"9,5"_s,
        u"10"_s,  u"11"_s,  u"12"_s,  u"14"_s,  u"16"_s,  u"18"_s,  u"20"_s,  u"22"_s,
    };
    return rows;
}

// ГОСТ 10498-82: walls per band of outside diameter, low < D <= high (the
// first band also takes D = 4).
struct StainlessBand {
    // Bands are searched in order and the first whose high is not below D wins, so low is not
    // compared; it only documents the band.
    double low;
    double high;
    QStringList walls;
};
const std::vector<StainlessBand>& bands()
{
    // Each band's low equals the previous band's high, so testing only D <= high gives low < D <=
    // high. Worked: D = 6 stops in the first band (0,2..0,5); D = 6,5 passes it and stops in the
    // second. The last high of 1e300 leaves the top band open.
    static const std::vector<StainlessBand> rows = {
        {4, 6, {u"0,2"_s, u"0,3"_s, u"0,4"_s, u"0,5"_s}},
        {6, 10,
         {u"0,12"_s, u"0,14"_s, u"0,16"_s, u"0,18"_s, u"0,2"_s, u"0,3"_s, u"0,4"_s, u"0,5"_s, u"0,6"_s,
          u"0,7"_s}},
        {10, 25,
         {u"0,12"_s, u"0,14"_s, u"0,16"_s, u"0,18"_s, u"0,2"_s, u"0,3"_s, u"0,4"_s, u"0,5"_s, u"0,6"_s,
          u"0,7"_s, u"0,8"_s, u"0,9"_s, u"1,0"_s}},
        {25, 75, {u"0,3"_s, u"0,4"_s, u"0,5"_s, u"0,6"_s, u"0,7"_s, u"0,8"_s, u"0,9"_s, u"1,0"_s}},
        {75, 95, {u"0,4"_s, u"0,5"_s, u"0,6"_s, u"0,7"_s, u"0,8"_s, u"0,9"_s, u"1,0"_s}},
        {95, 1e300, {u"0,5"_s, u"0,6"_s, u"0,7"_s, u"0,8"_s, u"0,9"_s, u"1,0"_s}},
    };
    return rows;
}

// ГОСТ 11068-81: walls per group of outside diameter, from <= D <= to; the
// further walls are not made of the two grades that stop at 2.0 mm.
struct Group {
    // Bounds are inclusive on both sides; a diameter between groups, such as 13 or 23, matches
    // none and gets no walls.
    double from;
    double to;
    // base holds the walls every grade is made with; further holds the thicker walls added for all
    // grades except those in kShortWallGrades.
    QStringList base;
    QStringList further;
};
const std::vector<Group>& groups()
{
    // The -1e300 lower bound opens the first group downward. Every item of weldedDiameters falls
    // in one group, for example 33 in 32..45 and 55 in 48..63.
    static const std::vector<Group> rows = {
        {-1e300, 10, {u"0,8"_s, u"1,0"_s, u"1,2"_s}, {}},
        {11, 11, {u"1,0"_s, u"1,2"_s, u"1,4"_s, u"1,5"_s, u"1,8"_s}, {}},
        {12, 12, {u"0,8"_s, u"1,0"_s, u"1,2"_s, u"1,4"_s, u"1,5"_s, u"1,8"_s, u"2,0"_s}, {}},
        {14, 14, {u"0,8"_s, u"1,0"_s, u"1,2"_s, u"1,4"_s, u"1,5"_s, u"1,8"_s}, {}},
        {15, 15, {u"1,0"_s, u"1,2"_s, u"1,4"_s, u"1,5"_s, u"1,8"_s}, {}},
        {16, 16, {u"0,8"_s, u"1,0"_s, u"1,2"_s, u"1,4"_s, u"1,5"_s, u"1,8"_s, u"2,0"_s}, {u"2,2"_s}},
        {17, 22, {u"1,0"_s, u"1,2"_s, u"1,4"_s, u"1,5"_s, u"1,8"_s, u"2,0"_s}, {u"2,2"_s}},
        {25, 25, {u"1,0"_s, u"1,2"_s, u"1,4"_s, u"1,5"_s, u"1,8"_s, u"2,0"_s}, {u"2,2"_s, u"2,5"_s}},
        {28, 30, {u"1,2"_s, u"1,4"_s, u"1,5"_s, u"1,8"_s, u"2,0"_s}, {u"2,2"_s, u"2,5"_s}},
        {32, 45, {u"1,2"_s, u"1,4"_s, u"1,5"_s, u"1,8"_s, u"2,0"_s},
         {u"2,2"_s, u"2,5"_s, u"2,8"_s, u"3,0"_s, u"3,2"_s}},
        {48, 63, {u"1,4"_s, u"1,5"_s, u"1,8"_s, u"2,0"_s}, {u"2,2"_s, u"2,5"_s, u"2,8"_s, u"3,0"_s, u"3,2"_s}},
        {65, 76, {u"1,4"_s, u"1,5"_s, u"1,8"_s, u"2,0"_s},
         {u"2,2"_s, u"2,5"_s, u"2,8"_s, u"3,0"_s, u"3,2"_s, u"3,5"_s, u"4,0"_s}},
        {83, 103, {u"1,8"_s, u"2,0"_s},
         {u"2,2"_s, u"2,5"_s, u"2,8"_s, u"3,0"_s, u"3,2"_s, u"3,5"_s, u"4,0"_s}},
    };
    return rows;
}
// The welded grades whose walls stop at 2.0 mm, as their list holds them.
constexpr const char16_t* kShortWallGrades[] = {u"04X17T", u"08X18T1"};

const QStringList& seamlessGrades()
{
    // Used for both seamless standards; the welded standard has its own list below.
    static const QStringList rows = {
        u"04Х18Н10"_s,   u"08Х13"_s,    u"08Х17Н15МЗТ"_s, u"08Х17Т"_s,  u"08Х18Н10"_s,  u"08Х18Н10Т"_s,
        u"08Х18Н12Б"_s,  u"08Х18Н12Т"_s, u"08Х20Н14С2"_s,  u"08Х22Н6Т"_s, u"08ХН28МДТ"_s, u"10Х17Н1ЗМ2Т"_s,
        u"10Х23Н18"_s,   u"12Х13"_s,    u"12Х17"_s,       u"12Х18Н10Т"_s, u"12Х18Н12Т"_s, u"12Х18Н9"_s,
        u"15Х25Т"_s,     u"17Х18Н9"_s,
    };
    return rows;
}
const QStringList& weldedGrades()
{
    // Three entries are spelled in Latin letters and are compared as such by kShortWallGrades and
    // kDensities.
    static const QStringList rows = {
        u"03Х17Н13М2Т"_s, u"03Х17Н14М3"_s, u"03Х18Н10Т"_s, u"04X17T"_s,      u"06ХН28МДТ"_s,
        u"08X18T1"_s,     u"08X22H6T"_s,   u"08Х18Н10"_s,  u"08Х18Н10Т"_s,   u"08Х21Н6М2Т"_s,
        u"10Х17Н13М2Т"_s, u"10Х17Н13М3Т"_s, u"10Х18Н10Т"_s, u"12Х18Н10Т"_s,
    };
    return rows;
}

struct DensityRow {
    const char16_t* grade;
    double density; // g/cm3
};
// Matched by exact text, so look-alike spellings in Latin and Cyrillic letters are distinct keys;
// "08X22H6T" and "08Х22Н6Т" each have their own row.
const DensityRow kDensities[] = {
    {u"08Х22Н6Т", 7.6},     {u"15Х25Т", 7.6},       {u"08X22H6T", 7.6},
    {u"08Х13", 7.7},        {u"08Х17Т", 7.7},       {u"08Х20Н14С2", 7.7},  {u"12Х13", 7.7},
    {u"12Х17", 7.7},        {u"04X17T", 7.72},      {u"08X18T1", 7.72},    {u"08Х21Н6М2Т", 7.85},
    {u"04Х18Н10", 7.9},     {u"08Х18Н10", 7.9},     {u"08Х18Н10Т", 7.9},   {u"08Х18Н12Б", 7.9},
    {u"12Х18Н12Т", 7.9},    {u"12Х18Н9", 7.9},      {u"17Х18Н9", 7.9},     {u"03Х18Н10Т", 7.9},
    {u"10Х18Н10Т", 7.9},    {u"08Х18Н12Т", 7.95},   {u"10Х23Н18", 7.95},   {u"12Х18Н10Т", 7.95},
    {u"06ХН28МДТ", 7.95},   {u"08ХН28МДТ", 7.96},   {u"10Х17Н1ЗМ2Т", 8},   {u"03Х17Н13М2Т", 8},
    {u"03Х17Н14М3", 8},     {u"10Х17Н13М3Т", 8},    {u"10Х17Н13М2Т", 8},   {u"08Х17Н15МЗТ", 8.1},
};

// Built from kStainlessRanges, so every seamless item has a wall range and the list keeps the
// table's order.
QStringList seamlessDiameters()
{
    QStringList items;
    for (const StainlessRange& row : kStainlessRanges)
        items << QString::fromUtf16(row.diameterItem);
    return items;
}

QStringList thinWalledDiameters()
{
    QStringList items;
    // Counts in half millimetres to avoid floating steps: halves 8 gives "4", 9 gives "4,5" and
    // 120 gives "60", so the list runs from 4 to 60 in steps of 0.5.
    for (int halves = 8; halves <= 120; ++halves)
        items << (halves % 2 == 0 ? QString::number(halves / 2) : QString::number(halves / 2) + u",5"_s);
    // Above 60 only these whole diameters follow.
    for (int d : {63, 65, 68, 70, 73, 75, 80, 83, 85, 90, 95, 100, 102, 108, 110, 120})
        items << QString::number(d);
    return items;
}

QStringList weldedDiameters()
{
    QStringList items;
    for (int d : {8,  9,  10, 11, 12, 14, 15, 16, 17, 18, 19, 20, 22, 25, 28, 30, 32, 33, 34, 35, 36,
                  38, 40, 42, 43, 45, 48, 50, 51, 53, 55, 56, 57, 60, 63, 65, 70, 76, 83, 89, 102})
        items << QString::number(d);
    return items;
}

} // namespace

QString stainlessStandardSuffix(StainlessStandard standard)
{
    // The Welded11068 case breaks out to the final return, so any value that matches no case also
    // yields the ГОСТ 11068-81 suffix.
    switch (standard) {
    case StainlessStandard::Seamless9941:
        return u" ГОСТ 9941-81"_s;
    case StainlessStandard::ThinWalled10498:
        return u" ГОСТ 10498-82"_s;
    case StainlessStandard::Welded11068:
        break;
    }
    return u" ГОСТ 11068-81"_s;
}

const QStringList& stainlessDiameterItems(StainlessStandard standard)
{
    // All three lists are built on the first call, whichever standard it asks for, and live for
    // the rest of the program.
    static const QStringList seamless = seamlessDiameters();
    static const QStringList thin = thinWalledDiameters();
    static const QStringList welded = weldedDiameters();
    switch (standard) {
    case StainlessStandard::Seamless9941:
        return seamless;
    case StainlessStandard::ThinWalled10498:
        return thin;
    case StainlessStandard::Welded11068:
        break;
    }
    return welded;
}

const QStringList& stainlessGrades(StainlessStandard standard)
{
    // Both seamless standards share one grade list; only the welded standard differs.
    return standard == StainlessStandard::Welded11068 ? weldedGrades() : seamlessGrades();
}

QString stainlessDefaultGrade()
{
    // This grade text is in both the seamless and the welded grade lists, and kDensities gives it
    // 7.95.
    return u"12Х18Н10Т"_s;
}

// A linear scan with exact comparison; a grade not in kDensities, including a trimmed or
// differently spelled one, gives no value.
std::optional<double> stainlessDensity(const QString& grade)
{
    for (const DensityRow& row : kDensities) {
        if (grade == QString::fromUtf16(row.grade))
            return row.density;
    }
    return std::nullopt;
}

std::optional<WallRange> stainlessWallRange(const QString& diameterItem)
{
    for (const StainlessRange& row : kStainlessRanges) {
        // The item must equal the padded key character for character: "5" without its leading
        // spaces finds no row.
        if (diameterItem == QStringView(row.diameterItem))
            return row.range;
    }
    return std::nullopt;
}

// The seamless path works on the item text; the other two standards parse it as a number, and an
// unparseable item gives an empty list.
QStringList stainlessWalls(StainlessStandard standard, const QString& diameterItem, const QString& grade)
{
    QStringList walls;
    if (standard == StainlessStandard::Seamless9941) {
        const auto range = stainlessWallRange(diameterItem);
        if (!range)
            return walls;
        return wallsWithin(wallSeries(), *range);
    }

    const auto diameter = parseTableNumber(diameterItem);
    if (!diameter)
        return walls;
    const double d = *diameter;
    if (standard == StainlessStandard::ThinWalled10498) {
        // Diameters below 4 belong to no band; every item of the thin-walled list is 4 or more.
        if (d < 4)
            return walls;
        for (const StainlessBand& band : bands()) {
            if (d <= band.high)
                return band.walls;
        }
        return walls;
    }

    for (const Group& group : groups()) {
        // For example D = 20 falls in 17..22: six base walls, then 2,2 unless the grade is one of
        // kShortWallGrades.
        if (group.from <= d && d <= group.to) {
            walls = group.base;
            // The grade is compared exactly with the Latin-letter spellings, so only those two
            // texts lose the further walls.
            const bool shortList = std::any_of(std::begin(kShortWallGrades), std::end(kShortWallGrades),
                                               [&grade](const char16_t* shortWall) { return grade == QStringView(shortWall); });
            if (!shortList)
                walls << group.further;
            return walls;
        }
    }
    // Reached only for a diameter that lies in a gap between groups or above 103.
    return walls;
}
