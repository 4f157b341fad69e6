#pragma once
// Screws window computation. The window reads the chosen standard, the
// diameter and length texts, the execution, pitch and thread
// length choices, the count and the material, and hands them to
// computeScrew. That runs the type procedure of the standard: it finds the
// row of the diameter in the standard's table (fasteners/screws/screws_tables.h),
// gives the length bounds of that size and the lengths between them, the
// captions of the dimension labels, the drawing, the designation and the
// mass of the count. Standards without a table get only their drawing. What
// the window knows of the standards themselves is in
// fasteners/screws/screws_standards.h.
//
// The window binds: a standard shown (load, thumbnail, standards list) puts
// the standard's frame place, description and diameters up, places the
// labels (screwLabelPlaces) and selects the first diameter; a diameter chosen
// sets the option lists from screwOptionLists, refills the length list from
// screwLengths and computes once with the first length; the execution chosen
// shows screwDrawing, places the labels and computes; any other input
// computes. Every computation writes every field of the outcome.
#include "fasteners/screws/screws_standards.h"
#include "fasteners/screws/screws_types.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// After a diameter is chosen: the semi-round and semi-countersunk heads
// offer the execution for diameters 2 to 12, the pitch from 8 and the
// thread length from 2; other standards and diameter texts that are no
// number offer none.
ScrewOptionLists screwOptionLists(ScrewStandard standard, const QString& diameter, const ScrewOptions& current);

// The lengths of a standard's diameter text, from its row's bounds (the
// outcome's lengths for that standard and diameter); none for a standard
// without a procedure or a text that is no key of its table.
QStringList screwLengths(ScrewStandard standard, const QString& diameter);

// The window's recomputation: the procedure of the input's standard, or only
// the drawing for a standard without one.
ScrewOutcome computeScrew(const ScrewInput& input);

// The standards' procedures: the slotted set screw serves 1476-93 and
// 1477-93.
ScrewOutcome computeSlottedSetScrew(const ScrewInput& input);
ScrewOutcome computeSlottedDogPointScrew(const ScrewInput& input);
ScrewOutcome computeSocketConePointScrew(const ScrewInput& input);
ScrewOutcome computeSocketFlatPointScrew(const ScrewInput& input);
ScrewOutcome computeSocketDogPointScrew(const ScrewInput& input);
ScrewOutcome computeSemiRoundHeadScrew(const ScrewInput& input);
ScrewOutcome computeSemiCountersunkHeadScrew(const ScrewInput& input);
