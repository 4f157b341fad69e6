#pragma once
// The key filter of a field: which typed characters reach it.
#include <QString>

class QWidget;

// Screens typed characters by screenedKey (common/input_helpers.h): only those
// in the allowed set and Backspace reach the field; keys without a character
// (arrows, Delete, Tab) pass, and so do the keys of the box's own editing
// menu (Ctrl+C, Ctrl+X, Ctrl+V, Ctrl+A, Ctrl+Z), which do what its items do.
// Pasted text is not screened: computations must fail cleanly on it. The
// field keeps the allowed set as its property "allowedKeys", which the
// filter reads at each key, so that one check can try every field of every
// window against what it declares.
void installKeyFilter(QWidget* field, const QString& allowed);
// A new allowed set for a field with a key filter, where the set changes
// with the window's mode.
void setAllowedKeys(QWidget* field, const QString& allowed);
