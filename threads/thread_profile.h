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

// The diameter sign before a number text: "ф80".
QString diameterCaption(const QString& number);

// x rounded to the decimals (integer part of x·10^n + 0.5, over 10^n), as
// number text.
QString roundedCaption(double x, int decimals);

// The value of a caption's own unrounded text rounded to the decimals: the
// value as its 15-digit text reads back, then rounded.
QString ownRoundedCaption(double x, int decimals);
