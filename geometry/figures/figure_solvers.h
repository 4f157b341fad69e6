#pragma once
// The solvers of the plane figures, one per figure, each over the frame of
// figure_solver.h.
#include "geometry/figures/figure_solver.h"

void Ravno_0(SolverContext& c);
void Ravno_2(SolverContext& c);
void Ravno_7(SolverContext& c);
void Ravno_17(SolverContext& c);
void Ravno_20(SolverContext& c);
void Ravno_21(SolverContext& c);
void Ravno_22(SolverContext& c);
void Ravno_23(SolverContext& c);
