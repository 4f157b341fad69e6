#pragma once
// The solvers of the plane figures, one per figure, each over the frame of
// figure_solver.h.
#include "geometry/figures/figure_solver.h"

void Ravno_0(SolverContext& c);
void Ravno_2(SolverContext& c);
void Ravno_3(SolverContext& c);
void Ravno_4(SolverContext& c);
void Ravno_5(SolverContext& c);
void Ravno_6(SolverContext& c);
void Ravno_8(SolverContext& c);
void Ravno_9(SolverContext& c);
void Ravno_33(SolverContext& c);
