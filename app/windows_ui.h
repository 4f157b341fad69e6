#pragma once
// The windows of app/: the main calculator, its help and the about box.
// Results sent to register X go to the main calculator.
#include <QString>

void registerAppWindows();

// The main window's product caption.
QString productTitle();
