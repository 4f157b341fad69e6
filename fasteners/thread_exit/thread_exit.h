#pragma once
// Thread exit of metric fasteners: for a pitch and a side, the run-out, the
// undercut and the groove (diameter, minimum and maximum width, radius) of
// the row of that pitch (threads/thread_exit_tables.h). The undercut of an
// external thread is no table value: 3·P, 2·P or 4·P.
#include <QString>
#include <QStringList>

// The pitches, as the list holds them ("0,2" … "6").
QStringList threadExitPitches();
const QStringList& threadExitSides();
// The run-out lengths a side offers: two outside, three inside.
QStringList threadExitRunOuts(int side);
const QStringList& threadExitUndercuts();
const QStringList& threadExitGrooves();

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
    QString runOut; // Метка4
    QString undercut; // Метка2
    QString grooveDiameter; // Метка9
    QString widthMin; // Метка5
    QString widthMax; // Метка6
    QString radius; // Метка7
};

ThreadExitOutcome computeThreadExit(const ThreadExitInput& input);
