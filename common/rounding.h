#pragma once
// Rounding of results shown in the windows: the bottom of number writing.
// number_text.h reads and writes number text on top of it, and
// result_text.h writes result boxes on top of both; nothing here writes
// or reads text.
#include <optional>
#include <span>

// Lengths, diameters and sums that differ by less than this are the same
// table value: a sum such as 80.6 + 9.4 finds the series value 90.
inline constexpr double kTableResidue = 1e-9;

// The value as its general text reads back: its 15 significant digits, what
// a result box holds when a computation goes on from it. No value for a
// number that is not finite.
std::optional<double> asShownNumber(double x);

// Rounds to d decimals: the integer part of x*10^d + 0.5, divided by 10^d,
// mirrored for negative values (half away from zero). It rounds the value as
// it is shown, its text of 15 significant digits: 1,005 rounds to 1,01
// although the double nearest to 1,005 lies just below it. A value too
// large to scale is returned unchanged. d need not be whole (a rounding
// typed into the calculator's choice): x goes to a whole multiple of 10^-d
// all the same. Every rounding to decimals in the program goes through here.
double roundTo(double x, double decimals);

// One band of a rounding by magnitude: a value whose magnitude lies below
// `limit` keeps `decimals` decimals.
struct RoundingBand {
    double limit;
    int decimals;
};

// A subject's rounding by magnitude: its bands by ascending limit and the
// decimals of the values from the last limit up. A value equal to a limit
// falls into the next band (a limit rounds to itself in either band).
struct RoundingBands {
    std::span<const RoundingBand> bands;
    int beyond = 0;
};

// Rounds by the band of the value's magnitude, so that a negative value is
// rounded as the mirror of its positive counterpart.
double roundByBands(double x, const RoundingBands& bands);

// Rounding by magnitude: 8 decimals below 0.0001, then one decimal less per
// decade, whole numbers from 1000 up.
inline constexpr RoundingBand kSignificantBands[] = {
    {0.0001, 8}, {0.001, 7}, {0.01, 6}, {0.1, 5}, {1, 4}, {10, 3}, {100, 2}, {1000, 1},
};
inline constexpr RoundingBands kSignificantRounding{kSignificantBands, 0};
