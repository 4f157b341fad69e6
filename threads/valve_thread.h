#pragma once
// Conical thread of valves and gas cylinders: a reference card of three
// sizes; every text is the size's row as the standard gives it.
#include <QString>
#include <QStringList>

// "19,2", "27,8", "30,3".
const QStringList& valveThreadSizes();

struct ValveThreadOutcome {
    QString major; // "d = D = 19,2"
    QString pitchDiameter;
    QString minor;
    QString workingLength; // "L1min = 24", the least working length
    QString mainPlane; // "L2 = 16,000", the external thread from the end face to the main plane
    QString designation; // "W19,2"
};

// The captions of a size text; a text other than the first two sizes takes
// the third size's row.
ValveThreadOutcome valveThreadCaptions(const QString& size);
