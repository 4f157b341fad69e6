#pragma once
// Solid rivets of five head types (ГОСТ 10299-80 to 10303-80): the
// diameter list of a head type, the length list of a diameter from its mass
// row, the material groups, and the computation that cuts the head-size row
// into the drawing's labels, writes the designation and weighs the count.
#include "fasteners/rivets/rivets.h"
#include "fasteners/rivets/rivets_solid_table.h"
#include "fasteners/rivets/rivets_types.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>
#include <span>

QStringList solidRivetDiameters(SolidRivetHeadType head);
// The mass row of a diameter text of the head type; none for another text.
std::optional<RivetMassRow> solidRivetMassRow(SolidRivetHeadType head, const QString& diameter);
// The lengths of the diameter's range; empty for a text that is no diameter.
QStringList solidRivetLengths(SolidRivetHeadType head, const QString& diameter);

// Which drawing labels a head type shows, the left of the length label and
// the place of the label of the head height below the head, in twips.
std::array<bool, kSolidRivetLabels> solidRivetLabelsShown(SolidRivetHeadType head);
int solidRivetLengthLabelLeft(SolidRivetHeadType head);
QPoint solidRivetLowerHeightLabelPlace(SolidRivetHeadType head);

SolidRivetsOutcome computeSolidRivets(const SolidRivetsInput& input);
