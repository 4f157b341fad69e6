#pragma once
// Solid rivets: a head type of five standards, a rod diameter and a length
// from their lists, a material group and a count; the head's sizes on its
// drawing, the designation and the mass, recomputed at every choice. The
// controls are the form solid_rivets_window.ui; lists and results follow
// fasteners/rivets/rivets_solid.h, the binding fasteners/rivets/rivets_ui.h.
#include "fasteners/rivets/rivets_solid.h"
#include "fasteners/rivets/rivets_ui.h"

#include <array>
#include <memory>

class QLabel;

namespace Ui {
class SolidRivetsWindow;
}

class SolidRivetsWindow : public RivetWindow {
public:
    SolidRivetsWindow();
    ~SolidRivetsWindow() override;

private:
    // The chain: the head type fills the diameters, the diameter the
    // lengths; the group stands apart.
    void connectLists();
    void load();
    // The drawing of the head type and the labels it shows.
    void showHeadDrawing();
    // The grade and kind of the group.
    void showGroup();
    void compute() override;
    // The head type of the selected option.
    SolidRivetHeadType head() const;
    std::array<QLabel*, kSolidRivetLabels> drawingLabels() const; // Метка1 to Метка6

    std::unique_ptr<Ui::SolidRivetsWindow> m_ui;
};
