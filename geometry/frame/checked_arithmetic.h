#pragma once
// Checked arithmetic of a geometry solver run: a root of a negative number,
// a zero divisor or an arc argument outside [-1, 1] (beyond rounding residue)
// gives NaN and marks the run failed, so the solver can go on to its end and
// turn the failure into its own outcome there. A zero divisor fails even
// where floating point would give an infinity.
class CheckedArithmetic {
public:
    double root(double x);
    double quotient(double a, double b);
    double arcCos(double x);
    double arcSin(double x);
    bool failed() const { return m_failed; }

private:
    double fail();
    bool m_failed = false;
};
