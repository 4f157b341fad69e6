// The regular polygons and the stars (figures 1, 18, 26, 28–32).
#include "geometry/figures/figure_groups.h"

void describePolygonsAndStars(FigureTable&)
{
}
