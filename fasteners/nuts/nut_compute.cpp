#include "fasteners/nuts/nut_compute.h"

#include "fasteners/nuts/nut_collar_cap_wing.h"
#include "fasteners/nuts/nut_hex.h"
#include "fasteners/nuts/nut_round.h"
#include "fasteners/nuts/nut_slotted.h"

namespace {

using NutGroupProcedure = void (*)(const NutsInput&, NutsOutcome&);

// The procedure of each group.
constexpr NutGroupProcedure kProcedures[kNutGroups] = {
    computeHexNut, // hexagon nuts
    computeSlottedNut, // slotted and castle nuts
    computeCollarNut, // collar nuts
    computeCapNut, // cap nuts
    computeRoundNutWithFaceHoles, // round nuts with holes in the face
    computeSlottedRoundNut, // slotted round nuts
    computeRoundNutWithFaceSlot, // round nuts with a slot in the face
    computeWingNut, // wing nuts
};

} // namespace

NutsOutcome computeNuts(const NutsInput& input)
{
    NutsOutcome out;
    if (input.group < 0 || input.group >= kNutGroups)
        return out;
    out.places = nutLabelPlaces(input.group);
    if (const NutGroupProcedure procedure = kProcedures[input.group])
        procedure(input, out);
    return out;
}
