// The rounded rectangles, the parallelogram and the rhombus (figures 3–6).
#include "geometry/figures/figure_groups.h"

void describeQuadrilaterals(FigureTable&)
{
}
