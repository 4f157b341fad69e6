#pragma once
// Cotter pins: a nominal diameter, a length of its list, a material code, a
// coating with its thickness and a count give the sketch's dimensions, the
// designation and the mass, recomputed at every change. The controls are
// the form cotter_pins_window.ui; the lists and the computation are
// fasteners/pins/cotter_pins.h.
#include <QWidget>

#include <memory>

namespace Ui {
class CotterPinsWindow;
}

class CotterPinsWindow : public QWidget {
public:
    CotterPinsWindow();
    ~CotterPinsWindow() override;

    // Refills the lengths for the nominal diameter and takes the shortest.
    void refillLengths();
    // Refills the coatings for the material code; no coating and no
    // thickness are chosen afterwards.
    void refillCoatings();
    // The computation: every result control from the outcome.
    void compute();

private:
    void connectControls();
    void load();

    void chooseMaterial();
    void chooseCoating();
    void chooseDiameter();

    std::unique_ptr<Ui::CotterPinsWindow> m_ui;
};
