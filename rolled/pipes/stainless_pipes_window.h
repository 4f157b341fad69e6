#pragma once
#include "rolled/pipes/stainless_pipes.h"

#include "common/ui/list_chain_ui.h"

#include <QWidget>

#include <memory>

namespace Ui {
class StainlessPipesWindow;
}

// Pipes of corrosion-resistant steel by three standards: mass from length or
// length from mass, and the designation.
class StainlessPipesWindow : public QWidget {
public:
    explicit StainlessPipesWindow(QWidget* parent = nullptr);
    ~StainlessPipesWindow() override;

    // Density, mass or length, designation.
    void compute();

private:
    void connectControls();
    void load();

    // The fills below do not compute.
    // Fills the grade box for the chosen standard and sets the start grade.
    void fillGrades();
    // Fills the diameter list for the chosen standard and chooses the first.
    void fillDiameters();
    // Fills the wall list for the chosen diameter (and welded grade) and
    // chooses the thinnest wall.
    void fillWalls();

    // Mass from length (true) or length from mass.
    void chooseMode(bool massFromLength);

    StainlessStandard standard() const;

    std::unique_ptr<Ui::StainlessPipesWindow> m_ui;
    // The lists hang one on another: the standard fills the grade box and
    // the diameter list, the grade and the diameter the wall list.
    ListChain m_lists { this, [this] { compute(); } };
    ListLink m_gradeLink;
};
