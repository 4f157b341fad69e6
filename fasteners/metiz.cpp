/*
 * Holds the fastener tables: the stud and bolt length series, nut heights in two diameter tables,
 * washer thicknesses by diameter, and the kinds of nut and washer standards. Every lookup matches
 * the standard's text exactly and compares numbers within kResidue. roundUp walks an ascending
 * series to the first length that is not smaller. nutHeight tries the large-diameter table before
 * the small one. The only state kept is the washer standards list, built on first use.
 */
#include "fasteners/metiz.h"

#include "common/number_text.h"
#include "common/keyed_rows.h"

#include <cmath>
#include <iterator>

namespace {

using Fasteners::kResidue;

using Cell = std::optional<double>;
// A pair of standard and diameter without an entry.
constexpr Cell kDash = std::nullopt;

// Equal within kResidue, boundary included: 1.2 and 1.2 + kResidue match.
bool same(double a, double b)
{
    return std::fabs(a - b) <= kResidue;
}

// Stud length series, mm.
// clang-format off
constexpr int kStudLengths[] = {
    10, 12, 14, 16, 18, 20, 22, 25, 28, 30, 32, 35, 38, 40, 42, 45, 48, 50,
    55, 60, 65, 70, 75, 80, 85, 90, 95, 100, 105, 110, 115, 120, 130, 140, 150, 160,
    170, 180, 190, 200, 220, 240, 260, 280, 300, 320, 340, 360, 380, 400, 420, 450, 480, 500,
};

// Bolt length series, mm.
constexpr int kBoltLengths[] = {
    3, 4, 5, 6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 30, 32, 35, 38, 40, 45, 50, 55, 60, 65, 70,
    75, 80, 85, 90, 95, 100, 105, 110, 115, 120, 125, 130, 140, 150, 160, 170, 180, 190, 200, 220, 240, 260, 280, 300,
};
// clang-format on


// Hexagon nuts: the standard's key, the kind of nut, and the smallest
// nominal diameter the length calculators' nut lists offer it for.
struct NutKind {
    const char16_t* standard;
    const char16_t* kind;
    // nutStandardsFor offers a standard for d ≥ offeredFrom: 0 keeps it for every diameter, 8
    // keeps it for d from 8. For d = 6 the seven standards with 0 or 3 remain; for d = 8 all
    // thirteen do.
    double offeredFrom;
};
// The order of these rows is the order of nutStandardsFor's list.
constexpr NutKind kNutKinds[] = {
    {u"2524-70", u"Гайки шестигранные с уменьшенным размером ''под ключ'' (повышенной точности)", 8},
    {u"2526-70", u"Гайки шестигранные низкие с уменьшенным размером ''под ключ'' (повышенной точности)", 8},
    {u"5915-70", u"Гайки шестигранные (нормальной точности)", 0},
    {u"5916-70", u"Гайки шестигранные низкие (нормальной точности)", 0},
    {u"5927-70", u"Гайки шестигранные (повышенной точности)", 0},
    {u"5929-70", u"Гайки шестигранные низкие (повышенной точности)", 0},
    {u"5931-70", u"Гайки шестигранные особо высокие (повышенной точности)", 8},
    {u"15521-70", u"Гайки шестигранные с уменьшенным размером ''под ключ'' (нормальной точности)", 8},
    {u"15522-70", u"Гайки шестигранные низкие  с уменьшенным размером ''под ключ'' (нормальной точности)", 8},
    {u"15523-70", u"Гайки шестигранные высокие (нормальной точности)", 3},
    {u"15524-70", u"Гайки шестигранные высокие (повышенной точности)", 3},
    {u"15525-70", u"Гайки шестигранные особо высокие (нормальной точности)", 8},
    {u"15526-70", u"Гайки шестигранные (грубой точности)", 3},
};

// Nut heights m, mm, by standard and nominal diameter d, in two tables:
// d from 8 up (every standard) and d below 8 (seven standards).
constexpr double kLargeDiameters[] = {8, 10, 12, 14, 16, 18, 20, 22, 24, 27, 30, 36, 42, 48};
struct LargeNutRow {
    const char16_t* standard;
    // One height per entry of kLargeDiameters, in the same order; cellOf pairs the two by index.
    double m[std::size(kLargeDiameters)];
};
// clang-format off
constexpr LargeNutRow kLargeNuts[] = {
    //               8     10    12    14    16    18    20    22    24    27    30    36    42    48
    {u"2524-70",  {6.5,  8,    10,   11,   13,   15,   16,   18,   19,   22,   24,   29,   34,   38}},
    {u"2526-70",  {4,    5,    6,    7,    8,    9,    10,   11,   12,   13.5, 15,   18,   21,   24}},
    {u"5915-70",  {6.8,  8.4,  10.8, 12.8, 14.8, 16.4, 18,   19.8, 21.5, 23.6, 25.6, 31,   34,   38}},
    {u"5916-70",  {4,    5,    6,    7,    8,    9,    10,   11,   12,   13.5, 15,   18,   21,   24}},
    {u"5927-70",  {6.8,  8.4,  10.8, 12.8, 14.8, 16.4, 18,   19.8, 21.5, 23.6, 25.6, 31,   34,   38}},
    {u"5929-70",  {4,    5,    6,    7,    8,    9,    10,   11,   12,   13.5, 15,   18,   21,   24}},
    {u"5931-70",  {12,   15,   18,   21,   24,   27,   30,   32,   36,   40,   45,   54,   63,   71}},
    {u"15521-70", {6.5,  8,    10,   11,   13,   15,   16,   18,   19,   22,   24,   29,   34,   38}},
    {u"15522-70", {4,    5,    6,    7,    8,    9,    10,   11,   12,   13.5, 15,   18,   21,   24}},
    {u"15523-70", {9.6,  12,   14,   17,   19,   22,   24,   26,   29,   32,   36,   43,   50,   58}},
    {u"15524-70", {9.6,  12,   14,   17,   19,   22,   24,   26,   29,   32,   36,   43,   50,   58}},
    {u"15525-70", {12,   15,   18,   21,   24,   27,   30,   32,   36,   40,   45,   54,   63,   71}},
    {u"15526-70", {7.9,  9.5,  12.2, 13.9, 15.9, 17.3, 18.7, 20.5, 22.3, 24.3, 26.4, 31.5, 34.9, 38.9}},
};
// clang-format on

constexpr double kSmallDiameters[] = {1, 1.4, 1.6, 2, 2.5, 3, 4, 5, 6};
struct SmallNutRow {
    const char16_t* standard;
    // kDash marks a diameter the standard has no nut for; nutHeight then returns no value.
    Cell m[std::size(kSmallDiameters)];
};
// clang-format off
constexpr SmallNutRow kSmallNuts[] = {
    //               1      1.4    1.6    2      2.5    3      4      5      6
    {u"5915-70",  {kDash, kDash, 1.3,   1.6,   2,     2.4,   3.2,   4.7,   5.2}},
    {u"5916-70",  {0.8,   1,     1,     1.2,   1.6,   1.8,   2.2,   2.7,   3.2}},
    {u"5927-70",  {1,     1,     1.3,   1.6,   2,     2.4,   3.2,   4.7,   5.2}},
    {u"5929-70",  {0.8,   1,     1,     1.2,   1.6,   1.8,   2.2,   2.7,   3.2}},
    {u"15523-70", {kDash, kDash, kDash, kDash, kDash, 3.6,   4.8,   6,     7.2}},
    {u"15524-70", {kDash, kDash, kDash, kDash, kDash, 3.6,   4.8,   6,     7.2}},
    {u"15526-70", {kDash, kDash, kDash, kDash, kDash, 3.4,   4.4,   5.6,   6.1}},
};
// clang-format on

// Washer standards in the length calculators' list order, with the kind of
// washer each stands for.
struct WasherKind {
    const char16_t* standard;
    const char16_t* kind;
};
// The list order, which differs from the column order of kWasherColumns; the two tables are joined
// only by standard text.
constexpr WasherKind kWasherKinds[] = {
    {u"6402-70", u"Шайбы пружинные"},
    {u"6958-78", u"Шайбы увеличенные"},
    {u"10450-78", u"Шайбы уменьшенные"},
    {u"11371-78", u"Шайбы нормальные"},
};

// Washer thicknesses s, mm, by nominal diameter d; one column per standard.
constexpr const char16_t* kWasherColumns[] = {u"11371-78", u"6958-78", u"10450-78", u"6402-70"};
struct WasherRow {
    double d;
    // One thickness per entry of kWasherColumns, in that order.
    Cell s[std::size(kWasherColumns)];
};
// clang-format off
constexpr WasherRow kWashers[] = {
    // d    11371-78  6958-78  10450-78  6402-70
    {1,    {0.3,     0.3,     0.3,      kDash}},
    {1.2,  {0.3,     0.3,     0.3,      kDash}},
    {1.4,  {0.3,     kDash,   0.3,      kDash}},
    {1.6,  {0.3,     0.3,     0.3,      kDash}},
    {2,    {0.3,     0.5,     0.3,      0.5}},
    {2.5,  {0.5,     0.5,     0.5,      0.6}},
    {3,    {0.5,     0.8,     0.5,      0.8}},
    {3.5,  {0.5,     0.8,     0.5,      1}},
    {4,    {0.8,     1,       0.5,      1}},
    {5,    {1,       1.2,     1,        1.2}},
    {6,    {1.6,     1.6,     1.6,      1.4}},
    {7,    {kDash,   kDash,   kDash,    2}},
    {8,    {1.6,     2,       1.6,      2}},
    {10,   {2,       2.5,     1.6,      2.5}},
    {12,   {2.5,     3,       2,        3}},
    {14,   {2.5,     3,       2.5,      3.2}},
    {16,   {3,       3,       2.5,      3.5}},
    {18,   {3,       4,       3,        4}},
    {20,   {3,       4,       3,        4.5}},
    {22,   {3,       5,       3,        5}},
    {24,   {4,       5,       4,        5.5}},
    {27,   {4,       6,       4,        6}},
    {30,   {4,       6,       4,        6.5}},
    {33,   {5,       kDash,   kDash,    7}},
    {36,   {5,       8,       5,        8}},
    {39,   {6,       kDash,   kDash,    8.5}},
    {42,   {7,       10,      6,        9}},
    {45,   {kDash,   kDash,   kDash,    9.5}},
    {48,   {8,       10,      6,        10}},
};
// clang-format on

std::optional<int> roundUp(std::span<const int> series, double length)
{
    // Lengths of kResidue or less, and NaN, get no value, because the negated comparison fails for
    // NaN too.
    if (!(length > kResidue))
        return std::nullopt;
    // The series is ascending, so the first value reached is the smallest that fits. 23 gives 25
    // in the stud series, 90 + a rounding excess still gives 90, and 501 gives no value.
    for (int value : series) {
        if (length <= value + kResidue)
            return value;
    }
    return std::nullopt;
}

// Both row types name their cells m; a LargeNutRow's double becomes a present value, and a
// diameter outside the table gives none.
template <class Row, std::size_t N> Cell cellOf(const Row& row, const double (&diameters)[N], double d)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (same(diameters[i], d))
            return row.m[i];
    }
    return std::nullopt;
}

} // namespace

