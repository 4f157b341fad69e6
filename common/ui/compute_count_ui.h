#pragma once
// How many times a window has computed: each window with dependent lists calls
// countComputation(this) once at the start of its compute step. The count is
// kept on the window as the dynamic property "computations" (an int), so a
// test can read it, reset it and check that one user action computes once.
class QWidget;

// Adds one to the window's "computations" property.
void countComputation(QWidget* window);
// The window's "computations" property (0 before the first computation).
int computationCount(const QWidget* window);
// Sets the window's "computations" property back to 0.
void resetComputationCount(QWidget* window);
