#pragma once
// Cotter pins: a nominal diameter, a length of its list, a material code, a
// coating with its thickness and a count give the sketch's dimensions, the
// designation and the mass, recomputed at every change. The controls are
// the form cotter_pins_window.ui; the lists and the computation are
// fasteners/pins/cotter_pins.h.
#include "common/ui/list_chain_ui.h"

#include <QWidget>

#include <memory>

namespace Ui {
class CotterPinsWindow;
}

class CotterPinsWindow : public QWidget {
public:
    CotterPinsWindow();
    ~CotterPinsWindow() override;

    // The computation: every result control from the outcome.
    void compute();

private:
    void connectControls();
    void load();

    // Refills the coatings for the material code; no coating is chosen
    // afterwards.
    void refillCoatings();
    // No thickness after a material, the first after a coating.
    void chooseThickness(ListLink changed);
    // Refills the lengths for the nominal diameter and takes the shortest.
    void refillLengths();

    std::unique_ptr<Ui::CotterPinsWindow> m_ui;
    // The material code fills the coatings, the coating code chooses a
    // thickness (m_coatingLists); apart from them the diameter fills the
    // lengths (m_sizeLists).
    ListChain m_coatingLists { this, [this] { compute(); } };
    ListLink m_coatingLink;
    ListChain m_sizeLists { this, [this] { compute(); } };
};
