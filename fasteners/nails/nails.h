#pragma once
// Nails: the standard (and, for 4028-63 and 4034-63, the kind of nail)
// gives the drawing and the diameter list; the standard and diameter give
// the lengths. The computation of the chosen standard writes the drawing's
// labels and the designation from the diameter and length texts, then the
// mass of the quantity from the standard's mass of 1000 nails of that exact
// diameter and length (times the kind factor of the fluted nails), rounded
// by its magnitude.
#include "fasteners/nails/nails_table.h"
#include "fasteners/nails/nails_types.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <optional>

// The standards in the order of the window's list.
const QStringList& nailStandards();
// The title written under the standard; empty for another text.
QString nailTitle(const QString& standard);
// The kinds of nail of 4028-63 and 4034-63; none for the others.
QStringList nailKinds(const QString& standard);
// The window's kind list turned into its entry, once: the standard's kind at
// a place of the list; none outside the standard's kinds.
std::optional<NailKind> nailKindAt(const QString& standard, int place);

std::optional<NailDiameters> nailDiameters(const QString& standard, std::optional<NailKind> kind);

// The lengths of a standard and diameter, in the list's order; empty for a
// pair without any.
QStringList nailLengths(const QString& standard, const QString& diameter);

// The window's computation: the procedure of the chosen standard.
NailsOutcome computeNails(const NailsInput& input);
