#pragma once
// The kind of tolerance a tolerance window computes with, and the interval
// list that kind offers.
#include "tolerances/size_intervals.h"

class QComboBox;
class QLineEdit;

// The kind that reads exactly as the text becomes `kind`; a text that names
// no kind leaves it as it was. The form's two hidden boxes show the kind's
// interval set and table number for whoever reads the form; the window
// itself reads `kind` alone.
std::optional<ToleranceKind> takeKind(std::span<const ToleranceKind> kinds, const QString& text, ToleranceKind& kind,
                                      QLineEdit* intervalSetBox, QLineEdit* tableBox);

// Refills the interval list with the intervals of the set and shows the
// first entry, without running the list's handlers.
void refillIntervals(QComboBox* intervals, int intervalSet);
