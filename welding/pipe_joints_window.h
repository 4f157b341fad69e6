#pragma once
// Pipe joints: a pipe welded into a flange or plate (corner joints У5, У7,
// У8). Choosing the joint, the wall or the diameter writes the standard joint
// dimensions; a choice in a list or "Считать" computes the leg or weld width,
// the mass of electrodes and the mass of wire. The controls are the form
// pipe_joints_window.ui; the numbers come from welding/pipe_joints.h and the
// electrode catalogue welding/electrode_catalogue.h.
#include "common/ui/list_chain_ui.h"

#include <QWidget>

#include <memory>

namespace Ui {
class PipeJointsWindow;
}

class PipeJointsWindow : public QWidget {
public:
    explicit PipeJointsWindow(QWidget* parent = nullptr);
    ~PipeJointsWindow() override;

private:
    void connectControls();
    void load();
    void chooseJoint();
    void chooseProcess();
    // The captions and visible fields of the joint.
    void showJointFields();
    // Hides the three joint sketches.
    void hideSketches();
    // showJointFields, then the standard dimensions of the joint.
    void fillStandardDimensions();
    // The material and brands of the chosen electrode group; it does not
    // compute.
    void applyElectrodeGroup();
    void compute();
    void emptyResults();

    std::unique_ptr<Ui::PipeJointsWindow> m_ui;
    // The electrode group fills the brand list and chooses the material.
    ListChain m_lists { this, [this] { compute(); } };
};
