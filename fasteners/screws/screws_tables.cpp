#include "fasteners/screws/screws_tables.h"

#include "common/keyed_rows.h"

namespace {

// clang-format off

// ГОСТ 1476-93 and ГОСТ 1477-93, slotted set screws with a cone point and
// with a flat point, mm. 1477-93 stops at 4 for "1,2" and at 22 for "4".
constexpr SlottedSetScrewRow kSlotted[] = {
    //        dt max n min n max t min t max L min L max dp min dp max  L max 1477
    {u"1",     0.1,  0.26, 0.4,  0.4,  0.52, 2,    4,    0.35,  0.6,    4},
    {u"1,2",   0.12, 0.26, 0.4,  0.4,  0.52, 2,    6,    0.35,  0.6,    4},
    {u"1,6",   0.16, 0.31, 0.45, 0.56, 0.74, 2,    8,    0.55,  0.8,    8},
    {u"2",     0.2,  0.31, 0.45, 0.64, 0.84, 2,    10,   0.75,  1,      10},
    {u"2,5",   0.25, 0.46, 0.6,  0.72, 0.95, 2.5,  12,   1.24,  1.5,    12},
    {u"3",     0.3,  0.46, 0.6,  0.8,  1.05, 3,    16,   1.75,  2,      16},
    {u"(3,5)", 0.35, 0.56, 0.7,  0.96, 1.21, 4,    20,   1.95,  2.2,    20},
    {u"4",     0.4,  0.66, 0.8,  1.12, 1.42, 4,    20,   2.25,  2.5,    22},
    {u"5",     0.5,  0.86, 1,    1.28, 1.63, 5,    25,   3.2,   3.5,    25},
    {u"6",     1.5,  1.06, 1.2,  1.6,  2,    6,    30,   3.7,   4,      30},
    {u"8",     2,    1.26, 1.51, 2,    2.5,  8,    40,   5.2,   5.5,    40},
    {u"10",    2.5,  1.66, 1.91, 2.4,  3,    10,   50,   6.6,   7,      50},
    {u"12",    3,    2.06, 2.31, 2.8,  3.6,  12,   60,   8.14,  8.5,    60},
};

// ГОСТ 1478-93, slotted set screws with a dog point, mm.
constexpr SlottedDogPointRow kDogPoint[] = {
    //        n min n max t min t max z min z max L min L max dp min dp max
    {u"1,6",   0.31, 0.45, 0.56, 0.74, 0.8,  1.05, 2,    8,    0.55,  0.8},
    {u"2",     0.31, 0.45, 0.64, 0.84, 1,    1.25, 3,    10,   0.75,  1},
    {u"2,5",   0.46, 0.6,  0.72, 0.95, 1.25, 1.5,  4,    12,   1.25,  1.5},
    {u"3",     0.46, 0.6,  0.8,  1.05, 1.5,  1.75, 5,    16,   1.75,  2},
    {u"(3,5)", 0.56, 0.7,  0.96, 1.21, 1.75, 2,    5,    20,   1.95,  2.2},
    {u"4",     0.66, 0.8,  1.12, 1.42, 2,    2.25, 6,    22,   2.25,  2.5},
    {u"5",     0.86, 1,    1.28, 1.63, 2.5,  2.75, 8,    25,   3.2,   3.5},
    {u"6",     1.06, 1.2,  1.6,  2,    3,    3.25, 8,    35,   3.7,   4},
    {u"8",     1.26, 1.51, 2,    2.5,  4,    4.3,  10,   40,   5.2,   5.5},
    {u"10",    1.66, 1.91, 2.4,  3,    5,    5.3,  12,   50,   6.64,  7},
    {u"12",    2.06, 2.31, 2.8,  3.6,  6,    6.3,  14,   60,   8.14,  8.5},
};

// ГОСТ 8878-93, hexagon socket set screws with a cone point, mm.
constexpr SocketSetScrewRow kSocketCone[] = {
    //      dt max dp max dp min e min  s    t min L min L max z min z max
    {u"1,6", 0,   {},    {},    0.8,   0.7, 1.5,  2,    8,    {},   {}},
    {u"2",   0,   {},    {},    1,     0.9, 1.7,  2,    10,   {},   {}},
    {u"2,5", 0,   {},    {},    1.43,  1.3, 2,    2.5,  12,   {},   {}},
    {u"3",   0,   {},    {},    1.73,  1.5, 2,    2.5,  16,   {},   {}},
    {u"4",   0,   {},    {},    2.3,   2,   2.5,  3,    20,   {},   {}},
    {u"5",   0,   {},    {},    2.87,  2.5, 3,    4,    25,   {},   {}},
    {u"6",   1.5, {},    {},    3.44,  3,   3.5,  5,    45,   {},   {}},
    {u"8",   2,   {},    {},    4.58,  4,   5,    6,    60,   {},   {}},
    {u"10",  2.5, {},    {},    5.72,  5,   6,    8,    70,   {},   {}},
    {u"12",  3,   {},    {},    6.86,  6,   8,    10,   80,   {},   {}},
    {u"16",  4,   {},    {},    9.15,  8,   10,   12,   90,   {},   {}},
    {u"20",  5,   {},    {},    11.43, 10,  12,   16,   100,  {},   {}},
    {u"24",  6,   {},    {},    13.72, 12,  15,   20,   100,  {},   {}},
};

// ГОСТ 11074-93, hexagon socket set screws with a flat point, mm.
constexpr SocketSetScrewRow kSocketFlat[] = {
    //      dt max dp max dp min e min  s    t min L min L max z min z max
    {u"1,6", {},  0.8,   0.55,  0.8,   0.7, 1.5,  2,    8,    {},   {}},
    {u"2",   {},  1,     0.75,  1,     0.9, 1.7,  2,    10,   {},   {}},
    {u"2,5", {},  1.5,   1.25,  1.43,  1.3, 2,    2,    12,   {},   {}},
    {u"3",   {},  2,     1.75,  1.73,  1.5, 2,    2,    16,   {},   {}},
    {u"4",   {},  2.5,   2.25,  2.3,   2,   2.5,  2.5,  20,   {},   {}},
    {u"5",   {},  3.5,   3.2,   2.87,  2.5, 3,    8,    25,   {},   {}},
    {u"6",   {},  4,     3.7,   3.44,  3,   3.5,  8,    30,   {},   {}},
    {u"8",   {},  5.5,   5.2,   4.58,  4,   5,    12,   50,   {},   {}},
    {u"10",  {},  7,     6.64,  5.72,  5,   6,    16,   70,   {},   {}},
    {u"12",  {},  8.5,   8.14,  6.86,  6,   8,    16,   80,   {},   {}},
    {u"16",  {},  12,    11.57, 9.15,  8,   10,   20,   90,   {},   {}},
    {u"20",  {},  15,    14.57, 11.43, 10,  12,   25,   100,  {},   {}},
    {u"24",  {},  18,    17.57, 13.72, 12,  15,   30,   100,  {},   {}},
};

// ГОСТ 11075-93, hexagon socket set screws with a dog point, mm.
constexpr SocketSetScrewRow kSocketDog[] = {
    //      dt max dp max dp min e min  s    t min L min L max z min z max
    {u"1,6", {},  0.8,   0.55,  0.8,   0.7, 1.5,  2,    8,    0.8,  1.05},
    {u"2",   {},  1,     0.75,  1,     0.9, 1.7,  2.5,  10,   1,    1.25},
    {u"2,5", {},  1.5,   1.25,  1.43,  1.3, 2,    3,    12,   1.25, 1.5},
    {u"3",   {},  2,     1.75,  1.73,  1.5, 2,    4,    16,   1.5,  1.75},
    {u"4",   {},  2.5,   2.25,  2.3,   2,   2.5,  5,    20,   2,    2.25},
    {u"5",   {},  3.5,   3.2,   2.87,  2.5, 3,    6,    25,   2.5,  2.75},
    {u"6",   {},  4,     3.7,   3.44,  3,   3.5,  8,    45,   3,    3.25},
    {u"8",   {},  5.5,   5.2,   4.58,  4,   5,    8,    55,   4,    4.3},
    {u"10",  {},  7,     6.64,  5.72,  5,   6,    10,   70,   5,    5.3},
    {u"12",  {},  8.5,   8.14,  6.86,  6,   8,    12,   80,   6,    6.3},
    {u"16",  {},  12,    11.57, 9.15,  8,   10,   16,   100,  8,    8.36},
    {u"20",  {},  15,    14.57, 11.43, 10,  12,   20,   100,  10,   10.36},
    {u"24",  {},  18,    17.57, 13.72, 12,  15,   25,   100,  12,   12.43},
};

// ГОСТ 17473-80, screws with a semi-round head, mm (no raised part f).
constexpr HeadScrewRow kSemiRound[] = {
    //      D     k     f  R     m     h    b ext b   L min L max n min n max t min t max
    {u"1",   2,    0.7,  {}, 1.1,  {},   {},  {}, 8,  2,   5,   0.31, 0.45, 0.25, 0.55},
    {u"1,2", 2.3,  0.8,  {}, 1.3,  {},   {},  {}, 9,  2,   7,   0.36, 0.5,  0.25, 0.55},
    {u"1,4", 2.6,  0.95, {}, 1.4,  {},   {},  {}, 9,  2,   11,  0.36, 0.5,  0.35, 0.65},
    {u"1,6", 3,    1.1,  {}, 1.6,  {},   {},  {}, 9,  2,   14,  0.46, 0.6,  0.45, 0.75},
    {u"2",   3.8,  1.4,  {}, 2,    2,    1.2, 16, 10, 2.5, 18,  0.56, 0.7,  0.75, 1.05},
    {u"2,5", 4.5,  1.7,  {}, 2.4,  2.6,  1.3, 18, 11, 3,   25,  0.66, 0.8,  0.9,  1.3},
    {u"3",   5.5,  2.1,  {}, 2.9,  3,    1.7, 19, 12, 3,   30,  0.86, 1,    1,    1.4},
    {u"3,5", 6,    2.4,  {}, 3.1,  4.1,  1.8, 20, 13, 4,   35,  0.86, 1,    1.3,  1.7},
    {u"4",   7,    2.8,  {}, 3.6,  4.6,  2.2, 22, 14, 4,   40,  1.06, 1.2,  1.6,  2},
    {u"5",   8.5,  3.5,  {}, 4.4,  5.2,  2.8, 25, 16, 6,   50,  1.26, 1.51, 2.1,  2.5},
    {u"6",   10,   4.2,  {}, 5.1,  7,    3.2, 28, 18, 7,   60,  1.66, 1.91, 2.3,  2.7},
    {u"8",   13,   5.6,  {}, 6.6,  8.2,  4.6, 34, 22, 12,  70,  2.06, 2.31, 3.26, 3.74},
    {u"10",  16,   7,    {}, 8.1,  10.6, 5.6, 40, 26, 18,  70,  2.56, 2.81, 3.76, 4.24},
    {u"12",  18,   8,    {}, 9.1,  11.8, 6.8, 46, 30, 22,  85,  3.06, 3.31, 3.96, 4.44},
    {u"14",  21,   9.5,  {}, 10.6, {},   {},  52, 34, 25,  90,  3.06, 3.31, 4.26, 4.74},
    {u"16",  24,   11,   {}, 12.1, {},   {},  58, 38, 30,  95,  4.07, 4.37, 4.76, 5.24},
    {u"18",  27,   12,   {}, 13.6, {},   {},  64, 42, 35,  110, 4.07, 4.37, 5.26, 5.74},
    {u"20",  30,   14,   {}, 15.1, {},   {},  70, 46, 40,  120, 5.07, 5.37, 5.76, 6.24},
};

// ГОСТ 17474-80, screws with a semi-countersunk head, mm: k is the
// countersunk part, f the raised part of radius R.
constexpr HeadScrewRow kSemiCountersunk[] = {
    //      D     k     f     R     m     h    b ext b   L min L max n min n max t min t max
    {u"1",   1.9,  0.6,  0.25, 2.1,  {},   {},  {}, 8,  2,   10,  0.31, 0.45, 0.4,  0.55},
    {u"1,2", 2.3,  0.72, 0.3,  2.6,  {},   {},  {}, 9,  2,   12,  0.36, 0.5,  0.48, 0.64},
    {u"1,4", 2.6,  0.84, 0.35, 2.9,  {},   {},  {}, 9,  3,   12,  0.36, 0.5,  0.56, 0.73},
    {u"1,6", 3,    0.96, 0.4,  3.4,  {},   {},  {}, 9,  3,   16,  0.46, 0.6,  0.64, 0.8},
    {u"2",   3.8,  1.2,  0.5,  4.2,  2.3,  1.5, 16, 10, 3,   20,  0.56, 0.7,  0.8,  1},
    {u"2,5", 4.7,  1.5,  0.6,  5.4,  3,    1.6, 18, 11, 4,   25,  0.66, 0.8,  1,    1.2},
    {u"3",   5.6,  1.65, 0.75, 6,    3.3,  2,   19, 12, 4,   30,  0.86, 1,    1.2,  1.45},
    {u"3,5", 6.5,  1.93, 0.9,  6.8,  4.4,  2.2, 20, 13, 5,   35,  0.86, 1,    1.4,  1.7},
    {u"4",   7.4,  2.2,  1,    8,    4.8,  2.5, 22, 14, 5,   40,  1.06, 1.2,  1.6,  1.9},
    {u"5",   9.2,  2.5,  1.25, 9.4,  5.4,  3.1, 25, 16, 6,   100, 1.26, 1.51, 2,    2.3},
    {u"6",   11,   3,    1.5,  12,   7.3,  3.5, 28, 18, 8,   100, 1.66, 1.91, 2.4,  2.8},
    {u"8",   14.5, 4,    2,    15,   8.7,  5,   34, 22, 10,  100, 2.06, 2.31, 3.2,  3.7},
    {u"10",  18,   5,    2.5,  19,   11.2, 6.1, 40, 26, 12,  100, 2.56, 2.81, 4,    4.5},
    {u"12",  21.5, 6,    3,    22.5, 12.6, 7.5, 46, 30, 16,  100, 3.06, 3.31, 4.8,  5.4},
    {u"14",  25,   7,    3.5,  26,   {},   {},  52, 34, 25,  100, 3.06, 3.31, 5.6,  6.3},
    {u"16",  28.5, 8,    4,    30,   {},   {},  58, 38, 30,  100, 4.07, 4.37, 6.4,  7.2},
    {u"18",  32.5, 9,    4.5,  34,   {},   {},  64, 42, 35,  110, 4.07, 4.37, 7.2,  8.1},
    {u"20",  36,   10,   5,    38,   {},   {},  70, 46, 40,  120, 5.07, 5.37, 8,    9},
};

// clang-format on

} // namespace

