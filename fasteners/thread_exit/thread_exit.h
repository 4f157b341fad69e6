#pragma once
// Thread exit of metric fasteners: for a pitch and a side, the run-out, the
// undercut and the groove (diameter, minimum and maximum width, radius) of
// the row of that pitch (fasteners/thread_exit/thread_exit_tables.h). The undercut of an
// external thread is no table value: 3·P, 2·P or 4·P.
#include "fasteners/thread_exit/thread_exit_types.h"

#include <QString>
#include <QStringList>
#include <optional>

// The sides and grooves, in the order of their lists' entries.
enum class ThreadExitSide {
    External, // "наружная"
    Internal, // "внутренняя"
};
enum class ThreadExitGroove {
    Normal, // "нормальная"
    Narrow, // "узкая"
};

// The pitches, as the list holds them ("0,2" … "6").
QStringList threadExitPitches();
const QStringList& threadExitSides();
// The side and the groove of a list's position; none outside the entries.
std::optional<ThreadExitSide> threadExitSideAt(int place);
std::optional<ThreadExitGroove> threadExitGrooveAt(int place);
// The run-out lengths the side at a position offers: two outside, three
// inside and with no side chosen.
QStringList threadExitRunOuts(int side);
const QStringList& threadExitUndercuts();
const QStringList& threadExitGrooves();

ThreadExitOutcome computeThreadExit(const ThreadExitInput& input);
