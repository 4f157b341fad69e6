#pragma once
// Electrode consumption: the joint, the thickness of its parts, the welding
// position, a continuous or intermittent weld, the electrode grade and the
// length of the welds give an approximate electrode mass, recomputed at every
// choice and keystroke, with the joint's section sketch. The controls are
// the form electrode_consumption_window.ui; the numbers come from
// welding/electrode_consumption.h.
#include "common/ui/list_chain_ui.h"

#include <QWidget>

#include <memory>

namespace Ui {
class ElectrodeConsumptionWindow;
}

class ElectrodeConsumptionWindow : public QWidget {
public:
    explicit ElectrodeConsumptionWindow(QWidget* parent = nullptr);
    ~ElectrodeConsumptionWindow() override;

private:
    void connectControls();
    void load();
    void chooseGrade();
    // Sets up the chosen joint: its thickness list with the first one
    // chosen, its sketch centred in the frame and its description; it does
    // not compute.
    void setUpJoint();
    void compute();

    std::unique_ptr<Ui::ElectrodeConsumptionWindow> m_ui;
    // The joint fills the thickness list.
    ListChain m_lists { this, [this] { compute(); } };
};
