#pragma once
// A range of wall thickness written as six characters in the pipe tables:
// the thinnest wall in characters 1 to 3, the thickest in 4 to 6 ("0,51,2",
// "3,5 16", " 15 25"). The texts belong to our own tables, so they read the
// same under any locale.
#include <QString>
#include <QStringList>
#include <optional>

struct WallRange {
    double minimum = 0;
    double maximum = 0;
};

// No value when the text is not six characters or a half is no number.
std::optional<WallRange> readRangePair(const QString& pair);

// The items of a wall series (ascending texts) whose value lies within the
// range, both bounds included, in series order.
QStringList wallsWithin(const QStringList& series, const WallRange& range);
