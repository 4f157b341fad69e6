#pragma once
// A range of wall thickness in the pipe tables, the thinnest and the
// thickest wall in mm, and the walls of a series that lie within it.
#include <QString>
#include <QStringList>
#include <optional>

struct WallRange {
    double minimum = 0;
    double maximum = 0;
};


// The items of a wall series (ascending texts) whose value lies within the
// range, both bounds included, in series order.
QStringList wallsWithin(const QStringList& series, const WallRange& range);
