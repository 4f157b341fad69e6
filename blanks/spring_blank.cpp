#include "blanks/spring_blank.h"

#include "common/geometry_helpers.h"
#include "common/input_helpers.h"
#include "common/number_text.h"
#include "common/result_text.h"
#include "common/rounding.h"

#include <cmath>

namespace {

// The wire a turn of a tension spring takes: 3.2 (D − d), a little more than
// its mean circle.
constexpr double kTensionTurnFactor = 3.2;
// The mandrel is smaller than the spring's bore: the wire springs back.
constexpr double kMandrelShare = 0.87;
// The end turns of either kind.
constexpr double kEndTurns = 2;

SpringOutcome failed(SpringFailure failure) { return {failure, {}, {}, {}}; }

} // namespace

std::optional<double> springTurns(SpringKind kind, double wire, double length, double pitch)
{
    const bool compression = kind == SpringKind::Compression;
    const double coiled = compression ? length - 1.5 * wire : length - wire;
    const double step = compression ? pitch : wire;
    // A spring needs a wire, and turns closer than the wire is thick would
    // run through each other.
    if (coiled < 0 || wire <= 0 || step < wire)
        return std::nullopt;
    const double turns = roundTo(coiled / step, 1);
    if (!isUsableNumber(turns))
        return std::nullopt;
    return turns;
}

SpringOutcome computeSpringBlank(const SpringInput& input)
{
    const std::optional<double> outer = parseNonNegative(input.outer);
    const std::optional<double> wire = parseNonNegative(input.wire);
    if (!outer || !wire)
        return failed(SpringFailure::BadInput);
    if (!(*outer > 3 * *wire))
        return failed(SpringFailure::Diameters);
    const bool compression = input.kind == SpringKind::Compression;
    const std::optional<double> length = parseNonNegative(input.length);
    const std::optional<double> pitch = compression ? parseNonNegative(input.pitch) : std::optional<double>(0);
    if (!length || !pitch)
        return failed(SpringFailure::BadInput);
    const std::optional<double> turns = springTurns(input.kind, *wire, *length, *pitch);
    if (!turns)
        return failed(SpringFailure::BadInput);

    const double mean = *outer - *wire;
    const double wireLength = compression ? std::sqrt(*pitch * *pitch + std::pow(kPi * mean, 2)) * (*turns + kEndTurns)
                                          : mean * kTensionTurnFactor * (*turns + kEndTurns);
    const std::optional<QString> lengthText = roundedResultText(wireLength, 0);
    if (!lengthText)
        return failed(SpringFailure::BadInput);
    // The mass is that of the wire as long as shown.
    const double shownLength = *parseNumber(*lengthText);
    const double mass = shownLength * (kPi * *wire * *wire / 4) * kSteelDensity / 1e6;
    const std::optional<QString> massText = roundedResultText(mass, 3);
    const std::optional<QString> mandrelText = roundedResultText((*outer - 2 * *wire) * kMandrelShare, 1);
    if (!massText || !mandrelText)
        return failed(SpringFailure::BadInput);
    return {SpringFailure::None, *lengthText, *massText, *mandrelText};
}
