#pragma once
// Semi-tubular rivets: a head type of three standards, a shank diameter, an
// execution and a length from their lists, a material group and a count;
// the head and hole sizes on the drawing, the designation and the mass,
// recomputed at every choice. The controls are the form
// semi_tubular_rivets_window.ui; lists and results follow
// fasteners/rivets/rivets_semi_tubular.h, the binding
// fasteners/rivets/rivets_ui.h.
#include "fasteners/rivets/rivets_ui.h"

#include <memory>

namespace Ui {
class Zaklep_polu;
}

class Zaklep_polu : public RivetWindow {
public:
    Zaklep_polu();
    ~Zaklep_polu() override;

    // The drawing of the head type; the angle label with the countersunk
    // head only.
    void Kartinka() override;
    // The diameter list of the head type, from its first item.
    void Diametr() override;
    // The executions and lengths of the diameter, from "1" and the shortest.
    void Massa() override;
    // The grade and kind of the group.
    void Gruppa() override;

private:
    void load();
    // The drawing and the angle of the execution.
    void showExecution();
    void executionLists() override { showExecution(); }
    void Raschet() override;

    std::unique_ptr<Ui::Zaklep_polu> m_ui;
};
