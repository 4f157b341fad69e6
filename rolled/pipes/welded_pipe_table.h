#pragma once
// Electric-welded steel pipes: the outside diameters each standard offers
// and the wall thicknesses of each diameter. ГОСТ 10704-91 and ГОСТ 10706-76
// share one table of wall lists; ГОСТ 10707-80 and ГОСТ 8696-74 give a wall
// range per diameter, filled from the standard's wall series. Item texts are
// shown character for character, so each standard keeps its own wall form
// ("1,2"; "1,0"; "  4").
#include <QString>
#include <QStringList>

enum class WeldedStandard { Gost10704, Gost10706, Gost10707, Gost8696 };

// The diameter items of a standard, in list order.
const QStringList& weldedDiameterItems(WeldedStandard standard);

// The wall items of the diameter read from a diameter item, thinnest first;
// empty when the standard has no row for that diameter.
QStringList weldedWallItems(WeldedStandard standard, const QString& diameterItem);
QStringList weldedWallItems(WeldedStandard standard, double diameter);


// " ГОСТ 10704-91" and so on: the end of the designation.
QString weldedStandardName(WeldedStandard standard);
