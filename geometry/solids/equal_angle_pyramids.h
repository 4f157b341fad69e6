#pragma once
// The pyramids whose lateral faces all make the same angle with the base:
// on a triangle ABC with the apex D above the centre of the inscribed circle
// (solid 40), and on a rhombus ABCD with the apex E above its centre
// (solid 41).
#include "geometry/solids/solids_catalogue.h"

SolidCaptions equalAngleTrianglePyramidCaptions(int variant, int choice);
void solveEqualAngleTrianglePyramid(SolidContext& context);

SolidCaptions equalAngleRhombusPyramidCaptions(int variant, int choice);
void solveEqualAngleRhombusPyramid(SolidContext& context);
