#pragma once
// Semi-tubular rivets: a head type of three standards, a shank diameter, an
// execution and a length from their lists, a material group and a count;
// the head and hole sizes on the drawing, the designation and the mass,
// recomputed at every choice. The controls are the form
// semi_tubular_rivets_window.ui; lists and results follow
// fasteners/rivets/rivets_semi_tubular.h, the binding
// fasteners/rivets/rivets_ui.h.
#include "fasteners/rivets/rivets_types.h"
#include "fasteners/rivets/rivets_ui.h"

#include <memory>

namespace Ui {
class SemiTubularRivetsWindow;
}

class SemiTubularRivetsWindow : public RivetWindow {
public:
    SemiTubularRivetsWindow();
    ~SemiTubularRivetsWindow() override;

private:
    // The chain: the head type fills the diameters, the diameter the
    // executions (from "1", with their drawing and angle) and the lengths;
    // an execution leaves the lengths as they are. The group stands apart.
    void connectLists();
    void load();
    // The drawing of the head type; the angle label with the countersunk
    // head only.
    void showHeadDrawing();
    // The executions of the diameter, from the first, and its drawing.
    void refillExecutions();
    // The drawing and the angle of the execution.
    void showExecution();
    // The grade and kind of the group.
    void showGroup();
    void compute() override;
    // The head type of the selected option.
    SemiTubularRivetHeadType head() const;
    // The execution of the list's current entry.
    std::optional<SemiTubularRivetExecution> execution() const;

    std::unique_ptr<Ui::SemiTubularRivetsWindow> m_ui;
    ListLink m_executionLink;
};
