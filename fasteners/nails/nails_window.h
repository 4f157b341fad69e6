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
class Gwozdi;
}

class Gwozdi : public QWidget {
public:
    Gwozdi();
    ~Gwozdi() override;

    // The computation: every result control from the procedure of the
    // chosen standard.
    void AA();
    // The drawing and the diameter list of the standard and kind, then the
    // first diameter.
    void Vid();

private:
    void fillLists();
    void connectControls();
    void load();

    std::array<QLabel*, kNailLabels> marks() const; // Метка0(0..6)
    int kind() const;

    void standardClicked();
    void kindClicked();
    void diameterClicked();

    std::unique_ptr<Ui::Gwozdi> m_ui;
    std::array<QPixmap, kNailSketches> m_sketches;
};
