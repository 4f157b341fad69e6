#pragma once
// Hot-rolled channel window computation: the chosen size gives the section's
// dimensions (rolled/channel_table.h) and its mass per metre, which with the
// typed count and length (or total mass) gives the mass of the pieces (or the
// length of each piece).
#include <QString>

struct ChannelView {
    QString h, b, s, t, R1, r; // dimension fields on the sketch
    QString bs; // (b - s)/2, only for sloped flanges
    QString M; // mass in kg, or length of a piece in mm

    enum class Outcome {
        Computed,
        NoSize, // no size chosen: every field empty, no message
        Failed, // count or length unusable: dimensions shown, M empty, message
    } outcome
        = Outcome::NoSize;
};

ChannelView computeChannel(const QString& designation, bool slopedFlanges, const QString& count,
    const QString& lengthOrMass, bool massFromLength);
