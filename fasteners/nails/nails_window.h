#pragma once
// Nails: the standard, for two standards the kind of nail, the shank
// diameter, the length and the quantity; the drawing with its sizes, the
// designation and the mass, recomputed at every choice. The controls are
// the form nails_window.ui; the lists and results follow fasteners/nails/nails.h.
#include "fasteners/nails/nails.h"

#include "common/ui/list_chain_ui.h"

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

private:
    void fillLists();
    void connectControls();
    void load();

    std::array<QLabel*, kNailLabels> sizeLabels() const; // Метка0(0..6)
    std::optional<NailKind> kind() const;

    // The lists hang one on another on m_lists: standard, kind, diameter,
    // length; each fills the next and none computes.
    // The title and the kinds of the standard; a standard without kinds
    // hides the list and leaves its entries as they were.
    void fillKinds();
    // The drawing and the diameters of the standard and kind, the first
    // diameter chosen; a standard or kind text that is none of the entries
    // keeps the lists.
    Refilled fillDiameters();
    // The lengths of the diameter, the first chosen.
    void fillLengths();

    std::unique_ptr<Ui::NailsWindow> m_ui;
    ListChain m_lists { this, [this] { compute(); } };
    std::array<QPixmap, kNailSketches> m_sketches;
};
