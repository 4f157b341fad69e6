#pragma once
// Tubular rivets: a head type of three standards, a rod diameter, a length,
// an execution, a material group and a wall thickness from their lists, and
// a count; the rivet's sizes on its drawing, the designation and the mass
// from its geometry, recomputed at every choice. The controls are the form
// tubular_rivets_window.ui; lists and results follow
// fasteners/rivets/rivets_tubular.h.
#include "fasteners/rivets/rivets_types.h"
#include "fasteners/rivets/rivets_ui.h"

#include <memory>

namespace Ui {
class TubularRivetsWindow;
}

class TubularRivetsWindow : public RivetWindow {
public:
    TubularRivetsWindow();
    ~TubularRivetsWindow() override;

private:
    // The chain: the head type fills its executions and the diameters; the
    // diameter the countersunk head's executions, the lengths, the groups
    // of its row (from the first) and the walls; an execution the lengths;
    // a group picked the walls of its material.
    void connectLists();
    void load();
    // The drawing of execution 1 of the head type, its angle label and its
    // executions from the first.
    void showHeadDrawing();
    // The countersunk head's executions of the diameter, from the first, and
    // their drawing; the other heads keep theirs.
    void refillExecutions();
    // The groups of the diameter's row, from the first, with their grade,
    // kind and material.
    void refillGroups();
    // The drawing and the angle of the execution.
    void showExecution();
    // The grade, kind and material of the group.
    void showGroup();
    void compute() override;
    // The head type of the selected option.
    TubularRivetHeadType head() const;
    // The execution of the list's current entry.
    std::optional<TubularRivetExecution> execution() const;

    std::unique_ptr<Ui::TubularRivetsWindow> m_ui;
    QString m_material; // the kind of material of the last group chosen
    ListLink m_executionLink;
    ListLink m_lengthLink;
};
