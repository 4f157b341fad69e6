#pragma once
// Program start: one running copy, the hooks, the main window.

// Run after the application object exists (prepareRuntimeFolder runs
// before it): the program's number format and font.
void setUpApplication();

// Returns false when another copy already runs: the user is told so and
// nothing else happens (the settings file is not touched).
bool startProgram();
