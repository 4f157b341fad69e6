#pragma once
// A solver's name of a quantity (side, diagonal, area, ...): a value of an
// enum of the solver's own. The frame's calls by name (solver_frame.h) and
// a figure's captions (figure_table.h) take nothing else, so that a bare
// row or input number never compiles in their place.
#include <type_traits>

template <class Name>
concept QuantityName = std::is_enum_v<Name>;

// Which enum a quantity name belongs to, as a value: data that keeps a
// quantity as a number beside its text (a figure's captions, the sources of
// its hand-off to the prism) keeps its enum's family too, so that a check
// can hold the data to the solver that reads it. One address per enum.
using QuantityFamily = const void*;

template <QuantityName Name>
inline constexpr char kQuantityFamilyTag = 0;

template <QuantityName Name>
constexpr QuantityFamily quantityFamily()
{
    return &kQuantityFamilyTag<Name>;
}
