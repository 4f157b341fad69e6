#pragma once
// What the thread exit computation read and write:
// their inputs, outcomes, failures and the constants they share. Types
// only; the computations are declared beside them.
#include <QString>
#include <QStringList>

// The choices by list position (-1: none) and the pitch text.
struct ThreadExitInput {
    int side = -1;
    QString pitch;
    int runOut = -1;
    int undercut = -1;
    int groove = -1;
};

// The captions; empty where the choices give no value (a pitch text that is
// no pitch, a list without a choice).
struct ThreadExitOutcome {
    QString runOut;
    QString undercut;
    QString grooveDiameter;
    QString widthMin; // of the groove
    QString widthMax;
    QString radius; // of the groove
};
