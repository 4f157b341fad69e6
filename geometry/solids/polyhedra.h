#pragma once
// The regular polyhedra: the cube (4), the tetrahedron (12), the octahedron
// (13), the dodecahedron (14) and the icosahedron (15). Any one quantity of
// the solid's list is given; it gives the edge, the edge every other
// quantity, and the solid's angles are fixed.
#include "geometry/solids/solids_catalogue.h"

SolidCaptions cubeCaptions(int variant, int choice);
SolidCaptions tetrahedronCaptions(int variant, int choice);
SolidCaptions octahedronCaptions(int variant, int choice);
// The dodecahedron and the icosahedron share their list and captions.
SolidCaptions dodecahedronCaptions(int variant, int choice);
void solvePolyhedron(SolidContext& context);
