#pragma once
// Windows of one subject open windows of another (the line calculator shows
// the main window again) by class name, through the program's registry,
// which the program installs at start.
#include <QString>
#include <functional>

class QWidget;

// Shows the named window, creating it when it does not exist; null when no
// opener is installed or the window is not available.
QWidget* openWindowByName(const QString& className);

void setWindowOpener(std::function<QWidget*(const QString&)> opener);
