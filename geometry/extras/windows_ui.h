#pragma once

// Enters the part-mass, turned-part, circumscribed-diameter, cut-cylinder and
// prism windows in the registry.
void registerGeometryExtrasWindows();
