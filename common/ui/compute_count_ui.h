#pragma once
// How many times a window has computed: every window that computes calls
// countComputation(this) once at the start of its compute step. The count is
// kept on the window as the dynamic property "computations" (an int), so a
// test can read it, reset it and check that one user action computes once.
// The call also marks the step as one that writes results: once it is done,
// the result boxes show their beginning (showResultsFromTheirBeginningAfterThisStep,
// common/ui/form_window_ui.h).
class QWidget;

// Adds one to the window's "computations" property; the window's result
// boxes show their beginning once the step is done.
void countComputation(QWidget* window);
// The window's "computations" property (0 before the first computation).
int computationCount(const QWidget* window);
// Sets the window's "computations" property back to 0.
void resetComputationCount(QWidget* window);
