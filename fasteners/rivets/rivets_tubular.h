#pragma once
// Tubular rivets of three head types (ГОСТ 12638-80 to 12640-80): the
// diameter list of a head type; the lengths, material groups, executions
// and walls a diameter offers; the drawing of a head type and execution;
// and the computation that shows the head's sizes, writes the designation
// and weighs the count from the rivet's geometry (a tube and a head).
#include "fasteners/rivets/rivets.h"
#include "fasteners/rivets/rivets_tubular_table.h"

#include <QString>
#include <QStringList>
#include <span>

// Head types in the order of their options: 12638 rounded, 12639 flat,
// 12640 countersunk.
inline constexpr int kTubularRivetHeads = 3;

QStringList tubularRivetDiameters(int head);
// The lengths of the diameter's range; empty for a text that is no diameter.
QStringList tubularRivetLengths(int head, const QString& diameter);
// The material groups a diameter offers: the short list of seven codes for
// the small diameters, all twelve otherwise.
QStringList tubularRivetGroupCodes(int head, const QString& diameter);
// "1", "2" for 12638 and 12639; "1", "3" for 12640, with "2" between them
// from d 3 up. Before a diameter is known, 12640 offers "1", "3".
QStringList tubularRivetExecutions(int head, const QString& diameter = QString());
// The walls of a diameter for a kind of material ("Сталь", "Латунь",
// "Медь", "Алюм").
QStringList tubularRivetWalls(int head, const QString& diameter, const QString& material);

// The drawings by head type and execution; execution 2 of the countersunk
// head has no drawing of its own.
enum class TubularDrawing { Rounded1, Rounded2, Flat1, Flat2, Countersunk1, Countersunk3 };
TubularDrawing tubularRivetDrawing(int head, const QString& execution);
// The countersink angle of 12640: "120°" in execution 2, "90°" otherwise.
QString tubularRivetAngle(const QString& execution);

struct TubularRivetsInput {
    int head = 0;
    QString diameter; // Комбо1
    QString length; // Комбо2
    QString execution; // Комбо4
    QString wall; // Комбо5
    QString group; // Комбо3
    QString count; // K
};

struct TubularRivetsOutcome {
    // Метка1 H and Метка3 ф D; false when no head-size row answers the
    // choice (the labels keep their texts).
    bool headRow = false;
    QString height;
    QString headDiameter;
    QString rod; // Метка2
    QString length; // Метка5
    QString wall; // Метка12
    QString designation; // Текст1; empty when not computed in this run
    QString mass; // Текст12; empty when not computed in this run
};

TubularRivetsOutcome computeTubularRivets(const TubularRivetsInput& input);
