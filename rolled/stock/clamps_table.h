#pragma once
// Size table of the clamps of ГОСТ 24137-80: for each of the 55 pipe
// diameters D (14 to 540 mm) the clamp's height H, its thread and bar
// diameter M and the thread length b at each end.
#include <QString>
#include <QStringList>
#include <optional>

// The diameters as the list shows them, in table order.
const QStringList& clampDiameters();

struct ClampSize {
    double d = 0; // pipe diameter D
    double h = 0; // overall height H
    double m = 0; // thread and bar diameter M
    double b = 0; // thread length at each end
};

// The size whose diameter equals the number the text reads as; none for any
// other text.
std::optional<ClampSize> clampSize(const QString& diameter);
