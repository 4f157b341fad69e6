/*
 * Looks up the designation's size, copies its dimensions into the view, and then turns the typed
 * count and length or mass into M through the size's mass per metre.
 */
#include "rolled/channel.h"

#include "common/number_text.h"
#include "rolled/channel_table.h"
#include "rolled/section_result.h"

ChannelView computeChannel(const QString& designation, bool slopedFlanges, const QString& count,
    const QString& lengthOrMass, bool massFromLength)
{
    ChannelView view;
    const std::optional<ChannelSize> size = channelSize(designation);
    if (!size)
        return view;

    view.h = QString::number(size->h);
    view.b = QString::number(size->b);
    view.s = formatNumber(size->s);
    view.t = size->t;
    view.R1 = size->R1;
    view.r = size->r;
    if (slopedFlanges)
        view.bs = formatNumber((size->b - size->s) / 2);

    // Marked failed before parsing, so each early return below leaves the dimensions shown and M
    // empty.
    view.outcome = ChannelView::Outcome::Failed;
    // A minus can only arrive by pasting: no pieces, no result.
    const std::optional<double> K = parseNonNegative(count);
    const std::optional<double> L = parseNonNegative(lengthOrMass);
    if (!K || !L)
        return view;

    double x = 0;
    // L is in mm: with 10 kg/m, L 1000 and K 2, 10·1000 = 10000, then 2·10000/1000 = 20 kg; the
    // other branch turns 20 kg back into 20·1000/10/2 = 1000 mm per piece.
    if (massFromLength) {
        x = size->massPerMetre * *L;
        x = *K * x / 1000;
    } else {
        x = *L * 1000 / size->massPerMetre;
        x = x / *K;
    }
    const std::optional<QString> result = roundedThroughText(x, massFromLength ? 2 : 0);
    if (!result)
        return view;
    view.M = *result;
    view.outcome = ChannelView::Outcome::Computed;
    return view;
}
