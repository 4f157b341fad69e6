#pragma once
// The eight nut groups of the nuts window and what each offers: the standard
// lists of groups 0 and 1, the full names, the execution, pitch, diameter and
// material lists and which of the fourteen sketches is shown (where the ten
// dimension labels stand over it: fasteners/nuts/nut_compute.h). A group, a standard and an execution are
// named by their enums; a pitch by its list position, as the list holds it.
#include "fasteners/nuts/nut_types.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The group of a picture (0 to 7, as the pictures stand); none outside them.
std::optional<NutGroup> nutGroupAt(int picture);
// The execution an entry of an execution list names ("1", "2", "3"); none
// for any other text.
std::optional<NutExecution> nutExecutionNamed(const QString& entry);

// The standard at a position of the group's standard list; none outside its
// entries and for the groups without a list.
std::optional<NutStandard> nutStandardAt(NutGroup group, int place);

// The standard list of the hexagon nuts (thirteen standards) and of the
// slotted and castle nuts (six); empty for the others.
QStringList nutStandards(NutGroup group);
// The position the group choice selects: "5915-70" of the hexagon nuts,
// "2528-73" of the slotted nuts; -1 (no entry) for groups without a
// standard list.
int nutDefaultStandard(NutGroup group);

// The full name of the group's standard; none for the hexagon and slotted
// nuts without a standard of their list (the name shown stays).
std::optional<QString> nutTitle(NutGroup group, std::optional<NutStandard> standard);

// The execution list of a group and standard and whether it is shown. Items
// are empty where the list is hidden and keeps the items it had.
struct NutExecutionList {
    QStringList items;
    bool shown = false;
};
NutExecutionList nutExecutions(NutGroup group, std::optional<NutStandard> standard);

// The diameter list of a group, standard, pitch and execution.
QStringList nutDiameters(
    NutGroup group, std::optional<NutStandard> standard, NutPitch pitch, std::optional<NutExecution> execution);

// The sketch (0..13) shown for a group, standard and execution.
int nutSketch(NutGroup group, std::optional<NutStandard> standard, std::optional<NutExecution> execution);


// The pitch list ("крупный", "мелкий") and the material list ("сталь",
// "латунь", "алюминий"), in list order.
const QStringList& nutPitches();
const QStringList& nutMaterials();

// The pitch of a position of the pitch list; none outside its entries.
std::optional<NutPitch> nutPitchAt(int place);
// The position of a pitch in the pitch list.
int nutPitchPlace(NutPitch pitch);
// The pitch the computations take from the pitch list's text: "крупный"
// is coarse, "мелкий" fine; any other text is no pitch.
std::optional<NutPitch> nutComputePitch(const QString& pitchText);
