#pragma once
// Thread exit of metric fasteners: for a pitch and a side, the run-out, the
// undercut and the groove (diameter, minimum and maximum width, radius) of
// the row of that pitch (fasteners/thread_exit/thread_exit_tables.h). The undercut of an
// external thread is no table value: 3·P, 2·P or 4·P.
#include "fasteners/thread_exit/thread_exit_types.h"

#include <QString>
#include <QStringList>

// The pitches, as the list holds them ("0,2" … "6").
QStringList threadExitPitches();
const QStringList& threadExitSides();
// The run-out lengths a side offers: two outside, three inside.
QStringList threadExitRunOuts(int side);
const QStringList& threadExitUndercuts();
const QStringList& threadExitGrooves();

ThreadExitOutcome computeThreadExit(const ThreadExitInput& input);
