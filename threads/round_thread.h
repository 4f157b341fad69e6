#pragma once
// Round thread: 64 nominal diameters from 8 to 200, the pitch by the
// diameter's band, and the profile dimensions of the bolt or the nut.
#include "threads/thread_profile.h"

#include <QString>
#include <QStringList>

// The diameter list, ascending, right-aligned by leading blanks ("    8",
// "  10", "100").
const QStringList& roundThreadDiameters();

struct RoundThreadInput {
    QString diameter; // list text, blanks included
    ThreadSide side = ThreadSide::Bolt;
};

// The captions of the sketch; all empty when the text is no number.
struct RoundThreadOutcome {
    QString height; // profile height
    QString major; // major diameter, "ф8"
    QString pitchDiameter;
    QString pitch;
    QString minor; // minor diameter
    QString designation; // "Rd8"
};

RoundThreadOutcome computeRoundThread(const RoundThreadInput& input);
