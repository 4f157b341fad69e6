#pragma once
// The plane figures come in groups, each in a file of its own with its
// variants, letters, sketch and solvers; each group fills in its figures'
// entries of the table.
#include "geometry/figures/figure_table.h"

using FigureTable = std::array<FigureEntry, kFigureCount>;

void describeSquareAndRectangle(FigureTable& f); // 0, 2
void describePolygonsAndStars(FigureTable& f);   // 1, 18, 26, 28–32
void describeQuadrilaterals(FigureTable& f);     // 3–6
void describeDeltoids(FigureTable& f);           // 7, 17
void describeTrapezoids(FigureTable& f);         // 8, 9, 33
void describeCircles(FigureTable& f);            // 10–13, 15, 16, 19
void describeTwoCircles(FigureTable& f);         // 14, 24, 34
void describeTriangles(FigureTable& f);          // 20–23
void describeWavesAndProfiles(FigureTable& f);   // 25, 27, 35–41
