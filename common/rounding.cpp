#include "common/rounding.h"

#include <charconv>
#include <cmath>

std::optional<double> asShownNumber(double x)
{
    if (!std::isfinite(x))
        return std::nullopt;
    if (x == 0.0)
        return 0.0;
    // 15 significant digits, read back; the C library's locale plays no part.
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof digits, x, std::chars_format::scientific, 14);
    double shown = 0;
    const auto read = std::from_chars(digits, written.ptr, shown);
    if (written.ec != std::errc() || read.ec != std::errc())
        return std::nullopt;
    return shown;
}

// The integer part of |x|·10^d + 0.5, divided by 10^d, with the sign of x.
// The scaled value is first taken to its 15 significant digits, which puts
// back the decimal half that the binary value of x just misses.
double roundTo(double x, double decimals)
{
    const double scale = std::pow(10.0, decimals);
    double scaled = std::fabs(x) * scale;
    if (!std::isfinite(scaled) || scaled >= 9.0e15)
        return x;
    scaled = asShownNumber(scaled).value_or(scaled);
    return std::copysign(std::floor(scaled + 0.5) / scale, x);
}

double roundByBands(double x, const RoundingBands& bands)
{
    const double magnitude = std::fabs(x);
    int decimals = bands.beyond;
    for (const RoundingBand& band : bands.bands) {
        if (magnitude < band.limit) {
            decimals = band.decimals;
            break;
        }
    }
    return roundTo(x, decimals);
}
