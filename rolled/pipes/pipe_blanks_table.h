#pragma once
// Steel pipe blanks for machining, hot- or cold-deformed: steel grades,
// outside diameters and the walls each diameter is made with.
#include "rolled/pipes/welded_range_pair.h"

#include <QString>
#include <QStringList>
#include <optional>

enum class BlankKind { HotDeformed, ColdDeformed };

const QStringList& blankGradeItems(BlankKind kind);
const QStringList& blankDiameterItems(BlankKind kind);
// The candidate walls of a kind, ascending: "3,0" … "9,5", then " 10" ….
const QStringList& blankWallSeries(BlankKind kind);
// The wall range of a diameter, or no value when the kind has no row for it.
std::optional<WallRange> blankWallRange(BlankKind kind, double diameter);
