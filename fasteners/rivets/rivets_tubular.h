#pragma once
// Tubular rivets of three head types (ГОСТ 12638-80 to 12640-80): the
// diameter list of a head type; the lengths, material groups, executions
// and walls a diameter offers; the drawing of a head type and execution;
// and the computation that shows the head's sizes, writes the designation
// and weighs the count from the rivet's geometry (a tube and a head).
#include "fasteners/rivets/rivets.h"
#include "fasteners/rivets/rivets_tubular_table.h"
#include "fasteners/rivets/rivets_types.h"

#include <QString>
#include <QStringList>
#include <span>

QStringList tubularRivetDiameters(TubularRivetHeadType head);
// The lengths of the diameter's range; empty for a text that is no diameter.
QStringList tubularRivetLengths(TubularRivetHeadType head, const QString& diameter);
// The material groups a diameter offers: the short list of seven codes for
// the small diameters, all twelve otherwise.
QStringList tubularRivetGroupCodes(TubularRivetHeadType head, const QString& diameter);
// "1", "2" for 12638 and 12639; "1", "3" for 12640, with "2" between them
// from d 3 up. Before a diameter is known, 12640 offers "1", "3".
QStringList tubularRivetExecutions(TubularRivetHeadType head, const QString& diameter = QString());
// The execution of an entry of those lists; none for any other text.
std::optional<TubularRivetExecution> tubularRivetExecutionNamed(const QString& entry);
// The walls of a diameter for a kind of material ("Сталь", "Латунь",
// "Медь", "Алюм").
QStringList tubularRivetWalls(TubularRivetHeadType head, const QString& diameter, const QString& material);

// The drawing of a head type's execution; none (no entry) counts as
// execution 1.
TubularDrawing tubularRivetDrawing(TubularRivetHeadType head, std::optional<TubularRivetExecution> execution);
// The countersink angle of 12640: "120°" in execution 2, "90°" otherwise.
QString tubularRivetAngle(std::optional<TubularRivetExecution> execution);

TubularRivetsOutcome computeTubularRivets(const TubularRivetsInput& input);
