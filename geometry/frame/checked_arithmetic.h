#pragma once
// The one guard of a geometry solver run over its arithmetic: a root of a
// negative number, a zero divisor or an arc argument outside [-1, 1] (beyond
// rounding residue) gives NaN and marks the run failed, so the solver can go
// on to its end and turn the failure into its own outcome there. A zero
// divisor fails even where floating point would give an infinity. A run
// holds one guard, whose operations its context offers (SolverContext).
#include <initializer_list>

class CheckedArithmetic {
public:
    double root(double x);
    // The other leg of a right triangle, √(hypotenuse² − leg²). A leg that
    // passes the hypotenuse by rounding residue alone (the residue the arcs
    // take for ±1) gives 0.
    double leg(double hypotenuse, double leg);
    double quotient(double a, double b);
    double arcCos(double x);
    double arcSin(double x);
    // True when every value is a finite number; otherwise the run fails.
    bool finite(std::initializer_list<double> values);
    // Fails the run; NaN stands for the value that could not be had.
    double fail();
    bool failed() const { return m_failed; }

private:
    bool m_failed = false;
};
