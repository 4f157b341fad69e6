#pragma once
// Pipe blanks for machining: the walls of a chosen diameter, the mass or
// length of a batch (the steel pipe formula without correction) and the
// designation with the steel grade. The window shows no message.
#include "rolled/pipes/pipe_blanks_table.h"
#include "rolled/pipes/welded_pipes.h"

#include <QString>
#include <QStringList>

// The walls of the diameter item, thinnest first; empty when the kind has
// no row for it.
QStringList blankWallItems(BlankKind kind, const QString& diameterItem);

struct PipeBlanksInput {
    PipeMode mode = PipeMode::MassFromLength;
    QString diameter; // the chosen items as listed; empty when none
    QString wall;
    QString grade; // the grade box's text; empty when it is no entry (no designation)
    QString amount; // as typed
    QString count;
};

using PipeBlanksOutcome = SteelPipeOutcome;
PipeBlanksOutcome computePipeBlanks(const PipeBlanksInput& input);

// "Труба 42 x 3 - 10 ГОСТ 23270-89": the diameter as listed, the wall as a
// number ("3,0" gives "3", " 10" gives "10"), the grade as typed.
QString blankDesignation(const QString& diameterItem, const QString& wallItem, const QString& grade);
