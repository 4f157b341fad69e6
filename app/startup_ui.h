#pragma once
// Program start: one running copy, the windows, the main window.

// The application's own set-up is setUpApplication (common/application_ui.h);
// prepareRuntimeFolder runs before the application object exists.

// Returns false when another copy already runs: the user is told so and
// nothing else happens (the settings file is not touched).
bool startProgram();
