#pragma once
// Pipe blanks for machining: the kind of blank fills the grade and diameter
// lists, the diameter the wall list, and every change of grade, size, mode,
// length (or mass) or count recomputes the mass (or length) and the
// designation.
#include "rolled/pipes/pipe_blanks.h"

#include "common/ui/list_chain_ui.h"

#include <QWidget>

#include <memory>

namespace Ui {
class PipeBlanksWindow;
}

class PipeBlanksWindow : public QWidget {
public:
    PipeBlanksWindow();
    ~PipeBlanksWindow() override;

    // Computes the result and the designation from the controls.
    void compute();

private:
    void connectControls();
    void load();

    // The fills below do not compute.
    // Lists the grades of the chosen kind and selects the first.
    void fillGrades();
    // Lists the diameters of the chosen kind and selects the first.
    void fillDiameters();
    // Lists the walls of the chosen diameter and selects the thinnest.
    void fillWalls();

    BlankKind kind() const;
    // Mass from length (true) or length from mass.
    void chooseMode(bool massFromLength);

    std::unique_ptr<Ui::PipeBlanksWindow> m_ui;
    // The lists hang one on another: the kind fills the grade box and the
    // diameter list, the diameter the wall list; a grade refills nothing.
    ListChain m_lists { this, [this] { compute(); } };
    ListLink m_gradeLink;
};
