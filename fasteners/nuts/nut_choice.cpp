#include "fasteners/nuts/nut_choice.h"

namespace {

bool hasStandards(int group) { return group == 0 || group == 1; }

// The diameter list of the state's group, standard, pitch and execution,
// from its first item.
void refillDiameters(NutsChoice& c)
{
    c.diameters = nutDiameters(c.group, c.standard, nutListPitch(c.pitch), c.execution);
    c.diameter = c.diameters.isEmpty() ? -1 : 0;
}

// Groups 0 and 1 after a standard or a pitch: the standard's execution list
// (a hidden list keeps its items) with execution "1", and its diameters.
void fillForStandard(NutsChoice& c)
{
    const NutExecutionList executions = nutExecutions(c.group, c.standard);
    if (!executions.items.isEmpty())
        c.executions = executions.items;
    c.executionShown = executions.shown;
    c.execution = c.executions.isEmpty() ? -1 : 0;
    refillDiameters(c);
}

// The sketch and the name follow from the choices; a standard outside the
// list keeps the name shown.
NutsChoice settled(NutsChoice c)
{
    c.sketch = nutSketch(c.group, c.standard, c.execution);
    c.title = nutTitle(c.group, c.standard).value_or(c.title);
    return c;
}

} // namespace

NutsChoice nutsOpening()
{
    NutsChoice c;
    c.pitch = 0;
    c.pitchShown = true;
    return chooseNutGroup(c, 0);
}

NutsChoice chooseNutGroup(const NutsChoice& before, int group)
{
    if (group < 0 || group >= kNutGroups)
        return before;
    NutsChoice c = before;
    c.group = group;
    c.standards = nutStandards(group);
    c.standard = nutDefaultStandard(group);
    c.standardShown = hasStandards(group);
    c.pitchShown = group != 2 && group != 4 && group != 5;
    if (group == 3 || group == 6)
        c.pitch = 0;
    if (hasStandards(group)) {
        fillForStandard(c);
    } else {
        const NutExecutionList executions = nutExecutions(group, c.standard);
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
    case 1:
        if (execution == 1)
            refillDiameters(c);
        else
            fillForStandard(c);
        break;
    case 3:
    case 7:
        refillDiameters(c);
        break;
    default:
        break; // the diameters stay
    }
    return settled(c);
}

NutsChoice chooseNutPitch(const NutsChoice& before, int pitch)
{
    if (pitch < 0 || pitch >= nutPitches().size())
        return before;
    NutsChoice c = before;
    c.pitch = pitch;
    switch (c.group) {
    case 0:
        fillForStandard(c);
        break;
    case 1:
        if (c.execution == 1)
            refillDiameters(c);
        else
            fillForStandard(c);
        break;
    case 3:
    case 6:
    case 7:
        refillDiameters(c);
        break;
    default:
        break; // no pitch list in this group
    }
    return settled(c);
}
