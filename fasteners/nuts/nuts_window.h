#pragma once
// Nuts: eight groups of nuts chosen by their pictures, the standard,
// execution, pitch and thread diameter, a material or a typed density and a
// count; the sketch of the nut with its dimensions written over it, the
// designation and the mass, recomputed at every change. The sketch prints.
// The controls are the form nuts_window.ui; the lists follow
// fasteners/nuts/nut_choice.h and the results fasteners/nuts/nut_compute.h.
#include "fasteners/nuts/nut_choice.h"

#include <QWidget>

#include <array>
#include <memory>

class QLabel;

namespace Ui {
class NutsWindow;
}

class NutsWindow : public QWidget {
public:
    NutsWindow();
    ~NutsWindow() override;

private:
    void fillLists();
    void connectControls();
    void load();

    // Takes a choice the engine settled, shows it and computes once. Every
    // pick hands itself to the choice (fasteners/nuts/nut_choice.h), which
    // settles every list anew, whichever way they depend on one another (a
    // pitch resets the execution before it).
    void settle(NutsChoice choice);
    // Shows the settled choice: the lists, their visibility, the sketch, the
    // name and the highlighted group.
    void showChoice();
    // The computation: every result control from the outcome.
    void compute();
    void print();

    std::array<QLabel*, kNutGroups> groupPictures() const; // И1(0..7)
    std::array<QLabel*, kNutGroups> groupCaptions() const; // Метка1(0..7)
    std::array<QLabel*, kNutLabels> dimensionLabels() const; // Метка0(0..9)

    std::unique_ptr<Ui::NutsWindow> m_ui;
    NutsChoice m_choice;
};
