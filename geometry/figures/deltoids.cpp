// The convex and the non-convex deltoid (figures 7 and 17).
#include "geometry/figures/figure_groups.h"

void describeDeltoids(FigureTable&)
{
}
