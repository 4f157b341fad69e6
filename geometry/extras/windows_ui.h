#pragma once

// Enters the part-mass, turned-part, circumscribed-diameter and cut-cylinder
// windows in the registry.
void registerGeometryExtrasWindows();
