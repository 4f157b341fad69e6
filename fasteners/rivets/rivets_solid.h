#pragma once
// Solid rivets of five head types (ГОСТ 10299-80 to 10303-80): the
// diameter list of a head type, the length list of a diameter from its mass
// row, the material groups, and the computation that cuts the head-size row
// into the drawing's labels, writes the designation and weighs the count.
#include "fasteners/rivets/rivets.h"
#include "fasteners/rivets/rivets_solid_table.h"

#include <QString>
#include <QStringList>
#include <array>
#include <span>

// Head types in the order of their options: 10299 semi-round, 10300
// countersunk, 10301 semi-countersunk, 10302 low semi-round, 10303 flat.
inline constexpr int kSolidRivetHeads = 5;
inline constexpr int kSolidRivetLabels = 6; // Метка1 to Метка6

QStringList solidRivetDiameters(int head);
// The mass row of a diameter text of the head type; none for another text.
std::optional<RivetMassRow> solidRivetMassRow(int head, const QString& diameter);
// The lengths of the diameter's range; empty for a text that is no diameter.
QStringList solidRivetLengths(int head, const QString& diameter);

// Which drawing labels a head type shows, and the left of Метка6 in twips.
std::array<bool, kSolidRivetLabels> solidRivetLabelsShown(int head);
int solidRivetLengthLabelLeft(int head);

struct SolidRivetsInput {
    int head = 0;
    QString diameter; // Комбо1
    QString length; // Комбо2
    QString group; // Комбо3
    QString count; // K
};

struct SolidRivetsOutcome {
    // Texts of Метка1 to Метка6; a label the head type does not show keeps
    // an empty text here and is not written.
    std::array<QString, kSolidRivetLabels> labels;
    std::array<bool, kSolidRivetLabels> written {};
    QString designation; // Текст1
    QString mass; // Текст12; empty when not computed in this run
};

SolidRivetsOutcome computeSolidRivets(const SolidRivetsInput& input);
