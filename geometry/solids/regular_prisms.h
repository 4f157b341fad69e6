#pragma once
// The regular prisms: on an equilateral triangle (8), a square (16), a
// regular hexagon (9) and a regular N-gon (23, with the section ABCD across
// k lateral faces). Two of the base side, the height, the lateral area and
// the volume are given.
#include "geometry/solids/solids_catalogue.h"

SolidCaptions triangularPrismCaptions(int variant, int choice);
SolidCaptions quadrangularPrismCaptions(int variant, int choice);
SolidCaptions hexagonalPrismCaptions(int variant, int choice);
void solveRegularPrism(SolidContext& context);

SolidCaptions nGonalPrismCaptions(int variant, int choice);
void solveNGonalPrism(SolidContext& context);
