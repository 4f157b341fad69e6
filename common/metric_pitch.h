#pragma once
// The coarse pitch of the metric thread by its nominal diameter, which the
// fastener and clamp windows share.
#include <optional>

// No value for a diameter without a row (39, 45, sizes between the rows, 0).
std::optional<double> coarseMetricPitch(double d);
