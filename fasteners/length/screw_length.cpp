/*
 * Checks a screw input stage by stage: the thread in the screw's list, its length range, the
 * material group, then the washer. Before each stage it sets the failure that an early return
 * reports. It then hands s = h + W to chooseLength.
 */
#include "fasteners/length/screw_length.h"

#include "fasteners/metiz.h"

using namespace Qt::StringLiterals;

ScrewLengthOutcome computeScrewLength(const ScrewLengthInput& input)
{
    ScrewLengthOutcome out;
    out.failure = LengthFailure::UnknownThread;
    // Also guards the screw number: screwLengthThreads is empty for a number that is no screw, so
    // the at() below is reached only for 0 to 7.
    if (!screwLengthThreads(input.screw).contains(input.thread))
        return out;
    const ScrewLengthStandard& screw = screwLengthStandards().at(input.screw);
    const std::optional<double> d = threadDiameter(input.thread);
    const std::optional<LengthRange> range = screwLengthRange(input.screw, input.thread);
    if (!d || !range)
        return out;

    out.failure = LengthFailure::UnknownGroup;
    const std::optional<double> h = engagementDepth(*d, input.group);
    if (!h)
        return out;

    // W stays 0 for a screw without a washer.
    std::optional<double> W = 0.0;
    if (screw.washer == ScrewWasher::Chosen)
        W = Fasteners::washerThickness(input.washer, *d);
    else if (screw.washer == ScrewWasher::Fixed)
        W = Fasteners::washerThickness(kScrewFixedWasher.toString(), *d);
    out.failure = LengthFailure::NoWasher;
    if (!W)
        return out;
    out.washer = lengthText(*W);

    // Built once. roundUp keeps its default, the bolt length series.
    static const FastenerWords words {u"Винт"_s, u"Превышена длина винта по ГОСТ"_s};
    const LengthChoice choice
        = chooseLength(words, input.thread, screw.designation, *range, *h + *W, *h, *W, input.thickness);
    out.failure = choice.failure;
    out.largestA = choice.largestA;
    out.result = choice.result;
    out.depth = choice.depth;
    return out;
}
