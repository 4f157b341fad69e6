#pragma once
// What the nuts window's lists, sketch and name show after each choice the
// user makes. A choice of group, standard, execution or pitch refills the
// lists that depend on it, selects their first item where it refills them,
// and settles which lists are shown; the window writes the whole state into
// its controls and then computes once (fasteners/nuts/nut_compute.h).
#include "fasteners/nuts/nut_groups.h"

#include <QString>
#include <QStringList>

struct NutsChoice {
    NutGroup group = NutGroup::Hex; // the highlighted picture and caption
    QStringList standards;
    int standard = -1;
    bool standardShown = false; // the standard list and its caption
    QStringList executions;
    int execution = -1;
    bool executionShown = false; // the execution list and its caption
    NutPitch pitch = NutPitch::Coarse;
    bool pitchShown = false; // the pitch list and its caption
    QStringList diameters;
    int diameter = -1;
    int sketch = 0; // the sketch shown
    QString title; // the standard's full name
};

// The window as it opens: the hexagon nuts, "5915-70", execution "1" of three,
// "крупный", the first diameter.
NutsChoice nutsOpening();

// A click on the picture or the caption of a group. Cap nuts and round nuts
// with a face slot set the pitch to "крупный"; the others keep it.
NutsChoice chooseNutGroup(const NutsChoice& before, NutGroup group);
// A standard picked of the hexagon or slotted nuts: execution "1", the
// standard's diameter list from its first item.
NutsChoice chooseNutStandard(const NutsChoice& before, int standard);
// An execution picked: its sketch; slotted, cap and wing nuts refill the
// diameters.
NutsChoice chooseNutExecution(const NutsChoice& before, int execution);
// A pitch picked: the diameters refilled from their first item; a hexagon
// nut standard with executions goes back to execution "1".
NutsChoice chooseNutPitch(const NutsChoice& before, NutPitch pitch);
