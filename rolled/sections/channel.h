#pragma once
// Hot-rolled channel window computation: the chosen size gives the section's
// dimensions (rolled/sections/channel_table.h) and its mass per metre, which with the
// typed count and length (or total mass) gives the mass of the pieces (or the
// length of each piece).
#include <QString>

struct ChannelInput {
    QString size; // the text of the size list
    bool slopedFlanges = true; // the series whose sketch shows (b - s)/2
    QString count;
    QString lengthOrMass; // length in mm (mass mode) or total mass in kg
    bool massFromLength = true;
};

enum class ChannelFailure {
    None,
    NoSize, // no size chosen: every field empty, no message
    InputError, // count or length unusable: dimensions shown, M empty, the input-error message
};

struct ChannelOutcome {
    QString h, b, s, t, R1, r; // dimension fields on the sketch
    QString bs; // (b - s)/2, only for sloped flanges
    QString M; // mass in kg, or length of a piece in mm
    ChannelFailure failure = ChannelFailure::NoSize;
};

ChannelOutcome computeChannel(const ChannelInput& input);
