#pragma once

// Enters the part-mass, turned-part and circumscribed-diameter windows in
// the registry.
void registerGeometryExtrasWindows();
