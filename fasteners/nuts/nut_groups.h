#pragma once
// The eight nut groups of the nuts window and what each offers: the standard
// lists of groups 0 and 1, the full names, the execution, pitch, diameter and
// material lists, which of the fourteen sketches is shown and where the ten
// dimension labels stand over it. Standards, executions and pitches are
// given by their list index, as the lists hold them.
#include "fasteners/nuts/nut_types.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The standard list of group 0 (the thirteen hexagon-nut standards) and of
// group 1 (the six slotted and castle nut standards); empty for the others.
QStringList nutStandards(int group);
// The index the group choice selects: "5915-70" in group 0, "2528-73" in
// group 1; -1 for groups without a standard list.
int nutDefaultStandard(int group);

// The full name of the group's standard; none for groups 0 and 1 with an
// index outside their list (the name shown stays).
std::optional<QString> nutTitle(int group, int standard);

// The execution list of a group and standard and whether it is shown. Items
// are empty where the list is hidden and keeps the items it had.
struct NutExecutionList {
    QStringList items;
    bool shown = false;
};
NutExecutionList nutExecutions(int group, int standard);

// The diameter list of a group, standard, pitch and execution (index 1 of
// an execution list is execution "2").
QStringList nutDiameters(int group, int standard, NutPitch pitch, int execution);

// The sketch (0..13) shown for a group, standard and execution.
int nutSketch(int group, int standard, int execution);

// Places of the dimension labels over the group's sketch, left and top in
// twips inside the sketch box; none where a label keeps its place.
NutLabelPlaces nutLabelPlaces(int group);

// The pitch list ("крупный", "мелкий") and the material list ("сталь",
// "латунь", "алюминий"), in list order.
const QStringList& nutPitches();
const QStringList& nutMaterials();

// The pitch a list index stands for when the diameter lists are filled: any
// index but 1 ("мелкий") fills the coarse list.
NutPitch nutListPitch(int pitchIndex);
// The pitch the computations take from the pitch list's text: "крупный"
// is coarse, "мелкий" fine; any other text is no pitch.
std::optional<NutPitch> nutComputePitch(const QString& pitchText);
