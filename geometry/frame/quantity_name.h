#pragma once
// A solver's name of a quantity (side, diagonal, area, ...): a value of an
// enum of the solver's own. The frame's calls by name (solver_frame.h) and
// a figure's captions (figure_table.h) take nothing else, so that a bare
// row or input number never compiles in their place.
//
// A solver's quantities are an unscoped enum (`enum Quantity { Side, Area };`,
// whose names read as plain words in its formulas and index its table of
// values), which the solver opts in beside it, in the enum's namespace:
//
//     enum Quantity { Side, Diagonal, Perimeter, Area };
//     constexpr bool isSolverQuantity(Quantity) { return true; }
//     using Run = NamedFigureRun<Quantity>;
//
// A run, a caption or a family over any other enum does not compile: not
// over the geometry's other enums (the figures, the solids, the units of
// angles, the styles of numbers, the datum a variant gives), which are enum
// classes (NamedFigureRun<Figure>), nor over an unscoped enum that is no
// solver's (NamedFigureRun<Qt::AlignmentFlag>), which has no such function.
#include <type_traits>

// (An unscoped enum converts to a number, an enum class does not; the
// opt-in is found through the enum's own namespace alone.)
template <class Name>
concept QuantityName = std::is_enum_v<Name> && std::is_convertible_v<Name, int>
    && requires { requires isSolverQuantity(Name {}); };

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
