#pragma once
// Parts of a ball: the segment (7, and 107 for "Вариант Б"), the layer (19,
// and 119 for "Вариант Б") and the sector (20).
#include "geometry/solids/solids_catalogue.h"

SolidCaptions ballSegmentCaptions(int variant, int choice);
void solveBallSegment(SolidContext& context);

SolidCaptions ballLayerCaptions(int variant, int choice);
void solveBallLayer(SolidContext& context);

SolidCaptions ballSectorCaptions(int variant, int choice);
void solveBallSector(SolidContext& context);
