#pragma once
// Sizes of corrosion-resistant steel pipes: outside diameters, steel grades
// with their densities and the walls each standard allows for a diameter.
// The texts are those the stainless pipes window lists; the walls come back
// as list texts in ascending order.
#include "rolled/pipes/welded_range_pair.h"

#include <QString>
#include <QStringList>
#include <optional>

enum class StainlessStandard {
    Seamless9941,    // seamless cold- and warm-deformed
    ThinWalled10498, // seamless extra-thin-walled
    Welded11068,     // electric-welded
};

// " ГОСТ 9941-81" and so on: the standard's ending of a designation.
QString stainlessStandardSuffix(StainlessStandard standard);

// Diameter items in list order. The seamless 9941 items carry leading blanks
// so that their digits line up ("    5", "  10", "100").
const QStringList& stainlessDiameterItems(StainlessStandard standard);

// Grade texts in list order: one list for both seamless standards, one for
// the welded pipes.
const QStringList& stainlessGrades(StainlessStandard standard);
// The grade the window starts with; it is in both lists.
QString stainlessDefaultGrade();

// Density in g/cm3 of a grade text, compared exactly (Latin and Cyrillic
// letters differ); no value for a text that is no grade.
std::optional<double> stainlessDensity(const QString& grade);

// The wall range of a 9941 diameter item, compared exactly; none for an item
// without a row.
std::optional<WallRange> stainlessWallRange(const QString& diameterItem);

// Walls offered for a diameter item. grade is the grade's entry as its list
// holds it (empty for none): under 11068 the grades 04X17T and 08X18T1 stop
// the list at 2.0 mm.
QStringList stainlessWalls(StainlessStandard standard, const QString& diameterItem, const QString& grade);
