#pragma once
// Semi-tubular rivets of three head types (ГОСТ 12641-80 to 12643-80): the
// diameter list of a head type, the executions and lengths of a diameter,
// the material groups, the drawing of a head type and execution, and the
// computation that reads the head-size row into the drawing's labels,
// writes the designation and weighs the count.
#include "fasteners/rivets/rivets.h"
#include "fasteners/rivets/rivets_semi_tubular_table.h"

#include <QString>
#include <QStringList>
#include <span>

// Head types in the order of their options: 12641 semi-round, 12642 flat,
// 12643 countersunk.
inline constexpr int kSemiTubularRivetHeads = 3;

QStringList semiTubularRivetDiameters(int head);
std::optional<RivetMassRow> semiTubularRivetMassRow(int head, const QString& diameter);
// The lengths of the diameter's range; empty for a text that is no diameter.
QStringList semiTubularRivetLengths(int head, const QString& diameter);
// "1", and "2" where the diameter has a second execution.
QStringList semiTubularRivetExecutions(int head, const QString& diameter);

// The drawings: semi-round head, flat head with tapered sides (execution 1),
// flat head with a rounded rim (execution 2), countersunk head.
enum class SemiTubularDrawing { SemiRound, FlatTapered, FlatRounded, Countersunk };
SemiTubularDrawing semiTubularRivetDrawing(int head, const QString& execution);
// The head angle of the countersunk head: "90°" in execution 1, "120°" in 2.
QString semiTubularRivetAngle(const QString& execution);

struct SemiTubularRivetsInput {
    int head = 0;
    QString diameter; // Комбо1
    QString execution; // Комбо4
    QString length; // Комбо2
    QString group; // Комбо3
    QString count; // K
};

struct SemiTubularRivetsOutcome {
    // Метка1 H, Метка2 ф d1, Метка4 l, Метка5 ф D; false when no head-size
    // row answers the choice (the labels keep their texts).
    bool headRow = false;
    QString height;
    QString holeDiameter;
    QString holeDepth;
    QString headDiameter;
    QString rod; // Метка3
    QString length; // Метка6
    QString designation; // Текст1
    QString mass; // Текст12; empty when not computed in this run
};

SemiTubularRivetsOutcome computeSemiTubularRivets(const SemiTubularRivetsInput& input);
