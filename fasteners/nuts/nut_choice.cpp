#include "fasteners/nuts/nut_choice.h"

namespace {

bool hasStandards(NutGroup group) { return group == NutGroup::Hex || group == NutGroup::Slotted; }

// The standard at the list's position; none where the group has no list.
std::optional<NutStandard> standardAt(const NutsChoice& c) { return nutStandardAt(c.group, c.standard); }

// The execution at the list's position; none where the list shows none.
std::optional<NutExecution> executionAt(const NutsChoice& c) { return nutExecutionNamed(c.executions.value(c.execution)); }

// The diameter list of the state's group, standard, pitch and execution,
// from its first item.
void refillDiameters(NutsChoice& c)
{
    c.diameters = nutDiameters(c.group, standardAt(c), c.pitch, executionAt(c));
    c.diameter = c.diameters.isEmpty() ? -1 : 0;
}

// Groups 0 and 1 after a standard or a pitch: the standard's execution list
// (a hidden list keeps its items) with execution "1", and its diameters.
void fillForStandard(NutsChoice& c)
{
    const NutExecutionList executions = nutExecutions(c.group, standardAt(c));
    if (!executions.items.isEmpty())
        c.executions = executions.items;
    c.executionShown = executions.shown;
    c.execution = c.executions.isEmpty() ? -1 : 0;
    refillDiameters(c);
}

// Slotted nuts after an execution or a pitch: the castle nut's diameters,
// or the slotted nut's standard with execution "1".
void refillSlotted(NutsChoice& c)
{
    if (executionAt(c) == NutExecution::Second)
        refillDiameters(c);
    else
        fillForStandard(c);
}

// The sketch and the name follow from the choices; a standard outside the
// list keeps the name shown.
NutsChoice settled(NutsChoice c)
{
    c.sketch = nutSketch(c.group, standardAt(c), executionAt(c));
    c.title = nutTitle(c.group, standardAt(c)).value_or(c.title);
    return c;
}

} // namespace

NutsChoice nutsOpening()
{
    NutsChoice c;
    c.pitch = NutPitch::Coarse;
    c.pitchShown = true;
    return chooseNutGroup(c, NutGroup::Hex);
}

NutsChoice chooseNutGroup(const NutsChoice& before, NutGroup group)
{
    NutsChoice c = before;
    c.group = group;
    c.standards = nutStandards(group);
    c.standard = nutDefaultStandard(group);
    c.standardShown = hasStandards(group);
    c.pitchShown = group != NutGroup::Collar && group != NutGroup::RoundHoles && group != NutGroup::RoundSlotted;
    // Cap nuts and round nuts with a face slot start from the coarse pitch.
    if (group == NutGroup::Cap || group == NutGroup::RoundFaceSlot)
        c.pitch = NutPitch::Coarse;
    if (hasStandards(group)) {
        fillForStandard(c);
    } else {
        const NutExecutionList executions = nutExecutions(group, standardAt(c));
        if (!executions.items.isEmpty()) {
            c.executions = executions.items;
            c.execution = 0;
        }
        c.executionShown = executions.shown;
        refillDiameters(c);
    }
    return settled(c);
}

NutsChoice chooseNutStandard(const NutsChoice& before, int standard)
{
    if (!hasStandards(before.group) || standard < 0 || standard >= before.standards.size())
        return before;
    NutsChoice c = before;
    c.standard = standard;
    fillForStandard(c);
    return settled(c);
}

NutsChoice chooseNutExecution(const NutsChoice& before, int execution)
{
    if (execution < 0 || execution >= before.executions.size())
        return before;
    NutsChoice c = before;
    c.execution = execution;
    switch (c.group) {
    case NutGroup::Slotted:
        refillSlotted(c);
        break;
    case NutGroup::Cap:
    case NutGroup::Wing:
        refillDiameters(c);
        break;
    case NutGroup::Hex:
    case NutGroup::Collar:
    case NutGroup::RoundHoles:
    case NutGroup::RoundSlotted:
    case NutGroup::RoundFaceSlot:
        break; // the diameters stay
    }
    return settled(c);
}

NutsChoice chooseNutPitch(const NutsChoice& before, NutPitch pitch)
{
    NutsChoice c = before;
    c.pitch = pitch;
    switch (c.group) {
    case NutGroup::Hex:
        fillForStandard(c);
        break;
    case NutGroup::Slotted:
        refillSlotted(c);
        break;
    case NutGroup::Cap:
    case NutGroup::RoundFaceSlot:
    case NutGroup::Wing:
        refillDiameters(c);
        break;
    case NutGroup::Collar:
    case NutGroup::RoundHoles:
    case NutGroup::RoundSlotted:
        break; // no pitch list in this group
    }
    return settled(c);
}
