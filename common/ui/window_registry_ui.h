#pragma once
// Every window of the program is opened through this registry by its class
// name: one instance per window, created on first use with its load step,
// shown modeless and brought to the front later. The menu, the result
// transfer, the windows that open one another and the tests all go through
// it. Each subject folder enters its own windows (registerRolledWindows()
// and the like, in <folder>/windows_ui.h).
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

// Where a new window opens: where its load step put it (or where the window
// manager places it), or centred on the screen once its load step has given
// it its size.
enum class Placement { Own, Centred };

struct WindowEntry {
    QString className;
    // Creates the window and runs its load step.
    std::function<QWidget*()> create;
    Placement placement = Placement::Own;
};

// Enters a window under its class name. A name entered before keeps its
// place and takes the new factory and placement.
void registerWindow(const QString& className, std::function<QWidget*()> create,
    Placement placement = Placement::Own);

template <class Window>
void registerWindow(const QString& className, Placement placement = Placement::Own)
{
    registerWindow(className, [] { return static_cast<QWidget*>(new Window()); }, placement);
}

// Entries in the order they were entered.
const std::vector<WindowEntry>& windowEntries();
// True when a window is entered under the name.
bool isWindowAvailable(const QString& className);

// Shows the window, creating it when it does not exist; null when no
// window is entered under the name. A new window entered as centred is
// centred on the screen after its load step. A new window opens with the keyboard
// focus where its load step put it, else on the first control of its tab
// order that is no picture or pin. A window that exists is brought back as
// bringBack does. A window opened from the keyboard (a menu item chosen with
// Enter, a key pressed with Space) draws its focus at once, as after Tab.
QWidget* openWindow(const QString& className);
// Shows a window in its normal state (a minimised one is restored), in front
// of the others and active.
void bringBack(QWidget* window);
// The existing instance, or null.
QWidget* existingWindow(const QString& className);
