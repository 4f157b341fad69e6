#pragma once
// Reinforced 45° buttress thread: a diameter, one of its two pitches and the
// side choose the profile dimensions on the sketch and the designation
// (computeButtress, threads/buttress_thread.h). The controls are the form
// buttress_thread_window.ui.
#include "common/ui/list_chain_ui.h"

#include <QWidget>

#include <memory>

namespace Ui {
class ButtressThreadWindow;
}

class ButtressThreadWindow : public QWidget {
public:
    ButtressThreadWindow();
    ~ButtressThreadWindow() override;

    // Every caption from the chosen diameter, pitch and side.
    void compute();

private:
    void connectControls();
    void load();
    void chooseSide();
    // Refills the pitch list for the chosen diameter and chooses its last
    // pitch; it does not compute.
    void refillPitchList();

    std::unique_ptr<Ui::ButtressThreadWindow> m_ui;
    // The diameter fills the pitch list.
    ListChain m_lists { this, [this] { compute(); } };
};
