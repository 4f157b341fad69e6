#pragma once
// The step that writes a window's results: every window that computes calls
// writingResults(this) once at the start of its compute step. Once the step
// is done, every result box of the window shows its beginning
// (showResultsFromTheirBeginningAfterThisStep, common/ui/result_beginning_ui.h).
// The step is also counted, as the window's dynamic property "computations"
// (an int), so that a test can read it, reset it and check that one user
// action computes once.
class QWidget;

// The step now running writes the window's results: their boxes show their
// beginning once it is done; the window's "computations" grows by one.
void writingResults(QWidget* window);
// The window's "computations" property (0 before the first computation).
int computationCount(const QWidget* window);
// Sets the window's "computations" property back to 0.
void resetComputationCount(QWidget* window);
