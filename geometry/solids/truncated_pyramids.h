#pragma once
// The regular truncated pyramids (solids 25 to 28: triangular, quadrangular,
// hexagonal and N-gonal): the lower side and two more of upper side, height,
// lateral edge and the angles of an edge or a face given; the rest of the
// solid and the area of its characteristic section computed.
#include "geometry/solids/solids_catalogue.h"

// The captions of the truncated pyramid `Truncated`; only rows 11 to 13
// differ between them.
template <Solid Truncated>
SolidCaptions truncatedPyramidCaptions(int variant, int choice);
extern template SolidCaptions truncatedPyramidCaptions<Solid::TruncatedTriangularPyramid>(int, int);
extern template SolidCaptions truncatedPyramidCaptions<Solid::TruncatedQuadrangularPyramid>(int, int);
extern template SolidCaptions truncatedPyramidCaptions<Solid::TruncatedHexagonalPyramid>(int, int);
extern template SolidCaptions truncatedPyramidCaptions<Solid::TruncatedNGonalPyramid>(int, int);

void solveTruncatedPyramid(SolidContext& context);
