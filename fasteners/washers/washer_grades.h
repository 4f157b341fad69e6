#pragma once
// The material grades of the washers: density and the material code of the
// designation, and which grades a standard's list offers.
#include "fasteners/washers/washer_types.h"

#include <QString>
#include <QStringList>

// The density of a grade named exactly so; 7.85 for any other text.
double washerDensity(const QString& grade);
// The material code of a grade named exactly so; empty for any other text.
QString washerMaterialCode(const QString& grade);

// The grade list of a standard.
QStringList washerGradeList(WasherStandard standard);