std::span<const int> Fasteners::studLengthSeries()
{
    return kStudLengths;
}

std::optional<int> Fasteners::roundUpStudLength(double length)
{
    return roundUp(kStudLengths, length);
}

std::optional<int> Fasteners::roundUpBoltLength(double length)
{
    return roundUp(kBoltLengths, length);
}

std::optional<double> Fasteners::nutHeight(const QString& standard, double d)
{
    // A standard that is in both tables falls through to the small table when d is not a large
    // diameter. "5915-70" with d = 6 gives 5.2, and with d = 7 gives nothing.
    for (const LargeNutRow& row : kLargeNuts) {
        if (standard == QStringView(row.standard)) {
            if (const Cell m = cellOf(row, kLargeDiameters, d))
                return m;
        }
    }
    for (const SmallNutRow& row : kSmallNuts) {
        // Only the first row of that standard is searched, and its result is returned even when
        // empty. Standards found only in the large table give no value below 8.
        if (standard == QStringView(row.standard))
            return cellOf(row, kSmallDiameters, d);
    }
    return std::nullopt;
}

std::optional<double> Fasteners::washerThickness(const QString& standard, double d)
{
    // The column is found by the standard's text, then the row by d. "6402-70" with d = 7 gives 2,
    // while "11371-78" with d = 7 hits kDash and gives no value.
    for (std::size_t column = 0; column < std::size(kWasherColumns); ++column) {
        if (standard != QStringView(kWasherColumns[column]))
            continue;
        for (const WasherRow& row : kWashers) {
            if (same(row.d, d))
                return row.s[column];
        }
    }
    return std::nullopt;
}

QStringList Fasteners::nutStandardsFor(double d)
{
    QStringList offered;
    for (const NutKind& nut : kNutKinds) {
        // The residue lets a diameter computed slightly below a threshold, such as 8 − 1e-12,
        // still reach the standards offered from 8.
        if (d >= nut.offeredFrom - kResidue)
            offered << QString::fromUtf16(nut.standard);
    }
    return offered;
}

QString Fasteners::nutKind(const QString& standard)
{
    return textOfKey(kNutKinds, &NutKind::standard, standard, &NutKind::kind);
}

const QStringList& Fasteners::washerStandards()
{
    // Built once on the first call and reused; callers get a reference to the same list.
    static const QStringList list = keysOf(kWasherKinds, &WasherKind::standard);
    return list;
}

QString Fasteners::washerKind(const QString& standard)
{
    return textOfKey(kWasherKinds, &WasherKind::standard, standard, &WasherKind::kind);
}
