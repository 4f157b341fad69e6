#pragma once
// Wood screws: the standard chosen by its option, picture or caption, the
// diameter, length, execution, material and quantity; the drawing of the
// standard and execution with the head sizes on it, the designation and the
// mass, recomputed at every choice. The controls are the form
// wood_screws_window.ui; the lists and results follow
// fasteners/screws/wood_screws.h.
#include <QPixmap>
#include <QWidget>

#include <array>
#include <memory>

#include "common/ui/list_chain_ui.h"
#include "fasteners/screws/wood_screws.h"

class QRadioButton;

namespace Ui {
class WoodScrewsWindow;
}

class WoodScrewsWindow : public QWidget {
public:
    WoodScrewsWindow();
    ~WoodScrewsWindow() override;

    // The computation: every result control from the outcome.
    void compute();

private:
    void fillLists();
    void connectControls();
    void load();

    std::array<QRadioButton*, 4> standardOptions() const; // О1144 … О11473
    WoodScrewStandard standard() const;

    // The lists hang one on another on m_lists: the standard's option, the
    // diameter, the length and the execution; each fills the next and none
    // computes.
    // The diameters of the chosen standard, the first one chosen.
    void refillDiameters();
    // The lengths of the diameter, the first one chosen; a diameter outside
    // the table keeps the lists after it.
    Refilled refillLengths();
    // The executions the length offers, the first one chosen.
    void refillExecutions();

    std::unique_ptr<Ui::WoodScrewsWindow> m_ui;
    ListChain m_lists { this, [this] { compute(); } };
    std::array<QPixmap, kWoodScrewSketches> m_sketches;
};
