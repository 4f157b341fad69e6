#pragma once
// Semi-tubular rivets of three head types (ГОСТ 12641-80 to 12643-80): the
// diameter list of a head type, the executions and lengths of a diameter,
// the material groups, the drawing of a head type and execution, and the
// computation that reads the head-size row into the drawing's labels,
// writes the designation and weighs the count.
#include "fasteners/rivets/rivets.h"
#include "fasteners/rivets/rivets_semi_tubular_table.h"
#include "fasteners/rivets/rivets_types.h"

#include <QString>
#include <QStringList>
#include <span>

QStringList semiTubularRivetDiameters(SemiTubularRivetHeadType head);
std::optional<RivetMassRow> semiTubularRivetMassRow(SemiTubularRivetHeadType head, const QString& diameter);
// The lengths of the diameter's range; empty for a text that is no diameter.
QStringList semiTubularRivetLengths(SemiTubularRivetHeadType head, const QString& diameter);
// "1", and "2" where the diameter has a second execution.
QStringList semiTubularRivetExecutions(SemiTubularRivetHeadType head, const QString& diameter);
// The execution of an entry of that list; none for any other text.
std::optional<SemiTubularRivetExecution> semiTubularRivetExecutionNamed(const QString& entry);

// The drawing and the countersunk head's angle ("90°" in execution 1,
// "120°" in 2) of an execution; none (no entry) counts as execution 1.
SemiTubularDrawing semiTubularRivetDrawing(
    SemiTubularRivetHeadType head, std::optional<SemiTubularRivetExecution> execution);
QString semiTubularRivetAngle(std::optional<SemiTubularRivetExecution> execution);

SemiTubularRivetsOutcome computeSemiTubularRivets(const SemiTubularRivetsInput& input);
