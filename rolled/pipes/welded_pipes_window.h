#pragma once
// Electric-welded steel pipes of four standards: the standard fills the
// diameter list, the diameter the wall list, and every change of size, mode,
// length (or mass) or count recomputes the mass (or length) and the
// designation.
#include "rolled/pipes/welded_pipes.h"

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
    // The lists hang one on another: the standard fills the diameter list,
    // the diameter the wall list. A change refills the lists after the
    // changed one, in that order, and computes once.
    enum class List { Standard, Diameter, Wall };
    void refresh(List from);
    // The fills below do not compute.
    // Lists the diameters of the chosen standard and selects the first.
    void fillDiameters();
    // Lists the walls of the chosen diameter and selects the thinnest.
    void fillWalls();

private:
    void connectControls();
    void load();

    WeldedStandard standard() const;
    // Mass from length (true) or length from mass.
    void chooseMode(bool massFromLength);

    std::unique_ptr<Ui::WeldedPipesWindow> m_ui;
};
