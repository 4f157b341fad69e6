#pragma once
// Approximate electrode consumption for welded joints of carbon and
// low-alloy steel: a table of kilograms per metre of weld by joint column and
// thickness, scaled by the weld length, the welding position, an
// intermittent weld and the electrode grade. Joint designations use the
// Cyrillic capitals С, Т and У; every lookup is exact and case-sensitive.
#include <QString>
#include <QStringList>

#include <optional>

struct WeldJoint {
    QString name;       // "С2"
    QString sketchFile; // the file name of its section sketch, "joint_s2"
    QString tooltip;    // what the joint is
};

// The eighteen joints in list order.
const QList<WeldJoint>& weldJoints();
QStringList weldJointNames();
// The joint of that designation; null for any other text.
const WeldJoint* findWeldJoint(const QString& name);
// The thicknesses offered for the joint, first one the default; empty for a
// text that names no joint.
QStringList jointThicknesses(const QString& joint);

QStringList weldPositions();
QStringList weldKinds(); // "сплошной", "прерывистый"
QStringList electrodeGrades();
// The electrode type of the grade ("Э46"); empty for a text that names none.
QString electrodeGradeType(const QString& grade);

// The kilograms per metre of the joint's column at that thickness text;
// nothing where the column lacks it or the joint is unknown.
std::optional<double> consumptionPerMetre(const QString& joint, const QString& thickness);

struct ConsumptionInput {
    QString joint;
    QString thickness;
    QString position;
    QString weld;
    QString grade;
    QString length; // mm, as typed
};

struct ConsumptionOutcome {
    // The rounded mass in kg as number text; empty when the length is empty,
    // when a list text names no entry, or when the mass cannot be shown.
    QString mass;
};

ConsumptionOutcome computeElectrodeConsumption(const ConsumptionInput& input);
