#pragma once
// Round-link chain: the link's dimensions and one given quantity (mass,
// length or number of links) give the chain's links, mass and length at
// once; when they give nothing, a "?" button tells why.
#include "rolled/stock/chain.h"

#include <QWidget>

#include <memory>

namespace Ui {
class ChainWindow;
}

class ChainWindow : public QWidget {
public:
    ChainWindow();
    ~ChainWindow() override; // defined where Ui::ChainWindow is complete

    // Captions of the given quantity and of the results for the mode.
    void relabelForMode();
    // Recomputes the results, or shows the "?" of a chain without result.
    void compute();

private:
    void connectControls();
    void load();

    // A mode of a mass or a length given, and that of a count: the given
    // quantity's keys and captions, then the results.
    void measureModeChosen();
    void countModeClicked();
    void explain();
    ChainMode mode() const;
    ChainInput input() const;

    std::unique_ptr<Ui::ChainWindow> m_ui;
};
