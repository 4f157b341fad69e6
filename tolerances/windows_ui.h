#pragma once

// Enters the taper, roughness and tolerance windows in the registry.
void registerTolerancesWindows();
