#pragma once
// The pyramids with equal lateral edges whose apex stands over the centre of
// the circle through the base's vertices: on a rectangle (solid 29), a right
// triangle (30), an isosceles triangle (31), any triangle (32) and an
// isosceles trapezoid (33). The base's sides and one of lateral edge, height
// and edge angle are given.
#include "geometry/solids/solids_catalogue.h"

SolidCaptions Podpis29(int variant, int choice);
SolidCaptions Podpis30(int variant, int choice);
SolidCaptions Podpis31(int variant, int choice);
SolidCaptions Podpis32(int variant, int choice);
SolidCaptions Podpis33(int variant, int choice);
SolverResult Ravno29(const SolverInput& in);
SolverResult Ravno30(const SolverInput& in);
SolverResult Ravno31(const SolverInput& in);
SolverResult Ravno32(const SolverInput& in);
SolverResult Ravno33(const SolverInput& in);
