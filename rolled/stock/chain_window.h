#pragma once
// Round-link chain: the link's dimensions and one given quantity (mass,
// length or number of links) give the chain's links, mass and length at
// once; when they give nothing, a "?" button tells why.
#include "rolled/stock/chain.h"

#include <QWidget>

#include <memory>

namespace Ui {
class Цепь_к;
}

class Цепь_к : public QWidget {
public:
    Цепь_к();
    ~Цепь_к() override; // defined where Ui::Цепь_к is complete

    // Captions of the given quantity and of the results for the mode.
    void Расчет();
    // Recomputes the results, or shows the "?" of a chain without result.
    void AA();

private:
    void connectControls();
    void load();

    void countModeClicked();
    void explain();
    ChainMode mode() const;
    ChainInput input() const;

    std::unique_ptr<Ui::Цепь_к> m_ui;
};
