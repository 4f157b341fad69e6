/*
 * Runs the nuts computation by group. One table pairs each group with its procedure and with its
 * function for label places. nutLabelPlaces finds a group's places by searching that table in
 * order. computeNuts fills a fresh outcome with those places and then lets the group's procedure
 * write into it.
 */
#include "fasteners/nuts/nut_compute.h"

#include "fasteners/nuts/nut_collar_cap_wing.h"
#include "fasteners/nuts/nut_hex.h"
#include "fasteners/nuts/nut_round.h"
#include "fasteners/nuts/nut_slotted.h"

namespace {

using NutGroupProcedure = void (*)(const NutsInput&, NutsOutcome&);

// The procedure of each group and where its sketches place their labels.
struct GroupProcedure {
    NutGroup group;
    NutGroupProcedure procedure;
    NutLabelPlaces (*places)();
};
constexpr GroupProcedure kProcedures[] = {
    { NutGroup::Hex, computeHexNut, hexNutLabelPlaces },
    { NutGroup::Slotted, computeSlottedNut, slottedNutLabelPlaces },
    { NutGroup::Collar, computeCollarNut, collarNutLabelPlaces },
    { NutGroup::Cap, computeCapNut, capNutLabelPlaces },
    { NutGroup::RoundHoles, computeRoundNutWithFaceHoles, roundHolesNutLabelPlaces },
    { NutGroup::RoundSlotted, computeSlottedRoundNut, roundSlottedNutLabelPlaces },
    { NutGroup::RoundFaceSlot, computeRoundNutWithFaceSlot, faceSlotNutLabelPlaces },
    { NutGroup::Wing, computeWingNut, wingNutLabelPlaces },
};

} // namespace

NutLabelPlaces nutLabelPlaces(NutGroup group)
{
    for (const GroupProcedure& row : kProcedures) {
        if (row.group == group)
            return row.places();
    }
    return {};
}

NutsOutcome computeNuts(const NutsInput& input)
{
    NutsOutcome out;
    // The places are written before the procedure runs so that the procedure can move a label, as
    // the cap nut procedure does with its hexagon height or end radius label. A group missing from
    // the table gets empty places and no procedure.
    out.places = nutLabelPlaces(input.group);
    for (const GroupProcedure& row : kProcedures) {
        if (row.group == input.group)
            row.procedure(input, out);
    }
    return out;
}
