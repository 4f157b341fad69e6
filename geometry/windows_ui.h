#pragma once
// The windows of geometry/: plane figures, solids and the extras.
void registerGeometryWindows();
