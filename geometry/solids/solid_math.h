#pragma once
// Small pieces of arithmetic that the solvers of the solids share.
#include "geometry/solids/solids.h"

#include <array>
#include <optional>

// The angle between the sides `near1` and `near2`, opposite the side `far`,
// by the law of cosines; a side of 0 next to it fails the run.
double angleOpposite(double near1, double near2, double far, SolidContext& c);

// The area of a triangle from its sides (Heron), the half perimeter added
// half by half; sides that make no triangle fail the run.
double heronArea(double x, double y, double z, SolidContext& c);

// Captions from a table of texts, into the places from `first` on.
template <std::size_t M, std::size_t N>
void setCaptions(std::array<QString, M>& captions, std::size_t first, const std::array<const char16_t*, N>& texts)
{
    for (std::size_t i = 0; i < N && first + i < M; ++i)
        captions[first + i] = QString::fromUtf16(texts[i]);
}
