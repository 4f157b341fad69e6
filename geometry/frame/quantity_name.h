#pragma once
// A solver's name of a quantity (side, diagonal, area, ...): a value of an
// enum of the solver's own. The frame's calls by name (solver_frame.h) and
// a figure's captions (figure_table.h) take nothing else, so that a bare
// row or input number never compiles in their place.
#include <type_traits>

template <class Name>
concept QuantityName = std::is_enum_v<Name>;
