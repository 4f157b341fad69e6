#pragma once
// The windows of geometry/solids/: the solids window.
void registerGeometrySolidsWindows();
