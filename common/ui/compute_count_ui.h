#pragma once
// The steps that write a window's results, counted (writingResults,
// common/ui/result_beginning_ui.h, counts each) as the window's dynamic
// property "computations" (an int), so that a test can read it, reset it
// and check that one user action computes once.
class QWidget;

// The window's "computations" grows by one.
void countComputation(QWidget* window);
// The window's "computations" property (0 before the first computation).
int computationCount(const QWidget* window);
// Sets the window's "computations" property back to 0.
void resetComputationCount(QWidget* window);
