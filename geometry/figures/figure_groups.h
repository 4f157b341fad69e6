#pragma once
// The plane figures come in groups, each in a file of its own with its
// variants, letters, sketch and solvers; each group fills in its figures'
// entries of the table.
#include "geometry/figures/figure_table.h"

// The figure table while it is filled in, indexed by figure.
struct FigureTable : std::array<FigureEntry, kFigureCount> {
    using std::array<FigureEntry, kFigureCount>::operator[];
    FigureEntry& operator[](Figure figure) { return (*this)[static_cast<std::size_t>(number(figure))]; }
};

void describeSquareAndRectangle(FigureTable& f); // Square, Rectangle
void describePolygonsAndStars(FigureTable& f);   // RegularPolygon, SixPointedStar, RegularStar, FivePointedStar to Octagon
void describeQuadrilaterals(FigureTable& f);     // RoundedRectangle to Rhombus
void describeDeltoids(FigureTable& f);           // ConvexDeltoid, ConcaveDeltoid
void describeTrapezoids(FigureTable& f);         // IsoscelesTrapezoid, Trapezoid, RightTrapezoid
void describeCircles(FigureTable& f);            // Circle to Oval, Sector, RingSector, Segment
void describeTwoCircles(FigureTable& f);         // TwoCirclesAdded, Crescent, TwoCirclesSubtracted
void describeTriangles(FigureTable& f);          // RightTriangle to Triangle
void describeWavesAndProfiles(FigureTable& f);   // Wave, MultipleWave, IBeam to BentUnequalAngle
