#pragma once
// Electric-welded steel pipes of four standards: the standard fills the
// diameter list, the diameter the wall list, and every change of size, mode,
// length (or mass) or count recomputes the mass (or length) and the
// designation.
#include "rolled/pipes/welded_pipes.h"

#include "common/ui/list_chain_ui.h"

#include <QWidget>

#include <memory>

namespace Ui {
class WeldedPipesWindow;
}

class WeldedPipesWindow : public QWidget {
public:
    WeldedPipesWindow();
    ~WeldedPipesWindow() override;

    // Computes the result and the designation from the controls.
    void compute();

private:
    void connectControls();
    void load();

    // The lists hang one on another: the standard fills the diameter list,
    // the diameter the wall list. The fills do not compute.
    // Lists the diameters of the chosen standard and selects the first.
    void fillDiameters();
    // Lists the walls of the chosen diameter and selects the thinnest.
    void fillWalls();

    WeldedStandard standard() const;
    // Mass from length (true) or length from mass.
    void chooseMode(bool massFromLength);

    std::unique_ptr<Ui::WeldedPipesWindow> m_ui;
    ListChain m_lists { this, [this] { compute(); } };
};
