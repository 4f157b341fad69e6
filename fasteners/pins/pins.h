#pragma once
// Pins of six standards. A standard and a diameter of its list pick the
// size row (chamfer, end lengths, thread, hole, shortest and longest length;
// fasteners/pins/pins_table.h); the lengths offered
// are the members of the standard's length series between the row's ends.
// The computation writes the dimension labels of the drawing from the row,
// the designation and the mass of the count: a cylinder or a taper of steel,
// less its threaded hole or its rivet holes, or a tabulated mass plus the
// taper beyond the shortest pin for the pins with a threaded stud, rounded
// by its size band. Which labels the drawing shows, and where, follows the
// standard and the execution.
#include "fasteners/pins/pins_types.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The window's option and execution list turned into their entries, once
// for each: the standard of an option (0 to 5, as the options stand) and
// the execution an entry names; none for an option or entry outside them.
std::optional<PinStandard> pinStandardAt(int option);
std::optional<PinExecution> pinExecutionNamed(const QString& entry);

const PinStandardTexts& pinStandardTexts(PinStandard standard);

// The diameters of a standard, in list order: exactly the keys of its rows.
QStringList pinDiameters(PinStandard standard);
// The lengths offered for a diameter, shortest first ("2,5" with the
// locale's separator); none for a text that is no diameter of the standard.
QStringList pinLengths(PinStandard standard, const QString& diameter);

// The layout, class and drawing of a standard and execution; an execution
// of none (a text that names no entry) shows labels 1 and 7 only, or those
// every execution of the standard shows.
PinLabelLayout pinLabelLayout(PinStandard standard, std::optional<PinExecution> execution);
// The accuracy class of a standard and execution; none where no class is
// written (the text shown stays).
std::optional<QString> pinClassText(PinStandard standard, std::optional<PinExecution> execution);
// The drawing of a standard and execution, 0 to 11 in the order of
// pinDrawingName; none for an execution the standard lacks.
std::optional<int> pinDrawing(PinStandard standard, std::optional<PinExecution> execution);
// "3128_1" … "12207": the drawing's name in the resources.
QString pinDrawingName(int drawing);

PinsOutcome computePins(const PinsInput& input);

// Mass of `count` pins in kg before rounding, from the diameter's row: the
// formula of the standard.
std::optional<double> pinsMass(PinStandard standard, const QString& diameter, double d, double length, double count);
