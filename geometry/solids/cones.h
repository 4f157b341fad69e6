#pragma once
// The cone, the truncated cone and the cylinder: two or three of their
// lengths, areas, volume or angle given, the others computed.
#include "geometry/solids/solids_catalogue.h"

SolidCaptions coneCaptions(int variant, int choice);
void solveCone(SolidContext& context);

SolidCaptions truncatedConeCaptions(int variant, int choice);
void solveTruncatedCone(SolidContext& context);

SolidCaptions cylinderCaptions(int variant, int choice);
void solveCylinder(SolidContext& context);
