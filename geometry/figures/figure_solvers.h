/*
 * Twenty-one solvers are declared, all with the same signature, taking a FigureContext by
 * reference and returning nothing. Each one therefore fits the run pointer of FigureSolver in
 * figure_table.h, and a solver can report its work only through that context.
 */
#pragma once
// The solvers of the plane figures, one per figure, each over the frame of
// figure_solver.h.
#include "geometry/figures/figure_solver.h"

void solveEllipse(FigureContext& c);
void solveOval(FigureContext& c);
void solveRingSector(FigureContext& c);
void solveRegularPolygon(FigureContext& c);
void solveSixPointedStar(FigureContext& c);
void solveRegularStar(FigureContext& c);
void solveFivePointedStar(FigureContext& c);
void solveSawStar(FigureContext& c);
void solveTabledRegularPolygon(FigureContext& c);
void solveWave(FigureContext& c);
void solveMultipleWave(FigureContext& c);
void solveIBeam(FigureContext& c);
void solveChannel(FigureContext& c);
void solveBentChannel(FigureContext& c);
void solveEqualAngle(FigureContext& c);
void solveUnequalAngle(FigureContext& c);
void solveBentEqualAngle(FigureContext& c);
void solveBentUnequalAngle(FigureContext& c);
void solveConcaveDeltoid(FigureContext& c);
void solveRightTriangle(FigureContext& c);
void solveIsoscelesTrapezoid(FigureContext& c);
