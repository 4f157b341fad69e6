// Two circles added and subtracted, and the crescent (figures 14, 34 and 24).
#include "geometry/figures/figure_groups.h"

void describeTwoCircles(FigureTable&)
{
}
