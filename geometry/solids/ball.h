#pragma once
// The ball: one of radius, surface area and volume given, the other two
// computed.
#include "geometry/solids/solids_catalogue.h"

SolidCaptions ballCaptions(int variant, int choice);
void solveBall(SolidContext& context);
