#pragma once
// Thread profile cards: the user chooses a size (and, where the thread has
// several, a pitch) from a list and the side, bolt or nut; the profile's
// dimensions and the designation follow from these choices alone, so each
// card's engine turns (size text, pitch text, side) into the captions of
// its sketch. The list texts are the program's own and read the same under
// every locale; the captions are number text of the locale.
#include <QString>

#include <optional>

enum class ThreadSide { Bolt, Nut };

// A size or pitch text of the cards' lists, read whatever the locale.
std::optional<double> threadListValue(const QString& text);

// The size of a card with a radius row shown for the bolt only: its
// diameter and pitch read from their list texts. A card's computation opens
// with it: the radius row shown or hidden by the side, and no size (every
// caption empty) where a text is no number.
struct ProfileSize {
    double diameter;
    double pitch;
};
template <class Outcome, class Input>
std::optional<ProfileSize> openProfile(Outcome& out, const Input& input)
{
    out.radiusShown = input.side == ThreadSide::Bolt;
    const std::optional<double> d = threadListValue(input.diameter);
    const std::optional<double> p = threadListValue(input.pitch);
    if (!d || !p)
        return std::nullopt;
    return ProfileSize { *d, *p };
}

// The diameter sign before a number text: "ф80".
QString diameterCaption(const QString& number);

// x rounded to the decimals (integer part of x·10^n + 0.5, over 10^n), as
// number text.
QString roundedCaption(double x, int decimals);

// The value of a caption's own unrounded text rounded to the decimals: the
// value as its 15-digit text reads back, then rounded.
QString ownRoundedCaption(double x, int decimals);
