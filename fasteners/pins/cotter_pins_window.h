#pragma once
// Cotter pins: a nominal diameter, a length of its list, a material code, a
// coating with its thickness and a count give the sketch's dimensions, the
// designation and the mass, recomputed at every change. The controls are
// the form cotter_pins_window.ui; the lists and the computation are
// fasteners/pins/cotter_pins.h.
#include <QWidget>

#include <memory>

namespace Ui {
class Shplinty;
}

class Shplinty : public QWidget {
public:
    Shplinty();
    ~Shplinty() override;

    // Refills the lengths for the nominal diameter and takes the shortest.
    void Dlina();
    // Refills the coatings for the material code; no coating and no
    // thickness are chosen afterwards.
    void Stal();
    // The computation: every result control from the outcome.
    void Raschet();

private:
    void connectControls();
    void load();

    void materialClicked();
    void coatingClicked();
    void diameterClicked();

    std::unique_ptr<Ui::Shplinty> m_ui;
};
