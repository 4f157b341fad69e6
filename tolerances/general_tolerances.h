#pragma once
// General (unspecified) tolerances of form and position: the kind of
// tolerance chooses an interval list, a table of values and its notes; the
// interval and degree texts then name one cell of that table, compared
// exactly. Values are in millimetres.
#include "tolerances/size_intervals.h"

#include <QString>
#include <QStringList>
#include <optional>

#include <span>

// The six kinds, in the order of the window's list.
std::span<const ToleranceKind> generalToleranceKinds();
// "12", "13 - 14", "15 - 16", "17".
QStringList generalToleranceDegrees();
// The notes of a table (1 to 4), one text each in their order, joined by a
// line feed followed by a carriage return; empty for another number.
QString generalToleranceNotes(int table);

struct GeneralToleranceInput {
    int table = 0;    // the kind state's table number
    QString interval; // the interval list's text, as it stands
    QString degree;   // the degree list's text, as it stands
};

struct GeneralToleranceOutcome {
    // The value in millimetres as number text; empty when the texts name no
    // cell of the table.
    QString value;
};

GeneralToleranceOutcome computeGeneralTolerance(const GeneralToleranceInput& input);

// The value of a cell; no value when there is none (for the tests of the
// tables).
std::optional<double> generalToleranceValue(int table, int interval, int degree);
