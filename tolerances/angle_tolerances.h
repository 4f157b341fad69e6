#pragma once
// Angle tolerances by interval of lengths and degree of accuracy: one fixed
// text per pair, looked up, never computed.
#include <QString>
#include <QStringList>
#include <optional>

constexpr int kAngleToleranceDegrees = 17;

// The interval list of the window: the first 13 of the long size intervals.
QStringList angleToleranceIntervals();
// "1" … "17".
QStringList angleToleranceDegrees();

struct AngleToleranceInput {
    QString interval; // the interval list's text, as it stands
    QString degree;   // the degree list's text, as it stands
};

struct AngleToleranceOutcome {
    // The cell's text ("4'", "2,5''", "-"); no value when the pair names no
    // cell (an interval or degree text that is none of the list's).
    std::optional<QString> tolerance;
};

AngleToleranceOutcome computeAngleTolerance(const AngleToleranceInput& input);
