#pragma once
// Filler metal for a pipe welded into a flange or plate (corner joints У5,
// У7 and У8): the standard joint dimensions for a wall and a diameter, the
// volume of weld metal and from it the masses of covered electrodes and of
// welding wire for a number of such joints.
#include <QString>
#include <QStringList>

#include <optional>

QStringList pipeJointNames();     // "У5", "У7", "У8"
QStringList pipeMaterials();      // list order
QStringList pipePositions();      // list order
QStringList pipeDiameters();      // the diameter list, number text with a comma
QStringList pipeWalls();          // "2" … "15"
QStringList wireProcesses();      // list order
// The description of a wire process; nothing for a text that names none.
std::optional<QString> wireProcessCaption(const QString& process);

// What the standard dimensions write; each field as number text.
struct PipeConditions {
    QString flangeOrBevel; // S1 for У5 (unless the user's own S1 is kept), f for У7 and У8
    QString innerLeg;      // K1 for У5 and У7, K for У8
    QString gap;           // b
    QString bulge;         // g
    bool flangeKept = false; // У5 with a positive S1 the user typed: the box keeps its text
};

// The standard dimensions of the joint for the wall, the diameter and (for
// У5) the flange thickness in its box. An S1 the user typed stays when it is
// positive; one the window wrote (for another wall, or a bevel of another
// joint) follows the wall as 2 S. Nothing for a joint that is none of the
// three or an input that is no number.
std::optional<PipeConditions> pipeConditions(const QString& joint, const QString& wall, const QString& diameter,
                                             const QString& flange, bool flangeTyped);

struct PipeWeldInput {
    QString joint;
    QString material;
    QString position;
    QString process;
    QString brand;
    QString count;    // n
    QString diameter; // D
    QString wall;     // S
    QString gap;      // b
    QString bulge;    // g
    QString flangeOrBevel; // S1 (У5) or f
    QString angle;    // A in degrees
    QString innerLeg; // K1 (У5, У7) or K (У8)
    QString lowerBulge; // g1 (У8)
};

enum class PipeWeldFailure {
    None,
    UnknownJoint,  // no message
    UnknownEntry,  // a material, position or process text that names no entry: no message
    WallTooThick,  // D < 2S
    InputError,    // a number that cannot be read, a negative size, a bevel angle outside 0° < A < 90°,
                   // an unknown brand, a mass without plain text
};

struct PipeWeldOutcome {
    PipeWeldFailure failure = PipeWeldFailure::None;
    QString leg;        // K for У5 and У7, the weld width e for У8
    QString electrodes; // kg
    QString wire;       // kg
};

// The volume of weld metal of one joint in mm³.
double pipeWeldVolume(const QString& joint, double d, double s, double b, double g, double flangeOrBevel,
                      double angleDeg, double innerLeg, double lowerBulge);

PipeWeldOutcome computePipeWeld(const PipeWeldInput& input);
