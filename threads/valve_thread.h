#pragma once
// Conical thread of valves and gas cylinders: a reference card of three
// sizes; every text is the size's row as the standard gives it.
#include <QString>
#include <QStringList>

// "19,2", "27,8", "30,3".
const QStringList& valveThreadSizes();

struct ValveThreadOutcome {
    QString major; // Метка3
    QString pitchDiameter; // Метка4
    QString minor; // Метка5
    QString workingLength; // Метка6
    QString mainPlane; // Метка7
    QString designation; // Метка9
};

// The captions of a size text; a text other than the first two sizes takes
// the third size's row.
ValveThreadOutcome valveThreadCaptions(const QString& size);
