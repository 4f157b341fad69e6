#pragma once
#include <QPalette>

// What every program of the project sets up once its application object
// exists (the program, its tests, the benchmarks and tools).

// The program's number format, Qt's own texts in Russian, its light
// palette, its font for menus, message boxes and every
// control without a font of its own, the mouse wheel that leaves lists
// without the keyboard focus alone, and Enter that presses the button (push
// or tool button) with the keyboard focus where nothing else gives Enter a
// meaning.
void setUpApplication();

// The colours of every control whose form gives none: black text, white
// boxes, light grey faces, whatever the desktop's scheme; set by
// setUpApplication, and set again whenever the desktop gives the
// application other colours.
const QPalette& programPalette();
