/*
 * Finds the summed height s for a bolt joint and passes it to chooseLength; each stage sets
 * failure before its check, so an early return names the stage that stopped it.
 */
#include "fasteners/length/bolt_length.h"

#include "common/metric_pitch.h"
#include "fasteners/metiz.h"

using namespace Qt::StringLiterals;

BoltLengthOutcome computeBoltLength(const BoltLengthInput& input)
{
    BoltLengthOutcome out;
    // Also taken when the diameter has no coarse pitch or length range.
    out.failure = LengthFailure::UnknownThread;
    if (!boltThreads(input.standard).contains(input.thread))
        return out;
    const std::optional<double> d = threadDiameter(input.thread);
    const std::optional<double> P = d ? coarseMetricPitch(*d) : std::nullopt;
    const std::optional<LengthRange> range = d ? boltLengthRange(*d) : std::nullopt;
    if (!P || !range)
        return out;

    out.failure = LengthFailure::UnknownGroup;
    const std::optional<double> h = engagementDepth(*d, input.group);
    if (!h)
        return out;

    const std::optional<double> W1 = Fasteners::washerThickness(input.headWasher, *d);
    const std::optional<double> H = Fasteners::nutHeight(input.nut, *d);
    const std::optional<double> W2 = Fasteners::washerThickness(input.nutWasher, *d);
    // Filled before the checks below, so the captions show even if they fail.
    out.headWasher = lengthText(W1);
    out.nut = lengthText(H);
    out.nutWasher = lengthText(W2);

    out.failure = LengthFailure::NoWasher;
    if (!W1)
        return out;
    double s = *h + *W1;
    if (input.joint == BoltJoint::WithNut) {
        // A missing nut washer also reports NoWasher.
        if (!W2)
            return out;
        if (!H) {
            out.failure = LengthFailure::NoNut;
            return out;
        }
        // Through a nut h is left out: W1 = W2 = 2, H = 8, P = 1.5 give s = 16.5.
        s = *W2 + *W1 + *H + 3 * *P;
    }

    static const FastenerWords words {u"Болт"_s, u"Превышена длина болта по ГОСТ"_s};
    const LengthChoice choice = chooseLength(words, input.thread, input.standard, *range, s, *h, *W1, input.thickness);
    out.failure = choice.failure;
    out.largestA = choice.largestA;
    out.result = choice.result;
    out.depth = choice.depth;
    return out;
}
