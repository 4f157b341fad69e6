#pragma once
// Reinforced 45° buttress thread: 78 nominal diameters from 80 to 2000, two
// pitches per diameter from two band tables, and the profile dimensions of
// the bolt or the nut with the designation.
#include "threads/thread_profile.h"

#include <QString>
#include <QStringList>

// The diameter list, ascending, right-aligned by leading blanks ("    80",
// "  100", "1000").
const QStringList& buttressDiameters();

// The smaller and the larger pitch of a diameter text as whole-number
// texts ("5", "8"); empty for a text that is no number.
QStringList buttressPitches(const QString& diameter);

struct ButtressInput {
    QString diameter; // list text, blanks included
    QString pitch; // list text
    ThreadSide side = ThreadSide::Bolt;
};

// The captions of the sketch; all empty when a text is no number.
struct ButtressOutcome {
    QString pitch; // "8"
    QString height; // working height
    QString major; // major diameter, "ф80"
    QString pitchDiameter;
    QString minor; // minor diameter
    QString radius; // root radius, "R0,8", shown for the bolt only
    QString designation; // "УП 80x8x45° ГОСТ 13535-87"
    bool radiusShown = true;
};

ButtressOutcome computeButtress(const ButtressInput& input);
