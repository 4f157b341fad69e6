#pragma once
// Every window of the program is opened through this registry by its class
// name: one instance per window, created on first use with its load step,
// shown modeless and brought to the front later. The menu, the result
// transfer and the tests all go through it.
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

struct WindowEntry {
    QString className;
    // Creates the window and runs its load step; null while the window is
    // not built yet (its menu item is then disabled).
    std::function<QWidget*()> create;
};

const std::vector<WindowEntry>& windowEntries();
bool isWindowAvailable(const QString& className);

// Shows the window, creating it when it does not exist; null when the
// window is not available.
QWidget* openWindow(const QString& className);
// The existing instance, or null.
QWidget* existingWindow(const QString& className);

// The main window's product caption.
QString productTitle();

// Program-wide hooks: the result transfer into register X and the mouse
// wheel that leaves the lists without the keyboard focus alone.
void installApplicationHooks();
