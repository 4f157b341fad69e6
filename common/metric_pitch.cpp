#include "common/metric_pitch.h"

#include "common/rounding.h"

#include <cmath>

namespace {

// Coarse metric thread pitch: nominal diameter d, pitch P, mm.
struct PitchRow {
    double d;
    double P;
};
// clang-format off
constexpr PitchRow kPitches[] = {
    {1, 0.25},   {1.2, 0.25}, {1.4, 0.3},  {1.6, 0.35}, {2, 0.4},   {2.5, 0.45}, {3, 0.5},
    {3.5, 0.6},  {4, 0.7},    {5, 0.8},    {6, 1},      {8, 1.25},  {10, 1.5},   {12, 1.75},
    {14, 2},     {16, 2},     {18, 2.5},   {20, 2.5},   {22, 2.5},  {24, 3},     {27, 3},
    {30, 3.5},   {33, 3.5},   {36, 4},     {42, 4.5},   {48, 5},
};
// clang-format on

} // namespace

std::optional<double> coarseMetricPitch(double d)
{
    for (const PitchRow& row : kPitches) {
        if (std::fabs(row.d - d) <= kTableResidue)
            return row.P;
    }
    return std::nullopt;
}
