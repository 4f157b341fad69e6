#pragma once
// The windows of geometry/figures: the plane figures.
void registerGeometryFiguresWindows();
