// The triangles (figures 20–23).
#include "geometry/figures/figure_groups.h"

void describeTriangles(FigureTable&)
{
}
