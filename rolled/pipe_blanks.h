#pragma once
// Pipe blanks for machining: the walls of a chosen diameter, the mass or
// length of a batch (the steel pipe formula without correction) and the
// designation with the steel grade.
#include "rolled/pipe_blanks_table.h"
#include "rolled/welded_pipes.h"

#include <QString>
#include <QStringList>
#include <optional>

// The walls of the diameter item, thinnest first; empty when the kind has
// no row for it.
QStringList blankWallItems(BlankKind kind, const QString& diameterItem);

std::optional<QString> blankResult(const QString& diameterItem, const QString& wallItem, const QString& amountText,
    const QString& countText, PipeMode mode);

// "Труба 42 x 3 - 10 ГОСТ 23270-89": the diameter as listed, the wall as a
// number ("3,0" gives "3", " 10" gives "10"), the grade as typed.
QString blankDesignation(const QString& diameterItem, const QString& wallItem, const QString& grade);
