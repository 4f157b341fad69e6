#pragma once
// The special pyramids: on a right triangle ABC (right angle at C) with the
// height through the acute-angle vertex A (solid 37) or through the
// right-angle vertex C (solid 38), and on a rectangle ABCD with the height
// DE through the vertex D (solid 39).
#include "geometry/solids/solids_catalogue.h"

SolidCaptions acuteVertexPyramidCaptions(int variant, int choice);
void solveAcuteVertexPyramid(SolidContext& context);

SolidCaptions rightVertexPyramidCaptions(int variant, int choice);
void solveRightVertexPyramid(SolidContext& context);

SolidCaptions rectanglePyramidCaptions(int variant, int choice);
void solveRectanglePyramid(SolidContext& context);
