#pragma once
// Numeric helpers of the geometry windows and of the main calculator's
// inverse sine and cosine. Angles are in radians.
#include <optional>

// The value of pi used throughout the program.
inline constexpr double kPi = 3.14159265358979;
inline constexpr double kQuarterTurn = kPi / 2;
inline constexpr double kFullTurn = 6.28318530717958;

// The larger of two numbers; with equal values the second.
double largerOf(double a, double b);
// The smaller of two numbers; with equal values the first.
double smallerOf(double a, double b);

// Inverse cosine in [0, pi]; no value outside [-1, 1]. Arguments that leave
// the range only through floating-point residue (|x| <= 1 + 1e-12) count as
// +-1. `pi` is the half turn the angle is measured with: the program's kPi,
// or the double's own pi where the main calculator needs whole degrees to
// come out whole.
std::optional<double> inverseCosine(double x, double pi = kPi);

// Inverse sine: [0, quarter turn] for 0..1; a negative argument gives the
// angle of the same sine between three quarter turns and a full turn
// (inverseSine(-1) is three quarter turns); no value outside [-1, 1]. `pi` as
// for inverseCosine.
std::optional<double> inverseSine(double x, double pi = kPi);
