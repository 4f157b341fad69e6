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
class Zaklep_pust;
}

class Zaklep_pust : public RivetWindow {
public:
    Zaklep_pust();
    ~Zaklep_pust() override;

    // The drawing of execution 1 of the head type, its angle label and its
    // executions from the first.
    void Kartinka() override;
    // The diameter list of the head type, from its first item.
    void Diametr() override;
    // The length list of the diameter, from the shortest.
    void Massa() override;
    // The walls of the diameter and the material, from the first.
    void Stenka();
    // The grade, kind and material of the group.
    void Gruppa() override;

private:
    void load();
    // A diameter refills the groups of its row (from the first), the
    // countersunk head's executions, the lengths and the walls; a group
    // picked the walls of its material; an execution its drawing and the
    // lengths.
    void diameterLists() override;
    void groupLists() override;
    void executionLists() override;
    // The drawing and the angle of the execution.
    void showExecution();
    void Raschet() override;

    std::unique_ptr<Ui::Zaklep_pust> m_ui;
    QString m_material; // the kind of material of the last group chosen
};
