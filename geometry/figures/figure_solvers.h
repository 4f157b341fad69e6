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
void Ravno_10(SolverContext& c);
void Ravno_11(SolverContext& c);
void Ravno_12(SolverContext& c);
void Ravno_13(SolverContext& c);
void Ravno_15(SolverContext& c);
void Ravno_16(SolverContext& c);
void Ravno_19(SolverContext& c);
void Ravno_1(SolverContext& c);
void Ravno_18(SolverContext& c);
void Ravno_26(SolverContext& c);
void Ravno_28(SolverContext& c);
void Ravno_29(SolverContext& c);
void Ravno_30_32(SolverContext& c);
void Ravno_25(SolverContext& c);
void Ravno_27(SolverContext& c);
void Ravno_35(SolverContext& c);
void Ravno_36(SolverContext& c);
void Ravno_37(SolverContext& c);
void Ravno_38(SolverContext& c);
void Ravno_39(SolverContext& c);
void Ravno_40(SolverContext& c);
void Ravno_41(SolverContext& c);
void Ravno_7(SolverContext& c);
void Ravno_17(SolverContext& c);
void Ravno_20(SolverContext& c);
void Ravno_21(SolverContext& c);
void Ravno_22(SolverContext& c);
void Ravno_23(SolverContext& c);
void Ravno_8(SolverContext& c);
void Ravno_9(SolverContext& c);
void Ravno_33(SolverContext& c);
void Ravno_14(SolverContext& c);
void Ravno_24(SolverContext& c);
void Ravno_34(SolverContext& c);
