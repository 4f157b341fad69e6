#pragma once
// Retaining rings: for the ring kind, the nominal diameter (by its position
// in the kind's list), execution, variant, accuracy class, steel grade and
// a count, the captions of the dimension labels over the three drawings,
// which labels show, the designation and the mass. Every ring is steel of
// 7.85 g/cm3; the grade enters only the designation. The window reads its
// controls into RingsInput and writes every field of the outcome.
#include "fasteners/rings/retaining_rings_table.h"
#include "fasteners/rings/rings_types.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The list entries: kinds, executions, accuracy classes (Latin letters)
// and the 15 steel grades (Cyrillic letters).
const QStringList& ringKinds();
const QStringList& ringExecutions();
const QStringList& ringClasses();
const QStringList& ringSteels();
// The grade chosen on opening, which the designation leaves out ("65Г").
const QString& ringPlainSteel();

// The window's lists turned into their entries, once for each list: the
// kind, execution and variant an entry names; none for any other text.
std::optional<RingKind> ringKindNamed(const QString& entry);
std::optional<RingExecution> ringExecutionNamed(const QString& entry);
std::optional<RingVariant> ringVariantNamed(const QString& entry);

// The variants a size offers, "1" first (Ispol): rings for shafts from 50 mm
// add "2"; rings for holes have "1" and "2", from 78 mm also "3".
QStringList ringVariants(RingKind kind, int diameterIndex);
// The variant list and its caption hide while "1" is the only variant.
bool ringVariantsShown(RingKind kind, int diameterIndex);

// The drawings of a size: the section of execution "1" for that execution
// only; a variant of none keeps the plan view.
RingDrawings ringDrawings(
    RingKind kind, int diameterIndex, std::optional<RingExecution> execution, std::optional<RingVariant> variant);

// The window's computation.
RingsOutcome computeRings(const RingsInput& input);

// Volume of one ring in mm3: the flat annulus of radial width b beside the
// ring diameter (outside it for shafts, inside for holes), less the gap.
double ringVolume(RingKind kind, const RingSize& size);
