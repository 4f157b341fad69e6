#pragma once
// Program start: one running copy, the windows, the main window.

// Returns false when another copy already runs: the user is told so and
// nothing else happens (the settings file is not touched).
bool startProgram();
