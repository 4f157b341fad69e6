#pragma once
// The solvers of the plane figures, one per figure, each over the frame of
// figure_solver.h.
#include "geometry/figures/figure_solver.h"

void solveSquare(SolverContext& c);
void solveRectangle(SolverContext& c);
void solveRoundedRectangle(SolverContext& c);
void solveHollowRoundedRectangle(SolverContext& c);
void solveParallelogram(SolverContext& c);
void solveRhombus(SolverContext& c);
void solveCircle(SolverContext& c);
void solveRing(SolverContext& c);
void solveEllipse(SolverContext& c);
void solveOval(SolverContext& c);
void solveSector(SolverContext& c);
void solveRingSector(SolverContext& c);
void solveSegment(SolverContext& c);
void solveRegularPolygon(SolverContext& c);
void solveSixPointedStar(SolverContext& c);
void solveRegularStar(SolverContext& c);
void solveFivePointedStar(SolverContext& c);
void solveSawStar(SolverContext& c);
void solveTabledRegularPolygon(SolverContext& c);
void solveWave(SolverContext& c);
void solveMultipleWave(SolverContext& c);
void solveIBeam(SolverContext& c);
void solveChannel(SolverContext& c);
void solveBentChannel(SolverContext& c);
void solveEqualAngle(SolverContext& c);
void solveUnequalAngle(SolverContext& c);
void solveBentEqualAngle(SolverContext& c);
void solveBentUnequalAngle(SolverContext& c);
void solveConvexDeltoid(SolverContext& c);
void solveConcaveDeltoid(SolverContext& c);
void solveRightTriangle(SolverContext& c);
void solveEquilateralTriangle(SolverContext& c);
void solveIsoscelesTriangle(SolverContext& c);
void solveTriangle(SolverContext& c);
void solveIsoscelesTrapezoid(SolverContext& c);
void solveTrapezoid(SolverContext& c);
void solveRightTrapezoid(SolverContext& c);
void solveTwoCirclesAdded(SolverContext& c);
void solveCrescent(SolverContext& c);
void solveTwoCirclesSubtracted(SolverContext& c);
