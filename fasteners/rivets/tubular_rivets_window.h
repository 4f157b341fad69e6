#pragma once
// Tubular rivets: a head type of three standards, a rod diameter, a length,
// an execution, a material group and a wall thickness from their lists, and
// a count; the rivet's sizes on its drawing, the designation and the mass
// from its geometry, recomputed at every choice. The controls are the form
// tubular_rivets_window.ui; lists and results follow
// fasteners/rivets/rivets_tubular.h.
#include "fasteners/rivets/rivets_ui.h"

#include <memory>

namespace Ui {
class TubularRivetsWindow;
}

class TubularRivetsWindow : public RivetWindow {
public:
    TubularRivetsWindow();
    ~TubularRivetsWindow() override;

    // The drawing of execution 1 of the head type, its angle label and its
    // executions from the first.
    void showHeadDrawing() override;
    // The diameter list of the head type, from its first item.
    void refillDiameters() override;
    // The length list of the diameter, from the shortest.
    void refillLengths() override;
    // The walls of the diameter and the material, from the first.
    void refillWalls();
    // The grade, kind and material of the group.
    void showGroup() override;

private:
    void load();
    // A diameter refills the groups of its row (from the first), the
    // countersunk head's executions, the lengths and the walls; a group
    // picked the walls of its material; an execution its drawing and the
    // lengths.
    void refillAfterDiameter() override;
    void refillAfterGroup() override;
    void refillAfterExecution() override;
    // The drawing and the angle of the execution.
    void showExecution();
    void compute() override;

    std::unique_ptr<Ui::TubularRivetsWindow> m_ui;
    QString m_material; // the kind of material of the last group chosen
};
