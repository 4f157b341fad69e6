// The circle, ring, ellipse, oval, sectors and segment (figures 10–13, 15, 16, 19).
#include "geometry/figures/figure_groups.h"

void describeCircles(FigureTable&)
{
}
