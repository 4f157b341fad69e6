#include "fasteners/nuts/nut_compute.h"

#include "fasteners/nuts/nut_collar_cap_wing.h"
#include "fasteners/nuts/nut_hex.h"
#include "fasteners/nuts/nut_round.h"
#include "fasteners/nuts/nut_slotted.h"

namespace {

using NutGroupProcedure = void (*)(const NutsInput&, NutsOutcome&);

// The procedure of each group.
struct GroupProcedure {
    NutGroup group;
    NutGroupProcedure procedure;
};
constexpr GroupProcedure kProcedures[] = {
    { NutGroup::Hex, computeHexNut },
    { NutGroup::Slotted, computeSlottedNut },
    { NutGroup::Collar, computeCollarNut },
    { NutGroup::Cap, computeCapNut },
    { NutGroup::RoundHoles, computeRoundNutWithFaceHoles },
    { NutGroup::RoundSlotted, computeSlottedRoundNut },
    { NutGroup::RoundFaceSlot, computeRoundNutWithFaceSlot },
    { NutGroup::Wing, computeWingNut },
};

} // namespace

NutsOutcome computeNuts(const NutsInput& input)
{
    NutsOutcome out;
    out.places = nutLabelPlaces(input.group);
    for (const GroupProcedure& row : kProcedures) {
        if (row.group == input.group)
            row.procedure(input, out);
    }
    return out;
}
