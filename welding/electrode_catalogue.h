#pragma once
// The catalogue of covered electrodes that the pipe-joint window offers: nine
// groups, each with the material it preselects and its brands in list order,
// and the factor of every brand on the mass of deposited weld metal. Lookups
// are exact: the whole text, case-sensitive, no trimming.
#include <QString>
#include <QStringList>

struct ElectrodeGroup {
    QString name;
    QString material;
    QStringList brands;
};

// The nine groups in list order.
const QList<ElectrodeGroup>& electrodeGroupTable();
QStringList electrodeGroupNames();

// The group of that name; null for a text that names none of the nine.
const ElectrodeGroup* findElectrodeGroup(const QString& name);

// The brand's factor; 0 for a text that is no brand (the empty one included).
double electrodeFactor(const QString& brand);

