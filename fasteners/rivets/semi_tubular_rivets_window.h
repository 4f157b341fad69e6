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
class SemiTubularRivetsWindow;
}

class SemiTubularRivetsWindow : public RivetWindow {
public:
    SemiTubularRivetsWindow();
    ~SemiTubularRivetsWindow() override;

    // The drawing of the head type; the angle label with the countersunk
    // head only.
    void showHeadDrawing() override;
    // The diameter list of the head type, from its first item.
    void refillDiameters() override;
    // The length list of the diameter, from the shortest.
    void refillLengths() override;
    // The grade and kind of the group.
    void showGroup() override;

private:
    void load();
    // A diameter refills its executions (from "1", with their drawing and
    // angle) and its lengths.
    void refillAfterDiameter() override;
    // The drawing and the angle of the execution.
    void showExecution();
    void refillAfterExecution() override { showExecution(); }
    void compute() override;

    std::unique_ptr<Ui::SemiTubularRivetsWindow> m_ui;
};
