// The waves and the rolled-profile sections (figures 25, 27, 35–41).
#include "geometry/figures/figure_groups.h"

void describeWavesAndProfiles(FigureTable&)
{
}
