#pragma once
// The torus, the fillet (a ball cut beyond its centre and a cylinder on the
// cut) and the conical sprocket (a truncated pyramid on a star of N teeth).
#include "geometry/solids/solids_catalogue.h"

SolidCaptions torusCaptions(int variant, int choice);
void solveTorus(SolidContext& context);

SolidCaptions filletCaptions(int variant, int choice);
void solveFillet(SolidContext& context);

SolidCaptions sprocketCaptions(int variant, int choice);
void solveSprocket(SolidContext& context);
