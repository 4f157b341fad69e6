#pragma once
// The kind state of a tolerance window in its two hidden boxes (interval set
// and table number, as integer texts) and the interval list it offers.
#include "tolerances/size_intervals.h"

class QComboBox;
class QLineEdit;

// Writes the kind state of the kind that reads exactly as the text and
// returns that kind; a text that names no kind writes nothing.
std::optional<ToleranceKind> writeKindState(std::span<const ToleranceKind> kinds, const QString& text,
                                            QLineEdit* intervalSet, QLineEdit* table);

// Refills the interval list for the interval set in its box and shows the
// first entry, without running the list's handlers.
void refillIntervals(QComboBox* intervals, const QLineEdit* intervalSet);
