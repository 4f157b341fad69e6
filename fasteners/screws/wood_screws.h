#pragma once
// Wood screws: the standard chosen by its option gives the diameter list;
// a diameter's mass row gives the lengths from the shortest to the longest
// of the standard's series; a length gives the executions (1 and 3 above
// 22 mm, 1 to 4 up to 22 mm; none for the hexagon head). The computation
// writes the head sizes of the drawing from the head row, the designation,
// and the mass of the quantity: the mass of 1000 steel screws interpolated
// between the row's two lengths, times the quantity and the material's
// factor, rounded by its magnitude.
#include "fasteners/screws/screws_types.h"

#include <QString>
#include <QStringList>
#include <optional>

// "1144-80", "1145-80", "1146-80", "11473-75".
QString woodScrewStandardName(WoodScrewStandard standard);

// The diameter list of the standard.
QStringList woodScrewDiameters(WoodScrewStandard standard);

// The row of a diameter text of the list (compared exactly); none for other
// text.
std::optional<WoodScrewMassRow> woodScrewMassRow(WoodScrewStandard standard, const QString& diameter);

// The lengths of the standard's series from Lmin to Lmax, both included.
QStringList woodScrewLengths(WoodScrewStandard standard, const WoodScrewMassRow& row);

// The executions a length offers: "1", "3" above 22 mm, "1" to "4" up to
// 22 mm; none for the hexagon head.
QStringList woodScrewExecutions(WoodScrewStandard standard, double length);

// The window's material list; steel first.
const QStringList& woodScrewMaterials();

// The window's computation, the choice of the drawing included.
WoodScrewsOutcome computeWoodScrews(const WoodScrewsInput& input);