const SlottedSetScrewRow* slottedSetScrewRow(const QString& diameter)
{
    return findKeyed(kSlotted, &SlottedSetScrewRow::key, diameter);
}

const SlottedDogPointRow* slottedDogPointRow(const QString& diameter)
{
    return findKeyed(kDogPoint, &SlottedDogPointRow::key, diameter);
}

const SocketSetScrewRow* socketSetScrewRow(ScrewProcedure procedure, const QString& diameter)
{
    constexpr auto key = &SocketSetScrewRow::key;
    switch (procedure) {
    case ScrewProcedure::SocketConePoint:
        return findKeyed(kSocketCone, key, diameter);
    case ScrewProcedure::SocketFlatPoint:
        return findKeyed(kSocketFlat, key, diameter);
    case ScrewProcedure::SocketDogPoint:
        return findKeyed(kSocketDog, key, diameter);
    case ScrewProcedure::None:
    case ScrewProcedure::SlottedSetScrew:
    case ScrewProcedure::SlottedDogPoint:
    case ScrewProcedure::SemiRoundHead:
    case ScrewProcedure::SemiCountersunkHead:
        break;
    }
    return nullptr;
}

const HeadScrewRow* headScrewRow(ScrewProcedure procedure, const QString& diameter)
{
    constexpr auto key = &HeadScrewRow::key;
    switch (procedure) {
    case ScrewProcedure::SemiRoundHead:
        return findKeyed(kSemiRound, key, diameter);
    case ScrewProcedure::SemiCountersunkHead:
        return findKeyed(kSemiCountersunk, key, diameter);
    case ScrewProcedure::None:
    case ScrewProcedure::SlottedSetScrew:
    case ScrewProcedure::SlottedDogPoint:
    case ScrewProcedure::SocketConePoint:
    case ScrewProcedure::SocketFlatPoint:
    case ScrewProcedure::SocketDogPoint:
        break;
    }
    return nullptr;
}
