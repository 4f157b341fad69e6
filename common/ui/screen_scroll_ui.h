#pragma once
// The scroll area of a window that the screen cannot hold whole
// (keepWithinScreen in common/ui/form_ui.h).
class QScrollArea;
class QWidget;

// The scroll area that holds a window's content where the screen's available
// area cannot hold the window whole, with its frame: the form's controls of
// a plain window, the central widget of a main window, at their designed
// size; null where the window fits.
QScrollArea* screenScrollArea(const QWidget* window);
