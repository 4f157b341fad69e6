#pragma once
// Studs window computation: the window reads its standard, execution, pitch
// list, size, length, count and material, and writes back the sketch labels,
// the sketch, the designation and the mass. The size's record
// (fasteners/studs/stud_table.h) gives the pitch and the thread lengths by length
// range; screw-in standards add the screw-in end b1 to the length; the mass
// takes the plain shank at d and the threaded parts at the mean diameter
// (the whole stud at the mean diameter for execution 2 and fully threaded
// studs) and is rounded by its size band.
#include "fasteners/studs/stud_table.h"
#include "fasteners/studs/studs_types.h"

#include <QString>
#include <QStringList>
#include <optional>

// The window's computation. The thread labels of both ends show the size
// list's text and are not part of it.
StudsOutcome computeStuds(const StudsInput& input);

// The message of a failure that has one, else empty text. Each is shown
// with the information icon and the title "Извините, но ...".
QString studsMessage(StudsFailure failure);

// Mass text: the value taken through its 15-digit text, then rounded by its
// band (5 decimals below 0,01, 4 below 0,1, 3 below 1, 2 below 10, 1 below
// 100, whole from 100 up) and written without exponent. Empty for a value
// that cannot be shown so.
QString studMassText(double mass);

// The window's material list, in order.
const QStringList& studMaterials();

// The keys the material box lets through besides Backspace: digits and the
// locale's decimal separator (a typed density).
QString studDensityKeys();
