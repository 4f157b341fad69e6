#pragma once
// The pyramids with equal lateral edges whose apex stands over the centre of
// the circle through the base's vertices: on a rectangle (solid 29), a right
// triangle (30), an isosceles triangle (31), any triangle (32) and an
// isosceles trapezoid (33). The base's sides and one of lateral edge, height
// and edge angle are given.
#include "geometry/solids/solids_catalogue.h"

SolidCaptions equalEdgeRectanglePyramidCaptions(int variant, int choice);
SolidCaptions equalEdgeRightTrianglePyramidCaptions(int variant, int choice);
SolidCaptions equalEdgeIsoscelesTrianglePyramidCaptions(int variant, int choice);
SolidCaptions equalEdgeTrianglePyramidCaptions(int variant, int choice);
SolidCaptions equalEdgeTrapezoidPyramidCaptions(int variant, int choice);
void solveEqualEdgeRectanglePyramid(SolidContext& context);
void solveEqualEdgeRightTrianglePyramid(SolidContext& context);
void solveEqualEdgeIsoscelesTrianglePyramid(SolidContext& context);
void solveEqualEdgeTrianglePyramid(SolidContext& context);
void solveEqualEdgeTrapezoidPyramid(SolidContext& context);
