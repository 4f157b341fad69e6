#pragma once
// The regular truncated pyramids (solids 25 to 28: triangular, quadrangular,
// hexagonal and N-gonal): the lower side and two more of upper side, height,
// lateral edge and the angles of an edge or a face given; the rest of the
// solid and the area of its characteristic section computed.
#include "geometry/solids/solids_catalogue.h"

// The captions of solid `Solid` (25 to 28); only rows 11 to 13 differ
// between them.
template <int Solid>
SolidCaptions truncatedPyramidCaptions(int variant, int choice);
extern template SolidCaptions truncatedPyramidCaptions<25>(int, int);
extern template SolidCaptions truncatedPyramidCaptions<26>(int, int);
extern template SolidCaptions truncatedPyramidCaptions<27>(int, int);
extern template SolidCaptions truncatedPyramidCaptions<28>(int, int);

SolverResult solveTruncatedPyramid(const SolverInput& in);
