#pragma once
// Tolerances of form and position by kind of tolerance, degree of accuracy
// 1 to 16 and nominal-size interval. The kind chooses one of four tables
// (tables 1 and 2 on the long interval list, 3 and 4 on the short one); a
// cell's value is a member of the series V, and the value shows in
// micrometres up to degree 12, in millimetres from degree 13.
#include "tolerances/size_intervals.h"

#include <QString>
#include <QStringList>
#include <optional>

#include <span>

inline constexpr int kFormToleranceDegrees = 16;

// The 13 kinds, in the order of the window's list.
std::span<const ToleranceKind> formToleranceKinds();
// "1" … "16".
QStringList formToleranceDegrees();

// V(n) = m(n mod 10) · 10^⌊n/10⌋ µm with the mantissas 1, 1.2, 1.6, 2, 2.5,
// 3, 4, 5, 6, 8: ten members a decade, V(0) = 1.
double toleranceSeries(int n);

// The value of a table (1 to 4) at an interval (0 for the first of its list)
// and degree (1 to 16), in micrometres; no value where there is no cell.
std::optional<double> formToleranceMicrometres(int table, int interval, int degree);

// Whether the notes show for a table number (table 4 only), and the
// window's outer height with or without them, twips.
bool formToleranceNotesShown(int table);
int formToleranceWindowHeight(bool notesShown);

struct FormToleranceInput {
    int table = 0;    // the kind state's table number
    QString interval; // the interval list's text, as it stands
    QString degree;   // the degree list's text, read as a number
};

struct FormToleranceOutcome {
    // Both empty when the texts name no cell.
    QString value; // number text
    QString unit;  // "мкм" or "мм"
};

FormToleranceOutcome computeFormTolerance(const FormToleranceInput& input);
