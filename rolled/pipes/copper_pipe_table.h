#pragma once
// Sizes of copper and brass pipes of circular section: grades, outside
// diameters and walls per manufacturing method. Diameters are whole
// millimetres; walls come back as list texts with one decimal ("0,8").
#include <QString>
#include <QStringList>

enum class CopperMethod {
    Drawn,   // drawn and cold-rolled, letter Д
    Pressed, // pressed, letter Г
};

// The brass grade, which has a diameter list of its own.
QString copperBrassGrade();

// Grades in list order: six copper grades, and for drawn pipes the brass.
const QStringList& copperGrades(CopperMethod method);

// Outside diameters in list order as plain whole-number texts. Drawn brass
// pipes have a shorter list; pressed pipes one list for every grade.
QStringList copperDiameters(CopperMethod method, const QString& grade);

// Walls of an outside diameter in list order; empty for a diameter the
// method's table lacks.
QStringList copperWalls(CopperMethod method, int diameter);
