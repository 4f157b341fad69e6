#pragma once
// The solvers of the plane figures, one per figure, each over the frame of
// figure_solver.h.
#include "geometry/figures/figure_solver.h"

void Ravno_0(SolverContext& c);
void Ravno_2(SolverContext& c);
void Ravno_10(SolverContext& c);
void Ravno_11(SolverContext& c);
void Ravno_12(SolverContext& c);
void Ravno_13(SolverContext& c);
void Ravno_15(SolverContext& c);
void Ravno_16(SolverContext& c);
void Ravno_19(SolverContext& c);
void Ravno_14(SolverContext& c);
void Ravno_24(SolverContext& c);
void Ravno_34(SolverContext& c);
