// The trapezoids (figures 8, 9 and 33).
#include "geometry/figures/figure_groups.h"

void describeTrapezoids(FigureTable&)
{
}
