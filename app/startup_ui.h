#pragma once
// Program start: one running copy, the windows, the main window.
#include <thread>

// The application's own set-up is setUpApplication (common/ui/application_ui.h);
// prepareRuntimeFolder runs before the application object exists.

// Returns false when another copy already runs: the user is told so and
// nothing else happens (the settings file is not touched).
bool startProgram();

// Reads the desktop's font configuration on a thread of its own while the
// application object connects to the display, instead of when the first
// window lays out its first text. Made after prepareRuntimeFolder (the
// environment is then final); wait() before the first window or message
// (the destructor waits too). Without fontconfig it does nothing.
class FontConfigurationAhead {
public:
    FontConfigurationAhead();
    ~FontConfigurationAhead();
    FontConfigurationAhead(const FontConfigurationAhead&) = delete;
    FontConfigurationAhead& operator=(const FontConfigurationAhead&) = delete;

    void wait();

private:
    std::thread m_reader;
};
