#pragma once
// Nails: the standard, for two standards the kind of nail, the shank
// diameter, the length and the quantity; the drawing with its sizes, the
// designation and the mass, recomputed at every choice. The controls are
// the form nails_window.ui; the lists and results follow fasteners/nails/nails.h.
#include "fasteners/nails/nails.h"

#include <QPixmap>
#include <QWidget>

#include <array>
#include <memory>

class QLabel;

namespace Ui {
class NailsWindow;
}

class NailsWindow : public QWidget {
public:
    NailsWindow();
    ~NailsWindow() override;

    // The computation: every result control from the procedure of the
    // chosen standard.
    void compute();
    // The drawing and the diameter list of the standard and kind, then the
    // first diameter.
    void refillDiameters();

private:
    void fillLists();
    void connectControls();
    void load();

    std::array<QLabel*, kNailLabels> sizeLabels() const; // Метка0(0..6)
    int kind() const;

    void chooseStandard();
    void chooseKind();
    void chooseDiameter();

    std::unique_ptr<Ui::NailsWindow> m_ui;
    std::array<QPixmap, kNailSketches> m_sketches;
};
