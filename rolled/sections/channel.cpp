/*
 * Looks up a channel size and fills its texts, adding the flange slope width only for sloped
 * flanges. It then turns the count and the length (or total mass) into total mass in kg to 2
 * places, or piece length in whole mm.
 */
#include "rolled/sections/channel.h"

#include "common/number_text.h"
#include "common/result_text.h"
#include "rolled/sections/channel_table.h"

ChannelOutcome computeChannel(const ChannelInput& input)
{
    ChannelOutcome out;
    const std::optional<ChannelSize> size = channelSize(input.size);
    if (!size)
        return out;

    out.h = QString::number(size->h);
    out.b = QString::number(size->b);
    out.s = formatNumber(size->s);
    out.t = size->t;
    out.R1 = size->R1;
    out.r = size->r;
    if (input.slopedFlanges)
        out.bs = formatNumber((size->b - size->s) / 2);

    out.failure = ChannelFailure::InputError;
    // A minus can only arrive by pasting: no pieces, no result.
    const std::optional<double> K = parseNonNegative(input.count);
    const std::optional<double> L = parseNonNegative(input.lengthOrMass);
    if (!K || !L)
        return out;

    // E.g. 4.84 kg/m, L = 6000 mm and K = 2 give 58.08 kg. Going back, 58.08 kg with K = 2 gives
    // 6000 mm.
    double x = 0;
    if (input.massFromLength) {
        x = size->massPerMetre * *L;
        x = *K * x / 1000;
    } else {
        x = *L * 1000 / size->massPerMetre;
        x = x / *K;
    }
    const std::optional<QString> result = roundedResultText(x, input.massFromLength ? 2 : 0);
    if (!result)
        return out;
    out.M = *result;
    out.failure = ChannelFailure::None;
    return out;
}
